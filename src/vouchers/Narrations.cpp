/*
 * Reads and writes narration texts through connections that the caller passes in. Reading,
 * changing and removing a default all pick the lowest NarrSetId of a company and document kind, so
 * the row that defaultNarration returns is the one keepDefault changes and removeDefault deletes.
 * The functions that write open a transaction first and commit as their last database step, so an
 * error thrown in between never reaches the commit. The bulk update works on saved documents and
 * takes its text from the caller; it does not read NarrSet itself.
 */
#include "Narrations.h"

#include "DocumentWriter.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace Vouchers::Narrations {

namespace {

// Column 0 must be the id and column 1 the name, so a select passed in has to keep that order. A
// result without rows gives an empty list.
QList<Choice> narrationChoices(QSqlQuery q)
{
    QList<Choice> out;
    while (q.next())
        out << Choice{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

// The kind's first default row; 0 none.
qint64 narrationRow(const QSqlDatabase& cnSet, int companyId, int docId)
{
    return db::scalar(cnSet,
                      QStringLiteral("select NarrSetId from NarrSet where NewId = ? and DocId = ? order by "
                                     "NarrSetId limit 1"),
                      {companyId, docId})
        .toLongLong();
}

// Asks SQLite's own schema table, so a table that may be absent is never queried just to find out.
bool narrationTableExists(const QSqlDatabase& cn, const QString& table)
{
    return db::scalar(cn,
                      QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?"),
                      {table})
               .toInt() > 0;
}

} // namespace

QList<Choice> documentKinds(const QSqlDatabase& cnCatalogue)
{
    return narrationChoices(db::exec(
        cnCatalogue,
        QStringLiteral(
            "select DocId, coalesce(DocName, '') from DocIdDef where MdlId = ? or MdlId = 8 order by "
            "DocName, DocId"),
        {kVoucherModule}));
}

QList<Choice> accountGroups(const QSqlDatabase& cnMaster)
{
    // Employee groups are stored with the type EMPY, as everywhere else in the masters.
    return narrationChoices(db::exec(
        cnMaster,
        QStringLiteral(
            "select ActGrpId, coalesce(ActGrpName, '') from ActGrpMst where "
            "upper(trim(coalesce(ActGrpType, ''))) in ('ASST', 'LIAB', 'EMPY', 'PRTY') order by ActGrpId")));
}

std::optional<QString> defaultNarration(const QSqlDatabase& cnSet, int companyId, int docId)
{
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("select coalesce(Narration, '') from NarrSet where NewId = ? and DocId = ? "
                                "order by NarrSetId limit 1"),
                 {companyId, docId});
    // A missing row and an empty narration are different answers: nullopt for the first, an empty
    // string for the second.
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

Kept keepDefault(const QSqlDatabase& cnSet, int companyId, int docId, const QString& narration)
{
    db::Transaction tx(cnSet);
    // The lookup runs inside the transaction, so the choice between update and insert and the
    // write itself form one unit.
    const qint64 row = narrationRow(cnSet, companyId, docId);
    if (row > 0) {
        db::exec(cnSet, QStringLiteral("update NarrSet set Narration = ? where NarrSetId = ?"),
                 {narration, row});
    } else {
        DocumentWriter::insertRow(
            cnSet, QStringLiteral("NarrSet"), QStringLiteral("NarrSetId"),
            DocumentWriter::nextId(cnSet, QStringLiteral("NarrSet"), QStringLiteral("NarrSetId")),
            {{QStringLiteral("NewId"), companyId},
             {QStringLiteral("DocId"), docId},
             {QStringLiteral("Narration"), narration},
             {QStringLiteral("NarrSetExt"), QString()}});
    }
    tx.commit();
    return row > 0 ? Kept::Updated : Kept::Added;
}

void removeDefault(const QSqlDatabase& cnSet, int companyId, int docId)
{
    db::Transaction tx(cnSet);
    // Without a row nothing is deleted and an empty transaction is committed. If a kind has rows 4
    // and 9, only 4 goes, and 9 is the default from then on.
    if (const qint64 row = narrationRow(cnSet, companyId, docId); row > 0)
        db::exec(cnSet, QStringLiteral("delete from NarrSet where NarrSetId = ?"), {row});
    tx.commit();
}

Updated update(const QSqlDatabase& cnYear, int docId, qint64 groupId, const QDate& from, const QDate& to,
               const QString& narration)
{
    const QString text = narration.trimmed();
    // ISO text sorts in date order, so "between" can compare strings. The substr in the queries
    // cuts off a time part: "2024-03-31 10:15:00" compares as "2024-03-31" and falls inside a
    // period that ends that day, while the uncut text would sort after it.
    const QString fromText = from.toString(Qt::ISODate);
    const QString toText = to.toString(Qt::ISODate);
    Updated u;
    db::Transaction tx(cnYear);
    u.documents = db::exec(cnYear,
                           QStringLiteral("update SP set DocRmk = ? where DocId = ? and Grp1Id = ? and "
                                          "substr(DocDate, 1, 10) between ? and ?"),
                           {text, docId, groupId, fromText, toText})
                      .numRowsAffected();
    // The group is looked for on the voucher's lines, and one matching line is enough. With
    // exists, a voucher with three such lines is still updated and counted once.
    u.vouchers =
        db::exec(cnYear,
                 QStringLiteral("update File1 set DocRmk = ? where DocId = ? and substr(DocDate, 1, 10) "
                                "between ? and ? and exists (select 1 from File2 where File2.File1Id = "
                                "File1.File1Id and File2.GrpId = ?)"),
                 {text, docId, fromText, toText, groupId})
            .numRowsAffected();
    // A year file without Patti1 skips this step and statements keeps its 0; an update on an
    // absent table would fail and take the two updates before it along.
    if (narrationTableExists(cnYear, QStringLiteral("Patti1")))
        u.statements =
            db::exec(cnYear,
                     QStringLiteral("update Patti1 set DocRmk = ? where DocId = ? and substr(DocDate, 1, "
                                    "10) between ? and ?"),
                     {text, docId, fromText, toText})
                .numRowsAffected();
    tx.commit();
    return u;
}

} // namespace Vouchers::Narrations
