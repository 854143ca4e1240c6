/*
 * Copies the cheque number, date and bank from each receipt or payment header in File1 to all its
 * lines in File2. The vouchers are first read and sorted into those to copy and those to skip, and
 * then written in date order. Success lines are added only after the commit, so a failed run
 * reports nothing but its error.
 */
#include "ChequeDetailsCopy.h"

#include "FormErrors.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace ChequeDetailsCopy {
namespace {

// The three cheque values stay as raw variants, so they are written to the lines just as they were
// read, without conversion.
struct ChequeVoucher
{
    qint64 id = 0;
    QString label; // "Receipt R/12 of 2024-05-03"
    QVariant number, date, bank;
};

} // namespace

YearEnd::StepReport run(const YearEnd::OpenYear& open, WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Cheque details of receipts and payments"), {}, false};
    try {
        db::Transaction tx(open.year);
        QSqlQuery q =
            db::exec(open.year,
                     QStringLiteral("SELECT File1Id, DocId, coalesce(DocPref, ''), DocNo, DocDate, ChqNo, "
                                    "ChqDate, DrawnBank FROM File1 WHERE NewId = ? AND OldId = ? AND "
                                    "DocId IN (67, 68) ORDER BY DocDate, File1Id"),
                     {open.companyId, open.yearId});
        // The headers are read to the end before the first update, so no write happens while the
        // query is still being stepped.
        QList<ChequeVoucher> vouchers;
        QStringList skipped;
        while (q.next()) {
            ChequeVoucher v;
            v.id = q.value(0).toLongLong();
            v.label =
                QStringLiteral("%1 %2%3 of %4")
                    .arg(q.value(1).toInt() == 67 ? QStringLiteral("Receipt") : QStringLiteral("Payment"),
                         q.value(2).toString().trimmed(), q.value(3).toString(),
                         q.value(4).toString().left(10));
            v.number = q.value(5);
            v.date = q.value(6);
            v.bank = q.value(7);
            // A null or blank date stops the copy, but for the bank only null does: an empty bank
            // text is copied. The cheque number is not tested.
            if (v.date.isNull() || v.date.toString().trimmed().isEmpty() || v.bank.isNull())
                skipped << v.label;
            else
                vouchers << v;
        }
        int done = 0;
        for (const ChequeVoucher& v : vouchers) {
            db::exec(
                open.year,
                QStringLiteral("UPDATE File2 SET ChqNo = ?, ChqDate = ?, DrawnBank = ? WHERE File1Id = ?"),
                {v.number, v.date, v.bank, v.id});
            if (progress)
                progress->step(++done, int(vouchers.size()));
        }
        tx.commit();
        report.lines << QStringLiteral("%1 vouchers' lines given their cheque details.").arg(vouchers.size());
        if (!skipped.isEmpty()) {
            report.lines << QStringLiteral("Left alone, the voucher has no cheque date or bank:");
            for (const QString& label : skipped)
                report.lines << QStringLiteral("    ") + label;
        }
    } catch (const std::exception& e) {
        // Set for any exception; the transaction has by then left its scope uncommitted.
        report.failed = true;
        report.lines << QStringLiteral("Nothing was changed: ") + FormErrors::describe(e);
    }
    // Stands outside the try, so the progress is closed after a failure as well.
    if (progress)
        progress->finish();
    return report;
}

} // namespace ChequeDetailsCopy
