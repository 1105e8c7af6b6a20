// The task-profile catalogue (its table, spot checks against published values, search)
// and the project section that saves a project's choice.

#include "calc/TaskProfiles.h"
#include "calc/TaskChoice.h"
#include "project/ProjectFile.h"
#include "support/ProjectWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>

namespace lumivar {
namespace {

// EN 12665's scale of illuminance steps, which every Ēm of the tables is taken from.
bool OnIlluminanceScale(double e)
{
    static const std::set<double> scale = {20, 30, 50, 75, 100, 150, 200, 300, 500, 750, 1000, 1500, 2000, 3000, 5000};
    return scale.contains(e);
}

TEST(TaskProfiles, CatalogueIsCompleteAndPlausible)
{
    const auto catalogue = BuiltInTaskProfiles();
    ASSERT_GE(catalogue.size(), 60u);
    std::set<std::string> refs;
    for (const TaskProfile& p : catalogue) {
        SCOPED_TRACE(p.Ref);
        EXPECT_TRUE(refs.insert(p.Ref).second) << "duplicate reference";
        EXPECT_FALSE(p.UserDefined);
        for (const std::string& name : p.Names)
            EXPECT_FALSE(name.empty());
        // Names are per language, not copies of the English one (a few short names are
        // rightly the same word in two languages, never in all five).
        EXPECT_FALSE(p.Names[0] == p.Names[1] && p.Names[1] == p.Names[2] && p.Names[2] == p.Names[4]);
        EXPECT_TRUE(OnIlluminanceScale(p.Em)) << p.Em;
        // A modified value, where one is given, is a step above the required one.
        if (p.EmModified > 0) {
            EXPECT_TRUE(OnIlluminanceScale(p.EmModified)) << p.EmModified;
            EXPECT_GT(p.EmModified, p.Em);
        }
        if (p.U0) {
            EXPECT_TRUE(*p.U0 == 0.40 || *p.U0 == 0.60 || *p.U0 == 0.70) << *p.U0;
        }
        if (p.Ra) {
            EXPECT_TRUE(*p.Ra == 40 || *p.Ra == 60 || *p.Ra == 80 || *p.Ra == 90) << *p.Ra;
        }
        if (p.Rugl) {
            EXPECT_TRUE(*p.Rugl == 16 || *p.Rugl == 19 || *p.Rugl == 22 || *p.Rugl == 25 || *p.Rugl == 28);
        }
        if (p.Emz) {
            ASSERT_TRUE(p.EmzHeight);
            EXPECT_TRUE(*p.EmzHeight == 1.2 || *p.EmzHeight == 1.6);
            EXPECT_LE(*p.Emz, p.Em);
        }
        // Walls and ceiling never ask for more than the task, the ceiling not more than the walls.
        if (p.EmWall) {
            EXPECT_LE(*p.EmWall, p.Em);
        }
        if (p.EmCeiling) {
            ASSERT_TRUE(p.EmWall);
            EXPECT_LT(*p.EmCeiling, *p.EmWall);
        }
    }
}

// Rows whose numbers public summaries of the standard give (the sources are named in
// TaskProfileTable.cpp); 0: the value is left out because fewer than two sources agree on it
// (the newer columns) or none gives it.
struct Spot {
    const char* Ref;
    double Em, EmModified, U0, Rugl;
    int Ra;
    double Emz, EmzHeight, Wall, Ceiling;
};

TEST(TaskProfiles, SpotChecksAgainstPublishedTables)
{
    const Spot spots[] = {
        {"9.1", 100, 0, 0.40, 28, 40, 0, 0, 0, 0}, // corridors
        {"9.2", 150, 0, 0.40, 25, 40, 0, 0, 0, 0}, // stairs
        {"34.1", 300, 0, 0.40, 19, 80, 0, 0, 0, 0}, // filing, copying
        {"34.2", 500, 1000, 0.60, 19, 80, 150, 1.2, 0, 0}, // writing, typing, reading
        {"34.3", 750, 0, 0.70, 16, 80, 0, 0, 0, 0}, // technical drawing
        {"34.5", 500, 0, 0.60, 19, 80, 150, 1.2, 0, 0}, // conference rooms
        {"34.6", 300, 0, 0.60, 22, 80, 0, 0, 0, 0}, // reception desk
        {"44.3", 500, 0, 0.60, 19, 80, 150, 1.2, 0, 0}, // auditoriums (one source gives the ceiling 50, not 100)
        {"44.16", 200, 0, 0.40, 22, 80, 0, 0, 75, 50}, // school entrance halls
        {"44.17", 100, 0, 0.40, 25, 80, 0, 0, 0, 0}, // school corridors
        {"44.18", 150, 0, 0.40, 25, 80, 0, 0, 0, 0}, // school stairs
        {"45.2", 200, 0, 0, 0, 0, 0, 0, 0, 0}, // hospital corridors by day: only Ēm is given
        {"48.1", 500, 0, 0, 19, 90, 0, 0, 0, 0}, // examination rooms, general lighting
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.Ref);
        const TaskProfile* p = FindTaskProfile(s.Ref);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Em, s.Em);
        EXPECT_EQ(p->EmModified, s.EmModified);
        EXPECT_EQ(p->U0.value_or(0), s.U0);
        EXPECT_EQ(p->Rugl.value_or(0), s.Rugl);
        EXPECT_EQ(p->Ra.value_or(0), s.Ra);
        EXPECT_EQ(p->Emz.value_or(0), s.Emz);
        EXPECT_EQ(p->EmzHeight.value_or(0), s.EmzHeight);
        EXPECT_EQ(p->EmWall.value_or(0), s.Wall);
        EXPECT_EQ(p->EmCeiling.value_or(0), s.Ceiling);
    }
}

