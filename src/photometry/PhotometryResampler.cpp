#include "photometry/PhotometryResampler.h"

#include "base/TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace lumivar {

namespace {

constexpr double kAngleTolerance = 1e-6; // degrees: closer than this counts as the same angle
constexpr double kDegree = std::numbers::pi / 180.0;

double NormaliseC(double c)
{
    c = std::fmod(c, 360.0);
    if (c < 0)
        c += 360.0;
    if (c >= 360.0 - kAngleTolerance)
        c = 0;
    return c;
}

// One plane of the full circle and the stored plane whose values it carries.
struct CircularPlane {
    double Angle;
    int Rank; // 0 stored as such, 1 mirror image: a stored plane wins over an image of the same angle
    std::size_t Stored;
};

// The stored planes and their mirror images over 0..360, ascending, one per angle.
std::vector<CircularPlane> ExpandPlanes(const SourceDistribution& source)
{
    std::vector<CircularPlane> planes;
    for (std::size_t i = 0; i < source.CAngles.size(); ++i) {
        const double a = source.CAngles[i];
        planes.push_back({NormaliseC(a), 0, i});
        switch (source.Symmetry) {
        case CPlaneSymmetry::AboutC0C180:
            planes.push_back({NormaliseC(-a), 1, i});
            break;
        case CPlaneSymmetry::AboutC90C270:
            planes.push_back({NormaliseC(180.0 - a), 1, i});
            break;
        case CPlaneSymmetry::BothPlanes:
            planes.push_back({NormaliseC(-a), 1, i});
            planes.push_back({NormaliseC(180.0 - a), 1, i});
            planes.push_back({NormaliseC(180.0 + a), 1, i});
            break;
        case CPlaneSymmetry::None:
        case CPlaneSymmetry::Rotational:
            break;
        }
    }
    std::stable_sort(planes.begin(), planes.end(), [](const CircularPlane& x, const CircularPlane& y) {
        if (std::abs(x.Angle - y.Angle) > kAngleTolerance)
            return x.Angle < y.Angle;
        return x.Rank < y.Rank;
    });
    std::vector<CircularPlane> unique;
    for (const CircularPlane& p : planes)
        if (unique.empty() || std::abs(p.Angle - unique.back().Angle) > kAngleTolerance)
            unique.push_back(p);
    return unique;
}

Status Check(const SourceDistribution& source)
{
    const auto& g = source.GammaAngles;
    if (g.empty() || source.CAngles.empty())
        return Error{LV_TR("PhotometryReaders", "A distribuição não tem ângulos.")};
    if (source.Values.size() != g.size() * source.CAngles.size())
        return Error{LV_TR("PhotometryReaders", "O número de intensidades não condiz com o número de ângulos.")};
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (!std::isfinite(g[i]) || g[i] < -kAngleTolerance || g[i] > 180.0 + kAngleTolerance)
            return Error{LV_TR("PhotometryReaders", "Ângulo gama fora de 0 a 180 graus.")};
        if (i > 0 && g[i] <= g[i - 1])
            return Error{LV_TR("PhotometryReaders", "Os ângulos gama não são crescentes.")};
    }
    for (double c : source.CAngles)
        if (!std::isfinite(c) || std::abs(c) > 360.0 + kAngleTolerance)
            return Error{LV_TR("PhotometryReaders", "Ângulo C fora de 0 a 360 graus.")};
    for (double v : source.Values)
        if (!std::isfinite(v))
            return Error{LV_TR("PhotometryReaders", "Intensidade que não é um número finito.")};
    return Done{};
}

// Value of a stored plane at gamma: exact where the plane has the angle, linear
// between its angles, 0 outside the measured range.
double PlaneAt(const SourceDistribution& source, std::size_t plane, double gamma)
{
    const auto& g = source.GammaAngles;
    const double* v = source.Values.data() + plane * g.size();
    if (gamma < g.front() - kAngleTolerance || gamma > g.back() + kAngleTolerance)
        return 0;
    const auto upper = std::lower_bound(g.begin(), g.end(), gamma - kAngleTolerance);
    const std::size_t k = std::size_t(upper - g.begin());
    if (std::abs(g[k] - gamma) <= kAngleTolerance)
        return v[k];
    // g[k - 1] < gamma < g[k]; k >= 1 because gamma lies above g.front().
    const double t = (gamma - g[k - 1]) / (g[k] - g[k - 1]);
    return v[k - 1] + t * (v[k] - v[k - 1]);
}

