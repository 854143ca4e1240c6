// The ledger's table: its columns as a build fills them, a row mapped to them, and the rows read back.
#pragma once

#include "LedgerBuild.h"
#include "ReportHeldRows.h"

#include <QString>

namespace LedgerBuild {

// The ledger's table as a build fills it (ActLedgId is the table's own): in bulk to the run's own
// table, indexed once the rows are all written. The group-wise ledger's table takes two more
// columns (ActId, GrpId), which its template does not read.
ReportHeldRows::Shape ledgerShape(const QString& table, bool groupWise);

// The one mapping of a row of `rows` to the columns of ledgerShape, in their order.
inline auto ledgerPut(const Rows& rows, bool groupWise)
{
    return [rows, groupWise](auto& out, const Row& r) {
        out << r.srNo << r.pageNo;
        if (r.docGroup != 0)
            out << r.docGroup;
        else
            out << nullptr;
        // A detail row has no date: stored NULL.
        out << (r.docDate.isValid() ? r.docDate.toString(Qt::ISODate) : QString()) << rows.docNo(r)
            << rows.docType(r) << rows.docInd(r) << rows.particulars(r) << rows.narration(r) << rows.chNo(r)
            << rows.chBank(r) << r.innerCol << r.drAmt << r.crAmt;
        if (r.hasInterest)
            out << r.interest;
        else
            out << nullptr;
        out << r.balAmt << r.trnId << r.docId << r.mdlId;
        if (groupWise)
            out << r.otherActId << r.otherGrpId;
    };
}

} // namespace LedgerBuild
