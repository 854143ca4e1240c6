#include "StockSummaryProducts.h"

#include "IdSlots.h"
#include "StockRowOrder.h"
#include "TextBlocks.h"
#include "db/FileStamp.h"
#include "db/RowReader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace StockSummaryProducts {

namespace {

struct SummaryGroupNames
{
    QString subGroup, mainGroup;
    // The names a product of no group shows and is ordered by.
    static SummaryGroupNames none()
    {
        const QString blank = StockRowOrder::UpperNames().of(QString());
        return {blank, blank};
    }
};

// What the products' rows name by id: the groups with their main groups and the units, each
// table read once (a few hundred groups and units), found by their places.
struct SummaryNames
{
    IdSlots groupSlots;
    std::vector<SummaryGroupNames> groups; // by place in groupSlots
    IdSlots unitSlots;
    std::vector<QString> units; // by place in unitSlots
};

QString summaryText(const db::RowReader& q, int column, bool stored)
{
    return stored ? q.storedText(column) : q.text(column);
}

SummaryNames summaryNames(const QSqlDatabase& masters, Columns c)
{
    SummaryNames n;
    StockRowOrder::UpperNames upper;
    QList<qint64> ids;
    db::RowReader groups(masters, QStringLiteral("SELECT PrdGrpMst.PrdGrpId, PrdGrpMst.PrdGrpName, "
                                                 "PrdGrpMn.PrdGrpMnName FROM PrdGrpMst LEFT JOIN PrdGrpMn "
                                                 "ON PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId"));
    while (groups.next()) {
        ids << groups.integer(0);
        n.groups.push_back({upper.of(summaryText(groups, 1, c.storedTexts)),
                            upper.of(summaryText(groups, 2, c.storedTexts))});
    }
    n.groupSlots = IdSlots(ids);
    ids.clear();
    db::RowReader units(masters, QStringLiteral("SELECT UnitId, UnitSName FROM UnitMst"));
    while (units.next()) {
        ids << units.integer(0);
        n.units.push_back(summaryText(units, 1, c.storedTexts));
    }
    n.unitSlots = IdSlots(ids);
    return n;
}

// A name in capitals: letters beyond ASCII by Qt's case rules, the rest (nearly every product's
// name) here, in place.
QString summaryUpper(QString&& text)
{
    if (text.isEmpty())
        return std::move(text).toUpper(); // null stays null, empty stays empty
    char16_t* at = reinterpret_cast<char16_t*>(text.data());
    const char16_t* const end = at + text.size();
    for (char16_t* c = at; c != end; ++c)
        if (*c >= 0x80)
            return std::move(text).toUpper();
    for (; at != end; ++at)
        if (*at >= u'a' && *at <= u'z')
            *at = char16_t(*at - (u'a' - u'A'));
    return std::move(text);
}

// A column's text trimmed of blanks, in capitals when `upper`: the text read, trimmed and put in
// capitals as QString does it. A text of ASCII alone (nearly every code and name) is trimmed on
// its stored bytes and made in one step into `blocks`, without the UTF-8 decoder, a second text or
// an allocation of its own; any other (letters beyond ASCII, nothing left once trimmed) is read
// and trimmed the long way.
QString summaryTrimmed(const db::RowReader& q, int column, bool stored, bool upper, TextBlocks& blocks)
{
    const std::string_view bytes = q.utf8(column);
    // The blanks QChar::isSpace finds among ASCII.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t from = 0, to = bytes.size();
    while (from < to && blank(bytes[from]))
        ++from;
    while (to > from && blank(bytes[to - 1]))
        --to;
    unsigned char seen = 0;
    for (size_t i = from; i < to; ++i)
        seen |= static_cast<unsigned char>(bytes[i]);
    if (from == to || seen >= 0x80) {
        QString text = summaryText(q, column, stored).trimmed();
        return upper ? summaryUpper(std::move(text)) : text;
    }
    return blocks.latin1(bytes.substr(from, to - from), upper);
}

// A product's first value of the location field by its row key, as the window has always shown,
// found by walking the field's values in product order beside the products (read in the same
// order): each value read once, no table of them.
class SummaryLocations
{
public:
    SummaryLocations(const QSqlDatabase& masters)
        : m_fields(masters, QStringLiteral("SELECT PrdId, PrdFldVal FROM PrdDetFld WHERE PrdFldId = 1 "
                                           "AND PrdId IS NOT NULL ORDER BY PrdId, PrdDetFldId"))
    {
        step();
    }

