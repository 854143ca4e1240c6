/*
 * Bulk deletion ends in one of three workers: one empties whole tables, one removes documents from
 * SP, and one removes vouchers from File1. The entry points turn ticked kinds into DocId lists,
 * build a SELECT from a shared column prefix, and hand the SQL and its parameters to a worker. The
 * row workers read their list to the end first, then give each entry its own transaction. The
 * workers add lines to the report, and the row workers also set its failed flag themselves, so one
 * bad entry does not end the run. Errors outside those loops reach the catch of the entry point.
 * Parameters are positional, so they must be added in the order of the question marks.
 */
#include "DeleteData.h"

#include "DocumentWalk.h"
#include "FormErrors.h"
#include "LookupSql.h"
#include "PostingRemoval.h"
#include "SourceUse.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace DeleteData {
namespace {

// DocId values that refusal() tests for: the first is asked about bills made from it, the second
// about lines of the third that share its codes.
constexpr int kGoodsReceived = 9;
constexpr int kCounterSale = 134;
constexpr int kCounterUse = 135;

// These are looked up in the year file, and a name the file does not have is skipped. A table
// missing from this list survives every whole-table option.
const char* const kTransactionTables[] = {
    "AgA1",  "AgA2",   "CommEnt",   "File1",   "File2",    "File3",  "File4",    "File1FldDet",
    "SF1",   "SF2",    "SP",        "SPDet",   "SPDetQty", "SPTerm", "MdlsDefM", "OpBal",
    "OpStk", "PrdEnt", "PrdEntDet", "TblExt1", "TblExt2",  "SPOrd",  "SPOrdDet"};
// What stays besides when the opening figures are kept.
const char* const kOpeningTables[] = {"OpBal", "OpStk", "File1FldDet", "SPOrd", "SPOrdDet"};

// These are emptied in the masters file, and only for the products option.
const char* const kProductTables[] = {"PrdMst",       "PrdDet",   "PrdDetFld", "PrdDisc",   "PrdFld",
                                      "PrdFldValMst", "PrdGrpMn", "PrdGrpMst", "PrdSetDet", "PrdSetMst",
                                      "PrdMst1",      "PrdMst2",  "PrdMst3",   "PrdMst4",   "PrdMst5",
                                      "PrdSource",    "PrdTax",   "PrtyWRate"};

// Why a deletion failed, as the report tells it: a file another PC holds in the deletion's own
// words (the engine's number and name are no help to the operator), any other error as described.
QString deleteDataFailure(const std::exception& e)
{
    // The pointer cast gives null for an exception that is not a DbError, so isCollision is
    // reached only with a real one.
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e); dbError && db::isCollision(*dbError))
        return QStringLiteral("someone else on the network is working on the same data. Please delete it "
                              "again after some time.");
    return FormErrors::describe(e);
}

// The document kinds of the families named by their DocIdDef.DocType codes (the orders' module
// 18 left out).
QList<qint64> kindsOf(const QSqlDatabase& catalogue, const QStringList& codes)
{
    // With no codes the result is an empty list and no query is run. Callers take an empty list to
    // mean that no documents are wanted.
    if (codes.isEmpty())
        return {};
    // inList adds its values to params while it writes the list text, so here the codes become the
    // query's only parameters.
    db::Params params;
    const QString in = LookupSql::inList(codes, params);
    return DocumentWalk::keys(
        catalogue, QStringLiteral("SELECT DocId FROM DocIdDef WHERE MdlId <> 18 AND DocType IN %1").arg(in),
        params);
}

// Deletes the rows of one table and reports the count. "file" says which database holds the table,
// while "on" is the connection that runs the statement; a masters table is therefore deleted
// through the year connection, under the name tx.table gives it. "where" is pasted straight after
// the name, so it must be empty or begin with a blank. A table that was already empty adds no
// line.
void emptyTable(const db::Transaction& tx, const QSqlDatabase& file, const QSqlDatabase& on,
                const QString& table, const QString& where, QStringList& lines)
{
    if (!tx.hasTable(file, table))
        return;
    const int n =
        db::exec(on, QStringLiteral("DELETE FROM %1%2").arg(tx.table(file, table), where)).numRowsAffected();
    if (n > 0)
        lines << QStringLiteral("%1: %2 rows deleted.").arg(table).arg(n);
}

