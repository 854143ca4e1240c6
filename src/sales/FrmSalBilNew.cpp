#include "FrmSalBilNew.h"

#include "ItemLists.h"

#include "AccountBoxes.h"
#include "AccountForms.h"
#include "AccountStore.h"
#include "Dialogs.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FrmSalRet.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "JZUtil01FieldDefs.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LineCalc.h"
#include "LineImports.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "QuotedProducts.h"
#include "RefusalBox.h"
#include "ReportRuns.h"
#include "SalesAccountBox.h"
#include "SalesChallanBox.h"
#include "SalesDelete.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesGrid.h"
#include "SalesGridEntry.h"
#include "SalesImport.h"
#include "SalesItemGrid.h"
#include "SalesLineCells.h"
#include "SalesLineEntry.h"
#include "SalesLoad.h"
#include "SalesOrderSave.h"
#include "SalesPrint.h"
#include "SalesSaveChecks.h"
#include "SalesSaveRows.h"
#include "SalesSaveRun.h"
#include "SalesStockStore.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmActSelect.h"
#include "frmCopy.h"
#include "mdlRptFun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct SalBilKind
{
    int intDecide;
    int docId;
    const char* caption;
};

// The kinds the window serves, with the caption its own set-up gives each.
constexpr SalBilKind kSalBilKinds[] = {
    {1, Sales::kSalesInvoice, "Sales Invoice"},
    {2, Sales::kSalesOrder, "Sales Order"},
    {3, Sales::kDeliveryChallan, "Delivery Challan"},
    {4, Sales::kSalesReturn, "Sales Return"},
    {5, Sales::kProforma, "Proforma Invoice"},
    {6, Sales::kExciseInvoice, "Sales Invoice excise manufacturing"},
    {7, Sales::kLabourInvoice, "Sales Invoice Labour Charges"},
    {8, Sales::kLorryReceipt, "Lorry Receipt"},
};

// The header's boxes are made as in every document window.
const auto salBilList = Entry::headerListBox;
const auto salBilBox = Entry::headerTextBox;
const auto salBilDate = Entry::headerDateBox;
const auto salBilFill = Entry::fillList;

} // namespace

FrmSalBilNew::FrmSalBilNew(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSalBilNew"));
    BlnSalOrOrd = !request.orderMode;
    intDecide = request.variant;
    if (request.docId > 0)
        lngDocId = request.docId;
    if (!BlnSalOrOrd)
        lngDocId = Sales::kSalesOrder;
    for (const SalBilKind& k : kSalBilKinds)
        if (k.intDecide == intDecide)
            lngDocId = BlnSalOrOrd || intDecide == 2 ? k.docId : lngDocId;

    const Globals& s = g();
    Entry::readOpeningSettings(
        m_settings,
        [&] {
            return Sales::settingsFrom(Sales::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId, lngDocId,
                                                         request.columnLayout));
        },
        Sales::missingOptionMessages, QStringLiteral("Information message"), QString(),
        QString(Sales::kMissingOptionTitle));
    m_calcOptions = SalesLineCells::options(m_settings);

    buildControls();
    DesignGrid();
    ShowBillFields(BlnSalOrOrd);
    PopulateMaster();
    SetKind();
    const int fieldDocId = lngDocId == Sales::kSalesReturn || lngDocId == Sales::kLabourInvoice
                               ? Sales::kSalesInvoice
                               : lngDocId;
    JZUtil01::ApplyFormFieldDefs(this, fieldDocId);
    // The product name gives way so that the figures after it stay in sight as the window is sized.
    Fg->viewport()->installEventFilter(this);
    // The largest key plus one would give two windows opened at once the same key, on one PC or
    // two; a work-file run id is never given twice.
    try {
        m_tempLanId = ReportRuns::newRunId(g().cnWork);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    SetDefaults();
    LibFun01::InstallFormKeys(this);
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    // Opened on a document (a drill-down from a posting): shown at once.
    if (request.showId > 0)
        showDocument(request.showId);
}

