/*
 * Runs the small queries that forms share and turns their results into plain values. Each query
 * function catches a db::DbError only to attach a support box that names the routine, then
 * rethrows it, so the caller still sees the failure and decides when the box is shown. FieldValue
 * wraps the raw QVariant and gives an empty or zero result for a missing value instead of failing.
 */
#include "LibFun01.h"

#include "Globals.h"
#include "LeadingNumber.h"
#include "LibErrorBoxes.h"
#include "db/DbError.h"

#include <QRegularExpression>

namespace LibFun01 {

bool FieldValue::isEmpty() const
{
    return m_value.isNull() || !m_value.isValid() || m_value.toString().isEmpty();
}

QString FieldValue::toText() const
{
    if (isEmpty())
        return QString();
    return m_value.toString();
}

double FieldValue::toNumber() const
{
    if (isEmpty())
        return 0.0;
    bool ok = false;
    const double d = m_value.toDouble(&ok);
    return ok ? d : Val(m_value.toString());
}

QDate FieldValue::toDate() const
{
    if (isEmpty())
        return QDate();
    const QString text = m_value.toString();
    // Ten characters cover yyyy-MM-dd, so a time after the date is cut off before parsing.
    QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    return d;
}

double Val(const QString& text)
{
    // The grids read their cells back the same way.
    return NumberText::leadingNumber(text);
}

FieldValue GetFieldValue(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    try {
        return FieldValue(db::scalar(cn, sql, params));
    } catch (db::DbError& e) {
        LibErrorBoxes::attachSupportBox(e, QStringLiteral("Velmora library detected following error."),
                                        QStringLiteral("Velmora internal error (LibFun01/01)"), true);
        throw;
    }
}

qint64 GetNextId(const QSqlDatabase& cn, const QString& sql, const QString& context, const db::Params& params)
{
    try {
        const QVariant v = db::scalar(cn, sql, params);
        // max() over an empty table still returns a row, holding null. The id is not reserved: two
        // calls without an insert between them return the same number, so insert the row before
        // asking again.
        if (v.isNull() || !v.isValid())
            return 1;
        return v.toLongLong() + 1;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachSupportBox(
            e, QStringLiteral("Velmora library detected following error (01/03)."),
            QStringLiteral("Velmora internal error(LibFun01/03) [") + context + u']', false);
        throw;
    }
}

bool RecordExists(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    try {
        return db::exists(cn, sql, params);
    } catch (db::DbError& e) {
        LibErrorBoxes::attachSupportBox(e,
                                        QStringLiteral("Velmora library detected following error (01/04)."),
                                        QStringLiteral("Velmora internal error(LibFun01/04)"), false);
        throw;
    }
}

QString GetProductField1(qint64 productId)
{
    // Reads from the global masters connection, not from one the caller passes, so that connection
    // must be open.
    return GetFieldValue(g().cnMaster,
                         QStringLiteral("Select PrdFldVal from PrdDetFld where PrdId = ? And PrdFldId = 1"),
                         {productId})
        .toText();
}

} // namespace LibFun01
