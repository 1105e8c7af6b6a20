// The plane views on the project window's results page: built from the stored
// settings, computed on a worker, stopped with Escape, and freed.

#include "graphics/LocaleFormat.h"
#include "project/ChildWin.h"
#include "views/ResPlanoGrf.h"
#include "views/ResultWidgets.h"
#include "views/ResultsPage.h"
#include "views/UnIluDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

struct Harness {
    TProjMDIChild Window;
    QProgressBar Progress;
    TVistaResultados Answer{};
    int Surface = WorkPlane;
    TOpcoesSeccoes Sections{};
    int Asked = 0;

    Harness()
    {
        Window.ShowWarning = [](const QString&) {};
        Window.ShowInformation = [](const QString&) {};
        Window.SetProgressBar(&Progress);
        Window.resize(1000, 700);
        Window.show();
        ResultsPage* page = Window.Results();
        page->AskPlaneView = [this](ProjectDocument& doc, bool tones, int& surface) {
            ++Asked;
            (tones ? doc.ProjectData.TonesView : doc.ProjectData.ValuesView) = Answer;
            surface = Surface;
            return true;
        };
        page->AskSections = [this](ProjectDocument& doc) {
            ++Asked;
            doc.ProjectData.Sections = Sections;
            return true;
        };
    }

    bool OpenAndCalculate()
    {
        if (!Window.OpenProject(kSample))
            return false;
        QSignalSpy finished(&Window, &TProjMDIChild::CalculationFinished);
        return Window.RunCalculation() && finished.wait(120000) && finished.constFirst().constFirst().toBool();
    }

    QString Stat(int row) const { return Window.Results()->StatsList()->topLevelItem(row)->text(1); }
};

} // namespace

class ResultViewsTest : public QObject {
    Q_OBJECT

private slots:
    void valuesViewFromTheStoredSettings()
    {
        Harness h;
        QVERIFY(!h.Window.ResultViewAvailable(TProjMDIChild::ValuesView));
        QVERIFY(h.OpenAndCalculate());
        h.Window.Document().Modified = false;
        h.Answer = {3, 12, 8, 2, 1, 0, {}};
        QVERIFY(h.Window.OpenResultView(TProjMDIChild::ValuesView));
        ResultsPage* page = h.Window.Results();
        page->WaitForComputation();
        QCOMPARE(h.Window.CurrentPage(), TProjMDIChild::ResultsPage);
        QCOMPARE(page->Title(), QStringLiteral("Iluminância  Plano de trabalho"));
        QCOMPARE(h.Window.CurrentPageSheet(), 5 + WorkPlane);
        auto* view = page->PlaneView();
        QVERIFY(view);
        QCOMPARE(view->View().PointsX(), 12);
        QVERIFY(view->View().Grid()->Complete());
        // The statistics are the grid's own, named by it.
        const PlaneStats grid = GridStats(*view->View().Grid(), 12);
        QCOMPARE(h.Stat(0), FormatFixedForTest(grid.Minimum));
        QCOMPARE(h.Stat(2), FormatFixedForTest(grid.Maximum));
        QCOMPARE(page->StatsCaption()->text(), QStringLiteral("Grelha 12 × 8"));
        QVERIFY(h.Window.Document().Modified); // new view settings were stored
        QVERIFY(h.Progress.isHidden());

        // The read-out follows the held left button.
        const QPoint centre = view->rect().center();
        QTest::mousePress(view, Qt::LeftButton, {}, centre);
        QVERIFY(view->ReadOut());
        QVERIFY(view->ReadOut()->text().contains(QStringLiteral("Ilum = ")));
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(!view->ReadOut());

        // A new calculation frees the views.
        h.Window.FreeResultViews();
        QVERIFY(!page->HasView());
        QCOMPARE(h.Window.CurrentPageSheet(), 18);
        QCOMPARE(h.Stat(0), QString());
    }