// Every row's mark reads, names only sources the table cites, and backs each value of the
// columns the 2021 edition added with two of them: those values go in only when two
// independent sources agree.
TEST(TaskProfiles, SourceMarksBackTheNewerColumnsWithTwoSources)
{
    std::set<std::string> keys;
    for (const ProfileSource& source : TaskProfileSources()) {
        EXPECT_TRUE(keys.insert(source.Key).second) << source.Key;
        EXPECT_GT(std::strlen(source.Name), 0u);
        EXPECT_GT(std::strlen(source.Citation), std::strlen(source.Name));
    }
    int confirmed = 0;
    for (const TaskProfile& p : BuiltInTaskProfiles()) {
        SCOPED_TRACE(p.Ref + " " + p.Sources);
        const auto groups = ParseSourceMark(p.Sources);
        ASSERT_TRUE(groups);
        std::map<std::string, std::set<std::string>> named;
        for (const SourceMarkGroup& g : *groups)
            for (const std::string& q : g.Quantities)
                for (const std::string& key : g.Sources) {
                    EXPECT_TRUE(keys.contains(key)) << key;
                    named[q].insert(key);
                }
        const std::pair<const char*, bool> newer[] = {{"mod", p.EmModified > 0},
                                                      {"Emz", p.Emz.has_value()},
                                                      {"wall", p.EmWall.has_value()},
                                                      {"ceiling", p.EmCeiling.has_value()}};
        for (const auto& [quantity, given] : newer)
            if (given) {
                EXPECT_GE(named[quantity].size(), 2u) << quantity;
            }
        // A mark must not name a quantity the row leaves out.
        const std::pair<const char*, bool> all[] = {{"Em", p.Em > 0},
                                                    {"mod", p.EmModified > 0},
                                                    {"U0", p.U0.has_value()},
                                                    {"RUGL", p.Rugl.has_value()},
                                                    {"Ra", p.Ra.has_value()},
                                                    {"Emz", p.Emz.has_value()},
                                                    {"wall", p.EmWall.has_value()},
                                                    {"ceiling", p.EmCeiling.has_value()}};
        for (const auto& [quantity, given] : all)
            if (!given) {
                EXPECT_FALSE(named.contains(quantity)) << quantity;
            }
        EXPECT_EQ(SourcesOf(p).empty(), p.Sources.empty());
        confirmed += p.Check == SourceCheck::Confirmed;
    }
    EXPECT_GT(confirmed, 0);
}

TEST(TaskProfiles, WhatASourceMarkAmountsTo)
{
    TaskProfile emOnly;
    emOnly.Em = 300;
    TaskProfile withU0 = emOnly;
    withU0.U0 = 0.4;
    struct Case {
        const char* Mark;
        const TaskProfile* Profile;
        SourceCheck Expected;
        bool WellFormed;
    };
    const Case cases[] = {
        {"", &emOnly, SourceCheck::Unconfirmed, true},
        {"Em: G", &emOnly, SourceCheck::Partial, true},
        {"Em: G S", &emOnly, SourceCheck::Confirmed, true},
        {"Em: G G", &emOnly, SourceCheck::Partial, true}, // one source named twice
        {"Em: G; Em: S", &withU0, SourceCheck::Partial, true}, // U0 has none
        {"Em U0: G S; U0: T", &withU0, SourceCheck::Confirmed, true},
        {"Em: G S; U0: G", &withU0, SourceCheck::Partial, true},
        {"Em: G S; Emz: T F", &emOnly, SourceCheck::Confirmed, true}, // a value not given asks nothing
        {"Em G S", &emOnly, SourceCheck::Unconfirmed, false}, // no colon
        {"Lux: G S", &emOnly, SourceCheck::Unconfirmed, false}, // unknown quantity
        {"Em:", &emOnly, SourceCheck::Unconfirmed, false}, // no source
        {": G S", &emOnly, SourceCheck::Unconfirmed, false}, // no quantity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mark);
        EXPECT_EQ(ParseSourceMark(c.Mark).has_value(), c.WellFormed);
        EXPECT_EQ(CheckSources(*c.Profile, c.Mark), c.Expected);
    }
}

