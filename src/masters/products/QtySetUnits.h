// The company's units for calculation (QtySet in the settings file): the units, picked by their
// short names, whose quantities the entry forms add up. The list is saved whole.
#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

namespace QtySetUnits {

struct Unit
{
    qint64 id = 0;
    QString shortName;
};

// Every unit of the masters file ordered by short name: (short name, UnitId).
QList<QPair<QString, qint64>> allUnits(const QSqlDatabase& masters);

// The unit whose short name, trimmed and upper-cased, equals the text's; 0 when none.
qint64 findByShortName(const QSqlDatabase& masters, const QString& text);

struct Stored
{
    bool any = false;         // the company has rows
    QList<Unit> units;        // in stored order, units still in the master
    QList<qint64> missingIds; // stored ids no unit has any more (left out of units)
};

// The company's list as stored.
Stored read(const QSqlDatabase& settings, const QSqlDatabase& masters, int companyId);

// Replaces the company's list with these units, in this order, in one transaction: a failure
// leaves the old list as it was.
void save(const QSqlDatabase& settings, int companyId, const QList<qint64>& unitIds);

// Removes the company's list, in one transaction.
void removeAll(const QSqlDatabase& settings, int companyId);

} // namespace QtySetUnits