// Masters and year tables go in one transaction, so accounts or products cannot vanish while their
// transactions stay. An error in any table leaves the commit unreached.
void emptyTables(const YearEnd::OpenYear& open, Option option, QStringList& lines)
{
    db::Transaction tx(open.year, {open.masters});
    // Only these two options touch the masters. Transactions and AllButOpening go straight to the
    // loop over the year's tables below.
    if (option == Option::AccountsAndTransactions) {
        // The fixed accounts and groups 1 to 30 stay.
        emptyTable(tx, open.masters, open.year, QStringLiteral("ActMst"), QStringLiteral(" WHERE ActId > 30"),
                   lines);
        emptyTable(tx, open.masters, open.year, QStringLiteral("ActGrpMst"),
                   QStringLiteral(" WHERE ActGrpId > 30"), lines);
        for (const char* t : {"ActDet", "ActLimit", "ActDef1", "ActDef2"})
            emptyTable(tx, open.masters, open.year, QLatin1String(t), QString(), lines);
    } else if (option == Option::ProductsAndTransactions) {
        for (const char* t : kProductTables)
            emptyTable(tx, open.masters, open.year, QLatin1String(t), QString(), lines);
    }
    for (const char* t : kTransactionTables) {
        // The names are compared by content, since two equal literals need not share one address.
        // For AllButOpening, OpBal matches and is kept while File1 does not and is emptied: 18 of
        // the 23 tables are cleared. The other options clear all 23.
        const bool opening = std::any_of(std::begin(kOpeningTables), std::end(kOpeningTables),
                                         [t](const char* o) { return qstrcmp(o, t) == 0; });
        if (option != Option::AllButOpening || !opening)
            emptyTable(tx, open.year, open.year, QLatin1String(t), QString(), lines);
    }
    tx.commit();
}

// What is kept of a document between listing it and deleting it: the keys for the checks, and the
// words for the report.
struct Refusable
{
    qint64 id = 0;
    int docId = 0;
    QString label; // prefix and number, " Dated ", dd-MM-yyyy
};

// Why the document may not go, or empty.
QString refusal(const YearEnd::OpenYear& open, const Refusable& d)
{
    // The checks run in turn and the first reason found is the one reported. This one is for
    // challans and goods received notes, which stay while a bill made from them exists.
    if (SourceUse::isChallan(d.docId) || d.docId == kGoodsReceived) {
        const SourceUse::Bill bill = SourceUse::takenBy(open.year, d.id, d.docId);
        if (bill.found())
            return SourceUse::isChallan(d.docId)
                       ? QStringLiteral(
                             "Can't Delete DC '%1. Sales bill '%2' is prepared using this challan.")
                             .arg(d.label, SourceUse::description(bill))
                       : QStringLiteral(
                             "Can't Delete GRN '%1. Purchase bill '%2' is prepared using this GRN.")
                             .arg(d.label, SourceUse::description(bill));
    }
    // Asked for every kind of document, not just sales: any CommEnt row that points at it is
    // enough to refuse.
    if (db::exists(open.year, QStringLiteral("SELECT 1 FROM CommEnt WHERE SpId = ?"), {d.id}))
        return QStringLiteral("Cant't delete sales bill '%1. Commission is given for this Bill.")
            .arg(d.label);
    // The codes are matched without regard to case or outer blanks, so " ab1" on the sale meets
    // "AB1" on the other document. Blank codes are left out because otherwise all lines without a
    // code would match each other.
    if (d.docId == kCounterSale &&
        db::exists(
            open.year,
            QStringLiteral(
                "SELECT 1 FROM SPDet l JOIN SPDet u ON upper(trim(u.RetlCode)) = upper(trim(l.RetlCode)) "
                "JOIN SP s ON s.SPId = u.SpId WHERE l.SpId = ? AND s.DocId = ? AND "
                "trim(coalesce(l.RetlCode, '')) <> ''"),
            {d.id, kCounterUse}))
        return QStringLiteral("Cant't delete sales bill '%1. Some Transactions are using this entry.")
            .arg(d.label);
    return QString();
}

