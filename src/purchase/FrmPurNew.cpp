#include "FrmPurNew.h"

#include "AccountBoxes.h"
#include "AccountStore.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSeries.h"
#include "DueDateBoxes.h"
#include "FooterCaptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "JZFGLib01.h"
#include "JZUtil01FieldDefs.h"
#include "JZUtil01Products.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LineImports.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "OrderGuard.h"
#include "ProductPick.h"
#include "PurchaseColumnRules.h"
#include "PurchaseColumns.h"
#include "PurchaseExtraGrid.h"
#include "PurchaseFooterBox.h"
#include "PurchaseGrid.h"
#include "PurchaseHeaderStore.h"
#include "PurchaseKind.h"
#include "PurchaseLineCells.h"
#include "PurchaseLoad.h"
#include "PurchaseOrderSave.h"
#include "PurchaseProductStore.h"
#include "PurchaseSaveChecks.h"
#include "RefusalBox.h"
#include "ReportRuns.h"
#include "RptSalesBill.h"
#include "SessionContext.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmLabel.h"
#include "frmPrefixCode.h"
#include "mdlRptFun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString& purNewInfoTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

FrmPurNew::FrmPurNew(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPurNew"));
    BlnPurOrOrd = !request.orderMode && request.docId != Purchase::kPurchaseOrder;
    lngDocId = BlnPurOrOrd
                   ? (Purchase::isPurchaseKind(request.docId) ? request.docId : int(Purchase::kPurchase))
                   : int(Purchase::kPurchaseOrder);
    const Globals& s = g();
    Entry::readOpeningSettings(
        m_settings,
        [&] {
            return Purchase::settingsFrom(Purchase::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId));
        },
        Purchase::missingOptionMessages, purNewInfoTitle(), QStringLiteral("(Settings) "),
        QString(Purchase::kInformativeTitle));
    m_kind = Purchase::documentKind(lngDocId, m_settings);

    buildControls();
    designGrid();
    // Every purchase kind shares the purchase's field definitions.
    JZUtil01::ApplyFormFieldDefs(this, Purchase::kPurchase);
    showVoucherFields(BlnPurOrOrd);
    if (BlnPurOrOrd)
        MdlMisc::ApplyEntryFormDef(this, s.intCompId, lngDocId);
    populateLists();
    try {
        JZFGLib01::LoadDocExtraFields(fgExt, lngDocId, s.intCompId, s.cnMaster);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Extra fields) "));
    }
    // A kind without extra fields shows no empty grid.
    fgExt->setVisible(fgExt->rowCount() > 0);
    // A work-file run id is never given twice, so two windows of one kind, on one PC or two, keep
    // their temporary rows apart.
    try {
        m_tempKey = ReportRuns::newRunId(s.cnWork);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle());
    }
    SetDefaults();
    LibFun01::InstallFormKeys(this);
    setWindowTitle(request.caption.isEmpty() ? Purchase::caption(lngDocId) : request.caption);
}

