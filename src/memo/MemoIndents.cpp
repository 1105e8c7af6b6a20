/*
 * Converts paragraph indents between MemoIndents points, lengths typed in the paragraph dialog,
 * and marker positions on the ruler. ReadDialogLength parses text into inches, and
 * IndentsFromDialog turns three such lengths into points. MarkersOf places the markers at 4/3
 * pixels per point plus fixed edge offsets. FirstIndentAt, LeftIndentAt and RightIndentAt undo
 * those formulas for a dropped marker.
 */
#include "memo/MemoIndents.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace lumivar {

namespace {

constexpr double kPixelsPerPoint = 4.0 / 3.0;
constexpr int kLeftOffset = 2; // pixels before the ruler's zero
// Used both inside the point sum and as pixels outside it.
constexpr int kRightOffset = 6; // pixels and points the right marker stands in from the edge

int Round(double v)
{
    return int(std::lround(v));
}

} // namespace

std::optional<double> ReadDialogLength(std::string_view text)
{
    std::string t(text);
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    // Blanks are trimmed at both ends before the unit is looked for.
    while (!t.empty() && !notBlank(static_cast<unsigned char>(t.back())))
        t.pop_back();
    std::size_t lead = 0;
    while (lead < t.size() && !notBlank(static_cast<unsigned char>(t[lead])))
        ++lead;
    t.erase(0, lead);

    // Divisor to inches. For example, "2,54" gives 1 inch and "12.7mm" gives 0.5.
    double perInch = 2.54; // a bare number is centimetres
    const auto endsWith = [&t](std::string_view s) {
        return t.size() >= s.size() && std::equal(s.begin(), s.end(), t.end() - std::ptrdiff_t(s.size()),
                                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    // Units match in any case, and blanks between the number and the unit are trimmed below.
    if (endsWith("mm")) {
        perInch = 25.4;
        t.resize(t.size() - 2);
    } else if (endsWith("cm")) {
        t.resize(t.size() - 2);
    } else if (endsWith("\"")) {
        perInch = 1.0;
        t.resize(t.size() - 1);
    }
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.pop_back();
    // A comma becomes a point, so "1,5" reads 1.5. from_chars ignores the locale.
    for (char& c : t)
        if (c == ',')
            c = '.';
    if (t.empty())
        return std::nullopt;
    double value = 0;
    const char* first = t.data();
    // from_chars takes no leading '+', so it is skipped; a lone "+" then fails.
    if (*first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    // The whole text must be the number. Trailing characters, "inf" and "nan" are refused.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value / perInch;
}

double PointsToCentimetres(double points)
{
    return points / 72.0 * 2.54;
}

MemoIndents IndentsFromDialog(double leftInches, double firstLineInches, double rightInches)
{
    MemoIndents m;
    // For example, left 1 inch with first line -0.25 gives First 54 and Left 18, so the later
    // lines sit at 72 points.
    m.Left = Round(-firstLineInches * 72.0);
    m.First = Round((firstLineInches + leftInches) * 72.0);
    m.Right = Round(rightInches * 72.0);
    return m;
}

RulerMarkers MarkersOf(const MemoIndents& indents, int rulerWidth)
{
    RulerMarkers r;
    r.First = Round(indents.First * kPixelsPerPoint) + kLeftOffset;
    r.Left = Round((indents.First + indents.Left) * kPixelsPerPoint) + kLeftOffset;
    // For example, width 400 and Right 0 give 400 - 8 - 6 = 386.
    r.Right = rulerWidth - Round((indents.Right + kRightOffset) * kPixelsPerPoint) - kRightOffset;
    return r;
}

int FirstIndentAt(int x)
{
    // For example, x 2 gives 0 and x 50 gives 36 points.
    return Round((x - kLeftOffset) / kPixelsPerPoint);
}

int LeftIndentAt(int x, int firstIndent)
{
    return Round((x - kLeftOffset) / kPixelsPerPoint) - firstIndent;
}

int RightIndentAt(int x, int rulerWidth)
{
    // For example, x 386 on width 400 gives round(8 / (4/3)) - 6 = 0.
    return Round((rulerWidth - x - kRightOffset) / kPixelsPerPoint) - kRightOffset;
}

} // namespace lumivar
