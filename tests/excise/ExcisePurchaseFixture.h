// The files and the voucher the excise purchase tests save: a supplier, the purchase account 3 and
// an account for each footer charge, two products, and a posting definition of kind 1 with the
// accounts asked for.
#pragma once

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

// A line of the grid: product, quantity, rate, entry and page (amount and total worked out).
QStringList line(int srNo, qint64 prdId, double qty, double rate, const QString& entry, const QString& page);

// A voucher of the kind with the lines, numbered prefix/number, dated 10 May 2024, from the
// supplier (none for the opening stock), its footer worked out from the rates (Disc1, Disc2, VAT,
// surcharge, TOT).
Entry::ProfileDocument voucher(int docId, const QString& prefix, qint64 number,
                               const QList<QStringList>& lines, const QList<double>& rates = {});

// Saves through the profile's request and the engine's save: the key, or 0 with the refusal text.
qint64 save(const Files& f, const Entry::ProfileDocument& doc, QString* refusal = nullptr);

// Deletes through the profile's guard: the refusal text, "" when deleted.
QString remove(const Files& f, int docId, qint64 spId);

} // namespace ExcisePurchaseFixture
