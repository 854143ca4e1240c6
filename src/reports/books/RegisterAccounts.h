// The account boxes of the register windows: the accounts a list offers and the look-ups of a
// typed code or name, on the company's masters file. Every value is a bound parameter.
#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace RegisterAccounts {

// Group types of the cash and bank frames.
QStringList cashAndBank();
QStringList bankOnly();
QStringList cashOnly();

// Id and name of the company's accounts of those group types (every account when none given),
// ordered by name.
QList<QPair<qint64, QString>> accounts(const QSqlDatabase& masters, int companyId,
                                       const QStringList& groupTypes);

// The name of the account with that id among those group types (any account when none given);
// empty when there is none.
QString nameOfId(const QSqlDatabase& masters, int companyId, qint64 id, const QStringList& groupTypes);

// The id of the company's account of that name (trimmed, any case; any group); 0 when none.
qint64 idOfName(const QSqlDatabase& masters, int companyId, const QString& name);

} // namespace RegisterAccounts
