#include "calc/ProjectUgr.h"

#include "calc/Illuminance.h"
#include "calc/UgrTableCache.h"
#include "calc/UgrTableMethod.h"
#include "photometry/LuminousArea.h"
#include "photometry/ReferenceListEdit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumivar {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

struct Vec {
    double X = 0, Y = 0, Z = 0;
};
Vec operator-(const Vec& a, const Vec& b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
Vec operator+(const Vec& a, const Vec& b)
{
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
Vec operator*(double s, const Vec& a)
{
    return {s * a.X, s * a.Y, s * a.Z};
}
double Dot(const Vec& a, const Vec& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
Vec Cross(const Vec& a, const Vec& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Norm(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

Vec ViewDirection(const UgrObserver& o)
{
    return {std::cos(o.Azimuth * kDegree), std::sin(o.Azimuth * kDegree), 0};
}

// The part of a polygon on the side of the plane through `origin` that `normal` points to
// (Sutherland-Hodgman).
std::vector<Vec> ClipInFront(const std::vector<Vec>& polygon, const Vec& origin, const Vec& normal)
{
    std::vector<Vec> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec& a = polygon[i];
        const Vec& b = polygon[(i + 1) % polygon.size()];
        const double da = Dot(a - origin, normal);
        const double db = Dot(b - origin, normal);
        if (da >= 0)
            out.push_back(a);
        if ((da >= 0) != (db >= 0))
            out.push_back(a + (da / (da - db)) * (b - a));
    }
    return out;
}

// Configuration factor from a differential plane element at `eye` with unit normal
// `normal` to a polygon wholly in front of it, by the contour integral
//   F = 1/(2 pi) |sum_i beta_i n . (R_i x R_i+1) / |R_i x R_i+1||
// (Hottel and Sarofim, Radiative Transfer, 1967, ch. 2; the polygon form of the
// differential-area-to-surface factor).
double PolygonFactor(const std::vector<Vec>& polygon, const Vec& eye, const Vec& normal)
{
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec a = polygon[i] - eye;
        const Vec b = polygon[(i + 1) % polygon.size()] - eye;
        const Vec c = Cross(a, b);
        const double length = Norm(c);
        if (length < 1e-12)
            continue;
        const double beta = std::atan2(length, Dot(a, b));
        sum += beta * Dot(normal, c) / length;
    }
    return std::abs(sum) / (2 * kPi);
}

// The calculation's six surfaces as polygons, with the reflectance index and whether a
// point is on their lit side.
struct RoomSurface {
    std::vector<Vec> Corners;
    Vec InwardNormal;
    int ReflectanceIndex;
};

std::array<RoomSurface, 6> RoomSurfaces(const TDadosProjecto& p)
{
    const double l = p.Length, w = p.Width, h = p.Height, wp = p.WorkPlaneHeight;
    // In the results' order: ceiling, walls A, B, C, D, working plane.
    return {{{{{0, 0, h}, {l, 0, h}, {l, w, h}, {0, w, h}}, {0, 0, -1}, 4},
             {{{0, 0, wp}, {0, w, wp}, {0, w, h}, {0, 0, h}}, {1, 0, 0}, 0},
             {{{0, w, wp}, {l, w, wp}, {l, w, h}, {0, w, h}}, {0, -1, 0}, 1},
             {{{l, 0, wp}, {l, w, wp}, {l, w, h}, {l, 0, h}}, {-1, 0, 0}, 2},
             {{{0, 0, wp}, {l, 0, wp}, {l, 0, h}, {0, 0, h}}, {0, 1, 0}, 3},
             {{{0, 0, wp}, {l, 0, wp}, {l, w, wp}, {0, w, wp}}, {0, 0, 1}, 5}}};
}

// The room's X/H and Y/H for a view along the x axis (from wall A or C) or the y axis.
struct TableView {
    bool AlongX;
};

double WallReflectance(const TDadosProjecto& p)
{
    // Mean of the four walls weighted by their areas (all of height h', so by length).
    const double l = p.Length, w = p.Width;
    if (!(l + w > 0))
        return 0;
    const auto& r = p.Reflectance;
    return (double(r[0]) * w + double(r[2]) * w + double(r[1]) * l + double(r[3]) * l) / (2 * (l + w)) / 100.0;
}

// Table rows for each tabulated X (2, 4, 8, 12 H): first row and its Y values.
struct XRows {
    double X;
    std::size_t First;
    std::vector<double> Ys;
};
const std::array<XRows, 4>& TableRows()
{
    static const std::array<XRows, 4> rows{
        {{2, 0, {2, 3, 4, 6, 8, 12}}, {4, 6, {2, 3, 4, 6, 8, 12}}, {8, 12, {4, 6, 8, 12}}, {12, 16, {4, 6, 8}}}};
    return rows;
}

// Linear interpolation over a sorted list of levels, clamped at its ends: the two
// neighbours and the weight of the upper one.
struct Bracket {
    std::size_t Lower, Upper;
    double Weight;
};
Bracket BracketOf(const std::vector<double>& levels, double v)
{
    if (v <= levels.front())
        return {0, 0, 0};
    if (v >= levels.back())
        return {levels.size() - 1, levels.size() - 1, 0};
    std::size_t i = 0;
    while (levels[i + 1] < v)
        ++i;
    return {i, i + 1, (v - levels[i]) / (levels[i + 1] - levels[i])};
}

std::optional<double> Lerp(std::optional<double> a, std::optional<double> b, double t)
{
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    if (!a || !b)
        return std::nullopt;
    return *a + (*b - *a) * t;
}

std::optional<double> Cell(const UgrTable& table, std::size_t row, std::size_t column)
{
    const double v = table[row][column];
    return std::isfinite(v) && v > 0 ? std::optional<double>(v) : std::nullopt;
}

// One reflectance set's value at room (x, y): linear in Y within each tabulated X (Y
// clamped to that X's rows), then linear in X (clamped to 2 .. 12).
std::optional<double> RoomValue(const UgrTable& table, std::size_t column, double x, double y)
{
    const auto& rows = TableRows();
    const std::vector<double> xs{2, 4, 8, 12};
    const Bracket bx = BracketOf(xs, x);
    const auto atX = [&](std::size_t xi) {
        const XRows& r = rows[xi];
        const Bracket by = BracketOf(r.Ys, y);
        return Lerp(Cell(table, r.First + by.Lower, column), Cell(table, r.First + by.Upper, column), by.Weight);
    };
    return Lerp(atX(bx.Lower), atX(bx.Upper), bx.Weight);
}

// The glare term and the luminaire's light centre.
double LuminaireGlareTerm(const TObjectoLuminaria& luminaire, const UgrObserver& observer)
{
    const TRefLuminaria* ref = luminaire.Ref;
    if (!ref)
        return 0;
    const Vec eye{observer.X, observer.Y, observer.EyeHeight};
    const Vec centre{luminaire.X, luminaire.Y, luminaire.Z - ref->Data.CentreOffset / 1000.0};
    const Vec sight = ViewDirection(observer);
    const Vec side{-sight.Y, sight.X, 0};
    const Vec toLuminaire = centre - eye;
    // CIE 117:1995: the position index covers luminaires ahead of the eye and above its
    // horizontal line of sight, up to H/R 1.9 and T/R 3.0 where Table 4.1 has values;
    // luminaires behind, at or below the eye, or beyond those limits add nothing.
    const double r = Dot(toLuminaire, sight);
    const double h = toLuminaire.Z;
    if (!(r > 0) || !(h > 0))
        return 0;
    const double t = std::abs(Dot(toLuminaire, side));
    if (!InPositionIndexTable(h / r, t / r))
        return 0;
    const double p = GuthPositionIndex(h / r, t / r);
    // Direction from the luminaire to the eye in the luminaire's own axes, as the
    // illuminance calculation turns it: C0 along -v, C90 along +u (its length).
    const double dx = -toLuminaire.X, dy = -toLuminaire.Y;
    const double angle = luminaire.Angle * kDegree;
    const double u = std::cos(angle) * dx + std::sin(angle) * dy;
    const double v = -std::sin(angle) * dx + std::cos(angle) * dy;
    double c = std::atan2(u, -v) / kDegree;
    if (c < 0)
        c += 360;
    const double gamma = std::atan2(std::hypot(u, v), h) / kDegree;
    const double projected = ref->LuminousAreaOrSize().ProjectedArea(c, gamma);
    if (!(projected > 0))
        return 0;
    const double intensity =
        InterpolateIntensity(ref->Intensities, c <= 180 ? c : 360 - c, gamma) * TotalFlux(ref->Data) / 1000.0;
    const double d2 = Dot(toLuminaire, toLuminaire);
    // L = I / Ap, omega = Ap / d^2: L^2 omega = I^2 / (Ap d^2).
    return intensity * intensity / (projected * d2 * p * p);
}

UiText NoCalculation()
{
    return LV_TR("ProjectUgr", "sem resultados do cálculo das iluminâncias");
}

// The table method over the used references.
void TableMethod(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires, ProjectUgr& out)
{
    if (luminaires.empty()) {
        out.TableReason = LV_TR("ProjectUgr", "não há luminárias colocadas");
        return;
    }
    const double ceiling = project.Reflectance[4] / 100.0;
    const double walls = WallReflectance(project);
    // The tabular method describes a regular array of one luminaire type. In a layout of
    // several types it is taken for the main one, the type with the most lamp flux
    // installed (the first placed on a tie); the observers' formula sees them all.
    // Should the main type have no table, the next one by installed flux is taken.
    std::vector<std::pair<const TRefLuminaria*, double>> used;
    for (const TObjectoLuminaria& l : luminaires) {
        if (!l.Ref)
            continue;
        auto it = std::find_if(used.begin(), used.end(), [&](const auto& u) { return u.first == l.Ref; });
        if (it == used.end())
            it = used.insert(used.end(), {l.Ref, 0.0});
        it->second += TotalFlux(l.Ref->Data);
    }
    std::stable_sort(used.begin(), used.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::optional<double> worst;
    UiText reason = LV_TR("ProjectUgr", "não há luminárias colocadas");
    for (const auto& [ref, installed] : used) {
        if (worst)
            break;
        UgrTable table = ref->UGRTable;
        // A maker's table is for the luminaire's own lamps ("corrected"); one computed
        // here is for 1000 lm and takes the correction 8 log10(flux / 1000 lm).
        if (!HasUgrValues(table)) {
            const double flux = TotalFlux(ref->Data);
            Result<UgrTableResult> computed = SharedUgrTables().Table(*ref, {0.25, false});
            if (!computed) {
                reason = computed.Text();
                continue;
            }
            if (!(flux > 0)) {
                reason = LV_TR("ProjectUgr", "uma luminária não tem fluxo das lâmpadas");
                continue;
            }
            table = computed->AsReferenceTable();
            const double correction = 8.0 * std::log10(flux / 1000.0);
            for (auto& row : table)
                for (float& v : row)
                    if (v > 0)
                        v = float(v + correction);
        }
        double heightSum = 0;
        bool crossAlongX = false, endAlongX = false;
        int count = 0;
        for (const TObjectoLuminaria& l : luminaires) {
            if (l.Ref != ref)
                continue;
            heightSum += l.Z - ref->Data.CentreOffset / 1000.0;
            ++count;
            // The length runs along the luminaire's turned x axis: seen along x it is
            // crosswise when turned nearer 90 than 0 degrees; at 45 it counts as both.
            const double s = std::abs(std::sin(l.Angle * kDegree)), c = std::abs(std::cos(l.Angle * kDegree));
            crossAlongX = crossAlongX || s >= c - 1e-9;
            endAlongX = endAlongX || c >= s - 1e-9;
        }
        const double h = heightSum / count - kSeatedEyeHeight;
        if (!(h > 0)) {
            reason = LV_TR("ProjectUgr", "as luminárias não estão acima dos olhos de um observador sentado");
            continue;
        }
        const double length = project.Length / h, width = project.Width / h;
        // Viewed along x the room is Width across and Length deep; along y the reverse.
        // Seen along y a luminaire crosswise along x is endwise and the other way round.
        for (int axis = 0; axis < 2; ++axis) {
            const double x = axis == 0 ? width : length;
            const double y = axis == 0 ? length : width;
            for (bool endwiseAlongX : {false, true}) {
                if (!(endwiseAlongX ? endAlongX : crossAlongX))
                    continue;
                const bool endwise = axis == 0 ? endwiseAlongX : !endwiseAlongX;
                const std::optional<double> v = InterpolateUgrTable(table, endwise, x, y, ceiling, walls);
                if (v && (!worst || *v > *worst))
                    worst = v;
            }
        }
    }
    out.TableValue = worst;
    if (!worst)
        out.TableReason = reason;
}

} // namespace

std::optional<double> InterpolateUgrTable(const UgrTable& table, bool endwise, double x, double y, double ceiling,
                                          double walls)
{
    // The five sets are ceiling/walls 0.7/0.5, 0.7/0.3, 0.5/0.5, 0.5/0.3, 0.3/0.3, all
    // with 0.2 below. Linear in the walls' reflectance between 0.3 and 0.5 at each
    // ceiling level, then linear in the ceiling's between 0.3, 0.5 and 0.7; the ceiling
    // 0.3 has no 0.5 walls and borrows the walls' slope of the ceiling 0.5. Both are
    // held at the table's edges; the floor's reflectance stays the table's 0.2.
    const std::size_t offset = endwise ? 5 : 0;
    const auto set = [&](std::size_t s) { return RoomValue(table, offset + s, x, y); };
    const double wt = (std::clamp(walls, 0.3, 0.5) - 0.3) / 0.2;
    const double c = std::clamp(ceiling, 0.3, 0.7);
    const std::optional<double> at07 = Lerp(set(1), set(0), wt);
    const std::optional<double> at05 = Lerp(set(3), set(2), wt);
    std::optional<double> at03 = set(4);
    if (wt > 0) {
        const std::optional<double> slope = Lerp(set(3), set(2), wt);
        at03 = at03 && slope && set(3) ? std::optional<double>(*at03 + *slope - *set(3)) : std::nullopt;
    }
    if (c >= 0.5)
        return Lerp(at05, at07, (c - 0.5) / 0.2);
    return Lerp(at03, at05, (c - 0.3) / 0.2);
}

double ObserverGlareSum(std::span<const TObjectoLuminaria> luminaires, const UgrObserver& observer)
{
    double sum = 0;
    for (const TObjectoLuminaria& l : luminaires)
        sum += LuminaireGlareTerm(l, observer);
    return sum;
}

double IndirectEyeIlluminance(const TDadosProjecto& project, const UgrObserver& observer)
{
    const double scale = MaintenanceScale(project.MaintenanceFactor);
    if (!(scale > 0))
        return 0;
    const Vec eye{observer.X, observer.Y, observer.EyeHeight};
    const Vec normal = ViewDirection(observer);
    double e = 0;
    const auto surfaces = RoomSurfaces(project);
    for (std::size_t s = 0; s < surfaces.size(); ++s) {
        const RoomSurface& surface = surfaces[s];
        // Only the lit face of a surface shines: an eye behind it sees nothing of it.
        if (!(Dot(eye - surface.Corners[0], surface.InwardNormal) > 0))
            continue;
        const TResultadoSuperficie& result = project.Results.Surfaces[s];
        const double rho = project.Reflectance[std::size_t(surface.ReflectanceIndex)] / 100.0;
        // Exitance of the surface: what it reflects of the light reaching it, direct
        // and inter-reflected, taken back to the initial lamp flux.
        const double exitance = rho * (result.Average + result.Indirect) / scale;
        if (!(exitance > 0))
            continue;
        const std::vector<Vec> seen = ClipInFront(surface.Corners, eye, normal);
        if (seen.size() >= 3)
            e += exitance * PolygonFactor(seen, eye, normal);
    }
    return e;
}

std::vector<UgrObserver> ProjectUgrObservers(const ProjectDocument& document)
{
    if (const Bytes* payload = document.Extensions.Find(kUgrObserversTag))
        if (Result<std::vector<UgrObserver>> decoded = DecodeUgrObservers(*payload)) {
            // The room may have been made smaller since the observers were placed.
            for (UgrObserver& o : *decoded)
                KeepInRoom(document.ProjectData, o);
            return std::move(*decoded);
        }
    return DefaultUgrObservers(document.ProjectData);
}

void SetProjectUgrObservers(ProjectDocument& document, const std::vector<UgrObserver>& observers)
{
    if (observers == DefaultUgrObservers(document.ProjectData))
        document.Extensions.Remove(kUgrObserversTag);
    else
        document.Extensions.Set(kUgrObserversTag, EncodeUgrObservers(observers));
}

ProjectUgr EvaluateProjectUgr(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires,
                              std::span<const UgrObserver> observers)
{
    ProjectUgr out;
    TableMethod(project, luminaires, out);
    const bool calculated = project.Results.DirectDone && project.Results.IndirectDone;
    for (const UgrObserver& o : observers) {
        ObserverUgr entry{o, std::nullopt, {}};
        if (!calculated) {
            entry.Reason = NoCalculation();
        } else {
            const double sum = ObserverGlareSum(luminaires, o);
            // CIE 117:1995: Lb is the uniform background luminance giving the indirect
            // vertical illuminance at the eye, Lb = E_ind / pi.
            const double lb = IndirectEyeIlluminance(project, o) / kPi;
            if (!(sum > 0))
                entry.Reason = LV_TR("ProjectUgr", "nenhuma luminária no campo de visão");
            else if (!(lb > 0))
                entry.Reason = LV_TR("ProjectUgr", "sem luz reflectida no olho");
            else
                entry.Value = 8.0 * std::log10(0.25 / lb * sum);
        }
        if (entry.Value && (!out.Worst || *entry.Value > *out.Worst)) {
            out.Worst = entry.Value;
            out.WorstObserver = o.Name;
        }
        out.Observers.push_back(std::move(entry));
    }
    // The observers see the layout as it is; the table method stands in only where no
    // observer has a value (no calculation yet).
    if (!out.Worst && out.TableValue)
        out.Worst = out.TableValue;
    if (!out.Worst) {
        if (!out.TableReason.Empty())
            out.WorstReason = out.TableReason;
        else if (!out.Observers.empty())
            out.WorstReason = out.Observers.front().Reason;
        else
            out.WorstReason = LV_TR("ProjectUgr", "não há observadores");
    }
    return out;
}

ProjectUgr EvaluateProjectUgr(const ProjectDocument& document)
{
    const std::vector<UgrObserver> observers = ProjectUgrObservers(document);
    return EvaluateProjectUgr(document.ProjectData, document.Luminaires, observers);
}

} // namespace lumivar
