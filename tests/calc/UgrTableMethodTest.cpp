// The standard glare rating table: its flux transfer against CIE 190's published
// transfer factors, the position index against CIE 117's table, the symmetries a
// table must show, and every real photometric file.

#include "calc/UgrTableMethod.h"
#include "calc/RectangleFormFactors.h"
#include "photometry/PhotometryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace lumivar {
namespace {

namespace fs = std::filesystem;

// A downlight-like distribution: I = 300 cos^1.5(gamma) cd/klm below, some light above,
// scaled by elongation in C to make crosswise and endwise differ where asked.
TRefLuminaria TestLuminaire(double c90Factor = 1.0)
{
    TRefLuminaria ref;
    ref.Data.LampKindCount = 1;
    ref.Data.LampCount[0] = 2;
    ref.Data.LampFlux[0] = 2500;
    ref.Data.Efficiency = 70;
    ref.Data.LengthC = 1200;
    ref.Data.WidthL = 300;
    for (int g = 0; g < kGammaRows; ++g)
        for (int c = 0; c < kCPlanes; ++c) {
            const double gamma = 5.0 * g * std::numbers::pi / 180.0;
            const double along = std::abs(std::sin(15.0 * c * std::numbers::pi / 180.0));
            const double shape = 1.0 + (c90Factor - 1.0) * along;
            ref.Intensities[g][c] = g <= 18 ? 300.0 * std::pow(std::cos(gamma), 1.5) * shape : 20.0;
        }
    ref.GammaCount = kGammaRows;
    ref.CPlaneCount = kCPlanes;
    return ref;
}

// CIE 190:2010 Table 5: F_T,FW, F_T,WW-1 and F_T,CW of every room for the brightest and the
// darkest reflectance sets, and all five sets of the room 4H x 8H, to the table's three decimals.
TEST(UgrTableMethod, TransferFactorsReproduceThePublishedOnes)
{
    const double bright[kUgrRows][3] = {
        {0.220, 0.422, 0.646}, {0.199, 0.376, 0.571}, {0.187, 0.351, 0.531}, {0.174, 0.322, 0.488},
        {0.167, 0.307, 0.466}, {0.160, 0.290, 0.443}, {0.187, 0.351, 0.531}, {0.158, 0.295, 0.439},
        {0.142, 0.265, 0.389}, {0.124, 0.230, 0.335}, {0.115, 0.211, 0.307}, {0.105, 0.190, 0.279},
        {0.115, 0.211, 0.307}, {0.094, 0.175, 0.247}, {0.083, 0.155, 0.215}, {0.071, 0.133, 0.183},
        {0.105, 0.190, 0.279}, {0.083, 0.153, 0.216}, {0.071, 0.133, 0.183}};
    const double dark[kUgrRows][3] = {
        {0.157, 0.181, 0.227}, {0.141, 0.162, 0.203}, {0.132, 0.151, 0.190}, {0.123, 0.139, 0.176},
        {0.118, 0.132, 0.169}, {0.113, 0.124, 0.161}, {0.132, 0.151, 0.190}, {0.112, 0.128, 0.159},
        {0.100, 0.115, 0.142}, {0.087, 0.101, 0.124}, {0.081, 0.092, 0.114}, {0.074, 0.083, 0.104},
        {0.081, 0.092, 0.114}, {0.066, 0.077, 0.092}, {0.058, 0.069, 0.081}, {0.049, 0.059, 0.069},
        {0.074, 0.083, 0.104}, {0.058, 0.067, 0.081}, {0.049, 0.059, 0.069}};
    const auto expectFactors = [](const UgrTransferFactors& t, const double(&published)[3], const char* what) {
        EXPECT_NEAR(t.FloorToWalls, published[0], 0.0005) << what;
        EXPECT_NEAR(t.WallsToWalls, published[1], 0.0005) << what;
        EXPECT_NEAR(t.CeilingToWalls, published[2], 0.0005) << what;
    };
    for (std::size_t r = 0; r < kUgrRows; ++r) {
        expectFactors(TransferFactors(kUgrRooms[r], kUgrReflectanceSets[0]), bright[r], "0.7/0.5/0.2");
        expectFactors(TransferFactors(kUgrRooms[r], kUgrReflectanceSets[4]), dark[r], "0.3/0.3/0.2");
    }
    const double room4x8[5][3] = {{0.115, 0.211, 0.307},
                                  {0.106, 0.117, 0.283},
                                  {0.100, 0.187, 0.211},
                                  {0.093, 0.104, 0.196},
                                  {0.081, 0.092, 0.114}};
    for (std::size_t s = 0; s < 5; ++s)
        expectFactors(TransferFactors({4, 8}, kUgrReflectanceSets[s]), room4x8[s], "4H x 8H");
}

// CIE 190:2010's worked example (its section 5): the luminaire of its Table 7, intensities
// in cd per 1000 lm of lamp flux for gamma 0 ... 90 degrees in the C planes 0 ... 90 (the
// other quadrants mirror them), nothing upwards, a flat luminous area of 1000 mm x 316 mm
// (the length along C90). Transcribed, with the example's results, in the public
// repository patrickjamesbenson/ControlStack_Runtime (tests/lab-kernel/iesUgrCie190.test.js).
IntensityTable Cie190ExampleIntensities()
{
    const double table7[19][7] = {{264, 264, 264, 264, 264, 264, 264},
                                  {264, 265, 264, 265, 264, 263, 264},
                                  {258, 257, 258, 260, 262, 261, 260},
                                  {258, 257, 255, 255, 256, 258, 257},
                                  {242, 244, 246, 249, 249, 251, 250},
                                  {216, 218, 223, 232, 238, 240, 240},
                                  {193, 194, 197, 208, 222, 231, 232},
                                  {178, 179, 181, 182, 194, 214, 217},
                                  {158, 160, 162, 167, 171, 189, 204},
                                  {136, 135, 140, 145, 153, 163, 184},
                                  {114, 115, 118, 123, 130, 143, 152},
                                  {92, 94, 99, 105, 111, 119, 125},
                                  {72, 73, 77, 86, 92, 99, 101},
                                  {54, 55, 59, 65, 75, 79, 79},
                                  {44, 44, 43, 47, 55, 61, 60},
                                  {27, 29, 34, 33, 36, 44, 43},
                                  {22, 21, 20, 18, 21, 25, 25},
                                  {14, 14, 13, 12, 8, 8, 9},
                                  {5, 5, 4, 3, 1, 0, 0}};
    IntensityTable t{};
    for (int g = 0; g < 19; ++g)
        for (int c = 0; c < kCPlanes; ++c) {
            int plane = (15 * c) % 360;
            if (plane > 180)
                plane = 360 - plane;
            if (plane > 90)
                plane = 180 - plane;
            t[std::size_t(g)][std::size_t(c)] = table7[g][plane / 15];
        }
    return t;
}

// The example's results for the room 2H x 4H with reflectances 0.7 / 0.5 / 0.2 at the
// spacing CIE 190 presents (1 H), per 1000 lm: crosswise 11.0, endwise 13.1; E_WID
// 27.37 lx, so Lb = 8.71 cd/m2; F_DF 0.390 and F_DW 0.260 (the last two as quoted from the
// example in the public repository 123VincentB/eulumdat-ugr, CONTEXT_eulumdat-ugr.md).
// Our zonal fluxes of the table come out 0.2 % above the example's worksheet (651.5
// against 650.1 lm downwards; it does not say how it integrates), which moves F_DF and Lb
// in their third figure but no rating at its first decimal.
TEST(UgrTableMethod, ReproducesTheWorkedExampleOfCie190)
{
    const IntensityTable intensities = Cie190ExampleIntensities();
    LuminousArea area;
    area.Length = 1.0;
    area.Width = 0.316;
    TDadosLuminaria data; // no light output ratio: the table is per 1000 lm of lamp flux already

    const UgrRoomSize room{2, 4};
    const UgrFluxFractions first = FirstFluxFractions(intensities, data.Efficiency, room);
    EXPECT_NEAR(first.Floor, 0.390, 0.0015);
    EXPECT_NEAR(first.Walls, 0.260, 0.0015);
    EXPECT_EQ(first.Ceiling, 0);
    EXPECT_NEAR(UgrBackgroundLuminance(first, room, kUgrReflectanceSets[0], 1.0), 27.37 / std::numbers::pi, 0.02);

    const Result<UgrTableResult> t = ComputeUgrTable(intensities, area, data, {1.0, false});
    ASSERT_TRUE(t) << t.Message();
    const std::size_t row = 2; // 2H x 4H
    ASSERT_EQ(kUgrRooms[row].X, 2);
    ASSERT_EQ(kUgrRooms[row].Y, 4);
    EXPECT_NEAR(*t->Crosswise[row][0], 11.0, 0.05); // the published value's rounding
    EXPECT_NEAR(*t->Endwise[row][0], 13.1, 0.05);

    // The same luminaire as a maker would publish it: an EULUMDAT file with two planes of
    // symmetry (C0-C90 stored), 1000 lm of lamp flux and its light output ratio (65 %).
    std::string ldt = "Example\n1\n4\n24\n15\n19\n5\n\nexample\nexample\nexample.ldt\n\n"
                      "1000\n316\n50\n1000\n316\n0\n0\n0\n0\n100\n65\n1\n0\n1\n1\nlamp\n1000\n\n\n50\n";
    for (int i = 0; i < 10; ++i)
        ldt += "0.5\n";
    for (int c = 0; c < 24; ++c)
        ldt += std::to_string(15 * c) + "\n";
    for (int g = 0; g < 19; ++g)
        ldt += std::to_string(5 * g) + "\n";
    for (int c = 0; c <= 6; ++c)
        for (int g = 0; g < 19; ++g)
            ldt += std::to_string(intensities[std::size_t(g)][std::size_t(c)]) + "\n";
    const Result<PhotometryFile> file = ReadPhotometryBytes(Bytes(ldt.begin(), ldt.end()), ".ldt", "example.ldt");
    ASSERT_TRUE(file) << file.Message();
    const Result<UgrTableResult> fromFile =
        ComputeUgrTable(file->Intensities, file->LuminousAreaOrSize(), file->Data, {1.0, false});
    ASSERT_TRUE(fromFile) << fromFile.Message();
    EXPECT_NEAR(*fromFile->Crosswise[row][0], 11.0, 0.05);
    EXPECT_NEAR(*fromFile->Endwise[row][0], 13.1, 0.05);
}

// CIE 190's Table 4 factors give the floor's share of a luminaire's downward flux. For a
// diffuse (cos gamma) distribution that share is exact: the mean over the luminaires of
// the spacing 1 H array of each one's configuration factor to the floor, one H below.
// The table's factors, applied to 10 degree zones, come within 0.65 % of the flux of it
// in every room; the factors of another room of the same room index would not (4H x 3H
// with those of 2H x 12H: 0.84 %).
TEST(UgrTableMethod, FloorShareOfEveryRoomMatchesTheExactOneForADiffuseLuminaire)
{
    IntensityTable lambertian{};
    for (int g = 0; g <= 18; ++g)
        lambertian[std::size_t(g)].fill(std::cos(5.0 * g * std::numbers::pi / 180));
    for (const UgrRoomSize& room : kUgrRooms) {
        const AxisRectangle floor{2, 1, 0, 0, room.X, 0, room.Y};
        double exact = 0;
        int count = 0;
        for (double x = 0.5; x < room.X; x += 1)
            for (double y = 0.5; y < room.Y; y += 1, ++count)
                exact += PointRectangleFormFactor({x, y, 1}, {0, 0, -1}, floor);
        exact /= count;
        const UgrFluxFractions first = FirstFluxFractions(lambertian, 100, room);
        EXPECT_NEAR(first.Floor, exact, 0.0065) << room.X << "H x " << room.Y << "H";
        EXPECT_NEAR(first.Floor + first.Walls, 1.0, 1e-12);
    }
}

// CIE 117:1995 Table 4.1 entries (H/R, T/R, p) across the table's range, and points
// between them interpolated; the table's gaps (high H/R close to the line of sight) and
// its edges leave a luminaire out.
TEST(UgrTableMethod, PositionIndexFollowsTheTabulatedOne)
{
    const double entries[][3] = {{0.0, 0.0, 1.00}, {0.5, 0.0, 2.86},  {1.0, 0.0, 7.00},  {1.5, 0.0, 13.15},
                                 {0.0, 1.0, 2.11}, {0.5, 1.0, 3.91},  {1.0, 1.0, 7.00},  {1.9, 1.0, 16.00},
                                 {0.3, 2.0, 4.90}, {1.2, 2.0, 10.40}, {0.5, 3.0, 6.60},  {1.0, 3.0, 9.70},
                                 {0.2, 0.5, 1.82}, {0.8, 1.5, 6.80},  {1.4, 0.5, 10.50}, {0.1, 2.5, 4.50}};
    for (const auto& e : entries)
        EXPECT_NEAR(GuthPositionIndex(e[0], e[1]), e[2], 1e-9) << e[0] << " " << e[1];
    EXPECT_NEAR(GuthPositionIndex(0.55, 0.0), (2.86 + 3.50) / 2, 1e-9);
    EXPECT_NEAR(GuthPositionIndex(0.5, 0.05), (2.86 + 2.75) / 2, 1e-9);
    EXPECT_TRUE(InPositionIndexTable(1.7, 0.0));
    EXPECT_FALSE(InPositionIndexTable(1.9, 0.5));
    EXPECT_TRUE(InPositionIndexTable(1.9, 1.0));
    EXPECT_FALSE(InPositionIndexTable(0.5, 3.1));
    EXPECT_FALSE(InPositionIndexTable(1.75, 0.0)); // next to a gap
    // The table rises smoothly: no value stands out by more than 0.3 from the mean of its
    // neighbours along T/R (the printed 7.50 at H/R 0.6, T/R 2.7 did by 0.46).
    for (int h = 0; h <= 19; ++h)
        for (int t = 1; t < 30; ++t) {
            const double hr = h / 10.0;
            if (!InPositionIndexTable(hr, (t - 1) / 10.0) || !InPositionIndexTable(hr, (t + 1) / 10.0))
                continue;
            const double mean = (GuthPositionIndex(hr, (t - 1) / 10.0) + GuthPositionIndex(hr, (t + 1) / 10.0)) / 2;
            EXPECT_NEAR(GuthPositionIndex(hr, t / 10.0), mean, 0.3) << "H/R " << hr << ", T/R " << t / 10.0;
        }
    EXPECT_EQ(GuthPositionIndex(2.5, 1.0), 0);
}

// CIE 190:2010 Table 2: the luminaires of its standard array (spacing 1 H, H = 2 m above
// the eye) at xT across and yR along the line of sight, each with the factor
// K = pi / (4 D^2 p^2) (D in metres) that carries its position index into the rating, or
// none where the luminaire is not counted (its H/R or T/R outside CIE 117's table). As
// transcribed in the public repository patrickjamesbenson/ControlStack_Runtime
// (packages/lab-kernel/ies-toolkit/iesUgrCie190.js). Our position index, interpolated in
// CIE 117's table, gives every K to its last printed digit.
TEST(UgrTableMethod, PositionIndexGivesTheFactorsOfCie190Table2)
{
    struct Column {
        double XT;
        std::vector<std::pair<double, double>> YRAndK; // K 0: not counted
    };
    const Column table2[] = {
        {0.5,
         {{{0.5, 0},
           {1.5, 0.00412},
           {2.5, 0.00541},
           {3.5, 0.00473},
           {4.5, 0.00386},
           {5.5, 0.00308},
           {6.5, 0.00243},
           {7.5, 0.00197},
           {8.5, 0.00163},
           {9.5, 0.00137},
           {10.5, 0.00116},
           {11.5, 0.00100}}}},
        {1.5,
         {{{0.5, 0},
           {1.5, 0.00155},
           {2.5, 0.00294},
           {3.5, 0.00329},
           {4.5, 0.00292},
           {5.5, 0.00249},
           {6.5, 0.00209},
           {7.5, 0.00177},
           {8.5, 0.00150},
           {9.5, 0.00129},
           {10.5, 0.00111},
           {11.5, 0.00097}}}},
        {2.5,
         {{{0.5, 0},
           {1.5, 0.00053},
           {2.5, 0.00119},
           {3.5, 0.00166},
           {4.5, 0.00183},
           {5.5, 0.00176},
           {6.5, 0.00159},
           {7.5, 0.00140},
           {8.5, 0.00124},
           {9.5, 0.00109},
           {10.5, 0.00096},
           {11.5, 0.00084}}}},
        {3.5,
         {{{0.5, 0},
           {1.5, 0.00024},
           {2.5, 0.00053},
           {3.5, 0.00083},
           {4.5, 0.00105},
           {5.5, 0.00115},
           {6.5, 0.00113},
           {7.5, 0.00106},
           {8.5, 0.00099},
           {9.5, 0.00090},
           {10.5, 0.00081},
           {11.5, 0.00073}}}},
        {4.5,
         {{{0.5, 0},
           {1.5, 0.00015},
           {2.5, 0.00027},
           {3.5, 0.00045},
           {4.5, 0.00059},
           {5.5, 0.00072},
           {6.5, 0.00077},
           {7.5, 0.00078}}}},
        {5.5,
         {{{0.5, 0},
           {1.5, 0},
           {2.5, 0.00017},
           {3.5, 0.00026},
           {4.5, 0.00036},
           {5.5, 0.00044},
           {6.5, 0.00052},
           {7.5, 0.00056}}}},
    };
    int counted = 0;
    for (const Column& column : table2)
        for (const auto& [yR, k] : column.YRAndK) {
            const double hOverR = 1 / yR, tOverR = column.XT / yR;
            if (k == 0) {
                EXPECT_FALSE(InPositionIndexTable(hOverR, tOverR)) << column.XT << " " << yR;
                continue;
            }
            ASSERT_TRUE(InPositionIndexTable(hOverR, tOverR)) << column.XT << " " << yR;
            const double d2 = 4 * (column.XT * column.XT + yR * yR + 1);
            const double p = GuthPositionIndex(hOverR, tOverR);
            EXPECT_NEAR(std::numbers::pi / (4 * d2 * p * p), k, 0.000005) << column.XT << " " << yR;
            ++counted;
        }
    EXPECT_EQ(counted, 57);
}

TEST(UgrTableMethod, RotationallySymmetricLuminaireLooksTheSameBothWays)
{
    TRefLuminaria ref = TestLuminaire();
    ref.Data.LengthC = ref.Data.WidthL = 0;
    ref.Data.DiameterD = 400;
    for (const double shr : {0.25, 1.0}) {
        const Result<UgrTableResult> t = ComputeUgrTable(ref, {shr, false});
        ASSERT_TRUE(t) << t.Message();
        for (std::size_t r = 0; r < kUgrRows; ++r)
            for (std::size_t s = 0; s < 5; ++s) {
                ASSERT_TRUE(t->Crosswise[r][s].has_value());
                EXPECT_NEAR(*t->Crosswise[r][s], *t->Endwise[r][s], 1e-9) << r << " " << s;
            }
    }
}

TEST(UgrTableMethod, TurningTheLuminaireSwapsCrosswiseAndEndwise)
{
    const TRefLuminaria ref = TestLuminaire(1.6);
    TRefLuminaria turned = ref;
    for (int g = 0; g < kGammaRows; ++g)
        for (int c = 0; c < kCPlanes; ++c)
            turned.Intensities[g][c] = ref.Intensities[g][(c + 6) % kCPlanes];
    std::swap(turned.Data.LengthC, turned.Data.WidthL);
    const Result<UgrTableResult> a = ComputeUgrTable(ref);
    const Result<UgrTableResult> b = ComputeUgrTable(turned);
    ASSERT_TRUE(a && b);
    bool differs = false;
    for (std::size_t r = 0; r < kUgrRows; ++r)
        for (std::size_t s = 0; s < 5; ++s) {
            EXPECT_NEAR(*a->Crosswise[r][s], *b->Endwise[r][s], 1e-9);
            EXPECT_NEAR(*a->Endwise[r][s], *b->Crosswise[r][s], 1e-9);
            differs = differs || std::abs(*a->Crosswise[r][s] - *a->Endwise[r][s]) > 0.5;
        }
    EXPECT_TRUE(differs) << "the test luminaire should look different crosswise and endwise";
}

TEST(UgrTableMethod, LampFluxShiftsEveryValueByItsLogarithm)
{
    const TRefLuminaria ref = TestLuminaire();
    const Result<UgrTableResult> base = ComputeUgrTable(ref, {0.25, false});
    const Result<UgrTableResult> own = ComputeUgrTable(ref, {0.25, true});
    ASSERT_TRUE(base && own);
    EXPECT_EQ(base->FluxBasis, 1000);
    EXPECT_EQ(own->FluxBasis, 5000);
    for (std::size_t r = 0; r < kUgrRows; ++r)
        EXPECT_NEAR(*own->Crosswise[r][0] - *base->Crosswise[r][0], 8 * std::log10(5.0), 1e-9);
    // Brighter walls and ceiling lower the rating; a larger room (more luminaires in view) raises it.
    EXPECT_LT(*base->Crosswise[10][0], *base->Crosswise[10][4]);
    EXPECT_LT(*base->Crosswise[0][0], *base->Crosswise[10][0]);
}

TEST(UgrTableMethod, LuminairesThatCannotHaveATableSayWhy)
{
    TRefLuminaria noArea = TestLuminaire();
    noArea.Data.LengthC = noArea.Data.WidthL = 0;
    const Result<UgrTableResult> a = ComputeUgrTable(noArea);
    ASSERT_FALSE(a);
    EXPECT_NE(a.Message().find("área luminosa"), std::string::npos);

    TRefLuminaria upOnly = TestLuminaire();
    for (int g = 0; g <= 18; ++g)
        upOnly.Intensities[g].fill(0);
    const Result<UgrTableResult> b = ComputeUgrTable(upOnly);
    ASSERT_FALSE(b);
    EXPECT_NE(b.Message().find("para baixo"), std::string::npos);

    TRefLuminaria noLamps = TestLuminaire();
    noLamps.Data.LampFlux.fill(0);
    EXPECT_TRUE(ComputeUgrTable(noLamps, {0.25, false}));
    EXPECT_FALSE(ComputeUgrTable(noLamps, {0.25, true}));
}

Result<UgrTableResult> TableOfFile(const fs::path& path, const UgrTableOptions& options = {})
{
    const Result<PhotometryFile> f = ReadPhotometryFile(path);
    if (!f)
        return Error{f.Message()};
    return ComputeUgrTable(f->Intensities, f->LuminousAreaOrSize(), f->Data, options);
}

// Our sample luminaires as EULUMDAT and as IES: with the same luminous area their tables
// agree to the table's rounding. (The files' own luminous areas differ: the IES opening of
// LV-BW1200 has luminous sides 80 mm high, the EULUMDAT file a 1150 x 250 mm bottom only.)
TEST(UgrTableMethod, SameLuminaireAsIesAndEulumdatGivesTheSameTable)
{
    for (const char* name : {"LV-BW1200", "LV-DL150", "LV-PE400"}) {
        const fs::path base = fs::path(LUMIVAR_DATA_DIR) / "Aparelhos" / name;
        const Result<PhotometryFile> ldt = ReadPhotometryFile(base.string() + ".ldt");
        const Result<PhotometryFile> ies = ReadPhotometryFile(base.string() + ".ies");
        ASSERT_TRUE(ldt && ies) << name;
        const LuminousArea area = ldt->LuminousAreaOrSize();
        for (const double shr : {0.25, 1.0}) {
            const Result<UgrTableResult> a = ComputeUgrTable(ldt->Intensities, area, ldt->Data, {shr, true});
            const Result<UgrTableResult> b = ComputeUgrTable(ies->Intensities, area, ies->Data, {shr, true});
            ASSERT_TRUE(a && b) << name;
            for (std::size_t r = 0; r < kUgrRows; ++r)
                for (std::size_t s = 0; s < 5; ++s) {
                    EXPECT_NEAR(*a->Crosswise[r][s], *b->Crosswise[r][s], 0.1) << name << " " << r << " " << s;
                    EXPECT_NEAR(*a->Endwise[r][s], *b->Endwise[r][s], 0.1) << name << " " << r << " " << s;
                }
        }
    }
}

// Every real file with a luminous area and downward light gets a table of plausible
// ratings; the others are refused with their reason.
TEST(UgrTableMethod, RealFilesGetATableOrAReason)
{
    const fs::path folder(LUMIVAR_REAL_PHOTOMETRY_DIR);
    if (!fs::exists(folder))
        GTEST_SKIP() << "no photometric files in " << folder;
    int tables = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".ies" && ext != ".ldt")
            continue;
        const Result<PhotometryFile> f = ReadPhotometryFile(e.path());
        if (!f)
            continue; // refused by its reader: RealPhotometryFilesTest covers that
        const Result<UgrTableResult> t = TableOfFile(e.path());
        const LuminousArea area = f->LuminousAreaOrSize();
        const bool hasArea = area.BottomArea() > 0 || area.SideHeights != std::array<double, 4>{};
        if (!t) {
            EXPECT_FALSE(t.Message().empty());
            EXPECT_TRUE(!hasArea || t.Message().find("para baixo") != std::string::npos)
                << e.path().filename() << ": " << t.Message();
            continue;
        }
        EXPECT_TRUE(hasArea) << e.path().filename();
        ++tables;
        for (std::size_t r = 0; r < kUgrRows; ++r)
            for (std::size_t s = 0; s < 5; ++s)
                for (const auto& v : {t->Crosswise[r][s], t->Endwise[r][s]})
                    if (v) {
                        EXPECT_TRUE(std::isfinite(*v)) << e.path().filename();
                        EXPECT_GT(*v, -10) << e.path().filename();
                        EXPECT_LT(*v, 60) << e.path().filename();
                    }
    }
    EXPECT_GE(tables, 10);
}

} // namespace
} // namespace lumivar
