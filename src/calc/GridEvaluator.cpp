#include "calc/GridEvaluator.h"

#include "calc/Illuminance.h"

#include <algorithm>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <system_error>
#include <thread>

namespace lumivar {

namespace {

constexpr int kColumns = 13; // C 0..180 every 15 degrees: the only columns the rule reads
constexpr int kBlock = 64; // points handled together, luminaire after luminaire
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

#if defined(__GNUC__)
#define LUMIVAR_INLINE inline __attribute__((always_inline))
#else
#define LUMIVAR_INLINE inline
#endif

// atan(a / b) in degrees for b != 0, written without branches so that a loop of
// them vectorises. Range reduction and rational approximation of the Cephes
// library (about one unit in the last place), fed with a and b directly so that
// the quotient is formed once.
LUMIVAR_INLINE double AtanRatioDeg(double a, double b)
{
    constexpr double kP0 = -8.750608600031904122785e-1;
    constexpr double kP1 = -1.615753718733365076637e1;
    constexpr double kP2 = -7.500855792314704667340e1;
    constexpr double kP3 = -1.228866684490136173410e2;
    constexpr double kP4 = -6.485021904942025371773e1;
    constexpr double kQ0 = 2.485846490142306297962e1;
    constexpr double kQ1 = 1.650270098316988542046e2;
    constexpr double kQ2 = 4.328810604912902668951e2;
    constexpr double kQ3 = 4.853903996359136964868e2;
    constexpr double kQ4 = 1.945506571482613964425e2;
    constexpr double kMoreBits = 6.123233995736765886130e-17;
    constexpr double kTan3PiOver8 = 2.41421356237309504880;

    const double ax = std::fabs(a);
    const double bx = std::fabs(b);
    const bool big = ax > kTan3PiOver8 * bx;
    const bool mid = ax > 0.66 * bx;
    const double num = big ? -bx : (mid ? ax - bx : ax);
    const double den = big ? ax : (mid ? ax + bx : bx);
    const double base = big ? std::numbers::pi / 2 : (mid ? std::numbers::pi / 4 : 0.0);
    const double more = big ? kMoreBits : (mid ? 0.5 * kMoreBits : 0.0);
    const double x = num / den;
    const double z = x * x;
    const double p = (((kP0 * z + kP1) * z + kP2) * z + kP3) * z + kP4;
    const double q = ((((z + kQ0) * z + kQ1) * z + kQ2) * z + kQ3) * z + kQ4;
    const double angle = base + ((x * (z * p / q) + x) + more);
    const double signedAngle = a < 0 ? (b < 0 ? angle : -angle) : (b < 0 ? -angle : angle);
    return signedAngle * kRadToDeg;
}

// Per-surface constants of the incidence factor: the inward normal (so that k is
// the cosine between it and the light's direction), and the factor the point
// rule gives when the point coincides with the light centre.
struct SurfaceNormal {
    double Nx = 0, Ny = 0, Nz = 0;
    double Coincident = 0;
};

SurfaceNormal NormalOf(const TDadosProjecto& project, int surface)
{
    SurfaceNormal n;
    switch (surface) {
    case Ceiling:
        n.Nz = 1;
        break;
    case WallA:
        n.Nx = -1;
        break;
    case WallB:
        n.Ny = 1;
        break;
    case WallC:
        n.Nx = 1;
        break;
    case WallD:
        n.Ny = -1;
        break;
    case WorkPlane:
        n.Nz = -1;
        break;
    default:
        break;
    }
    // With the light centre on the point the rule takes azimuth 0 and unit weights.
    const SurfacePoint p = SurfacePointAt(project, surface, 0, 0);
    n.Coincident = std::cos((180 - p.G) * (std::numbers::pi / 180.0)) * p.E + p.F;
    return n;
}

// Adds one luminaire's contribution to acc for kBlock points. Branch-free so that
// the compiler turns it into vector code (with gathers for the table reads).
template <bool Rotational>
LUMIVAR_INLINE void AccumulateBody(const GridEvaluator::PreparedLuminaire& lum, const double* __restrict table,
                                   const SurfaceNormal& normal, const double* __restrict px,
                                   const double* __restrict py, const double* __restrict pz, double* __restrict acc)
{
    const double lx = lum.X;
    const double ly = lum.Y;
    const double lz = lum.CentreZ;
    const double c = lum.Cos;
    const double s = lum.Sin;
    const double scale = lum.Scale;
    const double nx = normal.Nx;
    const double ny = normal.Ny;
    const double nz = normal.Nz;
    const double coincident = normal.Coincident;
    // First the angles and the geometric factor of every point...
    alignas(64) double gammas[kBlock];
    alignas(64) double cAngles[kBlock];
    alignas(64) double factors[kBlock];
    for (int q = 0; q < kBlock; ++q) {
        const double dx = px[q] - lx;
        const double dy = py[q] - ly;
        const double dzRaw = pz[q] - lz;
        const double dz = dzRaw == 0 ? 0.01 : dzRaw;

        const double u = c * dx + s * dy;
        const double v = -s * dx + c * dy;
        const double w = dz;

        // Gamma from straight down.
        const double r = std::sqrt(u * u + v * v);
        const bool wTiny = std::fabs(w) < 1e-10;
        const double gamma0 = AtanRatioDeg(r, wTiny ? 1.0 : w);
        gammas[q] = wTiny ? 90.0 : (w > 0 ? 180.0 - gamma0 : -gamma0);

        // C folded into 0..180, C180 straight along +v; not needed when every
        // column of the table is the same.
        if constexpr (!Rotational) {
            const bool vTiny = std::fabs(v) < 1e-10;
            const double c0 = AtanRatioDeg(u, vTiny ? 1.0 : v);
            const double unfolded = u > 0 ? 180.0 - c0 : (u < 0 ? (v > 0 ? c0 + 360.0 : c0) : c0);
            const double folded = unfolded >= 180.0 ? unfolded - 180.0 : unfolded;
            cAngles[q] = vTiny ? 90.0 : (u == 0 ? (v > 0 ? 180.0 : folded) : folded);
        }

        // Distance and incidence, with components below 0.1 mm taken as 0.
        const double tx = std::fabs(dx) < 1e-4 ? 0.0 : dx;
        const double ty = std::fabs(dy) < 1e-4 ? 0.0 : dy;
        const double tz = std::fabs(dz) < 1e-4 ? 0.0 : dz;
        const double d2 = tx * tx + ty * ty + tz * tz;
        const bool onCentre = d2 == 0;
        const double invD = 1.0 / (onCentre ? 1.0 : std::sqrt(d2));
        const double k = onCentre ? coincident : (tx * nx + ty * ny + tz * nz) * invD;
        factors[q] = k > 0 ? k * scale * (invD * invD) : 0.0;
    }
    // ...then the intensity: linear in gamma within two columns, then linear in C.
    // Multiplying by 1/5 and 1/15 instead of dividing may pick the lower row or
    // column exactly on a table angle; the interpolation then lands on the same value.
    constexpr double kFifth = 1.0 / 5;
    constexpr double kFifteenth = 1.0 / 15;
    for (int q = 0; q < kBlock; ++q) {
        // Always 0..180 from the rules above; the clamp only keeps a NaN from a
        // non-finite position off the table's bounds.
        const double gamma = gammas[q] > 0 ? (gammas[q] < 180.0 ? gammas[q] : 180.0) : 0.0;
        const int row = static_cast<int>(gamma * kFifth);
        const int upperRow = std::min(gamma - 5.0 * row < 1e-6 ? row : row + 1, kGammaRows - 1);
        const double gammaGap = (5.0 * upperRow - gamma) * kFifth;
        if constexpr (Rotational) {
            // Both columns hold the same values: the C step returns the gamma value unchanged.
            const double y1 = table[row * kColumns];
            const double y2 = table[upperRow * kColumns];
            acc[q] += factors[q] * (y2 - gammaGap * (y2 - y1));
        } else {
            const double cAngle = cAngles[q] > 0 ? (cAngles[q] < 180.0 ? cAngles[q] : 180.0) : 0.0;
            const int column = static_cast<int>(cAngle * kFifteenth);
            const int upperColumn = cAngle - 15.0 * column < 1e-6 ? column : column + 1;
            const double y1 = table[row * kColumns + column];
            const double y2 = table[upperRow * kColumns + column];
            const double z1 = table[row * kColumns + upperColumn];
            const double z2 = table[upperRow * kColumns + upperColumn];
            const double lower = y2 - gammaGap * (y2 - y1);
            const double upper = z2 - gammaGap * (z2 - z1);
            acc[q] += factors[q] * (upper - (15.0 * upperColumn - cAngle) * kFifteenth * (upper - lower));
        }
    }
}

using AccumulateFn = void (*)(const GridEvaluator::PreparedLuminaire&, const double*, const SurfaceNormal&,
                              const double*, const double*, const double*, double*);

#define LUMIVAR_ACCUMULATE_PARAMS                                                                                      \
    const GridEvaluator::PreparedLuminaire &lum, const double *table, const SurfaceNormal &normal, const double *px,   \
        const double *py, const double *pz, double *acc

template <bool Rotational> void AccumulateBaseline(LUMIVAR_ACCUMULATE_PARAMS)
{
    AccumulateBody<Rotational>(lum, table, normal, px, py, pz, acc);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same code for processors with AVX2 (four doubles per instruction), chosen
// at run time. No fused multiply-add: the numbers stay those of the baseline build.
template <bool Rotational> __attribute__((target("avx2"))) void AccumulateAvx2(LUMIVAR_ACCUMULATE_PARAMS)
{
    AccumulateBody<Rotational>(lum, table, normal, px, py, pz, acc);
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
// Hand-written AVX-512 kernel: the same rule as AccumulateBody, eight points per
// instruction, the angle and factor steps fused with the table reads (gathers). The
// arctangent's quotient and the horizontal distance use the hardware's division and
// square root; the other reciprocals and the inverse distance start from the 14-bit
// estimates and take two Newton steps, which leaves a few units in the last place
// (about 1e-15 relative, far inside what the result shows). Replacing the division and
// square root the same way measured no faster here.
// GCC 12 takes the undefined pass-through operand inside several of these
// intrinsics for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define LUMIVAR_AVX512 __attribute__((target("avx512f,avx512vl,avx512dq"), always_inline)) inline

LUMIVAR_AVX512 __m512d Reciprocal512(__m512d x)
{
    const __m512d one = _mm512_set1_pd(1.0);
    __m512d y = _mm512_rcp14_pd(x);
    y = _mm512_fmadd_pd(y, _mm512_fnmadd_pd(x, y, one), y);
    return _mm512_fmadd_pd(y, _mm512_fnmadd_pd(x, y, one), y);
}

LUMIVAR_AVX512 __m512d InverseSqrt512(__m512d x)
{
    const __m512d half = _mm512_mul_pd(x, _mm512_set1_pd(0.5));
    const __m512d threeHalves = _mm512_set1_pd(1.5);
    __m512d y = _mm512_rsqrt14_pd(x);
    y = _mm512_mul_pd(y, _mm512_fnmadd_pd(half, _mm512_mul_pd(y, y), threeHalves));
    return _mm512_mul_pd(y, _mm512_fnmadd_pd(half, _mm512_mul_pd(y, y), threeHalves));
}

// atan(a / b) in degrees for a >= 0, b > 0: the reduction and rational function of
// AtanRatioDeg with its two quotients taken as reciprocals.
LUMIVAR_AVX512 __m512d AtanPositiveDeg512(__m512d a, __m512d b)
{
    const __m512d big = _mm512_set1_pd(2.41421356237309504880);
    const __mmask8 isBig = _mm512_cmp_pd_mask(a, _mm512_mul_pd(big, b), _CMP_GT_OQ);
    const __mmask8 isMid = _mm512_cmp_pd_mask(a, _mm512_mul_pd(_mm512_set1_pd(0.66), b), _CMP_GT_OQ);
    __m512d num = _mm512_mask_blend_pd(isMid, a, _mm512_sub_pd(a, b));
    num = _mm512_mask_blend_pd(isBig, num, _mm512_sub_pd(_mm512_setzero_pd(), b));
    __m512d den = _mm512_mask_blend_pd(isMid, b, _mm512_add_pd(a, b));
    den = _mm512_mask_blend_pd(isBig, den, a);
    __m512d base = _mm512_mask_blend_pd(isMid, _mm512_setzero_pd(), _mm512_set1_pd(std::numbers::pi / 4));
    base = _mm512_mask_blend_pd(isBig, base, _mm512_set1_pd(std::numbers::pi / 2));

    const __m512d x = _mm512_div_pd(num, den);
    const __m512d z = _mm512_mul_pd(x, x);
    __m512d p =
        _mm512_fmadd_pd(_mm512_set1_pd(-8.750608600031904122785e-1), z, _mm512_set1_pd(-1.615753718733365076637e1));
    p = _mm512_fmadd_pd(p, z, _mm512_set1_pd(-7.500855792314704667340e1));
    p = _mm512_fmadd_pd(p, z, _mm512_set1_pd(-1.228866684490136173410e2));
    p = _mm512_fmadd_pd(p, z, _mm512_set1_pd(-6.485021904942025371773e1));
    __m512d q = _mm512_add_pd(z, _mm512_set1_pd(2.485846490142306297962e1));
    q = _mm512_fmadd_pd(q, z, _mm512_set1_pd(1.650270098316988542046e2));
    q = _mm512_fmadd_pd(q, z, _mm512_set1_pd(4.328810604912902668951e2));
    q = _mm512_fmadd_pd(q, z, _mm512_set1_pd(4.853903996359136964868e2));
    q = _mm512_fmadd_pd(q, z, _mm512_set1_pd(1.945506571482613964425e2));
    const __m512d tail = _mm512_mul_pd(_mm512_mul_pd(z, p), Reciprocal512(q));
    // Cephes adds the low bits of pi/4 here too; 1e-16 radians plays no part.
    const __m512d angle = _mm512_add_pd(base, _mm512_fmadd_pd(x, tail, x));
    return _mm512_mul_pd(angle, _mm512_set1_pd(kRadToDeg));
}

LUMIVAR_AVX512 __m512d abs(__m512d x)
{
    return _mm512_castsi512_pd(_mm512_and_si512(_mm512_castpd_si512(x), _mm512_set1_epi64(0x7fffffffffffffffLL)));
}

LUMIVAR_AVX512 __m512d Clamp180(__m512d angle)
{
    // max and min give their second operand when one is NaN: a NaN angle becomes 0
    // and never reaches past the table.
    return _mm512_min_pd(_mm512_max_pd(angle, _mm512_setzero_pd()), _mm512_set1_pd(180.0));
}

template <bool Rotational>
__attribute__((target("avx512f,avx512vl,avx512dq"))) void AccumulateAvx512Fused(LUMIVAR_ACCUMULATE_PARAMS)
{
    const __m512d lx = _mm512_set1_pd(lum.X);
    const __m512d ly = _mm512_set1_pd(lum.Y);
    const __m512d lz = _mm512_set1_pd(lum.CentreZ);
    const __m512d c = _mm512_set1_pd(lum.Cos);
    const __m512d s = _mm512_set1_pd(lum.Sin);
    const __m512d minusS = _mm512_set1_pd(-lum.Sin);
    const __m512d scale = _mm512_set1_pd(lum.Scale);
    const __m512d nx = _mm512_set1_pd(normal.Nx);
    const __m512d ny = _mm512_set1_pd(normal.Ny);
    const __m512d nz = _mm512_set1_pd(normal.Nz);
    const __m512d coincident = _mm512_set1_pd(normal.Coincident);
    const __m512d zero = _mm512_setzero_pd();
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d d180 = _mm512_set1_pd(180.0);
    const __m512d tiny = _mm512_set1_pd(1e-10);
    const __m512d tenthMm = _mm512_set1_pd(1e-4);
    const __m512d five = _mm512_set1_pd(5.0);
    const __m512d fifth = _mm512_set1_pd(1.0 / 5);
    const __m512d fifteen = _mm512_set1_pd(15.0);
    const __m512d fifteenth = _mm512_set1_pd(1.0 / 15);
    const __m512d cellEdge = _mm512_set1_pd(1e-6);
    const __m512d columns = _mm512_set1_pd(kColumns);
    const __m512d lastRow = _mm512_set1_pd(kGammaRows - 1);

    for (int q0 = 0; q0 < kBlock; q0 += 8) {
        const __m512d dx = _mm512_sub_pd(_mm512_load_pd(px + q0), lx);
        const __m512d dy = _mm512_sub_pd(_mm512_load_pd(py + q0), ly);
        __m512d dz = _mm512_sub_pd(_mm512_load_pd(pz + q0), lz);
        dz = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(dz, zero, _CMP_EQ_OQ), dz, _mm512_set1_pd(0.01));

        // The luminaire's axes, multiplied and added apart as the point rule does.
        const __m512d u = _mm512_add_pd(_mm512_mul_pd(c, dx), _mm512_mul_pd(s, dy));
        const __m512d v = _mm512_add_pd(_mm512_mul_pd(minusS, dx), _mm512_mul_pd(c, dy));
        const __m512d w = dz;
        // Eight points all above the light centre of a luminaire dark there (or all
        // below one dark below) read only zeros of its table: nothing to add.
        if ((lum.DarkAbove && _mm512_cmp_pd_mask(w, zero, _CMP_GT_OQ) == 0xFF) ||
            (lum.DarkBelow && _mm512_cmp_pd_mask(w, zero, _CMP_LT_OQ) == 0xFF)) {
            continue;
        }

        // Gamma: atan(r / |w|) below the centre, 180 minus it above.
        const __m512d r2 = _mm512_add_pd(_mm512_mul_pd(u, u), _mm512_mul_pd(v, v));
        const __m512d r = _mm512_sqrt_pd(r2);
        const __mmask8 wTiny = _mm512_cmp_pd_mask(abs(w), tiny, _CMP_LT_OQ);
        const __m512d along = AtanPositiveDeg512(r, _mm512_mask_blend_pd(wTiny, abs(w), one));
        const __mmask8 above = _mm512_cmp_pd_mask(w, zero, _CMP_GT_OQ);
        __m512d gamma = _mm512_mask_blend_pd(above, along, _mm512_sub_pd(d180, along));
        gamma = Clamp180(_mm512_mask_blend_pd(wTiny, gamma, _mm512_set1_pd(90.0)));

        __m512d row = _mm512_roundscale_pd(_mm512_mul_pd(gamma, fifth), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __mmask8 onRow = _mm512_cmp_pd_mask(_mm512_fnmadd_pd(five, row, gamma), cellEdge, _CMP_LT_OQ);
        __m512d upperRow = _mm512_mask_blend_pd(onRow, _mm512_add_pd(row, one), row);
        upperRow = _mm512_min_pd(upperRow, lastRow);
        const __m512d gammaGap = _mm512_mul_pd(_mm512_sub_pd(_mm512_mul_pd(five, upperRow), gamma), fifth);

        // Distance and incidence, with components below 0.1 mm taken as 0.
        const __m512d tx = _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(abs(dx), tenthMm, _CMP_GE_OQ), dx);
        const __m512d ty = _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(abs(dy), tenthMm, _CMP_GE_OQ), dy);
        const __m512d tz = _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(abs(dz), tenthMm, _CMP_GE_OQ), dz);
        const __m512d d2 =
            _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(tx, tx), _mm512_mul_pd(ty, ty)), _mm512_mul_pd(tz, tz));
        const __mmask8 onCentre = _mm512_cmp_pd_mask(d2, zero, _CMP_EQ_OQ);
        const __m512d invD = InverseSqrt512(_mm512_mask_blend_pd(onCentre, d2, one));
        const __m512d dot =
            _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(tx, nx), _mm512_mul_pd(ty, ny)), _mm512_mul_pd(tz, nz));
        const __m512d k = _mm512_mask_blend_pd(onCentre, _mm512_mul_pd(dot, invD), coincident);
        const __mmask8 lit = _mm512_cmp_pd_mask(k, zero, _CMP_GT_OQ);
        const __m512d factor = _mm512_maskz_mul_pd(lit, _mm512_mul_pd(k, scale), _mm512_mul_pd(invD, invD));

        __m512d intensity;
        if constexpr (Rotational) {
            const __m256i i1 = _mm512_cvttpd_epi32(_mm512_mul_pd(row, columns));
            const __m256i i2 = _mm512_cvttpd_epi32(_mm512_mul_pd(upperRow, columns));
            const __m512d y1 = _mm512_i32gather_pd(i1, table, 8);
            const __m512d y2 = _mm512_i32gather_pd(i2, table, 8);
            intensity = _mm512_sub_pd(y2, _mm512_mul_pd(gammaGap, _mm512_sub_pd(y2, y1)));
        } else {
            // C folded into 0..180 from atan(u / v), C180 straight along +v.
            const __mmask8 vTiny = _mm512_cmp_pd_mask(abs(v), tiny, _CMP_LT_OQ);
            const __m512d alpha = AtanPositiveDeg512(abs(u), _mm512_mask_blend_pd(vTiny, abs(v), one));
            // The point rule's quadrants come down to 180 - alpha towards +v and alpha
            // towards -v; with u > 0 an angle that rounds to 180 folds to 0.
            const __mmask8 uPos = _mm512_cmp_pd_mask(u, zero, _CMP_GT_OQ);
            const __mmask8 vPos = _mm512_cmp_pd_mask(v, zero, _CMP_GT_OQ);
            __m512d cAngle = _mm512_mask_sub_pd(alpha, vPos, d180, alpha);
            const __mmask8 fold = _mm512_mask_cmp_pd_mask(uPos, cAngle, d180, _CMP_GE_OQ);
            cAngle = _mm512_mask_sub_pd(cAngle, fold, cAngle, d180);
            cAngle = Clamp180(_mm512_mask_blend_pd(vTiny, cAngle, _mm512_set1_pd(90.0)));

            const __m512d column =
                _mm512_roundscale_pd(_mm512_mul_pd(cAngle, fifteenth), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __mmask8 onColumn =
                _mm512_cmp_pd_mask(_mm512_fnmadd_pd(fifteen, column, cAngle), cellEdge, _CMP_LT_OQ);
            const __m512d upperColumn = _mm512_mask_blend_pd(onColumn, _mm512_add_pd(column, one), column);
            const __m512d rowBase = _mm512_mul_pd(row, columns);
            const __m512d upperBase = _mm512_mul_pd(upperRow, columns);
            const __m512d y1 = _mm512_i32gather_pd(_mm512_cvttpd_epi32(_mm512_add_pd(rowBase, column)), table, 8);
            const __m512d y2 = _mm512_i32gather_pd(_mm512_cvttpd_epi32(_mm512_add_pd(upperBase, column)), table, 8);
            const __m512d z1 = _mm512_i32gather_pd(_mm512_cvttpd_epi32(_mm512_add_pd(rowBase, upperColumn)), table, 8);
            const __m512d z2 =
                _mm512_i32gather_pd(_mm512_cvttpd_epi32(_mm512_add_pd(upperBase, upperColumn)), table, 8);
            const __m512d lower = _mm512_sub_pd(y2, _mm512_mul_pd(gammaGap, _mm512_sub_pd(y2, y1)));
            const __m512d upper = _mm512_sub_pd(z2, _mm512_mul_pd(gammaGap, _mm512_sub_pd(z2, z1)));
            const __m512d columnGap =
                _mm512_mul_pd(_mm512_sub_pd(_mm512_mul_pd(fifteen, upperColumn), cAngle), fifteenth);
            intensity = _mm512_sub_pd(upper, _mm512_mul_pd(columnGap, _mm512_sub_pd(upper, lower)));
        }
        _mm512_store_pd(acc + q0, _mm512_add_pd(_mm512_load_pd(acc + q0), _mm512_mul_pd(factor, intensity)));
    }
}

