// Reading the rows of a report.
#include "ReportData.h"

#include "Globals.h"
#include "ReportError.h"
#include "ReportProgress.h"
#include "ReportSql.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QFileInfo>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Printing {
namespace {

QString fileOfKind(const QString& kind)
{
    const Globals& gl = g();
    if (kind == u"masters")
        return gl.strMasterDb;
    if (kind == u"year")
        return gl.strYearDb;
    if (kind == u"work")
        return gl.strWorkDb;
    if (kind == u"settings")
        return gl.strSetDb;
    if (kind == u"system")
        return gl.strSysDb;
    return {};
}

// Where a table of the template comes from, and its columns.
struct TableSource
{
    bool inMemory = false;
    QString path;
    QStringList columns;
    QList<SqlColumn::Affinity> affinities;
    int firstColumn = 0;   // in the row set
    std::vector<int> read; // the columns read (of `columns`), rising: those the report names
};

// The table of the data file behind a table of the report.
QString sourceTable(const ReportTable& t)
{
    return t.source.isEmpty() ? t.name : t.source;
}

QString quotedName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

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

// Another PC's lock is passed on as what it is, so that the user is told to try again.
void rethrowCollision(const db::DbError& e)
{
    if (db::isCollision(e))
        throw db::CollisionError(e.description(), e.number(), e.statement(), e.source());
}

[[noreturn]] void failRead(const ReportTable& t, const QString& path, const QString& why)
{
    throw ReportError(QStringLiteral("The table %1 cannot be read from %2: %3")
                          .arg(t.name, QFileInfo(path).fileName(), why),
                      ReportError::kData);
}

TableSource describeTable(const ReportTable& t, int position, const ReportRequest& request)
{
    TableSource out;
    const auto inMemory = request.tableRows().constFind(t.name.toUpper());
    if (inMemory != request.tableRows().constEnd()) {
        out.inMemory = true;
        out.columns = inMemory->columns;
        for (qsizetype c = 0; c < out.columns.size(); ++c)
            out.affinities << SqlColumn::Affinity::Other;
        return out;
    }
    out.path = request.dataFile(position);
    if (out.path.isEmpty())
        out.path = fileOfKind(t.fileKind);
    if (out.path.isEmpty())
        throw ReportError(
            QStringLiteral("No data file is given for the table %1 (position %2) of the report.")
                .arg(t.name)
                .arg(position),
            ReportError::kData);
    try {
        const QSqlDatabase cn = db::open(out.path, db::OpenMode::Existing);
        QSqlQuery q =
            db::exec(cn, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {sourceTable(t)});
        while (q.next()) {
            out.columns << q.value(0).toString();
            out.affinities << affinityOf(q.value(1).toString());
        }
    } catch (const db::DbError& e) {
        rethrowCollision(e);
        failRead(t, out.path, e.description());
    }
    if (out.columns.isEmpty())
        failRead(t, out.path, QStringLiteral("there is no such table."));
    return out;
}

int columnIn(const TableSource& src, const QString& name)
{
    for (int c = 0; c < src.columns.size(); ++c)
        if (src.columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

[[noreturn]] void failLink(const ReportTable& t, const ReportLink& l)
{
    throw ReportError(
        QStringLiteral("The link of the table %1 names a column that is not there (%2.%3 = %4.%5).")
            .arg(t.name, t.name, l.own, l.otherTable, l.otherField),
        ReportError::kData);
}

int tableIndex(const ReportTemplate& tpl, const QString& name)
{
    for (int i = 0; i < tpl.tables.size(); ++i)
        if (tpl.tables.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The end of the run of tables from `first` that SQLite joins in one statement: the tables after it
// in the same data file, each linked only to the run's tables by columns of a numeric type (ids,
// which SQLite compares as the link in memory does). A run that starts with a left-linked table
// takes only left-linked ones, so that a row of it without a match of the next still links. The
// run's rows then link to the rows before it in memory, as a single table's would.
int sqlRunEnd(const ReportTemplate& tpl, const QList<TableSource>& sources, int first)
{
    const TableSource& head = sources.at(first);
    if (head.inMemory)
        return first + 1;
    int end = first + 1;
    while (end < sources.size()) {
        const ReportTable& t = tpl.tables.at(end);
        const TableSource& src = sources.at(end);
        if (src.inMemory || src.path != head.path || t.links.isEmpty() ||
            (tpl.tables.at(first).leftJoin && !t.leftJoin))
            break;
        bool inRun = true;
        for (const ReportLink& l : t.links) {
            const int other = tableIndex(tpl, l.otherTable);
            const int own = columnIn(src, l.own);
            const int otherCol =
                other < first || other >= end ? -1 : columnIn(sources.at(other), l.otherField);
            inRun = inRun && own >= 0 && otherCol >= 0 &&
                    src.affinities.value(own) == SqlColumn::Affinity::Numeric &&
                    sources.at(other).affinities.value(otherCol) == SqlColumn::Affinity::Numeric;
        }
        if (!inRun)
            break;
        ++end;
    }
    return end;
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

// Rows read by one query, in the order SQLite gives them, and the order of their tables' rows
// (the first table's, then each linked table's): the row numbers in that order, empty when they
// came in it.
struct JoinedRows
{
    RowStore rows;
    std::vector<int> order;
};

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

// Reads tables [first, last) of one data file in one query: linked by JOINs, filtered by the
// conditions. Only the columns each table reads are selected, in table order; their cells keep
// their texts in `texts`. SQLite joins them in the order it finds quickest (from the documents of
// a period, say, rather than from every line), and the rows are put in their tables' order here:
// asked to order them by their row ids, SQLite sorted every row with all its columns.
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

// The key a link compares in memory: numbers by value, texts without case.
QString linkKey(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        return QStringLiteral("\x01null");
    case Value::Kind::Number:
        return QString::number(v.num, 'g', 15);
    case Value::Kind::Date:
        return v.date.toString(Qt::ISODate);
    case Value::Kind::Bool:
        return v.flag ? QStringLiteral("1") : QStringLiteral("0");
    case Value::Kind::Text: {
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        return ok ? QString::number(d, 'g', 15) : v.text.trimmed().toUpper();
    }
    }
    return {};
}

// A row's key for a link: the text of linkKey() of its columns, or the number it spells when that
// text is a whole number (ids, nearly every link), so that most keys are neither formatted nor
// allocated. Two rows' keys are equal exactly when their texts are.
struct LinkKey
{
    bool none = true; // a Null in a column: matches nothing, as in SQL
    bool isNumber = false;
    qint64 number = 0;
    QString text;
};

// A number whose key text is its whole digits: 'g' with 15 digits writes a whole number below
// 10^15 as its digits (minus zero aside).
bool wholeLinkNumber(double d, qint64* out)
{
    if (!(std::abs(d) < 1e15) || d != std::floor(d) || (d == 0 && std::signbit(d)))
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

// The key of `count` values, the i-th given by at(i).
template <typename ValueAt> LinkKey linkKeyOf(qsizetype count, const ValueAt& at)
{
    LinkKey key;
    if (count == 1) {
        const Value v = at(0);
        if (v.isNull())
            return key;
        key.none = false;
        double d = 0;
        bool numeric = v.kind == Value::Kind::Number;
        if (numeric)
            d = v.num;
        else if (v.kind == Value::Kind::Text)
            d = v.text.trimmed().toDouble(&numeric);
        else if (v.kind == Value::Kind::Bool) {
            numeric = true;
            d = v.flag ? 1 : 0;
        }
        if (numeric && wholeLinkNumber(d, &key.number)) {
            key.isNumber = true;
            return key;
        }
        key.text = linkKey(v);
        // A fraction may still be written as whole digits ("12" for 12.000000000000002).
        bool ok = false;
        const qint64 n = key.text.toLongLong(&ok);
        if (ok && QString::number(n) == key.text && std::abs(n) < qint64(1000000000000000)) {
            key.isNumber = true;
            key.number = n;
            key.text.clear();
        }
        return key;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const Value v = at(i);
        if (v.isNull())
            return LinkKey();
        key.text += linkKey(v) + u'\x1f';
    }
    key.none = false;
    return key;
}

// The key of one column of a row kept in a store: a whole number (an id, nearly every link) is taken
// from its cell as it is, without making its value.
LinkKey storedLinkKey(const RowStore& rows, int r, int column)
{
    LinkKey key;
    if (rows.settled()) {
        const std::optional<double> d = rows.cell(r, column).figure();
        if (d && wholeLinkNumber(*d, &key.number)) {
            key.none = false;
            key.isNumber = true;
            return key;
        }
    }
    return linkKeyOf(1, [&](qsizetype) { return rows.at(r, column); });
}

// The rows of a linked table by their key.
class LinkIndex
{
public:
    void add(const LinkKey& key, int row)
    {
        if (key.none)
            return;
        if (key.isNumber)
            m_numbers[key.number] << row;
        else
            m_texts[key.text] << row;
    }
    const QList<int>* find(const LinkKey& key) const
    {
        if (key.none)
            return nullptr;
        if (key.isNumber) {
            const auto it = m_numbers.constFind(key.number);
            return it == m_numbers.constEnd() ? nullptr : &it.value();
        }
        const auto it = m_texts.constFind(key.text);
        return it == m_texts.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<qint64, QList<int>> m_numbers;
    QHash<QString, QList<int>> m_texts;
};

QVariant linkValue(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Number:
        return v.num;
    case Value::Kind::Text:
        return v.text;
    case Value::Kind::Date:
        return v.date;
    case Value::Kind::Bool:
        return v.flag;
    case Value::Kind::Null:
        break;
    }
    return {};
}

// The rows of a subreport for one row of the report: its links become a selection with bound
// values, together with the caller's selection and data files for that subreport.
ReportData loadSubreport(const QString& name, const ReportTemplate& sub, const ReportRequest& parentRq,
                         const RowSet& parent, int row, ReportColumns columns)
{
    ReportRequest rq;
    const SubreportSettings settings = parentRq.subreports().value(name.toUpper());
    for (auto it = settings.dataFiles.cbegin(); it != settings.dataFiles.cend(); ++it)
        rq.setDataFile(it.key(), it.value());
    for (auto it = parentRq.tableRows().cbegin(); it != parentRq.tableRows().cend(); ++it)
        rq.setTableRows(it.key(), it.value());
    for (const NamedFormula& f : parentRq.formulas())
        rq.setFormula(f.name, f.value);
    QStringList parts;
    QVariantList params;
    bool noKey = false;
    for (const ReportLink& l : sub.parentLinks) {
        const int col = parent.columnOf(l.otherTable, l.otherField);
        if (col < 0)
            throw ReportError(
                QStringLiteral("The subreport %1 links to %2.%3, which is not a column of the report.")
                    .arg(name, l.otherTable, l.otherField),
                ReportError::kData);
        const Value& v = parent.at(row, col);
        noKey = noKey || v.isNull();
        // Names were checked to be plain Table.Field names when the template was read.
        parts << QStringLiteral("{%1} = ?").arg(l.own);
        params << linkValue(v);
    }
    QString selection = parts.join(QStringLiteral(" and "));
    if (noKey)
        selection += QStringLiteral(" and false"); // an empty key links to nothing
    if (!settings.selection.trimmed().isEmpty()) {
        selection = u'(' + selection + QStringLiteral(") and (") + settings.selection + u')';
        params += settings.params;
    }
    rq.setSelectionFormula(selection, params);
    return loadReportData(sub, rq, nullptr, columns);
}

// The cells of a row a value (a selection, a sort key) is worked out from: rows that hold the same
// cells there have the same value, worked out once (a year's lines hold a few thousand days and
// documents). Not usable where the rows keep no cells (held rows) or the value reads more than its
// row (a total, a page number).
class RowCells
{
public:
    RowCells(const Expr* expr, const RowSet& rows, const FormulaTable& formulas)
    {
        m_usable = expr && rows.cellsKept() && expr->fromRowColumns(formulas, m_columns);
        m_cells.resize(m_columns.size());
    }
    bool usable() const { return m_usable; }
    int width() const { return static_cast<int>(m_columns.size()); }
    // Reads row r's cells; true when they are those of the row read before.
    bool read(const RowSet& rows, int r)
    {
        bool same = m_read;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const quint64 bits = rows.cellBits(r, m_columns[c]);
            same = same && bits == m_cells[c];
            m_cells[c] = bits;
        }
        m_read = true;
        return same;
    }
    const quint64* cells() const { return m_cells.data(); }

private:
    bool m_usable = false;
    bool m_read = false; // a row was read
    std::vector<int> m_columns;
    std::vector<quint64> m_cells;
};

// A selection of the rows. One whose value cannot differ from row to row (the run's id against
// the caller's, say) is tested on the first row that reaches it, which decides for every row; one
// worked out from its row's cells alone is tested once for the rows that hold the same cells.
class RowSelection
{
public:
    RowSelection(ExprPtr expr, const RowSet& rows, const FormulaTable& formulas)
        : m_expr(std::move(expr)), m_once(m_expr && m_expr->sameInEveryRow(rows, &formulas)),
          m_cells(m_once ? nullptr : m_expr.get(), rows, formulas), m_tuples(m_cells.width())
    {
    }
    bool passes(const EvalContext& cx)
    {
        if (!m_expr)
            return true;
        if (m_decided)
            return m_passes;
        if (m_cells.usable()) {
            m_cells.read(*cx.data, cx.row);
            const auto t = static_cast<size_t>(m_tuples.number(m_cells.cells()));
            if (t == m_byTuple.size())
                m_byTuple.push_back(m_expr->test(cx) ? 1 : 0);
            return m_byTuple[t] != 0;
        }
        const bool pass = m_expr->test(cx);
        m_decided = m_once;
        m_passes = pass;
        return pass;
    }

private:
    ExprPtr m_expr;
    bool m_once = false;
    bool m_decided = false; // m_passes holds for every row
    bool m_passes = false;
    RowCells m_cells;
    CellTuples m_tuples;
    std::vector<char> m_byTuple; // whether the rows of each tuple pass
};

// -1, 0 or 1 as row a's keys come before, with or after row b's.
int compareKeys(const QList<const ReportSort*>& keys, const Value* a, const Value* b)
{
    for (int k = 0; k < keys.size(); ++k) {
        const int c = compareValues(a[k], b[k]);
        if (c != 0)
            return keys.at(k)->descending ? -c : c;
    }
    return 0;
}

// A row's keys into out[0, keys.size()).
void evalKeys(const QList<const ReportSort*>& keys, EvalContext& cx, int row, Value* out)
{
    cx.row = row;
    for (const ReportSort* s : keys)
        *out++ = s->expr->eval(cx);
}

// Whether the rows come in the order of the keys, rows of equal keys in the order read (their
// numbers rising): the order a stable sort would give them. One row's keys are kept at a time; a
// key whose cells (RowCells) are those of the row before is not worked out again.
bool inKeyOrder(const std::vector<int>& rows, const QList<const ReportSort*>& keys, EvalContext& cx)
{
    std::vector<RowCells> cells;
    for (const ReportSort* s : keys)
        cells.emplace_back(s->expr.get(), *cx.data, *cx.formulas);
    std::vector<Value> last(static_cast<size_t>(keys.size())), current(last.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        cx.row = rows[i];
        for (size_t k = 0; k < cells.size(); ++k) {
            if (cells[k].usable() && cells[k].read(*cx.data, rows[i]))
                current[k] = last[k];
            else
                current[k] = keys.at(static_cast<qsizetype>(k))->expr->eval(cx);
        }
        if (i > 0) {
            const int c = compareKeys(keys, last.data(), current.data());
            if (c > 0 || (c == 0 && rows[i - 1] > rows[i]))
                return false;
        }
        std::swap(last, current);
    }
    return true;
}

// Sorts each run of rows of `order` alike in the first key (rankOf(p), the key's number) on the
// later keys, the value of later key k of row p given by valueOf(p, k); rows of equal keys stay in
// the order they come. False where a later key's values in a run are of kinds compared pair by pair
// (valuesOrderable): the run's order would then depend on how it is sorted.
template <typename RankOf, typename ValueOf>
bool orderAlikeRuns(std::vector<int>& order, const RankOf& rankOf, const QList<const ReportSort*>& later,
                    const ValueOf& valueOf)
{
    const auto width = static_cast<size_t>(later.size());
    std::vector<Value> values;
    std::vector<double> scratch;
    std::vector<int> at, sorted;
    // In a run whose values are in one order, two figures that differ are at least a millionth
    // apart: compareValues orders them as they are, and they are compared so directly.
    const auto before = [&](int a, int b) {
        const Value* va = values.data() + static_cast<size_t>(a) * width;
        const Value* vb = values.data() + static_cast<size_t>(b) * width;
        for (size_t k = 0; k < width; ++k) {
            const bool figures = va[k].kind == Value::Kind::Number && vb[k].kind == Value::Kind::Number;
            const int c =
                figures ? (va[k].num > vb[k].num) - (va[k].num < vb[k].num) : compareValues(va[k], vb[k]);
            if (c != 0)
                return (later.at(static_cast<qsizetype>(k))->descending ? -c : c) < 0;
        }
        return false;
    };
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && rankOf(order[end]) == rankOf(order[first]))
            ++end;
        const size_t count = end - first;
        if (count > 1) {
            values.resize(count * width);
            for (size_t j = 0; j < count; ++j)
                for (size_t k = 0; k < width; ++k)
                    values[j * width + k] = valueOf(order[first + j], k);
            for (size_t k = 0; k < width; ++k)
                if (!valuesOrderable(values.data() + k, count, width, scratch))
                    return false;
            at.resize(count);
            for (size_t j = 0; j < count; ++j)
                at[j] = static_cast<int>(j);
            if (count <= 16) {
                // A few rows, most often: sorted in place, equal ones kept in their order.
                for (size_t j = 1; j < count; ++j) {
                    const int row = at[j];
                    size_t to = j;
                    for (; to > 0 && before(row, at[to - 1]); --to)
                        at[to] = at[to - 1];
                    at[to] = row;
                }
            } else {
                std::stable_sort(at.begin(), at.end(), before);
            }
            sorted.resize(count);
            for (size_t j = 0; j < count; ++j)
                sorted[j] = order[first + static_cast<size_t>(at[j])];
            std::copy(sorted.begin(), sorted.end(), order.begin() + static_cast<std::ptrdiff_t>(first));
        }
        first = end;
    }
    return true;
}

// Puts the kept rows in the order of the keys by numbers rather than values: each key is worked out
// once for the rows that hold the same cells it reads (RowCells), its values are numbered in their
// order (orderRanks), and the rows are sorted on those numbers a key at a time from the last, each
// pass keeping the order the rows come in (a counting sort): the order a stable sort on the values
// gives. Where the first key tells most rows apart (a document's key over its few lines), the rows
// are sorted on it alone and each run of rows alike in it on the later keys' values, so that a later
// key that is a column as read (a line's number) is neither numbered nor ranked over every row.
// False, the rows left as they are, where a key cannot be worked out so or its values are of kinds
// compared pair by pair.
bool orderByRanks(std::vector<int>& kept, const QList<const ReportSort*>& keys, EvalContext& cx)
{
    const RowSet& rs = *cx.data;
    std::vector<RowCells> cells;
    for (const ReportSort* s : keys) {
        cells.emplace_back(s->expr.get(), rs, *cx.formulas);
        if (!cells.back().usable())
            return false;
    }
    const size_t width = cells.size();
    const size_t n = kept.size();
    // A later key that is a column as read cannot fail: it is worked out only where it is needed.
    std::vector<char> deferred(width, 0);
    for (size_t k = 1; k < width; ++k)
        deferred[k] = keys.at(static_cast<qsizetype>(k))->expr->op == Expr::Op::Field ? 1 : 0;
    std::vector<int> tupleOf(n * width);
    std::vector<std::vector<Value>> values(width);
    // Row after row, each key in turn, as the rows are compared: a faulty key fails on its first row.
    const auto numberKeys = [&](bool deferredOnes) {
        std::vector<CellTuples> tuples;
        for (size_t k = 0; k < width; ++k)
            tuples.emplace_back((deferred[k] != 0) == deferredOnes ? cells[k].width() : 0);
        for (size_t i = 0; i < n; ++i) {
            cx.row = kept[i];
            for (size_t k = 0; k < width; ++k) {
                if ((deferred[k] != 0) != deferredOnes)
                    continue;
                const bool same = cells[k].read(rs, kept[i]);
                const int t = same ? tupleOf[(i - 1) * width + k] : tuples[k].number(cells[k].cells());
                if (static_cast<size_t>(t) == values[k].size())
                    values[k].push_back(keys.at(static_cast<qsizetype>(k))->expr->eval(cx));
                tupleOf[i * width + k] = t;
            }
        }
    };
    numberKeys(false);
    std::vector<std::vector<int>> ranks(width);
    std::vector<int> rankCount(width);
    const auto rankKey = [&](size_t k) {
        std::optional<std::vector<int>> r = orderRanks(values[k]);
        if (!r)
            return false;
        const int count = r->empty() ? 0 : *std::max_element(r->begin(), r->end()) + 1;
        if (keys.at(static_cast<qsizetype>(k))->descending)
            for (int& x : *r)
                x = count - 1 - x;
        ranks[k] = std::move(*r);
        rankCount[k] = count;
        return true;
    };
    std::vector<int> order(n), next(n);
    const auto sortOn = [&](size_t k) {
        const auto rankOf = [&](int p) {
            return ranks[k][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width + k])];
        };
        std::vector<int> start(static_cast<size_t>(rankCount[k]) + 1, 0);
        for (const int p : order)
            ++start[static_cast<size_t>(rankOf(p)) + 1];
        for (size_t r = 1; r < start.size(); ++r)
            start[r] += start[r - 1];
        for (const int p : order)
            next[static_cast<size_t>(start[static_cast<size_t>(rankOf(p))]++)] = p;
        std::swap(order, next);
    };
    const auto fromStart = [&] {
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<int>(i);
    };
    if (!rankKey(0))
        return false;
    // Rows alike in the first key, on average, below which its runs are sorted on their own.
    constexpr size_t kFewAlike = 8;
    bool sorted = false;
    if (width > 1 && static_cast<size_t>(rankCount[0]) * kFewAlike >= n) {
        fromStart();
        sortOn(0);
        const auto rankOf = [&](int p) {
            return ranks[0][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width])];
        };
        const auto valueOf = [&](int p, size_t k) {
            const size_t key = k + 1;
            if (deferred[key] == 0)
                return values[key][static_cast<size_t>(tupleOf[static_cast<size_t>(p) * width + key])];
            cx.row = kept[static_cast<size_t>(p)];
            return keys.at(static_cast<qsizetype>(key))->expr->eval(cx);
        };
        sorted = orderAlikeRuns(order, rankOf, keys.mid(1), valueOf);
    }
    if (!sorted) {
        if (std::find(deferred.begin(), deferred.end(), 1) != deferred.end())
            numberKeys(true);
        for (size_t k = 1; k < width; ++k)
            if (!rankKey(k))
                return false;
        fromStart();
        for (size_t k = width; k-- > 0;)
            sortOn(k);
    }
    for (size_t i = 0; i < n; ++i)
        next[i] = kept[static_cast<size_t>(order[i])];
    kept = std::move(next);
    return true;
}