void FrmSalBilNew::buildControls()
{
    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    txtDocNo = m_frame->number;
    dtpDate = salBilDate(QStringLiteral("dtpDate"), this);
    TxtDueDays = Entry::dueDaysBox(this);
    DTPDueDate = salBilDate(QStringLiteral("DTPDueDate"), this);
    // Cash or credit is chosen by its letter (or the mouse) from any box, which keeps the focus: as
    // a stop between the due date and the party the pair took the keys typed for the party and
    // dropped them.
    optCash = new QRadioButton(QStringLiteral("Cas&h"), this);
    optCash->setObjectName(QStringLiteral("optCash"));
    optCredit = new QRadioButton(QStringLiteral("Cred&it"), this);
    optCredit->setObjectName(QStringLiteral("optCredit"));
    for (QRadioButton* option : {optCash, optCredit})
        option->setFocusPolicy(Qt::NoFocus);
    TxtParty = salBilBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = salBilList(QStringLiteral("CmbParty"), this);
    txtActCode = salBilBox(QStringLiteral("txtActCode"), 50, this);
    cmbActName = salBilList(QStringLiteral("cmbActName"), this);
    txtSMan = salBilBox(QStringLiteral("txtSMan"), 50, this);
    cmbSMan = salBilList(QStringLiteral("cmbSMan"), this);

    // The lorry receipt names its document and party as a transporter does. "Doc" marks no letter:
    // Alt+D is the Delete button's, and the prefix box stays enabled while a bill is shown.
    const bool lorry = lngDocId == Sales::kLorryReceipt;
    header->addWidget(label(lorry ? QStringLiteral("LR") : QStringLiteral("Doc"), TxtDocPrefix), 0, 0);
    header->addWidget(TxtDocPrefix, 0, 1);
    header->addWidget(txtDocNo, 0, 2);
    header->addWidget(label(QStringLiteral("Da&te"), dtpDate), 0, 3);
    header->addWidget(dtpDate, 0, 4);
    lblDueDays = label(QStringLiteral("Due Days"), TxtDueDays);
    lblDueDays->setObjectName(QStringLiteral("LblDueDay"));
    header->addWidget(lblDueDays, 0, 5);
    header->addWidget(TxtDueDays, 0, 6);
    header->addWidget(DTPDueDate, 0, 7);
    header->addWidget(optCash, 1, 0);
    header->addWidget(optCredit, 1, 1);
    header->addWidget(label(lorry ? QStringLiteral("Consignee") : QStringLiteral("Part&y"), TxtParty), 1, 2);
    header->addWidget(TxtParty, 1, 3);
    header->addWidget(CmbParty, 1, 4, 1, 4);
    lblActName = label(QStringLiteral("Sales Account :"), txtActCode);
    lblActName->setObjectName(QStringLiteral("LblDocAct"));
    header->addWidget(lblActName, 2, 0, 1, 2);
    header->addWidget(txtActCode, 2, 2);
    header->addWidget(cmbActName, 2, 3, 1, 2);
    lblSMan = label(QStringLiteral("Salesman"), txtSMan);
    lblSMan->setObjectName(QStringLiteral("lblSMan"));
    header->addWidget(lblSMan, 2, 5);
    header->addWidget(txtSMan, 2, 6);
    header->addWidget(cmbSMan, 2, 7);
    TxtDcNo = salBilBox(QStringLiteral("TxtDcNo"), 20, this);
    CmdDC = FormButtons::make(QStringLiteral("..."), QStringLiteral("CmdDC"), this);
    TxtOrderNo = salBilBox(QStringLiteral("TxtOrderNo"), 20, this);
    // The lorry receipt keeps the driver's phone in the order box and the consignor's invoice in
    // the challan box; neither takes anything from another document there.
    auto* lblOrderNo = label(lorry ? QStringLiteral("Driver Ph No") : QStringLiteral("Order No"), TxtOrderNo);
    lblOrderNo->setObjectName(QStringLiteral("LblOrdNo"));
    header->addWidget(lblOrderNo, 3, 4, Qt::AlignRight);
    header->addWidget(TxtOrderNo, 3, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{lblOrderNo, TxtOrderNo})
        w->setVisible(BlnSalOrOrd);
    cmdCopyVchr = FormButtons::make(QStringLiteral("C&opy Voucher"), QStringLiteral("cmdCopyVchr"), this);
    header->addWidget(cmdCopyVchr, 3, 6, 1, 2);
    cmdCopyVchr->setVisible(BlnSalOrOrd && lngDocId != Sales::kLorryReceipt);
    // A bill carries the goods its customer brings back.
    cmdReturn = FormButtons::make(QStringLiteral("Retur&n"), QStringLiteral("cmdReturn"), this);
    header->addWidget(cmdReturn, 3, 8);
    cmdReturn->setVisible(BlnSalOrOrd && lngDocId == Sales::kSalesInvoice);
    auto* lblDcNo = label(lorry ? QStringLiteral("Invoice No") : QStringLiteral("DC No"), TxtDcNo);
    lblDcNo->setObjectName(QStringLiteral("lblDcNo"));
    header->addWidget(lblDcNo, 3, 0, 1, 2);
    header->addWidget(TxtDcNo, 3, 2);
    header->addWidget(CmdDC, 3, 3, Qt::AlignLeft);
    // Challans are billed from the kinds kept with the bills; the lorry receipt takes none. The
    // transporter box, where the company keeps one, stands in for the challan number.
    const bool challans = BlnSalOrOrd && !lorry;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDcNo, TxtDcNo})
        w->setVisible(BlnSalOrOrd && (lorry || !SalesDispatch::transporterShown(lngDocId, m_settings)));
    CmdDC->setVisible(challans);
    m_dispatchBox = new SalesDispatchBox(lngDocId, !BlnSalOrOrd, m_settings, this);
    header->setColumnStretch(4, 1);
    header->setColumnStretch(7, 1);

    Fg = Documents::gridView(QStringLiteral("Fg"), this);

    // The footer before the buttons: Enter on the grid's empty line goes on to the footer's boxes.
    m_footerBox = new SalesFooterBox(lngDocId == Sales::kLorryReceipt, m_calcOptions, this);
    m_footerBox->setSource([this] { return lines(); },
                           [](double net) {
                               // The company's rounding setting, read as the net is rounded.
                               return MdlMisc::RoundAmount(g().cnSys, g().intCompId, net, -1);
                           });

    QHBoxLayout* buttons = m_frame->addButtons();
    CmdNew = m_frame->newButton;
    CmdEdit = m_frame->edit;
    CmdSave = m_frame->save;
    CmdsavePrint = m_frame->savePrint;
    CmdDelete = m_frame->remove;
    CmdSearch = m_frame->search;
    CmdPrint = m_frame->print;
    CmdCancel = m_frame->cancel;
    CmdClose = m_frame->close;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_dispatchBox);
    layout->addWidget(Fg, 1);
    layout->addWidget(m_footerBox);
    layout->addLayout(buttons);

    // Enter walks the header as it reads, row by row, to the grid.
    QList<QWidget*> chain{TxtDocPrefix, txtDocNo,   dtpDate,    TxtDueDays, DTPDueDate, TxtParty,
                          CmbParty,     txtActCode, cmbActName, txtSMan,    cmbSMan};
    const QList<QWidget*> dispatch = m_dispatchBox->tabChain();
    if (lorry)
        chain << dispatch.mid(0, 5) << TxtDcNo << dispatch.mid(5) << TxtOrderNo;
    else
        chain << TxtDcNo << CmdDC << TxtOrderNo << dispatch;
    // Enter on the grid's empty line goes on through the footer to the buttons.
    chain << Fg << m_footerBox->focusChain()
          << QList<QWidget*>{CmdNew,    CmdEdit,  CmdSave,   CmdsavePrint, CmdDelete,
                             CmdSearch, CmdPrint, CmdCancel, CmdClose};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmSalBilNew::prefixLeft);
    connect(txtDocNo, &QLineEdit::editingFinished, this, &FrmSalBilNew::numberLeft);
    connect(dtpDate, &QDateEdit::editingFinished, this, &FrmSalBilNew::dateLeft);
    // The days stay when the bill's date moves: the due date is counted again from it.
    m_due = new Entry::DueDateBoxes(dtpDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::FollowDays, this);
    connect(TxtParty, &QLineEdit::editingFinished, this, &FrmSalBilNew::partyCodeLeft);
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, &FrmSalBilNew::partyNameLeft);
    // Ctrl+G in the party list picks the party by group and account instead of by typing.
    auto* pick = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), CmbParty, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(pick, &QShortcut::activated, this, &FrmSalBilNew::pickParty);
    connect(txtActCode, &QLineEdit::editingFinished, this, &FrmSalBilNew::accountCodeLeft);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &FrmSalBilNew::accountNameLeft);
    connect(txtSMan, &QLineEdit::editingFinished, this, &FrmSalBilNew::salesmanCodeLeft);
    connect(cmbSMan->lineEdit(), &QLineEdit::editingFinished, this, &FrmSalBilNew::salesmanNameLeft);
    connect(optCash, &QRadioButton::toggled, this, [this](bool) {
        if (m_state == State::Viewing)
            return;
        TxtParty->clear();
        TxtParty->setProperty("Tag", QVariant());
        fillParties();
    });
    connect(CmdNew, &QPushButton::clicked, this, [this] {
        prefixLeft();
        numberLeft();
    });
    connect(CmdCancel, &QPushButton::clicked, this, &FrmSalBilNew::cancel);
    connect(CmdSave, &QPushButton::clicked, this, [this] { saveDocument(false); });
    connect(CmdsavePrint, &QPushButton::clicked, this, [this] { saveDocument(true); });
    // A bill on screen prints as saved, its net as the footer shows it.
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        if (m_state == State::Viewing && lngTrnId > 0)
            SalesPrint::printSaved(this, int(lngDocId), lngTrnId, footer().net, m_settings.intBillPrintMode);
    });
    connect(CmdClose, &QPushButton::clicked, this, &FrmSalBilNew::closeAsked);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmSalBilNew::searchDocument);
    connect(TxtDcNo, &QLineEdit::editingFinished, this, &FrmSalBilNew::challanNumberLeft);
    connect(CmdDC, &QPushButton::clicked, this, &FrmSalBilNew::pickChallans);
    connect(TxtOrderNo, &QLineEdit::editingFinished, this, &FrmSalBilNew::orderNumberLeft);
    connect(cmdCopyVchr, &QPushButton::clicked, this, &FrmSalBilNew::copyVoucher);
    connect(cmdReturn, &QPushButton::clicked, this, &FrmSalBilNew::openReturn);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmSalBilNew::editDocument);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmSalBilNew::deleteDocument);
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, &FrmSalBilNew::stepSeries);
}

