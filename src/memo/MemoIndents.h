#pragma once
// The memo's paragraph indents in the editor's terms: in points, the first line at
// `First` from the margin, the other lines `Left` further (so `Left` is negative for
// a hanging first line), `Right` from the right margin. Here are their readings in
// the paragraph dialog and their marker positions on the ruler.

#include <optional>
#include <string_view>

namespace lumivar {

struct MemoIndents {
    int First = 0;
    int Left = 0;
    int Right = 0;

    bool operator==(const MemoIndents&) const = default;
};

// A length typed in the paragraph dialog, in inches: a number followed by "mm" is
// millimetres, by "cm" centimetres, by a double quote inches; a bare number is
// centimetres. Either a comma or a point separates the decimals. Nothing when the
// text is no such length.
std::optional<double> ReadDialogLength(std::string_view text);

// The dialog's boxes show centimetres.
double PointsToCentimetres(double points);

// The indents from the dialog's three lengths in inches: "Esquerda" (where the lines
// after the first begin), "Primeira Linha" (the first line relative to them) and
// "Direita".
MemoIndents IndentsFromDialog(double leftInches, double firstLineInches, double rightInches);

// Ruler positions in pixels (96 per inch) of the three markers, and back. The
// readings are the exact inverses of the positions, so a marker dropped where it
// was leaves its indent as it was.
struct RulerMarkers {
    int First = 0;
    int Left = 0;
    int Right = 0;
};
RulerMarkers MarkersOf(const MemoIndents& indents, int rulerWidth);
int FirstIndentAt(int x); // the first-line marker at x
int LeftIndentAt(int x, int firstIndent); // the left marker at x
int RightIndentAt(int x, int rulerWidth); // the right marker at x

} // namespace lumivar
