// A project that is already open is never opened a second time: every way of opening a
// file (the recent-files list, "Abrir...", the command line, a drop) brings its window to
// the front instead, whatever spelling of the file's path reached the frame.

#include "app/Main.h"
#include "project/ChildWin.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

using namespace lumivar;

namespace {

const QString kSample = QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj");

enum class Route { Recent, OpenDialog, Parameter, Drop };

QMdiSubWindow* SubWindowOf(TProjMDIChild* project)
{
    return qobject_cast<QMdiSubWindow*>(project->parentWidget());
}

} // namespace

Q_DECLARE_METATYPE(Route)

class OpenOnceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_file; // the project every case opens first
    QString m_other; // a copy of it: another file

private slots:
    void initTestCase()
    {
        KeepPreferencesIn(m_dir.path());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("obra/plantas")));
        m_file = m_dir.filePath(QStringLiteral("obra/Escritório.prj"));
        m_other = m_dir.filePath(QStringLiteral("obra/Outro.prj"));
        QVERIFY(QFile::copy(kSample, m_file));
        QVERIFY(QFile::copy(kSample, m_other));
        QVERIFY(QFile::link(m_file, m_dir.filePath(QStringLiteral("atalho.prj"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("obra")), m_dir.filePath(QStringLiteral("pasta"))));
    }

    void eachRouteBringsTheOpenWindowToTheFront_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("path"); // relative to the temporary folder
        QTest::addColumn<bool>("minimised"); // the open window, before the route
        QTest::addColumn<bool>("opensAnother");
        QTest::newRow("recent entry, symbolic link") << Route::Recent << "atalho.prj" << false << false;
        QTest::newRow("recent entry, minimised window") << Route::Recent << "obra/Escritório.prj" << true << false;
        QTest::newRow("Abrir, path with ..") << Route::OpenDialog << "obra/plantas/../Escritório.prj" << false << false;
        QTest::newRow("Abrir, another file") << Route::OpenDialog << "obra/Outro.prj" << false << true;
        QTest::newRow("parameter, linked folder") << Route::Parameter << "pasta/Escritório.prj" << false << false;
        QTest::newRow("drop, symbolic link") << Route::Drop << "atalho.prj" << true << false;
        QTest::newRow("drop, another file") << Route::Drop << "pasta/Outro.prj" << false << true;
    }

    void eachRouteBringsTheOpenWindowToTheFront()
    {
        QFETCH(Route, route);
        QFETCH(QString, path);
        QFETCH(bool, minimised);
        QFETCH(bool, opensAnother);
        const QString spelled = m_dir.filePath(path);

        // The command line is read when the frame is first shown: the file is opened
        // (from the recent list, say) before that.
        TMainForm frame(route == Route::Parameter ? QStringList{spelled} : QStringList{});
        TProjMDIChild* open = frame.NewProjectWindow(m_file, false);
        QVERIFY(open);
        frame.Action(QStringLiteral("aNovo"))->trigger();
        TProjMDIChild* other = frame.ActiveProject();
        QVERIFY(other && other != open);
        if (minimised)
            SubWindowOf(open)->showMinimized();
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));

        switch (route) {
        case Route::Recent: {
            frame.AddRecentFile(spelled);
            QAction* entry = frame.RecentFileActions().constFirst();
            QCOMPARE(QFileInfo(entry->data().toString()), QFileInfo(spelled));
            entry->trigger();
            break;
        }
        case Route::OpenDialog:
            frame.AskOpenName = [&spelled](const QString&) { return spelled; };
            frame.Action(QStringLiteral("aAbrir"))->trigger();
            break;
        case Route::Parameter:
            QTest::qWait(100); // the queued opening of the first show
            break;
        case Route::Drop: {
            // As the desktop delivers it: entering the frame's window, then dropping.
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(spelled)});
            const QPoint at = frame.MdiArea()->geometry().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame.windowHandle(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(frame.windowHandle(), &drop);
            QVERIFY(drop.isAccepted());
            break;
        }
        }

        const QList<TProjMDIChild*> projects = frame.Projects();
        if (opensAnother) {
            // Another file is another project.
            QCOMPARE(projects.size(), 3);
            QVERIFY(frame.ActiveProject() != open && frame.ActiveProject() != other);
            return;
        }
        QCOMPARE(projects.size(), 2);
        QCOMPARE(frame.ActiveProject(), open);
        QCOMPARE(frame.MdiArea()->activeSubWindow(), SubWindowOf(open));
        QVERIFY(!SubWindowOf(open)->isMinimized());
        QVERIFY(frame.statusBar()->currentMessage().contains(QStringLiteral("já está aberto")));
        if (route == Route::OpenDialog) {
            // The list holds the file once, under the name of its window.
            QCOMPARE(QString::fromStdString(frame.Recent().Paths().front()), QDir::toNativeSeparators(m_file));
        }
    }

    // "Grava Como" onto the file of another open window would leave two windows on one
    // file, and saving either would lose the other's edits: it is refused, nothing written.
    void saveAsOntoAnOpenFileIsRefused()
    {
        TMainForm frame;
        frame.show();
        TProjMDIChild* open = frame.NewProjectWindow(m_file, false);
        TProjMDIChild* other = frame.NewProjectWindow(m_other, false);
        QVERIFY(open && other);
        QCOMPARE(frame.ActiveProject(), other);
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QString warning;
        other->ShowWarning = [&warning](const QString& text) { warning = text; };
        other->AskSaveName = [this](const QString&) { return m_dir.filePath(QStringLiteral("atalho.prj")); };
        frame.Action(QStringLiteral("aGravaComo"))->trigger();
        QVERIFY2(warning.contains(QStringLiteral("aberto noutra janela")), qPrintable(warning));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(other->FileName()).fileName(), QStringLiteral("Outro.prj"));
        QCOMPARE(frame.Projects().size(), 2);
    }
};

QTEST_MAIN(OpenOnceTest)
#include "OpenOnceTest.moc"
