#include "reports/PageFiles.h"

#include "reports/EmfDevice.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace lumivar {

namespace {

// Position of the extension's dot in the file part of `name`, or -1.
qsizetype ExtensionDot(const QString& name)
{
    qsizetype folderEnd = name.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    folderEnd = std::max(folderEnd, name.lastIndexOf(QLatin1Char('\\')));
#endif
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > folderEnd ? dot : -1;
}

// Draws a page picture onto the whole device page of `unitsPerMm` device units to the
// millimetre: the picture's bounding rectangle is the page. Replaying a picture scales it
// by the device's resolution over the picture's own; the pages are laid out in their own
// units, so that scaling is undone.
void PaintPage(QPainter& painter, const QPicture& page, const PageImages& images, QSizeF pageSizeMm, double unitsPerMm)
{
    const QRect source = page.boundingRect();
    if (source.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    painter.scale(pageSizeMm.width() * unitsPerMm / source.width(), pageSizeMm.height() * unitsPerMm / source.height());
    painter.translate(-source.topLeft());
    TPagePrinter::DrawImages(painter, images);
    painter.scale(double(page.logicalDpiX()) / device->logicalDpiX(),
                  double(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
}

QByteArray EmfPage(const QPicture& page, const PageImages& images, QSizeF pageSizeMm)
{
    EmfDevice device(pageSizeMm);
    QPainter painter(&device);
    PaintPage(painter, page, images, pageSizeMm, EmfDevice::UnitsPerMm);
    painter.end();
    return device.Data();
}

Result<QByteArray> BitmapPage(const QPicture& page, const PageImages& images, QSizeF pageSizeMm, PageFileFormat format)
{
    const QImage image = RenderPageImage(page, pageSizeMm, PageBitmapDpi, images);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == PageFileFormat::Jpeg ? "jpg" : "bmp");
    if (format == PageFileFormat::Jpeg)
        writer.setQuality(90);
    if (!writer.write(image))
        return Error{writer.errorString().toStdString()};
    return data;
}

} // namespace

QString PageFileExtension(PageFileFormat format)
{
    switch (format) {
    case PageFileFormat::Pdf:
        return QStringLiteral(".pdf");
    case PageFileFormat::Emf:
        return QStringLiteral(".emf");
    case PageFileFormat::Bmp:
        return QStringLiteral(".bmp");
    case PageFileFormat::Jpeg:
        return QStringLiteral(".jpg");
    }
    return {};
}

QString WithFormatExtension(const QString& chosenName, PageFileFormat format)
{
    const qsizetype dot = ExtensionDot(chosenName);
    const QString extension = dot < 0 ? QString() : chosenName.mid(dot);
    if (extension.compare(PageFileExtension(format), Qt::CaseInsensitive) == 0)
        return chosenName;
    return chosenName + PageFileExtension(format);
}

QString PageFileName(const QString& fileName, int pageNumber, PageFileFormat format)
{
    const qsizetype dot = ExtensionDot(fileName);
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? PageFileExtension(format) : fileName.mid(dot);
    return base + QStringLiteral("%1").arg(pageNumber, 3, 10, QLatin1Char('0')) + extension;
}

QImage RenderPageImage(const QPicture& page, QSizeF pageSizeMm, int dpi, const PageImages& images)
{
    const double pixelsPerMm = dpi / 25.4;
    QImage image(std::max(1, int(std::lround(pageSizeMm.width() * pixelsPerMm))),
                 std::max(1, int(std::lround(pageSizeMm.height() * pixelsPerMm))), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // Drawn at the image's default resolution, as the preview draws; the page picture
        // is stretched to the size anyway, and text then lays out the same.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        PaintPage(painter, page, images, pageSizeMm, pixelsPerMm);
    }
    // The files say their resolution.
    image.setDotsPerMeterX(int(std::lround(pixelsPerMm * 1000)));
    image.setDotsPerMeterY(int(std::lround(pixelsPerMm * 1000)));
    return image;
}

Result<QStringList> ExportPages(const std::vector<QPicture>& pages, QSizeF pageSizeMm, const QString& fileName,
                                PageFileFormat format, int firstPageNumber, const std::vector<PageImages>& images)
{
    if (format == PageFileFormat::Pdf)
        return Error{"O PDF não é gravado página a página."};
    // Sizes beyond a few metres are a caller's mistake, not paper.
    if (!(pageSizeMm.width() > 0 && pageSizeMm.height() > 0 && pageSizeMm.width() < 5000 && pageSizeMm.height() < 5000))
        return Error{"Tamanho de página inválido."};
    const QString target = fileName.trimmed();
    if (target.isEmpty())
        return Error{"Falta o nome do ficheiro."};

    QStringList written;
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString name = PageFileName(target, firstPageNumber + int(i), format);
        QByteArray data;
        if (format == PageFileFormat::Emf) {
            data = EmfPage(pages[i], TPagePrinter::ImagesOf(images, i), pageSizeMm);
        } else {
            Result<QByteArray> bitmap = BitmapPage(pages[i], TPagePrinter::ImagesOf(images, i), pageSizeMm, format);
            if (!bitmap)
                return Error{"Não foi possível gravar o ficheiro " + name.toStdString() + ": " + bitmap.Message()};
            data = std::move(*bitmap);
        }
        // Through a temporary file beside the target: a failure leaves any old file whole.
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
            return Error{"Não foi possível gravar o ficheiro " + name.toStdString() + ": " +
                         file.errorString().toStdString()};
        written << name;
    }
    return written;
}

} // namespace lumivar
