#include "calc/ComplianceCheck.h"

#include "calc/Illuminance.h"
#include "calc/ReflectedLight.h"
#include "photometry/LampColour.h"
#include "photometry/LuminaireTexts.h"

#include <algorithm>
#include <cmath>

namespace lumivar {

namespace {

constexpr std::array<const char*, kCheckRows> kKeys{"Em",      "U0",         "UGR",        "Ra",  "Em,wall",
                                                    "U0,wall", "Em,ceiling", "U0,ceiling", "Em,z"};

constexpr int kMaxCylindricalPoints = 60;

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Judges a row on the values as shown: a printed figure never contradicts its mark.
void Judge(CheckRow& row)
{
    const double achieved = Rounded(*row.Achieved, row.Decimals);
    const double required = Rounded(*row.Required, row.Decimals);
    // Rounded again so that 0.70 - 0.6 reads 0.1, not the binary difference's tail.
    row.Margin = Rounded(row.UpperLimit ? required - achieved : achieved - required, row.Decimals);
    row.Pass = *row.Margin >= 0;
}

// The mean of a surface with its reflected light (when the reflected step ran), and its
// lowest value.
struct SurfaceLevels {
    double Average = 0;
    double Minimum = 0;
    double Uniformity() const { return Average > 0 ? Minimum / Average : 0; }
};

// Direct + reflected light of each surface on its calculation grid, as the summary
// shows it: with the patch method the reflected light varies over the surface.
using SurfaceTotals = std::array<PlaneStats, 6>;

SurfaceLevels LevelsOf(const SurfaceTotals& totals, int surface)
{
    const PlaneStats& s = totals[std::size_t(surface)];
    return {s.Average, s.Minimum};
}

// The working plane's levels on the check grid: the stored results where the grid is
// the calculation's own, else the work area computed on the calculation's divisions.
std::optional<SurfaceLevels> TaskLevels(const ProjectDocument& doc, const CheckGrid& grid, const SurfaceTotals& totals)
{
    const TDadosProjecto& d = doc.ProjectData;
    if (!grid.WorkArea)
        return LevelsOf(totals, WorkPlane);
    PlaneGridSetup setup;
    setup.Surface = WorkPlane;
    setup.Kind = d.Results.IndirectDone ? 2 : 0;
    setup.PointsX = grid.PointsX;
    setup.PointsY = grid.PointsY;
    setup.Area = grid.Area;
    PlaneGrid plane(d, setup);
    if (!plane.Compute(d, doc.Luminaires))
        return std::nullopt;
    const PlaneStats stats = GridStats(plane, grid.PointsX);
    return SurfaceLevels{stats.Average, stats.Minimum};
}

const char* const kWallNames[] = {LV_TR_NOOP("ComplianceCheck", "parede A"), LV_TR_NOOP("ComplianceCheck", "parede B"),
                                  LV_TR_NOOP("ComplianceCheck", "parede C"), LV_TR_NOOP("ComplianceCheck", "parede D")};

// W of one luminaire of a reference: its consumption with ballast from the cost
// figures, or its lamps' power where no consumption is set.
double LuminairePower(const TRefLuminaria& ref)
{
    const int kinds = std::max(ref.Data.KindsInUse(), 1);
    double consumption = 0, lamps = 0;
    for (int k = 0; k < kinds; ++k) {
        const auto kk = std::size_t(k);
        consumption += ref.Costs.Consumption[kk];
        lamps += double(ref.Data.LampCount[kk]) * ref.Data.LampPower[kk];
    }
    return consumption > 0 ? consumption : lamps;
}

EnergyFigures Energy(const ProjectDocument& doc, std::optional<double> em, const EnergyLimits& limits)
{
    EnergyFigures e;
    e.Limits = limits;
    e.Area = double(doc.ProjectData.Length) * doc.ProjectData.Width;
    for (const auto& ref : doc.LuminaireRefs) {
        if (!ref || ref->Quantity < 1)
            continue;
        const double power = ref->Quantity * LuminairePower(*ref);
        e.Power += power;
        e.AnnualEnergy += power * std::max(0.0, double(ref->Costs.AnnualUse)) / 1000;
        e.HoursKnown = e.HoursKnown || ref->Costs.AnnualUse > 0;
    }
    if (e.Area > 0) {
        e.PowerDensity = e.Power / e.Area;
        e.Leni = e.AnnualEnergy / e.Area;
    }
    if (em && *em >= 0.5)
        e.PowerDensityPer100Lux = e.PowerDensity / (*em / 100);
    if (limits.PowerDensity)
        e.PowerDensityPass = Rounded(e.PowerDensity, 2) <= *limits.PowerDensity;
    if (limits.Leni && e.HoursKnown)
        e.LeniPass = Rounded(e.Leni, 1) <= *limits.Leni;
    return e;
}

} // namespace

double MaintenanceFactorOf(double storedValue)
{
    return MaintenanceScale(storedValue);
}

double MaintenanceDivisorOf(double maintenanceFactor)
{
    return maintenanceFactor > 0 && std::isfinite(maintenanceFactor) ? 1 / maintenanceFactor : 0;
}

const char* QuantityKey(CheckQuantity quantity)
{
    return kKeys[std::size_t(quantity)];
}

const char* QuantityUnit(CheckQuantity quantity)
{
    switch (quantity) {
    case CheckQuantity::Em:
    case CheckQuantity::EmWall:
    case CheckQuantity::EmCeiling:
    case CheckQuantity::Emz:
        return "lx";
    default:
        return "";
    }
}

UiText VerdictText(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Complies:
        return LV_TR("ComplianceCheck", "cumpre");
    case CheckVerdict::Fails:
        return LV_TR("ComplianceCheck", "não cumpre");
    case CheckVerdict::Incomplete:
        return LV_TR("ComplianceCheck", "incompleto");
    case CheckVerdict::NothingAsked:
        break;
    }
    return LV_TR("ComplianceCheck", "sem requisitos");
}

