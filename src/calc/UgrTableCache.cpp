#include "calc/UgrTableCache.h"

#include <algorithm>
#include <cstring>

namespace lumivar {

UgrTableCache::Key UgrTableCache::KeyOf(const IntensityTable& intensities, const LuminousArea& area,
                                        const TDadosLuminaria& data, const UgrTableOptions& options)
{
    Key key{};
    std::size_t at = 0;
    for (const auto& row : intensities)
        for (const double v : row)
            key[at++] = v;
    key[at++] = area.Length;
    key[at++] = area.Width;
    key[at++] = area.Diameter;
    for (const double h : area.SideHeights)
        key[at++] = h;
    // The record is read for these two alone; the lamps' flux matters only when the
    // values are asked for the luminaire's own lamps.
    key[at++] = data.Efficiency;
    key[at++] = options.LampFlux ? TotalFlux(data) : 0.0;
    key[at++] = options.Shr;
    key[at++] = options.LampFlux ? 1.0 : 0.0;
    return key;
}

std::uint64_t UgrTableCache::HashOf(const Key& key)
{
    // FNV-1a over the key's bytes.
    std::uint64_t hash = 14695981039346656037ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    for (std::size_t i = 0; i < sizeof(Key); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

Result<UgrTableResult> UgrTableCache::Table(const TRefLuminaria& reference, const UgrTableOptions& options)
{
    return Table(reference.Intensities, reference.LuminousAreaOrSize(), reference.Data, options);
}

Result<UgrTableResult> UgrTableCache::Table(const IntensityTable& intensities, const LuminousArea& area,
                                            const TDadosLuminaria& data, const UgrTableOptions& options)
{
    Entry entry;
    entry.Inputs = KeyOf(intensities, area, data, options);
    entry.Hash = HashOf(entry.Inputs);
    const auto same = [&entry](const Entry& e) {
        return e.Hash == entry.Hash && std::memcmp(e.Inputs.data(), entry.Inputs.data(), sizeof(Key)) == 0;
    };
    {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_entries.begin(), m_entries.end(), same);
        if (found != m_entries.end()) {
            m_entries.splice(m_entries.begin(), m_entries, found);
            ++m_hits;
            return m_entries.front().Table;
        }
        ++m_misses;
    }
    // Computed outside the lock: two threads asking for the same new table may both
    // compute it; the second finds it stored and keeps one copy.
    Result<UgrTableResult> computed = ComputeUgrTable(intensities, area, data, options);
    if (!computed)
        return computed;
    entry.Table = *computed;
    const std::lock_guard lock(m_mutex);
    if (std::none_of(m_entries.begin(), m_entries.end(), same)) {
        m_entries.push_front(std::move(entry));
        if (m_entries.size() > m_capacity)
            m_entries.pop_back();
    }
    return computed;
}

std::size_t UgrTableCache::Size() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.size();
}

std::size_t UgrTableCache::Hits() const
{
    const std::lock_guard lock(m_mutex);
    return m_hits;
}

std::size_t UgrTableCache::Misses() const
{
    const std::lock_guard lock(m_mutex);
    return m_misses;
}

void UgrTableCache::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_hits = 0;
    m_misses = 0;
}

UgrTableCache& SharedUgrTables()
{
    static UgrTableCache cache;
    return cache;
}

} // namespace lumivar
