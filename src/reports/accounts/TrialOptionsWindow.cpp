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
#include "ReportEngine.h"
#include "ReportError.h"
#include "TrialTemplate.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "frmTotBal.h"
#include "mdlDate.h"
#include "mdlRptFunPrint.h"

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

namespace {

QRadioButton* trialOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

} // namespace

TrialOptionsWindow::TrialOptionsWindow(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TrialOptionsWindow::setUp(QGridLayout* top)
{
    const bool schedule = m_kind == Kind::Schedule;
    DTPFrDt = new QDateEdit(this);
    DTPFrDt->setObjectName(QStringLiteral("DTPFrDt"));
    DTPFrDt->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPFrDt->setCalendarPopup(true);
    // Today when it lies in the open year, else the year's last day.
    QDate today = QDate::currentDate();
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        today = mdlDate::DefaultReportDate(today);
    DTPFrDt->setDate(today);
    auto* dateLabel = new QLabel(QStringLiteral("As On Date"), this);
    dateLabel->setBuddy(DTPFrDt);
    const int dateRow = top->rowCount();
    top->addWidget(dateLabel, dateRow, 0);
    top->addWidget(DTPFrDt, dateRow, 1);

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    auto* destGrid = new QGridLayout(frDest);
    optScreen = trialOption(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = trialOption(frDest, QStringLiteral("optPrinter"),
                             schedule ? QStringLiteral("&Printer") : QStringLiteral("&Print / Preview"));
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 1, 0);
    if (schedule) {
        optPreview = trialOption(frDest, QStringLiteral("optPreview"), QStringLiteral("&Print Preview"));
        destGrid->addWidget(optPreview, 2, 0);
    }
    optFile = trialOption(frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
    destGrid->addWidget(optFile, 3, 0);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 4, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);
    optScreen->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optTextMode = trialOption(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("Text Mode"));
    optWinMode = trialOption(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optTextMode->setChecked(true);
    auto* modeRow = new QHBoxLayout(frPrMode);
    modeRow->addWidget(optTextMode);
    modeRow->addWidget(optWinMode);

    Frame2 = new QGroupBox(QStringLiteral("Setting"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* setGrid = new QGridLayout(Frame2);
    OptA4 = trialOption(Frame2, QStringLiteral("OptA4"), QStringLiteral("A4 Size"));
    Opt12 = trialOption(Frame2, QStringLiteral("Opt12"), QStringLiteral("12 inch"));
    OptA4->setChecked(true);
    setGrid->addWidget(OptA4, 0, 0);
    setGrid->addWidget(Opt12, 0, 1);
    chSelPg = new QCheckBox(QStringLiteral("Selected Pages"), Frame2);
    chSelPg->setObjectName(QStringLiteral("chSelPg"));
    setGrid->addWidget(chSelPg, 1, 0, 1, 2);
    txtPgNo = FormLayout::addNumberEdit(Frame2, setGrid, 2, QStringLiteral("txtPgNo"),
                                        QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    txtPgNo->setEnabled(false);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* right = new QVBoxLayout;
    right->addWidget(frPrMode);
    right->addWidget(Frame2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(frDest);
    boxes->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(chSelPg, &QCheckBox::toggled, this, [this](bool on) {
        txtPgNo->setEnabled(on);
        if (!on)
            txtPgNo->clear();
    });
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &TrialOptionsWindow::destinationChanged);
    connect(optTextMode, &QRadioButton::toggled, this, &TrialOptionsWindow::modeChanged);
    connect(cmdOk, &QPushButton::clicked, this, &TrialOptionsWindow::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    destinationChanged();
    LibFun01::InstallFormKeys(this);
}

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
    txtPgNo->setEnabled(text && chSelPg->isChecked());
}

TrialText::Options TrialOptionsWindow::textOptions() const
{
    TrialText::Options t;
    t.asOn = DTPFrDt->date();
    t.pageLength = Opt12->isChecked() ? TrialText::kPageLength12Inch : TrialText::kPageLengthA4;
    t.selectedPages = chSelPg->isChecked();
    t.fromPage = qMax(1, txtPgNo->text().toInt());
    t.scheduleOf = scheduleName();
    return t;
}

void TrialOptionsWindow::accept()
{
    const bool schedule = m_kind == Kind::Schedule;
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
    if (!readyToBuild())
        return;
    // The choices are checked before the build, so a refused Ok costs nothing.
    const bool textPrint = optPrinter->isChecked() && optTextMode->isChecked();
    if (textPrint && chSelPg->isChecked() && txtPgNo->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Enter Page No."), Msg::Icon::Information, QString());
        txtPgNo->setFocus();
        return;
    }
    if (optFile->isChecked() && txtFileName->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return;
    }
    QList<TrialBuild::Row> rows;
    qint64 run = 0;
    try {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Building the balances..."), false);
        const TrialBuild::Files files{g().cnYear, g().cnMaster, g().cnWork};
        run = schedule ? TrialBuild::buildSchedule(m_session, files, DTPFrDt->date(), scheduleGroup(),
                                                   g().intCompId, g().intYearId, &progress)
                       : TrialBuild::buildTrialBalance(m_session, files, DTPFrDt->date(), g().intCompId,
                                                       g().intYearId, &progress);
        rows = TrialBuild::readRows(files, run,
                                    optScreen->isChecked() ? (schedule ? TrialBuild::Order::GroupThenSerial
                                                                       : TrialBuild::Order::Serial)
                                                           : TrialBuild::Order::GroupThenAccount);
    } catch (const std::exception& e) {
        // Nothing of a failed build stays, and nothing is shown or printed.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           schedule ? QStringLiteral("The schedule was not built.")
                                    : QStringLiteral("The trial balance was not built."));
        return;
    }
    if (optScreen->isChecked()) {
        showScreen(rows);
    } else if (optPreview && optPreview->isChecked()) {
        printTemplate(0);
    } else if (optPrinter->isChecked() && optWinMode->isChecked()) {
        printTemplate(schedule ? 1 : 0);
    } else if (optPrinter->isChecked()) {
        QString folder = AppPaths::programFolder();
        if (schedule) {
            try {
                mdlRptFun::PreparePrintFolder(g().intCompId);
            } catch (const Printing::ReportError& e) {
                Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Message"));
                return;
            }
            if (!g().strLocFldr.isEmpty())
                folder = g().strLocFldr;
        }
        TrialText::deliver(
            TrialText::write(rows, textOptions()),
            AppPaths::join(folder, schedule ? QStringLiteral("Schedule.txt") : QStringLiteral("TotBal.txt")),
            true);
    } else if (optFile->isChecked()) {
        TrialText::deliver(TrialText::write(rows, textOptions()),
                           AppPaths::join(AppPaths::programFolder(), txtFileName->text().trimmed()), false);
    }
    // A schedule is run once per window.
    if (schedule)
        cmdOk->setEnabled(false);
}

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

void TrialOptionsWindow::printTemplate(int destination)
{
    Printing::runReportReported(TrialTemplate::request(m_session.runId(), DTPFrDt->date(), scheduleName(),
                                                       withPhones(), destination));
}
