/*
 * Lets the user ask for the profit of products over a period and runs the report when Ok is
 * clicked. The constructor makes the controls and sets the first choices; accept() takes them
 * through options(), checks the period and hands ReportWindowKit::accept a set of callbacks. The
 * build callback fills a local list of rows, which the screen callback turns into list items. The
 * template callback does not use that list: it selects the same run in the work database by the
 * session's run id, so both outputs need the build to have been done first.
 */
#include "RptPrdWsePrft.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LVWStockList.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockLedgerTemplate.h"
#include "StockProductTree.h"
#include "StockProfitScreen.h"
#include "StockReportFile.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "WindowHost.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RptPrdWsePrft::RptPrdWsePrft(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptPrdWsePrft"));
    setWindowTitle(QStringLiteral("Product Wise Profit"));
    // Closing deletes the window and m_session with it, so a caller must not keep a plain pointer
    // to a closed window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* dates = new QGridLayout;
    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, dates, 0, StockWindowParts::PeriodShape::TwoRows);
    dtpStartDate = period.start;
    dtpEndDate = period.end;

    auto* frMode = new QGroupBox(QStringLiteral("Transaction Option"), this);
    optAll = StockWindowParts::option(frMode, QStringLiteral("optAll"), QStringLiteral("All Transactions"));
    OptSale =
        StockWindowParts::option(frMode, QStringLiteral("OptSale"), QStringLiteral("Profit as per Sales"));
    auto* modeBox = new QVBoxLayout(frMode);
    modeBox->addWidget(optAll);
    modeBox->addWidget(OptSale);
    FrRate = new QGroupBox(QStringLiteral("Rate"), this);
    FrRate->setObjectName(QStringLiteral("FrRate"));
    OptRvsRate = StockWindowParts::option(FrRate, QStringLiteral("OptRvsRate"),
                                          QStringLiteral("Revised Purchase Rate"));
    OptMstRate = StockWindowParts::option(FrRate, QStringLiteral("OptMstRate"),
                                          QStringLiteral("Master Purchase Rate"));
    OptPurRate =
        StockWindowParts::option(FrRate, QStringLiteral("OptPurRate"), QStringLiteral("Last Purchase Rate"));
    auto* rateBox = new QVBoxLayout(FrRate);
    for (QRadioButton* o : {OptRvsRate, OptMstRate, OptPurRate})
        rateBox->addWidget(o);

    m_output = StockWindowParts::outputBox(this);
    m_output->optPrinter->setText(QStringLiteral("Print Preview"));
    m_tree = new StockProductTree(this, false, false);
    PrgBar1 = StockWindowParts::progressBar(this, QStringLiteral("PrgBar1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addWidget(frMode);
    left->addWidget(FrRate);
    left->addWidget(m_output);
    left->addStretch(1);
    StockWindowParts::treeWindowLayout(this, left, m_tree, PrgBar1, cmdOk, cmdCancel);

    // toggled carries the new state straight into setEnabled, so the rate group is open only while
    // OptSale is on. Disabling the group leaves its chosen button checked, and going back to sales
    // finds the same rate.
    connect(OptSale, &QRadioButton::toggled, FrRate, &QWidget::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &RptPrdWsePrft::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // These two defaults match the values that options() falls back to, AsPerSales and
    // RevisedPurchase.
    OptSale->setChecked(true);
    OptRvsRate->setChecked(true);
    LibFun01::InstallFormKeys(this);
    dtpStartDate->setFocus();
}

StockProfit::Options RptPrdWsePrft::options() const
{
    StockProfit::Options o;
    o.mode = optAll->isChecked() ? StockProfit::Mode::AllTransactions : StockProfit::Mode::AsPerSales;
    // Tested in turn, with the revised rate as the fallback. With OptMstRate checked, the first
    // test fails and the second gives MasterPurchase. A cost is set in All Transactions mode too,
    // from whichever button was left checked in the disabled group.
    o.cost = OptPurRate->isChecked()   ? StockProfit::Cost::LastPurchase
             : OptMstRate->isChecked() ? StockProfit::Cost::MasterPurchase
                                       : StockProfit::Cost::RevisedPurchase;
    o.from = dtpStartDate->date();
    o.to = dtpEndDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.groups = m_tree->selection().tickedSubGroups();
    return o;
}

void RptPrdWsePrft::accept()
{
    // One snapshot of the choices serves the check, the build and both outputs, so a heading
    // cannot name another period than its rows.
    const StockProfit::Options o = options();
    StockLedger::Options dates;
    // This object is used for the period check alone; the build gets o, so the product id set here
    // never reaches it.
    dates.prdId = 1; // the products come from the tree
    dates.from = o.from;
    dates.to = o.to;
    Documents::Refusal refused =
        StockLedger::checkOptions(dates, g().dtYearFrom, g().dtYearTo, StockLedger::YearCheck::CommonText);
    // The refusal is known by the opening words of its text, so this test and the wording in
    // checkOptions must stay in step.
    if (refused && refused.text.startsWith(QLatin1String("Start Date")))
        refused.focus = QStringLiteral("dtpEndDate");
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    // rows, o and choice are locals that the callbacks hold by reference, so the report must not
    // be run or kept after accept() returns.
    QList<StockProfit::Row> rows;
    ReportWindowKit::Report report = StockWindowParts::report(this, refused, m_output, choice, true);
    report.bar = PrgBar1;
    report.build = [&](WorkProgress& progress) {
        // build comes first and its result tells readRows what to read back over the work
        // connection.
        rows = StockProfit::readRows(g().cnWork,
                                     StockProfit::build(m_session, o, CompanyFiles::current(), &progress));
    };
    report.failure = QStringLiteral("The report was not built.");
    // Nothing in this class enables Ok again, so the window keeps to one run.
    report.sent = [&] { cmdOk->setEnabled(false); };
    report.deliver[ReportWindowKit::Output::Screen] = [&] {
        // The mode goes to both the columns and the items, which must agree on the layout.
        // m_screen is a QPointer, so lastScreen() gives null once the list has been destroyed.
        auto* s = new LVWStockList(
            QStringLiteral("LVWPrdPrft"), QStringLiteral("Ledger"), StockScreen::profitHeading(o.from, o.to),
            StockScreen::profitColumns(o.mode), StockScreen::profitItems(rows, o.mode));
        m_screen = s;
        WindowHost::showWindow(s);
    };
    report.deliverTemplate([&] {
        Printing::ReportRequest rq;
        // The run id is bound to the question mark and keeps the rows of other runs out of the
        // printed report.
        rq.setSelectionFormula(QStringLiteral("{PrdPrft.RunId} = ?"), {m_session.runId()});
        rq.setReportFileName(o.mode == StockProfit::Mode::AllTransactions
                                 ? QStringLiteral("RptPrdPrftAll.rpt")
                                 : QStringLiteral("RptPrdPrftSale.rpt"));
        rq.setWindowState(2);
        rq.setFormula(0, QStringLiteral("DateValues"), StockLedgerTemplate::period(o.from, o.to));
        rq.setDataFile(0, g().strWorkDb);
        rq.setDestination(choice.destination);
        // A file name is set only for destination 2; the other destinations leave it unset.
        if (choice.destination == 2)
            rq.setPrintFileName(choice.filePath);
        return StockReportFile::send(rq, QStringLiteral("PrdWsePrft.doc"));
    });
    ReportWindowKit::accept(report);
}
