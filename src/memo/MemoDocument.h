#pragma once
// The memo's rich text in the editor's document: RTF read by our reader laid into a
// QTextDocument, the document taken back as rich text for our writer, the indents
// in the editor's terms, and memo files (".rtf", ".txt").

#include "base/Result.h"
#include "base/RtfReader.h"
#include "memo/MemoIndents.h"

#include <QString>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace lumivar {

// The document's length unit is the screen pixel at 96 per inch.
constexpr double kMemoPixelsPerPoint = 4.0 / 3.0;

// Sets a new memo document's default font ("Times New Roman", 12 points) and list indent.
void PrepareMemoDocument(QTextDocument& doc);

// Replaces the document's content by `text`.
void SetRichText(QTextDocument& doc, const RtfText& text);
// The document's content as rich text.
RtfText RichTextOf(const QTextDocument& doc);

// The indents of a paragraph in points, a list's own indent included.
MemoIndents IndentsOf(const QTextBlock& block);
// Sets the indents of the paragraphs the cursor touches.
void SetIndents(QTextCursor& cursor, const MemoIndents& indents);

// Loads a memo file: rich text when it is RTF, plain text otherwise (UTF-8 when it
// reads as such, else Windows-1252). The document is left as it was on failure.
Status LoadMemoFile(QTextDocument& doc, const QString& path);
// Writes the document as plain text when the name ends in ".txt", as RTF otherwise.
// The file is replaced only once the new one is complete.
Status SaveMemoFile(const QTextDocument& doc, const QString& path);

// The bytes SaveMemoFile writes.
QByteArray MemoFileBytes(const QTextDocument& doc, bool plainText);

} // namespace lumivar