// The kept rows (rising numbers below rowCount) in the order `likely` gives them, each once; fewer
// when it leaves some out.
std::vector<int> keptInOrder(const std::vector<int>& kept, const std::vector<int>& likely, int rowCount)
{
    std::vector<char> isKept(static_cast<size_t>(rowCount), 0);
    for (int r : kept)
        isKept[static_cast<size_t>(r)] = 1;
    std::vector<int> out;
    out.reserve(kept.size());
    for (int r : likely)
        if (r >= 0 && r < rowCount && isKept[static_cast<size_t>(r)]) {
            isKept[static_cast<size_t>(r)] = 0;
            out.push_back(r);
        }
    return out;
}

// Puts the kept rows (rising row numbers) in the order of the keys (the groups outermost, then the
// sorts), rows of equal keys in the order read. A key whose value is the same in every row decides
// nothing (it is evaluated once, on the first kept row, so that a faulty one still fails); when the
// first key that may decide is the rows' rising column, ascending, the rows are in order as kept,
// and none is read. Rows that already come in the keys' order (a work table written in its
// report's order, a register's lines read in document order), or in the order the held rows say
// they likely print in, are found so in one pass and left in it. Rows read into the store are
// otherwise sorted on their keys' ranks (orderByRanks).
void orderRows(std::vector<int>& kept, QList<const ReportSort*> keys, EvalContext& cx,
               const std::vector<int>* likely)
{
    const RowSet& rs = *cx.data;
    if (!kept.empty()) {
        cx.row = kept.front();
        keys.removeIf([&](const ReportSort* s) {
            if (!s->expr->sameInEveryRow(rs, cx.formulas))
                return false;
            s->expr->eval(cx);
            return true;
        });
    }
    if (keys.isEmpty())
        return;
    const Expr& first = *keys.front()->expr;
    if (!keys.front()->descending && first.op == Expr::Op::Field && first.index >= 0 &&
        first.index == rs.risingColumn())
        return;
    if (inKeyOrder(kept, keys, cx))
        return;
    if (likely) {
        std::vector<int> rows = keptInOrder(kept, *likely, rs.size());
        if (rows.size() == kept.size() && inKeyOrder(rows, keys, cx)) {
            kept = std::move(rows);
            return;
        }
    }
    if (orderByRanks(kept, keys, cx))
        return;
    // The keys of every row one after another: a row's are not an allocation of their own.
    const size_t width = static_cast<size_t>(keys.size());
    std::vector<Value> keyValues(kept.size() * width);
    for (size_t i = 0; i < kept.size(); ++i)
        evalKeys(keys, cx, kept[i], keyValues.data() + i * width);
    std::vector<int> positions(kept.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<int>(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        return compareKeys(keys, keyValues.data() + static_cast<size_t>(a) * width,
                           keyValues.data() + static_cast<size_t>(b) * width) < 0;
    });
    std::vector<int> sorted;
    sorted.reserve(kept.size());
    for (int p : positions)
        sorted.push_back(kept[static_cast<size_t>(p)]);
    kept = std::move(sorted);
}

