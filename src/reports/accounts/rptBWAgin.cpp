#include "rptBWAgin.h"

#include "BillWisePrint.h"
#include "BillWiseWindowParts.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "WorkProgress.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

rptBWAgin::rptBWAgin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptBWAgin"));
    setWindowTitle(QStringLiteral("Bill Wise Aging Analysis"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    optSelAct = BillWiseWindow::option(this, QStringLiteral("optSelAct"), QStringLiteral("Select Account"));
    optSelActGrp =
        BillWiseWindow::option(this, QStringLiteral("optSelActGrp"), QStringLiteral("Select Account Group"));
    optSelAct->setChecked(true);
    grid->addWidget(optSelAct, 0, 0, 1, 2);
    grid->addWidget(optSelActGrp, 0, 2, 1, 2);
    m_account = new BillWisePicker(this, grid, 1, BillWisePicker::Kind::Account, QStringLiteral("txtActCode"),
                                   QStringLiteral("cmbActName"), QStringLiteral("Account"),
                                   {QStringLiteral("There is no Account with this code!")});
    m_group = new BillWisePicker(this, grid, 2, BillWisePicker::Kind::Group, QStringLiteral("txtActGrpCode"),
                                 QStringLiteral("cmbActGrpName"), QStringLiteral("Account Group"),
                                 {QStringLiteral("There is no Account Group with this code!")});
    DTPToDt = BillWiseWindow::date(this, grid, 3, QStringLiteral("DTPToDt"), QStringLiteral("As on Date"));
    DTPToDt->setDate(mdlDate::ReportToday());

    // The limits take digits and a point only; a minus sign cannot be typed.
    auto* ages = new QGroupBox(
        QStringLiteral(
            "<--------------------------------------Ageing period days-------------------------------->"),
        this);
    ages->setObjectName(QStringLiteral("frAges"));
    auto* ageGrid = new QGridLayout(ages);
    const QStringList heads = {QStringLiteral("1  <="), QStringLiteral("2  > & <="),
                               QStringLiteral("3  > & <="), QStringLiteral("4  >")};
    for (int i = 0; i < 4; ++i)
        ageGrid->addWidget(new QLabel(heads[i], ages), 0, i);
    QLineEdit** boxes[] = {&txtAge1, &txtAge2, &txtAge3};
    const QStringList defaults = {QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90")};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(defaults[i], ages);
        box->setObjectName(QStringLiteral("txtAge%1").arg(i + 1));
        box->setMaxLength(6);
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
        ageGrid->addWidget(box, 1, i);
        *boxes[i] = box;
    }

    optRec = BillWiseWindow::option(this, QStringLiteral("optRec"), QStringLiteral("Receivable"));
    optPay = BillWiseWindow::option(this, QStringLiteral("optPay"), QStringLiteral("P&ayable"));
    optBoth = BillWiseWindow::option(this, QStringLiteral("optBoth"), QStringLiteral("&Both"));
    optDetail = BillWiseWindow::option(this, QStringLiteral("optDetail"), QStringLiteral("Detail"));
    optSummary = BillWiseWindow::option(this, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    auto* options = new QHBoxLayout;
    options->addWidget(
        BillWiseWindow::optionFrame(this, QStringLiteral("Frame1"), QString(), {optBoth, optRec, optPay}));
    options->addWidget(BillWiseWindow::optionFrame(this, QStringLiteral("frReport"),
                                                   QStringLiteral("Report Option"), {optDetail, optSummary}));
    m_destination = new BillWiseDestination(this);
    options->addWidget(m_destination->frame());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ages);
    layout->addLayout(options);
    const auto buttons = BillWiseWindow::okClose(this, layout, [this] { accept(); });
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;

    connect(optSelAct, &QRadioButton::toggled, this, &rptBWAgin::selectionChanged);
    m_account->fill();
    m_group->fill();
    selectionChanged();
    LibFun01::InstallFormKeys(this);
    m_account->code()->setFocus();
}

void rptBWAgin::selectionChanged()
{
    const bool byAccount = optSelAct->isChecked();
    m_account->setEnabled(byAccount);
    m_group->setEnabled(!byAccount);
    (byAccount ? m_group : m_account)->clear();
}

Documents::Refusal rptBWAgin::validateOptions() const
{
    if (Documents::Refusal r =
            BillWiseReport::checkLimits({txtAge1->text(), txtAge2->text(), txtAge3->text()}))
        return r;
    const QString title = QStringLiteral("Validation message");
    if (optSelAct->isChecked() && m_account->id() == 0)
        return Documents::Refusal::info(QStringLiteral("Please select the Account Name."), title,
                                        QStringLiteral("cmbActName"));
    if (optSelActGrp->isChecked() && m_group->id() == 0)
        return Documents::Refusal::info(QStringLiteral("Please select the Account Group Name."), title,
                                        QStringLiteral("cmbActGrpName"));
    return m_destination->checkFile();
}

void rptBWAgin::accept()
{
    BillWiseReport::AgeingOptions o;
    BillWiseWindow::accept(
        *m_destination, windowTitle(), QStringLiteral("Information message"),
        QStringLiteral("There is no any document pending."),
        [&] {
            if (const Documents::Refusal r = validateOptions()) {
                RefusalBox::show(r, this);
                return false;
            }
            o.scope = {g().intCompId, g().intYearId, g().intLocId, DTPToDt->date()};
            o.byGroup = optSelActGrp->isChecked();
            o.id = o.byGroup ? m_group->id() : m_account->id();
            o.side = optRec->isChecked()   ? BillWiseReport::Side::Receivable
                     : optPay->isChecked() ? BillWiseReport::Side::Payable
                                           : BillWiseReport::Side::Both;
            o.limits = {txtAge1->text().trimmed(), txtAge2->text().trimmed(), txtAge3->text().trimmed()};
            return true;
        },
        [&](WorkProgress& progress) {
            const int rows = BillWiseReport::buildAgeing(m_run, o, CompanyFiles::current(), &progress);
            m_runId = m_run.id(g().cnWork);
            return rows;
        },
        [&] {
            return BillWisePrint::ageingRequest(o.byGroup, optSummary->isChecked(), m_runId,
                                                o.byGroup ? m_group->name() : m_account->name(), o.scope.asOn,
                                                o.limits, m_destination->output());
        });
}
