// Renders an SVG icon as square PNG files for the icon theme's fixed-size folders:
//   render-icon ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZE/<name>.png for each SIZE

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render-icon ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    const QIcon icon(args[1]);
    const QString name = QFileInfo(args[1]).completeBaseName() + QStringLiteral(".png");
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        const QString folder = args[2] + QLatin1Char('/') + args[i];
        const QPixmap pixmap = ok && size > 0 ? icon.pixmap(QSize(size, size)) : QPixmap();
        if (pixmap.isNull() || pixmap.width() != size || !QDir().mkpath(folder) ||
            !pixmap.save(folder + QLatin1Char('/') + name, "PNG")) {
            std::fprintf(stderr, "render-icon: cannot render %s at %s\n", qPrintable(args[1]), qPrintable(args[i]));
            return 1;
        }
    }
    return 0;
}
