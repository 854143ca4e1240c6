/*
 * Answers the table board's questions from two databases: tables and sections come from the
 * masters, occupations and bills from the year. As these are separate connections, rows are
 * matched in memory by table id rather than by one SQL join. An occupation in TblTrn names up to
 * five tables in TblId1 to TblId5, with 0 for an unused place. A bill counts as unpaid while the
 * first character of HotBill1Ext1, leading blanks aside, is 0, and markBillPaid() writes a 1
 * there. Nothing is cached between calls.
 */
#include "TableBoardStore.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace TableBoardStore {

QList<EngagedRow> engagedRows(const QSqlDatabase& masters, const QSqlDatabase& year)
{
    struct BoardTable
    {
        qint64 id;
        qint64 no;
        QString section;
    };
    QList<BoardTable> tables;
    QHash<qint64, qint64> numbers;
    // The LEFT JOIN keeps tables without a section, whose section text is then empty. The sorting
    // here is the order of the returned rows.
    QSqlQuery t =
        db::exec(masters, QStringLiteral("SELECT TblMst.TblId, TblMst.TblNo, SecMst.SecName FROM TblMst "
                                         "LEFT JOIN SecMst ON SecMst.SecId = TblMst.SecId "
                                         "ORDER BY TblMst.SecId, TblMst.TblNo, TblMst.TblId"));
    while (t.next()) {
        tables.append({t.value(0).toLongLong(), t.value(1).toLongLong(), t.value(2).toString()});
        numbers.insert(t.value(0).toLongLong(), t.value(1).toLongLong());
    }

    // Each table's first occupation (the board reads the five table columns by position).
    struct BoardOccupation
    {
        qint64 tables[5];
        QString time;
    };
    QHash<qint64, BoardOccupation> occupationOf;
    QSqlQuery o =
        db::exec(year, QStringLiteral("SELECT TblId1, TblId2, TblId3, TblId4, TblId5, TblTime1 FROM TblTrn "
                                      "ORDER BY TblTrnId"));
    while (o.next()) {
        BoardOccupation occ;
        for (int i = 0; i < 5; ++i)
            occ.tables[i] = o.value(i).toLongLong();
        occ.time = o.value(5).toString();
        // Rows come in TblTrnId order and a table already found is not replaced, so the lowest
        // TblTrnId wins when a table appears twice. Each table of a joined group gets its own copy
        // of the occupation.
        for (qint64 id : occ.tables)
            if (id > 0 && !occupationOf.contains(id))
                occupationOf.insert(id, occ);
    }

    QList<EngagedRow> rows;
    for (const BoardTable& table : tables) {
        const auto found = occupationOf.constFind(table.id);
        if (found == occupationOf.constEnd())
            continue;
        // Lists the numbers of the tables joined to this one. If ids 3 and 7 with numbers 12 and
        // 15 share an occupation, the row of table 12 shows "15" and that of table 15 shows "12".
        // An id missing from TblMst is left out, and a table alone shows "Self".
        QStringList others;
        for (qint64 id : found->tables)
            if (id != table.id && numbers.contains(id))
                others << QString::number(numbers.value(id));
        rows.append({table.section, table.no, QStringLiteral("Engaged since ") + found->time,
                     others.isEmpty() ? QStringLiteral("Self") : others.join(u','), table.id});
    }
    return rows;
}

bool noTables(const QSqlDatabase& masters)
{
    return !db::exists(masters, QStringLiteral("SELECT 1 FROM TblMst"));
}

