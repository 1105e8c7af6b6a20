#pragma once
// The descriptive memo as first assembled: for each luminaire family of the project
// (the reference up to its first blank, in list order, each family once), the
// family's block of the description catalogue with its formatting, or the message
// that says why it is missing, each followed by a line holding one blank.

#include "base/RtfReader.h"
#include "photometry/DescriptionCatalogue.h"

#include <string>
#include <vector>

namespace lumivar {

class ProjectDocument;

// The project's luminaire references in list order, as UTF-8.
std::vector<std::string> MemoReferences(const ProjectDocument& project);

// `references` are the project's luminaire references (UTF-8), placed or not.
RtfText AssembleMemoText(const std::vector<std::string>& references, const DescriptionCatalogue& catalogue);

// Appends `piece` to `text` as a rich-text control inserts it at the end: the last
// paragraph of `text` runs on into the first one of `piece`.
void AppendRtf(RtfText& text, const RtfText& piece);

} // namespace lumivar
