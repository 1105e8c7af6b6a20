#include "calc/UgrTableMethod.h"

#include "calc/GaussJordan.h"
#include "calc/ViewFactors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace lumivar {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
// CIE 190 standard conditions: luminaires 2 m above the eye, 1000 lm of lamp flux each.
// (The table does not depend on H: luminances and background luminance scale alike.)
constexpr double kHeight = 2.0;
constexpr double kReferenceFlux = 1000.0;

// Intensity (cd per 1000 lm) at plane c and angle gamma, bilinear in the 5 x 15 degree table.
double IntensityAt(const IntensityTable& table, double cDegrees, double gammaDegrees)
{
    const double gRow = std::clamp(gammaDegrees / 5.0, 0.0, double(kGammaRows - 1));
    const int g0 = std::min(int(gRow), kGammaRows - 2);
    const double gf = gRow - g0;
    double c = std::fmod(cDegrees, 360.0);
    if (c < 0)
        c += 360.0;
    const double cCol = c / 15.0;
    const int c0 = std::min(int(cCol), kCPlanes - 1);
    const int c1 = (c0 + 1) % kCPlanes;
    const double cf = cCol - c0;
    const auto at = [&](int g, int col) { return table[static_cast<std::size_t>(g)][static_cast<std::size_t>(col)]; };
    const double lower = at(g0, c0) * (1 - cf) + at(g0, c1) * cf;
    const double upper = at(g0 + 1, c0) * (1 - cf) + at(g0 + 1, c1) * cf;
    return lower * (1 - gf) + upper * gf;
}

// Zonal fluxes of the 18 zones of 10 degrees (lm per 1000 lm), each its mean intensity
// at the zone's middle times the zone factor 2 pi sin(gamma) dgamma (CIE 190, 10 degree
// zones taken at their middles), scaled so that they add up to the light output ratio.
std::array<double, 18> ZonalFluxes(const IntensityTable& table, double efficiencyPercent)
{
    std::array<double, 18> zones{};
    double total = 0;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const std::size_t row = 2 * z + 1; // 5, 15, ... 175 degrees
        double mean = 0;
        for (double v : table[row])
            mean += v;
        mean /= kCPlanes;
        zones[z] = mean * 2.0 * kPi * std::sin((10.0 * double(z) + 5.0) * kDegree) * (10.0 * kDegree);
        total += zones[z];
    }
    if (efficiencyPercent > 0 && total > 0)
        for (double& z : zones)
            z *= efficiencyPercent * 10.0 / total;
    return zones;
}

// CIE 190:2010 Table 4: for each room of the table, the factors F_GL1 ... F_GL4 that turn
// the cumulative downward fluxes within 41.4, 60, 75.5 and 90 degrees (the cones of
// pi/2, pi, 3 pi/2 and 2 pi sr) into the flux falling directly on the floor. They belong
// to the room, not to its room index alone: 4H x 3H and 2H x 12H share k = 1.71, and
// 12H x 6H and 8H x 8H share k = 4, but their factors differ (the table as transcribed
// from CIE 190 in the public repository patrickjamesbenson/ControlStack_Runtime,
// packages/lab-kernel/ies-toolkit/iesUgrCie190.js; for a diffuse distribution the
// 4H x 3H factors give the exact direct share of that room, the 2H x 12H ones do not).
struct FloorFluxFactors {
    UgrRoomSize Room;
    std::array<double, 4> Factors;
};
constexpr std::array<FloorFluxFactors, kUgrRows> kFloorFluxFactors{{
    {{2, 2}, {0.690, 0.109, 0.085, -0.016}},  {{2, 3}, {0.578, 0.200, 0.127, -0.018}},
    {{2, 4}, {0.528, 0.218, 0.170, -0.017}},  {{2, 6}, {0.485, 0.215, 0.222, -0.012}},
    {{2, 8}, {0.466, 0.207, 0.249, -0.006}},  {{2, 12}, {0.448, 0.198, 0.272, 0.005}},
    {{4, 2}, {0.528, 0.218, 0.170, -0.017}},  {{4, 3}, {0.394, 0.275, 0.268, -0.020}},
    {{4, 4}, {0.338, 0.257, 0.351, -0.018}},  {{4, 6}, {0.296, 0.203, 0.449, -0.006}},
    {{4, 8}, {0.280, 0.165, 0.499, 0.006}},   {{4, 12}, {0.264, 0.125, 0.541, 0.027}},
    {{8, 4}, {0.280, 0.165, 0.499, 0.006}},   {{8, 6}, {0.248, 0.058, 0.628, 0.032}},
    {{8, 8}, {0.239, -0.012, 0.690, 0.058}},  {{8, 12}, {0.232, -0.084, 0.740, 0.098}},
    {{12, 4}, {0.264, 0.125, 0.541, 0.027}},  {{12, 6}, {0.238, -0.003, 0.677, 0.063}},
    {{12, 8}, {0.232, -0.084, 0.740, 0.098}},
}};

