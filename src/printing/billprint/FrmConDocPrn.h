// Consolidated printing: prints the saved sales invoices of one number prefix from a first to a
// last number, one after the other, in the company's format for sales invoices.
#pragma once

#include "SalesBillPrint.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Printing {
class ReportOutputBox;
}
namespace BillPrintBoxes {
class PrintModeBox;
class CopyMarkingBox;
} // namespace BillPrintBoxes

class FrmConDocPrn : public QWidget
{
public:
    explicit FrmConDocPrn(QWidget* parent = nullptr);

    // Prints the range as typed ("&Ok"); returns how many invoices were printed. Refuses, with the
    // box's message and the focus in it, an empty or non-numeric bound, and warns when the last
    // number is below the first.
    int cmdOk_Click();

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtFrDoc = nullptr;
    QLineEdit* TxtToDoc = nullptr;
    Printing::ReportOutputBox* frDest = nullptr;
    BillPrintBoxes::PrintModeBox* frPrMode = nullptr;
    BillPrintBoxes::CopyMarkingBox* Frame2 = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chkSub = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};
