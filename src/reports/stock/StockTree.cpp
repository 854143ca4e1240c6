/*
 * Keeps the ticks of a product tree and a separate list of picked product ids, and turns both into
 * id lists. The nodes lie in one flat list, linked by index. Ticking a node drops the picked ids,
 * and a first pick clears the ticks, so the latest choice replaces the other. The free functions
 * at the end look up the company's products in the masters.
 */
#include "StockTree.h"

#include "LookupSql.h"
#include "PrdTree.h"
#include "db/Query.h"

#include <QSet>
#include <QSqlQuery>

namespace StockTree {

QString Node::key() const
{
    // The letter keeps keys apart when ids coincide across levels: main group 5 is M5, sub group 5
    // is S5.
    const QChar letter = level == Level::Main ? u'M' : level == Level::Sub ? u'S' : u'P';
    return letter + QString::number(id);
}

Selection::Selection(const PrdTree::Tree& tree, bool threeLevels) : m_threeLevels(threeLevels)
{
    for (const PrdTree::Item& main : tree.mainGroups) {
        // The index is taken just before the append, so it is the new node's own place. Parents
        // are linked by index because a growing list may move its nodes.
        const int m = int(m_nodes.size());
        m_nodes.append(Node{Level::Main, main.id, main.name});
        for (const PrdTree::Item& sub : main.children) {
            const int s = int(m_nodes.size());
            m_nodes.append(Node{Level::Sub, sub.id, sub.name, m});
            m_nodes[m].children.append(s);
            // With two levels no product nodes are made, so tickedProducts() returns an empty
            // list.
            if (!threeLevels)
                continue;
            for (const PrdTree::Item& prd : sub.children) {
                const int p = int(m_nodes.size());
                m_nodes.append(Node{Level::Product, prd.id, prd.name, s});
                m_nodes[s].children.append(p);
            }
        }
    }
}

Selection Selection::load(const QSqlDatabase& masters, int companyId, bool threeLevels)
{
    return Selection(PrdTree::load(masters, companyId), threeLevels);
}

void Selection::setBelow(int index, bool ticked)
{
    // Ticks spread downwards only; unticking a child leaves its parent's tick as it was.
    m_nodes[index].ticked = ticked;
    for (int child : std::as_const(m_nodes[index].children))
        setBelow(child, ticked);
}

void Selection::userTick(int index, bool ticked)
{
    if (index < 0 || index >= m_nodes.size())
        return;
    // Only ticking drops the picked ids; unticking leaves them in place.
    if (ticked) {
        m_advanced.clear();
        m_treeChosen = true;
    }
    setBelow(index, ticked);
}

void Selection::selectAll(bool ticked)
{
    m_selectAll = ticked;
    for (Node& n : m_nodes)
        n.ticked = ticked;
}

void Selection::advancedPicked(const QList<qint64>& ids)
{
    // An empty pick changes nothing, neither the ticks nor earlier picks.
    if (ids.isEmpty())
        return;
    // Later picks are added as they come; repeats are dropped in advancedProducts().
    if (!m_advanced.isEmpty()) {
        m_advanced += ids;
        return;
    }
    m_advanced = ids;
    // selectAll() leaves m_advanced alone, so the ids just stored survive it.
    selectAll(false);
    m_treeChosen = false;
}

QList<qint64> Selection::tickedSubGroups() const
{
    QList<qint64> out;
    for (const Node& n : m_nodes)
        if (n.level == Level::Sub && n.ticked)
            out << n.id;
    return out;
}

QList<qint64> Selection::tickedProducts() const
{
    QList<qint64> out;
    for (const Node& n : m_nodes)
        if (n.level == Level::Product && n.ticked)
            out << n.id;
    return out;
}

QList<qint64> Selection::advancedProducts() const
{
    QList<qint64> out;
    QSet<qint64> seen;
    for (qint64 id : m_advanced) {
        // The first occurrence keeps its place: 7, 3, 7 gives 7, 3.
        if (!seen.contains(id)) {
            seen.insert(id);
            out << id;
        }
    }
    return out;
}

QList<qint64> productsOfGroups(const QSqlDatabase& masters, int companyId, const QList<qint64>& groupIds,
                               qint64 supplierId)
{
    if (groupIds.isEmpty())
        return {};
    // Values must follow the order of the placeholders: company, groups, then supplier.
    db::Params params{companyId};
    QString sql =
        QStringLiteral("SELECT PrdMst.PrdId FROM PrdMst WHERE PrdMst.NewId = ? AND PrdMst.PrdGrpId IN ") +
        LookupSql::inList(groupIds, params);
    if (supplierId > 0) {
        // EXISTS keeps a product to one row even if several source rows match.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM PrdSource WHERE PrdSource.PrdId = PrdMst.PrdId AND "
                              "PrdSource.ActId = ?)");
        params << supplierId;
    }
    sql += QStringLiteral(" ORDER BY PrdMst.PrdId");
    QSqlQuery q = db::exec(masters, sql, params);
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

QList<qint64> existingProducts(const QSqlDatabase& masters, int companyId, const QList<qint64>& ids)
{
    // One read of the company's products; each id is looked up in it.
    QSet<qint64> all;
    QSqlQuery q = db::exec(masters, QStringLiteral("SELECT PrdId FROM PrdMst WHERE NewId = ?"), {companyId});
    while (q.next())
        all.insert(q.value(0).toLongLong());
    QList<qint64> out;
    // Walking ids, not the set, keeps the caller's order and any repeats.
    for (qint64 id : ids)
        if (all.contains(id))
            out << id;
    return out;
}

} // namespace StockTree