// Value at (C, gamma) on the expanded circle of planes.
double CircleAt(const SourceDistribution& source, const std::vector<CircularPlane>& planes, double c, double gamma)
{
    if (planes.size() == 1)
        return PlaneAt(source, planes[0].Stored, gamma);
    // First plane at or after c (within tolerance); past the last one wraps to the first + 360.
    std::size_t hi = 0;
    while (hi < planes.size() && planes[hi].Angle < c - kAngleTolerance)
        ++hi;
    if (hi < planes.size() && std::abs(planes[hi].Angle - c) <= kAngleTolerance)
        return PlaneAt(source, planes[hi].Stored, gamma);
    const std::size_t lo = (hi == 0 ? planes.size() : hi) - 1;
    double loAngle = planes[lo].Angle;
    double hiAngle = hi == planes.size() ? planes[0].Angle + 360.0 : planes[hi].Angle;
    if (hi == 0) // c lies before the first plane: the segment runs from the last plane - 360
        loAngle -= 360.0;
    const std::size_t hiIndex = hi == planes.size() ? 0 : hi;
    const double a = PlaneAt(source, planes[lo].Stored, gamma);
    const double b = PlaneAt(source, planes[hiIndex].Stored, gamma);
    const double t = (c - loAngle) / (hiAngle - loAngle);
    return a + t * (b - a);
}

// Weights of the two ends of a gamma segment in the integral of a linearly
// interpolated intensity times sin(gamma), angles in radians.
void SegmentWeights(double a, double b, double& wa, double& wb)
{
    const double h = b - a;
    wb = (std::sin(b) - std::sin(a) - h * std::cos(b)) / h;
    wa = (std::cos(a) - std::cos(b)) - wb;
}

Status CheckTypeB(const TypeBDistribution& source)
{
    const auto& h = source.HorizontalAngles;
    const auto& v = source.VerticalAngles;
    if (h.empty() || v.empty())
        return Error{LV_TR("PhotometryReaders", "A distribuição não tem ângulos.")};
    if (source.Values.size() != h.size() * v.size())
        return Error{LV_TR("PhotometryReaders", "O número de intensidades não condiz com o número de ângulos.")};
    for (const auto* angles : {&h, &v})
        for (std::size_t i = 0; i < angles->size(); ++i) {
            const double a = (*angles)[i];
            if (!std::isfinite(a) || std::abs(a) > 90.0 + kAngleTolerance)
                return Error{LV_TR("PhotometryReaders", "Ângulo do tipo B fora de -90 a 90 graus.")};
            if (i > 0 && a <= (*angles)[i - 1])
                return Error{LV_TR("PhotometryReaders", "Os ângulos do tipo B não são crescentes.")};
        }
    for (double x : source.Values)
        if (!std::isfinite(x))
            return Error{LV_TR("PhotometryReaders", "Intensidade que não é um número finito.")};
    return Done{};
}

// Where x falls among the ascending angles: the index of the segment's lower end and
// the fraction towards the upper one; nullopt outside the range.
std::optional<std::pair<std::size_t, double>> Locate(const std::vector<double>& angles, double x)
{
    if (x < angles.front() - kAngleTolerance || x > angles.back() + kAngleTolerance)
        return std::nullopt;
    if (angles.size() == 1)
        return std::pair<std::size_t, double>{0, 0.0};
    const auto upper = std::lower_bound(angles.begin(), angles.end(), x - kAngleTolerance);
    const std::size_t k = std::size_t(upper - angles.begin());
    if (k < angles.size() && std::abs(angles[k] - x) <= kAngleTolerance)
        return std::pair<std::size_t, double>{k, 0.0};
    return std::pair<std::size_t, double>{k - 1, (x - angles[k - 1]) / (angles[k] - angles[k - 1])};
}

