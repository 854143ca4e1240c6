/*
 * Points rows of the open year at another product or account with plain UPDATE statements, and
 * looks such a master up by code or name. Both lookups go through replaceFind; a replace then
 * takes two Found values, the old master and the new one. The replaces and the invoice shift each
 * hand replaceRun a lambda that opens one transaction, runs its statements through replaceStep and
 * commits last. replaceStep adds a report line for a statement that changed rows, and replaceRun
 * returns those lines, or the error that ended the work, as the report.
 */
#include "ReplaceMasters.h"

#include "FormErrors.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace ReplaceMasters {
namespace {

// The kinds of sales invoice, of every form and counter.
const QString kSalesInvoiceKinds =
    QStringLiteral("2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, "
                   "124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224, 228");

// Trims and upper-cases both sides, so " ab12 " finds a stored "Ab12". When several masters of the
// company match, the one with the lowest id is taken, which keeps the answer the same from call to
// call.
Found replaceFind(const QSqlDatabase& masters, Master master, int companyId, const QString& column,
                  const QString& text)
{
    const bool product = master == Master::Product;
    // Table and columns are this file's own.
    const QString sql =
        product ? QStringLiteral("SELECT PrdId, coalesce(PrdCode, ''), PrdName FROM PrdMst WHERE NewId = ? "
                                 "AND upper(trim(%1)) = ? ORDER BY PrdId LIMIT 1")
                : QStringLiteral("SELECT ActId, coalesce(ActUsrCode1, ''), ActName FROM ActMst WHERE "
                                 "NewId = ? AND upper(trim(%1)) = ? ORDER BY ActId LIMIT 1");
    Found f;
    const QString key = text.trimmed().toUpper();
    // Blank text must stop here, because it would match a master whose code is stored empty and
    // offer that one as the choice.
    if (key.isEmpty())
        return f;
    QSqlQuery q = db::exec(masters, sql.arg(column), {companyId, key});
    // Without a row f keeps id 0, which is how a caller tells that nothing was found.
    if (q.next())
        f = {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return f;
}

// One statement of a replace: the rows it changed named in the report when there were any (a
// group column follows its account column silently).
void replaceStep(const QSqlDatabase& cn, const QString& what, const QString& sql, const db::Params& params,
                 QStringList& lines)
{
    // The count is of rows the WHERE matched, so a row is counted even if the new value equals the
    // one it had.
    const int n = db::exec(cn, sql, params).numRowsAffected();
    if (n > 0 && !what.isEmpty())
        lines << QStringLiteral("%1: %2").arg(what).arg(n);
}

// Runs the work and turns an exception into a failed report, so a caller sees no throw for a
// std::exception. The work must own its transaction as a local: it is then destroyed uncommitted
// before the catch below runs, and the year's rows are as they were when the report says so.
template <typename Work> YearEnd::StepReport replaceRun(const QString& title, Work work)
{
    YearEnd::StepReport report{title, {}, false};
    try {
        work(report.lines);
        if (report.lines.isEmpty())
            report.lines << QStringLiteral("Nothing named it.");
    } catch (const std::exception& e) {
        // Lines gathered before the failure count changes that were rolled back, so they are
        // replaced by the error and not kept beside it.
        report.failed = true;
        report.lines = {QStringLiteral("Nothing was changed: ") + FormErrors::describe(e)};
    }
    return report;
}

} // namespace

Found byCode(const QSqlDatabase& masters, Master master, int companyId, const QString& code)
{
    return replaceFind(masters, master, companyId,
                       master == Master::Product ? QStringLiteral("PrdCode") : QStringLiteral("ActUsrCode1"),
                       code);
}

Found byName(const QSqlDatabase& masters, Master master, int companyId, const QString& name)
{
    return replaceFind(masters, master, companyId,
                       master == Master::Product ? QStringLiteral("PrdName") : QStringLiteral("ActName"),
                       name);
}

YearEnd::StepReport replaceProduct(const YearEnd::OpenYear& open, const Found& from, const Found& to,
                                   ProductScope scope)
{
    // Both names go in with one arg call. Chained calls would search the first name as well, and a
    // product called "A %2" would have the second name put inside it.
    return replaceRun(
        QStringLiteral("Replaced '%1' by '%2'").arg(from.name, to.name), [&](QStringList& lines) {
            db::Transaction tx(open.year);
            // The order follows the placeholders, SET first and WHERE second: the new id, then the
            // old one.
            const db::Params ids{to.id, from.id};
            // The full scope changes five tables with no condition on the kind. The narrower scope
            // below changes three of them and leaves opening stock and batches on the old product,
            // since those rows belong to no invoice.
            if (scope == ProductScope::AllTransactions) {
                replaceStep(open.year, QStringLiteral("document lines"),
                            QStringLiteral("UPDATE SPDet SET PrdId = ? WHERE PrdId = ?"), ids, lines);
                replaceStep(open.year, QStringLiteral("quantity break-ups"),
                            QStringLiteral("UPDATE SPDetQty SET PrdId = ? WHERE PrdId = ?"), ids, lines);
                replaceStep(open.year, QStringLiteral("stock lines"),
                            QStringLiteral("UPDATE SF2 SET PrdId = ? WHERE PrdId = ?"), ids, lines);
                replaceStep(open.year, QStringLiteral("opening stock"),
                            QStringLiteral("UPDATE OpStk SET PrdId = ? WHERE PrdId = ?"), ids, lines);
                replaceStep(open.year, QStringLiteral("batches"),
                            QStringLiteral("UPDATE PrdEnt SET PrdId = ? WHERE PrdId = ?"), ids, lines);
            } else {
                // The invoice is recognised by the kind on its header row in SP, as the lines are
                // picked through their SpId. The list of kinds is a constant and goes into the
                // text; only the ids are bound.
                replaceStep(open.year, QStringLiteral("sales invoice lines"),
                            QStringLiteral(
                                "UPDATE SPDet SET PrdId = ? WHERE PrdId = ? AND SpId IN (SELECT SPId FROM SP "
                                "WHERE DocId IN (%1))")
                                .arg(kSalesInvoiceKinds),
                            ids, lines);
                replaceStep(
                    open.year, QStringLiteral("their quantity break-ups"),
                    QStringLiteral(
                        "UPDATE SPDetQty SET PrdId = ? WHERE PrdId = ? AND SpId IN (SELECT SPId FROM SP "
                        "WHERE DocId IN (%1))")
                        .arg(kSalesInvoiceKinds),
                    ids, lines);
                // Stock lines are chosen by the kind on their own stock entry in SF1, not through
                // the invoice, so an entry counts as a sale only when its DocId is in the same
                // list.
                replaceStep(
                    open.year, QStringLiteral("their stock lines"),
                    QStringLiteral(
                        "UPDATE SF2 SET PrdId = ? WHERE PrdId = ? AND SF1Id IN (SELECT SF1Id FROM SF1 "
                        "WHERE DocId IN (%1))")
                        .arg(kSalesInvoiceKinds),
                    ids, lines);
            }
            tx.commit();
        });
}

YearEnd::StepReport replaceAccount(const YearEnd::OpenYear& open, const Found& from, const Found& to)
{
    return replaceRun(
        QStringLiteral("Replaced '%1' by '%2'").arg(from.name, to.name), [&](QStringList& lines) {
            // The new account's group is stored beside the account in several tables, so it is
            // read once from the masters here and written with the id. The old account's group is
            // not needed.
            const qint64 group =
                db::scalar(open.masters, QStringLiteral("SELECT ActGrpId FROM ActMst WHERE ActId = ?"),
                           {to.id})
                    .toLongLong();
            // The masters file joins the year's transaction, so the definitions changed further
            // down are committed or rolled back together with the documents and vouchers.
            db::Transaction tx(open.year, {open.masters});
            const QSqlDatabase& y = open.year;
            const db::Params ids{to.id, from.id};
            // Used for the group columns: the value set is the new group, but the row is still
            // found by the old account id.
            const db::Params groupIds{group, from.id};
            // A group column is set before the account column it follows.
            struct Step
            {
                // An empty text keeps the step out of the report, so rows changed in both group
                // and account are counted once.
                const char* what;
                const char* table;
                const char* set;
                const char* where;
                // True binds the new account's group as the value to set, false binds the new
                // account's id.
                bool group;
            };
            // Order matters within a pair. Replacing account 50 by 80 of group 9 first runs SP SET
            // Grp1Id = 9 WHERE Act1Id = 50, then SET Act1Id = 80 WHERE Act1Id = 50. The other way
            // round the group step would find no row with 50 left, and the old group would stay. A
            // new table with a group column needs both rows in this order.
            static constexpr Step kYearSteps[] = {
                {"", "SP", "Grp1Id", "Act1Id", true},
                {"documents' parties", "SP", "Act1Id", "Act1Id", false},
                {"", "SP", "Grp2Id", "Act2Id", true},
                {"documents' second accounts", "SP", "Act2Id", "Act2Id", false},
                {"documents' transporters", "SP", "CNTId", "CNTId", false},
                {"stock entries' parties", "SF1", "PartyId", "PartyId", false},
                {"opening balances", "OpBal", "ActId", "ActId", false},
                {"vouchers' salesmen", "File1", "SManId", "SManId", false},
                {"vouchers' banks", "File1", "DrawnBank", "DrawnBank", false},
                {"", "File1", "GrpId", "ActId", true},
                {"vouchers", "File1", "ActId", "ActId", false},
                {"", "File2", "GrpId", "ActId", true},
                {"voucher lines", "File2", "ActId", "ActId", false},
                {"voucher lines' banks", "File2", "DrawnBank", "DrawnBank", false},
                {"voucher person rows", "File3", "PersId", "PersId", false},
                {"voucher person rows' banks", "File3", "DrawnBank", "DrawnBank", false},
                {"", "AgA1", "GrpId", "ActId", true},
                {"bill-wise items", "AgA1", "ActId", "ActId", false},
                {"", "AgA2", "GrpId", "ActId", true},
                {"bill-wise settlements", "AgA2", "ActId", "ActId", false},
            };
            for (const Step& s : kYearSteps)
                replaceStep(y, QString::fromLatin1(s.what),
                            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(QLatin1String(s.table), QLatin1String(s.set), QLatin1String(s.where)),
                            s.group ? groupIds : ids, lines);
            // These tables lie in the masters file and have no group step, so the loop binds the
            // ids alone.
            static constexpr Step kMasterSteps[] = {
                {"buy-down definitions' suppliers", "ActDef1", "SupActId", "SupActId", false},
                {"buy-down definitions' accounts", "ActDef1", "ByDnActId", "ByDnActId", false},
                {"products' suppliers", "PrdSource", "ActId", "ActId", false},
                {"party rates", "PrtyWRate", "ActId", "ActId", false},
            };
            // The statements run on the year's connection, where a masters table has to be named
            // as tx.table gives it.
            for (const Step& s : kMasterSteps)
                replaceStep(y, QString::fromLatin1(s.what),
                            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                .arg(tx.table(open.masters, QLatin1String(s.table)), QLatin1String(s.set),
                                     QLatin1String(s.where)),
                            ids, lines);
            tx.commit();
        });
}

// Changes kind 7 to 224 wherever the kind is stored. Both are in kSalesInvoiceKinds, so a shifted
// invoice still counts as a sales invoice for replaceProduct. Afterwards the kind no longer tells
// shifted rows from those that were 224 before; a second run finds no 7 and changes nothing.
YearEnd::StepReport shiftSalesToExciseMfg(const YearEnd::OpenYear& open)
{
    return replaceRun(QStringLiteral("Shifted all sales invoices to sales invoices excise manufacturing"),
                      [&](QStringList& lines) {
                          db::Transaction tx(open.year);
                          // Each pair is a table and its kind column, which is ExDocId in Ex1. The
                          // tables must change together, because documents, stock entries and
                          // vouchers are selected by their own copy of the kind. The report names
                          // these rows by the table.
                          static const char* const kTables[][2] = {{"AgA1", "DocId"},      {"AgA2", "DocId"},
                                                                   {"Ex1", "ExDocId"},     {"File1", "DocId"},
                                                                   {"PrdEntDet", "DocId"}, {"SF1", "DocId"},
                                                                   {"SP", "DocId"}};
                          for (const auto& t : kTables)
                              replaceStep(open.year, QString::fromLatin1(t[0]),
                                          QStringLiteral("UPDATE %1 SET %2 = 224 WHERE %2 = 7")
                                              .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                                          {}, lines);
                          tx.commit();
                      });
}

} // namespace ReplaceMasters