// Light on one vertical line of wall points: across the room the offsets (dx, dy)
// are those of every point of the line, and with them the C angle, the horizontal
// distance and the incidence's numerator; only the height changes from point to point.
// So the C step is taken once per line: `profile` holds the luminaire's intensities
// at the line's C angle, one per gamma row (the two columns already interpolated), and
// each point reads two of them. The same interpolation as the point rule, in the other
// order (C first, then gamma), which changes only the rounding.
using WallLine = GridEvaluator::WallLine;

template <bool DarkAbove, bool DarkBelow>
__attribute__((target("avx512f,avx512vl,avx512dq"))) void
AccumulateWallAvx512(const GridEvaluator::PreparedLuminaire& lum, const WallLine& line, const double* profile,
                     double coincident, const double* pz, int count, double* acc)
{
    const __m512d lz = _mm512_set1_pd(lum.CentreZ);
    const __m512d r = _mm512_set1_pd(line.R);
    const __m512d planeSquare = _mm512_set1_pd(line.PlaneSquare);
    const __m512d numerator = _mm512_set1_pd(line.Numerator);
    const __m512d scale = _mm512_set1_pd(lum.Scale);
    const __m512d coincidentFactor = _mm512_set1_pd(coincident);
    const __m512d zero = _mm512_setzero_pd();
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d d180 = _mm512_set1_pd(180.0);
    const __m512d tiny = _mm512_set1_pd(1e-10);
    const __m512d tenthMm = _mm512_set1_pd(1e-4);
    const __m512d five = _mm512_set1_pd(5.0);
    const __m512d fifth = _mm512_set1_pd(1.0 / 5);
    const __m512d cellEdge = _mm512_set1_pd(1e-6);
    const __m512d lastRow = _mm512_set1_pd(kGammaRows - 1);

    for (int q0 = 0; q0 < count; q0 += 8) {
        __m512d dz = _mm512_sub_pd(_mm512_load_pd(pz + q0), lz);
        dz = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(dz, zero, _CMP_EQ_OQ), dz, _mm512_set1_pd(0.01));
        const __m512d w = dz;
        if ((DarkAbove && _mm512_cmp_pd_mask(w, zero, _CMP_GT_OQ) == 0xFF) ||
            (DarkBelow && _mm512_cmp_pd_mask(w, zero, _CMP_LT_OQ) == 0xFF)) {
            continue;
        }

        const __mmask8 wTiny = _mm512_cmp_pd_mask(abs(w), tiny, _CMP_LT_OQ);
        const __m512d along = AtanPositiveDeg512(r, _mm512_mask_blend_pd(wTiny, abs(w), one));
        const __mmask8 above = _mm512_cmp_pd_mask(w, zero, _CMP_GT_OQ);
        __m512d gamma = _mm512_mask_blend_pd(above, along, _mm512_sub_pd(d180, along));
        gamma = Clamp180(_mm512_mask_blend_pd(wTiny, gamma, _mm512_set1_pd(90.0)));

        const __m512d row = _mm512_roundscale_pd(_mm512_mul_pd(gamma, fifth), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __mmask8 onRow = _mm512_cmp_pd_mask(_mm512_fnmadd_pd(five, row, gamma), cellEdge, _CMP_LT_OQ);
        const __m512d upperRow = _mm512_min_pd(_mm512_mask_blend_pd(onRow, _mm512_add_pd(row, one), row), lastRow);
        const __m512d gammaGap = _mm512_mul_pd(_mm512_sub_pd(_mm512_mul_pd(five, upperRow), gamma), fifth);

        const __m512d tz = _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(abs(dz), tenthMm, _CMP_GE_OQ), dz);
        const __m512d d2 = _mm512_add_pd(planeSquare, _mm512_mul_pd(tz, tz));
        const __mmask8 onCentre = _mm512_cmp_pd_mask(d2, zero, _CMP_EQ_OQ);
        const __m512d invD = InverseSqrt512(_mm512_mask_blend_pd(onCentre, d2, one));
        const __m512d k = _mm512_mask_blend_pd(onCentre, _mm512_mul_pd(numerator, invD), coincidentFactor);
        const __mmask8 lit = _mm512_cmp_pd_mask(k, zero, _CMP_GT_OQ);
        const __m512d factor = _mm512_maskz_mul_pd(lit, _mm512_mul_pd(k, scale), _mm512_mul_pd(invD, invD));

        const __m512d y1 = _mm512_i32gather_pd(_mm512_cvttpd_epi32(row), profile, 8);
        const __m512d y2 = _mm512_i32gather_pd(_mm512_cvttpd_epi32(upperRow), profile, 8);
        const __m512d intensity = _mm512_sub_pd(y2, _mm512_mul_pd(gammaGap, _mm512_sub_pd(y2, y1)));
        _mm512_store_pd(acc + q0, _mm512_add_pd(_mm512_load_pd(acc + q0), _mm512_mul_pd(factor, intensity)));
    }
}