void FrmSalBilNew::DesignGrid()
{
    SalesItemGrid::Hooks hooks;
    hooks.issue = [this](int row, const Documents::ItemLine& line, double qty, double freeQty) {
        return checkIssue(row, line, qty, freeQty);
    };
    hooks.context = [this] { return fillContext(); };
    hooks.edited = [this] { m_footerBox->gridEdited(); };
    const SalesItemGrid::Bound grid = SalesItemGrid::bind(Fg, SalesGrid::columns(m_settings, !BlnSalOrOrd),
                                                          m_settings, m_calcOptions, std::move(hooks), this);
    m_rows = grid.rows;
    m_products = grid.products;
    m_lineEntry = grid.lineEntry;
    m_gridEntry = grid.gridEntry;
    // Captions without a right mark read from the left, as their trailing blanks widen the column:
    // "Product Name" stays whole when the column gives way.
    Fg->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FrmSalBilNew::fitProductColumn()
{
    int others = 0;
    for (int c = 0; c < m_rows->columnCount(); ++c)
        if (c != SalesGrid::kProduct && !Fg->isColumnHidden(c))
            others += Fg->columnWidth(c);
    const int width = SalesGrid::productNameWidth(m_rows->column(SalesGrid::kProduct).width, others,
                                                  Fg->viewport()->width());
    if (width != Fg->columnWidth(SalesGrid::kProduct))
        Fg->setColumnWidth(SalesGrid::kProduct, width);
}

bool FrmSalBilNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Fg->viewport() && event->type() == QEvent::Resize)
        fitProductColumn();
    return QWidget::eventFilter(watched, event);
}

void FrmSalBilNew::ShowBillFields(bool show)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblDueDays, TxtDueDays, DTPDueDate, optCash, optCredit,
                                                      lblActName, txtActCode, cmbActName})
        w->setVisible(show);
}

void FrmSalBilNew::SetKind()
{
    for (const SalBilKind& k : kSalBilKinds)
        if (k.intDecide == intDecide && BlnSalOrOrd == (k.docId != Sales::kSalesOrder))
            setWindowTitle(QString::fromLatin1(k.caption));
    if (!BlnSalOrOrd && windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Sales Order"));
    if (lngDocId == Sales::kDeliveryChallan) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblActName, txtActCode, cmbActName, lblSMan, txtSMan, cmbSMan})
            w->setVisible(false);
    }
    if (lngDocId == Sales::kLorryReceipt) {
        lblDueDays->setVisible(false);
        TxtDueDays->setVisible(false);
        DTPDueDate->setVisible(false);
        lblActName->setVisible(false);
        txtActCode->setVisible(false);
        cmbActName->setVisible(false);
        lblSMan->setText(QStringLiteral("Consignor"));
    }
}

void FrmSalBilNew::PopulateMaster()
{
    const Globals& s = g();
    try {
        fillParties();
        salBilFill(cmbActName, s.cnMaster,
                   QStringLiteral(
                       "SELECT ActId, ActName FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND ActGrpType = 'SALE' ORDER BY ActName"),
                   {s.intCompId});
        if (lngDocId == Sales::kLorryReceipt)
            salBilFill(cmbSMan, s.cnMaster,
                       QStringLiteral("SELECT ActId, ActName FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                                      "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND ActGrpType IN "
                                      "('ASST','LIAB','EMPY','PRTY','CASH') ORDER BY ActName"),
                       {s.intCompId});
        else
            salBilFill(cmbSMan, s.cnMaster,
                       QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE NewId = ? AND ActGrpId = 23 "
                                      "ORDER BY ActName"),
                       {s.intCompId});
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Populate master "));
    }
}

