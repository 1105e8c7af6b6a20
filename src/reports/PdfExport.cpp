#include "reports/PdfExport.h"

#include "reports/PagePrinter.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace lumivar {

namespace {

// A PDF text string: UTF-16 big-endian with its byte-order mark, in hexadecimal.
QByteArray PdfText(const QString& text)
{
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

} // namespace

QByteArray WithDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                            const std::vector<PdfBookmark>& bookmarks)
{
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto previous =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(startAt, 64)));
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch())
        return pdf;

    const QByteArray number = size.captured(1).toLatin1();
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype objectAt = out.size();
    out +=
        number + " 0 obj\n<<\n/Title " + PdfText(title) + "\n/Author " + PdfText(author) + "\n/Creator " +
        PdfText(QStringLiteral("Lumivar")) + "\n/Producer " +
        PdfText(QStringLiteral("Lumivar (Qt ") + QString::fromLatin1(qVersion()) + QLatin1Char(')')) +
        "\n/CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
        "Z)\n>>\nendobj\n";
    const auto entry = [](qsizetype at) { return QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n"; };
    QByteArray xref = "xref\n" + number + " 1\n" + entry(objectAt);
    qlonglong objects = number.toLongLong() + 1;

    // The outline: the page objects in the order of the page tree, one item per bookmark.
    std::vector<QByteArray> pageRefs;
    const auto kids = QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(QString::fromLatin1(pdf));
    if (kids.hasMatch()) {
        auto refs = QRegularExpression(QStringLiteral("(\\d+)\\s+(\\d+)\\s+R")).globalMatch(kids.captured(1));
        while (refs.hasNext()) {
            const auto ref = refs.next();
            pageRefs.push_back(ref.captured(1).toLatin1() + ' ' + ref.captured(2).toLatin1() + " R");
        }
    }
    std::vector<PdfBookmark> items;
    for (const PdfBookmark& b : bookmarks)
        if (b.Page >= 0 && std::size_t(b.Page) < pageRefs.size())
            items.push_back(b);
    const QString rootRef = root.captured(1);
    const QByteArray rootNumber = rootRef.section(QLatin1Char(' '), 0, 0).toLatin1();
    const qsizetype catalogAt = pdf.indexOf("\n" + rootNumber + " 0 obj");
    const qsizetype catalogEnd = catalogAt < 0 ? -1 : pdf.indexOf("endobj", catalogAt);
    if (!items.empty() && catalogEnd > 0) {
        QByteArray catalog = pdf.mid(catalogAt + 1, catalogEnd - catalogAt - 1).trimmed();
        const qsizetype close = catalog.lastIndexOf(">>");
        if (close > 0) {
            const qlonglong outlines = objects;
            const qlonglong first = outlines + 1;
            const qlonglong last = first + qlonglong(items.size()) - 1;
            const qsizetype outlinesAt = out.size();
            out += QByteArray::number(outlines) + " 0 obj\n<<\n/Type /Outlines\n/First " + QByteArray::number(first) +
                   " 0 R\n/Last " + QByteArray::number(last) + " 0 R\n/Count " +
                   QByteArray::number(qlonglong(items.size())) + "\n>>\nendobj\n";
            xref += QByteArray::number(outlines) + ' ' + QByteArray::number(qlonglong(items.size()) + 1) + '\n' +
                    entry(outlinesAt);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const qlonglong n = first + qlonglong(i);
                xref += entry(out.size());
                out += QByteArray::number(n) + " 0 obj\n<<\n/Title " + PdfText(items[i].Title) + "\n/Parent " +
                       QByteArray::number(outlines) + " 0 R\n";
                if (i > 0)
                    out += "/Prev " + QByteArray::number(n - 1) + " 0 R\n";
                if (i + 1 < items.size())
                    out += "/Next " + QByteArray::number(n + 1) + " 0 R\n";
                out += "/Dest [" + pageRefs[std::size_t(items[i].Page)] + " /XYZ null null null]\n>>\nendobj\n";
            }
            // The catalogue restated under its own number, now naming the outline.
            catalog.insert(close, "/Outlines " + QByteArray::number(outlines) + " 0 R\n/PageMode /UseOutlines\n");
            xref += rootNumber + " 1\n" + entry(out.size());
            out += catalog + "\nendobj\n";
            objects = last + 1;
        }
    }

    const qsizetype xrefAt = out.size();
    out += xref;
    out += "trailer\n<<\n/Size " + QByteArray::number(objects) + "\n/Root " + root.captured(1).toLatin1() + "\n/Info " +
           number + " 0 R\n/Prev " + previous.captured(1).toLatin1() + "\n>>\nstartxref\n" +
           QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

bool WritePdf(const std::vector<QPicture>& pages, QSizeF pageSizeMm, const QString& path, const QString& title,
              const QString& author, QString* error, const std::vector<PdfBookmark>& bookmarks,
              const std::vector<PageImages>& images)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (pages.empty())
        return fail(QStringLiteral("O documento não tem páginas."));
    if (pageSizeMm.isEmpty())
        return fail(QStringLiteral("Tamanho de página inválido."));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const bool landscape = pageSizeMm.width() > pageSizeMm.height();
        const QPageSize paper(landscape ? pageSizeMm.transposed() : pageSizeMm, QPageSize::Millimeter);
        writer.setPageLayout(QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}));
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lumivar"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("Não foi possível criar o PDF."));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            TPagePrinter::DrawPage(painter, pages[i], TPagePrinter::ImagesOf(images, i),
                                   QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = WithDocumentInfo(buffer.data(), title, author, bookmarks);
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace lumivar