// The closing quote after the number belongs here, which is why the messages that take this label
// only open one. "A12" dated 2024-03-05 becomes A12' Dated 05-03-2024. Cutting to ten characters
// lets a stored date carry a time; a date that cannot be read leaves the end blank.
QString documentWords(const QString& prefixAndNumber, const QString& isoDate)
{
    return QStringLiteral("%1' Dated %2")
        .arg(prefixAndNumber,
             QDate::fromString(isoDate.left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
}

// Each document of the query (SPId, DocId, prefix and number, date) checked and removed whole in a
// transaction of its own.
void removeDocuments(const YearEnd::OpenYear& open, const QString& sql, const db::Params& params,
                     YearEnd::StepReport& report)
{
    // The whole result is copied into a list before the first deletion, so no query is being
    // stepped through while its rows are removed.
    QSqlQuery q = db::exec(open.year, sql, params);
    QList<Refusable> docs;
    while (q.next())
        docs << Refusable{q.value(0).toLongLong(), q.value(1).toInt(),
                          documentWords(q.value(2).toString(), q.value(3).toString())};
    for (const Refusable& d : docs) {
        try {
            db::Transaction tx(open.year);
            // Asked inside the same transaction as the removal, just before it. A refusal is a
            // normal outcome: it adds its reason, leaves report.failed alone and moves on without
            // a commit, having written nothing.
            const QString why = refusal(open, d);
            if (!why.isEmpty()) {
                report.lines << why;
                continue;
            }
            PostingRemoval::removeDocument(open, d.id);
            tx.commit();
            report.lines << QStringLiteral("Document of kind %1 '%2 deleted.").arg(d.docId).arg(d.label);
        } catch (const std::exception& e) {
            // The flag marks the whole run as failed, but the loop carries on with the next
            // document.
            report.failed = true;
            report.lines << QStringLiteral("Document of kind %1 '%2 not deleted: %3")
                                .arg(d.docId)
                                .arg(d.label, deleteDataFailure(e));
        }
    }
}

// A voucher removed with its lines, links and bill-wise rows; what it was made from is told: a
// receipt of a bill clears the bill's amount received, a commission payment takes its commission
// entry.
void removeVouchers(const YearEnd::OpenYear& open, const QString& sql, const db::Params& params,
                    YearEnd::StepReport& report)
{
    // The columns are read by position: id, kind, prefix with number, date. Any query passed in
    // must keep that order.
    QSqlQuery q = db::exec(open.year, sql, params);
    QList<QPair<qint64, QString>> vouchers;
    while (q.next()) {
        const QPair<qint64, QString> v{
            q.value(0).toLongLong(),
            QStringLiteral("Voucher of kind %1 '%2")
                .arg(q.value(1).toString(), documentWords(q.value(2).toString(), q.value(3).toString()))};
        if (!vouchers.contains(v))
            vouchers << v;
    }
    for (const auto& [id, label] : vouchers) {
        try {
            db::Transaction tx(open.year);
            // The link has to be read before removeVoucher, which takes the links away with the
            // voucher. If there are several, the one with the lowest MdlDefMId decides.
            QSqlQuery link =
                db::exec(open.year,
                         QStringLiteral("SELECT MdlId, MdlFrTrnId FROM MdlsDefM WHERE EngnId = 1 AND "
                                        "EngnFrTrnId = ? ORDER BY MdlDefMId LIMIT 1"),
                         {id});
            if (link.next()) {
                // Module 17 means MdlFrTrnId is a CommEntId; for any other module it is used as an
                // SPId.
                if (link.value(0).toInt() == 17)
                    db::exec(open.year, QStringLiteral("DELETE FROM CommEnt WHERE CommEntId = ?"),
                             {link.value(1)});
                else
                    db::exec(open.year, QStringLiteral("UPDATE SP SET AmtRct = 0 WHERE SPId = ?"),
                             {link.value(1)});
            }
            PostingRemoval::removeVoucher(open.year, id);
            // The change to the source entry and the removal of the voucher are committed
            // together, so a failure in either undoes both.
            tx.commit();
            report.lines << label + QStringLiteral(" deleted.");
        } catch (const std::exception& e) {
            report.failed = true;
            report.lines << label + QStringLiteral(" not deleted: ") + deleteDataFailure(e);
        }
    }
}

// DISTINCT is needed for the account query, whose join to File2 gives a row for each matching
// line: a voucher with three such lines is still listed once. The coalesce matters because a null
// prefix joined with || would make the whole number null. Columns carry the table name since File2
// has some of the same ones.
const QString kVoucherColumns =
    QStringLiteral("SELECT DISTINCT File1.File1Id, File1.DocId, "
                   "trim(coalesce(File1.DocPref, '')) || File1.DocNo, File1.DocDate FROM File1");
// removeDocuments reads these four columns by position, so their order is fixed.
const QString kDocumentColumns =
    QStringLiteral("SELECT SPId, DocId, trim(coalesce(DocPref, '')) || DocNo, DocDate FROM SP");

} // namespace

// An empty result means the request may run, and run() itself asks again before touching anything.
// None must be refused here, because the default branch of run() empties tables for any option it
// does not name.
QString missing(const Request& request)
{
    switch (request.option) {
    case Option::None:
        return QStringLiteral("Choose what to delete.");
    case Option::CashTransactions:
        return request.kinds.any() ? QString()
                                   : QStringLiteral("Tick the kinds of cash transactions to delete.");
    case Option::AccountTransactions:
        // Both dates must be valid and in order; a period of a single day is accepted.
        if (request.actId <= 0)
            return QStringLiteral("Choose the account whose transactions are to be deleted.");
        return request.from.isValid() && request.to.isValid() && request.from <= request.to
                   ? QString()
                   : QStringLiteral("Enter the period of the account's transactions.");
    default:
        return QString();
    }
}

YearEnd::StepReport run(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue, const Request& request)
{
    YearEnd::StepReport report{QStringLiteral("Data deletion"), {}, false};
    try {
        const QString why = missing(request);
        // Thrown so that an incomplete request ends in the same report as any other failure, with
        // its text after "Nothing was deleted: ".
        if (!why.isEmpty())
            throw std::invalid_argument(why.toStdString());
        // One true for each of the eight fields of Kinds. A field added there must be added here
        // too, or an account's deletion would leave that kind out. The ticks in the request are
        // ignored for this option.
        const Kinds all{true, true, true, true, true, true, true, true};
        const Kinds& k = request.option == Option::AccountTransactions ? all : request.kinds;
        // Voucher kinds are fixed numbers, two for each tick, while document kinds are looked up
        // in the catalogue by code.
        QList<qint64> voucherKinds;
        if (k.receipt)
            voucherKinds << 15 << 67;
        if (k.payment)
            voucherKinds << 16 << 68;
        QStringList codes;
        if (k.challan)
            codes << QStringLiteral("DLCH");
        if (k.goodsReceived)
            codes << QStringLiteral("MRNS");
        if (k.purchase)
            codes << QStringLiteral("PURC");
        if (k.purchaseReturn)
            codes << QStringLiteral("PRRT");
        if (k.saleReturn)
            codes << QStringLiteral("SLRT");
        if (k.sale)
            codes << QStringLiteral("SALE");
        const QList<qint64> documentKinds = kindsOf(catalogue, codes);
        switch (request.option) {
        case Option::CashTransactions:
            for (qint64 group : DocumentWalk::keys(
                     open.masters, QStringLiteral("SELECT ActGrpId FROM ActGrpMst WHERE ActGrpType = 'CASH'"),
                     {})) {
                if (!voucherKinds.isEmpty()) {
                    // The order follows the question marks: group, company, year, then the kinds
                    // that inList adds. The worker takes p by reference, so it sees those kinds
                    // although they are added while its SQL argument is being built.
                    db::Params p{group, open.companyId, open.yearId};
                    removeVouchers(open,
                                   kVoucherColumns +
                                       QStringLiteral(" WHERE GrpId = ? AND NewId = ? AND OldId = ? AND "
                                                      "DocId IN %1 ORDER BY DocDate, File1Id")
                                           .arg(LookupSql::inList(voucherKinds, p)),
                                   p, report);
                }
                if (!documentKinds.isEmpty()) {
                    db::Params p{group, open.companyId, open.yearId};
                    removeDocuments(open,
                                    kDocumentColumns +
                                        QStringLiteral(" WHERE Grp1Id = ? AND NewId = ? AND OldId = ? "
                                                       "AND DocId IN %1 ORDER BY DocId, DocDate, SPId")
                                            .arg(LookupSql::inList(documentKinds, p)),
                                    p, report);
                }
            }
            break;
        case Option::AccountTransactions: {
            const QString from = request.from.toString(Qt::ISODate);
            const QString to = request.to.toString(Qt::ISODate);
            // The account stands twice because a voucher counts when the account is in its head or
            // on any of its lines. The final order is company, year, account, account, 15, 67, 16,
            // 68, from, to, so the dates may be added only after inList has run.
            db::Params p{open.companyId, open.yearId, request.actId, request.actId};
            const QString kinds = LookupSql::inList(voucherKinds, p);
            p << from << to;
            removeVouchers(open,
                           kVoucherColumns +
                               QStringLiteral(" LEFT JOIN File2 ON File2.File1Id = File1.File1Id WHERE "
                                              "File1.NewId = ? AND File1.OldId = ? AND (File1.ActId = ? "
                                              "OR File2.ActId = ?) AND File1.DocId IN %1 AND "
                                              "substr(File1.DocDate, 1, 10) BETWEEN ? AND ? "
                                              "ORDER BY File1.DocDate, File1.File1Id")
                                   .arg(kinds),
                           p, report);
            // Documents are matched on Act1Id alone, so the account stands once here. Dates are
            // compared as yyyy-MM-dd text cut to ten characters, which sorts like the dates
            // themselves and keeps entries with a time on the last day.
            db::Params d{open.companyId, open.yearId, request.actId};
            const QString docKinds = LookupSql::inList(documentKinds, d);
            d << from << to;
            if (!documentKinds.isEmpty())
                removeDocuments(open,
                                kDocumentColumns +
                                    QStringLiteral(" WHERE NewId = ? AND OldId = ? AND Act1Id = ? AND "
                                                   "DocId IN %1 AND substr(DocDate, 1, 10) BETWEEN ? AND "
                                                   "? ORDER BY DocId, DocDate, SPId")
                                        .arg(docKinds),
                                d, report);
            break;
        }
        // Reached by the four whole-table options.
        default:
            emptyTables(open, request.option, report.lines);
        }
    } catch (const std::exception& e) {
        report.failed = true;
        report.lines = {QStringLiteral("Nothing was deleted: ") + deleteDataFailure(e)};
    }
    // Refusals and failures are lines as well, so this appears only when nothing matched at all.
    if (report.lines.isEmpty())
        report.lines << QStringLiteral("Nothing was found to delete.");
    return report;
}

YearEnd::StepReport runSelected(const YearEnd::OpenYear& open, const QSqlDatabase& catalogue,
                                const Selection& selection, WorkProgress* progress)
{
    YearEnd::StepReport report{QStringLiteral("Selected transactions"), {}, false};
    try {
        if (!selection.any())
            throw std::invalid_argument("Please select any transaction option for to delete.");
        QStringList codes;
        if (selection.sales)
            codes << QStringLiteral("SALE");
        if (selection.challans)
            codes << QStringLiteral("DLCH");
        if (selection.purchases)
            codes << QStringLiteral("PURC");
        const QList<qint64> kinds = kindsOf(catalogue, codes);
        db::Params p{open.companyId, open.yearId};
        const QString in = LookupSql::inList(kinds, p);
        p << selection.from.toString(Qt::ISODate) << selection.to.toString(Qt::ISODate);
        // Only days that have matching documents are fetched, so empty days cost no transaction
        // and do not count in the progress.
        QSqlQuery q =
            db::exec(open.year,
                     QStringLiteral("SELECT DISTINCT substr(DocDate, 1, 10) FROM SP WHERE NewId = ? AND "
                                    "OldId = ? AND DocId IN %1 AND substr(DocDate, 1, 10) BETWEEN ? AND ? "
                                    "ORDER BY 1")
                         .arg(in),
                     p);
        QStringList days;
        while (q.next())
            days << q.value(0).toString();
        int done = 0;
        // One transaction per date: the documents of a day go together, each one that fails
        // rolled back alone.
        for (const QString& day : days) {
            // The documents' own transactions run inside this one, so their deletions become final
            // with the day's commit.
            db::Transaction tx(open.year);
            db::Params d{open.companyId, open.yearId};
            const QString dayKinds = LookupSql::inList(kinds, d);
            d << day;
            removeDocuments(open,
                            kDocumentColumns +
                                QStringLiteral(" WHERE NewId = ? AND OldId = ? AND DocId IN %1 AND "
                                               "substr(DocDate, 1, 10) = ? ORDER BY DocId, SPId")
                                    .arg(dayKinds),
                            d, report);
            tx.commit();
            // Progress counts days, not documents.
            if (progress)
                progress->step(++done, int(days.size()));
        }
    } catch (const std::exception& e) {
        report.failed = true;
        report.lines << QStringLiteral("Stopped: ") + deleteDataFailure(e);
    }
    // Also reached after an error, so the progress display is closed either way.
    if (progress)
        progress->finish();
    if (report.lines.isEmpty())
        report.lines << QStringLiteral("Nothing was found to delete.");
    return report;
}

} // namespace DeleteData