double RoomIndex(const UgrRoomSize& room)
{
    return room.X * room.Y / (room.X + room.Y);
}

// The factors of the room; a room outside the table takes those of the table's room
// with the nearest room index.
const std::array<double, 4>& FloorFluxFactorsFor(const UgrRoomSize& room)
{
    const FloorFluxFactors* best = &kFloorFluxFactors.front();
    for (const FloorFluxFactors& f : kFloorFluxFactors) {
        if (f.Room.X == room.X && f.Room.Y == room.Y)
            return f.Factors;
        if (std::abs(RoomIndex(f.Room) - RoomIndex(room)) < std::abs(RoomIndex(best->Room) - RoomIndex(room)))
            best = &f;
    }
    return best->Factors;
}

UgrFluxFractions DistributeFlux(const std::array<double, 18>& zones, const UgrRoomSize& room)
{
    // Cumulative downward fluxes up to 41.4, 60, 75.5 and 90 degrees; the zones split at
    // 41.4 and 75.5 degrees count with the shares CIE 190 gives them (0.130 and 0.547).
    double upTo40 = 0, upTo60 = 0, upTo70 = 0, down = 0, up = 0;
    for (std::size_t z = 0; z < 18; ++z) {
        if (z < 4)
            upTo40 += zones[z];
        if (z < 6)
            upTo60 += zones[z];
        if (z < 7)
            upTo70 += zones[z];
        (z < 9 ? down : up) += zones[z];
    }
    const double cumulative[4] = {upTo40 + 0.130 * zones[4], upTo60, upTo70 + 0.547 * zones[7], down};
    const std::array<double, 4>& coefficients = FloorFluxFactorsFor(room);
    double floor = 0;
    for (std::size_t z = 0; z < 4; ++z)
        floor += coefficients[z] * cumulative[z];
    // CIE 190 eqs. 9 to 12: F_DF from the cumulative fluxes, F_DW the rest of the
    // downward flux, F_DC the upward flux.
    UgrFluxFractions d;
    d.Floor = std::clamp(floor, 0.0, down) / kReferenceFlux;
    d.Walls = down / kReferenceFlux - d.Floor;
    d.Ceiling = up / kReferenceFlux;
    return d;
}

