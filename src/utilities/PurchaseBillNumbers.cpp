/*
 * Gives purchases the number and date of the supplier's bill and carries both into the rows that
 * repeat them. run() reads all purchases of the company and year, then passes each through a chain
 * of tests: usable bill number, bill date within the year, something to change, number still free.
 * A purchase that fails a test is counted or listed and left as it is; one that passes is updated
 * in SP, its voucher, its stock entry, PrdEntDet and the bill-wise tables. All of it shares one
 * transaction, so an error undoes every purchase and not just the one at hand.
 */
#include "PurchaseBillNumbers.h"

#include "FormErrors.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace PurchaseBillNumbers {
namespace {

constexpr int kPurchase = 8;

// A purchase as it stood before the change. The old number, prefix and party are needed to the
// end, because the rows in AgA1 and AgA2 are found by them and not by an id: purchase 12 with bill
// 45 has its rows looked up under 12 and set to 45.
struct PurchaseRow
{
    qint64 id = 0;
    QString prefix;
    qint64 number = 0;
    QString date;
    qint64 party = 0;
    QString billNo;
    QString billDate;
};

// Takes the link with the lowest MdlDefMId, the same one the duplicate check in PostingChecks
// keeps. Engine 1 leads to a File1 row, engine 2 to an SF1 row.
qint64 purchaseLinked(const QSqlDatabase& cn, qint64 spId, int engine)
{
    return db::scalar(
               cn,
               QStringLiteral(
                   "SELECT EngnFrTrnId FROM MdlsDefM WHERE MdlId = 2 AND EngnId = ? AND MdlFrTrnId = ? "
                   "ORDER BY MdlDefMId LIMIT 1"),
               {engine, spId})
        .toLongLong();
}

} // namespace

YearEnd::StepReport run(const YearEnd::OpenYear& open)
{
    YearEnd::StepReport report{QStringLiteral("Purchase numbers from the party's bills"), {}, false};
    try {
        db::Transaction tx(open.year);
        QSqlQuery q = db::exec(
            open.year,
            QStringLiteral("SELECT SPId, coalesce(DocPref, ''), DocNo, substr(DocDate, 1, 10), Act1Id, "
                           "trim(coalesce(BillNo, '')), substr(coalesce(BillDate, ''), 1, 10) FROM SP "
                           "WHERE DocId = ? AND NewId = ? AND OldId = ? ORDER BY DocDate, SPId"),
            {kPurchase, open.companyId, open.yearId});
        QList<PurchaseRow> rows;
        while (q.next())
            rows << PurchaseRow{q.value(0).toLongLong(), q.value(1).toString(),   q.value(2).toLongLong(),
                                q.value(3).toString(),   q.value(4).toLongLong(), q.value(5).toString(),
                                q.value(6).toString()};
        // One to nine digits, so the value stays below 1,000,000,000. "007" passes and becomes 7;
        // "12/A" and an empty text do not pass.
        static const QRegularExpression whole(QStringLiteral("^\\d{1,9}$"));
        int numbered = 0;
        int already = 0;
        QStringList skipped;
        for (const PurchaseRow& p : rows) {
            // Built from the old number and date, so a skipped purchase is listed as the user
            // still finds it.
            const QString label =
                QStringLiteral("Purchase %1%2 of %3").arg(p.prefix.trimmed()).arg(p.number).arg(p.date);
            const QDate billDate = QDate::fromString(p.billDate, Qt::ISODate);
            if (!whole.match(p.billNo).hasMatch()) {
                skipped << QStringLiteral("%1: the party's bill number '%2' is not a whole number.")
                               .arg(label, p.billNo);
                continue;
            }
            // Both ends of the year count as inside. A missing bill date was read as empty text,
            // gives an invalid date and is refused here.
            if (!billDate.isValid() || billDate < open.from || billDate > open.to) {
                skipped << QStringLiteral("%1: the party's bill date '%2' is not in the year.")
                               .arg(label, p.billDate);
                continue;
            }
            const qint64 number = p.billNo.toLongLong();
            // Both must agree: purchase 45 of 2024-05-03 with bill 45 of 2024-05-01 goes on and
            // gets the new date.
            if (number == p.number && p.billDate == p.date) {
                ++already;
                continue;
            }
            // The series is the prefix without regard to case or outer spaces, whoever the
            // supplier is. The purchase itself is left out, or a change of date alone would clash
            // with its own number. The table is seen as the loop has left it: once purchase 1 has
            // become 5, a later one with bill 1 can take the number.
            if (db::exists(
                    open.year,
                    QStringLiteral(
                        "SELECT 1 FROM SP WHERE DocId = ? AND NewId = ? AND OldId = ? AND "
                        "upper(trim(coalesce(DocPref, ''))) = upper(trim(?)) AND DocNo = ? AND SPId <> ?"),
                    {kPurchase, open.companyId, open.yearId, p.prefix, number, p.id})) {
                skipped << QStringLiteral("%1: another purchase already has the number %2.")
                               .arg(label)
                               .arg(number);
                continue;
            }
            db::exec(open.year, QStringLiteral("UPDATE SP SET DocNo = ?, DocDate = ? WHERE SPId = ?"),
                     {number, p.billDate, p.id});
            // Voucher and stock entry are found through the links, so their own old numbers need
            // not match the purchase's.
            db::exec(open.year, QStringLiteral("UPDATE File1 SET DocNo = ?, DocDate = ? WHERE File1Id = ?"),
                     {number, p.billDate, purchaseLinked(open.year, p.id, 1)});
            db::exec(open.year, QStringLiteral("UPDATE SF1 SET DocNo = ?, DocDate = ? WHERE SF1Id = ?"),
                     {number, p.billDate, purchaseLinked(open.year, p.id, 2)});
            db::exec(open.year, QStringLiteral("UPDATE PrdEntDet SET DocNo = ?, DocDate = ? WHERE SpId = ?"),
                     {number, p.billDate, p.id});
            // The party's bill-wise item and the settlements the purchase made go with it.
            for (const char* table : {"AgA1", "AgA2"})
                db::exec(
                    open.year,
                    QStringLiteral(
                        "UPDATE %1 SET DocNo = ?, DocDate = ? WHERE NewId = ? AND OldId = ? AND DocId = ? "
                        "AND upper(trim(coalesce(DocPref, ''))) = upper(trim(?)) AND DocNo = ? AND "
                        "ActId = ?")
                        .arg(QLatin1String(table)),
                    {number, p.billDate, open.companyId, open.yearId, kPurchase, p.prefix, p.number,
                     p.party});
            ++numbered;
        }
        tx.commit();
        report.lines
            << QStringLiteral("%1 purchases numbered and dated as their party's bills.").arg(numbered);
        if (already > 0)
            report.lines
                << QStringLiteral("%1 purchases had their party's number and date already.").arg(already);
        if (!skipped.isEmpty()) {
            report.lines << QStringLiteral("Left alone:");
            for (const QString& s : skipped)
                report.lines << QStringLiteral("    ") + s;
        }
    } catch (const std::exception& e) {
        report.failed = true;
        // Replaces the lines instead of adding to them, since the uncommitted transaction leaves
        // no partial result to report.
        report.lines = {QStringLiteral("Nothing was changed: ") + FormErrors::describe(e)};
    }
    return report;
}

} // namespace PurchaseBillNumbers
