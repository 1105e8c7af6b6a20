// The cylindrical illuminance view as the frame's menu and toolbar open it: the numbers
// it shows are the compliance check's and lumivar-cli's, on one grid at the task's
// height, computed on the calculation's worker rather than on the interface's thread.

#include "app/Main.h"
#include "calc/ComplianceCheck.h"
#include "calc/ProjectRequirements.h"
#include "calc/TaskChoice.h"
#include "graphics/LocaleFormat.h"
#include "project/ChildWin.h"
#include "project/RequirementsPanel.h"
#include "ui/IsolatedPreferences.h"
#include "views/Legenda2.h"
#include "views/ResultWidgets.h"
#include "views/ResultsPage.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

QToolButton* ToolbarButton(TMainForm& frame, QAction* action)
{
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            return button;
    return nullptr;
}

bool InMenuBar(TMainForm& frame, QAction* action)
{
    for (QAction* top : frame.menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(action))
            return true;
    return false;
}

// The document's task: a built-in profile by its reference.
void ChooseTask(ProjectDocument& doc, const std::string& ref)
{
    TaskChoice choice;
    choice.Ref = ref;
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(choice));
}

QTreeWidgetItem* EmzRow(RequirementsPanel* panel)
{
    return panel->Rows()->topLevelItem(int(CheckQuantity::Emz));
}

} // namespace

class CylindricalViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void valuesAndTonesShowTheChecksGrid_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("tones");
        QTest::newRow("values, menu") << false << false;
        QTest::newRow("tones, toolbar") << true << true;
    }

    void valuesAndTonesShowTheChecksGrid()
    {
        QFETCH(bool, toolbar);
        QFETCH(bool, tones);
        TMainForm frame({kSample});
        frame.resize(1300, 900);
        frame.show();
        QTRY_VERIFY(frame.ActiveProject() != nullptr);
        TProjMDIChild* project = frame.ActiveProject();
        ChooseTask(project->Document(), "34.2"); // asks Ēm,z 150 lx, seated
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!project->IsCalculating(), 60000);
        QVERIFY(project->HasValidResults());

        // The calculation's worker published the grid: the panel, which never computes
        // it, shows its figure.
        const ProjectDocument& doc = project->Document();
        const CylindricalGridPlan plan = CylindricalCheckGrid(doc.ProjectData, ProjectRequirements(doc));
        QCOMPARE(plan.Height, 1.2);
        const CylindricalGridPtr published = FindCylindricalGrid(doc.ProjectData, doc.Luminaires, plan);
        QVERIFY(published);
        const ComplianceResult check = CheckCompliance(doc, ProjectComplianceInputs(doc));
        QVERIFY(check.CylindricalValues);
        QCOMPARE(check.CylindricalValues->Values, published->Values);
        QCOMPARE(EmzRow(project->Requirements())->text(2), FormatFixed(published->Average, 0) + QStringLiteral(" lx"));

        QAction* action = frame.Action(QStringLiteral("aCilindrica"));
        QVERIFY(action->isEnabled());
        QVERIFY(InMenuBar(frame, action));
        ResultsPage* page = project->Results();
        bool asked = false;
        page->AskCylindricalView = [&](const CylindricalGridPlan& shown, bool& t, bool& luminaires) {
            asked = true;
            [&] { QCOMPARE(shown, plan); }();
            t = tones;
            luminaires = true;
            return true;
        };
        if (toolbar) {
            QToolButton* button = ToolbarButton(frame, action);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            action->trigger();
        }
        QVERIFY(asked);
        QCOMPARE(project->CurrentPage(), TProjMDIChild::ResultsPage);
        QVERIFY(!page->IsComputing()); // taken as published
        auto* view = qobject_cast<PlaneViewWidget*>(page->View());
        QVERIFY(view);
        QCOMPARE(view->View().Mode(), tones ? TResPlanoGrf::TonesMode : TResPlanoGrf::ValuesMode);
        QCOMPARE(page->ViewSheet(), int(ResultsPage::kComplianceSheet));
        QVERIFY(page->Title().contains(QStringLiteral("Ēz a ") + FormatFixed(1.2, 2) + QStringLiteral(" m")));
        QVERIFY(page->StatsCaption()->text().contains(QStringLiteral("%1 × %2").arg(plan.PointsX).arg(plan.PointsY)));

        // The numbers drawn are the check's, cell by cell, and its statistics.
        const std::shared_ptr<PlaneGrid>& grid = view->View().Grid();
        QVERIFY(grid && grid->Complete());
        QCOMPARE(grid->Setup().Area, plan.Area);
        const std::vector<double> shown(grid->Values().begin(), grid->Values().end());
        QCOMPARE(shown, published->Values);
        QCOMPARE(page->StatsList()->topLevelItem(1)->text(1), FormatFixed(published->Average, 1));
        QCOMPARE(page->StatsList()->topLevelItem(0)->text(1), FormatFixed(published->Minimum, 1));
        QCOMPARE(page->StatsList()->topLevelItem(2)->text(1), FormatFixed(published->Maximum, 1));
        // The read-out under the mouse gives the cylindrical illuminance too.
        const PlaneGridSetup& setup = grid->Setup();
        QVERIFY(std::abs(view->View().PointValue(setup.CellX(3), setup.CellY(2)) - grid->Value(3, 2)) <
                1e-6 * grid->Value(3, 2));
        if (tones) {
            auto* legend = qobject_cast<LegendWidget*>(page->Legend());
            QVERIFY(legend);
            QVERIFY(!view->View().ToneImage().isNull());
        }

        // lumivar-cli's view of the saved project: the same grid and numbers.
        const QString saved = m_dir.filePath(QStringLiteral("cyl-%1.prj").arg(tones));
        project->AskSaveName = [&saved](const QString&) { return saved; };
        QVERIFY(project->SaveProject(true));
        QProcess cli;
        cli.start(QStringLiteral(LUMIVAR_CLI), {QStringLiteral("view"), saved, QStringLiteral("--mode"),
                                                QStringLiteral("cylindrical"), QStringLiteral("--json")});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonObject theirs = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        QCOMPARE(theirs.value(QStringLiteral("Height")).toDouble(), plan.Height);
        QCOMPARE(theirs.value(QStringLiteral("PointsX")).toInt(), plan.PointsX);
        QCOMPARE(theirs.value(QStringLiteral("PointsY")).toInt(), plan.PointsY);
        QCOMPARE(theirs.value(QStringLiteral("Average")).toDouble(), published->Average);
        const QJsonArray rows = theirs.value(QStringLiteral("Values")).toArray();
        QCOMPARE(rows.size(), plan.PointsY);
        for (int i = 0; i < plan.PointsY; ++i)
            for (int k = 0; k < plan.PointsX; ++k)
                QCOMPARE(rows.at(i).toArray().at(k).toDouble(), grid->Value(k, i));
    }

    // A task asking for no Ēz still has the view, at the seated height, its grid
    // computed on the page's worker; a standing task's height follows the task.
    void withoutAndWithAStandingTask()
    {
        TMainForm frame({kSample});
        frame.resize(1300, 900);
        frame.show();
        QTRY_VERIFY(frame.ActiveProject() != nullptr);
        TProjMDIChild* project = frame.ActiveProject();
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!project->IsCalculating(), 60000);
        ProjectDocument& doc = project->Document();
        QVERIFY(!ProjectRequirements(doc).Emz);
        ResultsPage* page = project->Results();
        page->AskCylindricalView = [](const CylindricalGridPlan&, bool& tones, bool&) {
            tones = false;
            return true;
        };
        const CylindricalGridPlan seated = CylindricalCheckGrid(doc.ProjectData, ProjectRequirements(doc));
        QCOMPARE(seated.Height, 1.2);
        QVERIFY(!FindCylindricalGrid(doc.ProjectData, doc.Luminaires, seated));
        frame.Action(QStringLiteral("aCilindrica"))->trigger();
        QVERIFY(page->IsComputing());
        page->WaitForComputation();
        auto* view = qobject_cast<PlaneViewWidget*>(page->View());
        QVERIFY(view && view->View().Grid() && view->View().Grid()->Complete());
        const Result<CylindricalGrid> expected = ComputeCylindricalGrid(doc.ProjectData, doc.Luminaires, seated);
        QVERIFY(expected);
        const std::vector<double> shown(view->View().Grid()->Values().begin(), view->View().Grid()->Values().end());
        QCOMPARE(shown, expected->Values);
        QVERIFY(FindCylindricalGrid(doc.ProjectData, doc.Luminaires, seated)); // published for the report

        // Standing: the view and the check at 1.6 m.
        TaskProfile standing = *ChosenProfile(TaskChoice{"34.2", false, std::nullopt});
        standing.EmzHeight = 1.6;
        standing.UserDefined = true;
        doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(TaskChoice{"", false, standing}));
        const CylindricalGridPlan plan = CylindricalCheckGrid(doc.ProjectData, ProjectRequirements(doc));
        QCOMPARE(plan.Height, 1.6);
        frame.Action(QStringLiteral("aCilindrica"))->trigger();
        page->WaitForComputation();
        QVERIFY(page->Title().contains(FormatFixed(1.6, 2)));
        view = qobject_cast<PlaneViewWidget*>(page->View());
        QVERIFY(view);
        QCOMPARE(view->View().CylindricalHeight(), 1.6);
        const ComplianceResult check = CheckCompliance(doc, ProjectComplianceInputs(doc));
        QVERIFY(check.CylindricalValues);
        const std::vector<double> standingShown(view->View().Grid()->Values().begin(),
                                                view->View().Grid()->Values().end());
        QCOMPARE(standingShown, check.CylindricalValues->Values);
    }
};

QTEST_MAIN(CylindricalViewTest)
#include "CylindricalViewTest.moc"
