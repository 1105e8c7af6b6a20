#include "cli/StoredResults.h"

#include "calc/DirectCalculation.h"

#include <cstdio>

namespace lumivar::cli {

bool HasStoredResults(const ProjectDocument& doc)
{
    const TResultadosCalculo& results = doc.ProjectData.Results;
    return results.DirectDone != 0 && results.IndirectDone != 0;
}

bool EnsureResults(ProjectDocument& doc, const char* command)
{
    if (HasStoredResults(doc))
        return true;
    if (Status done = CalculateIlluminances(doc.ProjectData, doc.Luminaires, CalculationOptions{}); !done) {
        std::fprintf(stderr, "%s: the project could not be calculated: %s\n", command, done.Message().c_str());
        return false;
    }
    return true;
}

} // namespace lumivar::cli
