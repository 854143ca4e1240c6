/*
 * Gathers one day's postings into rows held in memory, in three passes, then replaces the run's
 * rows in the work table and can read them back in the same order. The first pass also collects
 * the sales and purchase accounts that the other two leave out, so it has to run before them. All
 * reading of the books is done before the transaction opens, so a failing query ends the build
 * before the delete is reached.
 */
#include "TraditionalDayBook.h"

#include "FurModTemp.h"
#include "LibActBal01.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>
#include <QSqlQuery>

namespace TraditionalDayBook {

qint64 build(ReportRuns::Run& run, const Options& o, const LedgerBuild::Files& f, WorkProgress* progress)
{
    // The queries compare DocDate for equality with this text, for example 2024-03-05.
    const QString day = o.date.toString(Qt::ISODate);
    // Both balances are read once and copied into each row; a day that yields no rows therefore
    // stores no balances.
    const double opBal = LibActBal01::GetAccountBalance(kCashAccount, o.date, QStringLiteral("OP"), f.year,
                                                        o.companyId, o.yearId);
    const double clBal = LibActBal01::GetAccountBalance(kCashAccount, o.date, QStringLiteral("CL"), f.year,
                                                        o.companyId, o.yearId);
    const qint64 runId = run.id(f.work);
    QList<db::Params> rows;
    const auto add = [&](int stage, const QString& docNo, const QString& docType, qint64 actId, double dbt,
                         double cdt) {
        // SrNo is the row count before this one plus 1, so the first row gets 1 and the fourth
        // gets 4. It runs on across the stages, which is why readRows can restore stage order by
        // sorting on it alone. The values must stay in the column order of the INSERT below.
        rows << db::Params{runId, int(rows.size()) + 1, stage, docNo, docType, actId, dbt, cdt, opBal, clBal};
    };

    // Stage 1: each sales and purchase account's totals of the day, from heads and lines alike.
    if (progress)
        progress->setLabel(QStringLiteral(" Stage 1 of 3 ..."));
    QSqlQuery accounts =
        db::exec(f.masters,
                 QStringLiteral("SELECT ActMst.ActId FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                "ActGrpMst.ActGrpId WHERE ActGrpMst.ActGrpType IN (?, ?) "
                                "ORDER BY ActMst.ActId"),
                 {QStringLiteral("SALE"), QStringLiteral("PURC")});
    QSet<qint64> excluded;
    const QString headSum = QStringLiteral("SELECT SUM(DocAmt) FROM File1 WHERE NewId = ? AND OldId = ? AND "
                                           "DocDate = ? AND ActEffect = ? AND ActId = ?");
    const QString lineSum = QStringLiteral("SELECT SUM(File2.Amt) FROM File2 JOIN File1 ON File2.File1Id = "
                                           "File1.File1Id WHERE File1.NewId = ? AND File1.OldId = ? AND "
                                           "File1.DocDate = ? AND File2.ActEffect = ? AND File2.ActId = ?");
    while (accounts.next()) {
        const qint64 actId = accounts.value(0).toLongLong();
        // Entered before the totals are known: an account with nothing to show today still has to
        // be skipped by the later stages.
        excluded.insert(actId);
        double side[2] = {0, 0};
        for (int s = 0; s < 2; ++s) {
            // Effect 1 fills the debit side, side[0], and effect 2 the credit side, side[1].
            const QString effect = s == 0 ? QStringLiteral("1") : QStringLiteral("2");
            const db::Params p{o.companyId, o.yearId, day, effect, actId};
            side[s] = db::scalar(f.year, headSum, p).toDouble() + db::scalar(f.year, lineSum, p).toDouble();
        }
        // One side above zero is enough: 0 and 250 give a row, 0 and 0 give none.
        if (side[0] > 0 || side[1] > 0)
            add(1, QString(), QString(), actId, side[0], side[1]);
    }

    // Stage 2: the head posting of every other voucher of the day.
    if (progress)
        progress->setLabel(QStringLiteral(" Stage 2 of 3 ..."));
    QSqlQuery heads =
        db::exec(f.year,
                 QStringLiteral("SELECT DocPref, DocNo, DocId, ActId, ActEffect, DocAmt FROM File1 "
                                "WHERE NewId = ? AND OldId = ? AND DocDate = ? ORDER BY File1Id"),
                 {o.companyId, o.yearId, day});
    while (heads.next()) {
        const qint64 actId = heads.value(3).toLongLong();
        // The amount of such a head is already in its account's stage 1 total, so a row here would
        // show it twice.
        if (excluded.contains(actId))
            continue;
        // An effect of "1" after trimming is a debit and anything else a credit. The other column
        // gets 0: effect 1 with 750 is stored as 750 and 0.
        const bool debit = heads.value(4).toString().trimmed() == QLatin1String("1");
        const double amount = heads.value(5).toDouble();
        add(2, heads.value(0).toString() + u' ' + heads.value(1).toString(),
            FurModTemp::GetDocTypeCode(heads.value(2).toInt()), actId, debit ? amount : 0.0,
            debit ? 0.0 : amount);
    }

    // Stage 3: every line of the day on an account that is neither a sales nor a purchase account.
    if (progress)
        progress->setLabel(QStringLiteral(" Stage 3 of 3 ..."));
    // Sorting by voucher and then by line keeps the lines of one voucher together in the order of
    // their ids.
    QSqlQuery lines = db::exec(
        f.year,
        QStringLiteral(
            "SELECT File1.DocPref, File1.DocNo, File1.DocId, File2.ActId, File2.ActEffect, File2.Amt "
            "FROM File2 JOIN File1 ON File2.File1Id = File1.File1Id WHERE File1.NewId = ? AND "
            "File1.OldId = ? AND File1.DocDate = ? ORDER BY File1.File1Id, File2.File2Id"),
        {o.companyId, o.yearId, day});
    while (lines.next()) {
        const qint64 actId = lines.value(3).toLongLong();
        // The test looks at the line's own account, not at the voucher's head, so a voucher left
        // out of stage 2 can still have lines here.
        if (excluded.contains(actId))
            continue;
        const bool debit = lines.value(4).toString().trimmed() == QLatin1String("1");
        const double amount = lines.value(5).toDouble();
        add(3, lines.value(0).toString() + u' ' + lines.value(1).toString(),
            FurModTemp::GetDocTypeCode(lines.value(2).toInt()), actId, debit ? amount : 0.0,
            debit ? 0.0 : amount);
    }

    db::Transaction tx(f.work);
    ReportRuns::deleteRows(f.work, kDayBookTable, runId);
    // An empty day skips the insert but still commits the delete, so the run then reads back as
    // empty and not with the rows of an earlier build.
    if (!rows.isEmpty())
        db::execBatch(
            f.work,
            QStringLiteral("INSERT INTO %1 (RunId, SrNo, Stage, DocNo, DocType, ActId, DbtAmt, CdtAmt, "
                           "OpBal, ClBal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(kDayBookTable),
            rows);
    tx.commit();
    if (progress)
        progress->finish();
    return runId;
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    // The columns are read by position below, so a change to this list must be matched there. A
    // run without rows gives an empty list.
    QSqlQuery q =
        db::exec(work,
                 QStringLiteral("SELECT Stage, DocNo, DocType, ActId, DbtAmt, CdtAmt, OpBal, ClBal FROM %1 "
                                "WHERE RunId = ? ORDER BY SrNo")
                     .arg(kDayBookTable),
                 {runId});
    QList<Row> out;
    while (q.next()) {
        Row r;
        r.stage = q.value(0).toInt();
        r.docNo = q.value(1).toString();
        r.docType = q.value(2).toString();
        r.actId = q.value(3).toLongLong();
        r.dbtAmt = q.value(4).toDouble();
        r.cdtAmt = q.value(5).toDouble();
        r.opBal = q.value(6).toDouble();
        r.clBal = q.value(7).toDouble();
        out << r;
    }
    return out;
}

} // namespace TraditionalDayBook