using AccumulateWallFn = void (*)(const GridEvaluator::PreparedLuminaire&, const WallLine&, const double*, double,
                                  const double*, int, double*);

// The wall kernel for a luminaire's dark halves; null without AVX-512.
AccumulateWallFn WallKernel(InstructionSet limit, bool darkAbove, bool darkBelow)
{
    static const bool avx512 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512dq");
    }();
    if (!avx512 || (limit != InstructionSet::Best && limit != InstructionSet::Avx512)) {
        return nullptr;
    }
    if (darkAbove) {
        return darkBelow ? AccumulateWallAvx512<true, true> : AccumulateWallAvx512<true, false>;
    }
    return darkBelow ? AccumulateWallAvx512<false, true> : AccumulateWallAvx512<false, false>;
}

// The same rule in single precision, sixteen points per instruction, for pictures
// only (tones, isolux lines, 3D charts): about 1e-6 relative, far below what a colour
// or a line shows. Cephes' single-precision arctangent (reduction at tan(pi/8) and
// tan(3pi/8), a degree-9 odd polynomial); reciprocals and inverse square roots take
// one Newton step from the 14-bit estimates.
LUMIVAR_AVX512 __m512 ReciprocalF(__m512 x)
{
    const __m512 y = _mm512_rcp14_ps(x);
    return _mm512_fmadd_ps(y, _mm512_fnmadd_ps(x, y, _mm512_set1_ps(1.0f)), y);
}