void FrmSalBilNew::fillParties()
{
    const Globals& s = g();
    try {
        Entry::fillAccounts(CmbParty, s.cnMaster, s.intCompId, SalesHeaderStore::partyGroupTypes(cashSale()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Populate master "));
    }
}

SalesHeaderStore::DocKey FrmSalBilNew::key() const
{
    return {g().intCompId, g().intYearId, lngDocId, !BlnSalOrOrd};
}

bool FrmSalBilNew::cashSale() const
{
    return optCash && optCash->isChecked();
}

void FrmSalBilNew::stayIn(QWidget* box)
{
    Entry::stayIn(box);
}

void FrmSalBilNew::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c =
        Entry::frameControls(state, {true, m_settings.intNoEditBill != 1, m_settings.intNoDeleteBill != 1});
    m_frame->applyToWindow(c);
    cmdCopyVchr->setEnabled(c.copyIn);
    Fg->setEnabled(c.grid);
    // A saved document on screen scrolls but takes no typing until Edit.
    if (m_gridEntry)
        m_gridEntry->setEditable(c.gridTyping);
}

void FrmSalBilNew::SetDefaults()
{
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    m_footerBox->setSuspended(false);
    TxtDcNo->clear();
    TxtDcNo->setProperty("Tag", QVariant());
    TxtOrderNo->clear();
    TxtOrderNo->setProperty("Tag", QVariant());
    m_accountAdded = false;
    m_lineEntry->forget();
    m_return.reset();
    m_rows->clearLines();
    m_gridEntry->reset();
    m_footerBox->reset();
    optCredit->setChecked(true);
    for (QLineEdit* box : {txtDocNo, TxtDueDays, TxtParty, txtSMan})
        box->clear();
    TxtParty->setProperty("Tag", QVariant());
    txtSMan->setProperty("Tag", QVariant());
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    cmbSMan->setCurrentIndex(-1);
    cmbSMan->setEditText(QString());
    try {
        // The quantity break-up of the document that was on screen goes with it.
        if (m_tempLanId > 0)
            SalesSaveRows::clearWorkBreakUps(g().cnWork, m_tempLanId);
        // The default sales account.
        const SalesHeaderStore::Account sales = SalesHeaderStore::accountById(s.cnMaster, s.intCompId, 2, {});
        txtActCode->setText(sales.code);
        cmbActName->setEditText(sales.name);
        txtActCode->setProperty("Tag", sales.actId > 0 ? QVariant(sales.actId) : QVariant());
        TxtDocPrefix->setText(SalesHeaderStore::latestPrefix(s.cnYear, key()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Set default "));
    }
    // The date of the last document when it lies in the year, else today, kept inside the year.
    const QDate work = Entry::workDate();
    {
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        dtpDate->setDate(work);
        DTPDueDate->setDate(work);
    }
    m_dispatchBox->clear(work);
    setState(State::Opened);
}

void FrmSalBilNew::prefixLeft()
{
    if (m_state != State::Opened || focusLeftTheWindow())
        return;
    m_frame->proposeNumber(
        [this](const QString& prefix) { return SalesHeaderStore::nextNumber(g().cnYear, key(), prefix); },
        QStringLiteral("Informative message"));
}

void FrmSalBilNew::numberLeft()
{
    // A message box of the check takes the focus, which ends the edit a second time.
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || focusLeftTheWindow())
        return;
    if (txtDocNo->text().trimmed().isEmpty())
        return;
    try {
        if (!BlnSalOrOrd) {
            // An order's number that is taken shows that order; a free one starts a new order.
            const qint64 orderId =
                SalesOrderSave::findOrder(g().cnYear, g().intCompId, g().intYearId, lngDocId,
                                          TxtDocPrefix->text(), txtDocNo->text().toLongLong());
            if (orderId > 0) {
                m_series = {};
                showDocument(orderId);
                return;
            }
        } else {
            qint64 spId = 0;
            const auto state = SalesHeaderStore::numberState(g().cnYear, key(), TxtDocPrefix->text(),
                                                             txtDocNo->text().toLongLong(), &spId);
            if (state == SalesHeaderStore::NumberState::Deleted) {
                Msg::show(QString(SalesHeaderStore::kDeletedBill), Msg::Icon::Warning,
                          SalesHeaderStore::kInformativeTitle);
                stayIn(txtDocNo);
                return;
            }
            if (state == SalesHeaderStore::NumberState::Used) {
                m_series = {};
                showDocument(spId);
                return;
            }
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    m_rows->clearLines();
    m_footerBox->reset();
    setState(State::Entering);
    TypeAhead::focusLater(dtpDate);
}

void FrmSalBilNew::dateLeft()
{
    if (Entry::keepInYear(dtpDate, this))
        m_due->dateMoved();
}

void FrmSalBilNew::partyCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this) || TxtParty->text().trimmed().isEmpty())
        return;
    const Globals& s = g();
    try {
        const auto c = SalesHeaderStore::partyByCode(s.cnMaster, s.intCompId, TxtParty->text(), cashSale());
        if (Entry::applyCodeCheck(c, TxtParty, CmbParty))
            m_accountAdded = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

bool FrmSalBilNew::focusLeftTheWindow() const
{
    return Entry::focusLeft(this);
}

void FrmSalBilNew::pickParty()
{
    if (!Entry::takesTyping(m_state))
        return;
    const qint64 actId = AccountPick::lngActIdSelect(this);
    if (actId <= 0)
        return;
    try {
        CmbParty->setEditText(
            db::scalar(g().cnMaster, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId})
                .toString());
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    CmbParty->setFocus();
    partyNameLeft();
}

void FrmSalBilNew::partyNameLeft()
{
    // The account master opened to add a name takes the focus, which ends the edit a second time.
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    const Globals& s = g();
    try {
        const auto c =
            SalesHeaderStore::partyByName(s.cnMaster, s.intCompId, CmbParty->currentText(), cashSale());
        if (c.next != SalesHeaderStore::Check::Next::Accept) {
            m_accountAdded = Entry::offerToAddParty(c, TxtParty, CmbParty, AccountStore::kDebtorsGroupId);
            return;
        }
        Entry::takeNamedAccount(c, TxtParty);
        const Entry::FoundAccount& a = c.account;
        if (a.actId <= 0) {
            m_accountAdded = false;
            return;
        }
        // A party added from here joins the list under its name in upper case.
        if (m_accountAdded && CmbParty->findData(a.actId) < 0)
            CmbParty->addItem(a.name.toUpper(), a.actId);
        m_accountAdded = false;
        m_due->takeDays(a.dueDays);
        if (m_settings.intSalRatePick == 6)
            PopulateMasterFromQuotation();
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Rate pick-up 6: the product list offers only the products of the party's latest quotation, until
// the window is opened again.
void FrmSalBilNew::PopulateMasterFromQuotation()
{
    const Globals& s = g();
    try {
        Entry::QuotedProducts::offer(*m_products, s.cnYear, s.cnMaster, s.intCompId, s.intYearId,
                                     TxtParty->property("Tag").toLongLong());
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("Populate master from quotation "));
    }
}

void FrmSalBilNew::accountCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this) || txtActCode->text().trimmed().isEmpty())
        return;
    SalesAccountBox::codeLeft(txtActCode, cmbActName);
}

void FrmSalBilNew::accountNameLeft()
{
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    SalesAccountBox::nameLeft(txtActCode, cmbActName);
}

void FrmSalBilNew::salesmanCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this) || txtSMan->text().trimmed().isEmpty())
        return;
    const Globals& s = g();
    try {
        Entry::applyCodeCheck(SalesHeaderStore::salesmanByCode(s.cnMaster, s.intCompId, txtSMan->text()),
                              txtSMan, cmbSMan);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmSalBilNew::salesmanNameLeft()
{
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    const Globals& s = g();
    try {
        const auto c = SalesHeaderStore::salesmanByName(s.cnMaster, s.intCompId, cmbSMan->currentText());
        if (c.next == SalesHeaderStore::Check::Next::Accept)
            Entry::takeNamedAccount(c, txtSMan);
        else if (Entry::offerToAddParty(c, txtSMan, cmbSMan, AccountStore::kDebtorsGroupId))
            m_accountAdded = true;
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmSalBilNew::cancel()
{
    SetDefaults();
    TxtDocPrefix->setFocus();
}

QList<Documents::ItemLine> FrmSalBilNew::lines() const
{
    return SalesLineCells::readAll(*m_rows);
}

Documents::ItemFooter FrmSalBilNew::footer() const
{
    return m_footerBox->footer();
}

Documents::Refusal FrmSalBilNew::checkIssue(int row, const Documents::ItemLine& line, double qty,
                                            double freeQty)
{
    const Globals& s = g();
    Documents::LineCalc::StockPosition stock;
    stock.receipt = lngDocId == Sales::kSalesReturn;
    if (!stock.receipt) {
        // The other lines of the same product draw on the same stock.
        for (int r = 0; r < m_rows->lineCount(); ++r) {
            if (r == row)
                continue;
            const Documents::ItemLine other = SalesLineCells::read(*m_rows, r);
            if (line.prdId > 0 && other.prdId == line.prdId)
                stock.otherRowsQty += other.qty + other.freeQty;
        }
        // A failed look-up has shown its box; its figure counts as 0 and the check goes on.
        try {
            stock.closingStock = SalesStockStore::closingStock(s.cnYear, line.prdId, dtpDate->date(),
                                                               s.intCompId, s.intYearId);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Qty) "));
        }
        try {
            stock.ownSavedQty = SalesStockStore::savedIssue(s.cnYear, lngTrnId, line.prdId, dtpDate->date());
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Qty) "));
        }
    }
    const Documents::LineCalc::IssueCheck check =
        Documents::LineCalc::checkIssue(line, qty, freeQty, m_calcOptions, stock);
    switch (check.verdict) {
    case Documents::LineCalc::IssueCheck::Verdict::Pass:
        return Documents::Refusal::none();
    case Documents::LineCalc::IssueCheck::Verdict::Refuse:
        return check.refusal;
    case Documents::LineCalc::IssueCheck::Verdict::Ask:
        break;
    }
    const Msg::Answer answer =
        Msg::show(check.refusal.text, Msg::Icon::Question, check.refusal.title, Msg::Buttons::YesNo);
    return answer == Msg::Answer::No ? Documents::Refusal::silent() : Documents::Refusal::none();
}

SalesSave::Document FrmSalBilNew::documentValue() const
{
    SalesSave::Document doc;
    doc.docId = lngDocId;
    doc.settings = m_settings;
    doc.spId = lngTrnId;
    doc.loaded = m_loaded;
    SalesSave::Header& h = doc.header;
    h.prefix = TxtDocPrefix->text();
    h.docNo = txtDocNo->text().trimmed().toLongLong();
    h.date = dtpDate->date();
    h.dueDate = DTPDueDate->date();
    h.dueDays = TxtDueDays->text();
    h.cash = cashSale();
    h.partyId = TxtParty->property("Tag").toLongLong();
    h.partyName = CmbParty->currentText();
    h.salesAccountId = txtActCode->property("Tag").toLongLong();
    h.salesAccountShown = !txtActCode->isHidden();
    h.salesmanId = txtSMan->property("Tag").toLongLong();
    h.dcNo = TxtDcNo->text();
    h.poNo = TxtOrderNo->text();
    h.challanId = TxtDcNo->property("Tag").toLongLong();
    // A bill names the order it was made from, so that order can no longer be changed.
    h.orderId = BlnSalOrOrd ? TxtOrderNo->property("Tag").toLongLong() : 0;
    SalesDispatch::intoHeader(m_dispatchBox->fields(), lngDocId, m_settings, h);
    // The footer's freight terms (on a lorry receipt, who pays the service tax) and value.
    const Documents::ItemFooter typedFooter = footer();
    h.freightType = typedFooter.freightType;
    h.freightVal = typedFooter.freightValue;
    // Only a row with a product is a line of the document; its serial is the one the grid shows.
    doc.lines = SalesLineCells::documentRows(*m_rows);
    doc.footer = SalesSaveRun::footerFrom(footer(), lngDocId == Sales::kLorryReceipt);
    if (m_return && m_return->removesSaved)
        doc.removeReturn = true;
    else if (m_return)
        doc.attachedReturn = m_return->value;
    return doc;
}

void FrmSalBilNew::openReturn()
{
    if (!Entry::takesTyping(m_state) || !BlnSalOrOrd || lngDocId != Sales::kSalesInvoice)
        return;
    SalesReturnHold::BillSide bill;
    bill.date = dtpDate->date();
    bill.cash = cashSale();
    bill.noStockUpdate = documentValue().header.noStockUpdate;
    bill.party = {TxtParty->property("Tag").toLongLong(), TxtParty->text(), CmbParty->currentText()};
    bill.salesman = {txtSMan->property("Tag").toLongLong(), txtSMan->text(), cmbSMan->currentText()};
    bill.salesAccountId = txtActCode->property("Tag").toLongLong();
    bill.dueDays = TxtDueDays->text();
    bill.billNet = footer().net;
    bill.columnLayout = m_settings.intSalColType;
    if (lngTrnId > 0) {
        try {
            bill.postedReturnId =
                db::scalar(g().cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {lngTrnId})
                    .toLongLong();
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    }
    FrmSalRet window(bill, m_return, m_tempLanId, this);
    if (Dialogs::exec(window) != QDialog::Accepted || !window.hold())
        return; // closed: the return held before stays as it was
    m_return = window.hold();
    // A return deleted before it was ever saved leaves nothing for the bill's save to do.
    if (m_return->removesSaved && m_return->replacesId <= 0)
        m_return.reset();
    m_footerBox->setReturnAmount(m_return ? m_return->net() : 0.0);
}

void FrmSalBilNew::saveDocument(bool andPrint)
{
    if (!Entry::takesTyping(m_state))
        return;
    // A figure typed into the grid's editor counts.
    Fg->setFocus();
    SalesSave::Document doc = documentValue();
    if (!BlnSalOrOrd) {
        saveOrder(doc, andPrint);
        return;
    }
    const SalesSaveStore::Result r = SalesSaveRun::run(this, doc, m_tempLanId);
    if (r.outcome != SalesSaveStore::Outcome::Saved)
        return; // what was typed stays for another try
    g().varLastDocDate = doc.header.date;
    const double net = doc.footer.net;
    SetDefaults();
    if (andPrint)
        SalesPrint::printSaved(this, int(lngDocId), r.spId, net, m_settings.intBillPrintMode);
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::closeEvent(QCloseEvent* event)
{
    try {
        if (m_tempLanId > 0 && g().cnWork.isOpen())
            SalesSaveRows::clearWorkBreakUps(g().cnWork, m_tempLanId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("Clear break-up "));
    }
    QWidget::closeEvent(event);
}

void FrmSalBilNew::closeAsked()
{
    m_frame->closeWhenConfirmed();
}

SalesProductLookup::FillContext FrmSalBilNew::fillContext() const
{
    SalesProductLookup::FillContext ctx = SalesGridEntry::context(
        m_settings, m_calcOptions, dtpDate->date(), TxtParty->property("Tag").toLongLong(),
        txtSMan->property("Tag").toLongLong(), int(lngDocId));
    ctx.typedChallanId = TxtDcNo->property("Tag").toLongLong();
    ctx.typedChallanNo = TxtDcNo->text();
    // A new document's break-up rows go under the window's key and kind 1; a saved one's its id.
    m_gridEntry->setBreakUpKey(m_tempLanId, lngTrnId, Entry::takesTyping(m_state) ? 1 : 0);
    return ctx;
}

void FrmSalBilNew::showDocument(qint64 id)
{
    const Globals& s = g();
    SalesLoad::Loaded doc;
    StaleEdit::Loaded loaded;
    try {
        // The mark first: a save by another PC between the two reads then refuses the edit.
        if (BlnSalOrOrd)
            loaded = StaleEdit::read(s.cnYear, StaleEdit::kSalesTables, id);
        doc = SalesLoad::read(s.cnYear, s.cnMaster, m_settings, !BlnSalOrOrd, id, s.intCompId, s.intYearId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
        return;
    }
    // Only a document of the window's kind: a bill since kept as deleted is not shown for an edit.
    if (!doc.found || doc.header.value(QStringLiteral("DocId")).toLongLong() != lngDocId)
        return;
    const QVariantMap& h = doc.header;
    auto date = [&](const char* column) {
        return QDate::fromString(h.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
    };
    auto account = [&](qint64 actId) {
        return SalesHeaderStore::accountById(s.cnMaster, s.intCompId, actId, {});
    };
    lngTrnId = id;
    m_loaded = loaded;
    m_lineEntry->forget();
    TxtDocPrefix->setText(h.value(QStringLiteral("DocPref")).toString());
    txtDocNo->setText(h.value(QStringLiteral("DocNo")).toString());
    dtpDate->setDate(date("DocDate"));
    m_due->takeDays(h.value(QStringLiteral("DueDays")).toString());
    const qint64 act1 = h.value(QStringLiteral("Act1Id")).toLongLong();
    const qint64 named = h.value(QStringLiteral("CNTId")).toLongLong();
    try {
        setState(State::Viewing); // the cash choice must not empty the party while it is shown
        const bool cash = MdlMisc::IsAccountOfGroupType(s.cnMaster, act1, QStringLiteral("'CASH'"));
        (cash ? optCash : optCredit)->setChecked(true);
        const SalesHeaderStore::Account party = account(named > 0 ? named : act1);
        TxtParty->setText(party.code);
        TxtParty->setProperty("Tag", party.actId > 0 ? QVariant(party.actId) : QVariant());
        CmbParty->setEditText(party.name);
        const SalesHeaderStore::Account sales = account(h.value(QStringLiteral("Act2Id")).toLongLong());
        txtActCode->setText(sales.code);
        txtActCode->setProperty("Tag", sales.actId > 0 ? QVariant(sales.actId) : QVariant());
        cmbActName->setEditText(sales.name);
        const qint64 salesman = h.value(QStringLiteral("SManId")).toLongLong();
        const SalesHeaderStore::Account sman = account(salesman);
        txtSMan->setText(sman.code);
        txtSMan->setProperty("Tag", salesman > 0 ? QVariant(salesman) : QVariant());
        cmbSMan->setEditText(sman.name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
    }
    TxtOrderNo->setText(h.value(QStringLiteral("PONo")).toString());
    TxtDcNo->setText(h.value(QStringLiteral("DcNo")).toString());
    TxtDcNo->setProperty("Tag", h.value(QStringLiteral("DCGRN")));
    // An order keeps the order that took its lines (LinkId) through a re-save, a bill the order it
    // was made from (OrdLinkId).
    TxtOrderNo->setProperty("Tag",
                            h.value(BlnSalOrOrd ? QStringLiteral("OrdLinkId") : QStringLiteral("LinkId")));
    m_dispatchBox->setFields(SalesDispatch::fromStored(h, lngDocId, m_settings), dtpDate->date());
    m_rows->clearLines();
    for (const QStringList& line : doc.lines)
        m_rows->appendLine(line);
    try {
        SalesLoad::copyBreakUpsToWork(s.cnYear, s.cnWork, id, m_tempLanId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("PopTempQty "));
    }
    Documents::ItemFooter saved = SalesLoad::savedFooter(h, m_settings, lngDocId == Sales::kLorryReceipt);
    try {
        // The return saved with the bill shows beside its net, as it did when it was held.
        saved.returnAmount = SalesReturnHold::postedNet(s.cnYear, id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
    }
    m_footerBox->showSaved(saved);
    for (int i = 0; i < doc.taxInProductsLines; ++i)
        Msg::show(SalesLoad::taxInProductsMessage(), Msg::Icon::Information,
                  QString(SalesLoad::kTaxInProductsTitle));
    if (doc.oldSetting)
        Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information, QStringLiteral("Help message"));
}

void FrmSalBilNew::stepSeries(Entry::Direction direction)
{
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const std::optional<Entry::Step> step = Entry::stepAt(
        m_series, s.cnYear, SalesHeaderStore::kindOf(key()), s.intCompId, s.intYearId, TxtDocPrefix->text(),
        direction, txtDocNo->text().toLongLong(), QStringLiteral("Informative message"), QString());
    if (!step)
        return;
    if (step->key == 0) {
        Msg::show(step->message, Msg::Icon::Information, QString(Entry::kNoDocumentsTitle));
        SetDefaults();
        return;
    }
    if (!step->message.isEmpty())
        Msg::show(step->message, Msg::Icon::Information, QString());
    showDocument(step->key);
    // The keys walk on from the prefix box: it keeps the focus.
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::searchDocument()
{
    const Globals& s = g();
    const Entry::Search search{BlnSalOrOrd ? DocumentSearch::Table::Documents : DocumentSearch::Table::Orders,
                               false,
                               lngDocId,
                               s.intCompId,
                               s.intYearId,
                               lngTrnId};
    m_series = {};
    const auto show = [this](qint64 id) {
        showDocument(id);
        return lngTrnId == id;
    };
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search, show, [this] { SetDefaults(); }, {TxtDocPrefix, txtDocNo}, this);
}

void FrmSalBilNew::editDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0)
        return;
    if (!Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle()))
        return;
    m_series = {};
    m_footerBox->setSuspended(false);
    setState(State::Editing);
    // A bill made from challans keeps their stock movement.
    m_dispatchBox->setStockLocked(holdsChallanLines());
    dtpDate->setFocus();
}

void FrmSalBilNew::deleteDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0)
        return;
    if (!Entry::confirmChange(Entry::Change::Delete, QString(SalesDelete::kConfirm), windowTitle()))
        return;
    const Globals& s = g();
    SalesSave::Context ctx;
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    ctx.locId = s.intLocId;
    const SalesDelete::Result r = SalesDelete::remove(
        s.cnYear, s.cnMaster, lngDocId, lngTrnId,
        m_settings.intKeepDeleted == 1 ? QStringLiteral("1") : QStringLiteral("0"), ctx, m_loaded);
    if (!r.deleted) {
        // Nothing was removed: the document stays on screen.
        Msg::show(r.refusal.text, Msg::Icon::Information, r.refusal.title);
        return;
    }
    m_series = {};
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::saveOrder(SalesSave::Document& doc, bool andPrint)
{
    const SalesSave::Context ctx = SalesSaveRun::currentContext();
    SalesSaveChecks::normaliseDates(doc, ctx.yearFrom, ctx.yearTo);
    try {
        const SalesSaveChecks::Result checked = SalesSaveChecks::check(g().cnYear, g().cnMaster, doc, ctx);
        if (checked.refusal.refused()) {
            RefusalBox::show(checked.refusal, this);
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Form validation "));
        return;
    }
    const SalesOrderSave::Result r =
        SalesOrderSave::save(g().cnYear, g().cnMaster, doc, ctx, TxtOrderNo->property("Tag").toLongLong());
    if (!r.saved) {
        RefusalBox::show(r.refusal, this);
        return; // what was typed stays for another try
    }
    txtDocNo->setText(QString::number(r.docNo));
    g().varLastDocDate = doc.header.date;
    SetDefaults();
    // Save & Print of an order always shows the print dialog, whatever the bill print mode.
    if (andPrint)
        SalesPrint::printSaved(this, int(lngDocId), r.orderId, doc.footer.net, 0);
    TxtDocPrefix->setFocus();
}

bool FrmSalBilNew::holdsChallanLines() const
{
    bool fromChallans = TxtDcNo->property("Tag").toLongLong() > 0;
    for (const QStringList& line : m_rows->lines())
        fromChallans = fromChallans || SalesSave::cell(line, SalesGrid::kChallanId) > 0;
    return fromChallans;
}

void FrmSalBilNew::takeChallanLines(const QList<QStringList>& rows)
{
    m_rows->clearLines();
    for (const QStringList& line : rows)
        m_rows->appendLine(line);
    // Challans moved the stock already.
    m_dispatchBox->takeChallanLines();
    m_footerBox->gridEdited();
}

void FrmSalBilNew::challanNumberLeft()
{
    // Only a new document takes a challan by its number; the lorry receipt's box is an invoice's.
    if (!Entry::takesTyping(m_state) || lngTrnId > 0 || lngDocId == Sales::kLorryReceipt ||
        focusLeftTheWindow() || FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    using Outcome = SalesChallanBox::Typed::Outcome;
    try {
        const qint64 party = TxtParty->property("Tag").toLongLong();
        const SalesChallanBox::Typed typed =
            SalesChallanBox::typedLeft(TxtDcNo, lngDocId, lngTrnId, party, importContext(), windowTitle());
        if (typed.outcome == Outcome::NotFound)
            TxtDcNo->setProperty("Tag", 0); // kept as a plain reference of the bill
        if (typed.outcome != Outcome::Taken)
            return;
        const SalesImport::TypedChallan& c = typed.challan;
        copyChallanHeader(c);
        // The rates the challan left at 0 are the challan's party's.
        QList<QStringList> rows = typed.rows;
        if (party != c.partyId)
            rows = SalesImport::challanLines(s.cnYear, s.cnMaster, {c.challanId}, importContext());
        TxtDcNo->setProperty("Tag", c.challanId);
        takeChallanLines(SalesImport::typedChallanRows(rows));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// The bill takes the typed challan's party (a cash party makes it a cash sale), its dispatch fields,
// order number, narration, freight terms and discount rate.
void FrmSalBilNew::copyChallanHeader(const SalesImport::TypedChallan& c)
{
    const Globals& s = g();
    const QVariantMap h = SalesLoad::readHeader(s.cnYear, false, c.challanId);
    // The option first: choosing it empties the party.
    (MdlMisc::IsAccountOfGroupType(s.cnMaster, c.partyId, QStringLiteral("'CASH'")) ? optCash : optCredit)
        ->setChecked(true);
    const SalesHeaderStore::Account a = SalesHeaderStore::accountById(s.cnMaster, s.intCompId, c.partyId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", c.partyId);
    CmbParty->setEditText(a.name);
    const int challanKind = h.value(QStringLiteral("DocId")).toInt();
    const QDate challanDate =
        QDate::fromString(h.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    m_dispatchBox->setFields(SalesDispatch::fromChallan(SalesDispatch::fromStored(h, challanKind, m_settings),
                                                        challanDate, m_dispatchBox->fields()),
                             dtpDate->date());
    TxtOrderNo->setText(h.value(QStringLiteral("PONo")).toString());
    Documents::ItemFooter f = m_footerBox->footer();
    f.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
    f.freightType = h.value(QStringLiteral("FreightType")).toInt();
    f.freightValue = h.value(QStringLiteral("FreightVal")).toDouble();
    m_footerBox->showSaved(f);
    m_footerBox->setSuspended(false);
}

void FrmSalBilNew::pickChallans()
{
    if (!Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const QList<qint64> picked = Entry::pickPending(this, TxtParty->property("Tag").toLongLong(), CmbParty,
                                                    true, Sales::kDeliveryChallan);
    if (picked.isEmpty())
        return;
    try {
        TxtDcNo->setProperty("Tag", QVariant());
        takeChallanLines(SalesImport::challanLines(s.cnYear, s.cnMaster, picked, importContext()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    CmbParty->setFocus();
}

SalesImport::Context FrmSalBilNew::importContext() const
{
    return SalesImport::context(m_settings, m_calcOptions, dtpDate->date(),
                                TxtParty->property("Tag").toLongLong(), g().intCompId, g().intYearId);
}

void FrmSalBilNew::copyVoucher()
{
    if (!Entry::takesTyping(m_state) || lngTrnId > 0)
        return;
    const Globals& s = g();
    const frmCopy::Choice choice = frmCopy::choose(s.cnYear, s.intCompId, s.intYearId, this);
    if (choice.spId <= 0)
        return;
    try {
        const SalesLoad::Loaded doc = SalesLoad::read(s.cnYear, s.cnMaster, m_settings, false, choice.spId,
                                                      s.intCompId, s.intYearId, true);
        if (!doc.found)
            return;
        const QVariantMap& h = doc.header;
        const qint64 act1 = h.value(QStringLiteral("Act1Id")).toLongLong();
        const qint64 named = h.value(QStringLiteral("CNTId")).toLongLong();
        const SalesHeaderStore::Account party =
            SalesHeaderStore::accountById(s.cnMaster, s.intCompId, named > 0 ? named : act1, {});
        TxtParty->setText(party.code);
        TxtParty->setProperty("Tag", party.actId > 0 ? QVariant(party.actId) : QVariant());
        CmbParty->setEditText(party.name);
        const qint64 salesman = h.value(QStringLiteral("SManId")).toLongLong();
        const SalesHeaderStore::Account sman =
            SalesHeaderStore::accountById(s.cnMaster, s.intCompId, salesman, {});
        txtSMan->setText(sman.code);
        txtSMan->setProperty("Tag", salesman > 0 ? QVariant(salesman) : QVariant());
        cmbSMan->setEditText(sman.name);
        // The source's batches and challans stay the source's.
        m_rows->clearLines();
        for (QStringList line : doc.lines) {
            for (int col : {SalesGrid::kBatchId, SalesGrid::kBatchBalance, SalesGrid::kChallanId})
                line[col] = QStringLiteral("0");
            line[SalesGrid::kChallanNo].clear();
            m_rows->appendLine(line);
        }
        const SalesDispatch::Fields source = SalesDispatch::fromStored(h, choice.docId, m_settings);
        SalesDispatch::Fields fields = SalesDispatch::copied(source, m_dispatchBox->fields());
        // A purchase voucher or proforma brings its footer as it stood: the charges on its own
        // rules, the net rounded up to the rupee, and its narration.
        const bool voucher = choice.docId != Sales::kSalesInvoice;
        if (voucher)
            fields.narration = source.narration;
        m_dispatchBox->setFields(fields, dtpDate->date());
        m_dispatchBox->setStockLocked(false);
        if (voucher) {
            const double gross = Documents::FooterCalc::totalsOf(lines()).gross;
            m_footerBox->showSaved(SalesLoad::copiedVoucherFooter(gross, h, m_settings.intTaxPlace == 1,
                                                                  m_calcOptions.roundTaxes));
            m_footerBox->setSuspended(false);
            if (doc.oldSetting)
                Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information,
                          QStringLiteral("Help message"));
            return;
        }
        // The footer's rates are copied; its values follow them on the copied lines.
        Documents::ItemFooter f;
        f.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
        f.taxType = h.value(QStringLiteral("STaxType")).toInt();
        f.taxRate = m_settings.intTaxPlace == 1 ? h.value(QStringLiteral("STaxRate")).toDouble() : 0.0;
        f.addOtherRate = h.value(QStringLiteral("AddOthRate")).toDouble();
        f.lessOtherRate = h.value(QStringLiteral("LessOthRate")).toDouble();
        f.transportRate = h.value(QStringLiteral("TOTRate")).toDouble();
        f.freightType = h.value(QStringLiteral("FreightType")).toInt();
        f.freightValue = h.value(QStringLiteral("FreightVal")).toDouble();
        m_footerBox->showSaved(f);
        m_footerBox->setSuspended(false);
        m_footerBox->gridEdited();
        if (doc.oldSetting)
            Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information, QStringLiteral("Help message"));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information MEssage"), QStringLiteral("Copying "));
    }
}

void FrmSalBilNew::orderNumberLeft()
{
    // The lorry receipt keeps the driver's phone number in this box.
    if (!Entry::takesTyping(m_state) || lngDocId == Sales::kLorryReceipt || focusLeftTheWindow() ||
        FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    const std::optional<Entry::TakenOrder> taken = Entry::importOrder(
        SalesImport::orderImport(s.cnYear, s.cnMaster, s.intCompId, s.intYearId, importContext(), TxtOrderNo,
                                 TxtParty->property("Tag").toLongLong(), holdsChallanLines(), windowTitle()));
    if (!taken)
        return;
    const SalesImport::Order& o = taken->order;
    const SalesHeaderStore::Account a = SalesHeaderStore::accountById(s.cnMaster, s.intCompId, o.partyId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", o.partyId);
    CmbParty->setEditText(a.name);
    m_rows->clearLines();
    for (const QStringList& line : taken->lines)
        m_rows->appendLine(line);
    // An order moved no stock: the bill does.
    m_dispatchBox->releaseChallanLines();
    TxtDcNo->setProperty("Tag", QVariant());
    // The order's charges on an otherwise empty footer.
    m_footerBox->showSaved(SalesImport::orderFooter(o, {}, m_settings.intTaxPlace));
    m_footerBox->setSuspended(false);
    m_footerBox->gridEdited();
}
