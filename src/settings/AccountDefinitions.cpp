/*
 * Reads and writes two tables of the masters file: card bank accounts by date and buy-down
 * accounts by type and supplier. Both kinds of save look for an existing row inside a transaction,
 * then update it or add one, so repeating a save changes the same row instead of adding another.
 * Reads report a missing row as 0 or as an empty optional.
 */
#include "AccountDefinitions.h"

#include "KeyedRows.h"
#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <stdexcept>

namespace {

// Cuts the stored date to its yyyy-MM-dd part, so a time stored after it does not matter. ISO
// dates sort as text in calendar order, which the comparisons and ORDER BY clauses below depend
// on.
const QString kDay = QStringLiteral("substr(CrdDate, 1, 10)");

// Steps the query to its first row itself, so callers pass it unread. The select must list id,
// date and account in that order, since values are taken by position.
std::optional<CardBank::Row> readRow(QSqlQuery& q)
{
    if (!q.next())
        return std::nullopt;
    return CardBank::Row{q.value(0).toLongLong(),
                         QDate::fromString(q.value(1).toString().left(10), Qt::ISODate),
                         q.value(2).toLongLong()};
}

// Finds the row a save will update. Among duplicates the lowest ActDef1Id wins, the same order the
// account reads below use.
qint64 buyDownRow(const QSqlDatabase& cn, int companyId, const QString& type, qint64 supplierId)
{
    return LibFun01::GetFieldValue(
               cn,
               QStringLiteral("SELECT ActDef1Id FROM ActDef1 WHERE NewId = ? AND ByDnType = ? "
                              "AND SupActId = ? ORDER BY ActDef1Id"),
               {companyId, type, supplierId})
        .raw()
        .toLongLong();
}

void saveBuyDown(const QSqlDatabase& cn, int companyId, const QString& type, qint64 supplierId,
                 qint64 account)
{
    db::Transaction tx(cn);
    const qint64 id = buyDownRow(cn, companyId, type, supplierId);
    // An existing row changes only its account; its company, type and supplier are the key it was
    // found by. Saving account 0 clears the account but keeps the row.
    if (id > 0) {
        db::exec(cn, QStringLiteral("UPDATE ActDef1 SET ByDnActId = ? WHERE ActDef1Id = ?"), {account, id});
    } else {
        KeyedRows::add(cn, QStringLiteral("ActDef1"), QStringLiteral("ActDef1Id"),
                       {QStringLiteral("NewId"), QStringLiteral("ByDnType"), QStringLiteral("SupActId"),
                        QStringLiteral("ByDnActId")},
                       {companyId, type, supplierId, account}, QStringLiteral("Buy-down account"));
    }
    tx.commit();
}

} // namespace

namespace CardBank {

qint64 BankAccountOn(const QSqlDatabase& cnMaster, const QDate& date)
{
    if (!date.isValid())
        return 0;
    // Sorting newest first puts the row in force on top. With rows dated 1 April and 1 July, 15
    // June gives April's account, 1 July gives July's, and 31 March gives 0. On equal dates the
    // higher ActDef2Id comes first.
    return LibFun01::GetFieldValue(cnMaster,
                                   QStringLiteral("SELECT CrdActId1 FROM ActDef2 WHERE %1 <= ? "
                                                  "ORDER BY %1 DESC, ActDef2Id DESC")
                                       .arg(kDay),
                                   {date.toString(Qt::ISODate)})
        .raw()
        .toLongLong();
}

std::optional<Row> latest(const QSqlDatabase& cnMaster, int companyId)
{
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("SELECT ActDef2Id, CrdDate, CrdActId1 FROM ActDef2 WHERE NewId = ? "
                                          "ORDER BY %1 DESC, ActDef2Id DESC LIMIT 1")
                               .arg(kDay),
                           {companyId});
    return readRow(q);
}

std::optional<Row> onDay(const QSqlDatabase& cnMaster, int companyId, const QDate& day)
{
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("SELECT ActDef2Id, CrdDate, CrdActId1 FROM ActDef2 WHERE NewId = ? "
                                          "AND %1 = ? ORDER BY ActDef2Id LIMIT 1")
                               .arg(kDay),
                           {companyId, day.toString(Qt::ISODate)});
    return readRow(q);
}

qint64 save(const QSqlDatabase& cnMaster, int companyId, const QDate& day, qint64 bankAccount)
{
    // Checked before the transaction opens: an invalid date turns into an empty string, which
    // would be stored as the row's day.
    if (!day.isValid())
        throw std::invalid_argument("no date for the card bank account");
    db::Transaction tx(cnMaster);
    const std::optional<Row> row = onDay(cnMaster, companyId, day);
    qint64 id = row ? row->id : 0;
    // A new row is added without values and filled by the UPDATE below, which serves both cases.
    // The shared transaction keeps an unfilled row from being committed if that UPDATE fails.
    if (id <= 0) {
        id = KeyedRows::add(cnMaster, QStringLiteral("ActDef2"), QStringLiteral("ActDef2Id"), {}, {},
                            QStringLiteral("Card bank account"));
    }
    db::exec(cnMaster,
             QStringLiteral("UPDATE ActDef2 SET NewId = ?, CrdDate = ?, CrdActId1 = ?, CrdActId2 = 0 "
                            "WHERE ActDef2Id = ?"),
             {companyId, day.toString(Qt::ISODate), bankAccount, id});
    tx.commit();
    return id;
}

} // namespace CardBank

namespace BuyDown {

qint64 ownAccount(const QSqlDatabase& cnMaster, int companyId)
{
    return LibFun01::GetFieldValue(
               cnMaster,
               QStringLiteral("SELECT ByDnActId FROM ActDef1 WHERE NewId = ? AND ByDnType = '1' "
                              "ORDER BY ActDef1Id"),
               {companyId})
        .raw()
        .toLongLong();
}

qint64 supplierAccount(const QSqlDatabase& cnMaster, int companyId, qint64 supplierId)
{
    // Matches on the same company, type and supplier as buyDownRow, so it returns the account of
    // the row that saveSupplier updates.
    return LibFun01::GetFieldValue(
               cnMaster,
               QStringLiteral("SELECT ByDnActId FROM ActDef1 WHERE NewId = ? AND ByDnType = '2' "
                              "AND SupActId = ? ORDER BY ActDef1Id"),
               {companyId, supplierId})
        .raw()
        .toLongLong();
}

void saveOwn(const QSqlDatabase& cnMaster, int companyId, qint64 account)
{
    // The company's own row belongs to no supplier and is stored under supplier 0.
    saveBuyDown(cnMaster, companyId, QStringLiteral("1"), 0, account);
}

void saveSupplier(const QSqlDatabase& cnMaster, int companyId, qint64 supplierId, qint64 account)
{
    saveBuyDown(cnMaster, companyId, QStringLiteral("2"), supplierId, account);
}

} // namespace BuyDown
