/*
 * Computes the excise balances in SQL and writes the rows that carry them into a year. Both
 * balance queries return one row of three sums, in the order excise, education cess, higher cess,
 * which a shared reader turns into Heads. The opening rows store the same three figures under an
 * opening marker, and the queries select that marker whatever the date.
 */
#include "ExciseDuty.h"

#include "db/Query.h"

#include <QSqlQuery>

namespace ExciseDuty {

namespace {

// Columns are read by position, so a select passed here must keep the order of the heads. No row
// leaves all three at 0.
Heads exciseDutyHeads(QSqlQuery& q)
{
    Heads h;
    if (q.next()) {
        h.excise = q.value(0).toDouble();
        h.educationCess = q.value(1).toDouble();
        h.higherCess = q.value(2).toDouble();
    }
    return h;
}

// Highest key plus one, or 1 in an empty table. The names go into the SQL text, as identifiers
// cannot be bound. Nothing reserves the number, so the insert must follow before the next call for
// that table.
qint64 exciseDutyNextKey(const QSqlDatabase& cn, const QString& table, const QString& key)
{
    return db::scalar(cn, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2").arg(key, table))
        .toLongLong();
}

} // namespace

double Heads::head(int kind) const
{
    return kind == 1 ? excise : kind == 2 ? educationCess : kind == 3 ? higherCess : 0.0;
}

Heads cenvatBefore(const QSqlDatabase& year, int companyId, int yearId, const QDate& date)
{
    // Only debits change sign: an opening of 500, a credit of 200 and a debit of 50 give 650. The
    // date test is strict, so entries of the day itself stay out.
    QSqlQuery q = db::exec(
        year,
        QStringLiteral("select total(case when ExDocId = ? then -1 else 1 end * coalesce(ExAmt, 0)), "
                       "total(case when ExDocId = ? then -1 else 1 end * coalesce(ETAmt, 0)), "
                       "total(case when ExDocId = ? then -1 else 1 end * coalesce(HEAmt, 0)) from Ex1 "
                       "where NewId = ? and OldId = ? and ((ExDocId in (?, ?) and ExDocDate < ?) "
                       "or ExDocId = ?)"),
        {kCenvatDebit, kCenvatDebit, kCenvatDebit, companyId, yearId, kCenvatCredit, kCenvatDebit,
         date.toString(Qt::ISODate), kCenvatOpening});
    return exciseDutyHeads(q);
}

Heads plaBefore(const QSqlDatabase& year, int companyId, int yearId, const QDate& date)
{
    QSqlQuery q = db::exec(year,
                           QStringLiteral("select total(coalesce(CrAmtEX, 0) - coalesce(DrAmtEX, 0)), "
                                          "total(coalesce(CrAmtET, 0) - coalesce(DrAmtET, 0)), "
                                          "total(coalesce(CrAmtHE, 0) - coalesce(DrAmtHE, 0)) from PLA "
                                          "where NewId = ? and OldId = ? and (PLADate < ? or DocType = ?)"),
                           {companyId, yearId, date.toString(Qt::ISODate), QString(kOpeningSide)});
    return exciseDutyHeads(q);
}

void writeOpening(const QSqlDatabase& year, int companyId, int yearId, const QDate& firstDay,
                  const Heads& cenvat, const Heads& pla)
{
    const QString day = firstDay.toString(Qt::ISODate);
    // Without the deletes a second run would count the opening balance twice.
    db::exec(year, QStringLiteral("delete from Ex1 where NewId = ? and OldId = ? and ExDocId = ?"),
             {companyId, yearId, kCenvatOpening});
    db::exec(year, QStringLiteral("delete from PLA where NewId = ? and OldId = ? and DocType = ?"),
             {companyId, yearId, QString(kOpeningSide)});
    // The amounts go in signed: a balance of -40 is stored as -40 and added as such by
    // cenvatBefore.
    db::exec(year,
             QStringLiteral("insert into Ex1 (Ex1Id, NewId, OldId, LocId, CostId, DocType, ExSrNo, ExDocId, "
                            "ExTrnId, ExDocPref, ExDocNo, ExDocDate, ExActId, ExPrdId, ExQty, ExUnitId, "
                            "Rate, AssVal, ExRate, ExAmt, ETRate, ETAmt, IsPay, ExExt, HERate, HEAmt) "
                            "values (?, ?, ?, 1, 0, ?, 0, ?, 0, '', 0, ?, 0, 0, 0, 0, 0, 0, 0, ?, 0, ?, "
                            "'', '', 0, ?)"),
             {exciseDutyNextKey(year, QStringLiteral("Ex1"), QStringLiteral("Ex1Id")), companyId, yearId,
              QString(kOpeningSide), kCenvatOpening, day, cenvat.excise, cenvat.educationCess,
              cenvat.higherCess});
    // The whole balance goes to the credit columns with zero debits, so credit less debit in
    // plaBefore returns the same figure, negative ones included.
    db::exec(year,
             QStringLiteral("insert into PLA (PLAId, NewId, OldId, LocId, CostId, PLASrNo, PLADate, DocType, "
                            "CrAmtEX, CrAmtET, CrAmtHE, DrAmtEX, DrAmtET, DrAmtHE, File1Id, Ex1Id) "
                            "values (?, ?, ?, 1, 0, 0, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)"),
             {exciseDutyNextKey(year, QStringLiteral("PLA"), QStringLiteral("PLAId")), companyId, yearId, day,
              QString(kOpeningSide), pla.excise, pla.educationCess, pla.higherCess});
}

} // namespace ExciseDuty
