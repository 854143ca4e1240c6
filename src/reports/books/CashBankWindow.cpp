#include "CashBankWindow.h"

#include "CashBookGraphics.h"
#include "CashBookScreen.h"
#include "CashBookText.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerScreen.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "frmLedger.h"
#include "frmLedgerCash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QRadioButton* cashBankOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// The box takes the focus back once Enter has moved on, with its text selected.
void cashBankRefocus(QWidget* box)
{
    QTimer::singleShot(0, box, [box] {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    });
}

} // namespace

CashBankWindow::CashBankWindow(CashBook::Book book, QWidget* parent) : QWidget(parent), m_book(book)
{
    const bool cash = book == CashBook::Book::Cash;
    setObjectName(cash ? QStringLiteral("rptLedgerCash") : QStringLiteral("rptLedgerBank"));
    setWindowTitle(cash ? QStringLiteral("Cash Ledger") : QStringLiteral("Bank Ledger"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), g().dtYearFrom);
    QDate to = QDate::currentDate();
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        to = LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, to);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), to);
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(DTPFrDt, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(DTPToDt, 0, 3);
    txtActCode =
        FormLayout::addLineEdit(this, grid, 1, QStringLiteral("txtActCode"), QStringLiteral("Account"), 20);
    cmbActName = new QComboBox(this);
    cmbActName->setObjectName(QStringLiteral("cmbActName"));
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(cmbActName, 1, 2, 1, 2);

    auto* extra = new QHBoxLayout;
    if (cash) {
        auto* frBal = new QGroupBox(QStringLiteral("Balances"), this);
        frBal->setObjectName(QStringLiteral("frBal"));
        optDaily = cashBankOption(frBal, QStringLiteral("optBal0"), QStringLiteral("&Daily"));
        optMonthly = cashBankOption(frBal, QStringLiteral("optBal1"), QStringLiteral("&Monthly"));
        // Daily is chosen when the window opens, so the titles and the breaks always agree.
        optDaily->setChecked(true);
        auto* balRow = new QHBoxLayout(frBal);
        balRow->addWidget(optDaily);
        balRow->addWidget(optMonthly);
        extra->addWidget(frBal);
    } else {
        chkInt = new QCheckBox(QStringLiteral("Calculate interest by rate"), this);
        chkInt->setObjectName(QStringLiteral("chkInt"));
        auto* rateGrid = new QGridLayout;
        rateGrid->addWidget(chkInt, 0, 0, 1, 2);
        txtIntRate =
            FormLayout::addNumberEdit(this, rateGrid, 1, QStringLiteral("txtIntRate"),
                                      QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);
        extra->addLayout(rateGrid);
    }

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = cashBankOption(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = cashBankOption(frDest, QStringLiteral("optPrinter"), QStringLiteral("&Printer"));
    optFile = cashBankOption(frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
    optScreen->setChecked(true);
    auto* destGrid = new QGridLayout(frDest);
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 1, 0);
    destGrid->addWidget(optFile, 2, 0);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 3, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode = cashBankOption(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optTextMode = cashBankOption(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optTextMode->setChecked(true);
    chSelPg = new QCheckBox(QStringLiteral("Selected Pages"), frPrMode);
    chSelPg->setObjectName(QStringLiteral("chSelPg"));
    auto* modeGrid = new QGridLayout(frPrMode);
    modeGrid->addWidget(optWinMode, 0, 0);
    modeGrid->addWidget(optTextMode, 0, 1);
    modeGrid->addWidget(chSelPg, 1, 0, 1, 2);
    txtPgNo = FormLayout::addNumberEdit(frPrMode, modeGrid, 2, QStringLiteral("txtPgNo"),
                                        QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    txtPgNo->setEnabled(false);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(frDest);
    boxes->addWidget(frPrMode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(extra);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(txtActCode, &QLineEdit::editingFinished, this, &CashBankWindow::codeLeft);
    connect(cmbActName, &QComboBox::activated, this, &CashBankWindow::nameChosen);
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &CashBankWindow::nameLeft);
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &CashBankWindow::destinationChanged);
    connect(cmdOk, &QPushButton::clicked, this, &CashBankWindow::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    fillAccounts();
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    txtActCode->setFocus();
}

CashBankWindow::~CashBankWindow()
{
    // The boxes lose the focus while the window goes: no check may run on a half-gone window.
    disconnect(txtActCode, nullptr, this, nullptr);
    disconnect(cmbActName->lineEdit(), nullptr, this, nullptr);
}

void CashBankWindow::fillAccounts()
{
    try {
        for (const auto& [id, name] : CashBook::accounts(g().cnMaster, g().intCompId, m_book))
            cmbActName->addItem(name, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    cmbActName->setCurrentIndex(-1);
    cmbActName->setEditText(QString());
}

void CashBankWindow::codeLeft()
{
    const QString code = txtActCode->text().trimmed();
    // An emptied code box keeps the account chosen.
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = CashBook::accountByCode(g().cnMaster, g().intCompId, m_book, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        RefusalBox::show(LedgerBuild::unknownCode(), this);
        cashBankRefocus(txtActCode);
        return;
    }
    txtActCode->setProperty("Tag", id);
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(id));
}

void CashBankWindow::nameLeft()
{
    const QString name = cmbActName->currentText().trimmed();
    if (FormButtons::focusGoesToLeaving())
        return;
    if (name.isEmpty()) {
        // An emptied name clears the account.
        txtActCode->clear();
        txtActCode->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = CashBook::accountByName(g().cnMaster, g().intCompId, m_book, name);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        RefusalBox::show(LedgerBuild::unknownName(), this);
        cashBankRefocus(cmbActName);
        return;
    }
    nameChosen(cmbActName->findData(id));
}

void CashBankWindow::nameChosen(int index)
{
    if (index < 0)
        return;
    const qint64 id = cmbActName->itemData(index).toLongLong();
    txtActCode->setProperty("Tag", id);
    {
        const QSignalBlocker quiet(cmbActName);
        cmbActName->setCurrentIndex(index);
    }
    try {
        const QSignalBlocker quiet(txtActCode);
        txtActCode->setText(
            db::scalar(g().cnMaster, QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"), {id})
                .toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void CashBankWindow::destinationChanged()
{
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
    // The file name is what is typed next.
    if (optFile->isChecked() && isVisible())
        txtFileName->setFocus();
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
    const LedgerBuild::Options o =
        CashBook::options(m_book, DTPFrDt->date(), DTPToDt->date(), txtActCode->property("Tag").toLongLong(),
                          g().intCompId, g().intYearId);
    if (o.from > o.to) {
        Msg::show(QStringLiteral("ToDate Should be Greater than From Date"), Msg::Icon::None, QString());
        return;
    }
    if (optPrinter->isChecked() && chSelPg->isChecked() && txtPgNo->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Enter Page No."), Msg::Icon::Information, QStringLiteral("Message"));
        txtPgNo->setFocus();
        return;
    }
    if (optFile->isChecked() && txtFileName->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return;
    }
    // One run per opening of the window.
    cmdOk->setEnabled(false);
    QList<LedgerBuild::Row> rows;
    try {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Building the book..."), false);
        const LedgerBuild::Files files{g().cnYear, g().cnMaster, g().cnWork};
        const qint64 run = LedgerBuild::build(m_session, o, files, &progress);
        rows = LedgerBuild::readRows(g().cnWork, m_session.table(), run);
    } catch (const std::exception& e) {
        // Nothing of a failed build stays and nothing is shown or printed; Ok may try again.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("The book was not built."));
        cmdOk->setEnabled(true);
        return;
    }
    output(rows, o);
}

void CashBankWindow::output(const QList<LedgerBuild::Row>& rows, const LedgerBuild::Options& o)
{
    const QString name = cmbActName->currentText();
    if (optScreen->isChecked()) {
        if (m_screen) {
            m_screen->raise();
            return;
        }
        QWidget* screen = nullptr;
        if (m_book == CashBook::Book::Cash)
            screen = new frmLedgerCash(CashBookScreen::items(rows, period()),
                                       CashBookScreen::heading(name, o.from, o.to));
        else
            screen =
                new frmLedger(rows, LedgerScreen::heading(name, o.from, o.to), o.to, chkInt->isChecked());
        m_screen = screen;
        WindowHost::showWindow(screen);
        return;
    }
    CashBookText::Options t;
    t.book = m_book;
    t.period = period();
    t.accountName = name;
    t.from = o.from;
    t.to = o.to;
    if (optFile->isChecked()) {
        LedgerText::deliver(CashBookText::write(rows, t), LedgerText::Delivery::File,
                            txtFileName->text().trimmed());
        return;
    }
    // A page number that is not a number counts as 0, which prints from the first page.
    t.fromPage = chSelPg->isChecked() ? txtPgNo->text().trimmed().toInt() : 1;
    if (optWinMode->isChecked()) {
        QPrinter printer(QPrinter::HighResolution);
        if (!printer.isValid() || !CashBookGraphics::print(rows, t, printer))
            Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical,
                      QStringLiteral("Message"));
        return;
    }
    LedgerText::deliver(CashBookText::write(rows, t), LedgerText::Delivery::Printer, QString(),
                        CashBookText::printFileName(m_book));
}
