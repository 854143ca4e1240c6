/*
 * Collects the rates and discounts of a document's lines and writes them later as dated rows of
 * PrtyWRate. add() and addDiscount() only append to lists; apply() checks that no save is open,
 * starts its own transaction, then sends each line through remember(), which runs rememberStep()
 * for the party, for everybody, for both or for neither, and each discount through
 * rememberDiscount(). The company id and the two update switches are fixed when the object is
 * built and hold for all its lines.
 */
#include "JZUtil01Rates.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace JZUtil01 {

namespace {

// One step: the latest product row of the party (or the general rows) on or before the date,
// then add, update or leave it.
void rememberStep(const QSqlDatabase& cn, qint64 productId, const QDate& date, qint64 accountId, int rateKind,
                  double rate, int companyId, const RateLineValues& line)
{
    // An account id below 1 means the general row: RateType '1', stored with ActId 0 and looked up
    // without an ActId condition. A party row has RateType '2' and its own account id.
    const bool general = accountId < 1;
    const QString compared = rateKind == SaleRateKind ? QStringLiteral("SalRate") : QStringLiteral("PurRate");
    db::Params params{companyId, productId, general ? QStringLiteral("1") : QStringLiteral("2"),
                      LookupSql::dayAfter(date)};
    QString sql =
        QStringLiteral("select PrtyWRateId, substr(RateDate, 1, 10), ") + compared +
        QStringLiteral(" from PrtyWRate where NewId = ? and PrdId = ? and RateType = ? and DefType = '1' "
                       "and RateDate < ?");
    if (!general) {
        sql += QStringLiteral(" and ActId = ?");
        params << accountId;
    }
    // Among rows of one date the latest entered one is compared and changed.
    sql += QStringLiteral(" order by RateDate desc, PrtyWRateId desc limit 1");
    QSqlQuery q = db::exec(cn, sql, params);
    qint64 rowId = 0;
    if (q.next()) {
        // Example: the latest row is of 1 April at 100. A line of 5 April at 100 returns without
        // writing; at 105 it leaves rowId at 0 and gets a new row. A second line of 5 April at 110
        // finds that row and overwrites it. A same-day row is rewritten even at an equal rate,
        // since the MRP and tax values may differ.
        const bool sameDay = q.value(1).toString() == LookupSql::iso(date);
        if (sameDay)
            rowId = q.value(0).toLongLong();
        else if (q.value(2).toDouble() == rate)
            return; // the rate is already remembered
    }
    if (rowId == 0) {
        rowId = LibFun01::GetNextId(cn, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"),
                                    QStringLiteral("Rate memory"));
        // Only the key and the company go in here; the update below fills the rest, so a new row
        // and a same-day row share one path. Both statements run in apply()'s transaction.
        db::exec(cn, QStringLiteral("insert into PrtyWRate (PrtyWRateId, NewId) values (?, ?)"),
                 {rowId, companyId});
    }
    const QString type = general ? QStringLiteral("1") : QStringLiteral("2");
    const qint64 act = general ? 0 : accountId;
    // A sale leaves PurRate as it was, while a purchase writes SalRate too, from the sale rate
    // carried in line.
    if (rateKind == SaleRateKind)
        db::exec(
            cn,
            QStringLiteral(
                "update PrtyWRate set PrdId = ?, RateType = ?, DefType = '1', RateDate = ?, ActId = ?, "
                "SalRate = ?, MRP = ?, TaxType = ?, TaxRate = ? where PrtyWRateId = ?"),
            {productId, type, LookupSql::iso(date), act, rate, line.mrp, line.taxType, line.taxRate, rowId});
    else
        db::exec(cn,
                 QStringLiteral(
                     "update PrtyWRate set PrdId = ?, RateType = ?, DefType = '1', RateDate = ?, ActId = ?, "
                     "PurRate = ?, SalRate = ?, TaxType = ?, TaxRate = ?, MRP = ? where PrtyWRateId = ?"),
                 {productId, type, LookupSql::iso(date), act, rate, line.saleRate, line.taxType, line.taxRate,
                  line.mrp, rowId});
}

void remember(const QSqlDatabase& cn, qint64 productId, const QDate& date, qint64 accountId, int rateKind,
              double rate, int companyId, int updateGeneral, int updateParty, const RateLineValues& line)
{
    // rememberStep() takes whatever is not a sale for a purchase, so other kinds have to stop
    // here.
    if (rateKind != SaleRateKind && rateKind != PurchaseRateKind)
        return;
    if (accountId > 0 && updateParty == 1)
        rememberStep(cn, productId, date, accountId, rateKind, rate, companyId, line);
    if (updateGeneral == 1)
        rememberStep(cn, productId, date, 0, rateKind, rate, companyId, line);
}

// A discount rate already on record for the account on or before the date is not written again.
void rememberDiscount(const QSqlDatabase& cn, qint64 productId, const QDate& day, qint64 accountId,
                      double rate, double rate2, int companyId)
{
    const QString date = LookupSql::iso(day);
    const QString type = accountId > 0 ? QStringLiteral("2") : QStringLiteral("1");
    // The tolerance makes 5.00004 equal to 5, while 5.0001 counts as new. rate2 is not compared,
    // and any earlier row counts, not just the latest.
    if (db::exists(
            cn,
            QStringLiteral("select 1 from PrtyWRate where NewId = ? and substr(RateDate, 1, 10) <= ? and "
                           "PrdId = ? and ActId = ? and RateType = ? and abs(DiscRate - ?) < 0.00005"),
            {companyId, date, productId, accountId, type, rate}))
        return;
    const qint64 rowId = LibFun01::GetNextId(cn, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"),
                                             QStringLiteral("Rate memory"));
    db::exec(cn,
             QStringLiteral(
                 "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, DefType, "
                 "DiscRate, DiscRateA) values (?, ?, ?, ?, ?, ?, '1', ?, ?)"),
             {rowId, companyId, productId, type, date, accountId, rate, rate2});
}

db::ErrorBox upRateBox(const db::DbError& e)
{
    return db::ErrorBox{db::ErrorBox::Icon::Information, QStringLiteral("Informative message"),
                        QStringLiteral("(JZUtil01.UpRatePrd) ") + QString::number(e.number()) + u' ' +
                            e.source() + u'\n' + e.description()};
}

// True while a save's transaction is open on the masters connection or on the year connection
// that a document save writes through.
bool insideASave(const QSqlDatabase& cn)
{
    return db::Transaction::depth(cn) > 0 || db::Transaction::depth(g().cnYear) > 0;
}

} // namespace

