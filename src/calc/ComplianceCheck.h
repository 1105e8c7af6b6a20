#pragma once
// Whether a calculated design meets the requirements of a visual task (the quantities
// EN 12464-1:2021 asks for), with the energy figures beside them. One function serves
// the summary page, the report sheet and lumivar-cli, so the three agree.
//
// Every illuminance of the program is already maintained: each contribution is divided
// by the project's maintenance divisor (1.25), which is the standard's maintenance
// factor MF = 1 / divisor (0.80); a stored value up to 1 is the factor itself.

#include "base/UiText.h"
#include "calc/CylindricalIlluminance.h"
#include "calc/PlaneGrid.h"
#include "calc/TaskProfiles.h"
#include "calc/TaskRequirements.h"
#include "project/ProjectDocument.h"

#include <array>
#include <optional>
#include <string>

namespace lumivar {

// The maintenance factor MF of a stored maintenance value (a divisor above 1, the
// factor itself up to 1); 0 for a value that is not usable. And back: the divisor
// that gives MF.
double MaintenanceFactorOf(double storedValue);
double MaintenanceDivisorOf(double maintenanceFactor);

enum class CheckQuantity { Em, U0, Ugr, Ra, EmWall, U0Wall, EmCeiling, U0Ceiling, Emz };
constexpr int kCheckRows = 9;
// "Em", "U0", "UGR", "Ra", "Em,wall", "U0,wall", "Em,ceiling", "U0,ceiling", "Em,z".
const char* QuantityKey(CheckQuantity quantity);
// The unit shown after the quantity's values ("lx", or empty).
const char* QuantityUnit(CheckQuantity quantity);

struct CheckRow {
    CheckQuantity Quantity = CheckQuantity::Em;
    bool UpperLimit = false; // required is a maximum (UGR), else a minimum
    int Decimals = 0; // the values are shown, and compared, at this precision
    std::optional<double> Required;
    std::optional<double> Achieved;
    std::optional<bool> Pass; // none: not judged (see Reason)
    // Headroom as compared, in the quantity's unit: achieved - required for a minimum,
    // required - achieved for a maximum; negative when the row fails.
    std::optional<double> Margin;
    UiText Reason; // why the row is not judged, or what it was judged on
};

// Energy beside the light. LENI as EN 15193-1:2017 defines it, W_L / A, here with no
// daylight or occupancy credits (F_D = F_O = F_C = 1) and no parasitic energy: installed
// power times the costs' annual hours of use, over the room's floor area.
struct EnergyLimits {
    std::optional<double> PowerDensity; // W/m², a maximum
    std::optional<double> Leni; // kWh/(m²·a), a maximum
};

struct EnergyFigures {
    double Area = 0; // m², Length x Width
    double Power = 0; // W, luminaires with ballast (lamp power where no consumption is set)
    double PowerDensity = 0; // W/m²
    std::optional<double> PowerDensityPer100Lux; // W/m² per 100 lx of Em; none without light
    double AnnualEnergy = 0; // kWh per year
    double Leni = 0; // kWh/(m²·a)
    bool HoursKnown = false; // some used reference states its annual hours of use
    EnergyLimits Limits;
    std::optional<bool> PowerDensityPass;
    std::optional<bool> LeniPass;
};

enum class CheckVerdict {
    Complies, // every asked row judged, and every judged row passes
    Fails, // some judged row fails
    Incomplete, // every judged row passes, but an asked row cannot be judged
    NothingAsked, // no requirement to judge
};
// "cumpre", "não cumpre", "incompleto", "sem requisitos".
UiText VerdictText(CheckVerdict verdict);
// "Complies", "Fails", "Incomplete", "NothingAsked": the value lumivar-cli writes.
const char* VerdictKey(CheckVerdict verdict);

// The grid the working plane's rows are judged on: the calculation's own grid, over the
// work area where the project sets one, with the calculation's divisions.
struct CheckGrid {
    GridArea Area; // plan coordinates
    int PointsX = 0;
    int PointsY = 0;
    bool WorkArea = false;
};
CheckGrid CheckGridOf(const TDadosProjecto& project);
// The grid Em,z is judged on, and the one its result view and lumivar-cli show: the
// check grid's area and divisions (at most 60 a side: each point integrates the six
// surfaces) at the task's height, 1.2 m where the task states none.
CylindricalGridPlan CylindricalCheckGrid(const TDadosProjecto& project, const TaskRequirements& requirements);
// "plano de trabalho, grelha de cálculo 25 × 20" or "área de trabalho, grelha 25 × 20".
UiText CheckGridLabel(const CheckGrid& grid);

struct ComplianceResult {
    std::string Profile; // what the requirements are: a profile's reference, or empty
    // A built-in profile's: how far public sources bear its numbers out; none otherwise.
    std::optional<SourceCheck> ProfileSources;
    CheckGrid Grid;
    double MaintenanceFactor = 0; // MF = 1 / divisor
    std::array<CheckRow, kCheckRows> Rows{};
    std::optional<CylindricalGrid> CylindricalValues; // when Em,z was computed
    EnergyFigures Energy;
    CheckVerdict Verdict = CheckVerdict::NothingAsked;

    const CheckRow& Row(CheckQuantity q) const { return Rows[std::size_t(q)]; }
};

// The lowest colour rendering index of the used references, by reference.
struct ReferenceRa {
    std::string Reference; // Windows-1252, as in the record
    std::optional<int> Ra; // none: the photometric file states none
};

struct ComplianceInputs {
    TaskRequirements Requirements;
    std::string Profile;
    std::optional<SourceCheck> ProfileSources; // set for a built-in profile only
    std::optional<double> WorstUgr; // the project's worst UGR; none: not computed
    EnergyLimits Limits;
    // False: the patch field and the Em,z grid are only taken when already published
    // (a window computes them on a worker first); the Em,z row then says it was not
    // calculated. True: whatever is missing is computed here.
    bool ComputeMissing = true;
};

// Judges the document's stored results (they must be calculated; otherwise every row
// says so). Walls and ceiling are judged on their calculation grids, the walls by the
// worst of the four.
ComplianceResult CheckCompliance(const ProjectDocument& doc, const ComplianceInputs& inputs);

// The Ra of each reference in use, in list order.
std::vector<ReferenceRa> UsedReferenceRa(const RefList& refs);

} // namespace lumivar
