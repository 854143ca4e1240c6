/*
 * Builds the shared options form and, on Ok, turns its choices into a build of balances and one
 * delivery. The subclass calls setUp once to make the controls; accept then fills a
 * ReportWindowKit::Report with callbacks and hands it over. The build callback leaves sorted rows
 * in a local list, which the screen and text deliveries read directly. The template instead gets a
 * run id from m_session, which makes the session write its held rows to the work table. The kind
 * given at construction decides the labels, sort order, paths and whether Ok can be used again.
 */
#include "TrialOptionsWindow.h"

#include "AppPaths.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "FrmSchedule.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "OptionsWindowParts.h"
#include "ReportEngine.h"
#include "TextPage.h"
#include "TrialTemplate.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "frmTotBal.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// No control exists yet: the pointers stay null until the subclass calls setUp, which has to come
// before accept or textOptions.
TrialOptionsWindow::TrialOptionsWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

// Takes a grid that may already hold the subclass's rows; the date goes below them. The grid gets
// its parent when it is added to the window's layout further down.
void TrialOptionsWindow::setUp(QGridLayout* top)
{
    const bool schedule = m_kind == Kind::Schedule;
    DTPFrDt = new QDateEdit(this);
    DTPFrDt->setObjectName(QStringLiteral("DTPFrDt"));
    DTPFrDt->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPFrDt->setCalendarPopup(true);
    // Today when it lies in the open year, else the year's last day.
    const QDate today = mdlDate::ReportToday();
    DTPFrDt->setDate(today);
    auto* dateLabel = new QLabel(QStringLiteral("As On Date"), this);
    dateLabel->setBuddy(DTPFrDt);
    const int dateRow = top->rowCount();
    top->addWidget(dateLabel, dateRow, 0);
    top->addWidget(DTPFrDt, dateRow, 1);

    m_dest = LedgerWindowParts::destination(
        this, schedule ? QStringLiteral("&Printer") : QStringLiteral("&Print / Preview"),
        schedule ? QStringLiteral("SPVF") : QStringLiteral("SPF"));
    // These members are plain copies of the pointers in m_dest, so both names reach the same
    // controls. Later code uses either one.
    optScreen = m_dest.optScreen;
    optPrinter = m_dest.optPrinter;
    optPreview = m_dest.optPreview;
    optFile = m_dest.optFile;
    txtFileName = m_dest.txtFileName;
    // Checked before the signals are connected, so this runs no slot; the direct call of
    // destinationChanged at the end sets the first state.
    optScreen->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    OptionsWindowParts::modeOptions(frPrMode, optTextMode, optWinMode);
    auto* modeRow = new QHBoxLayout(frPrMode);
    modeRow->addWidget(optTextMode);
    modeRow->addWidget(optWinMode);

    m_setting = OptionsWindowParts::settingFrame(this);
    Frame2 = m_setting.Frame2;
    OptA4 = m_setting.OptA4;
    Opt12 = m_setting.Opt12;
    chSelPg = m_setting.chSelPg;
    txtPgNo = m_setting.txtPgNo;

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* right = new QVBoxLayout;
    right->addWidget(frPrMode);
    right->addWidget(Frame2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_dest.frDest);
    boxes->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // The preview button needs no connection: choosing it unchecks one of these three, and that
    // button's toggled signal runs the slot.
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &TrialOptionsWindow::destinationChanged);
    connect(optTextMode, &QRadioButton::toggled, this, &TrialOptionsWindow::modeChanged);
    connect(cmdOk, &QPushButton::clicked, this, &TrialOptionsWindow::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    destinationChanged();
    LibFun01::InstallFormKeys(this);
}

// Runs for the button that goes off as well as the one that goes on, so a change may call it
// twice. It only reads the current state, which makes the repeat harmless.
void TrialOptionsWindow::destinationChanged()
{
    txtFileName->setEnabled(optFile->isChecked());
    const bool printer = optPrinter->isChecked();
    frPrMode->setEnabled(printer);
    Frame2->setEnabled(printer);
    if (printer)
        modeChanged();
}

void TrialOptionsWindow::modeChanged()
{
    // Page length and start page belong to the text print only.
    const bool text = optTextMode->isChecked();
    OptA4->setEnabled(text);
    Opt12->setEnabled(text);
    chSelPg->setEnabled(text);
    // The start page needs both the text mode and the page selection; switching to the window mode
    // turns it off even with the box ticked.
    txtPgNo->setEnabled(text && chSelPg->isChecked());
}

TrialText::Options TrialOptionsWindow::textOptions() const
{
    TrialText::Options t;
    t.asOn = DTPFrDt->date();
    t.pageLength = Opt12->isChecked() ? TrialText::kPageLength12Inch : TrialText::kPageLengthA4;
    t.selectedPages = chSelPg->isChecked();
    // toInt gives 0 for an empty or non-numeric text, so that and anything below 1 become page 1;
    // "7" stays 7.
    t.fromPage = qMax(1, txtPgNo->text().toInt());
    t.scheduleOf = scheduleName();
    return t;
}

