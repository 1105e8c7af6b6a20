#include "calc/ComplianceCheck.h"
#include "calc/CalcFixtures.h"
#include "calc/Illuminance.h"
#include "calc/ProjectRequirements.h"
#include "calc/TaskChoice.h"
#include "photometry/LampColour.h"
#include "photometry/PhotometryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace lumivar {
namespace {

using testing::Place;
using testing::TestRoom;
using testing::UniformReference;

// Stored results of a calculated room: direct averages and minima, a uniform reflected
// part, per surface.
struct ResultSet {
    const char* Name;
    double PlaneAverage, PlaneMinimum;
    double WallAverage, WallMinimum; // wall B; the other walls are brighter and even
    double CeilingAverage, CeilingMinimum;
    std::optional<double> Ugr;
    std::optional<int> Ra; // of the second reference; none: its file states none
};

ProjectDocument Calculated(const ResultSet& set)
{
    ProjectDocument doc;
    doc.ProjectData = TestRoom();
    TResultadosCalculo& r = doc.ProjectData.Results;
    r.DirectDone = 1;
    r.IndirectDone = 1;
    const auto put = [&](int surface, double average, double minimum) {
        r.Surfaces[std::size_t(surface)].Average = average - 20;
        r.Surfaces[std::size_t(surface)].Minimum = minimum - 20;
        r.Surfaces[std::size_t(surface)].Indirect = 20;
    };
    put(WorkPlane, set.PlaneAverage, set.PlaneMinimum);
    put(Ceiling, set.CeilingAverage, set.CeilingMinimum);
    for (int w : {WallA, WallC, WallD})
        put(w, 400, 300);
    put(WallB, set.WallAverage, set.WallMinimum);
    for (int k = 0; k < 2; ++k) {
        auto ref = UniformReference();
        ref->Data.Reference = k == 0 ? "A" : "B";
        ref->Quantity = 2;
        if (k == 0)
            ref->Data.Notes[0] = ColourRenderingNote(90);
        else if (set.Ra)
            ref->Data.Notes[0] = ColourRenderingNote(*set.Ra);
        doc.LuminaireRefs.push_back(std::move(ref));
    }
    return doc;
}

TaskRequirements Office() // 500 lx, 0.60, UGR 19, Ra 80, walls 150, ceiling 100
{
    TaskRequirements t;
    t.Em = 500;
    t.U0 = 0.6;
    t.Rugl = 19;
    t.Ra = 80;
    t.EmWall = 150;
    t.U0Wall = 0.1;
    t.EmCeiling = 100;
    t.U0Ceiling = 0.1;
    return t;
}

TaskRequirements Corridor() // 100 lx, 0.40, UGR 28, Ra 40
{
    TaskRequirements t;
    t.Em = 100;
    t.U0 = 0.4;
    t.Rugl = 28;
    t.Ra = 40;
    return t;
}

// Each result set fails exactly the rows named, under each profile.
TEST(ComplianceCheck, ProfilesAgainstResultSets)
{
    const ResultSet sets[] = {
        {"good", 540, 380, 200, 100, 150, 80, 17.6, 85},
        {"dim plane", 499.4, 380, 200, 100, 150, 80, 17.6, 85},
        {"patchy plane", 540, 320, 200, 100, 150, 80, 17.6, 85},
        {"glare", 540, 380, 200, 100, 150, 80, 19.1, 85},
        {"low Ra", 540, 380, 200, 100, 150, 80, 17.6, 70},
        {"dark wall", 540, 380, 140, 100, 150, 80, 17.6, 85},
        {"patchy wall", 540, 380, 200, 10, 150, 80, 17.6, 85},
        {"dark ceiling", 540, 380, 200, 100, 90, 80, 17.6, 85},
        {"patchy ceiling", 540, 380, 200, 100, 150, 12, 17.6, 85},
        {"unknown Ra", 540, 380, 200, 100, 150, 80, 17.6, std::nullopt},
        {"no UGR", 540, 380, 200, 100, 150, 80, std::nullopt, 85},
        {"dark everywhere", 90, 30, 20, 1, 10, 1, 29, 30},
    };
    // Per profile and set: the rows that fail ("!") and the rows not judged ("?").
    struct Expect {
        const char* Profile;
        const char* Set;
        std::map<CheckQuantity, char> Rows;
        CheckVerdict Verdict;
    };
    using Q = CheckQuantity;
    const Expect expectations[] = {
        {"office", "good", {}, CheckVerdict::Complies},
        {"office", "dim plane", {{Q::Em, '!'}}, CheckVerdict::Fails},
        {"office", "patchy plane", {{Q::U0, '!'}}, CheckVerdict::Fails},
        {"office", "glare", {{Q::Ugr, '!'}}, CheckVerdict::Fails},
        {"office", "low Ra", {{Q::Ra, '!'}}, CheckVerdict::Fails},
        {"office", "dark wall", {{Q::EmWall, '!'}}, CheckVerdict::Fails},
        {"office", "patchy wall", {{Q::U0Wall, '!'}}, CheckVerdict::Fails},
        {"office", "dark ceiling", {{Q::EmCeiling, '!'}}, CheckVerdict::Fails},
        {"office", "patchy ceiling", {{Q::U0Ceiling, '!'}}, CheckVerdict::Fails},
        {"office", "unknown Ra", {{Q::Ra, '?'}}, CheckVerdict::Incomplete},
        {"office", "no UGR", {{Q::Ugr, '?'}}, CheckVerdict::Incomplete},
        {"corridor", "good", {}, CheckVerdict::Complies},
        {"corridor", "dim plane", {}, CheckVerdict::Complies},
        {"corridor", "low Ra", {}, CheckVerdict::Complies},
        {"corridor", "unknown Ra", {{Q::Ra, '?'}}, CheckVerdict::Incomplete},
        {"corridor", "dark everywhere", {{Q::Em, '!'}, {Q::U0, '!'}, {Q::Ugr, '!'}, {Q::Ra, '!'}}, CheckVerdict::Fails},
        {"none", "good", {}, CheckVerdict::NothingAsked},
    };
    for (const Expect& e : expectations) {
        SCOPED_TRACE(std::string(e.Profile) + " / " + e.Set);
        const ResultSet* set = nullptr;
        for (const ResultSet& s : sets)
            if (std::string(s.Name) == e.Set)
                set = &s;
        ASSERT_NE(set, nullptr);
        const ProjectDocument doc = Calculated(*set);
        ComplianceInputs in;
        in.Requirements = std::string(e.Profile) == "office"     ? Office()
                          : std::string(e.Profile) == "corridor" ? Corridor()
                                                                 : TaskRequirements{};
        in.WorstUgr = set->Ugr;
        const ComplianceResult result = CheckCompliance(doc, in);
        EXPECT_EQ(result.Verdict, e.Verdict);
        for (const CheckRow& row : result.Rows) {
            SCOPED_TRACE(QuantityKey(row.Quantity));
            const auto it = e.Rows.find(row.Quantity);
            const char mark = it == e.Rows.end() ? ' ' : it->second;
            if (!row.Required) {
                EXPECT_FALSE(row.Pass);
                EXPECT_FALSE(row.Reason.Empty());
            } else if (mark == '?') {
                EXPECT_FALSE(row.Pass);
                EXPECT_FALSE(row.Reason.Empty()); // a row that cannot be judged says why
            } else {
                ASSERT_TRUE(row.Pass);
                EXPECT_EQ(*row.Pass, mark != '!');
                EXPECT_EQ(*row.Margin < 0, mark == '!');
            }
        }
    }
}

TEST(ComplianceCheck, AchievedValuesAndMargins)
{
    const ProjectDocument doc = Calculated({"good", 540, 380, 200, 100, 150, 80, 17.6, 85});
    ComplianceInputs in;
    in.Requirements = Office();
    in.WorstUgr = 17.6;
    const ComplianceResult r = CheckCompliance(doc, in);
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::Em).Achieved, 540);
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::Em).Margin, 40);
    EXPECT_NEAR(*r.Row(CheckQuantity::U0).Achieved, 380.0 / 540, 1e-12);
    EXPECT_NEAR(*r.Row(CheckQuantity::Ugr).Margin, 1.4, 1e-9); // a maximum: required - achieved
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::Ra).Achieved, 85); // the lowest of 90 and 85
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::EmWall).Achieved, 200); // the darkest wall, B
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::U0Wall).Achieved, 0.5);
    EXPECT_EQ(r.Row(CheckQuantity::EmWall).Reason.Render(), "a mais escura: parede B");
    EXPECT_EQ(CheckGridLabel(r.Grid).Render(), "plano de trabalho, grelha de cálculo 10 × 6");

    // Compared as shown: 499.6 lx prints as 500 and passes 500.
    const ComplianceResult rounded = CheckCompliance(Calculated({"x", 499.6, 380, 200, 100, 150, 80, 17.6, 85}), in);
    EXPECT_TRUE(*rounded.Row(CheckQuantity::Em).Pass);
    EXPECT_DOUBLE_EQ(*rounded.Row(CheckQuantity::Em).Margin, 0);
}

