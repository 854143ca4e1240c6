// Reading the rows of a run of tables into a store: the statement SQLite joins them by, the
// cells in the kinds the report reads them as, and the rows put in their tables' order.
#include "TableRead.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowReader.h"

#include <algorithm>
#include <limits>

namespace Printing {
namespace {

// A value of a column of a numeric type that a save left as text: a figure written as text is
// read as its number and a blank as nothing, so that two amounts add up and never join as
// text. Any other text (a date kept in a DATE column) stays as it is.
Value figureOfColumn(Value v)
{
    if (v.kind != Value::Kind::Text)
        return v;
    const QString t = v.text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? Value::number(d) : v;
}

// A value as the data file holds it, in the kind the report reads it as: a number a Number, a
// text (or bytes) a Text kept once in the report's texts, nothing a Null; a figure of a numeric
// column that a save left as text is read as its number (figureOfColumn).
Cell storedCell(const db::RowReader& q, int column, bool figure, TextPool& texts)
{
    switch (q.stored(column)) {
    case db::RowReader::Stored::Null:
        return {};
    case db::RowReader::Stored::Integer:
        return Cell::number(static_cast<double>(q.integer(column)));
    case db::RowReader::Stored::Real:
        return Cell::number(q.real(column));
    case db::RowReader::Stored::Text:
    case db::RowReader::Stored::Blob:
        break;
    }
    if (figure)
        return Cell::of(figureOfColumn(Value::fromText(q.text(column))), texts);
    return Cell::text(texts.addUtf8(q.utf8(column)));
}

// The rows in the order of their tables' row ids (`width` of them a row; no row, a left link's
// row without a match, before every id): empty when they come in it. No two rows have all their
// ids alike.
std::vector<int> rowIdOrder(const std::vector<qint64>& ids, size_t width)
{
    const size_t n = width == 0 ? 0 : ids.size() / width;
    const auto before = [&](size_t a, size_t b) {
        const qint64* pa = ids.data() + a * width;
        const qint64* pb = ids.data() + b * width;
        return std::lexicographical_compare(pa, pa + width, pb, pb + width);
    };
    bool inOrder = true;
    for (size_t r = 1; inOrder && r < n; ++r)
        inOrder = before(r - 1, r);
    if (inOrder)
        return {};
    std::vector<int> order(n);
    for (size_t r = 0; r < n; ++r)
        order[r] = static_cast<int>(r);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return before(static_cast<size_t>(a), static_cast<size_t>(b)); });
    return order;
}

} // namespace

JoinedRows readJoined(const ReportTemplate& tpl, const QList<TableSource>& sources, int first, int last,
                      const QList<SqlCondition>& conditions, const std::shared_ptr<TextPool>& texts)
{
    QStringList select, rowIds;
    std::vector<bool> figures; // by selected column: of a numeric type in its file
    QString from;
    QVariantList params;
    const auto alias = [](int i) { return QStringLiteral("a%1").arg(i); };
    for (int i = first; i < last; ++i) {
        const ReportTable& t = tpl.tables.at(i);
        const TableSource& src = sources.at(i);
        for (const int c : src.read) {
            select << alias(i) + u'.' + quotedName(src.columns.at(c));
            figures.push_back(src.affinities.value(c) == SqlColumn::Affinity::Numeric);
        }
        rowIds << alias(i) + QStringLiteral(".rowid");
        if (i == first) {
            from = quotedName(sourceTable(t)) + u' ' + alias(i);
            continue;
        }
        QStringList on;
        for (const ReportLink& l : t.links) {
            const int other = tableIndex(tpl, l.otherTable);
            const int ownCol = columnIn(src, l.own);
            const int otherCol = other < 0 ? -1 : columnIn(sources.at(other), l.otherField);
            if (other < first || ownCol < 0 || otherCol < 0)
                failLink(t, l);
            on << alias(i) + u'.' + quotedName(src.columns.at(ownCol)) + QStringLiteral(" = ") +
                      alias(other) + u'.' + quotedName(sources.at(other).columns.at(otherCol));
        }
        from += (t.leftJoin ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) +
                quotedName(sourceTable(t)) + u' ' + alias(i) + QStringLiteral(" ON ") +
                on.join(QStringLiteral(" AND "));
    }
    const int width = static_cast<int>(select.size());
    const int tables = static_cast<int>(rowIds.size());
    // The row ids follow the columns read: rows whose columns the report never names still count
    // (a report of Count() alone).
    QString sql = QStringLiteral("SELECT ") + (select + rowIds).join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + from;
    QStringList where;
    for (const SqlCondition& c : conditions) {
        where << c.sql;
        params += c.params;
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    JoinedRows out{RowStore(width, texts), {}};
    std::vector<qint64> ids;
    try {
        const QSqlDatabase cn = db::open(sources.at(first).path, db::OpenMode::Existing);
        // Names come from the template (checked plain names) and the file's own table description.
        db::RowReader q(cn, sql, params);
        while (q.next()) {
            Cell* row = out.rows.appendCells();
            for (int c = 0; c < width; ++c)
                row[c] = storedCell(q, c, figures[static_cast<size_t>(c)], *texts);
            for (int t = width; t < width + tables; ++t)
                ids.push_back(q.stored(t) == db::RowReader::Stored::Null ? std::numeric_limits<qint64>::min()
                                                                         : q.integer(t));
        }
    } catch (const db::DbError& e) {
        rethrowCollision(e);
        failRead(tpl.tables.at(first), sources.at(first).path, e.description());
    }
    out.order = rowIdOrder(ids, static_cast<size_t>(tables));
    return out;
}

RowStore readInMemory(const ReportTable& t, const ReportRequest& request,
                      const std::shared_ptr<TextPool>& texts)
{
    return request.tableRows().constFind(t.name.toUpper())->read(texts);
}

} // namespace Printing
