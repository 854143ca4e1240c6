// The files and the invoice the excise trading invoice tests save: the purchase fixture's files with
// the sales account's customer and charges, entry E1/P1 of 10 Rice received on 10 May, and an
// invoice of lines sold out of the register's entries.
#pragma once

#include "DocumentPosting.h"
#include "ExcisePurchaseFixture.h"

namespace ExciseSaleFixture {

inline constexpr qint64 kSaleCustomer = 120;

// A line sold out of entry/page: quantity, rate, duty per unit (value and duty worked out).
QStringList saleLine(int srNo, qint64 prdId, double qty, double rate, const QString& entry,
                     const QString& page, double perUnit = 0);

// An invoice of the lines dated 20 May 2024 to the customer; rates of discount, VAT, freight and
// service charges; rounded: the net rounded to the rupee (the company's rule stands in).
Entry::ProfileDocument invoice(const QList<QStringList>& lines, const QList<double>& rates = {},
                               bool rounded = true, qint64 id = 0);

// The files of the purchase fixture with the sales account, a customer and a sales definition of
// kind 2 with the accounts named; entry E1/P1 of 10 Rice received on 10 May.
ExcisePurchaseFixture::Files saleFiles(TestDb& t, const QStringList& accounts = {});

// Saves through the profile's request and the engine's save, the party's settlement chosen by
// settle (none: adjusted automatically): the key, or 0 with the refusal text.
qint64 saveInvoice(const ExcisePurchaseFixture::Files& f, const Entry::ProfileDocument& doc,
                   QString* refusal = nullptr, const Entry::Settle& settle = {});

// Deletes the invoice through the engine's delete: true when deleted.
bool removeInvoice(const ExcisePurchaseFixture::Files& f, qint64 id);

} // namespace ExciseSaleFixture
