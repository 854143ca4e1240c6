/*
 * Reads the main groups, the products and the sub groups in three queries and joins them in
 * memory. The order matters: a sub group takes its products and looks up its main group at the
 * moment it is read, so both must be there already.
 */
#include "PrdTree.h"

#include "db/Query.h"

#include <QHash>

namespace PrdTree {

Tree load(const QSqlDatabase& cn, int companyId)
{
    Tree t;
    QSqlQuery m = db::exec(
        cn,
        QStringLiteral("SELECT PrdGrpMnId, PrdGrpMnName FROM PrdGrpMn WHERE NewId = ? ORDER BY PrdGrpMnName"),
        {companyId});
    QHash<qint64, int> mainIndex;
    while (m.next()) {
        // The position is taken before the append, so the first main group gets 0.
        mainIndex.insert(m.value(0).toLongLong(), static_cast<int>(t.mainGroups.size()));
        t.mainGroups << Item{m.value(0).toLongLong(), m.value(1).toString(), {}};
    }
    // Two reads for the whole tree instead of one per group.
    QHash<qint64, QList<Item>> products;
    QSqlQuery p = db::exec(
        cn, QStringLiteral("SELECT PrdId, PrdName, PrdGrpId FROM PrdMst WHERE NewId = ? ORDER BY PrdName"),
        {companyId});
    while (p.next())
        products[p.value(2).toLongLong()] << Item{p.value(0).toLongLong(), p.value(1).toString(), {}};
    QSqlQuery s = db::exec(
        cn,
        QStringLiteral(
            "SELECT PrdGrpId, PrdGrpName, PrdGrpMnId FROM PrdGrpMst WHERE NewId = ? ORDER BY PrdGrpName"),
        {companyId});
    while (s.next()) {
        // A sub group whose main group is not among this company's is left out with its products,
        // and neither counts in the totals.
        const auto it = mainIndex.constFind(s.value(2).toLongLong());
        if (it == mainIndex.constEnd())
            continue;
        Item sub{s.value(0).toLongLong(), s.value(1).toString(), products.value(s.value(0).toLongLong())};
        t.productCount += static_cast<int>(sub.children.size());
        ++t.subCount;
        t.mainGroups[*it].children << sub;
    }
    t.mainCount = static_cast<int>(t.mainGroups.size());
    return t;
}

} // namespace PrdTree
