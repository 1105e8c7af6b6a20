// A project calculated with the patch method, saved and opened again through the
// frame's "Abrir": its patch field and the cylindrical grid its task asks for are
// computed on the window's worker with the frame's progress bar, as a calculation is,
// the interface staying free meanwhile; the figures are those shown before saving, and
// the project is neither modified nor given a history entry.

#include "app/Main.h"
#include "calc/ComplianceCheck.h"
#include "calc/ProjectRequirements.h"
#include "calc/ReflectedLight.h"
#include "calc/TaskChoice.h"
#include "project/ChildWin.h"
#include "project/InterReflectionSetting.h"
#include "project/RequirementsPanel.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// Every cell of a tree, row by row.
QStringList Texts(const QTreeWidget* tree)
{
    QStringList out;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        for (int column = 0; column < tree->columnCount(); ++column)
            out << tree->topLevelItem(row)->text(column);
    return out;
}

} // namespace

class ReopenRadiosityTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void completedOnTheWorkerWithTheFiguresShownBeforeSaving()
    {
        const QString saved = m_dir.filePath(QStringLiteral("Radiosidade.prj"));
        TMainForm frame({kSample});
        frame.resize(1300, 900);
        frame.show();
        QTRY_VERIFY(frame.ActiveProject() != nullptr);
        TProjMDIChild* project = frame.ActiveProject();
        auto* method = project->findChild<QComboBox*>(QStringLiteral("cbInterReflexao"));
        QVERIFY(method);
        method->setCurrentIndex(1);
        QTest::mouseClick(project->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        QCOMPARE(ProjectInterReflection(project->Document()), InterReflectionMethod::Patches);
        TaskChoice task;
        task.Ref = "34.2"; // asks for Ēm,z
        project->Document().Extensions.Set(TaskSectionTag, EncodeTaskChoice(task));
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!project->IsCalculating(), 120000);
        QVERIFY(project->HasValidResults());

        const QStringList summary = Texts(project->SummaryList());
        const QStringList requirements = Texts(project->Requirements()->Rows());
        const QString verdict = project->Requirements()->Verdict()->text();
        const ProjectDocument& before = project->Document();
        const ReflectedLightPtr field = FindReflectedLight(before.ProjectData, before.Luminaires);
        QVERIFY(field);
        const CylindricalGridPlan plan = CylindricalCheckGrid(before.ProjectData, ProjectRequirements(before));
        const CylindricalGridPtr grid = FindCylindricalGrid(before.ProjectData, before.Luminaires, plan);
        QVERIFY(grid);
        project->AskSaveName = [&saved](const QString&) { return saved; };
        QVERIFY(project->SaveProject(true));
        // Copies, so that each opens in a window of its own beside the first.
        const QString again = m_dir.filePath(QStringLiteral("Outra.prj"));
        const QString stopped = m_dir.filePath(QStringLiteral("Interrompida.prj"));
        QVERIFY(QFile::copy(saved, again));
        QVERIFY(QFile::copy(saved, stopped));

        frame.AskOpenName = [&again](const QString&) { return again; };
        frame.Action(QStringLiteral("aAbrir"))->trigger();
        TProjMDIChild* reopened = frame.ActiveProject();
        QVERIFY(reopened && reopened != project);
        // Back from the command at once: the worker completes the results.
        QVERIFY(reopened->IsCompletingResults());
        QVERIFY(reopened->IsCalculating());
        QVERIFY(frame.ProgressBar()->isVisible());
        QVERIFY(!frame.Action(QStringLiteral("aCilindrica"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!reopened->IsCalculating(), 120000);
        QVERIFY(!frame.ProgressBar()->isVisible());

        const ProjectDocument& doc = reopened->Document();
        QVERIFY(reopened->HasValidResults());
        QCOMPARE(Texts(reopened->SummaryList()), summary);
        QCOMPARE(Texts(reopened->Requirements()->Rows()), requirements);
        QCOMPARE(reopened->Requirements()->Verdict()->text(), verdict);
        const ReflectedLightPtr solved = FindReflectedLight(doc.ProjectData, doc.Luminaires);
        QVERIFY(solved);
        QVERIFY(solved != field); // solved again for this window's references
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(solved->TotalStats()[std::size_t(s)].Average, field->TotalStats()[std::size_t(s)].Average);
            QCOMPARE(solved->TotalStats()[std::size_t(s)].Minimum, field->TotalStats()[std::size_t(s)].Minimum);
        }
        const CylindricalGridPtr regrid = FindCylindricalGrid(doc.ProjectData, doc.Luminaires, plan);
        QVERIFY(regrid);
        QCOMPARE(regrid->Values, grid->Values);
        QVERIFY(!doc.Modified);
        QVERIFY(!reopened->CanUndo());
        QVERIFY(frame.Action(QStringLiteral("aCilindrica"))->isEnabled());

        // Escape stops it: the stored results stand, nothing is modified, and it does
        // not start again by itself for these results.
        frame.AskOpenName = [&stopped](const QString&) { return stopped; };
        frame.Action(QStringLiteral("aAbrir"))->trigger();
        TProjMDIChild* third = frame.ActiveProject();
        QVERIFY(third && third != reopened && third->IsCompletingResults());
        QTest::keyClick(third, Qt::Key_Escape);
        third->WaitForCalculation();
        QTest::qWait(50);
        QVERIFY(!third->IsCalculating());
        QVERIFY(third->HasValidResults());
        QVERIFY(!third->Document().Modified);
        QVERIFY(!third->CanUndo());
        third->UpdateSummary();
        QVERIFY(!third->IsCalculating());
    }
};

QTEST_MAIN(ReopenRadiosityTest)
#include "ReopenRadiosityTest.moc"
