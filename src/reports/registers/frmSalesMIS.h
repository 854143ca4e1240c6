// "Sales MIS": a small hub of the sales reports. The user picks one of five reports and Ok opens its
// window (the MIS window stays open); Ok with nothing picked does nothing.
#pragma once

#include <QWidget>

class QPushButton;
class QRadioButton;

class frmSalesMIS : public QWidget
{
    Q_OBJECT
public:
    explicit frmSalesMIS(QWidget* parent = nullptr);

    // Opens the window of the chosen report; nullptr when none is chosen.
    QWidget* cmdOk_Click();

    QRadioButton* optSalNReturn = nullptr;
    QRadioButton* optShopVisit = nullptr;
    QRadioButton* optSMSum = nullptr;
    QRadioButton* optCustSum = nullptr;
    QRadioButton* optGrpSale = nullptr;
};
