/*
 * Stores kitchen tickets in KOT1 and KOT2 and keeps the matching TblTrn row, which marks a table
 * as engaged, in step with them. save runs validate, works out the billing marks with billFlags,
 * and then does its lookups and writes in one transaction; remove and billTable end an occupation
 * once nothing of its table is left to bill. The readers treat a ticket as open while both bill
 * ids are 0 or below. Tickets come from the year connection, products and captains from the
 * masters connection, and no state is kept between calls.
 */
#include "KotStore.h"

#include "AmountRange.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace KotStore {

namespace {

const QString kKotTitle = QStringLiteral("Validation Message");

// The largest key plus one, read on the saving connection (inside its transaction).
qint64 kotNextKey(const QSqlDatabase& cn, const QString& table, const QString& column)
{
    // IFNULL turns the NULL that MAX gives for an empty table into 0, so the first key is 1; keys
    // 1, 2 and 7 give 8. Table and column are spliced in as text because a placeholder can not
    // stand for an identifier, so pass fixed names and not input.
    return db::scalar(cn, QStringLiteral("SELECT IFNULL(MAX(%1), 0) + 1 FROM %2").arg(column, table))
        .toLongLong();
}

// Reads the row the query stands on by position, so it depends on the column order of kKotColumns.
// The lines stay empty; findOpen adds them from KOT2.
Ticket kotTicketOf(const QSqlQuery& q)
{
    Ticket t;
    t.kot1Id = q.value(0).toLongLong();
    t.kotNo = q.value(1).toLongLong();
    // Keeps the yyyy-MM-dd part, so a stored value that also carries a time still parses. Text
    // that is no date gives a null QDate.
    t.date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
    t.time = q.value(3).toString();
    t.persons = q.value(4).toInt();
    t.mainTblId = q.value(5).toLongLong();
    // Values 6 to 9 are TblId2 to TblId5, so joined[0] is TblId2; the main table came from value
    // 5.
    for (int i = 0; i < 4; ++i)
        t.joined[i] = q.value(6 + i).toLongLong();
    t.captainId = q.value(10).toLongLong();
    return t;
}

// The order is a contract with kotTicketOf: a column added in the middle shifts the positions read
// there.
const char* const kKotColumns =
    "Kot1Id, KotNo, KotDate, KotTime, Persons, TblId1, TblId2, TblId3, TblId4, TblId5, CaptainId";

// Whether any ticket of the main table still has items to bill.
bool kotTableHasUnbilled(const QSqlDatabase& year, qint64 mainTblId)
{
    // Tests for exactly 0, so a mark of -1 does not hold the table: a ticket with 0 and -1 counts
    // as unbilled, one with 57 and -1 does not.
    return db::exists(year,
                      QStringLiteral("SELECT 1 FROM KOT1 WHERE TblId1 = ? AND (Bill1Id = 0 OR Bill2Id = 0)"),
                      {mainTblId});
}

} // namespace

// Finds the occupation from whichever of its tables is asked for; the caller learns the main table
// from tables[0].
std::optional<Occupation> occupationOf(const QSqlDatabase& year, qint64 tblId)
{
    // Unused joined places hold 0, so a search for 0 would match occupations that have nothing to
    // do with the question.
    if (tblId <= 0)
        return std::nullopt;
    // The same id is bound five times, once for each table column. Should several rows name the
    // table, the one with the lowest TblTrnId is taken.
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT TblTrnId, TblId1, TblId2, TblId3, TblId4, TblId5, tbldate1, "
                                "TblTime1, Persons, CaptainId, Bill1Id, Bill2Id FROM TblTrn "
                                "WHERE TblId1 = ? OR TblId2 = ? OR TblId3 = ? OR TblId4 = ? OR "
                                "TblId5 = ? ORDER BY TblTrnId"),
                 {tblId, tblId, tblId, tblId, tblId});
    if (!q.next())
        return std::nullopt;
    Occupation o;
    o.tblTrnId = q.value(0).toLongLong();
    for (int i = 0; i < 5; ++i)
        o.tables[i] = q.value(1 + i).toLongLong();
    o.date = QDate::fromString(q.value(6).toString().left(10), Qt::ISODate);
    o.time = q.value(7).toString();
    o.persons = q.value(8).toInt();
    o.captainId = q.value(9).toLongLong();
    o.bill1Id = q.value(10).toLongLong();
    o.bill2Id = q.value(11).toLongLong();
    return o;
}