// Guth's position index as CIE 117:1995 tabulates it (Table 4.1): rows T/R = 0 ... 3,
// columns H/R = 0 ... 1.9, both in steps of 0.1; 0 where the table has no value. Two
// printed values break the table's steady rise and are read as misprints: 7.50 at
// T/R 2.7, H/R 0.6 (7.00 above it, 7.08 below) taken as 7.05, and 1.97 at T/R 0.3,
// H/R 0.3 (1.60 and 2.25 beside it, 1.80 and 1.96 above and below) taken as 1.87, the
// value CIE 190:2010 used: its Table 2 gives the standard array's luminaire at
// xT = 1.5 H, yR = 4.5 H the factor K = 0.00292, which is pi / (4 D^2 p^2) for p = 1.69,
// interpolated from 1.87 (from 1.97 it would be 0.00287).
constexpr std::array<std::array<double, 20>, 31> kPositionIndex{{
    {1.00, 1.26, 1.53, 1.90,  2.35,  2.86,  3.50,  4.20,  5.00, 6.00,
     7.00, 8.10, 9.25, 10.35, 11.70, 13.15, 14.70, 16.20, 0,    0},
    {1.05, 1.22, 1.46, 1.80,  2.20,  2.75,  3.40,  4.10,  4.80, 5.80,
     6.80, 8.00, 9.10, 10.30, 11.60, 13.00, 14.60, 16.10, 0,    0},
    {1.12, 1.30, 1.50, 1.80, 2.20,  2.66,  3.18,  3.88,  4.60, 5.50,
     6.50, 7.60, 8.75, 9.85, 11.20, 12.70, 14.00, 15.70, 0,    0},
    {1.22, 1.38, 1.60, 1.87, 2.25,  2.70,  3.25,  3.90,  4.60, 5.45,
     6.45, 7.40, 8.40, 9.50, 10.85, 12.10, 13.70, 15.00, 0,    0},
    {1.32, 1.47, 1.70, 1.96, 2.35,  2.80,  3.30,  3.90,  4.60,  5.40,
     6.40, 7.30, 8.30, 9.40, 10.60, 11.90, 13.20, 14.60, 16.00, 0},
    {1.43, 1.60, 1.82, 2.10, 2.48,  2.91,  3.40,  3.98,  4.70,  5.50,
     6.40, 7.30, 8.30, 9.40, 10.50, 11.75, 13.00, 14.40, 15.70, 0},
    {1.55, 1.72, 1.98, 2.30, 2.65,  3.10,  3.60,  4.10,  4.80,  5.50,
     6.40, 7.35, 8.40, 9.40, 10.50, 11.70, 13.00, 14.10, 15.40, 0},
    {1.70, 1.88, 2.12, 2.48, 2.87,  3.30,  3.78,  4.30,  4.88,  5.60,
     6.50, 7.40, 8.50, 9.50, 10.50, 11.70, 12.85, 14.00, 15.20, 0},
    {1.82, 2.00, 2.32, 2.70, 3.08,  3.50,  3.92,  4.50,  5.10,  5.75,
     6.60, 7.50, 8.60, 9.50, 10.60, 11.75, 12.80, 14.00, 15.10, 0},
    {1.96, 2.20, 2.54, 2.90, 3.30,  3.70,  4.20,  4.75,  5.30,  6.00,
     6.75, 7.70, 8.70, 9.65, 10.75, 11.80, 12.90, 14.00, 15.00, 16.00},
    {2.11, 2.40, 2.75, 3.10, 3.50,  3.91,  4.40,  5.00,  5.60,  6.20,
     7.00, 7.90, 8.80, 9.75, 10.80, 11.90, 12.95, 14.00, 15.00, 16.00},
    {2.30, 2.55, 2.92, 3.30, 3.72,  4.20,  4.70,  5.25,  5.80,  6.55,
     7.20, 8.15, 9.00, 9.90, 10.95, 12.00, 13.00, 14.00, 15.00, 16.00},
    {2.40, 2.75, 3.12, 3.50,  3.90,  4.35,  4.85,  5.50,  6.05,  6.70,
     7.50, 8.30, 9.20, 10.00, 11.02, 12.10, 13.10, 14.00, 15.00, 16.00},
    {2.55, 2.90, 3.30, 3.70,  4.20,  4.65,  5.20,  5.70,  6.30,  7.00,
     7.70, 8.55, 9.35, 10.20, 11.20, 12.25, 13.20, 14.00, 15.00, 16.00},
    {2.70, 3.10, 3.50, 3.90,  4.35,  4.85,  5.35,  5.85,  6.50,  7.25,
     8.00, 8.70, 9.50, 10.40, 11.40, 12.40, 13.25, 14.05, 15.00, 16.00},
    {2.85, 3.15, 3.65, 4.10,  4.55,  5.00,  5.50,  6.20,  6.80,  7.50,
     8.20, 8.85, 9.70, 10.55, 11.50, 12.50, 13.30, 14.05, 15.02, 16.00},
    {2.95, 3.40, 3.80, 4.25,  4.75,  5.20,  5.75,  6.30,  7.00,  7.65,
     8.40, 9.00, 9.80, 10.80, 11.75, 12.60, 13.40, 14.20, 15.10, 16.00},
    {3.10, 3.55, 4.00,  4.50,  4.90,  5.40,  5.95,  6.50,  7.20,  7.80,
     8.50, 9.20, 10.00, 10.85, 11.85, 12.75, 13.45, 14.20, 15.10, 16.00},
    {3.25, 3.70, 4.20,  4.65,  5.10,  5.60,  6.10,  6.75,  7.40,  8.00,
     8.65, 9.35, 10.10, 11.00, 11.90, 12.80, 13.50, 14.20, 15.10, 16.00},
    {3.43, 3.86, 4.30,  4.75,  5.20,  5.70,  6.30,  6.90,  7.50,  8.17,
     8.80, 9.50, 10.20, 11.00, 12.00, 12.82, 13.55, 14.20, 15.10, 16.00},
    {3.50, 4.00, 4.50,  4.90,  5.35,  5.80,  6.40,  7.10,  7.70,  8.30,
     8.90, 9.60, 10.40, 11.10, 12.00, 12.85, 13.60, 14.30, 15.10, 16.00},
    {3.60, 4.17, 4.65,  5.05,  5.50,  6.00,  6.60,  7.20,  7.82,  8.45,
     9.00, 9.75, 10.50, 11.20, 12.10, 12.90, 13.70, 14.35, 15.10, 16.00},
    {3.75, 4.25, 4.72,  5.20,  5.60,  6.10,  6.70,  7.35,  8.00,  8.55,
     9.15, 9.85, 10.60, 11.30, 12.10, 12.90, 13.70, 14.40, 15.15, 16.00},
    {3.85, 4.35, 4.80,  5.25,  5.70,  6.22,  6.80,  7.40,  8.10,  8.65,
     9.30, 9.90, 10.70, 11.40, 12.20, 12.95, 13.70, 14.40, 15.20, 16.00},
    {3.95, 4.40,  4.90,  5.35,  5.80,  6.30,  6.90,  7.50,  8.20,  8.80,
     9.40, 10.00, 10.80, 11.50, 12.25, 13.00, 13.75, 14.45, 15.20, 16.00},
    {4.00, 4.50,  4.96,  5.40,  5.85,  6.40,  6.95,  7.55,  8.25,  8.85,
     9.50, 10.05, 10.85, 11.55, 12.30, 13.00, 13.80, 14.50, 15.25, 16.00},
    {4.07, 4.55,  5.05,  5.47,  5.95,  6.46,  7.00,  7.65,  8.35,  8.95,
     9.55, 10.10, 10.90, 11.60, 12.32, 13.00, 13.80, 14.50, 15.25, 16.00},
    {4.10, 4.60,  5.10,  5.53,  6.00,  6.50,  7.05,  7.70,  8.40,  9.00,
     9.60, 10.16, 10.92, 11.63, 12.35, 13.00, 13.80, 14.50, 15.25, 16.00},
    {4.15, 4.62,  5.15,  5.56,  6.05,  6.55,  7.08,  7.73,  8.45,  9.05,
     9.65, 10.20, 10.95, 11.65, 12.35, 13.00, 13.80, 14.50, 15.25, 16.00},
    {4.20, 4.65,  5.17,  5.60,  6.07,  6.57,  7.12,  7.75,  8.50,  9.10,
     9.70, 10.23, 10.95, 11.65, 12.35, 13.00, 13.80, 14.50, 15.25, 16.00},
    {4.22, 4.67,  5.20,  5.65,  6.12,  6.60,  7.15,  7.80,  8.55,  9.12,
     9.70, 10.23, 10.95, 11.65, 12.35, 13.00, 13.80, 14.50, 15.25, 16.00},
}};

