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
        // The sample has a margin: the statistics are the grid's own.
        const PlaneStats grid = GridStats(h.Window.Document().ProjectData.Results, *view->View().Grid(), 12, true);
        QCOMPARE(h.Stat(0), FormatFixedForTest(grid.Minimum));
        QCOMPARE(h.Stat(2), FormatFixedForTest(grid.Maximum));
        QVERIFY(h.Window.Document().Modified);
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

    void escapeStopsALargeTonePicture()
    {
        Harness h;
        QVERIFY(h.OpenAndCalculate());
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
