#pragma once
// The layouts the design assistant tries: regular arrays of each candidate reference
// that fit the room (or its working area), at each mounting height and orientation,
// with the figures that follow from the count alone (costs, power density) and the
// order of the search's objective. A reference that sends light upwards is not tried
// on the ceiling itself: it hangs below it.

#include "calc/DesignSearch.h"

#include <array>
#include <vector>

namespace lumivar {

struct DesignLayout {
    int Candidate = -1; // index into DesignSearchOptions::Candidates
    AutoCountArray Array; // RefIndex unused
    int Count = 0;
    double Investment = 0;
    double AnnualRunning = 0; // energy + maintenance per year
    double CostOverYears = 0;
    double PowerDensity = 0; // W/m² of the room's floor
    // The objective first, the other two after it to break ties: smaller is better. The
    // cost of a reference with no cost figures is unknown: infinite here.
    std::array<double, 3> Key{};
};

// Mounting heights from the ceiling down by step while not below lowest and above the
// working plane; the ceiling alone when step is 0 or lowest is not below the ceiling.
std::vector<double> DesignHeights(const TDadosProjecto& project, double lowest, double step);

// The most luminaires of body length `body` (metres) in a line over `extent`, each
// at least its length from the next and half its length from the walls, with
// stepFactor's spacing rule (ArraySpacing); 0 when not even one fits.
int MostThatFit(double extent, double body, int stepFactor);

// Whether a quarter turn leaves the light as it was: the same intensity in C and
// C + 90 everywhere and a square or round body.
bool QuarterTurnSymmetric(const TRefLuminaria& ref);

// The share of the flux a reference sends above the horizontal (0..1), from its
// intensity table (zones of 5 degrees weighted by sin gamma).
double UpwardFraction(const TRefLuminaria& ref);
// References sending more than this share up hang from the ceiling: never on it.
inline constexpr double kSuspendedUpward = 0.01;

// Every layout of the options, in the objective's order (Key, then candidate,
// height from the top, angle, columns, rows). A quarter turn of a reference that
// it leaves unchanged is left out.
std::vector<DesignLayout> EnumerateLayouts(const TDadosProjecto& project, const DesignSearchOptions& options);

// The count-dependent figures and Key of `count` luminaires of ref (ProjectCosts'
// sums and the check's power density for a plan of that reference alone).
void SetLayoutFigures(DesignLayout& layout, const TRefLuminaria& ref, const TDadosProjecto& project,
                      const DesignSearchOptions& options);

} // namespace lumivar
