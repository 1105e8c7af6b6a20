#pragma once
// A zip archive written in memory with libzip, for the tests of the GLDF reader: any
// member name (hostile ones included), stored or deflated.

#include "base/ByteCodec.h"

#include <cstdint>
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

// Makes an archive lie about a member: its local and central headers state
// uncompressedSize instead of the size it inflates to.
void StateUncompressedSize(Bytes& zip, std::string_view member, std::uint32_t uncompressedSize);

} // namespace lumivar::fixtures
