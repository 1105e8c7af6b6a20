#pragma once
// The rule every command that paints results follows: results the project file holds
// are used as they are; a file without them (or with only the direct part) is
// calculated first, so a picture or a report never shows the zeros of an uncalculated
// project.

#include "project/ProjectDocument.h"

namespace lumivar::cli {

// Calculates the project unless it holds its direct and reflected results. On failure
// prints "<command>: <reason>" to stderr and returns false.
bool EnsureResults(ProjectDocument& doc, const char* command);

} // namespace lumivar::cli