LUMIVAR_AVX512 __m512 InverseSqrtF(__m512 x)
{
    const __m512 y = _mm512_rsqrt14_ps(x);
    const __m512 half = _mm512_mul_ps(x, _mm512_set1_ps(0.5f));
    return _mm512_mul_ps(y, _mm512_fnmadd_ps(half, _mm512_mul_ps(y, y), _mm512_set1_ps(1.5f)));
}

LUMIVAR_AVX512 __m512 AbsF(__m512 x)
{
    return _mm512_castsi512_ps(_mm512_and_si512(_mm512_castps_si512(x), _mm512_set1_epi32(0x7fffffff)));
}

// atan(a / b) in degrees for a >= 0, b > 0.
LUMIVAR_AVX512 __m512 AtanPositiveDegF(__m512 a, __m512 b)
{
    const __mmask16 isBig = _mm512_cmp_ps_mask(a, _mm512_mul_ps(_mm512_set1_ps(2.414213562373095f), b), _CMP_GT_OQ);
    const __mmask16 isMid = _mm512_cmp_ps_mask(a, _mm512_mul_ps(_mm512_set1_ps(0.4142135623730950f), b), _CMP_GT_OQ);
    __m512 num = _mm512_mask_blend_ps(isMid, a, _mm512_sub_ps(a, b));
    num = _mm512_mask_blend_ps(isBig, num, _mm512_sub_ps(_mm512_setzero_ps(), b));
    __m512 den = _mm512_mask_blend_ps(isMid, b, _mm512_add_ps(a, b));
    den = _mm512_mask_blend_ps(isBig, den, a);
    __m512 base = _mm512_mask_blend_ps(isMid, _mm512_setzero_ps(), _mm512_set1_ps(45.0f));
    base = _mm512_mask_blend_ps(isBig, base, _mm512_set1_ps(90.0f));
    const __m512 x = _mm512_mul_ps(num, ReciprocalF(den));
    const __m512 z = _mm512_mul_ps(x, x);
    __m512 p = _mm512_fmadd_ps(_mm512_set1_ps(8.05374449538e-2f), z, _mm512_set1_ps(-1.38776856032e-1f));
    p = _mm512_fmadd_ps(p, z, _mm512_set1_ps(1.99777106478e-1f));
    p = _mm512_fmadd_ps(p, z, _mm512_set1_ps(-3.33329491539e-1f));
    const __m512 angle = _mm512_fmadd_ps(_mm512_mul_ps(p, z), x, x);
    return _mm512_fmadd_ps(angle, _mm512_set1_ps(float(kRadToDeg)), base);
}

