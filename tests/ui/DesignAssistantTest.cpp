// The design assistant as the frame's command opens it: a search on a small office, the
// chosen row applied as one history entry, the calculation's "Requisitos" panel showing
// the row's figures, undo, a file added as a candidate, nothing passing, and a stopped
// search keeping its best so far.

#include "app/Main.h"
#include "calc/DesignAssistantDialog.h"
#include "calc/DesignCandidatesModel.h"
#include "calc/LuminairePlacement.h"
#include "graphics/PlanWidget.h"
#include "graphics/UnPlanoE.h"
#include "project/ChildWin.h"
#include "project/ProjectFile.h"
#include "project/RequirementsPanel.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");
const QString kBatten = QStringLiteral(LUMIVAR_DATA_DIR "/Aparelhos/LV-BW1200.ldt");

// The sample office (its references, costs and observers) made 5 m x 4 m, with only
// the luminaires that stay inside, so that a search takes moments.
QString SmallOffice(const QTemporaryDir& dir)
{
    auto read = ReadProjectFile(kSample.toStdString(), ProjectDefaults{}, 0);
    if (!read.Ok())
        return {};
    ProjectDocument& doc = read->Document;
    doc.ProjectData.Length = 5;
    doc.ProjectData.Width = 4;
    doc.ProjectData.Results = {};
    std::vector<TObjectoLuminaria> kept;
    for (const TObjectoLuminaria& l : doc.Luminaires)
        if (l.X < 5 && l.Y < 4)
            kept.push_back(l);
    RemoveAllLuminaires(doc);
    for (const TObjectoLuminaria& l : kept)
        doc.AddLuminaire(l);
    const QString path = dir.filePath(QStringLiteral("Pequeno.prj"));
    return SaveProjectFile(doc, path.toStdString()).Ok() ? path : QString();
}

// Drives the modal assistant once the frame's command opened it; whatever the body
// leaves open is closed, so a failed check never blocks the test.
void WithAssistant(const std::function<void(DesignAssistantDialog&)>& body)
{
    QTimer::singleShot(0, [body] {
        auto* dialog = qobject_cast<DesignAssistantDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        body(*dialog);
        if (dialog->isVisible())
            dialog->CloseButton->click();
    });
}

