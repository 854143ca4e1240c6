// A company for the patti tests: company 1, year 2 (2024-04-01 to 2025-03-31), the masters file
// M1.sdb, settings X1.sdb and year file T1_2.sdb. Vendor 41 "Shyam Onion Co" (group 4, code
// SHY); accounts 201 "Commission" (group 20), 202 "Hamali" (21), 203 "Kiraya" (21), 208 "Advances"
// (22). Unit 901 "Kgs". Products 10 "Onion" (ON, rate factor 100), 11 "Potato" (PO, none).
#pragma once

#include "PattiStore.h"
#include "TestDb.h"

namespace PattiFixture {

inline constexpr qint64 kVendor = 41;

struct Files
{
    QSqlDatabase master;
    QSqlDatabase settings;
    QSqlDatabase year;

    Entry::Connections connections() const { return {year, master, settings}; }
};

Files make(TestDb& t);
Entry::Context context();

// The posting definition of kind 220 dated isoDate, with the accounts of the ValTypes given.
void definition(const Files& f, const QString& isoDate, const QList<QPair<int, qint64>>& accounts);

// A grid line: product (code, name, key), pack, qty, unit, rate and amount as the grid shows
// them, and the rate factor.
QStringList line(qint64 prdId, const QString& qty, const QString& rate, const QString& amount,
                 const QString& factor = QStringLiteral("0"));

// A new patti of vendor 41 dated 2024-05-10: lines 3000.00 and 1000.00, commission 2.5 %,
// hamali 40, advance 500.
PattiStore::Patti patti(const QString& prefix = QStringLiteral("P"), qint64 number = 1);

// The voucher and link rows of the year file, for comparing: File1 (key, kind, prefix, number,
// account, group, side, amount), File2 (voucher, kind, account, group, side, amount) and
// MdlsDefM (module, patti, engine, voucher).
QString postingRows(const QSqlDatabase& year);

} // namespace PattiFixture
