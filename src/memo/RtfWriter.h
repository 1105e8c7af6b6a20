#pragma once
// Writes rich text as an RTF file that word processors open: paragraphs with their
// alignment, indents, bullets and numbering, and runs with bold, italic, underline,
// font, size and colour. Text is Windows-1252 with "\'hh" escapes, and "\u" for every
// character that code page lacks.

#include "base/RtfReader.h"

#include <string>

namespace lumivar {

std::string WriteRtf(const RtfText& text);

} // namespace lumivar
