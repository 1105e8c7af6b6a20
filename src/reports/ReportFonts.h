#pragma once
// The report pages ask for the usual office fonts by name ("Arial", "Arial Narrow",
// "Courier New", "Times New Roman"). Where those are not installed, the metric-compatible
// Liberation fonts take their place, so a page lays out with the same widths everywhere.

namespace lumivar {

// Registers the substitutes once per process; safe to call again.
void InstallReportFonts();

} // namespace lumivar