// Where (H/R, T/R) falls in the table: the lower corner and the fractions; inside only
// when the table has all four corner values (no extrapolation beyond it).
struct PositionIndexCell {
    bool Inside = false;
    std::size_t T = 0, H = 0;
    double Tf = 0, Hf = 0;
};

PositionIndexCell PositionIndexCellAt(double hOverR, double tOverR)
{
    PositionIndexCell cell;
    const double h = std::abs(hOverR) * 10.0;
    const double t = std::abs(tOverR) * 10.0;
    if (!(h <= 19.0 + 1e-9) || !(t <= 30.0 + 1e-9))
        return cell;
    cell.H = std::min(std::size_t(h), std::size_t(18));
    cell.T = std::min(std::size_t(t), std::size_t(29));
    cell.Hf = std::clamp(h - double(cell.H), 0.0, 1.0);
    cell.Tf = std::clamp(t - double(cell.T), 0.0, 1.0);
    const auto present = [&](std::size_t dt, std::size_t dh, double weight) {
        return weight == 0 || kPositionIndex[cell.T + dt][cell.H + dh] > 0;
    };
    cell.Inside = present(0, 0, (1 - cell.Tf) * (1 - cell.Hf)) && present(0, 1, (1 - cell.Tf) * cell.Hf) &&
                  present(1, 0, cell.Tf * (1 - cell.Hf)) && present(1, 1, cell.Tf * cell.Hf);
    return cell;
}

// The room's luminaires in front of the observer: their height over the horizontal
// distance along the line of sight and their side offset over it.
struct ArrayPosition {
    double Along; // r, metres
    double Across; // t, metres, signed
};