    // The location of product `id`; ids asked in rising order.
    QString of(qint64 id, bool stored)
    {
        while (m_more && m_id < id)
            step();
        if (!m_more || m_id != id)
            return {};
        QString value = summaryText(m_fields, 1, stored);
        while (m_more && m_id == id) // the product's later values are not its location
            step();
        return value;
    }

private:
    void step()
    {
        m_more = m_fields.next();
        m_id = m_more ? m_fields.integer(0) : 0;
    }

    db::RowReader m_fields;
    bool m_more = false;
    qint64 m_id = 0;
};

// Reads the company's products, by id, with `groups` (when given) holding their sub group and
// with `supplierId` (when > 0) among their sources, calling `take` with each and the place of its
// group among `names`' groups (-1 for a group of no row).
template <typename Take>
void readSummaryProducts(const QSqlDatabase& masters, int companyId, const IdSlots* groups, qint64 supplierId,
                         Columns c, const SummaryNames& names, Take take)
{
    db::Params params{companyId};
    // The company's products are most of the table: it is walked in key order (the order wanted),
    // rather than by the company's name index with a look-up of each row and a sort; the sub
    // groups are tested here (an IN list in the SQL searches its list for every product).
    QString sql = QStringLiteral("SELECT PrdId, PrdCode, PrdName, PrdGrpId, PrdUnit1Id, PrdMinLevel, "
                                 "PrdMaxLevel FROM PrdMst NOT INDEXED WHERE PrdMst.NewId = ?");
    if (supplierId > 0) {
        // The supplier's products read once, not searched again for every product.
        sql += QStringLiteral(" AND PrdMst.PrdId IN (SELECT PrdSource.PrdId FROM PrdSource WHERE "
                              "PrdSource.ActId = ?)");
        params << supplierId;
    }
    std::optional<SummaryLocations> locations;
    if (c.location)
        locations.emplace(masters);
    db::RowReader q(masters, sql + QStringLiteral(" ORDER BY PrdMst.PrdId"), params);
    const SummaryGroupNames noGroup = SummaryGroupNames::none();
    TextBlocks blocks; // the codes and names
    while (q.next()) {
        const bool grouped = !q.isNull(3);
        const qint64 groupId = q.integer(3);
        if (groups && (!grouped || groups->slot(groupId) < 0))
            continue;
        Product p;
        p.id = q.integer(0);
        p.code = summaryTrimmed(q, 1, c.storedTexts, false, blocks);
        p.name = summaryTrimmed(q, 2, c.storedTexts, true, blocks);
        const qsizetype group = grouped ? names.groupSlots.slot(groupId) : -1;
        const SummaryGroupNames& groupNames = group < 0 ? noGroup : names.groups[size_t(group)];
        p.subGroup = groupNames.subGroup;
        p.mainGroup = groupNames.mainGroup;
        if (!q.isNull(4)) {
            const qsizetype unit = names.unitSlots.slot(q.integer(4));
            if (unit >= 0)
                p.unit = names.units[size_t(unit)];
        }
        if (locations)
            p.location = locations->of(p.id, c.storedTexts);
        if (c.levels) {
            p.minLevel = q.real(5);
            p.maxLevel = q.real(6);
        }
        take(std::move(p), int(group));
    }
}

// Each product's place in the window's order, worked out with the list: a summary run again
// lists the same products, and its rows (those that pass its conditions) are then put in order by
// their ranks, without a sort. The groups are put in order first (a few dozen, each named once,
// its names shared by its products), then the products by their group's place and their name:
// names are compared only within a group. `groupOf` holds each product's group, its place among
// `names`' groups (-1 for none).
void rankSummaryProducts(QList<Product>& products, const std::vector<int>& groupOf, const SummaryNames& names)
{
    // The groups the products name, by place + 1 (0: a group of no row), in the window's order;
    // groups alike in both names (a text stored twice) share a place.
    std::vector<int> placeOf(names.groups.size() + 1, -1);
    std::vector<int> named; // a group's place + 1, each once
    for (const int g : groupOf)
        if (placeOf[size_t(g + 1)] < 0) {
            placeOf[size_t(g + 1)] = 0;
            named.push_back(g + 1);
        }
    const SummaryGroupNames none = SummaryGroupNames::none();
    const auto namesOf = [&](int at) -> const SummaryGroupNames& {
        return at == 0 ? none : names.groups[size_t(at - 1)];
    };
    const auto groupLess = [&](int x, int y) {
        const SummaryGroupNames& a = namesOf(x);
        const SummaryGroupNames& b = namesOf(y);
        return StockRowOrder::groupsAndNameLess(a.mainGroup, a.subGroup, QString(), b.mainGroup, b.subGroup,
                                                QString());
    };
    std::stable_sort(named.begin(), named.end(), groupLess);
    int place = 0;
    for (size_t g = 0; g < named.size(); ++g) {
        if (g > 0 && groupLess(named[g - 1], named[g]))
            ++place;
        placeOf[size_t(named[g])] = place;
    }
    // The products by group place and name, alike ones in the list's order: put in their groups'
    // places first (a count of each), then each group's by name.
    std::vector<qsizetype> starts(size_t(place) + 2, 0);
    for (const int g : groupOf)
        ++starts[size_t(placeOf[size_t(g + 1)]) + 1];
    for (size_t p = 1; p < starts.size(); ++p)
        starts[p] += starts[p - 1];
    struct Placed
    {
        const QString* name;
        qsizetype at;
    };
    std::vector<Placed> order(size_t(products.size()));
    {
        std::vector<qsizetype> next(starts.cbegin(), starts.cend() - 1);
        for (qsizetype i = 0; i < products.size(); ++i)
            order[size_t(next[size_t(placeOf[size_t(groupOf[size_t(i)] + 1)])]++)] =
                Placed{&products.at(i).name, i};
    }
    for (size_t p = 0; p + 1 < starts.size(); ++p)
        std::sort(order.begin() + starts[p], order.begin() + starts[p + 1],
                  [](const Placed& a, const Placed& b) {
                      if (const int c = db::binaryCompare(*a.name, *b.name))
                          return c < 0;
                      return a.at < b.at;
                  });
    for (size_t k = 0; k < order.size(); ++k)
        products[order[k].at].rank = qsizetype(k);
}

// What a list of products was read for.
struct SummaryKey
{
    int companyId = 0;
    QList<qint64> groups;
    qint64 supplierId = 0;
    Columns columns;
    bool operator==(const SummaryKey& o) const
    {
        return companyId == o.companyId && groups == o.groups && supplierId == o.supplierId &&
               columns.location == o.columns.location && columns.levels == o.columns.levels &&
               columns.storedTexts == o.columns.storedTexts;
    }
};

} // namespace

