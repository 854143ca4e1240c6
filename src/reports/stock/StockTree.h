// The product tree of the stock reports that select products: main groups, their sub groups
// and, in three-level trees, their products, each node with a tick; "Select All"; the advanced
// choice of picked product ids; and how a selection becomes the products of a run. Widget-free:
// StockProductTree shows it and hands the user's ticks to it.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdTree {
struct Tree;
}

namespace StockTree {

enum class Level { Main, Sub, Product };

struct Node
{
    Level level = Level::Main;
    qint64 id = 0;
    QString text;
    int parent = -1;
    QList<int> children;
    bool ticked = false;
    // "M", "S" or "P" and the record id.
    QString key() const;
};

class Selection
{
public:
    Selection() = default;
    // Nodes depth first: a main group, its first sub group (with its products in a three-level
    // tree), its next sub group, ...; then the next main group.
    Selection(const PrdTree::Tree& tree, bool threeLevels);
    static Selection load(const QSqlDatabase& masters, int companyId, bool threeLevels);

    const QList<Node>& nodes() const { return m_nodes; }
    bool threeLevels() const { return m_threeLevels; }

    // The user ticked or cleared a node: the node and every node below it take its state;
    // nothing changes upwards. A tick (not a clearing) empties the advanced list and marks that
    // the tree is chosen.
    void userTick(int index, bool ticked);
    // "Select All" ticked or cleared: every node; the advanced list stays as it is.
    void selectAll(bool ticked);
    bool selectAllTicked() const { return m_selectAll; }

    // "Advance ..." returned these ids (nothing happens for none). A first list clears "Select
    // All" and every node; a later one is appended.
    void advancedPicked(const QList<qint64>& ids);
    const QList<qint64>& advancedList() const { return m_advanced; }
    bool treeChosen() const { return m_treeChosen; }
    // The picked list decides the run: it holds ids and no node was ticked since.
    bool advancedInForce() const { return !m_advanced.isEmpty() && !m_treeChosen; }

    // The ticked sub groups in tree order; main groups play no part.
    QList<qint64> tickedSubGroups() const;
    // The ticked products in tree order.
    QList<qint64> tickedProducts() const;
    // The picked ids in list order, each once.
    QList<qint64> advancedProducts() const;

private:
    void setBelow(int index, bool ticked);

    QList<Node> m_nodes;
    bool m_threeLevels = false;
    bool m_selectAll = false;
    bool m_treeChosen = false;
    QList<qint64> m_advanced;
};

// The company's products of the sub groups, by id; empty for no groups. supplierId > 0 keeps
// the products recorded with that supplier (PrdSource).
QList<qint64> productsOfGroups(const QSqlDatabase& masters, int companyId, const QList<qint64>& groupIds,
                               qint64 supplierId = 0);

// The ids that are products of the company, in the given order.
QList<qint64> existingProducts(const QSqlDatabase& masters, int companyId, const QList<qint64>& ids);

} // namespace StockTree
