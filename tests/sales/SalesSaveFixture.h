// A small company for the sales save's tests: masters with a party (100, Sundry Debtors), a
// second party (101), a salesman (200), a discount account (40) and a VAT account (41); the
// posting definitions of invoices and returns from 1 Apr 2024 (discount to 40, VAT kind "1" to
// 41); a year 2 of company 1 from 1 Apr 2024 to 31 Mar 2025. Lines are built as the grid holds
// them: texts by column number.
#pragma once

#include "SalesSave.h"
#include "SalesSaveStore.h"
#include "TestDb.h"

#include <QStringList>

namespace SalesSaveFixture {

inline constexpr qint64 kParty = 100;
inline constexpr qint64 kOtherParty = 101;
inline constexpr qint64 kSalesman = 200;
inline constexpr qint64 kDiscountAccount = 40;
inline constexpr qint64 kTaxAccount = 41;
inline constexpr qint64 kProduct = 10;
inline constexpr qint64 kOtherProduct = 11;

struct Files
{
    QSqlDatabase master, settings, year;
    SalesSaveStore::Connections connections() const { return {year, master, settings}; }
};

Files make(TestDb& t);

SalesSave::Context context();

// A line: serial, product, quantity, rate; the amount is quantity × rate.
QStringList line(int srNo, qint64 prdId, double qty, double rate);
// A cell set as the grid writes it.
void set(QStringList& line, int col, double value);

// An invoice of the party dated 10 May 2024 numbered "A" 1, no lines.
SalesSave::Document invoice();

// An invoice of the party numbered "A" docNo on the date, with batches in use, whose one line
// takes qty at 10.00 from the batch (a PrdEnt id).
SalesSave::Document batchInvoice(qint64 docNo, const QDate& date, double qty, qint64 batch);

// A document with one line of 10 × 150.01 = 1500.10, footer discount 150.00 and VAT 54.00 (kind
// "1", tax in the footer), rounded up by 0.90 to 1405.00.
SalesSave::Document roundedInvoice();

// A return attached to the bill: prefix "R", the number, the bill's date, one line of the product
// of qty × rate, gross and net that amount.
SalesSave::AttachedReturn returnOf(const SalesSave::Document& bill, qint64 docNo, double qty, double rate);

// Saves with the settlement left on account (no dialog); fails the test on a refusal.
SalesSaveStore::Result save(const Files& f, SalesSave::Document& doc);

// The File2 lines of a voucher as "kind|account|effect|amount" sorted by kind.
QString voucherLines(const QSqlDatabase& year, qint64 file1Id);
// The document's own accounts voucher (0 none).
qint64 voucherOf(const QSqlDatabase& year, qint64 spId);
int count(const QSqlDatabase& cn, const QString& table);

} // namespace SalesSaveFixture
