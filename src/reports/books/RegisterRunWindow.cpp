#include "RegisterRunWindow.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "RegisterBuild.h"
#include "RegisterWindowParts.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"

#include <QDateEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool registerRunIsSummary(RegisterRunPrint::Kind kind)
{
    return kind == RegisterRunPrint::Kind::ExpenseSummary || kind == RegisterRunPrint::Kind::IncomeSummary;
}

} // namespace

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
    QDate from = QDate::currentDate();
    QDate to = from;
    if (!registerRunIsSummary(kind) && g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
        from = g().dtYearFrom;
        to = RegisterWindowParts::todayInYear();
    }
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

int RegisterRunWindow::build()
{
    RegisterBuild::Period p;
    p.from = dtpFrom->date();
    p.to = dtpTo->date();
    p.companyId = g().intCompId;
    p.yearId = g().intYearId;
    p.sttsId = g().strSttsId;
    const RegisterBuild::Files files = CompanyFiles::current();
    try {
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
            if (!RegisterBuild::hasAccounts(g().cnMaster, g().intCompId, summary)) {
                Msg::show(QStringLiteral("No record found"), Msg::Icon::Information,
                          QStringLiteral("Information"));
                return -1;
            }
            return RegisterBuild::buildSummary(m_run, summary, p, files);
        }
        }
    } catch (const RegisterBuild::MissingLines&) {
        // Nothing of the build stays and nothing is printed.
        Msg::show(RegisterBuild::MissingLines::message(), Msg::Icon::Information,
                  QStringLiteral("Information"));
        return -1;
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return -1;
    }
    return -1;
}

void RegisterRunWindow::accept()
{
    if (!frDest->checkFileName())
        return;
    const int rows = build();
    if (rows < 0)
        return;
    if (rows == 0) {
        m_runId = 0;
        Msg::show(registerRunIsSummary(m_kind) ? QStringLiteral("No records found")
                                               : QStringLiteral("No record found"),
                  Msg::Icon::Information, QStringLiteral("Information"));
        return;
    }
    m_runId = m_run.id(g().cnWork);
    // The journal register may be run again (each run replaces the last); the others print once
    // per opening of the window.
    if (m_kind != RegisterRunPrint::Kind::Journal)
        cmdOk->setEnabled(false);
    m_last = RegisterRunPrint::request(m_kind, m_runId, dtpFrom->date(), dtpTo->date(),
                                       static_cast<int>(frDest->destination()), frDest->fileName());
    Printing::runReportReported(m_last);
}
