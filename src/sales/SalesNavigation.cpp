#include "SalesNavigation.h"

#include "db/Query.h"

#include <QSqlQuery>

namespace SalesNavigation {

Series read(const QSqlDatabase& cnYear, bool orders, int docId, int companyId, int yearId,
            const QString& prefix)
{
    const QString table = orders ? QStringLiteral("SPOrd") : QStringLiteral("SP");
    const QString key = orders ? QStringLiteral("SPOrdId") : QStringLiteral("SPId");
    QString sql = QStringLiteral("select %1, DocNo from %2 where DocId = ? and NewId = ? and OldId = ?")
                      .arg(key, table);
    db::Params params{docId, companyId, yearId};
    if (!prefix.trimmed().isEmpty()) {
        sql += QStringLiteral(" and upper(trim(coalesce(DocPref, ''))) = ?");
        params << prefix.trimmed().toUpper();
    }
    sql += QStringLiteral(" order by ") + key;
    Series s;
    QSqlQuery q = db::exec(cnYear, sql, params);
    while (q.next()) {
        s.keys << q.value(0).toLongLong();
        s.numbers << q.value(1).toLongLong();
    }
    return s;
}

Step step(Series& series, Direction direction, qint64 shownNumber, const Series& rows)
{
    Step out;
    const bool next = direction == Direction::Next;
    if (series.open) {
        const int last = int(series.keys.size()) - 1;
        int pos = series.pos + (next ? 1 : -1);
        if (pos > last) {
            pos = last;
            out.message = QString(kLast);
        } else if (pos < 0) {
            pos = 0;
            out.message = QString(kFirst);
        }
        series.pos = pos;
        out.key = series.keys.value(pos);
        return out;
    }
    if (rows.keys.isEmpty()) {
        series = Series{};
        out.message = QString(kNoRecords);
        return out;
    }
    series = rows;
    series.open = true;
    const int found = shownNumber > 0 ? int(series.numbers.indexOf(shownNumber)) : -1;
    if (found < 0) {
        series.pos = 0;
    } else {
        const int pos = found + (next ? 1 : -1);
        series.pos = pos >= int(series.keys.size()) || pos < 0 ? 0 : pos;
    }
    out.key = series.keys.at(series.pos);
    return out;
}

} // namespace SalesNavigation
