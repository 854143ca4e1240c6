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
    setAttribute(Qt::WA_DeleteOnClose);

    m_account = new PeriodAccountBox({}, PeriodAccountBox::companyAccounts(), this);
    QGridLayout* grid = m_account->grid();
    chkInt = FormLayout::makeCheckBox(m_account, QStringLiteral("chkInt"),
                                      QStringLiteral("Calculate interest by rate"));
    grid->addWidget(chkInt, 3, 0, 1, 2);
    txtIntRate = FormLayout::addNumberEdit(m_account, grid, 3, QStringLiteral("txtIntRate"),
                                           QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);
    chkActFilt = FormLayout::makeCheckBox(m_account, QStringLiteral("chkActFilt"),
                                          QStringLiteral("Filter on account"));
    cmbActFilt = new QComboBox(m_account);
    cmbActFilt->setObjectName(QStringLiteral("cmbActFilt"));
    cmbActFilt->setEnabled(false);
    grid->addWidget(chkActFilt, 4, 0, 1, 2);
    grid->addWidget(cmbActFilt, 4, 2, 1, 2);
    chkNoDetail =
        FormLayout::makeCheckBox(m_account, QStringLiteral("chkNoDetail"), QStringLiteral("No details"));
    grid->addWidget(chkNoDetail, 5, 0, 1, 2);

    m_dest = LedgerWindowParts::destination(this, QStringLiteral("Printer"), true);
    m_dest.optScreen->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optTextMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optTextMode->setChecked(true);
    auto* paper = new QWidget(frPrMode);
    OptA4 = LedgerWindowParts::option(paper, QStringLiteral("OptA4"), QStringLiteral("A4 Size"));
    Opt12 = LedgerWindowParts::option(paper, QStringLiteral("Opt12"), QStringLiteral("12 inch"));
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
    boxes->addWidget(m_dest.frDest);
    boxes->addWidget(frPrMode);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_account);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(chkActFilt, &QCheckBox::toggled, this, [this](bool on) {
        cmbActFilt->setEnabled(on);
        if (!on)
            cmbActFilt->setCurrentIndex(-1);
    });
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
    for (QRadioButton* o : {m_dest.optScreen, m_dest.optPrinter, m_dest.optFile})
        connect(o, &QRadioButton::toggled, this, &rptLedger::destinationChanged);
    connect(cmdOk, &QPushButton::clicked, this, &rptLedger::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_account->fill();
    // The filter offers the same accounts.
    for (const auto& [id, name] : m_account->entries())
        cmbActFilt->addItem(name, id);
    cmbActFilt->setCurrentIndex(-1);
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    m_account->cmbActName->setFocus();
}

void rptLedger::destinationChanged()
{
    m_dest.txtFileName->setEnabled(m_dest.optFile->isChecked());
    frPrMode->setEnabled(m_dest.optPrinter->isChecked());
}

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
    m_account->clampToYear();
    const LedgerBuild::Options o = options();
    if (const Documents::Refusal r = LedgerBuild::checkOptions(o)) {
        RefusalBox::show(r, this);
        return;
    }
    if (!LedgerWindowParts::checkPageNo(m_dest.optPrinter->isChecked(), chSelPg, txtPgNo) ||
        !LedgerWindowParts::checkFileName(m_dest))
        return;
    const std::optional<QList<LedgerBuild::Row>> built = LedgerWindowParts::buildRows(
        m_session, o, QStringLiteral("Ledger"), QStringLiteral("Building the ledger..."),
        QStringLiteral("The ledger was not built."));
    if (!built)
        return;
    const QList<LedgerBuild::Row>& rows = *built;
    const QString name = m_account->value().name;
    if (m_dest.optScreen->isChecked()) {
        LedgerWindowParts::showLedgerScreen(m_screen, rows, name, o);
        return;
    }
    if (m_dest.optPreview->isChecked()) {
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
    if (m_dest.optPrinter->isChecked() && optWinMode->isChecked()) {
        LedgerWindowParts::printDrawn(
            [&](QPrinter& printer) { return LedgerGraphics::print(rows, t, printer); });
        return;
    }
    if (m_dest.optFile->isChecked())
        LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::File,
                            m_dest.txtFileName->text().trimmed());
    else
        LedgerText::deliver(LedgerText::write(rows, t), LedgerText::Delivery::Printer);
}
