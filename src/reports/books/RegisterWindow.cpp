/*
 * Builds the window for seven registers out of shared parts and prints the one chosen by m_kind.
 * The constructor decides which controls exist; choice() reads them back into a plain Choice, and
 * accept() runs checkChoice(), RegisterSelection::request() and the print in that order. Controls
 * for sorting, drawn-on bank and deposit list exist just for the receipt register, and frOther
 * just for receipts and payments, so code that reads them has to test for that. The open year,
 * company and status come from g().
 */
#include "RegisterWindow.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "RegisterAccountBox.h"
#include "RegisterAccounts.h"
#include "RegisterWindowParts.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "WindowHost.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The constructor also uses these names to open the further windows through WindowHost, so they
// serve as keys and not just as labels.
QString RegisterWindow::formName(RegisterSelection::Kind kind)
{
    switch (kind) {
    case RegisterSelection::Kind::Receipt:
        return QStringLiteral("frmRcptRegRpt");
    case RegisterSelection::Kind::Payment:
        return QStringLiteral("frmPayRegRpt");
    case RegisterSelection::Kind::CashDeposit:
        return QStringLiteral("frmCshDepRegRpt");
    case RegisterSelection::Kind::CashWithdrawal:
        return QStringLiteral("frmCshWthRegRpt");
    case RegisterSelection::Kind::Expense:
        return QStringLiteral("frmExpeRpt");
    case RegisterSelection::Kind::Income:
        return QStringLiteral("frmIncoRpt");
    case RegisterSelection::Kind::CashControl:
        return QStringLiteral("RptCashCtrl");
    }
    return {};
}

QString RegisterWindow::caption(RegisterSelection::Kind kind)
{
    switch (kind) {
    case RegisterSelection::Kind::Receipt:
        return QStringLiteral("Receipt Register");
    case RegisterSelection::Kind::Payment:
        return QStringLiteral("Payment Register");
    case RegisterSelection::Kind::CashDeposit:
        return QStringLiteral("Cash Deposit Register");
    case RegisterSelection::Kind::CashWithdrawal:
        return QStringLiteral("Cash Withdrawal Register");
    case RegisterSelection::Kind::Expense:
        return QStringLiteral("Expences Register");
    case RegisterSelection::Kind::Income:
        return QStringLiteral("Income Report");
    case RegisterSelection::Kind::CashControl:
        return QStringLiteral("Cash Control Report");
    }
    return {};
}

