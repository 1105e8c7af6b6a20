// Two paths name one file when the file system says so.

#include "app/SameFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace lumivar {
namespace {

std::string Utf8(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

TEST(SameFileTest, PathsThatLeadToOneFile)
{
    const fs::path root = fs::temp_directory_path() / ("lumivar-samefile-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    const fs::path real = root / u8"Escritório.prj";
    std::ofstream(real) << "a";
    std::ofstream(root / "outro.prj") << "b";
    fs::create_symlink(real, root / "atalho.prj");
    fs::create_hard_link(real, root / "ligado.prj");
    fs::create_directory_symlink(root, root / "pasta");

    struct Case {
        const char* what;
        fs::path a, b;
        bool same;
    };
    const Case cases[] = {
        {"itself", real, real, true},
        {"through a symbolic link", root / "atalho.prj", real, true},
        {"through a hard link", root / "ligado.prj", real, true},
        {"through a linked folder", root / "pasta" / u8"Escritório.prj", real, true},
        {"with .. in the path", root / "sub" / ".." / u8"Escritório.prj", real, true},
        {"another file", root / "outro.prj", real, false},
        {"a missing file beside it", root / "falta.prj", real, false},
        {"two spellings of a missing file", root / "sub" / ".." / "falta.prj", root / "pasta" / "falta.prj", true},
        {"two missing files", root / "falta.prj", root / "outra-falta.prj", false},
        {"no name", fs::path(), real, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameFile(Utf8(c.a), Utf8(c.b)), c.same) << c.what;
        EXPECT_EQ(SameFile(Utf8(c.b), Utf8(c.a)), c.same) << c.what << " (the other way round)";
    }

    // A relative name from the working folder.
    const fs::path before = fs::current_path();
    fs::current_path(root / "sub");
    EXPECT_TRUE(SameFile("../" + Utf8(real.filename()), Utf8(real)));
    fs::current_path(before);
    fs::remove_all(root);
}

} // namespace
} // namespace lumivar