// A proposal and no reservation: nothing is written, so two callers can be given the same number.
// NewId and OldId are the columns save fills with companyId and yearId.
qint64 nextKotNo(const QSqlDatabase& year, int companyId, int yearId)
{
    return db::scalar(
               year,
               QStringLiteral("SELECT IFNULL(MAX(KotNo), 0) + 1 FROM KOT1 WHERE NewId = ? AND OldId = ?"),
               {companyId, yearId})
        .toLongLong();
}

// The number is tested within one main table: an open 12 at table 3 blocks another 12 there but
// not at table 4, and a billed ticket gives its number free. With exceptKot1Id at 0 no ticket is
// left out, since kotNextKey starts at 1.
bool openNumberTaken(const QSqlDatabase& year, qint64 mainTblId, qint64 kotNo, qint64 exceptKot1Id)
{
    return db::exists(year,
                      QStringLiteral("SELECT 1 FROM KOT1 WHERE KotNo = ? AND TblId1 = ? AND Bill1Id <= 0 AND "
                                     "Bill2Id <= 0 AND Kot1Id <> ?"),
                      {kotNo, mainTblId, exceptKot1Id});
}

QList<qint64> openNumbers(const QSqlDatabase& year, qint64 mainTblId)
{
    QList<qint64> numbers;
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT KotNo FROM KOT1 WHERE Bill1Id <= 0 AND Bill2Id <= 0 AND TblId1 = ? "
                                "ORDER BY Kot1Id"),
                 {mainTblId});
    while (q.next())
        numbers << q.value(0).toLongLong();
    return numbers;
}

// If two open tickets share table and number, the one with the lower key is returned.
std::optional<Ticket> findOpen(const QSqlDatabase& year, qint64 mainTblId, qint64 kotNo)
{
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT %1 FROM KOT1 WHERE KotNo = ? AND TblId1 = ? AND Bill1Id <= 0 AND "
                                "Bill2Id <= 0 ORDER BY Kot1Id")
                     .arg(QLatin1StringView(kKotColumns)),
                 {kotNo, mainTblId});
    if (!q.next())
        return std::nullopt;
    Ticket t = kotTicketOf(q);
    // Kot2Id order gives back the order of the lines as entered, because save numbers them one
    // after the other.
    QSqlQuery lines =
        db::exec(year, QStringLiteral("SELECT PrdId, Qty, Rate FROM KOT2 WHERE Kot1Id = ? ORDER BY Kot2Id"),
                 {t.kot1Id});
    while (lines.next())
        t.lines.append({lines.value(0).toLongLong(), lines.value(1).toDouble(), lines.value(2).toDouble()});
    return t;
}

// Both marks start at -1 and a line can only turn one of them to 0. A Special and a general line
// give 0 and 0; Special lines alone give -1 and 0. An empty list would give -1 twice, but save has
// refused that in validate before it calls this.
BillFlags billFlags(const QSqlDatabase& masters, const QList<Line>& lines)
{
    BillFlags f;
    for (const Line& l : lines) {
        const QVariant type =
            db::scalar(masters, QStringLiteral("SELECT PrdType FROM PrdMst WHERE PrdId = ?"), {l.prdId});
        // A missing product or a NULL type falls to the general side, so its line still waits for
        // a bill instead of being marked as nothing to bill.
        if (type.isValid() && !type.isNull() && type.toInt() == kSpecialType)
            f.bill2Id = 0;
        else
            f.bill1Id = 0;
    }
    return f;
}

