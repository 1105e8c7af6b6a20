#include "app/DataFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumivar {
namespace {

fs::path Utf8Path(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const fs::path& p)
{
    const std::u8string s = p.lexically_normal().u8string();
    return std::string(s.begin(), s.end());
}

bool IsAbsolute(std::string_view folder)
{
    return !folder.empty() && Utf8Path(folder).is_absolute();
}

} // namespace

std::vector<std::string> DataFolderCandidates(std::string_view programFolder, std::string_view dataHome,
                                              std::string_view dataDirs)
{
    std::vector<std::string> folders;
    const auto add = [&](const fs::path& folder) {
        std::string text = PathText(folder);
        // "a/b/" and "a/b" are the same folder.
        while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
            text.pop_back();
        if (std::find(folders.begin(), folders.end(), text) == folders.end())
            folders.push_back(std::move(text));
    };
    const std::string name(kDataFolderName);

    if (!programFolder.empty()) {
        const fs::path program = Utf8Path(programFolder);
        add(program);
        add(program / ".." / "share" / name);
    }
    if (IsAbsolute(dataHome))
        add(Utf8Path(dataHome) / name);

    std::string_view dirs = dataDirs.empty() ? std::string_view("/usr/local/share:/usr/share") : dataDirs;
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (IsAbsolute(dir))
            add(Utf8Path(dir) / name);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    }
    return folders;
}

std::vector<std::string> DataFolderCandidatesFromEnvironment(std::string_view programFolder)
{
    std::string dataHome;
    if (const char* v = std::getenv("XDG_DATA_HOME"); v != nullptr && *v != '\0')
        dataHome = v;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        dataHome = std::string(home) + "/.local/share";
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    return DataFolderCandidates(programFolder, dataHome, dirs != nullptr ? dirs : "");
}

std::string FindDataEntry(const std::vector<std::string>& candidates, std::string_view entry)
{
    if (entry.empty())
        return {};
    for (const std::string& folder : candidates) {
        const fs::path path = Utf8Path(folder) / Utf8Path(entry);
        std::error_code ec;
        if (fs::exists(path, ec))
            return PathText(path);
    }
    return {};
}

} // namespace lumivar