void RateMemory::add(qint64 productId, const QDate& date, qint64 accountId, int rateKind, double rate,
                     const RateLineValues& line)
{
    m_lines.append({productId, date, accountId, rateKind, rate, line});
}

void RateMemory::addDiscount(qint64 productId, const QDate& date, qint64 accountId, double rate, double rate2)
{
    m_discounts.append({productId, date, accountId, rate, rate2});
}

bool RateMemory::apply(const QSqlDatabase& cn) const
{
    // Tested before the guard below, so a call with nothing collected returns true even while a
    // transaction is open.
    if (isEmpty())
        return true;
    // Written inside a save, the rates would either wait on the save's own lock or outlive
    // its rollback: refused, nothing written.
    if (insideASave(cn)) {
        const db::DbError e(QStringLiteral("The rate memory is written after the document is saved, "
                                           "not inside its save."),
                            0, QString(), QStringLiteral("Zentavo"));
        LibErrorBoxes::show(e, upRateBox(e));
        return false;
    }
    try {
        // tx lives inside the try block, so it is destroyed before the handler shows its box and
        // the transaction does not stay open while the box waits for the user.
        db::Transaction tx(cn);
        // Lines go in the order they were added, so of two lines with the same product, party,
        // date and rate kind the last one's rate remains.
        for (const Line& l : m_lines)
            remember(cn, l.productId, l.date, l.accountId, l.rateKind, l.rate, m_companyId, m_updateGeneral,
                     m_updateParty, l.values);
        for (const Discount& d : m_discounts)
            rememberDiscount(cn, d.productId, d.date, d.accountId, d.rate, d.rate2, m_companyId);
        tx.commit();
        return true;
    } catch (const db::DbError& e) {
        LibErrorBoxes::showAfterSave(e, upRateBox(e));
        return false;
    }
}

} // namespace JZUtil01