// The columns of the rows the template names anywhere (its formulas, selection, groups, sorts and
// bands, its subreports' links to its rows) or the caller's selection does, flagged by row-set
// column: the columns a report reads.
std::vector<char> columnsNamed(const ReportTemplate& tpl, const RowSet& rs, const FormulaTable& formulas,
                               const QList<ExprPtr>& selections)
{
    std::vector<char> used(static_cast<size_t>(rs.columns.size()), 0);
    const auto mark = [&](const ExprPtr& e) {
        if (e)
            e->markColumns(rs, used);
    };
    for (const auto& f : tpl.formulas)
        mark(formulas.expression(f.first));
    for (const ExprPtr& e : selections)
        mark(e);
    for (const QList<ReportSort>* keys : {&tpl.groups, &tpl.sorts})
        for (const ReportSort& s : *keys)
            mark(s.expr);
    for (const ReportBand& b : tpl.bands) {
        mark(b.suppress);
        for (const ReportElement& e : b.elements) {
            mark(e.expr);
            mark(e.suppress);
        }
    }
    for (const ReportTemplate::Subreport& sub : tpl.subreports)
        for (const ReportLink& l : sub.tpl->parentLinks) {
            const int column = rs.columnOf(l.otherTable, l.otherField);
            if (column >= 0)
                used[static_cast<size_t>(column)] = 1;
        }
    return used;
}

} // namespace

