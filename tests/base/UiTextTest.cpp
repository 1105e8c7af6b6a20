// Translatable engine texts: the Portuguese rendering of a template and its arguments,
// and the messages of the readers, which must read as they always have.

#include "base/UiText.h"
#include "base/Result.h"
#include "photometry/PhotometryFile.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivar {
namespace {

TEST(UiText, PlaceholdersAreFilledInOnePass)
{
    struct Case {
        const char* Template;
        std::vector<std::string> Args;
        const char* Expected;
    };
    const Case cases[] = {
        {"linha %1: %2 inválido (%3)", {"7", "largura", "-2"}, "linha 7: largura inválido (-2)"},
        {"%2 antes de %1", {"a", "b"}, "b antes de a"},
        {"%1 e %1", {"x"}, "x e x"},
        {"fora de 0 a 100 % (%1)", {"120"}, "fora de 0 a 100 % (120)"},
        {"%1%", {"50"}, "50%"},
        {"%1 e %3", {"a"}, "a e %3"}, // a placeholder without its argument stays
        {"%1: %2", {"%2", "b"}, "%2: b"}, // an argument's own "%2" is not filled in
        {"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "dez"},
         "1 2 3 4 5 6 7 8 9 dez"},
        {"%10", {"um"}, "um0"}, // no tenth argument: "%1" then "0"
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteArgs(c.Template, c.Args), c.Expected) << c.Template;
}

TEST(UiText, RendersNestedTextsAndKeepsWhatTheTranslationNeeds)
{
    UiText text = LV_TR("Ctx", "%1: esperava-se um número (%2) e encontrou-se \"%3\"")
                      .Arg(LV_TR("Ctx", "linha %1").Arg(13))
                      .Arg(LV_TR("Ctx", "largura"))
                      .Arg("x1");
    EXPECT_EQ(text.Render(), "linha 13: esperava-se um número (largura) e encontrou-se \"x1\"");
    ASSERT_EQ(text.Args().size(), 3u);
    EXPECT_TRUE(text.Args()[1].Translatable());
    EXPECT_FALSE(text.Args()[2].Translatable()); // what the file held is shown as it stands

    const Error converted{text};
    EXPECT_EQ(converted.Message, text.Render());
    EXPECT_EQ(converted.Text, text);
    const Error plain{"Texto fixo"};
    EXPECT_FALSE(plain.Text.Translatable());
    EXPECT_EQ(plain.Text.Render(), "Texto fixo");
}

// The readers' messages as the user and lumivar-cli have always seen them, now built
// from templates the translators get.
TEST(UiText, ReaderMessagesReadAsBefore)
{
    const std::string ies = "IESNA:LM-63-2002\nTILT=NONE\n1 1000 1 2 1 1 2 0 0 0\n1 1 10\n0 noventa\n0\n100 0\n";
    const auto read =
        ReadPhotometryBytes(ByteSpan(reinterpret_cast<const std::uint8_t*>(ies.data()), ies.size()), ".ies", "T.ies");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Message(), "Não foi possível abrir o ficheiro da Luminária!\nT.ies: linha 5: esperava-se um número "
                              "(ângulo vertical) e encontrou-se \"noventa\"");
    EXPECT_EQ(read.Text().Context(), "PhotometryReaders");
    EXPECT_EQ(read.Text().Render(), read.Message());

    const std::string notProject(200, 'x');
    const auto project = ReadProjectBytes(
        ByteSpan(reinterpret_cast<const std::uint8_t*>(notProject.data()), notProject.size()), "/p/sala.prj", {}, 0);
    ASSERT_FALSE(project);
    EXPECT_EQ(project.Message(),
              "Não foi possível abrir o ficheiro!\nO ficheiro não é um projecto Lumivar.\n/p/sala.prj");
    EXPECT_EQ(project.Text().Template(), "Não foi possível abrir o ficheiro!\n%1\n%2");
}

} // namespace
} // namespace lumivar
