/*
 * Carries the open year's closing figures into the next year's OpBal and OpStk rows. Both carries
 * work alike: they list the accounts or products from the masters file, work out each one's
 * closing figure, look up the row already carried for it by its "Auto" mark, and then delete,
 * update or insert that row. Typed rows are only looked for, to warn about them. Warnings gather
 * in the report during the loop, and the summary is put in front of them after the commit. No
 * exception is caught here, so one raised midway reaches the caller with the transaction
 * uncommitted.
 */
#include "CarryForward.h"

#include "LibActBal01.h"
#include "LibRG.h"
#include "MdlMiscValuation.h"
#include "Rounding.h"
#include "StockGroupCopies.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFun.h"

#include <QHash>
#include <QSqlQuery>

namespace CarryForward {
namespace {

// Spliced into the SQL text as it stands, so the quotes belong to the value. The query upper-cases
// and trims the stored type before comparing, so an entry added here must be in capitals without
// blanks.
const QString kIncomeSideTypes = QStringLiteral("'INCO', 'EXPN', 'SALE', 'PURC'");

// Lets the loops report each item without testing for a window themselves; progress is null when
// the caller passes none.
void tell(WorkProgress* progress, int done, int total)
{
    if (progress)
        progress->step(done, total);
}

// An account as the masters file holds it. The group id is copied into the carried row and also
// decides whether the account is a capital account.
struct CarryAccount
{
    qint64 actId = 0;
    qint64 grpId = 0;
    QString name;
};

// Lists every account of the company whose group type is not one of the income-side types. The
// coalesce matters: a null type compared with NOT IN gives null, which would drop the account,
// while as an empty text it is kept. The join leaves out an account whose group row does not
// exist.
QList<CarryAccount> balanceSheetAccounts(const YearEnd::OpenYear& open)
{
    QList<CarryAccount> list;
    QSqlQuery q = db::exec(open.masters,
                           QStringLiteral("SELECT ActMst.ActId, ActMst.ActGrpId, ActMst.ActName FROM ActMst "
                                          "JOIN ActGrpMst ON ActMst.ActGrpId = ActGrpMst.ActGrpId "
                                          "WHERE ActMst.NewId = ? AND upper(trim(coalesce(ActGrpType, ''))) "
                                          "NOT IN (") +
                               kIncomeSideTypes + QStringLiteral(") ORDER BY ActMst.ActId"),
                           {open.companyId});
    while (q.next())
        list << CarryAccount{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString()};
    return list;
}

// The capital after the profit share that the open year's last balance sheet stored; false when
// it stored none for the account.
bool storedCapital(const YearEnd::OpenYear& open, qint64 actId, double* amount)
{
    // When the account has several stored amounts for this company and year, the one with the
    // highest StkSet1Id is taken, that is, the row numbered last.
    QSqlQuery q = db::exec(open.settings,
                           QStringLiteral("SELECT StkSet1.Amt FROM StkSet1 JOIN StkSet ON StkSet.StkSetId = "
                                          "StkSet1.StkSetId WHERE StkSet.NewId = ? AND StkSet.OldId = ? AND "
                                          "StkSet1.ActId = ? ORDER BY StkSet1.StkSet1Id DESC LIMIT 1"),
                           {open.companyId, open.yearId, actId});
    // Returning false keeps "nothing stored" apart from a stored amount of 0, which is a valid
    // capital; the caller's amount is then left as it was.
    if (!q.next())
        return false;
    *amount = q.value(0).toDouble();
    return true;
}

} // namespace

// Capital figures are collected before the transaction opens, so the early return for a missing
// one leaves the next year untouched. After that each account ends in one of three ways: a zero
// balance removes its carried row, an existing row is updated in place, and otherwise a new row is
// added. Running it again therefore updates the rows instead of doubling them.
YearEnd::StepReport carryAccountBalances(const YearEnd::OpenYear& open, const YearEnd::NextYear& next,
                                         Mode mode, WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Account balances"), {}, false};
    const QList<CarryAccount> accounts = balanceSheetAccounts(open);

    // The capital accounts of an update need the balance sheet's figures: without them the step
    // writes nothing rather than carry a capital that leaves out the year's result.
    QHash<qint64, double> capital;
    if (mode == Mode::Update) {
        for (const CarryAccount& a : accounts) {
            if (a.grpId != kCapitalGroup)
                continue;
            double amt = 0;
            if (!storedCapital(open, a.actId, &amt)) {
                report.failed = true;
                report.lines << QString(kNoCapitalAmount).arg(a.name.trimmed());
                return report;
            }
            // The stored capital has the opposite sign to an opening balance: a stored 50000 is
            // carried as -50000.
            capital.insert(a.actId, -amt);
        }
    }

    db::Transaction tx(next.cn, {open.year});
    const QString date = next.from.toString(Qt::ISODate);
    // The highest number among the carried rows of this company and year, or 0 when there are
    // none. Each insert raises it first, so after 12 the next new row gets 13. Updated rows keep
    // their numbers and removed ones leave a gap below the highest.
    qint64 nextNo =
        db::scalar(
            next.cn,
            QStringLiteral("SELECT coalesce(MAX(DocNo), 0) FROM OpBal WHERE NewId = ? AND OldId = ? AND "
                           "upper(trim(DocPref)) = 'AUTO'"),
            {open.companyId, next.yearId})
            .toLongLong();
    int carried = 0, removed = 0, done = 0;
    for (const CarryAccount& a : accounts) {
        tell(progress, ++done, int(accounts.size()));
        // Rounding comes before the zero test below, so a leftover of 0.004 becomes 0 and counts
        // as no balance. The test is on contains and not on the value, so that a stored capital of
        // 0 is used as it is; under Generate the table is empty and every account takes its ledger
        // balance.
        const double amount = Rounding::halfAwayFromZero(
            capital.contains(a.actId)
                ? capital.value(a.actId)
                : LibActBal01::GetAccountBalance(a.actId, open.to, QStringLiteral("CL"), open.year,
                                                 open.companyId, open.yearId),
            2);
        // A null result means that nothing has been carried for this account yet. The prefix is
        // compared trimmed and in capitals, so "auto " is recognised too.
        const QVariant carriedId = db::scalar(
            next.cn,
            QStringLiteral("SELECT OpBalId FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ? AND "
                           "upper(trim(DocPref)) = 'AUTO' ORDER BY OpBalId LIMIT 1"),
            {open.companyId, next.yearId, a.actId});
        // Exact comparison is enough here because the amount has just been rounded to two places.
        if (amount == 0) {
            if (!carriedId.isNull()) {
                // Deletes by account and mark and not by the id found, so that every carried row
                // of the account goes, even if there are several. The counter below counts
                // accounts, not rows.
                db::exec(next.cn,
                         QStringLiteral("DELETE FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ? AND "
                                        "upper(trim(DocPref)) = 'AUTO'"),
                         {open.companyId, next.yearId, a.actId});
                ++removed;
            }
            continue;
        }
        if (carriedId.isNull()) {
            // Taken over the whole table, not just this company and year, because the id must be
            // unique across all of them. It is read afresh for each insert, so it sees the row
            // added just before.
            const qint64 id =
                db::scalar(next.cn, QStringLiteral("SELECT coalesce(MAX(OpBalId), 0) + 1 FROM OpBal"))
                    .toLongLong();
            db::exec(next.cn,
                     QStringLiteral(
                         "INSERT INTO OpBal (OpBalId, NewId, OldId, SttsId, DocPref, DocNo, DocDate, "
                         "ActId, OpAmt, OpRmk, ActGrpId) VALUES (?, ?, ?, '1', 'Auto', ?, ?, ?, ?, '', ?)"),
                     {id, open.companyId, next.yearId, ++nextNo, date, a.actId, amount, a.grpId});
        } else {
            // Only the date, amount, remark and group are rewritten; the row keeps its id and
            // document number.
            db::exec(next.cn,
                     QStringLiteral("UPDATE OpBal SET DocDate = ?, OpAmt = ?, OpRmk = '', ActGrpId = ? "
                                    "WHERE OpBalId = ?"),
                     {date, amount, a.grpId, carriedId});
        }
        ++carried;
        // The coalesce makes a row with a null prefix count as typed by hand. Accounts with a zero
        // balance have already left the loop, so the warning is given only where a carried row
        // really stands beside the typed one.
        if (db::exists(next.cn,
                       QStringLiteral("SELECT 1 FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ? AND "
                                      "upper(trim(coalesce(DocPref, ''))) <> 'AUTO'"),
                       {open.companyId, next.yearId, a.actId}))
            report.lines << QStringLiteral("%1: an opening balance typed in the next year stands beside the "
                                           "carried one.")
                                .arg(a.name.trimmed());
    }
    tx.commit();
    // Put in front, because the warnings were added while the loop ran.
    report.lines.prepend(QStringLiteral("Account Balance Updated: %1 carried, %2 no longer due removed.")
                             .arg(carried)
                             .arg(removed));
    return report;
}

// Takes one line only: the newest by day, then by the higher document id, then by the higher line
// id. Dates are compared on their first ten characters as ISO text, so a time part does not push a
// purchase of the closing day out of range.
double revisedPurchaseRate(const YearEnd::OpenYear& open, const QDate& date, qint64 prdId)
{
    QSqlQuery q = db::exec(
        open.year,
        QStringLiteral(
            "SELECT SPDet.Qty, SPDet.Rate, SPDet.Disc1Val, SPDet.Disc2Val, SP.DiscRate, SP.STaxRate, "
            "SP.TOTRate, SP.AddOthRate, SP.LessOthRate FROM SP JOIN SPDet ON SP.SPId = SPDet.SPId "
            "WHERE SPDet.PrdId = ? AND SP.NewId = ? AND SP.OldId = ? AND substr(SP.DocDate, 1, 10) <= ? "
            "AND SP.DocId IN (") +
            MdlMisc::kValuationPurchaseKinds +
            QStringLiteral(
                ") ORDER BY substr(SP.DocDate, 1, 10) DESC, SP.SPId DESC, SPDet.SpDetId DESC LIMIT 1"),
        {prdId, open.companyId, open.yearId, date.toString(Qt::ISODate)});
    if (!q.next())
        return 0;
    const double qty = q.value(0).toDouble();
    // Guards the division at the end. An earlier line is not tried instead; the 0 tells carryRate
    // that no rate was found.
    if (qty == 0)
        return 0;
    // The line's net after its own discounts. With quantity 10, rate 100 and discounts of 50 and
    // 50, n is 900; a document discount of 10 percent and a tax of 5 percent give 900 - 90 + 45 =
    // 855, or 85.5 a unit.
    const double n = qty * q.value(1).toDouble() - q.value(2).toDouble() - q.value(3).toDouble();
    // Every charge of the document is a rate on the line's net, the turnover tax too.
    const double total = n - n * q.value(4).toDouble() / 100 + n * q.value(5).toDouble() / 100 +
                         n * q.value(6).toDouble() / 100 + n * q.value(7).toDouble() / 100 -
                         n * q.value(8).toDouble() / 100;
    return total / qty;
}

// The two transaction choices ask the year's file with a list of document kinds, the two master
// choices ask the masters file with no kinds, and the revised rate is worked out in this module. A
// result of exactly 0 is taken as "none found".
double carryRate(const YearEnd::OpenYear& open, RateBy rateBy, qint64 prdId)
{
    double rate = 0;
    // Cleared by the two sale choices, so that a missing sale rate stays 0 and is never filled
    // with a cost figure.
    bool purchase = true;
    switch (rateBy) {
    case RateBy::LastPurchase:
        rate = mdlRptFun::GetRateAsOn(open.year, open.companyId, open.yearId, open.to, prdId,
                                      MdlMisc::kValuationPurchaseKinds, QStringLiteral("Tns"),
                                      QStringLiteral("Pur"));
        break;
    case RateBy::LastSale:
        purchase = false;
        rate = mdlRptFun::GetRateAsOn(open.year, open.companyId, open.yearId, open.to, prdId,
                                      MdlMisc::kValuationSaleKinds, QStringLiteral("Tns"),
                                      QStringLiteral("Sal"));
        break;
    case RateBy::MasterPurchase:
        rate = mdlRptFun::GetRateAsOn(open.masters, open.companyId, open.yearId, open.to, prdId, QString(),
                                      QStringLiteral("Mst"), QStringLiteral("Pur"));
        break;
    case RateBy::MasterSale:
        purchase = false;
        rate = mdlRptFun::GetRateAsOn(open.masters, open.companyId, open.yearId, open.to, prdId, QString(),
                                      QStringLiteral("Mst"), QStringLiteral("Sal"));
        break;
    case RateBy::RevisedPurchase:
        rate = revisedPurchaseRate(open, open.to, prdId);
        break;
    }
    // Uses the opening row with the lowest id. If the product has no opening row either, the null
    // result converts to 0 and the stock is carried without a value.
    if (rate == 0 && purchase)
        rate = db::scalar(
                   open.year,
                   QStringLiteral("SELECT Rate FROM OpStk WHERE DocId IN (84, 85, 98, 99) AND NewId = ? AND "
                                  "OldId = ? AND PrdId = ? ORDER BY OpStkId LIMIT 1"),
                   {open.companyId, open.yearId, prdId})
                   .toDouble();
    return rate;
}

// Follows the same delete, update or insert pattern as the balances, but the stock of all products
// is fetched in one call first, and the rate is looked up only for products that are due.
YearEnd::StepReport carryProductStock(const YearEnd::OpenYear& open, const YearEnd::NextYear& next, Mode mode,
                                      RateBy rateBy, WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Product stock"), {}, false};
    struct CarryProduct
    {
        qint64 prdId = 0;
        qint64 unitId = 0;
        QString name;
    };
    QList<CarryProduct> products;
    QList<qint64> ids;
    {
        // The coalesce keeps a product with a null type, which the comparison with 4 would
        // otherwise drop. In the same way a null control flag counts as not controlled when the
        // update adds its condition.
        QSqlQuery q = db::exec(
            open.masters,
            QStringLiteral(
                "SELECT PrdId, PrdUnit1Id, PrdName FROM PrdMst WHERE NewId = ? AND coalesce(PrdType, 0) "
                "<> 4") +
                (mode == Mode::Update ? QStringLiteral(" AND trim(coalesce(PrdNoCtrl, '')) <> '1'")
                                      : QString()) +
                QStringLiteral(" ORDER BY PrdId"),
            {open.companyId});
        while (q.next()) {
            products << CarryProduct{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString()};
            ids << products.last().prdId;
        }
    }

    // Opened before the stock is computed, so that the closing quantities are read inside the
    // transaction that writes them.
    db::Transaction tx(next.cn, {open.year});
    const QHash<qint64, double> stock = LibRG::GetProductsStock(
        open.from, open.to, ids, open.year, QStringLiteral("CL"), open.companyId, open.yearId);
    // Counts on from the highest serial of all opening stock rows of the year, typed ones
    // included, so that new rows follow after them.
    int serial = db::scalar(next.cn,
                            QStringLiteral("SELECT coalesce(MAX(SrNo), 0) FROM OpStk WHERE NewId = ? AND "
                                           "OldId = ?"),
                            {open.companyId, next.yearId})
                     .toInt();
    int carried = 0, removed = 0, done = 0;
    for (const CarryProduct& p : products) {
        tell(progress, ++done, int(products.size()));
        const double qty = stock.value(p.prdId);
        // A closing quantity of -3 is written by an update, while at generation it is not due and
        // an already carried row for it is removed. A product absent from the stock table reads as
        // 0 and is not due in either mode.
        const bool due = mode == Mode::Update ? qty != 0 : qty > 0;
        // Kind and mark are both needed, because typed opening stock can be of kind 85 too and
        // differs only in PrdExt5.
        const QVariant carriedId = db::scalar(
            next.cn,
            QStringLiteral("SELECT OpStkId FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? AND "
                           "DocId = 85 AND PrdExt5 = ? ORDER BY OpStkId LIMIT 1"),
            {open.companyId, next.yearId, p.prdId, QString(kCarriedMark)});
        if (!due) {
            if (!carriedId.isNull()) {
                db::exec(next.cn,
                         QStringLiteral("DELETE FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? AND "
                                        "DocId = 85 AND PrdExt5 = ?"),
                         {open.companyId, next.yearId, p.prdId, QString(kCarriedMark)});
                ++removed;
            }
            continue;
        }
        const double rate = carryRate(open, rateBy, p.prdId);
        if (carriedId.isNull()) {
            const qint64 id =
                db::scalar(next.cn, QStringLiteral("SELECT coalesce(MAX(OpStkId), 0) + 1 FROM OpStk"))
                    .toLongLong();
            db::exec(next.cn,
                     QStringLiteral(
                         "INSERT INTO OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, UnitId, Qty, Rate, "
                         "RefId, Rmk, PrdExt1, PrdExt2, PrdExt3, PrdExt4, PrdExt5) "
                         "VALUES (?, ?, ?, 85, ?, ?, ?, ?, ?, 1, '', '', '', '', '', ?)"),
                     {id, open.companyId, next.yearId, ++serial, p.prdId, p.unitId, qty, rate,
                      QString(kCarriedMark)});
        } else {
            // The serial number and the mark stay as they are, so the row is found again at the
            // next run.
            db::exec(
                next.cn,
                QStringLiteral("UPDATE OpStk SET UnitId = ?, Qty = ?, Rate = ?, RefId = 1 WHERE OpStkId = ?"),
                {p.unitId, qty, rate, carriedId});
        }
        ++carried;
        // Looks at all four opening stock kinds and treats a null mark as typed.
        if (db::exists(next.cn,
                       QStringLiteral("SELECT 1 FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? AND "
                                      "DocId IN (84, 85, 98, 99) AND coalesce(PrdExt5, '') <> ?"),
                       {open.companyId, next.yearId, p.prdId, QString(kCarriedMark)}))
            report.lines << QStringLiteral(
                                "%1: an opening stock typed in the next year stands beside the carried "
                                "one.")
                                .arg(p.name.trimmed());
    }
    // The carried rows hold their products' groups, as the opening stock window's save writes
    // them: the next year's group and main-group stock figures select by them.
    StockGroupCopies::stamp(next.cn, open.masters, QStringLiteral("OpStk"),
                            QStringLiteral("NewId = ? AND OldId = ? AND DocId = 85 AND PrdExt5 = ?"),
                            {open.companyId, next.yearId, QString(kCarriedMark)});
    // Comes after the stamping, so carried rows never become visible without their groups.
    tx.commit();
    report.lines.prepend(QStringLiteral("Product Stock Updated: %1 carried, %2 no longer due removed.")
                             .arg(carried)
                             .arg(removed));
    return report;
}

} // namespace CarryForward
