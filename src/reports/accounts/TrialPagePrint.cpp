/*
 * Composes the print as a list of lines, then draws them one after another with a LedgerPagePen.
 * The composing functions touch no printer, so their lines can be checked through lineText. print
 * reads the run from the work table, not from a window's memory, so the rows must have been
 * written under that id before. body must run before footer, since it adds up the totals the
 * footer shows.
 */
#include "TrialPagePrint.h"

#include "Globals.h"
#include "LedgerPagePen.h"
#include "LedgerText.h"
#include "LibFun01/LibFun01Format.h"
#include "mdlTextPrint.h"

#include <QPagedPaintDevice>
#include <QPainter>

using mdlTextPrint::AlignText;

namespace TrialPagePrint {
namespace {

constexpr int kParticularsAt = 800;
constexpr int kDebitAt = 6000;
constexpr int kCreditAt = 8000;
constexpr int kSubtotalRuleAt = 6500;

// Two decimals; a zero prints as one blank.
QString trialPageAmount(double amount)
{
    return amount == 0 ? QStringLiteral(" ") : LibFun01::FormatNumber(amount, 0);
}

// The position is where the 30-character field starts, not where the number ends. The last
// argument of AlignText picks the side: 1 for amounts, 0 for names, 2 for the company line.
Piece right(int twips, double amount, bool bold = false)
{
    return {twips, AlignText(30, trialPageAmount(amount), 1), bold};
}

// A group's net, in the debit column when 0 or more, else in the credit column.
void closeGroup(QList<Line>& out, double sum)
{
    // Accounts of 500 and -700 net to -200: the debit side prints a blank and the credit side 200.
    out << Line{{kSubtotalRuleAt, QString(60, u'-')}};
    out << Line{right(kDebitAt, sum >= 0 ? sum : 0, true), right(kCreditAt, sum < 0 ? -sum : 0, true)};
}

} // namespace

// Rows of a group must be adjacent. A group id seen earlier opens no new heading, so a stray row
// would be listed under, and added to, whichever group is open at that point. totals is added to
// and never reset, so pass a fresh one.
QList<Line> body(const QList<TrialBuild::Row>& rows, Totals& totals)
{
    QList<Line> out;
    out << Line{{0, QString(150, u'-')}};
    out << Line{{kParticularsAt, AlignText(70, QStringLiteral("Particulars"), 0), true},
                {kDebitAt, AlignText(30, QStringLiteral("Debit Balance"), 1), true},
                {kCreditAt, AlignText(30, QStringLiteral("Credit Balance"), 1), true}};
    out << Line{{0, QString(150, u'-')}};
    QList<qint64> printed;
    double groupSum = 0;
    for (const TrialBuild::Row& r : rows) {
        if (!printed.contains(r.actGrpId)) {
            // A new group first closes the one before it; the first group has nothing to close.
            if (!printed.isEmpty()) {
                closeGroup(out, groupSum);
                out << Line{{kSubtotalRuleAt, QString(60, u'-')}};
            }
            printed << r.actGrpId;
            groupSum = 0;
            out << Line{{0, QString(10, u' ') + r.grpName, true}};
        }
        const double debit = r.amt >= 0 ? r.amt : 0;
        const double credit = r.amt < 0 ? -r.amt : 0;
        totals.debit += debit;
        totals.credit += credit;
        groupSum += r.amt;
        out << Line{{kParticularsAt, AlignText(70, r.actName.left(70), 0)},
                    right(kDebitAt, debit),
                    right(kCreditAt, credit)};
    }
    // The loop closes a group only when the next one starts, so the last is closed here. With no
    // rows only the column heads come back.
    if (!printed.isEmpty())
        closeGroup(out, groupSum);
    return out;
}

QList<Line> heading(const QDate& asOn)
{
    QList<Line> out;
    out << Line{{0, QString()}};
    out << Line{{0, AlignText(120, g().strCompName, 2), true, 12}};
    for (const QString& l : LedgerText::companyAddress(140))
        out << Line{{0, l}};
    out << Line{{0, QString()}};
    out << Line{
        {0, QStringLiteral("       Trial Balance As On Date :") + asOn.toString(QStringLiteral("dd/MM/yyyy")),
         true}};
    return out;
}

QList<Line> footer(const Totals& totals)
{
    return {Line{{0, QString(150, u'-')}},
            Line{{5000, QStringLiteral("Total :"), true},
                 {kDebitAt, AlignText(30, LibFun01::FormatNumber(totals.debit, 2), 1)},
                 {kCreditAt, AlignText(30, LibFun01::FormatNumber(totals.credit, 2), 1)}}};
}

// False means either that the run has no rows or that painting could not start on the device.
bool print(const TrialBuild::Files& files, qint64 runId, const QDate& asOn, QPagedPaintDevice& device)
{
    const QList<TrialBuild::Row> rows =
        TrialBuild::readRows(files, runId, TrialBuild::Order::GroupThenAccount);
    if (rows.isEmpty())
        return false;
    Totals totals;
    QList<Line> lines = heading(asOn);
    // Relies on << evaluating its left side first (guaranteed since C++17): body fills totals
    // before footer reads them.
    lines << body(rows, totals) << footer(totals);

    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    LedgerPagePen pen(painter, device);
    const double pageBottom = device.height();
    for (const Line& line : lines) {
        // The largest piece sets the line's height, at least 10 points; the company line takes 12.
        int points = 10;
        for (const Piece& p : line)
            points = qMax(points, p.points);
        pen.setFont(points, false);
        // Tested before drawing, so a line that does not fit moves whole to the next page.
        if (pen.y() + pen.lineHeight() > pageBottom) {
            device.newPage();
            pen.setY(0);
        }
        for (const Piece& p : line) {
            pen.setFont(p.points, p.bold);
            pen.at(p.twips, p.text);
        }
        // The last piece may have set a smaller font; the line's own size is restored before
        // moving down.
        pen.setFont(points, false);
        pen.newLine();
    }
    return true;
}

// A bold "Particulars" at 800 gives "@800b Particulars". The mark and the text are filled in by
// one arg call, so a "%1" within a name is left as it is.
QString lineText(const Line& line)
{
    QStringList pieces;
    for (const Piece& p : line)
        pieces
            << QStringLiteral("@%1%2 %3").arg(p.twips).arg(p.bold ? QStringLiteral("b") : QString(), p.text);
    return pieces.join(u'|');
}

} // namespace TrialPagePrint
