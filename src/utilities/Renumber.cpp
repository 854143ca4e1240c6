/*
 * Gives the documents or vouchers of the chosen kinds new consecutive numbers and a new prefix, in
 * date order, and carries both to the voucher, stock and bill-wise rows that belong to them. A
 * caller picks a kind from kinds, turns its codes into ids with docIds and can offer the prefixes
 * in use through prefixes. run then works in two steps inside one transaction: renumberPlan reads
 * every row to move with its new number, and renumberSet writes them. The plan must be complete
 * before the first write, because bill-wise rows are found by their old prefix and number.
 */
#include "Renumber.h"

#include "FormErrors.h"
#include "LeadingNumber.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <cmath>

namespace Renumber {
namespace {

// The module whose links name a document's own voucher and stock entry.
constexpr int kDocumentsModule = 2;

// One document or voucher with the rows that take its new number, all held by row id so that they
// can still be found after numbers change. An id of 0 or an empty list means there is no such row.
struct RenumberMove
{
    qint64 key = 0; // SPId, or File1Id for a voucher
    qint64 file1Id = 0;
    qint64 sf1Id = 0;
    QList<qint64> billItems;   // AgA1
    QList<qint64> settlements; // AgA2
    qint64 number = 0;
};

// Appends the ids to the parameters and returns a bracketed list with one mark for each. Marks
// bind by position, so the parameters of all earlier marks must already be in the list, and the
// text must follow those marks in the statement.
QString renumberInList(const QList<int>& ids, db::Params& params)
{
    for (int id : ids)
        params << id;
    return QStringLiteral("(") + db::marks(ids.size()) + QStringLiteral(")");
}

// Finds rows by kind, prefix and number, since they are not reached through the link table here.
// The prefix is compared trimmed and in capitals, with null taken as empty, so " a" finds rows
// stored as "A". The table name is put into the text because a name cannot be bound, and its key
// column must be that name followed by Id.
QList<qint64> renumberBillRows(const YearEnd::OpenYear& open, const QString& table, int docId,
                               const QString& prefix, qint64 number)
{
    QSqlQuery q =
        db::exec(open.year,
                 QStringLiteral("SELECT %1Id FROM %1 WHERE NewId = ? AND OldId = ? AND DocId = ? AND "
                                "upper(trim(coalesce(DocPref, ''))) = ? AND DocNo = ?")
                     .arg(table),
                 {open.companyId, open.yearId, docId, prefix.trimmed().toUpper(), number});
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

// Takes the prefix and number the document still has, not the new ones.
void renumberFindBillRows(const YearEnd::OpenYear& open, RenumberMove& m, int docId, const QString& prefix,
                          qint64 number)
{
    m.billItems = renumberBillRows(open, QStringLiteral("AgA1"), docId, prefix, number);
    m.settlements = renumberBillRows(open, QStringLiteral("AgA2"), docId, prefix, number);
}

// The document's own links: its stock entry, and its accounts voucher when that voucher is of the
// document's kind (a commission or other voucher keeps its number).
void renumberFindLinks(const YearEnd::OpenYear& open, RenumberMove& m, int docId)
{
    // The engine test sits in the join condition so that a stock entry's id is never matched to a
    // voucher that happens to have the same id. The left join keeps the stock rows, whose voucher
    // kind is then null.
    QSqlQuery q = db::exec(open.year,
                           QStringLiteral("SELECT m.EngnId, m.EngnFrTrnId, f.DocId FROM MdlsDefM m LEFT JOIN "
                                          "File1 f ON m.EngnId = 1 AND f.File1Id = m.EngnFrTrnId WHERE "
                                          "m.MdlFrTrnId = ? AND m.MdlId = ? AND m.EngnId IN (1, 2) "
                                          "ORDER BY m.MdlDefMId"),
                           {m.key, kDocumentsModule});
    while (q.next()) {
        // Engine 2 is the stock entry and engine 1 the accounts voucher. For each, the first
        // usable link in MdlDefMId order is kept and later ones are passed over. A link whose
        // voucher row is gone has a null kind and is skipped.
        if (q.value(0).toInt() == 2) {
            if (m.sf1Id == 0)
                m.sf1Id = q.value(1).toLongLong();
        } else if (m.file1Id == 0 && !q.value(2).isNull() && q.value(2).toInt() == docId) {
            m.file1Id = q.value(1).toLongLong();
        }
    }
}

// Takes the documents under the selected prefix together with those already under the new one, so
// both end as a single series without two documents sharing a number. With start 5, a kind with
// three documents gets 5, 6 and 7, and the next kind begins at 5 again. Documents of the same date
// follow their key order.
QList<RenumberMove> renumberPlan(const YearEnd::OpenYear& open, const Request& r, qint64 start)
{
    const bool documents = r.store == Store::Documents;
    const QString sql =
        documents
            ? QStringLiteral(
                  "SELECT SPId, coalesce(DocPref, ''), DocNo FROM SP WHERE NewId = ? AND OldId = ? "
                  "AND DocId = ? AND upper(trim(coalesce(DocPref, ''))) IN (?, ?) "
                  "ORDER BY DocDate, SPId")
            : QStringLiteral("SELECT File1Id, coalesce(DocPref, ''), DocNo FROM File1 WHERE NewId = ? AND "
                             "OldId = ? AND DocId = ? AND upper(trim(coalesce(DocPref, ''))) IN (?, ?) "
                             "ORDER BY DocDate, File1Id");
    QList<RenumberMove> plan;
    for (int docId : r.docIds) {
        qint64 number = start; // each kind of the list runs from the start number
        QSqlQuery q = db::exec(open.year, sql,
                               {open.companyId, open.yearId, docId, r.selectedPrefix.trimmed().toUpper(),
                                r.newPrefix.trimmed().toUpper()});
        while (q.next()) {
            RenumberMove m;
            m.key = q.value(0).toLongLong();
            m.number = number++;
            // A document's voucher is found through its links, while a voucher is itself the File1
            // row to write.
            if (documents)
                renumberFindLinks(open, m, docId);
            else
                m.file1Id = m.key;
            // Uses the prefix stored in this row, since the row may carry either of the two
            // prefixes asked for.
            renumberFindBillRows(open, m, docId, q.value(1).toString(), q.value(2).toLongLong());
            plan << m;
        }
    }
    return plan;
}

// The prefix column is a parameter because SF1 calls it DocPrefix and the other tables DocPref.
// Rows are addressed by id alone, and an empty key list writes nothing.
void renumberSet(const YearEnd::OpenYear& open, const QString& table, const QString& prefixColumn,
                 const QList<qint64>& keys, const QString& prefix, qint64 number)
{
    for (qint64 key : keys)
        db::exec(open.year,
                 QStringLiteral("UPDATE %1 SET %2 = ?, DocNo = ? WHERE %1Id = ?").arg(table, prefixColumn),
                 {prefix, number, key});
}

} // namespace

// The lists are built on first use and live as long as the program, so the returned reference
// stays valid. A kind may have two codes, such as PMNT and PVWP; each code's id is then numbered
// as a series of its own from the same start.
const QList<Kind>& kinds(Store store)
{
    static const QList<Kind> documents{
        {QStringLiteral("Sales Invoice"), Store::Documents, {QStringLiteral("SALE")}},
        {QStringLiteral("Purchase Voucher"), Store::Documents, {QStringLiteral("PURC")}},
        {QStringLiteral("Delivery Challan"), Store::Documents, {QStringLiteral("DLCH")}},
        {QStringLiteral("GRN"), Store::Documents, {QStringLiteral("MRNS")}},
        {QStringLiteral("Sales Return"), Store::Documents, {QStringLiteral("SLRT")}},
        {QStringLiteral("Purchase Return"), Store::Documents, {QStringLiteral("PRRT")}},
    };
    static const QList<Kind> vouchers{
        {QStringLiteral("Payment Voucher"),
         Store::Vouchers,
         {QStringLiteral("PMNT"), QStringLiteral("PVWP")}},
        {QStringLiteral("Receipt Voucher"),
         Store::Vouchers,
         {QStringLiteral("RCPT"), QStringLiteral("RVWP")}},
        {QStringLiteral("Cash Withdrawal"), Store::Vouchers, {QStringLiteral("CSWT")}},
        {QStringLiteral("Cash Deposit"), Store::Vouchers, {QStringLiteral("CSDP")}},
        {QStringLiteral("Debit Note"), Store::Vouchers, {QStringLiteral("DRNT"), QStringLiteral("DNWP")}},
        {QStringLiteral("Credit Note"), Store::Vouchers, {QStringLiteral("CRNT"), QStringLiteral("CNWP")}},
        {QStringLiteral("Journal Voucher"),
         Store::Vouchers,
         {QStringLiteral("JRVH"), QStringLiteral("JVWP")}},
    };
    return store == Store::Documents ? documents : vouchers;
}

// Codes are matched trimmed and in capitals. A code the catalogue does not hold adds no id, and
// the ids come in their own order, not that of the codes.
QList<int> docIds(const QSqlDatabase& catalogue, const QStringList& codes)
{
    db::Params params;
    for (const QString& c : codes)
        params << c.trimmed().toUpper();
    QSqlQuery q = db::exec(catalogue,
                           QStringLiteral("SELECT DocId FROM DocIdDef WHERE upper(trim(DocType)) IN (") +
                               db::marks(codes.size()) + QStringLiteral(") ORDER BY DocId"),
                           params);
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    return ids;
}

// Lists the prefixes as stored, with null shown as an empty text. "A" and "a" can therefore both
// appear, although renumbering treats them as one prefix.
QStringList prefixes(const YearEnd::OpenYear& open, Store store, const QList<int>& ids)
{
    if (ids.isEmpty())
        return {};
    db::Params params{open.companyId, open.yearId};
    const QString table = store == Store::Documents ? QStringLiteral("SP") : QStringLiteral("File1");
    QSqlQuery q = db::exec(open.year,
                           QStringLiteral("SELECT DISTINCT coalesce(DocPref, '') FROM %1 WHERE NewId = ? AND "
                                          "OldId = ? AND DocId IN ")
                                   .arg(table) +
                               renumberInList(ids, params) + QStringLiteral(" ORDER BY 1"),
                           params);
    QStringList list;
    while (q.next())
        list << q.value(0).toString();
    return list;
}

// Reports its outcome in the result: noStart when nothing was tried, done with a count after the
// commit, or an error text when a database step threw.
Result run(const YearEnd::OpenYear& open, const Request& request)
{
    Result result;
    const double typed = NumberText::leadingNumber(request.startText);
    // The fraction is dropped before the test: 12.7 starts at 12, while 0.9 becomes 0 and is
    // refused.
    const qint64 start = qint64(std::trunc(typed));
    if (start <= 0) {
        result.noStart = true;
        return result;
    }
    try {
        db::Transaction tx(open.year);
        const QList<RenumberMove> plan = renumberPlan(open, request, start);
        // Every row to move is found before any is written, so a number one series gives up is
        // never mistaken for the other series' number it is about to take.
        for (const RenumberMove& m : plan) {
            // Written exactly as given; trimming and capitals serve only to match existing rows.
            const QString& prefix = request.newPrefix;
            if (m.file1Id > 0)
                renumberSet(open, QStringLiteral("File1"), QStringLiteral("DocPref"), {m.file1Id}, prefix,
                            m.number);
            if (m.sf1Id > 0)
                renumberSet(open, QStringLiteral("SF1"), QStringLiteral("DocPrefix"), {m.sf1Id}, prefix,
                            m.number);
            // For vouchers the key is a File1 id, already written above. Using it here would
            // change an unrelated document with the same id.
            if (request.store == Store::Documents)
                renumberSet(open, QStringLiteral("SP"), QStringLiteral("DocPref"), {m.key}, prefix, m.number);
            renumberSet(open, QStringLiteral("AgA1"), QStringLiteral("DocPref"), m.billItems, prefix,
                        m.number);
            renumberSet(open, QStringLiteral("AgA2"), QStringLiteral("DocPref"), m.settlements, prefix,
                        m.number);
        }
        tx.commit();
        result.done = true;
        // Counts documents or vouchers, not the linked rows written with them. An empty plan still
        // ends as done, with 0.
        result.count = int(plan.size());
    } catch (const std::exception& e) {
        // Reached before the commit when a read or write throws, so done stays unset.
        result.error = FormErrors::describe(e);
    }
    return result;
}

} // namespace Renumber