QList<Product> ofGroups(const QSqlDatabase& masters, int companyId, const QList<qint64>& groups,
                        qint64 supplierId, Columns columns)
{
    if (groups.isEmpty())
        return {};
    // A report run again (another period, another choice of rows) lists the same products: they
    // are read again only once the masters changed.
    static db::StampedCache<SummaryKey, QList<Product>> cache;
    return cache.get(masters, SummaryKey{companyId, groups, supplierId, columns}, [&] {
        const SummaryNames names = summaryNames(masters, columns);
        const IdSlots wanted(groups);
        QList<Product> out;
        std::vector<int> groupOf;
        readSummaryProducts(masters, companyId, &wanted, supplierId, columns, names,
                            [&](Product&& p, int group) {
                                out.append(std::move(p));
                                groupOf.push_back(group);
                            });
        rankSummaryProducts(out, groupOf, names);
        return out;
    });
}

QList<Product> ofIds(const QSqlDatabase& masters, int companyId, const QList<qint64>& ids, Columns columns)
{
    QList<Product> out;
    if (ids.isEmpty())
        return out;
    const SummaryNames names = summaryNames(masters, columns);
    const IdSlots wanted(ids);
    // Each wanted product read, with its group, by its place among the ids.
    std::vector<std::optional<std::pair<Product, int>>> found(size_t(wanted.size()));
    readSummaryProducts(masters, companyId, nullptr, 0, columns, names, [&](Product&& p, int group) {
        const qsizetype at = wanted.slot(p.id);
        if (at >= 0)
            found[size_t(at)].emplace(std::move(p), group);
    });
    std::vector<int> groupOf;
    out.reserve(ids.size());
    for (qint64 id : ids) {
        const std::optional<std::pair<Product, int>>& f = found[size_t(wanted.slot(id))];
        if (f) {
            out.append(f->first);
            groupOf.push_back(f->second);
        }
    }
    rankSummaryProducts(out, groupOf, names);
    return out;
}

} // namespace StockSummaryProducts
