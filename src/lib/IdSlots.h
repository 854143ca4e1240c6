// The place of each of a list of ids (products, accounts), found again for every line of a scan of
// the year: by a table when the ids lie close together (the usual case: keys given in order), so
// a line costs an index and no hash; by a hash otherwise. Places run 0, 1, ... in the order the
// ids were first given; an id given twice keeps its first place.
#pragma once

#include <QHash>
#include <QList>

#include <vector>

class IdSlots
{
public:
    IdSlots() = default;
    explicit IdSlots(const QList<qint64>& ids);

    // The id's place, -1 when it was not given.
    qsizetype slot(qint64 id) const
    {
        if (m_dense) {
            const quint64 at = quint64(id) - quint64(m_first);
            return at < m_table.size() ? m_table[size_t(at)] : -1;
        }
        return m_hash.value(id, -1);
    }
    // How many distinct ids were given.
    qsizetype size() const { return m_ids.size(); }
    // The id at a place.
    qint64 id(qsizetype slot) const { return m_ids.at(slot); }
    const QList<qint64>& ids() const { return m_ids; }

private:
    bool m_dense = false;
    qint64 m_first = 0;              // the smallest id, the table's first entry (dense only)
    std::vector<qsizetype> m_table;  // place by id - m_first, -1 for none (dense only)
    QHash<qint64, qsizetype> m_hash; // place by id (sparse only)
    QList<qint64> m_ids;             // the distinct ids by place
};
