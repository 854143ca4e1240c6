/*
 * Lets the user pick one product and a period, then builds its stock ledger and sends it to the
 * chosen output. The constructor lays out the inputs and connects Ok to accept(), which copies
 * them into StockLedger::Options, has them checked and describes the run as a set of callbacks for
 * ReportWindowKit. The build callback and the template request share m_session, which holds the
 * run for as long as the window lives.
 */
#include "StockLedgerWindow.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "StockLedgerFifo.h"
#include "StockLedgerTemplate.h"
#include "StockProductBox.h"
#include "StockReportFile.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The kind settles the object name, the title, the label of the end date and whether the opening
// stock box exists; the two subclasses differ only in the kind they pass.
StockLedgerWindow::StockLedgerWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    const bool plain = kind == Kind::Plain;
    setObjectName(plain ? QStringLiteral("RptStockLedger") : QStringLiteral("RptStkLdgRate"));
    setWindowTitle(plain ? QStringLiteral("Stock Ledger Report")
                         : QStringLiteral("Stock Ledger Ratewise FIFO"));
    // Qt deletes the window once it closes, and m_session goes with it, so an instance must be
    // created with new. Cancel ends the run this way too, as it is connected to close().
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    m_product = new StockProductBox(this, grid, 0, QStringLiteral("&Advance Search"));
    const StockWindowParts::PeriodPickers period = StockWindowParts::periodPickers(
        this, grid, 2, StockWindowParts::PeriodShape::OneRow,
        plain ? QStringLiteral("End Date :") : QStringLiteral("As On Date :"));
    dtpStartDate = period.start;
    dtpEndDate = period.end;
    // In the rate-wise window chkNoOpStk stays null, so test the pointer before each use, as
    // accept() does.
    if (plain) {
        chkNoOpStk = new QCheckBox(QStringLiteral("Report without opening stock"), this);
        chkNoOpStk->setObjectName(QStringLiteral("chkNoOpStk"));
        grid->addWidget(chkNoOpStk, 3, 0, 1, 4);
    }
    m_output = StockWindowParts::outputBox(this);
    PrgBar1 = StockWindowParts::progressBar(this, QStringLiteral("PrgBar1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_output);
    layout->addWidget(PrgBar1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));

    connect(cmdOk, &QPushButton::clicked, this, &StockLedgerWindow::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    m_product->fill();
    LibFun01::InstallFormKeys(this);
    m_product->cboProduct->setFocus();
}

void StockLedgerWindow::accept()
{
    const bool plain = m_kind == Kind::Plain;
    // Must come before the dates are copied into the options: it works on the pickers themselves,
    // and a later call would leave o with the dates as they stood before.
    if (plain)
        StockWindowParts::clampToYear(dtpStartDate, dtpEndDate);
    StockLedger::Options o;
    o.from = dtpStartDate->date();
    o.to = dtpEndDate->date();
    o.prdId = m_product->productId();
    o.prdCode = m_product->code();
    o.noOpeningStock = chkNoOpStk && chkNoOpStk->isChecked();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    // A refusal does not end the method here; it is handed on to StockWindowParts::report() with
    // the output box.
    const Documents::Refusal refused = StockLedger::checkOptions(o, g().dtYearFrom, g().dtYearTo,
                                                                 plain ? StockLedger::YearCheck::OwnText
                                                                       : StockLedger::YearCheck::CommonText);
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    using ReportWindowKit::Output;
    ReportWindowKit::Report report = StockWindowParts::report(this, refused, m_output, choice, false);
    report.bar = PrgBar1;
    // This callback and sendTemplate capture o, plain and choice by reference, so they may run
    // only until accept() returns; keeping them for later work would leave them reading dead
    // locals.
    report.build = [&](WorkProgress& progress) {
        // The plain ledger's lines are held: its template reads them from memory.
        if (plain)
            StockLedger::lines(m_session, o, CompanyFiles::current(), &progress);
        else
            StockLedger::buildFifo(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The ledger was not built.");
    // The destination and file path are read from choice when this is called, not when it is
    // defined.
    const auto sendTemplate = [&] {
        return StockReportFile::send(
            StockLedgerTemplate::request(plain ? StockLedgerTemplate::Kind::Plain
                                               : StockLedgerTemplate::Kind::Rate,
                                         m_session, o.from, o.to, choice.destination, choice.filePath),
            plain ? QStringLiteral("StkLdgr.doc") : QStringLiteral("StkLdgrRate.doc"));
    };
    report.deliverTemplate(sendTemplate);
    // One run per opening of the window, once it has gone out.
    report.sent = [&] { cmdOk->setEnabled(false); };
    // The namespace is needed: a bare accept would find this class's own method, which takes no
    // report.
    ReportWindowKit::accept(report);
}
