// The data page's "Tarefa" choice through the frame's commands: the filtered list of
// profiles, "Iluminância" filled from the chosen one, the edit undone, the task kept in
// the saved file (and no trace of it in a file without one), the user's own profiles,
// and the maintenance factor shown as designers write it.

#include "app/Main.h"
#include "app/PreferencesStore.h"
#include "project/ChildWin.h"
#include "project/ProjectDataPage.h"
#include "project/TaskProfileDialog.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// Runs `inDialog` on the next modal dialog; it accepts or rejects the dialog itself.
void OnNextDialog(std::function<void(QDialog*)> inDialog)
{
    QTimer::singleShot(0, [inDialog] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        inDialog(dialog);
    });
}

QStringList Refs(const QTreeWidget* list)
{
    QStringList refs;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        refs << list->topLevelItem(i)->text(0);
    return refs;
}

// Opens the "Tarefa" dialog from the page's button, types `filter`, picks the row whose
// reference is `ref` ("" for "(nenhuma)") and accepts.
void ChooseTask(TProjMDIChild& project, const QString& filter, const QString& ref, bool modified = false)
{
    OnNextDialog([=](QDialog* dialog) {
        auto* task = qobject_cast<TaskProfileDialog*>(dialog);
        QVERIFY(task);
        QTest::keyClicks(task->Filter(), filter);
        QTreeWidget* list = task->List();
        const int row = int(Refs(list).indexOf(ref));
        QVERIFY2(row >= 0, qPrintable(ref + QStringLiteral(" not listed for ") + filter));
        list->setCurrentItem(list->topLevelItem(row));
        task->findChild<QCheckBox*>(QStringLiteral("cbModificado"))->setChecked(modified);
        dialog->accept();
    });
    project.findChild<QPushButton*>(QStringLiteral("TarefaBtn"))->click();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TaskChoiceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString CopyOfSample(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(kSample, path))
            return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void FilterFindsProfilesByNumberOrNameInAnyLanguage_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("ref");
        QTest::newRow("number") << "34.2"
                                << "34.2";
        QTest::newRow("Portuguese") << "salas de conferencia"
                                    << "34.5";
        QTest::newRow("English, capitals") << "CORRIDORS"
                                           << "9.1";
        QTest::newRow("German, no umlaut typed") << "horsale"
                                                 << "44.3";
        QTest::newRow("two words") << "saude dia"
                                   << "45.2";
    }

    void FilterFindsProfilesByNumberOrNameInAnyLanguage()
    {
        QFETCH(QString, filter);
        QFETCH(QString, ref);
        TaskProfileDialog dialog(std::nullopt);
        QTest::keyClicks(dialog.Filter(), filter);
        const QStringList refs = Refs(dialog.List());
        QVERIFY2(refs.contains(ref), qPrintable(refs.join(QLatin1Char(' '))));
        QVERIFY(refs.size() < 20); // filtered, not the whole catalogue
        QVERIFY(!refs.contains(QString())); // "(nenhuma)" only while nothing is typed
        dialog.Filter()->clear();
        QCOMPARE(dialog.List()->topLevelItemCount(), int(BuiltInTaskProfiles().size()) + 1);
    }

    // The dialog says, for the row chosen, whether public sources bear its numbers out and
    // which; the data page repeats it for a task chosen through the page's button.
    void TheDialogAndThePageSayWhetherSourcesBearARowOut()
    {
        {
            TaskProfileDialog dialog(std::nullopt);
            auto* note = dialog.findChild<QLabel*>(QStringLiteral("lbFontes"));
            QVERIFY(note);
            QVERIFY(note->isHidden()); // "(nenhuma)" is chosen
            const auto select = [&](const QString& ref) {
                dialog.Filter()->setText(ref);
                QTreeWidget* list = dialog.List();
                const int row = int(Refs(list).indexOf(ref));
                QVERIFY2(row >= 0, qPrintable(ref));
                list->setCurrentItem(list->topLevelItem(row));
            };
            select(QStringLiteral("34.2"));
            QVERIFY(!note->isHidden());
            QVERIFY2(note->text().startsWith(QStringLiteral("Valores confirmados")) &&
                         note->text().contains(QStringLiteral("Glamox")),
                     qPrintable(note->text()));
            QCOMPARE(dialog.List()->currentItem()->text(7), QStringLiteral("confirmados"));
            select(QStringLiteral("9.1"));
            QVERIFY2(note->text().contains(QStringLiteral("em parte por confirmar")) &&
                         note->text().contains(QStringLiteral("Task-Safe")),
                     qPrintable(note->text()));
            select(QStringLiteral("10.1"));
            QVERIFY2(note->text().contains(QStringLiteral("nenhuma fonte")), qPrintable(note->text()));
            QCOMPARE(dialog.List()->currentItem()->text(7), QStringLiteral("por confirmar"));
        }

        const QString path = CopyOfSample(QStringLiteral("Fontes.prj"));
        QVERIFY(!path.isEmpty());
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(path, false);
        QVERIFY(project);
        auto* taskName = project->findChild<QLineEdit*>(QStringLiteral("edTarefa"));
        ChooseTask(*project, QStringLiteral("cantinas"), QStringLiteral("10.1"));
        QVERIFY2(taskName->text().endsWith(QStringLiteral(" · por confirmar")), qPrintable(taskName->text()));
        ChooseTask(*project, QStringLiteral("34.2"), QStringLiteral("34.2"));
        QVERIFY2(!taskName->text().contains(QStringLiteral("confirmar")), qPrintable(taskName->text()));
        project->Document().Modified = false; // closing without the question
    }

    void ChoosingATaskFillsTheIlluminanceAsAnUndoableEdit()
    {
        const QString path = CopyOfSample(QStringLiteral("Tarefa.prj"));
        QVERIFY(!path.isEmpty());
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(path, false);
        QVERIFY(project);
        auto* illuminance = project->findChild<QSpinBox*>(QStringLiteral("neIluminancia"));
        auto* taskName = project->findChild<QLineEdit*>(QStringLiteral("edTarefa"));
        const int before = illuminance->value();
        QVERIFY(taskName->text().isEmpty());

        ChooseTask(*project, QStringLiteral("escrita"), QStringLiteral("34.2"));
        QCOMPARE(illuminance->value(), 500);
        QVERIFY(taskName->text().startsWith(QStringLiteral("34.2 Escrita")));
        // The user may still type another value; the choice stays.
        illuminance->setValue(550);
        QTest::mouseClick(project->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        QVERIFY(project->Document().Modified);
        QCOMPARE(project->Document().ProjectData.Illuminance, 550);
        QVERIFY(project->Document().Extensions.Find("TASK"));

        // Undo takes the task back with the value.
        frame.Action(QStringLiteral("aUndo"))->trigger();
        QCOMPARE(illuminance->value(), before);
        QVERIFY(taskName->text().isEmpty());
        QVERIFY(!project->Document().Extensions.Find("TASK"));
        QVERIFY(!project->Document().Modified);
        frame.Action(QStringLiteral("aRedo"))->trigger();
        QVERIFY(taskName->text().startsWith(QStringLiteral("34.2")));

        // The modified Ēm, chosen again, fills its own value.
        ChooseTask(*project, QStringLiteral("34.2"), QStringLiteral("34.2"), true);
        QCOMPARE(illuminance->value(), 1000);
        QTest::mouseClick(project->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        project->Document().Modified = false; // closing without the question
    }

    void TheTaskIsSavedAndAFileWithoutOneStaysAsItWas()
    {
        const QString path = CopyOfSample(QStringLiteral("Gravada.prj"));
        QVERIFY(!path.isEmpty());
        QByteArray plain;
        int plainIlluminance = 0;
        {
            TMainForm frame;
            TProjMDIChild* project = frame.NewProjectWindow(path, false);
            QVERIFY(project);
            frame.Action(QStringLiteral("aGrava"))->trigger();
            plain = FileBytes(path);
            QVERIFY(!plain.contains("LVXB"));
            plainIlluminance = project->Document().ProjectData.Illuminance;

            ChooseTask(*project, QStringLiteral("writing"), QStringLiteral("34.2"), true);
            QTest::mouseClick(project->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
            frame.Action(QStringLiteral("aGrava"))->trigger();
            QVERIFY(!project->Document().Modified);
        }
        const QByteArray withTask = FileBytes(path);
        QVERIFY(withTask.size() > plain.size());
        QVERIFY(withTask.contains("TASK"));
        {
            // Reopened: the task is shown and saving again writes the same bytes.
            TMainForm frame;
            TProjMDIChild* project = frame.NewProjectWindow(path, false);
            QVERIFY(project);
            QVERIFY(
                project->findChild<QLineEdit*>(QStringLiteral("edTarefa"))->text().startsWith(QStringLiteral("34.2")));
            QCOMPARE(project->Document().ProjectData.Illuminance, 1000);
            project->Document().Modified = true;
            frame.Action(QStringLiteral("aGrava"))->trigger();
            QCOMPARE(FileBytes(path), withTask);

            // "(nenhuma)" removes the task: the file is a plain one again, byte for byte.
            ChooseTask(*project, QString(), QString());
            project->findChild<QSpinBox*>(QStringLiteral("neIluminancia"))->setValue(plainIlluminance);
            QTest::mouseClick(project->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
            frame.Action(QStringLiteral("aGrava"))->trigger();
        }
        QCOMPARE(FileBytes(path), plain);
    }

    void UserProfilesAreListedBesideTheBuiltInOnes()
    {
        AppPreferences().UserTaskProfiles.clear();
        TaskProfileDialog dialog(std::nullopt);
        const int builtIn = dialog.List()->topLevelItemCount();
        OnNextDialog([](QDialog* d) {
            auto* own = qobject_cast<UserTaskProfilesDialog*>(d);
            QVERIFY(own);
            own->AddProfile();
            own->findChild<QLineEdit*>(QStringLiteral("edNome"))->setText(QStringLiteral("Sótão de ensaios"));
            own->findChild<QLineEdit*>(QStringLiteral("edCodigo"))->setText(QStringLiteral("U7"));
            own->findChild<QSpinBox*>(QStringLiteral("neEm"))->setValue(650);
            d->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("PerfisBtn"))->click();
        QCOMPARE(AppPreferences().UserTaskProfiles.size(), std::size_t(1));
        QCOMPARE(dialog.List()->topLevelItemCount(), builtIn + 1);
        QTest::keyClicks(dialog.Filter(), QStringLiteral("sotao"));
        QCOMPARE(Refs(dialog.List()), QStringList{QStringLiteral("U7")});
        QVERIFY(dialog.List()->topLevelItem(0)->text(1).contains(QStringLiteral("(do utilizador)")));
        const std::optional<TaskChoice> choice = dialog.Choice();
        QVERIFY(choice && choice->Custom);
        QCOMPARE(choice->Custom->Em, 650.0);
        QCOMPARE(choice->Custom->Name(ProfileLanguage::English), std::string("Sótão de ensaios"));

        // Removed again: the list is the catalogue's.
        OnNextDialog([](QDialog* d) {
            auto* own = qobject_cast<UserTaskProfilesDialog*>(d);
            QVERIFY(own);
            own->RemoveProfile();
            d->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("PerfisBtn"))->click();
        QVERIFY(AppPreferences().UserTaskProfiles.empty());
    }

    // A task section this program cannot read is left as it is, unless the user chooses.
    void UnreadableTaskIsKeptUntilTheUserChooses()
    {
        ProjectDocument doc = ProjectDocument::New(ProjectDefaults{}, 45000.0);
        doc.Extensions.Set("TASK", lumivar::Bytes{7, 0, 0});
        ProjectDataPage page;
        page.ShowDocument(doc, true);
        QVERIFY(!page.Task());
        page.StoreInto(doc);
        const lumivar::Bytes* kept = doc.Extensions.Find("TASK");
        QVERIFY(kept);
        QCOMPARE(*kept, (lumivar::Bytes{7, 0, 0}));
        page.ChooseTask(std::nullopt);
        page.StoreInto(doc);
        QVERIFY(!doc.Extensions.Find("TASK"));
    }

    void MaintenanceFactorIsShownAsDesignersWriteIt()
    {
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(QStringLiteral("Novo"), true);
        QVERIFY(project);
        auto* divisor = project->findChild<QDoubleSpinBox*>(QStringLiteral("neFactorManutencao"));
        auto* mf = project->findChild<QLabel*>(QStringLiteral("lbMF"));
        QVERIFY(divisor && mf);
        struct {
            double Divisor;
            double Mf;
        } const cases[] = {
            {1.25, 0.80}, {1.5, 0.67}, {2.0, 0.50}, // divisors
            {1.0, 1.00},  {0.8, 0.80}, {0.65, 0.65}, // factors, which the calculation takes as they are
        };
        for (const auto& c : cases) {
            divisor->setValue(c.Divisor);
            QCOMPARE(mf->text(), QStringLiteral("MF ") + QLocale().toString(c.Mf, 'f', 2));
        }
        divisor->setValue(0);
        QCOMPARE(mf->text(), QStringLiteral("MF –"));
        project->Document().Modified = false;
    }
};

QTEST_MAIN(TaskChoiceTest)
#include "TaskChoiceTest.moc"
