#include "DocumentSeries.h"

#include "FormErrors.h"
#include "db/DbError.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

Series readSeries(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                  const QString& prefix)
{
    const Store& store = kind.store;
    QString sql = QStringLiteral("select %1, %3 from %2 where %4 = ? and NewId = ? and OldId = ?")
                      .arg(store.headerKey, store.header, store.number, store.kind);
    db::Params params{kind.docId, companyId, yearId};
    if (!prefix.trimmed().isEmpty()) {
        sql += QStringLiteral(" and upper(trim(coalesce(%1, ''))) = ?").arg(store.prefix);
        params << prefix.trimmed().toUpper();
    }
    sql += QStringLiteral(" order by ") + store.headerKey;
    Series s;
    QSqlQuery q = db::exec(cnYear, sql, params);
    while (q.next()) {
        s.keys << q.value(0).toLongLong();
        s.numbers << q.value(1).toLongLong();
    }
    return s;
}

Step step(Series& series, Direction direction, qint64 shownNumber, const Series& rows, Opening opening)
{
    Step out;
    const bool next = direction == Direction::Next;
    if (series.open) {
        const int last = int(series.keys.size()) - 1;
        int pos = series.pos + (next ? 1 : -1);
        if (pos > last) {
            pos = last;
            out.message = QString(kLastOfSeries);
            out.edge = Step::Edge::Last;
        } else if (pos < 0) {
            pos = 0;
            out.message = QString(kFirstOfSeries);
            out.edge = Step::Edge::First;
        }
        series.pos = pos;
        out.key = series.keys.value(pos);
        return out;
    }
    if (rows.keys.isEmpty()) {
        series = Series{};
        out.message = QString(kNoDocuments);
        out.edge = Step::Edge::Empty;
        return out;
    }
    series = rows;
    series.open = true;
    const int found = shownNumber > 0 ? int(series.numbers.indexOf(shownNumber)) : -1;
    if (found < 0) {
        series.pos = 0;
    } else {
        const int pos = found + (next ? 1 : -1);
        if (pos >= 0 && pos < int(series.keys.size()))
            series.pos = pos;
        else
            series.pos = opening == Opening::StayAtEnd ? found : 0;
    }
    out.key = series.keys.at(series.pos);
    return out;
}

std::optional<Step> stepAt(Series& series, const QSqlDatabase& cnYear, const DocumentKind& kind,
                           int companyId, int yearId, const QString& prefix, Direction direction,
                           qint64 shownNumber, const QString& errorTitle, const QString& errorLead,
                           Opening opening)
{
    try {
        const Series rows = series.open ? Series{} : readSeries(cnYear, kind, companyId, yearId, prefix);
        return step(series, direction, shownNumber, rows, opening);
    } catch (const db::DbError& e) {
        FormErrors::report(e, errorTitle, errorLead);
        return std::nullopt;
    }
}

NumberState numberState(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId,
                        const QString& prefix, qint64 number, qint64* id)
{
    const Store& store = kind.store;
    const QList<int> kinds = kind.seriesKinds();
    db::Params params{companyId, yearId};
    for (int k : kinds)
        params << k;
    params << prefix.trimmed().toUpper() << number;
    // Table and column names are the kind's own (never typed); every value is bound.
    const QString sql =
        QStringLiteral("SELECT h.%1, h.%6 FROM %2 h WHERE h.NewId = ? AND h.OldId = ? AND h.%6 IN (%3) "
                       "AND UPPER(TRIM(COALESCE(h.%7, ''))) = ? AND h.%8 = ? AND EXISTS (SELECT 1 "
                       "FROM %4 l WHERE l.%5 = h.%1) ORDER BY h.%1")
            .arg(store.headerKey, store.header, db::marks(kinds.size()), store.lines, store.lineHeaderKey,
                 store.kind, store.prefix, store.number);
    db::KeptStatement series(cnYear, sql);
    QSqlQuery& q = series.run(params);
    if (!q.next())
        return NumberState::Free;
    if (q.value(1).toInt() != kind.docId)
        return NumberState::Shared;
    if (id)
        *id = q.value(0).toLongLong();
    return NumberState::Used;
}

QString latestPrefix(const QSqlDatabase& cnYear, const DocumentKind& kind, int companyId, int yearId)
{
    const Store& store = kind.store;
    return db::scalar(cnYear,
                      QStringLiteral("SELECT %3 FROM %1 WHERE NewId = ? AND OldId = ? AND %4 = ? "
                                     "ORDER BY DocDate DESC, %2 DESC LIMIT 1")
                          .arg(store.header, store.headerKey, store.prefix, store.kind),
                      {companyId, yearId, kind.docId})
        .toString();
}

} // namespace Entry
