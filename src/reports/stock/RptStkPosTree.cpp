/*
 * Reports the stock of products as on one date, narrowed by a stock condition, a product source
 * and the ticked groups. The condition is the position of the checked button in optStk, and both
 * conditionChosen() and accept() rely on that order. accept() reads the date at once for the check
 * and the other choices only in the build callback, which stores them in the shared options and
 * keeps the resulting rows for the screen. The template works from the session instead of those
 * rows.
 */
#include "RptStkPosTree.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LVWStockList.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "StockPositionTemplate.h"
#include "StockProductTree.h"
#include "StockScreen.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "WindowHost.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

RptStkPosTree::RptStkPosTree(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptStkPosTree"));
    setWindowTitle(QStringLiteral("Stock Position Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frStk = new QGroupBox(QStringLiteral("Stock"), this);
    auto* stkGrid = new QGridLayout(frStk);
    // The order is fixed: the index of a caption gives the button's object name, its grid row and
    // the StockPosition::Condition value in accept(). A caption moved or inserted here needs the
    // same change in that enum and in the tests for index 3.
    const QStringList captions{
        QStringLiteral("Show Products with &Zero Stock"), QStringLiteral("Show &Non - Zero Stock Products"),
        QStringLiteral("Show &All Selected Produtcs"),    QStringLiteral("Filter Quantity"),
        QStringLiteral("Show Minimum Stock Only"),        QStringLiteral("Show Excess Stock Only")};
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* o = StockWindowParts::option(frStk, QStringLiteral("optStk%1").arg(i), captions[i]);
        // "Filter Quantity" keeps its comparison and quantity beside it.
        stkGrid->addWidget(o, i, 0, 1, i == 3 ? 1 : 3);
        // Changing the choice toggles two buttons, one off and one on. Acting only on the one
        // turned on updates the filter once, after the new choice is in place.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                conditionChosen();
        });
        optStk << o;
    }
    m_filter = StockWindowParts::quantityFilter(frStk, stkGrid);

    const StockWindowParts::SourceBox source = StockWindowParts::sourceBox(this);
    cmbSource = source.box;
    QLabel* sourceLabel = source.label;
    m_tree = new StockProductTree(this, false, false);
    dtpDate = StockWindowParts::datePicker(this, QStringLiteral("dtpDate"), StockWindowParts::defaultEnd());
    auto* dateLabel = new QLabel(QStringLiteral("Stock Position As On Date :"), this);
    dateLabel->setBuddy(dtpDate);
    auto* grid = new QGridLayout;
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(cmbSource, 0, 1);
    grid->addWidget(dateLabel, 1, 0);
    grid->addWidget(dtpDate, 1, 1);

    m_output = StockWindowParts::outputBox(this, StockWindowParts::OutputKeys::Mnemonics,
                                           QStringLiteral("File Name :"));
    m_output->optPrinter->setText(QStringLiteral("&Print Preview"));
    // Left empty here; accept() hands it over as the label for the wait text.
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PrgBar = StockWindowParts::progressBar(this, QStringLiteral("PrgBar"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(frStk);
    left->addLayout(grid);
    left->addWidget(m_output);
    left->addWidget(Picture1);
    left->addStretch(1);
    StockWindowParts::treeWindowLayout(this, left, m_tree, PrgBar, cmdOk, cmdClose);

    connect(cmdOk, &QPushButton::clicked, this, &RptStkPosTree::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // The first check must come after m_filter is made, because it fires toggled and so reaches
    // conditionChosen(), which uses the filter.
    optStk[2]->setChecked(true);
    conditionChosen();
    StockWindowParts::watchSourceBox(cmbSource);
    LibFun01::InstallFormKeys(this);
    optStk[2]->setFocus();
}

void RptStkPosTree::conditionChosen()
{
    // Index 3 is "Filter Quantity", the one condition that uses the comparison and the quantity
    // beside it.
    m_filter.follow(optStk[3]->isChecked());
}

void RptStkPosTree::accept()
{
    StockPosition::Options o;
    // Read ahead of the build because the date check needs it; the same value then goes to the
    // rows, the heading and the template.
    o.asOn = dtpDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    StockWindowParts::Choice choice;
    QList<StockPosition::Row> rows;
    using ReportWindowKit::Output;
    ReportWindowKit::Report report = StockWindowParts::report(
        this, StockPosition::checkDate(o.asOn, g().dtYearFrom, g().dtYearTo), m_output, choice, true);
    report.bar = PrgBar;
    report.waitLabel = Picture1;
    report.waitText = QStringLiteral("Generating Report, please Wait.");
    // The callbacks share o by reference: the supplier id stored here is read again when the
    // template is sent. o, choice and rows are locals, so the callbacks must all have run before
    // accept() returns.
    report.build = [&](WorkProgress& progress) {
        // The index is cast straight to the enum, so the default button, optStk2, gives
        // Condition(2).
        for (int i = 0; i < optStk.size(); ++i)
            if (optStk[i]->isChecked())
                o.condition = StockPosition::Condition(i);
        o.compare = StockPosition::Compare(m_filter.compare->currentData().toInt());
        // Empty text gives 0. The comparison and the quantity are passed on whichever condition is
        // chosen.
        o.quantity = m_filter.quantity->text().toDouble();
        // The id is the box's "Tag" property, which this class reads but does not set; with no Tag
        // the result is 0.
        o.supplierId = cmbSource->property("Tag").toLongLong();
        o.groups = m_tree->selection().tickedSubGroups();
        rows = StockPosition::rows(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The report was not built.");
    // Ok is not enabled again in this class, so another date or condition needs a new window.
    report.sent = [&] { cmdOk->setEnabled(false); };
    report.deliver[Output::Screen] = [&] {
        auto* s = new LVWStockList(QStringLiteral("LVWStkPos"), QStringLiteral("Stock Position"),
                                   StockScreen::positionHeading(o.asOn), StockScreen::positionColumns(),
                                   StockScreen::positionItems(rows));
        m_screen = s;
        WindowHost::showWindow(s);
    };
    const auto sendTemplate = [&] {
        // The source's name is passed only when an id stands behind it. With an id of 0 and some
        // text left in the box, the template gets an empty name.
        return Printing::runReportReported(StockPositionTemplate::request(
            m_session, o.asOn, o.supplierId > 0 ? cmbSource->currentText().trimmed() : QString(),
            choice.destination, choice.filePath));
    };
    report.deliverTemplate(sendTemplate);
    ReportWindowKit::accept(report);
}
