/*
 * Reads and writes the terms of one quotation over two connections: the year file holds a key and
 * a value per term, the master holds the names. write() replaces the whole set by calling remove()
 * first, and read() joins the two sources in code because they are separate connections. The two
 * refusal functions touch no database.
 */
#include "OrderTerms.h"

#include "DocumentWriter.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace OrderTerms {

Documents::Refusal rowRefusal(const Term& row)
{
    // A key of 0 or less counts as no term, so such a row passes even with a blank value.
    if (row.termId <= 0 || !row.value.isEmpty())
        return Documents::Refusal::none();
    return Documents::Refusal::info(QStringLiteral("Value should not be blank."),
                                    QStringLiteral("Validation message"), QStringLiteral("fgTerm"));
}

Documents::Refusal valueWithoutTerm()
{
    return Documents::Refusal::info(QStringLiteral("Please select the term first."),
                                    QStringLiteral("Validation message"), QStringLiteral("fgTerm"));
}

QList<QPair<qint64, QString>> masterTerms(const QSqlDatabase& cnMaster)
{
    QList<QPair<qint64, QString>> out;
    QSqlQuery q =
        db::exec(cnMaster, QStringLiteral("select TermId, TermName from TermMst order by TermName"));
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

void write(const QSqlDatabase& cnYear, qint64 spId, const QList<Term>& terms)
{
    // Clearing first makes a repeated save replace the rows; with an empty list nothing is
    // inserted and the quotation ends with no terms.
    remove(cnYear, spId);
    QList<DocumentWriter::Row> rows;
    for (const Term& t : terms) {
        if (t.termId <= 0)
            continue;
        rows << DocumentWriter::Row{{QStringLiteral("SPId"), spId},
                                    {QStringLiteral("TermId"), t.termId},
                                    {QStringLiteral("TermVal"), t.value}};
    }
    // The first free key is asked for once, after the old rows are deleted, and only when there is
    // a row to insert.
    if (!rows.isEmpty())
        DocumentWriter::insertRows(
            cnYear, QStringLiteral("SPTerm"), QStringLiteral("SPTermId"),
            DocumentWriter::nextId(cnYear, QStringLiteral("SPTerm"), QStringLiteral("SPTermId")), rows);
}

void remove(const QSqlDatabase& cnYear, qint64 spId)
{
    DocumentWriter::deleteWhere(cnYear, QStringLiteral("SPTerm"), QStringLiteral("SPId"), spId);
}

QList<Term> read(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spId)
{
    QList<Term> out;
    QSqlQuery q = db::exec(
        cnYear, QStringLiteral("select TermId, TermVal from SPTerm where SPId = ? order by SPTermId"),
        {spId});
    while (q.next()) {
        Term t;
        t.termId = q.value(0).toLongLong();
        t.value = q.value(1).toString();
        out << t;
    }
    // One master lookup runs per term, after the year query has been read to its end.
    for (Term& t : out)
        t.name =
            db::scalar(cnMaster, QStringLiteral("select TermName from TermMst where TermId = ?"), {t.termId})
                .toString();
    return out;
}

} // namespace OrderTerms
