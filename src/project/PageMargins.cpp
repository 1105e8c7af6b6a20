#include "project/PageMargins.h"

#include "project/PaginaRelatorio.h"

#include <cmath>

namespace lumivar {

namespace {

constexpr double kA4Width = 210.0;
constexpr double kA4Height = 297.0;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

bool MarginsUsable(double top, double bottom, double left, double right, bool millimetres, bool landscape)
{
    for (const double margin : {top, bottom, left, right})
        if (!std::isfinite(margin) || margin < 0)
            return false;
    const double toMm = millimetres ? 1.0 : kMillimetresPerInch;
    const double width = (landscape ? kA4Height : kA4Width) - (left + right) * toMm;
    const double height = (landscape ? kA4Width : kA4Height) - (top + bottom) * toMm;
    return width >= kLeastUsableWidthMm && height >= kLeastUsableHeightMm;
}

bool MarginsUsable(const TPaginaRelatorio& page)
{
    return MarginsUsable(page.MarginTop, page.MarginBottom, page.MarginLeft, page.MarginRight, page.MeasureUnit != 0,
                         page.Orientation != 0);
}

void SetDefaultMargins(TPaginaRelatorio& page)
{
    const double unit = page.MeasureUnit != 0 ? 1.0 : 1.0 / kMillimetresPerInch;
    page.MarginTop = 15 * unit;
    page.MarginBottom = 25 * unit;
    page.MarginLeft = 15 * unit;
    page.MarginRight = 15 * unit;
}

bool UseUsableMargins(TPaginaRelatorio& page)
{
    if (MarginsUsable(page))
        return false;
    SetDefaultMargins(page);
    return true;
}

UiText UnusableMarginsNote()
{
    return LV_TR("PageMargins", "As margens das páginas do relatório guardadas no projecto não deixam espaço para "
                                "imprimir: são usadas as margens por omissão (15 mm; 25 mm em baixo).");
}

} // namespace lumivar
