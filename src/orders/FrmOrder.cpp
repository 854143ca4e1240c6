/*
 * Runs one entry window for six kinds of order document, with a variant record deciding the boxes,
 * columns and footer each kind gets. The constructor builds controls and grid, then the window
 * moves between states: Opened (a number is awaited), Entering, Viewing and Editing, with setState
 * switching the controls to match. Leaving the number box either shows the saved document or
 * starts a new one, grid entries flow through the line calculation into m_footer and from there to
 * the labels, and a save gathers the screen into one Challan record. That record goes to
 * OrderStore for the quotation and to ChallanStore for the rest. lngTrnId is the document being
 * shown or edited and is zeroed by a reset, while lngTemp survives it so that the last document
 * can still be printed.
 */
#include "FrmOrder.h"

#include "AccountBoxes.h"
#include "ChargeBoxes.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSearch.h"
#include "DocumentSeries.h"
#include "DueDateBoxes.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "OrderFrame.h"
#include "OrderGrid.h"
#include "OrderGridRules.h"
#include "OrderHeaderStore.h"
#include "OrderLineCalc.h"
#include "OrderStore.h"
#include "OrderTermsGrid.h"
#include "PriceLevels.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "RptQuotBill.h"
#include "RptSalesBill.h"
#include "SessionContext.h"
#include "TypeAhead.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The string is a function-local static, so the reference handed out stays valid for as long as
// the program runs.
const QString& orderInfoTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

// The form a request names; its kind when the name is none of the six; else the challan 171.
const Orders::Variant& orderVariantOf(const FormRequest& request)
{
    // The name is tried before the kind, so a request carrying both is settled by its form name.
    // The constructor keeps the address of the result in m_variant, so the table behind it must
    // outlive the window.
    for (const Orders::Variant& v : Orders::variants()) {
        if (request.formName == QLatin1String(v.formName))
            return v;
    }
    if (const Orders::Variant* v = Orders::variant(request.docId))
        return *v;
    // Dereferenced without a test: the table must hold the challan 171.
    return *Orders::variant(Orders::kChallan171);
}

// What a header box of the family lets through.
QValidator* orderBoxFilter(Orders::KeyFilter filter, QObject* parent)
{
    // The validator matches the whole text, and the star lets a box be empty. The parent owns the
    // validator, so it goes with its box. For Any the result is null and the caller installs
    // nothing.
    switch (filter) {
    case Orders::KeyFilter::Digits:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), parent);
    case Orders::KeyFilter::Figure:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), parent);
    case Orders::KeyFilter::NoQuote:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), parent);
    case Orders::KeyFilter::Any:
        break;
    }
    return nullptr;
}

// The one charge of a footer the window shows (frmDC's discount): its rate or its value.
double& orderFooterFigure(Documents::ItemFooter& f, int box)
{
    // Returns a reference into the footer itself, not a copy. Any code other than DiscRate is
    // taken as the discount value, so a further charge box needs its own case here.
    return box == Documents::DiscRate ? f.discRate : f.discValue;
}

QString orderMoney(double value)
{
    // Two decimals and no thousands separators: 1234.5 becomes "1234.50". The net and gross labels
    // are read back as text by challanOnScreen, so a grouped format would change what the stores
    // receive.
    return QString::number(value, 'f', 2);
}

} // namespace

// The steps depend on each other: the settings feed the document kind and the grid columns,
// buildControls makes the grid widget and the due-date helper, and designGrid makes the row model
// and product pick. ResetForm uses all of these without a null test, so it can run only after
// them.
FrmOrder::FrmOrder(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    m_variant = &orderVariantOf(request);
    lngDocId = m_variant->docId;
    setObjectName(QString::fromLatin1(m_variant->formName));
    const Globals& s = g();
    if (lngDocId == Orders::kChallan) {
        // Only the challan of kind 10 reads settings: the sales window's options and its own row.
        Entry::readOpeningSettings(
            m_settings,
            [&] {
                return Orders::challanSettingsFrom(
                    Orders::readChallanSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId));
            },
            Orders::missingOptionMessages, orderInfoTitle(), QStringLiteral("(Settings) "),
            QStringLiteral("Informative message"));
    }
    // Built after the settings are read, since the kind 10 challan's layout depends on them. The
    // other kinds pass m_settings as it was initialised.
    m_kind = Orders::documentKind(lngDocId, m_settings);
    // The company's rounding of the net (the challan's and the purchase order's footers use it).
    m_roundNet = [](double net) { return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1); };

    buildControls();
    designGrid();
    if (lngDocId == Orders::kChallan)
        MdlMisc::ApplyEntryFormDef(this, s.intCompId, lngDocId);
    // A failed read is reported and the window still opens, with whatever the party list holds by
    // then.
    try {
        Entry::fillAccounts(CmbParty, s.cnMaster, s.intCompId, Entry::partyGroupTypes());
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Populating combo) "));
    }
    // Brings the window to the Opened state before any drill-down, so showDocument starts from
    // blank rows, a fresh footer and a proposed prefix. If the document cannot be shown, the reset
    // is done once more.
    ResetForm();
    // A drill-down opens the window on its document (rights were asked by the opener).
    if (request.showId > 0 && savesHere() && !showDocument(request.showId))
        ResetForm();
    LibFun01::InstallFormKeys(this);
    setWindowTitle(request.caption.isEmpty() ? QString::fromLatin1(m_variant->caption) : request.caption);
    // The design's size in twips, 15 to a pixel; the grid scrolls sideways within it.
    resize(m_variant->widthTwips / 15, m_variant->heightTwips / 15);
}

// Qt deletes the child widgets in the QWidget base destructor, after this class's members are
// gone. The charge boxes' callbacks use m_footer and m_rows through this, so they have to be cut
// off here, while both still exist.
FrmOrder::~FrmOrder()
{
    // The footer boxes lose the focus while the window goes: nothing is calculated any more.
    if (m_charges)
        m_charges->detach();
}

