/*
 * Carries ledger rows both ways: table() presents rows held in memory as the ledger's table, and
 * readRows() loads a stored run back into the same form. Both work by position, so the column list
 * in ledgerShape, the values ledgerPut streams and the field numbers in readRows must change
 * together.
 */
#include "LedgerTable.h"

#include "LedgerPools.h"
#include "db/RowReader.h"

namespace LedgerBuild {

ReportHeldRows::Shape ledgerShape(const QString& table, bool groupWise)
{
    // ledgerPut sends its values in this order without names; a column inserted here needs its
    // value at the same place there.
    QString columns =
        QStringLiteral("SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, Narration, "
                       "ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, DocId, MdlId");
    if (groupWise)
        columns += QStringLiteral(", ActId, GrpId");
    return {table, QStringLiteral("ActLedgId"), columns, ReportRuns::LocalIndexes::Always};
}

Printing::TableRows table(qint64 runId, const Rows& rows)
{
    // The rows are shared with the caller, not copied; a cell is mapped from its row when asked.
    return ReportHeldRows::table(ledgerShape(kLedgerTable, false), runId, rows, ledgerPut(rows, false));
}

Rows readRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    // A table name cannot be a bound value, so it is put into the text, while the run id is bound.
    // Without ORDER BY the database may return the rows in any order.
    db::RowReader q(
        work,
        QStringLiteral("SELECT SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, "
                       "Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, "
                       "DocId, MdlId FROM %1 WHERE RunId = ? ORDER BY SrNo")
            .arg(table),
        {runId});
    Rows rows;
    LedgerDates dates;
    while (q.next()) {
        Row r;
        r.srNo = int(q.integer(0));
        r.pageNo = int(q.integer(1));
        r.docGroup = int(q.integer(2));
        r.docDate = dates(q.utf8(3));
        // The texts are not fields of Row: they go to append beside it, and are read back through
        // the Rows object.
        const Rows::Texts texts{q.text(4), q.text(5), q.text(6), q.text(7), q.text(8), q.text(9), q.text(10)};
        r.innerCol = q.real(11);
        r.drAmt = q.real(12);
        r.crAmt = q.real(13);
        // NULL is kept apart from an interest of 0, so that ledgerPut can write NULL again.
        r.hasInterest = !q.isNull(14);
        r.interest = q.real(14);
        r.balAmt = q.real(15);
        r.trnId = q.integer(16);
        r.docId = int(q.integer(17));
        r.mdlId = int(q.integer(18));
        rows.append(r, texts);
    }
    return rows;
}

} // namespace LedgerBuild
