// Account definitions kept in the company masters file: the bank account of card receipts by
// date (ActDef2) and the buy-down accounts (ActDef1).
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <optional>

namespace CardBank {

// The bank account (ActId) into which a sale paid by card on that date is posted: CrdActId1 of
// the row with the latest CrdDate on or before the date. 0 when no row applies or it names no
// account; the card-payment forms then refuse the payment. The masters file belongs to one
// company, so the company is not a filter. A database error shows the library support box and
// propagates as db::DbError.
qint64 BankAccountOn(const QSqlDatabase& cnMaster, const QDate& date);

struct Row
{
    qint64 id = 0;          // ActDef2Id
    QDate date;             // CrdDate
    qint64 bankAccount = 0; // CrdActId1
};

// The company's row with the latest date, and its row of exactly that day.
std::optional<Row> latest(const QSqlDatabase& cnMaster, int companyId);
std::optional<Row> onDay(const QSqlDatabase& cnMaster, int companyId, const QDate& day);

// Saves the bank account (0 none) as the company's row of that day, adding the row when the
// day has none; one transaction. Returns the row's id. Throws std::invalid_argument for an
// invalid date.
qint64 save(const QSqlDatabase& cnMaster, int companyId, const QDate& day, qint64 bankAccount);

} // namespace CardBank

namespace BuyDown {

// The company's own buy-down account (ByDnType "1"), 0 when none.
qint64 ownAccount(const QSqlDatabase& cnMaster, int companyId);
// The buy-down account of a supplier (ByDnType "2"), 0 when none.
qint64 supplierAccount(const QSqlDatabase& cnMaster, int companyId, qint64 supplierId);

// Write the row, adding it when missing; one transaction each.
void saveOwn(const QSqlDatabase& cnMaster, int companyId, qint64 account);
void saveSupplier(const QSqlDatabase& cnMaster, int companyId, qint64 supplierId, qint64 account);

} // namespace BuyDown
