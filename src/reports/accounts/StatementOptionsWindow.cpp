/*
 * Takes the dates, stock values and destination for either statement, then builds and delivers it.
 * Both kinds share the window; m_kind picks the date boxes, the stock valuation and the builder.
 * accept only describes the run as a set of callbacks and hands them to ReportWindowKit::accept.
 * Its build step stores the stock values, works out the rows and writes them as m_session's run.
 * The screen and text outputs then use the rows in memory, while the printer output is given the
 * run's id, so it depends on the write having succeeded.
 */
#include "StatementOptionsWindow.h"

#include "AppPaths.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "FrmBS.h"
#include "FrmPNL.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "MdlMiscValuation.h"
#include "Msg.h"
#include "OptionsWindowParts.h"
#include "ReportEngine.h"
#include "ReportError.h"
#include "ReportWindowKit.h"
#include "StatementTemplate.h"
#include "TextPage.h"
#include "TrialText.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A stock box's number: its leading number, 0 when it begins with none ("12.5.3" is 12.5).
double statementBoxValue(const QLineEdit* box)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*-?\\d*\\.?\\d*"));
    return lead.match(box->text()).captured(0).trimmed().toDouble();
}

} // namespace

// Makes the widgets for one kind of statement. Only the profit and loss account gets a DTPToDt;
// for the balance sheet DTPFrDt holds the as-on date, which is why other methods test DTPToDt or
// go through periodEnd.
StatementOptionsWindow::StatementOptionsWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const bool pnl = kind == Kind::ProfitAndLoss;
    // Without a valid year start the current date is used as it is, and the From Date falls back
    // to it too.
    const QDate today =
        g().dtYearFrom.isValid() ? mdlDate::DefaultReportDate(QDate::currentDate()) : QDate::currentDate();
    auto* top = new QGridLayout;
    if (pnl) {
        DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"),
                                           g().dtYearFrom.isValid() ? g().dtYearFrom : today);
        DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), today);
        top->addWidget(new QLabel(QStringLiteral("From Date"), this), 0, 0);
        top->addWidget(DTPFrDt, 0, 1);
        top->addWidget(new QLabel(QStringLiteral("To Date"), this), 0, 2);
        top->addWidget(DTPToDt, 0, 3);
    } else {
        DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), today);
        top->addWidget(new QLabel(QStringLiteral("As On Date"), this), 0, 0);
        top->addWidget(DTPFrDt, 0, 1);
    }
    // Digits, the full stop and the slash only, as the stock boxes have always taken.
    auto* stockKeys = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), this);
    TxtOpStk = FormLayout::addLineEdit(this, top, 1, QStringLiteral("TxtOpStk"),
                                       QStringLiteral("Opening Stock Value"));
    TxtClStk = FormLayout::addLineEdit(this, top, 1, QStringLiteral("TxtClStk"),
                                       QStringLiteral("Cosing Stock Value"), 0, 2);
    TxtOpStk->setValidator(stockKeys);
    TxtClStk->setValidator(stockKeys);
    cmdCal = FormButtons::make(QStringLiteral("C&alculate Stock Values"), QStringLiteral("cmdCal"), this);
    top->addWidget(cmdCal, 1, 4);
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->hide();
    chkDet = new QCheckBox(pnl ? QStringLiteral("With detail") : QStringLiteral("With detal"), this);
    chkDet->setObjectName(QStringLiteral("chkDet"));
    top->addWidget(chkDet, 2, 0, 1, 2);
    // Never shown: it carries the balance sheet's result from build to the printer request.
    txtHidPNL = new QLineEdit(this);
    txtHidPNL->setObjectName(QStringLiteral("txtHidPNL"));
    txtHidPNL->hide();

    // A failed read is reported and the window still opens. A box left blank counts as 0 in the
    // next build, and the user can type a value.
    try {
        const StatementBuild::StockValues v =
            StatementBuild::loadStockValues(g().cnSet, g().intCompId, g().intYearId);
        TxtClStk->setText(LibFun01::FormatNumber(v.closing, 2));
        if (pnl) {
            TxtOpStk->setText(LibFun01::FormatNumber(v.opening, 2));
        } else {
            // The balance sheet's opening stock is the opening balance of the opening stock account.
            const double op = StatementBuild::openingStockAccount(g().cnYear, g().intCompId, g().intYearId);
            // An opening balance of 0 leaves the box blank, which statementBoxValue reads as 0
            // again.
            TxtOpStk->setText(op != 0 ? LibFun01::FormatNumber(op, 2) : QString());
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }

    m_dest = LedgerWindowParts::destination(
        this, pnl ? QStringLiteral("&Printer") : QStringLiteral("&Print / Preview"), QStringLiteral("SPF"));
    // These members point at the same widgets as m_dest, so the slots here and the helpers that
    // are given m_dest see the same choices.
    optScreen = m_dest.optScreen;
    optPrinter = m_dest.optPrinter;
    optFile = m_dest.optFile;
    txtFileName = m_dest.txtFileName;
    optScreen->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    auto* modeGrid = new QGridLayout(frPrMode);
    OptionsWindowParts::modeOptions(frPrMode, optTextMode, optWinMode);
    modeGrid->addWidget(optTextMode, 0, 0);
    modeGrid->addWidget(optWinMode, 0, 1);
    m_setting = OptionsWindowParts::settingFrame(frPrMode);
    Frame2 = m_setting.Frame2;
    OptA4 = m_setting.OptA4;
    Opt12 = m_setting.Opt12;
    chSelPg = m_setting.chSelPg;
    txtPgNo = m_setting.txtPgNo;
    modeGrid->addWidget(Frame2, 1, 0, 1, 2);

    CmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"), this);
    CmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("CmdClose"), this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_dest.frDest);
    boxes->addWidget(frPrMode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addWidget(pg);
    layout->addLayout(FormButtons::row({CmdOk, CmdClose}));

    // A change of destination toggles two buttons, the one left and the one chosen, so the slot
    // runs twice. It reads the buttons' present state and not the signal's argument, so the order
    // doesn't matter.
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &StatementOptionsWindow::destinationChanged);
    connect(optTextMode, &QRadioButton::toggled, this, &StatementOptionsWindow::modeChanged);
    connect(cmdCal, &QPushButton::clicked, this, &StatementOptionsWindow::calculateStockValues);
    connect(CmdOk, &QPushButton::clicked, this, &StatementOptionsWindow::accept);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    // optScreen was checked before the signals were connected, so the slot has to be called once
    // by hand to set the starting state.
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    DTPFrDt->setFocus();
}

