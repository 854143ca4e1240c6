#include "rptLedgGrp.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "GroupLedger.h"
#include "LedgerGraphics.h"
#include "LedgerScreen.h"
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

#include <limits>

namespace {

QRadioButton* groupLedgerOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

} // namespace

rptLedgGrp::rptLedgGrp(QWidget* parent) : QWidget(parent), m_session(QString(GroupLedger::kGroupTable))
{
    setObjectName(QStringLiteral("rptLedgGrp"));
    setWindowTitle(QStringLiteral("Ledger Group Wise"));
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

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = groupLedgerOption(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = groupLedgerOption(frDest, QStringLiteral("optPrinter"), QStringLiteral("Printer"));
    optFile = groupLedgerOption(frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
    optPreview = groupLedgerOption(frDest, QStringLiteral("optPreview"), QStringLiteral("&Print Preview"));
    optPreview->setChecked(true);
    auto* destGrid = new QGridLayout(frDest);
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 1, 0);
    destGrid->addWidget(optFile, 2, 0);
    destGrid->addWidget(optPreview, 3, 0);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 4, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);
    txtFileName->setEnabled(false);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optTextMode = groupLedgerOption(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optWinMode = groupLedgerOption(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optWinMode->setChecked(true);
    chSelPg = FormLayout::makeCheckBox(frPrMode, QStringLiteral("chSelPg"), QStringLiteral("Selected Pages"));
    chk3Inch =
        FormLayout::makeCheckBox(frPrMode, QStringLiteral("chk3Inch"), QStringLiteral("3 Inch report"));
    auto* modeGrid = new QGridLayout(frPrMode);
    modeGrid->addWidget(optTextMode, 0, 0);
    modeGrid->addWidget(optWinMode, 0, 1);
    modeGrid->addWidget(chSelPg, 1, 0, 1, 2);
    txtPgNo = FormLayout::addNumberEdit(frPrMode, modeGrid, 2, QStringLiteral("txtPgNo"),
                                        QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    txtPgNo->setEnabled(false);
    modeGrid->addWidget(chk3Inch, 3, 0, 1, 2);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(frDest);
    boxes->addWidget(frPrMode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(txtActCode, &QLineEdit::editingFinished, this, &rptLedgGrp::codeLeft);
    connect(cmbActName, &QComboBox::currentIndexChanged, this, &rptLedgGrp::nameChosen);
    connect(chkActFilt, &QCheckBox::toggled, this, [this](bool on) {
        cmbActFilt->setEnabled(on);
        if (!on)
            cmbActFilt->setCurrentIndex(-1);
    });
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &rptLedgGrp::destinationChanged);
    connect(cmdOk, &QPushButton::clicked, this, &rptLedgGrp::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    try {
        // Filling the lists chooses no account.
        const QSignalBlocker quiet(cmbActName);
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
    LibFun01::InstallFormKeys(this);
    txtActCode->setFocus();
}

rptLedgGrp::~rptLedgGrp()
{
    // The code box loses the focus while the window goes: no check may run then.
    disconnect(txtActCode, nullptr, this, nullptr);
}

void rptLedgGrp::codeLeft()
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
        RefusalBox::show(LedgerBuild::unknownCode(), this);
        QTimer::singleShot(0, txtActCode, [box = txtActCode] {
            box->setFocus();
            box->selectAll();
        });
        return;
    }
    txtActCode->setProperty("Tag", id);
    cmbActName->setCurrentIndex(cmbActName->findData(id));
}

void rptLedgGrp::nameChosen(int index)
{
    if (index < 0)
        return;
    const qint64 id = cmbActName->itemData(index).toLongLong();
    txtActCode->setProperty("Tag", id);
    try {
        const QSignalBlocker quiet(txtActCode);
        txtActCode->setText(
            db::scalar(g().cnMaster, QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"), {id})
                .toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void rptLedgGrp::destinationChanged()
{
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked() || optPreview->isChecked());
    // The file name is what is typed next.
    if (optFile->isChecked() && isVisible())
        txtFileName->setFocus();
}

void rptLedgGrp::accept()
{
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    LedgerBuild::Options o;
    o.from = DTPFrDt->date();
    o.to = DTPToDt->date();
    o.actId = txtActCode->property("Tag").toLongLong();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.interestOn = chkInt->isChecked();
    o.rate = txtIntRate->text().toDouble();
    o.filterOn = chkActFilt->isChecked();
    o.filterActId = cmbActFilt->currentIndex() >= 0 ? cmbActFilt->currentData().toLongLong() : 0;
    o.groupWise = true;
    if (const Documents::Refusal r = LedgerBuild::checkOptions(o)) {
        RefusalBox::show(r, this);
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
    QList<LedgerBuild::Row> rows;
    try {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Building the ledger..."), false);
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
        Printing::runReportReported(GroupLedger::preview(m_session.runId(), name, o.from, o.to,
                                                         GroupLedger::balances(rows), chk3Inch->isChecked()));
        return;
    }
    if (optPrinter->isChecked())
        m_startPage = chSelPg->isChecked() ? qMax(1, txtPgNo->text().toInt()) : 1;
    // One page however long the ledger: the text has no page breaks.
    LedgerText::Options t;
    t.accountName = name;
    t.from = o.from;
    t.to = o.to;
    t.pageLength = std::numeric_limits<int>::max();
    t.selectedPages = m_startPage > 1;
    t.fromPage = m_startPage;
    if (optFile->isChecked()) {
        LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::File,
                            txtFileName->text().trimmed());
        return;
    }
    if (optWinMode->isChecked()) {
        // The ledger is one page: a later first page has nothing to print.
        if (m_startPage > 1) {
            LedgerText::deliver(QByteArray(), LedgerText::Delivery::Printer);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!printer.isValid() || !LedgerGraphics::print(rows, t, printer))
            Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical,
                      QStringLiteral("Message"));
        return;
    }
    LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::Printer);
}
