#include "CashBankWindow.h"

#include "CashBookGraphics.h"
#include "CashBookScreen.h"
#include "CashBookText.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerScreen.h"
#include "LedgerText.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PeriodAccountBox.h"
#include "RefusalBox.h"
#include "WindowHost.h"
#include "frmLedger.h"
#include "frmLedgerCash.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The cash or bank accounts of the open company.
PeriodAccountBox::Lookup cashBankAccounts(CashBook::Book book)
{
    PeriodAccountBox::Lookup l;
    l.entries = [book] { return CashBook::accounts(g().cnMaster, g().intCompId, book); };
    l.byCode = [book](const QString& code) {
        return CashBook::accountByCode(g().cnMaster, g().intCompId, book, code);
    };
    l.byName = [book](const QString& name) {
        return CashBook::accountByName(g().cnMaster, g().intCompId, book, name);
    };
    l.codeOf = &PeriodAccountBox::accountCode;
    l.unknownCode = LedgerBuild::unknownCode();
    l.unknownName = LedgerBuild::unknownName();
    return l;
}

} // namespace

CashBankWindow::CashBankWindow(CashBook::Book book, QWidget* parent) : QWidget(parent), m_book(book)
{
    const bool cash = book == CashBook::Book::Cash;
    setObjectName(cash ? QStringLiteral("rptLedgerCash") : QStringLiteral("rptLedgerBank"));
    setWindowTitle(cash ? QStringLiteral("Cash Ledger") : QStringLiteral("Bank Ledger"));
    setAttribute(Qt::WA_DeleteOnClose);

    PeriodAccountBox::Setup setup;
    setup.codeCaption = QStringLiteral("Account");
    setup.typedName = true;
    setup.nameBesideCode = true;
    // The code stays as typed.
    setup.rewriteCode = false;
    m_account = new PeriodAccountBox(setup, cashBankAccounts(book), this);

    auto* extra = new QHBoxLayout;
    if (cash) {
        auto* frBal = new QGroupBox(QStringLiteral("Balances"), this);
        frBal->setObjectName(QStringLiteral("frBal"));
        optDaily = LedgerWindowParts::option(frBal, QStringLiteral("optBal0"), QStringLiteral("&Daily"));
        optMonthly = LedgerWindowParts::option(frBal, QStringLiteral("optBal1"), QStringLiteral("&Monthly"));
        // Daily is chosen when the window opens, so the titles and the breaks always agree.
        optDaily->setChecked(true);
        auto* balRow = new QHBoxLayout(frBal);
        balRow->addWidget(optDaily);
        balRow->addWidget(optMonthly);
        extra->addWidget(frBal);
    } else {
        chkInt = FormLayout::makeCheckBox(this, QStringLiteral("chkInt"),
                                          QStringLiteral("Calculate interest by rate"));
        auto* rateGrid = new QGridLayout;
        rateGrid->addWidget(chkInt, 0, 0, 1, 2);
        txtIntRate =
            FormLayout::addNumberEdit(this, rateGrid, 1, QStringLiteral("txtIntRate"),
                                      QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);
        extra->addLayout(rateGrid);
    }

    m_dest = LedgerWindowParts::destination(this, QStringLiteral("&Printer"), QStringLiteral("SPF"));
    m_dest.optScreen->setChecked(true);

    m_mode = LedgerWindowParts::printMode(this, false, true);

    const LedgerWindowParts::Buttons buttons =
        LedgerWindowParts::layOut(this, m_account, extra, m_dest.frDest, m_mode.frPrMode);
    cmdOk = buttons.cmdOk;

    LedgerWindowParts::watchDestination(m_dest, this, [this] { destinationChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, &CashBankWindow::accept);

    m_account->fill();
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    m_account->txtActCode->setFocus();
}

CashBankWindow::~CashBankWindow()
{
    // The boxes lose the focus while the window goes: no check may run on a half-gone window.
    m_account->quiet();
}

void CashBankWindow::destinationChanged()
{
    m_dest.txtFileName->setEnabled(m_dest.optFile->isChecked());
    m_mode.frPrMode->setEnabled(m_dest.optPrinter->isChecked());
    // The file name is what is typed next.
    if (m_dest.optFile->isChecked() && isVisible())
        m_dest.txtFileName->setFocus();
}

CashBook::Period CashBankWindow::period() const
{
    if (optDaily && optDaily->isChecked())
        return CashBook::Period::Daily;
    if (optMonthly && optMonthly->isChecked())
        return CashBook::Period::Monthly;
    return CashBook::Period::None;
}

void CashBankWindow::accept()
{
    using ReportWindowKit::Output;
    const PeriodAccountBox::Value v = m_account->value();
    const LedgerBuild::Options o =
        CashBook::options(m_book, v.from, v.to, v.id, g().intCompId, g().intYearId);
    const QString name = v.name;
    LedgerBuild::Rows rows;
    const auto text = [&] {
        CashBookText::Options t;
        t.book = m_book;
        t.period = period();
        t.accountName = name;
        t.from = o.from;
        t.to = o.to;
        // A page number that is not a number counts as 0, which prints from the first page.
        if (m_dest.optPrinter->isChecked())
            t.fromPage = m_mode.chSelPg->isChecked() ? m_mode.txtPgNo->text().trimmed().toInt() : 1;
        return t;
    };
    ReportWindowKit::Report report;
    report.check = [&] {
        if (o.from > o.to) {
            Msg::show(QStringLiteral("ToDate Should be Greater than From Date"), Msg::Icon::None, QString());
            return false;
        }
        // Without an account the book would be a ledger of nothing.
        if (o.actId == 0) {
            RefusalBox::show(CashBook::noAccount(), this);
            return false;
        }
        return LedgerWindowParts::checkPageNo(m_dest.optPrinter->isChecked(), m_mode.chSelPg,
                                              m_mode.txtPgNo) &&
               LedgerWindowParts::checkFileName(m_dest);
    };
    report.title = windowTitle();
    report.work = QStringLiteral("Building the book...");
    report.failure = QStringLiteral("The book was not built.");
    report.build = LedgerWindowParts::build(m_session, o, rows);
    report.output = [&] { return LedgerWindowParts::output(m_dest, m_mode.optWinMode); };
    report.deliver[Output::Screen] = [&] {
        // Each Ok shows its own book in place of the previous one.
        if (m_screen)
            m_screen->close();
        QWidget* screen = nullptr;
        if (m_book == CashBook::Book::Cash)
            screen = new frmLedgerCash(rows, period(), CashBookScreen::heading(name, o.from, o.to));
        else
            screen =
                new frmLedger(rows, LedgerScreen::heading(name, o.from, o.to), o.to, chkInt->isChecked());
        m_screen = screen;
        WindowHost::showWindow(screen);
    };
    report.deliver[Output::TextFile] = [&] {
        LedgerText::deliver(CashBookText::write(rows, text()), LedgerText::Delivery::File,
                            m_dest.txtFileName->text().trimmed());
    };
    report.deliver[Output::Printer] = [&] {
        LedgerWindowParts::printDrawn(
            [&](QPrinter& printer) { return CashBookGraphics::print(rows, text(), printer); });
    };
    report.deliver[Output::TextPrinter] = [&] {
        LedgerText::deliver(CashBookText::write(rows, text()), LedgerText::Delivery::Printer, QString(),
                            CashBookText::printFileName(m_book));
    };
    ReportWindowKit::accept(report);
}
