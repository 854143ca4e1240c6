/*
 * Runs the look-up queries on the year file and turns header rows into list rows. The list
 * functions differ in their SQL and pass the open query to searchRows, which reads columns by
 * position, so a changed select must keep that column order. The other functions return a key or a
 * yes or no without building rows. Each document query is bound to company (NewId) and year
 * (OldId), and its values are bound in the order of the marks in the SQL.
 */
#include "DocumentSearch.h"

#include "LibFun01Format.h"
#include "db/Query.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace DocumentSearch {

namespace {

constexpr qint64 kSearchCashAccount = 1;

// The rows of a header query whose columns are: key, prefix, number, date, party, CNTId, BillNo and,
// where the list shows it, the amount. The number shows as the trimmed prefix, the separator and
// the number. Without a masters file the party is left empty.
QList<Row> searchRows(QSqlQuery& q, const QSqlDatabase& cnMaster, const QString& separator = QString())
{
    QList<Row> rows;
    // Names already looked up, so a long list of one party's documents asks the masters file once
    // for that party.
    QHash<qint64, QString> names;
    while (q.next()) {
        Row r;
        r.id = q.value(0).toLongLong();
        r.docNo = q.value(1).toString().trimmed() + separator + QString::number(q.value(2).toLongLong());
        // Cuts a time part off the stored text before parsing; text that is no ISO date leaves the
        // row with an invalid date.
        r.date = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        const qint64 act1 = q.value(4).toLongLong();
        // With Act1Id 1 and CNTId 57 the party is 57; with Act1Id 1 and CNTId 0 it stays 1; with
        // Act1Id 40 it is 40 whatever CNTId holds. A query that selects 0 in the CNTId place
        // therefore always shows the account itself.
        const qint64 party =
            act1 == kSearchCashAccount && q.value(5).toLongLong() > 0 ? q.value(5).toLongLong() : act1;
        // Tests for the key, not for a filled name: a party without a name is stored as empty text
        // and is not asked for again on later rows.
        if (cnMaster.isValid() && !names.contains(party)) {
            names.insert(
                party,
                db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {party})
                    .toString()
                    .trimmed());
        }
        r.partyName = names.value(party);
        r.billNo = q.value(6).toString();
        // Only the voucher query selects an eighth column; rows of the other queries keep an empty
        // amount.
        if (q.record().count() > 7)
            r.amount = LibFun01::FormatNumber(q.value(7).toDouble(), 2);
        rows << r;
    }
    return rows;
}

} // namespace

QList<Row> documents(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, Table table, int docId,
                     int companyId, int yearId)
{
    if (table == Table::Vouchers) {
        QSqlQuery q = db::exec(cnYear,
                               QStringLiteral("select File1Id, DocPref, DocNo, DocDate, ActId, 0, '', DocAmt "
                                              "from File1 where DocId = ? and NewId = ? and OldId = ? "
                                              "order by DocPref, DocNo, File1Id"),
                               {docId, companyId, yearId});
        return searchRows(q, cnMaster, QStringLiteral("  "));
    }
    // Any table other than Orders and Patti reads SP here, vouchers having returned above. The
    // patti select puts 0 and '' where the others have CNTId and BillNo, to keep the positions
    // searchRows expects.
    const QString sql =
        table == Table::Orders
            ? QStringLiteral("select SPOrdId, DocPref, DocNo, DocDate, Act1Id, CNTId, BillNo from SPOrd "
                             "where DocId = ? and NewId = ? and OldId = ? order by SPOrdId")
        : table == Table::Patti
            ? QStringLiteral("select Patti1Id, DocPref, DocNo, DocDate, Act1Id, 0, '' from Patti1 "
                             "where DocId = ? and NewId = ? and OldId = ? order by Patti1Id")
            : QStringLiteral("select SPId, DocPref, DocNo, DocDate, Act1Id, CNTId, BillNo from SP "
                             "where DocId = ? and NewId = ? and OldId = ? order by SPId");
    QSqlQuery q = db::exec(cnYear, sql, {docId, companyId, yearId});
    return searchRows(q, cnMaster);
}

QList<Row> orders(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, int companyId,
                  int yearId)
{
    // The party is read from ActId, whereas documents reads Act1Id and CNTId from the same table
    // for Table::Orders.
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select SPOrdId, DocPref, DocNo, DocDate, ActId, 0, '' from SPOrd "
                                          "where DocId = ? and NewId = ? and OldId = ? order by SPOrdId"),
                           {docId, companyId, yearId});
    return searchRows(q, cnMaster, QStringLiteral("  "));
}

QList<Row> billDocuments(const QSqlDatabase& cnYear, int docId, int companyId, int yearId)
{
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select SPId, DocPref, DocNo, DocDate, 0, 0, '' from SP "
                                          "where DocId = ? and NewId = ? and OldId = ?"),
                           {docId, companyId, yearId});
    // The invalid database makes searchRows skip the name look-up, so the constant 0 in the party
    // column is never searched for.
    return searchRows(q, QSqlDatabase(), QStringLiteral("  "));
}