// The status as the user reads it.
QString Plain(const QLabel* label)
{
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

QString Cell(const DesignAssistantDialog& dialog, int row, int column)
{
    return dialog.Candidates->index(row, column).data().toString();
}

struct Placed {
    int RefIndex;
    float X, Y, Z, Angle;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> Layout(const ProjectDocument& doc)
{
    std::vector<Placed> out;
    for (const TObjectoLuminaria& l : doc.Luminaires)
        out.push_back({l.RefIndex, l.X, l.Y, l.Z, l.Angle});
    return out;
}

} // namespace

class DesignAssistantTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_office;

private slots:
    void initTestCase()
    {
        KeepPreferencesIn(m_dir.path());
        m_office = SmallOffice(m_dir);
        QVERIFY(!m_office.isEmpty());
    }

    void appliedRowCalculatesToItsFiguresAndUndoes()
    {
        TMainForm frame;
        frame.resize(1300, 850);
        frame.show();
        TProjMDIChild* project = frame.NewProjectWindow(m_office, false);
        QVERIFY(project);
        QAction* assistant = frame.Action(QStringLiteral("aAssistente"));
        QVERIFY(assistant->isEnabled());
        QVERIFY(!assistant->icon().isNull());
        const std::vector<Placed> before = Layout(project->Document());
        const std::size_t refsBefore = project->Document().LuminaireRefs.size();

        QString em, u0, ugr, result;
        int count = 0;
        WithAssistant([&](DesignAssistantDialog& d) {
            // The project's references, all checked, and its own requirement.
            QCOMPARE(d.ReferenceList->count(), int(refsBefore));
            for (int i = 0; i < d.ReferenceList->count(); ++i)
                QCOMPARE(d.ReferenceList->item(i)->checkState(), Qt::Checked);
            QVERIFY(d.ProjectRequirementChoice->isChecked());
            QVERIFY(d.ProjectRequirementText->text().contains(QStringLiteral("500 lx")));
            QVERIFY(!d.ApplyButton->isEnabled());

            d.SearchButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(!d.IsSearching(), 120000);
            QVERIFY(d.SearchResult().AnyPass);
            QVERIFY(!d.SearchResult().Cancelled);
            QVERIFY(d.SearchResult().Evaluated > 0);
            QCOMPARE(d.Candidates->rowCount(), int(d.SearchResult().Ranked.size()));
            QVERIFY(d.Candidates->rowCount() <= 10);
            // Passing rows come first and the first is chosen.
            QCOMPARE(Cell(d, 0, DesignCandidatesModel::ResultColumn), QStringLiteral("cumpre"));
            QVERIFY(d.Chosen() == &d.Candidates->Candidates().front());
            QVERIFY(d.ApplyButton->isEnabled());
            em = Cell(d, 0, DesignCandidatesModel::EmColumn);
            u0 = Cell(d, 0, DesignCandidatesModel::U0Column);
            ugr = Cell(d, 0, DesignCandidatesModel::UgrColumn);
            result = Cell(d, 0, DesignCandidatesModel::ResultColumn);
            count = d.Chosen()->Count;
            QCOMPARE(Cell(d, 0, DesignCandidatesModel::CountColumn), QString::number(count));
            d.ApplyButton->click();
        });
        assistant->trigger();
        QVERIFY(count > 0);

        // One history entry; the plan shows the new layout.
        QCOMPARE(int(project->Document().Luminaires.size()), count);
        QCOMPARE(int(project->Plan()->Plan().Luminaires().size()), count);
        QCOMPARE(project->UndoLabels().front(), QStringLiteral("Assistente de projecto"));
        QVERIFY(project->Document().Modified);

        // The calculation through the frame: the summary's check reads as the row did.
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!project->IsCalculating(), 60000);
        QVERIFY(project->HasValidResults());
        QTreeWidget* rows = project->Requirements()->Rows();
        QCOMPARE(rows->topLevelItem(0)->text(2), em + QStringLiteral(" lx"));
        QCOMPARE(rows->topLevelItem(1)->text(2), u0);
        QCOMPARE(rows->topLevelItem(2)->text(2), ugr);
        QCOMPARE(rows->topLevelItem(0)->text(4), result);
        QCOMPARE(project->Requirements()->Verdict()->text(), QStringLiteral("Veredicto: Cumpre"));

        // Undo restores the previous design at once.
        frame.Action(QStringLiteral("aUndo"))->trigger();
        QVERIFY(Layout(project->Document()) == before);
        QCOMPARE(project->Document().LuminaireRefs.size(), refsBefore);
        QCOMPARE(project->Plan()->Plan().Luminaires().size(), before.size());
        project->Document().Modified = false;
    }

    void fileCandidateWhenNothingPasses()
    {
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(m_office, false);
        QVERIFY(project);
        const std::vector<Placed> before = Layout(project->Document());
        const std::size_t refsBefore = project->Document().LuminaireRefs.size();

        int count = 0;
        WithAssistant([&](DesignAssistantDialog& d) {
            // A file that cannot be read is told and adds nothing.
            QStringList errors;
            d.ShowError = [&errors](const QString& text) { errors << text; };
            d.ChooseFile = [](QWidget*) { return TLuminDlg::ChosenFile(QStringLiteral("/no/such/file.ldt")); };
            d.AddButton->click();
            QCOMPARE(errors.size(), 1);
            QCOMPARE(d.ReferenceList->count(), int(refsBefore));

            // Only the batten read from its file, against a level and a uniformity no
            // layout reaches together.
            d.ChooseFile = [](QWidget*) { return TLuminDlg::ChosenFile(kBatten); };
            d.AddButton->click();
            QCOMPARE(d.ReferenceList->count(), int(refsBefore) + 1);
            for (int i = 0; i < int(refsBefore); ++i)
                d.ReferenceList->item(i)->setCheckState(Qt::Unchecked);
            d.ValuesChoice->setChecked(true);
            QVERIFY(d.EmBox->isEnabled());
            d.EmBox->setValue(10000);
            d.U0Box->setValue(1);
            d.UgrBox->setValue(0);
            d.BothOrientationsBox->setChecked(false);
            const DesignSearchOptions options = d.Options();
            QCOMPARE(options.Candidates.size(), std::size_t(1));
            QCOMPARE(options.Requirements.Em, 10000.0);
            QCOMPARE(options.Requirements.U0, std::optional<double>(1.0));
            QVERIFY(!options.Requirements.Rugl);

            d.SearchButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(!d.IsSearching(), 120000);
            QVERIFY(!d.SearchResult().AnyPass);
            QVERIFY(d.Candidates->rowCount() > 0);
            QVERIFY(Plain(d.StatusLabel).contains(QStringLiteral("Nenhuma disposição cumpre os requisitos")));
            for (int row = 0; row < d.Candidates->rowCount(); ++row) {
                const QString result = Cell(d, row, DesignCandidatesModel::ResultColumn);
                QVERIFY2(result.startsWith(QStringLiteral("não cumpre: ")) && result.contains(QStringLiteral("U0")),
                         qPrintable(result));
            }
            // The closest may still be applied; it brings its reference along.
            count = d.Chosen()->Count;
            d.ApplyButton->click();
        });
        frame.Action(QStringLiteral("aAssistente"))->trigger();
        QVERIFY(count > 0);
        QCOMPARE(project->Document().LuminaireRefs.size(), refsBefore + 1);
        QCOMPARE(int(project->Document().Luminaires.size()), count);
        for (const TObjectoLuminaria& l : project->Document().Luminaires)
            QCOMPARE(l.RefIndex, int(refsBefore));

        frame.Action(QStringLiteral("aUndo"))->trigger();
        QCOMPARE(project->Document().LuminaireRefs.size(), refsBefore);
        QVERIFY(Layout(project->Document()) == before);
        project->Document().Modified = false;
    }

    void escapeStopsTheSearchAndKeepsTheBestSoFar()
    {
        TMainForm frame;
        // The full-size sample, every height down to the working plane, and a uniformity
        // few layouts come near: the search calculates many and none passes, so it is
        // still running when stopped.
        TProjMDIChild* project = frame.NewProjectWindow(kSample, false);
        QVERIFY(project);
        const std::vector<Placed> before = Layout(project->Document());
        bool applied = false, stoppedEmpty = false;
        WithAssistant([&](DesignAssistantDialog& d) {
            d.ValuesChoice->setChecked(true);
            d.EmBox->setValue(1);
            d.U0Box->setValue(0.85);
            d.UgrBox->setValue(0);
            d.LowestHeightBox->setValue(d.LowestHeightBox->minimum());
            QVERIFY(d.HeightStepBox->isEnabled());
            d.HeightStepBox->setValue(d.HeightStepBox->minimum());
            // The first layouts may all be passed over by their estimate, so a stop that
            // comes early finds nothing to show: stop later each time until it has.
            for (const int stopAt : {0, 50, 200, 500}) {
                d.SearchButton->click();
                QVERIFY(d.IsSearching());
                QVERIFY(d.StopButton->isEnabled());
                QVERIFY(!d.SearchButton->isEnabled());
                QVERIFY(!d.ReferenceList->isEnabled());
                QTRY_VERIFY_WITH_TIMEOUT(d.Progress->value() > stopAt || !d.IsSearching(), 120000);
                QVERIFY2(d.IsSearching(), "the search ended before it could be stopped");
                QTest::keyClick(&d, Qt::Key_Escape);
                // Esc stops the search, not the dialog; what the search had found is shown
                // and can be applied.
                QTRY_VERIFY_WITH_TIMEOUT(!d.IsSearching(), 60000);
                QVERIFY(d.isVisible());
                QVERIFY(d.SearchResult().Cancelled);
                QVERIFY(Plain(d.StatusLabel).startsWith(QStringLiteral("Procura interrompida")));
                QCOMPARE(d.Candidates->rowCount(), int(d.SearchResult().Ranked.size()));
                QVERIFY(d.ReferenceList->isEnabled());
                QCOMPARE(d.ApplyButton->isEnabled(), d.Candidates->rowCount() > 0);
                if (d.Candidates->rowCount() > 0)
                    break;
            }
            if (d.Candidates->rowCount() == 0) {
                stoppedEmpty = true;
                return;
            }
            QVERIFY(Plain(d.StatusLabel).contains(QStringLiteral("Nenhuma disposição cumpre")));
            d.ApplyButton->click();
            applied = true;
        });
        frame.Action(QStringLiteral("aAssistente"))->trigger();
        QVERIFY2(!stoppedEmpty, "no stop found anything to show");
        QVERIFY(applied);
        QVERIFY(Layout(project->Document()) != before);
        project->Document().Modified = false;
    }
};

QTEST_MAIN(DesignAssistantTest)
#include "DesignAssistantTest.moc"
