// The checks a sales document passes before it is saved, in their fixed order; the first that
// fails refuses (message, title, the control to focus). The credit limit may instead ask the
// user: the window asks, and asks for the edit/delete password when the company wants it.
#pragma once

#include "Refusal.h"
#include "SalesSave.h"

#include <QSqlDatabase>

namespace SalesSaveChecks {

inline constexpr QLatin1StringView kCreditTitle = QLatin1StringView("Credit limit control");
inline constexpr QLatin1StringView kCreditQuestion = QLatin1StringView("Do you want to make this bill?");

struct Result
{
    Documents::Refusal refusal;  // refused: show it and stop
    bool askCreditLimit = false; // ask kCreditQuestion under kCreditTitle after creditText
    bool needsPassword = false;  // a Yes must pass the edit/delete password too
    QString creditText;          // the credit-limit text (a refusal carries it too)

    bool mayGoOn() const { return refusal.ok() && !askCreditLimit; }
};

// The date moved into the open year and the due date from the due days, as the save stores them.
void normaliseDates(SalesSave::Document& doc, const QDate& yearFrom, const QDate& yearTo);

// The checks on cnYear (challan, batches, balance) and cnMaster (credit limit).
Result check(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const SalesSave::Document& doc,
             const SalesSave::Context& ctx);

// The party's balance on the date without this document's own current posting (an edited bill
// must not count twice), positive for a debit. With returnGoing, also without the posting of the
// return the saved bill names (the save removes it).
double balanceWithoutDocument(const QSqlDatabase& cnYear, qint64 partyId, const QDate& date, qint64 spId,
                              const SalesSave::Context& ctx, bool returnGoing = false);

} // namespace SalesSaveChecks