void FrmPurNew::buildControls()
{
    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy, const QString& name = QString()) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        if (!name.isEmpty())
            l->setObjectName(name);
        return l;
    };
    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    TxtDocNo = m_frame->number;
    TxtDocNo->setObjectName(QStringLiteral("TxtDocNo"));
    DTPDate = Entry::headerDateBox(QStringLiteral("DTPDate"), this);
    TxtDueDays = Entry::dueDaysBox(this);
    DTPDueDate = Entry::headerDateBox(QStringLiteral("DTPDueDate"), this);
    optCash = new QRadioButton(QStringLiteral("Cash"), this);
    optCash->setObjectName(QStringLiteral("optCash"));
    optCredit = new QRadioButton(QStringLiteral("Credit"), this);
    optCredit->setObjectName(QStringLiteral("optCredit"));
    TxtParty = Entry::headerTextBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = Entry::headerListBox(QStringLiteral("CmbParty"), this);
    txtActCode = Entry::headerTextBox(QStringLiteral("txtActCode"), 50, this);
    cmbActName = Entry::headerListBox(QStringLiteral("cmbActName"), this);
    TxtBillNo = Entry::headerTextBox(QStringLiteral("TxtBillNo"), 20, this);
    DTPBillDate = Entry::headerDateBox(QStringLiteral("DTPBillDate"), this);
    txtGRNNo = Entry::headerTextBox(QStringLiteral("txtGRNNo"), 20, this);
    CmdGRN = FormButtons::make(QStringLiteral("..."), QStringLiteral("CmdGRN"), this);
    CmdGRN->setMaximumWidth(30);
    DTPGRNDate = Entry::headerDateBox(QStringLiteral("DTPGRNDate"), this);
    TxtOrderNo = Entry::headerTextBox(QStringLiteral("TxtOrderNo"), 20, this);
    DTPOrderDate = Entry::headerDateBox(QStringLiteral("DTPOrderDate"), this);
    ChkUpStk = new QCheckBox(QStringLiteral("Don't Update Stock"), this);
    ChkUpStk->setObjectName(QStringLiteral("ChkUpStk"));
    TxtDispTrue = Entry::headerTextBox(QStringLiteral("TxtDispTrue"), 50, this);
    TxtDispDocNo = Entry::headerTextBox(QStringLiteral("TxtDispDocNo"), 20, this);
    txtRmk = Entry::headerTextBox(QStringLiteral("txtRmk"), 255, this);

    header->addWidget(label(QStringLiteral("D&oc"), TxtDocPrefix), 0, 0);
    header->addWidget(TxtDocPrefix, 0, 1);
    header->addWidget(TxtDocNo, 0, 2);
    header->addWidget(label(QStringLiteral("Da&te"), DTPDate), 0, 3);
    header->addWidget(DTPDate, 0, 4);
    header->addWidget(label(QStringLiteral("DueDays"), TxtDueDays), 0, 5);
    header->addWidget(TxtDueDays, 0, 6);
    header->addWidget(label(QStringLiteral("DueDate"), DTPDueDate), 0, 7);
    header->addWidget(DTPDueDate, 0, 8);
    header->addWidget(optCash, 1, 0);
    header->addWidget(optCredit, 1, 1);
    header->addWidget(label(QStringLiteral("Part&y"), TxtParty), 1, 2);
    header->addWidget(TxtParty, 1, 3);
    header->addWidget(CmbParty, 1, 4, 1, 5);
    LblDocAct = label(QStringLiteral("Purchase Account"), txtActCode, QStringLiteral("LblDocAct"));
    header->addWidget(LblDocAct, 2, 0, 1, 2);
    header->addWidget(txtActCode, 2, 2);
    header->addWidget(cmbActName, 2, 3, 1, 2);
    auto* lblBillNo = label(QStringLiteral("Party &Bill No"), TxtBillNo, QStringLiteral("LblBillNo"));
    auto* lblBillDt = label(QStringLiteral("Bill Date"), DTPBillDate, QStringLiteral("LblBillDt"));
    header->addWidget(lblBillNo, 2, 5);
    header->addWidget(TxtBillNo, 2, 6);
    header->addWidget(lblBillDt, 2, 7);
    header->addWidget(DTPBillDate, 2, 8);
    auto* lblGrnNo = label(QStringLiteral("GRN No"), txtGRNNo, QStringLiteral("LblGrnNo"));
    auto* lblGrnDt = label(QStringLiteral("GRN Date"), DTPGRNDate, QStringLiteral("LblGrnDt"));
    auto* lblOrdNo = label(QStringLiteral("Order No"), TxtOrderNo, QStringLiteral("LblOrdNo"));
    auto* lblOrdDt = label(QStringLiteral("Order Date"), DTPOrderDate, QStringLiteral("LblOrdDt"));
    header->addWidget(lblGrnNo, 3, 0, 1, 2);
    auto* grnBox = new QHBoxLayout;
    grnBox->addWidget(txtGRNNo);
    grnBox->addWidget(CmdGRN);
    header->addLayout(grnBox, 3, 2);
    header->addWidget(lblGrnDt, 3, 3);
    header->addWidget(DTPGRNDate, 3, 4);
    header->addWidget(lblOrdNo, 3, 5);
    header->addWidget(TxtOrderNo, 3, 6);
    header->addWidget(lblOrdDt, 3, 7);
    header->addWidget(DTPOrderDate, 3, 8);
    header->addWidget(ChkUpStk, 4, 0, 1, 2);
    auto* lblDispThru = label(QStringLiteral("Dispatch Through"), TxtDispTrue, QStringLiteral("LblDispThru"));
    auto* lblDispNo = label(QStringLiteral("Dispatch Doc No"), TxtDispDocNo, QStringLiteral("LblDispNo"));
    header->addWidget(lblDispThru, 4, 2);
    header->addWidget(TxtDispTrue, 4, 3, 1, 2);
    header->addWidget(lblDispNo, 4, 5);
    header->addWidget(TxtDispDocNo, 4, 6);
    header->setColumnStretch(4, 1);
    header->setColumnStretch(8, 1);
    m_voucherOnly = {CmdGRN,    LblDocAct, txtActCode, cmbActName,  optCash,    optCredit,   lblGrnNo,
                     txtGRNNo,  lblGrnDt,  DTPGRNDate, lblOrdNo,    TxtOrderNo, lblOrdDt,    DTPOrderDate,
                     lblBillNo, TxtBillNo, lblBillDt,  DTPBillDate, ChkUpStk,   TxtDispTrue, TxtDispDocNo};

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setFont(QFont(QStringLiteral("Verdana")));

    // The footer's charge captions: the company's for the kind, the ginning mill's fixed charges.
    std::optional<QPair<QString, QString>> captions;
    try {
        if (const auto c = FooterCaptions::read(g().cnSet, g().intCompId, lngDocId))
            captions = QPair<QString, QString>(c->fldCap3, c->fldCap4);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Captions) "));
    }
    m_footerBox = new PurchaseFooterBox(m_settings, Purchase::footerLabels(m_settings, captions), this);
    m_footerBox->setSource(
        [this] { return PurchaseLineCells::linesOf(*m_rows); },
        [this](const QList<Purchase::PurchaseLine>& lines) {
            PurchaseLineCells::writeLines(*m_rows, lines, m_settings.intRateDec);
        },
        [](double net) { return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1); });

    auto* foot = new QHBoxLayout;
    foot->addWidget(label(QStringLiteral("Narration"), txtRmk));
    foot->addWidget(txtRmk, 1);
    QHBoxLayout* buttons = m_frame->addButtons();
    // Labels for the goods of the purchase on screen, beside its Print.
    cmdLabel = FormButtons::make(QStringLiteral("Print La&bel"), QStringLiteral("cmdLabel"), this);
    buttons->insertWidget(buttons->indexOf(m_frame->print) + 1, cmdLabel);
    setTabOrder(m_frame->print, cmdLabel);
    setTabOrder(cmdLabel, m_frame->cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    fgExt = PurchaseExtraGrid::make(this);
    fgExt->setMaximumWidth(300);
    fgExt->setMaximumHeight(110);
    auto* below = new QHBoxLayout;
    below->addWidget(fgExt);
    below->addWidget(m_footerBox, 1);
    layout->addLayout(below);
    layout->addLayout(foot);
    layout->addLayout(buttons);

    // Enter walks the header as it reads, row by row, into the grid.
    const QList<QWidget*> chain{TxtDocPrefix, TxtDocNo,    DTPDate,      TxtDueDays, DTPDueDate, optCash,
                                optCredit,    TxtParty,    CmbParty,     txtActCode, cmbActName, TxtBillNo,
                                DTPBillDate,  txtGRNNo,    CmdGRN,       DTPGRNDate, TxtOrderNo, DTPOrderDate,
                                ChkUpStk,     TxtDispTrue, TxtDispDocNo, Fg};
    // Out of the grid, Enter goes through the footer's charges to the narration.
    QList<QWidget*> walk = chain;
    walk << m_footerBox->focusChain() << txtRmk << fgExt;
    for (int i = 1; i < walk.size(); ++i)
        setTabOrder(walk[i - 1], walk[i]);

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmPurNew::prefixLeft);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &FrmPurNew::numberLeft);
    connect(DTPDate, &QDateEdit::editingFinished, this, &FrmPurNew::dateLeft);
    // The due date stays when the purchase's date moves.
    m_due = new Entry::DueDateBoxes(DTPDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::KeepDueDate, this);
    connect(TxtParty, &QLineEdit::editingFinished, this, &FrmPurNew::partyCodeLeft);
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, &FrmPurNew::partyNameLeft);
    connect(txtActCode, &QLineEdit::editingFinished, this, &FrmPurNew::accountCodeLeft);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &FrmPurNew::accountNameLeft);
    connect(TxtBillNo, &QLineEdit::editingFinished, this, &FrmPurNew::billNumberLeft);
    connect(txtGRNNo, &QLineEdit::editingFinished, this, &FrmPurNew::grnLeft);
    connect(TxtOrderNo, &QLineEdit::editingFinished, this, &FrmPurNew::orderLeft);
    connect(CmdGRN, &QPushButton::clicked, this, &FrmPurNew::pickNotes);
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, &FrmPurNew::stepSeries);
    connect(m_frame->newButton, &QPushButton::clicked, this, [this] {
        if (Entry::takesTyping(m_state))
            return; // New starts from an idle window only
        prefixLeft();
        numberLeft();
    });
    connect(m_frame->save, &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] { saveDocument(true); });
    connect(m_frame->print, &QPushButton::clicked, this, &FrmPurNew::printDocument);
    connect(cmdLabel, &QPushButton::clicked, this, &FrmPurNew::printLabels);
    connect(m_frame->search, &QPushButton::clicked, this, &FrmPurNew::searchDocument);
    connect(m_frame->edit, &QPushButton::clicked, this, &FrmPurNew::editDocument);
    connect(m_frame->remove, &QPushButton::clicked, this, &FrmPurNew::deleteDocument);
    connect(m_frame->cancel, &QPushButton::clicked, this, &FrmPurNew::cancel);
    connect(m_frame->close, &QPushButton::clicked, this, &FrmPurNew::closeAsked);
}