TEST(ComplianceCheck, UncalculatedProjectJudgesNoLight)
{
    ProjectDocument doc = Calculated({"good", 540, 380, 200, 100, 150, 80, 17.6, 85});
    doc.InvalidateResults();
    ComplianceInputs in;
    in.Requirements = Office();
    in.WorstUgr = 17.6;
    const ComplianceResult r = CheckCompliance(doc, in);
    EXPECT_EQ(r.Verdict, CheckVerdict::Incomplete);
    EXPECT_FALSE(r.Row(CheckQuantity::Em).Pass);
    EXPECT_FALSE(r.Row(CheckQuantity::Em).Achieved);
    EXPECT_TRUE(*r.Row(CheckQuantity::Ra).Pass); // lamps need no calculation
}

TEST(ComplianceCheck, MaintenanceFactorAndDivisorBothWays)
{
    struct Case {
        double Stored, Factor;
    };
    for (const Case& c : {Case{1.25, 0.8}, Case{2, 0.5}, Case{1, 1}, Case{0.8, 0.8}, Case{0.67, 0.67}, Case{0, 0}}) {
        SCOPED_TRACE(c.Stored);
        EXPECT_NEAR(MaintenanceFactorOf(c.Stored), c.Factor, 1e-12);
        if (c.Factor > 0 && c.Stored > 1) {
            EXPECT_NEAR(MaintenanceDivisorOf(c.Factor), c.Stored, 1e-12);
        }
    }
    EXPECT_NEAR(MaintenanceDivisorOf(0.8), 1.25, 1e-12);
    EXPECT_EQ(MaintenanceDivisorOf(0), 0);
}

