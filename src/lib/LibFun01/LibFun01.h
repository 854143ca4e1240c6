// Database helpers shared by every form: the first value of a query, the next key, whether a
// row exists.
//
// They take a connection, SQL with "?" placeholders and the values to bind. A database error shows
// the library support box and then propagates (as db::DbError, marked reported), so that the
// caller's transaction rolls back and no key or row comes from a failed read.
#pragma once

#include "db/Query.h"

#include <QDate>
#include <QVariant>

namespace LibFun01 {

// A value read from a query, readable the ways the forms need it.
class FieldValue
{
public:
    FieldValue() = default;
    explicit FieldValue(const QVariant& value) : m_value(value) {}

    bool isEmpty() const; // no row, or a Null value, or an empty text
    QString toText() const;
    double toNumber() const; // the leading numeric part of the text; 0 when empty
    QDate toDate() const;    // an invalid date when empty or not a date
    const QVariant& raw() const { return m_value; }

private:
    QVariant m_value;
};

// The first column of the first row; empty for no row or a Null value.
FieldValue GetFieldValue(const QSqlDatabase& cn, const QString& sql, const db::Params& params = {});

// The largest key plus one: sql selects the largest value ("Select Max(SPOrdId) from SPOrd");
// 1 on an empty table. context names the caller in the error box's title.
qint64 GetNextId(const QSqlDatabase& cn, const QString& sql, const QString& context,
                 const db::Params& params = {});

// True when the query yields at least one row.
bool RecordExists(const QSqlDatabase& cn, const QString& sql, const db::Params& params = {});

// The product's first extra field (its location), "" when it has none.
QString GetProductField1(qint64 productId);

// The leading numeric part of a text, as the forms read numbers typed or stored as text:
// " 12.5kg" gives 12.5, "" and "abc" give 0.
double Val(const QString& text);

} // namespace LibFun01