void FrmPurNew::designGrid()
{
    QList<Documents::GridColumn> columns = PurchaseGrid::columns(m_settings, !BlnPurOrOrd);
    m_products = Entry::ItemLists::attachLists(
        columns,
        {PurchaseGrid::kProduct, PurchaseGrid::kUnit, PurchaseGrid::kTaxType, purNewInfoTitle(),
         QStringLiteral("(Populating combo) "), QStringLiteral("(Unit-1) ")},
        this);
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        Fg, columns, [this] { return Entry::takesTyping(m_state); },
        [this](int row, int col) {
            // A company that chooses products by code range: a key on the code opens the code
            // dialog instead of the editor, once the key has been handled; the key is typed nowhere.
            if (col == PurchaseGrid::kCode && m_settings.intCodeRange == 1) {
                TypeAhead::later(Fg, this, [this, row] { codeByRange(row); });
                return Documents::Refusal::silent();
            }
            return PurchaseColumnRules::keyRefusal(*m_rows, row, col);
        },
        this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    using namespace PurchaseGrid;
    m_delegate->setCheck([this](int row, int col, const QString& typed) {
        const Documents::Refusal refused = PurchaseColumnRules::entryRefusal(*m_rows, row, col, typed);
        return refused ? refused : stockRefusal(row, col, typed);
    });
    m_delegate->setColumnCheck(kUnit, [this](int r, int, const QString& t) { return checkUnit(r, t); });
    m_delegate->setColumnWriter(kUnit, [this](int r, int, const QString& t) { return writeUnit(r, t); });
    m_delegate->setColumnWriter(kTaxType,
                                [this](int r, int, const QString& t) { return writeTaxType(r, t); });
    m_delegate->setRowCheck(
        [this](int row) { return PurchaseColumnRules::rowRefusal(*m_rows, row, m_settings); });
    // Bound to the footer box: an editor committed while the window goes (the footer already gone)
    // starts nothing.
    connect(m_delegate, &Documents::GridDelegate::committed, m_footerBox, [this](int row, int col) {
        if (col != kCode && col != kProduct && col != kUnit && col != kTaxType)
            PurchaseColumnRules::afterEntry(*m_rows, row, col, m_settings,
                                            PurchaseFooterCalc::ratesOf(m_footerBox->footer()));
        m_footerBox->gridEdited();
    });
    // Enter walks a line from the code: a product taken goes on to the document quantity (the
    // received one when that is hidden), the received quantity to the rate, the exempted rate back
    // to the code of the same line; Enter on the name of a line without a product leaves the grid.
    Entry::GridWalk walk;
    walk.firstColumn = kCode;
    walk.jumps = {{kQty, kRate}, {kExumRate, kCode}};
    Entry::productThenQuantity(walk, kCode, kProduct, kDocQty);
    walk.endColumn = kProduct;
    walk.keyColumn = kProductId;
    m_gridEntry = new Entry::GridEntry(Fg, m_rows, m_delegate, walk, this);
    connect(m_gridEntry, &Entry::GridEntry::lineRemoved, m_footerBox, [this] { m_footerBox->gridEdited(); });
    Entry::ProductPick::Rules pick;
    pick.codeColumn = kCode;
    pick.nameColumn = kProduct;
    pick.codeNotFound = Entry::ItemLists::codeNotFound(false);
    pick.byName = [this](const QString& typed) {
        const Globals& s = g();
        return Entry::ItemLists::productByNameOrAdded(s.cnMaster, s.intCompId, s.intYearId, typed,
                                                      *m_products);
    };
    pick.fill = [this](int row, int col, qint64 prdId, const QString& typed) {
        fillProduct(row, col, prdId, typed);
    };
    pick.errorTitle = purNewInfoTitle();
    pick.codeStep = QStringLiteral("(Product code) ");
    pick.nameStep = QStringLiteral("(Selecting product-1) ");
    m_pick = new Entry::ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
}

