// The purchase document window's layout: its header boxes, footer and buttons, the item grid laid
// out from the settings with its checks, writers and Enter walk, and the lists it offers.
#include "FrmPurNew.h"

#include "DocumentFrame.h"
#include "DueDateBoxes.h"
#include "FooterCaptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "MdlMisc.h"
#include "ProductPick.h"
#include "PurchaseColumnRules.h"
#include "PurchaseExtraGrid.h"
#include "PurchaseFooterBox.h"
#include "PurchaseGrid.h"
#include "PurchaseHeaderStore.h"
#include "PurchaseLineCells.h"
#include "TypeAhead.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

// Puts the window together. buildControls creates the header, footer and buttons and ties their
// signals to the handlers; designGrid then binds the item grid, its checks and its Enter walk.
// That order is needed, because designGrid works on Fg and m_footerBox, while the footer's
// callbacks reach for m_rows only when they are called, and designGrid is what sets it.
// populateLists fills the party and account lists, and showVoucherFields shows or hides the boxes
// collected in m_voucherOnly.
void FrmPurNew::buildControls()
{
    auto* header = new QGridLayout;
    // Makes a caption whose buddy is the given box, so that Alt with the letter after "&" jumps to
    // the box. The object name is set only for captions that pass one.
    auto label = [this](const QString& text, QWidget* buddy, const QString& name = QString()) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        if (!name.isEmpty())
            l->setObjectName(name);
        return l;
    };
    m_frame = new Entry::DocumentFrame(this);
    // The prefix and number boxes are made by the frame; these members are second pointers to the
    // same widgets, so the handlers and the frame work on one pair.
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
    // The name list spans five columns, 4 to 8, and so ends flush with the due date above it.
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
    // The note number and its "..." button share one cell through a small layout of their own,
    // which keeps the columns in line with the rows above.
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
    // Columns 4 and 8 alone take up extra width; the others keep the size their boxes need.
    header->setColumnStretch(4, 1);
    header->setColumnStretch(8, 1);
    // showVoucherFields goes by this list alone. A box added for purchases only has to be entered
    // here together with its caption, or it stays visible on the purchase order.
    m_voucherOnly = {CmdGRN,    LblDocAct, txtActCode, cmbActName,  optCash,    optCredit,   lblGrnNo,
                     txtGRNNo,  lblGrnDt,  DTPGRNDate, lblOrdNo,    TxtOrderNo, lblOrdDt,    DTPOrderDate,
                     lblBillNo, TxtBillNo, lblBillDt,  DTPBillDate, ChkUpStk,   TxtDispTrue, TxtDispDocNo};

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setFont(QFont(QStringLiteral("Verdana")));

    // The footer's charge captions: the company's for the kind, the ginning mill's fixed charges.
    std::optional<QPair<QString, QString>> captions;
    try {
        // Without a captions record the optional stays empty and footerLabels is called without
        // captions.
        if (const auto c = FooterCaptions::read(g().cnSet, g().intCompId, lngDocId))
            captions = QPair<QString, QString>(c->fldCap3, c->fldCap4);
    } catch (const db::DbError& e) {
        // A failed read is reported and the window is built all the same, with no captions handed
        // to the footer.
        FormErrors::report(e, infoTitle(), QStringLiteral("(Captions) "));
    }
    m_footerBox = new PurchaseFooterBox(m_settings, Purchase::footerLabels(m_settings, captions), this);
    // The footer keeps no lines of its own here. It gets one function that reads them from the
    // grid, one that writes worked-out lines back with the rate decimals of the settings, and one
    // that rounds the net amount for the company.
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
    // The place is looked up from the Print button, so the label button stays beside it if the
    // frame's row of buttons changes.
    buttons->insertWidget(buttons->indexOf(m_frame->print) + 1, cmdLabel);
    // A widget added late would come last in the tab order; these two calls put it between Print
    // and Cancel.
    setTabOrder(m_frame->print, cmdLabel);
    setTabOrder(cmdLabel, m_frame->cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    // The grid has the only stretch factor in the column, so it takes the extra height when the
    // window grows.
    layout->addWidget(Fg, 1);
    fgExt = PurchaseExtraGrid::make(this);
    // The size limits keep the extra fields a small block, leaving the rest of the row to the
    // footer.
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
    // The footer supplies its own boxes in order, so a charge box added there joins the walk
    // without a change here.
    walk << m_footerBox->focusChain() << txtRmk << fgExt;
    // Each call places one widget after the one before it, so the pairs have to be set from front
    // to back.
    for (int i = 1; i < walk.size(); ++i)
        setTabOrder(walk[i - 1], walk[i]);

    // editingFinished comes on Enter and on loss of focus but not when code sets the text, so
    // filling the boxes from a document or an import does not set off these handlers.
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmPurNew::prefixLeft);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &FrmPurNew::numberLeft);
    connect(DTPDate, &QDateEdit::editingFinished, this, &FrmPurNew::dateLeft);
    // The due date stays when the purchase's date moves.
    m_due = new Entry::DueDateBoxes(DTPDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::KeepDueDate, this);
    connect(TxtParty, &QLineEdit::editingFinished, this, &FrmPurNew::partyCodeLeft);
    // A combo box has no editingFinished of its own; the signal comes from the line edit inside
    // it, so both lists have to be editable.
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
        // New repeats what leaving the two boxes does. The prefix goes first because it proposes
        // the number, and numberLeft does nothing while the number box is empty.
        prefixLeft();
        numberLeft();
    });
    // The lambdas keep the button's checked flag from being passed on as the print argument of
    // saveDocument.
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

