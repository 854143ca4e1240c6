/*
 * Keeps extra field values as SPFldDet rows, where one number can be the key of a document and of
 * an order alike. Reading, saving and removing go through the same SQL condition on the type
 * column, so they agree on whose a row is. Saving looks up each value's row first, then rewrites
 * it or adds one through DocumentWriter.
 */
#include "ExtraFieldValues.h"

#include "DocumentWriter.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace ExtraFieldValues {

namespace {

// The field's value column holds up to 100 characters.
constexpr int kExtraFieldLength = 100;

QString extraFieldOwnerType(Owner owner)
{
    return owner == Owner::Order ? QStringLiteral("O") : QStringLiteral(" ");
}

// The owner's rows: an order's by "O"; a document's by anything else, a row written without a
// type included.
QString extraFieldOwnerCondition(Owner owner)
{
    // Without the coalesce a NULL type would compare as NULL, match neither branch, and drop out
    // of a document's reads and deletes.
    return owner == Owner::Order ? QStringLiteral("trim(coalesce(SPFldDocType, '')) = 'O'")
                                 : QStringLiteral("trim(coalesce(SPFldDocType, '')) <> 'O'");
}

} // namespace

QList<Value> read(const QSqlDatabase& cn, Owner owner, qint64 key)
{
    // A field stored twice yields two values, the lower SPFldDetId first.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select SPFldId, coalesce(SPFldVal, '') from SPFldDet where SPId = ? "
                                "and ") +
                     extraFieldOwnerCondition(owner) + QStringLiteral(" order by SPFldId, SPFldDetId"),
                 {key});
    QList<Value> out;
    while (q.next())
        out << Value{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

void write(const QSqlDatabase& cn, Owner owner, qint64 key, const QList<Value>& values)
{
    const QString type = extraFieldOwnerType(owner);
    for (const Value& v : values) {
        // Longer text is cut without notice: of 130 characters the first 100 are kept.
        const QString text = v.value.left(kExtraFieldLength);
        // With duplicate rows the lowest SPFldDetId is rewritten and the others keep their old
        // text.
        const qint64 stored =
            db::scalar(cn,
                       QStringLiteral("select SPFldDetId from SPFldDet where SPId = ? and SPFldId = ? and ") +
                           extraFieldOwnerCondition(owner) + QStringLiteral(" order by SPFldDetId limit 1"),
                       {key, v.fieldId})
                .toLongLong();
        if (stored > 0) {
            // The type is set again as well, so a document's row stored with a NULL type gets its
            // blank here.
            DocumentWriter::updateRow(
                cn, QStringLiteral("SPFldDet"), QStringLiteral("SPFldDetId"), stored,
                {{QStringLiteral("SPFldDocType"), type}, {QStringLiteral("SPFldVal"), text}});
            continue;
        }
        DocumentWriter::insertRow(
            cn, QStringLiteral("SPFldDet"), QStringLiteral("SPFldDetId"),
            DocumentWriter::nextId(cn, QStringLiteral("SPFldDet"), QStringLiteral("SPFldDetId")),
            {{QStringLiteral("SPId"), key},
             {QStringLiteral("SPFldDocType"), type},
             {QStringLiteral("SPFldId"), v.fieldId},
             {QStringLiteral("SPFldVal"), text}});
    }
}

void remove(const QSqlDatabase& cn, Owner owner, qint64 key)
{
    db::write(cn,
              QStringLiteral("delete from SPFldDet where SPId = ? and ") + extraFieldOwnerCondition(owner),
              {key});
}

} // namespace ExtraFieldValues