void FrmPurNew::showVoucherFields(bool show)
{
    for (QWidget* w : m_voucherOnly)
        w->setVisible(show);
}

void FrmPurNew::populateLists()
{
    try {
        Entry::fillAccounts(CmbParty, g().cnMaster, g().intCompId, PurchaseHeaderStore::partyGroupTypes());
        Entry::fillAccounts(cmbActName, g().cnMaster, g().intCompId,
                            PurchaseHeaderStore::purchaseGroupTypes());
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Populating combo) "));
    }
}

void FrmPurNew::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c = Entry::frameControls(state, {BlnPurOrOrd, true, true});
    m_frame->applyToWindow(c);
    // An edit may move the document to another prefix and number.
    if (state == State::Editing) {
        TxtDocPrefix->setEnabled(true);
        TxtDocNo->setEnabled(true);
    }
    if (state != State::Editing)
        m_renumber = false;
    lockStockBox();
    Fg->setEnabled(c.grid);
    fgExt->setEnabled(c.grid); // a shown purchase's values can be read
    PurchaseExtraGrid::setTyping(fgExt, c.gridTyping);
    // Labels are printed from the saved purchase: one shown or being edited.
    cmdLabel->setEnabled(BlnPurOrOrd && lngTrnId > 0 && (state == State::Viewing || state == State::Editing));
    // An order is printed from the order reports, not the purchase's print dialog: Save & Print
    // would print nothing.
    if (!BlnPurOrOrd)
        m_frame->savePrint->setEnabled(false);
}

void FrmPurNew::SetDefaults()
{
    // Boxes closed and opened again here pass the focus on; that is no operator leaving the prefix
    // or number box, so no number is proposed and no document started meanwhile.
    const QScopedValueRollback<bool> resetting(m_resetting, true);
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    m_series = {};
    m_linked = false;
    m_addingParty = false;
    m_pick->clear();
    m_unit = {};
    m_rows->clearLines();
    m_footerBox->reset();
    JZFGLib01::ClearExtraFieldValues(fgExt);
    optCredit->setChecked(true);
    for (QLineEdit* box :
         {TxtDocNo, TxtDueDays, TxtParty, TxtBillNo, txtGRNNo, TxtOrderNo, TxtDispTrue, TxtDispDocNo, txtRmk})
        box->clear();
    for (QLineEdit* box : {TxtParty, txtGRNNo, TxtOrderNo})
        box->setProperty("Tag", QVariant());
    ChkUpStk->setChecked(false);
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    try {
        // The default purchase account.
        const Entry::FoundAccount a =
            Entry::accountById(s.cnMaster, s.intCompId, PurchaseHeaderStore::kDefaultPurchaseAccount, {});
        txtActCode->setText(a.code);
        cmbActName->setEditText(a.name);
        txtActCode->setProperty("Tag", QString::number(PurchaseHeaderStore::kDefaultPurchaseAccount));
        TxtDocPrefix->setText(Entry::latestPrefix(s.cnYear, m_kind, s.intCompId, s.intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Default) "));
    }
    const QDate work = Entry::workDate();
    {
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        for (QDateEdit* d : {DTPDate, DTPDueDate, DTPBillDate, DTPGRNDate, DTPOrderDate})
            d->setDate(work);
    }
    setState(State::Opened);
}

bool FrmPurNew::leaving() const
{
    return Entry::headerCheckSkipped(m_state, this);
}

void FrmPurNew::prefixLeft()
{
    if (m_resetting)
        return;
    // During an edit only another prefix proposes a number (passing through the box keeps it).
    if (m_state == State::Editing && TxtDocPrefix->text().trimmed().toUpper() == m_editPrefix.toUpper())
        return;
    if ((m_state != State::Opened && m_state != State::Editing) || Entry::focusLeft(this))
        return;
    m_series = {};
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return Entry::nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        purNewInfoTitle());
}

void FrmPurNew::numberLeft()
{
    if (m_resetting)
        return;
    if (m_state == State::Editing) {
        if (!FormButtons::focusGoesToLeaving() && !Entry::focusLeft(this))
            editedNumberLeft();
        return;
    }
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || Entry::focusLeft(this) ||
        TxtDocNo->text().trimmed().isEmpty())
        return;
    try {
        qint64 id = 0;
        const Entry::NumberState state =
            Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId, TxtDocPrefix->text(),
                               TxtDocNo->text().toLongLong(), &id);
        if (state == Entry::NumberState::Used) {
            showDocument(id);
            return;
        }
        if (state != Entry::NumberState::Free) {
            // Another kind's document of the series: its number never starts a second one.
            m_frame->refuseUsedNumber(purNewInfoTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle());
        return;
    }
    m_rows->clearLines();
    m_footerBox->reset();
    JZFGLib01::ClearExtraFieldValues(fgExt);
    setState(State::Entering);
    // The grid is entered at the first line's code.
    m_gridEntry->toFirstLine();
    TypeAhead::focusLater(DTPDate);
}

void FrmPurNew::editedNumberLeft()
{
    m_renumber = false;
    const QString typed = TxtDocNo->text().trimmed();
    if (TxtDocPrefix->text().trimmed().toUpper() == m_editPrefix.toUpper() &&
        typed.toLongLong() == m_editNumber)
        return;
    if (typed.isEmpty() || typed.toLongLong() <= 0) {
        restoreNumber();
        return;
    }
    try {
        qint64 id = 0;
        const Entry::NumberState state = Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId,
                                                            TxtDocPrefix->text(), typed.toLongLong(), &id);
        if (state == Entry::NumberState::Used && id != lngTrnId) {
            // Another document of the kind: shown once the changes are given up; otherwise the
            // edit goes on under its own number. It is never saved over that number.
            if (discardAgreed()) {
                showDocument(id);
                return;
            }
            restoreNumber();
            Entry::stayIn(TxtDocNo);
            return;
        }
        if (state != Entry::NumberState::Free) {
            restoreNumber();
            m_frame->refuseUsedNumber(purNewInfoTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle());
        restoreNumber();
        return;
    }
    if (Msg::show(QStringLiteral("Do you want to modify the document number?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation question"), Msg::Buttons::YesNo) == Msg::Answer::Yes)
        m_renumber = true;
    else
        restoreNumber();
}