// Works in a fixed order: the columns are described, the lists are attached to them, and only then
// is the grid bound and given its checks, walk and product pick.
void FrmPurNew::designGrid()
{
    // The second argument is true for the purchase order, so the layout can differ between the
    // order and the purchase.
    QList<Documents::GridColumn> columns = PurchaseGrid::columns(m_settings, !BlnPurOrOrd);
    // Called before the grid is bound, while the column descriptions can still take their lists.
    // The product model it returns is kept for the search by name further down.
    m_products = Entry::ItemLists::attachLists(
        columns,
        {PurchaseGrid::kProduct, PurchaseGrid::kUnit, PurchaseGrid::kTaxType, infoTitle(),
         QStringLiteral("(Populating combo) "), QStringLiteral("(Unit-1) ")},
        this);
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        Fg, columns, [this] { return Entry::takesTyping(m_state); },
        [this](int row, int col) {
            // A company that chooses products by code range: a key on the code opens the code
            // dialog instead of the editor, once the key has been handled; the key is typed nowhere.
            if (col == PurchaseGrid::kCode && m_settings.intCodeRange == 1) {
                // The row is captured by value, so the dialog opens for the line the key was
                // pressed on; codeByRange checks again that the line still exists.
                TypeAhead::later(Fg, this, [this, row] { codeByRange(row); });
                // Refusing silently keeps the editor shut without a message.
                return Documents::Refusal::silent();
            }
            return PurchaseColumnRules::keyRefusal(*m_rows, row, col);
        },
        this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    using namespace PurchaseGrid;
    m_delegate->setCheck([this](int row, int col, const QString& typed) {
        // The column rules come first, and the stock check, which may read the database, is made
        // only for an entry they accept.
        const Documents::Refusal refused = PurchaseColumnRules::entryRefusal(*m_rows, row, col, typed);
        return refused ? refused : stockRefusal(row, col, typed);
    });
    // The check and the writer of the unit belong together: writeUnit writes only what checkUnit
    // found for the same row, so one without the other would leave the unit empty.
    m_delegate->setColumnCheck(kUnit, [this](int r, int, const QString& t) { return checkUnit(r, t); });
    m_delegate->setColumnWriter(kUnit, [this](int r, int, const QString& t) { return writeUnit(r, t); });
    m_delegate->setColumnWriter(kTaxType,
                                [this](int r, int, const QString& t) { return writeTaxType(r, t); });
    m_delegate->setRowCheck(
        [this](int row) { return PurchaseColumnRules::rowRefusal(*m_rows, row, m_settings); });
    // Bound to the footer box: an editor committed while the window goes (the footer already gone)
    // starts nothing.
    connect(m_delegate, &Documents::GridDelegate::committed, m_footerBox, [this](int row, int col) {
        // These four columns are filled by the product pick or by their own writers, so the
        // calculation after an entry is skipped for them. The footer is still worked out again,
        // since a new product can change the amounts.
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
    // Each pair is a column left and the column entered next: from kQty to kRate, and from
    // kExumRate back to kCode.
    walk.jumps = {{kQty, kRate}, {kExumRate, kCode}};
    Entry::productThenQuantity(walk, kCode, kProduct, kDocQty);
    walk.endColumn = kProduct;
    // The hidden id, not the text of the name, tells whether the line has a product, so a name
    // typed but not taken does not count.
    walk.keyColumn = kProductId;
    m_gridEntry = new Entry::GridEntry(Fg, m_rows, m_delegate, walk, this);
    // Taking a line away is not a committed entry, so without this connection the totals would
    // still include the removed line.
    connect(m_gridEntry, &Entry::GridEntry::lineRemoved, m_footerBox, [this] { m_footerBox->gridEdited(); });
    Entry::ProductPick::Rules pick;
    pick.codeColumn = kCode;
    pick.nameColumn = kProduct;
    pick.codeNotFound = Entry::ItemLists::codeNotFound(false);
    // The model is passed by reference to the search by name, so a product added to the master on
    // request can be offered in this window's list as well.
    pick.byName = [this](const QString& typed) {
        const Globals& s = g();
        return Entry::ItemLists::productByNameOrAdded(s.cnMaster, s.intCompId, s.intYearId, typed,
                                                      *m_products);
    };
    // The pick only finds the product; the writing goes through fillProduct, which also reports
    // its database errors.
    pick.fill = [this](int row, int col, qint64 prdId, const QString& typed) {
        fillProduct(row, col, prdId, typed);
    };
    pick.errorTitle = infoTitle();
    pick.codeStep = QStringLiteral("(Product code) ");
    pick.nameStep = QStringLiteral("(Selecting product-1) ");
    // Made last, because it needs the entry object, the rows and the delegate. The rules are moved
    // into it, so pick must not be used after this line.
    m_pick = new Entry::ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
}

void FrmPurNew::showVoucherFields(bool show)
{
    // Hidden widgets give up their space in the layout, so on the purchase order the header closes
    // up around the boxes that remain.
    for (QWidget* w : m_voucherOnly)
        w->setVisible(show);
}

void FrmPurNew::populateLists()
{
    try {
        // Both lists share one try block. If the party list fails, the account list is not read
        // either; the error is shown and the window goes on with what it has.
        Entry::fillAccounts(CmbParty, g().cnMaster, g().intCompId, PurchaseHeaderStore::partyGroupTypes());
        Entry::fillAccounts(cmbActName, g().cnMaster, g().intCompId,
                            PurchaseHeaderStore::purchaseGroupTypes());
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Populating combo) "));
    }
}
