/*
 * Builds the dispatch part of the sales window and moves its contents to and from
 * SalesDispatch::Fields. The constructor creates the same widgets for each document kind, places
 * them by one of two layouts and then hides what the kind or the settings do not use. Captions are
 * tied to their boxes as buddies, which is how a box and its caption are later shown or hidden
 * together. The window fills the box with setFields or clear and reads it with fields; separate
 * calls tick or lock the stock switch when challan lines come in or go.
 */
#include "SalesDispatchBox.h"

#include "FormButtons.h"
#include "FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Where a box and its caption stand: the lorry receipt lays its header out on its own.
struct SalesDispatchCell
{
    int row;
    int column;
};

// Both cells are given at the call, so the two layouts can be compared field by field.
SalesDispatchCell salesDispatchCell(bool lorry, SalesDispatchCell other, SalesDispatchCell lorryCell)
{
    return lorry ? lorryCell : other;
}

} // namespace

SalesDispatchBox::SalesDispatchBox(int docId, bool orderMode, const Sales::InvoiceSettings& settings,
                                   QWidget* parent)
    : QWidget(parent), m_docId(docId), m_transporterRule(settings.intShowTransporter)
{
    setObjectName(QStringLiteral("SalesDispatchBox"));
    const bool lorry = docId == Sales::kLorryReceipt;
    // The grid must exist before the first field is made, since text, date and dateAndTime place
    // their widgets into it.
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // The lorry receipt's cell comes second: at({0, 4}, {0, 0}) puts dispatch through at row 0,
    // column 4 on a bill and at column 0 on a lorry receipt.
    auto at = [lorry](SalesDispatchCell other, SalesDispatchCell lorryCell) {
        return salesDispatchCell(lorry, other, lorryCell);
    };
    // The lorry receipt's visible fields fill rows 0 and 1; its cells in rows 2 and 3 go to the
    // date fields that are hidden for it further down.
    SalesDispatchCell c = at({0, 0}, {2, 0});
    DTPDCDate = date("DTPDCDate", "LblDCDt", QStringLiteral("DC Date"), c.row, c.column);
    c = at({0, 2}, {2, 2});
    DTPOrderDate = date("DTPOrderDate", "LblOrdDt", QStringLiteral("Order Date"), c.row, c.column);
    c = at({0, 4}, {0, 0});
    TxtDispTrue =
        text("TxtDispTrue", 50, "LblDispThru",
             lorry ? QStringLiteral("Booking office") : QStringLiteral("Dispatch Through"), c.row, c.column);
    c = at({0, 6}, {1, 0});
    TxtDispDocNo =
        text("TxtDispDocNo", 20, "LblDispNo",
             lorry ? QStringLiteral("Declared Value") : QStringLiteral("Dispatch Doc No"), c.row, c.column);
    c = at({0, 8}, {2, 4});
    DTPDispDocDate = date("DTPDispDocDate", "LblDispDt", QStringLiteral("Dispatch Date"), c.row, c.column);
    c = at({2, 0}, {0, 2});
    TxtTermDelevary =
        text("TxtTermDelevary", 50, "LblTerm",
             lorry ? QStringLiteral("From") : QStringLiteral("Terms of Delevary"), c.row, c.column);
    c = at({1, 0}, {0, 4});
    TxtDestination = text("TxtDestination", 50, "LblDest",
                          lorry ? QStringLiteral("To") : QStringLiteral("Destination"), c.row, c.column);
    c = at({1, 2}, {0, 6});
    txtVeh = text("txtVeh", 50, "lblVeh", QStringLiteral("Vehicle No"), c.row, c.column);
    c = at({1, 4}, {1, 2});
    txtTPT =
        text("txtTPT", 50, "lblTPT",
             lorry ? QStringLiteral("Check post naka") : QStringLiteral("Transport Name"), c.row, c.column);
    c = at({2, 2}, {1, 4});
    txtDrvName = text("txtDrvName", 20, "lblDrvName", QStringLiteral("Driver name"), c.row, c.column);

    c = at({2, 4}, {3, 0});
    // The date box comes back through the first argument and the time box as the result; the
    // doubled ampersand shows as a single one in a caption with a buddy.
    txtTimeInv = dateAndTime(dtpInv, "dtpInv", "txtTimeInv", "lblDTInv",
                             QStringLiteral("Date && time of invoice"), c.row, c.column);
    c = at({2, 6}, {3, 2});
    txtTimeRem = dateAndTime(dtpRem, "dtpRem", "txtTimeRem", "lblDTREm",
                             QStringLiteral("Date && time of removal"), c.row, c.column);

    cboAddress = new QComboBox(this);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    // The item data is the number stored as the address id, so fields and setFields work by it and
    // not by the item's position.
    cboAddress->addItem(QStringLiteral("First Address"), SalesDispatch::kFirstAddress);
    cboAddress->addItem(QStringLiteral("Registered Address"), SalesDispatch::kRegisteredAddress);
    auto* lblAddress = new QLabel(QStringLiteral("Address"), this);
    lblAddress->setObjectName(QStringLiteral("Label1"));
    lblAddress->setBuddy(cboAddress);
    c = at({1, 6}, {0, 8});
    m_grid->addWidget(lblAddress, c.row, c.column);
    m_grid->addWidget(cboAddress, c.row, c.column + 1);

    ChkUpStk =
        FormLayout::makeCheckBox(this, QStringLiteral("ChkUpStk"), QStringLiteral("Don't &Update Stock"));
    // Enter from the vehicle goes on to the grid: a switch that stopped the walk would take the
    // product code typed next. Tab and Alt+U still reach it.
    FormButtons::markSkippedByEnter(ChkUpStk);
    // The switch carries its own text and has no caption, so it spans the two columns a caption
    // and its box would take.
    c = at({1, 8}, {1, 6});
    m_grid->addWidget(ChkUpStk, c.row, c.column, 1, 2);
    // The narration runs the width of the box under the other fields, for every kind.
    txtRmk = new QLineEdit(this);
    txtRmk->setObjectName(QStringLiteral("txtRmk"));
    txtRmk->setMaxLength(255);
    auto* lblRmk = new QLabel(QStringLiteral("Narration"), this);
    lblRmk->setObjectName(QStringLiteral("lblRmk"));
    lblRmk->setBuddy(txtRmk);
    // Row 4 lies below both layouts, which use rows 0 to 3 at most.
    m_grid->addWidget(lblRmk, 4, 0);
    m_grid->addWidget(txtRmk, 4, 1, 1, 9);
    // Captions stand in the even columns and boxes in the odd ones, so spare width goes to the
    // boxes.
    for (int col : {1, 3, 5, 7, 9})
        m_grid->setColumnStretch(col, 1);

    // What each kind keeps: the lorry receipt no challan, order or dispatch date; the sales order
    // no dispatch of its own and no stock; the delivery challan is the stock movement itself.
    const bool challan = docId == Sales::kDeliveryChallan;
    // These calls must come after all the captions are made, since showPair finds them among the
    // children. On a delivery challan the DC date is hidden while the order date stays; a sales
    // order hides both.
    showPair(DTPDCDate, !orderMode && !lorry && !challan);
    showPair(DTPOrderDate, !orderMode && !lorry);
    showPair(TxtDispTrue, !orderMode);
    showPair(TxtDestination, !orderMode);
    showPair(DTPDispDocDate, !orderMode && !lorry);
    showPair(txtVeh, !orderMode);
    // orderMode plays no part here: with the setting at 1 a sales order shows the transporter too.
    showPair(txtTPT, SalesDispatch::transporterShown(docId, settings));
    showPair(txtDrvName, lorry);
    showPair(TxtTermDelevary, lorry);
    // The excise header fields where the company keeps excise on its invoices.
    const bool excise = !lorry && settings.intShowExcise == 1;
    // The time boxes are nobody's buddy, so showPair cannot reach them and they are switched here;
    // the two calls below add the captions, whose buddies are the date boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{dtpInv, txtTimeInv, dtpRem, txtTimeRem})
        w->setVisible(excise);
    showPair(dtpInv, excise);
    showPair(dtpRem, excise);
    ChkUpStk->setVisible(!orderMode && !challan);
    // No focus proxy: the window chains the boxes themselves (tabChain), and a proxy the company's
    // field definitions hide would take a Tab and hand the focus back, so the keyboard stuck.
}