// Creates the widgets first and connects them last. The handlers hang on editingFinished and
// textEdited, which setText does not emit, so ResetForm and showDocument can fill the boxes
// without starting a lookup or closing the number series.
void FrmOrder::buildControls()
{
    auto label = [this](const QString& text, QWidget* buddy) {
        return Entry::headerLabel(text, buddy, this);
    };
    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    TxtDocPrefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    txtDocNo = m_frame->number;
    txtDocNo->setObjectName(QStringLiteral("txtDocNo"));
    dtpDate = Entry::headerDateBox(QStringLiteral("dtpDate"), this);
    TxtParty = Entry::headerTextBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = Entry::headerListBox(QStringLiteral("CmbParty"), this);

    QGridLayout* header = m_frame->headerGrid(dtpDate, TxtParty, CmbParty, 4);

    // The form's own boxes, two to a header row, in the order of the design; the prefix, number,
    // party and narration are placed apart.
    QList<QWidget*> chain{TxtDocPrefix, txtDocNo, dtpDate, TxtParty, CmbParty};
    // Filled in by the loop when it meets the box of this name. The footer places it without a
    // test, so each kind's header list must contain it.
    QLineEdit* txtRmk = nullptr;
    int slot = 0;
    for (const Orders::HeaderBox& b : Orders::headerBoxes(lngDocId)) {
        // The prefix, number, date and party boxes exist already under their object names, so an
        // entry of the list with such a name is passed over. Renaming one of them without the list
        // would create it twice.
        if (findChild<QWidget*>(b.name))
            continue;
        QWidget* box = nullptr;
        // The start of the name picks the widget, with case counting: "DTP" gives a date box,
        // "Cmb" a list and anything else a text box.
        if (b.name.startsWith(QLatin1String("DTP"))) {
            box = Entry::headerDateBox(b.name, this);
        } else if (b.name.startsWith(QLatin1String("Cmb"))) {
            auto* list = Entry::headerListBox(b.name, this);
            list->addItems({QStringLiteral("To Pay"), QStringLiteral("Paid")});
            box = list;
        } else {
            // A length of 0 in the table means no limit of its own; 32767 is what a QLineEdit
            // allows by default.
            auto* text = Entry::headerTextBox(b.name, b.maxLength > 0 ? b.maxLength : 32767, this);
            if (QValidator* filter = orderBoxFilter(b.filter, text))
                text->setValidator(filter);
            box = text;
        }
        if (b.name == QLatin1String("txtRmk")) {
            txtRmk = static_cast<QLineEdit*>(box);
            continue;
        }
        // A hidden box is still created and can be found by name, so challanOnScreen and
        // showDocument carry its value along. It takes no place in the layout or the tab chain.
        // The explicit hide() is also what makes isHidden() true for the due date.
        if (b.hidden) {
            box->hide();
            continue;
        }
        // Three boxes to a row from row 2 on, each taking a label column and a box column. Slot 4,
        // for example, lands in row 3 with its label in column 2 and its box in column 3.
        header->addWidget(label(b.label, box), 2 + slot / 3, (slot % 3) * 2);
        header->addWidget(box, 2 + slot / 3, (slot % 3) * 2 + 1);
        chain << box;
        // Counts placed boxes only, so skipped and hidden ones leave no gap.
        ++slot;
    }
    header->setColumnStretch(4, 1);
    // Null where the kind's list has no such box; challanOnScreen tests DTPDueDate before asking
    // whether it is shown.
    TxtDueDays = findChild<QLineEdit*>(QStringLiteral("TxtDueDays"));
    DTPDueDate = findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));

    Fg = Documents::gridView(QString(OrderGridRules::kGridName), this);
    chain << Fg;
    if (lngDocId == Orders::kQuotation) {
        fgTerm = Documents::gridView(QStringLiteral("fgTerm"), this);
        // The terms grid asks for the state each time through this function, so it follows
        // setState without being told of a change.
        m_terms = new OrderTermsGrid(
            fgTerm, [this] { return Entry::takesTyping(m_state); }, this);
        try {
            m_terms->fillList(OrderTerms::masterTerms(g().cnMaster));
        } catch (const db::DbError& e) {
            FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Populating combo) "));
        }
        chain << fgTerm;
    }

    auto* foot = new QGridLayout;
    foot->addWidget(label(QStringLiteral("Narration"), txtRmk), 0, 0);
    foot->addWidget(txtRmk, 0, 1, 1, 3);
    chain << txtRmk;
    // Has to come before the next line, because it creates m_charges.
    buildFooter(foot);
    chain << m_charges->focusChain();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    if (fgTerm) {
        auto* terms = new QLabel(QStringLiteral("Te&rms"), this);
        terms->setBuddy(fgTerm);
        layout->addWidget(terms);
        fgTerm->setMaximumHeight(120);
        layout->addWidget(fgTerm);
    }
    layout->addLayout(foot);
    layout->addLayout(m_frame->addButtons());
    // Links neighbours in pairs: a chain of A, B, C sets A to B and then B to C. A new box
    // therefore needs only its place in the chain.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmOrder::prefixLeft);
    // A prefix typed closes the series: the next key reads it again under that prefix.
    connect(TxtDocPrefix, &QLineEdit::textEdited, this, [this] { m_series = {}; });
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, &FrmOrder::stepSeries);
    connect(txtDocNo, &QLineEdit::editingFinished, this, &FrmOrder::numberLeft);
    connect(dtpDate, &QDateEdit::editingFinished, this, &FrmOrder::dateLeft);
    // The due date stays when the document's date moves.
    m_due = new Entry::DueDateBoxes(dtpDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::KeepDueDate, this);
    connect(TxtParty, &QLineEdit::editingFinished, this, &FrmOrder::partyCodeLeft);
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, &FrmOrder::partyNameLeft);
    connect(m_frame->newButton, &QPushButton::clicked, this, &FrmOrder::newDocument);
    connect(m_frame->cancel, &QPushButton::clicked, this, &FrmOrder::cancel);
    connect(m_frame->save, &QPushButton::clicked, this, [this] { save(); });
    // save() resets the window on success but leaves the new document's id in lngTemp, which is
    // what print() reads. After a refusal nothing is printed.
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] {
        if (save())
            print();
    });
    connect(m_frame->edit, &QPushButton::clicked, this, &FrmOrder::edit);
    connect(m_frame->remove, &QPushButton::clicked, this, &FrmOrder::remove);
    connect(m_frame->search, &QPushButton::clicked, this, &FrmOrder::search);
    // The stored prefix and number go back into the boxes first, in case the operator has typed
    // over them while viewing.
    connect(m_frame->print, &QPushButton::clicked, this, [this] {
        restoreNumber();
        print();
    });
    // m_closing tells closeEvent that the question has been answered; without it the challan 171
    // would ask twice.
    connect(m_frame->close, &QPushButton::clicked, this, [this] {
        if (closeConfirmed()) {
            m_closing = true;
            close();
        }
    });
}

