#include "costs/ProjectCosts.h"

#include <cmath>

namespace lumivar {

namespace {

template <typename Figure> double Sum(const RefList& refs, Figure figure)
{
    double sum = 0;
    for (const auto& ref : refs)
        if (ref)
            sum += figure(*ref);
    return sum;
}

} // namespace

double ProjectInvestment(const RefList& refs)
{
    return Sum(refs, [](const TRefLuminaria& r) { return r.Investment(); });
}

double ProjectAnnualEnergyCost(const RefList& refs)
{
    return Sum(refs, [](const TRefLuminaria& r) { return r.AnnualEnergyCost(); });
}

double ProjectAnnualMaintenanceCost(const RefList& refs)
{
    return Sum(refs, [](const TRefLuminaria& r) { return r.AnnualMaintenanceCost(); });
}

ProjectCostFigures ProjectCosts(const RefList& refs)
{
    return {ProjectInvestment(refs), ProjectAnnualEnergyCost(refs), ProjectAnnualMaintenanceCost(refs)};
}

double RunningDifference(double energyB, double maintB, double energyA, double maintA)
{
    return std::fabs((maintA + energyA) - (maintB + energyB));
}

double PaybackYears(double saving, double acqB, double acqA)
{
    return std::fabs((acqA - acqB) / saving);
}

} // namespace lumivar