TEST(TaskProfiles, RequirementsCarryTheProfileAndTheSurfaceRule)
{
    const TaskProfile& office = *FindTaskProfile("34.2");
    const TaskRequirements r = office.Requirements();
    EXPECT_EQ(r.Em, 500);
    EXPECT_EQ(office.Requirements(true).Em, 1000);
    EXPECT_EQ(r.U0, 0.60);
    EXPECT_EQ(r.Rugl, 19);
    EXPECT_EQ(r.Ra, 80);
    EXPECT_EQ(r.Emz, 150);
    EXPECT_EQ(r.EmzHeight, 1.2);

    const TaskRequirements hall = FindTaskProfile("44.16")->Requirements();
    EXPECT_EQ(hall.EmWall, 75);
    EXPECT_EQ(hall.U0Wall, 0.10);
    EXPECT_EQ(hall.EmCeiling, 50);
    EXPECT_EQ(hall.U0Ceiling, 0.10);

    // No wall or ceiling level asked: no uniformity asked of them either; no modified value
    // given: the modified choice asks for the required one.
    const TaskProfile& corridors = *FindTaskProfile("9.1");
    const TaskRequirements c = corridors.Requirements();
    EXPECT_FALSE(c.EmWall || c.U0Wall || c.EmCeiling || c.U0Ceiling || c.Emz);
    EXPECT_EQ(corridors.Requirements(true).Em, 100);

    // A user's profile without a modified value keeps its Ēm.
    TaskProfile own;
    own.Em = 400;
    EXPECT_EQ(own.Requirements(true).Em, 400);
    EXPECT_EQ(FindTaskProfile("99.9"), nullptr);
}

std::vector<std::string> Refs(std::string_view query)
{
    std::vector<std::string> out;
    for (const TaskProfile* p : SearchTaskProfiles(query))
        out.push_back(p->Ref);
    return out;
}