void FrmPurNew::restoreNumber()
{
    TxtDocPrefix->setText(m_editPrefix);
    TxtDocNo->setText(QString::number(m_editNumber));
}

void FrmPurNew::dateLeft()
{
    if (Entry::keepInYear(DTPDate, this))
        m_due->dateMoved();
}

void FrmPurNew::partyCodeLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        const PurchaseHeaderStore::Check c = PurchaseHeaderStore::byCode(
            s.cnMaster, s.intCompId, TxtParty->text(), PurchaseHeaderStore::partyGroupTypes());
        if (Entry::applyCodeCheck(c, TxtParty, CmbParty) && c.account.actId > 0)
            m_addingParty = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Party code) "));
    }
}

void FrmPurNew::partyNameLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    const QString name = CmbParty->currentText();
    try {
        const PurchaseHeaderStore::Check c = PurchaseHeaderStore::partyByName(s.cnMaster, s.intCompId, name);
        if (c.next == PurchaseHeaderStore::Check::Next::Accept) {
            Entry::takeNamedAccount(c, TxtParty);
            if (c.account.actId <= 0) {
                m_addingParty = false;
                return;
            }
            // A party added from here joins the list under the name typed, in upper case.
            if (m_addingParty && CmbParty->findData(c.account.actId) < 0)
                CmbParty->addItem(name.trimmed().toUpper());
            m_addingParty = false;
        } else {
            m_addingParty = Entry::offerToAddParty(c, TxtParty, CmbParty, AccountStore::kCreditorsGroupId);
        }
        m_due->takeDays(c.account.dueDays);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Select party-2) "));
    }
}

void FrmPurNew::accountCodeLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        Entry::applyCodeCheck(PurchaseHeaderStore::byCode(s.cnMaster, s.intCompId, txtActCode->text(),
                                                          PurchaseHeaderStore::purchaseGroupTypes()),
                              txtActCode, cmbActName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Account code) "));
    }
}

void FrmPurNew::accountNameLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        Entry::applyNameCheck(
            PurchaseHeaderStore::purchaseAccountByName(s.cnMaster, s.intCompId, cmbActName->currentText()),
            txtActCode, cmbActName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Account select) "));
    }
}

void FrmPurNew::billNumberLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        const QString at = PurchaseHeaderStore::billNumberTakenAt(s.cnYear, s.intCompId, s.intYearId,
                                                                  TxtParty->property("Tag").toLongLong(),
                                                                  TxtBillNo->text(), lngTrnId);
        if (!at.isEmpty()) {
            Msg::show(PurchaseHeaderStore::billNumberTakenMessage(at), Msg::Icon::Information,
                      QString(PurchaseHeaderStore::kControlTitle));
            Entry::stayIn(TxtBillNo);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Bill No) "));
    }
}

PurchaseImport::Context FrmPurNew::importContext() const
{
    const Globals& s = g();
    PurchaseImport::Context ctx;
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    ctx.date = DTPDate->date();
    ctx.settings = m_settings;
    ctx.purchaseRate = [date = ctx.date, party = TxtParty->property("Tag").toLongLong()](qint64 prdId) {
        qint64 partyId = party;
        return mdlRptFun::GetProductRate(date, prdId, partyId, mdlRptFun::PurchaseRate);
    };
    return ctx;
}

void FrmPurNew::takeLines(const QList<QStringList>& lines)
{
    m_pick->clear();
    m_rows->clearLines();
    for (const QStringList& l : lines)
        m_rows->appendLine(l);
    m_footerBox->gridEdited();
}

