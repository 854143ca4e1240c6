// The one Ok of every report window. A window declares its report: the checks of its choices, its
// build (rows written under the window's run session), and how the built report goes to each
// output it offers; accept() runs them in that order, the build under a progress display, and
// shows the error box of a build that failed. A window adds no Ok logic of its own: what it has
// that others lack goes into its declaration.
//
// What a report window is made of:
//   - a run session (ReportRuns::Session or a build's subclass of it) as a member: the window's
//     rows, replaced by each build and deleted when the window goes;
//   - its options (the boxes a family shares: PeriodAccountBox, LedgerWindowParts,
//     OptionsWindowParts, StockWindowParts, BillWiseWindowParts, ReportOutputBox);
//   - accept() over a Report built from them.
#pragma once

#include "Refusal.h"
#include "WorkProgress.h"
#include "XlsxWriter.h"

#include <QString>

#include <functional>
#include <map>
#include <stdexcept>

class QLabel;
class QProgressBar;
class QWidget;

namespace ReportWindowKit {

// Where a built report goes.
enum class Output {
    Screen,      // a screen window of the rows
    Preview,     // the report template in the preview window
    Printer,     // drawn on the printer (the template, or the window mode of a print)
    TextPrinter, // the text print sent to the printer
    TextFile,    // the text print written to a named file
    Pdf,         // the report template written to a PDF file
    Spreadsheet, // an .xlsx workbook
};

struct Report
{
    // The window, and a refusal of its options found before Ok: shown over the window first.
    QWidget* window = nullptr;
    Documents::Refusal refusal;
    // The checks of the choices, in the window's order: false after the message (and with the
    // focus where the fault is). A refused Ok builds nothing.
    std::function<bool()> check;
    // The progress while the build runs: the box's caption and text, or the window's own bar.
    QString title;
    QString work;
    QProgressBar* bar = nullptr;
    // A line the window shows while the build runs ("Generating Report please Wait."), cleared
    // when the build ends, whether it succeeded or not.
    QLabel* waitLabel = nullptr;
    QString waitText;
    // The build. Throws on failure; a build rolls its rows back, so nothing of it stays.
    std::function<void(WorkProgress&)> build;
    // A failure the build raises that the window tells in its own words (records missing): the
    // refusal to show in place of the error box; none for the error box.
    std::function<Documents::Refusal(const std::exception&)> refusalOf;
    // What the window tells after a build that succeeded, whatever it found (the records it
    // passed over), before the empty check.
    std::function<void()> found;
    // A build that found nothing to report: true when it wrote no rows; the box then says
    // `emptyText` under `emptyCaption` and nothing goes out.
    std::function<bool()> empty;
    QString emptyText;
    QString emptyCaption = QStringLiteral("Informative message");
    // What the window tells once the build has succeeded, before the report goes out.
    std::function<void()> built;
    // What the window does once the report has gone out (Ok disabled for a report printed once per
    // opening of the window): after a delivery that succeeded, or a build with nothing to deliver;
    // never after a delivery that failed, so Ok stays for another try.
    std::function<void()> sent;
    // The error box of a failed build: its caption and the sentence that ends it.
    QString errorCaption = QStringLiteral("Informative message");
    QString failure;
    // Where the user sends the report (read after the build), and how it goes to each output the
    // window offers. An output without a delivery sends nothing.
    std::function<Output()> output;
    std::map<Output, std::function<void()>> deliver;

    // The same delivery for the preview, the printer and a PDF file: a report template whose
    // request carries the destination. `send` tells its own failure (as
    // Printing::runReportReported does) and answers false; the report has not gone out then.
    void deliverTemplate(const std::function<bool()>& send);
};

// Thrown by a build that stops with a box of its own (nothing to build from): the box is shown in
// place of the error box, and nothing of the build stays.
class Stop : public std::runtime_error
{
public:
    explicit Stop(Documents::Refusal refusal);
    const Documents::Refusal& refusal() const { return m_refusal; }

private:
    Documents::Refusal m_refusal;
};

// Thrown by a delivery whose failure was already told (the printer could not be used): accept()
// shows no further box, answers false and leaves `sent` undone.
class Undelivered : public std::runtime_error
{
public:
    Undelivered();
};

// The answer of a delivery that tells its own failure: throws Undelivered when it is false.
void requireSent(bool sent);

// A window's own progress bar as the progress of its build: shown while the build runs, hidden
// when it ends or fails.
class BarProgress : public WorkProgress
{
public:
    explicit BarProgress(QProgressBar* bar);
    ~BarProgress() override;
    bool step(int done, int total) override;
    void finish() override;

private:
    QProgressBar* m_bar;
    ProgressPace m_pace;
};

// Ok: the checks, the build under progress, the delivery to the chosen output. False when a check
// refused, the build failed (after its error box) or found nothing; nothing is delivered then. A
// delivery that throws shows the error box under the error caption (none for Undelivered) and
// answers false; `sent` runs only when it answers true.
bool accept(const Report& report);

// "Please enter correct file name." when the file output is chosen and the name typed is blank,
// with the focus on the name's box (its object name).
Documents::Refusal fileNameRefusal(bool fileChosen, const QString& typedName, const QString& nameBox);

// A read of a window that is not a report's Ok (a drill-down's list, a list to tick from): the
// build under a progress box showing `work` (captioned with the window's title), and the error
// box (`errorCaption`, the sentence `failure`) when it throws. False after a failure.
bool read(QWidget* window, const QString& work, const std::function<void(WorkProgress&)>& build,
          const QString& errorCaption, const QString& failure = {});

// The output of a report template's destination code: 0 the preview, 1 the printer, 2 a PDF file.
Output templateOutput(int code);

// The spreadsheet output: the sheets written to the named file; false after "The workbook was not
// written." with the reason.
bool deliverSpreadsheet(const QString& path, const QList<XlsxWriter::Sheet>& sheets);

} // namespace ReportWindowKit
