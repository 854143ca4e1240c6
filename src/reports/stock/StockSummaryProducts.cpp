#include "StockSummaryProducts.h"

#include "StockRowOrder.h"
#include "db/FileStamp.h"
#include "db/RowReader.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace StockSummaryProducts {

namespace {

struct SummaryGroupNames
{
    QString subGroup, mainGroup;
};

// What the products' rows name by id: the groups with their main groups, the units and the
// locations, each table read once (a few hundred groups and units; one location per product).
struct SummaryNames
{
    QHash<qint64, SummaryGroupNames> groups;
    QHash<qint64, QString> units;
    QHash<qint64, QString> locations;
};

QString summaryText(const db::RowReader& q, int column, bool stored)
{
    return stored ? q.storedText(column) : q.text(column);
}

SummaryNames summaryNames(const QSqlDatabase& masters, Columns c)
{
    SummaryNames n;
    StockRowOrder::UpperNames upper;
    db::RowReader groups(masters, QStringLiteral("SELECT PrdGrpMst.PrdGrpId, PrdGrpMst.PrdGrpName, "
                                                 "PrdGrpMn.PrdGrpMnName FROM PrdGrpMst LEFT JOIN PrdGrpMn "
                                                 "ON PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId"));
    while (groups.next())
        n.groups.insert(groups.integer(0), {upper.of(summaryText(groups, 1, c.storedTexts)),
                                            upper.of(summaryText(groups, 2, c.storedTexts))});
    db::RowReader units(masters, QStringLiteral("SELECT UnitId, UnitSName FROM UnitMst"));
    while (units.next())
        n.units.insert(units.integer(0), summaryText(units, 1, c.storedTexts));
    if (c.location) {
        // A product's first value of the field by its row key, as the window has always shown.
        db::RowReader fields(masters,
                             QStringLiteral("SELECT PrdId, PrdFldVal FROM PrdDetFld WHERE PrdFldId = 1 "
                                            "AND PrdId IS NOT NULL ORDER BY PrdId, PrdDetFldId"));
        while (fields.next()) {
            const qint64 id = fields.integer(0);
            if (!n.locations.contains(id))
                n.locations.insert(id, summaryText(fields, 1, c.storedTexts));
        }
    }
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

// Reads the company's products, by id, with `groups` (when given) holding their sub group and
// with `supplierId` (when > 0) among their sources, calling `take` with each.
template <typename Take>
void readSummaryProducts(const QSqlDatabase& masters, int companyId, const QSet<qint64>* groups,
                         qint64 supplierId, Columns c, Take take)
{
    const SummaryNames names = summaryNames(masters, c);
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
    db::RowReader q(masters, sql + QStringLiteral(" ORDER BY PrdMst.PrdId"), params);
    const SummaryGroupNames noGroup{StockRowOrder::UpperNames().of(QString()),
                                    StockRowOrder::UpperNames().of(QString())};
    while (q.next()) {
        if (groups && (q.isNull(3) || !groups->contains(q.integer(3))))
            continue;
        Product p;
        p.id = q.integer(0);
        p.code = summaryText(q, 1, c.storedTexts).trimmed();
        // Trimmed on its own line: the text read dies there, and the name is put in capitals in
        // place rather than copied (a text trimmed of nothing shares the text read).
        QString name = summaryText(q, 2, c.storedTexts).trimmed();
        p.name = summaryUpper(std::move(name));
        const auto group = q.isNull(3) ? names.groups.constEnd() : names.groups.constFind(q.integer(3));
        const SummaryGroupNames& groupNames = group == names.groups.constEnd() ? noGroup : *group;
        p.subGroup = groupNames.subGroup;
        p.mainGroup = groupNames.mainGroup;
        if (!q.isNull(4))
            p.unit = names.units.value(q.integer(4));
        if (c.location)
            p.location = names.locations.value(p.id);
        if (c.levels) {
            p.minLevel = q.real(5);
            p.maxLevel = q.real(6);
        }
        take(std::move(p));
    }
}

// Each product's place in the window's order, worked out with the list: a summary run again
// lists the same products, and its rows (those that pass its conditions) are then put in order by
// their ranks, without a sort. The groups are put in order first (a few dozen, each named once,
// its names shared by its products), then the products by their group's place and their name:
// names are compared only within a group.
void rankSummaryProducts(QList<Product>& products)
{
    const QList<Product>& read = products;
    // A group by its names' texts as shared (a null text apart from an empty one).
    const auto groupOf = [](const Product& p) {
        return std::pair<const void*, const void*>(p.mainGroup.isNull() ? nullptr : p.mainGroup.constData(),
                                                   p.subGroup.isNull() ? nullptr : p.subGroup.constData());
    };
    QHash<std::pair<const void*, const void*>, int> placeOf;
    std::vector<qsizetype> firsts; // a product of each group
    for (qsizetype i = 0; i < read.size(); ++i)
        if (!placeOf.contains(groupOf(read.at(i)))) {
            placeOf.insert(groupOf(read.at(i)), 0);
            firsts.push_back(i);
        }
    const auto groupLess = [&read](qsizetype x, qsizetype y) {
        const Product& a = read.at(x);
        const Product& b = read.at(y);
        return StockRowOrder::groupsAndNameLess(a.mainGroup, a.subGroup, QString(), b.mainGroup, b.subGroup,
                                                QString());
    };
    std::stable_sort(firsts.begin(), firsts.end(), groupLess);
    int place = 0;
    for (size_t g = 0; g < firsts.size(); ++g) {
        // Groups alike in both names (a text stored twice) share a place.
        if (g > 0 && groupLess(firsts[g - 1], firsts[g]))
            ++place;
        placeOf[groupOf(read.at(firsts[g]))] = place;
    }
    struct Placed
    {
        int group;
        const QString* name;
        qsizetype at;
    };
    std::vector<Placed> order;
    order.reserve(size_t(read.size()));
    for (qsizetype i = 0; i < read.size(); ++i)
        order.push_back(Placed{placeOf.value(groupOf(read.at(i))), &read.at(i).name, i});
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) {
        return a.group != b.group ? a.group < b.group : db::binaryLess(*a.name, *b.name);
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
        QList<Product> out;
        const QSet<qint64> wanted(groups.cbegin(), groups.cend());
        readSummaryProducts(masters, companyId, &wanted, supplierId, columns,
                            [&out](Product&& p) { out.append(std::move(p)); });
        rankSummaryProducts(out);
        return out;
    });
}

QList<Product> ofIds(const QSqlDatabase& masters, int companyId, const QList<qint64>& ids, Columns columns)
{
    QList<Product> out;
    if (ids.isEmpty())
        return out;
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    QHash<qint64, Product> found;
    readSummaryProducts(masters, companyId, nullptr, 0, columns, [&](Product&& p) {
        if (wanted.contains(p.id))
            found.insert(p.id, std::move(p));
    });
    out.reserve(ids.size());
    for (qint64 id : ids) {
        const auto it = found.constFind(id);
        if (it != found.constEnd())
            out << *it;
    }
    rankSummaryProducts(out);
    return out;
}

} // namespace StockSummaryProducts
