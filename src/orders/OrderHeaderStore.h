// The widget-free logic of the order and challan family's header: the prefix and number New
// proposes, what the idle state clears, the party typed by code or by name with what the window
// does next.
#pragma once

#include "AccountLookup.h"
#include "OrderKind.h"

#include <QDate>

namespace OrderHeaderStore {

using Check = Entry::HeaderCheck;

// The prefix the idle state proposes: that of the latest-dated document of the kind ("" when
// there is none); the challan of kind 171 keeps the prefix box as it stands. Throws db::DbError.
QString idlePrefix(const QSqlDatabase& cnYear, const Entry::DocumentKind& kind, int companyId, int yearId,
                   const QString& prefixShown);

// The number New and the prefix box propose: the largest of the prefix (compared trimmed and
// without case) plus one, 1 when it has none. Throws db::DbError.
qint64 proposedNumber(const QSqlDatabase& cnYear, const Entry::DocumentKind& kind, int companyId, int yearId,
                      const QString& prefix);

// What the header holds of the document on screen.
struct HeaderState
{
    QString partyId;     // the code box's hidden id ("" no party)
    QString partyName;   // the name box
    qint64 trnId = 0;    // the document shown or edited; 0 none
    bool newDoc = false; // a new document is being entered
};

// The idle state a reset leaves: no party, no document. The quotation clears its party too, so
// that a new quotation with empty party boxes is never saved to the party of the one before.
HeaderState idleState();

// A party by its code (trimmed, without case): empty accepted; unknown refused; an account that is
// no party refused, its id and name emptied. Throws db::DbError.
Check partyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code);

// A party by its name (trimmed, without case, looked up in the table): empty accepted, its code and
// id emptied; a party accepted; otherwise the adding question (No: an account of another group
// type also empties the code and id). The due days follow the party on the challans only (else
// ""). Throws db::DbError.
Check partyByName(const Orders::Variant& variant, const QSqlDatabase& cnMaster, int companyId,
                  const QString& name);

} // namespace OrderHeaderStore
