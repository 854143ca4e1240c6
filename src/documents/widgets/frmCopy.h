// "Copy Voucher": names one saved purchase voucher, sales invoice or proforma invoice by its kind
// and its prefix and number typed together. "C&opy" refuses a missing kind ("Please select
// voucher type.") and a number that names nothing ("Now found this voucher.") and stays open.
#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmCopy : public QDialog
{
    Q_OBJECT
public:
    frmCopy(const QSqlDatabase& cnYear, int companyId, int yearId, QWidget* parent = nullptr);

    struct Choice
    {
        qint64 spId = 0; // 0: nothing chosen
        int docId = 0;   // 7, 8 or 221
    };
    static Choice choose(const QSqlDatabase& cnYear, int companyId, int yearId, QWidget* parent = nullptr);

    QComboBox* cmbVchr = nullptr;
    QLineEdit* txtDocNo = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void pressCopy();

    QSqlDatabase m_cnYear;
    int m_companyId = 0;
    int m_yearId = 0;
    Choice m_choice;
};
