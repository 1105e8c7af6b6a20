#include "app/SameFile.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumivar {
namespace {

fs::path Utf8Path(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The name a missing file would have: absolute, ".." folded, the links of the part that
// exists resolved.
fs::path ResolvedName(const fs::path& p)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(p, error);
    if (error)
        resolved = fs::absolute(p, error).lexically_normal();
    return resolved;
}

} // namespace

bool SameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    const fs::path pa = Utf8Path(a);
    const fs::path pb = Utf8Path(b);
    std::error_code error;
    const bool same = fs::equivalent(pa, pb, error);
    if (!error)
        return same;
    return ResolvedName(pa) == ResolvedName(pb);
}

} // namespace lumivar