double TypeBAt(const TypeBDistribution& source, double h, double v)
{
    const auto& hs = source.HorizontalAngles;
    if (h < 0 && hs.front() >= -kAngleTolerance)
        h = -h; // only one side stored: the other is its mirror image
    const auto ih = Locate(hs, h);
    const auto iv = Locate(source.VerticalAngles, v);
    if (!ih || !iv)
        return 0;
    const std::size_t nV = source.VerticalAngles.size();
    auto at = [&](std::size_t hi, std::size_t vi) { return source.Values[hi * nV + vi]; };
    auto alongV = [&](std::size_t hi) {
        return iv->second == 0 ? at(hi, iv->first)
                               : at(hi, iv->first) + iv->second * (at(hi, iv->first + 1) - at(hi, iv->first));
    };
    const double low = alongV(ih->first);
    return ih->second == 0 ? low : low + ih->second * (alongV(ih->first + 1) - low);
}

} // namespace

Result<SourceDistribution> TypeBToCPlanes(const TypeBDistribution& source)
{
    if (Status ok = CheckTypeB(source); !ok)
        return Error{ok.Text()};
    constexpr int kPlanes = 144; // every 2.5 degrees
    constexpr int kGammas = 181; // every degree
    SourceDistribution out;
    out.Symmetry = CPlaneSymmetry::None;
    for (int c = 0; c < kPlanes; ++c)
        out.CAngles.push_back(2.5 * c);
    for (int g = 0; g < kGammas; ++g)
        out.GammaAngles.push_back(double(g));
    out.Values.reserve(std::size_t(kPlanes) * kGammas);
    for (int c = 0; c < kPlanes; ++c) {
        const double cr = out.CAngles[std::size_t(c)] * kDegree;
        for (int g = 0; g < kGammas; ++g) {
            const double gr = out.GammaAngles[std::size_t(g)] * kDegree;
            // Direction in the luminaire's frame: x towards C0, y towards C90, z up.
            const double x = std::sin(gr) * std::cos(cr);
            const double y = std::sin(gr) * std::sin(cr);
            const double down = std::cos(gr);
            const double h = std::asin(std::clamp(y, -1.0, 1.0)) / kDegree;
            // Along the tilting axis itself every V names the same direction.
            const double v = std::abs(std::abs(h) - 90.0) < 1e-9 ? 0.0 : std::atan2(x, down) / kDegree;
            out.Values.push_back(TypeBAt(source, h, v));
        }
    }
    return out;
}

Result<double> TypeBFlux(const TypeBDistribution& source)
{
    if (Status ok = CheckTypeB(source); !ok)
        return Error{ok.Text()};
    const auto& hs = source.HorizontalAngles;
    const auto& vs = source.VerticalAngles;
    const std::size_t nV = vs.size();
    // Integral over H of each V column; cos H = sin(H + 90), so the gamma weights serve.
    std::vector<double> column(nV, 0.0);
    for (std::size_t k = 0; k + 1 < hs.size(); ++k) {
        double wa = 0, wb = 0;
        SegmentWeights((hs[k] + 90.0) * kDegree, (hs[k + 1] + 90.0) * kDegree, wa, wb);
        for (std::size_t j = 0; j < nV; ++j)
            column[j] += wa * source.Values[k * nV + j] + wb * source.Values[(k + 1) * nV + j];
    }
    if (hs.front() >= -kAngleTolerance)
        for (double& c : column)
            c *= 2; // the mirrored half
    double flux = 0;
    for (std::size_t j = 0; j + 1 < nV; ++j)
        flux += 0.5 * (column[j] + column[j + 1]) * (vs[j + 1] - vs[j]) * kDegree;
    return flux;
}