TEST(ComplianceCheck, EnergyBesideLight)
{
    ProjectDocument doc = Calculated({"good", 540, 380, 200, 100, 150, 80, 17.6, 85});
    // Reference A: 2 luminaires of 2 x 28 W lamps, 62 W with ballast, 2500 h a year;
    // reference B: 2 luminaires with lamp power only (no consumption set), 36 W, 2500 h.
    doc.LuminaireRefs[0]->Data.LampCount[0] = 2;
    doc.LuminaireRefs[0]->Data.LampPower[0] = 28;
    doc.LuminaireRefs[0]->Costs.Consumption[0] = 62;
    doc.LuminaireRefs[1]->Data.LampPower[0] = 36;
    for (auto& ref : doc.LuminaireRefs)
        ref->Costs.AnnualUse = 2500;
    ComplianceInputs in;
    in.Requirements = Office();
    in.WorstUgr = 17.6;
    ComplianceResult r = CheckCompliance(doc, in);
    const EnergyFigures& e = r.Energy;
    EXPECT_DOUBLE_EQ(e.Area, 60);
    EXPECT_DOUBLE_EQ(e.Power, 2 * 62 + 2 * 36);
    EXPECT_NEAR(e.PowerDensity, 196.0 / 60, 1e-12);
    EXPECT_NEAR(*e.PowerDensityPer100Lux, 196.0 / 60 / 5.4, 1e-12);
    EXPECT_NEAR(e.AnnualEnergy, 196 * 2500 / 1000.0, 1e-9);
    EXPECT_NEAR(e.Leni, 490.0 / 60, 1e-12);
    EXPECT_FALSE(e.PowerDensityPass); // informative without a limit
    EXPECT_EQ(r.Verdict, CheckVerdict::Complies);

    in.Limits.PowerDensity = 3.0; // 3.27 W/m² is above it
    in.Limits.Leni = 10;
    r = CheckCompliance(doc, in);
    EXPECT_FALSE(*r.Energy.PowerDensityPass);
    EXPECT_TRUE(*r.Energy.LeniPass);
    EXPECT_EQ(r.Verdict, CheckVerdict::Fails);
}

