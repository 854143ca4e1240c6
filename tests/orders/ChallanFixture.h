// A company for the challan and goods received note tests: company 1, year 2 (2023-04-01 to
// 2024-03-31), the masters file M1.sdb and the year file T1_2.sdb. Party 100 "Ravi Traders"
// (group 4), 102 "Mehta Suppliers" (group 5). Units 901 "Nos", 902 "Kgs". Products 1 "Bolt" (B1,
// Nos), 3 "Nut" (N1, Kgs), 4 "Washer" (W1, Nos); Bolt opens the year with 10.
#pragma once

#include "ChallanStore.h"
#include "TestDb.h"

#include <QSqlDatabase>

namespace ChallanFixture {

inline constexpr qint64 kCustomer = 100;
inline constexpr qint64 kSupplier = 102;

struct Files
{
    QSqlDatabase master;
    QSqlDatabase year;

    Entry::Connections connections() const { return {year, master, QSqlDatabase()}; }
};

Files make(TestDb& t);
Entry::Context context();

// A line of the form's grid: product (code, name, key), quantity, unit (name, key), rate, and
// for the challans the amount, discount value and (frmDC) tax value and extra quantity; the
// figures as the grid holds them.
struct LineFigures
{
    const char* code;
    const char* name;
    qint64 prdId;
    const char* qty;
    const char* unit;
    qint64 unitId;
    const char* rate;
    const char* discValue = "";
    const char* taxValue = "";
    const char* qty4 = "";
};
QStringList line(int docId, const LineFigures& f);

// A new challan or note of the kind for the party, dated 2023-06-15, with its lines.
ChallanStore::Challan challan(int docId, const QString& prefix, qint64 number,
                              const QList<LineFigures>& lines);

// Bolt 2 x 12.50, Nut 1.5 x 40, Washer 3 x 5.
QList<LineFigures> threeLines();

// The rows of the five tables a save writes, by key, for comparing.
QString rowsOf(const QSqlDatabase& year);

} // namespace ChallanFixture
