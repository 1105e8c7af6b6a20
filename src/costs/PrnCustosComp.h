#pragma once
// The printed comparison of two projects' costs: both projects' identification, the
// cost rows with the saving and payback, and the amortisation chart below them.

#include "costs/CostComparison.h"
#include "reports/PrintPreview.h"

#include <QSize>
#include <QString>

namespace lumivar {

class ProjectDocument;
class TAmortiGrf;

class TPrnCustosComp : public TPrintPreview {
public:
    static constexpr int Kind = 21;
    void ComposeReport() override { ComposeWithCallback(Kind); }
};

// One side of the comparison as the printout names it.
struct ComparedProject {
    ProjectDocument* Document = nullptr; // not owned
    QString FileName; // without folder
};

// Draws the comparison into the composer's open document, the chart at chartSize
// pixels stretched over the rest of the page.
void DrawCostComparison(TPrintPreview& composer, const ComparedProject& a, const ComparedProject& b,
                        const CostComparison& comparison, TAmortiGrf& chart, QSize chartSize);

// The chart's size when no window shows it (the comparison window's chart area).
constexpr int DefaultChartWidth = 520;
constexpr int DefaultChartHeight = 340;

// The comparison of a with b as a PDF file, laid out on A's page settings, as the
// comparison window prints it. False with `error` set when the file could not be written.
bool WriteCostComparisonPdf(const ComparedProject& a, const ComparedProject& b, const QString& path, QString* error);

} // namespace lumivar