QLineEdit* SalesDispatchBox::text(const char* name, int maxLength, const char* labelName,
                                  const QString& caption, int row, int column)
{
    QLineEdit* box =
        FormLayout::addLineEdit(this, m_grid, row, QString::fromLatin1(name), caption, maxLength, column);
    // The caption is looked up by its cell because addLineEdit returns just the box; the cast
    // skips the naming if something other than a label stands there.
    if (auto* label = qobject_cast<QLabel*>(m_grid->itemAtPosition(row, column)->widget()))
        label->setObjectName(QString::fromLatin1(labelName));
    return box;
}

// Puts two boxes under one caption, in a nested layout that fills a single grid cell. The
// caption's buddy is the date box, so that is the one to pass to showPair.
QLineEdit* SalesDispatchBox::dateAndTime(QDateEdit*& dateBox, const char* dateName, const char* timeName,
                                         const char* labelName, const QString& caption, int row, int column)
{
    // Today is a starting value, replaced by the next setFields or clear.
    dateBox = FormLayout::makeDateEdit(this, QString::fromLatin1(dateName), QDate::currentDate(),
                                       QStringLiteral("dd-MM-yyyy"));
    auto* time = new QLineEdit(this);
    time->setObjectName(QString::fromLatin1(timeName));
    time->setMaxLength(8);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setBuddy(dateBox);
    auto* both = new QHBoxLayout;
    // The date gets two thirds of the spare width and the time one third.
    both->addWidget(dateBox, 2);
    both->addWidget(time, 1);
    m_grid->addWidget(label, row, column);
    m_grid->addLayout(both, row, column + 1);
    return time;
}

