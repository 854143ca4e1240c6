// Reading the rows of a report, in its named steps: describe the tables, bind the formulas, choose
// the columns, plan the runs SQLite joins, read, link, select, sort. The steps live in files of
// their own (ReportTables, TableRead, RowLinks, RowSelection, RowOrder); here they are put in order.
#include "ReportData.h"

#include "ReportError.h"
#include "ReportProgress.h"
#include "ReportSql.h"
#include "ReportTables.h"
#include "RowLinks.h"
#include "RowOrder.h"
#include "RowSelection.h"
#include "TableRead.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace Printing {
namespace {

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

// The template's selection and the caller's, bound to the rows' columns; null where there is none.
struct Selections
{
    ExprPtr own;
    ExprPtr caller;
};

// Describe the tables: the columns of every table first, so that the formulas and selections are
// checked (and the selection handed to SQLite) before a row is read. The row set's columns are the
// tables' columns, table after table.
QList<TableSource> describeTables(const ReportTemplate& tpl, const ReportRequest& request, RowSet& rs)
{
    QList<TableSource> sources;
    for (int i = 0; i < tpl.tables.size(); ++i) {
        TableSource src = describeTable(tpl.tables.at(i), i, request);
        src.firstColumn = static_cast<int>(rs.columns.size());
        for (const QString& c : std::as_const(src.columns))
            rs.addColumn(tpl.tables.at(i).name, c);
        sources << src;
    }
    return sources;
}

// Bind the formulas: the template's named formulas, then the caller's values over them, bound to
// the row set's columns with the selections, groups and sort keys. Throws ReportError naming the
// formula that is malformed or names what is not there.
Selections bindFormulas(const ReportTemplate& tpl, const ReportRequest& request, const RowSet& rs,
                        FormulaTable& formulas)
{
    const QString tplName = QFileInfo(tpl.fileName).fileName();
    for (const auto& [name, text] : tpl.formulas)
        formulas.setExpression(name,
                               Expr::parse(text, QStringLiteral("the formula %1 of %2").arg(name, tplName)));
    for (const NamedFormula& f : request.formulas())
        formulas.setValue(f.name, Value::fromVariant(f.value));
    Binder binder{&rs, &formulas, 0};
    for (const auto& [name, text] : tpl.formulas)
        formulas.expression(name)->bind(binder);

    Selections out;
    if (!tpl.selection.trimmed().isEmpty())
        out.own = Expr::compile(tpl.selection, binder, QStringLiteral("the selection of %1").arg(tplName));
    if (!request.selectionFormula().trimmed().isEmpty()) {
        Binder withParams = binder;
        withParams.paramCount = static_cast<int>(request.selectionParams().size());
        out.caller = Expr::compile(request.selectionFormula(), withParams,
                                   QStringLiteral("the record selection formula"));
    }
    for (const ReportSort& s : tpl.groups)
        s.expr->bind(binder);
    for (const ReportSort& s : tpl.sorts)
        s.expr->bind(binder);
    return out;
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

// Choose the columns: each table reads only the columns the report names (all of them for
// ReportColumns::Every) and those each link compares in memory (src.read). The flags, by row-set
// column, of the columns named: the rest of what is read only links the runs' rows.
std::vector<char> chooseColumns(const ReportTemplate& tpl, const RowSet& rs, const FormulaTable& formulas,
                                const Selections& selections, const ReadPlan& plan, ReportColumns columns,
                                QList<TableSource>& sources)
{
    std::vector<char> used = columns == ReportColumns::Named
                                 ? columnsNamed(tpl, rs, formulas, {selections.own, selections.caller})
                                 : std::vector<char>(static_cast<size_t>(rs.columns.size()), 1);
    const std::vector<char> named = used;
    for (const auto& [i, end] : plan.runs)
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
    return named;
}

// Where each column read is among the columns read, table after table as the runs are read.
struct ColumnsRead
{
    std::vector<int> stored; // by row-set column: its column among those read; -1: not (yet) read
    int width = 0;

    explicit ColumnsRead(const RowSet& rs) : stored(static_cast<size_t>(rs.columns.size()), -1) {}
    void place(const QList<TableSource>& sources, int first, int last)
    {
        for (int t = first; t < last; ++t)
            for (const int c : sources.at(t).read)
                stored[static_cast<size_t>(sources.at(t).firstColumn + c)] = width++;
    }
};

// Reads a run of tables [first, last): the rows the caller holds for a table, or one statement of
// the run's data file with what SQLite can apply of the selections to the run's columns.
struct RunReader
{
    const ReportTemplate& tpl;
    const ReportRequest& request;
    const QList<TableSource>& sources;
    const Selections& selections;
    const EvalContext& constants; // the formulas and parameters the conditions are worked out with
    std::shared_ptr<TextPool> texts;

    int tableOfColumn(int column) const
    {
        int t = 0;
        while (t + 1 < sources.size() && sources.at(t + 1).firstColumn <= column)
            ++t;
        return t;
    }
    QList<SqlCondition> conditions(int first, int last) const
    {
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
        if (selections.own)
            out += sqlConditions(*selections.own, lookup, constants);
        if (selections.caller) {
            EvalContext withParams = constants;
            out += sqlConditions(*selections.caller, lookup, withParams);
        }
        return out;
    }
    // `selected`: with the selections' conditions; a left-linked table keeps every row, its own
    // conditions tested after the link.
    JoinedRows read(int first, int last, bool selected) const
    {
        const ReportTable& t = tpl.tables.at(first);
        if (sources.at(first).inMemory)
            return JoinedRows{readInMemory(t, request, texts), {}};
        return readJoined(tpl, sources, first, last,
                          selected ? conditions(first, last) : QList<SqlCondition>(), texts);
    }
};

// The columns a run's first table links by: its own among its columns read, the other's among the
// columns read so far, in the run that holds it (a link to a later table has none, and is refused).
void linkColumns(const ReportTable& t, const TableSource& src, const RowSet& rs, const ColumnsRead& read,
                 const LinkedRuns& runs, QList<int>& own, std::vector<RunColumn>& other)
{
    for (const ReportLink& l : t.links) {
        const auto ownAt = std::find(src.read.begin(), src.read.end(), columnIn(src, l.own));
        const int otherColumn = rs.columnOf(l.otherTable, l.otherField);
        const int otherStored = otherColumn < 0 ? -1 : read.stored[static_cast<size_t>(otherColumn)];
        if (ownAt == src.read.end() || otherStored < 0)
            failLink(t, l);
        own << static_cast<int>(ownAt - src.read.begin());
        other.push_back(runs.partColumn[static_cast<size_t>(otherStored)]);
    }
}

// The rows of the report made of the runs' rows, put in the row set: the first run's rows as they
// are where they are the report's in their order, or each row's cells put together once, in the
// links' order or in `storeOrder` (the links' numbers of the rows, in the order they are stored).
// A column read only to link the runs' rows is not kept with them: nothing reads it.
void keepLinked(LinkedRuns runs, ColumnsRead read, const std::vector<char>& named,
                const std::shared_ptr<TextPool>& texts, const std::vector<int>* storeOrder, RowSet& rs)
{
    std::vector<RowStore>& parts = runs.parts;
    const std::vector<int>& picks = runs.picks;
    std::vector<int>& stored = read.stored;
    bool asRead = parts.size() == 1;
    for (size_t r = 0; asRead && r < picks.size(); ++r)
        asRead = picks[r] == static_cast<int>(r);
    if (asRead) {
        rs.setRead(std::move(parts.front()), std::move(stored));
        return;
    }
    std::vector<int> columnAt(static_cast<size_t>(read.width), -1); // the row set's column
    for (size_t c = 0; c < stored.size(); ++c)
        if (stored[c] >= 0)
            columnAt[static_cast<size_t>(stored[c])] = static_cast<int>(c);
    std::vector<std::vector<int>> keep(parts.size()); // the columns of each run kept
    int kept = 0;
    for (size_t at = 0; at < columnAt.size(); ++at) {
        const auto column = static_cast<size_t>(columnAt[at]);
        const bool keeps = named[column] != 0;
        if (keeps)
            keep[static_cast<size_t>(runs.partColumn[at].first)].push_back(runs.partColumn[at].second);
        stored[column] = keeps ? kept++ : -1;
    }
    RowStore rows(kept, texts);
    const size_t count = picks.size() / std::max<size_t>(parts.size(), 1);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = (storeOrder ? static_cast<size_t>((*storeOrder)[i]) : i) * parts.size();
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

// The order the report's rows likely print in when what the first key reads (the outermost
// group's, or the first sort's) is all of one later run: the rows (their numbers in the links'
// order) in the order SQLite gave that run's rows, the rows of one such row in their order. A
// register's lines linked to their products are put product by product, though SQLite read them
// document by document, the order they print in. Null where the key reads the first run's columns
// (the rows' own order), several runs' or what is not a column. The rows are stored in it, so that
// the sort finds them in order reading them one after another, and the layout reads them so.
std::shared_ptr<const std::vector<int>> likelyLinkedOrder(const ReportTemplate& tpl,
                                                          const FormulaTable& formulas,
                                                          const LinkedRuns& runs, const ColumnsRead& read)
{
    const QList<ReportSort>& keys = tpl.groups.isEmpty() ? tpl.sorts : tpl.groups;
    std::vector<int> columns;
    if (keys.isEmpty() || runs.parts.size() < 2 || !keys.first().expr->fromRowColumns(formulas, columns) ||
        columns.empty())
        return nullptr;
    int run = -1;
    for (const int c : columns) {
        const int at = read.stored[static_cast<size_t>(c)];
        const int part = at < 0 ? -1 : runs.partColumn[static_cast<size_t>(at)].first;
        if (part <= 0 || (run >= 0 && part != run))
            return nullptr;
        run = part;
    }
    // A counting sort of the rows on the run's row each holds (-1, none, first).
    const size_t width = runs.parts.size();
    const size_t n = runs.picks.size() / width;
    const auto slot = [&](size_t r) { // the run's row, counted from 1 (0: none)
        return static_cast<size_t>(runs.picks[r * width + static_cast<size_t>(run)] + 1);
    };
    std::vector<int> start(static_cast<size_t>(runs.parts[static_cast<size_t>(run)].size()) + 2, 0);
    for (size_t r = 0; r < n; ++r)
        ++start[slot(r) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    auto order = std::make_shared<std::vector<int>>(n);
    for (size_t r = 0; r < n; ++r)
        (*order)[static_cast<size_t>(start[slot(r)]++)] = static_cast<int>(r);
    return order;
}

// Sort: the kept rows in the order of the groups, outermost first, then the sort keys.
void sortRows(const ReportTemplate& tpl, EvalContext& cx, const std::vector<int>* likely,
              const std::vector<int>* readAt, std::vector<int>& kept)
{
    QList<const ReportSort*> keys;
    for (const ReportSort& s : tpl.groups)
        keys << &s;
    for (const ReportSort& s : tpl.sorts)
        keys << &s;
    if (!keys.isEmpty())
        orderRows(kept, keys, cx, likely, readAt);
}

} // namespace

ReportData loadReportData(const ReportTemplate& tpl, const ReportRequest& request, Progress* progress,
                          ReportColumns columns)
{
    ReportData data;
    RowSet& rs = data.rows;
    checkedStep(progress, 0, 0, QStringLiteral("Reading the report's data..."));

    QList<TableSource> sources = describeTables(tpl, request, rs);
    const Selections selections = bindFormulas(tpl, request, rs, data.formulas);
    // The tables of the first table's data file that follow it are joined by SQLite, which also
    // applies what it can of the selections; each further run is read alone and linked here.
    const ReadPlan plan = planRuns(tpl, sources);
    const std::vector<char> named = chooseColumns(tpl, rs, data.formulas, selections, plan, columns, sources);

    // The selection's values, made once rather than for every row tested.
    std::vector<Value> params;
    for (const QVariant& v : request.selectionParams())
        params.push_back(Value::fromVariant(v));
    EvalContext constants;
    constants.formulas = &data.formulas;
    constants.params = &params;

    // A held table alone is read where it is; one linked to others is made into rows to link.
    std::shared_ptr<const std::vector<int>> likelyOrder;
    std::shared_ptr<const std::vector<int>> storedAt; // the links' number of each row stored; null: its own
    if (plan.joined == 0 && tpl.tables.size() == 1) {
        const TableRows& held = *request.tableRows().constFind(tpl.tables.first().name.toUpper());
        likelyOrder = held.likelyOrder;
        rs.setHeld(held);
    } else {
        const RunReader reader{tpl, request, sources, selections, constants, std::make_shared<TextPool>()};
        ColumnsRead read(rs);
        const int firstEnd = std::max(plan.joined, 1);
        LinkedRuns runs = startRuns(reader.read(0, firstEnd, true));
        read.place(sources, 0, firstEnd);
        for (const auto& [i, end] : plan.runs) {
            const ReportTable& t = tpl.tables.at(i);
            JoinedRows run = reader.read(i, end, !t.leftJoin);
            QList<int> own;
            std::vector<RunColumn> other;
            linkColumns(t, sources.at(i), rs, read, runs, own, other);
            linkRun(runs, std::move(run), t.leftJoin, own, other);
            read.place(sources, i, end);
        }
        storedAt = likelyLinkedOrder(tpl, data.formulas, runs, read);
        keepLinked(std::move(runs), std::move(read), named, reader.texts, storedAt.get(), rs);
    }
    data.rowsRead = rs.size();

    EvalContext cx = constants;
    cx.data = &rs;
    cx.scopeEnd = rs.size();
    std::vector<int> kept = selectRows(cx, selections.own, selections.caller);
    sortRows(tpl, cx, likelyOrder.get(), storedAt.get(), kept);
    // A caller's settings for a subreport the template does not have would go unused: refuse them.
    for (auto it = request.subreports().cbegin(); it != request.subreports().cend(); ++it)
        if (!tpl.subreport(it.key()))
            throw ReportError(QStringLiteral("The report template %1 has no subreport %2.")
                                  .arg(QFileInfo(tpl.fileName).fileName(), it.key()),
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
