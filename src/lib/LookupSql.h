// Small pieces the read-only look-ups share when they build their SQL: date bounds on ISO date
// text and "?" lists for a set of ids, so every value stays a bound parameter.
#pragma once

#include "db/Query.h"

#include <QDate>
#include <QList>
#include <QString>

namespace LookupSql {

// yyyy-MM-dd of a date. Stored dates may carry a time after the date, so "on or before D" is
// written as "< the day after D" and "before D" as "< D".
QString iso(const QDate& date);
QString dayAfter(const QDate& date);

// "(?, ?, ...)" for the values, which are appended to params in order.
template <typename T> QString inList(const QList<T>& values, db::Params& params)
{
    for (const T& v : values)
        params << QVariant::fromValue(v);
    return u'(' + db::marks(values.size()) + u')';
}

// A list of numbers written as text with commas ("1,6,8" or "12, 15"), as callers pass document
// kinds and document ids; blanks around the numbers are ignored, other entries are skipped.
QList<qint64> parseIdList(const QString& text);

// A list of quoted codes as the callers write it ("'SALE','PURC'"): the codes, trimmed, without
// the quotes, in upper case; empty entries are skipped.
QStringList parseCodeList(const QString& text);

} // namespace LookupSql
