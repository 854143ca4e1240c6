/*
 * Shows a copy of a BillWise::Proposal in a grid and lets the user spread the document's amount
 * over its lines. That copy, m_p, is the one store behind the window: cells are worked out from it
 * when shown, and a typed amount is written straight into it. The rules for a valid allocation sit
 * in BillWise, and the handlers here call them and redraw. PopGrid has to run first, since it
 * fills m_p and resets the outcome. A single edited cell refreshes just the totals, while a change
 * to the whole allocation goes through fillGrid. On closing, m_outcome decides whether run hands
 * the copy back to its caller.
 */
#include "FrmBilAdjDoc.h"

#include "Dialogs.h"
#include "GridDelegate.h"
#include "LeadingNumber.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "ListedRows.h"
#include "Msg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Position of "Amt. Adjusted" in the caption list below. The case numbers in bilAdjDocCell and the
// cursor step in the constructor depend on the same order, so a moved column has to be changed in
// all of them.
constexpr int kAdjCol = 6;

// The dialog's columns: only the adjusted amount is typed, on Enter, after its check.
QList<Documents::GridColumn> bilAdjDocColumns()
{
    // The three empty captions get width 0. Those columns still have cell text: the two ids and
    // the stored adjustment, cases 7 to 9 of bilAdjDocCell.
    const char* captions[] = {"SrNo",  "Date",          "Doc No", "Type", "Amount",
                              "Dr/Cr", "Amt. Adjusted", "",       "",     ""};
    QList<Documents::GridColumn> columns;
    for (const char* caption : captions) {
        Documents::GridColumn c;
        c.caption = QString::fromLatin1(caption);
        c.width = c.caption.isEmpty() ? 0 : 100;
        columns << c;
    }
    columns[0].rule = Documents::CellRule::Serial;
    columns[4].rightAligned = true;
    Documents::GridColumn& adjusted = columns[kAdjCol];
    adjusted.editable = true;
    adjusted.editor = Documents::EditorKind::Amount;
    adjusted.rule = Documents::CellRule::Fixed;
    adjusted.keepOnLeave = false;
    adjusted.rightAligned = true;
    adjusted.figureKeys = true;
    return columns;
}

// A line's cell as the grid shows it (the serial column is the grid's own).
QString bilAdjDocCell(const BillWise::Line& l, int col)
{
    switch (col) {
    case 1:
        return l.date.toString(QStringLiteral("dd-MM-yyyy"));
    case 2:
        return l.docText();
    case 3:
        return l.typeCode();
    case 4:
        return LibFun01::FormatNumber(l.openAmt, 2);
    case 5:
        // An effect of "1" is a debit; whatever else the line holds is shown as Cr.
        return l.effect == QLatin1String("1") ? QStringLiteral("Dr") : QStringLiteral("Cr");
    case kAdjCol:
        return LibFun01::FormatNumber(l.adjusted, 2);
    case 7:
        return QString::number(l.aga1Id);
    case 8:
        return QString::number(l.aga2Id);
    case 9:
        // A line without a second id shows an empty cell here, not "0.00".
        return l.aga2Id ? LibFun01::FormatNumber(l.storedAdj, 2) : QString();
    default:
        return QString();
    }
}

QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0.00"), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

