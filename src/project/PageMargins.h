#pragma once
// Whether the margins of a project's report pages leave room for a report. The pages
// are A4 (210 x 297 mm), upright or turned; margins are in the page record's measure
// unit. Margins read from a file that leave no such room (negative, not a number, or
// together wider than the paper) are used as the defaults instead, with a note.

#include "base/UiText.h"

namespace lumivar {

struct TPaginaRelatorio;

// The least area the margins must leave, millimetres. Every sheet needs the page frame
// (logo, header table and title: about 55 mm), its own bottom band of figures (about
// 45 mm) and room for its picture; narrower pages wrap the tables' texts into tall rows.
constexpr double kLeastUsableWidthMm = 100.0;
constexpr double kLeastUsableHeightMm = 150.0;

// True when the four margins are numbers of at least 0 that leave at least the least
// usable area on A4 paper in the given orientation.
bool MarginsUsable(double top, double bottom, double left, double right, bool millimetres, bool landscape);
bool MarginsUsable(const TPaginaRelatorio& page);

// The margins of a new project (15 mm at the top, left and right, 25 mm at the bottom,
// where the foot lines go), written in the page's measure unit.
void SetDefaultMargins(TPaginaRelatorio& page);

// The page's margins when they are usable, else the default ones; true when replaced.
bool UseUsableMargins(TPaginaRelatorio& page);

// The note shown when a project's stored margins are replaced by the defaults.
UiText UnusableMarginsNote();

} // namespace lumivar
