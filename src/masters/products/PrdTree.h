// The company's product classification as the product master window shows it: main groups by
// name, their sub groups by name, their products by name, and the three totals.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdTree {

struct Item
{
    qint64 id = 0;
    QString name;
    QList<Item> children;
};

struct Tree
{
    QList<Item> mainGroups;
    int mainCount = 0;
    int subCount = 0;
    int productCount = 0;
};

Tree load(const QSqlDatabase& cn, int companyId);

} // namespace PrdTree
