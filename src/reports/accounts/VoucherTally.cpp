/*
 * Compares the amount on each voucher header with the signed sum of its lines and returns texts
 * ready for a list. The nets and the account names are loaded into hashes first, so the walk over
 * the headers needs no query per voucher. Differences and totals are worked out in whole paise.
 * The headings, widths and alignment go by the TallyColumn order and must change with it.
 */
#include "VoucherTally.h"

#include "FurModTemp.h"
#include "LibFun01Format.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>

namespace VoucherTally {

namespace {

qint64 tallyPaise(double v)
{
    return std::llround(v * 100);
}

QString tallyMoney(qint64 paise)
{
    return LibFun01::FormatNumber(double(paise) / 100, 2);
}

} // namespace

QStringList headers()
{
    return {QStringLiteral("Date"),        QStringLiteral("Doc No"),    QStringLiteral("Type"),
            QStringLiteral("Particulars"), QStringLiteral("File1.Amt"), QStringLiteral("File2.Amt"),
            QStringLiteral("Remark"),      QStringLiteral("TrnId"),     QStringLiteral("Diff Amt")};
}

int widthTwips(int column)
{
    static constexpr int kWidths[TallyColumnCount] = {1100, 1200, 750, 3000, 1400, 1400, 1700, 1000, 1500};
    // A column outside the range gets width 0 instead of reading past the table.
    return column >= 0 && column < TallyColumnCount ? kWidths[column] : 0;
}

bool rightAligned(int column)
{
    return column == ColFile1 || column == ColFile2 || column == ColDiff;
}

QList<Line> check(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
                  WorkProgress* progress)
{
    // The net of every voucher's lines in one pass: a line on the header's own side lowers it.
    QHash<qint64, double> nets;
    {
        // For a header of 1000 with a line of 1200 on the other side and one of 200 on its own
        // side, the net is 1200 - 200 = 1000. A side that is NULL makes the comparison unknown, so
        // the amount is added.
        QSqlQuery q =
            db::exec(year,
                     QStringLiteral("SELECT File1.File1Id, SUM(CASE WHEN trim(File2.ActEffect) = "
                                    "trim(File1.ActEffect) THEN -File2.Amt ELSE File2.Amt END) FROM File1 "
                                    "JOIN File2 ON File1.File1Id = File2.File1Id WHERE File1.NewId = ? AND "
                                    "File1.OldId = ? GROUP BY File1.File1Id"),
                     {companyId, yearId});
        while (q.next())
            nets.insert(q.value(0).toLongLong(), q.value(1).toDouble());
    }
    QHash<qint64, QString> names;
    {
        QSqlQuery q = db::exec(masters, QStringLiteral("SELECT ActId, ActName FROM ActMst"));
        while (q.next())
            names.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    // The count serves the progress display only; the loop below runs to the end of its own query.
    const int count =
        db::scalar(year, QStringLiteral("SELECT COUNT(File1Id) FROM File1 WHERE NewId = ? AND OldId = ?"),
                   {companyId, yearId})
            .toInt();
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT File1Id, DocDate, DocPref, DocNo, DocId, ActId, DocAmt FROM File1 "
                                "WHERE NewId = ? AND OldId = ? ORDER BY DocDate, File1Id"),
                 {companyId, yearId});
    QList<Line> lines;
    qint64 totalDoc = 0, totalNet = 0, totalDiff = 0;
    while (q.next()) {
        Line l;
        l.file1Id = q.value(0).toLongLong();
        l.docAmt = q.value(6).toDouble();
        // A voucher without lines is not in the hash and gets net 0, so it is marked unless its
        // own amount rounds to 0.
        l.net = nets.value(l.file1Id);
        const qint64 doc = tallyPaise(l.docAmt);
        const qint64 net = tallyPaise(l.net);
        l.marked = doc != net;
        // Every column starts as a blank, so the indexed writes below are in range and a matching
        // voucher keeps blank remark and difference cells.
        l.texts = QStringList(TallyColumnCount, QStringLiteral(" "));
        // Only the first ten characters are parsed, which drops a time part; a value that is not
        // an ISO date gives an empty text.
        l.texts[ColDate] = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate)
                               .toString(QStringLiteral("dd/MM/yyyy"));
        l.texts[ColDocNo] = q.value(2).toString() + QString::number(q.value(3).toLongLong());
        l.texts[ColType] = FurModTemp::GetDocTypeCode(q.value(4).toInt());
        l.texts[ColParticulars] = names.value(q.value(5).toLongLong());
        l.texts[ColFile1] = tallyMoney(doc);
        l.texts[ColFile2] = tallyMoney(net);
        l.texts[ColTrnId] = QString::number(l.file1Id);
        if (l.marked) {
            l.texts[ColRemark] = QStringLiteral("Amount not matching");
            // The difference is net less header: 480.00 against 500.00 shows -20.00.
            l.texts[ColDiff] = tallyMoney(net - doc);
            totalDiff += net - doc;
        }
        totalDoc += doc;
        totalNet += net;
        lines << l;
        // The maximum is raised to the current step if more vouchers come than were counted.
        if (progress)
            progress->step(int(lines.size()), qMax(count, int(lines.size())));
    }
    Line t;
    t.total = true;
    // Only the sums are compared here. Vouchers that differ by 20.00 and -20.00 are both marked,
    // yet the total line is not. The line is added even when there are no vouchers.
    t.marked = totalDoc != totalNet;
    t.texts = QStringList(TallyColumnCount, QStringLiteral(" "));
    t.texts[ColParticulars] = QStringLiteral("Total ");
    t.texts[ColFile1] = tallyMoney(totalDoc);
    t.texts[ColFile2] = tallyMoney(totalNet);
    t.texts[ColDiff] = tallyMoney(totalDiff);
    if (t.marked)
        t.texts[ColRemark] = QStringLiteral("Total Amount not matching");
    t.docAmt = double(totalDoc) / 100;
    t.net = double(totalNet) / 100;
    lines << t;
    if (progress)
        progress->finish();
    return lines;
}

} // namespace VoucherTally