FrmBilAdjDoc::FrmBilAdjDoc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmBilAdjDoc"));
    setWindowTitle(QStringLiteral("Bill Wise Adjustment"));
    resize(611, 433);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Account"), this));
    lblAccount = new QLabel(this);
    lblAccount->setObjectName(QStringLiteral("lblAccount"));
    top->addWidget(lblAccount, 1);

    // The open items are listed, none is added here; only the adjusted amount is typed.
    m_rows = new Documents::ListedRows(
        bilAdjDocColumns(), [this](int row, int col) { return bilAdjDocCell(m_p.lines.at(row), col); },
        [this](int row, int col, const QString& text) {
            // The adjusted amount is the one column written back. cellEdited relies on this: it
            // gets no text and simply totals m_p again.
            if (col == kAdjCol)
                m_p.lines[row].adjusted = BillWise::paisa(NumberText::leadingNumber(text));
        },
        this);
    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(m_rows);
    Fg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_editors = Documents::bindGrid(Fg, m_rows->columns());
    Documents::GridDelegate* editors = m_editors;
    // The cell under the cursor light cyan, the rest white; Enter moves on to the buttons as Tab
    // does, the cursor stepping right first (from the adjusted amount back to the line's date).
    editors->setEntryKeys(true);
    editors->setEndsEntry([](int, int) { return true; });
    connect(editors, &Documents::GridDelegate::endingEntry, this, [this](int row, int col) {
        Fg->setCurrentIndex(m_rows->index(row, col == kAdjCol ? 1 : col + 1));
    });
    // Every column in sight: the operator types the adjusted amount, the last column, and must
    // still see which bill (serial, date, number) the row is.
    Documents::askWidthOfColumns(Fg);
    // The check judges the typed figure against the proposal as it stands, and the text that
    // checkEntry returns becomes the refusal shown to the user.
    editors->setCheck([this](int row, int, const QString& typed) {
        return Documents::Refusal::info(BillWise::checkEntry(m_p, row, LibFun01::Val(typed)),
                                        QStringLiteral("Validation Message"));
    });
    // The adjusted amount only changes the totals below the grid, so it is taken at once.
    connect(m_rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // Equal corners mean that exactly one cell changed. Wider changes are passed over,
                // because fillGrid refreshes the totals itself.
                if (from == to)
                    cellEdited(from.row(), from.column());
            });

    auto* frame = new QGroupBox(QStringLiteral("Current Document Amount"), this);
    auto* figures = new QGridLayout(frame);
    lblTotal = valueLabel(QStringLiteral("lblTotal"), frame);
    lblAdjBy = valueLabel(QStringLiteral("lblAdjBy"), frame);
    // Clears the "0.00" set by valueLabel: this figure is shown just for an edited document, and
    // PopGrid fills it in then.
    lblAdjBy->setText(QString());
    lblAdjust = valueLabel(QStringLiteral("lblAdjust"), frame);
    lblUnAdjust = valueLabel(QStringLiteral("lblUnAdjust"), frame);
    const QList<QPair<QString, QLabel*>> rows{
        {QStringLiteral("Total Document Amount :"), lblTotal},
        {QStringLiteral("Adjusted By Other Document :"), lblAdjBy},
        {QStringLiteral("Adjusted Against Other Document :"), lblAdjust},
        {QStringLiteral("Avialable for Adjustment :"), lblUnAdjust}};
    for (int i = 0; i < rows.size(); ++i) {
        figures->addWidget(new QLabel(rows.at(i).first, frame), i, 0);
        figures->addWidget(rows.at(i).second, i, 1);
    }
    lblPreAmt = new QLabel(this);
    lblPreAmt->setObjectName(QStringLiteral("lblPreAmt"));
    lblPreAmt->hide();

    CmdAdjust = new QPushButton(QStringLiteral("&Auto Adjust"), this);
    CmdAdjust->setObjectName(QStringLiteral("CmdAdjust"));
    ChZero = new QCheckBox(QStringLiteral("Accept &Total Amount On Account"), this);
    ChZero->setObjectName(QStringLiteral("ChZero"));
    CmdSaveClose = new QPushButton(QStringLiteral("&Save && Close (F12)"), this);
    CmdSaveClose->setObjectName(QStringLiteral("CmdSaveClose"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one
    // of them while the user is working through the grid.
    CmdSaveClose->setAutoDefault(false);
    CmdAdjust->setAutoDefault(false);
    connect(CmdAdjust, &QPushButton::clicked, this, &FrmBilAdjDoc::CmdAdjust_Click);
    connect(CmdSaveClose, &QPushButton::clicked, this, [this] { CmdSaveClose_Click(); });
    connect(ChZero, &QCheckBox::toggled, this, &FrmBilAdjDoc::zeroToggled);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdAdjust);
    buttons->addWidget(ChZero);
    buttons->addStretch();
    buttons->addWidget(CmdSaveClose);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frame, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Fg, 1);
    layout->addLayout(bottom);
    LibFun01::InstallFormKeys(this);
}

