/*
 * Collects the sales bill shown on an open form into a plain Bill value and passes it to the
 * printing code. Values are found by the widgets' object names and the profile's column names, and
 * amounts are taken as the text on screen, with nothing recalculated here. A missing box, label or
 * column leaves its field empty instead of stopping the print.
 */
#include "SalesBillBxr.h"

#include "GridRows.h"
#include "Msg.h"
#include "VariantWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace SalesBillBxr {

namespace {

// Compared with the window's objectName, so renaming the form there without changing this makes
// PrintBill report that no bill was found.
const QString kSalesBillForm = QStringLiteral("FrmSalesBill");

QString bxrBoxText(const Entry::VariantWindow& form, const char* name)
{
    const auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text() : QString();
}

QString bxrLabelText(const Entry::VariantWindow& form, const char* name)
{
    const auto* label = form.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

// A missing box gives a null QDate, which isValid() reports as false.
QDate bxrDate(const Entry::VariantWindow& form, const char* name)
{
    const auto* box = form.findChild<QDateEdit*>(QLatin1String(name));
    return box ? box->date() : QDate();
}

// The sales bill form open in the program: the active window's, else the first found.
Entry::VariantWindow* bxrOpenForm()
{
    // Holds the first match as a fallback for when another window, such as a dialog, is active; an
    // active bill form ends the search at once.
    Entry::VariantWindow* found = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* form = qobject_cast<Entry::VariantWindow*>(w);
        if (!form || form->objectName() != kSalesBillForm)
            continue;
        if (form->isActiveWindow())
            return form;
        if (!found)
            found = form;
    }
    return found;
}

} // namespace

mdlBillPrintBxr::Bill billOnScreen(const Entry::VariantWindow& form)
{
    mdlBillPrintBxr::Bill b;
    // The party's id is kept in the box's Tag property, not in its text; without a Tag it reads as
    // 0.
    if (const auto* party = form.findChild<QLineEdit*>(QStringLiteral("TxtParty")))
        b.partyId = party->property("Tag").toLongLong();
    b.prefix = bxrBoxText(form, "TxtDocPrefix");
    b.number = bxrBoxText(form, "txtDocNo");
    b.date = bxrDate(form, "dtpDate");
    const Entry::Profile& p = form.profile();
    const int name = p.column(QLatin1StringView("name"));
    const int qty = p.column(QLatin1StringView("qty"));
    const int rate = p.column(QLatin1StringView("rate"));
    const int discount = p.column(QLatin1StringView("discRate"));
    const int amount = p.column(QLatin1StringView("total"));
    const Documents::GridRows* rows = form.rows();
    // A negative column means the profile has no such column, so the cell prints as empty text and
    // the grid isn't asked.
    const auto cell = [rows](int row, int column) {
        return column < 0 ? QString() : rows->text(row, column);
    };
    // Every grid row is copied, blank ones included, and numbered from 1: row 0 becomes 1.
    for (int r = 0; r < rows->rowCount(); ++r)
        b.rows << mdlBillPrintBxr::Bill::Row{r + 1,         cell(r, name),     cell(r, qty),
                                             cell(r, rate), cell(r, discount), cell(r, amount)};
    b.gross = bxrLabelText(form, "LblGross");
    b.discount = form.chargeValueText(Entry::ChargeKind::Discount);
    b.transport = form.chargeValueText(Entry::ChargeKind::AddOther);
    // Read as a label despite its Txt prefix; bxrBoxText would find no QLineEdit of that name if
    // it is a QLabel, and return empty text.
    b.roundOff = bxrLabelText(form, "TxtRound");
    b.net = bxrLabelText(form, "LblNet");
    b.orderNo = bxrBoxText(form, "TxtOrderNo");
    b.orderDate = bxrDate(form, "DTPOrderDate");
    b.dcNo = bxrBoxText(form, "TxtDcNo");
    b.dcDate = bxrDate(form, "DTPDCDate");
    b.destination = bxrBoxText(form, "TxtDestination");
    b.dispatch = bxrBoxText(form, "TxtDispTrue");
    return b;
}

TextBill::Outcome PrintBill()
{
    const Entry::VariantWindow* form = bxrOpenForm();
    if (!form) {
        Msg::show(QStringLiteral("Bill not found."), Msg::Icon::Critical, QStringLiteral("Message"));
        return TextBill::Outcome::Refused;
    }
    return mdlBillPrintBxr::PrintBill(billOnScreen(*form));
}

} // namespace SalesBillBxr
