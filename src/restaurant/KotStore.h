// Kitchen order tickets without a widget: the ticket as a value, its checks, its save with the
// table's occupation in one transaction, its delete, the numbers a table's open tickets carry,
// and the marks the KOT bill sets. KOT entry (frmKotEntry) and its search only show and collect;
// a document frame may later carry the same store.
//
// Records (year file): KOT1 one row per ticket, KOT2 its lines, TblTrn one row per occupation (a
// main table with up to four joined tables). Bill1Id/Bill2Id of a ticket or occupation: 0 = its
// general (Bill1Id) or Special (Bill2Id) items are still to be billed, -1 = it has none, above 0
// = the KOT bill (HotBill1.Bill1Id) that billed them. Special items are products of PrdType 5.
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

namespace KotStore {

inline constexpr int kSpecialType = 5; // PrdMst.PrdType of Special items

struct Line
{
    qint64 prdId = 0;
    double qty = 0;  // in the product's unit
    double rate = 0; // rupees per unit
};

struct Ticket
{
    qint64 kot1Id = 0; // 0: a new ticket
    qint64 kotNo = 0;
    QDate date;
    QString time; // "hh:mm", 24-hour clock
    int persons = 0;
    qint64 mainTblId = 0;           // TblMst.TblId of the main table
    std::array<qint64, 4> joined{}; // joined tables 1 to 4; 0 for none
    qint64 captainId = 0;           // CaptainMst.CaptainId; 0 for none
    QList<Line> lines;              // in grid order
};

struct Occupation
{
    qint64 tblTrnId = 0;
    std::array<qint64, 5> tables{}; // main table, then joined tables 1 to 4 (0 for none)
    QDate date;                     // when it was opened (the PC's date)
    QString time;                   // "hh:mm"
    int persons = 0;
    qint64 captainId = 0;
    qint64 bill1Id = 0;
    qint64 bill2Id = 0;
};

// The occupation that names the table as main or joined table; nothing when the table is free.
std::optional<Occupation> occupationOf(const QSqlDatabase& year, qint64 tblId);

// The number KOT entry proposes: the company and year's largest KotNo plus one (1 for none).
qint64 nextKotNo(const QSqlDatabase& year, int companyId, int yearId);

// True when an open ticket of the main table (other than exceptKot1Id) carries the number.
bool openNumberTaken(const QSqlDatabase& year, qint64 mainTblId, qint64 kotNo, qint64 exceptKot1Id = 0);

// The numbers of the main table's open tickets, in the order of their keys (the KOT search).
QList<qint64> openNumbers(const QSqlDatabase& year, qint64 mainTblId);

// The open ticket of the main table with that number, with its lines; nothing when there is none.
std::optional<Ticket> findOpen(const QSqlDatabase& year, qint64 mainTblId, qint64 kotNo);

// Bill1Id and Bill2Id of a ticket of these lines: Bill1Id 0 when a line is a general item (a
// product without a PrdMst row counts as one), else -1; Bill2Id 0 when a line is a Special item,
// else -1.
struct BillFlags
{
    qint64 bill1Id = -1;
    qint64 bill2Id = -1;
};
BillFlags billFlags(const QSqlDatabase& masters, const QList<Line>& lines);

// The checks before a save, in this order: every line's figures within the program's range, its
// amount above 0 and neither its quantity nor its rate below 0, at least one line, no
// joined table twice, no joined table equal to the main table, a ticket number other than 0.
// Focus names: "Fg" (with the row), "cmbTbl_0".."cmbTbl_3", "Text1_1".
Documents::Refusal validate(const Ticket& t);

struct SaveResult
{
    Documents::Refusal refusal; // refused: nothing was written
    qint64 kot1Id = 0;
    qint64 mainTblId = 0; // the main table the ticket was booked to
};

// Saves the ticket in one transaction on the year file: checks, then (new ticket) books it to the
// occupation that names its table, refuses a number an open ticket of that main table carries,
// writes KOT1 and its KOT2 lines (consecutive keys), and opens the occupation (date and time of
// `now`) when the main table is free; an edited ticket must still be open, keeps its number,
// replaces its lines and rewrites its main table's occupation. Throws db::DbError (rolled back).
SaveResult save(const QSqlDatabase& year, const QSqlDatabase& masters, Ticket t, int companyId, int yearId,
                const QDateTime& now);

// Deletes the ticket and its lines, and its main table's occupation once no ticket of that table
// is left to bill; all in one transaction. Throws db::DbError (rolled back).
void remove(const QSqlDatabase& year, qint64 kot1Id);

// A captain found by code or by name (compared trimmed and in upper case); an empty code is never
// found.
struct Captain
{
    qint64 id = 0;
    QString code;
    QString name;
};
std::optional<Captain> captainByCode(const QSqlDatabase& masters, const QString& code);
std::optional<Captain> captainByName(const QSqlDatabase& masters, const QString& name);
std::optional<Captain> captainById(const QSqlDatabase& masters, qint64 id);
// The captains' names in name order.
QStringList captainNames(const QSqlDatabase& masters);

// What the KOT bill marks once it has saved bill1Id for the main table: every ticket of the table
// still to be billed, general and Special items alike (one bill carries both), and the occupation,
// which then ends. Runs inside the caller's transaction when one is open. Throws db::DbError.
void billTable(const QSqlDatabase& year, qint64 mainTblId, qint64 bill1Id);

} // namespace KotStore