// Takes a copy, so the caller's proposal stays as it was while the user edits. The outcome goes
// back to Cancelled, which makes a reused window start as if nothing had been decided.
void FrmBilAdjDoc::PopGrid(const BillWise::Proposal& proposal)
{
    m_p = proposal;
    m_outcome = BillWise::Outcome::Cancelled;
    {
        // Unticking a ticked box would run zeroToggled in the middle of loading. With the signal
        // blocked, the button and the editors that it would have released are released by hand
        // below.
        const QSignalBlocker block(ChZero);
        ChZero->setChecked(false);
    }
    CmdAdjust->setEnabled(true);
    m_editors->setLocked(false);
    lblAccount->setText(m_p.accountName);
    lblPreAmt->setText(LibFun01::FormatNumber(m_p.previous, 2));
    lblAdjBy->setText(m_p.status == BillWise::Status::Edited ? LibFun01::FormatNumber(m_p.adjustedBy, 2)
                                                             : QString());
    fillGrid();
}

// Relists the rows after the allocation as a whole may have changed: on loading, Auto Adjust and
// the on-account tick. The adjusted column can be typed in only while that box is unticked. The
// cursor goes to the first line's adjusted amount; with no lines it is left alone, and the totals
// are still shown.
void FrmBilAdjDoc::fillGrid()
{
    m_rows->setEditable(kAdjCol, !ChZero->isChecked());
    m_rows->relist(int(m_p.lines.size()));
    if (!m_p.lines.isEmpty())
        Fg->setCurrentIndex(m_rows->index(0, kAdjCol));
    showTotals();
}

// The sums are asked of the proposal each time and not kept here, so it is enough to call this
// after a change to m_p.
void FrmBilAdjDoc::showTotals()
{
    lblTotal->setText(LibFun01::FormatNumber(m_p.total, 2));
    lblAdjust->setText(LibFun01::FormatNumber(m_p.adjusted(), 2));
    lblUnAdjust->setText(LibFun01::FormatNumber(m_p.available(), 2));
}

void FrmBilAdjDoc::cellEdited(int row, int col)
{
    if (col != kAdjCol || row < 0 || row >= m_p.lines.size())
        return;
    showTotals();
}

void FrmBilAdjDoc::CmdAdjust_Click()
{
    BillWise::autoAdjust(m_p);
    fillGrid();
}

// Ticking lets acceptOnAccount change the lines first, so that fillGrid shows the result, and then
// locks the entry. Unticking only unlocks: the earlier allocation is not brought back, and the
// user types it or runs Auto Adjust again.
void FrmBilAdjDoc::zeroToggled(bool on)
{
    if (on)
        BillWise::acceptOnAccount(m_p);
    CmdAdjust->setEnabled(!on);
    m_editors->setLocked(on);
    fillGrid();
}

bool FrmBilAdjDoc::CmdSaveClose_Click()
{
    // Stays -1 when the message does not belong to one line; the cursor is then left where it is.
    int badLine = -1;
    const QString message = BillWise::validate(m_p, &badLine);
    if (!message.isEmpty()) {
        Msg::validation(message);
        if (badLine >= 0) {
            Fg->setCurrentIndex(m_rows->index(badLine, kAdjCol));
            Fg->setFocus();
        }
        return false;
    }
    // With 500.00 adjusted the outcome is Saved; with nothing adjusted it is OnAccount. Both count
    // as confirmed, and run returns the proposal for either.
    m_outcome = m_p.adjusted() > 0 ? BillWise::Outcome::Saved : BillWise::Outcome::OnAccount;
    QDialog::accept();
    return true;
}

// QDialog sends both Escape and the window's close button through here, so leaving in either way
// counts as Cancelled.
void FrmBilAdjDoc::reject()
{
    m_outcome = BillWise::Outcome::Cancelled;
    QDialog::reject();
}

// The caller's proposal is overwritten only after a confirmed close. After Cancelled it still
// holds what was passed in, so the caller has to look at the returned outcome before going on.
BillWise::Outcome FrmBilAdjDoc::run(BillWise::Proposal& proposal, QWidget* parent)
{
    FrmBilAdjDoc dlg(parent);
    dlg.PopGrid(proposal);
    Dialogs::exec(dlg);
    if (dlg.outcome() != BillWise::Outcome::Cancelled)
        proposal = dlg.proposal();
    return dlg.outcome();
}
