/*
 * Offers two runs over the ticked kinds of entries in a period: resetData removes their vouchers,
 * and startProcess walks the documents and writes vouchers. Both take their input from choice, let
 * Reprocess::refusal judge it and ask for confirmation with No as the default. The work is done by
 * the Reprocess functions on m_place, and the window turns their counts and lists into the report.
 * Removing needs the password as well, while processing does not.
 */
#include "frmReproc.h"

#include "DocumentChange.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RunReportBox.h"
#include "WorkProgress.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmReproc::frmReproc(const Recalc::Place& place, QWidget* parent) : QWidget(parent), m_place(place)
{
    setObjectName(QStringLiteral("frmReproc"));
    setWindowTitle(QStringLiteral("Reprocess Entries"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QFormLayout;
    const auto dateBox = [this](const QString& name, const QDate& d) {
        auto* e = new QDateEdit(d, this);
        e->setObjectName(name);
        e->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        e->setCalendarPopup(true);
        return e;
    };
    // The whole open year unless the user narrows it.
    DTPFrDt = dateBox(QStringLiteral("DTPFrDt"), place.ctx.yearFrom);
    DTPToDt = dateBox(QStringLiteral("DTPToDt"), place.ctx.yearTo);
    dates->addRow(QStringLiteral("From"), DTPFrDt);
    dates->addRow(QStringLiteral("To"), DTPToDt);
    layout->addLayout(dates);
    auto* frame = new QGroupBox(QStringLiteral("Entries"), this);
    auto* list = new QVBoxLayout(frame);
    // Box i stands for Reprocess::Option(i), and choice copies it to ticked[i], so caption, name
    // and tick share one index.
    for (int i = 0; i < Reprocess::kOptions; ++i) {
        boxes[i] = new QCheckBox(Reprocess::caption(Reprocess::Option(i)), frame);
        boxes[i]->setObjectName(Reprocess::boxName(Reprocess::Option(i)));
        list->addWidget(boxes[i]);
    }
    layout->addWidget(frame);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    layout->addWidget(txtReport, 1);
    cmdReset = FormButtons::make(QStringLiteral("&Reset Data"), QStringLiteral("cmdReset"), this);
    cmdProc = FormButtons::make(QStringLiteral("&Start Process"), QStringLiteral("cmdProc"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    layout->addLayout(FormButtons::row({cmdReset, cmdProc, cmdClose}));
    connect(cmdReset, &QPushButton::clicked, this, &frmReproc::resetData);
    connect(cmdProc, &QPushButton::clicked, this, &frmReproc::startProcess);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(520, 460);
}

// A snapshot of the boxes and dates. It checks nothing itself, so callers pass it to
// Reprocess::refusal before they act on it.
Reprocess::Choice frmReproc::choice() const
{
    Reprocess::Choice c;
    for (int i = 0; i < Reprocess::kOptions; ++i)
        c.ticked[i] = boxes[i]->isChecked();
    c.from = DTPFrDt->date();
    c.to = DTPToDt->date();
    return c;
}

void frmReproc::resetData()
{
    const Reprocess::Choice c = choice();
    // The flag tells refusal which run is meant: true for a reset, false for processing. When
    // something is ticked the message is titled as a matter of dates; with nothing ticked the
    // refusal serves as its own title.
    if (const QString refused = Reprocess::refusal(c, true); !refused.isEmpty()) {
        Msg::info(refused, c.any() ? QStringLiteral("Date are wrong") : refused);
        return;
    }
    // The year's postings go: asked as a document's delete is, password first.
    if (!Entry::passwordAllows(c.from))
        return;
    if (Msg::show(Reprocess::resetWarning(), Msg::Icon::Information, QStringLiteral("Warning message"),
                  Msg::Buttons::YesNoDefaultNo) != Msg::Answer::Yes)
        return;
    try {
        const Reprocess::ResetResult r = Reprocess::reset(m_place, c);
        // For 12 stock and 8 accounts vouchers the report reads "Reset: 12 stock vouchers and 8
        // accounts vouchers removed." It replaces the text of an earlier run.
        txtReport->setPlainText(QStringLiteral("Reset: %1 stock vouchers and %2 accounts vouchers removed.")
                                    .arg(r.stockVouchers)
                                    .arg(r.accountsVouchers));
        Msg::info(QString(Reprocess::kResetDone), QStringLiteral("Reset successfull"));
    } catch (const std::exception& e) {
        Msg::info(QStringLiteral("(Reset) %1\n\nNothing was removed.").arg(QString::fromUtf8(e.what())));
    }
}

void frmReproc::startProcess()
{
    // Here the question comes first and the boxes are read after it, the reverse of resetData, so
    // a refusal can still follow a Yes.
    if (Msg::show(Reprocess::startQuestion(), Msg::Icon::Question, QStringLiteral("Confirmation question"),
                  Msg::Buttons::YesNoDefaultNo) != Msg::Answer::Yes)
        return;
    const Reprocess::Choice c = choice();
    if (const QString refused = Reprocess::refusal(c, false); !refused.isEmpty()) {
        Msg::info(refused,
                  c.any() ? QStringLiteral("Date are wrong") : QStringLiteral("Transaction not selected"));
        return;
    }
    Reprocess::ProcessResult r;
    {
        // The inner block ends the progress window before any message is shown, while r is
        // declared outside it to keep the result.
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Reprocessing..."), false);
        r = Reprocess::process(m_place, c, &progress);
    }
    // No document in the period is a result of its own: the report box keeps its earlier text and
    // the window stays open for another choice.
    if (r.documents == 0) {
        Msg::info(QString(Reprocess::kNotFound), QStringLiteral("Not found any transaction"));
        return;
    }
    QStringList report{
        QStringLiteral("%1 documents walked: %2 stock vouchers and %3 payment vouchers written.")
            .arg(r.documents)
            .arg(r.stockVouchers)
            .arg(r.paymentVouchers)};
    // Each list gets its heading only when it has entries, so a clean run gives a single line. The
    // entries are appended one by one and end up on lines of their own when the report is joined.
    if (!r.notPosted.isEmpty())
        report << QStringLiteral(
                      "Not posted, the means of payment do not add up to the net or have no account:")
               << r.notPosted;
    if (!r.failed.isEmpty())
        report << QStringLiteral("Failed and left as they were:") << r.failed;
    txtReport->setPlainText(report.join(QLatin1Char('\n')));
    Msg::info(QString(Reprocess::kProcessDone) + QStringLiteral("\n\n") + report.join(QLatin1Char('\n')),
              QStringLiteral("Reprocess completed."));
    // A run that left something to look at keeps the window open with its report.
    if (r.notPosted.isEmpty() && r.failed.isEmpty())
        close();
}