    // A view never changes the calculation's results, whatever its grid and surface
    // (walls C and D included); only new view settings mark the document modified.
    void viewsLeaveTheStoredResultsAlone_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<bool>("tones");
        QTest::addColumn<int>("kind");
        QTest::newRow("plane, values, direct + indirect") << int(WorkPlane) << false << 2;
        QTest::newRow("wall C, values, direct") << int(WallC) << false << 0;
        QTest::newRow("wall D, tones, direct + indirect") << int(WallD) << true << 2;
        QTest::newRow("wall A, tones, direct") << int(WallA) << true << 0;
    }

    void viewsLeaveTheStoredResultsAlone()
    {
        QFETCH(int, surface);
        QFETCH(bool, tones);
        QFETCH(int, kind);
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        TDadosProjecto& data = h.Window.Document().ProjectData;
        // A grid much finer than the calculation's: it finds lower minima and higher maxima.
        h.Answer = {3, tones ? 200 : 61, tones ? 120 : 37, kind, 0, 0, {}};
        h.Surface = surface;
        QVERIFY(h.Window.OpenResultView(tones ? TProjMDIChild::TonesView : TProjMDIChild::ValuesView));
        h.Window.Results()->WaitForComputation();
        const TResultadosCalculo stored = data.Results;
        const QString summaryMinimum =
            h.Window.SummaryList()->topLevelItem(surface == WorkPlane ? 6 : surface)->text(2);
        h.Window.Document().Modified = false;

        // The same view again, settings unchanged.
        QVERIFY(h.Window.OpenResultView(tones ? TProjMDIChild::TonesView : TProjMDIChild::ValuesView));
        ResultsPage* page = h.Window.Results();
        page->WaitForComputation();
        QCOMPARE(data.Results, stored);
        QVERIFY(!h.Window.Document().Modified);
        QCOMPARE(h.Window.SummaryList()->topLevelItem(surface == WorkPlane ? 6 : surface)->text(2), summaryMinimum);
        // The page shows the view's own grid: its least value, below the stored one here.
        const PlaneStats own = GridStats(*page->PlaneView()->View().Grid(), h.Answer.PointsX);
        QCOMPARE(h.Stat(0), FormatFixedForTest(own.Minimum));
        QCOMPARE(page->StatsCaption()->text(),
                 QStringLiteral("Grelha %1 × %2").arg(h.Answer.PointsX).arg(h.Answer.PointsY));
        const TResultadoSuperficie& s = stored.Surfaces[std::size_t(surface)];
        QVERIFY(own.Minimum - (kind == 2 ? s.Indirect : 0) < s.Minimum);
    }

    void escapeStopsALargeTonePicture()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        const TResultadosCalculo stored = h.Window.Document().ProjectData.Results;
        h.Answer = {3, 999, 999, 2, 0, 0, {}};
        QVERIFY(h.Window.OpenResultView(TProjMDIChild::TonesView));
        ResultsPage* page = h.Window.Results();
        QVERIFY(page->IsComputing());
        QVERIFY(!h.Progress.isHidden());
        QCOMPARE(h.Progress.maximum(), 999);
        QTest::keyClick(page, Qt::Key_Escape);
        page->WaitForComputation();
        QVERIFY(!page->IsComputing());
        auto* view = page->PlaneView();
        QVERIFY(view);
        const int columns = view->View().Grid()->ColumnsDone();
        QVERIFY2(columns < 999, qPrintable(QString::number(columns)));
        // What was computed stays in the picture; the rest stays white.
        const QImage& tones = view->View().ToneImage();
        QCOMPARE(tones.pixel(998, 500), qRgb(255, 255, 255));
        if (columns > 0)
            QVERIFY(tones.pixel(0, 500) != qRgb(255, 255, 255));
        QVERIFY(page->Legend());
        QVERIFY(h.Progress.isHidden());
        // The page says the picture is incomplete and shows no numbers of the part done.
        QVERIFY(page->Interrupted());
        QVERIFY(page->Title().endsWith(QStringLiteral("(interrompida)")));
        QVERIFY(page->StatsCaption()->isVisible());
        QVERIFY(page->StatsCaption()->text().contains(QStringLiteral("interrompida")));
        QCOMPARE(h.Stat(0), QString());
        QCOMPARE(h.Window.Document().ProjectData.Results, stored);
    }

    // The results page never sits empty: it asks which view, and shows the last view
    // of the window again once results come back.
    void resultsPageAsksOrShowsTheLastView()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        ResultsPage* page = h.Window.Results();
        h.Window.ShowPage(TProjMDIChild::ResultsPage);
        QVERIFY(!page->HasView());
        QVERIFY(page->Chooser()->isVisible());
        QVERIFY(!page->StatsList()->isVisible()); // no empty "Mín." / "Média" / "Máx."

        // Its buttons open the views as the menu does (asking for the options).
        h.Answer = {0, 30, 20, 2, 0, 0, {}};
        h.Surface = WallB;
        auto* tones = page->Chooser()->findChild<QPushButton*>(QStringLiteral("ChooseView1"));
        QVERIFY(tones);
        QTest::mouseClick(tones, Qt::LeftButton);
        QCOMPARE(h.Asked, 1);
        page->WaitForComputation();
        QVERIFY(page->PlaneView());
        QVERIFY(!page->Chooser()->isVisible());
        QVERIFY(page->StatsList()->isVisible());

        // A new calculation frees the view; back on the page, the same view returns
        // without a question.
        h.Window.ShowPage(TProjMDIChild::SummaryPage);
        h.Window.FreeResultViews();
        ResultsPage::LastPlane(1) = Ceiling; // another window's tone picture meanwhile
        h.Window.ShowPage(TProjMDIChild::ResultsPage);
        QCOMPARE(h.Asked, 1);
        page->WaitForComputation();
        QVERIFY(page->PlaneView());
        QCOMPARE(page->PlaneView()->View().Mode(), TResPlanoGrf::TonesMode);
        QCOMPARE(page->PlaneView()->View().Plane(), int(WallB));
        QCOMPARE(page->StatsCaption()->text(), QStringLiteral("Grelha 30 × 20"));
    }

    void sectionsClampTheStoredPositions()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
        h.Sections.Plane = 0;
        h.Sections.Positions = {1.5f, 0, 0, 0, 20};
        QVERIFY(h.Window.OpenResultView(TProjMDIChild::SectionsView));
        ResultsPage* page = h.Window.Results();
        QCOMPARE(h.Window.Document().ProjectData.Sections.Positions[4], h.Window.Document().ProjectData.Width);
        QVERIFY(page->KeyPlan());
        QCOMPARE(page->ViewSheet(), 19);
        QVERIFY(!h.Stat(2).isEmpty());
        // No section at all: no chart.
        h.Sections.Positions = {};
        QVERIFY(!h.Window.OpenResultView(TProjMDIChild::SectionsView));
        QVERIFY(!page->HasView());
    }

    void dialogPresetsAndSwitches()
    {
        TIluminanciasDlg tones(true, false);
        tones.SetSettings({1, 120, 120, 2, 1, 1, {}}, Ceiling);
        QCOMPARE(tones.PointsX()->maximum(), 999);
        QCOMPARE(tones.PointsX()->singleStep(), 10);
        QVERIFY(tones.ShowLuminaires()->isEnabled());
        QVERIFY(!tones.WorkAreaOnly()->isVisibleTo(&tones));
        tones.QualityGroup()->button(2)->click();
        QCOMPARE(tones.PointsY()->value(), 160);
        QCOMPARE(tones.QualityGroup()->checkedId(), 2);
        tones.PointsX()->setValue(333); // an edit chooses "a escolha..."
        QCOMPARE(tones.QualityGroup()->checkedId(), 3);
        tones.PlaneGroup()->button(WallB)->click();
        QVERIFY(!tones.ShowLuminaires()->isEnabled());
        QCOMPARE(tones.Settings().WorkAreaOnly, Boolean(0)); // no working area
        TIluminanciasDlg values(false, true);
        values.SetSettings({0, 10, 10, 0, 0, 1, {}}, WorkPlane);
        QCOMPARE(values.PointsX()->maximum(), 99);
        QCOMPARE(values.PointsX()->singleStep(), 2);
        QVERIFY(values.WorkAreaOnly()->isEnabled());
        values.QualityGroup()->button(1)->click();
        QCOMPARE(values.Settings().PointsX, 20);
        QCOMPARE(values.Settings().WorkAreaOnly, Boolean(1));
    }

private:
    static QString FormatFixedForTest(double v) { return FormatFixed(v, 1); }
};

QTEST_MAIN(ResultViewsTest)
#include "ResultViewsTest.moc"
