// What the trial balance and schedule screens list for the rows of a run: group headings,
// account lines, group totals, blank lines and the grand total. Widget-free, so the figures are
// tested without a window.
#pragma once

#include "TrialBuild.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TrialScreen {

enum TrialColumn { ColParticulars, ColDebit, ColCredit, ColKey, TrialColumnCount };

enum class Kind { TrialBalance, Schedule };

QStringList headers(Kind kind);
// Widths in twips (0 hidden).
int widthTwips(int column);

struct Item
{
    QStringList texts;       // TrialColumnCount texts; the key "G<group>", "A<account>" or ""
    bool boldText = false;   // the first column in bold
    bool totalCells = false; // the debit cell bold blue, the credit cell bold red
    bool grandTotal = false; // the whole line magenta
};

// Trial balance: rows in SrNo order (grouped accounts first, then those of group 0); schedule:
// rows in group-then-serial order.
QList<Item> items(const QList<TrialBuild::Row>& rows, Kind kind);

// What Enter (or a double click) on a trial balance line opens in the drill-down.
struct DrillChoice
{
    bool group = false; // true: the accounts of group `id`; false: the months of account `id`
    qint64 id = 0;
};
DrillChoice drillChoice(const QString& key);

} // namespace TrialScreen
