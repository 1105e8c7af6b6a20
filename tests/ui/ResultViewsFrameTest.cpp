// The result views as the frame's menu and toolbar open them: each one puts a picture
// with content on the results page.

#include "app/Main.h"
#include "project/ChildWin.h"
#include "ui/IsolatedPreferences.h"
#include "views/Chart3DHost.h"
#include "views/ResultsPage.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// The button of a toolbar of the frame that carries the action.
QToolButton* ToolbarButton(TMainForm& frame, QAction* action)
{
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            return button;
    }
    return nullptr;
}

// Whether the action is an item of the frame's menu bar (in any menu).
bool InMenuBar(TMainForm& frame, QAction* action)
{
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(action))
            return true;
    }
    return false;
}

// More than one colour in the picture: something is drawn on it.
int DistinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

} // namespace

class ResultViewsFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void chartsFromTheMenuAndTheToolbar_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("sheet");
        QTest::newRow("isolux, menu") << "aIsolux" << false << "Linhas Isolux" << int(ResultsPage::kIsoluxSheet);
        QTest::newRow("isolux, toolbar") << "aIsolux" << true << "Linhas Isolux" << int(ResultsPage::kIsoluxSheet);
        QTest::newRow("3D, menu") << "a3D" << false << "Iluminância em 3D" << int(ResultsPage::kNoViewSheet);
        QTest::newRow("3D, toolbar") << "a3D" << true << "Iluminância em 3D" << int(ResultsPage::kNoViewSheet);
    }

    void chartsFromTheMenuAndTheToolbar()
    {
        QFETCH(QString, action);
        QFETCH(bool, toolbar);
        QFETCH(QString, title);
        QFETCH(int, sheet);

        TMainForm frame({kSample});
        frame.resize(1300, 850);
        frame.show();
        QTRY_VERIFY(frame.ActiveProject() != nullptr);
        TProjMDIChild* project = frame.ActiveProject();
        project->showMaximized();
        frame.Action(QStringLiteral("aCalculo"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!project->IsCalculating(), 60000);
        QVERIFY(project->HasValidResults());

        QAction* command = frame.Action(action);
        QVERIFY(command->isEnabled());
        QSignalSpy built(project->Chart3D(), &Chart3DHost::ChartBuilt);
        if (toolbar) {
            QToolButton* button = ToolbarButton(frame, command);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QVERIFY(InMenuBar(frame, command));
            command->trigger();
        }
        QVERIFY(built.wait(30000));
        QVERIFY(built.constFirst().constFirst().toBool());

        ResultsPage* page = project->Results();
        QCOMPARE(project->CurrentPage(), TProjMDIChild::ResultsPage);
        QCOMPARE(page->Title(), title);
        QCOMPARE(page->ViewSheet(), sheet);
        QVERIFY(page->Options3DBar()->isVisible());
        QWidget* chart = page->View();
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QVERIFY2(chart->width() > 300 && chart->height() > 200,
                 qPrintable(QStringLiteral("%1 x %2").arg(chart->width()).arg(chart->height())));
        QVERIFY(DistinctColours(chart->grab().toImage()) > 8);
        QVERIFY(page->Legend() && page->Legend()->isVisible());
    }
};

QTEST_MAIN(ResultViewsFrameTest)
#include "ResultViewsFrameTest.moc"
