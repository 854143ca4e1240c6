// The sales document window laid out: the frame's number box and buttons, the header's boxes by
// the kind, the dispatch box, the item grid bound to its entry, the footer, the Enter walk and the
// boxes' handlers.
#include "FrmSalBilNew.h"

#include "DocumentFrame.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "MdlMisc.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesGrid.h"
#include "SalesItemGrid.h"
#include "SalesPrint.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

void FrmSalBilNew::buildControls()
{
    auto* header = new QGridLayout;
    auto label = [this](const QString& text, QWidget* buddy) {
        return Entry::headerLabel(text, buddy, this);
    };

    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    txtDocNo = m_frame->number;
    dtpDate = Entry::headerDateBox(QStringLiteral("dtpDate"), this);
    TxtDueDays = Entry::dueDaysBox(this);
    DTPDueDate = Entry::headerDateBox(QStringLiteral("DTPDueDate"), this);
    // Cash or credit is chosen by its letter (or the mouse) from any box, which keeps the focus: as
    // a stop between the due date and the party the pair took the keys typed for the party and
    // dropped them.
    optCash = new QRadioButton(QStringLiteral("Cas&h"), this);
    optCash->setObjectName(QStringLiteral("optCash"));
    optCredit = new QRadioButton(QStringLiteral("Cred&it"), this);
    optCredit->setObjectName(QStringLiteral("optCredit"));
    for (QRadioButton* option : {optCash, optCredit})
        option->setFocusPolicy(Qt::NoFocus);
    TxtParty = Entry::headerTextBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = Entry::headerListBox(QStringLiteral("CmbParty"), this);
    txtActCode = Entry::headerTextBox(QStringLiteral("txtActCode"), 50, this);
    cmbActName = Entry::headerListBox(QStringLiteral("cmbActName"), this);
    txtSMan = Entry::headerTextBox(QStringLiteral("txtSMan"), 50, this);
    cmbSMan = Entry::headerListBox(QStringLiteral("cmbSMan"), this);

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
    TxtDcNo = Entry::headerTextBox(QStringLiteral("TxtDcNo"), 20, this);
    CmdDC = FormButtons::make(QStringLiteral("..."), QStringLiteral("CmdDC"), this);
    TxtOrderNo = Entry::headerTextBox(QStringLiteral("TxtOrderNo"), 20, this);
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
            SalesPrint::printSaved(this, int(lngDocId), lngTrnId, footer().net,
                                   SalesPrint::routeOf(m_settings.intBillPrintMode));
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
