/*
 * Keeps the Cenvat debit documents of one company and year in the year's database, each as an Ex1
 * row with a PLA row tied to it by Ex1Id. Saving and removing touch both tables inside one
 * transaction, so neither is committed without the other. An edit starts with load, whose mark
 * goes back into save or remove; there it is compared before anything is written. Database errors
 * raised inside those two come back as refusals, while the reading functions let them pass to the
 * caller.
 */
#include "DebitEntryStore.h"

#include "DocumentSave.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace DebitEntryStore {

namespace {

// The placeholders are bound by position, so their order must stay that of debitEntrySeries. A
// null prefix counts as a blank one, and case and outer spaces don't matter: "ab " and "AB" are
// one series.
const QString kSeries =
    QStringLiteral("NewId = ? and OldId = ? and ExDocId = ? and upper(trim(coalesce(ExDocPref, ''))) = ?");

db::Params debitEntrySeries(int companyId, int yearId, const QString& prefix)
{
    return {companyId, yearId, ExciseDuty::kCenvatDebit, prefix.trimmed().toUpper()};
}

// Both names are pasted into the SQL text, so pass fixed identifiers, never typed text. An empty
// table gives 1. Since the key is the highest plus one, deleting the last row frees its key for
// the next insert.
qint64 debitEntryNextKey(const QSqlDatabase& year, const QString& table, const QString& key)
{
    return db::scalar(year, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2").arg(key, table))
        .toLongLong();
}

QString debitEntryDay(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Only the first ten characters are read, so a stored time is dropped: "2024-04-01 00:00:00" gives
// 1 April 2024. Null or unreadable text gives an invalid date, which debitEntryDay turns back into
// a null string.
QDate debitEntryDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

Documents::Refusal debitEntryRefusal(const char* text, const char* focus)
{
    return Documents::Refusal::info(QString::fromLatin1(text), QStringLiteral("Validation message"),
                                    QString::fromLatin1(focus));
}

// A key clash gets its own refusal, apart from the other database errors, because keys are worked
// out as maximum plus one and two writers can arrive at the same one.
Documents::Refusal debitEntryFailure(const db::DbError& e, qint64 id)
{
    return db::isCollision(e) ? Entry::collision(id)
                              : Entry::saveFailure(e.description(), e.number(), e.source());
}

} // namespace

// Takes the prefix of the document with the lowest key, not the latest one; empty when the year
// has none.
QString defaultPrefix(const QSqlDatabase& year, int companyId, int yearId)
{
    return db::scalar(
               year,
               QStringLiteral("select ExDocPref from Ex1 where NewId = ? and OldId = ? and ExDocId = ? "
                              "order by Ex1Id limit 1"),
               {companyId, yearId, ExciseDuty::kCenvatDebit})
        .toString()
        .trimmed();
}

// Gaps are not filled: numbers 1, 2 and 5 give 6, and a series without documents gives 1.
qint64 nextNumber(const QSqlDatabase& year, int companyId, int yearId, const QString& prefix)
{
    return db::scalar(year, QStringLiteral("select coalesce(max(ExDocNo), 0) + 1 from Ex1 where ") + kSeries,
                      debitEntrySeries(companyId, yearId, prefix))
        .toLongLong();
}

// Returns 0 when no document has the number; among duplicates the lowest key wins.
qint64 find(const QSqlDatabase& year, int companyId, int yearId, const QString& prefix, qint64 number)
{
    db::Params p = debitEntrySeries(companyId, yearId, prefix);
    p << number;
    return db::scalar(year,
                      QStringLiteral("select Ex1Id from Ex1 where ") + kSeries +
                          QStringLiteral(" and ExDocNo = ? order by Ex1Id limit 1"),
                      p)
        .toLongLong();
}

std::optional<Loaded> load(const QSqlDatabase& year, int companyId, int yearId, qint64 ex1Id)
{
    Loaded l;
    // The mark is read ahead of the figures, so a change landing between the two reads leaves the
    // mark older than the figures, not newer.
    l.mark = StaleEdit::read(year, kTables, ex1Id);
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("select ExDocPref, ExDocNo, ExDocDate, FrDocPref, FrDocNo, ToDocPref, "
                                "ToDocNo, FrDate, ToDate, ExAmt, ETAmt, HEAmt from Ex1 "
                                "where Ex1Id = ? and ExDocId = ? and NewId = ? and OldId = ?"),
                 {ex1Id, ExciseDuty::kCenvatDebit, companyId, yearId});
    // A key that exists but belongs to another kind, company or year also ends here.
    if (!q.next())
        return std::nullopt;
    DebitEntry& e = l.entry;
    e.ex1Id = ex1Id;
    e.prefix = q.value(0).toString().trimmed();
    e.number = q.value(1).toLongLong();
    e.date = debitEntryDate(q.value(2));
    e.fromPrefix = q.value(3).toString();
    e.fromNumber = q.value(4).toLongLong();
    e.toPrefix = q.value(5).toString();
    e.toNumber = q.value(6).toLongLong();
    e.fromDate = debitEntryDate(q.value(7));
    e.toDate = debitEntryDate(q.value(8));
    e.cenvat = {q.value(9).toDouble(), q.value(10).toDouble(), q.value(11).toDouble()};
    QSqlQuery p = db::exec(year,
                           QStringLiteral("select DrAmtEX, DrAmtET, DrAmtHE from PLA where Ex1Id = ? "
                                          "order by PLAId limit 1"),
                           {ex1Id});
    // Without a PLA row the entry is still returned, its PLA amounts left at their defaults.
    if (p.next())
        e.pla = {p.value(0).toDouble(), p.value(1).toDouble(), p.value(2).toDouble()};
    return l;
}

// Stops at the first failing box and names it for the focus, so the order of the tests is the
// order in which the operator is sent to the boxes. The PLA amounts are not required.
Documents::Refusal check(const DebitEntry& e)
{
    if (e.number <= 0)
        return debitEntryRefusal("Please enter the document number.", "TxtDocNo");
    if (e.fromNumber == 0)
        return debitEntryRefusal("Please enter the From document number.", "txtFrDocNo");
    if (e.toNumber == 0)
        return debitEntryRefusal("Please enter the To document number.", "txtToDocNo");
    if (e.cenvat.excise == 0)
        return debitEntryRefusal("Please enter the Excise Duty.", "txtExcise");
    if (e.cenvat.educationCess == 0)
        return debitEntryRefusal("Please enter the Education Cess.", "txtEcess");
    if (e.cenvat.higherCess == 0)
        return debitEntryRefusal("Please enter the Secondary & Higher Secondary Education Cess.",
                                 "txtHecess");
    return Documents::Refusal::none();
}

// A key of zero or less means a new document. The result's key and number are filled only after
// the commit, so on a refusal they tell the caller nothing.
SaveResult save(const QSqlDatabase& year, const ::Entry::Context& ctx, const DebitEntry& e,
                const StaleEdit::Loaded& loaded)
{
    SaveResult r;
    const bool isNew = e.ex1Id <= 0;
    qint64 id = e.ex1Id;
    try {
        db::Transaction tx(year);
        qint64 number = e.number;
        if (isNew) {
            id = debitEntryNextKey(year, QStringLiteral("Ex1"), QStringLiteral("Ex1Id"));
            // The number may have been taken since it was proposed. If 12 is in use and the series
            // ends at 15, the document is saved as 16, and the caller must show the returned
            // number.
            if (find(year, ctx.companyId, ctx.yearId, e.prefix, number) > 0)
                number = nextNumber(year, ctx.companyId, ctx.yearId, e.prefix);
            db::exec(
                year,
                QStringLiteral("insert into Ex1 (Ex1Id, ExDocPref, ExDocNo, ExDocId) values (?, ?, ?, ?)"),
                {id, e.prefix, number, ExciseDuty::kCenvatDebit});
        } else {
            // Assigns and tests in one step; leaving here comes before the first write.
            if ((r.refusal = StaleEdit::refusal(year, kTables, loaded)))
                return r;
            // An edit never renumbers: the update below leaves prefix and number out, so the
            // stored number is reported whatever the entry holds.
            number = loaded.number;
        }
        // Runs for new and edited documents alike. It also gives a new row its company and year,
        // without which the series condition would not find it.
        db::exec(year,
                 QStringLiteral("update Ex1 set NewId = ?, OldId = ?, ExDocDate = ?, LocId = ?, CostId = 0, "
                                "ExSrNo = 0, ExTrnId = 0, ExActId = 0, ExPrdId = 0, ExQty = 0, ExUnitId = 0, "
                                "Rate = 0, AssVal = 0, ExRate = 0, ETRate = 0, HERate = 0, DocType = ?, "
                                "ExAmt = ?, ETAmt = ?, HEAmt = ?, IsPay = '', ExExt = '', FrDocPref = ?, "
                                "ToDocPref = ?, FrDocNo = ?, ToDocNo = ?, FrDate = ?, ToDate = ? "
                                "where Ex1Id = ?"),
                 {ctx.companyId, ctx.yearId, debitEntryDay(e.date), ctx.locId,
                  QString(ExciseDuty::kDebitSide), e.cenvat.excise, e.cenvat.educationCess,
                  e.cenvat.higherCess, e.fromPrefix, e.toPrefix, e.fromNumber, e.toNumber,
                  debitEntryDay(e.fromDate), debitEntryDay(e.toDate), id});
        // Picks the same row load reads, the lowest key, so the amounts shown are the ones
        // overwritten. A document without a PLA row gets one here, even on an edit.
        QVariant plaId = db::scalar(
            year, QStringLiteral("select PLAId from PLA where Ex1Id = ? order by PLAId limit 1"), {id});
        if (plaId.isNull()) {
            plaId = debitEntryNextKey(year, QStringLiteral("PLA"), QStringLiteral("PLAId"));
            db::exec(year, QStringLiteral("insert into PLA (PLAId, Ex1Id) values (?, ?)"), {plaId, id});
        }
        db::exec(
            year,
            QStringLiteral("update PLA set NewId = ?, OldId = ?, LocId = ?, CostId = 0, PLASrNo = 0, "
                           "File1Id = 0, PLADate = ?, DocType = ?, CrAmtEX = 0, CrAmtET = 0, CrAmtHE = 0, "
                           "DrAmtEX = ?, DrAmtET = ?, DrAmtHE = ?, FrDocPref = ?, ToDocPref = ?, "
                           "FrDocNo = ?, ToDocNo = ?, FrDate = ?, ToDate = ? where PLAId = ?"),
            {ctx.companyId, ctx.yearId, ctx.locId, debitEntryDay(e.date), QString(ExciseDuty::kDebitSide),
             e.pla.excise, e.pla.educationCess, e.pla.higherCess, e.fromPrefix.trimmed(),
             e.toPrefix.trimmed(), e.fromNumber, e.toNumber, debitEntryDay(e.fromDate),
             debitEntryDay(e.toDate), plaId});
        tx.commit();
        r.ex1Id = id;
        r.number = number;
    } catch (const db::DbError& err) {
        r.refusal = debitEntryFailure(err, id);
    }
    return r;
}

// The PLA row is found through the document's key, so it has to go in the same transaction or it
// would be left pointing at a deleted document.
Documents::Refusal remove(const QSqlDatabase& year, const StaleEdit::Loaded& loaded)
{
    try {
        db::Transaction tx(year);
        if (Documents::Refusal refused = StaleEdit::refusal(year, kTables, loaded))
            return refused;
        db::exec(year, QStringLiteral("delete from Ex1 where Ex1Id = ?"), {loaded.id});
        db::exec(year, QStringLiteral("delete from PLA where Ex1Id = ?"), {loaded.id});
        tx.commit();
    } catch (const db::DbError& e) {
        return debitEntryFailure(e, loaded.id);
    }
    return Documents::Refusal::none();
}

QList<DocumentSearch::Row> list(const QSqlDatabase& year, int companyId, int yearId)
{
    QList<DocumentSearch::Row> out;
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("select Ex1Id, ExDocPref, ExDocNo, ExDocDate from Ex1 where ExDocId = ? "
                                "and NewId = ? and OldId = ? order by Ex1Id"),
                 {ExciseDuty::kCenvatDebit, companyId, yearId});
    while (q.next()) {
        DocumentSearch::Row r;
        r.id = q.value(0).toLongLong();
        // The prefix and number are joined without a separator: "AB" and 12 show as "AB12".
        r.docNo = q.value(1).toString() + q.value(2).toString();
        r.date = debitEntryDate(q.value(3));
        out << r;
    }
    return out;
}

} // namespace DebitEntryStore