LUMIVAR_AVX512 __m512 Clamp180F(__m512 angle)
{
    return _mm512_min_ps(_mm512_max_ps(angle, _mm512_setzero_ps()), _mm512_set1_ps(180.0f));
}

// Sixteen doubles from p as floats.
LUMIVAR_AVX512 __m512 LoadAsFloat(const double* p)
{
    const __m256 lo = _mm512_cvtpd_ps(_mm512_load_pd(p));
    const __m256 hi = _mm512_cvtpd_ps(_mm512_load_pd(p + 8));
    return _mm512_insertf32x8(_mm512_castps256_ps512(lo), hi, 1);
}

// The intensities of rows `row` and the next at sixteen cells: the single-precision
// tables keep each value beside the one a row further down (the last row twice), so
// one 64-bit gather of eight lanes brings both, and two of them serve sixteen points,
// half the reads of gathering each value alone. On a table row the upper value is the
// row's own, as the point rule takes it.
LUMIVAR_AVX512 void GatherRowPairs(const float* pairs, __m512i cell, __mmask16 onRow, __m512& lower, __m512& upper)
{
    const __m512 low = _mm512_castpd_ps(_mm512_i32gather_pd(_mm512_castsi512_si256(cell), pairs, 8));
    const __m512 high = _mm512_castpd_ps(_mm512_i32gather_pd(_mm512_extracti64x4_epi64(cell, 1), pairs, 8));
    const __m512i evens = _mm512_set_epi32(30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0);
    const __m512i odds = _mm512_add_epi32(evens, _mm512_set1_epi32(1));
    lower = _mm512_permutex2var_ps(low, evens, high);
    upper = _mm512_mask_blend_ps(onRow, _mm512_permutex2var_ps(low, odds, high), lower);
}

using AccumulateFloatFn = void (*)(const GridEvaluator::PreparedLuminaire&, const float*, const SurfaceNormal&,
                                   const double*, const double*, const double*, double*);

