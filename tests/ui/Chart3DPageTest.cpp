// The 3D charts on the project window's results page: the "Opções 3D" buttons as each
// chart wants them, the flat view and back, the first isolux levels stored, the
// legend, the dialog's answers applied, and the view saved when the chart goes.

#include "graphics/LocaleFormat.h"
#include "project/ChildWin.h"
#include "views/Chart3DHost.h"
#include "views/LinIsoluxDlg.h"
#include "views/ResultsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <array>
#include <cmath>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

struct Harness {
    TProjMDIChild Window;
    QProgressBar Progress;

    Harness()
    {
        Window.ShowWarning = [](const QString&) {};
        Window.ShowInformation = [](const QString&) {};
        Window.SetProgressBar(&Progress);
        Window.resize(1000, 700);
        Window.show();
    }

    bool OpenAndCalculate()
    {
        if (!Window.OpenProject(kSample))
            return false;
        QSignalSpy finished(&Window, &TProjMDIChild::CalculationFinished);
        return Window.RunCalculation() && finished.wait(120000) && finished.constFirst().constFirst().toBool();
    }

    bool Open(TProjMDIChild::ResultView view)
    {
        QSignalSpy built(Window.Chart3D(), &Chart3DHost::ChartBuilt);
        return Window.OpenResultView(view) && built.wait(20000) && built.constFirst().constFirst().toBool();
    }

    QAction* Button(const char* name) const { return Window.Chart3D()->Action(name); }
    TIluminChart3D& Chart() const { return Window.Chart3D()->Chart()->Chart(); }
    TDadosProjecto& Data() { return Window.Document().ProjectData; }
};

} // namespace

class Chart3DPageTest : public QObject {
    Q_OBJECT

private slots:
    void isoluxChartWithItsButtonsLevelsAndFlatView()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        h.Data().Isolux = {};
        h.Data().Isolux.AutoLines = 1;
        h.Data().Isolux.LineCount = 5;
        h.Data().IsoluxView3D = {300, 15, 0, {}, 340, 0, 60, 0, 1, 1, {}}; // flat, stacked under it
        h.Window.Document().Modified = false;
        QVERIFY(h.Open(TProjMDIChild::IsoluxView));

        ResultsPage* page = h.Window.Results();
        QCOMPARE(page->Title(), QStringLiteral("Linhas Isolux"));
        QCOMPARE(page->ViewSheet(), ResultsPage::kIsoluxSheet);
        QVERIFY(page->Options3DBar()->isVisible());
        QVERIFY(!page->StatsList()->topLevelItem(2)->text(1).isEmpty());
        QVERIFY(h.Button("tbMostra2D")->isVisible() && h.Button("tbMostra2D")->isChecked());
        QVERIFY(h.Button("tbLinhasIsolux")->isVisible());
        QVERIFY(!h.Button("tbContorno")->isVisible() && !h.Button("tbSuperficie")->isVisible());
        QVERIFY(!h.Button("tbRodar")->isEnabled() && !h.Button("tbNiveis")->isEnabled());

        // Round automatic levels, at most the count asked for; opening the chart stores
        // nothing and leaves the document unmodified.
        const std::size_t lines = h.Chart().Levels().size();
        QVERIFY(lines >= 2 && lines <= 5);
        for (const IsoluxLevel& level : h.Chart().Levels())
            QCOMPARE(std::fmod(level.Value, 10.0), 0.0);
        QCOMPARE(h.Data().Isolux.Levels, (std::array<std::int32_t, 10>{}));
        QVERIFY(!h.Window.Document().Modified);
        QCOMPARE(h.Window.Chart3D()->Legend()->Legend().Entries.size(), lines);
        QVERIFY(h.Window.Chart3D()->Legend()->Legend().UseList);
        // The numbers beside the chart are its own grid's, and say so.
        QCOMPARE(page->StatsCaption()->text(), QStringLiteral("Grelha 31 × 31"));
        QCOMPARE(page->StatsList()->topLevelItem(0)->text(1), FormatFixed(h.Chart().Grid().Minimum, 1));

