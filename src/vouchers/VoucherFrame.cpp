#include "VoucherFrame.h"

#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "DocumentPrintOptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "JZUtil01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "Narrations.h"
#include "RefusalBox.h"
#include "RptVoucherWP.h"
#include "SessionContext.h"
#include "TypeAhead.h"
#include "VMChkRgtEditPass.h"
#include "VoucherLines.h"
#include "VoucherLinks.h"
#include "VoucherPrint.h"
#include "VoucherSave.h"
#include "VoucherSearch.h"
#include "db/DbError.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString& voucherErrorTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

// A text box that never takes a single quote.
QLineEdit* voucherBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
    return box;
}

QComboBox* voucherList(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box->lineEdit()));
    return box;
}

QDateEdit* voucherDate(const QString& name, QWidget* parent)
{
    auto* d = FormLayout::makeDateEdit(parent, name, QDate::currentDate());
    return d;
}

// Shows a name in a list box: as its entry when the list has it, so that Enter in the box (which
// takes the entry its completer matched) keeps the name shown.
void showName(QComboBox* box, const QString& name)
{
    const int at = name.isEmpty() ? -1 : box->findText(name, Qt::MatchFixedString);
    box->setCurrentIndex(at);
    box->setEditText(name);
}

void fillNames(QComboBox* box, const QStringList& names)
{
    box->clear();
    box->addItems(names);
    box->setEditText(QString());
}

// The search list of one voucher kind: "Voucher No", "Voucher Date", "Name", "Amount", sorted on
// the number as text; the voucher first by prefix and number stays the one Ok hands back until
// another line is picked.
class VoucherSearchList : public DocumentListDialog
{
public:
    explicit VoucherSearchList(QWidget* parent)
        : DocumentListDialog(QStringLiteral("frmSearchVchrWP"), false, true, false, parent)
    {
        lvwDoc->setHeaderLabels({QStringLiteral("Voucher No"), QStringLiteral("Voucher Date"),
                                 QStringLiteral("Vchr Id"), QStringLiteral("Name"), QStringLiteral("Date"),
                                 QString(), QStringLiteral("Amount")});
        lvwDoc->setColumnHidden(AmountCol, false);
        // Widths: twips of the list's columns divided by 15.
        lvwDoc->setColumnWidth(DocNoCol, 73);
        lvwDoc->setColumnWidth(DocDateCol, 87);
        lvwDoc->setColumnWidth(PartyCol, 213);
        lvwDoc->setColumnWidth(AmountCol, 80);
        resize(540, 404);
        // Enter on a voucher of the list hands it back, as Ok does.
        connect(lvwDoc, &QTreeWidget::itemActivated, this, &QDialog::accept);
    }
    void fill(int docId, const QList<DocumentSearch::Row>& rows)
    {
        setEmptyText(Vouchers::noVoucherText(docId));
        setRows(rows);
        lvwDoc->sortItems(DocNoCol, Qt::AscendingOrder);
        if (lvwDoc->currentItem())
            lvwDoc->scrollToItem(lvwDoc->currentItem());
    }
    qint64 chosen() const { return currentKey(); }
};

} // namespace