ReportData loadReportData(const ReportTemplate& tpl, const ReportRequest& request, Progress* progress,
                          ReportColumns columns)
{
    ReportData data;
    RowSet& rs = data.rows;
    checkedStep(progress, 0, 0, QStringLiteral("Reading the report's data..."));

    // The columns of every table first, so that the formulas and selections are checked (and the
    // selection handed to SQLite) before a row is read.
    QList<TableSource> sources;
    for (int i = 0; i < tpl.tables.size(); ++i) {
        TableSource src = describeTable(tpl.tables.at(i), i, request);
        src.firstColumn = static_cast<int>(rs.columns.size());
        for (const QString& c : std::as_const(src.columns))
            rs.addColumn(tpl.tables.at(i).name, c);
        sources << src;
    }

    // Named formulas: the template's, then the caller's values over them.
    const QString tplName = QFileInfo(tpl.fileName).fileName();
    for (const auto& [name, text] : tpl.formulas)
        data.formulas.setExpression(
            name, Expr::parse(text, QStringLiteral("the formula %1 of %2").arg(name, tplName)));
    for (const NamedFormula& f : request.formulas())
        data.formulas.setValue(f.name, Value::fromVariant(f.value));
    Binder binder{&rs, &data.formulas, 0};
    for (const auto& [name, text] : tpl.formulas)
        data.formulas.expression(name)->bind(binder);

    ExprPtr ownSelection, callerSelection;
    if (!tpl.selection.trimmed().isEmpty())
        ownSelection =
            Expr::compile(tpl.selection, binder, QStringLiteral("the selection of %1").arg(tplName));
    if (!request.selectionFormula().trimmed().isEmpty()) {
        Binder withParams = binder;
        withParams.paramCount = static_cast<int>(request.selectionParams().size());
        callerSelection = Expr::compile(request.selectionFormula(), withParams,
                                        QStringLiteral("the record selection formula"));
    }
    for (const ReportSort& s : tpl.groups)
        s.expr->bind(binder);
    for (const ReportSort& s : tpl.sorts)
        s.expr->bind(binder);

    // The tables of the first table's data file that follow it are joined by SQLite, which also
    // applies what it can of the selections; each further table is read alone and linked here.
    int joined = 0;
    if (!sources.first().inMemory) {
        joined = 1;
        while (joined < sources.size() && !sources.at(joined).inMemory &&
               sources.at(joined).path == sources.first().path)
            ++joined;
    }
    // Only the columns the report names are read, and those each link compares in memory.
    std::vector<char> used = columns == ReportColumns::Named
                                 ? columnsNamed(tpl, rs, data.formulas, {ownSelection, callerSelection})
                                 : std::vector<char>(static_cast<size_t>(rs.columns.size()), 1);
    const std::vector<char> named = used; // the rest of what is read only links the runs' rows
    // The runs of tables after the first one SQLite joins, [start, end): each starts at a table
    // linked here.
    std::vector<std::pair<int, int>> runs;
    for (int i = std::max(joined, 1); i < tpl.tables.size(); i = runs.back().second)
        runs.emplace_back(i, sqlRunEnd(tpl, sources, i));
    for (const auto& [i, end] : runs)
        for (const ReportLink& l : tpl.tables.at(i).links) {
            const int own = columnIn(sources.at(i), l.own);
            const int other = rs.columnOf(l.otherTable, l.otherField);
            if (own >= 0)
                used[static_cast<size_t>(sources.at(i).firstColumn + own)] = 1;
            if (other >= 0)
                used[static_cast<size_t>(other)] = 1;
        }
    for (TableSource& src : sources)
        for (int c = 0; c < src.columns.size(); ++c)
            if (src.inMemory || used[static_cast<size_t>(src.firstColumn + c)])
                src.read.push_back(c);
    // Where each column read is kept in the rows, table after table.
    std::vector<int> stored(static_cast<size_t>(rs.columns.size()), -1);
    int width = 0;
    const auto place = [&](int first, int last) {
        for (int t = first; t < last; ++t)
            for (const int c : sources.at(t).read)
                stored[static_cast<size_t>(sources.at(t).firstColumn + c)] = width++;
    };
    const auto texts = std::make_shared<TextPool>();

    const auto tableOfColumn = [&](int column) {
        int t = 0;
        while (t + 1 < sources.size() && sources.at(t + 1).firstColumn <= column)
            ++t;
        return t;
    };
    // The selection's values, made once rather than for every row tested.
    std::vector<Value> params;
    for (const QVariant& v : request.selectionParams())
        params.push_back(Value::fromVariant(v));
    EvalContext constants;
    constants.formulas = &data.formulas;
    constants.params = &params;
    const auto conditionsFor = [&](int first, int last) {
        const SqlColumnLookup lookup = [&](int column) -> std::optional<SqlColumn> {
            const int t = tableOfColumn(column);
            if (t < first || t >= last)
                return std::nullopt;
            const TableSource& src = sources.at(t);
            const int c = column - src.firstColumn;
            return SqlColumn{QStringLiteral("a%1.").arg(t) + quotedName(src.columns.at(c)),
                             src.affinities.at(c)};
        };
        QList<SqlCondition> out;
        if (ownSelection)
            out += sqlConditions(*ownSelection, lookup, constants);
        if (callerSelection) {
            EvalContext withParams = constants;
            out += sqlConditions(*callerSelection, lookup, withParams);
        }
        return out;
    };

    // A held table alone is read where it is; one linked to others is made into rows to link. Each
    // run's rows are read apart; a row of the report is first the row of each run it is made of
    // (-1: none, a left link's row without a match), in the order the links give, and its cells
    // are put together once, at the end.
    std::vector<RowStore> parts;
    std::vector<int> firstOrder; // the first run's rows in their tables' order; empty: as read
    std::shared_ptr<const std::vector<int>> likelyOrder;
    if (joined > 0) {
        JoinedRows read = readJoined(tpl, sources, 0, joined, conditionsFor(0, joined), texts);
        parts.push_back(std::move(read.rows));
        firstOrder = std::move(read.order);
        place(0, joined);
    } else if (tpl.tables.size() == 1) {
        const TableRows& held = *request.tableRows().constFind(tpl.tables.first().name.toUpper());
        likelyOrder = held.likelyOrder;
        rs.setHeld(held);
    } else {
        parts.push_back(readInMemory(tpl.tables.first(), request, texts));
        place(0, 1);
    }
    // Where each column kept so far is: its run, and its column among the run's.
    std::vector<std::pair<int, int>> partColumn;
    if (!parts.empty())
        for (int c = 0; c < parts.front().width(); ++c)
            partColumn.emplace_back(0, c);
    std::vector<int> picks; // the rows of the runs, parts.size() a row of the report
    if (!parts.empty() && firstOrder.empty()) {
        picks.resize(static_cast<size_t>(parts.front().size()));
        for (size_t r = 0; r < picks.size(); ++r)
            picks[r] = static_cast<int>(r);
    } else if (!parts.empty()) {
        picks = std::move(firstOrder);
    }
    for (const auto& [i, end] : runs) {
        const ReportTable& t = tpl.tables.at(i);
        const TableSource& src = sources.at(i);
        // A left-linked table keeps every row: its own conditions are tested after the link.
        JoinedRows read{src.inMemory ? readInMemory(t, request, texts) : RowStore(), {}};
        if (!src.inMemory)
            read = readJoined(tpl, sources, i, end,
                              t.leftJoin ? QList<SqlCondition>() : conditionsFor(i, end), texts);
        RowStore table = std::move(read.rows);
        // The link's columns: the table's own among its columns read, the other's among the columns
        // kept so far, in the run that holds it (a link to a later table has none, and is refused).
        QList<int> ownCols;
        std::vector<std::pair<int, int>> otherCols;
        for (const ReportLink& l : t.links) {
            const auto own = std::find(src.read.begin(), src.read.end(), columnIn(src, l.own));
            const int other = rs.columnOf(l.otherTable, l.otherField);
            const int otherStored = other < 0 ? -1 : stored[static_cast<size_t>(other)];
            if (own == src.read.end() || otherStored < 0)
                failLink(t, l);
            ownCols << static_cast<int>(own - src.read.begin());
            otherCols.push_back(partColumn[static_cast<size_t>(otherStored)]);
        }
        // Each key's rows in the order of the run's tables' rows.
        LinkIndex byKey;
        for (int at = 0; at < table.size(); ++at) {
            const int r = read.order.empty() ? at : read.order[static_cast<size_t>(at)];
            byKey.add(
                ownCols.size() == 1
                    ? storedLinkKey(table, r, ownCols.at(0))
                    : linkKeyOf(ownCols.size(), [&](qsizetype c) { return table.at(r, ownCols.at(c)); }),
                r);
        }
        // Each row so far with each of its matches (or alone, with none, when left-linked).
        const size_t was = parts.size();
        std::vector<int> linked;
        linked.reserve(picks.size() / std::max<size_t>(was, 1) * (was + 1));
        for (size_t at = 0; at < picks.size(); at += was) {
            const int* row = picks.data() + at;
            const bool one = otherCols.size() == 1 && row[otherCols.front().first] >= 0;
            const LinkKey key =
                one ? storedLinkKey(parts[static_cast<size_t>(otherCols.front().first)],
                                    row[otherCols.front().first], otherCols.front().second)
                    : linkKeyOf(static_cast<qsizetype>(otherCols.size()), [&](qsizetype c) {
                          const auto [part, column] = otherCols[static_cast<size_t>(c)];
                          const int r = row[part];
                          return r < 0 ? Value() : parts[static_cast<size_t>(part)].at(r, column);
                      });
            const QList<int>* matches = byKey.find(key);
            if (!matches && t.leftJoin) {
                linked.insert(linked.end(), row, row + was);
                linked.push_back(-1);
            }
            for (int m : matches ? *matches : QList<int>()) {
                linked.insert(linked.end(), row, row + was);
                linked.push_back(m);
            }
        }
        picks = std::move(linked);
        for (int c = 0; c < table.width(); ++c)
            partColumn.emplace_back(static_cast<int>(was), c);
        parts.push_back(std::move(table));
        place(i, end);
    }
    if (joined > 0 || tpl.tables.size() > 1) {
        bool asRead = parts.size() == 1;
        for (size_t r = 0; asRead && r < picks.size(); ++r)
            asRead = picks[r] == static_cast<int>(r);
        if (asRead) {
            rs.setRead(std::move(parts.front()), std::move(stored));
        } else {
            // A column read only to link the runs' rows is not kept with them: nothing reads it.
            std::vector<int> columnAt(static_cast<size_t>(width), -1); // the row set's column
            for (size_t c = 0; c < stored.size(); ++c)
                if (stored[c] >= 0)
                    columnAt[static_cast<size_t>(stored[c])] = static_cast<int>(c);
            std::vector<std::vector<int>> keep(parts.size()); // the columns of each run kept
            int kept = 0;
            for (size_t at = 0; at < columnAt.size(); ++at) {
                const auto column = static_cast<size_t>(columnAt[at]);
                const bool keeps = named[column] != 0;
                if (keeps)
                    keep[static_cast<size_t>(partColumn[at].first)].push_back(partColumn[at].second);
                stored[column] = keeps ? kept++ : -1;
            }
            RowStore rows(kept, texts);
            for (size_t at = 0; at < picks.size(); at += parts.size()) {
                Cell* row = rows.appendCells();
                for (size_t p = 0; p < parts.size(); ++p) {
                    if (picks[at + p] >= 0)
                        rows.copyCells(parts[p], picks[at + p], keep[p], row);
                    row += keep[p].size();
                }
            }
            parts = {};
            rs.setRead(std::move(rows), std::move(stored));
        }
    }
    data.rowsRead = rs.size();

    // Keep the rows that pass both selections.
    EvalContext cx;
    cx.data = &rs;
    cx.formulas = &data.formulas;
    cx.params = &params;
    cx.scopeEnd = rs.size();
    RowSelection own(ownSelection, rs, data.formulas);
    RowSelection caller(callerSelection, rs, data.formulas);
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(rs.size()));
    for (int r = 0; r < rs.size(); ++r) {
        cx.row = r;
        if (own.passes(cx) && caller.passes(cx))
            kept.push_back(r);
    }

    // Order: the groups outermost first, then the sort keys.
    QList<const ReportSort*> keys;
    for (const ReportSort& s : tpl.groups)
        keys << &s;
    for (const ReportSort& s : tpl.sorts)
        keys << &s;
    if (!keys.isEmpty())
        orderRows(kept, keys, cx, likelyOrder.get());
    // A caller's settings for a subreport the template does not have would go unused: refuse them.
    for (auto it = request.subreports().cbegin(); it != request.subreports().cend(); ++it)
        if (!tpl.subreport(it.key()))
            throw ReportError(
                QStringLiteral("The report template %1 has no subreport %2.").arg(tplName, it.key()),
                ReportError::kTemplate);
    if (!tpl.subreports.isEmpty()) {
        auto parentRq = std::make_shared<const ReportRequest>(request);
        data.subreportRows = [parentRq, columns](const QString& name, const ReportTemplate& sub,
                                                 const RowSet& parent, int row) {
            return loadSubreport(name, sub, *parentRq, parent, row, columns);
        };
    }
    // Rows kept whole and in their order are read as they are.
    bool inPlace = kept.size() == static_cast<size_t>(rs.size());
    for (size_t i = 0; inPlace && i < kept.size(); ++i)
        inPlace = kept[i] == static_cast<int>(i);
    if (!inPlace)
        rs.keep(std::move(kept));
    return data;
}

} // namespace Printing