void FrmPurNew::takeParty(qint64 actId)
{
    const Entry::FoundAccount a = Entry::accountById(g().cnMaster, g().intCompId, actId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", QString::number(actId));
    CmbParty->setEditText(a.name);
}

void FrmPurNew::lockStockBox()
{
    const bool fromNotes = m_linked || txtGRNNo->property("Tag").toLongLong() > 0;
    if (fromNotes && Entry::takesTyping(m_state))
        ChkUpStk->setChecked(true);
    ChkUpStk->setEnabled(Entry::takesTyping(m_state) && !fromNotes);
}

void FrmPurNew::grnLeft()
{
    if (leaving() || !BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const QString typed = txtGRNNo->text();
    const qint64 tagged = txtGRNNo->property("Tag").toLongLong();
    try {
        const PurchaseImport::Note n =
            typed.trimmed().isEmpty()
                ? PurchaseImport::Note{}
                : PurchaseImport::findNote(s.cnYear, s.intCompId, s.intYearId,
                                           m_state == State::Editing ? lngTrnId : 0, typed);
        if (n.state == PurchaseImport::Found::None) {
            // No such note: the text is kept as the party's own reference.
            txtGRNNo->setProperty("Tag", QVariant());
            lockStockBox();
            return;
        }
        if (n.noteId == tagged)
            return; // the note already taken: passing through the box keeps its lines as edited
        if (n.state == PurchaseImport::Found::Used) {
            Msg::show(QString(PurchaseImport::kNoteUsed), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            Entry::stayIn(txtGRNNo);
            return;
        }
        const qint64 party = TxtParty->property("Tag").toLongLong();
        if (party > 0 && party != n.partyId &&
            Msg::show(
                QStringLiteral("This GRN no. is not of selected party. Do you want to copy and change the "
                               "party name."),
                Msg::Icon::Question, QString(), Msg::Buttons::YesNo) != Msg::Answer::Yes) {
            txtGRNNo->setProperty("Tag", QVariant());
            lockStockBox();
            return;
        }
        const QList<QStringList> lines =
            PurchaseImport::noteLines(s.cnYear, s.cnMaster, n.noteId, importContext());
        takeParty(n.partyId);
        if (n.date.isValid())
            DTPGRNDate->setDate(n.date);
        if (n.orderDate.isValid())
            DTPOrderDate->setDate(n.orderDate);
        TxtOrderNo->setText(n.orderNo);
        txtGRNNo->setProperty("Tag", QString::number(n.noteId));
        takeLines(lines);
        lockStockBox();
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Reading GRN) "));
    }
}

void FrmPurNew::pickNotes()
{
    if (!BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // The close box and Cancel pick nothing: the lines stay as they are.
    const QList<qint64> picked = Entry::pickPending(this, TxtParty->property("Tag").toLongLong(), CmbParty,
                                                    false, PurchaseImport::kNoteKind);
    if (picked.isEmpty())
        return;
    try {
        const QList<QStringList> lines =
            PurchaseImport::pickedLines(s.cnYear, s.cnMaster, picked, importContext());
        // The picked notes replace a typed order or note.
        TxtOrderNo->setProperty("Tag", QVariant());
        txtGRNNo->setProperty("Tag", QVariant());
        m_linked = true;
        takeLines(lines);
        lockStockBox();
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(From GRN) "));
    }
}

void FrmPurNew::orderLeft()
{
    if (leaving() || !BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    Entry::OrderImport import;
    import.numberBox = TxtOrderNo;
    import.find = [&s](const QString& typed) {
        return PurchaseImport::findOrder(s.cnYear, s.intCompId, s.intYearId, typed);
};
import.lines = [&s, ctx = importContext() ](qint64 orderId) {
    return PurchaseImport::orderLines(s.cnYear, s.cnMaster, orderId, ctx);
}
;
import.party = TxtParty->property("Tag").toLongLong();
import.holdsOtherLines = m_linked || txtGRNNo->property("Tag").toLongLong() > 0;
import.replaceQuestion = QStringLiteral("Records are imported from GRN.\nDo you want to remove those records "
                                        "and add new records from Sales Order.");
import.keepTaken = true;
import.errorTitle = purNewInfoTitle();
import.errorLead = QStringLiteral("(Order No.) ");
const std::optional<Entry::TakenOrder> taken = Entry::importOrder(import);
if (!taken)
    return;
const PurchaseImport::Order& o = taken->order;
if (MdlMisc::IsAccountOfGroupType(s.cnMaster, o.partyId, QStringLiteral("'CASH'")))
    optCash->setChecked(true);
takeParty(o.partyId);
if (o.date.isValid())
    DTPOrderDate->setDate(o.date);
m_linked = false;
txtGRNNo->setProperty("Tag", QVariant());
takeLines(taken->lines);
QList<QPair<int, double>> rates{{Documents::FooterEdited::DiscRate, o.discRate},
                                {Documents::FooterEdited::AddOtherRate, o.aoRate},
                                {Documents::FooterEdited::LessOtherRate, o.loRate}};
if (m_settings.intTaxPlace != 2)
    rates << qMakePair(int(Documents::FooterEdited::TaxRate), o.sTaxRate);
m_footerBox->takeRates(rates);
lockStockBox();
}

void FrmPurNew::cancel()
{
    SetDefaults();
    TxtDocPrefix->setFocus();
}

PurchaseSave::Document FrmPurNew::documentValue() const
{
    PurchaseSave::Document d;
    d.docId = lngDocId;
    d.settings = m_settings;
    d.spId = m_state == State::Editing ? lngTrnId : 0;
    d.loaded = m_loaded;
    d.renumber = m_state == State::Editing && m_renumber;
    PurchaseSave::Header& h = d.header;
    h.prefix = TxtDocPrefix->text();
    h.docNo = TxtDocNo->text().toLongLong();
    h.date = DTPDate->date();
    h.dueDays = TxtDueDays->text();
    h.dueDate = DTPDueDate->date();
    h.cash = optCash->isChecked();
    h.partyId = TxtParty->property("Tag").toLongLong();
    h.partyName = CmbParty->currentText();
    h.accountId = txtActCode->property("Tag").toLongLong();
    h.grnNo = txtGRNNo->text();
    h.grnId = txtGRNNo->property("Tag").toLongLong();
    h.grnDate = DTPGRNDate->date();
    h.orderNo = TxtOrderNo->text();
    h.orderId = TxtOrderNo->property("Tag").toLongLong();
    h.orderDate = DTPOrderDate->date();
    h.billNo = TxtBillNo->text();
    h.billDate = DTPBillDate->date();
    h.dispThrough = TxtDispTrue->text();
    h.dispDocNo = TxtDispDocNo->text();
    h.noStockUpdate = ChkUpStk->isChecked();
    h.narration = txtRmk->text();
    d.lines = m_rows->lines();
    d.footer = m_footerBox->saveFooter();
    d.extraFields = PurchaseExtraGrid::values(fgExt);
    return d;
}

void FrmPurNew::saveDocument(bool print)
{
    if (!Entry::takesTyping(m_state) || (print && !BlnPurOrOrd))
        return;
    // A figure typed into the grid's editor counts.
    Fg->setFocus();
    const Globals& s = g();
    const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, DTPDate->date());
    if (kept != DTPDate->date())
        DTPDate->setDate(kept);
    PurchaseSave::Document doc = documentValue();
    const Documents::Refusal refused =
        PurchaseSaveChecks::check(s.cnYear, Entry::sessionContext(), doc, txtActCode->isVisible());
    if (refused) {
        RefusalBox::show(refused, this);
        return;
    }
    const PurchaseSave::Result r =
        BlnPurOrOrd ? PurchaseSave::save({s.cnYear, s.cnMaster, s.cnSet}, doc, Entry::sessionContext(),
                                         [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); })
                    : PurchaseOrderSave::save({s.cnYear, s.cnMaster, s.cnSet}, doc, Entry::sessionContext());
    if (r.outcome != PurchaseSave::Outcome::Saved) {
        if (r.outcome == PurchaseSave::Outcome::Refused)
            RefusalBox::show(r.refusal);
        return; // what was typed stays for another try
    }
    g().varLastDocDate = doc.header.date;
    if (print)
        RptSalesBill::showFor(int(lngDocId), r.spId, this);
    // Idle again: the number box empty, the prefix box proposing the next number when left.
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void FrmPurNew::printDocument()
{
    if (lngTrnId > 0 && BlnPurOrOrd)
        RptSalesBill::showFor(int(lngDocId), lngTrnId, this);
}

void FrmPurNew::printLabels()
{
    if (lngTrnId > 0 && BlnPurOrOrd)
        frmLabel::open(lngTrnId, this);
}

void FrmPurNew::codeByRange(int row)
{
    using namespace PurchaseGrid;
    if (row < 0 || row >= m_rows->rowCount() || !Entry::takesTyping(m_state))
        return;
    const frmPrefixCode::Outcome found =
        frmPrefixCode::ask(m_rows->text(row, kCode).trimmed(), qint64(m_rows->number(row, kProductId)), this);
    switch (frmPrefixCode::lineAction(found)) {
    case frmPrefixCode::LineAction::Remove:
        m_gridEntry->removeLine(row);
        break;
    case frmPrefixCode::LineAction::Fill: {
        try {
            PurchaseProductStore::fill(productContext(), *m_rows, row, kCode, found.gFGPrdId,
                                       PurchaseProductStore::Way::CodeRange, found.lineCode);
        } catch (const db::DbError& e) {
            FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Product code) "));
        }
        m_footerBox->gridEdited();
        // On to the document quantity, or the received one where that is hidden.
        const int next = m_rows->column(kDocQty).hidden() ? kQty : kDocQty;
        Fg->setCurrentIndex(m_rows->index(row, next));
        break;
    }
    case frmPrefixCode::LineAction::Leave:
        break;
    }
    Fg->setFocus();
}

void FrmPurNew::showDocument(qint64 id)
{
    const Globals& s = g();
    PurchaseLoad::Shown shown;
    try {
        shown = PurchaseLoad::load({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), lngDocId,
                                   m_settings, id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Display voucher: "));
        return;
    }
    if (!shown.found) {
        SetDefaults();
        return;
    }
    const PurchaseSave::Document& d = shown.doc;
    const PurchaseSave::Header& h = d.header;
    m_series = {}; // a document reached another way; the series keys reopen it where it is
    lngTrnId = id;
    m_loaded = d.loaded;
    TxtDocPrefix->setText(h.prefix);
    TxtDocNo->setText(QString::number(h.docNo));
    {
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        DTPDate->setDate(h.date);
        DTPDueDate->setDate(h.dueDate);
        DTPBillDate->setDate(h.billDate.isValid() ? h.billDate : h.date);
        DTPGRNDate->setDate(h.grnDate.isValid() ? h.grnDate : h.date);
        DTPOrderDate->setDate(h.orderDate.isValid() ? h.orderDate : h.date);
    }
    TxtDueDays->setText(h.dueDays);
    (h.cash ? optCash : optCredit)->setChecked(true);
    TxtParty->setText(shown.partyCode);
    TxtParty->setProperty("Tag", QString::number(h.partyId));
    CmbParty->setEditText(shown.partyName);
    txtActCode->setText(shown.accountCode);
    txtActCode->setProperty("Tag", QString::number(h.accountId));
    cmbActName->setEditText(shown.accountName);
    TxtBillNo->setText(h.billNo);
    txtGRNNo->setText(h.grnNo);
    txtGRNNo->setProperty("Tag", h.grnId > 0 ? QVariant(QString::number(h.grnId)) : QVariant());
    TxtOrderNo->setText(h.orderNo);
    TxtOrderNo->setProperty("Tag", h.orderId > 0 ? QVariant(QString::number(h.orderId)) : QVariant());
    ChkUpStk->setChecked(h.noStockUpdate);
    TxtDispTrue->setText(h.dispThrough);
    TxtDispDocNo->setText(h.dispDocNo);
    txtRmk->setText(h.narration);
    m_rows->clearLines();
    m_linked = false;
    for (const QStringList& l : d.lines) {
        m_rows->appendLine(l);
        m_linked = m_linked || PurchaseColumns::cell(l, PurchaseGrid::kGrnId) > 0;
    }
    m_footerBox->showSaved(d.footer);
    PurchaseExtraGrid::show(fgExt, d.extraFields);
    setState(State::Viewing);
    if (shown.otherSetting)
        Msg::show(PurchaseLoad::otherSettingMessage(), Msg::Icon::Information,
                  QString(PurchaseLoad::kOtherSettingTitle));
}

void FrmPurNew::searchDocument()
{
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // In order mode the document list shows the window's orders ("Search for Voucher", party read
    // from Act1Id as this window saves it); the order forms' own list reads ActId instead.
    const Entry::Search search{BlnPurOrOrd ? DocumentSearch::Table::Documents : DocumentSearch::Table::Orders,
                               false,
                               lngDocId,
                               s.intCompId,
                               s.intYearId,
                               lngTrnId};
    const auto show = [this](qint64 id) {
        showDocument(id);
        return lngTrnId == id;
    };
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search, show, [this] { SetDefaults(); }, {TxtDocPrefix, TxtDocNo}, this);
}

void FrmPurNew::stepSeries(Entry::Direction direction)
{
    if (m_state == State::Editing) {
        if (!discardAgreed())
            return;
        // The series opens at the document that was being edited, under its own number.
        const QString prefix = m_editPrefix;
        const qint64 number = m_editNumber;
        SetDefaults();
        TxtDocPrefix->setText(prefix);
        TxtDocNo->setText(QString::number(number));
    } else if (m_state == State::Entering) {
        if (!discardAgreed())
            return;
        const QString prefix = TxtDocPrefix->text();
        SetDefaults();
        TxtDocPrefix->setText(prefix);
    }
    const Globals& s = g();
    const std::optional<Entry::Step> found =
        Entry::stepAt(m_series, s.cnYear, m_kind, s.intCompId, s.intYearId, TxtDocPrefix->text(), direction,
                      TxtDocNo->text().toLongLong(), purNewInfoTitle(),
                      direction == Entry::Direction::Next ? QStringLiteral("(Displaying) ")
                                                          : QStringLiteral("(Search by click-down) "));
    if (!found)
        return;
    // The document shown keeps the series open.
    m_frame->showStep(
        *found,
        [this](qint64 id) {
            const Entry::Series open = m_series;
            showDocument(id);
            m_series = open;
        },
        [this] { SetDefaults(); });
}

bool FrmPurNew::discardAgreed()
{
    return Msg::show(
               QStringLiteral("The changes to this document are not saved. Do you want to discard them?"),
               Msg::Icon::Question, QStringLiteral("Confirmation question"),
               Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

bool FrmPurNew::orderTaken(bool deleting)
{
    // Told before the password; the save and the delete ask again under their lock.
    if (BlnPurOrOrd)
        return false;
    try {
        const Documents::Refusal r =
            OrderGuard::refusal(g().cnYear, Purchase::kPurchaseOrder, lngTrnId,
                                deleting ? OrderGuard::Change::Delete : OrderGuard::Change::Edit);
        if (!r)
            return false;
        RefusalBox::show(r, this);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QString(Purchase::kInformativeTitle));
    }
    return true;
}

void FrmPurNew::editDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(false))
        return;
    if (!Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle(), DTPDate->date()))
        return;
    m_editPrefix = TxtDocPrefix->text().trimmed();
    m_editNumber = TxtDocNo->text().toLongLong();
    m_series = {};
    setState(State::Editing);
    DTPDate->setFocus();
}

