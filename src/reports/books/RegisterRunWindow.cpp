/*
 * Shows a period and a destination, and on Ok fills the work table for the window's kind and
 * prints it. accept() holds the sequence as callbacks for ReportWindowKit: build() reads the dates
 * and the program's state and calls RegisterBuild, the built step publishes the run id, and the
 * delivery step makes the request from that id. m_run ties these together, as the same session
 * names the rows that are written and the rows that are printed.
 */
#include "RegisterRunWindow.h"

#include "CompanyFiles.h"
#include "FormButtons.h"
#include "Globals.h"
#include "RegisterBuild.h"
#include "RegisterWindowParts.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "mdlDate.h"

#include <QDateEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool registerRunIsSummary(RegisterRunPrint::Kind kind)
{
    return kind == RegisterRunPrint::Kind::ExpenseSummary || kind == RegisterRunPrint::Kind::IncomeSummary;
}

} // namespace

// RegisterWindow opens the two summaries with these same texts, written out there as literals, so
// a renamed form must change in both places.
QString RegisterRunWindow::formName(RegisterRunPrint::Kind kind)
{
    switch (kind) {
    case RegisterRunPrint::Kind::Journal:
        return QStringLiteral("frmJVRegRpt");
    case RegisterRunPrint::Kind::DebitNote:
        return QStringLiteral("frmDebitNoteRegRpt");
    case RegisterRunPrint::Kind::CreditNote:
        return QStringLiteral("frmCreditNoteRegRpt");
    case RegisterRunPrint::Kind::ExpenseSummary:
        return QStringLiteral("frmExpeSummRpt");
    case RegisterRunPrint::Kind::IncomeSummary:
        return QStringLiteral("frmIncoSummRpt");
    }
    return {};
}

QString RegisterRunWindow::caption(RegisterRunPrint::Kind kind)
{
    switch (kind) {
    case RegisterRunPrint::Kind::Journal:
        return QStringLiteral("J V  Register ");
    case RegisterRunPrint::Kind::DebitNote:
        return QStringLiteral("Debit Note Register ");
    case RegisterRunPrint::Kind::CreditNote:
        return QStringLiteral("Credit Note Register ");
    case RegisterRunPrint::Kind::ExpenseSummary:
        return QStringLiteral("Expences Summary  ");
    case RegisterRunPrint::Kind::IncomeSummary:
        return QStringLiteral("Income Summary  ");
    }
    return {};
}

RegisterRunWindow::RegisterRunWindow(RegisterRunPrint::Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_run(QStringList{QString(RegisterBuild::kTable)})
{
    RegisterWindowParts::setUp(this, formName(kind), caption(kind));

    // The summaries open on today; the registers on the year so far (today kept inside the year).
    QDate from = RegisterWindowParts::todayInYear();
    // Copied before from may move back to the start of the year, so the period still ends today.
    // When the year's dates are not valid, the registers open on today at both ends as well.
    const QDate to = from;
    if (!registerRunIsSummary(kind) && g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        from = g().dtYearFrom;
    const auto dates =
        RegisterWindowParts::dates(this, QStringLiteral("dtpfrom"), QStringLiteral("dtpto"), from, to);
    dtpFrom = dates.dtpFrom;
    dtpTo = dates.dtpTo;
    frDest = RegisterWindowParts::destination(this, QStringLiteral("Destination"), false);

    const auto buttons = RegisterWindowParts::buttons(this);
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates.row);
    layout->addWidget(frDest);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    RegisterWindowParts::finish(
        this, buttons, [this] { accept(); }, dtpFrom);
}

// The result counts vouchers for the three registers and accounts for the two summaries; 0 is what
// accept() takes as an empty report.
int RegisterRunWindow::build()
{
    RegisterBuild::Period p;
    p.from = dtpFrom->date();
    p.to = dtpTo->date();
    p.companyId = g().intCompId;
    p.yearId = g().intYearId;
    p.sttsId = g().strSttsId;
    const RegisterBuild::Files files = CompanyFiles::current();
    switch (m_kind) {
    case RegisterRunPrint::Kind::Journal:
        return RegisterBuild::buildVouchers(m_run, RegisterBuild::Book::Journal, p, files);
    case RegisterRunPrint::Kind::DebitNote:
        return RegisterBuild::buildVouchers(m_run, RegisterBuild::Book::DebitNote, p, files);
    case RegisterRunPrint::Kind::CreditNote:
        return RegisterBuild::buildVouchers(m_run, RegisterBuild::Book::CreditNote, p, files);
    case RegisterRunPrint::Kind::ExpenseSummary:
    case RegisterRunPrint::Kind::IncomeSummary: {
        const auto summary = m_kind == RegisterRunPrint::Kind::ExpenseSummary
                                 ? RegisterBuild::Summary::Expense
                                 : RegisterBuild::Summary::Income;
        // Without an account of the group type the build stops before buildSummary, so the table
        // keeps what it held.
        if (!RegisterBuild::hasAccounts(g().cnMaster, g().intCompId, summary))
            throw ReportWindowKit::Stop(
                Documents::Refusal::info(QStringLiteral("No record found"), QStringLiteral("Information")));
        return RegisterBuild::buildSummary(m_run, summary, p, files);
    }
    }
    return 0;
}

// The callbacks capture locals such as rows and destination by reference, so they must not run
// once this method has returned.
void RegisterRunWindow::accept()
{
    int rows = 0;
    ReportWindowKit::Report report;
    report.window = this;
    report.check = [&] { return frDest->checkFileName(); };
    report.title = windowTitle();
    report.work = QStringLiteral("Reading the vouchers...");
    report.build = [&](WorkProgress&) {
        // Drops the id of an earlier run; the built step sets it again once build() has returned.
        m_run.setRunId(0);
        rows = build();
    };
    report.errorCaption = QStringLiteral("Informative message");
    // Nothing of a build with missing lines stays and nothing is printed.
    report.refusalOf = [](const std::exception& e) {
        // Only missing lines get a text of their own here; other exceptions give a default
        // Refusal.
        if (dynamic_cast<const RegisterBuild::MissingLines*>(&e))
            return Documents::Refusal::info(RegisterBuild::MissingLines::message(),
                                            QStringLiteral("Information"));
        return Documents::Refusal();
    };
    // Reads the count that the build step stored, so it has a meaning only after that step.
    report.empty = [&] { return rows == 0; };
    report.emptyText =
        registerRunIsSummary(m_kind) ? QStringLiteral("No records found") : QStringLiteral("No record found");
    report.emptyCaption = QStringLiteral("Information");
    report.built = [&] { m_run.setRunId(m_run.id(g().cnWork)); };
    // The journal register may be run again (each run replaces the last); the others print once
    // per opening of the window, once the print has gone out.
    report.sent = [&] {
        if (m_kind != RegisterRunPrint::Kind::Journal)
            cmdOk->setEnabled(false);
    };
    // Read once up front so that the output choice and the request agree; the dates and the file
    // name are read when the request is made.
    const int destination = static_cast<int>(frDest->destination());
    report.output = [&] { return ReportWindowKit::templateOutput(destination); };
    report.deliverTemplate([&] {
        // runId() must have been set by the built step, as the request selects its rows by this
        // number.
        m_last = RegisterRunPrint::request(m_kind, m_run.runId(), dtpFrom->date(), dtpTo->date(), destination,
                                           frDest->fileName());
        return Printing::runReportReported(m_last);
    });
    ReportWindowKit::accept(report);
}