template <bool Rotational>
__attribute__((target("avx512f,avx512vl,avx512dq"))) void
AccumulateAvx512Float(const GridEvaluator::PreparedLuminaire& lum, const float* table, const SurfaceNormal& normal,
                      const double* px, const double* py, const double* pz, double* acc)
{
    // Differences in double first: a room's coordinates keep their centimetres.
    const __m512d lx = _mm512_set1_pd(lum.X);
    const __m512d ly = _mm512_set1_pd(lum.Y);
    const __m512d lz = _mm512_set1_pd(lum.CentreZ);
    const __m512 c = _mm512_set1_ps(float(lum.Cos));
    const __m512 s = _mm512_set1_ps(float(lum.Sin));
    const __m512 minusS = _mm512_set1_ps(float(-lum.Sin));
    const __m512 scale = _mm512_set1_ps(float(lum.Scale));
    const __m512 nx = _mm512_set1_ps(float(normal.Nx));
    const __m512 ny = _mm512_set1_ps(float(normal.Ny));
    const __m512 nz = _mm512_set1_ps(float(normal.Nz));
    const __m512 coincident = _mm512_set1_ps(float(normal.Coincident));
    const __m512 zero = _mm512_setzero_ps();
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 d180 = _mm512_set1_ps(180.0f);
    const __m512 tiny = _mm512_set1_ps(1e-10f);
    const __m512 tenthMm = _mm512_set1_ps(1e-4f);
    const __m512 five = _mm512_set1_ps(5.0f);
    const __m512 fifth = _mm512_set1_ps(0.2f);
    const __m512 fifteen = _mm512_set1_ps(15.0f);
    const __m512 fifteenth = _mm512_set1_ps(1.0f / 15);
    const __m512 cellEdge = _mm512_set1_ps(1e-6f);
    const __m512 columns = _mm512_set1_ps(float(kColumns));
    const __m512 lastRow = _mm512_set1_ps(float(kGammaRows - 1));

    for (int q0 = 0; q0 < kBlock; q0 += 16) {
        alignas(64) double diff[3][16];
        for (int h = 0; h < 16; h += 8) {
            _mm512_store_pd(diff[0] + h, _mm512_sub_pd(_mm512_load_pd(px + q0 + h), lx));
            _mm512_store_pd(diff[1] + h, _mm512_sub_pd(_mm512_load_pd(py + q0 + h), ly));
            _mm512_store_pd(diff[2] + h, _mm512_sub_pd(_mm512_load_pd(pz + q0 + h), lz));
        }
        const __m512 dx = LoadAsFloat(diff[0]);
        const __m512 dy = LoadAsFloat(diff[1]);
        __m512 dz = LoadAsFloat(diff[2]);
        dz = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(dz, zero, _CMP_EQ_OQ), dz, _mm512_set1_ps(0.01f));

        const __m512 u = _mm512_add_ps(_mm512_mul_ps(c, dx), _mm512_mul_ps(s, dy));
        const __m512 v = _mm512_add_ps(_mm512_mul_ps(minusS, dx), _mm512_mul_ps(c, dy));
        const __m512 w = dz;

        const __m512 r2 = _mm512_add_ps(_mm512_mul_ps(u, u), _mm512_mul_ps(v, v));
        const __m512 r = _mm512_sqrt_ps(r2);
        const __mmask16 wTiny = _mm512_cmp_ps_mask(AbsF(w), tiny, _CMP_LT_OQ);
        const __m512 along = AtanPositiveDegF(r, _mm512_mask_blend_ps(wTiny, AbsF(w), one));
        const __mmask16 above = _mm512_cmp_ps_mask(w, zero, _CMP_GT_OQ);
        __m512 gamma = _mm512_mask_blend_ps(above, along, _mm512_sub_ps(d180, along));
        gamma = Clamp180F(_mm512_mask_blend_ps(wTiny, gamma, _mm512_set1_ps(90.0f)));

        const __m512 row = _mm512_roundscale_ps(_mm512_mul_ps(gamma, fifth), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        const __mmask16 onRow = _mm512_cmp_ps_mask(_mm512_fnmadd_ps(five, row, gamma), cellEdge, _CMP_LT_OQ);
        const __m512 upperRow = _mm512_min_ps(_mm512_mask_blend_ps(onRow, _mm512_add_ps(row, one), row), lastRow);
        const __m512 gammaGap = _mm512_mul_ps(_mm512_fmsub_ps(five, upperRow, gamma), fifth);

        const __m512 tx = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(AbsF(dx), tenthMm, _CMP_GE_OQ), dx);
        const __m512 ty = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(AbsF(dy), tenthMm, _CMP_GE_OQ), dy);
        const __m512 tz = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(AbsF(dz), tenthMm, _CMP_GE_OQ), dz);
        const __m512 d2 = _mm512_fmadd_ps(tz, tz, _mm512_fmadd_ps(ty, ty, _mm512_mul_ps(tx, tx)));
        const __mmask16 onCentre = _mm512_cmp_ps_mask(d2, zero, _CMP_EQ_OQ);
        const __m512 invD = InverseSqrtF(_mm512_mask_blend_ps(onCentre, d2, one));
        const __m512 dot = _mm512_fmadd_ps(tz, nz, _mm512_fmadd_ps(ty, ny, _mm512_mul_ps(tx, nx)));
        const __m512 k = _mm512_mask_blend_ps(onCentre, _mm512_mul_ps(dot, invD), coincident);
        const __mmask16 lit = _mm512_cmp_ps_mask(k, zero, _CMP_GT_OQ);
        const __m512 factor = _mm512_maskz_mul_ps(lit, _mm512_mul_ps(k, scale), _mm512_mul_ps(invD, invD));

        __m512 intensity;
        const __m512 rowBase = _mm512_mul_ps(row, columns);
        if constexpr (Rotational) {
            __m512 y1, y2;
            GatherRowPairs(table, _mm512_cvttps_epi32(rowBase), onRow, y1, y2);
            intensity = _mm512_fnmadd_ps(gammaGap, _mm512_sub_ps(y2, y1), y2);
        } else {
            const __mmask16 vTiny = _mm512_cmp_ps_mask(AbsF(v), tiny, _CMP_LT_OQ);
            const __m512 alpha = AtanPositiveDegF(AbsF(u), _mm512_mask_blend_ps(vTiny, AbsF(v), one));
            const __mmask16 uPos = _mm512_cmp_ps_mask(u, zero, _CMP_GT_OQ);
            const __mmask16 uNeg = _mm512_cmp_ps_mask(u, zero, _CMP_LT_OQ);
            const __mmask16 vPos = _mm512_cmp_ps_mask(v, zero, _CMP_GT_OQ);
            const __mmask16 vNeg = _mm512_cmp_ps_mask(v, zero, _CMP_LT_OQ);
            const __m512 c0 =
                _mm512_mask_blend_ps(static_cast<__mmask16>(uNeg ^ vNeg), alpha, _mm512_sub_ps(zero, alpha));
            __m512 unfolded = _mm512_mask_blend_ps(static_cast<__mmask16>(uNeg & vPos), c0,
                                                   _mm512_add_ps(c0, _mm512_set1_ps(360.0f)));
            unfolded = _mm512_mask_blend_ps(uPos, unfolded, _mm512_sub_ps(d180, c0));
            const __mmask16 fold = _mm512_cmp_ps_mask(unfolded, d180, _CMP_GE_OQ);
            __m512 cAngle = _mm512_mask_blend_ps(fold, unfolded, _mm512_sub_ps(unfolded, d180));
            const __mmask16 uZero = static_cast<__mmask16>(~(uPos | uNeg));
            cAngle = _mm512_mask_blend_ps(static_cast<__mmask16>(uZero & vPos), cAngle, d180);
            cAngle = Clamp180F(_mm512_mask_blend_ps(vTiny, cAngle, _mm512_set1_ps(90.0f)));

            const __m512 column =
                _mm512_roundscale_ps(_mm512_mul_ps(cAngle, fifteenth), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __mmask16 onColumn =
                _mm512_cmp_ps_mask(_mm512_fnmadd_ps(fifteen, column, cAngle), cellEdge, _CMP_LT_OQ);
            const __m512 upperColumn = _mm512_mask_blend_ps(onColumn, _mm512_add_ps(column, one), column);
            __m512 y1, y2, z1, z2;
            GatherRowPairs(table, _mm512_cvttps_epi32(_mm512_add_ps(rowBase, column)), onRow, y1, y2);
            GatherRowPairs(table, _mm512_cvttps_epi32(_mm512_add_ps(rowBase, upperColumn)), onRow, z1, z2);
            const __m512 lower = _mm512_fnmadd_ps(gammaGap, _mm512_sub_ps(y2, y1), y2);
            const __m512 upper = _mm512_fnmadd_ps(gammaGap, _mm512_sub_ps(z2, z1), z2);
            const __m512 columnGap = _mm512_mul_ps(_mm512_fmsub_ps(fifteen, upperColumn, cAngle), fifteenth);
            intensity = _mm512_fnmadd_ps(columnGap, _mm512_sub_ps(upper, lower), upper);
        }
        const __m512 value = _mm512_mul_ps(factor, intensity);
        const __m512d lo = _mm512_cvtps_pd(_mm512_castps512_ps256(value));
        const __m512d hi = _mm512_cvtps_pd(_mm512_extractf32x8_ps(value, 1));
        _mm512_store_pd(acc + q0, _mm512_add_pd(_mm512_load_pd(acc + q0), lo));
        _mm512_store_pd(acc + q0 + 8, _mm512_add_pd(_mm512_load_pd(acc + q0 + 8), hi));
    }
}

