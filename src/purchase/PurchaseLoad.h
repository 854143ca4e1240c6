// A saved purchase read back for the window: the document value the save takes (so that an edit
// saves what was shown), the item lines as the grid shows them under the window's settings, the
// names and codes of its party and purchase account, and whether a line holds a value in a column
// these settings hide. The delete of a saved purchase on the shared delete run.
#pragma once

#include "DocumentDelete.h"
#include "PurchaseSave.h"

namespace PurchaseLoad {

// The box shown when a document holds values the current settings hide (information, "Help message").
QString otherSettingMessage();
inline constexpr QLatin1StringView kOtherSettingTitle = QLatin1StringView("Help message");

struct Shown
{
    bool found = false;         // false: no such document (another PC deleted it)
    PurchaseSave::Document doc; // lines: cells by column number, names, units and stock filled
    QString partyCode, partyName;
    QString accountCode, accountName;
    bool otherSetting = false; // a line holds a value in a column the settings hide
};

// Reads the purchase of kind docId under key id (the purchase order: its SPOrd key, its lines and
// its own extra-field values). The party is CNTId when above 0, else Act1Id; a cash purchase is one
// booked to the cash account.
Shown load(const Entry::Connections& cn, const Entry::Context& ctx, int docId,
           const Purchase::PurchaseSettings& settings, qint64 id);

// The refusal of a delete when a later issue uses a batch the purchase opened (its balance would
// go below 0 on an issue date from the purchase's date on without the purchase's quantity);
// a failed read refuses too. Run inside the delete's transaction.
Documents::Refusal batchesInUse(const QSqlDatabase& cnYear, const Entry::Context& ctx, int docId, qint64 id,
                                const QDate& date);

// Deletes the purchase (unless batchesInUse refuses) with its postings, lines, batch movements, excise
// register rows and extra field values (not an order's under the same key), and frees the goods received
// notes it had taken. loaded: the document as the window loaded it.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx, int docId, qint64 id,
                           const StaleEdit::Loaded& loaded);

} // namespace PurchaseLoad