void FrmOrder::buildFooter(QGridLayout* foot)
{
    // The narration takes columns 0 to 3 of the same grid, so the figures begin at column 4.
    int col = 4;
    // A footer with the net alone leaves LblGross null; showFooter tests for that and
    // challanOnScreen uses the net in its place.
    if (m_variant->footer != Orders::Footer::NetOnly) {
        LblGross = new QLabel(this);
        LblGross->setObjectName(QStringLiteral("LblGross"));
        LblGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        foot->addWidget(new QLabel(QStringLiteral("Gross"), this), 0, col);
        foot->addWidget(LblGross, 0, col + 1);
    }
    // Created for every footer, even one without a charge, because buildControls, showFooter and
    // designGrid's recalculation use it without a null test.
    m_charges = new Entry::ChargeBoxes(this);
    int row = 1;
    // The challan of kind 10 has a discount; the orders are profiles of the one entry window.
    if (m_variant->footer == Orders::Footer::Discounted) {
        Entry::ChargeBoxes::Pair pair;
        pair.caption = QStringLiteral("Discount");
        pair.rateName = QStringLiteral("TxtDiscRate");
        pair.valueName = QStringLiteral("TxtDiscVal");
        pair.rateCode = Documents::DiscRate;
        pair.valueCode = Documents::DiscValue;
        // Letters and the minus sign cannot be typed; "1/2" reads as 1.
        pair.filter = [](QObject* box) { return orderBoxFilter(Orders::KeyFilter::Figure, box); };
        m_charges->addPair(foot, row, col, pair);
        ++row;
    }
    // The typed box is recorded in m_footer first, since footerTyped recalculates from that same
    // footer. The codes given to the pair are cast to FooterEdited, so they must be values of that
    // enum.
    m_charges->edited = [this](int box, const QString& text) {
        OrderFooterCalc::typed(m_footer, Documents::FooterEdited(box));
        footerTyped(box, text);
    };
    m_charges->left = [this](int box, const QString& text) { footerLeft(box, text); };
    if (m_variant->footer == Orders::Footer::Discounted) {
        TxtRound = new QLineEdit(this);
        // Shows the rounding difference only. It is read-only and out of the tab order, and its
        // text comes from m_footer through showFooter.
        TxtRound->setObjectName(QStringLiteral("TxtRound"));
        TxtRound->setAlignment(Qt::AlignRight);
        TxtRound->setReadOnly(true);
        TxtRound->setFocusPolicy(Qt::NoFocus);
        foot->addWidget(new QLabel(QStringLiteral("Rounded To"), this), row, col);
        foot->addWidget(TxtRound, row, col + 1);
        ++row;
    }
    // Takes the next free row: row 1 without a discount, or row 3 when the discount has taken row
    // 1 and the rounding row 2.
    LblNet = new QLabel(this);
    LblNet->setObjectName(QStringLiteral("LblNet"));
    LblNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    foot->addWidget(new QLabel(QStringLiteral("Net"), this), row, col);
    foot->addWidget(LblNet, row, col + 1);
}

// Wires the grid in order of dependence: columns, their lists, the row model and delegate, the
// line calculation, then keyboard movement and the product pick. Each step is given pointers the
// earlier ones made, so they cannot be reordered freely.
void FrmOrder::designGrid()
{
    QList<Documents::GridColumn> columns = OrderGrid::columns(lngDocId, m_settings);
    int unit = -1;
    int taxType = -1;
    // The unit and tax columns are found by their editor's name, because their position varies
    // with the kind and settings. Either stays -1 when the kind has no such column, and the hooks
    // further down are then left out.
    for (const Documents::GridColumn& c : columns) {
        if (c.objectName == QLatin1String("cmbUnit"))
            unit = c.number;
        if (c.objectName == QLatin1String("cmbPrdTax"))
            taxType = c.number;
    }
    m_unitColumn = unit;
    // A rate or percentage is typed with up to four decimals; the line writes it back as it keeps it.
    const Orders::FigureColumns& at = m_variant->at;
    // An index of -1 marks a column the kind lacks. qMax only ever widens: 2 decimals become 4,
    // while 6 would stay 6. The columns are indexed by position here, so a column's number must
    // equal its place in the list. This has to be done before the grid is bound to them.
    for (int col : {at.rate, at.discRate, at.taxRate}) {
        if (col >= 0)
            columns[col].decimals = qMax(columns[col].decimals, 4);
    }
    // The product list is kept in m_products because productByName needs it again for names typed
    // later.
    m_products =
        Entry::ItemLists::attachLists(columns,
                                      {2, unit, taxType, orderInfoTitle(),
                                       QStringLiteral("(Populating combo) "), QStringLiteral("(Unit) ")},
                                      this);
    // The typing rule reads m_rows through this, and m_rows is set only from the result of this
    // call. The rule must therefore not be asked before bindItemGrid has returned.
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        Fg, columns, [this] { return Entry::takesTyping(m_state); },
        [this](int row, int col) { return OrderGridRules::typing(*m_variant, *m_rows, row, col); }, this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    m_lineEntry = new Entry::LineEntry(
        m_rows, m_delegate, m_kind.columns,
        [this](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed) {
            return OrderLineCalc::enter(*m_variant, field, before, typed, m_settings.rateDecimals());
        },
        [this] {
            Documents::LineCalcOptions options;
            // The settings are read for kind 10 alone, so the other kinds use a fixed 2 decimals
            // in these options.
            options.rateDecimals = lngDocId == Orders::kChallan ? m_settings.rateDecimals() : 2;
            return options;
        },
        this);
    // A grid edit makes every footer value follow its rate again.
    connect(m_lineEntry, &Entry::LineEntry::entered, this, [this] {
        m_footer.intFooterEdited = Documents::FooterEdited::None;
        recalcFooter();
    });
    if (unit >= 0) {
        // The two hooks work as a pair: checkUnit looks the typed unit up and leaves its id in
        // m_unitFound, and writeUnit stores that id in the row. A write without its own check
        // before it would store no unit id.
        m_delegate->setColumnCheck(unit, [this](int r, int, const QString& t) { return checkUnit(r, t); });
        m_delegate->setColumnWriter(unit, [this](int r, int, const QString& t) { return writeUnit(r, t); });
    }
    if (lngDocId == Orders::kChallan) {
        // F3 offers price levels in the rate and discount columns of kind 10; in other columns the
        // key is ignored here.
        connect(m_delegate, &Documents::GridDelegate::functionKey, this, [this](int row, int col, int key) {
            if (key == Qt::Key_F3 && (col == m_variant->at.rate || col == m_variant->at.discRate))
                showLevels(row, col);
        });
    }
    if (taxType >= 0)
        m_delegate->setColumnWriter(taxType,
                                    [this](int r, int, const QString& t) { return writeTaxClass(r, t); });
    m_delegate->setRowCheck([this](int row) { return OrderGridRules::leaveRow(*m_variant, *m_rows, row); });
    m_gridEntry = new Entry::GridEntry(Fg, m_rows, m_delegate, OrderGridRules::gridWalk(*m_variant), this);
    Entry::ProductPick::Rules pick;
    pick.codeColumn = 1;
    pick.nameColumn = 2;
    pick.codeNotFound = Entry::ItemLists::codeNotFound(false);
    pick.byName = [this](const QString& typed) { return productByName(typed); };
    // Asked with the row and the product found; a refusal here keeps a product from being taken
    // into the line.
    pick.accept = [this](int row, qint64 prdId) {
        return OrderGridRules::duplicateProduct(*m_variant, *m_rows, row, prdId);
    };
    // The product's own cells go in first, because the later steps work on a filled row: the
    // balance stock is worked out with the grid's rows, and writeTaxClass leaves a blank row
    // alone. fillFigures comes last, as its entries set off the line and footer calculation.
    pick.fill = [this](int row, int, qint64 prdId, const QString&) {
        fillProduct(row, prdId);
        fillStock(row, prdId);
        fillFigures(row, prdId);
    };
    pick.errorTitle = orderInfoTitle();
    pick.codeStep = QStringLiteral("(Selecting product) ");
    pick.nameStep = pick.codeStep;
    m_pick = new Entry::ProductPick(m_gridEntry, m_rows, m_delegate, std::move(pick), this);
    // A removed line changes the totals but, unlike an entered cell, leaves intFooterEdited alone,
    // so a footer figure the operator typed keeps its standing.
    connect(m_gridEntry, &Entry::GridEntry::lineRemoved, this, [this] { recalcFooter(); });
}

