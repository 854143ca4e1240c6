/*
 * Runs the day book window: the constructor builds the date and destination controls, and accept
 * turns them into a report description that ReportWindowKit carries out. The callbacks in that
 * description share the options, the destination and the session's run id, so the date has to be
 * settled by the check before the build reads it, and the build has to store the run id before the
 * template is asked for. Dates typed or defaulted go through one clamp to the accounting year.
 */
#include "rptDayBook.h"

#include "CompanyFiles.h"
#include "DayBookTemplates.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "ReportEngine.h"
#include "ReportWindowKit.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* tradDayBookOption(QWidget* parent, const QString& name, const QString& caption)
{
    // The parent matters beyond ownership: Qt makes radio buttons with the same parent exclusive,
    // and accept relies on that when it reads the choice.
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QDate tradDayBookClamp(const QDate& date)
{
    // With either end of the year invalid there is nothing to clamp to, and the date comes back
    // unchanged.
    const Globals& c = g();
    return c.dtYearFrom.isValid() && c.dtYearTo.isValid()
               ? LibFun01::ClampDateToYear(c.dtYearFrom, c.dtYearTo, date)
               : date;
}

} // namespace

rptDayBook::rptDayBook(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptDayBook"));
    setWindowTitle(QStringLiteral("Day Book"));
    // Closing destroys the window, and the session member goes with it.
    setAttribute(Qt::WA_DeleteOnClose);

    dtpDate = new QDateEdit(tradDayBookClamp(QDate::currentDate()), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    auto* dateLabel = new QLabel(QStringLiteral("Date :"), this);
    dateLabel->setBuddy(dtpDate);
    auto* dateRow = new QGridLayout;
    dateRow->addWidget(dateLabel, 0, 0);
    dateRow->addWidget(dtpDate, 0, 1);

    auto* frOut = new QGroupBox(QStringLiteral("Out Put"), this);
    optScreen = tradDayBookOption(frOut, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = tradDayBookOption(frOut, QStringLiteral("optPrinter"), QStringLiteral("&Printer"));
    optFile = tradDayBookOption(frOut, QStringLiteral("optFile"), QStringLiteral("&File"));
    // The screen is chosen when the window opens.
    optScreen->setChecked(true);
    auto* outGrid = new QGridLayout(frOut);
    outGrid->addWidget(optScreen, 0, 0);
    outGrid->addWidget(optPrinter, 0, 1);
    outGrid->addWidget(optFile, 0, 2);
    txtFileName = FormLayout::addLineEdit(frOut, outGrid, 1, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);
    FormLayout::focusOnChoice(optFile, txtFileName);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addWidget(frOut);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));

    connect(dtpDate, &QDateEdit::editingFinished, this, &rptDayBook::dateLeft);
    connect(cmdOk, &QPushButton::clicked, this, &rptDayBook::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    dtpDate->setFocus();
}

void rptDayBook::dateLeft()
{
    // Runs on editingFinished, so a half-typed date is left alone, and again from the check in
    // accept.
    const QDate clamped = tradDayBookClamp(dtpDate->date());
    if (clamped != dtpDate->date())
        dtpDate->setDate(clamped);
}

void rptDayBook::accept()
{
    TraditionalDayBook::Options o;
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    ReportWindowKit::Report report;
    report.window = this;
    report.refusal = ReportWindowKit::fileNameRefusal(optFile->isChecked(), txtFileName->text(),
                                                      QStringLiteral("txtFileName"));
    // The clamp is repeated here so that the date copied into the options lies in the year even
    // when no editingFinished came before Ok.
    report.check = [&] {
        dateLeft();
        o.date = dtpDate->date();
        return true;
    };
    report.title = windowTitle();
    report.work = QStringLiteral(" Stage 1 of 3 ...");
    report.build = [&](WorkProgress& progress) {
        // The id is set to 0 first because a build that throws never reaches the second call; the
        // session is then not left with the id of an earlier run.
        m_session.setRunId(0);
        m_session.setRunId(TraditionalDayBook::build(m_session, o, CompanyFiles::current(), &progress));
    };
    report.errorCaption = QStringLiteral("Information message");
    report.failure = QStringLiteral("The day book was not built.");
    report.sent = [&] { cmdOk->setEnabled(false); };
    // The template's destination: 0 the screen, 1 the printer, 2 the named file.
    const int destination = optScreen->isChecked() ? 0 : optPrinter->isChecked() ? 1 : 2;
    report.output = [&] { return ReportWindowKit::templateOutput(destination); };
    // The run id and the date are read when this callback runs, not when it is set up: before the
    // build there is no run to point the template at.
    report.deliverTemplate([&] {
        return Printing::runReportReported(DayBookTemplates::traditional(
            m_session.runId(), o.date, destination, txtFileName->text().trimmed()));
    });
    ReportWindowKit::accept(report);
}
