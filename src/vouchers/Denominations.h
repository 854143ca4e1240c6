// The notes counted into a cash deposit, without a widget: the notes the company counts (NoteMst,
// highest face value first, the coins last), a count's amount and the grid's total to the paisa,
// what is stored (File4) and how stored rows come back. A row is a VoucherWriter::CountedNote:
// the note as stored ("-1" the coins) and its count (for the coins, their rupees).
#pragma once

#include "VoucherWriter.h"

#include <QSqlDatabase>
#include <QStringList>

namespace Vouchers::Denominations {

using Note = VoucherWriter::CountedNote;

inline constexpr QLatin1StringView kCoins = QLatin1StringView("Coins");
inline constexpr QLatin1StringView kCoinsNote = QLatin1StringView("-1");

// True for the coins' row: its note "-1" (or the grid's "Coins", any case and blanks).
bool isCoins(const QString& note);
// The notes of NoteMst, highest value first: the coins ("-1") come last.
QStringList notes(const QSqlDatabase& cnMaster);
// One row per note, nothing counted.
QList<Note> fresh(const QStringList& notes);
// The rows with each note the list has and the rows lack appended, nothing counted (an edit of a
// saved deposit, which shows only what was counted).
QList<Note> withMissing(QList<Note> rows, const QStringList& notes);

// A row's amount in paise: face value times the count, or the coins' rupees.
qint64 amountPaise(const Note& row);
qint64 totalPaise(const QList<Note>& rows);
// As the grid shows them: "Coins" or the note; the count ("3"; the coins "12.50"); the amount
// ("1500.00").
QString noteText(const Note& row);
QString countText(const Note& row);
QString amountText(const Note& row);
// Whether a typed count may stand on the row: a note takes a whole number, the coins rupees and
// paise ("12.50"); empty counts as 0.
bool countAccepted(const QString& note, const QString& typed);

// What a save stores: the rows counted above 0 in grid order, or one coins row of 0 when nothing
// was counted (every deposit has a File4 row).
QList<Note> toStore(const QList<Note>& rows);
// The rows stored with a deposit, in stored order.
QList<Note> stored(const QSqlDatabase& cnYear, qint64 file1Id);

} // namespace Vouchers::Denominations