QDateEdit* SalesDispatchBox::date(const char* name, const char* labelName, const QString& caption, int row,
                                  int column)
{
    QDateEdit* box = FormLayout::makeDateEdit(this, QString::fromLatin1(name), QDate::currentDate(),
                                              QStringLiteral("dd-MM-yyyy"));
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(labelName));
    // Without the buddy showPair would hide the box and leave its caption standing.
    label->setBuddy(box);
    m_grid->addWidget(label, row, column);
    m_grid->addWidget(box, row, column + 1);
    return box;
}

// Shows or hides a box with the captions whose buddy it is. The search goes through all labels
// under this widget, so a caption is found wherever the layout put it.
void SalesDispatchBox::showPair(QWidget* box, bool shown)
{
    box->setVisible(shown);
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == box)
            label->setVisible(shown);
}

// Reads all the boxes, hidden ones included, so a field the kind does not show still comes back
// with what its box holds.
SalesDispatch::Fields SalesDispatchBox::fields() const
{
    SalesDispatch::Fields f;
    // A date box always holds a date, so the dates given here are valid even where setFields was
    // given none.
    f.dcDate = DTPDCDate->date();
    f.orderDate = DTPOrderDate->date();
    f.dispatchDate = DTPDispDocDate->date();
    f.dispatchThrough = TxtDispTrue->text();
    f.dispatchDocNo = TxtDispDocNo->text();
    f.destination = TxtDestination->text();
    f.termsDelivery = TxtTermDelevary->text();
    f.vehicleNo = txtVeh->text();
    f.transporter = txtTPT->text();
    f.driverName = txtDrvName->text();
    // With no address chosen the id is empty; otherwise it is the item's number as text, "1" or
    // "2".
    f.addressId = cboAddress->currentIndex() < 0 ? QString() : cboAddress->currentData().toString();
    f.issueDate = dtpInv->date();
    f.issueTime = txtTimeInv->text();
    f.removalDate = dtpRem->date();
    f.removalTime = txtTimeRem->text();
    f.noStockUpdate = ChkUpStk->isChecked();
    f.narration = txtRmk->text();
    return f;
}

