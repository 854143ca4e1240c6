/*
 * Runs one stock ledger form for three window classes, with Kind deciding the tree's levels, the
 * output captions, the date correction and the way products are found. accept() settles and checks
 * the period first, then gives ReportWindowKit::accept the callbacks; the product list is worked
 * out only when the build callback runs. The build leaves its run in m_session. Kinds with a list
 * screen also read it back as lines, while the template reaches it by run id.
 */
#include "RptStkLdgTreeSel.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LVWStockList.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "StockLedgerTemplate.h"
#include "StockProductTree.h"
#include "StockReportFile.h"
#include "StockScreen.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "WindowHost.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

StockLedgerTreeWindow::StockLedgerTreeWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // The name comes from kind because the object is still a plain StockLedgerTreeWindow while
    // this constructor runs, so its class name could not tell the three apart.
    setObjectName(kind == Kind::Selection  ? QStringLiteral("RptStkLdgTreeSel")
                  : kind == Kind::Products ? QStringLiteral("RptStkLdgrTreePrd")
                                           : QStringLiteral("RptStkLdgrTree"));
    setWindowTitle(QStringLiteral("Stock Ledger Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The first flag asks for the product level, the second for the advanced choice: Selection
    // passes true and true, Products true and false, SubGroups false and false.
    m_tree = new StockProductTree(this, kind != Kind::SubGroups, kind == Kind::Selection);
    auto* grid = new QGridLayout;
    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, grid, 0, StockWindowParts::PeriodShape::OneRow);
    dtpStartDate = period.start;
    dtpEndDate = period.end;
    // This split must agree with listScreen in accept(): the kinds that get "Print Preview" here
    // are the ones that have a list screen of their own.
    if (kind == Kind::SubGroups) {
        m_output = StockWindowParts::outputBox(this, StockWindowParts::OutputKeys::Mnemonics);
    } else {
        m_output = StockWindowParts::outputBox(this);
        m_output->optPrinter->setText(QStringLiteral("Print Preview"));
    }
    PrgBar1 = StockWindowParts::progressBar(this, QStringLiteral("PrgBar1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(grid);
    layout->addWidget(m_output);
    layout->addWidget(PrgBar1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));
    connect(cmdOk, &QPushButton::clicked, this, &StockLedgerTreeWindow::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    m_tree->tree()->setFocus();
}

void StockLedgerTreeWindow::accept()
{
    const bool selection = m_kind == Kind::Selection;
    const bool listScreen = m_kind != Kind::SubGroups;
    // Must come before the dates are read below. The other kinds have their dates checked just as
    // they were entered.
    if (selection)
        StockWindowParts::clampToYear(dtpEndDate, dtpStartDate);
    StockLedger::TreeOptions o;
    o.openingStockParty = selection;
    o.period.from = dtpStartDate->date();
    o.period.to = dtpEndDate->date();
    o.period.prdId = 1; // the products come from the tree
    o.period.companyId = g().intCompId;
    o.period.yearId = g().intYearId;
    // Only the period is checked here; o.products is still empty and is filled during the build.
    const Documents::Refusal refused = StockLedger::checkOptions(o.period, g().dtYearFrom, g().dtYearTo);
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    QList<StockLedger::Line> lines;
    using ReportWindowKit::Output;
    // listScreen has to match whether a Screen callback is set further down.
    ReportWindowKit::Report report = StockWindowParts::report(this, refused, m_output, choice, listScreen);
    report.bar = PrgBar1;
    report.build = [&](WorkProgress& progress) {
        // An advanced list in force replaces the ticks and is not added to them: with three
        // products ticked and two in the advanced list, only those two are passed on. SubGroups
        // has no product level, so its products are found from the ticked groups.
        const StockTree::Selection& sel = m_tree->selection();
        if (m_kind == Kind::SubGroups)
            o.products = StockTree::productsOfGroups(g().cnMaster, g().intCompId, sel.tickedSubGroups());
        else
            o.products = StockTree::existingProducts(g().cnMaster, g().intCompId,
                                                     sel.advancedInForce() ? sel.advancedProducts()
                                                                           : sel.tickedProducts());
        const qint64 run = StockLedger::buildTree(m_session, o, CompanyFiles::current(), &progress);
        // Reading back is skipped for SubGroups, where no callback would use the lines.
        if (listScreen)
            lines = StockLedger::readLinesByGroup(g().cnWork, run);
    };
    report.failure = QStringLiteral("The ledger was not built.");
    // One run for each window: no code in this class turns Ok on again.
    report.sent = [&] { cmdOk->setEnabled(false); };
    if (listScreen)
        report.deliver[Output::Screen] = [&] {
            auto* s = new LVWStockList(QStringLiteral("LVWStkLdg"), QStringLiteral("Ledger"),
                                       StockScreen::ledgerHeading(o.period.from, o.period.to),
                                       StockScreen::ledgerColumns(), StockScreen::ledgerItems(lines));
            m_screen = s;
            WindowHost::showWindow(s);
        };
    const auto sendTemplate = [&] {
        // The run id is read when the template is sent, not when the callback is made, because the
        // run is built in between.
        return StockReportFile::send(
            StockLedgerTemplate::request(StockLedgerTemplate::Kind::Tree, m_session.runId(), o.period.from,
                                         o.period.to, choice.destination, choice.filePath),
            QStringLiteral("StkLdgr.doc"));
    };
    report.deliverTemplate(sendTemplate);
    ReportWindowKit::accept(report);
}
