/*
 * Finds stock entries, vouchers and links that have lost their document or repeat an earlier
 * posting, and removes them through PostingRemoval. run() sends a check down one of two paths: one
 * reads the posting headers of the open company and year and judges each by its first link in
 * MdlsDefM, the other reads the links themselves, sorted so that repeats lie side by side. Both
 * paths read their whole list before deleting, then treat each item in a transaction block of its
 * own. Removals and failures go into one shared report, so a failed item does not hide the rest.
 */
#include "PostingChecks.h"

#include "FormErrors.h"
#include "PostingRemoval.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace PostingChecks {
namespace {

// The document kinds whose stock entries and vouchers the checks cover: the kinds a document
// posts. Vouchers typed directly, opening entries and restaurant bills are never touched.
const QString kStockKinds = QStringLiteral(
    "3, 4, 5, 7, 8, 9, 10, 11, 12, 78, 79, 88, 89, 94, 95, 125, 126, 127, 128, 129, 130, 131, 132, 133, 149, "
    "152, 156, 157, 158, 159, 166, 167, 168, 169, 171, 172, 173, 177, 178, 199, 220, 224, 225, 228, 229, "
    "257");
// Some kinds, such as 5, 8 and 224, stand in both lists: such a document can have a stock entry
// and a voucher, and each is judged by its own check.
const QString kAccountsKinds =
    QStringLiteral("1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 80, 81, 86, 87, 90, 91, 92, 93, 96, "
                   "97, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, "
                   "121, 122, 123, 124, 134, 135, 141, 142, 146, 148, 150, 151, 162, 163, 165, "
                   "170, 186, 210, 224, 225, 228, 229");

// The label is built while the row is read, because the report names the entry after its row has
// been deleted.
struct PostingEntry
{
    qint64 id = 0;
    QString label;
};

// What differs between the stock and the accounts side, so that one query and one loop serve both.
// The strings are pasted into SQL as table name, column names and a comma-separated list, so they
// must stay constants and never hold data.
struct CheckShape
{
    QString what; // "Stock entry"
    QString header, key, prefix, number, kinds;
    int engine = 0;
    bool unlinkedToo = false;
};

CheckShape postingCheckShape(Check check)
{
    const bool stock = check == Check::StockOfMissingDocuments || check == Check::StockWithoutDocuments;
    CheckShape s;
    // Set before the braces below because they replace the whole struct: the value is read back
    // from s while the new one is built, and would otherwise fall to false.
    s.unlinkedToo = check == Check::StockWithoutDocuments || check == Check::AccountsWithoutDocuments;
    if (stock)
        s = {QStringLiteral("Stock entry"), QStringLiteral("SF1"),
             QStringLiteral("SF1Id"),       QStringLiteral("DocPrefix"),
             QStringLiteral("DocNo"),       kStockKinds,
             PostingRemoval::kStockEngine,  s.unlinkedToo};
    else
        s = {QStringLiteral("Voucher"),       QStringLiteral("File1"),
             QStringLiteral("File1Id"),       QStringLiteral("DocPref"),
             QStringLiteral("DocNo"),         kAccountsKinds,
             PostingRemoval::kAccountsEngine, s.unlinkedToo};
    return s;
}

QString postingCheckTitle(Check check)
{
    switch (check) {
    case Check::StockOfMissingDocuments:
        return QStringLiteral("Stock entries of documents that are gone");
    case Check::AccountsOfMissingDocuments:
        return QStringLiteral("Accounts vouchers of documents that are gone");
    case Check::StockWithoutDocuments:
        return QStringLiteral("Stock entries without a document");
    case Check::AccountsWithoutDocuments:
        return QStringLiteral("Accounts vouchers without a document");
    case Check::DuplicateLinks:
        return QStringLiteral("Second postings of one document");
    }
    return QString();
}

// Why the entry goes, or empty when it stays: its first link names a document missing from its
// module's table, or (unlinkedToo) it has no link at all.
QString postingCheckVerdict(const QSqlDatabase& cn, const CheckShape& s, qint64 id)
{
    // Only the link with the lowest MdlDefMId counts. It is also the one runDuplicates() keeps, so
    // both passes agree on which document an entry belongs to.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT MdlId, MdlFrTrnId FROM MdlsDefM WHERE EngnId = ? AND EngnFrTrnId = ? "
                                "ORDER BY MdlDefMId LIMIT 1"),
                 {s.engine, id});
    // An entry with no link stays under the two "missing documents" checks and goes under the two
    // "without documents" checks.
    if (!q.next())
        return s.unlinkedToo ? QStringLiteral("no document is linked to it") : QString();
    const int module = q.value(0).toInt();
    const qint64 document = q.value(1).toLongLong();
    // known() must be asked first, since documentExists() builds its SQL from the module's table
    // name, which is empty for an unknown module. A link of module 17 is looked up in CommEnt; one
    // of module 5 has no table here, so its entry stays.
    if (!PostingRemoval::moduleTable(module).known() || PostingRemoval::documentExists(cn, module, document))
        return QString();
    return QStringLiteral("its document (module %1, id %2) is gone").arg(module).arg(document);
}

// Any engine other than accounts is taken as stock, so callers must pass one of the two constants.
// Each removal is several deletes and needs the caller's transaction around it.
void postingCheckRemove(const QSqlDatabase& cn, int engine, qint64 id)
{
    if (engine == PostingRemoval::kAccountsEngine)
        PostingRemoval::removeVoucher(cn, id);
    else
        PostingRemoval::removeStockEntry(cn, id);
}