// Luminaires across and along the room at spacing shr x H.
std::pair<int, int> ArrayShape(const UgrRoomSize& room, double shr)
{
    return {std::max(1, int(std::lround(room.X / shr))), std::max(1, int(std::lround(room.Y / shr)))};
}

std::vector<ArrayPosition> ArrayPositions(const UgrRoomSize& room, double shr, int& count)
{
    const double spacing = shr * kHeight;
    const auto [nx, ny] = ArrayShape(room, shr);
    count = nx * ny;
    const double width = room.X * kHeight;
    std::vector<ArrayPosition> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            positions.push_back({(j + 0.5) * spacing, -width / 2.0 + (i + 0.5) * spacing});
    return positions;
}

// sum(I^2 / (Ap r^2 p^2)) = sum(L^2 omega / p^2) over the luminaires in view, for
// 1000 lm per luminaire; turn = 0 crosswise, 90 endwise.
double GlareSum(const IntensityTable& table, const LuminousArea& area, const std::vector<ArrayPosition>& positions,
                double turn)
{
    double sum = 0;
    for (const ArrayPosition& p : positions) {
        const double hOverR = kHeight / p.Along;
        const double tOverR = std::abs(p.Across) / p.Along;
        if (!InPositionIndexTable(hOverR, tOverR))
            continue;
        const double horizontal = std::hypot(p.Along, p.Across);
        const double gamma = std::atan2(horizontal, kHeight) / kDegree;
        // Towards the eye: C0 of a crosswise luminaire points back along the line of
        // sight, C90 (its length) to the observer's right.
        const double c = std::atan2(-p.Across, p.Along) / kDegree + turn;
        const double projected = area.ProjectedArea(c, gamma);
        if (projected <= 0)
            continue;
        const double intensity = IntensityAt(table, c, gamma);
        const double r2 = horizontal * horizontal + kHeight * kHeight;
        const double pIndex = GuthPositionIndex(hOverR, tOverR);
        sum += intensity * intensity / (projected * r2 * pIndex * pIndex);
    }
    return sum;
}

// Lb = E_WID / pi with E_WID = B F_UWID, B = N 1000 lm / A_W (CIE 190:2010, eqs. 7 and 8):
// the indirect illuminance at the eye from the flux the count luminaires send first to
// the floor, the walls and the ceiling, through the room's transfer factors.
double BackgroundLuminance(const UgrFluxFractions& first, const UgrRoomSize& room, const UgrReflectances& reflectances,
                           int count)
{
    const UgrTransferFactors t = TransferFactors(room, reflectances);
    const double fUwid = first.Floor * t.FloorToWalls + first.Walls * t.WallsToWalls + first.Ceiling * t.CeilingToWalls;
    const double wallArea = 2.0 * kHeight * kHeight * (room.X + room.Y);
    return count * kReferenceFlux / wallArea * fUwid / kPi;
}

} // namespace

UgrFluxFractions FirstFluxFractions(const IntensityTable& intensities, double efficiencyPercent,
                                    const UgrRoomSize& room)
{
    return DistributeFlux(ZonalFluxes(intensities, efficiencyPercent), room);
}

double UgrBackgroundLuminance(const UgrFluxFractions& first, const UgrRoomSize& room,
                              const UgrReflectances& reflectances, double shr)
{
    const auto [nx, ny] = ArrayShape(room, shr);
    return BackgroundLuminance(first, room, reflectances, nx * ny);
}

UgrTable UgrTableResult::AsReferenceTable() const
{
    UgrTable out{};
    for (std::size_t r = 0; r < kUgrRows; ++r)
        for (std::size_t c = 0; c < 5; ++c) {
            out[r][c] = float(Crosswise[r][c].value_or(0.0));
            out[r][c + 5] = float(Endwise[r][c].value_or(0.0));
        }
    return out;
}