bool Contains(const std::vector<std::string>& v, const char* s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(TaskProfiles, SearchByNumberOrNameInAnyLanguageIgnoringAccentsAndCase)
{
    struct Case {
        const char* Query;
        const char* Expected;
    };
    const Case cases[] = {
        {"34.2", "34.2"}, // reference number
        {"44.", "44.3"}, // a table's prefix
        {"escrita", "34.2"}, // Portuguese
        {"WRITING", "34.2"}, // English, upper case
        {"ecriture", "34.2"}, // French without its accent
        {"ÉCRITURE", "34.2"}, // ... and with it, upper case
        {"mecanografía", "34.2"}, // Spanish
        {"datenverarbeitung", "34.2"}, // German
        {"saude dia", "45.2"}, // two words, accents dropped
        {"horsale", "44.3"}, // umlaut typed without its dots
        {"salles d’examen", "48.1"}, // a typographic apostrophe
        {"escaliers", "9.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Query);
        EXPECT_TRUE(Contains(Refs(c.Query), c.Expected));
    }
    // Every word must be found; the number must be a prefix, not any part.
    EXPECT_TRUE(Refs("escrita cozinha").empty());
    EXPECT_FALSE(Contains(Refs("4.2"), "34.2"));
    EXPECT_EQ(Refs("").size(), BuiltInTaskProfiles().size());
    EXPECT_EQ(Refs("  ").size(), BuiltInTaskProfiles().size());
    EXPECT_EQ(Refs("44.").size(),
              std::size_t(std::count_if(BuiltInTaskProfiles().begin(), BuiltInTaskProfiles().end(),
                                        [](const TaskProfile& p) { return p.Ref.starts_with("44."); })));
}

TEST(TaskProfiles, FoldingKeepsOtherTextWhole)
{
    EXPECT_EQ(FoldForSearch("Ação Œuvre Straße ÀÉÎÕÜ"), "acao oeuvre strasse aeiou");
    EXPECT_EQ(FoldForSearch("≥ 0,1 mm"), "≥ 0,1 mm");
    // A stray byte that is not UTF-8 passes through and never reads past the end.
    EXPECT_EQ(FoldForSearch(std::string("a\xC3", 2)), std::string("a\xC3", 2));
}

TaskProfile UserProfile()
{
    TaskProfile p;
    p.UserDefined = true;
    p.Ref = "U1";
    p.Names.fill("Sala de desenho da casa");
    p.Em = 600;
    p.EmModified = 800;
    p.U0 = 0.5;
    p.Ra = 90;
    p.Emz = 120;
    p.EmzHeight = 1.6;
    p.EmCeiling = 60;
    return p;
}

TEST(TaskChoiceSection, RoundTripsBuiltInAndUserProfiles)
{
    TaskChoice builtIn{"44.1", true, std::nullopt};
    const auto back = DecodeTaskChoice(EncodeTaskChoice(builtIn));
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_EQ(*back, builtIn);
    EXPECT_EQ(ChosenProfile(*back), FindTaskProfile("44.1"));

    TaskChoice own{"", false, UserProfile()};
    own.Ref = "U1";
    const auto ownBack = DecodeTaskChoice(EncodeTaskChoice(own));
    ASSERT_TRUE(ownBack.Ok()) << ownBack.Message();
    EXPECT_EQ(*ownBack, own);
    EXPECT_EQ(ChosenProfile(*ownBack)->Requirements().Emz, 120);
    EXPECT_FALSE(ChosenProfile(*ownBack)->Rugl);

    // A reference this program does not know still reads (a newer catalogue wrote it).
    const auto unknown = DecodeTaskChoice(EncodeTaskChoice(TaskChoice{"99.9", false, std::nullopt}));
    ASSERT_TRUE(unknown.Ok());
    EXPECT_EQ(ChosenProfile(*unknown), nullptr);

    // The layout beside the encoder, byte for byte.
    EXPECT_EQ(EncodeTaskChoice(builtIn), (Bytes{1, 1, 4, '4', '4', '.', '1'}));
}

TEST(TaskChoiceSection, RefusesDamagedPayloads)
{
    const Bytes good = EncodeTaskChoice(TaskChoice{"U1", false, UserProfile()});
    auto with = [&](std::size_t at, std::uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    Bytes nanEm = good;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(nanEm.data() + 3 + 2 + 1 + 23, &nan, 8); // the name is 23 bytes
    Bytes trailing = good;
    trailing.push_back(0);

    const Bytes bad[] = {
        {}, // empty
        {2, 0, 0}, // a version from the future
        {1, 0x80, 0}, // unknown flags
        {1, 0, 5, 'a'}, // reference longer than the payload
        {1, 0, 40}, // reference longer than allowed
        Bytes(good.begin(), good.end() - 3), // cut inside the last value
        with(3 + 2 + 1 + 23 + 16, 0xC0), // unknown field bits
        nanEm,
        trailing,
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(i);
        const auto r = DecodeTaskChoice(bad[i]);
        EXPECT_FALSE(r.Ok());
        if (!r.Ok()) {
            EXPECT_NE(r.Message().find("erfil da tarefa"), std::string::npos) << r.Message();
        }
    }
}

// The task travels in the project file: a file with one reads back to the same choice and
// the same bytes; taking it away gives the plain 3.1 file again.
TEST(TaskChoiceSection, SavedWithTheProjectAndReadBack)
{
    ProjectDocument doc = fixtures::MakeRichProject();
    const Bytes plain = WriteProjectBytes(doc);
    EXPECT_FALSE(ProjectTaskRequirements(doc.Extensions));

    const TaskChoice own{"U1", true, UserProfile()};
    for (const TaskChoice& choice : {TaskChoice{"34.2", true, std::nullopt}, own}) {
        SCOPED_TRACE(choice.Ref);
        doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice(choice));
        const Bytes saved = WriteProjectBytes(doc);
        auto read = ReadProjectBytes(saved, "sala.prj", ProjectDefaults{}, 45000.0);
        ASSERT_TRUE(read) << read.Message();
        EXPECT_EQ(ReadTaskChoice(read->Document.Extensions), choice);
        EXPECT_EQ(WriteProjectBytes(read->Document), saved);
        read->Document.Extensions.Remove(TaskSectionTag);
        EXPECT_EQ(WriteProjectBytes(read->Document), plain);
    }
    EXPECT_EQ(ProjectTaskRequirements(doc.Extensions)->Em, 800); // the user's modified value
    doc.Extensions.Set(TaskSectionTag, EncodeTaskChoice({"34.2", false, std::nullopt}));
    EXPECT_EQ(ProjectTaskRequirements(doc.Extensions), FindTaskProfile("34.2")->Requirements());

    // A section that does not read gives no task and is not touched.
    doc.Extensions.Set(TaskSectionTag, Bytes{7, 0, 0});
    EXPECT_FALSE(ReadTaskChoice(doc.Extensions));
    EXPECT_FALSE(ProjectTaskRequirements(doc.Extensions));
    EXPECT_EQ(*doc.Extensions.Find(TaskSectionTag), (Bytes{7, 0, 0}));
}

} // namespace
} // namespace lumivar
