#include "frmUpBalStk.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateChoice.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmUpBalStk::frmUpBalStk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpBalStk"));
    setWindowTitle(QStringLiteral("Update Next Year Balances"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    auto* steps = new QGroupBox(this);
    auto* box = new QVBoxLayout(steps);
    chActBal = FormLayout::makeCheckBox(steps, QStringLiteral("chActBal"),
                                        QStringLiteral("Update &Account Balances"));
    chPrdStk =
        FormLayout::makeCheckBox(steps, QStringLiteral("chPrdStk"), QStringLiteral("Update Product S&tock"));
    chAgA =
        FormLayout::makeCheckBox(steps, QStringLiteral("chAgA"), QStringLiteral("Update Unad&justed Bills"));
    box->addWidget(chActBal);
    box->addWidget(chPrdStk);
    chkUpEx = FormLayout::makeCheckBox(steps, QStringLiteral("chkUpEx"),
                                       QStringLiteral("Update E&xcise References"));
    box->addWidget(chAgA);
    box->addWidget(chkUpEx);
    box->addStretch();
    grid->addWidget(steps, 0, 0);
    rates = new RateChoice(this);
    grid->addWidget(rates, 0, 1);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->hide();
    grid->addWidget(lblMessage, 1, 0, 1, 2);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    grid->addWidget(txtReport, 2, 0, 1, 2);
    cmdUpdate = FormButtons::make(QStringLiteral("&Update"), QStringLiteral("cmdUpdate"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    grid->addLayout(FormButtons::row({cmdUpdate, cmdClose}), 3, 0, 1, 2);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmUpBalStk::update);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(560, 420);
}

void frmUpBalStk::update()
{
    const YearEnd::OpenYear open = YearEnd::OpenYear::current();
    YearEnd::NextYear next;
    try {
        next = YearEnd::findNextYear(open);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Update Next Year Balances"));
        return;
    }
    if (!next.found()) {
        Msg::show(next.problem, Msg::Icon::Warning, next.problemTitle);
        return;
    }
    YearEndRun::Steps steps;
    steps.balances = chActBal->isChecked();
    steps.stock = chPrdStk->isChecked();
    steps.bills = chAgA->isChecked();
    steps.excise = chkUpEx->isChecked();
    steps.rateBy = rates->chosen();
    if (!steps.balances && !steps.stock && !steps.bills && !steps.excise) {
        Msg::show(QStringLiteral("Please tick what to update."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return;
    }
    lblMessage->setText(QStringLiteral("Updating the year %1 To %2 ...")
                            .arg(next.from.toString(QStringLiteral("dd-MMM-yyyy")),
                                 next.to.toString(QStringLiteral("dd-MMM-yyyy"))));
    lblMessage->show();
    WorkProgressDialog progress(QStringLiteral("Update Next Year Balances"), QString(), false);
    const QList<YearEnd::StepReport> reports =
        YearEndRun::runCarries(open, next, CarryForward::Mode::Update, steps, &progress);
    lblMessage->hide();
    txtReport->setPlainText(YearEndRun::reportText(reports));
}
