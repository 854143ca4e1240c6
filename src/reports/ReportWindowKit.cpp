/*
 * Runs a report from Ok to its output: accept() refuses or checks, builds under a progress
 * display, reports an empty result, delivers to the chosen output and then signals that it was
 * sent. The callbacks of a Report supply the steps, and those left unset are mostly skipped.
 * Failures travel as exceptions: Stop carries a refusal to show, Undelivered means the user has
 * already been told, and other standard exceptions go to the error box.
 */
#include "ReportWindowKit.h"

#include "FormErrors.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "WindowHost.h"
#include "WorkProgress.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace ReportWindowKit {

// The base class is initialised before the member, so the text is read before the refusal is moved
// away.
Stop::Stop(Documents::Refusal refusal)
    : std::runtime_error(refusal.text.toStdString()), m_refusal(std::move(refusal))
{
}

Undelivered::Undelivered() : std::runtime_error("the report did not go out") {}

// Turns a sender's false into the exception that accept() ends on without another message.
void requireSent(bool sent)
{
    if (!sent)
        throw Undelivered();
}

BarProgress::BarProgress(QProgressBar* bar) : m_bar(bar)
{
    m_bar->show();
}

// Hides the bar also when the build throws and finish() is never reached.
BarProgress::~BarProgress()
{
    m_bar->hide();
}

bool BarProgress::step(int done, int total)
{
    if (m_pace.due(done, total)) {
        // The maximum is kept at 1 or more because a QProgressBar with both ends at 0 shows a busy
        // animation instead of a value.
        m_bar->setMaximum(qMax(total, 1));
        m_bar->setValue(done);
    }
    // Always true: a build shown on the bar is never told to stop.
    return true;
}

void BarProgress::finish()
{
    m_bar->hide();
}

namespace {

// The wait line, cleared however the build ends.
class ReportWindowKitWait
{
public:
    ReportWindowKitWait(QLabel* label, const QString& text) : m_label(label)
    {
        if (m_label)
            m_label->setText(text);
    }
    ~ReportWindowKitWait()
    {
        if (m_label)
            m_label->clear();
    }
    ReportWindowKitWait(const ReportWindowKitWait&) = delete;
    ReportWindowKitWait& operator=(const ReportWindowKitWait&) = delete;

private:
    QLabel* m_label;
};

} // namespace

// Preview, printer and PDF share one sender, which must find out for itself which of them was
// chosen. Entries for other outputs stay as they are.
void Report::deliverTemplate(const std::function<bool()>& send)
{
    for (const Output out : {Output::Preview, Output::Printer, Output::Pdf})
        deliver[out] = [send] { requireSent(send()); };
}

// Returns true only when the report passed every step. The order matters: a refusal or failed
// check costs no build, and nothing is delivered from a failed or empty one.
bool accept(const Report& report)
{
    if (report.refusal) {
        RefusalBox::show(report.refusal, report.window);
        return false;
    }
    if (report.check && !report.check())
        return false;
    try {
        // The wait line and the progress live inside the try block, so both are gone before a
        // handler below opens its box.
        const ReportWindowKitWait wait(report.waitLabel, report.waitText);
        std::unique_ptr<WorkProgress> progress;
        if (report.bar)
            progress = std::make_unique<BarProgress>(report.bar);
        else
            progress = std::make_unique<WorkProgressDialog>(report.title, report.work, false);
        report.build(*progress);
        progress->finish();
    } catch (const Stop& stop) {
        // Stop is itself a std::runtime_error, so it must be caught before std::exception or its
        // refusal would be shown as a failure.
        RefusalBox::show(stop.refusal(), report.window);
        return false;
    } catch (const std::exception& e) {
        // Nothing of a failed build stays, and nothing is shown or printed; Ok may try again.
        if (report.refusalOf) {
            // The report may recognise an exception as something to refuse politely; an empty
            // refusal falls through to the error box.
            if (const Documents::Refusal r = report.refusalOf(e)) {
                RefusalBox::show(r, report.window);
                return false;
            }
        }
        FormErrors::report(e, report.errorCaption, report.failure);
        return false;
    }
    if (report.found)
        report.found();
    if (report.empty && report.empty()) {
        Msg::show(report.emptyText, Msg::Icon::Information, report.emptyCaption);
        return false;
    }
    if (report.built)
        report.built();
    // Noted before delivery, so that a window opened by it can be told from one that was already
    // there.
    const QPointer<QWidget> before = WindowHost::lastShown();
    if (report.output) {
        // An output with no deliverer is passed over and still counts as sent.
        const auto it = report.deliver.find(report.output());
        if (it != report.deliver.end() && it->second) {
            try {
                it->second();
            } catch (const Undelivered&) {
                // Already told; the rows stay for another try.
                return false;
            } catch (const std::exception& e) {
                // The rows stay for another try; the box says why nothing went out.
                FormErrors::report(e, report.errorCaption);
                return false;
            }
        }
    }
    if (report.sent)
        report.sent();
    // A report that went to a window of its own (the preview, the screen's rows) may be run again
    // once that window has closed: Ok disabled for the report sent comes back with it.
    QWidget* opened = WindowHost::lastShown();
    QPushButton* ok =
        report.window ? report.window->findChild<QPushButton*>(QStringLiteral("cmdOk")) : nullptr;
    // The button is the connection's context object, so if it is destroyed first the later signal
    // does nothing.
    if (opened && opened != before && ok && !ok->isEnabled())
        QObject::connect(opened, &QObject::destroyed, ok, [ok] { ok->setEnabled(true); });
    return true;
}

// A build with no delivery: the rest of accept() has nothing to do when no output or other
// callback is set.
bool read(QWidget* window, const QString& work, const std::function<void(WorkProgress&)>& build,
          const QString& errorCaption, const QString& failure)
{
    Report report;
    report.window = window;
    report.title = window ? window->windowTitle() : QString();
    report.work = work;
    report.build = build;
    report.errorCaption = errorCaption;
    report.failure = failure;
    return accept(report);
}

// Refuses only when a file is the chosen output and the name is blank; spaces alone count as
// blank.
Documents::Refusal fileNameRefusal(bool fileChosen, const QString& typedName, const QString& nameBox)
{
    if (!fileChosen || !typedName.trimmed().isEmpty())
        return {};
    return Documents::Refusal::info(QStringLiteral("Please enter correct file name."),
                                    QStringLiteral("Validation message"), nameBox);
}

// 2 is PDF and 1 the printer; any other code, 0 included, falls back to the preview.
Output templateOutput(int code)
{
    return code == 2 ? Output::Pdf : code == 1 ? Output::Printer : Output::Preview;
}

// Tells the user itself on failure, so its false suits requireSent(), which adds no second
// message.
bool deliverSpreadsheet(const QString& path, const QList<XlsxWriter::Sheet>& sheets)
{
    QString error;
    if (XlsxWriter::write(path, sheets, &error))
        return true;
    Msg::show(QStringLiteral("The workbook was not written.\n") + error, Msg::Icon::Critical,
              QStringLiteral("Message"));
    return false;
}

} // namespace ReportWindowKit
