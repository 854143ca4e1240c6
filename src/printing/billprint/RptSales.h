// The sales bill print dialog: where a saved sales document goes (screen, printer as text or
// through its template, a file), its copy marking and the sub-dealer bill. It stays open after a
// print, so the same bill can be printed again with another marking.
#pragma once

#include "SalesBillPrint.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Printing {
class ReportOutputBox;
}
namespace BillPrintBoxes {
class PrintModeBox;
class CopyMarkingBox;
} // namespace BillPrintBoxes

class RptSales : public QDialog
{
public:
    explicit RptSales(const SalesBillPrint::Document& doc, QWidget* parent = nullptr);

    // Shows the dialog modally for the document.
    static void showFor(const SalesBillPrint::Document& doc, QWidget* parent = nullptr);

    SalesBillPrint::Choice choice() const;
    // The document the dialog prints.
    const SalesBillPrint::Document& document() const { return m_doc; }
    // Prints with the options as chosen ("&Ok"); the dialog stays open.
    SalesBillPrint::Outcome cmdOk_Click();

    Printing::ReportOutputBox* frDest = nullptr;
    BillPrintBoxes::PrintModeBox* frPrMode = nullptr;
    BillPrintBoxes::CopyMarkingBox* Frame2 = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QCheckBox* chkSub = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    SalesBillPrint::Document m_doc;
};
