/*
 * Builds a large company year whose every figure can be worked out from the document's number.
 * document() is the recipe and depends only on its two arguments, so a benchmark can compute the
 * expected totals without reading the files. make() either takes the masters and year files from
 * the cache or fills them, masters first and then the documents, each in one transaction, and
 * stores the result for the next run.
 */
#include "BigYear.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QDate>
#include <cmath>

namespace BigYear {

namespace {

// Bumped whenever the year's content changes, so that a cached year of an older content is not
// taken for this one.
constexpr int kBigYearContent = 2;

void bigYearMasters(const QSqlDatabase& masters)
{
    db::Transaction tx(masters);
    // Clears any accounts already in the masters file, so that the fixed ids below are free and
    // the recipe's accounts are the only ones.
    db::exec(masters, "delete from ActMst");
    db::exec(masters, "insert into ActGrpMst (ActGrpId, ActGrpName, NewId) values (101, 'Bench', 1)");
    db::exec(masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId) values (102, 'Bench Cash', "
             "'CASH', 1)");
    db::RowWriter accounts(masters,
                           "insert into ActMst (ActId, ActName, ActGrpId, NewId) values (?, ?, ?, 1)");
    const auto account = [&](qint64 id, const QString& name, int group) {
        accounts << id << name << group;
        accounts.next();
    };
    account(kCash, "Cash", 102);
    account(kSales, "Sales", 101);
    account(21, "VAT Output", 101);
    for (int k = 1; k <= 4; ++k)
        account(21 + k, QStringLiteral("Charges %1").arg(k), 101);
    for (int p = 1000; p < 1500; ++p)
        account(p, QStringLiteral("Party %1").arg(p), 101);
    db::RowWriter mains(masters, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (?, 1, ?)");
    for (int m = 1; m <= 5; ++m) {
        mains << m << QStringLiteral("Main %1").arg(m);
        mains.next();
    }
    db::RowWriter subs(masters,
                       "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (?, 1, ?, ?)");
    for (int s = 1; s <= 50; ++s) {
        // Ten sub groups to a main group by integer division: sub 10 belongs to main 1, sub 11 to
        // main 2 and sub 50 to main 5.
        subs << s << 1 + (s - 1) / 10 << QStringLiteral("Sub %1").arg(s);
        subs.next();
    }
    db::RowWriter products(
        masters, "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdGrpId) values (?, 1, ?, ?, ?)");
    for (int p = 1; p <= 5000; ++p) {
        products << p << QStringLiteral("P%1").arg(p) << QStringLiteral("Product %1").arg(p)
                 << 1 + (p - 1) / 100;
        products.next();
    }
    tx.commit();
}

void bigYearDocuments(const QSqlDatabase& year, int docs)
{
    db::Transaction tx(year);
    db::exec(year, "insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, 1, 2, 20, -5000)");
    db::exec(year, "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate, PrdGrpId, PrdGrpMnId) "
                   "values (1, 1, 2, 85, 1, 500, 9, 1, 1)");
    db::RowWriter file1(year,
                        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, "
                        "ActEffect, DocAmt, DocRmk) values (?, 'S/', ?, 1, 2, 7, ?, ?, '1', ?, 'Sale')");
    db::RowWriter file2(year,
                        "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)");
    db::RowWriter sf1(year,
                      "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) "
                      "values (?, 'S/', ?, 1, 2, ?, ?, ?)");
    db::RowWriter sf2(year, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, Rate, PrdGrpId, PrdGrpMnId) "
                            "values (?, ?, 1, ?, ?, ?, ?, ?)");
    // Numbers the posting lines across the whole year, since File2Id must not start again with
    // each document: ten lines each, so document 2 begins at 11.
    qint64 line = 0;
    const auto posting = [&](qint64 doc, qint64 act, const QString& effect, double amt) {
        file2 << ++line << doc << act << effect << amt;
        file2.next();
    };
    for (int i = 1; i <= docs; ++i) {
        const Document d = document(i, docs);
        const QString date = d.date.toString(Qt::ISODate);
        // The header's debit equals the two credits that follow. Document 1 has net 101: 113.625
        // against Sales 101 and VAT 12.625. The charge pairs balance among themselves. Eighths are
        // exact in a double, so no rounding difference creeps in.
        file1 << i << i << date << d.party << d.net * 1.125;
        file1.next();
        posting(i, kSales, "2", d.net);
        posting(i, 21, "2", d.net * 0.125);
        for (int k = 0; k < 4; ++k) {
            posting(i, d.chargeParty[k], "1", d.charge[k]);
            posting(i, 22 + k, "2", d.charge[k]);
        }
        sf1 << i << i << d.stockKind << date << d.party;
        sf1.next();
        const int group = 1 + int(d.product - 1) / 100;
        // The line stores the quantity without its sign; the direction lies in the header's kind,
        // 8 in and 7 out. The groups must follow the same divisions as in the masters: product
        // 1234 is in sub group 13 and main group 2.
        sf2 << i << i << d.product << std::abs(d.qty) << d.rate << group << 1 + (group - 1) / 10;
        sf2.next();
    }
    tx.commit();
}

} // namespace

Document document(int i, int docs)
{
    Document d;
    // The 366 days include 29 February 2024. With 2000 documents the first falls on day 0, 1 April
    // 2023, and the last on 1999 * 366 / 2000 = 365, 31 March 2024. The product is taken in 64
    // bits because it outgrows an int at several million documents; docs must not be 0.
    d.date = QDate(2023, 4, 1).addDays(qint64(i - 1) * 366 / docs);
    d.net = 100 + i % 97;
    d.party = i % 4 == 0 ? kCash : 1000 + i % 500;
    for (int k = 0; k < 4; ++k) {
        d.chargeParty[k] = 1000 + (i + 7 * k) % 500;
        d.charge[k] = 10 + (i + k) % 13;
    }
    d.stockKind = i % 3 == 0 ? 8 : 7;
    // The remainder runs from 0 to 4998, so the other products span 2 to 5000 and never hit the
    // busiest one.
    d.product = i % 5 == 0 ? kBusiestProduct : 2 + i % 4999;
    // A purchase is always 3 in; a sale is 2 out for an odd i and 1 out for an even one.
    d.qty = d.stockKind == 8 ? 3.0 : -(1.0 + i % 2);
    d.rate = 10.0 + i % 7;
    return d;
}

CompanyFiles make(TestDb& t, int docs)
{
    // The cache comes before the files are made: a hit copies them into t's folder, and
    // QFile::copy does not replace a file that is already there. The work file is not among the
    // cached names.
    const BenchYear::Cache cache(t, QStringLiteral("bigyear-v%1").arg(kBigYearContent), docs,
                                 {QStringLiteral("M1.sdb"), QStringLiteral("T1_2.sdb")});
    CompanyFiles files;
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    if (cache.fromCache())
        return files;
    bigYearMasters(files.masters);
    bigYearDocuments(files.year, docs);
    // Has to follow both fills, because it copies the two files as they stand at this moment.
    cache.keep();
    return files;
}

} // namespace BigYear
