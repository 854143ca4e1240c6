#include "IdSlots.h"

#include <algorithm>

namespace {

// A table serves ids spread over at most this many entries per id given (plus a small floor), so
// its size stays within a few times the list's: 5,000 products numbered 1 to 5,000 take a table
// of 5,000 entries, a list of ids far apart a hash.
constexpr quint64 kIdSlotsSpreadPerId = 4;
constexpr quint64 kIdSlotsFloor = 1024;

} // namespace

IdSlots::IdSlots(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return;
    const auto [low, high] = std::minmax_element(ids.cbegin(), ids.cend());
    // The span in unsigned arithmetic: any two qint64 differ by less than 2^64.
    const quint64 span = quint64(*high) - quint64(*low);
    m_dense = span < kIdSlotsFloor + kIdSlotsSpreadPerId * quint64(ids.size());
    if (m_dense) {
        m_first = *low;
        m_table.assign(size_t(span) + 1, -1);
    } else {
        m_hash.reserve(ids.size());
    }
    m_ids.reserve(ids.size());
    for (qint64 id : ids) {
        if (m_dense) {
            qsizetype& at = m_table[size_t(quint64(id) - quint64(m_first))];
            if (at >= 0)
                continue;
            at = m_ids.size();
        } else {
            if (m_hash.contains(id))
                continue;
            m_hash.insert(id, m_ids.size());
        }
        m_ids << id;
    }
}
