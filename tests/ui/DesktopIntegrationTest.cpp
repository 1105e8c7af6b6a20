// The desktop side of the program: every toolbar command shows a picture, and the
// project file type is recognised by its name and by the signature of its content.

#include "app/ActionIcons.h"
#include "app/Main.h"
#include "ui/IsolatedPreferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace lumivar;

namespace {

// Whether the picture has anything drawn on it (an SVG the renderer cannot read comes
// out fully transparent).
bool Painted(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        KeepPreferencesIn(m_dir.path());

        // Only our MIME package, read as the desktop reads the installed one. The
        // database reads the folders once, at its first use, which is below.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("share/mime/packages")));
        QVERIFY(QFile::copy(QStringLiteral(LUMIVAR_DATA_DIR "/desktop/lumivar-mime.xml"),
                            m_dir.path() + QStringLiteral("/share/mime/packages/lumivar.xml")));
        qputenv("XDG_DATA_DIRS", (m_dir.path() + QStringLiteral("/share")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/home")).toLocal8Bit());
    }

    void toolbarCommandsShowTheirPictures()
    {
        TMainForm frame;
        const auto bars = frame.findChildren<QToolBar*>();
        QVERIFY(bars.size() >= 2);
        int pictures = 0;
        for (QToolBar* bar : bars)
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || action->objectName().isEmpty())
                    continue;
                // A wrong name in the table or a picture missing from the resources
                // leaves the button blank.
                QVERIFY2(Painted(action->icon().pixmap(QSize(22, 22))), qPrintable(action->objectName()));
                ++pictures;
            }
        QVERIFY(pictures >= 20);
        // Sharp at a scaled screen: the pictures are drawn at the size asked for.
        const QPixmap large = ProgramIcon().pixmap(QSize(256, 256));
        QCOMPARE(large.size(), QSize(256, 256));
        QVERIFY(Painted(large));
        QCOMPARE(ActionIcon(QStringLiteral("aLuminarias")).pixmap(QSize(64, 64)).size(), QSize(64, 64));
        QVERIFY(ActionIcon(QStringLiteral("noSuchCommand")).isNull());
    }

    void projectTypeByNameAndBySignature_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ours");
        const QByteArray tail = QByteArray("\x1a\x1a", 2) + QByteArray(64, '\0');
        for (const char* signature :
             {"Projecto Lumivar", "Proj 2.0 Lumivar", "Proj 2.2 Lumivar", "Proj 3.0 Lumivar", "Proj 3.1 Lumivar"})
            QTest::newRow(signature) << QStringLiteral("renamed.dat") << (QByteArray(signature) + tail) << true;
        QTest::newRow("signature without its marks")
            << QStringLiteral("renamed.dat") << QByteArray("Proj 3.1 Lumivar and some text") << false;
        QTest::newRow("unknown version") << QStringLiteral("renamed.dat") << (QByteArray("Proj 9.9 Lumivar") + tail)
                                         << false;
        QTest::newRow("by extension") << QStringLiteral("Escritorio.prj") << QByteArray() << true;
    }

    void projectTypeByNameAndBySignature()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, ours);
        const QMimeDatabase db;
        const QMimeType type = content.isEmpty() ? db.mimeTypeForFile(name, QMimeDatabase::MatchExtension)
                                                 : db.mimeTypeForFileNameAndData(name, content);
        QCOMPARE(type.name() == QStringLiteral("application/x-lumivar-project"), ours);
    }

    void shippedSampleIsRecognised()
    {
        QFile sample(QStringLiteral(LUMIVAR_DATA_DIR "/samples/Escritorio.prj"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QCOMPARE(QMimeDatabase().mimeTypeForData(&sample).name(), QStringLiteral("application/x-lumivar-project"));
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
