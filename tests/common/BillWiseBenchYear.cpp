/*
 * Builds a year's test rows in memory, then inserts them in one transaction. The first free key of
 * each of four tables is read beforehand and the rows count on from it, so an adjustment can name
 * its item and voucher before either is in the database. Amounts are reckoned in whole paisa and
 * become decimals as a row is built, so the shares of a receipt add up exactly. A separate
 * function puts measured times into a report line.
 */
#include "BillWiseBenchYear.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace BillWiseBenchYear {

namespace {

// The year's rows, written in batches.
struct BenchRows
{
    qint64 firstItem = 1, firstAdjustment = 1, firstVoucher = 1, firstLine = 1;
    qint64 cash = 0;
    QList<db::Params> items, adjustments, vouchers, voucherLines;

    qint64 item(int no, const QString& date, qint64 party)
    {
        // The key is taken before the row is appended: with firstItem 51 and two rows held, the
        // next row gets 53.
        const qint64 id = firstItem + qint64(items.size());
        items << db::Params{id, no, date, date, party};
        return id;
    }
    // The receipt's voucher, when the year has them: its key, else 0.
    qint64 receipt(int no, const QString& date, qint64 party, qint64 paisa)
    {
        // The adjustments then carry 0 as their File1Id, and no File1 or File2 row is made.
        if (cash <= 0)
            return 0;
        const qint64 id = firstVoucher + qint64(vouchers.size());
        const double amount = double(paisa) / 100.0;
        // The values of each Params stand in the order of the question marks in its insert
        // statement in write(); change both together.
        vouchers << db::Params{id, no, date, cash, amount};
        voucherLines << db::Params{firstLine + qint64(voucherLines.size()), id, party, amount};
        return id;
    }
    void adjust(qint64 item, int receipt, qint64 file1Id, const QString& date, qint64 party,
                qint64 receiptPaisa, qint64 paisa)
    {
        adjustments << db::Params{firstAdjustment + qint64(adjustments.size()),
                                  item,
                                  receipt,
                                  date,
                                  date,
                                  file1Id,
                                  party,
                                  double(receiptPaisa) / 100.0,
                                  double(paisa) / 100.0};
    }
};

// `bills` bills of 100.00 of the party (numbered from firstNo, dated through the year in order) and
// bills / 10 receipts (numbered from firstNo too) that settle them oldest first: together they
// settle all but the last bills / 10 + 1 bills and 40.00 of the first of those. A receipt is dated
// with the last bill it settles.
void billWiseBenchParty(BenchRows& rows, const QDate& from, qint64 party, int bills, int firstNo)
{
    // Fewer than ten bills give no receipt, so the loop that divides by receipts is not entered.
    // For 200 bills: 20 receipts, 21 bills open, and 179 x 10000 + 4000 = 1794000 paisa settled.
    const int receipts = bills / 10;
    const int open = receipts + 1;
    const qint64 settledPaisa = qint64(bills - open) * 10000 + 4000;
    QList<qint64> ids;
    QStringList dates;
    for (int i = 0; i < bills; ++i) {
        // Multiplying before dividing spreads the bills evenly: of 200, index 100 falls on day
        // 36500 / 200 = 182 and the last on day 363.
        dates << from.addDays(qint64(i) * 365 / bills).toString(Qt::ISODate);
        ids << rows.item(firstNo + i, dates.last(), party);
    }
    // These two live outside the loop because a receipt may stop in the middle of a bill, and the
    // next one goes on from there.
    int bill = 0;
    qint64 leftOnBill = 10000;
    for (int r = 0; r < receipts; ++r) {
        // The last receipt takes what the division dropped: with 70 bills, 624000 over 7 receipts
        // is 89142 six times, then 89148.
        const qint64 amount = r + 1 < receipts ? settledPaisa / receipts
                                               : settledPaisa - (settledPaisa / receipts) * (receipts - 1);
        qint64 left = amount;
        QList<QPair<qint64, qint64>> parts;
        // With 200 bills the first receipt of 89700 covers eight bills and 9700 of the ninth; the
        // second starts with the 300 left there.
        while (left > 0) {
            const qint64 part = std::min(left, leftOnBill);
            parts << qMakePair(ids.at(bill), part);
            left -= part;
            leftOnBill -= part;
            if (leftOnBill == 0) {
                ++bill;
                leftOnBill = 10000;
            }
        }
        const QString date = dates.at(std::min(bill, bills - 1));
        const qint64 voucher = rows.receipt(firstNo + r, date, party, amount);
        for (const auto& [item, part] : parts)
            rows.adjust(item, firstNo + r, voucher, date, party, amount, part);
    }
}

// coalesce turns the null maximum of an empty table into 0, so keys there begin at 1. Table and
// column names cannot be bound as values, hence arg().
qint64 nextKey(const QSqlDatabase& year, const QString& table, const QString& key)
{
    return db::scalar(year, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2").arg(key, table))
        .toLongLong();
}

} // namespace

void write(const QSqlDatabase& year, const Parties& parties, int bills, const QDate& from)
{
    BenchRows rows;
    // Nothing else may add rows to these tables between here and the commit, as the keys are
    // counted on in memory.
    rows.firstItem = nextKey(year, QStringLiteral("AgA1"), QStringLiteral("AgA1Id"));
    rows.firstAdjustment = nextKey(year, QStringLiteral("AgA2"), QStringLiteral("AgA2Id"));
    rows.firstVoucher = nextKey(year, QStringLiteral("File1"), QStringLiteral("File1Id"));
    rows.firstLine = nextKey(year, QStringLiteral("File2"), QStringLiteral("File2Id"));
    rows.cash = parties.cash;
    billWiseBenchParty(rows, from, parties.busy, bills, 1);
    billWiseBenchParty(rows, from, parties.small, kSmallPartyBills, bills + 1);
    // Other customers' bills, each settled in full by its receipt.
    for (int i = 1; i <= bills; ++i) {
        const QString date = from.addDays(qint64(i - 1) * 365 / bills).toString(Qt::ISODate);
        // i % 99 runs from 0 to 98, which keeps the parties within 301 to 399: i = 1 gives 302, i
        // = 99 gives 301.
        const qint64 party = 301 + i % 99;
        const int no = bills + kSmallPartyBills + i;
        const qint64 voucher = rows.receipt(no, date, party, 10000);
        rows.adjust(rows.item(no, date, party), no, voucher, date, party, 10000, 10000);
    }
    db::Transaction tx(year);
    db::execBatch(year,
                  "insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, DueDate, "
                  "ActId, ActEffect, DocAmt) values (?, 1, 2, 1, 7, 'B', ?, ?, ?, ?, '1', 100)",
                  rows.items);
    db::execBatch(year,
                  "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
                  "DueDate, File1Id, ActId, ActEffect, DocAmt, AdjAmt) values (?, ?, 1, 2, 1, 13, 'R', ?, ?, "
                  "?, ?, ?, '2', ?, ?)",
                  rows.adjustments);
    db::execBatch(year,
                  "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, "
                  "ActEffect, DocAmt) values (?, 'R', ?, 1, 2, ?, 13, 2, ?, '1', ?)",
                  rows.vouchers);
    db::execBatch(year,
                  "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) values (?, ?, 4, ?, "
                  "'2', ?)",
                  rows.voucherLines);
    tx.commit();
}

QString besideLine(const QString& what, const QString& state, int bills, const BenchClock::Median& busy,
                   const BenchClock::Median& small)
{
    const auto ms = [](qint64 us) { return QString::number(double(us) / 1000.0, 'f', 2); };
    const auto ratio = [](qint64 a, qint64 b) {
        return QString::number(b > 0 ? double(a) / double(b) : 0.0, 'f', 2);
    };
    // what goes in first, so a place mark such as %2 inside it would be filled by the later calls;
    // the last arg() sets its seven texts in one pass.
    return QStringLiteral("%1, party of %2 bills beside one of %3 [%4]: %5 ms, %6 ms, ratio %7; "
                          "cold: %8 ms, %9 ms, ratio %10")
        .arg(what)
        .arg(bills)
        .arg(kSmallPartyBills)
        .arg(state, ms(busy.warm), ms(small.warm), ratio(busy.warm, small.warm), ms(busy.cold),
             ms(small.cold), ratio(busy.cold, small.cold));
}

} // namespace BillWiseBenchYear
