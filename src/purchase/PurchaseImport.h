// Purchases made from goods received notes (kind 9, in SP/SPDet) and purchase orders (kinds 4 and
// 1, in SPOrd/SPOrdDet): the note or order named by its typed number, and the grid lines each
// import gives, as the purchase grid holds them (PurchaseGrid columns). A typed note fills the
// lines as numbered on the note; picked notes are numbered on from 1 across the notes, each line
// naming its note (column 36 its prefix and number, column 42 its key); an order's lines carry
// their first discount. A line stored at rate 0 takes the party's purchase rate, else 1. The window
// replaces its lines with them and recomputes its footer.
#pragma once

#include "PurchaseSettings.h"
#include "SourceLines.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

namespace PurchaseImport {

inline constexpr QLatin1StringView kNoteUsed =
    QLatin1StringView("Purchase is already prepared from this GRN.");
inline constexpr int kNoteKind = 9;
inline constexpr int kOrderFormKind = 4;

struct Context
{
    int companyId = 0;
    int yearId = 0;
    QDate date; // the purchase's date: the stock shown and the rate looked up on it
    Purchase::PurchaseSettings settings;
    // The party's purchase rate of the product on the date (0 when none), for a line stored at 0.
    std::function<double(qint64 prdId)> purchaseRate;
};

enum class Found { None, Used, Free };

// The goods received note whose prefix and number run together are the text typed (trimmed, case
// ignored), of the open company and year.
struct Note
{
    Found state = Found::None;
    qint64 noteId = 0;
    qint64 partyId = 0; // Act1Id
    QDate date;
    QString orderNo; // the note's order reference
    QDate orderDate;
};

// The note named by typed; Used when a bill took it by the one rule (SourceUse): a purchase names
// it as its note (DCGRN) or its LinkId names a purchase that exists; the purchase being edited
// (trnId) is left out. Throws db::DbError.
Note findNote(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 trnId, const QString& typed);

// The grid lines of the typed note, numbered as on the note. Its sub-total follows the note's own
// figures (the stored rate, discounts and exempted rate); no tax is worked out. Throws db::DbError.
QList<QStringList> noteLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 noteId,
                             const Context& ctx);

// The grid lines of the notes picked, in the order given, numbered 1, 2, ... across them, each
// naming its note. Throws db::DbError.
QList<QStringList> pickedLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                               const QList<qint64>& noteIds, const Context& ctx);

// A purchase order named by its number (prefix and number run together, trimmed, case ignored),
// with the footer rates and values it brings: the orders of the order form (kind 4, party ActId)
// and of the purchase window's order mode (kind 1, party Act1Id), both kept in SPOrd; the order
// form's first.
inline const SourceLines::OrderKinds kOrderKinds{{kOrderFormKind, Purchase::kPurchaseOrder}, true};
using Order = SourceLines::Order;
Order findOrder(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& typed);

// The grid lines of the order, numbered as on the order. Throws db::DbError.
QList<QStringList> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId,
                              const Context& ctx);

} // namespace PurchaseImport