bool belongs(const QSqlDatabase& cnYear, Table table, qint64 id, int docId, int companyId, int yearId)
{
    if (id <= 0)
        return false;
    const QString sql =
        table == Table::Orders
            ? QStringLiteral(
                  "select 1 from SPOrd where SPOrdId = ? and DocId = ? and NewId = ? and OldId = ?")
        : table == Table::Patti
            ? QStringLiteral(
                  "select 1 from Patti1 where Patti1Id = ? and DocId = ? and NewId = ? and OldId = ?")
        : table == Table::Vouchers
            ? QStringLiteral(
                  "select 1 from File1 where File1Id = ? and DocId = ? and NewId = ? and OldId = ?")
            : QStringLiteral("select 1 from SP where SPId = ? and DocId = ? and NewId = ? and OldId = ?");
    return db::exists(cnYear, sql, {id, docId, companyId, yearId});
}

QList<Row> pending(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 partyId, bool challans,
                   int docId, int companyId, int yearId)
{
    // With challans true docId plays no part, and the list may cover more than one kind.
    const QList<int> kinds = challans ? SourceUse::challanKinds() : QList<int>{docId};
    // The first kind alone decides which bill kinds count as taking, for every kind in the list;
    // the list must not be empty.
    const QList<int> taking = takingKinds(kinds.first());
    db::Params params;
    for (int k : kinds)
        params << k;
    // The values follow the marks through the SQL: the listed kinds, company, year and party, and
    // last the taking kinds, whose marks stand inside the takingBillSql expression. One listed
    // kind and two taking kinds make six values.
    params << companyId << yearId << partyId;
    for (int k : taking)
        params << k;
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPId, DocPref, DocNo, DocDate, Act1Id, 0, BillNo from SP Base "
                                "where DocId in (%1) and NewId = ? and OldId = ? and Act1Id = ? "
                                "and %2 is null order by SPId")
                     .arg(db::marks(kinds.size()), takingBillSql(QStringLiteral("Base"), int(taking.size()))),
                 params);
    return searchRows(q, cnMaster);
}

QList<Row> salesBills(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const QDate& from,
                      const QDate& to, qint64 salesmanId, int companyId, int yearId)
{
    // Dates are compared as ISO text, which sorts in date order. Cutting DocDate to ten characters
    // keeps the last day whole: uncut, '2024-03-31 10:15' would sort after '2024-03-31' and drop
    // out of a period ending that day.
    QString sql = QStringLiteral(
        "select SPId, DocPref, DocNo, DocDate, Act1Id, 0, BillNo from SP where DocId in (2, 5, 7, 14, 87, "
        "93, "
        "108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224) "
        "and NewId = ? and OldId = ? and substr(DocDate, 1, 10) >= ? and substr(DocDate, 1, 10) <= ?");
    db::Params params{companyId, yearId, from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
    if (salesmanId >= 1) {
        // The condition is added at the end of the where clause, so its value must also be the
        // last one bound.
        sql += QStringLiteral(" and SManId = ?");
        params << salesmanId;
    }
    QSqlQuery q = db::exec(cnYear, sql + QStringLiteral(" order by SPId"), params);
    return searchRows(q, cnMaster);
}

qint64 findByNumber(const QSqlDatabase& cnYear, int docId, int companyId, int yearId, const QString& typed)
{
    // The coalesce is needed because joining a null prefix to the number would give null and match
    // nothing. Prefix "A" with 12 and prefix "A1" with 2 both read "A12"; the lowest key is then
    // returned, where findByPrefixAndNumber would return 0.
    const QVariant id =
        db::scalar(cnYear,
                   QStringLiteral("select SPId from SP where DocId = ? and NewId = ? and OldId = ? and "
                                  "upper(trim(coalesce(DocPref, '')) || DocNo) = ? order by SPId limit 1"),
                   {docId, companyId, yearId, typed.trimmed().toUpper()});
    return id.isNull() ? 0 : id.toLongLong();
}

qint64 findByPrefixAndNumber(const QSqlDatabase& cnYear, const QList<int>& kinds, int companyId, int yearId,
                             const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    int digits = int(text.size());
    // Stops at the index where the trailing digits begin: 2 for "DC12", 0 for "12", and the full
    // length when the text ends in no digit.
    while (digits > 0 && text.at(digits - 1).isDigit())
        --digits;
    // Without a trailing digit there is no number to look for. A text of digits alone goes on, its
    // first reading having an empty prefix.
    if (kinds.isEmpty() || digits == text.size())
        return 0;
    QStringList marks;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("select SPId from SP where NewId = ? and OldId = ? and DocId in (%1) and "
                       "upper(trim(coalesce(DocPref, ''))) = ? and DocNo = ?")
            .arg(marks.join(QStringLiteral(", ")));
    QList<qint64> found;
    // Each split leaves at least one digit to the number; the prefix keeps the rest.
    for (int split = digits; split < text.size(); ++split) {
        const qint64 number = text.mid(split).toLongLong();
        QVariantList values{companyId, yearId};
        for (int kind : kinds)
            values << kind;
        // The prefix is trimmed again because a blank may stand before the number: "DC 12" splits
        // into "DC " and 12.
        values << text.left(split).trimmed() << number;
        QSqlQuery q = db::exec(cnYear, sql, values);
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            if (!found.contains(id))
                found << id;
        }
    }
    // Two documents with the same prefix and number in different kinds also count as ambiguous.
    return found.size() == 1 ? found.first() : 0;
}

} // namespace DocumentSearch
