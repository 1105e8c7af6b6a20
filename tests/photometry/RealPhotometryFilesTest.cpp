// Makers' IES and EULUMDAT files as published (kept outside the repository, their
// licences differ from ours): every one is read or refused with a message naming the
// line, and each reference's flux agrees with a zonal integration of its own table.

#include "photometry/PhotometryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace lumivar {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> PhotometricFiles()
{
    std::vector<fs::path> files;
    const fs::path folder(LUMIVAR_REAL_PHOTOMETRY_DIR);
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (e.is_regular_file() && (ext == ".ies" || ext == ".ldt"))
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Flux of the table in lm per 1000 lm of lamp flux: each value stands for the zone of
// +-2.5 degrees of gamma (cut at the poles) and +-7.5 degrees of C around it.
double ZonalFlux(const IntensityTable& table)
{
    constexpr double degree = std::numbers::pi / 180;
    double flux = 0;
    for (int g = 0; g < kGammaRows; ++g) {
        const double from = std::max(0.0, 5.0 * g - 2.5) * degree;
        const double to = std::min(180.0, 5.0 * g + 2.5) * degree;
        for (int c = 0; c < kCPlanes; ++c)
            flux += table[g][c] * 15 * degree * (std::cos(from) - std::cos(to));
    }
    return flux;
}

// How far the reference's flux and its table's may differ: the 5-degree grid loses a
// little of narrow beams, and a few files hold what it cannot carry.
double Tolerance(const std::string& name)
{
    struct Exception {
        const char* Name;
        double Tolerance;
    };
    const Exception exceptions[] = {
        {"rpr_iesna91_269v.ies", 0.10}, // rings 4 degrees apart fall between the rows
        {"photviewer_isym3.ldt", 0.05}, // made-up values still bright at 90 degrees, where
        {"photviewer_isym0_baddc_neglamps.ldt", 0.05}, // the table stops: cut within a row
    };
    for (const Exception& e : exceptions)
        if (name == e.Name)
            return e.Tolerance;
    return 0.03;
}

TEST(RealPhotometryFiles, EveryFileReadsOrIsRefusedNamingItsLine)
{
    const std::vector<fs::path> files = PhotometricFiles();
    if (files.empty())
        GTEST_SKIP() << "no photometric files in " << LUMIVAR_REAL_PHOTOMETRY_DIR;
    int typeB = 0;
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        const Result<PhotometryFile> f = ReadPhotometryFile(path);
        if (name == "gldf_lampsets_badangles.ies") {
            // Every vertical angle reads 25: refused at the second one.
            ASSERT_FALSE(f) << name;
            EXPECT_NE(f.Message().find("linha 13: os ângulos verticais não são crescentes"), std::string::npos)
                << f.Message();
            continue;
        }
        ASSERT_TRUE(f) << name << ": " << f.Message();
        const double lampFlux = TotalFlux(f->Data);
        ASSERT_GT(lampFlux, 0) << name;
        const double declared = f->Data.Efficiency / 100.0 * lampFlux;
        const double integrated = ZonalFlux(f->Intensities) * lampFlux / 1000;
        const bool floodlight = f->Data.Characteristics[1].View().find("tipo B") != std::string_view::npos;
        typeB += floodlight ? 1 : 0;
        const double tolerance = floodlight ? 0.02 : Tolerance(name);
        EXPECT_NEAR(integrated, declared, tolerance * declared) << name;
    }
    EXPECT_EQ(typeB, 2);
}

} // namespace
} // namespace lumivar
