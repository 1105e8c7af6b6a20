#include "memo/PrnRichEdit.h"

#include "memo/MemoDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace lumivar {

namespace {

// The memo laid out for the pages: every length from screen pixels (96 per inch) to
// page pixels, fonts sized in page pixels as the composer's own text is.
std::unique_ptr<QTextDocument> PageCopy(const QTextDocument& memo, double scale)
{
    std::unique_ptr<QTextDocument> doc(memo.clone());
    const double pixelsPerPoint = TPagePrinter::Resolution / 72.0;
    const auto toPixels = [&](QTextCharFormat f, const QFont& base) {
        const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
        f.clearProperty(QTextFormat::FontPointSize);
        f.setProperty(QTextFormat::FontPixelSize, std::max(1, int(std::lround(points * pixelsPerPoint))));
        return f;
    };
    QFont base = doc->defaultFont();
    const QFont screenBase = base;
    base.setPixelSize(std::max(1, int(std::lround(screenBase.pointSizeF() * pixelsPerPoint))));
    doc->setDefaultFont(base);
    doc->setIndentWidth(memo.indentWidth() * scale);
    doc->setDocumentMargin(0);
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(memo.defaultTextOption().tabStopDistance() * scale);
    doc->setDefaultTextOption(option);
    QTextCursor c(doc.get());
    c.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextCursor bc(block);
        QTextBlockFormat bf = block.blockFormat();
        bf.setLeftMargin(bf.leftMargin() * scale);
        bf.setRightMargin(bf.rightMargin() * scale);
        bf.setTextIndent(bf.textIndent() * scale);
        bf.setTopMargin(bf.topMargin() * scale);
        bf.setBottomMargin(bf.bottomMargin() * scale);
        bc.setBlockFormat(bf);
        bc.setBlockCharFormat(toPixels(block.charFormat(), screenBase));
        struct Span {
            int Position;
            int Length;
            QTextCharFormat Format;
        };
        std::vector<Span> spans;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            spans.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
        for (const Span& span : spans) {
            QTextCursor fc(doc.get());
            fc.setPosition(span.Position);
            fc.setPosition(span.Position + span.Length, QTextCursor::KeepAnchor);
            fc.setCharFormat(toPixels(span.Format, screenBase));
        }
    }
    c.endEditBlock();
    return doc;
}

// The document's lines, top to bottom, in its own coordinates.
struct LineSpan {
    double Top;
    double Bottom;
    QTextBlock Block;
    int Line = -1; // in the block's layout; -1 for a block without lines
};

std::vector<LineSpan> Lines(QTextDocument& doc)
{
    std::vector<LineSpan> out;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0) {
            const QRectF box = layout->blockBoundingRect(block);
            out.push_back({box.top(), box.bottom(), block, -1});
            continue;
        }
        const double y = lines->position().y();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            out.push_back({y + line.y(), y + line.y() + line.height() + (line.leadingIncluded() ? 0.0 : line.leading()),
                           block, i});
        }
    }
    return out;
}

// One line of the memo; the first line of a list item gets its bullet or number.
void DrawLine(QPainter& painter, const LineSpan& span)
{
    if (span.Line < 0)
        return;
    const QTextLayout* layout = span.Block.layout();
    const QTextLine line = layout->lineAt(span.Line);
    painter.setPen(Qt::black);
    line.draw(&painter, layout->position());
    const QTextList* list = span.Block.textList();
    if (!list || span.Line != 0)
        return;
    const QTextListFormat::Style style = list->format().style();
    const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                        style == QTextListFormat::ListSquare;
    const QString marker = bullet ? QString(QChar(0x2022)) : list->itemText(span.Block);
    QFont font = span.Block.charFormat().font();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double x = layout->position().x() + line.x() - metrics.horizontalAdvance(marker) -
                     metrics.horizontalAdvance(QLatin1Char(' '));
    painter.drawText(QPointF(x, layout->position().y() + line.y() + line.ascent()), marker);
}

} // namespace

void DrawMemo(TPrintPreview& composer, const QTextDocument& memo)
{
    TPagePrinter& p = composer.ImprimPag;
    if (!p.Composing())
        return;
    const double scale = TPagePrinter::Resolution / 96.0;
    std::unique_ptr<QTextDocument> doc = PageCopy(memo, scale);
    doc->setTextWidth(p.UsableWidthPixels());
    doc->documentLayout()->documentSize(); // lays the whole text out (it is otherwise done lazily)
    const std::vector<LineSpan> lines = Lines(*doc);
    if (lines.empty())
        return;

    std::size_t next = 0; // the first line not yet printed
    while (next < lines.size()) {
        const double top = lines[next].Top;
        const double room = p.UsableHeightPixels() - p.CursorY;
        // The page takes the lines that fit whole; a line taller than a whole page is
        // cut where the page ends.
        std::size_t last = next;
        while (last < lines.size() && lines[last].Bottom <= top + room + 0.5)
            ++last;
        if (last == next) {
            if (p.CursorY > 0 && room < p.UsableHeightPixels() * 0.5) {
                p.NewPage();
                continue;
            }
            last = next + 1;
        }
        // The page ends where its first line not printed begins.
        const double end = last < lines.size() ? lines[last].Top : lines[last - 1].Bottom;
        QPainter* canvas = p.Canvas();
        canvas->save();
        canvas->translate(p.LeftOffset(), p.TopOffset() + p.CursorY - top);
        canvas->setClipRect(QRectF(-p.LeftOffset(), top, p.PagePixels().width(), std::min(end - top, room)));
        // Line by line, so that no line is drawn on two pages (the clip would hide it,
        // but a reader would still find its text twice).
        for (std::size_t i = next; i < last; ++i)
            DrawLine(*canvas, lines[i]);
        canvas->restore();
        p.CursorY += static_cast<int>(std::ceil(std::min(end - top, room)));
        next = last;
        if (next < lines.size())
            p.NewPage();
    }
}

} // namespace lumivar