// Enables the file name for the file output and the print mode for the printer output. Disabling
// frPrMode disables all it contains, including Frame2.
void StatementOptionsWindow::destinationChanged()
{
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

// The two stock values from the stock records, for the user to keep or correct; they are saved
// by the next run. The profit and loss account values the period's opening and closing stock at
// the net cost of the last purchase; the balance sheet the year's opening stock and the stock at
// the as-on date at the last purchase rate.
void StatementOptionsWindow::calculateStockValues()
{
    const bool pnl = m_kind == Kind::ProfitAndLoss;
    const int mode = pnl ? MdlMisc::RevisedPurchaseRate : MdlMisc::LastPurchaseRate;
    const QDate openingDate = pnl ? DTPFrDt->date() : g().dtYearFrom;
    const QDate closingDate = periodEnd();
    try {
        // One bar serves both valuations, which run one after the other.
        ReportWindowKit::BarProgress bar(pg);
        const double opening = MdlMisc::GetStockValue(g().cnMaster, g().cnYear, openingDate, mode, 0,
                                                      QStringLiteral("OP"), &bar);
        const double closing = MdlMisc::GetStockValue(g().cnMaster, g().cnYear, closingDate, mode, 0,
                                                      QStringLiteral("CL"), &bar);
        // The boxes are filled only after both valuations have succeeded, so a failure leaves both
        // earlier numbers standing and never a mix of old and new.
        TxtOpStk->setText(LibFun01::FormatNumber(opening, 2));
        TxtClStk->setText(LibFun01::FormatNumber(closing, 2));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// The paper and page choices apply to text mode only. While frPrMode is disabled, Frame2 stays
// disabled whatever is set here, and this setting shows once the printer is chosen.
void StatementOptionsWindow::modeChanged()
{
    Frame2->setEnabled(optTextMode->isChecked());
}

// The last day covered: the To Date, or the balance sheet's single date. Calling this avoids
// touching DTPToDt, which is null there.
QDate StatementOptionsWindow::periodEnd() const
{
    return DTPToDt ? DTPToDt->date() : DTPFrDt->date();
}

StatementText::Options StatementOptionsWindow::textOptions() const
{
    StatementText::Options t;
    t.kind = m_kind;
    t.from = DTPFrDt->date();
    t.to = periodEnd();
    t.pageLength = Opt12->isChecked() ? StatementText::kPageLength12Inch : StatementText::kPageLengthA4;
    t.selectedPages = chSelPg->isChecked();
    // Blank or non-numeric text converts to 0 and is raised to page 1; "3" stays 3.
    t.fromPage = qMax(1, txtPgNo->text().toInt());
    return t;
}

// Works out the rows and stores everything the outputs need. Results go back through rows and
// noCapital, and errors are left to the caller. The steps depend on their order: the values are
// read once, so the saved and the built figures agree, and the run is written last from finished
// rows.
void StatementOptionsWindow::build(QList<StatementBuild::Row>& rows, bool& noCapital, WorkProgress& progress)
{
    const bool pnl = m_kind == Kind::ProfitAndLoss;
    const StatementBuild::Files files = CompanyFiles::current();
    // For a balance sheet from and to are the same date, and the start of the year comes from
    // yearFrom.
    StatementBuild::Period period{DTPFrDt->date(), periodEnd(), g().dtYearFrom, g().intCompId, g().intYearId};
    const StatementBuild::StockValues values{statementBoxValue(TxtOpStk), statementBoxValue(TxtClStk)};
    // The values the user sees are stored first, and the build uses them.
    StatementBuild::saveStockValues(g().cnSet, g().intCompId, g().intYearId, values);
    if (pnl) {
        rows = StatementBuild::profitAndLossRows(files, period, values.opening, values.closing,
                                                 chkDet->isChecked(), &progress);
    } else {
        const StatementBuild::BalanceSheet sheet = StatementBuild::balanceSheet(
            files, period, values.opening, values.closing, chkDet->isChecked(), &progress);
        rows = sheet.rows;
        noCapital = sheet.capitalAccountMissing;
        txtHidPNL->setText(LibFun01::FormatNumber(sheet.result, 2));
        // This second save adds the result and the partners' capital, which are known only now. If
        // the build throws, the stock values saved above remain, but no new result or capital is
        // stored.
        StatementBuild::saveBalanceSheetValues(g().cnSet, g().intCompId, g().intYearId, values, sheet);
    }
    StatementBuild::writeRun(m_session, g().cnWork, rows);
}

// Describes one run for ReportWindowKit::accept. The callbacks hold references to the locals rows
// and noCapital: build fills them and the later steps read them. They are therefore valid only
// until this method returns and must not be kept for later use.
void StatementOptionsWindow::accept()
{
    using ReportWindowKit::Output;
    const bool pnl = m_kind == Kind::ProfitAndLoss;
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
        // The adjusted dates are put back in the boxes, because the check, the build, the headings
        // and the outputs each read the boxes again and must all see the same period.
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        if (DTPToDt)
            DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    QList<StatementBuild::Row> rows;
    bool noCapital = false;
    ReportWindowKit::Report report;
    report.check = [&] {
        // pnl is tested first, since the balance sheet has no DTPToDt to compare with.
        if (pnl && DTPFrDt->date() > DTPToDt->date()) {
            Msg::show(QStringLiteral("From Date can not be greater than To Date"), Msg::Icon::Information,
                      QStringLiteral("Message"));
            DTPFrDt->setFocus();
            return false;
        }
        // The choices are checked before the build, so a refused Ok costs nothing.
        const bool textPrint = optPrinter->isChecked() && optTextMode->isChecked();
        return OptionsWindowParts::checkChoices(textPrint, m_setting, m_dest);
    };
    report.title = windowTitle();
    report.work = QStringLiteral("Building the statement...");
    report.failure = QStringLiteral("The statement was not built.");
    report.build = [&](WorkProgress& progress) { build(rows, noCapital, progress); };
    report.built = [&] {
        // Only the balance sheet branch of build can set noCapital, so the profit and loss account
        // never shows this box.
        if (noCapital)
            Msg::show(StatementBuild::noCapitalAccountText(), Msg::Icon::Information,
                      QStringLiteral("Informative message"));
    };
    report.output = [&] { return LedgerWindowParts::output(m_dest, optWinMode); };
    // Each Ok builds again and shows its own statement: the window stays for another run.
    report.deliver[Output::Screen] = [&] {
        if (m_screen)
            m_screen->close();
        // The casts give both branches one type; the conditional operator doesn't find a common
        // base class of two different pointer types by itself.
        QWidget* screen = pnl ? static_cast<QWidget*>(new FrmPNL(rows, DTPFrDt->date(), periodEnd()))
                              : static_cast<QWidget*>(new FrmBS(rows, periodEnd()));
        m_screen = screen;
        WindowHost::showWindow(screen);
    };
    report.deliver[Output::Printer] = [&] {
        // The result comes from the hidden box, which build fills for a balance sheet only. For
        // the profit and loss account it is empty and converts to 0.
        Printing::runReportReported(StatementTemplate::request(m_kind, m_session.runId(), DTPFrDt->date(),
                                                               periodEnd(), txtHidPNL->text().toDouble(),
                                                               StatementTemplate::lastSection(rows), 0));
    };
    report.deliver[Output::TextPrinter] = [&] {
        const QString path =
            TextPage::printFolderFile(pnl ? QStringLiteral("PNL.txt") : QStringLiteral("BS.txt"));
        // Without a path nothing is written or printed, though the run stays in the work table.
        if (!path.isEmpty())
            TrialText::deliver(StatementText::write(rows, textOptions()), path, true);
    };
    report.deliver[Output::TextFile] = [&] {
        // The named file holds the statement as the text print lays it out.
        TrialText::deliver(StatementText::write(rows, textOptions()),
                           AppPaths::join(AppPaths::programFolder(), txtFileName->text().trimmed()), false);
    };
    ReportWindowKit::accept(report);
}
