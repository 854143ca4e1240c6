/*
 * Lists the current company's products with tick boxes and, on Ok, builds a date-wise stock run
 * for the ticked ones and sends it through a report template. The product list is loaded once in
 * the constructor, each row keeping its product id in a hidden column that options() reads back.
 * accept() snapshots the options, then gives ReportWindowKit a build step that fills m_session and
 * a delivery step that selects rows by that session's run id. The delivery step is only right
 * after the build has set that id.
 */
#include "rptStkMntDtPrd.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "LibFun01Report.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockLedgerTemplate.h"
#include "StockReportFile.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

rptStkMntDtPrd::rptStkMntDtPrd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptStkMntDtPrd"));
    setWindowTitle(QStringLiteral("Stock Ledger"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frList = new QGroupBox(QStringLiteral("    Select Products   "), this);
    lvwProducts = new QTreeWidget(frList);
    lvwProducts->setObjectName(QStringLiteral("lvwProducts"));
    lvwProducts->setRootIsDecorated(false);
    lvwProducts->setHeaderLabels(
        {QStringLiteral("Prod. Code"), QStringLiteral("Product Name"), QStringLiteral("Product Id")});
    // The hidden column holds PrdId as text and is the only link from a row back to its product.
    // options() reads columns 1 and 2 by number, so moving a column means changing it there too.
    lvwProducts->setColumnHidden(2, true);
    // A twip is 1/1440 inch, so the widths follow the screen's resolution. At 96 dpi the factor is
    // 1/15: 1000 twips become 66 pixels and 2650 become 176, fractions being cut off.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    lvwProducts->setColumnWidth(0, int(1000 * pixelsPerTwip));
    lvwProducts->setColumnWidth(1, int(2650 * pixelsPerTwip));
    chkSelAll = new QCheckBox(QStringLiteral("Select All"), frList);
    chkSelAll->setObjectName(QStringLiteral("chkSelAll"));
    auto* listBox = new QVBoxLayout(frList);
    listBox->addWidget(lvwProducts, 1);
    listBox->addWidget(chkSelAll);

    auto* grid = new QGridLayout;
    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, grid, 0, StockWindowParts::PeriodShape::TwoRows,
                                        QStringLiteral("End Date :"), StockWindowParts::defaultEnd());
    dtpStartDate = period.start;
    dtpEndDate = period.end;
    m_output = StockWindowParts::outputBox(this);
    PrgBar1 = StockWindowParts::progressBar(this, QStringLiteral("PrgBar1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdCancel"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frList, 1);
    layout->addLayout(grid);
    layout->addWidget(m_output);
    layout->addWidget(PrgBar1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));

    // The query runs once, for the company in force as the window opens, so products added later
    // show only in a new window. If it throws, the error is reported and the window still opens,
    // with an empty list because the rows are added only after the loop.
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT PrdId, PrdCode, PrdName FROM PrdMst WHERE NewId = ? ORDER BY "
                                    "PrdName"),
                     {g().intCompId});
        QList<QTreeWidgetItem*> items;
        while (q.next()) {
            auto* item = new QTreeWidgetItem(
                QStringList{q.value(1).toString(), q.value(2).toString(), q.value(0).toString()});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Setting a check state is what makes the box appear in the row; the flag only lets
            // the user change it.
            item->setCheckState(0, Qt::Unchecked);
            items << item;
        }
        lvwProducts->addTopLevelItems(items);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // Sorts again by the shown name, using Qt's text comparison instead of the database's
    // collation. options() walks the rows in this order, so the product list of the run follows
    // it.
    lvwProducts->sortItems(1, Qt::AscendingOrder);
    StockWindowParts::tickListKeys(lvwProducts);
    // The link runs one way: this box sets every row, but ticking or clearing a single row leaves
    // the box as it is.
    connect(chkSelAll, &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 0; i < lvwProducts->topLevelItemCount(); ++i)
            lvwProducts->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdOk, &QPushButton::clicked, this, &rptStkMntDtPrd::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    lvwProducts->setFocus();
}

StockDateWise::Options rptStkMntDtPrd::options() const
{
    StockDateWise::Options o;
    o.from = dtpStartDate->date();
    o.to = dtpEndDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    for (int i = 0; i < lvwProducts->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwProducts->topLevelItem(i);
        // The id comes from the hidden column and the name from column 1; the code is not passed
        // on. A ticked row with the texts A1, Rice and 57 adds the product {57, Rice}. With no row
        // ticked the list stays empty, and checkOptions gets it that way.
        if (item->checkState(0) == Qt::Checked)
            o.products << StockDateWise::Product{item->text(2).toLongLong(), item->text(1)};
    }
    return o;
}

// The options are read once, so the check, the build and the period printed on the report all use
// the same values even if a control changes meanwhile. The lambdas refer to locals of this method
// and must not outlive it.
void rptStkMntDtPrd::accept()
{
    const StockDateWise::Options o = options();
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    ReportWindowKit::Report report =
        StockWindowParts::report(this, StockDateWise::checkOptions(o), m_output, choice, false);
    report.bar = PrgBar1;
    report.build = [&](WorkProgress& progress) {
        StockDateWise::build(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The report was not built.");
    // The button stays off for the rest of the window's life, since no code in this class turns it
    // on again.
    report.sent = [&] { cmdOk->setEnabled(false); };
    // The request is put together inside the callback so that m_session.runId() is read at
    // delivery, after the build, and not while the report is being described.
    report.deliverTemplate([&] {
        Printing::ReportRequest rq;
        rq.reset();
        LibFun01::ShowReportWindowButtons(rq);
        rq.setReportFileName(QStringLiteral("rptStkMntDtPrd.rpt"));
        rq.setWindowState(2);
        rq.setFormula(0, QStringLiteral("DateValues"), StockLedgerTemplate::period(o.from, o.to));
        rq.setDataFile(0, g().strWorkDb);
        // Only this window's rows: other windows and PCs keep theirs.
        rq.setSelectionFormula(QStringLiteral("{StkMntDtPrd.RunId} = ?"), {m_session.runId()});
        rq.setDestination(choice.destination);
        // A file name is set for destination 2 alone; for any other destination the request is
        // left without one.
        if (choice.destination == 2)
            rq.setPrintFileName(choice.filePath);
        return StockReportFile::send(rq, QStringLiteral("StkLdgr.txt"));
    });
    ReportWindowKit::accept(report);
}
