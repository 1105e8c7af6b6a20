// The project's "Modificado" flag through the frame's commands: it says whether the
// document differs from its file, whichever changes were made and undone, and closing
// asks whenever it does.

#include "app/Main.h"
#include "project/ChildWin.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// Runs `inDialog` on the next modal dialog, then accepts it.
void AcceptNextDialog(std::function<void(QWidget*)> inDialog)
{
    QTimer::singleShot(0, [inDialog] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        inDialog(dialog);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// One user step, done as the user does it: through the frame's commands and the
// project window's own fields and buttons.
void Step(TMainForm& frame, TProjMDIChild& project, const QString& step)
{
    if (step == QLatin1String("edit")) {
        auto* name = project.findChild<QLineEdit*>(QStringLiteral("edProjecto"));
        name->setText(name->text() + QStringLiteral(" +"));
        QTest::mouseClick(project.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    } else if (step == QLatin1String("undo")) {
        frame.Action(QStringLiteral("aUndo"))->trigger();
    } else if (step == QLatin1String("redo")) {
        frame.Action(QStringLiteral("aRedo"))->trigger();
    } else if (step == QLatin1String("save")) {
        frame.Action(QStringLiteral("aGrava"))->trigger();
    } else if (step == QLatin1String("borders")) {
        // The report dialog's page settings: the top border of the sheets.
        AcceptNextDialog([](QWidget* dialog) {
            auto* border = dialog->findChild<QToolButton*>(QStringLiteral("xiBordoSup"));
            QVERIFY(border);
            border->click();
        });
        frame.Action(QStringLiteral("aFolhas"))->trigger();
    } else if (step == QLatin1String("margins")) {
        AcceptNextDialog([](QWidget* dialog) {
            auto* left = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("neEsquerda"));
            QVERIFY(left);
            left->setValue(left->value() + 5);
        });
        frame.Action(QStringLiteral("aConfPag"))->trigger();
    } else if (step == QLatin1String("calc")) {
        QSignalSpy finished(&project, &TProjMDIChild::CalculationFinished);
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QVERIFY(finished.wait(120000));
        QVERIFY(finished.constFirst().constFirst().toBool());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class ModifiedFlagTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void FlagSaysWhetherTheFileDiffers_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("modified");
        const auto steps = [](const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); };
        QTest::newRow("edit, undo") << steps("edit undo") << false;
        QTest::newRow("edit, redo") << steps("edit undo redo") << true;
        QTest::newRow("report borders") << steps("borders") << true;
        QTest::newRow("edit, report borders, undo") << steps("edit borders undo") << true;
        QTest::newRow("edit, page margins, undo") << steps("edit margins undo") << true;
        QTest::newRow("calculation, edit, undo") << steps("calc edit undo") << true;
        QTest::newRow("edit, save") << steps("edit save") << false;
        QTest::newRow("edit, save, undo") << steps("edit save undo") << true;
        QTest::newRow("edit, save, undo, redo") << steps("edit save undo redo") << false;
    }

    void FlagSaysWhetherTheFileDiffers()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, modified);
        const QString path = m_dir.filePath(QStringLiteral("Sala.prj"));
        QFile::remove(path);
        QVERIFY(QFile::copy(kSample, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(path, false);
        QVERIFY(project);
        QVERIFY(!project->Document().Modified);
        for (const QString& step : steps) {
            Step(frame, *project, step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(project->Document().Modified, modified);
        QCOMPARE(frame.ModifiedPanel()->text(), modified ? QStringLiteral("Modificado") : QString());

        // Closing asks exactly when the document differs from the file.
        QString question;
        if (modified)
            QTimer::singleShot(50, [&question] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                question = box->text();
                box->button(QMessageBox::Cancel)->click();
            });
        frame.Action(QStringLiteral("aFechar"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(frame.Projects().size(), modified ? 1 : 0);
        QCOMPARE(question.contains(QStringLiteral("foi modificado")), modified);
        if (modified)
            project->Document().Modified = false; // the frame closes without asking again
    }
};

QTEST_MAIN(ModifiedFlagTest)
#include "ModifiedFlagTest.moc"
