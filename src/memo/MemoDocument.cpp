/*
 * Moves memo content between RtfText (UTF-8 text, runs, paragraphs, indents in twips, sizes in
 * half-points) and a QTextDocument measured in pixels at 96 per inch. SetRichText rebuilds the
 * document paragraph by paragraph, grouping list paragraphs into QTextLists. RichTextOf walks the
 * blocks back into RtfText and numbers lists in the order met. Both use the document's default
 * font, set by PrepareMemoDocument, as the base for formats lacking a family or size. IndentsOf
 * and SetIndents translate block margins to and from MemoIndents points, folding in a list's own
 * indent. LoadMemoFile and SaveMemoFile choose RTF or plain text.
 */
#include "memo/MemoDocument.h"

#include "base/TextEncoding.h"
#include "memo/RtfWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextOption>

#include <cmath>
#include <map>

namespace lumivar {

namespace {

const QString kDefaultFont = QStringLiteral("Times New Roman");
constexpr double kTwipsPerPixel = 15.0; // 1440 per inch over 96
// 36 points is half an inch, which is 36 × 4/3 = 48 pixels.
constexpr double kListIndentPixels = 36.0 * kMemoPixelsPerPoint; // where a list's text starts

// A memo file larger than this is no memo; it is refused instead of read into memory.
constexpr qint64 kMaxMemoBytes = 256 * 1024 * 1024;

QString FromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string ToUtf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("MemoDocument", text);
}

double ListIndentOf(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    // The list's level times the document's indent width. After PrepareMemoDocument, a level-1
    // list gives 48 pixels.
    return list ? list->format().indent() * block.document()->indentWidth() : 0.0;
}

QTextCharFormat CharFormatOf(const RtfCharFormat& r, const QFont& base)
{
    QTextCharFormat f;
    // An empty font name falls back to the base family.
    f.setFontFamilies(QStringList{r.FontName.empty() ? base.family() : FromUtf8(r.FontName)});
    // For example, 24 half-points give 12 points.
    f.setFontPointSize(r.HalfPoints / 2.0);
    f.setFontWeight(r.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.Italic);
    f.setFontUnderline(r.Underline);
    // Without a colour the foreground is left unset, so the document default applies.
    if (r.Colour)
        f.setForeground(QColor(QRgb(*r.Colour)));
    return f;
}

RtfCharFormat RtfFormatOf(const QTextCharFormat& f, const QFont& base)
{
    RtfCharFormat r;
    // resolve fills the properties the fragment leaves unset from the base font.
    const QFont font = f.font().resolve(base);
    const QStringList families = f.fontFamilies().toStringList();
    r.FontName = ToUtf8(families.isEmpty() ? font.family() : families.front());
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
    // Rounded to half-points with a floor of 2 (one point). For example, 10.3 pt gives 20.6, which
    // rounds to 21.
    r.HalfPoints = std::max(2, int(std::lround(points * 2)));
    // Any weight from DemiBold up counts as bold.
    r.Bold = font.weight() >= QFont::DemiBold;
    r.Italic = font.italic();
    r.Underline = font.underline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        r.Colour = f.foreground().color().rgb() & 0xFFFFFFu;
    return r;
}

Qt::Alignment AlignmentOf(RtfAlignment a)
{
    switch (a) {
    case RtfAlignment::Centre:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

RtfAlignment RtfAlignmentOf(Qt::Alignment a)
{
    // Centre is tested before Right and Justify, so a combined flag set resolves in that order;
    // anything else reads as Left.
    if (a & Qt::AlignHCenter)
        return RtfAlignment::Centre;
    if (a & Qt::AlignRight)
        return RtfAlignment::Right;
    if (a & Qt::AlignJustify)
        return RtfAlignment::Justify;
    return RtfAlignment::Left;
}

bool IsBulletStyle(QTextListFormat::Style s)
{
    // Every other style, decimal or otherwise, is read back as a numbered list.
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle || s == QTextListFormat::ListSquare;
}

// Plain text read as UTF-8 when it is valid UTF-8, as Windows-1252 otherwise.
QString DecodePlain(const QByteArray& bytes)
{
    // One decode of the whole buffer; any invalid sequence sets hasError, and the bytes are then
    // read again as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = FromUtf8(Cp1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    // CR LF is replaced before a lone CR, so each pair becomes one newline, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Same run merging as AppendRtf, for a plain string.
void Append(RtfText& out, const std::string& utf8, const RtfCharFormat& format)
{
    const std::size_t at = out.Text.size();
    out.Text += utf8;
    if (!out.Runs.empty() && out.Runs.back().Format == format && out.Runs.back().Start + out.Runs.back().Length == at)
        out.Runs.back().Length += utf8.size();
    else
        out.Runs.push_back({at, utf8.size(), format});
}

} // namespace

void PrepareMemoDocument(QTextDocument& doc)
{
    QFont font(kDefaultFont);
    font.setPointSizeF(12);
    doc.setDefaultFont(font);
    // A level-1 list's text starts 48 pixels (half an inch) in.
    doc.setIndentWidth(kListIndentPixels);
    doc.setDocumentMargin(4);
    // Tab stops every half inch, as word processors place them by default.
    QTextOption option = doc.defaultTextOption();
    // 36 points = 48 pixels.
    option.setTabStopDistance(36 * kMemoPixelsPerPoint);
    doc.setDefaultTextOption(option);
}

void SetRichText(QTextDocument& doc, const RtfText& text)
{
    // clear leaves one empty block. The first paragraph formats that block instead of inserting
    // one, so blocks and paragraphs match one to one.
    doc.clear();
    QTextCursor cursor(&doc);
    const QFont base = doc.defaultFont();
    // Keyed by (ListId, kind), so paragraphs sharing both continue one QTextList even when other
    // paragraphs come between them.
    std::map<std::pair<int, RtfListKind>, QTextList*> lists;
    QTextList* previousList = nullptr;
    const RtfParagraphFormat* previous = nullptr;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.Paragraphs.size(); ++i) {
        const RtfParagraph& p = text.Paragraphs[i];
        const RtfParagraphFormat& pf = p.Format;
        QTextBlockFormat bf;
        bf.setAlignment(AlignmentOf(pf.Alignment));
        bf.setRightMargin(pf.RightIndent / kTwipsPerPixel);
        const bool listed = pf.List != RtfListKind::None;
        // A list item's hanging first line is where its bullet goes; the list's own
        // indent takes that place in the document.
        bf.setLeftMargin(listed ? std::max(0.0, pf.LeftIndent / kTwipsPerPixel - kListIndentPixels)
                                : pf.LeftIndent / kTwipsPerPixel);
        bf.setTextIndent(listed ? 0.0 : pf.FirstIndent / kTwipsPerPixel);
        if (i == 0)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        if (listed) {
            QTextList* list = nullptr;
            // An unnumbered list paragraph only continues the list of the paragraph right before
            // it, and only if that one is the same kind and also unnumbered.
            if (pf.ListId != 0) {
                // operator[] inserts a null entry for an id not yet seen, so that case falls
                // through to creating the list.
                list = lists[{pf.ListId, pf.List}];
            } else if (previous && previous->List == pf.List && previous->ListId == 0) {
                list = previousList;
            }
            if (list) {
                list->add(cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(pf.List == RtfListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
                // One level, so the list's indent equals the document's indent width.
                lf.setIndent(1);
                list = cursor.createList(lf);
                if (pf.ListId != 0)
                    lists[{pf.ListId, pf.List}] = list;
            }
            previousList = list;
        } else {
            // A paragraph outside any list breaks the chain for unnumbered items.
            previousList = nullptr;
        }
        // Points into `text`, which outlives the loop.
        previous = &pf;

        // The paragraph's runs; an empty one takes the format of its paragraph mark.
        const std::size_t end = p.Start + p.Length;
        // Runs are taken in ascending Start order. The index only moves forward, skipping runs
        // that end at or before this paragraph.
        while (run < text.Runs.size() && text.Runs[run].Start + text.Runs[run].Length <= p.Start)
            ++run;
        for (std::size_t r = run; r < text.Runs.size() && text.Runs[r].Start < end; ++r) {
            const RtfRun& rr = text.Runs[r];
            // Clips the run to the paragraph. For example, run {3,10} over paragraph {5,4} gives
            // a=5 and b=9, inserting 4 characters. Newlines lie outside paragraphs, so insertBlock
            // alone makes the breaks.
            const std::size_t a = std::max(rr.Start, p.Start);
            const std::size_t b = std::min(rr.Start + rr.Length, end);
            if (a < b)
                cursor.insertText(FromUtf8(text.Text.substr(a, b - a)), CharFormatOf(rr.Format, base));
        }
        if (p.Length == 0 && !text.Runs.empty()) {
            // The first run not ending before this paragraph, or the last run. Both the block's
            // mark and the cursor take that format, so typing there uses it.
            const RtfRun& mark = run < text.Runs.size() ? text.Runs[run] : text.Runs.back();
            cursor.setBlockCharFormat(CharFormatOf(mark.Format, base));
            cursor.setCharFormat(CharFormatOf(mark.Format, base));
        }
    }
    // Loading content does not count as an edit.
    doc.setModified(false);
}

RtfText RichTextOf(const QTextDocument& doc)
{
    RtfText out;
    const QFont base = doc.defaultFont();
    // Each QTextList gets an id from 1 upward, in the order its first block is met.
    std::map<const QTextList*, int> listIds;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin()) {
            // The paragraph mark in the format of the paragraph it closes.
            Append(out, "\n", RtfFormatOf(block.previous().charFormat(), base));
        }
        const std::size_t start = out.Text.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString piece = fragment.text();
            // Object placeholders are dropped, so they never reach the text.
            piece.remove(QChar::ObjectReplacementCharacter);
            if (piece.isEmpty())
                continue;
            Append(out, ToUtf8(piece), RtfFormatOf(fragment.charFormat(), base));
        }
        const QTextBlockFormat bf = block.blockFormat();
        RtfParagraphFormat pf;
        pf.Alignment = RtfAlignmentOf(bf.alignment());
        const double listIndent = ListIndentOf(block);
        // The list's indent is added back. For example, margin 0 plus a 48 px list indent gives
        // 720 twips.
        pf.LeftIndent = int(std::lround((bf.leftMargin() + listIndent) * kTwipsPerPixel));
        pf.RightIndent = int(std::lround(bf.rightMargin() * kTwipsPerPixel));
        pf.FirstIndent = int(std::lround(bf.textIndent() * kTwipsPerPixel));
        if (const QTextList* list = block.textList()) {
            pf.List = IsBulletStyle(list->format().style()) ? RtfListKind::Bullet : RtfListKind::Number;
            // emplace returns the existing id when the list was already numbered.
            const auto [it, added] = listIds.emplace(list, int(listIds.size()) + 1);
            pf.ListId = it->second;
            // The bullet hangs in the list's indent.
            pf.FirstIndent -= int(std::lround(std::min(listIndent, 18.0 * kMemoPixelsPerPoint) * kTwipsPerPixel));
        }
        out.Paragraphs.push_back({start, out.Text.size() - start, pf});
    }
    if (out.Runs.empty() && doc.begin().isValid())
        out.Runs.push_back({0, 0, RtfFormatOf(doc.begin().charFormat(), base)}); // the size of an empty memo
    return out;
}

MemoIndents IndentsOf(const QTextBlock& block)
{
    const QTextBlockFormat bf = block.blockFormat();
    // Both edges are in pixels. For example, margin 0, list 48 and text indent -24 give left 48
    // (36 pt) and first 24 (18 pt), so First=18 and Left=18.
    const double left = bf.leftMargin() + ListIndentOf(block);
    const double first = left + bf.textIndent();
    MemoIndents m;
    m.First = int(std::lround(first / kMemoPixelsPerPoint));
    // Subtracting the rounded First makes First + Left equal the rounded left edge exactly.
    m.Left = int(std::lround(left / kMemoPixelsPerPoint)) - m.First;
    m.Right = int(std::lround(bf.rightMargin() / kMemoPixelsPerPoint));
    return m;
}

void SetIndents(QTextCursor& cursor, const MemoIndents& indents)
{
    const QTextDocument* doc = cursor.document();
    // The blocks holding the selection's start and end; with no selection, only the cursor's
    // block.
    QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    // All blocks change as one undo step.
    cursor.beginEditBlock();
    for (;; block = block.next()) {
        QTextCursor c(block);
        QTextBlockFormat bf = block.blockFormat();
        // Body edge in pixels. The list indent is taken off the margin so listed and plain blocks
        // line up. The text indent of -Left puts the first line back at First. For example, First
        // 18 and Left 18 give a body of 48 px, margin 0 in a 48 px list, and text indent -24.
        const double body = (indents.First + indents.Left) * kMemoPixelsPerPoint;
        bf.setLeftMargin(std::max(0.0, body - ListIndentOf(block)));
        bf.setTextIndent(-indents.Left * kMemoPixelsPerPoint);
        bf.setRightMargin(indents.Right * kMemoPixelsPerPoint);
        c.setBlockFormat(bf);
        // Stops after the block that holds the selection's end.
        if (block == last || !block.isValid())
            break;
    }
    cursor.endEditBlock();
}

QByteArray MemoFileBytes(const QTextDocument& doc, bool plainText)
{
    if (!plainText) {
        const std::string rtf = WriteRtf(RichTextOf(doc));
        return QByteArray(rtf.data(), qsizetype(rtf.size()));
    }
    // Plain text as the memo's other readers expect it: Windows-1252 with CR LF, or
    // UTF-8 (with its mark) when the text holds characters that code page lacks.
    QString text = doc.toPlainText();
    // Line separators become line breaks too, then every break becomes CR LF.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string utf8 = ToUtf8(text);
    const std::string cp1252 = Utf8ToCp1252(utf8);
    // When the text survives the trip to Windows-1252 and back unchanged, every character fits
    // that code page.
    if (Cp1252ToUtf8(cp1252) == utf8)
        return QByteArray(cp1252.data(), qsizetype(cp1252.size()));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Status LoadMemoFile(QTextDocument& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{ToUtf8(
            Tr(QT_TRANSLATE_NOOP("MemoDocument", "Não foi possível abrir %1: %2")).arg(path, file.errorString()))};
    // The size is checked before reading, so a huge file is never loaded.
    if (file.size() > kMaxMemoBytes)
        return Error{
            ToUtf8(Tr(QT_TRANSLATE_NOOP("MemoDocument", "%1 é demasiado grande para ser um documento.")).arg(path))};
    const QByteArray bytes = file.readAll();
    // RTF is recognised only by its leading "{\rtf". For plain text, a UTF-8 mark is stripped
    // before decoding.
    if (bytes.startsWith("{\\rtf")) {
        Result<RtfText> rich = ReadRtf(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // Returns before the document is touched.
        if (!rich)
            return Error{rich.Text()};
        SetRichText(doc, *rich);
    } else {
        doc.setPlainText(DecodePlain(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes));
    }
    doc.setModified(false);
    return Done{};
}

Status SaveMemoFile(const QTextDocument& doc, const QString& path)
{
    const bool plain = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    // QSaveFile writes aside and replaces `path` only on commit; without a commit the target keeps
    // its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{ToUtf8(
            Tr(QT_TRANSLATE_NOOP("MemoDocument", "Não foi possível gravar %1: %2")).arg(path, file.errorString()))};
    const QByteArray bytes = MemoFileBytes(doc, plain);
    // A short write or a failed commit is reported as an error.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Error{ToUtf8(
            Tr(QT_TRANSLATE_NOOP("MemoDocument", "Não foi possível gravar %1: %2")).arg(path, file.errorString()))};
    return Done{};
}

} // namespace lumivar