UgrTransferFactors TransferFactors(const UgrRoomSize& room, const UgrReflectances& reflectances)
{
    // Three surfaces: floor (the reference plane), walls (between it and the luminaires'
    // plane, height H = 1 here), ceiling (the luminaires' plane). Exact view factors of
    // the box; the flux arriving at each surface solves
    //   arriving_j = first_j + sum_i rho_i F_ij arriving_i.
    const double floorArea = room.X * room.Y;
    const double wallArea = 2.0 * (room.X + room.Y);
    const double fFC = ParallelViewFactor(1.0, room.X, room.Y);
    const double fFW = 1.0 - fFC;
    const double fWF = floorArea * fFW / wallArea;
    const double F[3][3] = {{0, fFW, fFC}, {fWF, 1.0 - 2.0 * fWF, fWF}, {fFC, fFW, 0}};
    const double rho[3] = {reflectances.Floor, reflectances.Walls, reflectances.Ceiling};
    SquareMatrix<3> a{};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i)
            a[j][i] = (i == j ? 1.0 : 0.0) - rho[i] * F[i][j];
    SquareMatrix<3> inverse{};
    GaussJordanInverse(a, inverse); // diagonally dominant: reflectances below 1
    // Column s of the inverse: what arrives everywhere per unit first falling on surface s.
    const double wallsFrom[3] = {inverse[1][0], inverse[1][1] - 1.0, inverse[1][2]};
    return {wallsFrom[0], wallsFrom[1], wallsFrom[2]};
}

double GuthPositionIndex(double hOverR, double tOverR)
{
    const PositionIndexCell cell = PositionIndexCellAt(hOverR, tOverR);
    if (!cell.Inside)
        return 0;
    const auto p = [](std::size_t t, std::size_t h) { return kPositionIndex[t][h]; };
    const double lower = p(cell.T, cell.H) * (1 - cell.Hf) + p(cell.T, cell.H + 1) * cell.Hf;
    const double upper = p(cell.T + 1, cell.H) * (1 - cell.Hf) + p(cell.T + 1, cell.H + 1) * cell.Hf;
    return lower * (1 - cell.Tf) + upper * cell.Tf;
}

bool InPositionIndexTable(double hOverR, double tOverR)
{
    return PositionIndexCellAt(hOverR, tOverR).Inside;
}

Result<UgrTableResult> ComputeUgrTable(const IntensityTable& intensities, const LuminousArea& area,
                                       const TDadosLuminaria& data, const UgrTableOptions& options)
{
    if (!(options.Shr > 0))
        return Error{LV_TR("UgrTable", "O espaçamento das luminárias tem de ser positivo.")};
    if (area.BottomArea() <= 0 && area.SideHeights == std::array<double, 4>{})
        return Error{LV_TR("UgrTable", "A luminária não tem área luminosa: sem ela não há luminância nem tabela UGR.")};
    const std::array<double, 18> zones = ZonalFluxes(intensities, data.Efficiency);
    double down = 0;
    for (std::size_t z = 0; z < 9; ++z)
        down += zones[z];
    if (!(down > 0))
        return Error{LV_TR("UgrTable", "A luminária não emite luz para baixo: não há tabela UGR.")};
    double fluxBasis = kReferenceFlux;
    if (options.LampFlux) {
        fluxBasis = TotalFlux(data);
        if (!(fluxBasis > 0))
            return Error{LV_TR("UgrTable", "A luminária não tem fluxo das lâmpadas: só há tabela para 1000 lm.")};
    }
    const double fluxCorrection = 8.0 * std::log10(fluxBasis / kReferenceFlux);

    UgrTableResult result;
    result.Shr = options.Shr;
    result.FluxBasis = fluxBasis;
    for (std::size_t row = 0; row < kUgrRows; ++row) {
        const UgrRoomSize& room = kUgrRooms[row];
        int count = 0;
        const std::vector<ArrayPosition> positions = ArrayPositions(room, options.Shr, count);
        const UgrFluxFractions first = DistributeFlux(zones, room);
        const double sums[2] = {GlareSum(intensities, area, positions, 0.0),
                                GlareSum(intensities, area, positions, 90.0)};
        for (std::size_t set = 0; set < kUgrReflectanceSets.size(); ++set) {
            const double lb = BackgroundLuminance(first, room, kUgrReflectanceSets[set], count);
            for (int view = 0; view < 2; ++view) {
                auto& cell = (view == 0 ? result.Crosswise : result.Endwise)[row][set];
                if (sums[view] > 0 && lb > 0)
                    cell = 8.0 * std::log10(0.25 / lb * sums[view]) + fluxCorrection;
            }
        }
    }
    return result;
}

Result<UgrTableResult> ComputeUgrTable(const TRefLuminaria& reference, const UgrTableOptions& options)
{
    return ComputeUgrTable(reference.Intensities, reference.LuminousAreaOrSize(), reference.Data, options);
}

} // namespace lumivar
