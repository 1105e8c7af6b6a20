// Lookup of the shipped data: beside the program first, then the installed data folder,
// then the freedesktop data folders, over a temporary tree.

#include "app/DataFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace lumivar {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("lumivar-data-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        for (const char* dir : {"prefix/bin", "prefix/share/lumivar", "home/lumivar", "sys1/lumivar", "sys2/lumivar"})
            fs::create_directories(m_root / dir);
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string At(const char* relative) const { return (m_root / relative).lexically_normal().string(); }

    void Put(const char* folder, const char* entry) const
    {
        const fs::path path = m_root / folder / entry;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    std::vector<std::string> Candidates() const
    {
        return DataFolderCandidates(At("prefix/bin"), At("home"),
                                    At("sys1") + "::relative/share:" + At("sys2") + ":" + At("sys1") + "/");
    }

    fs::path m_root;
};

TEST_F(DataFoldersTest, OrderSkipsRelativeAndRepeatedFolders)
{
    EXPECT_EQ(Candidates(), (std::vector<std::string>{At("prefix/bin"), At("prefix/share/lumivar"), At("home/lumivar"),
                                                      At("sys1/lumivar"), At("sys2/lumivar")}));
    // No program folder and a relative data home: only the system folders, by default.
    EXPECT_EQ(DataFolderCandidates("", "relative", ""),
              (std::vector<std::string>{"/usr/local/share/lumivar", "/usr/share/lumivar"}));
}

TEST_F(DataFoldersTest, FirstFolderHoldingTheEntryWins)
{
    struct Case {
        std::vector<const char*> holders; // folders that hold the entry
        const char* winner; // nullptr: not found
    };
    const Case cases[] = {
        {{"prefix/bin", "prefix/share/lumivar", "sys1/lumivar"}, "prefix/bin"}, // a build tree
        {{"prefix/share/lumivar", "home/lumivar", "sys2/lumivar"}, "prefix/share/lumivar"}, // installed
        {{"home/lumivar", "sys1/lumivar"}, "home/lumivar"},
        {{"sys2/lumivar"}, "sys2/lumivar"},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_root);
        SetUp();
        for (const char* holder : c.holders)
            Put(holder, "help/index.html");
        const std::string found = FindDataEntry(Candidates(), "help/index.html");
        EXPECT_EQ(found, c.winner ? At(c.winner) + "/help/index.html" : std::string()) << c.holders.size();
    }
    // A folder entry is found as well as a file.
    Put("sys1/lumivar", "Aparelhos/A.BDB");
    EXPECT_EQ(FindDataEntry(Candidates(), "Aparelhos"), At("sys1/lumivar/Aparelhos"));
    EXPECT_EQ(FindDataEntry(Candidates(), ""), "");
}

} // namespace
} // namespace lumivar
