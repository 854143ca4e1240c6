// The cash book on screen: the rows of a run with its balance lines and period total; Enter (or a
// double click) on a posting line opens the voucher behind it.
#pragma once

#include "CashBookScreen.h"
#include "LedgerScreenWindow.h"

class frmLedgerCash : public LedgerScreenWindow
{
    Q_OBJECT
public:
    // The screen keeps what it was given: the run's rows may be deleted while it is open.
    frmLedgerCash(const LedgerBuild::Rows& rows, CashBook::Period period, const QString& heading,
                  QWidget* parent = nullptr);
};
