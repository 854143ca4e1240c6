// The bank book's report window ("Bank Ledger"): bank accounts only, shown on the ledger screen.
#pragma once

#include "CashBankWindow.h"

class rptLedgerBank : public CashBankWindow
{
    Q_OBJECT
public:
    explicit rptLedgerBank(QWidget* parent = nullptr) : CashBankWindow(CashBook::Book::Bank, parent) {}
};
