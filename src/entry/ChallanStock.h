// Which lines of a sales bill move its goods out of stock, one rule for every window and form that
// saves a bill, for the runs that write a saved bill's stock journal again (the stock rebuild, the
// recalculation, the merge) and so for every stock report, which reads the journal.
//
// A line a delivery challan brought moves nothing: the challan moved the goods when it was saved.
// A line typed on the bill moves its goods. The bill's "Don't Update Stock" switch withholds the
// typed lines only while no challan's line is on the bill: while one is, the switch is ticked and
// locked and says no more than that the challan's lines move nothing.
//
// A line is a challan's when its link (SPDet.LnkTrnId) names a challan of the kinds a bill takes
// (SourceUse::challanKinds); a link to anything else (another bill, a row of another kind, a key
// no row has) makes it the bill's own. A bill whose header names a challan (SP.DCGRN) that none of
// its lines links was saved before its lines carried links (or took a challan by its typed number
// in the sales window, whose lines are not linked): every unlinked line of it is that challan's.
#pragma once

#include "EntryContext.h"
#include "VoucherWriter.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>

namespace Entry {

// The challan each line is, by the rule above, from each line's link, the header's challan and the
// keys among the links that are challans of the bill's kinds (`challans`). 0 a line of the bill's own.
QList<qint64> challanOfLines(const QList<qint64>& links, qint64 named, const QSet<qint64>& challans);

// The keys among `ids` that are documents of the kinds. Throws db::DbError.
QSet<qint64> challansAmong(const QSqlDatabase& cnYear, const QList<qint64>& ids, const QList<int>& kinds);

// Per line whether it moves its goods: lineChallans per line (0 the bill's own; missing entries
// count as 0), lineCount lines in all.
QList<bool> linesMovingStock(bool noStockUpdate, const QList<qint64>& lineChallans, qsizetype lineCount);

// A saved document's lines' challans in line order (SpDetId), read by the rule for a sales bill
// that takes challans (SourceUse::challanBillKinds); empty for any other kind, whose lines are all
// its own. Throws db::DbError.
QList<qint64> savedLineChallans(const QSqlDatabase& cnYear, qint64 spId);

// A saved document of SP as its stock journal should hold it: its lines (serial, product, quantity,
// unit, rate as stored), whether it is kept out of stock (UpStk "2") and its lines' challans.
struct SavedStock
{
    QList<VoucherWriter::StockLine> lines;
    bool noStockUpdate = false;
    QList<qint64> lineChallans;
};
// header: the document's SP row (SPId, DocId, UpStk, DCGRN). Throws db::DbError.
SavedStock savedStock(const QSqlDatabase& cnYear, const QSqlRecord& header);

// Inside the caller's transaction: the stock journal of a saved sales bill kept out of stock (UpStk
// "2") that holds a challan's line, written again by the rule when the journal its link names does
// not hold the serials of exactly the lines that move: a bill saved before the rule withheld the
// lines typed beside a challan's. Nothing for any other document. header: its SP row. True when
// the journal was written. Throws db::DbError.
bool restockChallanBill(const Connections& cn, const Context& ctx, const QSqlRecord& header);

} // namespace Entry
