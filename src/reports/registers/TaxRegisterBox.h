// The tax register's own boxes on the register window: the document option (sales or purchase,
// sales and cash memo, cash memo, the return), with or without products (product-wise registers
// only), the sales or purchase account, the party, the tax type and rate, and "Perform reverse
// calculation" with its progress. The register (1 sales by product, 2 purchase by product, 3 sales
// by bill, 4 purchase by bill) sets the captions and which boxes show; a menu may set it again.
// The company's tax pick-up (which template the sales register by product takes) is read as the
// window opens, so that a change made since the company was selected holds.
#pragma once

#include "TaxRegisterRun.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

class TaxRegisterBox : public QWidget
{
    Q_OBJECT
public:
    explicit TaxRegisterBox(QWidget* parent);

    // SalOrPur with the menu's register: the captions, the account box of the side, the cash memo
    // options (sales only) and the products frame (product-wise only).
    void setRegister(int reg);
    int reg() const { return m_reg; }
    // What the boxes say, for the period and company given.
    TaxRegisterRun::Choice choice(const QDate& from, const QDate& to) const;

    QGroupBox* Frame3 = nullptr;
    QRadioButton* optSal = nullptr;
    QRadioButton* optSalNCM = nullptr;
    QRadioButton* optCashMem = nullptr;
    QRadioButton* optSalRet = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optPrd = nullptr;
    QRadioButton* optNoPrd = nullptr;
    QComboBox* CmbActSal = nullptr;
    QComboBox* CmbActPur = nullptr;
    QComboBox* cmbParty = nullptr;
    QComboBox* CboTax = nullptr;
    QLineEdit* txtTax = nullptr;
    QCheckBox* chkRev = nullptr;
    QProgressBar* pg = nullptr;
    QLabel* pic = nullptr;

private:
    void fillAccounts(QComboBox* box, const QString& groupType);
    void fillParties();

    int m_reg = TaxRegisterRun::SalesByProduct;
    int m_taxPickUp = 0;
};
