/*
 * Drives a whole merge run and produces the text of its log. The run function turns the ticked
 * choices into an ordered list of steps, executes them one by one while collecting their lines,
 * and hands over to MergeTransactions::run when a source year is given and nothing has failed. The
 * Outcome it returns feeds closingMessage for the user, and its lines can go to writeLog after
 * those of headerLines; run itself writes no log file.
 */
#include "MergeRun.h"

#include "AppPaths.h"
#include "MergeMasters.h"
#include "MergeProducts.h"
#include "WorkProgress.h"

#include <QLocale>
#include <QSaveFile>
#include <functional>

namespace MergeRun {

namespace {

// The C locale keeps the month names English on any system, as in 01-Apr-2026.
QString mergeRunDate(const QDate& d)
{
    return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy"));
}

struct MergeRunStep
{
    const char* caption;
    std::function<QList<MergeMasters::StepResult>(const MergeMatch::Files&)> run;
};

// Wraps a single result so that one-line steps fit the same signature as the product step, which
// returns several lines.
QList<MergeMasters::StepResult> mergeRunOne(MergeMasters::StepResult r)
{
    return {r};
}

} // namespace

QString sourceCaption(const QString& company, const QDate& from, const QDate& to)
{
    return company + QStringLiteral("  \n (From ") + mergeRunDate(from) + QStringLiteral("  To ") +
           mergeRunDate(to) + QLatin1Char(')');
}

QStringList headerLines(const Header& h)
{
    return {QStringLiteral("Import/Merge                Date : ") + mergeRunDate(h.at.date()) +
                QStringLiteral("  Time : ") + h.at.time().toString(QStringLiteral("hh:mm")),
            QStringLiteral("Merged From (Source) : ") +
                sourceCaption(h.sourceCompany, h.sourceFrom, h.sourceTo),
            QStringLiteral("Current Company (Destination) : ") + h.destCompany,
            QStringLiteral("Current Financial year : From ") + mergeRunDate(h.destFrom) +
                QStringLiteral("  To ") + mergeRunDate(h.destTo),
            QString()};
}

// Both pointers may be null: without progress the run is silent, and without a year the
// transaction kinds are skipped even if some are ticked.
Outcome run(const MergeMatch::Files& f, const Choice& choice, WorkProgress* progress,
            const MergeYear::Place* year)
{
    QList<MergeRunStep> steps;
    if (choice.masters) {
        steps << MergeRunStep{"Account Group Master",
                              [](const MergeMatch::Files& x) {
                                  return mergeRunOne(MergeMasters::accountGroups(x));
                              }}
              << MergeRunStep{"Account Master",
                              [](const MergeMatch::Files& x) {
                                  return mergeRunOne(MergeMasters::accounts(x));
                              }}
              << MergeRunStep{"Term Master",
                              [](const MergeMatch::Files& x) { return mergeRunOne(MergeMasters::terms(x)); }}
              << MergeRunStep{"Unit Master",
                              [](const MergeMatch::Files& x) { return mergeRunOne(MergeMasters::units(x)); }}
              << MergeRunStep{"Product Field Master",
                              [](const MergeMatch::Files& x) {
                                  return mergeRunOne(MergeMasters::productFields(x));
                              }}
              << MergeRunStep{"Product Master", MergeProducts::products};
    }
    // Taken before the rates are appended, so it marks where the master steps end.
    const int masterSteps = int(steps.size());
    if (choice.rates)
        steps << MergeRunStep{
            "Product Rates", [](const MergeMatch::Files& x) { return mergeRunOne(MergeProducts::rates(x)); }};

    Outcome out;
    for (int i = 0; i < steps.size() && !out.failed; ++i) {
        if (progress) {
            progress->setLabel(QString::fromLatin1(steps[i].caption));
            progress->step(i, int(steps.size()));
        }
        for (const MergeMasters::StepResult& r : steps[i].run(f)) {
            out.lines << r.logLine << r.notes;
            out.failed = out.failed || r.failed;
        }
        // With masters ticked the count is 6, and the empty line follows the step at index 5.
        // Without them it is 0, which i + 1 never equals, so no empty line appears.
        if (i + 1 == masterSteps && !out.failed)
            out.lines << QString();
    }
    if (year && !out.failed) {
        const MergeTransactions::Outcome t = MergeTransactions::run(*year, choice.kinds, progress);
        out.lines << t.lines;
        out.notMerged << t.notMerged;
        // A plain assignment loses nothing, since this branch is entered only while failed is
        // still false.
        out.failed = t.failed;
    }
    if (progress)
        progress->finish();
    return out;
}

QString closingMessage(const Outcome& out, const QString& logPath)
{
    QString text = QStringLiteral("Merging Completed.");
    // The arg call applies to the last literal alone, so a percent sign inside one of the reasons
    // is not mistaken for a place marker.
    if (!out.notMerged.isEmpty())
        text += QStringLiteral("\n\nNot everything found in the source was merged:\n") +
                out.notMerged.join(QLatin1Char('\n')) + QStringLiteral("\n\nSee the log %1.").arg(logPath);
    return text;
}

QString logPath()
{
    return AppPaths::join(AppPaths::programFolder(), QStringLiteral("KMerge.log"));
}

bool writeLog(const QString& path, const QStringList& lines, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, the previous log stays intact.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QByteArray text;
        for (const QString& line : lines)
            text += line.toUtf8() + "\r\n";
        // A short write must not reach commit, or a truncated log would replace the old one.
        if (file.write(text) == text.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace MergeRun
