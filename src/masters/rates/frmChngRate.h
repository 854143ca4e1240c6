// "Change Rate": replaces an old MRP, sale rate or tax percentage by a new one from an effective
// date, in every product whose value in force on that date is the old one (RateChange).
#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmChngRate : public QWidget
{
    Q_OBJECT
public:
    explicit frmChngRate(QWidget* parent = nullptr);

    // The Replace button; true when the run changed something.
    bool pressReplace();

    QDateEdit* DTPEffDt = nullptr;
    QLineEdit *txtMRPORat = nullptr, *txtMRPNRat = nullptr, *txtSalesORat = nullptr, *txtSalesNRat = nullptr,
              *txtTaxOPer = nullptr, *txtTaxNPer = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QProgressBar* PgbPro = nullptr;
    QPushButton *cmdReplace = nullptr, *cmdClose = nullptr;
};
