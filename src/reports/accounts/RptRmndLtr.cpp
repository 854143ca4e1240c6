/*
 * Builds the window, lists the debtors that ReminderLetters returns for the date and turns the
 * ticked ones into letters. Show runs listDebtors, which fills m_debtors and the tree in the same
 * order; print pairs the two by row number, so neither may be sorted or changed without the other.
 * The print buttons stay disabled until a list with at least one debtor has been read. Each print
 * writes a new run through m_run, then sends its id with the paper and the date.
 */
#include "RptRmndLtr.h"

#include "BillWiseWindowParts.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "ReminderLetters.h"
#include "ReportWindowKit.h"
#include "WorkProgress.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RptRmndLtr::RptRmndLtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptRmndLtr"));
    setWindowTitle(QStringLiteral("Reminder Letters for Payment"));
    // Close destroys the window and m_run with it, so the run cannot outlive the window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* top = new QHBoxLayout;
    dtpDate = new QDateEdit(QDate::currentDate(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpDate->setCalendarPopup(true);
    auto* dateLabel = new QLabel(QStringLiteral("Sundry Debitors As On Date"), this);
    dateLabel->setBuddy(dtpDate);
    CmdShow = FormButtons::make(QStringLiteral("&Show"), QStringLiteral("CmdShow"), this);
    top->addWidget(dateLabel);
    top->addWidget(dtpDate);
    top->addWidget(CmdShow);
    top->addStretch();

    LVWAct = new QTreeWidget(this);
    LVWAct->setObjectName(QStringLiteral("LVWAct"));
    LVWAct->setRootIsDecorated(false);
    LVWAct->setAllColumnsShowFocus(true);
    LVWAct->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVWAct->setHeaderLabels(
        {QStringLiteral("Account Name"), QStringLiteral("Dr Bal"), QStringLiteral("ActId")});
    LVWAct->setColumnWidth(ColName, 360);
    LVWAct->setColumnWidth(ColBalance, 110);
    // Hidden, and not read back by print, which takes the debtor from m_debtors by row.
    LVWAct->setColumnHidden(ColActId, true);
    LVWAct->headerItem()->setTextAlignment(ColBalance, Qt::AlignRight | Qt::AlignVCenter);

    CboPpr = new QComboBox(this);
    CboPpr->setObjectName(QStringLiteral("CboPpr"));
    const QStringList papers = ReminderLetters::paperNames();
    // The item data is the paper's number counted from 1: the first paper carries 1, the third
    // carries 3. print sends this number, not the index.
    for (int i = 0; i < papers.size(); ++i)
        CboPpr->addItem(papers[i], i + 1);
    CboPpr->setCurrentIndex(0);
    auto* FrPpr = new QGroupBox(QStringLiteral("Paper"), this);
    FrPpr->setObjectName(QStringLiteral("FrPpr"));
    OptLtrHead1 =
        BillWiseWindow::option(FrPpr, QStringLiteral("OptLtrHead1"), QStringLiteral("On Letter &Head"));
    OptPlain1 = BillWiseWindow::option(FrPpr, QStringLiteral("OptPlain1"), QStringLiteral("On Plai&n Paper"));
    // Agrees with index 0 set above. The connections that keep the list and the options in step do
    // not exist yet, so the first state is set by hand.
    OptLtrHead1->setChecked(true);
    auto* paperBox = new QVBoxLayout(FrPpr);
    paperBox->addWidget(CboPpr);
    paperBox->addWidget(OptLtrHead1);
    paperBox->addWidget(OptPlain1);

    CmdPreVw = FormButtons::make(QStringLiteral("Print Pre&view"), QStringLiteral("CmdPreVw"), this);
    CmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("CmdPrint"), this);
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);
    CmdPreVw->setEnabled(false);
    CmdPrint->setEnabled(false);

    auto* middle = new QHBoxLayout;
    middle->addWidget(LVWAct, 1);
    middle->addWidget(FrPpr);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(FormButtons::row({CmdPreVw, CmdPrint, CmdClose}));

    // The paper options follow the paper list: the list alone decides the template.
    connect(CboPpr, &QComboBox::currentIndexChanged, this,
            [this](int index) { (index == 0 ? OptLtrHead1 : OptPlain1)->setChecked(true); });
    // clicked, unlike toggled, is not emitted by setChecked, so the list's handler above can set
    // an option without being called back through it.
    connect(OptLtrHead1, &QRadioButton::clicked, this, [this] { CboPpr->setCurrentIndex(0); });
    // Moves the list only when it stands on the letter head: from index 0 it goes to 1, while a
    // plain paper already chosen, say index 3, is kept.
    connect(OptPlain1, &QRadioButton::clicked, this, [this] {
        if (CboPpr->currentIndex() == 0)
            CboPpr->setCurrentIndex(1);
    });
    // listDebtors switches Show off after each reading; a changed date is what makes another
    // reading worthwhile.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { CmdShow->setEnabled(true); });
    connect(CmdShow, &QPushButton::clicked, this, &RptRmndLtr::listDebtors);
    connect(CmdPreVw, &QPushButton::clicked, this, [this] { print(0); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { print(1); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(720, 420);
    dtpDate->setFocus();
}

void RptRmndLtr::listDebtors()
{
    LVWAct->clear();
    // Emptied before the read: if the reading fails, the assignment below is not reached, and the
    // previous debtors would otherwise be listed again.
    m_debtors.clear();
    // The list shows what was read, none after a failure; Show waits for another date either way.
    ReportWindowKit::read(
        this, QStringLiteral("Reading the balances..."),
        [&](WorkProgress& progress) {
            m_debtors = ReminderLetters::debtors(g().cnYear, g().cnMaster, dtpDate->date(), g().intCompId,
                                                 g().intYearId, &progress);
        },
        QStringLiteral("Information message"));
    for (const ReminderLetters::Debtor& d : m_debtors) {
        auto* item = new QTreeWidgetItem(LVWAct);
        item->setText(ColName, d.name);
        item->setText(ColBalance, LibFun01::FormatNumber(d.balance, 2));
        item->setTextAlignment(ColBalance, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(ColActId, QString::number(d.actId));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the unticked state must be
        // set too.
        item->setCheckState(ColName, Qt::Unchecked);
    }
    CmdPreVw->setEnabled(!m_debtors.isEmpty());
    CmdPrint->setEnabled(!m_debtors.isEmpty());
    CmdShow->setEnabled(false);
    // The operator ticks the debtors next, with Space on each.
    if (!m_debtors.isEmpty()) {
        // Space acts on the current item, so the first row is made current before the list gets
        // the focus.
        LVWAct->setCurrentItem(LVWAct->topLevelItem(0));
        LVWAct->setFocus();
    }
}

void RptRmndLtr::print(int destination)
{
    QList<ReminderLetters::Debtor> ticked;
    // With rows 0 and 2 ticked, m_debtors[0] and m_debtors[2] are taken, in list order. The second
    // bound keeps the index inside m_debtors.
    for (int i = 0; i < LVWAct->topLevelItemCount() && i < m_debtors.size(); ++i)
        if (LVWAct->topLevelItem(i)->checkState(ColName) == Qt::Checked)
            ticked.append(m_debtors[i]);
    ReportWindowKit::Report report;
    report.window = this;
    report.title = windowTitle();
    report.work = QStringLiteral("Writing the letters...");
    // This and the lambdas below hold references to ticked and destination, so the report must not
    // be kept beyond this call.
    report.build = [&](WorkProgress&) {
        // Zeroed first, so that a fill that throws leaves runId() at 0 and not at the run of the
        // letters printed before.
        m_run.setRunId(0);
        m_run.setRunId(ReminderLetters::fill(m_run, g().cnWork, ticked));
    };
    report.errorCaption = QStringLiteral("Information message");
    report.failure = QStringLiteral("The letters were not written.");
    report.output = [&] { return ReportWindowKit::templateOutput(destination); };
    // The run id is read inside the lambda and not here, because build sets it only when the
    // report is carried out; read now, it would be the id of an earlier print.
    report.deliverTemplate([&] {
        return BillWiseWindow::run(ReminderLetters::request(m_run.runId(), CboPpr->currentData().toInt(),
                                                            dtpDate->date(), destination));
    });
    ReportWindowKit::accept(report);
}
