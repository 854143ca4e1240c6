// The files and the voucher the excise purchase tests save: a supplier, the purchase account 3 and
// an account for each footer charge, two products, and a posting definition of kind 1 with the
// accounts asked for.
#pragma once

#include "DocumentPosting.h"
#include "EntryContext.h"
#include "TestDb.h"
#include "VariantProfile.h"

namespace ExcisePurchaseFixture {

inline constexpr qint64 kSupplier = 100;
inline constexpr qint64 kRice = 10;
inline constexpr qint64 kWheat = 11;

struct Files
{
    QSqlDatabase master, settings, year;
    Entry::Connections cn() const { return {year, master, settings}; }
};

// accounts: any of "disc", "vat", "sur", "tot" (a definition of kind 1 with those lines); "" none.
Files files(TestDb& t, const QStringList& accounts = {});

// The posting definition of the kind dated 1 April 2024 with the lines named in accounts, out of
// lines: a name with its ValType, STaxType and account.
void definition(const QSqlDatabase& settings, int docId, const QList<QPair<QString, QVariantList>>& lines,
                const QStringList& accounts);

// A line of the grid: product, quantity, rate, entry and page (amount and total worked out).
QStringList line(int srNo, qint64 prdId, double qty, double rate, const QString& entry, const QString& page);

// A voucher of the kind with the lines, numbered prefix/number, dated 10 May 2024, from the
// supplier (none for the opening stock), its footer worked out from the rates (Disc1, Disc2, VAT,
// surcharge, TOT).
Entry::ProfileDocument voucher(int docId, const QString& prefix, qint64 number,
                               const QList<QStringList>& lines, const QList<double>& rates = {});

// Saves through the profile's request and the engine's save, the supplier's settlement chosen by
// settle (none: adjusted automatically): the key, or 0 with the refusal text.
qint64 save(const Files& f, const Entry::ProfileDocument& doc, QString* refusal = nullptr,
            const Entry::Settle& settle = {});
// The same through the profile given (the excise invoice's).
qint64 saveAs(const Files& f, const Entry::Profile& p, const Entry::ProfileDocument& doc,
              QString* refusal = nullptr, const Entry::Settle& settle = {});

// Deletes through the profile's guard: the refusal text, "" when deleted.
QString remove(const Files& f, int docId, qint64 spId);

} // namespace ExcisePurchaseFixture
