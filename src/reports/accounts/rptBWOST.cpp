#include "rptBWOST.h"

#include "BillWisePrint.h"
#include "BillWiseReport.h"
#include "BillWiseWindowParts.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "WorkProgress.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

BillWiseReport::Files rptBWOSTFiles()
{
    return CompanyFiles::current();
}

} // namespace

rptBWOST::rptBWOST(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptBWOST"));
    setWindowTitle(QStringLiteral("Bill Wise Adjustment Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    m_account = new BillWisePicker(this, grid, 0, BillWisePicker::Kind::Account, QStringLiteral("txtActCode"),
                                   QStringLiteral("cmbActName"), QStringLiteral("Account"),
                                   {QStringLiteral("There is no Account with this code!")});
    DTPToDt = BillWiseWindow::date(this, grid, 1, QStringLiteral("DTPToDt"), QStringLiteral("As on Date"));
    const QDate today = mdlDate::ReportToday();
    DTPToDt->setDate(today);
    chkInt = new QCheckBox(QStringLiteral("Calculate interest by rate"), this);
    chkInt->setObjectName(QStringLiteral("chkInt"));
    grid->addWidget(chkInt, 2, 0, 1, 2);
    txtIntRate = FormLayout::addNumberEdit(this, grid, 2, QStringLiteral("txtIntRate"),
                                           QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);

    optPend = BillWiseWindow::option(this, QStringLiteral("optPend"), QStringLiteral("P&ending bills."));
    optAdj = BillWiseWindow::option(this, QStringLiteral("optAdj"), QStringLiteral("&Adjusted bills"));
    optPendLet = BillWiseWindow::option(this, QStringLiteral("optPendLet"),
                                        QStringLiteral("P&ending bills with letter"));
    optAll = BillWiseWindow::option(this, QStringLiteral("optAll"), QStringLiteral("Show all documents"));
    optPur = BillWiseWindow::option(this, QStringLiteral("optPur"), QStringLiteral("Purchase bills only"));
    optSal = BillWiseWindow::option(this, QStringLiteral("optSal"), QStringLiteral("Sales bills only"));
    auto* options = new QHBoxLayout;
    options->addWidget(BillWiseWindow::optionFrame(
        this, QStringLiteral("frReport"), QStringLiteral("Report options"), {optPend, optAdj, optPendLet}));
    options->addWidget(BillWiseWindow::optionFrame(
        this, QStringLiteral("frBills"), QStringLiteral("Bills options"), {optAll, optPur, optSal}));
    m_destination = new BillWiseDestination(this);
    options->addWidget(m_destination->frame());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(options);
    const auto buttons = BillWiseWindow::okClose(this, layout, [this] { accept(); });
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;

    m_account->fill();
    LibFun01::InstallFormKeys(this);
    m_account->code()->setFocus();
}

void rptBWOST::accept()
{
    const double rate = txtIntRate->text().toDouble();
    const qint64 actId = m_account->id();
    const auto scope = [this] {
        return BillWiseReport::Scope{g().intCompId, g().intYearId, g().intLocId, DTPToDt->date()};
    };
    BillWiseWindow::accept(
        *m_destination, windowTitle(), QStringLiteral("Informative message"),
        optAdj->isChecked() ? QStringLiteral("There is no any document.")
                            : QStringLiteral("There is no any document pending."),
        [&] {
            if (const Documents::Refusal r = BillWiseReport::checkInterest(chkInt->isChecked(), rate)) {
                RefusalBox::show(r, this);
                return false;
            }
            if (const Documents::Refusal r = m_destination->checkFile()) {
                RefusalBox::show(r, this);
                return false;
            }
            if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
                DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
            return true;
        },
        [&](WorkProgress& progress) {
            int rows = 0;
            if (optAdj->isChecked()) {
                rows = BillWiseReport::buildAdjusted(m_run, scope(), actId, rptBWOSTFiles(), &progress);
            } else {
                BillWiseReport::PendingOptions o;
                o.scope = scope();
                o.actId = actId;
                o.bills = optSal->isChecked()   ? BillWiseReport::Bills::Sales
                          : optPur->isChecked() ? BillWiseReport::Bills::Purchase
                                                : BillWiseReport::Bills::All;
                o.interestOn = chkInt->isChecked();
                o.rate = rate;
                rows = BillWiseReport::buildPending(m_run, o, rptBWOSTFiles(), &progress);
            }
            m_runId = m_run.id(g().cnWork);
            return rows;
        },
        [&] {
            const BillWisePrint::PartyReport report =
                optAdj->isChecked()       ? BillWisePrint::PartyReport::Adjusted
                : optPendLet->isChecked() ? BillWisePrint::PartyReport::Letter
                                          : BillWisePrint::PartyReport::Pending;
            return BillWisePrint::partyRequest(report, m_runId, m_account->name(), actId, scope().asOn,
                                               txtIntRate->text(), g().cnMaster, m_destination->output());
        });
}
