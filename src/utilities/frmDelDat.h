// "Delete Data": one of six deletions or the selected kinds over a period, asked once with what
// will go named (after the company's edit/delete password, as a document's delete), then run by
// the delete service; what was deleted and what was refused is shown below, and nothing is called
// done when nothing was chosen.
#pragma once

#include "DeleteData.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmDelDat : public QWidget
{
    Q_OBJECT
public:
    frmDelDat(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optActTrn = nullptr;
    QRadioButton* optPrdTrn = nullptr;
    QRadioButton* optTrn = nullptr;
    QRadioButton* optCashTrn = nullptr;
    QRadioButton* optDelTrnNoOp = nullptr;
    QRadioButton* optAct = nullptr;
    QCheckBox* ChkSale = nullptr;
    QCheckBox* ChkSalRet = nullptr;
    QCheckBox* ChkPurchase = nullptr;
    QCheckBox* ChkPurRet = nullptr;
    QCheckBox* ChkDC = nullptr;
    QCheckBox* ChkGRN = nullptr;
    QCheckBox* ChkRec = nullptr;
    QCheckBox* ChkPay = nullptr;
    QComboBox* cmbAct = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QCheckBox* chkDelSelTrn = nullptr;
    QCheckBox* chkSaleDel = nullptr;
    QCheckBox* chkDCDel = nullptr;
    QCheckBox* chkPurDel = nullptr;
    QDateEdit* DTPFrTrn = nullptr;
    QDateEdit* DTPToTrn = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    void deleteData();

private:
    DeleteData::Request request() const;
    void enableBoxes();

    YearEnd::OpenYear m_open;
    QSqlDatabase m_catalogue;
};
