#include "rptBWOSTGrp.h"

#include "BillWisePrint.h"
#include "BillWiseReport.h"
#include "BillWiseWindowParts.h"
#include "FormErrors.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "PartyTypes.h"
#include "RefusalBox.h"
#include "WorkProgress.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

rptBWOSTGrp::rptBWOSTGrp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptBWOSTGrp"));
    setWindowTitle(QStringLiteral("Bill Wise Adjustment - Group"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    m_group = new BillWisePicker(this, grid, 0, BillWisePicker::Kind::Group, QStringLiteral("txtActCode"),
                                 QStringLiteral("cmbActName"), QStringLiteral("Account GrP"),
                                 {QStringLiteral("There is no Account with this code!")});
    DTPFrDt = BillWiseWindow::date(this, grid, 1, QStringLiteral("DTPFrDt"), QStringLiteral("From Date"));
    DTPToDt = BillWiseWindow::date(this, grid, 2, QStringLiteral("DTPToDt"), QStringLiteral("As on Date"));
    JZUtil01::SetDatePickersToWorkDate(this);

    optRec = BillWiseWindow::option(this, QStringLiteral("optRec"), QStringLiteral("Receivable"));
    optPay = BillWiseWindow::option(this, QStringLiteral("optPay"), QStringLiteral("Payable"));
    optAllTrn = BillWiseWindow::option(this, QStringLiteral("optAllTrn"), QStringLiteral("All transactions"));
    optAll = BillWiseWindow::option(this, QStringLiteral("optAll"), QStringLiteral("All documents"));
    optSalPur =
        BillWiseWindow::option(this, QStringLiteral("optSalPur"), QStringLiteral("Sales / Purchase bills"));
    optDet = BillWiseWindow::option(this, QStringLiteral("optDet"), QStringLiteral("Detail"));
    optSumm = BillWiseWindow::option(this, QStringLiteral("optSumm"), QStringLiteral("Summary"));
    auto* options = new QHBoxLayout;
    options->addWidget(BillWiseWindow::optionFrame(this, QStringLiteral("frSide"),
                                                   QStringLiteral("Recievables or payables"),
                                                   {optAllTrn, optRec, optPay}));
    auto* right = new QVBoxLayout;
    right->addWidget(BillWiseWindow::optionFrame(this, QStringLiteral("frDocs"),
                                                 QStringLiteral("Document options"), {optAll, optSalPur}));
    right->addWidget(BillWiseWindow::optionFrame(this, QStringLiteral("frReport"), QStringLiteral("Report"),
                                                 {optDet, optSumm}));
    options->addLayout(right);
    m_destination = new BillWiseDestination(this);
    options->addWidget(m_destination->frame());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(options);
    const auto buttons = BillWiseWindow::okClose(this, layout, [this] { accept(); });
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;

    m_group->fill(PartyTypes::withCustomersAndSuppliers(
        {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY"), QStringLiteral("PERS")}));
    LibFun01::InstallFormKeys(this);
    m_group->code()->setFocus();
}

void rptBWOSTGrp::accept()
{
    BillWiseReport::GroupOptions o;
    BillWiseWindow::accept(
        *m_destination, windowTitle(), QStringLiteral("Informative message"),
        QStringLiteral("There is no any document pending."),
        [&] {
            if (const Documents::Refusal r = m_destination->checkFile()) {
                RefusalBox::show(r, this);
                return false;
            }
            if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
                DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
                DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
            }
            o.scope = {g().intCompId, g().intYearId, g().intLocId, DTPToDt->date()};
            o.grpId = m_group->id();
            o.side = optRec->isChecked()   ? BillWiseReport::Side::Receivable
                     : optPay->isChecked() ? BillWiseReport::Side::Payable
                                           : BillWiseReport::Side::Both;
            o.salesPurchaseOnly = optSalPur->isChecked();
            return true;
        },
        [&](WorkProgress& progress) {
            const int rows = BillWiseReport::buildGroup(m_run, o, CompanyFiles::current(), &progress);
            m_runId = m_run.id(g().cnWork);
            return rows;
        },
        [&] {
            return BillWisePrint::groupRequest(optSumm->isChecked(), m_runId, m_group->name(), o.side,
                                               o.scope.asOn, m_destination->output());
        });
}
