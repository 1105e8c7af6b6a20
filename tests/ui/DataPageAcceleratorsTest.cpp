// The data page's Alt letters against the frame's menu bar and the page's own "Ok" and
// "Cancela" bar, in every language: a letter shared with a menu would move to a field
// instead of opening the menu.

#include "app/Language.h"
#include "app/Main.h"
#include "app/SettingsBackend.h"
#include "project/ChildWin.h"
#include "project/ProjectDataPage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace lumivar;

namespace {

// The Alt letter of a caption ("&Projecto" -> "P"), empty without one.
QString Letter(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString();
}

} // namespace

class DataPageAcceleratorsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
        // The compiled translations, found the way the program finds its data.
        const QString dataHome = m_dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(dataHome));
        QVERIFY(QFile::link(QStringLiteral(LUMIVAR_PROGRAM_DIR), QDir(dataHome).filePath(QStringLiteral("lumivar"))));
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("none")).toUtf8());
    }

    void cleanup() { ApplyLanguage(1); }

    void NoLetterIsShared_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("menuLetters"); // the menu bar's, as the language shows them
        QTest::newRow("Portuguese") << 1 << "FEVPRJA";
        QTest::newRow("English") << 2 << "FEVPRWH";
        QTest::newRow("French") << 3 << "FDAPRNE";
        QTest::newRow("Spanish") << 4 << "AEVPRNY";
        QTest::newRow("German") << 5 << "DBAPEFH";
    }

    void NoLetterIsShared()
    {
        QFETCH(int, language);
        QFETCH(QString, menuLetters);
        ApplyLanguage(language);
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(QStringLiteral("Novo"), true);
        QVERIFY(project);

        QString menus;
        for (QAction* menu : frame.menuBar()->actions())
            menus += Letter(menu->text());
        QCOMPARE(menus, menuLetters);

        // The page's captions with a letter, and the bar shown while editing.
        QMap<QString, QString> owners; // letter -> caption
        const auto claim = [&](const QString& caption, const QString& rivals) {
            const QString letter = Letter(caption);
            if (letter.isEmpty())
                return;
            QVERIFY2(!rivals.contains(letter), qPrintable(caption + QStringLiteral(" shares a menu's letter")));
            QVERIFY2(!owners.contains(letter),
                     qPrintable(caption + QStringLiteral(" shares its letter with ") + owners.value(letter)));
            owners.insert(letter, caption);
        };
        auto* page = project->findChild<ProjectDataPage*>();
        QVERIFY(page);
        int captions = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->buddy()) {
                claim(label->text(), menus);
                captions += !Letter(label->text()).isEmpty();
            }
        }
        QVERIFY(captions >= 10); // the letters were moved, not dropped
        for (QPushButton* button : page->ButtonBar()->findChildren<QPushButton*>())
            claim(button->text(), QString());
    }

    // Alt+P with the cursor in a field of the data page opens the "Projecto" menu.
    void AltPOpensTheProjectMenu()
    {
        ApplyLanguage(1);
        TMainForm frame;
        TProjMDIChild* project = frame.NewProjectWindow(QStringLiteral("Novo"), true);
        QVERIFY(project);
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        auto* number = project->findChild<QLineEdit*>(QStringLiteral("edNumero"));
        number->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), number);
        QTest::keyClick(number, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Projecto"));
        menu->close();
    }
};

QTEST_MAIN(DataPageAcceleratorsTest)
#include "DataPageAcceleratorsTest.moc"
