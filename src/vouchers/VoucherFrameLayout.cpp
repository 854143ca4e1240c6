// The voucher window laid out: the frame's number box and buttons, the header's boxes by what the
// kind shows, the line grid with its totals, the Enter walk and the boxes' handlers.
#include "VoucherFrame.h"

#include "DocumentFrame.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "HeaderBoxes.h"
#include "LibFun01Format.h"
#include "VoucherBoxes.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

// Builds the voucher window once from m_kind: it makes the boxes, places them in a grid, sets the
// tab order, fills the account lists and then connects the signals. Boxes only some kinds use stay
// unmade elsewhere, and the later steps test those pointers, so they must be null until made here.
// Row 2 of the header is shared by the cheque, side and amount boxes, which the kinds choose
// between. The lists are filled before the handlers are connected, and the handlers of the side
// and amount boxes heed m_restoring, so values set by code do not count as typing.
void VoucherFrame::buildControls()
{
    // Made without a parent: the window's main layout takes it over further down, while the boxes
    // belong to the window from the start.
    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        return Entry::headerLabel(text, buddy, this);
    };
    // The frame's number box and series buttons, under the names the voucher's checks give.
    m_frame = new Entry::DocumentFrame(this);
    m_frame->addSeriesButtons();
    // These members point at the frame's own boxes, not at copies, so the frame's signals and the
    // handlers below work on the same widgets.
    txtDocNo0 = m_frame->prefix;
    txtDocNo1 = m_frame->number;
    txtDocNo0->setObjectName(QStringLiteral("txtDocNo0"));
    txtDocNo1->setObjectName(QStringLiteral("txtDocNo1"));
    // Nine characters at most, so the highest number that can be typed is 999999999.
    txtDocNo1->setMaxLength(9);
    cmdUp = m_frame->up;
    cmdDown = m_frame->down;
    for (QPushButton* b : {cmdUp, cmdDown}) {
        b->setMaximumWidth(28);
        if (!m_kind.seriesArrows)
            b->hide();
    }
    dtpDate = VoucherBoxes::dateBox(QStringLiteral("dtpDate"), this);
    txtActCode = Entry::headerTextBox(QStringLiteral("txtActCode"), 20, this);
    cmbActName = Entry::headerListBox(QStringLiteral("cmbActName"), this);
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    lblBalance->setMinimumWidth(130);
    lblBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both cheque boxes are made for every kind, because saveVoucher writes the checked cheque
    // number and date back into them without asking whether they show.
    txtChqNo = Entry::headerTextBox(QStringLiteral("txtChqNo"), 15, this);
    dtpCheque = VoucherBoxes::dateBox(QStringLiteral("dtpCheque"), this);
    txtRmk = Entry::headerTextBox(QStringLiteral("txtRmk"), 255, this);

    header->addWidget(label(QStringLiteral("&Voucher No :"), txtDocNo0), 0, 0);
    header->addWidget(txtDocNo0, 0, 1);
    header->addWidget(txtDocNo1, 0, 2);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(cmdUp);
    arrows->addWidget(cmdDown);
    arrows->addStretch();
    header->addLayout(arrows, 0, 3);
    header->addWidget(label(QStringLiteral("Da&te :"), dtpDate), 0, 4);
    header->addWidget(dtpDate, 0, 5);
    header->addWidget(label(m_kind.headerCaption, txtActCode), 1, 0);
    header->addWidget(txtActCode, 1, 1);
    header->addWidget(cmbActName, 1, 2, 1, 3);
    header->addWidget(lblBalance, 1, 5);
    if (m_kind.cheques) {
        header->addWidget(label(QStringLiteral("C&heque No :"), txtChqNo), 2, 0);
        header->addWidget(txtChqNo, 2, 1);
        header->addWidget(label(QStringLiteral("Cheque Date :"), dtpCheque), 2, 4);
        header->addWidget(dtpCheque, 2, 5);
    } else if (m_kind.chequeNumber) {
        header->addWidget(label(QStringLiteral("C&heck No. :"), txtChqNo), 2, 0);
        header->addWidget(txtChqNo, 2, 1);
        dtpCheque->hide();
    } else {
        // Kept out of sight: the form has no cheque, and they never take the focus.
        txtChqNo->hide();
        dtpCheque->hide();
    }
    if (m_kind.sideBox) {
        // Index 0 is Credit and index 1 is Debit, and the handler below relies on that order.
        // Adding the items already moves the index from -1 to 0, which calls nothing because the
        // handler is connected later.
        cmbCrDr = new QComboBox(this);
        cmbCrDr->setObjectName(QStringLiteral("cmbCrDr"));
        cmbCrDr->addItems({QStringLiteral("Credit"), QStringLiteral("Debit")});
        header->addWidget(label(QStringLiteral("Cr/&Dr :"), cmbCrDr), 2, 0);
        header->addWidget(cmbCrDr, 2, 1);
    }
    if (m_kind.amountBox) {
        txtAmt = new QLineEdit(this);
        txtAmt->setObjectName(QStringLiteral("txtAmt"));
        txtAmt->setAlignment(Qt::AlignRight);
        // Up to twelve digits, then optionally a point and up to two decimals: 1234.5 is taken, a
        // third decimal is not. Empty text also passes, which matters because editingFinished is
        // held back while a validator finds the text unacceptable.
        txtAmt->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,12}(\\.[0-9]{0,2})?")), txtAmt));
        header->addWidget(label(QStringLiteral("A&mount :"), txtAmt), 2, 4);
        header->addWidget(txtAmt, 2, 5);
    }
    if (m_kind.lineSides) {
        auto amountBox = [this](const QString& name) {
            auto* box = new QLineEdit(this);
            box->setObjectName(name);
            box->setAlignment(Qt::AlignRight);
            box->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,12}(\\.[0-9]{0,2})?")), box));
            return box;
        };
        txtDebAmt = amountBox(QStringLiteral("txtDebAmt"));
        txtCrAmt = amountBox(QStringLiteral("txtCrAmt"));
        header->addWidget(label(QStringLiteral("De&bit Amount"), txtDebAmt), 2, 0);
        header->addWidget(txtDebAmt, 2, 1);
        header->addWidget(label(QStringLiteral("C&redit Amount"), txtCrAmt), 2, 4);
        header->addWidget(txtCrAmt, 2, 5);
    }
    // The first row below the shared one. With a drawn bank, as on the receipt, the bank takes row
    // 3 and the narration moves to row 4; otherwise the narration stands in row 3.
    int row = 3;
    if (m_kind.drawnBank) {
        txtBnkCode = Entry::headerTextBox(QStringLiteral("txtBnkCode"), 20, this);
        cmbBnkName = Entry::headerListBox(QStringLiteral("cmbBnkName"), this);
        header->addWidget(label(QStringLiteral("Drawn On &Bank :"), txtBnkCode), row, 0);
        header->addWidget(txtBnkCode, row, 1);
        header->addWidget(cmbBnkName, row, 2, 1, 3);
        ++row;
    }
    header->addWidget(label(QStringLiteral("Narrat&ion :"), txtRmk), row, 0);
    header->addWidget(txtRmk, row, 1, 1, 5);
    // Column 2 takes the spare width, so the account and bank lists grow with the window while the
    // code boxes keep their size.
    header->setColumnStretch(2, 1);

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(150);
    // The totals sit in a widget of their own so that one hide() removes the whole line.
    auto* totalBox = new QWidget(this);
    auto* totalRow = new QHBoxLayout(totalBox);
    totalRow->setContentsMargins(0, 0, 0, 0);
    totalRow->addStretch();
    if (m_kind.lineSides) {
        lblDebitTotal = new QLabel(totalBox);
        lblDebitTotal->setObjectName(QStringLiteral("lblDebitTotal"));
        lblDebitTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDebitTotal->setMinimumWidth(150);
        totalRow->addWidget(new QLabel(QStringLiteral("Debit Total :"), totalBox));
        totalRow->addWidget(lblDebitTotal);
    }
    totalRow->addWidget(
        new QLabel(m_kind.lineSides ? QStringLiteral("Cedit Total :") : QStringLiteral("Total :"), totalBox));
    totalRow->addWidget(lblTotal);
    // The grid is hidden rather than left out, since saveVoucher reads its current row for every
    // kind.
    if (m_kind.cashLine) {
        // The cash voucher's other side is the cash account: no lines to type.
        Fg->hide();
        totalBox->hide();
    }
    if (m_kind.denominations)
        notesBox = new DenominationsBox(this);

    // The frame's buttons, in the voucher's order and with its captions.
    delete m_frame->addButtons();
    // The positions in this list are a contract: the object names cmdVchr0 to cmdVchr8 and the
    // connections below go by them, with 5 as Save && Print and 6 as Save. A new button must not
    // shift them.
    cmdVchr = {m_frame->newButton, m_frame->edit, m_frame->remove, m_frame->search, m_frame->print,
               m_frame->savePrint, m_frame->save, m_frame->cancel, m_frame->close};
    // The test is on docId, so both receipt forms get the F12 caption. A doubled ampersand shows
    // as one; the single one marks the shortcut letter.
    m_frame->savePrint->setText(m_kind.docId == Vouchers::kReceiptKind
                                    ? QStringLiteral("S&ave && Print (F12)")
                                    : QStringLiteral("S&ave && Print"));
    for (int i = 0; i < cmdVchr.size(); ++i)
        cmdVchr[i]->setObjectName(QStringLiteral("cmdVchr%1").arg(i));
    // A separate list for display and tab order, so the cheque button can be inserted without
    // renumbering cmdVchr.
    QList<QPushButton*> buttons = cmdVchr;
    if (m_kind.docId == Vouchers::kPaymentKind) {
        // The payment prints its cheque through the cheque template, for that one request.
        cmdChq = FormButtons::make(QStringLiteral("Print Che&que"), QStringLiteral("cmdChq"), this);
        // Index 5 puts it between Print and Save && Print.
        buttons.insert(5, cmdChq);
        connect(cmdChq, &QPushButton::clicked, this, [this] { printVoucher(true); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    layout->addWidget(totalBox);
    // A hidden grid takes no room, so something else must fill the height: the notes box on a
    // deposit, an empty stretch on a withdrawal. Without it the header and buttons would spread
    // apart.
    if (notesBox)
        layout->addWidget(notesBox, 1);
    else if (m_kind.cashLine)
        layout->addStretch(1);
    QHBoxLayout* buttonRow = FormButtons::row({});
    for (QPushButton* b : buttons)
        buttonRow->addWidget(b);
    layout->addLayout(buttonRow);

    // Enter walks the header as it reads, to the grid.
    // The journal's side stands under the account, before the amount on the same line.
    QList<QWidget*> chain{txtDocNo0, txtDocNo1, dtpDate, txtActCode, cmbActName};
    if (cmbCrDr)
        chain << cmbCrDr;
    if (txtAmt)
        chain << txtAmt;
    if (txtDebAmt)
        chain << txtDebAmt << txtCrAmt;
    if (m_kind.cheques)
        chain << txtChqNo << dtpCheque;
    else if (m_kind.chequeNumber)
        chain << txtChqNo;
    if (txtBnkCode)
        chain << txtBnkCode << cmbBnkName;
    chain << txtRmk;
    if (notesBox)
        chain << notesBox->Fg;
    else if (!m_kind.cashLine)
        chain << Fg;
    // Each pair continues from the one before, so the calls must run in chain order. On a
    // withdrawal the walk ends account name, amount, cheque number, narration, then the first
    // button.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setTabOrder(chain.last(), buttons[0]);
    for (int i = 1; i < buttons.size(); ++i)
        setTabOrder(buttons[i - 1], buttons[i]);

    // A database error is reported and the building goes on, so the handlers are still connected.
    // If the header list fails, the bank list is not tried.
    try {
        const Globals& s = g();
        // The kind's flag turns its type list round: the journal passes CASH with true and gets
        // every account but cash, while the cash vouchers pass BANK and get only bank accounts.
        Entry::fillAccounts(cmbActName, s.cnMaster, s.intCompId, m_kind.headerAccounts.types,
                            m_kind.headerAccounts.exclude);
        if (cmbBnkName)
            Entry::fillAccounts(cmbBnkName, s.cnMaster, s.intCompId, {QStringLiteral("BANK")});
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }

    connect(txtDocNo0, &QLineEdit::editingFinished, this, &VoucherFrame::prefixLeft);
    // editingFinished comes on Enter and also when the focus leaves, even if code moved it. That
    // is why newVoucher raises m_restoring before it sets the focus on the prefix box.
    connect(txtDocNo1, &QLineEdit::editingFinished, this, &VoucherFrame::numberLeft);
    // PgUp/PgDn in the prefix box and the series buttons; the keys leave the keyboard in the box.
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, [this](Entry::Direction direction) {
        // Hiding the arrows does not stop the keys, so a kind without series arrows is turned away
        // here too.
        if (!m_kind.seriesArrows)
            return;
        const bool fromPrefix = txtDocNo0->hasFocus();
        stepSeries(direction);
        if (fromPrefix)
            txtDocNo0->setFocus();
    });
    connect(dtpDate, &QDateEdit::editingFinished, this, &VoucherFrame::dateLeft);
    connect(txtActCode, &QLineEdit::editingFinished, this, &VoucherFrame::headerCodeLeft);
    // The signal comes from the list's inner line edit, which exists only while the combo box is
    // editable.
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &VoucherFrame::headerNameLeft);
    if (cmbCrDr) {
        // Debit, index 1, gives "1" and Credit gives "2", the same codes as the kind's
        // headerEffect.
        connect(cmbCrDr, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!m_restoring)
                showSide(index == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        });
    }
    if (txtAmt) {
        // The amount left shows two decimals.
        connect(txtAmt, &QLineEdit::editingFinished, this, [this] {
            // Only a voucher being typed is reformatted: 12.5 becomes 12.50, and an empty box
            // stays empty instead of turning into 0.00.
            if (!m_restoring && (m_state == State::Entering || m_state == State::Editing) &&
                !txtAmt->text().isEmpty())
                txtAmt->setText(LibFun01::FormatNumber(txtAmt->text().toDouble(), 2));
        });
    }
    if (notesBox)
        connect(notesBox, &DenominationsBox::countsDone, this, [this] { cmdVchr[6]->setFocus(); });
    if (txtDebAmt) {
        // One side at a time: a box takes no key while the other holds an amount.
        for (const auto& sides : {std::pair{txtDebAmt, txtCrAmt}, std::pair{txtCrAmt, txtDebAmt}}) {
            QLineEdit* box = sides.first;
            QLineEdit* other = sides.second;
            // Typing 250 in the debit box makes the credit box read-only; clearing it, or leaving
            // 0, reads as zero and opens the credit box again.
            connect(box, &QLineEdit::textChanged, this,
                    [other](const QString& text) { other->setReadOnly(text.toDouble() > 0); });
            connect(box, &QLineEdit::editingFinished, this, [this, box] { headerAmountLeft(box); });
        }
    }
    if (txtBnkCode) {
        connect(txtBnkCode, &QLineEdit::editingFinished, this, &VoucherFrame::bankCodeLeft);
        connect(cmbBnkName->lineEdit(), &QLineEdit::editingFinished, this, &VoucherFrame::bankNameLeft);
    }
    // The buttons are connected once for all states; the handlers test m_state themselves, so New
    // does nothing during entry and Save does nothing while a voucher is only viewed.
    connect(cmdVchr[0], &QPushButton::clicked, this, &VoucherFrame::newVoucher);
    connect(cmdVchr[1], &QPushButton::clicked, this, &VoucherFrame::editVoucher);
    connect(cmdVchr[2], &QPushButton::clicked, this, &VoucherFrame::deleteVoucher);
    connect(cmdVchr[3], &QPushButton::clicked, this, &VoucherFrame::searchVoucher);
    // The lambda keeps the bool that clicked carries from arriving as printVoucher's cheque
    // argument.
    connect(cmdVchr[4], &QPushButton::clicked, this, [this] { printVoucher(); });
    // saveVoucher returns true only after it has stored the voucher and set m_printId and
    // m_printTotal, which printVoucher reads. A refused or cancelled save prints nothing.
    connect(cmdVchr[5], &QPushButton::clicked, this, [this] {
        if (saveVoucher())
            printVoucher();
    });
    connect(cmdVchr[6], &QPushButton::clicked, this, [this] { saveVoucher(); });
    connect(cmdVchr[7], &QPushButton::clicked, this, &VoucherFrame::cancel);
    connect(cmdVchr[8], &QPushButton::clicked, this, &VoucherFrame::closeAsked);
}