// The one place here that assigns m_state. Buttons, grid and terms are switched in the same step,
// so a state set directly would leave the controls of the previous one.
void FrmOrder::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c = Entry::frameControls(state, {true, true, true});
    m_frame->applyToWindow(c);
    Fg->setEnabled(c.grid);
    if (fgTerm)
        fgTerm->setEnabled(c.grid);
    // A form whose Close asks nothing (the quotation) would lose a document being typed to one
    // stray Escape.
    FormButtons::keepTypingFromEscape(this, Entry::takesTyping(state) &&
                                                Orders::closeQuestion(lngDocId).text.isEmpty());
}

// Forgets the document and empties the window for the next number. lngTemp is deliberately not
// touched, since printing after a save depends on it. The state changes last, once everything has
// been blanked.
void FrmOrder::ResetForm()
{
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    m_series = {};
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    if (m_terms)
        m_terms->clear();
    // The party's id lives in the "Tag" property of the code box, and saving and rate lookup read
    // it from there. The text and the property must therefore be reset together.
    const OrderHeaderStore::HeaderState idle = OrderHeaderStore::idleState();
    TxtParty->clear();
    TxtParty->setProperty("Tag", idle.partyId);
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(idle.partyName);
    // Only the window's direct children are cleared. The search also finds the inner line edits of
    // the date boxes and lists, whose parent is that box, and these must be left to their owners.
    // The prefix is spared because idlePrefix takes its present text just below.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box->parentWidget() == this && box != TxtDocPrefix)
            box->clear();
    }
    try {
        TxtDocPrefix->setText(
            OrderHeaderStore::idlePrefix(s.cnYear, m_kind, s.intCompId, s.intYearId, TxtDocPrefix->text()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Default) "));
    }
    const QDate work = Entry::workDate();
    {
        // The guard lasts for this block only. It keeps the due-date helper from reacting while
        // the dates are set one after another, so the order in which the boxes are found does not
        // matter.
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        for (QDateEdit* d : findChildren<QDateEdit*>())
            d->setDate(work);
    }
    m_footer = {};
    m_footerBoxes = {};
    // Writes the fresh footer's figures into the boxes the loop above emptied.
    showFooter();
    setState(State::Opened);
}

bool FrmOrder::leaving() const
{
    return Entry::headerCheckSkipped(m_state, this);
}

// Proposes the next number for the prefix, and only while no document is open. editingFinished
// also fires when another window takes the focus, which is why that case is turned away.
void FrmOrder::prefixLeft()
{
    if (m_state != State::Opened || Entry::focusLeft(this))
        return;
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return OrderHeaderStore::proposedNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        orderInfoTitle());
}

// The way out of the Opened state. A used number that can be loaded leads to Viewing, a used one
// that cannot is refused, and a free one leads to Entering. An empty box or a click on a leaving
// button does nothing, so the operator can always get away.
void FrmOrder::numberLeft()
{
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || Entry::focusLeft(this) ||
        txtDocNo->text().trimmed().isEmpty())
        return;
    try {
        // Filled by numberState with the document holding the number. It stays 0 when none is
        // reported, and the test below then skips loading.
        qint64 id = 0;
        const Entry::NumberState state =
            Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId, TxtDocPrefix->text(),
                               txtDocNo->text().toLongLong(), &id);
        // The number of a saved challan shows it.
        if (state == Entry::NumberState::Used && savesHere() && id > 0 && showDocument(id))
            return;
        if (state != Entry::NumberState::Free) {
            // A used number that shows nothing never starts a second document.
            m_frame->refuseUsedNumber(orderInfoTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle());
        // After a failed lookup it is unknown whether the number is free, so no document is
        // started.
        return;
    }
    if (!newUnderTypedNumber())
        return;
    m_series = {};
    m_rows->clearLines();
    setState(State::Entering);
    m_gridEntry->toFirstLine();
    // The focus is set afterwards because this runs while the number box is still losing it, and
    // toFirstLine works on the grid just before. Set at once, it could be moved on again.
    TypeAhead::focusLater(dtpDate);
}

// Runs the same two steps as tabbing through the boxes: a number is proposed and then taken. If
// clicking New has already opened a document, the state is no longer Opened and both calls return
// at once.
void FrmOrder::newDocument()
{
    prefixLeft();
    numberLeft();
}

// The due-date helper hears of the new date only when it lies in the year. save() calls this too,
// because a shortcut key can start a save while the date box still has the focus.
void FrmOrder::dateLeft()
{
    if (Entry::keepInYear(dtpDate, this))
        m_due->dateMoved();
}

// Looks the typed code up and lets applyCodeCheck settle both party boxes. This handler takes no
// due days and offers no quoted products; partyNameLeft does both.
void FrmOrder::partyCodeLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        Entry::applyCodeCheck(OrderHeaderStore::partyByCode(s.cnMaster, s.intCompId, TxtParty->text()),
                              TxtParty, CmbParty);
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Party code) "));
    }
}

// A known name is taken at once, and an unknown one is offered as a new account in the kind's own
// group. If that offer is declined the handler stops, so no due days are taken for a party that
// was not settled.
void FrmOrder::partyNameLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    const QString name = CmbParty->currentText();
    try {
        const OrderHeaderStore::Check c =
            OrderHeaderStore::partyByName(*m_variant, s.cnMaster, s.intCompId, name);
        if (c.next == OrderHeaderStore::Check::Next::Accept)
            Entry::takeNamedAccount(c, TxtParty);
        else if (!Entry::offerToAddParty(c, TxtParty, CmbParty, m_variant->newPartyGroup))
            return;
        // An empty value means the account has no days of its own, and what is in the box then
        // stays.
        if (m_variant->dueDaysFromParty && !c.account.dueDays.isEmpty())
            m_due->takeDays(c.account.dueDays);
        // Asked for an existing party only; one added a moment ago has no quotations to offer.
        if (c.next == OrderHeaderStore::Check::Next::Accept)
            offerQuotedProducts();
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Select party) "));
    }
}

