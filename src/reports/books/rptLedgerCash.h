// The cash book's report window ("Cash Ledger"): cash accounts only, Daily or Monthly balances.
#pragma once

#include "CashBankWindow.h"

class rptLedgerCash : public CashBankWindow
{
    Q_OBJECT
public:
    explicit rptLedgerCash(QWidget* parent = nullptr) : CashBankWindow(CashBook::Book::Cash, parent) {}
};
