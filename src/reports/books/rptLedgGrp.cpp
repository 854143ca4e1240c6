/*
 * Runs the group-wise ledger window: the constructor assembles the account box, destination and
 * print mode from shared parts, and accept copies their values into build options and attaches one
 * delivery callback per kind of output. The callbacks work on one local set of rows, which has to
 * be filled before they run. The first page to print is kept in m_startPage, which the printer
 * callbacks set before they ask for the text options.
 */
#include "rptLedgGrp.h"

#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "GroupLedger.h"
#include "LedgerGraphics.h"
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

#include <limits>

rptLedgGrp::rptLedgGrp(QWidget* parent) : QWidget(parent), m_session(QString(GroupLedger::kGroupTable))
{
    setObjectName(QStringLiteral("rptLedgGrp"));
    setWindowTitle(QStringLiteral("Ledger Group Wise"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_account = new PeriodAccountBox({}, PeriodAccountBox::companyAccounts(), this);
    // These two calls supply the interest and filter controls through the members passed in;
    // accept uses those members without a null test, so the calls cannot be left out.
    m_account->addInterest(3, chkInt, txtIntRate);
    m_account->addAccountFilter(4, chkActFilt, cmbActFilt);

    m_dest = LedgerWindowParts::destination(this, QStringLiteral("Printer"), QStringLiteral("SPFV"));
    // The first choice is made before watchDestination connects the handler, so destinationChanged
    // does not run for it and the file name box has to be disabled by hand.
    m_dest.optPreview->setChecked(true);
    m_dest.txtFileName->setEnabled(false);

    m_mode = LedgerWindowParts::printMode(this, true, false);
    chk3Inch = FormLayout::makeCheckBox(m_mode.frPrMode, QStringLiteral("chk3Inch"),
                                        QStringLiteral("3 Inch report"));
    m_mode.grid->addWidget(chk3Inch, 3, 0, 1, 2);
    // Tab goes from "Selected Pages" to the 3 inch box, then to the page number.
    QWidget::setTabOrder(m_mode.chSelPg, chk3Inch);

    const LedgerWindowParts::Buttons buttons =
        LedgerWindowParts::layOut(this, m_account, nullptr, m_dest.frDest, m_mode.frPrMode);
    cmdOk = buttons.cmdOk;

    LedgerWindowParts::watchDestination(m_dest, this, [this] { destinationChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, &rptLedgGrp::accept);

    m_account->fill();
    LibFun01::InstallFormKeys(this);
    m_account->txtActCode->setFocus();
}

rptLedgGrp::~rptLedgGrp()
{
    // The code box loses the focus while the window goes: no check may run then.
    m_account->quiet();
}

void rptLedgGrp::destinationChanged()
{
    m_dest.txtFileName->setEnabled(m_dest.optFile->isChecked());
    // Preview keeps the group enabled because the 3 inch box sits inside it and the preview reads
    // that box; disabling a group box disables its children too.
    m_mode.frPrMode->setEnabled(m_dest.optPrinter->isChecked() || m_dest.optPreview->isChecked());
    // The file name is what is typed next.
    if (m_dest.optFile->isChecked() && isVisible())
        m_dest.txtFileName->setFocus();
}

void rptLedgGrp::accept()
{
    // Clamping comes first because the values read next are copies, which a later change to the
    // boxes would not reach.
    m_account->clampToYear();
    const PeriodAccountBox::Value v = m_account->value();
    LedgerBuild::Options o;
    o.from = v.from;
    o.to = v.to;
    o.actId = v.id;
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.interestOn = chkInt->isChecked();
    // Empty or unreadable text gives a rate of 0.
    o.rate = txtIntRate->text().toDouble();
    o.filterOn = chkActFilt->isChecked();
    // An index of -1 means that no account is picked, and the filter id is then 0.
    o.filterActId = cmbActFilt->currentIndex() >= 0 ? cmbActFilt->currentData().toLongLong() : 0;
    o.groupWise = true;
    const QString name = v.name;
    LedgerBuild::Rows rows;
    // One page however long the ledger: the text has no page breaks.
    const auto text = [&] {
        LedgerText::Options t = LedgerWindowParts::textOptions(name, o);
        t.pageLength = std::numeric_limits<int>::max();
        t.selectedPages = m_startPage > 1;
        t.fromPage = m_startPage;
        return t;
    };
    const auto startPage = [&] {
        // With the box ticked, "4" gives 4, while a blank or "0" gives 1 through qMax; unticked,
        // the page is 1 whatever was typed.
        m_startPage = m_mode.chSelPg->isChecked() ? qMax(1, m_mode.txtPgNo->text().toInt()) : 1;
    };
    using ReportWindowKit::Output;
    ReportWindowKit::Report report =
        LedgerWindowParts::ledgerReport(this, m_session, o, m_dest, m_mode, m_screen, name, rows);
    report.deliver[Output::Preview] = [&] {
        // Asking for the table run id is what writes the rows to the work table; the text and
        // drawn outputs take them from memory instead.
        Printing::runReportReported(GroupLedger::preview(m_session.tableRunId(), name, o.from, o.to,
                                                         GroupLedger::balances(rows), chk3Inch->isChecked()));
    };
    report.deliver[Output::TextFile] = [&] {
        LedgerText::deliver(LedgerText::write(rows, text()), LedgerText::Delivery::File,
                            m_dest.txtFileName->text().trimmed());
    };
    report.deliver[Output::Printer] = [&] {
        // This has to come before text(), which reads m_startPage.
        startPage();
        // The ledger is one page: a later first page has nothing to print.
        if (m_startPage > 1) {
            LedgerText::deliver(QByteArray(), LedgerText::Delivery::Printer);
            return;
        }
        LedgerWindowParts::printDrawn(
            [&](QPrinter& printer) { return LedgerGraphics::print(rows, text(), printer); });
    };
    report.deliver[Output::TextPrinter] = [&] {
        startPage();
        LedgerText::deliver(LedgerText::write(rows, text()), LedgerText::Delivery::Printer);
    };
    // The callbacks hold references to this function's locals, so they are valid only until it
    // returns.
    ReportWindowKit::accept(report);
}