// If two tables carry the same number, the one with the lower id is returned.
std::optional<qint64> tableIdOfNumber(const QSqlDatabase& masters, qint64 tblNo)
{
    const QVariant id = db::scalar(
        masters, QStringLiteral("SELECT TblId FROM TblMst WHERE TblNo = ? ORDER BY TblId"), {tblNo});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

// An unknown id gives 0, since an invalid QVariant converts to 0.
qint64 tableNumberOf(const QSqlDatabase& masters, qint64 tblId)
{
    return db::scalar(masters, QStringLiteral("SELECT TblNo FROM TblMst WHERE TblId = ?"), {tblId})
        .toLongLong();
}

// exceptTblId is left out even when that table is free. The numbers come in order of table id, not
// sorted by number.
QList<qint64> freeTableNumbers(const QSqlDatabase& masters, const QSqlDatabase& year, qint64 exceptTblId)
{
    QSet<qint64> engaged;
    QSqlQuery o = db::exec(year, QStringLiteral("SELECT TblId1, TblId2, TblId3, TblId4, TblId5 FROM TblTrn"));
    // Zeros from unused places enter the set too; they could hide only a table whose id is 0.
    while (o.next())
        for (int i = 0; i < 5; ++i)
            engaged.insert(o.value(i).toLongLong());
    QList<qint64> numbers;
    QSqlQuery t = db::exec(masters, QStringLiteral("SELECT TblId, TblNo FROM TblMst ORDER BY TblId"));
    while (t.next()) {
        const qint64 id = t.value(0).toLongLong();
        if (id != exceptTblId && !engaged.contains(id))
            numbers << t.value(1).toLongLong();
    }
    return numbers;
}

// IFNULL turns a missing flag into empty text, which is not '0', so such a bill is not listed as
// unpaid. The table shown is the bill's first, TblId1, and its number is looked up with one extra
// query for each bill.
QList<UnpaidBill> unpaidBills(const QSqlDatabase& masters, const QSqlDatabase& year, int companyId,
                              int yearId)
{
    QList<UnpaidBill> bills;
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT TblId1, BillPrefix, BillNo, NetAmt, Bill1Id FROM HotBill1 "
                                "WHERE NewId = ? AND OldId = ? AND BillType = '1' AND "
                                "substr(ltrim(IFNULL(HotBill1Ext1, '')), 1, 1) = '0' ORDER BY Bill1Id"),
                 {companyId, yearId});
    while (q.next()) {
        bills.append({tableNumberOf(masters, q.value(0).toLongLong()),
                      QString(q.value(1).toString() + q.value(2).toString()).trimmed(), q.value(3).toDouble(),
                      q.value(4).toLongLong()});
    }
    return bills;
}

// Uses the same unpaid test as unpaidBills(), so a change to the flag's form must be made in both.
bool billPending(const QSqlDatabase& year, qint64 tblId)
{
    return db::exists(year,
                      QStringLiteral("SELECT 1 FROM HotBill1 WHERE TblId1 = ? AND BillType = '1' AND "
                                     "substr(ltrim(IFNULL(HotBill1Ext1, '')), 1, 1) = '0'"),
                      {tblId});
}

// One of the two bill ids being 0 is enough for an occupation to count as unbilled. Rows with no
// first table are passed over.
bool hasUnbilledOccupation(const QSqlDatabase& year)
{
    return db::exists(
        year, QStringLiteral("SELECT 1 FROM TblTrn WHERE (Bill1Id = 0 OR Bill2Id = 0) AND TblId1 > 0"));
}

void markBillPaid(const QSqlDatabase& year, qint64 bill1Id)
{
    db::Transaction tx(year);
    const QString old =
        db::scalar(year, QStringLiteral("SELECT HotBill1Ext1 FROM HotBill1 WHERE Bill1Id = ?"), {bill1Id})
            .toString();
    // Replaces the first character and keeps the rest: "0XY" becomes "1XY". An empty or null flag
    // becomes "1", because mid(1) of empty text is empty.
    db::exec(year, QStringLiteral("UPDATE HotBill1 SET HotBill1Ext1 = ? WHERE Bill1Id = ?"),
             {QString(QStringLiteral("1") + old.mid(1)).trimmed(), bill1Id});
    tx.commit();
}

} // namespace TableBoardStore
