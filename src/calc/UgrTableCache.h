#pragma once
// Glare tables remembered by the content they are computed from. A report draws the
// table of every placed reference without one of its own on each composition, and the
// project's glare rating looks at the same references again: the tabular method costs
// milliseconds per reference, a look-up microseconds.
//
// An entry is found only when everything the table depends on is bit for bit the same
// (the intensity table, the luminous area, the light output ratio, the lamp flux the
// values are for, the spacing), so an edited reference can never be given the table of
// its former self. Only tables are remembered; a failure is computed again (it is cheap).

#include "calc/UgrTableMethod.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>

namespace lumivar {

class UgrTableCache {
public:
    explicit UgrTableCache(std::size_t capacity = 256) : m_capacity(capacity == 0 ? 1 : capacity) {}

    // ComputeUgrTable for the reference, or the table computed earlier for the same inputs.
    Result<UgrTableResult> Table(const TRefLuminaria& reference, const UgrTableOptions& options = {});
    Result<UgrTableResult> Table(const IntensityTable& intensities, const LuminousArea& area,
                                 const TDadosLuminaria& data, const UgrTableOptions& options = {});

    std::size_t Size() const;
    // How many look-ups were answered from memory and how many were computed.
    std::size_t Hits() const;
    std::size_t Misses() const;
    void Clear();

private:
    // Every input of the method as plain doubles: compared byte for byte (no padding),
    // which also tells 0 from -0 and never matches a NaN with anything but itself.
    static constexpr std::size_t kKeyValues = kGammaRows * kCPlanes + 7 + 4;
    using Key = std::array<double, kKeyValues>;
    struct Entry {
        std::uint64_t Hash = 0;
        Key Inputs{};
        UgrTableResult Table;
    };
    static Key KeyOf(const IntensityTable& intensities, const LuminousArea& area, const TDadosLuminaria& data,
                     const UgrTableOptions& options);
    static std::uint64_t HashOf(const Key& key);

    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::list<Entry> m_entries; // most recently used first
    std::size_t m_hits = 0;
    std::size_t m_misses = 0;
};

// The program's one cache, shared by the report, the project's glare rating and the
// references dialog (safe to use from any thread).
UgrTableCache& SharedUgrTables();

} // namespace lumivar
