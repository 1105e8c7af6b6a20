/*
 * Builds the memo's first rich text from a project's luminaire references. MemoReferences turns
 * each non-null reference into UTF-8. AssembleMemoText takes each reference family once and
 * appends its catalogue block, or a plain message when the block is missing, followed by a line
 * holding one blank. Every join goes through AppendRtf. It shifts the piece's runs and paragraphs
 * by the text's old length, merges touching runs of equal format, and runs the text's last
 * paragraph on into the piece's first one.
 */
#include "memo/MemoAssembly.h"

#include "base/TextEncoding.h"
#include "project/ProjectDocument.h"

#include <set>

namespace lumivar {

std::vector<std::string> MemoReferences(const ProjectDocument& project)
{
    std::vector<std::string> out;
    // Null entries are skipped, so the result can be shorter than LuminaireRefs.
    for (const auto& ref : project.LuminaireRefs)
        if (ref)
            out.push_back(Cp1252ToUtf8(ref->Data.Reference.View()));
    return out;
}

void AppendRtf(RtfText& text, const RtfText& piece)
{
    const std::size_t base = text.Text.size();
    text.Text += piece.Text;
    // Each run is a copy, so its Start can be shifted without touching `piece`.
    for (RtfRun run : piece.Runs) {
        run.Start += base;
        // A run is merged when its format matches and it starts where the last run ends. For
        // example, "ab" with run {0,2,F} plus "cd" with run {0,2,F} gives a shifted start of 2,
        // which is 0+2, so the result is one run {0,4,F}.
        if (!text.Runs.empty() && text.Runs.back().Format == run.Format &&
            text.Runs.back().Start + text.Runs.back().Length == run.Start)
            text.Runs.back().Length += run.Length;
        else
            text.Runs.push_back(std::move(run));
    }
    if (piece.Paragraphs.empty())
        return;
    if (text.Paragraphs.empty()) {
        // Copied without the shift by `base`.
        text.Paragraphs = piece.Paragraphs;
        return;
    }
    // The joint paragraph keeps its own format unless it was still empty.
    RtfParagraph& joint = text.Paragraphs.back();
    // The memo starts with such an empty paragraph, so its first block's opening paragraph format
    // wins over the default one.
    if (joint.Length == 0)
        joint.Format = piece.Paragraphs.front().Format;
    // The piece's first paragraph starts at its offset 0, right after the joint paragraph, so only
    // the length grows.
    joint.Length += piece.Paragraphs.front().Length;
    for (std::size_t i = 1; i < piece.Paragraphs.size(); ++i) {
        RtfParagraph p = piece.Paragraphs[i];
        p.Start += base;
        text.Paragraphs.push_back(p);
    }
}

namespace {

// Splits the text at each '\n'; the newline itself lies in no paragraph. For example, "\n \n"
// gives paragraphs {0,0}, {1,1} and {3,0}.
RtfText PlainPiece(const std::string& utf8, const RtfCharFormat& format, const RtfParagraphFormat& paragraph)
{
    RtfText out;
    out.Text = utf8;
    if (!utf8.empty())
        out.Runs.push_back({0, utf8.size(), format});
    std::size_t start = 0;
    for (std::size_t nl = utf8.find('\n'); nl != std::string::npos; nl = utf8.find('\n', start)) {
        out.Paragraphs.push_back({start, nl - start, paragraph});
        start = nl + 1;
    }
    out.Paragraphs.push_back({start, utf8.size() - start, paragraph});
    return out;
}

} // namespace

RtfText AssembleMemoText(const std::vector<std::string>& references, const DescriptionCatalogue& catalogue)
{
    RtfText memo;
    // This empty starting paragraph lets the first AppendRtf take the first block's paragraph
    // format.
    memo.Paragraphs.push_back({0, 0, RtfParagraphFormat{}});
    std::set<std::string> used;
    for (const std::string& reference : references) {
        const std::string key = DescriptionCatalogue::KeyOf(reference);
        // insert reports false for a key seen before, so later references of the same family are
        // dropped.
        if (!used.insert(key).second)
            continue;
        const Result<RtfText> block = catalogue.Block(key);
        // A missing block is replaced by its message, in the format at the caret.
        const RtfCharFormat caretFormat = memo.Runs.empty() ? RtfCharFormat{} : memo.Runs.back().Format;
        const RtfParagraphFormat caretParagraph = memo.Paragraphs.back().Format;
        AppendRtf(memo, block ? *block : PlainPiece(block.Message(), caretFormat, caretParagraph));
        // The line with one blank goes on a line of its own, in the format the text
        // ends with.
        const RtfCharFormat endFormat = memo.Runs.empty() ? RtfCharFormat{} : memo.Runs.back().Format;
        const RtfParagraphFormat endParagraph = memo.Paragraphs.back().Format;
        // After a block ending in '\n', only " \n" is added; otherwise "\n \n" first closes the
        // block's last line. Either way the blank sits alone on its line and an empty paragraph
        // follows.
        const bool atLineStart = memo.Text.empty() || memo.Text.back() == '\n';
        AppendRtf(memo, PlainPiece(atLineStart ? " \n" : "\n \n", endFormat, endParagraph));
    }
    return memo;
}

} // namespace lumivar