// A work area is judged on a grid of its own, the calculation's divisions over it.
TEST(ComplianceCheck, WorkAreaAndCylindricalRow)
{
    ProjectDocument doc;
    doc.ProjectData = TestRoom();
    doc.LuminaireRefs.push_back(UniformReference(5000, 300));
    doc.LuminaireRefs[0]->Quantity = 1;
    doc.Luminaires.push_back(Place(*doc.LuminaireRefs[0], 5, 3, 2.8f));
    TDadosProjecto& d = doc.ProjectData;
    d.Results.DirectDone = 1; // direct light only: the reflected part is left out
    d.WorkArea = 1;
    d.WorkAreaX1 = 6; // drawn right to left
    d.WorkAreaX2 = 4;
    d.WorkAreaY1 = 2;
    d.WorkAreaY2 = 4;
    ComplianceInputs in;
    in.Requirements.Em = 100;
    in.Requirements.Emz = 10;
    in.Requirements.EmzHeight = 1.2;
    const ComplianceResult r = CheckCompliance(doc, in);
    EXPECT_TRUE(r.Grid.WorkArea);
    EXPECT_EQ(r.Grid.Area, (GridArea{4, 2, 2, 2}));
    EXPECT_EQ(CheckGridLabel(r.Grid).Render(), "área de trabalho, grelha 10 × 6");
    // The work area's points by the point function, directly: Em is their mean.
    double sum = 0;
    for (int k = 0; k < 10; ++k)
        for (int i = 0; i < 6; ++i)
            sum += LuminaireIlluminance(d, doc.Luminaires[0], WorkPlane, 2 + (i + 0.5) / 3, 4 + (k + 0.5) / 5);
    EXPECT_NEAR(*r.Row(CheckQuantity::Em).Achieved, sum / 60, 1e-4 * sum / 60);
    ASSERT_TRUE(r.CylindricalValues);
    EXPECT_EQ(r.CylindricalValues->Values.size(), 60u);
    EXPECT_DOUBLE_EQ(*r.Row(CheckQuantity::Emz).Achieved, r.CylindricalValues->Average);
    EXPECT_TRUE(r.Row(CheckQuantity::Emz).Pass);

    // Its grid is the one published for the view and the report, at the task's height.
    const CylindricalGridPlan plan = CylindricalCheckGrid(d, in.Requirements);
    EXPECT_EQ(plan, (CylindricalGridPlan{GridArea{4, 2, 2, 2}, 10, 6, 1.2}));
    const CylindricalGridPtr published = FindCylindricalGrid(d, doc.Luminaires, plan);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->Values, r.CylindricalValues->Values);

    // Without computing what is missing (the window's summary), a grid not yet published
    // leaves the row unjudged and says so; a published one is judged alike.
    in.ComputeMissing = false;
    in.Requirements.EmzHeight = 1.6;
    const ComplianceResult pending = CheckCompliance(doc, in);
    EXPECT_FALSE(pending.CylindricalValues);
    EXPECT_FALSE(pending.Row(CheckQuantity::Emz).Pass);
    EXPECT_EQ(pending.Row(CheckQuantity::Emz).Reason.Render(), "ainda não calculada");
    in.Requirements.EmzHeight = 1.2;
    const ComplianceResult found = CheckCompliance(doc, in);
    ASSERT_TRUE(found.CylindricalValues);
    EXPECT_EQ(found.CylindricalValues->Values, r.CylindricalValues->Values);
    EXPECT_EQ(found.Row(CheckQuantity::Emz).Pass, r.Row(CheckQuantity::Emz).Pass);
    in.ComputeMissing = true;

    in.Requirements.EmzHeight = 0.5; // below the working plane: not judged, and says why
    const ComplianceResult low = CheckCompliance(doc, in);
    EXPECT_FALSE(low.Row(CheckQuantity::Emz).Pass);
    EXPECT_NE(low.Row(CheckQuantity::Emz).Reason.Render().find("0,50"), std::string::npos);
}