RegisterWindow::RegisterWindow(RegisterSelection::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    RegisterWindowParts::setUp(this, formName(kind), caption(kind));

    // The payment, expense and income registers open on today; the others on the year so far.
    const bool today = kind == RegisterSelection::Kind::Payment || kind == RegisterSelection::Kind::Expense ||
                       kind == RegisterSelection::Kind::Income;
    const QDate from = today ? RegisterWindowParts::todayInYear() : g().dtYearFrom;
    const QDate to = RegisterWindowParts::todayInYear();
    const bool cashControl = kind == RegisterSelection::Kind::CashControl;
    // The cash control window names its date fields differently from the others, so a lookup by
    // object name has to know the kind.
    const auto dates = RegisterWindowParts::dates(
        this, cashControl ? QStringLiteral("DTPFrDt") : QStringLiteral("dtpfrom"),
        cashControl ? QStringLiteral("DTPToDt") : QStringLiteral("dtpto"), from, to);
    dtpFrom = dates.dtpFrom;
    dtpTo = dates.dtpTo;

    RegisterAccountBoxNames names;
    switch (kind) {
    case RegisterSelection::Kind::Receipt:
    case RegisterSelection::Kind::Payment:
        names.all = QStringLiteral("optAll");
        names.selected = QStringLiteral("optSelected");
        frAccount = new RegisterAccountBox(QStringLiteral("Cash / Bank Account"), names,
                                           RegisterAccounts::cashAndBank(), this);
        // This second frame filters on the voucher's lines through File2.ActId, while frAccount
        // filters on the voucher's own posting in File1.
        if (kind == RegisterSelection::Kind::Receipt)
            frOther = new RegisterAccountBox(QStringLiteral("Debit Account"),
                                             {QStringLiteral("optdrall"), QStringLiteral("optdrselected"),
                                              QStringLiteral("txtdraccount"), QStringLiteral("cbodraccount")},
                                             {}, this);
        else
            frOther = new RegisterAccountBox(QStringLiteral("Credit Account"),
                                             {QStringLiteral("optcrall"), QStringLiteral("optcrselected"),
                                              QStringLiteral("txtcraccount"), QStringLiteral("cbocraccount")},
                                             {}, this);
        break;
    case RegisterSelection::Kind::CashDeposit:
    case RegisterSelection::Kind::CashWithdrawal:
        // names stays at its defaults here. selection() tests the bank account for these two kinds
        // whether or not it is marked as selected.
        frAccount =
            new RegisterAccountBox(QStringLiteral("Bank Account"), names, RegisterAccounts::bankOnly(), this);
        break;
    case RegisterSelection::Kind::Expense:
    case RegisterSelection::Kind::Income:
        names.all = QStringLiteral("optall");
        names.selected = QStringLiteral("optselected");
        frAccount = new RegisterAccountBox(QStringLiteral("Cash / Bank Account"), names,
                                           RegisterAccounts::cashAndBank(), this);
        break;
    case RegisterSelection::Kind::CashControl:
        frAccount = new RegisterAccountBox(QStringLiteral("Cash Account"),
                                           {QStringLiteral("OptAll"), QStringLiteral("OptSelected"),
                                            QStringLiteral("txtCashCode"), QStringLiteral("CmbCash")},
                                           RegisterAccounts::cashOnly(), this);
        break;
    }
    // Each case above creates frAccount, and from here on it is used without a null test, so a new
    // kind must create one too.
    frAccount->setObjectName(QStringLiteral("frAccount"));
    if (frOther)
        frOther->setObjectName(QStringLiteral("frOther"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates.row);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frAccount);
    if (frOther)
        frames->addWidget(frOther);
    layout->addLayout(frames);

    if (kind == RegisterSelection::Kind::Receipt) {
        auto* frSort = new QGroupBox(QStringLiteral("Sort Options"), this);
        frSort->setObjectName(QStringLiteral("frSort"));
        // Both buttons share the parent frSort, which makes them exclusive, so choice() needs to
        // read just optSortNo.
        optSortDt = new QRadioButton(QStringLiteral("Sort on date"), frSort);
        optSortDt->setObjectName(QStringLiteral("optSortDt"));
        optSortNo = new QRadioButton(QStringLiteral("Sort on document number"), frSort);
        optSortNo->setObjectName(QStringLiteral("optSortNo"));
        optSortDt->setChecked(true);
        auto* sortRow = new QHBoxLayout(frSort);
        sortRow->addWidget(optSortDt);
        sortRow->addWidget(optSortNo);
        chkDrawn = new QCheckBox(QStringLiteral("Print with drawn on bank info"), this);
        chkDrawn->setObjectName(QStringLiteral("chkDrawn"));
        cmbList = new QComboBox(this);
        cmbList->setObjectName(QStringLiteral("cmbList"));
        // The item data carries the list number, one above the index: the entry List - 2 stands at
        // index 1 with data 2.
        for (int i = 1; i <= 3; ++i)
            cmbList->addItem(QStringLiteral("List - %1").arg(i), i);
        // Must follow the filling, because a combo box selects its first item when that is added
        // while it is empty. With -1 the window prints a plain receipt register, as choice() then
        // gives list 0.
        cmbList->setCurrentIndex(-1);
        auto* listLabel = new QLabel(QStringLiteral("Cheque deposit list"), this);
        listLabel->setBuddy(cmbList);
        auto* options = new QGridLayout;
        options->addWidget(frSort, 0, 0, 1, 2);
        options->addWidget(chkDrawn, 1, 0, 1, 2);
        options->addWidget(listLabel, 2, 0);
        options->addWidget(cmbList, 2, 1);
        layout->addLayout(options);
    }

    frDest = RegisterWindowParts::destination(
        this, cashControl ? QStringLiteral("Out Put") : QStringLiteral("Destination"), cashControl);
    if (kind == RegisterSelection::Kind::Receipt)
        frDest->optFile->setText(QStringLiteral("File Name"));
    layout->addWidget(frDest);

    const auto buttons = RegisterWindowParts::buttons(this);
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    // The registers without a menu item of their own open from here: the income register and the
    // cash control list from the receipt register, the expense register and the cash control list
    // from the payment register, each summary from its register.
    QList<QPair<QString, QString>> more;
    if (kind == RegisterSelection::Kind::Receipt)
        more = {{QStringLiteral("Income Re&gister"), formName(RegisterSelection::Kind::Income)},
                {QStringLiteral("Cash Con&trol"), formName(RegisterSelection::Kind::CashControl)}};
    else if (kind == RegisterSelection::Kind::Payment)
        more = {{QStringLiteral("E&xpense Register"), formName(RegisterSelection::Kind::Expense)},
                {QStringLiteral("Cash Con&trol"), formName(RegisterSelection::Kind::CashControl)}};
    else if (kind == RegisterSelection::Kind::Expense)
        more = {{QStringLiteral("Summar&y"), QStringLiteral("frmExpeSummRpt")}};
    else if (kind == RegisterSelection::Kind::Income)
        more = {{QStringLiteral("Summar&y"), QStringLiteral("frmIncoSummRpt")}};
    if (!more.isEmpty()) {
        auto* moreRow = new QHBoxLayout;
        moreRow->addStretch();
        for (const auto& button : std::as_const(more)) {
            // Copied so that the handler can hold it by value: button refers into more, which is
            // gone when the constructor returns, long before a click.
            const QString form = button.second;
            auto* b = FormButtons::make(button.first, QStringLiteral("cmdOpen") + form, this);
            connect(b, &QPushButton::clicked, this, [form] { WindowHost::openForm(FormRequest{form}); });
            moreRow->addWidget(b);
        }
        layout->addLayout(moreRow);
    }
    RegisterWindowParts::finish(
        this, buttons, [this] { accept(); }, dtpFrom);
}