void FrmOrder::cancel()
{
    ResetForm();
    TxtDocPrefix->setFocus();
}

// A kind without a question text counts as confirmed.
bool FrmOrder::closeConfirmed()
{
    const Orders::CloseQuestion q = Orders::closeQuestion(lngDocId);
    if (q.text.isEmpty())
        return true;
    return Msg::show(q.text, Msg::Icon::Question, q.title, Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

void FrmOrder::closeEvent(QCloseEvent* event)
{
    // The challan of kind 171 asks however the window is closed; the others ask on Close only.
    if (!m_closing && Orders::closeQuestion(lngDocId).onUnload && !closeConfirmed()) {
        event->ignore();
        return;
    }
    // Cleared again so that a window closed but kept alive asks its question the next time.
    m_closing = false;
    QWidget::closeEvent(event);
}

// Writes the product's name, code and id straight into the row, without the line calculation. A
// product not found leaves the row unchanged. The unit is filled only when the kind has both unit
// columns and the product has a unit; otherwise the row keeps the unit it had.
void FrmOrder::fillProduct(int row, qint64 prdId)
{
    const Orders::FigureColumns& at = m_variant->at;
    try {
        const Entry::ItemLists::ProductCells p = Entry::ItemLists::productCells(g().cnMaster, prdId);
        if (p.found) {
            m_rows->setText(row, 2, p.name);
            m_rows->setText(row, 1, p.code);
            m_rows->setText(row, at.productId, QString::number(prdId));
            if (at.unitId >= 0 && m_unitColumn >= 0 && p.unitId > 0) {
                m_rows->setText(row, at.unitId, QString::number(p.unitId));
                m_rows->setText(row, m_unitColumn, p.unitName);
            }
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Selecting product) "));
    }
}

// Blank rows are left out, so a position in this list need not be a row number of the grid.
QList<Documents::ItemLine> FrmOrder::linesOnScreen() const
{
    QList<Documents::ItemLine> lines;
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        if (!m_rows->isBlankRow(r))
            lines << Entry::lineOf(m_kind.columns, *m_rows, r);
    }
    return lines;
}

// Works the whole footer out afresh from the grid's lines rather than adding differences, so it
// can be called after any change. m_footer goes in as well, because it remembers which charge the
// operator typed.
void FrmOrder::recalcFooter()
{
    OrderFooterCalc::calcFooter(*m_variant, linesOnScreen(), m_footer, m_roundNet);
    showFooter();
}

// Copies m_footer to the widgets and calculates nothing, so it has to follow whatever changed the
// footer.
void FrmOrder::showFooter()
{
    for (int box : m_charges->codes()) {
        // The box being typed into keeps what the operator typed.
        if (!m_charges->box(box)->hasFocus())
            m_charges->write(box, orderMoney(orderFooterFigure(m_footer, box)));
    }
    if (LblGross)
        LblGross->setText(orderMoney(m_footer.totals.gross));
    if (TxtRound)
        TxtRound->setText(orderMoney(m_footer.roundOff));
    LblNet->setText(orderMoney(m_footer.net));
}

// Called on each change of a charge box. The labels are redrawn only when textChanged reports a
// change, and the box itself, having the focus, is passed over by showFooter.
void FrmOrder::footerTyped(int box, const QString& text)
{
    if (OrderFooterCalc::textChanged(*m_variant, linesOnScreen(), m_footer, m_footerBoxes,
                                     Documents::FooterEdited(box), text, m_roundNet))
        showFooter();
}

void FrmOrder::footerLeft(int box, const QString& text)
{
    const QString shown = OrderFooterCalc::boxLeft(*m_variant, linesOnScreen(), m_footer, m_footerBoxes,
                                                   Documents::FooterEdited(box), text, m_roundNet);
    showFooter();
    // Written explicitly because showFooter skips a box with the focus, and Return ends an entry
    // without moving the focus away.
    m_charges->write(box, shown);
}

bool FrmOrder::savesHere() const
{
    return Orders::variant(lngDocId) != nullptr;
}

bool FrmOrder::quotation() const
{
    return lngDocId == Orders::kQuotation;
}

// Reads the boxes by name, so one function serves each form: a text box the form lacks gives an
// empty string and a missing date box a null date. Nothing is checked here; the stores' check
// functions do that on the result.
ChallanStore::Challan FrmOrder::challanOnScreen() const
{
    auto text = [this](const char* name) {
        const auto* box = findChild<QLineEdit*>(QLatin1String(name));
        return box ? box->text() : QString();
    };
    auto date = [this](const char* name) {
        const auto* box = findChild<QDateEdit*>(QLatin1String(name));
        return box ? box->date() : QDate();
    };
    ChallanStore::Challan c;
    // The id and the loaded stamp are passed on only while editing. In any other state the record
    // counts as new, so a save cannot overwrite a document shown earlier.
    c.id = m_state == State::Editing ? lngTrnId : 0;
    c.loaded = m_state == State::Editing ? m_loaded : StaleEdit::Loaded{};
    c.identity.prefix = TxtDocPrefix->text();
    // An empty or non-numeric text gives 0.
    c.identity.docNo = txtDocNo->text().trimmed().toLongLong();
    c.identity.date = dtpDate->date();
    c.partyId = TxtParty->property("Tag").toLongLong();
    ChallanStore::Header& h = c.header;
    h.dueDays = text("TxtDueDays");
    h.dueDate = date("DTPDueDate");
    // isHidden() reports an explicit hide, whereas isVisible() would also be false while the
    // window itself is not on the screen.
    h.dueDateShown = DTPDueDate && !DTPDueDate->isHidden();
    h.orderNo = text("TxtOrderNo");
    h.orderDate = date("DTPOrderDate");
    h.narration = text("txtRmk");
    h.dispThrough = text("TxtDispTrue");
    h.dispDocNo = text("TxtDispDocNo");
    h.dispDocDate = date("DTPDispDocDate");
    h.destination = text("TxtDestination");
    h.termsDelivery = text("TxtTermDelevary");
    if (const auto* freight = findChild<QComboBox*>(QStringLiteral("CmbFrieghtType")))
        h.freightType = freight->currentText();
    h.freightValue = text("TxtFrieghtValue");
    h.billNo = text("TxtBillNo");
    h.billDate = date("DTPBillDate");
    h.discRate = text("TxtDiscRate");
    h.discValue = text("TxtDiscVal");
    h.round = TxtRound ? TxtRound->text() : QString();
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        if (m_rows->isBlankRow(r))
            continue;
        // Each cell is kept at its column number, empty ones included, because the stores address
        // the cells by column.
        QStringList cells;
        for (int col = 0; col < m_rows->columnCount(); ++col)
            cells << m_rows->text(r, col);
        c.lines << cells;
    }
    c.net = LblNet->text();
    // Without a gross label the net stands in for the gross.
    c.gross = LblGross ? LblGross->text() : c.net;
    return c;
}

