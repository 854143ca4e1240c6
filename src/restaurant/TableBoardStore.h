// The table status board without a widget: the engaged tables with their section, since when and
// the tables joined to them, the KOT bills not yet marked paid, the table a typed number names,
// and marking a bill paid. Tables and sections are read from the masters file, occupations and
// bills from the year file.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace TableBoardStore {

struct EngagedRow
{
    QString section; // SecMst.SecName; "" when the table has no section
    qint64 tblNo = 0;
    QString status;   // "Engaged since hh:mm"
    QString joinedTo; // the other tables of its occupation ("5,7"), or "Self"
    qint64 tblId = 0;
};

// One row per engaged table, tables in the order of their section and number.
QList<EngagedRow> engagedRows(const QSqlDatabase& masters, const QSqlDatabase& year);

// True when the masters file has no table at all (the board's list is then disabled).
bool noTables(const QSqlDatabase& masters);

// The TblId of the table with that number; nothing when no table has it.
std::optional<qint64> tableIdOfNumber(const QSqlDatabase& masters, qint64 tblNo);
// The number of a table; 0 when it is gone.
qint64 tableNumberOf(const QSqlDatabase& masters, qint64 tblId);

// The numbers of the free tables other than exceptTblId, in the order they are stored: what the
// join lists of a new ticket offer.
QList<qint64> freeTableNumbers(const QSqlDatabase& masters, const QSqlDatabase& year, qint64 exceptTblId);

struct UnpaidBill
{
    qint64 tblNo = 0;
    QString billNo; // BillPrefix followed by BillNo, trimmed
    double netAmt = 0;
    qint64 bill1Id = 0;
};

// KOT bills of the company and year whose paid mark (first character of HotBill1Ext1) is "0".
QList<UnpaidBill> unpaidBills(const QSqlDatabase& masters, const QSqlDatabase& year, int companyId,
                              int yearId);

// True when a bill for the table's occupation waits for its payment mark.
bool billPending(const QSqlDatabase& year, qint64 tblId);

// True when an occupation still has items to bill (the board's Close refuses then).
bool hasUnbilledOccupation(const QSqlDatabase& year);

// Sets the bill's paid mark to "1", keeping the rest of its status text, in one transaction.
void markBillPaid(const QSqlDatabase& year, qint64 bill1Id);

} // namespace TableBoardStore