void FrmPurNew::deleteDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(true))
        return;
    // A purchase whose batches later issues use cannot go: told before the question, not after
    // the operator agreed. The delete checks again inside its transaction.
    if (BlnPurOrOrd) {
        const Documents::Refusal used = PurchaseLoad::batchesInUse(g().cnYear, Entry::sessionContext(),
                                                                   lngDocId, lngTrnId, DTPDate->date());
        if (used.refused()) {
            RefusalBox::show(used);
            return;
        }
    }
    if (!Entry::confirmChange(Entry::Change::Delete, QStringLiteral("Are you sure to delete the bill?"),
                              QString(), DTPDate->date()))
        return;
    const Globals& s = g();
    const Entry::Connections cn{s.cnYear, s.cnMaster, s.cnSet};
    const Entry::DeleteResult r =
        BlnPurOrOrd ? PurchaseLoad::remove(cn, Entry::sessionContext(), lngDocId, lngTrnId, m_loaded)
                    : PurchaseOrderSave::remove(cn, Entry::sessionContext(), lngTrnId, m_loaded);
    if (!r.deleted) {
        // Nothing was removed: the document stays on screen.
        Msg::show(r.refusal.text, Msg::Icon::Information, r.refusal.title);
        return;
    }
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void FrmPurNew::closeAsked()
{
    m_frame->closeWhenConfirmed();
}