// Loads the document completely before touching a widget, so on false for a missing document,
// another kind or a failed load the window is as it was. On success it ends in Viewing.
bool FrmOrder::showDocument(qint64 id)
{
    const Globals& s = g();
    ChallanStore::Shown shown;
    OrderStore::Shown order;
    try {
        if (quotation()) {
            // The quotation's result is copied into the same structure the challans use, so the
            // rest of the function is shared; its terms are taken from order near the end.
            order = OrderStore::load({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, id);
            shown.found = order.found;
            shown.challan = order.order;
        } else {
            shown = ChallanStore::load({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, id);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Display) "));
        return false;
    }
    // The stored kind is compared as well, so an id belonging to another kind of document is not
    // shown in this form.
    if (!shown.found || Entry::readStored(s.cnYear, m_kind.store, id).docId != lngDocId)
        return false;
    const ChallanStore::Challan& c = shown.challan;
    const ChallanStore::Header& h = c.header;
    lngTrnId = id;
    // From here on Print refers to this document, even after a later reset.
    lngTemp = id;
    // What the window showed is handed back on an edit or a delete, which lets the store compare
    // it with what is stored by then.
    m_loaded = c.loaded;
    m_pick->clear();
    m_lineEntry->forget();
    TxtDocPrefix->setText(c.identity.prefix);
    txtDocNo->setText(QString::number(c.identity.docNo));
    {
        // Keeps the stored due date and days from being worked out again while the date is filled
        // in. The guard ends with this block.
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        dtpDate->setDate(c.identity.date);
        auto setText = [this](const char* name, const QString& value) {
            if (auto* box = findChild<QLineEdit*>(QLatin1String(name)))
                box->setText(value);
        };
        // A date that was not stored leaves the box at the date it already had, since a QDateEdit
        // cannot show an empty one.
        auto setDate = [this](const char* name, const QDate& value) {
            if (auto* box = findChild<QDateEdit*>(QLatin1String(name)); box && value.isValid())
                box->setDate(value);
        };
        setText("TxtDueDays", h.dueDays);
        setDate("DTPDueDate", h.dueDate);
        setText("TxtOrderNo", h.orderNo);
        setDate("DTPOrderDate", h.orderDate);
        setText("txtRmk", h.narration);
        setText("TxtDispTrue", h.dispThrough);
        setText("TxtDispDocNo", h.dispDocNo);
        setDate("DTPDispDocDate", h.dispDocDate);
        setText("TxtDestination", h.destination);
        setText("TxtTermDelevary", h.termsDelivery);
        if (auto* freight = findChild<QComboBox*>(QStringLiteral("CmbFrieghtType")))
            freight->setCurrentText(h.freightType);
        setText("TxtFrieghtValue", h.freightValue);
        setText("TxtBillNo", h.billNo);
        setDate("DTPBillDate", h.billDate);
    }
    try {
        const QSqlQuery q =
            db::exec(s.cnMaster, QStringLiteral("select ActUsrCode1, ActName from ActMst where ActId = ?"),
                     {c.partyId});
        // next() moves the cursor and so needs a non-const query; the copy shares the result
        // already fetched.
        QSqlQuery party = q;
        const bool found = party.next();
        TxtParty->setText(found ? party.value(0).toString() : QString());
        CmbParty->setEditText(found ? party.value(1).toString() : QString());
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Display) "));
    }
    // Set outside the lookup: if the account is gone or the read fails, the name stays blank or
    // unchanged, but the document keeps its party id for an edit.
    TxtParty->setProperty("Tag", QString::number(c.partyId));
    m_rows->clearLines();
    for (const QStringList& line : c.lines)
        m_rows->appendLine(line);
    // The footer as stored: frmDC's discount and rounding, the labels as worked out on loading.
    m_footer = {};
    m_footerBoxes = {};
    m_footer.discRate = NumberText::leadingNumber(h.discRate);
    m_footer.discValue = NumberText::leadingNumber(h.discValue);
    m_footer.roundOff = NumberText::leadingNumber(h.round);
    m_footer.totals.gross = NumberText::leadingNumber(shown.gross);
    m_footer.net = NumberText::leadingNumber(shown.net);
    // The quotation's net is worked out again from its lines.
    if (quotation())
        OrderFooterCalc::calcFooter(*m_variant, linesOnScreen(), m_footer, m_roundNet);
    if (m_terms)
        m_terms->show(order.terms);
    showFooter();
    setState(State::Viewing);
    return true;
}

// Reads the prefix and number back by id and leaves the boxes alone when the document is no longer
// there. Edit and remove use it so that they work under the stored number, not one typed over it.
void FrmOrder::restoreNumber()
{
    const Entry::Stored stored = Entry::readStored(g().cnYear, m_kind.store, lngTrnId);
    if (!stored.found)
        return;
    TxtDocPrefix->setText(stored.identity.prefix);
    txtDocNo->setText(QString::number(stored.identity.docNo));
}

bool FrmOrder::passwordGiven() const
{
    // The challans always ask.
    return VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate());
}

// True means stop. A database error counts as a refusal, because without an answer it is unknown
// whether the document may be changed.
bool FrmOrder::refusedBy(const std::function<Documents::Refusal()>& read)
{
    try {
        const Documents::Refusal r = read();
        if (!r)
            return false;
        RefusalBox::show(r, this);
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle());
    }
    return true;
}

// An early answer, given before the operator types or confirms anything. A bill can still take the
// document after this, which is why the store asks again inside its transaction.
bool FrmOrder::refusedAsUsed(ChallanStore::Change change)
{
    return refusedBy([&] { return ChallanStore::usedRefusal(g().cnYear, lngDocId, lngTrnId, change); });
}

