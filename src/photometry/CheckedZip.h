#pragma once
// A zip archive read from memory and checked before anything of it is inflated: every
// member's stated size against a per-member and a total limit, its compression ratio
// (zip bombs), its path (no absolute paths, no ".." steps) and the number of members.
// Members are then read only up to the size that was checked; nothing touches the disk.

#include "base/ByteCodec.h"
#include "base/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumivar {

struct ZipLimits {
    std::uint64_t MemberBytes = 32u * 1024 * 1024; // uncompressed, per member
    std::uint64_t TotalBytes = 128u * 1024 * 1024; // uncompressed, all members together
    // Uncompressed over compressed size; a member below RatioFloorBytes is harmless
    // whatever its ratio (small XML compresses well), so the ratio is not asked of it.
    double MaxRatio = 200;
    std::uint64_t RatioFloorBytes = 1024 * 1024;
    std::int64_t Members = 4096;
};

class CheckedZip {
public:
    // Opens and checks the archive in content, which must outlive the object. Errors
    // are detail lines ("o membro X tem ...").
    static Result<CheckedZip> Open(ByteSpan content, const ZipLimits& limits = {});

    CheckedZip(CheckedZip&&) noexcept;
    CheckedZip& operator=(CheckedZip&&) noexcept;
    ~CheckedZip();

    // Member names as stored ("ldc/a.ldt"); folders ("ldc/") included.
    const std::vector<std::string>& Names() const { return m_names; }
    bool Has(std::string_view name) const;
    std::uint64_t SizeOf(std::string_view name) const; // 0 when absent
    // The member's bytes, exactly its checked size (a member that inflates to less, or
    // fails its checksum, is an error).
    Result<Bytes> Read(std::string_view name) const;

private:
    struct Archive;
    explicit CheckedZip(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> m_archive;
    std::vector<std::string> m_names;
    std::vector<std::uint64_t> m_sizes;
};

// Whether a member path stays inside the archive's folder: not absolute (no leading
// "/" or "\", no drive letter), no ".." step, "\" counted as a separator.
bool IsSafeMemberPath(std::string_view name);

} // namespace lumivar