// The project's own requirements: the data page's level until a task is chosen, then
// the task's, whatever level the page was set to afterwards; a named profile alike.
TEST(ComplianceCheck, ProjectAndNamedProfileRequirements)
{
    ProjectDocument doc = ProjectDocument::New(ProjectDefaults{}, 45000);
    doc.ProjectData.Illuminance = 300;
    TaskRequirements level;
    level.Em = 300;
    EXPECT_EQ(ProjectRequirements(doc), level);
    EXPECT_EQ(ProjectComplianceInputs(doc).Profile, "");

    TaskChoice choice;
    choice.Ref = "34.2";
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(choice));
    const TaskRequirements task = ProjectRequirements(doc);
    EXPECT_EQ(task.Em, 500);
    EXPECT_EQ(task.U0, 0.6);
    EXPECT_EQ(task.Rugl, 19);
    EXPECT_EQ(task.Ra, 80);
    EXPECT_EQ(ProjectComplianceInputs(doc).Profile, "34.2");
    EXPECT_EQ(ProjectComplianceInputs(doc).ProfileSources, SourceCheck::Confirmed);
    // How far sources bear a built-in profile out travels with it; a user's profile has no say.
    choice.Ref = "10.1";
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(choice));
    EXPECT_EQ(ProjectComplianceInputs(doc).ProfileSources, SourceCheck::Unconfirmed);
    TaskProfile own;
    own.UserDefined = true;
    own.Ref = "34.2";
    own.Names.fill("Escritório da casa");
    own.Em = 500;
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(TaskChoice{"34.2", false, own}));
    EXPECT_EQ(ProjectComplianceInputs(doc).Profile, "34.2");
    EXPECT_FALSE(ProjectComplianceInputs(doc).ProfileSources);
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(choice));

    const Result<TaskRequirements> named = ProfileRequirements("34.2");
    ASSERT_TRUE(named);
    EXPECT_EQ(*named, task);
    EXPECT_FALSE(ProfileRequirements("99.99"));
}

TEST(LampColour, ColourRenderingFieldsOfPhotometricFiles)
{
    struct Case {
        const char* Field;
        std::optional<int> Ra;
    };
    for (const Case& c :
         {Case{"80", 80}, Case{"1A/90", 90}, Case{"Ra80", 80}, Case{"\xE2\x89\xA5 80", 80}, Case{"1B", 80},
          Case{"1", 80}, Case{"2A", 70}, Case{"4", 20}, Case{"", std::nullopt}, Case{"/c", std::nullopt},
          Case{"3000", std::nullopt}, Case{"82.5", 82}, Case{"101", std::nullopt}}) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(ParseColourRendering(c.Field), c.Ra);
    }
    TDadosLuminaria d;
    d.LampKindCount = 2;
    d.Notes[0] = ColourRenderingNote(90);
    EXPECT_EQ(LampColourRendering(d, 0), 90);
    EXPECT_EQ(LuminaireColourRendering(d), std::nullopt); // the second kind states none
    d.Notes[1] = ColourRenderingNote(82);
    EXPECT_EQ(LuminaireColourRendering(d), 82);
}

// The colour rendering field of real EULUMDAT files, as the reader keeps it.
TEST(LampColour, RealEulumdatFilesKeepTheirIndex)
{
    struct Case {
        const char* File;
        std::optional<int> Ra;
    };
    for (const Case& c : {Case{"belviso_isym0_24c.ldt", 80}, Case{"igz_p450_isym1_72c.ldt", 90},
                          Case{"luxpy_bega_isym1.ldt", 90}, Case{"gldf_road_isym3_nonuniform.ldt", std::nullopt}}) {
        SCOPED_TRACE(c.File);
        const Result<PhotometryFile> file =
            ReadPhotometryFile(std::filesystem::path(LUMIVAR_REAL_PHOTOMETRY_DIR) / c.File);
        ASSERT_TRUE(file) << file.Message();
        EXPECT_EQ(LuminaireColourRendering(file->Data), c.Ra);
    }
}

} // namespace
} // namespace lumivar
