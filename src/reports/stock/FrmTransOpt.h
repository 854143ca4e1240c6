// "Transaction option": which document kinds the stock movement counts as receipts and issues.
// Ok makes the session's code lists from the ticked boxes; Cancel keeps the lists in force. The
// boxes open cleared, whatever the lists hold.
#pragma once

#include "StockMovement.h"

#include <QDialog>

class QCheckBox;

class FrmTransOpt : public QDialog
{
    Q_OBJECT
public:
    explicit FrmTransOpt(QWidget* parent = nullptr);

    StockMovement::TransactionChoice choice() const;

    // Shows the dialog; on Ok the session's lists take the choice.
    static void choose(QWidget* parent);

private:
    QCheckBox* ChDelCh = nullptr;
    QCheckBox* ChSale = nullptr;
    QCheckBox* ChPurRet = nullptr;
    QCheckBox* ChShStk = nullptr;
    QCheckBox* ChGRN = nullptr;
    QCheckBox* ChPur = nullptr;
    QCheckBox* ChSalRet = nullptr;
    QCheckBox* ChExcStk = nullptr;
    QCheckBox* ChOpStk = nullptr;
};
