// The party-wise stock ledger: for each product a party's stock vouchers carry (or one chosen
// product), the quantity that stood with the party before the period, then every voucher line of
// the period with that party and the running balance. Rows go into StkLdgr under the window's run.
#pragma once

#include "StockLedgerBuild.h"

namespace StockLedger {

struct PartyOptions
{
    Options period; // from, to, company and year; prdId the chosen product
    bool allProducts = true;
    qint64 partyId = 0;
    QString partyName;
};

// The window's checks, in its order (dates already kept within the year by the window).
Documents::Refusal checkPartyOptions(const PartyOptions& options, const QDate& yearFrom, const QDate& yearTo);

// Parties are accounts of the groups of a party's type or CASH (PartyTypes); 0 when none.
qint64 partyByName(const QSqlDatabase& masters, int companyId, const QString& name);
qint64 partyByCode(const QSqlDatabase& masters, int companyId, const QString& code);
bool isParty(const QSqlDatabase& masters, qint64 actId);

// What stood with the party: received less issued by kinds whose direction is "IN" or "OUT",
// dated before the from date ("Op") or up to the to date ("CL"). Opening stock is not part of it.
double partyStock(const Files& files, const PartyOptions& options, qint64 prdId, const QString& kind);

// Builds the ledger's lines for the window, which shows them from memory: the session holds them
// and writes them to the table only when an output asks for its tableRunId(). The lines are
// numbered 1, 2, 3 in their order (tempId), as the single-product ledger's. Throws db::DbError
// and leaves the session without a run.
QList<Line> partyLines(Session& session, const PartyOptions& options, const Files& files,
                       WorkProgress* progress = nullptr);

// Builds the ledger and writes it at once; returns the run id. Throws db::DbError.
qint64 buildParty(Session& session, const PartyOptions& options, const Files& files,
                  WorkProgress* progress = nullptr);

} // namespace StockLedger
