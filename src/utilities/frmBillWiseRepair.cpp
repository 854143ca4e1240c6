#include "frmBillWiseRepair.h"

#include "BillWiseRepair.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmBillWiseRepair::frmBillWiseRepair(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBillWiseRepair"));
    setWindowTitle(QStringLiteral("Bill-wise References"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    auto* note =
        new QLabel(QStringLiteral("Checks the bill-wise references of the open year against its documents "
                                  "and postings, or removes the unadjusted bills carried from last year."),
                   this);
    note->setWordWrap(true);
    box->addWidget(note);
    cmdRebuild = FormButtons::make(QStringLiteral("&Rebuild bill-wise references"),
                                   QStringLiteral("cmdRebuild"), this);
    cmdRemAdj =
        FormButtons::make(QStringLiteral("Remove last &year adjustments"), QStringLiteral("cmdRemAdj"), this);
    box->addWidget(cmdRebuild);
    box->addWidget(cmdRemAdj);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    box->addWidget(txtReport, 1);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    box->addLayout(FormButtons::row({cmdClose}));
    connect(cmdRebuild, &QPushButton::clicked, this, &frmBillWiseRepair::rebuild);
    connect(cmdRemAdj, &QPushButton::clicked, this, &frmBillWiseRepair::removeLastYear);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(560, 440);
}

void frmBillWiseRepair::rebuild()
{
    if (!Msg::askYesNo(
            QStringLiteral("This will check and correct the bill-wise references of this year.\rAre you "
                           "sure you want to continue?"),
            QStringLiteral("Confirmation question")))
        return;
    WorkProgressDialog progress(QStringLiteral("Bill-wise References"), QString(), false);
    txtReport->setPlainText(
        YearEndRun::reportText(BillWiseRepair::rebuild(YearEnd::OpenYear::current(), &progress)));
}

void frmBillWiseRepair::removeLastYear()
{
    if (!Msg::askYesNo(BillWiseRepair::kRemoveQuestion, QStringLiteral("Confirmation question")))
        return;
    WorkProgressDialog progress(QStringLiteral("Bill-wise References"), QString(), false);
    const YearEnd::StepReport r =
        BillWiseRepair::removeUnadjustedBills(YearEnd::OpenYear::current(), &progress);
    txtReport->setPlainText(YearEndRun::reportText({r}));
    if (!r.failed)
        Msg::info(BillWiseRepair::kRemoved);
}
