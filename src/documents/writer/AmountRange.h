// The range of the figures a save writes: every amount, rate and quantity of a document must be a
// finite number no larger than the program's amount limit (999,999,999,999.99, what the amount
// boxes take). A figure computed past it (a huge quantity times a huge rate) or not finite (an
// overflow) is refused before anything is written, with a message naming where it is; the
// writer's paise arithmetic relies on it (an amount in paise must fit in 64 bits).
#pragma once

#include "Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace AmountRange {

inline constexpr double kMax = 999999999999.99;

// True for a finite figure within ±kMax.
bool inRange(double value);

struct Figure
{
    QString where; // "line 2", "the net amount"
    double value = 0;
};

// The refusal for the first figure out of range; none when all are in range.
Documents::Refusal refusal(const QList<Figure>& figures);

// The figures of a grid's lines (texts by column number, read as their leading number) in the
// columns named, each named by its line's serial ("line 3").
QList<Figure> lineFigures(const QList<QStringList>& lines, const QList<int>& columns);

} // namespace AmountRange