        // The dialog confirmed without an edit changes nothing stored.
        int asked = 0;
        h.Window.Chart3D()->AskIsolux = [&asked](TLinIsoluxDlg&) { return ++asked > 0; };
        const TOpcoesIsolux before = h.Data().Isolux;
        h.Button("tbLinhasIsolux")->trigger();
        QCOMPARE(asked, 1);
        QCOMPARE(h.Data().Isolux, before);
        QVERIFY(!h.Window.Document().Modified);

        // Out of the flat view: the saved camera and stacking come back, rotating works.
        h.Button("tbMostra2D")->trigger();
        QVERIFY(!h.Chart().View2D());
        QCOMPARE(h.Chart().View().Camera.Rotation, 340);
        QCOMPARE(h.Chart().View().Camera.Zoom, 60);
        QVERIFY(h.Chart().Stacked() && h.Button("tbNiveis")->isChecked());
        QVERIFY(h.Button("tbRodar")->isEnabled());
        h.Button("tbRodar")->trigger();
        QCOMPARE(h.Chart().Command, TExCommand::ecRotate);
        h.Button("tbNiveis")->trigger();
        QVERIFY(!h.Chart().Stacked());
        // Back to flat: rotating stops.
        h.Button("tbMostra2D")->trigger();
        QVERIFY(h.Chart().View2D() && !h.Button("tbRodar")->isChecked());
        QCOMPARE(h.Chart().Command, TExCommand::ecNone);

        // The dialog's answers: chosen levels and colours, and a new count.
        h.Window.Chart3D()->AskIsolux = [](TLinIsoluxDlg& dialog) {
            dialog.cbAutomatic->setChecked(false);
            dialog.sneNumLinhas->setValue(3);
            dialog.SetColour(1, 0x0000FF);
            return true;
        };
        h.Button("tbLinhasIsolux")->trigger();
        QCOMPARE(h.Data().Isolux.LineCount, 3);
        QCOMPARE(h.Chart().Levels().size(), std::size_t{3});
        QCOMPARE(h.Chart().Levels()[1].Value, double(h.Data().Isolux.Levels[1]));
        QCOMPARE(h.Chart().Levels()[1].Colour, 0x0000FFu);
        QCOMPARE(h.Window.Chart3D()->Legend()->Legend().Entries.size(), std::size_t{3});
        QVERIFY(h.Window.Document().Modified);

        // Freed while flat: the 3D view before it is saved, with the flat switch.
        page->FreeViews();
        QCOMPARE(h.Data().IsoluxView3D.Rotation, 340);
        QCOMPARE(h.Data().IsoluxView3D.View2D, 1);
        QCOMPARE(h.Data().IsoluxView3D.ShowLevels, 0);
    }

    void surfaceChartWithItsButtons()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        h.Data().SurfaceView3D.WireFrame = 1;
        QVERIFY(h.Open(TProjMDIChild::SurfaceView));
        ResultsPage* page = h.Window.Results();
        QCOMPARE(page->Title(), QStringLiteral("Iluminância em 3D"));
        QVERIFY(h.Chart().SurfaceMode());
        QVERIFY(h.Chart().WireFrame());
        QVERIFY(h.Button("tbContorno")->isVisible() && h.Button("tbContorno")->isChecked());
        QVERIFY(h.Button("tbRodar")->isEnabled());
        QVERIFY(!h.Button("tbNiveis")->isVisible() && !h.Button("tbMostra2D")->isVisible());
        QVERIFY(!h.Button("tbLinhasIsolux")->isVisible());
        QVERIFY(!h.Window.Chart3D()->Legend()->Legend().UseList);
        QCOMPARE(h.Chart().Grid().Values.size(), std::size_t{961});

        h.Button("tbContorno")->trigger();
        QVERIFY(!h.Chart().WireFrame());
        h.Chart().View().Camera.Rotation = 10;
        h.Window.StoreChartViews(); // before report output
        QCOMPARE(h.Data().SurfaceView3D.Rotation, 10);
        h.Chart().View().Camera.Rotation = 20;
        page->FreeViews();
        QCOMPARE(h.Data().SurfaceView3D.Rotation, 20);
        QCOMPARE(h.Data().SurfaceView3D.WireFrame, 0);
    }
};

QTEST_MAIN(Chart3DPageTest)
#include "Chart3DPageTest.moc"