// Returns the first refusal met, so the order of the checks decides which message the operator
// sees; an empty Refusal means the ticket passed.
Documents::Refusal validate(const Ticket& t)
{
    for (int i = 0; i < t.lines.size(); ++i) {
        const Line& l = t.lines.at(i);
        // Every figure the line stores within the program's range, and a number.
        const QString line = QStringLiteral("line %1").arg(i + 1);
        // The product is tested beside its factors because two figures within the range can
        // multiply to one outside it. The refusal that comes back is then given the grid and the
        // row, so that the form can go to the line.
        if (Documents::Refusal r =
                AmountRange::refusal({{line, l.qty}, {line, l.rate}, {line, l.qty * l.rate}})) {
            r.focus = QStringLiteral("Fg");
            r.row = i;
            return r;
        }
        // Must follow the range check: a NaN compares false with <= 0 and would slip through here.
        // Quantity 2 at rate -5 makes -10 and is stopped here, while -2 at -5 makes 10 and goes on
        // to the sign check.
        if (l.qty * l.rate <= 0)
            return Documents::Refusal::info(QStringLiteral("Amount should not be zero."), kKotTitle,
                                            QStringLiteral("Fg"), i);
        // A negative quantity times a negative rate makes an amount above zero of a line worth less
        // than nothing.
        if (l.qty < 0 || l.rate < 0)
            return Documents::Refusal::info(l.qty < 0 ? QStringLiteral("Quantity can not be negative.")
                                                      : QStringLiteral("Rate can not be negative."),
                                            kKotTitle, QStringLiteral("Fg"), i);
    }
    if (t.lines.isEmpty())
        return Documents::Refusal::info(QStringLiteral("There should be at least one product!"), kKotTitle,
                                        QStringLiteral("Fg"), 0);
    const QString repeated = QStringLiteral("Table Numbers can not be repeated.");
    // Compares each pair once and skips 0, which means no table. With joined tables 7, 0, 7, 0 the
    // pair 0 and 2 matches and the focus goes to cmbTbl_0, the first of the two.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (t.joined[a] > 0 && t.joined[a] == t.joined[b])
                return Documents::Refusal::info(repeated, kKotTitle, QStringLiteral("cmbTbl_%1").arg(a));
    for (int a = 0; a < 4; ++a)
        if (t.joined[a] > 0 && t.joined[a] == t.mainTblId)
            return Documents::Refusal::info(repeated, kKotTitle, QStringLiteral("cmbTbl_%1").arg(a));
    if (t.kotNo == 0)
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                        QStringLiteral("Enter proper KotNo!"), kKotTitle,
                                        QStringLiteral("Text1_1"));
    return {};
}

