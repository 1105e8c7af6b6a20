#include "cli/StoredResults.h"

#include "calc/DirectCalculation.h"

#include <cstdio>

namespace lumivar::cli {

bool EnsureResults(ProjectDocument& doc, const char* command)
{
    const TResultadosCalculo& stored = doc.ProjectData.Results;
    if (stored.DirectDone != 0 && stored.IndirectDone != 0)
        return true;
    if (Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{}); !done) {
        std::fprintf(stderr, "%s: the project could not be calculated: %s\n", command, done.Message().c_str());
        return false;
    }
    return true;
}

} // namespace lumivar::cli
