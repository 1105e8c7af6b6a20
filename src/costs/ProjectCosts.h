#pragma once
// A project's cost figures: acquisition, annual energy and annual maintenance summed
// over its luminaire references, and the two figures a comparison of two projects
// derives from them.

#include "project/ObjectoLuminaria.h"

namespace lumivar {

// Sums of the reference figures over the list, in list order; references used fewer
// than once contribute nothing.
double ProjectInvestment(const RefList& refs);
double ProjectAnnualEnergyCost(const RefList& refs);
double ProjectAnnualMaintenanceCost(const RefList& refs);

// The three figures of one project and its first-year total.
struct ProjectCostFigures {
    double Acquisition = 0;
    double Energy = 0;
    double Maintenance = 0;
    double FirstYearTotal() const { return Acquisition + Energy + Maintenance; }
    double Running() const { return Energy + Maintenance; }
};
ProjectCostFigures ProjectCosts(const RefList& refs);

// |(maintA + energyA) − (maintB + energyB)|: the annual saving of the cheaper-running project.
double RunningDifference(double energyB, double maintB, double energyA, double maintA);
// |(acqA − acqB) / saving|: years until the dearer purchase is paid back; saving ≠ 0.
double PaybackYears(double saving, double acqB, double acqA);

} // namespace lumivar