// True only when the document was written, which is what Save and Print relies on. A refusal by
// the check or the store returns before the reset, so the entry stays on the screen in its present
// state.
bool FrmOrder::save()
{
    if (!savesHere() || !Entry::takesTyping(m_state))
        return false;
    dateLeft();
    if (quotation())
        return saveOrder(challanOnScreen());
    // Brings the due-date boxes up to date before the screen is read, as a save by key can come
    // before they lose the focus.
    if (lngDocId != Orders::kChallan171)
        m_due->followDays();
    const ChallanStore::Challan c = challanOnScreen();
    if (const Documents::Refusal r = ChallanStore::check(*m_variant, c)) {
        RefusalBox::show(r, this);
        if (r.focus == QLatin1String("Fg") && r.row >= 0)
            Fg->setCurrentIndex(m_rows->index(r.row, r.column));
        return false;
    }
    const Globals& s = g();
    const Entry::SaveResult r =
        ChallanStore::save({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, c);
    if (r.outcome != Entry::Outcome::Saved) {
        // The window keeps what was typed for another try.
        RefusalBox::show(r.refusal, this);
        return false;
    }
    // Taken before the reset, so that print() finds the document just written.
    lngTemp = r.written.id;
    ResetForm();
    TxtDocPrefix->setFocus();
    return true;
}

// Selects the refused cell first and then gives the focus to the named box, which for a line is
// the grid itself. An empty or unknown name moves nothing.
void FrmOrder::focusRefusal(const Documents::Refusal& r)
{
    if (r.focus == QLatin1String("Fg") && r.row >= 0)
        Fg->setCurrentIndex(m_rows->index(r.row, r.column));
    if (QWidget* box = r.focus.isEmpty() ? nullptr : findChild<QWidget*>(r.focus))
        box->setFocus();
}

// The quotation's save: terms, then header and lines, then the write. Each refusal returns before
// the reset and leaves the typed text in place.
bool FrmOrder::saveOrder(const ChallanStore::Challan& c)
{
    // A term row without its value is refused first, as leaving the terms grid would.
    if (m_terms) {
        if (const Documents::Refusal r = m_terms->check()) {
            RefusalBox::show(r, this);
            fgTerm->setCurrentIndex(m_terms->rows()->index(r.row, r.column));
            fgTerm->setFocus();
            return false;
        }
    }
    const Documents::Refusal r = OrderStore::check(*m_variant, c, {});
    if (r) {
        // A quiet refusal shows no message but still moves the focus to where the entry is
        // wanting.
        if (!r.quiet)
            RefusalBox::show(r, this);
        focusRefusal(r);
        return false;
    }
    const Globals& s = g();
    // The terms travel beside the record, which has no field for them; without a terms grid the
    // list is empty.
    const Entry::SaveResult saved =
        OrderStore::save({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, c,
                         m_terms ? m_terms->terms() : QList<OrderTerms::Term>{});
    if (saved.outcome != Entry::Outcome::Saved) {
        // The window keeps what was typed for another try.
        RefusalBox::show(saved.refusal, this);
        return false;
    }
    lngTemp = saved.written.id;
    ResetForm();
    focusAfterChange();
    return true;
}

void FrmOrder::focusAfterChange()
{
    // The prefix box is off when the numbering is automatic; New then takes the focus.
    if (TxtDocPrefix->isEnabled())
        TxtDocPrefix->setFocus();
    else
        m_frame->newButton->setFocus();
}

// The quotation skips the password only when intNoEditPass is exactly 1; any other value asks.
bool FrmOrder::orderPasswordGiven() const
{
    if (lngDocId == Orders::kQuotation && g().intNoEditPass == 1)
        return true;
    return VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate());
}

// Turns a viewed document into an editable one. m_loaded stays as showDocument set it, so the save
// can still tell what the operator started from.
void FrmOrder::edit()
{
    if (!savesHere() || lngTrnId <= 0 || m_state != State::Viewing)
        return;
    // The quotation has no check for a bill that used it, only the password.
    if (quotation()) {
        restoreNumber();
        if (!orderPasswordGiven())
            return;
        m_series = {};
        setState(State::Editing);
        dtpDate->setFocus();
        return;
    }
    // The check for use comes first, so the operator is not asked for a password on a challan that
    // cannot be edited anyway.
    if (refusedAsUsed(ChallanStore::Change::Edit) || !passwordGiven())
        return;
    restoreNumber();
    m_series = {};
    setState(State::Editing);
    dtpDate->setFocus();
}

// Works on a viewed document only. Each branch ends with a yes/no question directly before its
// delete, and any other answer leaves the document on the screen.
void FrmOrder::remove()
{
    if (!savesHere() || lngTrnId <= 0 || m_state != State::Viewing)
        return;
    const Globals& s = g();
    Entry::DeleteResult r;
    if (quotation()) {
        restoreNumber();
        if (!orderPasswordGiven())
            return;
        if (Msg::show(QStringLiteral("Are you sure to delete the bill?"), Msg::Icon::Question, QString(),
                      Msg::Buttons::YesNo) != Msg::Answer::Yes)
            return;
        r = OrderStore::remove({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, lngTrnId,
                               m_loaded);
    } else {
        // The challans ask the password before anything else.
        if (!passwordGiven())
            return;
        restoreNumber();
        if (refusedAsUsed(ChallanStore::Change::Delete))
            return;
        if (Msg::show(QStringLiteral("Are you sure to delete this DC?"), Msg::Icon::Question, QString(),
                      Msg::Buttons::YesNo) != Msg::Answer::Yes)
            return;
        r = ChallanStore::remove({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), m_kind, lngTrnId,
                                 m_loaded);
    }
    // After a refused delete the window goes on showing the document.
    if (!r.deleted) {
        RefusalBox::show(r.refusal, this);
        return;
    }
    ResetForm();
    if (quotation())
        focusAfterChange();
    else
        TxtDocPrefix->setFocus();
}

// Not available while a document is being typed, because a hit would replace the entry on the
// screen.
void FrmOrder::search()
{
    if (!savesHere() || m_state == State::Entering || m_state == State::Editing)
        return;
    const Globals& s = g();
    const Entry::Search search{
        DocumentSearch::Table::Documents, false, lngDocId, s.intCompId, s.intYearId, lngTrnId};
    // Tells the search whether the document could be shown. The number series is dropped only on
    // success, as the boxes then hold another number.
    const auto show = [this](qint64 id) {
        if (!showDocument(id))
            return false;
        m_series = {};
        return true;
    };
    const Entry::Searched searched = Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search, show, [this] { ResetForm(); }, {TxtDocPrefix, txtDocNo}, this);
    // Nothing shown: kind 171's prefix empties with the number.
    if (searched != Entry::Searched::Shown && lngDocId == Orders::kChallan171)
        TxtDocPrefix->clear();
}

// Prints the document last shown or saved, not what stands on the screen; 0 means there has been
// none since the window opened.
void FrmOrder::print()
{
    if (lngTemp <= 0)
        return;
    if (lngDocId == Orders::kQuotation)
        RptQuotBill::showFor(lngTemp, this);
    else
        RptSalesBill::showFor(lngDocId, lngTemp, this);
}

// Looks up the typed unit and keeps its id for writeUnit, which runs after it.
Documents::Refusal FrmOrder::checkUnit(int row, const QString& typed)
{
    Q_UNUSED(row);
    try {
        const Entry::ItemLists::TypedUnit u =
            Entry::ItemLists::typedUnit(g().cnMaster, typed, QStringLiteral("Informative message"));
        m_unitFound = u.unitId;
        return u.refusal;
    } catch (const db::DbError& e) {
        // Zeroed so that an id from an earlier cell cannot reach this row. The refusal is silent
        // because the error has just been reported.
        m_unitFound = 0;
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Unit) "));
        return Documents::Refusal::silent();
    }
}