void FrmPurNew::fillProduct(int row, int col, qint64 prdId, const QString& typed)
{
    const bool byCode = col == PurchaseGrid::kCode;
    try {
        PurchaseProductStore::fill(
            productContext(), *m_rows, row, col, prdId,
            byCode ? PurchaseProductStore::Way::Code : PurchaseProductStore::Way::EnterName, typed);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(),
                           byCode ? QStringLiteral("(Product code) ")
                                  : QStringLiteral("(Selecting product-1) "));
    }
}

Documents::Refusal FrmPurNew::checkUnit(int row, const QString& typed)
{
    m_unit = {};
    if (typed.trimmed().isEmpty())
        return Documents::Refusal::none();
    try {
        const qint64 id = Entry::ItemLists::unitIdByName(g().cnMaster, typed);
        if (id <= 0)
            return Documents::Refusal::info(QString(Entry::ItemLists::kUnitNotFound) + QLatin1Char('\n') +
                                                typed,
                                            QStringLiteral("Informative message"));
        m_unit = {row, id};
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(), QStringLiteral("(Unit-2) "));
        return Documents::Refusal::silent();
    }
    return Documents::Refusal::none();
}

bool FrmPurNew::writeUnit(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    const bool found = m_unit.row == row && m_unit.id > 0;
    m_rows->setText(row, PurchaseGrid::kUnit, found ? typed.trimmed() : QString());
    m_rows->setText(row, PurchaseGrid::kUnitId, found ? QString::number(m_unit.id) : QString());
    m_unit = {};
    return true;
}

bool FrmPurNew::writeTaxType(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    if (const Entry::ItemLists::TaxType* t = Entry::ItemLists::taxTypeNamed(typed)) {
        m_rows->setText(row, PurchaseGrid::kTaxType, QString::fromLatin1(t->text));
        m_rows->setText(row, PurchaseGrid::kTaxTypeId, QString::number(t->code));
    }
    return true;
}

PurchaseProductStore::Context FrmPurNew::productContext() const
{
    const Globals& s = g();
    PurchaseProductStore::Context ctx;
    ctx.date = DTPDate->date();
    ctx.partyId = TxtParty->property("Tag").toLongLong();
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    ctx.docId = lngDocId;
    ctx.settings = m_settings;
    ctx.footer = PurchaseFooterCalc::ratesOf(m_footerBox->footer());
    ctx.cnMaster = s.cnMaster;
    ctx.cnYear = s.cnYear;
    return ctx;
}

Documents::Refusal FrmPurNew::stockRefusal(int row, int col, const QString& typed)
{
    try {
        return PurchaseProductStore::stockRefusal(productContext(), *m_rows, row, col, typed,
                                                  m_state == State::Editing ? lngTrnId : 0, g().intLocId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, purNewInfoTitle(),
                           col == PurchaseGrid::kExumRate ? QStringLiteral("(Exempt rate) ")
                                                          : QStringLiteral("(Validating 4th Part) "));
        return Documents::Refusal::silent();
    }
}