// The single-precision kernels when the processor has AVX-512; null otherwise.
struct FloatKernels {
    AccumulateFloatFn General = nullptr;
    AccumulateFloatFn Rotational = nullptr;
};

const FloatKernels& PictureKernels()
{
    static const FloatKernels kernels = [] {
        __builtin_cpu_init();
        const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512dq");
        return avx512 ? FloatKernels{AccumulateAvx512Float<false>, AccumulateAvx512Float<true>} : FloatKernels{};
    }();
    return kernels;
}
#undef LUMIVAR_AVX512
#pragma GCC diagnostic pop
#endif

struct AccumulateKernels {
    AccumulateFn General;
    AccumulateFn Rotational;
};

// The widest kernels the processor runs, up to the requested instruction set.
AccumulateKernels ChooseKernels(InstructionSet limit)
{
#if defined(__GNUC__) && defined(__x86_64__)
    __builtin_cpu_init();
    const bool avx512 =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
    if (avx512 && (limit == InstructionSet::Best || limit == InstructionSet::Avx512)) {
        return {AccumulateAvx512Fused<false>, AccumulateAvx512Fused<true>};
    }
    if (__builtin_cpu_supports("avx2") && limit != InstructionSet::Baseline) {
        return {AccumulateAvx2<false>, AccumulateAvx2<true>};
    }
#else
    (void)limit;
#endif
    return {AccumulateBaseline<false>, AccumulateBaseline<true>};
}

const AccumulateKernels& Kernels(InstructionSet limit)
{
    static const AccumulateKernels best = ChooseKernels(InstructionSet::Best);
    static const AccumulateKernels avx512 = ChooseKernels(InstructionSet::Avx512);
    static const AccumulateKernels avx2 = ChooseKernels(InstructionSet::Avx2);
    static const AccumulateKernels baseline = ChooseKernels(InstructionSet::Baseline);
    switch (limit) {
    case InstructionSet::Avx512:
        return avx512;
    case InstructionSet::Avx2:
        return avx2;
    case InstructionSet::Baseline:
        return baseline;
    default:
        return best;
    }
}

// Nothing in the rows first..last (gamma 5 * row degrees) of the columns C 0..180.
bool DarkRows(const IntensityTable& table, int first, int last)
{
    for (int g = first; g <= last; ++g) {
        for (int c = 0; c < kColumns; ++c) {
            if (table[g][c] != 0) {
                return false;
            }
        }
    }
    return true;
}