VoucherFrame::VoucherFrame(const Vouchers::VoucherKind& kind, const FormRequest& request, QWidget* parent)
    : QWidget(parent), m_kind(kind)
{
    setObjectName(kind.formName);
    setWindowTitle(request.caption.isEmpty() ? kind.caption : request.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    bindGrid();
    LibFun01::InstallFormKeys(this);
    SetDefaults();
    if (request.showId > 0)
        DisplayVoucher(request.showId);
}

void VoucherFrame::buildControls()
{
    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    txtDocNo0 = voucherBox(QStringLiteral("txtDocNo0"), 20, this);
    txtDocNo1 = new QLineEdit(this);
    txtDocNo1->setObjectName(QStringLiteral("txtDocNo1"));
    txtDocNo1->setMaxLength(9);
    txtDocNo1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), txtDocNo1));
    cmdUp = FormButtons::make(QStringLiteral("\u25B2"), QStringLiteral("cmdUp"), this);
    cmdDown = FormButtons::make(QStringLiteral("\u25BC"), QStringLiteral("cmdDown"), this);
    for (QPushButton* b : {cmdUp, cmdDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(28);
        if (!m_kind.seriesArrows)
            b->hide();
    }
    dtpDate = voucherDate(QStringLiteral("dtpDate"), this);
    txtActCode = voucherBox(QStringLiteral("txtActCode"), 20, this);
    cmbActName = voucherList(QStringLiteral("cmbActName"), this);
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    lblBalance->setMinimumWidth(130);
    lblBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtChqNo = voucherBox(QStringLiteral("txtChqNo"), 15, this);
    dtpCheque = voucherDate(QStringLiteral("dtpCheque"), this);
    txtRmk = voucherBox(QStringLiteral("txtRmk"), 255, this);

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
    int row = 3;
    if (m_kind.drawnBank) {
        txtBnkCode = voucherBox(QStringLiteral("txtBnkCode"), 20, this);
        cmbBnkName = voucherList(QStringLiteral("cmbBnkName"), this);
        header->addWidget(label(QStringLiteral("Drawn On &Bank :"), txtBnkCode), row, 0);
        header->addWidget(txtBnkCode, row, 1);
        header->addWidget(cmbBnkName, row, 2, 1, 3);
        ++row;
    }
    header->addWidget(label(QStringLiteral("Narrat&ion :"), txtRmk), row, 0);
    header->addWidget(txtRmk, row, 1, 1, 5);
    header->setColumnStretch(2, 1);

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setMinimumWidth(150);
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
    if (m_kind.cashLine) {
        // The cash voucher's other side is the cash account: no lines to type.
        Fg->hide();
        totalBox->hide();
    }
    if (m_kind.denominations)
        notesBox = new DenominationsBox(this);

    const QStringList captions{
        QStringLiteral("&New"),    QStringLiteral("&Edit"),   QStringLiteral("&Delete"),
        QStringLiteral("Sea&rch"), QStringLiteral("&Print"),  QStringLiteral("S&ave && Print"),
        QStringLiteral("&Save"),   QStringLiteral("&Cancel"), QStringLiteral("C&lose")};
    for (int i = 0; i < captions.size(); ++i) {
        QString caption = captions[i];
        if (i == 5 && m_kind.docId == Vouchers::kReceiptKind)
            caption += QStringLiteral(" (F12)");
        cmdVchr << FormButtons::make(caption, QStringLiteral("cmdVchr%1").arg(i), this);
    }
    QList<QPushButton*> buttons = cmdVchr;
    if (m_kind.docId == Vouchers::kPaymentKind) {
        // The payment prints its cheque through the cheque template, for that one request.
        cmdChq = FormButtons::make(QStringLiteral("Print Che&que"), QStringLiteral("cmdChq"), this);
        buttons.insert(5, cmdChq);
        connect(cmdChq, &QPushButton::clicked, this, [this] { printVoucher(true); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    layout->addWidget(totalBox);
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
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setTabOrder(chain.last(), buttons[0]);
    for (int i = 1; i < buttons.size(); ++i)
        setTabOrder(buttons[i - 1], buttons[i]);

    try {
        const Globals& s = g();
        fillNames(cmbActName, Vouchers::accountNames(s.cnMaster, s.intCompId, m_kind.headerAccounts));
        if (cmbBnkName)
            fillNames(cmbBnkName,
                      Vouchers::accountNames(s.cnMaster, s.intCompId, {{QStringLiteral("BANK")}}));
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }

    txtDocNo0->installEventFilter(this);
    connect(txtDocNo0, &QLineEdit::editingFinished, this, &VoucherFrame::prefixLeft);
    connect(txtDocNo1, &QLineEdit::editingFinished, this, &VoucherFrame::numberLeft);
    connect(cmdUp, &QPushButton::clicked, this, [this] { stepSeries(true); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { stepSeries(false); });
    connect(dtpDate, &QDateEdit::editingFinished, this, &VoucherFrame::dateLeft);
    connect(txtActCode, &QLineEdit::editingFinished, this, &VoucherFrame::headerCodeLeft);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &VoucherFrame::headerNameLeft);
    if (cmbCrDr) {
        connect(cmbCrDr, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!m_restoring)
                showSide(index == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        });
    }
    if (txtAmt) {
        // The amount left shows two decimals.
        connect(txtAmt, &QLineEdit::editingFinished, this, [this] {
            if (!m_restoring && (m_state == State::New || m_state == State::Edit) &&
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
            connect(box, &QLineEdit::textChanged, this,
                    [other](const QString& text) { other->setReadOnly(text.toDouble() > 0); });
            connect(box, &QLineEdit::editingFinished, this, [this, box] { headerAmountLeft(box); });
        }
    }
    if (txtBnkCode) {
        connect(txtBnkCode, &QLineEdit::editingFinished, this, &VoucherFrame::bankCodeLeft);
        connect(cmbBnkName->lineEdit(), &QLineEdit::editingFinished, this, &VoucherFrame::bankNameLeft);
    }
    connect(cmdVchr[0], &QPushButton::clicked, this, &VoucherFrame::newVoucher);
    connect(cmdVchr[1], &QPushButton::clicked, this, &VoucherFrame::editVoucher);
    connect(cmdVchr[2], &QPushButton::clicked, this, &VoucherFrame::deleteVoucher);
    connect(cmdVchr[3], &QPushButton::clicked, this, &VoucherFrame::searchVoucher);
    connect(cmdVchr[4], &QPushButton::clicked, this, [this] { printVoucher(); });
    connect(cmdVchr[5], &QPushButton::clicked, this, [this] {
        if (saveVoucher())
            printVoucher();
    });
    connect(cmdVchr[6], &QPushButton::clicked, this, [this] { saveVoucher(); });
    connect(cmdVchr[7], &QPushButton::clicked, this, &VoucherFrame::cancel);
    connect(cmdVchr[8], &QPushButton::clicked, this, &VoucherFrame::closeAsked);
}

void VoucherFrame::bindGrid()
{
    QList<Documents::GridColumn> columns = m_kind.columns;
    auto* lineNames = new QStandardItemModel(this);
    auto* underNames = new QStandardItemModel(this);
    auto* bankNames = new QStandardItemModel(this);
    try {
        const Globals& s = g();
        for (const QString& n : Vouchers::accountNames(s.cnMaster, s.intCompId, m_kind.lineAccounts))
            lineNames->appendRow(new QStandardItem(n));
        if (m_kind.hasUnderColumns()) {
            for (const QString& n : Vouchers::accountNames(s.cnMaster, s.intCompId, m_kind.underAccounts))
                underNames->appendRow(new QStandardItem(n));
        }
        if (m_kind.at.bank >= 0) {
            for (const QString& n :
                 Vouchers::accountNames(s.cnMaster, s.intCompId, {{QStringLiteral("BANK")}}))
                bankNames->appendRow(new QStandardItem(n));
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
    for (Documents::GridColumn& c : columns) {
        if (c.number == m_kind.at.name)
            c.listModel = [lineNames] { return lineNames; };
        else if (c.number == m_kind.at.underName)
            c.listModel = [underNames] { return underNames; };
        else if (c.number == m_kind.at.bank)
            c.listModel = [bankNames] { return bankNames; };
    }
    m_rows = new Documents::GridRows(columns, this);
    Fg->setModel(m_rows);
    m_delegate = Documents::bindGrid(Fg, columns);
    Documents::askWidthOfColumns(Fg);
    m_delegate->setEntryKeys(true);
    m_delegate->setGate([this](int row, int col) { return gate(row, col); });
    // The accounts of a line, and the under account of a personal line, by code or by name.
    for (int col : {m_kind.at.code, m_kind.at.name, m_kind.at.underCode, m_kind.at.underName}) {
        if (col < 0)
            continue;
        m_delegate->setColumnCheck(col,
                                   [this](int r, int c, const QString& t) { return checkAccount(r, c, t); });
        m_delegate->setColumnWriter(col,
                                    [this](int r, int c, const QString& t) { return writeAccount(r, c, t); });
    }
    if (m_kind.lineSides) {
        // Either side may be 0 (the other holds the line's amount); a cheque date is checked; the
        // drawn-on bank is looked up among the banks.
        m_delegate->setColumnCheck(m_kind.at.chqDate,
                                   [this](int r, int c, const QString& t) { return checkSideCell(r, c, t); });
        m_delegate->setColumnCheck(m_kind.at.bank,
                                   [this](int r, int c, const QString& t) { return checkSideCell(r, c, t); });
        m_delegate->setColumnWriter(m_kind.at.bank,
                                    [this](int r, int, const QString& t) { return writeBank(r, t); });
    } else {
        // An amount of 0 keeps the editor open, without a word.
        m_delegate->setColumnCheck(m_kind.at.amount, [](int, int, const QString& typed) {
            return Documents::CellText::leadingNumber(typed) == 0 ? Documents::Refusal::silent()
                                                                  : Documents::Refusal::none();
        });
    }
    m_delegate->setRowCheck([this](int row) {
        return Vouchers::Lines::rowRefusal(*m_rows, m_kind, row, m_headerGroupType == QLatin1String("BANK"));
    });
    // Enter on the name cell of a row without account ends the entry: the focus leaves the grid.
    m_delegate->setEndsEntry([this](int row, int col) {
        return col == m_kind.at.name && m_rows->number(row, m_kind.at.actId) <= 0;
    });
    connect(m_delegate, &Documents::GridDelegate::entered, this, &VoucherFrame::cellEntered);
    connect(m_delegate, &Documents::GridDelegate::passed, this, &VoucherFrame::cellPassed);
    connect(m_delegate, &Documents::GridDelegate::committed, this, [this] { showTotal(); });
}

// ---- States ----

void VoucherFrame::setState(State state, bool amountsOnly)
{
    m_state = state;
    m_amountsOnly = amountsOnly;
    const bool browsing = state == State::Browse || state == State::Viewing;
    const bool entering = !browsing;
    for (QWidget* w : {static_cast<QWidget*>(txtDocNo0), static_cast<QWidget*>(txtDocNo1),
                       static_cast<QWidget*>(cmdUp), static_cast<QWidget*>(cmdDown)})
        w->setEnabled(browsing);
    const bool header = entering && !amountsOnly;
    for (QWidget* w :
         {static_cast<QWidget*>(dtpDate), static_cast<QWidget*>(txtActCode),
          static_cast<QWidget*>(cmbActName), static_cast<QWidget*>(txtRmk), static_cast<QWidget*>(cmbCrDr)}) {
        if (w)
            w->setEnabled(header);
    }
    if (txtAmt)
        txtAmt->setEnabled(entering);
    for (QLineEdit* box : {txtDebAmt, txtCrAmt}) {
        if (box)
            box->setEnabled(header);
    }
    cmdVchr[0]->setEnabled(browsing);
    cmdVchr[1]->setEnabled(state == State::Viewing);
    cmdVchr[2]->setEnabled(state == State::Viewing);
    cmdVchr[3]->setEnabled(browsing);
    cmdVchr[4]->setEnabled(state == State::Viewing);
    if (cmdChq)
        cmdChq->setEnabled(state == State::Viewing);
    cmdVchr[5]->setEnabled(entering);
    cmdVchr[6]->setEnabled(entering);
    Fg->setEnabled(state != State::Browse);
    if (notesBox) {
        notesBox->setEnabled(state != State::Browse);
        notesBox->setTyping(entering && !amountsOnly);
    }
    if (header) {
        chequeFieldsFor(
            Vouchers::accountInfo(g().cnMaster, txtActCode->property("Tag").toLongLong()).groupType);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(txtChqNo), static_cast<QWidget*>(dtpCheque),
                           static_cast<QWidget*>(txtBnkCode), static_cast<QWidget*>(cmbBnkName)}) {
            if (w)
                w->setEnabled(false);
        }
    }
    if (m_kind.chequeNumber)
        txtChqNo->setEnabled(header);
}

void VoucherFrame::clearFields()
{
    m_restoring = true;
    for (QLineEdit* box : {txtActCode, txtChqNo, txtBnkCode, txtRmk, txtAmt, txtDebAmt, txtCrAmt}) {
        if (box) {
            box->clear();
            box->setProperty("Tag", QVariant());
        }
    }
    for (QComboBox* box : {cmbActName, cmbBnkName}) {
        if (box) {
            showName(box, QString());
            box->setProperty("Tag", QVariant());
        }
    }
    lblBalance->clear();
    lblTotal->clear();
    if (lblDebitTotal)
        lblDebitTotal->clear();
    m_headerTyped = false;
    m_headerGroupType.clear();
    showChequeColumns(false);
    JZUtil01::SetDatePickersToWorkDate(this);
    dtpCheque->setDate(QDate::currentDate());
    m_rows->clearLines();
    showUnderColumns(false);
    if (notesBox)
        notesBox->setRows(Vouchers::Denominations::fresh(noteList()));
    m_restoring = false;
    if (m_kind.sideBox)
        showSide(QStringLiteral("2"));
}

// The journal's header on the side ("1" debit, "2" credit); its lines and their amount caption on
// the other.
void VoucherFrame::showSide(const QString& headerEffect)
{
    m_kind = Vouchers::onSide(m_kind, headerEffect);
    const bool wasRestoring = m_restoring;
    m_restoring = true;
    cmbCrDr->setCurrentIndex(m_kind.headerEffect == QLatin1String("1") ? 1 : 0);
    m_restoring = wasRestoring;
    for (const Documents::GridColumn& c : m_kind.columns) {
        if (c.number == m_kind.at.amount)
            m_rows->setCaption(c.number, c.caption);
    }
}

void VoucherFrame::SetDefaults()
{
    clearFields();
    m_shown = {};
    m_found = {};
    m_restoring = true;
    txtDocNo1->clear();
    try {
        const Globals& s = g();
        txtDocNo0->setText(Vouchers::latestPrefix(s.cnYear, m_kind, s.intCompId, s.intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
    m_restoring = false;
    setState(State::Browse);
}

// ---- Number, series and date ----

bool VoucherFrame::focusLeftTheWindow() const
{
    const QWidget* f = QApplication::focusWidget();
    return !f || (f != this && !isAncestorOf(f));
}

void VoucherFrame::stayIn(QWidget* box)
{
    TypeAhead::focusLater(box);
}

void VoucherFrame::prefixLeft()
{
    if (m_restoring || (m_state != State::Browse && m_state != State::Viewing) ||
        FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    m_seriesAt = -1;
    try {
        const Globals& s = g();
        txtDocNo1->setText(QString::number(
            Vouchers::nextNumber(s.cnYear, m_kind, s.intCompId, s.intYearId, txtDocNo0->text())));
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
}

void VoucherFrame::numberLeft()
{
    if (m_restoring || (m_state != State::Browse && m_state != State::Viewing) ||
        FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    const QString typed = txtDocNo1->text().trimmed();
    if (typed.isEmpty()) {
        // An emptied number clears the prefix and the form.
        clearFields();
        m_shown = {};
        m_restoring = true;
        txtDocNo0->clear();
        m_restoring = false;
        setState(State::Browse);
        return;
    }
    const qint64 number = typed.toLongLong();
    try {
        const Globals& s = g();
        const qint64 id =
            Vouchers::findVoucher(s.cnYear, m_kind, s.intCompId, s.intYearId, txtDocNo0->text(), number);
        if (id > 0) {
            DisplayVoucher(id);
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
        return;
    }
    if (!m_kind.askNew.isEmpty() &&
        Msg::show(m_kind.askNew, Msg::Icon::Question, QString(Vouchers::kAskNewTitle), Msg::Buttons::YesNo) !=
            Msg::Answer::Yes) {
        // No: the number of the voucher on screen comes back (both boxes empty without one).
        m_restoring = true;
        txtDocNo0->setText(m_shown.voucher.file1Id > 0 ? m_shown.voucher.prefix : QString());
        txtDocNo1->setText(m_shown.voucher.file1Id > 0 ? QString::number(m_shown.voucher.number) : QString());
        m_restoring = false;
        stayIn(txtDocNo1);
        return;
    }
    startNew(txtDocNo0->text(), number);
}

void VoucherFrame::startNew(const QString& prefix, qint64 number)
{
    m_seriesAt = -1;
    clearFields();
    m_shown = {};
    m_restoring = true;
    txtDocNo0->setText(prefix);
    txtDocNo1->setText(QString::number(number));
    m_restoring = false;
    setState(State::New);
    if (m_kind.hooks.startLines) {
        // The lines the kind starts with (the challan's duty heads), their amounts left to type.
        try {
            const Globals& s = g();
            int row = 0;
            for (const qint64 actId : m_kind.hooks.startLines(s.cnMaster)) {
                if (actId <= 0)
                    continue;
                Vouchers::Lines::setAccount(*m_rows, m_kind, row++, Vouchers::accountInfo(s.cnMaster, actId),
                                            QString());
            }
        } catch (const db::DbError& e) {
            FormErrors::report(e, voucherErrorTitle());
        }
    }
    if (m_kind.defaultNarration) {
        // A new payment starts with its kind's default narration.
        try {
            const Globals& s = g();
            txtRmk->setText(Vouchers::Narrations::defaultNarration(s.cnSet, s.intCompId, m_kind.docId)
                                .value_or(QString()));
        } catch (const db::DbError& e) {
            FormErrors::report(e, voucherErrorTitle());
        }
    }
    stayIn(dtpDate);
}

void VoucherFrame::stepSeries(bool forward)
{
    if (m_state != State::Browse && m_state != State::Viewing)
        return;
    const Globals& s = g();
    if (m_seriesAt >= 0) {
        const int next = m_seriesAt + (forward ? 1 : -1);
        if (next >= m_series.size() || next < 0) {
            Msg::info(QString(forward ? Vouchers::kLastOfSeries : Vouchers::kFirstOfSeries), QString());
            return;
        }
        m_seriesAt = next;
    } else {
        try {
            m_series = Vouchers::series(s.cnYear, m_kind, s.intCompId, s.intYearId, txtDocNo0->text());
        } catch (const db::DbError& e) {
            FormErrors::report(e, voucherErrorTitle());
            return;
        }
        m_seriesAt = Vouchers::firstStep(m_series, txtDocNo1->text().toLongLong(), forward);
        if (m_seriesAt < 0) {
            Msg::show(QString(Vouchers::kNoRecords), Msg::Icon::Information,
                      QString(Vouchers::kNoRecordsTitle));
            clearFields();
            if (!forward)
                SetDefaults();
            return;
        }
    }
    const int at = m_seriesAt;
    DisplayVoucher(m_series[at].file1Id);
    m_seriesAt = at;
}

void VoucherFrame::dateLeft()
{
    const Globals& s = g();
    if (m_restoring || !s.dtYearFrom.isValid() || !s.dtYearTo.isValid() || focusLeftTheWindow())
        return;
    const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, dtpDate->date());
    if (kept != dtpDate->date())
        dtpDate->setDate(kept);
}

// ---- Header account, cheque and bank ----

void VoucherFrame::chequeFieldsFor(const QString& groupType)
{
    if (!m_kind.cheques)
        return;
    const bool bank = groupType == QLatin1String("BANK") &&
                      (m_state == State::New || m_state == State::Edit) && !m_amountsOnly;
    txtChqNo->setEnabled(bank);
    dtpCheque->setEnabled(bank);
    if (txtBnkCode) {
        txtBnkCode->setEnabled(bank);
        cmbBnkName->setEnabled(bank);
    }
    if (groupType == QLatin1String("BANK"))
        return;
    txtChqNo->clear();
    dtpCheque->setDate(QDate::currentDate());
    if (txtBnkCode) {
        txtBnkCode->clear();
        txtBnkCode->setProperty("Tag", QVariant());
        showName(cmbBnkName, QString());
        cmbBnkName->setProperty("Tag", QVariant());
    }
}

void VoucherFrame::setHeaderAccount(const Vouchers::AccountInfo& a)
{
    m_restoring = true;
    txtActCode->setProperty("Tag", a.actId);
    txtActCode->setText(a.code);
    showName(cmbActName, a.name);
    cmbActName->setProperty("Tag", a.grpId);
    lblBalance->setText(balanceOf(a.actId));
    m_restoring = false;
    chequeFieldsFor(a.groupType);
    if (m_kind.lineSides) {
        m_headerGroupType = a.groupType;
        showChequeColumns(a.groupType == QLatin1String("BANK"));
    }
}

void VoucherFrame::headerCodeLeft()
{
    if (m_restoring || (m_state != State::New && m_state != State::Edit) ||
        FormButtons::focusGoesToLeaving() || focusLeftTheWindow() || txtActCode->text().trimmed().isEmpty())
        return;
    takeHeaderAccount(txtActCode->text(), true, txtActCode);
}

void VoucherFrame::headerNameLeft()
{
    if (m_restoring || (m_state != State::New && m_state != State::Edit) ||
        FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        setHeaderAccount({});
        return;
    }
    takeHeaderAccount(name, false, cmbActName);
}

// The header's account typed in its code box (byCode) or name box: taken, or refused with the
// keyboard kept in the box (an unknown account, or one a line already holds).
void VoucherFrame::takeHeaderAccount(const QString& typed, bool byCode, QWidget* box)
{
    try {
        const Globals& s = g();
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, typed, byCode, m_kind.headerAccounts);
        if (!a.found()) {
            refuseUnknownAccount(byCode, box);
            return;
        }
        if (Vouchers::Lines::holdsAccount(*m_rows, m_kind, a.actId)) {
            Msg::show(QStringLiteral("Account Name already selected."), Msg::Icon::Warning,
                      QStringLiteral("Validation Message"));
            stayIn(box);
            return;
        }
        setHeaderAccount(a);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
}

// No account has the code or name typed in the box: said, and the keyboard stays there (a code
// box with its text selected, to be typed over).
void VoucherFrame::refuseUnknownAccount(bool byCode, QWidget* box)
{
    RefusalBox::show(Vouchers::Lines::unknownAccount(byCode));
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    stayIn(box);
}

void VoucherFrame::bankCodeLeft()
{
    if (m_restoring || !txtBnkCode->isEnabled() || FormButtons::focusGoesToLeaving() ||
        focusLeftTheWindow() || txtBnkCode->text().trimmed().isEmpty())
        return;
    try {
        const Globals& s = g();
        // The code takes a cash or bank account; the name a bank account only.
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, txtBnkCode->text(), true, m_kind.headerAccounts);
        if (!a.found()) {
            refuseUnknownAccount(true, txtBnkCode);
            return;
        }
        m_restoring = true;
        txtBnkCode->setProperty("Tag", a.actId);
        showName(cmbBnkName, a.name);
        cmbBnkName->setProperty("Tag", a.grpId);
        m_restoring = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
}

void VoucherFrame::bankNameLeft()
{
    if (m_restoring || !cmbBnkName->isEnabled() || FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    const QString name = cmbBnkName->currentText().trimmed();
    m_restoring = true;
    if (name.isEmpty()) {
        txtBnkCode->clear();
        txtBnkCode->setProperty("Tag", QVariant());
        cmbBnkName->setProperty("Tag", QVariant());
        m_restoring = false;
        return;
    }
    m_restoring = false;
    try {
        const Globals& s = g();
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, name, false, {{QStringLiteral("BANK")}});
        if (!a.found()) {
            refuseUnknownAccount(false, cmbBnkName);
            return;
        }
        m_restoring = true;
        txtBnkCode->setProperty("Tag", a.actId);
        txtBnkCode->setText(a.code);
        cmbBnkName->setProperty("Tag", a.grpId);
        m_restoring = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
}

// ---- Display ----

QString VoucherFrame::balanceOf(qint64 actId) const
{
    const Globals& s = g();
    try {
        return Vouchers::balanceText(s.cnYear, s.intCompId, s.intYearId, actId, dtpDate->date());
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
    return QString();
}

void VoucherFrame::DisplayVoucher(qint64 file1Id)
{
    const Globals& s = g();
    std::optional<Vouchers::Loaded> loaded;
    try {
        if (!Vouchers::belongs(s.cnYear, m_kind.docId, s.intCompId, s.intYearId, file1Id))
            return;
        loaded = Vouchers::load(s.cnYear, file1Id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
        return;
    }
    if (!loaded)
        return;
    clearFields();
    m_seriesAt = -1;
    m_shown = *loaded;
    m_printId = file1Id;
    m_printTotal = m_kind.lineSides ? loaded->voucher.enteredAmount : loaded->voucher.total();
    const Vouchers::Voucher& v = m_shown.voucher;
    m_restoring = true;
    txtDocNo0->setText(v.prefix);
    txtDocNo1->setText(QString::number(v.number));
    dtpDate->setDate(v.date);
    txtRmk->setText(v.narration);
    txtChqNo->setText(v.chqNo);
    if (v.chqDate.isValid())
        dtpCheque->setDate(v.chqDate);
    if (m_kind.sideBox)
        showSide(v.effect == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    if (txtAmt)
        txtAmt->setText(QString::number(v.enteredAmount, 'f', 2));
    if (txtDebAmt) {
        const QString amount = QString::number(v.enteredAmount, 'f', 2);
        const bool debit = v.effect == QLatin1String("1");
        txtDebAmt->setText(debit ? amount : QStringLiteral("0.00"));
        txtCrAmt->setText(debit ? QStringLiteral("0.00") : amount);
        m_headerTyped = true;
    }
    try {
        const Vouchers::AccountInfo header = Vouchers::accountInfo(s.cnMaster, v.actId);
        txtActCode->setProperty("Tag", v.actId);
        txtActCode->setText(header.code);
        showName(cmbActName, header.name);
        cmbActName->setProperty("Tag", v.grpId);
        lblBalance->setText(balanceOf(v.actId));
        if (m_kind.lineSides) {
            m_headerGroupType = header.groupType;
            showChequeColumns(header.groupType == QLatin1String("BANK"));
        }
        if (txtBnkCode && v.drawnBank > 0) {
            const Vouchers::AccountInfo bank = Vouchers::accountInfo(s.cnMaster, v.drawnBank);
            txtBnkCode->setProperty("Tag", v.drawnBank);
            txtBnkCode->setText(bank.code);
            showName(cmbBnkName, bank.name);
            cmbBnkName->setProperty("Tag", bank.grpId);
        }
        Vouchers::Lines::fill(
            *m_rows, m_kind, v.lines, [&s](qint64 id) { return Vouchers::accountInfo(s.cnMaster, id); },
            [this](qint64 id) { return balanceOf(id); });
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
    showUnderColumns(m_kind.hasUnderColumns() && Vouchers::Lines::hasPersonalLine(*m_rows, m_kind));
    if (notesBox)
        notesBox->setRows(v.notes);
    showTotal();
    m_restoring = false;
    setState(State::Viewing);
}

// ---- Buttons ----

bool VoucherFrame::passwordAllows()
{
    return (g().intNoEditPass != 0 && !m_kind.alwaysAskPassword) ||
           VMChkRgt::CheckEditDeletePassword(g().intUserId, m_shown.voucher.date);
}

void VoucherFrame::newVoucher()
{
    if (m_state != State::Browse && m_state != State::Viewing)
        return;
    txtDocNo0->setFocus();
    m_seriesAt = -1;
    try {
        const Globals& s = g();
        m_restoring = true;
        txtDocNo1->setText(QString::number(
            Vouchers::nextNumber(s.cnYear, m_kind, s.intCompId, s.intYearId, txtDocNo0->text())));
        m_restoring = false;
    } catch (const db::DbError& e) {
        m_restoring = false;
        FormErrors::report(e, voucherErrorTitle());
        return;
    }
    if (!m_kind.askNew.isEmpty() &&
        Msg::show(m_kind.askNew, Msg::Icon::Question, QString(Vouchers::kAskNewTitle), Msg::Buttons::YesNo) !=
            Msg::Answer::Yes)
        return;
    startNew(txtDocNo0->text(), txtDocNo1->text().toLongLong());
}

void VoucherFrame::editVoucher()
{
    if (m_state != State::Viewing)
        return;
    if (!m_kind.lineSides && !m_kind.sideBox && Vouchers::postsOtherSides(m_kind, m_shown.voucher)) {
        // A receipt whose lines were typed on both sides: this form would post them all on its
        // one side, so the form with debit and credit lines edits it.
        Msg::show(QStringLiteral("This voucher has debit and credit lines. Edit it in \"Receipt Voucher "
                                 "(Debit/Credit)\"."),
                  Msg::Icon::Information, QStringLiteral("Edit Message"));
        return;
    }
    if (!passwordAllows())
        return;
    m_seriesAt = -1;
    const Vouchers::VoucherLink& link = m_shown.voucher.link;
    bool amountsOnly = false;
    if (link.documentId > 0 && m_kind.docId == Vouchers::kReceiptKind && link.mdlId != 17) {
        Msg::show(QStringLiteral("This voucher is entered from Sales Bill '") + link.caption +
                      QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                  Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    } else if (link.documentId > 0 && m_kind.docId == Vouchers::kPaymentKind) {
        if (link.mdlId == 17)
            Msg::show(QStringLiteral("This Voucher is entered from Commission entry of date '") +
                          link.caption +
                          QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                      Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    } else if (link.documentId > 0 && m_kind.docId == Vouchers::kJournalKind) {
        if (link.kind == Vouchers::kLinkNoEdit) {
            Msg::show(QStringLiteral("Can't Edit. This voucher is entered from Sales Bill '") + link.bill +
                          QStringLiteral("'"),
                      Msg::Icon::Critical, QStringLiteral("Edit Message"));
            return;
        }
        Msg::show(QStringLiteral("This voucher is entered from Sales Bill '") + link.bill +
                      QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                  Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    }
    setState(State::Edit, amountsOnly);
    if (notesBox)
        notesBox->setRows(Vouchers::Denominations::withMissing(notesBox->rows(), noteList()));
    stayIn(amountsOnly ? static_cast<QWidget*>(Fg) : static_cast<QWidget*>(dtpDate));
}

void VoucherFrame::deleteVoucher()
{
    if (m_state != State::Viewing || !passwordAllows())
        return;
    const Vouchers::VoucherLink& link = m_shown.voucher.link;
    QString linked;
    if (link.documentId > 0 && m_kind.docId == Vouchers::kReceiptKind && link.mdlId != 17)
        linked = QStringLiteral("This Voucher is entered from Sales Bill '") + link.caption +
                 QStringLiteral("' ; Deleting this will also change amount in Bill.");
    else if (link.documentId > 0 && m_kind.docId == Vouchers::kJournalKind)
        linked = QStringLiteral("This Voucher is entered from Sales Bill '") + link.bill +
                 QStringLiteral("' ; Deleting this will also change amount in Bill.");
    else if (link.documentId > 0 && m_kind.docId == Vouchers::kPaymentKind && link.mdlId == 17)
        linked = QStringLiteral("This Voucher is entered from Commission of Date '") + link.caption +
                 QStringLiteral("' ; Deleting this will also delete commission entry.");
    if (!linked.isEmpty() && Msg::show(linked + QStringLiteral("\n Continue Process?"), Msg::Icon::Warning,
                                       QStringLiteral("Warning"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    if (Msg::show(QStringLiteral("Are you sure to delete this Voucher?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation Message"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    const Documents::Refusal refused = Vouchers::remove(connections(), context(), m_kind, m_shown.mark);
    if (refused) {
        RefusalBox::show(refused, this);
        return;
    }
    Msg::info(QString(Vouchers::kDeleted), QString());
    SetDefaults();
    m_series.clear();
    stayIn(txtDocNo0);
}

void VoucherFrame::searchVoucher()
{
    if (m_state != State::Browse && m_state != State::Viewing)
        return;
    QList<DocumentSearch::Row> rows;
    try {
        const Globals& s = g();
        rows = Vouchers::searchRows(s.cnYear, s.cnMaster, m_kind.docId, s.intCompId, s.intYearId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
        return;
    }
    VoucherSearchList dialog(this);
    dialog.fill(m_kind.docId, rows);
    if (Dialogs::exec(dialog) != QDialog::Accepted || dialog.chosen() <= 0) {
        if (m_shown.voucher.file1Id <= 0) {
            txtDocNo1->clear();
            stayIn(txtDocNo0);
        }
        return;
    }
    DisplayVoucher(dialog.chosen());
}

void VoucherFrame::printVoucher(bool cheque)
{
    if (m_printId <= 0)
        return;
    if (m_kind.hooks.print && !cheque) {
        m_kind.hooks.print(m_printId, this);
        return;
    }
    const QString words = VoucherPrint::amountInWords(m_printTotal);
    // The receipt prints by the company's print mode; every other form asks.
    int mode = DocPrintOptions::Ask;
    if (m_kind.docId == Vouchers::kReceiptKind && !cheque) {
        try {
            mode = DocPrintOptions::PrintOptionOf(g().cnSet, g().intCompId, Vouchers::kReceiptKind);
        } catch (const db::DbError&) {
            mode = DocPrintOptions::Ask; // already said; the window lets the operator choose
        }
    }
    // The receipt with debit and credit lines prints them in two columns, whichever way it prints.
    const bool twoColumns = m_kind.lineSides;
    if (mode == DocPrintOptions::Ask)
        RptVoucherWP::showFor(m_kind.docId, m_printId, words, cheque, this, twoColumns);
    else
        RptVoucherWP::printDirectly(m_kind.docId, m_printId, words, mode, twoColumns);
}

bool VoucherFrame::saveVoucher()
{
    if (m_state != State::New && m_state != State::Edit)
        return false;
    // The row being typed is checked as if the cursor left it.
    const int current = Fg->currentIndex().isValid() ? Fg->currentIndex().row() : -1;
    if (const Documents::Refusal r = Vouchers::Lines::rowRefusal(
            *m_rows, m_kind, current, m_headerGroupType == QLatin1String("BANK"))) {
        RefusalBox::show(r);
        Fg->setFocus();
        return false;
    }
    dateLeft();
    Vouchers::Voucher v = voucherValue();
    const Documents::Refusal refused = Vouchers::check(connections(), context(), m_kind, v);
    if (refused) {
        RefusalBox::show(refused, this);
        if (refused.focus == QLatin1String("Fg") && refused.row >= 0)
            moveTo(refused.row, m_kind.at.amount);
        return false;
    }
    // A non-bank header's cheque fields were reset by the check: the window shows it.
    m_restoring = true;
    txtChqNo->setText(v.chqNo);
    if (v.chqDate.isValid())
        dtpCheque->setDate(v.chqDate);
    m_restoring = false;
    const Vouchers::SaveResult r =
        Vouchers::save(connections(), context(), m_kind, v, m_shown.mark,
                       [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); });
    if (r.outcome == Vouchers::Outcome::Cancelled)
        return false;
    if (r.outcome == Vouchers::Outcome::Refused) {
        RefusalBox::show(r.refusal, this);
        return false;
    }
    g().varLastDocDate = v.date;
    m_printId = r.file1Id;
    // In words: the header's own amount on a voucher whose lines take either side.
    m_printTotal = m_kind.lineSides ? v.enteredAmount : v.total();
    Msg::info(m_kind.savedMessage, QString());
    SetDefaults();
    stayIn(txtDocNo0);
    return true;
}

void VoucherFrame::cancel()
{
    SetDefaults();
    m_seriesAt = -1;
    stayIn(txtDocNo0);
}

void VoucherFrame::closeAsked()
{
    if (Msg::show(QStringLiteral("Are you sure to quit?"), Msg::Icon::Question, windowTitle(),
                  Msg::Buttons::YesNo) == Msg::Answer::Yes)
        close();
}

Vouchers::Voucher VoucherFrame::voucherValue() const
{
    Vouchers::Voucher v;
    v.file1Id = m_shown.voucher.file1Id;
    v.prefix = txtDocNo0->text();
    v.number = txtDocNo1->text().toLongLong();
    v.date = dtpDate->date();
    v.actId = txtActCode->property("Tag").toLongLong();
    v.grpId = cmbActName->property("Tag").toLongLong();
    v.narration = txtRmk->text();
    v.chqNo = txtChqNo->text();
    v.chqDate = dtpCheque->date();
    v.drawnBank = txtBnkCode ? txtBnkCode->property("Tag").toLongLong() : 0;
    v.effect = m_kind.headerEffect;
    v.enteredAmount = txtAmt ? txtAmt->text().toDouble() : 0;
    if (txtDebAmt) {
        // The header's side is the one with an amount: the debit when it has one.
        const double debit = txtDebAmt->text().toDouble();
        v.effect = debit > 0 ? QStringLiteral("1") : QStringLiteral("2");
        v.enteredAmount = debit > 0 ? debit : txtCrAmt->text().toDouble();
    }
    v.lines = Vouchers::Lines::read(*m_rows, m_kind);
    v.link = m_shown.voucher.link;
    if (notesBox)
        v.notes = notesBox->rows();
    return v;
}

Entry::Context VoucherFrame::context() const
{
    return Entry::sessionContext();
}

Entry::Connections VoucherFrame::connections() const
{
    const Globals& s = g();
    return {s.cnYear, s.cnMaster, s.cnSet};
}

// ---- Keys ----

bool VoucherFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDocNo0 && m_kind.seriesArrows && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            stepSeries(key == Qt::Key_PageUp);
            txtDocNo0->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Grid ----

Documents::Refusal VoucherFrame::gate(int row, int col) const
{
    using Documents::Refusal;
    // A saved voucher on view takes no key but the grid's own movement.
    if (m_state != State::New && m_state != State::Edit)
        return Refusal::silent();
    if (m_amountsOnly && col != m_kind.at.amount && col != m_kind.at.credit)
        return Refusal::silent();
    if (col > m_kind.at.name && m_rows->number(row, m_kind.at.actId) <= 0)
        return Refusal::info(QStringLiteral("Please select the Account first."),
                             QStringLiteral("Validation message"));
    // A line holds a debit or a credit, never both.
    if (m_kind.lineSides && ((col == m_kind.at.amount && m_rows->number(row, m_kind.at.credit) > 0) ||
                             (col == m_kind.at.credit && m_rows->number(row, m_kind.at.amount) > 0)))
        return Refusal::silent();
    if (m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName) &&
        m_rows->text(row, m_kind.at.groupType).trimmed().toUpper() != Vouchers::Lines::kPersonal)
        return Refusal::info(QStringLiteral("Selected account is not Personal account."),
                             QStringLiteral("Validation Message"));
    return Refusal::none();
}

Documents::Refusal VoucherFrame::checkAccount(int row, int col, const QString& typed)
{
    using Documents::Refusal;
    m_found = {};
    if (typed.trimmed().isEmpty())
        return Refusal::none();
    // The under account of a personal line is looked up among its own accounts, and may repeat.
    const bool under = m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName);
    const bool byCode = col == (under ? m_kind.at.underCode : m_kind.at.code);
    try {
        const Globals& s = g();
        const Vouchers::GroupFilter& filter = under ? m_kind.underAccounts : m_kind.lineAccounts;
        m_found = Vouchers::findAccount(s.cnMaster, s.intCompId, typed, byCode, filter);
        // Part of a name stands for the first entry the name list shows for it, as Enter on the
        // open list would take.
        if (!m_found.found() && !byCode)
            m_found = Vouchers::firstAccountStartingWith(s.cnMaster, s.intCompId, typed, filter);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
        return Refusal::silent();
    }
    if (!m_found.found())
        return Vouchers::Lines::unknownAccount(byCode);
    if (under)
        return Refusal::none();
    return Vouchers::Lines::accountRefusal(*m_rows, m_kind, row, m_found.actId,
                                           txtActCode->property("Tag").toLongLong());
}

bool VoucherFrame::writeAccount(int row, int col, const QString& typed)
{
    if (!m_delegate->writingByEnter())
        return false; // an account is taken only by Enter
    const bool under = m_kind.hasUnderColumns() && (col == m_kind.at.underCode || col == m_kind.at.underName);
    if (typed.trimmed().isEmpty()) {
        if (under)
            Vouchers::Lines::setUnderAccount(*m_rows, m_kind, row, {}, QString());
        else
            Vouchers::Lines::clearAccount(*m_rows, m_kind, row);
        showTotal();
        return true;
    }
    if (!m_found.found())
        return false;
    if (under)
        Vouchers::Lines::setUnderAccount(*m_rows, m_kind, row, m_found, balanceOf(m_found.actId));
    else
        Vouchers::Lines::setAccount(*m_rows, m_kind, row, m_found, balanceOf(m_found.actId));
    if (m_kind.lineSides && !under)
        proposeAmount(row);
    return true;
}

QStringList VoucherFrame::noteList() const
{
    try {
        return Vouchers::Denominations::notes(g().cnMaster);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
    }
    return {};
}

void VoucherFrame::showTotal()
{
    if (!m_kind.lineSides) {
        lblTotal->setText(Vouchers::Lines::totalText(*m_rows, m_kind));
        return;
    }
    const Vouchers::Lines::SidePaise lines = Vouchers::Lines::sideTotals(*m_rows, m_kind);
    auto money = [](qint64 paise) { return QString::number(double(paise) / 100.0, 'f', 2); };
    if (!m_headerTyped) {
        // Until the header amounts are typed they balance the lines.
        const bool wasRestoring = m_restoring;
        m_restoring = true;
        txtDebAmt->setText(money(qMax<qint64>(lines.credit - lines.debit, 0)));
        txtCrAmt->setText(money(qMax<qint64>(lines.debit - lines.credit, 0)));
        m_restoring = wasRestoring;
    }
    auto paiseOf = [](const QLineEdit* box) { return std::llround(box->text().toDouble() * 100.0); };
    lblDebitTotal->setText(money(paiseOf(txtDebAmt) + lines.debit));
    lblTotal->setText(money(paiseOf(txtCrAmt) + lines.credit));
}

void VoucherFrame::headerAmountLeft(QLineEdit* box)
{
    if (m_restoring || (m_state != State::New && m_state != State::Edit) ||
        FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    if (box == txtDebAmt && txtDebAmt->text().toDouble() > 0 &&
        Msg::show(QStringLiteral(
                      "This is Receipt voucher and you are entering Debit Amount\rDo you want to continue?"),
                  Msg::Icon::Information, QStringLiteral("Question"),
                  Msg::Buttons::YesNo) != Msg::Answer::Yes)
        txtDebAmt->clear();
    m_headerTyped = txtDebAmt->text().toDouble() > 0 || txtCrAmt->text().toDouble() > 0;
    m_restoring = true;
    if (!box->text().isEmpty())
        box->setText(LibFun01::FormatNumber(box->text().toDouble(), 2));
    m_restoring = false;
    showTotal();
}

// A chosen line proposes what the header still lacks on the other side of a typed header amount.
void VoucherFrame::proposeAmount(int row)
{
    const double debit = txtDebAmt->text().toDouble();
    const double credit = txtCrAmt->text().toDouble();
    if (debit <= 0 && credit <= 0)
        return;
    const int side = debit > 0 ? m_kind.at.credit : m_kind.at.amount;
    QList<double> held;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        if (r != row)
            held << m_rows->number(r, side);
    }
    const double proposed = Vouchers::Lines::balancingAmount(debit > 0 ? debit : credit, held);
    m_rows->setText(row, side, QString::number(proposed, 'f', 2));
    m_rows->setText(row, side == m_kind.at.credit ? m_kind.at.amount : m_kind.at.credit,
                    QStringLiteral("0.00"));
    showTotal();
}

Documents::Refusal VoucherFrame::checkSideCell(int row, int col, const QString& typed)
{
    using Documents::Refusal;
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return Refusal::none();
    const Globals& s = g();
    if (col == m_kind.at.chqDate) {
        const QDate d = Vouchers::Lines::chequeDate(t);
        if (!d.isValid())
            return Refusal::info(
                QStringLiteral("Type the cheque date as day, month and year: 1-4-2005 or 1.4.2005."),
                QStringLiteral("Information message"));
        if (d < s.dtYearFrom || d > s.dtYearTo)
            return Refusal::info(QStringLiteral("Please Enter date between financial year"),
                                 QStringLiteral("Information"));
        return Refusal::none();
    }
    m_found = {};
    try {
        const Vouchers::GroupFilter banks{{QStringLiteral("BANK")}};
        m_found = Vouchers::findAccount(s.cnMaster, s.intCompId, t, false, banks);
        if (!m_found.found())
            m_found = Vouchers::firstAccountStartingWith(s.cnMaster, s.intCompId, t, banks);
    } catch (const db::DbError& e) {
        FormErrors::report(e, voucherErrorTitle());
        return Refusal::silent();
    }
    if (!m_found.found())
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("There is no Bank with this name!"),
                             QStringLiteral("Validation message"));
    if (m_found.actId == txtActCode->property("Tag").toLongLong())
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Bank Name already selected."),
                             QStringLiteral("Validation Message"));
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        if (r != row && qint64(m_rows->number(r, m_kind.at.actId)) == m_found.actId)
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("This account is already selected."),
                                 QStringLiteral("validation Message"));
    }
    return Refusal::none();
}

bool VoucherFrame::writeBank(int row, const QString& typed)
{
    if (!m_delegate->writingByEnter())
        return false;
    const bool empty = typed.trimmed().isEmpty();
    if (!empty && !m_found.found())
        return false;
    m_rows->setText(row, m_kind.at.bank, empty ? QString() : m_found.name);
    m_rows->setText(row, m_kind.at.bankId, empty ? QString() : QString::number(m_found.actId));
    return true;
}

void VoucherFrame::showChequeColumns(bool shown)
{
    if (!m_kind.lineSides)
        return;
    showColumns({{m_kind.at.chqNo, 110}, {m_kind.at.chqDate, 110}, {m_kind.at.bank, 220}}, shown);
}

void VoucherFrame::showUnderColumns(bool shown)
{
    if (!m_kind.hasUnderColumns())
        return;
    showColumns({{m_kind.at.underCode, 100}, {m_kind.at.underName, 220}, {m_kind.at.underBalance, 120}},
                shown);
}

// Shows the columns at their widths (pixels), or hides them; the grid asks for its new width.
void VoucherFrame::showColumns(const QList<QPair<int, int>>& widths, bool shown)
{
    for (const auto& [col, width] : widths) {
        m_rows->setWidth(col, shown ? width : 0);
        Fg->setColumnHidden(col, !shown);
        if (shown)
            Fg->setColumnWidth(col, width);
    }
    Documents::askWidthOfColumns(Fg);
}

void VoucherFrame::moveTo(int row, int col)
{
    Fg->setFocus();
    Fg->setCurrentIndex(m_rows->index(row, col));
}

void VoucherFrame::cellEntered(int row, int col)
{
    showTotal();
    if (m_kind.lineSides) {
        // After the last column shown (the bank, or the credit without cheques): the next line.
        const int last = Fg->isColumnHidden(m_kind.at.bank) ? m_kind.at.credit : m_kind.at.bank;
        if (col >= last) {
            moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
            return;
        }
        cellPassed(qMin(row, m_rows->rowCount() - 1), col);
        return;
    }
    if (col == m_kind.at.amount) {
        // After the amount: the next line (receipt), or column 1 of the same line (payment).
        moveTo(m_kind.wrapToNextRow ? qMin(row + 1, m_rows->rowCount() - 1) : row, m_kind.at.code);
        return;
    }
    if (row >= m_rows->rowCount())
        row = m_rows->rowCount() - 1;
    cellPassed(row, col);
}

void VoucherFrame::cellPassed(int row, int col)
{
    // Enter moves on to the next column that takes a key; past the amount, to the next line.
    if (!m_kind.lineSides && col >= m_kind.at.amount &&
        !(m_kind.hasUnderColumns() && col < m_kind.at.underName &&
          m_rows->text(row, m_kind.at.groupType) == Vouchers::Lines::kPersonal)) {
        moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
        return;
    }
    int next = col + 1;
    while (next < m_rows->columnCount() &&
           (!m_rows->column(next).editable || m_rows->column(next).hidden() || Fg->isColumnHidden(next)))
        ++next;
    if (next >= m_rows->columnCount())
        moveTo(qMin(row + 1, m_rows->rowCount() - 1), m_kind.at.code);
    else
        moveTo(row, next);
}
