// The 3D chart's widget (grid on a worker, mouse commands, the view saved on close)
// and the isolux lines dialog.

#include "views/IluminChart3DWidget.h"
#include "views/LinIsoluxDlg.h"

#include "calc/DirectCalculation.h"
#include "project/ProjectFile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace lumivar {

class IluminChart3DWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Result<ProjectReadResult> read =
            ReadProjectFile(LUMIVAR_DATA_DIR "/samples/Escritorio.prj", ProjectDefaults{}, CurrentDateTime());
        QVERIFY(read);
        m_doc = std::move(read->Document);
        QVERIFY(CalculateIlluminances(m_doc.ProjectData, m_doc.Luminaires, {}));
    }

    void BuildsOnAWorkerRotatesAndSavesItsView()
    {
        TDadosProjecto project = m_doc.ProjectData;
        project.SurfaceView3D = {300, 15, 0, {}, 345, 0, 55, 1, 0, 0, {}};
        {
            IluminChart3DWidget widget;
            widget.resize(600, 400);
            QSignalSpy built(&widget, &IluminChart3DWidget::Built);
            widget.Start(&project, m_doc.Luminaires, 30, 30, true);
            QVERIFY(built.wait(20000));
            QCOMPARE(built.at(0).at(0).toBool(), true);
            QCOMPARE(widget.Chart().Grid().Values.size(), std::size_t{961});
            // The chart's numbers are those of its own grid, which reaches the walls.
            QCOMPARE(widget.Chart().Stats().Maximum, widget.Chart().Grid().Maximum);
            QCOMPARE(widget.Chart().Stats().Minimum, widget.Chart().Grid().Minimum);
            QVERIFY(widget.Chart().WireFrame());

            // Without a command the mouse leaves the view alone; rotating turns it.
            QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(100, 200));
            QTest::mouseMove(&widget, QPoint(250, 200));
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(250, 200));
            QCOMPARE(widget.Chart().View().Camera.Rotation, 345);
            widget.Chart().Command = TExCommand::ecRotate;
            QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(100, 200));
            QTest::mouseMove(&widget, QPoint(250, 200)); // a quarter of the width: 22 degrees
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(250, 200));
            QCOMPARE(widget.Chart().View().Camera.Rotation, 345 + 22 - 360);
        }
        QCOMPARE(project.SurfaceView3D.Rotation, 7);
        QCOMPARE(project.SurfaceView3D.WireFrame, 1);
    }

    void ClosingDuringTheComputationStopsIt()
    {
        TDadosProjecto project = m_doc.ProjectData;
        auto* widget = new IluminChart3DWidget;
        widget->Start(&project, m_doc.Luminaires, 400, 400, false);
        QVERIFY(widget->Busy());
        delete widget; // waits for the worker; nothing left running
        QCOMPARE(project.IsoluxView3D.View2D, m_doc.ProjectData.IsoluxView3D.View2D);
    }

    void DialogRowsLevelsAndLimits()
    {
        TLinIsoluxDlg dialog;
        TOpcoesIsolux options;
        options.AutoLines = 0;
        options.LineCount = 4;
        options.Levels = {300, 400, 500, 650, 0, 0, 0, 0, 0, 9999};
        options.Colours[2] = 0x0000FF;
        dialog.LoadOptions(options);
        QVERIFY(dialog.gbValCores->isEnabled());
        QVERIFY(!dialog.LevelEdits[3]->isHidden());
        QVERIFY(dialog.LevelEdits[4]->isHidden());
        QCOMPARE(dialog.SaveOptions(), options);

        dialog.cbAutomatic->setChecked(true);
        QVERIFY(!dialog.gbValCores->isEnabled());
        dialog.cbAutomatic->setChecked(false);

        // Limits (the chart's data) pull the levels into its range; a new count writes
        // round levels anew.
        dialog.SetLimits(250.4, 649.6);
        QCOMPARE(dialog.LevelEdits[0]->value(), 300);
        QCOMPARE(dialog.LevelEdits[9]->value(), 650);
        dialog.sneNumLinhas->setValue(5);
        for (int j = 0; j < 5; ++j) {
            QCOMPARE(dialog.LevelEdits[std::size_t(j)]->value(), 300 + j * 50);
        }
        QCOMPARE(dialog.SaveOptions().Colours[2], 0x0000FFu);
    }

private:
    ProjectDocument m_doc;
};

} // namespace lumivar

QTEST_MAIN(lumivar::IluminChart3DWidgetTest)
#include "IluminChart3DWidgetTest.moc"