// Fills the boxes from a value, with missingDate standing in for each date that is not valid.
// Which boxes are visible and whether the stock switch can be changed stay as they were.
void SalesDispatchBox::setFields(const SalesDispatch::Fields& f, const QDate& missingDate)
{
    // setDate ignores an invalid date, so without the fallback the box would go on showing the
    // previous document's date.
    DTPDCDate->setDate(f.dcDate.isValid() ? f.dcDate : missingDate);
    DTPOrderDate->setDate(f.orderDate.isValid() ? f.orderDate : missingDate);
    DTPDispDocDate->setDate(f.dispatchDate.isValid() ? f.dispatchDate : missingDate);
    TxtDispTrue->setText(f.dispatchThrough);
    TxtDispDocNo->setText(f.dispatchDocNo);
    TxtDestination->setText(f.destination);
    TxtTermDelevary->setText(f.termsDelivery);
    txtVeh->setText(f.vehicleNo);
    txtTPT->setText(f.transporter);
    txtDrvName->setText(f.driverName);
    dtpInv->setDate(f.issueDate.isValid() ? f.issueDate : missingDate);
    txtTimeInv->setText(f.issueTime);
    dtpRem->setDate(f.removalDate.isValid() ? f.removalDate : missingDate);
    txtTimeRem->setText(f.removalTime);
    // An address that is not one of the two leaves the choice as it was.
    const int address = cboAddress->findData(f.addressId.toInt());
    // An empty id converts to 0, which neither item carries, so findData gives -1 and the index is
    // not touched.
    if (address >= 0)
        cboAddress->setCurrentIndex(address);
    ChkUpStk->setChecked(f.noStockUpdate);
    txtRmk->setText(f.narration);
}

// Empties the box for a new document: texts blank, the dates at workDate, the first address, and
// the stock switch unticked and free again.
void SalesDispatchBox::clear(const QDate& workDate)
{
    SalesDispatch::Fields empty;
    setFields(empty, workDate);
    cboAddress->setCurrentIndex(0);
    // setFields unticks the switch but does not enable it, so a lock left by takeChallanLines or
    // setStockLocked has to be lifted here.
    ChkUpStk->setEnabled(true);
    // The terms of delivery are the lorry receipt's "From" only, whatever the field definitions
    // showed; the transporter box shows by its setting again (it is always the lorry receipt's).
    if (m_docId != Sales::kLorryReceipt) {
        showPair(TxtTermDelevary, false);
        // With a rule other than 0 or 1 the transporter box keeps the visibility it has.
        if (m_transporterRule == 0 || m_transporterRule == 1)
            showPair(txtTPT, m_transporterRule == 1);
    }
}

// Ticks the stock switch and locks it. The tick still counts while the switch is disabled, so
// fields reports noStockUpdate as true.
void SalesDispatchBox::takeChallanLines()
{
    ChkUpStk->setChecked(true);
    ChkUpStk->setEnabled(false);
}

// Undoes takeChallanLines by unticking, not by restoring: a tick set by hand before the challan
// lines came is gone too.
void SalesDispatchBox::releaseChallanLines()
{
    ChkUpStk->setChecked(false);
    ChkUpStk->setEnabled(true);
}

// Changes just whether the switch can be used; the tick stays as it is, unlike in the two methods
// above.
void SalesDispatchBox::setStockLocked(bool locked)
{
    ChkUpStk->setEnabled(!locked);
}

// Gives the boxes in keyboard order. The list is fixed per kind and not filtered by visibility, so
// it can name boxes that are hidden at the moment.
QList<QWidget*> SalesDispatchBox::tabChain() const
{
    // The order follows the lorry receipt's own layout, row 0 from left to right, then row 1, then
    // the narration; the date and time boxes, hidden for this kind, are left out.
    if (m_docId == Sales::kLorryReceipt)
        return {TxtDispTrue,  TxtTermDelevary, TxtDestination, txtVeh,   cboAddress,
                TxtDispDocNo, txtTPT,          txtDrvName,     ChkUpStk, txtRmk};
    return {DTPDCDate,      DTPOrderDate, TxtDispTrue, TxtDispDocNo, DTPDispDocDate, TxtTermDelevary,
            TxtDestination, txtVeh,       txtTPT,      cboAddress,   ChkUpStk,       txtDrvName,
            dtpInv,         txtTimeInv,   dtpRem,      txtTimeRem,   txtRmk};
}
