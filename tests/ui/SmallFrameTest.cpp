// A project window in a frame shrunk below its size: its tabs (the pages' tab bar at
// the bottom) stay reachable, in a normal window and in a maximised one.

#include "app/Main.h"
#include "app/PreferencesStore.h"
#include "project/ChildWin.h"
#include "ui/IsolatedPreferences.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// Whether the whole tab bar lies inside the part of the client area shown now.
bool TabsShown(const QMdiArea& area, const QTabBar& tabs)
{
    const QRect bar(tabs.mapTo(area.viewport(), QPoint(0, 0)), tabs.size());
    return tabs.isVisible() && area.viewport()->rect().contains(bar);
}

} // namespace

class SmallFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void TabsStayReachable_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal window") << false;
        QTest::newRow("maximised window") << true;
    }

    void TabsStayReachable()
    {
        QFETCH(bool, maximised);
        AppPreferences().ChildWindowState = 0;
        TMainForm frame;
        frame.resize(1100, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TProjMDIChild* project = frame.NewProjectWindow(kSample, false);
        QVERIFY(project);
        auto* sub = qobject_cast<QMdiSubWindow*>(project->parentWidget());
        QVERIFY(sub);
        if (maximised)
            sub->showMaximized();
        auto* area = frame.findChild<QMdiArea*>(QStringLiteral("MdiArea"));
        auto* tabs = project->findChild<QTabBar*>();
        QVERIFY(area && tabs);
        QTRY_VERIFY(TabsShown(*area, *tabs));

        for (const QSize size : {QSize(700, 460), QSize(480, 330)}) {
            frame.resize(size);
            QTest::qWait(20);
            if (!TabsShown(*area, *tabs)) {
                // Out of view: the client area scrolls to it.
                QScrollBar* bar = area->verticalScrollBar();
                QVERIFY2(bar->isVisible(),
                         qPrintable(QStringLiteral("no scroll bar at %1x%2").arg(size.width()).arg(size.height())));
                bar->setValue(bar->maximum());
                QTest::qWait(20);
                QVERIFY(TabsShown(*area, *tabs));
                bar->setValue(bar->minimum());
            }
        }
    }
};

QTEST_MAIN(SmallFrameTest)
#include "SmallFrameTest.moc"
