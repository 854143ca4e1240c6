#include "rptLedger.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerGraphics.h"
#include "LedgerScreen.h"
#include "LedgerTemplate.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "frmLedger.h"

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

QRadioButton* ledgerOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

} // namespace

rptLedger::rptLedger(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptLedger"));
    setWindowTitle(QStringLiteral("Ledger"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), g().dtYearFrom);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), QDate::currentDate());
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(DTPFrDt, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(DTPToDt, 0, 3);
    txtActCode =
        FormLayout::addLineEdit(this, grid, 1, QStringLiteral("txtActCode"), QStringLiteral("Code"), 20);
    cmbActName = new QComboBox(this);
    cmbActName->setObjectName(QStringLiteral("cmbActName"));
    auto* nameLabel = new QLabel(QStringLiteral("Account"), this);
    nameLabel->setBuddy(cmbActName);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(cmbActName, 2, 1, 1, 3);
    chkInt = FormLayout::makeCheckBox(this, QStringLiteral("chkInt"),
                                      QStringLiteral("Calculate interest by rate"));
    grid->addWidget(chkInt, 3, 0, 1, 2);
    txtIntRate = FormLayout::addNumberEdit(this, grid, 3, QStringLiteral("txtIntRate"),
                                           QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);
    chkActFilt =
        FormLayout::makeCheckBox(this, QStringLiteral("chkActFilt"), QStringLiteral("Filter on account"));
    cmbActFilt = new QComboBox(this);
    cmbActFilt->setObjectName(QStringLiteral("cmbActFilt"));
    cmbActFilt->setEnabled(false);
    grid->addWidget(chkActFilt, 4, 0, 1, 2);
    grid->addWidget(cmbActFilt, 4, 2, 1, 2);
    chkNoDetail = FormLayout::makeCheckBox(this, QStringLiteral("chkNoDetail"), QStringLiteral("No details"));
    grid->addWidget(chkNoDetail, 5, 0, 1, 2);

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = ledgerOption(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = ledgerOption(frDest, QStringLiteral("optPrinter"), QStringLiteral("Printer"));
    optFile = ledgerOption(frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
    optPreview = ledgerOption(frDest, QStringLiteral("optPreview"), QStringLiteral("&Print Preview"));
    optScreen->setChecked(true);
    auto* destGrid = new QGridLayout(frDest);
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 1, 0);
    destGrid->addWidget(optFile, 2, 0);
    destGrid->addWidget(optPreview, 3, 0);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 4, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode = ledgerOption(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optTextMode = ledgerOption(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optTextMode->setChecked(true);
    auto* paper = new QWidget(frPrMode);
    OptA4 = ledgerOption(paper, QStringLiteral("OptA4"), QStringLiteral("A4 Size"));
    Opt12 = ledgerOption(paper, QStringLiteral("Opt12"), QStringLiteral("12 inch"));
    OptA4->setChecked(true);
    auto* paperRow = new QHBoxLayout(paper);
    paperRow->setContentsMargins(0, 0, 0, 0);
    paperRow->addWidget(OptA4);
    paperRow->addWidget(Opt12);
    chSelPg = FormLayout::makeCheckBox(frPrMode, QStringLiteral("chSelPg"), QStringLiteral("Selected Pages"));
    auto* modeGrid = new QGridLayout(frPrMode);
    modeGrid->addWidget(optWinMode, 0, 0);
    modeGrid->addWidget(optTextMode, 0, 1);
    modeGrid->addWidget(paper, 1, 0, 1, 2);
    modeGrid->addWidget(chSelPg, 2, 0, 1, 2);
    txtPgNo = FormLayout::addNumberEdit(frPrMode, modeGrid, 3, QStringLiteral("txtPgNo"),
                                        QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    txtPgNo->setEnabled(false);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(frDest);
    boxes->addWidget(frPrMode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(txtActCode, &QLineEdit::editingFinished, this, &rptLedger::codeLeft);
    connect(cmbActName, &QComboBox::currentIndexChanged, this, &rptLedger::nameChosen);
    connect(chkActFilt, &QCheckBox::toggled, this, [this](bool on) {
        cmbActFilt->setEnabled(on);
        if (!on)
            cmbActFilt->setCurrentIndex(-1);
    });
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &rptLedger::destinationChanged);
    connect(cmdOk, &QPushButton::clicked, this, &rptLedger::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    fillAccounts();
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    cmbActName->setFocus();
}

void rptLedger::fillAccounts()
{
    // The first entry added becomes current for a moment: it must not pick an account.
    const QSignalBlocker quietNames(cmbActName);
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.NewId = ? "
                                    "ORDER BY ActMst.ActName"),
                     {g().intCompId});
        while (q.next()) {
            cmbActName->addItem(q.value(1).toString(), q.value(0));
            cmbActFilt->addItem(q.value(1).toString(), q.value(0));
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    cmbActName->setCurrentIndex(-1);
    cmbActFilt->setCurrentIndex(-1);
}

void rptLedger::codeLeft()
{
    const QString code = txtActCode->text().trimmed();
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = LedgerBuild::accountByCode(g().cnMaster, g().intCompId, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        txtActCode->setProperty("Tag", QVariant());
        refuse(LedgerBuild::unknownCode());
        // Enter moves on after the box is left; the code box takes the focus back once it has.
        QTimer::singleShot(0, txtActCode, [box = txtActCode] {
            box->setFocus();
            box->selectAll();
        });
        return;
    }
    txtActCode->setProperty("Tag", id);
    cmbActName->setCurrentIndex(cmbActName->findData(id));
}

void rptLedger::nameChosen(int index)
{
    if (index < 0)
        return;
    const qint64 id = cmbActName->itemData(index).toLongLong();
    txtActCode->setProperty("Tag", id);
    try {
        txtActCode->setText(
            db::scalar(g().cnMaster, QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"), {id})
                .toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void rptLedger::destinationChanged()
{
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

LedgerBuild::Options rptLedger::options() const
{
    LedgerBuild::Options o;
    o.from = DTPFrDt->date();
    o.to = DTPToDt->date();
    o.actId = txtActCode->property("Tag").toLongLong();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.filterOn = chkActFilt->isChecked();
    o.filterActId = cmbActFilt->currentIndex() >= 0 ? cmbActFilt->currentData().toLongLong() : 0;
    o.noDetails = chkNoDetail->isChecked();
    o.interestOn = chkInt->isChecked();
    o.rate = txtIntRate->text().toDouble();
    return o;
}

bool rptLedger::refuse(const Documents::Refusal& refusal)
{
    if (!refusal)
        return false;
    RefusalBox::show(refusal, this);
    return true;
}

void rptLedger::accept()
{
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    const LedgerBuild::Options o = options();
    if (refuse(LedgerBuild::checkOptions(o)))
        return;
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
    QList<LedgerBuild::Row> rows;
    try {
        WorkProgressDialog progress(QStringLiteral("Ledger"), QStringLiteral("Building the ledger..."),
                                    false);
        const LedgerBuild::Files files{g().cnYear, g().cnMaster, g().cnWork};
        const qint64 run = LedgerBuild::build(m_session, o, files, &progress);
        rows = LedgerBuild::readRows(g().cnWork, m_session.table(), run);
    } catch (const std::exception& e) {
        // Nothing of a failed build stays, and nothing is shown or printed.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("The ledger was not built."));
        return;
    }
    const QString name = cmbActName->currentText();
    if (optScreen->isChecked()) {
        if (m_screen)
            m_screen->close();
        auto* screen = new frmLedger(rows, LedgerScreen::heading(name, o.from, o.to), o.to, o.interestOn);
        m_screen = screen;
        WindowHost::showWindow(screen);
        return;
    }
    if (optPreview->isChecked()) {
        Printing::runReportReported(LedgerTemplate::request(m_session.runId(), name, o.from, o.to));
        return;
    }
    LedgerText::Options t;
    t.accountName = name;
    t.from = o.from;
    t.to = o.to;
    t.pageLength = Opt12->isChecked() ? LedgerText::kPageLength12Inch : LedgerText::kPageLengthA4;
    t.selectedPages = chSelPg->isChecked();
    t.fromPage = qMax(1, txtPgNo->text().toInt());
    if (optPrinter->isChecked() && optWinMode->isChecked()) {
        // Drawn on the system's default printer, every sheet of the run.
        QPrinter printer(QPrinter::HighResolution);
        if (!printer.isValid() || !LedgerGraphics::print(rows, t, printer))
            Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical,
                      QStringLiteral("Message"));
        return;
    }
    if (optFile->isChecked())
        LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::File,
                            txtFileName->text().trimmed());
    else
        LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::Printer);
}
