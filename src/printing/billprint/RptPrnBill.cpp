/*
 * Shows the shared print dialog for one excise bill and prints that bill when Ok is pressed. The
 * bill is handed over at construction and kept as a member, so each press prints the same figures.
 */
#include "RptPrnBill.h"

#include "Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString rptPrnBillCaption(int docKind)
{
    // The caption depends on the bill's kind; an unlisted kind gets a general one.
    switch (docKind) {
    case 1:
        return QStringLiteral("Delivery Challan Report");
    case 2:
        return QStringLiteral("Sales Bill/Invoice Report");
    case 3:
        return QStringLiteral("Quotation Report");
    default:
        return QStringLiteral("Sales Bill/Invoice");
    }
}

} // namespace

// The empty mode list means no mode frame, so output() always has text off and printing goes
// through the report.
RptPrnBill::RptPrnBill(const DocBillPrint::ExciseBill& bill, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptPrnBill"), rptPrnBillCaption(bill.docKind), {}, parent), m_bill(bill)
{
    auto* copies = new QGroupBox(QStringLiteral("Excise bill copies"), this);
    copies->setObjectName(QStringLiteral("fraCopies"));
    auto* row = new QHBoxLayout(copies);
    const auto add = [copies, row](const char* caption, const char* name) {
        // The buttons share one parent, which makes Qt treat them as one exclusive group. None is
        // checked at the start.
        auto* b = new QRadioButton(QString::fromLatin1(caption), copies);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    opt1 = add("Orignal for buyer", "opt1");
    opt2 = add("Duplicate", "opt2");
    opt3 = add("Triplicate", "opt3");
    opt4 = add("Quadraplicate", "opt4");
    body->addWidget(copies);
}

void RptPrnBill::showFor(const DocBillPrint::ExciseBill& bill, QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed when this call returns.
    RptPrnBill d(bill, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptPrnBill::cmdOk_Click()
{
    return afterPrint(DocBillPrint::printExciseBill(m_bill, output()));
}
