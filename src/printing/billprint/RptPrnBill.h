// The print dialog of the excise trading sales invoice: the bill as its form shows it, through the
// company's template, with the lines of the purchase its goods came from.
#pragma once

#include "DocPrintDialog.h"

class QRadioButton;

class RptPrnBill : public DocPrintDialog
{
public:
    explicit RptPrnBill(const DocBillPrint::ExciseBill& bill, QWidget* parent = nullptr);
    static void showFor(const DocBillPrint::ExciseBill& bill, QWidget* parent = nullptr);
    Result cmdOk_Click() override;

    // "Excise bill copies": a marking only the templates made for it print.
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QRadioButton* opt3 = nullptr;
    QRadioButton* opt4 = nullptr;

private:
    DocBillPrint::ExciseBill m_bill;
};