RegisterSelection::Choice RegisterWindow::choice() const
{
    RegisterSelection::Choice c;
    c.kind = m_kind;
    c.from = dtpFrom->date();
    c.to = dtpTo->date();
    c.accountSelected = frAccount->isSelected();
    // The id is 0 unless the account is marked as selected, so a leftover in the box does not
    // travel along. The name is taken in both cases, as the title prints it.
    c.accountId = c.accountSelected ? frAccount->accountId() : 0;
    c.accountName = frAccount->accountName();
    if (frOther) {
        c.otherSelected = frOther->isSelected();
        c.otherAccountId = c.otherSelected ? frOther->accountId() : 0;
    }
    // These controls were created for the receipt register alone; for another kind there is no
    // widget behind the pointers to read.
    if (m_kind == RegisterSelection::Kind::Receipt) {
        c.sortByNumber = optSortNo->isChecked();
        c.drawnOn = chkDrawn->isChecked();
        // An index of -1 has no data, so it is turned into 0, the value for no list. Index 1 gives
        // 2.
        c.list = cmbList->currentIndex() >= 0 ? cmbList->currentData().toInt() : 0;
    }
    c.companyId = g().intCompId;
    c.yearId = g().intYearId;
    c.sttsId = g().strSttsId;
    return c;
}

// Returns false when the choices cannot be printed, and accept() then leaves the request of the
// last print as it was. Equal dates pass, so a register of one day is possible. A second account
// marked as selected but left empty is not refused here.
bool RegisterWindow::checkChoice()
{
    if (m_kind == RegisterSelection::Kind::CashControl) {
        // Both dates are brought into the open year before they are compared.
        if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
            // The clamped dates are written back into the fields, so the operator sees them and
            // choice() reads them. In a year from 01/04/2008 to 31/03/2009 a from date of
            // 15/03/2008 becomes 01/04/2008.
            dtpFrom->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, dtpFrom->date()));
            dtpTo->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, dtpTo->date()));
        }
        if (dtpFrom->date() > dtpTo->date()) {
            Msg::show(QStringLiteral("Invalid Date Entered.\rPlease Enter New Date"), Msg::Icon::Warning,
                      QStringLiteral("Date Input Error"));
            // Both ends go to today and the method returns false, so Ok has to be pressed again;
            // that next pass clamps the dates once more.
            dtpFrom->setDate(QDate::currentDate());
            dtpTo->setDate(QDate::currentDate());
            return false;
        }
        if (frAccount->isSelected() && !frAccount->isComplete()) {
            Msg::show(QStringLiteral("Invalid selection"), Msg::Icon::Information,
                      QStringLiteral("Information"));
            return false;
        }
        return frDest->checkFileName();
    }
    // The other registers look at the account before the dates, and this method leaves both dates
    // as entered, whether or not they lie in the open year.
    if (frAccount->isSelected() && !frAccount->isComplete()) {
        Msg::show(QStringLiteral("Invalid selection"), Msg::Icon::Information, QStringLiteral("Information"));
        return false;
    }
    if (dtpFrom->date() > dtpTo->date()) {
        Msg::show(QStringLiteral("ToDate Should be Greater than From Date"), Msg::Icon::None,
                  QCoreApplication::applicationName());
        return false;
    }
    return frDest->checkFileName();
}

void RegisterWindow::accept()
{
    if (!checkChoice())
        return;
    // m_last is set before the print and so keeps the request even when that fails. In the test
    // below the print has to stand first: with the kind in front, the cash control list would not
    // be printed at all. A print that returns false leaves Ok enabled for another try.
    m_last =
        RegisterSelection::request(choice(), static_cast<int>(frDest->destination()), frDest->fileName());
    // One register per opening of the window, once it has gone out; the cash control list may be
    // run again.
    if (Printing::runReportReported(m_last) && m_kind != RegisterSelection::Kind::CashControl)
        cmdOk->setEnabled(false);
}
