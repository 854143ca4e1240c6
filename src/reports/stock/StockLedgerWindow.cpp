#include "StockLedgerWindow.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockLedgerFifo.h"
#include "StockLedgerTemplate.h"
#include "StockProductBox.h"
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

StockLedgerWindow::StockLedgerWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    const bool plain = kind == Kind::Plain;
    setObjectName(plain ? QStringLiteral("RptStockLedger") : QStringLiteral("RptStkLdgRate"));
    setWindowTitle(plain ? QStringLiteral("Stock Ledger Report")
                         : QStringLiteral("Stock Ledger Ratewise FIFO"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    m_product = new StockProductBox(this, grid, 0, QStringLiteral("&Advance Search"));
    const StockWindowParts::PeriodPickers period = StockWindowParts::periodPickers(
        this, grid, 2, StockWindowParts::PeriodShape::OneRow,
        plain ? QStringLiteral("End Date :") : QStringLiteral("As On Date :"));
    dtpStartDate = period.start;
    dtpEndDate = period.end;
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
    const Documents::Refusal refused = StockLedger::checkOptions(o, g().dtYearFrom, g().dtYearTo,
                                                                 plain ? StockLedger::YearCheck::OwnText
                                                                       : StockLedger::YearCheck::CommonText);
    if (refused) {
        RefusalBox::show(refused, this);
        return;
    }
    int destination = 0;
    QString filePath;
    if (!StockWindowParts::destination(m_output, destination, filePath))
        return;
    try {
        StockWorkBar bar(PrgBar1);
        const StockLedger::Files files = CompanyFiles::current();
        if (plain)
            StockLedger::build(m_session, o, files, &bar);
        else
            StockLedger::buildFifo(m_session, o, files, &bar);
    } catch (const std::exception& e) {
        // Nothing of a failed build stays, and nothing is shown or printed; Ok stays for a retry.
        FormErrors::report(e, QStringLiteral("Information message"),
                           QStringLiteral("The ledger was not built."));
        return;
    }
    Printing::runReportReported(StockLedgerTemplate::request(
        plain ? StockLedgerTemplate::Kind::Plain : StockLedgerTemplate::Kind::Rate, m_session.runId(), o.from,
        o.to, destination, filePath));
    // One run per opening of the window.
    cmdOk->setEnabled(false);
}