// The ticket is taken by value because its tables and key are rewritten on the way; callers must
// read the key and the main table from the result and not from their own copy.
SaveResult save(const QSqlDatabase& year, const QSqlDatabase& masters, Ticket t, int companyId, int yearId,
                const QDateTime& now)
{
    SaveResult result;
    result.refusal = validate(t);
    if (result.refusal)
        return result;
    // Read from the masters before the transaction on the year file begins, so those lookups do
    // not lengthen it.
    const BillFlags flags = billFlags(masters, t.lines);

    // Both refusals below return before the first write of their branch, so a refused ticket
    // leaves no half-written rows.
    db::Transaction tx(year);
    const bool adding = t.kot1Id <= 0;
    std::optional<Occupation> occupation = occupationOf(year, t.mainTblId);
    if (adding) {
        // A new ticket for an engaged table goes to that occupation's main table and its joined tables,
        // whichever of its tables was chosen, and whatever another PC engaged meanwhile.
        if (occupation) {
            // With tables 3 and 4 engaged together, a ticket typed for table 4 is booked to main
            // table 3 with 4 as its first joined table; joined tables typed on the ticket are
            // replaced.
            t.mainTblId = occupation->tables[0];
            for (int i = 0; i < 4; ++i)
                t.joined[i] = occupation->tables[i + 1];
        }
        // Has to come after the move to the occupation's main table, since the number must be free
        // at the table the ticket ends up on.
        if (openNumberTaken(year, t.mainTblId, t.kotNo)) {
            result.refusal =
                Documents::Refusal::info(QStringLiteral("This KOT No. already exist"),
                                         QStringLiteral("KOT Validation Message"), QStringLiteral("Text1_1"));
            return result;
        }
        t.kot1Id = kotNextKey(year, QStringLiteral("KOT1"), QStringLiteral("Kot1Id"));
        // Writes just what an edit leaves alone: key, company, year and number. The UPDATE below
        // fills in the rest for new and edited tickets alike.
        db::exec(year,
                 QStringLiteral(
                     "INSERT INTO KOT1 (Kot1Id, NewId, OldId, KotPrefix, KotNo) VALUES (?, ?, ?, '', ?)"),
                 {t.kot1Id, companyId, yearId, t.kotNo});
    } else {
        // Another PC may have billed or deleted the ticket since it was loaded.
        if (!db::exists(
                year, QStringLiteral("SELECT 1 FROM KOT1 WHERE Kot1Id = ? AND Bill1Id <= 0 AND Bill2Id <= 0"),
                {t.kot1Id})) {
            result.refusal = Documents::Refusal::info(
                QString(db::kCollisionMessage), QStringLiteral("Help message - Save bill after some time"));
            return result;
        }
        // The old lines are dropped and written anew, so lines removed, added or moved in the grid
        // need no comparison, but they get new Kot2Id values.
        db::exec(year, QStringLiteral("DELETE FROM KOT2 WHERE Kot1Id = ?"), {t.kot1Id});
    }
    db::exec(year,
             QStringLiteral(
                 "UPDATE KOT1 SET KotDate = ?, KotTime = ?, Persons = ?, TblId1 = ?, TblId2 = ?, TblId3 = ?, "
                 "TblId4 = ?, TblId5 = ?, Bill1Id = ?, Bill2Id = ?, CaptainId = ?, KotPrefix = '' "
                 "WHERE Kot1Id = ?"),
             {t.date.toString(Qt::ISODate), t.time, t.persons, t.mainTblId, t.joined[0], t.joined[1],
              t.joined[2], t.joined[3], flags.bill1Id, flags.bill2Id, t.captainId, t.kot1Id});
    // The key is read again for each line because the previous insert raised the maximum: with 40
    // as the largest, three lines get 41, 42 and 43.
    for (const Line& l : t.lines) {
        db::exec(year,
                 QStringLiteral("INSERT INTO KOT2 (Kot2Id, Kot1Id, PrdId, Qty, Rate) VALUES (?, ?, ?, ?, ?)"),
                 {kotNextKey(year, QStringLiteral("KOT2"), QStringLiteral("Kot2Id")), t.kot1Id, l.prdId,
                  l.qty, l.rate});
    }

    // The values stand in the order of the placeholders in sets; the row's key is appended last
    // for the WHERE clause. Change both together.
    const db::Params fromTicket{t.persons,   t.captainId, t.mainTblId,   t.joined[0],  t.joined[1],
                                t.joined[2], t.joined[3], flags.bill1Id, flags.bill2Id};
    const QString sets =
        QStringLiteral("Persons = ?, CaptainId = ?, TblId1 = ?, TblId2 = ?, TblId3 = ?, TblId4 = ?, "
                       "TblId5 = ?, Bill1Id = ?, Bill2Id = ?");
    // A new ticket at a free table opens the occupation, an edited one rewrites it, and a new one
    // at an engaged table leaves TblTrn as it is.
    if (adding && !occupation) {
        const qint64 id = kotNextKey(year, QStringLiteral("TblTrn"), QStringLiteral("TblTrnId"));
        db::exec(year, QStringLiteral("INSERT INTO TblTrn (TblTrnId, tbldate1, TblTime1) VALUES (?, ?, ?)"),
                 {id, now.date().toString(Qt::ISODate), now.time().toString(QStringLiteral("hh:mm"))});
        db::exec(year, QStringLiteral("UPDATE TblTrn SET %1 WHERE TblTrnId = ?").arg(sets),
                 fromTicket + db::Params{id});
    } else if (!adding) {
        // MIN over no rows still returns a row, holding NULL, hence the test for null: without an
        // occupation under this main table nothing is updated.
        const QVariant id = db::scalar(
            year, QStringLiteral("SELECT MIN(TblTrnId) FROM TblTrn WHERE TblId1 = ?"), {t.mainTblId});
        if (id.isValid() && !id.isNull())
            db::exec(year, QStringLiteral("UPDATE TblTrn SET %1 WHERE TblTrnId = ?").arg(sets),
                     fromTicket + db::Params{id});
    }
    tx.commit();
    result.kot1Id = t.kot1Id;
    result.mainTblId = t.mainTblId;
    return result;
}

