#include "memo/MemoAssembly.h"
#include "memo/MemoIndents.h"
#include "memo/RtfWriter.h"

#include <gtest/gtest.h>

namespace lumivar {
namespace {

const char* const kCatalogue =
    R"({\rtf1 [A]\par {\b Descri\'e7\'e3o A}\par []\par [B-1]\par B sem fam\'edlia\par []\par [X]\par sem fim})";

TEST(MemoAssembly, OneBlockPerFamilyEachFollowedByABlankLine)
{
    const Result<DescriptionCatalogue> catalogue = DescriptionCatalogue::FromBytes(kCatalogue);
    ASSERT_TRUE(catalogue.Ok());
    struct Case {
        std::vector<std::string> refs;
        std::string memo;
    };
    const Case cases[] = {
        {{"A 4136 236", "A 4136 418", "A 9"}, "\nDescrição A\n \n"}, // one family, one block
        {{"B-1"}, "\nB sem família\n \n"}, // no blank: the whole reference is the family
        {{}, ""},
        {{"C 1", "A 1", "C 2"}, "Não foi encontrada a luminária: [C]\n \n\nDescrição A\n \n"},
        {{"X 1"}, "Não foi possível determinar o bloco de informações da luminária: [X]\n \n"},
        {{"", " Z"}, "Não foi encontrada a luminária: []\n \n"}, // the empty family once
    };
    for (const Case& c : cases) {
        const RtfText memo = AssembleMemoText(c.refs, *catalogue);
        EXPECT_EQ(memo.Text, c.memo) << (c.refs.empty() ? "(none)" : c.refs.front());
        // Paragraphs and runs still describe the text they were cut from.
        std::size_t breaks = 0;
        for (char ch : memo.Text)
            breaks += ch == '\n';
        EXPECT_EQ(memo.Paragraphs.size(), breaks + 1);
        std::size_t covered = 0;
        for (const RtfRun& r : memo.Runs) {
            EXPECT_EQ(r.Start, covered);
            covered += r.Length;
        }
        EXPECT_EQ(covered, memo.Text.size());
    }
    const RtfText a = AssembleMemoText({"A 1"}, *catalogue);
    const auto bold = std::find_if(a.Runs.begin(), a.Runs.end(), [](const RtfRun& r) { return r.Format.Bold; });
    ASSERT_NE(bold, a.Runs.end());
    EXPECT_EQ(a.Text.substr(bold->Start, bold->Length), "Descrição A");
}

TEST(MemoIndents, ParagraphDialogReadings)
{
    struct Case {
        const char* text;
        std::optional<double> inches;
    };
    const Case cases[] = {
        {"1,5", 1.5 / 2.54},   {"1.5 cm", 1.5 / 2.54}, {"10mm", 1 / 2.54}, {" 10 MM ", 1 / 2.54},  {"1\"", 1.0},
        {"-0,5", -0.5 / 2.54}, {"abc", std::nullopt},  {"", std::nullopt}, {"1,5x", std::nullopt}, {"cm", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = ReadDialogLength(c.text);
        ASSERT_EQ(got.has_value(), c.inches.has_value()) << c.text;
        if (got) {
            EXPECT_NEAR(*got, *c.inches, 1e-12) << c.text;
        }
    }
    // 1.5 cm on the left with a plain first line: the paragraph starts at 43 points.
    EXPECT_EQ(IndentsFromDialog(1.5 / 2.54, 0, 0), (MemoIndents{43, 0, 0}));
    EXPECT_EQ(IndentsFromDialog(*ReadDialogLength("1\""), 0, *ReadDialogLength("10mm")), (MemoIndents{72, 0, 28}));
    // A hanging first line: the other lines 1 cm further in than the first.
    EXPECT_EQ(IndentsFromDialog(2 / 2.54, -1 / 2.54, 0), (MemoIndents{28, 28, 0}));
}

TEST(MemoIndents, RulerMarkersReadBackTheirIndents)
{
    const int width = 700;
    for (const MemoIndents m : {MemoIndents{0, 0, 0}, MemoIndents{43, -20, 15}, MemoIndents{72, 36, 100}}) {
        const RulerMarkers at = MarkersOf(m, width);
        EXPECT_EQ(FirstIndentAt(at.First), m.First);
        EXPECT_EQ(LeftIndentAt(at.Left, m.First), m.Left);
        EXPECT_EQ(RightIndentAt(at.Right, width), m.Right);
    }
    const RulerMarkers zero = MarkersOf({}, width);
    EXPECT_EQ(zero.First, 2);
    EXPECT_EQ(zero.Right, width - 8 - 6);
}

RtfCharFormat FormatAt(const RtfText& t, std::size_t offset)
{
    for (const RtfRun& r : t.Runs)
        if (offset >= r.Start && offset < r.Start + r.Length)
            return r.Format;
    ADD_FAILURE() << "no run at " << offset;
    return {};
}

TEST(RtfWriter, WhatItWritesReadsBackAsItWas)
{
    RtfText t;
    const auto add = [&t](const std::string& s, RtfCharFormat f) {
        t.Runs.push_back({t.Text.size(), s.size(), std::move(f)});
        t.Text += s;
    };
    RtfCharFormat plain;
    plain.FontName = "Times New Roman";
    RtfCharFormat bold = plain;
    bold.Bold = true;
    bold.HalfPoints = 28;
    bold.Colour = 0x004080;
    RtfCharFormat other;
    other.FontName = "Liberation Sans";
    other.Italic = true;
    other.Underline = true;
    other.HalfPoints = 19;
    add("Título {com} chaveta\\", bold);
    add("\n", plain);
    add("Ação € Ω 😀 ", plain);
    add("itálico\tsublinhado", other);
    add("\nmarca um\nmarca dois\nnúmero\n", plain);
    const auto paragraph = [&t](std::size_t start, std::size_t end, RtfParagraphFormat f) {
        t.Paragraphs.push_back({start, end - start, f});
    };
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < t.Text.size(); ++i)
        if (t.Text[i] == '\n')
            starts.push_back(i + 1);
    RtfParagraphFormat centre{RtfAlignment::Centre, 0, 0, 0};
    RtfParagraphFormat indented{RtfAlignment::Justify, 720, 360, -360};
    RtfParagraphFormat bullet{RtfAlignment::Left, 720, 0, -360, RtfListKind::Bullet, 1};
    RtfParagraphFormat number{RtfAlignment::Right, 720, 0, -360, RtfListKind::Number, 2};
    const RtfParagraphFormat formats[] = {centre, indented, bullet, bullet, number, RtfParagraphFormat{}};
    for (std::size_t p = 0; p < starts.size(); ++p)
        paragraph(starts[p], p + 1 < starts.size() ? starts[p + 1] - 1 : t.Text.size(), formats[p]);

    const std::string rtf = WriteRtf(t);
    for (unsigned char c : rtf)
        ASSERT_LT(c, 0x80) << "RTF is 7-bit text";
    EXPECT_NE(rtf.find("A\\'e7\\'e3o \\'80 \\u937?"), std::string::npos) << rtf; // code page, then Unicode
    const Result<RtfText> back = ReadRtf(rtf);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back->Text, t.Text);
    ASSERT_EQ(back->Paragraphs.size(), t.Paragraphs.size());
    for (std::size_t p = 0; p < t.Paragraphs.size(); ++p)
        EXPECT_EQ(back->Paragraphs[p].Format, t.Paragraphs[p].Format) << "paragraph " << p;
    for (std::size_t i = 0; i < t.Text.size(); ++i)
        if (t.Text[i] != '\n') {
            ASSERT_EQ(FormatAt(*back, i), FormatAt(t, i)) << "at " << i;
        }
}

TEST(RtfReader, OlderBulletsAndTheirShownMarksAreNotText)
{
    // How rich-text controls write bullets and numbers: the mark itself in "\pntext"
    // for readers that know no lists, the list in "\pn".
    const Result<RtfText> r =
        ReadRtf(R"({\rtf1\pard{\pntext\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}Um\par)"
                R"({\pntext\'b7\tab}Dois\par\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec\pnstart1}Tr\'eas\par)"
                R"(\pard Fim})");
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r->Text, "Um\nDois\nTrês\nFim");
    ASSERT_EQ(r->Paragraphs.size(), 4u);
    EXPECT_EQ(r->Paragraphs[0].Format.List, RtfListKind::Bullet);
    EXPECT_EQ(r->Paragraphs[1].Format.List, RtfListKind::Bullet);
    EXPECT_EQ(r->Paragraphs[2].Format.List, RtfListKind::Number);
    EXPECT_EQ(r->Paragraphs[3].Format.List, RtfListKind::None);
}

} // namespace
} // namespace lumivar
