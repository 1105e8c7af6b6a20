#pragma once
// A zip archive written in memory with libzip, for the tests of the GLDF reader: any
// member name (hostile ones included), stored or deflated.

#include "base/ByteCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumivar::fixtures {

struct ZipMember {
    std::string Name;
    Bytes Content;
    bool Stored = false; // true: no compression
};

ZipMember TextMember(std::string name, std::string_view text);

Bytes WriteZip(const std::vector<ZipMember>& members);

} // namespace lumivar::fixtures
