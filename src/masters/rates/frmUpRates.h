// "Update Rates": carries rates, tax, MRP or discounts of the open year's sales invoices or purchase
// bills into the dated product rates, one option per run (RateBulkUpdate).
#pragma once

#include <QList>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmUpRates : public QWidget
{
    Q_OBJECT
public:
    explicit frmUpRates(QWidget* parent = nullptr);

    // Next: runs the chosen option; false when none is chosen or the run failed.
    bool pressNext();
    // Back: the option view again, no option chosen.
    void pressBack();

    QLabel* lblHead1 = nullptr;
    QDateEdit* DTPEffDate = nullptr;
    QGroupBox* frameOpt = nullptr;
    QList<QRadioButton*> options; // in the order of RateBulkUpdate::Options()
    QLabel* lblInfo = nullptr;
    QProgressBar* PgBar = nullptr;
    QPushButton *cmdBack = nullptr, *cmdNext = nullptr, *cmdClose = nullptr;
};
