#pragma once
// Whether two paths lead to one file, as the file system sees it: a symbolic link, a
// hard link, "a/../b" or a relative spelling of the same place all name the same file.
// The frame uses it to find a project that is already open before opening it again.

#include <string>

namespace lumivar {

// `a` and `b` are UTF-8 paths. The file system decides (same device and file) when either
// exists; when neither does, their absolute, normalised names are compared, links of
// the folders that exist resolved. An empty path names no file.
bool SameFile(const std::string& a, const std::string& b);

} // namespace lumivar