const char* VerdictKey(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Complies:
        return "Complies";
    case CheckVerdict::Fails:
        return "Fails";
    case CheckVerdict::Incomplete:
        return "Incomplete";
    case CheckVerdict::NothingAsked:
        break;
    }
    return "NothingAsked";
}

CheckGrid CheckGridOf(const TDadosProjecto& project)
{
    CheckGrid grid;
    grid.WorkArea = project.WorkArea != 0;
    grid.Area = ViewGridArea(project, WorkPlane, grid.WorkArea);
    if (grid.Area.W < 0) // a work area drawn from right to left
        grid.Area.X0 += grid.Area.W, grid.Area.W = -grid.Area.W;
    if (grid.Area.H < 0)
        grid.Area.Y0 += grid.Area.H, grid.Area.H = -grid.Area.H;
    grid.PointsX = std::max<int>(project.GridDivisions[0], 1);
    grid.PointsY = std::max<int>(project.GridDivisions[1], 1);
    return grid;
}

CylindricalGridPlan CylindricalCheckGrid(const TDadosProjecto& project, const TaskRequirements& requirements)
{
    const CheckGrid grid = CheckGridOf(project);
    return {grid.Area, std::min(grid.PointsX, kMaxCylindricalPoints), std::min(grid.PointsY, kMaxCylindricalPoints),
            requirements.EmzHeight.value_or(1.2)};
}

UiText CheckGridLabel(const CheckGrid& grid)
{
    return grid.WorkArea
               ? LV_TR("ComplianceCheck", "área de trabalho, grelha %1 × %2").Arg(grid.PointsX).Arg(grid.PointsY)
               : LV_TR("ComplianceCheck", "plano de trabalho, grelha de cálculo %1 × %2")
                     .Arg(grid.PointsX)
                     .Arg(grid.PointsY);
}