// Every C column of every row the same: the C angle plays no part.
bool RotationallySymmetric(const IntensityTable& table)
{
    for (const auto& row : table) {
        for (double value : row) {
            if (value != row[0]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

GridEvaluator::GridEvaluator(const TDadosProjecto& project, std::span<const TObjectoLuminaria> luminaires)
    : m_project(project)
{
    const double maintenance = MaintenanceScale(project.MaintenanceFactor);
    std::map<const TRefLuminaria*, int> tables;
    m_luminaires.reserve(luminaires.size());
    for (const TObjectoLuminaria& luminaire : luminaires) {
        const TRefLuminaria* ref = luminaire.Ref;
        if (ref == nullptr) {
            continue; // contributes nothing, as in the point rule
        }
        auto [it, added] = tables.emplace(ref, static_cast<int>(tables.size()));
        if (added) {
            for (int g = 0; g < kGammaRows; ++g) {
                for (int c = 0; c < kColumns; ++c) {
                    m_tables.push_back(ref->Intensities[g][c]);
                }
            }
        }
        PreparedLuminaire p;
        p.X = luminaire.X;
        p.Y = luminaire.Y;
        p.CentreZ = static_cast<double>(luminaire.Z) - ref->Data.CentreOffset / 1000.0;
        const double theta = luminaire.Angle * (std::numbers::pi / 180.0);
        p.Cos = std::cos(theta);
        p.Sin = std::sin(theta);
        if (p.Cos == p.Sin) {
            p.Sin -= 1e-6;
        }
        p.Scale = TotalFlux(ref->Data) / 1000 * maintenance;
        p.Table = it->second;
        p.Rotational = RotationallySymmetric(ref->Intensities);
        p.DarkAbove = DarkRows(ref->Intensities, 18, kGammaRows - 1);
        p.DarkBelow = DarkRows(ref->Intensities, 0, 18);
        m_luminaires.push_back(p);
    }
    // Single precision for pictures, each value paired with the one a row further down.
    const std::size_t cells = m_tables.size();
    m_floatTables.resize(2 * cells);
    for (std::size_t i = 0; i < cells; ++i) {
        const std::size_t g = i / kColumns % kGammaRows;
        m_floatTables[2 * i] = static_cast<float>(m_tables[i]);
        m_floatTables[2 * i + 1] = static_cast<float>(m_tables[g + 1 < kGammaRows ? i + kColumns : i]);
    }
    // The same intensities column by column, each column padded to kProfileStride.
    const std::size_t tableCount = m_tables.size() / (kGammaRows * kColumns);
    m_profiles.assign(tableCount * kColumns * kProfileStride, 0.0);
    for (std::size_t t = 0; t < tableCount; ++t) {
        for (int c = 0; c < kColumns; ++c) {
            for (int g = 0; g < kGammaRows; ++g) {
                m_profiles[(t * kColumns + std::size_t(c)) * kProfileStride + std::size_t(g)] =
                    m_tables[(t * kGammaRows + std::size_t(g)) * kColumns + std::size_t(c)];
            }
        }
    }
}

int GridEvaluator::ThreadCount(int requested)
{
    if (requested > 0) {
        return requested;
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool GridEvaluator::Unlit(const PreparedLuminaire& lum, int surface) const
{
    // With the light centre at or below the ceiling, every ceiling point reads only
    // gamma 90..180 (a point level with the centre counts as above it); with the
    // centre above the working plane, every working-plane point reads only gamma
    // 0..90. A luminaire dark there adds exactly 0 at every point, so leaving it out
    // keeps the sums unchanged.
    if (surface == Ceiling) {
        return lum.DarkAbove && lum.CentreZ <= static_cast<double>(m_project.Height);
    }
    if (surface == WorkPlane) {
        return lum.DarkBelow && lum.CentreZ > static_cast<double>(m_project.WorkPlaneHeight);
    }
    return false;
}

void GridEvaluator::EvaluateRow(const GridRequest& request, std::size_t row, const EvaluationOptions& options) const
{
    if (request.Surface >= WallA && request.Surface <= WallD && EvaluateWallRow(request, row, options)) {
        return;
    }
    const SurfaceNormal normal = NormalOf(m_project, request.Surface);
    const std::size_t count = request.A.size();
    const double b = request.B[row];
    double* out = request.Values.data() + row * count;

    alignas(64) double px[kBlock];
    alignas(64) double py[kBlock];
    alignas(64) double pz[kBlock];
    alignas(64) double acc[kBlock];
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t n = std::min<std::size_t>(kBlock, count - start);
        for (std::size_t q = 0; q < kBlock; ++q) {
            // A short last block repeats its last point; the copies are dropped.
            const SurfacePoint p = SurfacePointAt(m_project, request.Surface, request.A[start + std::min(q, n - 1)], b);
            px[q] = p.X;
            py[q] = p.Y;
            pz[q] = p.Z;
            acc[q] = 0;
        }
#if defined(__GNUC__) && defined(__x86_64__)
        if (options.Pictures && PictureKernels().General != nullptr && request.Surface >= 0 && request.Surface <= 5) {
            for (const PreparedLuminaire& lum : m_luminaires) {
                if (Unlit(lum, request.Surface)) {
                    continue;
                }
                (lum.Rotational ? PictureKernels().Rotational : PictureKernels().General)(
                    lum, m_floatTables.data() + 2 * lum.Table * kGammaRows * kColumns, normal, px, py, pz, acc);
            }
            std::copy_n(acc, n, out + start);
            continue;
        }
#endif
        if (request.Surface >= 0 && request.Surface <= 5) {
            const AccumulateKernels& kernels = Kernels(options.Vectors);
            for (const PreparedLuminaire& lum : m_luminaires) {
                if (Unlit(lum, request.Surface)) {
                    continue;
                }
                (lum.Rotational ? kernels.Rotational : kernels.General)(
                    lum, m_tables.data() + lum.Table * kGammaRows * kColumns, normal, px, py, pz, acc);
            }
        }
        std::copy_n(acc, n, out + start);
    }
}

const double* GridEvaluator::LineProfile(const PreparedLuminaire& lum, double x, double y, double nx, double ny,
                                         double* profile, WallLine& line) const
{
    const double dx = x - lum.X;
    const double dy = y - lum.Y;
    const double u = lum.Cos * dx + lum.Sin * dy;
    const double v = -lum.Sin * dx + lum.Cos * dy;
    line.R = std::sqrt(u * u + v * v);
    const double tx = std::fabs(dx) < 1e-4 ? 0.0 : dx;
    const double ty = std::fabs(dy) < 1e-4 ? 0.0 : dy;
    line.PlaneSquare = tx * tx + ty * ty;
    line.Numerator = tx * nx + ty * ny;

    const double* columns = m_profiles.data() + std::size_t(lum.Table) * kColumns * kProfileStride;
    if (lum.Rotational) {
        return columns; // every column the same
    }
    // The C angle as the point rule folds it into 0..180, C180 straight along +v.
    double cAngle = 90;
    if (std::fabs(v) >= 1e-10) {
        if (u == 0 && v > 0) {
            cAngle = 180;
        } else {
            const double c0 = std::atan(u / v) * kRadToDeg;
            cAngle = u > 0 ? 180 - c0 : (u < 0 && v > 0 ? c0 + 360 : c0);
            if (cAngle >= 180) {
                cAngle -= 180;
            }
        }
    }
    cAngle = cAngle > 0 ? (cAngle < 180 ? cAngle : 180) : 0;
    const int column = static_cast<int>(cAngle / 15);
    const int upperColumn = cAngle - 15.0 * column < 1e-6 ? column : column + 1;
    const double gap = (15.0 * upperColumn - cAngle) / 15;
    const double* lower = columns + std::size_t(column) * kProfileStride;
    const double* upper = columns + std::size_t(upperColumn) * kProfileStride;
    for (int g = 0; g < kGammaRows; ++g) {
        profile[g] = upper[g] - gap * (upper[g] - lower[g]);
    }
    return profile;
}

bool GridEvaluator::EvaluateWallRow(const GridRequest& request, std::size_t row, const EvaluationOptions& options) const
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (WallKernel(options.Vectors, false, false) == nullptr) {
        return false;
    }
    const SurfaceNormal normal = NormalOf(m_project, request.Surface);
    const std::size_t count = request.A.size();
    const double b = request.B[row];
    const SurfacePoint line = SurfacePointAt(m_project, request.Surface, request.A[0], b);
    double* out = request.Values.data() + row * count;

    // A whole line at a time (up to kLine points), so that the C step of each luminaire
    // is shared by as many points as possible.
    constexpr std::size_t kLine = 256;
    alignas(64) double pz[kLine];
    alignas(64) double acc[kLine];
    alignas(64) double profile[kProfileStride];
    for (std::size_t start = 0; start < count; start += kLine) {
        const std::size_t n = std::min(kLine, count - start);
        const int padded = static_cast<int>((n + 7) / 8 * 8);
        for (std::size_t q = 0; q < std::size_t(padded); ++q) {
            // A short last vector repeats its last point; the copies are dropped.
            pz[q] = SurfacePointAt(m_project, request.Surface, request.A[start + std::min(q, n - 1)], b).Z;
            acc[q] = 0;
        }
        for (const PreparedLuminaire& lum : m_luminaires) {
            WallLine wall;
            const double* intensities = LineProfile(lum, line.X, line.Y, normal.Nx, normal.Ny, profile, wall);
            WallKernel(options.Vectors, lum.DarkAbove, lum.DarkBelow)(lum, wall, intensities, normal.Coincident, pz,
                                                                      padded, acc);
        }
        std::copy_n(acc, n, out + start);
    }
    return true;
#else
    (void)request;
    (void)row;
    (void)options;
    return false;
#endif
}

Status GridEvaluator::Evaluate(std::span<const GridRequest> requests, const EvaluationOptions& options) const
{
    // One unit of work is one row of one request.
    std::vector<std::pair<std::size_t, std::size_t>> units;
    for (std::size_t r = 0; r < requests.size(); ++r) {
        const GridRequest& request = requests[r];
        if (request.Values.size() < request.A.size() * request.B.size()) {
            return Error{LV_TR("Calculation", "Espaço insuficiente para os valores da grelha.")};
        }
        if (request.A.empty()) {
            continue;
        }
        for (std::size_t p = 0; p < request.B.size(); ++p) {
            units.emplace_back(r, p);
        }
    }
    const auto total = static_cast<std::int64_t>(units.size());

    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> finished{0};
    std::atomic<bool> cancelled{false};
    auto work = [&](bool reporting) {
        while (!cancelled.load(std::memory_order_relaxed)) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= units.size()) {
                break;
            }
            EvaluateRow(requests[units[i].first], units[i].second, options);
            const std::int64_t done = finished.fetch_add(1, std::memory_order_relaxed) + 1;
            if (reporting && options.Progress != nullptr && !options.Progress->Report(done, total)) {
                cancelled.store(true, std::memory_order_relaxed);
            }
        }
    };

    const int threads = std::min<std::int64_t>(ThreadCount(options.Threads), std::max<std::int64_t>(total, 1));
    std::vector<std::thread> helpers;
    helpers.reserve(threads > 1 ? threads - 1 : 0);
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work, false);
        } catch (const std::system_error&) {
            break; // fewer threads: the same numbers, only slower
        }
    }
    work(true);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (cancelled.load()) {
        return Error{UiText("Calculation", kCalculationCancelled)};
    }
    if (options.Progress != nullptr) {
        options.Progress->Report(total, total); // all done: nothing left to cancel
    }
    return Done{};
}

} // namespace lumivar
