// The trial balance's and schedule's direct page print on the system printer: the company
// heading, the run's accounts group by group with each group's subtotal, and the grand totals.
// It draws a run's rows as they are; the windows' own printed outputs (text file, template) are
// elsewhere. The page is one continuous body: the printer starts a new page when one is full, and
// no heading is repeated.
#pragma once

#include "TrialBuild.h"

#include <QDate>
#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace TrialPagePrint {

// One text of a printed line: at a position in twips from the left, in 10 points unless said.
struct Piece
{
    int twips = 0;
    QString text;
    bool bold = false;
    int points = 10;
};
using Line = QList<Piece>;

struct Totals
{
    double debit = 0;
    double credit = 0;
};

// Rows in the order ActGrpId, ActId. Each group opens with its name in bold (after ten blanks),
// lists its accounts (name cut to 70 characters, the debit or credit right-aligned in 30; a zero
// as a blank) and closes with its net in the debit or the credit column between rules. `totals`
// gets the sums of the accounts' debits and credits.
QList<Line> body(const QList<TrialBuild::Row>& rows, Totals& totals);
// The company's name, address and "Trial Balance As On Date :" line.
QList<Line> heading(const QDate& asOn);
// A rule and "Total :" with the grand debit and credit.
QList<Line> footer(const Totals& totals);

// The whole print of a run: nothing (false) when the run has no row. Throws db::DbError.
bool print(const TrialBuild::Files& files, qint64 runId, const QDate& asOn, QPagedPaintDevice& device);

// A line as text for checks and logs: each piece as "@twips" (and "b" when bold) then its text.
QString lineText(const Line& line);

} // namespace TrialPagePrint