std::vector<ReferenceRa> UsedReferenceRa(const RefList& refs)
{
    std::vector<ReferenceRa> out;
    for (const auto& ref : refs)
        if (ref && ref->Quantity > 0) {
            // The colour the source stated (photometric file or GLDF container) first; a
            // reference read before it was kept may still carry it in its lamp notes.
            std::optional<int> ra = LuminaireColourRendering(ref->Data);
            if (ref->Colour.Ra)
                ra = int(std::floor(*ref->Colour.Ra));
            out.push_back({std::string(ref->Data.Reference.View()), ra});
        }
    return out;
}

ComplianceResult CheckCompliance(const ProjectDocument& doc, const ComplianceInputs& inputs)
{
    const TaskRequirements& req = inputs.Requirements;
    const TDadosProjecto& d = doc.ProjectData;
    ComplianceResult out;
    out.Profile = inputs.Profile;
    out.ProfileSources = inputs.ProfileSources;
    out.Grid = CheckGridOf(d);
    out.MaintenanceFactor = MaintenanceFactorOf(d.MaintenanceFactor);

    const auto row = [&](CheckQuantity q) -> CheckRow& { return out.Rows[std::size_t(q)]; };
    const auto setup = [&](CheckQuantity q, std::optional<double> required, int decimals, bool upper = false) {
        CheckRow& r = row(q);
        r.Quantity = q;
        r.Required = required;
        r.Decimals = decimals;
        r.UpperLimit = upper;
        if (!required)
            r.Reason = LV_TR("ComplianceCheck", "não pedido");
    };
    setup(CheckQuantity::Em, req.Em > 0 ? std::optional<double>(req.Em) : std::nullopt, 0);
    setup(CheckQuantity::U0, req.U0, 2);
    setup(CheckQuantity::Ugr, req.Rugl, 1, true);
    setup(CheckQuantity::Ra, req.Ra ? std::optional<double>(*req.Ra) : std::nullopt, 0);
    setup(CheckQuantity::EmWall, req.EmWall, 0);
    setup(CheckQuantity::U0Wall, req.U0Wall, 2);
    setup(CheckQuantity::EmCeiling, req.EmCeiling, 0);
    setup(CheckQuantity::U0Ceiling, req.U0Ceiling, 2);
    setup(CheckQuantity::Emz, req.Emz, 0);

    const bool calculated = d.Results.DirectDone != 0;
    const UiText uncalculated = LV_TR("ComplianceCheck", "sem resultados: o projecto não foi calculado");
    std::optional<double> em;

    // The working plane (or work area) on one grid: Em and U0 = Emin / Em.
    if (calculated) {
        // Results stored with the patch method need their field, solved again when the
        // project was just read; without it the uniform values stand in.
        if (inputs.ComputeMissing)
            (void)RestoreReflectedLight(doc);
        const SurfaceTotals totals = TotalStatistics(d, doc.Luminaires);
        if (const std::optional<SurfaceLevels> task = TaskLevels(doc, out.Grid, totals)) {
            em = task->Average;
            row(CheckQuantity::Em).Achieved = task->Average;
            row(CheckQuantity::U0).Achieved = task->Uniformity();
        }
        // Walls: the worst of the four, each on its own calculation grid.
        int darkest = 0, leastUniform = 0;
        for (int w = 0; w < 4; ++w) {
            const SurfaceLevels wall = LevelsOf(totals, WallA + w);
            if (wall.Average < LevelsOf(totals, WallA + darkest).Average)
                darkest = w;
            if (wall.Uniformity() < LevelsOf(totals, WallA + leastUniform).Uniformity())
                leastUniform = w;
        }
        row(CheckQuantity::EmWall).Achieved = LevelsOf(totals, WallA + darkest).Average;
        row(CheckQuantity::U0Wall).Achieved = LevelsOf(totals, WallA + leastUniform).Uniformity();
        const SurfaceLevels ceiling = LevelsOf(totals, Ceiling);
        row(CheckQuantity::EmCeiling).Achieved = ceiling.Average;
        row(CheckQuantity::U0Ceiling).Achieved = ceiling.Uniformity();
        if (row(CheckQuantity::EmWall).Required)
            row(CheckQuantity::EmWall).Reason =
                LV_TR("ComplianceCheck", "a mais escura: %1").Arg(UiText("ComplianceCheck", kWallNames[darkest]));
        if (row(CheckQuantity::U0Wall).Required)
            row(CheckQuantity::U0Wall).Reason = LV_TR("ComplianceCheck", "a menos uniforme: %1")
                                                    .Arg(UiText("ComplianceCheck", kWallNames[leastUniform]));
    }

    // UGR: the project's worst, computed elsewhere.
    if (inputs.WorstUgr)
        row(CheckQuantity::Ugr).Achieved = *inputs.WorstUgr;
    else if (req.Rugl)
        row(CheckQuantity::Ugr).Reason = LV_TR("ComplianceCheck", "UGR do projecto não calculado");

    // Ra: the lowest of the references in use; unknown ones leave the row unjudged unless
    // a known one already fails.
    {
        CheckRow& r = row(CheckQuantity::Ra);
        std::string unknown;
        for (const ReferenceRa& ref : UsedReferenceRa(doc.LuminaireRefs)) {
            if (ref.Ra)
                r.Achieved = r.Achieved ? std::min(*r.Achieved, double(*ref.Ra)) : double(*ref.Ra);
            else
                unknown += (unknown.empty() ? "" : ", ") + ref.Reference;
        }
        if (r.Required) {
            if (!r.Achieved && unknown.empty())
                r.Reason = LV_TR("ComplianceCheck", "nenhuma luminária colocada");
            else if (!unknown.empty() && !(r.Achieved && *r.Achieved < *r.Required))
                r.Reason = LV_TR("ComplianceCheck", "Ra desconhecido: %1").Arg(unknown);
        }
        if (!unknown.empty() && !(r.Achieved && r.Required && *r.Achieved < *r.Required))
            r.Achieved.reset(); // the lowest is not known
    }

    // Em,z: cylindrical illuminance at the task's height over the same area and divisions.
    if (req.Emz && calculated) {
        const CylindricalGridPlan plan = CylindricalCheckGrid(d, req);
        Result<CylindricalGridPtr> grid = Error{LV_TR("ComplianceCheck", "ainda não calculada")};
        if (inputs.ComputeMissing)
            grid = ObtainCylindricalGrid(d, doc.Luminaires, plan);
        else if (CylindricalGridPtr found = FindCylindricalGrid(d, doc.Luminaires, plan))
            grid = found;
        CheckRow& r = row(CheckQuantity::Emz);
        if (grid) {
            r.Achieved = (*grid)->Average;
            r.Reason = LV_TR("ComplianceCheck", "a %1 m de altura").Arg(FixedText(plan.Height, 1));
            out.CylindricalValues = **grid;
        } else {
            r.Reason = grid.Text();
        }
    }

    bool anyAsked = false, anyFails = false, anyUnjudged = false;
    for (CheckRow& r : out.Rows) {
        if (!r.Required)
            continue;
        anyAsked = true;
        if (!calculated && r.Quantity != CheckQuantity::Ugr && r.Quantity != CheckQuantity::Ra) {
            r.Reason = uncalculated;
            r.Achieved.reset();
        }
        if (r.Achieved)
            Judge(r);
        if (!r.Pass)
            anyUnjudged = true;
        else if (!*r.Pass)
            anyFails = true;
    }

    out.Energy = Energy(doc, em, inputs.Limits);
    for (const std::optional<bool>& pass : {out.Energy.PowerDensityPass, out.Energy.LeniPass})
        if (pass && !*pass)
            anyFails = true;
    if (inputs.Limits.PowerDensity || inputs.Limits.Leni)
        anyAsked = true;
    if (inputs.Limits.Leni && !out.Energy.LeniPass)
        anyUnjudged = true;

    out.Verdict = !anyAsked     ? CheckVerdict::NothingAsked
                  : anyFails    ? CheckVerdict::Fails
                  : anyUnjudged ? CheckVerdict::Incomplete
                                : CheckVerdict::Complies;
    return out;
}

} // namespace lumivar
