/*
 * Serves two stock movement windows from one class: the full movement report and the selection
 * variant, told apart by m_selection. The constructor builds every control for both and then hides
 * or greys what a variant does not use, so options() can read them all without null checks and
 * afterwards overrides what the selection window fixes. accept() snapshots those options, builds
 * rows into m_session and shows them in a list window or sends them through a template. The two
 * windows also share state: the movement window records its excess and shortage choice in
 * StockMovement::movementWindowChoice(), and the selection window reads it.
 */
#include "rptStkMntTree.h"
#include "FormLayout.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FrmTransOpt.h"
#include "Globals.h"
#include "LVWStockList.h"
#include "LibFun01Keys.h"
#include "LibFun01Report.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "StockMovementScreen.h"
#include "StockProductTree.h"
#include "StockReportFile.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "WindowHost.h"
#include "db/Query.h"

#include <QCheckBox>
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

// The order inside matters: controls first, then connections, then the variant's changes, and the
// starting choices last, so that checking a default button already runs its handlers.
rptStkMntTree::rptStkMntTree(bool selection, QWidget* parent) : QWidget(parent), m_selection(selection)
{
    // The two variants carry different object names, so code that finds windows by name can tell
    // them apart although they share a title.
    setObjectName(selection ? QStringLiteral("rptStkMntTreeSel") : QStringLiteral("rptStkMntTree"));
    setWindowTitle(QStringLiteral("Stock Movement Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* dates = new QGridLayout;
    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, dates, 0, StockWindowParts::PeriodShape::OneRow);
    dtpStartDate = period.start;
    dtpEndDate = period.end;
    const StockWindowParts::SourceBox source = StockWindowParts::sourceBox(this);
    cmbSource = source.box;
    QLabel* sourceLabel = source.label;
    dates->addWidget(sourceLabel, 1, 0);
    dates->addWidget(cmbSource, 1, 1, 1, 3);

    auto* frStk = new QGroupBox(QStringLiteral("Closing Stock"), this);
    auto* stkGrid = new QGridLayout(frStk);
    optStk = StockWindowParts::closingStockOptions(frStk, true);
    // The option at index 3 spans one column where the others span three, which leaves the rest of
    // its row free. It is the option that turns the quantity filter on.
    for (int i = 0; i < optStk.size(); ++i)
        stkGrid->addWidget(optStk[i], i, 0, 1, i == 3 ? 1 : 3);
    m_filter = StockWindowParts::quantityFilter(frStk, stkGrid);

    auto* frMov = new QGroupBox(QStringLiteral("Movement Options"), this);
    OptAll = StockWindowParts::option(frMov, QStringLiteral("OptAll"), QStringLiteral("Show All Products"));
    OptMov =
        StockWindowParts::option(frMov, QStringLiteral("OptMov"), QStringLiteral("Show Only Moved Products"));
    OptNonMov = StockWindowParts::option(frMov, QStringLiteral("OptNonMov"),
                                         QStringLiteral("Show Only Non-Moving Products"));
    auto* movBox = new QVBoxLayout(frMov);
    for (QRadioButton* o : {OptAll, OptMov, OptNonMov})
        movBox->addWidget(o);

    auto* frType = new QGroupBox(QStringLiteral("Report"), this);
    optDetail =
        StockWindowParts::option(frType, QStringLiteral("optDetail"), QStringLiteral("&Detail Report"));
    OptSimple =
        StockWindowParts::option(frType, QStringLiteral("OptSimple"), QStringLiteral("&Simple Report"));
    chRate = FormLayout::makeCheckBox(frType, QStringLiteral("chRate"), QStringLiteral("Print with &Value"));
    ChkSalQty =
        FormLayout::makeCheckBox(frType, QStringLiteral("ChkSalQty"), QStringLiteral("Sales &Quantity"));
    chkExSh = FormLayout::makeCheckBox(frType, QStringLiteral("chkExSh"),
                                       QStringLiteral("Show Excess / Shortage Col"));
    auto* typeBox = new QVBoxLayout(frType);
    for (QWidget* w : std::initializer_list<QWidget*>{optDetail, OptSimple, chRate, ChkSalQty, chkExSh})
        typeBox->addWidget(w);

    const StockWindowParts::ValueBasis basis = StockWindowParts::valueBasisBox(this);
    FrVal = basis.box;
    OptVal = basis.options;

    chkChap = FormLayout::makeCheckBox(this, QStringLiteral("chkChap"), QStringLiteral("Show Location Wise"));
    Frame3 = new QGroupBox(QStringLiteral("Location Wise"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    OptLocAll = StockWindowParts::option(Frame3, QStringLiteral("OptLocAll"), QStringLiteral("All"));
    OptLocSel = StockWindowParts::option(Frame3, QStringLiteral("OptLocSel"), QStringLiteral("Selected"));
    cmbLoc = new QComboBox(Frame3);
    cmbLoc->setObjectName(QStringLiteral("cmbLoc"));
    auto* locBox = new QHBoxLayout(Frame3);
    locBox->addWidget(OptLocAll);
    locBox->addWidget(OptLocSel);
    locBox->addWidget(cmbLoc, 1);
    CmdTransOpt =
        FormButtons::make(QStringLiteral("Transaction Options"), QStringLiteral("CmdTransOpt"), this);

    m_output = StockWindowParts::outputBox(this, StockWindowParts::OutputKeys::Mnemonics,
                                           QStringLiteral("File Name :"));
    m_output->optPrinter->setText(QStringLiteral("&Print Preview"));
    m_tree = new StockProductTree(this, false, selection);
    chkPhyStk = FormLayout::makeCheckBox(this, QStringLiteral("chkPhyStk"), QStringLiteral("Physical stock"));
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PrgBar = StockWindowParts::progressBar(this, QStringLiteral("PrgBar"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);

    auto* left = new QVBoxLayout;
    left->addLayout(dates);
    left->addWidget(frStk);
    auto* middle = new QHBoxLayout;
    middle->addWidget(frMov);
    middle->addWidget(frType);
    left->addLayout(middle);
    auto* lower = new QHBoxLayout;
    lower->addWidget(FrVal);
    auto* locColumn = new QVBoxLayout;
    locColumn->addWidget(chkChap);
    locColumn->addWidget(Frame3);
    // One row for the two, so that the column fits a 768-line screen without squeezing the frame.
    auto* transRow = new QHBoxLayout;
    transRow->addWidget(CmdTransOpt);
    transRow->addWidget(chkPhyStk);
    locColumn->addLayout(transRow);
    locColumn->addStretch(1);
    lower->addLayout(locColumn);
    left->addLayout(lower);
    left->addWidget(m_output);
    left->addWidget(Picture1);
    StockWindowParts::treeWindowLayout(this, left, m_tree, PrgBar, cmdOk, cmdClose);

    // A change of choice fires twice, for the button left and the button taken. The handler
    // ignores which one it was and asks optStk[3], so the last call leaves the filter in the right
    // state.
    for (QRadioButton* o : std::as_const(optStk))
        connect(o, &QRadioButton::toggled, this, [this] { m_filter.follow(optStk[3]->isChecked()); });
    connect(chRate, &QCheckBox::toggled, FrVal, &QWidget::setEnabled);
    // Location-wise listing greys the report type and the excess column but keeps their ticks.
    // options() still reads them, and the screen delivery tests locationWise before simple, so a
    // greyed Simple Report has no say there.
    connect(chkChap, &QCheckBox::toggled, this, [this](bool on) {
        Frame3->setEnabled(on);
        optDetail->setEnabled(!on);
        OptSimple->setEnabled(!on);
        chkExSh->setEnabled(!on);
    });
    connect(OptLocSel, &QRadioButton::toggled, cmbLoc, &QWidget::setEnabled);
    connect(CmdTransOpt, &QPushButton::clicked, this, [this] { FrmTransOpt::choose(this); });
    connect(cmdOk, &QPushButton::clicked, this, &rptStkMntTree::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    if (selection) {
        // The selection window counts the fixed classes and has no location-wise listing.
        for (QWidget* w :
             std::initializer_list<QWidget*>{frMov, ChkSalQty, chkExSh, chkChap, Frame3, CmdTransOpt})
            w->hide();
        connect(chkPhyStk, &QCheckBox::toggled, this, [this](bool on) {
            // Greyed, not cleared: the build still reads them.
            for (QWidget* w : std::as_const(optStk))
                w->setEnabled(!on);
            cmbSource->setEnabled(!on);
            chRate->setEnabled(!on);
            // Unticking physical stock must not enable more than the other controls allow. With
            // chRate clear, the value box stays grey: !on is true, but chRate->isChecked() is
            // false. The filter below depends on the option at index 3 in the same way.
            FrVal->setEnabled(!on && chRate->isChecked());
            const bool filter = optStk[3]->isChecked();
            m_filter.compare->setEnabled(!on && filter);
            m_filter.quantity->setEnabled(!on && filter);
        });
    } else {
        // The movement window's own box: spelt as it shows there, greyed and never read.
        chkPhyStk->setText(QStringLiteral("Physicl stock"));
        chkPhyStk->setEnabled(false);
        // The selection window's screens follow this box while the window is open.
        StockMovement::movementWindowChoice() = {};
        // Every change goes at once to the shared choice, so a selection window picks up the state
        // in force when its own options() runs, not when it was opened.
        connect(chkExSh, &QCheckBox::toggled, this,
                [](bool on) { StockMovement::movementWindowChoice().excessShortage = on; });
        // destroyed is sent from QObject's destructor, when this class's own members are already
        // gone, so the lambda captures nothing. As closing deletes the window, the choice is reset
        // on close.
        connect(this, &QObject::destroyed, [] { StockMovement::movementWindowChoice() = {}; });
    }
    // Neither OptLocAll nor OptLocSel is checked here, so until the user picks one, options()
    // reports Location::Neither.
    optStk[2]->setChecked(true);
    OptVal[0]->setChecked(true);
    optDetail->setChecked(true);
    OptAll->setChecked(true);
    // These boxes depend on ticks that start clear and have sent no signal, so their greyed state
    // is set directly.
    FrVal->setEnabled(false);
    Frame3->setEnabled(false);
    cmbLoc->setEnabled(false);
    fillCombos();
    LibFun01::InstallFormKeys(this);
    dtpStartDate->setFocus();
}

// Finishes the combos and the filter for their starting state. It is called after the controls
// exist and the default choices are made, since it uses m_filter, cmbSource and cmbLoc.
void rptStkMntTree::fillCombos()
{
    m_filter.compare->setEnabled(false);
    m_filter.quantity->setEnabled(false);
    StockWindowParts::watchSourceBox(cmbSource);
    // Locations go into the box as they are read, so a failure part way keeps those already added.
    // The error is reported and the window still opens.
    try {
        QSqlQuery l = db::exec(g().cnMaster,
                               QStringLiteral("SELECT DISTINCT PrdFldVal FROM PrdDetFld WHERE PrdFldId = 1"));
        while (l.next())
            cmbLoc->addItem(l.value(0).toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Reads every control first, greyed or hidden ones included, and then lets the selection window
// override some of the results. It changes nothing, so other code may call it at any time.
StockMovement::Options rptStkMntTree::options() const
{
    StockMovement::Options o;
    o.from = dtpStartDate->date();
    o.to = dtpEndDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.groups = m_tree->selection().tickedSubGroups();
    o.supplierId = cmbSource->property("Tag").toLongLong();
    o.locationWise = chkChap->isChecked();
    // Three outcomes, because the two buttons can both be clear: All, Selected, or Neither. The
    // combo's text is passed along in each case, so locationText may be filled even when All is
    // chosen.
    o.location = OptLocAll->isChecked()   ? StockMovement::Location::All
                 : OptLocSel->isChecked() ? StockMovement::Location::Selected
                                          : StockMovement::Location::Neither;
    o.locationText = cmbLoc->currentText();
    // The position in the list is the enum value, so checking the button at index 3 gives
    // Closing(3). The RateBasis loop further down works the same way, and reordering either list
    // of buttons would change what a run counts.
    for (int i = 0; i < optStk.size(); ++i)
        if (optStk[i]->isChecked())
            o.closing = StockMovement::Closing(i);
    // The comparison comes from the item's data, not its row, so the entries can be reordered
    // freely. Without a current item the conversion gives 0.
    o.compare = StockPosition::Compare(m_filter.compare->currentData().toInt());
    // Text that is not a number, or an empty box, becomes 0 here with no message.
    o.quantity = m_filter.quantity->text().toDouble();
    o.movement = OptMov->isChecked()      ? StockMovement::Movement::MovedOnly
                 : OptNonMov->isChecked() ? StockMovement::Movement::NonMovingOnly
                                          : StockMovement::Movement::All;
    o.simple = OptSimple->isChecked();
    o.withValue = chRate->isChecked();
    for (int i = 0; i < OptVal.size(); ++i)
        if (OptVal[i]->isChecked())
            o.basis = StockMovement::RateBasis(i);
    o.salesQuantity = ChkSalQty->isChecked();
    o.excessShortage = chkExSh->isChecked();
    // The kinds counted come from lists shared by the session, not from controls of this window.
    o.codes = StockMovement::codeLists();
    // These overrides must follow the general reads, or the hidden controls would win. For
    // example, OptAll, OptMov and OptNonMov are hidden in the selection window, so movement is set
    // to All whatever they hold.
    if (m_selection) {
        o.selectionWindow = true;
        o.locationWise = false;
        o.salesQuantity = false;
        // The screen shows the excess and shortage columns as the open movement window asks.
        o.excessShortage = StockMovement::movementWindowChoice().excessShortage;
        o.movement = StockMovement::Movement::All;
        o.physicalStock = chkPhyStk->isChecked();
        // Both values describe the products picked outside the tree's ticks: whether that pick is
        // in force, and its list. The ticked groups read above are passed as well.
        o.pickedInForce = m_tree->selection().advancedInForce();
        o.picked = m_tree->selection().advancedList();
    }
    return o;
}

// One Ok press. The locals rows, choice and o are shared by reference with the callbacks, so
// ReportWindowKit::accept has to run while this method is still active.
void rptStkMntTree::accept()
{
    // Both steps come before options(): the clamp may change the date pickers and ensureDefaults
    // works on the code lists, and options() reads both. Run later, they would miss the snapshot
    // that the build uses. The selection window skips them.
    if (!m_selection) {
        StockWindowParts::clampToYear(dtpEndDate, dtpStartDate);
        StockMovement::ensureDefaults(StockMovement::codeLists());
    }
    const StockMovement::Options o = options();
    const Documents::Refusal refused = StockMovement::checkPeriod(o.from, o.to, g().dtYearFrom, g().dtYearTo,
                                                                  StockLedger::YearCheck::CommonText);
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    // Carries the result from the build to the screen delivery. The template path does not use it
    // and works from m_session instead.
    QList<StockMovement::Row> rows;
    using ReportWindowKit::Output;
    ReportWindowKit::Report report = StockWindowParts::report(this, refused, m_output, choice, true);
    report.bar = PrgBar;
    report.waitLabel = Picture1;
    report.waitText = QStringLiteral("Generating Report please Wait.");
    report.build = [&](WorkProgress& progress) {
        rows = StockMovement::rows(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The report was not built.");
    // Replaces the screen of the last run with a new one, so this window has at most one list it
    // keeps track of.
    report.deliver[Output::Screen] = [&] {
        // m_screen is a QPointer and turns null by itself once the list window is deleted, so a
        // list the user has already closed and destroyed is not touched again.
        if (m_screen)
            m_screen->close();
        LVWStockList* s = nullptr;
        const QString heading = StockScreen::movementHeading(o.from, o.to, o.locationWise);
        // The order of the tests decides: location-wise wins over simple, and the detailed list is
        // what remains. The first two share one window name but differ in the flag given to
        // simpleColumns and in how the rows become items; the sales and excess columns exist only
        // in the detailed list.
        if (o.locationWise)
            s = new LVWStockList(QStringLiteral("LVWStkMntSmpl"), QStringLiteral("Stock Movement"), heading,
                                 StockScreen::simpleColumns(o.withValue, true),
                                 StockScreen::locationItems(rows));
        else if (o.simple)
            s = new LVWStockList(QStringLiteral("LVWStkMntSmpl"), QStringLiteral("Stock Movement"), heading,
                                 StockScreen::simpleColumns(o.withValue, false),
                                 StockScreen::simpleItems(rows));
        else
            s = new LVWStockList(
                QStringLiteral("LVWStkMnt"), QStringLiteral("Stock Movement"), heading,
                StockScreen::movementColumns({o.withValue, o.salesQuantity, o.excessShortage}),
                StockScreen::movementItems(rows));
        // The pointer only observes the window and does not own it; it is kept for lastScreen()
        // and for closing the list on the next run.
        m_screen = s;
        WindowHost::showWindow(s);
    };
    const auto sendTemplate = [&] {
        Printing::ReportRequest rq = StockMovement::templateRequest(m_session, o, cmbSource->currentText(),
                                                                    choice.destination, choice.filePath);
        // Only the movement window asks for the report window's buttons; the selection window
        // sends the request as templateRequest made it.
        if (!m_selection)
            LibFun01::ShowReportWindowButtons(rq);
        return StockReportFile::send(rq, StockMovement::fixedFileName(o));
    };
    report.deliverTemplate(sendTemplate);
    // No sent callback is set in this window, so Ok is not switched off after a delivery and the
    // next press builds into the same m_session.
    ReportWindowKit::accept(report);
}
