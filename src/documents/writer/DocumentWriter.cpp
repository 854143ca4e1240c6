#include "DocumentWriter.h"

#include "db/Query.h"

#include <QStringList>
#include <stdexcept>

namespace DocumentWriter {

namespace {

// What a value binds as: an empty text is stored as "" (never NULL), so that a document saved,
// read back and saved again stores the same; a value without a type (no date) stays NULL.
QVariant writerBound(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));
    return value;
}

QString writerInsertSql(const QString& table, const QString& keyColumn, const Row& row)
{
    QStringList columns{keyColumn};
    for (const auto& [column, value] : row)
        columns << column;
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), db::marks(columns.size()));
}

QString writerSeriesCondition(const NumberSeries& s, db::Params& params)
{
    for (int kind : s.kinds)
        params << (s.kindIsText ? QVariant(QString::number(kind)) : QVariant(kind));
    params.prepend(s.yearId);
    params.prepend(s.companyId);
    if (s.prefixColumn.isEmpty())
        return QStringLiteral("NewId = ? and OldId = ? and %2 in (%1)")
            .arg(db::marks(s.kinds.size()), s.kindColumn);
    params << s.prefix.trimmed().toUpper();
    // A null prefix binds as NULL: it is the empty prefix too.
    return QStringLiteral(
               "NewId = ? and OldId = ? and %2 in (%1) and upper(trim(coalesce(%3, ''))) = coalesce(?, '')")
        .arg(db::marks(s.kinds.size()), s.kindColumn, s.prefixColumn);
}

} // namespace

qint64 nextId(const QSqlDatabase& cn, const QString& table, const QString& keyColumn)
{
    const QVariant v = db::scalar(cn, QStringLiteral("select max(%1) from %2").arg(keyColumn, table));
    return v.isNull() ? 1 : v.toLongLong() + 1;
}

qint64 insertRow(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, qint64 key,
                 const Row& row)
{
    db::Params params{key};
    for (const auto& [column, value] : row)
        params << writerBound(value);
    db::write(cn, writerInsertSql(table, keyColumn, row), params);
    return key;
}

bool updateRow(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, qint64 key,
               const Row& row)
{
    const QString exists = QStringLiteral("select 1 from %1 where %2 = ?").arg(table, keyColumn);
    if (row.isEmpty())
        return db::exists(cn, exists, {key});
    // A row that already holds the values is left unwritten: a save or a repair that changes
    // nothing then writes nothing (compared as stored, case and all).
    QStringList sets, same;
    db::Params params, compared;
    for (const auto& [column, value] : row) {
        sets << column + QStringLiteral(" = ?");
        same << column + QStringLiteral(" is ? collate binary");
        params << writerBound(value);
        compared << writerBound(value);
    }
    params << key;
    params << compared;
    if (db::write(
            cn,
            QStringLiteral("update %1 set %2 where %3 = ? and not (%4)")
                .arg(table, sets.join(QStringLiteral(", ")), keyColumn, same.join(QStringLiteral(" and "))),
            params) > 0)
        return true;
    return db::exists(cn, exists, {key});
}

QList<qint64> insertRows(const QSqlDatabase& cn, const QString& table, const QString& keyColumn,
                         qint64 firstKey, const QList<Row>& rows)
{
    QList<qint64> keys;
    if (rows.isEmpty())
        return keys;
    QList<db::Params> values;
    qint64 key = firstKey;
    for (const Row& row : rows) {
        if (row.size() != rows.first().size())
            throw std::invalid_argument("rows of one insert must have the same columns");
        db::Params params{key};
        for (const auto& [column, value] : row)
            params << writerBound(value);
        values << params;
        keys << key++;
    }
    db::execBatch(cn, writerInsertSql(table, keyColumn, rows.first()), values);
    return keys;
}

void deleteWhere(const QSqlDatabase& cn, const QString& table, const QString& column, const QVariant& value)
{
    db::write(cn, QStringLiteral("delete from %1 where %2 = ?").arg(table, column), {value});
}

