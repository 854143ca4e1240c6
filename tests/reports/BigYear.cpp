/*
 * Builds a bulk ledger fixture: it creates three database files, prepares all rows in memory, then
 * loads masters and year data in separate transactions, leaving the work file without rows of its
 * own.
 */
#include "BigYear.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QDate>

namespace BigYear {

LedgerBuild::Files make(TestDb& t, int docs)
{
    LedgerBuild::Files files;
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    const QDate from(2023, 4, 1);
    QList<db::Params> accounts, file1, file2;
    accounts << db::Params{20, "Sales"} << db::Params{21, "VAT Output"};
    for (int p = 1000; p < 1500; ++p)
        accounts << db::Params{p, QStringLiteral("Party %1").arg(p)};
    // Dates cycle through offsets 0 to 364 from 1 April 2023, and parties through 1000 to 1499,
    // matching the accounts added above.
    for (int i = 1; i <= docs; ++i) {
        const QString date = from.addDays(i % 365).toString(Qt::ISODate);
        const double net = 100 + i % 97;
        // The total equals the two File2 amounts below: for i = 1, net is 101 and 113.625 = 101 +
        // 12.625.
        file1 << db::Params{i, "S/", i, 1, 2, 7, date, 1000 + i % 500, "1", net * 1.125, "Sale"};
        // Ids 2i - 1 and 2i stay unique across documents; i = 3 gives 5 and 6.
        file2 << db::Params{2 * i - 1, i, 20, "2", net} << db::Params{2 * i, i, 21, "2", net * 0.125};
    }
    {
        db::Transaction tx(files.masters);
        db::exec(files.masters, "delete from ActMst");
        db::exec(files.masters,
                 "insert into ActGrpMst (ActGrpId, ActGrpName, NewId) values (101, 'Bench', 1)");
        db::execBatch(files.masters,
                      "insert into ActMst (ActId, ActName, ActGrpId, NewId) values (?, ?, 101, 1)", accounts);
        tx.commit();
    }
    db::Transaction tx(files.year);
    db::exec(files.year,
             "insert into OpBal (OpBalId, NewId, OldId, ActId, OpAmt) values (1, 1, 2, 20, -5000)");
    db::execBatch(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, "
        "DocAmt, DocRmk) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        file1);
    db::execBatch(files.year,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)",
                  file2);
    tx.commit();
    // Runs after the commit so the planner statistics reflect the loaded rows.
    db::exec(files.year, "analyze");
    return files;
}

} // namespace BigYear
