#include "frmDataJob.h"

#include "ChequeDetailsCopy.h"
#include "DataRepairs.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PurchaseBillNumbers.h"
#include "RateDateMove.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct DataJobText
{
    const char* formName;
    const char* title;
    const char* note;
    const char* run;
};

DataJobText dataJobText(frmDataJob::Job job)
{
    switch (job) {
    case frmDataJob::Job::RateDates:
        return {"frmRateDateSet", "Set product rate date",
                "Dates each product's earliest rate definition, when it lies before the year, on the year's "
                "first day.",
                "&Run"};
    case frmDataJob::Job::ChequeDetails:
        return {
            "frmChqInfo", "Cheque Details",
            "Gives every line of this year's receipts and payments the cheque number, date and bank of its "
            "voucher.",
            "&Run"};
    case frmDataJob::Job::PurchaseNumbers:
        return {
            "frmUtilCor1", "Utility - 1",
            "This will replace document number and date with Party bill number and date in purchase voucher.",
            "&Replace"};
    case frmDataJob::Job::Repairs:
        break;
    }
    return {
        "frmUpDatabase", "Update Database",
        "Checks the open company's data and repairs what is found wrong: prefixes of blanks, opening stock "
        "of products that are gone, vouchers dated outside the year, the standard accounts, cash memos that "
        "lost their lines, documents without lines and postings that belong to no document. What would be "
        "changed is listed before anything is.",
        "U&pdate"}; // Alt+U is the main window's Utilities menu
}

} // namespace

frmDataJob::frmDataJob(Job job, QWidget* parent) : QWidget(parent), m_job(job)
{
    const DataJobText text = dataJobText(job);
    setObjectName(QString::fromLatin1(text.formName));
    setWindowTitle(QString::fromLatin1(text.title));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    auto* note = new QLabel(QString::fromLatin1(text.note), this);
    note->setWordWrap(true);
    box->addWidget(note);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    box->addWidget(txtReport, 1);
    cmdRun = FormButtons::make(QString::fromLatin1(text.run), QStringLiteral("cmdRun"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    box->addLayout(FormButtons::row({cmdRun, cmdClose}));
    connect(cmdRun, &QPushButton::clicked, this, &frmDataJob::run);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(520, 320);
}

void frmDataJob::run()
{
    if (m_job == Job::Repairs) {
        runRepairs();
        return;
    }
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
    if (m_job == Job::PurchaseNumbers) {
        if (!Msg::askYesNo(
                QStringLiteral("This will number and date every purchase of this year as its party's "
                               "bill.\rAre you sure you want to continue?"),
                QStringLiteral("Confirmation question")))
            return;
        const YearEnd::StepReport r = PurchaseBillNumbers::run(open);
        txtReport->setPlainText(YearEndRun::reportText({r}));
        if (!r.failed)
            Msg::info(QStringLiteral("Replaced all data successfully."),
                      QStringLiteral("Informative message"));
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

void frmDataJob::runRepairs()
{
    const YearEnd::OpenYear open = YearEnd::OpenYear::current();
    QList<YearEnd::StepReport> preview;
    {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Checking the data..."), false);
        preview = DataRepairs::run(open, DataRepairs::Mode::Preview, &progress);
    }
    if (!DataRepairs::anythingToDo(preview)) {
        txtReport->setPlainText(YearEndRun::reportText(preview));
        Msg::info(QStringLiteral("The data needs no repair."), QStringLiteral("Informative message"));
        return;
    }
    txtReport->setPlainText(QStringLiteral("The repairs would make these changes:\n\n") +
                            YearEndRun::reportText(preview));
    if (!Msg::askYesNo(QStringLiteral("Carry out the repairs listed?"),
                       QStringLiteral("Confirmation question")))
        return;
    QList<YearEnd::StepReport> done;
    {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Repairing the data..."), false);
        done = DataRepairs::run(open, DataRepairs::Mode::Apply, &progress);
    }
    txtReport->setPlainText(YearEndRun::reportText(done));
    const bool failed =
        std::any_of(done.cbegin(), done.cend(), [](const YearEnd::StepReport& r) { return r.failed; });
    if (failed)
        Msg::critical(
            QStringLiteral("Some repairs could not be made; the report lists them. The others were made."),
            QStringLiteral("Informative message"));
    else
        Msg::info(QStringLiteral("Database update is complete."), QStringLiteral("Informative message"));
}
