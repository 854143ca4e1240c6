/*
 * Puts the account ledger's report window together and runs it on Ok. The constructor joins the
 * account box to the shared frames, and a change of destination switches the file name box and the
 * print mode frame on or off. accept() takes a snapshot of the options, gets the common report
 * from ledgerReport(), adds this window's own ways of delivery and hands it over to be run.
 */
#include "rptLedger.h"

#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerGraphics.h"
#include "LedgerTemplate.h"
#include "LedgerText.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "PeriodAccountBox.h"
#include "RefusalBox.h"
#include "ReportEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

rptLedger::rptLedger(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptLedger"));
    setWindowTitle(QStringLiteral("Ledger"));
    // The window is destroyed when it closes, so Close also frees everything it owns.
    setAttribute(Qt::WA_DeleteOnClose);

    // The default setup means names are only picked from the list and the name stands on row 2,
    // which leaves row 3 onwards for the rows added below.
    m_account = new PeriodAccountBox({}, PeriodAccountBox::companyAccounts(), this);
    QGridLayout* grid = m_account->grid();
    m_account->addInterest(3, chkInt, txtIntRate);
    m_account->addAccountFilter(4, chkActFilt, cmbActFilt);
    chkNoDetail =
        FormLayout::makeCheckBox(m_account, QStringLiteral("chkNoDetail"), QStringLiteral("No details"));
    grid->addWidget(chkNoDetail, 5, 0, 1, 2);

    m_dest = LedgerWindowParts::destination(this, QStringLiteral("Printer"), QStringLiteral("SPFV"));
    m_dest.optScreen->setChecked(true);

    // Window Mode stands first but Text Mode is chosen. The paper options get a widget of their
    // own as parent: directly in the frame they would form one group with the two modes, and
    // ticking A4 would untick Text Mode.
    m_mode = LedgerWindowParts::printMode(this, false, true, [this](QGroupBox* frame) {
        auto* paper = new QWidget(frame);
        OptA4 = LedgerWindowParts::option(paper, QStringLiteral("OptA4"), QStringLiteral("A4 Size"));
        Opt12 = LedgerWindowParts::option(paper, QStringLiteral("Opt12"), QStringLiteral("12 inch"));
        OptA4->setChecked(true);
        auto* paperRow = new QHBoxLayout(paper);
        paperRow->setContentsMargins(0, 0, 0, 0);
        paperRow->addWidget(OptA4);
        paperRow->addWidget(Opt12);
        return paper;
    });

    const LedgerWindowParts::Buttons buttons =
        LedgerWindowParts::layOut(this, m_account, nullptr, m_dest.frDest, m_mode.frPrMode);
    cmdOk = buttons.cmdOk;

    LedgerWindowParts::watchDestination(m_dest, this, [this] { destinationChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, &rptLedger::accept);

    m_account->fill();
    // Screen was ticked before the destination was watched, so the first state has to be applied
    // by hand.
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    m_account->cmbActName->setFocus();
}

void rptLedger::destinationChanged()
{
    m_dest.txtFileName->setEnabled(m_dest.optFile->isChecked());
    m_mode.frPrMode->setEnabled(m_dest.optPrinter->isChecked());
}

// A filter without a chosen account gives filterActId 0, and an empty rate reads as 0. The rate is
// filled in even when interest is off.
LedgerBuild::Options rptLedger::options() const
{
    const PeriodAccountBox::Value v = m_account->value();
    LedgerBuild::Options o;
    o.from = v.from;
    o.to = v.to;
    o.actId = v.id;
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.filterOn = chkActFilt->isChecked();
    o.filterActId = cmbActFilt->currentIndex() >= 0 ? cmbActFilt->currentData().toLongLong() : 0;
    o.noDetails = chkNoDetail->isChecked();
    o.interestOn = chkInt->isChecked();
    o.rate = txtIntRate->text().toDouble();
    return o;
}

void rptLedger::accept()
{
    using ReportWindowKit::Output;
    // Must come before options(), which copies the dates; otherwise the run would use dates
    // outside the year.
    m_account->clampToYear();
    const LedgerBuild::Options o = options();
    const QString name = m_account->value().name;
    LedgerBuild::Rows rows;
    // Runs at delivery, so the paper and page boxes are read then, while `o` and `name` are fixed
    // from the start. An empty page box or 0 gives page 1, and "12" gives 12. This matters for a
    // file, where checkPageNo() lets an empty page box through.
    const auto text = [&] {
        LedgerText::Options t = LedgerWindowParts::textOptions(name, o);
        t.pageLength = Opt12->isChecked() ? LedgerText::kPageLength12Inch : LedgerText::kPageLengthA4;
        t.selectedPages = m_mode.chSelPg->isChecked();
        t.fromPage = qMax(1, m_mode.txtPgNo->text().toInt());
        return t;
    };
    // `o`, `name` and `rows` are locals that the report refers to, so it must not be kept after
    // this method returns.
    ReportWindowKit::Report report =
        LedgerWindowParts::ledgerReport(this, m_session, o, m_dest, m_mode, m_screen, name, rows);
    report.title = QStringLiteral("Ledger");
    // `rows` is still empty here; the callbacks see the built rows because they hold it by
    // reference.
    report.deliver[Output::Preview] = [&] {
        // The template reads the held rows from memory; nothing is written to the table.
        Printing::runReportReported(LedgerTemplate::request(m_session.runId(), rows, name, o.from, o.to));
    };
    report.deliver[Output::Printer] = [&] {
        LedgerWindowParts::printDrawn(
            [&](QPrinter& printer) { return LedgerGraphics::print(rows, text(), printer); });
    };
    report.deliver[Output::TextPrinter] = [&] {
        LedgerText::deliver(LedgerText::write(rows, text()), LedgerText::Delivery::Printer);
    };
    report.deliver[Output::TextFile] = [&] {
        LedgerText::deliver(LedgerText::write(rows, text()), LedgerText::Delivery::File,
                            m_dest.txtFileName->text().trimmed());
    };
    ReportWindowKit::accept(report);
}