bool numberTaken(const QSqlDatabase& cn, const NumberSeries& series, qint64 number)
{
    db::Params params;
    const QString where = writerSeriesCondition(series, params);
    params << number;
    return db::exists(
        cn,
        QStringLiteral("select 1 from %1 where %2 and %3 = ?").arg(series.table, where, series.numberColumn),
        params);
}

qint64 nextNumber(const QSqlDatabase& cn, const NumberSeries& series)
{
    db::Params params;
    const QString where = writerSeriesCondition(series, params);
    const QVariant v = db::scalar(
        cn, QStringLiteral("select max(%3) from %1 where %2").arg(series.table, where, series.numberColumn),
        params);
    return v.isNull() ? 1 : v.toLongLong() + 1;
}

qint64 freeNumber(const QSqlDatabase& cn, const NumberSeries& series, qint64 typed)
{
    return numberTaken(cn, series, typed) ? nextNumber(cn, series) : typed;
}

qint64 findLink(const QSqlDatabase& cn, int mdlId, qint64 documentId, int engine, int voucherKind)
{
    QVariant v;
    if (engine != AccountsEngine) {
        v = db::scalar(
            cn,
            QStringLiteral("select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = ? and "
                           "MdlId = ? order by MdlDefMId"),
            {documentId, engine, mdlId});
    } else if (voucherKind == 0) {
        // The document's own voucher: any link whose voucher is not a commission voucher (a link
        // whose voucher row is gone still belongs to the document).
        v = db::scalar(
            cn,
            QStringLiteral("select m.MdlDefMId from MdlsDefM m left join File1 f on f.File1Id = "
                           "m.EngnFrTrnId where m.MdlFrTrnId = ? and m.EngnId = 1 and m.MdlId = ? and "
                           "coalesce(f.DocId, 0) <> ? order by m.MdlDefMId"),
            {documentId, mdlId, kCommissionVoucherKind});
    } else {
        v = db::scalar(
            cn,
            QStringLiteral("select m.MdlDefMId from MdlsDefM m cross join File1 f on f.File1Id = "
                           "m.EngnFrTrnId where m.MdlFrTrnId = ? and m.EngnId = 1 and m.MdlId = ? and "
                           "f.DocId = ? order by m.MdlDefMId"),
            {documentId, mdlId, voucherKind});
    }
    return v.isValid() ? v.toLongLong() : 0;
}

qint64 linkedVoucher(const QSqlDatabase& cn, qint64 mdlDefMId)
{
    if (mdlDefMId <= 0)
        return 0;
    const QVariant v =
        db::scalar(cn, QStringLiteral("select EngnFrTrnId from MdlsDefM where MdlDefMId = ?"), {mdlDefMId});
    return v.isValid() ? v.toLongLong() : 0;
}

qint64 writeLink(const QSqlDatabase& cn, qint64 linkId, const Link& link)
{
    const QString date = link.date.toString(Qt::ISODate);
    const Row row{{QStringLiteral("MdlId"), link.mdlId},
                  {QStringLiteral("MdlEntType"), QStringLiteral("1")},
                  {QStringLiteral("MdlFrDate"), date},
                  {QStringLiteral("MdlToDate"), date},
                  {QStringLiteral("MdlFrTrnId"), link.documentId},
                  {QStringLiteral("MdlToTrnId"), link.documentId},
                  {QStringLiteral("EngnId"), link.engine},
                  {QStringLiteral("EngnDat"), link.engnDat},
                  {QStringLiteral("EngnEntType"), QStringLiteral("1")},
                  {QStringLiteral("EngnFrTrnId"), link.voucherId},
                  {QStringLiteral("EngnToTrnId"), link.voucherId}};
    if (linkId > 0 && updateRow(cn, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), linkId, row))
        return linkId;
    return insertRow(cn, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"),
                     nextId(cn, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId")), row);
}

void removeLink(const QSqlDatabase& cn, qint64 linkId)
{
    deleteWhere(cn, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), linkId);
}

} // namespace DocumentWriter
