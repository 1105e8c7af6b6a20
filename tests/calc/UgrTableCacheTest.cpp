// Remembered glare tables: an edit of anything the table is computed from gives the
// table of the edited reference, never the one remembered for its former self; edits
// the table does not depend on are answered from memory.

#include "calc/UgrTableCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace lumivar {
namespace {

TRefLuminaria Luminaire()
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
            ref.Intensities[g][c] = g <= 18 ? 300.0 * std::pow(std::cos(gamma), 1.5) * (1.0 + 0.4 * along) : 20.0;
        }
    ref.GammaCount = kGammaRows;
    ref.CPlaneCount = kCPlanes;
    return ref;
}

UgrTable Fresh(const TRefLuminaria& ref, const UgrTableOptions& options)
{
    const Result<UgrTableResult> table = ComputeUgrTable(ref, options);
    EXPECT_TRUE(table) << (table ? std::string() : table.Message());
    return table ? table->AsReferenceTable() : UgrTable{};
}

struct Edit {
    const char* What;
    std::function<void(TRefLuminaria&)> Apply;
    bool ChangesTable; // false: the table does not depend on it, the look-up is a hit
};

TEST(UgrTableCache, AnEditedReferenceGetsItsOwnTable)
{
    const UgrTableOptions ownLamps{0.25, true};
    const std::vector<Edit> edits = {
        {"one intensity", [](TRefLuminaria& r) { r.Intensities[3][7] *= 1.5; }, true},
        {"body width", [](TRefLuminaria& r) { r.Data.WidthL = 600; }, true},
        {"round body", [](TRefLuminaria& r) { r.Data.DiameterD = 400; }, true},
        {"luminous area of its own",
         [](TRefLuminaria& r) {
             r.Luminous = LuminousArea{1.1, 0.25, 0, {}};
         },
         true},
        {"luminous side faces",
         [](TRefLuminaria& r) {
             r.Luminous = LuminousArea{1.2, 0.3, 0, {0.05, 0, 0, 0}};
         },
         true},
        {"light output ratio", [](TRefLuminaria& r) { r.Data.Efficiency = 55; }, true},
        {"lamp flux", [](TRefLuminaria& r) { r.Data.LampFlux[0] = 3300; }, true},
        {"a second lamp kind",
         [](TRefLuminaria& r) {
             r.Data.LampKindCount = 2;
             r.Data.LampCount[1] = 1;
             r.Data.LampFlux[1] = 900;
         },
         true},
        {"name", [](TRefLuminaria& r) { r.Data.Reference = "OUTRA"; }, false},
        {"stored table", [](TRefLuminaria& r) { r.UGRTable[0][0] = 18; }, false},
    };
    for (const Edit& edit : edits) {
        UgrTableCache cache;
        const TRefLuminaria before = Luminaire();
        ASSERT_TRUE(cache.Table(before, ownLamps));
        TRefLuminaria after = before;
        edit.Apply(after);
        const Result<UgrTableResult> remembered = cache.Table(after, ownLamps);
        ASSERT_TRUE(remembered) << edit.What;
        EXPECT_EQ(remembered->AsReferenceTable(), Fresh(after, ownLamps)) << edit.What;
        EXPECT_EQ(cache.Hits(), edit.ChangesTable ? 0u : 1u) << edit.What;
        if (edit.ChangesTable) {
            EXPECT_NE(remembered->AsReferenceTable(), Fresh(before, ownLamps)) << edit.What;
        }
        // And back: the first reference still finds its own table.
        EXPECT_EQ(cache.Table(before, ownLamps)->AsReferenceTable(), Fresh(before, ownLamps)) << edit.What;
    }
}

TEST(UgrTableCache, OptionsArePartOfWhatIsRemembered)
{
    UgrTableCache cache;
    TRefLuminaria ref = Luminaire();
    const std::vector<UgrTableOptions> options = {{0.25, false}, {0.25, true}, {1.0, false}, {1.0, true}};
    for (const UgrTableOptions& o : options)
        EXPECT_EQ(cache.Table(ref, o)->AsReferenceTable(), Fresh(ref, o)) << o.Shr << ' ' << o.LampFlux;
    EXPECT_EQ(cache.Misses(), options.size());
    // For 1000 lm the lamps do not matter; for the luminaire's own lamps they do.
    ref.Data.LampFlux[0] = 5000;
    EXPECT_EQ(cache.Table(ref, {0.25, false})->AsReferenceTable(), Fresh(ref, {0.25, false}));
    EXPECT_EQ(cache.Hits(), 1u);
    EXPECT_EQ(cache.Table(ref, {0.25, true})->AsReferenceTable(), Fresh(ref, {0.25, true}));
    EXPECT_EQ(cache.Hits(), 1u);
}

TEST(UgrTableCache, KeepsTheMostRecentlyUsedAndNoFailures)
{
    UgrTableCache cache(2);
    std::vector<TRefLuminaria> refs(3, Luminaire());
    refs[1].Data.Efficiency = 60;
    refs[2].Data.Efficiency = 50;
    ASSERT_TRUE(cache.Table(refs[0]));
    ASSERT_TRUE(cache.Table(refs[1]));
    ASSERT_TRUE(cache.Table(refs[0])); // now the most recent
    ASSERT_TRUE(cache.Table(refs[2])); // pushes out refs[1]
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Hits(), 1u);
    ASSERT_TRUE(cache.Table(refs[0]));
    EXPECT_EQ(cache.Hits(), 2u);
    ASSERT_TRUE(cache.Table(refs[1]));
    EXPECT_EQ(cache.Misses(), 4u);

    // A luminaire without luminous area has no table; the sentence why is given each time.
    cache.Clear();
    TRefLuminaria dark = Luminaire();
    dark.Data.LengthC = 0;
    dark.Data.WidthL = 0;
    for (int i = 0; i < 2; ++i) {
        const Result<UgrTableResult> none = cache.Table(dark);
        ASSERT_FALSE(none);
        EXPECT_EQ(none.Message(), ComputeUgrTable(dark).Message());
    }
    EXPECT_EQ(cache.Size(), 0u);
}

} // namespace
} // namespace lumivar