void runEntries(const YearEnd::OpenYear& open, Check check, YearEnd::StepReport& report,
                WorkProgress* progress)
{
    const CheckShape s = postingCheckShape(check);
    // Table and column names come from the shape above; the kinds are this file's own lists.
    QSqlQuery q =
        db::exec(open.year,
                 QStringLiteral("SELECT %1, DocId, trim(coalesce(%2, '')) || %3, substr(DocDate, 1, 10) "
                                "FROM %4 WHERE NewId = ? AND OldId = ? AND DocId IN (%5) "
                                "ORDER BY DocDate, %1")
                     .arg(s.key, s.prefix, s.number, s.header, s.kinds),
                 {open.companyId, open.yearId});
    // Read to the end first, because the loop below deletes from the very table this query selects
    // from.
    QList<PostingEntry> entries;
    while (q.next())
        entries << PostingEntry{
            q.value(0).toLongLong(),
            QStringLiteral("%1 of kind %2, number %3 of %4")
                .arg(s.what, q.value(1).toString(), q.value(2).toString(), q.value(3).toString())};
    int done = 0;
    for (const PostingEntry& e : entries) {
        try {
            db::Transaction tx(open.year);
            const QString why = postingCheckVerdict(open.year, s, e.id);
            if (!why.isEmpty()) {
                postingCheckRemove(open.year, s.engine, e.id);
                // Committed before the line is written, so a commit that throws is reported as
                // "not removed" and never as removed. An entry that stays leaves the block without
                // a commit, having written nothing.
                tx.commit();
                report.lines << QStringLiteral("%1: %2; removed.").arg(e.label, why);
            }
        } catch (const std::exception& ex) {
            report.failed = true;
            report.lines << QStringLiteral("%1: not removed: %2").arg(e.label, FormErrors::describe(ex));
        }
        if (progress)
            progress->step(++done, int(entries.size()));
    }
}

struct PostingLink
{
    qint64 id = 0;
    int module = 0;
    qint64 document = 0;
    int engine = 0;
    qint64 posting = 0;
};

void runDuplicates(const YearEnd::OpenYear& open, YearEnd::StepReport& report, WorkProgress* progress)
{
    // The order does the grouping: links of one document to one engine come out next to each
    // other, the lowest MdlDefMId first. A voucher and a stock entry of one document differ in
    // EngnId and so are no duplicates.
    QSqlQuery q =
        db::exec(open.year, QStringLiteral("SELECT MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId FROM "
                                           "MdlsDefM WHERE EngnId IN (1, 2) "
                                           "ORDER BY MdlId, MdlFrTrnId, EngnId, MdlDefMId"));
    QList<PostingLink> links;
    while (q.next())
        links << PostingLink{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(),
                             q.value(3).toInt(), q.value(4).toLongLong()};
    // The first link of a document (module and id) to an engine stays; a later one goes with its
    // posting.
    int start = 0;
    // start stays on the first link of a group while i moves on. With links 10, 14 and 20 of one
    // document to one engine, both 14 and 20 are compared with 10 and go. With fewer than two
    // links the loop does not run.
    for (int i = 1; i < links.size(); ++i) {
        const PostingLink& l = links[i];
        const PostingLink& kept = links[start];
        if (kept.module != l.module || kept.document != l.document || kept.engine != l.engine) {
            start = i;
            continue;
        }
        const QString label =
            QStringLiteral("Link %1 of module %2, document %3, to the %4 %5")
                .arg(l.id)
                .arg(l.module)
                .arg(l.document)
                .arg(l.engine == PostingRemoval::kAccountsEngine ? QStringLiteral("voucher")
                                                                 : QStringLiteral("stock entry"))
                .arg(l.posting);
        try {
            db::Transaction tx(open.year);
            // A second link to the very posting the first one names: only the link goes.
            if (l.posting != kept.posting)
                postingCheckRemove(open.year, l.engine, l.posting);
            // Removing a posting has already deleted the links naming it, so this delete matters
            // when both links name one posting: if 10 and 14 both point to voucher 50, the voucher
            // and link 10 stay and 14 goes.
            db::exec(open.year, QStringLiteral("DELETE FROM MdlsDefM WHERE MdlDefMId = ?"), {l.id});
            tx.commit();
            report.lines << label + (l.posting != kept.posting ? QStringLiteral(": removed with its posting.")
                                                               : QStringLiteral(": removed."));
        } catch (const std::exception& ex) {
            report.failed = true;
            report.lines << QStringLiteral("%1: not removed: %2").arg(label, FormErrors::describe(ex));
        }
        if (progress)
            progress->step(i, int(links.size()) - 1);
    }
}

} // namespace

YearEnd::StepReport run(const YearEnd::OpenYear& open, Check check, WorkProgress* progress)
{
    YearEnd::StepReport report{postingCheckTitle(check), {}, false};
    try {
        if (check == Check::DuplicateLinks)
            runDuplicates(open, report, progress);
        else
            runEntries(open, check, report, progress);
    } catch (const std::exception& e) {
        // Reached when the listing query fails, for instance; errors of a single item are caught
        // inside the loops. Lines already reported are kept, as those items were handled before
        // the stop.
        report.failed = true;
        report.lines << QStringLiteral("The check stopped: ") + FormErrors::describe(e);
    }
    // Entries that stay add no line, so an empty list means nothing was removed and nothing
    // failed.
    if (report.lines.isEmpty())
        report.lines << QString(kNothingToChange);
    return report;
}

} // namespace PostingChecks
