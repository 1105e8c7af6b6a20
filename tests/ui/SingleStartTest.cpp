// A second start of the program with a project file hands the file to the program
// already running, whose frame shows the project, opened or already open.

#include "app/SingleStart.h"
#include "app/Main.h"
#include "project/ChildWin.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

// The second start, in a thread of its own: it waits for the running program's answer,
// which the test's event loop gives.
bool HandOverFromAnotherStart(const QString& socket, const QString& path)
{
    auto handed = std::async(std::launch::async, [socket, path] { return SingleStart(socket).HandOver(path); });
    while (handed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QTest::qWait(10);
    return handed.get();
}

} // namespace

class SingleStartTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString Socket() const { return m_dir.filePath(QStringLiteral("lumivar.socket")); }

private slots:
    void initTestCase() { KeepPreferencesIn(m_dir.path()); }

    void secondStartShowsTheProjectInTheRunningFrame()
    {
        const QString file = m_dir.filePath(QStringLiteral("Escritório.prj"));
        const QString other = m_dir.filePath(QStringLiteral("Outro.prj"));
        QVERIFY(QFile::copy(kSample, file));
        QVERIFY(QFile::copy(kSample, other));
        QVERIFY(QFile::link(file, m_dir.filePath(QStringLiteral("atalho.prj"))));

        TMainForm frame;
        TProjMDIChild* open = frame.NewProjectWindow(file, false);
        QVERIFY(open);
        frame.Action(QStringLiteral("aNovo"))->trigger();
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        SingleStart running(Socket());
        QVERIFY(running.Listen([&frame](const QString& path) { frame.OpenFromAnotherStart(path); }));

        // The file already open, reached through a link and a relative name.
        QDir::setCurrent(m_dir.path());
        QVERIFY(HandOverFromAnotherStart(Socket(), QStringLiteral("atalho.prj")));
        QTRY_COMPARE(frame.ActiveProject(), open);
        QCOMPARE(frame.Projects().size(), 2);
        QCOMPARE(frame.MdiArea()->activeSubWindow(), qobject_cast<QMdiSubWindow*>(open->parentWidget()));

        // A file not open yet opens in the running frame.
        QVERIFY(HandOverFromAnotherStart(Socket(), other));
        QTRY_COMPARE(frame.Projects().size(), 3);
        QCOMPARE(QFileInfo(frame.ActiveProject()->FileName()), QFileInfo(other));
    }

    void withoutARunningProgramTheStartGoesOn()
    {
        QVERIFY(!SingleStart(Socket()).HandOver(QStringLiteral("/p/a.prj")));
        // A socket file left by a program that ended abnormally is taken over.
        {
            QFile stale(Socket());
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        SingleStart running(Socket());
        QStringList received;
        QVERIFY(running.Listen([&received](const QString& path) { received << path; }));
        QVERIFY(HandOverFromAnotherStart(Socket(), QStringLiteral("/p/a.prj")));
        QTRY_COMPARE(received, QStringList{QStringLiteral("/p/a.prj")});
    }
};

QTEST_MAIN(SingleStartTest)
#include "SingleStartTest.moc"