bool FrmOrder::writeUnit(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row) || m_variant->at.unitId < 0)
        return true;
    // The text stays as typed, blanks included; an empty one empties the unit.
    const bool empty = typed.trimmed().isEmpty();
    m_rows->setText(row, m_unitColumn, empty ? QString() : typed);
    // Text and id are kept in step: "KG" found under id 7 stores "KG" and "7", while an empty
    // entry or a unit without an id stores an empty id.
    m_rows->setText(row, m_variant->at.unitId,
                    !empty && m_unitFound > 0 ? QString::number(m_unitFound) : QString());
    // The id is used once; the next cell has to bring its own from checkUnit.
    m_unitFound = 0;
    return true;
}

// Lists the product's rate or discount levels for the document's date in a menu over the cell. It
// needs a row with a product and a state that accepts typing.
void FrmOrder::showLevels(int row, int col)
{
    if (!Entry::takesTyping(m_state) || m_rows->isBlankRow(row))
        return;
    const Globals& s = g();
    const bool rate = col == m_variant->at.rate;
    const qint64 prdId = qint64(m_rows->number(row, m_variant->at.productId));
    QList<Entry::PriceLevels::Level> levels;
    try {
        levels = rate ? Entry::PriceLevels::rateLevels(s.cnMaster, s.intCompId, prdId, dtpDate->date(), 0)
                      : Entry::PriceLevels::discountLevels(s.cnMaster, s.intCompId, prdId, dtpDate->date());
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Levels) "));
        return;
    }
    if (levels.isEmpty()) {
        m_rows->setText(row, col, QStringLiteral("0.00"));
        return;
    }
    QMenu list(Fg);
    list.setObjectName(rate ? QStringLiteral("cmbRate") : QStringLiteral("cmbDisc"));
    // The menu shows the level's description, while the action's data carries the value that goes
    // into the cell.
    for (const Entry::PriceLevels::Level& l : levels)
        list.addAction(l.text)->setData(l.valueText);
    const QRect cell = Fg->visualRect(m_rows->index(row, col));
    const QAction* chosen = list.exec(Fg->viewport()->mapToGlobal(cell.topLeft()));
    Fg->setFocus();
    // Closing the menu without a choice gives null and leaves the cell as it was.
    if (!chosen)
        return;
    // The level's value in full (not rounded to whole rupees), taken as the cell's entry.
    const QString value = chosen->data().toString();
    // Takes the same road as a typed figure: it is checked, written and then committed, and the
    // commit is what recalculates the line and, through the entered signal, the footer.
    if (m_lineEntry->check(row, col, value).ok()) {
        m_rows->setText(row, col, value);
        m_lineEntry->commit(row, col);
    }
}

qint64 FrmOrder::productByName(const QString& typed)
{
    const Globals& s = g();
    return Entry::ItemLists::productByNameOrAdded(s.cnMaster, s.intCompId, s.intYearId, typed, *m_products);
}

// Fills the balance when a product is picked, as of the document's date at that moment; dateLeft
// does not read it again. balanceStock is given the grid's rows and the current row along with the
// stored stock. A kind without a stock column is left alone.
void FrmOrder::fillStock(int row, qint64 prdId)
{
    const int stockColumn = m_variant->at.stock;
    if (stockColumn < 0 || prdId <= 0)
        return;
    const Globals& s = g();
    try {
        const QDate d = dtpDate->date();
        const double stock =
            LibRG::GetProductStock(d, d, prdId, s.cnYear, QStringLiteral("CL"), s.intCompId, s.intYearId);
        const double shown = OrderGridRules::balanceStock(*m_variant, *m_rows, row, prdId, stock);
        m_rows->setText(row, stockColumn, LibFun01::FormatNumber(shown, 2));
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Stock) "));
    }
}

// Sets the visible tax class and its code together. A name that is not in the list empties both,
// so the row cannot show one class and store another.
bool FrmOrder::writeTaxClass(int row, const QString& typed)
{
    const int codeColumn = m_variant->at.taxClassId;
    if (m_rows->isBlankRow(row) || codeColumn < 0)
        return true;
    int nameColumn = -1;
    // Looked up by the editor's name, as its position differs between kinds; unlike the unit's,
    // this column is not remembered.
    for (const Documents::GridColumn& c : m_rows->columns()) {
        if (c.objectName == QLatin1String("cmbPrdTax"))
            nameColumn = c.number;
    }
    if (nameColumn < 0)
        return true;
    const Entry::ItemLists::TaxType* t = Entry::ItemLists::taxTypeNamed(typed);
    m_rows->setText(row, nameColumn, t ? QString::fromLatin1(t->text) : QString());
    m_rows->setText(row, codeColumn, t ? QString::number(t->code) : QString());
    return true;
}

// Starts a picked line with quantity 1 and a rate, both entered as though typed. After a database
// error the rate is still 0, and the line begins with that.
void FrmOrder::fillFigures(int row, qint64 prdId)
{
    const Orders::FigureColumns& at = m_variant->at;
    qint64 party = TxtParty->property("Tag").toLongLong();
    double rate = 0;
    // The challan's quotation pick-up: rate, discount and tax of the party's latest quotation of the
    // product; in that mode a product never quoted to the party is taken at 0, for the operator to
    // price (the mode's list offers only quoted products).
    const bool quotationMode = lngDocId == Orders::kChallan && m_settings.intRatePickUp == 3;
    ChallanStore::QuotedFigures quoted;
    try {
        if (quotationMode) {
            const Globals& s = g();
            quoted = ChallanStore::quotedFigures(s.cnYear, s.intCompId, s.intYearId, party, prdId);
        }
        rate = quotationMode ? quoted.rate : mdlRptFun::GetProductRate(dtpDate->date(), prdId, party, 2, 0);
    } catch (const db::DbError& e) {
        FormErrors::report(e, orderInfoTitle(), QStringLiteral("(Rate) "));
    }
    // Skips a column the kind lacks (-1) and leaves the cell alone when the check refuses the
    // figure. The commit after the write runs the line calculation.
    auto enter = [this, row](int col, double value) {
        const QString text = Documents::FooterCalc::plainText(value);
        if (col >= 0 && m_lineEntry->check(row, col, text).ok()) {
            m_rows->setText(row, col, text);
            m_lineEntry->commit(row, col);
        }
    };
    // The quantity goes in before the rate, so the line already has one when the rate is
    // committed. A quoted rate of 250, for example, is worked out against a quantity of 1.
    enter(at.qty, 1);
    enter(at.rate, rate);
    // Outside the quotation mode the discount and tax cells are not touched; within it they are
    // overwritten, with 0 too when nothing was quoted.
    if (!quotationMode)
        return;
    enter(at.discRate, quoted.discRate);
    enter(at.taxRate, quoted.taxRate);
    // A class code the list lacks leaves the row's class as it was.
    const QString classText = Entry::ItemLists::taxTypeText(quoted.taxClass);
    if (!classText.isEmpty())
        writeTaxClass(row, classText);
}