Result<IntensityTable> ResampleToTable(const SourceDistribution& source)
{
    if (Status ok = Check(source); !ok)
        return Error{ok.Text()};
    std::vector<CircularPlane> planes;
    if (source.Symmetry == CPlaneSymmetry::Rotational)
        planes.push_back({0, 0, 0});
    else
        planes = ExpandPlanes(source);

    IntensityTable table{};
    for (int g = 0; g < kGammaRows; ++g)
        for (int c = 0; c < kCPlanes; ++c)
            table[g][c] = CircleAt(source, planes, 15.0 * c, 5.0 * g);

    for (int pole : {0, kGammaRows - 1}) {
        auto& row = table[pole];
        if (std::all_of(row.begin(), row.end(), [&](double v) { return v == row[0]; }))
            continue;
        double sum = 0;
        for (double v : row)
            sum += v;
        row.fill(sum / kCPlanes);
    }
    return table;
}

double TableFlux(const IntensityTable& table)
{
    double flux = 0;
    for (int g = 0; g + 1 < kGammaRows; ++g) {
        double wa = 0, wb = 0;
        SegmentWeights(5.0 * g * kDegree, 5.0 * (g + 1) * kDegree, wa, wb);
        for (int c = 0; c < kCPlanes; ++c)
            flux += wa * table[g][c] + wb * table[g + 1][c];
    }
    return flux * 15.0 * kDegree;
}

Result<double> SourceFlux(const SourceDistribution& source)
{
    if (Status ok = Check(source); !ok)
        return Error{ok.Text()};
    const auto& gammas = source.GammaAngles;
    // Integral over gamma of each stored plane.
    std::vector<double> planeIntegral(source.CAngles.size(), 0.0);
    for (std::size_t p = 0; p < source.CAngles.size(); ++p)
        for (std::size_t k = 0; k + 1 < gammas.size(); ++k) {
            double wa = 0, wb = 0;
            SegmentWeights(gammas[k] * kDegree, gammas[k + 1] * kDegree, wa, wb);
            const double* v = source.Values.data() + p * gammas.size();
            planeIntegral[p] += wa * v[k] + wb * v[k + 1];
        }
    if (source.Symmetry == CPlaneSymmetry::Rotational)
        return planeIntegral[0] * 2.0 * std::numbers::pi;
    const std::vector<CircularPlane> planes = ExpandPlanes(source);
    if (planes.size() == 1)
        return planeIntegral[planes[0].Stored] * 2.0 * std::numbers::pi;
    double flux = 0;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const CircularPlane& a = planes[i];
        const CircularPlane& b = planes[(i + 1) % planes.size()];
        const double width = (i + 1 == planes.size() ? b.Angle + 360.0 : b.Angle) - a.Angle;
        flux += 0.5 * (planeIntegral[a.Stored] + planeIntegral[b.Stored]) * width * kDegree;
    }
    return flux;
}

int ClipIntensities(IntensityTable& table)
{
    int changed = 0;
    for (auto& row : table)
        for (double& v : row) {
            const double clipped = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, kMaxIntensity);
            if (clipped != v) {
                v = clipped;
                ++changed;
            }
        }
    return changed;
}

bool FrontBackSymmetric(const IntensityTable& table, double relativeTolerance)
{
    double largest = 0;
    for (const auto& row : table)
        for (double v : row)
            largest = std::max(largest, std::abs(v));
    const double tolerance = relativeTolerance * largest;
    for (const auto& row : table)
        for (int c = 0; c < kCPlanes / 2; ++c)
            if (std::abs(row[c] - row[c + kCPlanes / 2]) > tolerance)
                return false;
    return true;
}

void FinishImportedTable(IntensityTable& table, TDadosLuminaria& data, std::vector<std::string> notes)
{
    if (const int clipped = ClipIntensities(table); clipped > 0)
        notes.push_back(std::to_string(clipped) + " intensidades negativas ou excessivas cortadas");
    if (!FrontBackSymmetric(table))
        notes.insert(notes.begin(), "Feixe assimétrico");
    std::string line;
    for (const std::string& note : notes) {
        if (!line.empty())
            line += "; ";
        line += note;
    }
    data.Characteristics[3] = Utf8ToCp1252(line);
}

} // namespace lumivar
