/*
 * Runs a fixed table of repairs on the year and masters files and then the posting checks, giving
 * one report for each. A repair only appends a line for what it changed; the run wraps it in a
 * transaction, turns an exception into a failed report and fills an empty report with the "nothing
 * to change" text. Preview does the same work inside outer transactions that are never committed,
 * so its reports come from real changes that are then undone. The order of the table matters,
 * since later repairs see what earlier ones did.
 */
#include "DataRepairs.h"

#include "DocumentWalk.h"
#include "FormErrors.h"
#include "PostingChecks.h"
#include "PostingRemoval.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <optional>

namespace DataRepairs {
namespace {

// The second field of a table_info row is the column name. For a table that does not exist SQLite
// returns no rows, so this gives false for a missing table as well as a missing column.
bool repairHasColumn(const QSqlDatabase& cn, const QString& table, const QString& column)
{
    // PRAGMA arguments cannot be bound; the names are this file's own.
    QSqlQuery q = db::exec(cn, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (q.next())
        if (q.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives the same form as the first ten characters of a stored date, so comparing the texts
// compares the days.
QString isoDay(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A prefix made only of blanks is no prefix: number look-ups compare prefixes as typed.
void blankPrefixes(const YearEnd::OpenYear& open, QStringList& lines)
{
    static const char* const kColumns[][2] = {
        {"SP", "DocPref"},          {"SF1", "DocPrefix"},  {"File1", "DocPref"},     {"AgA1", "DocPref"},
        {"AgA2", "DocPref"},        {"Ex1", "ExDocPref"},  {"Ex1", "FrDocPref"},     {"Ex1", "ToDocPref"},
        {"HotBill1", "BillPrefix"}, {"KOT1", "KOTPrefix"}, {"OpBal", "DocPref"},     {"Patti1", "DocPref"},
        {"PLA", "FrDocPref"},       {"PLA", "ToDocPref"},  {"PrdEntDet", "DocPref"}, {"SPOrd", "DocPref"}};
    for (const auto& c : kColumns) {
        const QString table = QString::fromLatin1(c[0]);
        const QString column = QString::fromLatin1(c[1]);
        // Updating a column the file lacks would raise an error and roll back the prefixes already
        // repaired in this step.
        if (!repairHasColumn(open.year, table, column))
            continue;
        // The first condition leaves out prefixes that are already empty, so the count covers real
        // changes only and a second run finds none. Null prefixes match neither condition and stay
        // null.
        const int n =
            db::exec(
                open.year,
                QStringLiteral("UPDATE %1 SET %2 = '' WHERE %2 <> '' AND trim(%2) = ''").arg(table, column))
                .numRowsAffected();
        if (n > 0)
            lines << QStringLiteral("%1.%2: %3 prefixes of blanks made empty.").arg(table, column).arg(n);
    }
}

// Products and opening stock are in different files, so the known product ids are loaded into a
// set and compared here instead of in a join.
void orphanOpeningStock(const YearEnd::OpenYear& open, QStringList& lines)
{
    QSet<qint64> products;
    for (qint64 id : DocumentWalk::keys(open.masters, QStringLiteral("SELECT PrdId FROM PrdMst"), {}))
        products.insert(id);
    QSqlQuery q =
        db::exec(open.year,
                 QStringLiteral("SELECT OpStkId, PrdId, Qty FROM OpStk WHERE NewId = ? AND OldId = ? "
                                "ORDER BY OpStkId"),
                 {open.companyId, open.yearId});
    // The rows to delete are gathered first, each with its report line, and deleted once the
    // reading is over.
    QList<QPair<qint64, QString>> gone;
    while (q.next())
        if (!products.contains(q.value(1).toLongLong()))
            gone << qMakePair(q.value(0).toLongLong(),
                              QStringLiteral("Opening stock of product %1, quantity %2: "
                                             "the product is gone; removed.")
                                  .arg(q.value(1).toLongLong())
                                  .arg(q.value(2).toDouble()));
    for (const auto& [id, line] : gone) {
        db::exec(open.year, QStringLiteral("DELETE FROM OpStk WHERE OpStkId = ?"), {id});
        lines << line;
    }
}

// Vouchers of the company and year dated outside the year (with or without lines) go with their
// lines, bill-wise rows and links.
void outOfPeriodVouchers(const YearEnd::OpenYear& open, QStringList& lines)
{
    // Both ends of the year belong to it: for a year ending 2025-03-31, a voucher stored as
    // 2025-03-31 with a time stays and one of 2025-04-01 goes. A null date satisfies neither
    // comparison, so such a voucher is not selected.
    QSqlQuery q = db::exec(
        open.year,
        QStringLiteral("SELECT File1Id, DocId, trim(coalesce(DocPref, '')) || DocNo, "
                       "substr(DocDate, 1, 10) FROM File1 WHERE NewId = ? AND OldId = ? AND "
                       "(substr(DocDate, 1, 10) < ? OR substr(DocDate, 1, 10) > ?) ORDER BY DocDate"),
        {open.companyId, open.yearId, isoDay(open.from), isoDay(open.to)});
    QList<QPair<qint64, QString>> outside;
    while (q.next())
        outside << qMakePair(
            q.value(0).toLongLong(),
            QStringLiteral("Voucher of kind %1, number %2 of %3: dated outside the year; removed.")
                .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString()));
    // The report text was built during the reading, because the voucher's kind, number and date
    // can no longer be read after its removal.
    for (const auto& [id, line] : outside) {
        PostingRemoval::removeVoucher(open.year, id);
        lines << line;
    }
}

// Adds nothing by its own SQL: it runs the steps for the masters file again and works out the
// report from the state before. The two account lines rest on whether the account was absent
// beforehand.
void standardRows(const YearEnd::OpenYear& open, QStringList& lines)
{
    const bool patti = db::exists(open.masters, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = 30"));
    const bool cess = db::exists(open.masters, QStringLiteral("SELECT 1 FROM ActMst WHERE ActReserve = 31"));
    const int fields = db::scalar(open.masters, QStringLiteral("SELECT COUNT(*) FROM PrdFld")).toInt();
    db::runStepsAgain(open.masters, QStringLiteral("masters"));
    if (!patti)
        lines << QStringLiteral("Account 30 \"Patti Account\" added.");
    if (!cess)
        lines << QStringLiteral("Account \"PLA - SH&SE Cess\" added.");
    // The count before is subtracted from the count after: 12 fields before and 15 after are
    // reported as 3 added.
    const int added =
        db::scalar(open.masters, QStringLiteral("SELECT COUNT(*) FROM PrdFld")).toInt() - fields;
    if (added > 0)
        lines << QStringLiteral("%1 standard product extra fields added.").arg(added);
}

// A cash memo whose lines are lost gets them back from its stock entry: product, quantity, unit
// and rate only, for no discount or tax can be told from a stock line; the report names the memo
// so that its figures are checked. A memo whose stock entry has no lines goes whole.
void cashMemos(const YearEnd::OpenYear& open, QStringList& lines)
{
    QSqlQuery q =
        db::exec(open.year,
                 QStringLiteral("SELECT SPId, trim(coalesce(DocPref, '')) || DocNo, substr(DocDate, 1, 10) "
                                "FROM SP WHERE NewId = ? AND OldId = ? AND DocId = 5 AND NOT EXISTS "
                                "(SELECT 1 FROM SPDet WHERE SPDet.SpId = SP.SPId) ORDER BY DocDate, SPId"),
                 {open.companyId, open.yearId});
    QList<QPair<qint64, QString>> memos;
    while (q.next())
        memos << qMakePair(
            q.value(0).toLongLong(),
            QStringLiteral("Cash memo %1 of %2").arg(q.value(1).toString(), q.value(2).toString()));
    for (const auto& [memo, label] : memos) {
        // The link row leads from the memo to its stock entry. Without one the id reads as 0, and
        // if that yields no stock lines the memo is removed below.
        const qint64 sf1 =
            db::scalar(open.year,
                       QStringLiteral("SELECT EngnFrTrnId FROM MdlsDefM WHERE MdlId = 2 AND EngnId = 2 AND "
                                      "MdlFrTrnId = ? ORDER BY MdlDefMId LIMIT 1"),
                       {memo})
                .toLongLong();
        QSqlQuery stock = db::exec(
            open.year,
            QStringLiteral("SELECT PrdId, Qty, UnitId, Rate FROM SF2 WHERE SF1Id = ? ORDER BY SrNo, SF2Id"),
            {sf1});
        // Serves both as the new line number and as the count of rebuilt lines. Lines are numbered
        // 1, 2, 3 in the stock entry's order, whatever serials they had there.
        int srNo = 0;
        while (stock.next()) {
            // Read again for each line, since the previous insert has just used the last number.
            const qint64 id =
                db::scalar(open.year, QStringLiteral("SELECT coalesce(max(SpDetId), 0) + 1 FROM SPDet"))
                    .toLongLong();
            db::exec(
                open.year,
                QStringLiteral("INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, Qty, UnitId, Rate, LnkDocNo) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ' ')"),
                {id, memo, ++srNo, stock.value(0), stock.value(1), stock.value(2), stock.value(3)});
        }
        if (srNo > 0) {
            lines << QStringLiteral(
                         "%1: %2 lines rebuilt from its stock entry, without discount or tax; check "
                         "its figures.")
                         .arg(label)
                         .arg(srNo);
        } else {
            PostingRemoval::removeDocument(open, memo);
            lines << QStringLiteral("%1: no lines and no stock lines; removed with its postings.").arg(label);
        }
    }
}

// Covers documents of every kind, so it must run after the cash memo repair; before it, memos that
// could still be rebuilt would be removed here.
void emptyDocuments(const YearEnd::OpenYear& open, QStringList& lines)
{
    const QList<qint64> empty = DocumentWalk::keys(
        open.year,
        QStringLiteral("SELECT SPId FROM SP WHERE NewId = ? AND OldId = ? AND NOT EXISTS (SELECT 1 FROM "
                       "SPDet WHERE SPDet.SpId = SP.SPId) ORDER BY DocDate, SPId"),
        {open.companyId, open.yearId});
    for (qint64 id : empty) {
        // Fetched before the removal, while the document can still be read.
        const QString label = PostingRemoval::documentLabel(open.year, id);
        PostingRemoval::removeDocument(open, id);
        lines << QStringLiteral("A %1 without lines: removed with its postings.").arg(label);
    }
    // The opposite case, lines whose document is gone. A line alone does not tell its company or
    // year here, so the whole table is cleared of them.
    const int orphans =
        db::exec(open.year,
                 QStringLiteral("DELETE FROM SPDet WHERE NOT EXISTS (SELECT 1 FROM SP WHERE SP.SPId = "
                                "SPDet.SpId)"))
            .numRowsAffected();
    if (orphans > 0)
        lines << QStringLiteral("%1 document lines without their document removed.").arg(orphans);
}

// Opening balances and stock lines carry their account's or product's groups for the group
// figures; a master moved to another group since is followed.
void groupColumns(const YearEnd::OpenYear& open, QStringList& lines)
{
    QSqlQuery a = db::exec(open.masters, QStringLiteral("SELECT ActId, ActGrpId FROM ActMst"));
    QHash<qint64, qint64> accountGroup;
    while (a.next())
        accountGroup.insert(a.value(0).toLongLong(), a.value(1).toLongLong());
    int balances = 0;
    QSqlQuery o = db::exec(
        open.year, QStringLiteral("SELECT OpBalId, ActId, ActGrpId FROM OpBal WHERE NewId = ? AND OldId = ?"),
        {open.companyId, open.yearId});
    QList<QPair<qint64, qint64>> opBal;
    while (o.next()) {
        // An account missing from the masters file gives group 0, so its opening balance is moved
        // to 0 as well.
        const qint64 group = accountGroup.value(o.value(1).toLongLong(), 0);
        // Only differing rows are noted, which keeps the reported count to real changes. A null
        // group reads as 0 and is left alone when 0 is also the group wanted.
        if (group != o.value(2).toLongLong())
            opBal << qMakePair(o.value(0).toLongLong(), group);
    }
    for (const auto& [id, group] : opBal)
        balances += db::exec(open.year, QStringLiteral("UPDATE OpBal SET ActGrpId = ? WHERE OpBalId = ?"),
                             {group, id})
                        .numRowsAffected();
    if (balances > 0)
        lines << QStringLiteral("%1 opening balances given their account's group.").arg(balances);

    // The left join keeps products whose group row does not exist; they get 0 as their main group.
    QSqlQuery p =
        db::exec(open.masters, QStringLiteral("SELECT p.PrdId, p.PrdGrpId, coalesce(g.PrdGrpMnId, 0) FROM "
                                              "PrdMst p LEFT JOIN PrdGrpMst g ON g.PrdGrpId = p.PrdGrpId"));
    int stock = 0;
    while (p.next()) {
        // The group and main group are bound twice, first as the new values and then for the
        // comparison, in the order in which both updates below have their placeholders.
        const db::Params params{p.value(1), p.value(2), p.value(0), p.value(1), p.value(2)};
        // IS NOT treats null as a value, so a line that never had a group is updated, which a
        // plain unequal test would pass over. Lines that already agree are not touched or counted.
        // Rows are chosen by product alone, without regard to company or year.
        stock += db::exec(open.year,
                          QStringLiteral("UPDATE SF2 SET PrdGrpId = ?, PrdGrpMnId = ? WHERE PrdId = ? AND "
                                         "(PrdGrpId IS NOT ? OR PrdGrpMnId IS NOT ?)"),
                          params)
                     .numRowsAffected();
        stock += db::exec(open.year,
                          QStringLiteral("UPDATE OpStk SET PrdGrpId = ?, PrdGrpMnId = ? WHERE PrdId = ? AND "
                                         "(PrdGrpId IS NOT ? OR PrdGrpMnId IS NOT ?)"),
                          params)
                     .numRowsAffected();
    }
    if (stock > 0)
        lines << QStringLiteral("%1 stock and opening stock lines given their product's groups.").arg(stock);
}

// The flag decides which file the run opens the transaction on, so it must match what the function
// writes. The function reports by appending lines, and leaving them empty means that it found
// nothing to do.
struct Repair
{
    const char* title;
    bool masters; // the repair writes the masters file, not the year file
    void (*work)(const YearEnd::OpenYear&, QStringList&);
};

// Run from top to bottom. Cash memos must stay ahead of documents without lines, so that a memo
// gets its lines back before the empty documents are removed.
constexpr Repair kRepairs[] = {
    {"Prefixes made of blanks", false, blankPrefixes},
    {"Opening stock of products that are gone", false, orphanOpeningStock},
    {"Vouchers dated outside the year", false, outOfPeriodVouchers},
    {"Standard accounts and product fields", true, standardRows},
    {"Cash memos without lines", false, cashMemos},
    {"Documents without lines", false, emptyDocuments},
    {"Groups of opening balances and stock lines", false, groupColumns},
};

} // namespace

QList<YearEnd::StepReport> run(const YearEnd::OpenYear& open, Mode mode, WorkProgress* progress)
{
    QList<YearEnd::StepReport> reports;
    // The full number of repairs and checks, so that the progress runs evenly through both loops.
    const int total = int(std::size(kRepairs) + std::size(PostingChecks::kAllChecks));
    int done = 0;
    // A preview holds one transaction on each file for the whole run and rolls it back.
    std::optional<db::Transaction> previewYear, previewMasters;
    // Opened ahead of the repairs, so that each repair's own transaction runs within these. If
    // either file cannot be opened for this, one failed report is returned and no repair is
    // started.
    if (mode == Mode::Preview) {
        try {
            previewYear.emplace(open.year);
            previewMasters.emplace(open.masters);
        } catch (const std::exception& e) {
            return {{QStringLiteral("Update Database"),
                     {QStringLiteral("Nothing was checked: ") + FormErrors::describe(e)},
                     true}};
        }
    }
    for (const Repair& r : kRepairs) {
        YearEnd::StepReport report{QString::fromLatin1(r.title), {}, false};
        try {
            // One transaction for each repair, so a failure undoes that repair alone and the loop
            // goes on to the next.
            db::Transaction tx(r.masters ? open.masters : open.year);
            r.work(open, report.lines);
            tx.commit();
        } catch (const std::exception& e) {
            report.failed = true;
            // Replaces the lines instead of adding to them, because whatever the repair had
            // reported before the exception was rolled back with it.
            report.lines = {QStringLiteral("Nothing was changed: ") + FormErrors::describe(e)};
        }
        // anythingToDo looks for exactly this text, so a repair that changes something must leave
        // at least one line of its own.
        if (report.lines.isEmpty())
            report.lines << QString(PostingChecks::kNothingToChange);
        reports << report;
        if (progress)
            progress->step(++done, total);
    }
    // Placed after the repairs, so that the checks see the repaired rows, in a preview too, where
    // these are not yet committed.
    for (PostingChecks::Check check : PostingChecks::kAllChecks) {
        reports << PostingChecks::run(open, check);
        if (progress)
            progress->step(++done, total);
    }
    if (progress)
        progress->finish();
    // The preview transactions are still uncommitted here and end with the function, which takes
    // back all the repairs' changes.
    return reports;
}

// Compares the whole list of lines, so a report counts as idle only when the "nothing to change"
// text is its single line. A failed step counts as something to do, and an empty list of reports
// gives false.
bool anythingToDo(const QList<YearEnd::StepReport>& reports)
{
    for (const YearEnd::StepReport& r : reports)
        if (r.failed || r.lines != QStringList{QString(PostingChecks::kNothingToChange)})
            return true;
    return false;
}

} // namespace DataRepairs