void remove(const QSqlDatabase& year, qint64 kot1Id)
{
    db::Transaction tx(year);
    // Read before the deletes, which take the row away. An unknown key yields 0, and the
    // occupation is then left alone.
    const qint64 mainTblId =
        db::scalar(year, QStringLiteral("SELECT TblId1 FROM KOT1 WHERE Kot1Id = ?"), {kot1Id}).toLongLong();
    db::exec(year, QStringLiteral("DELETE FROM KOT2 WHERE Kot1Id = ?"), {kot1Id});
    db::exec(year, QStringLiteral("DELETE FROM KOT1 WHERE Kot1Id = ?"), {kot1Id});
    // Asked after the ticket is gone, so its own marks no longer count; another ticket of the
    // table with a 0 mark keeps the occupation.
    if (mainTblId > 0 && !kotTableHasUnbilled(year, mainTblId))
        db::exec(year, QStringLiteral("DELETE FROM TblTrn WHERE TblId1 = ?"), {mainTblId});
    tx.commit();
}

namespace {

// The condition is pasted into the SQL and must hold exactly one placeholder for value; callers
// pass fixed text. Among equal codes or names the lowest CaptainId wins.
std::optional<Captain> kotCaptainWhere(const QSqlDatabase& masters, const QString& condition,
                                       const QVariant& value)
{
    QSqlQuery q = db::exec(
        masters,
        QStringLiteral("SELECT CaptainId, CapCode, CapName FROM CaptainMst WHERE %1 ORDER BY CaptainId")
            .arg(condition),
        {value});
    if (!q.next())
        return std::nullopt;
    return Captain{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

} // namespace

std::optional<Captain> captainByCode(const QSqlDatabase& masters, const QString& code)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    // Both sides are trimmed and raised to upper case, so " ab1 " finds a stored "Ab1".
    return kotCaptainWhere(masters, QStringLiteral("UPPER(TRIM(CapCode)) = ?"), code.trimmed().toUpper());
}

std::optional<Captain> captainByName(const QSqlDatabase& masters, const QString& name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return kotCaptainWhere(masters, QStringLiteral("UPPER(TRIM(CapName)) = ?"), name.trimmed().toUpper());
}

std::optional<Captain> captainById(const QSqlDatabase& masters, qint64 id)
{
    return kotCaptainWhere(masters, QStringLiteral("CaptainId = ?"), id);
}

QStringList captainNames(const QSqlDatabase& masters)
{
    QStringList names;
    QSqlQuery q = db::exec(masters, QStringLiteral("SELECT CapName FROM CaptainMst ORDER BY CapName"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Needs a bill1Id other than 0: with 0 the marks would stay unbilled and the occupation would not
// end.
void billTable(const QSqlDatabase& year, qint64 mainTblId, qint64 bill1Id)
{
    db::Transaction tx(year);
    // Just the 0 marks are replaced, so -1 and earlier bills survive: for bill 57 a ticket with 0
    // and -1 becomes 57 and -1, one with 0 and 0 becomes 57 twice.
    db::exec(year, QStringLiteral("UPDATE KOT1 SET Bill1Id = ? WHERE TblId1 = ? AND Bill1Id = 0"),
             {bill1Id, mainTblId});
    db::exec(year, QStringLiteral("UPDATE KOT1 SET Bill2Id = ? WHERE TblId1 = ? AND Bill2Id = 0"),
             {bill1Id, mainTblId});
    db::exec(year, QStringLiteral("UPDATE TblTrn SET Bill1Id = ? WHERE TblId1 = ? AND Bill1Id = 0"),
             {bill1Id, mainTblId});
    db::exec(year, QStringLiteral("UPDATE TblTrn SET Bill2Id = ? WHERE TblId1 = ? AND Bill2Id = 0"),
             {bill1Id, mainTblId});
    // Must follow the two TblTrn updates, which turn the remaining 0 marks into the bill's id;
    // before them the row would not match.
    db::exec(year, QStringLiteral("DELETE FROM TblTrn WHERE TblId1 = ? AND Bill1Id <> 0 AND Bill2Id <> 0"),
             {mainTblId});
    tx.commit();
}

} // namespace KotStore
