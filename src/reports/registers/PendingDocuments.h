// The rows of the pending-documents report: the challans (or goods received notes) of a period
// that no bill has taken up, or those a bill has taken up with that bill, written into TmpPend
// under a run id (or only the pending ones's keys into SPTmp). Whether a document is taken follows
// DocumentSearch's one rule.
#pragma once

#include "CompanyFiles.h"

#include <QDate>
#include <QList>

class WorkProgress;

namespace PendingDocuments {

struct Fill
{
    QList<int> baseKinds; // the kinds of the base documents (challans 10, 89; GRN 3, 9, 78, 88, 94)
    bool pending = true;  // the pending ones, else those taken
    QDate from, to;
    int companyId = 0;
    int yearId = 0;
    QDate today; // the date a pending row carries as its next document's
};

// Writes the run's rows in one transaction, in date order of the base documents (then their
// key), replacing the run's earlier rows. Returns how many base documents the period holds (0:
// nothing written, "There is no such records").
int fill(const CompanyFiles& files, qint64 runId, const Fill& f, WorkProgress* progress = nullptr);

// The pending ones alone, as the pending-challan report keeps them: one SPTmp row per base
// document no bill has taken (its SPId), replacing the run's earlier rows. Returns how many base
// documents the period holds.
int fillPendingIds(const CompanyFiles& files, qint64 runId, const Fill& f, WorkProgress* progress = nullptr);

} // namespace PendingDocuments
