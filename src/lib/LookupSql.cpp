/*
 * Turns dates and comma-separated lists into values for look-up queries to bind.
 */
#include "LookupSql.h"

namespace LookupSql {

QString iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

QString dayAfter(const QDate& date)
{
    return date.addDays(1).toString(Qt::ISODate);
}

QList<qint64> parseIdList(const QString& text)
{
    QList<qint64> ids;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        // Empty text splits into one empty part, which fails the conversion, so it gives an empty
        // list.
        if (ok)
            ids << id;
    }
    return ids;
}

QStringList parseCodeList(const QString& text)
{
    QStringList codes;
    for (QString part : text.split(u',')) {
        part = part.trimmed();
        if (part.startsWith(u'\'') || part.startsWith(u'"'))
            part.remove(0, 1);
        if (part.endsWith(u'\'') || part.endsWith(u'"'))
            part.chop(1);
        // The second trim drops blanks that stood inside the quotes: "' sale '" becomes SALE.
        part = part.trimmed().toUpper();
        if (!part.isEmpty())
            codes << part;
    }
    return codes;
}

} // namespace LookupSql
