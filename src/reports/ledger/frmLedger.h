// The ledger on screen: the rows of a run with the period and grand totals; Enter (or a double
// click) on a posting row opens the document or voucher behind it.
#pragma once

#include "LedgerBuild.h"
#include "LedgerScreenWindow.h"

class frmLedger : public LedgerScreenWindow
{
    Q_OBJECT
public:
    // The screen keeps what it was given: the run's rows may be deleted while it is open.
    frmLedger(const LedgerBuild::Rows& rows, const QString& heading, const QDate& to, bool interestOn,
              QWidget* parent = nullptr);
};