// Nothing is built until the last line; what comes before only fills the report. The callbacks
// capture locals such as rows and schedule by reference, so they may run only while this method
// has not returned.
void TrialOptionsWindow::accept()
{
    using ReportWindowKit::Output;
    const bool schedule = m_kind == Kind::Schedule;
    // The date is written back to the picker because the build, the text heading and the template
    // request each read it from there. All of them so use the same day. Without a valid year at
    // both ends the date is left as chosen.
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
    QList<TrialBuild::Row> rows;
    ReportWindowKit::Report report;
    report.check = [&] {
        // The choices are checked before the build, so a refused Ok costs nothing.
        const bool textPrint = optPrinter->isChecked() && optTextMode->isChecked();
        // The subclass's check comes first; when it refuses, checkChoices is not called.
        return readyToBuild() && OptionsWindowParts::checkChoices(textPrint, m_setting, m_dest);
    };
    report.title = windowTitle();
    report.work = QStringLiteral("Building the balances...");
    report.failure = schedule ? QStringLiteral("The schedule was not built.")
                              : QStringLiteral("The trial balance was not built.");
    // Fills rows for the deliveries below, so it has to run before them. The order depends on the
    // destination: the screen wants serial order (within the group for a schedule), while the text
    // print needs a group's accounts next to each other.
    report.build = [&](WorkProgress& progress) {
        const TrialBuild::Files files = CompanyFiles::current();
        // The rows stay in memory; the template's print writes them to the work table on its ask.
        rows = TrialBuild::sorted(
            schedule ? TrialBuild::scheduleRows(m_session, files, DTPFrDt->date(), scheduleGroup(),
                                                g().intCompId, g().intYearId, &progress)
                     : TrialBuild::trialBalanceRows(m_session, files, DTPFrDt->date(), g().intCompId,
                                                    g().intYearId, &progress),
            optScreen->isChecked()
                ? (schedule ? TrialBuild::Order::GroupThenSerial : TrialBuild::Order::Serial)
                : TrialBuild::Order::GroupThenAccount);
    };
    report.output = [&] { return LedgerWindowParts::output(m_dest, optWinMode); };
    report.deliver[Output::Screen] = [&] { showScreen(rows); };
    report.deliver[Output::Preview] = [&] { ReportWindowKit::requireSent(printTemplate(0)); };
    // The trial balance passes 0 as the preview does, in line with its "Print / Preview" button;
    // only the schedule passes 1 here.
    report.deliver[Output::Printer] = [&] { ReportWindowKit::requireSent(printTemplate(schedule ? 1 : 0)); };
    report.deliver[Output::TextPrinter] = [&] {
        // A schedule goes through the company's print folder, the trial balance the program folder.
        const QString path = schedule
                                 ? TextPage::printFolderFile(QStringLiteral("Schedule.txt"))
                                 : AppPaths::join(AppPaths::programFolder(), QStringLiteral("TotBal.txt"));
        // An empty path counts as not sent and is tested before the text is composed.
        ReportWindowKit::requireSent(!path.isEmpty());
        ReportWindowKit::requireSent(TrialText::deliver(TrialText::write(rows, textOptions()), path, true));
    };
    // The same text as for the printer, but under the typed name in the program folder for both
    // kinds, and with false as the last argument of deliver.
    report.deliver[Output::TextFile] = [&] {
        ReportWindowKit::requireSent(TrialText::deliver(
            TrialText::write(rows, textOptions()),
            AppPaths::join(AppPaths::programFolder(), txtFileName->text().trimmed()), false));
    };
    // A schedule is run once per window, once it has gone out.
    report.sent = [&] {
        if (schedule)
            cmdOk->setEnabled(false);
    };
    ReportWindowKit::accept(report);
}

// Keeps at most one screen per options window by closing the previous one first. m_screen is a
// QPointer and turns null when its window is destroyed, so a screen the user has closed and Qt has
// deleted is skipped.
void TrialOptionsWindow::showScreen(const QList<TrialBuild::Row>& rows)
{
    if (m_screen)
        m_screen->close();
    QWidget* screen = nullptr;
    if (m_kind == Kind::Schedule)
        screen = new FrmSchedule(rows, screenHeading());
    else
        screen = new frmTotBal(rows);
    m_screen = screen;
    WindowHost::showWindow(screen);
}

// tableRunId comes first because the template finds its rows by that id in the table. The first
// ask writes the held rows, so a db::DbError can come from here and not only from the build.
bool TrialOptionsWindow::printTemplate(int destination)
{
    return Printing::runReportReported(TrialTemplate::request(m_session.tableRunId(), DTPFrDt->date(),
                                                              scheduleName(), withPhones(), destination));
}
