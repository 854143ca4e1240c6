// A small company for the purchase save's and load's tests: masters with a supplier (100, group 5),
// a purchase account (50), a discount account (40), a VAT input account (41), a CST input account (42) and
// the products Rice (10) and Wheat (11); the posting definitions of purchases and returns from 1 Apr 2024 as
// asked; a year 2 of company 1 from 1 Apr 2024 to 31 Mar 2025. Lines are built as the grid holds them: texts
// by column number.
#pragma once

#include "PurchaseGrid.h"
#include "PurchaseSave.h"
#include "TestDb.h"

#include <QSqlDatabase>
#include <QStringList>

#include <functional>

namespace PurchaseSaveFixture {

inline constexpr qint64 kSaveSupplier = 100;
inline constexpr qint64 kSavePurchaseAccount = 50;
inline constexpr qint64 kSaveDiscountAccount = 40;
inline constexpr qint64 kSaveTaxAccount = 41;
inline constexpr qint64 kSaveCstAccount = 42;
inline constexpr qint64 kSaveRice = 10;
inline constexpr qint64 kSaveWheat = 11;

struct PurchaseSaveFiles
{
    QSqlDatabase master, settings, year;
    Entry::Connections connections() const { return {year, master, settings}; }
};

// definitions: "" none, "disc" a discount account, "disc+tax" both (tax kind "1" on VAT Input 41,
// kind "2" on CST Input 42), for kinds 8 and 12.
PurchaseSaveFiles purchaseSaveFiles(TestDb& t, const QString& definitions);
Entry::Context purchaseSaveContext();
// A line as the grid holds it: serial, product, received quantity, rate, amount and total.
QStringList purchaseSaveLine(int srNo, qint64 prdId, double qty, double rate);
// A credit purchase PB 12 of 10 May 2024 from the supplier, bill INV-77 of 5 Apr 2008, one line of
// 10 × 100.00, net 1000.00; tax in the footer, free quantity in stock.
PurchaseSave::Document purchaseSaveDocument();
// A purchase of many lines with tax per product, each line line(i) (i from 1) put in a batch
// (exempted rate 2) with 1.00 tax of class "1" (odd lines) or "2" (even); the net is the caller's.
PurchaseSave::Document manyLinePurchase(int lines, const std::function<QStringList(int)>& line);
// Saves with the settlement left on account, counting the dialogs asked for.
PurchaseSave::Result purchaseSaveRun(const PurchaseSaveFiles& f, PurchaseSave::Document& doc,
                                     int* asked = nullptr);
// Columns of one row as "name=value" joined by "|"; "none" without a row.
QString purchaseSaveRow(const QSqlDatabase& cn, const QString& sql, const QVariantList& values);
// The document's File2 lines as "kind|account|effect|amount", by kind.
QString purchaseSaveVoucher(const QSqlDatabase& year, qint64 spId);
int purchaseSaveCount(const QSqlDatabase& cn, const char* table);

} // namespace PurchaseSaveFixture
