#include "frmDataJob.h"

#include "ChequeDetailsCopy.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateDateMove.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDataJob::frmDataJob(Job job, QWidget* parent) : QWidget(parent), m_job(job)
{
    const bool rates = job == Job::RateDates;
    setObjectName(rates ? QStringLiteral("frmRateDateSet") : QStringLiteral("frmChqInfo"));
    setWindowTitle(rates ? QStringLiteral("Set product rate date") : QStringLiteral("Cheque Details"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    auto* note =
        new QLabel(rates ? QStringLiteral("Dates each product's earliest rate definition, when it lies "
                                          "before the year, on the year's first day.")
                         : QStringLiteral("Gives every line of this year's receipts and payments the "
                                          "cheque number, date and bank of its voucher."),
                   this);
    note->setWordWrap(true);
    box->addWidget(note);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    box->addWidget(txtReport, 1);
    cmdRun = FormButtons::make(QStringLiteral("&Run"), QStringLiteral("cmdRun"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    box->addLayout(FormButtons::row({cmdRun, cmdClose}));
    connect(cmdRun, &QPushButton::clicked, this, &frmDataJob::run);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(520, 320);
}

void frmDataJob::run()
{
    const YearEnd::OpenYear open = YearEnd::OpenYear::current();
    if (m_job == Job::RateDates) {
        const QString first = open.from.toString(QStringLiteral("dd-MM-yyyy"));
        if (!Msg::askYesNo(
                QStringLiteral("This will set the date of all rate definition of products to %1\rDo "
                               "you want to change the date?")
                    .arg(first),
                QStringLiteral("Confirmation question")))
            return;
        const YearEnd::StepReport r = RateDateMove::run(open);
        txtReport->setPlainText(YearEndRun::reportText({r}));
        if (!r.failed)
            Msg::info(QStringLiteral("All rate date of products are changed to %1").arg(first));
        return;
    }
    if (!Msg::askYesNo(
            QStringLiteral("This will copy the cheque details of every receipt and payment of this year "
                           "to its lines.\rAre you sure you want to continue?"),
            QStringLiteral("Confirmation question")))
        return;
    WorkProgressDialog progress(windowTitle(), QString(), false);
    txtReport->setPlainText(YearEndRun::reportText({ChequeDetailsCopy::run(open, &progress)}));
}
