// Reading the rows of a report.
#include "ReportData.h"

#include "AppPaths.h"
#include "Globals.h"
#include "ReportError.h"
#include "ReportProgress.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>
#include <algorithm>

namespace Printing {
namespace {

QStringList& overrideFolders()
{
    static QStringList folders;
    return folders;
}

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

struct Table
{
    QStringList columns;
    std::vector<std::vector<Value>> rows;
};

Table readTable(const ReportTable& t, int position, const ReportRequest& request)
{
    Table out;
    const auto inMemory = request.tableRows().constFind(t.name.toUpper());
    if (inMemory != request.tableRows().constEnd()) {
        out.columns = inMemory->columns;
        for (const QVariantList& r : inMemory->rows) {
            std::vector<Value> row;
            row.reserve(static_cast<size_t>(out.columns.size()));
            for (int c = 0; c < out.columns.size(); ++c)
                row.push_back(Value::fromVariant(r.value(c)));
            out.rows.push_back(std::move(row));
        }
        return out;
    }
    QString path = request.dataFile(position);
    if (path.isEmpty())
        path = fileOfKind(t.fileKind);
    if (path.isEmpty())
        throw ReportError(
            QStringLiteral("No data file is given for the table %1 (position %2) of the report.")
                .arg(t.name)
                .arg(position),
            ReportError::kData);
    try {
        const QSqlDatabase cn = db::open(path, db::OpenMode::Existing);
        // The table name comes from the template, checked to be a plain name when it was read.
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT * FROM \"%1\"").arg(t.name));
        const QSqlRecord rec = q.record();
        for (int c = 0; c < rec.count(); ++c)
            out.columns << rec.fieldName(c);
        while (q.next()) {
            std::vector<Value> row;
            row.reserve(static_cast<size_t>(rec.count()));
            for (int c = 0; c < rec.count(); ++c)
                row.push_back(Value::fromVariant(q.value(c)));
            out.rows.push_back(std::move(row));
        }
    } catch (const db::DbError& e) {
        throw ReportError(QStringLiteral("The table %1 cannot be read from %2: %3")
                              .arg(t.name, QFileInfo(path).fileName(), e.description()),
                          ReportError::kData);
    }
    return out;
}

// The key a link compares: numbers by value, texts without case.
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

} // namespace

QStringList templateFolders()
{
    QStringList folders{AppPaths::programFolder()};
    if (!overrideFolders().isEmpty())
        return folders + overrideFolders();
    folders << QDir(QCoreApplication::applicationDirPath())
                   .filePath(QStringLiteral("../share/zentavo/templates"));
#ifdef ZENTAVO_TEMPLATE_DIR
    folders << QStringLiteral(ZENTAVO_TEMPLATE_DIR);
#endif
    return folders;
}

void setTemplateFolders(const QStringList& folders)
{
    overrideFolders() = folders;
}

QString findTemplate(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    QFileInfo whole(trimmed);
    if (whole.isAbsolute())
        return whole.isFile() ? whole.filePath() : QString();
    for (const QString& folder : templateFolders()) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        if (QFileInfo(dir.filePath(trimmed)).isFile())
            return dir.filePath(trimmed);
        // Template names come from settings written on another system: match without case.
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(trimmed, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
    }
    return {};
}

ReportData loadReportData(const ReportTemplate& tpl, const ReportRequest& request, Progress* progress)
{
    ReportData data;
    RowSet& rs = data.rows;
    checkedStep(progress, 0, 0, QStringLiteral("Reading the report's data..."));

    // Link the tables: each later table joins the rows built so far.
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < tpl.tables.size(); ++i) {
        const ReportTable& t = tpl.tables.at(i);
        Table table = readTable(t, i, request);
        const int width = static_cast<int>(table.columns.size());
        int otherCol = -1, ownCol = -1;
        if (i > 0 && !t.linkOwn.isEmpty()) {
            otherCol = rs.columnOf(t.linkOtherTable, t.linkOtherField);
            for (int c = 0; c < width; ++c)
                if (table.columns.at(c).compare(t.linkOwn, Qt::CaseInsensitive) == 0)
                    ownCol = c;
            if (otherCol < 0 || ownCol < 0)
                throw ReportError(
                    QStringLiteral(
                        "The link of the table %1 names a column that is not there (%2.%3 = %4.%5).")
                        .arg(t.name, t.name, t.linkOwn, t.linkOtherTable, t.linkOtherField),
                    ReportError::kData);
        }
        for (const QString& c : std::as_const(table.columns))
            rs.addColumn(t.name, c);
        if (i == 0) {
            rows = std::move(table.rows);
            continue;
        }
        std::vector<std::vector<Value>> joined;
        if (ownCol >= 0) {
            QHash<QString, QList<int>> byKey;
            for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
                byKey[linkKey(table.rows[static_cast<size_t>(r)][static_cast<size_t>(ownCol)])] << r;
            for (auto& left : rows) {
                const QList<int> matches = byKey.value(linkKey(left[static_cast<size_t>(otherCol)]));
                if (matches.isEmpty() && t.leftJoin) {
                    auto row = left;
                    row.resize(row.size() + static_cast<size_t>(width));
                    joined.push_back(std::move(row));
                }
                for (int m : matches) {
                    auto row = left;
                    const auto& right = table.rows[static_cast<size_t>(m)];
                    row.insert(row.end(), right.begin(), right.end());
                    joined.push_back(std::move(row));
                }
            }
        } else {
            for (const auto& left : rows)
                for (const auto& right : table.rows) {
                    auto row = left;
                    row.insert(row.end(), right.begin(), right.end());
                    joined.push_back(std::move(row));
                }
        }
        rows = std::move(joined);
    }
    rs.rows = std::move(rows);
    data.rowsRead = static_cast<int>(rs.rows.size());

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

    // Keep the rows that pass both selections.
    EvalContext cx;
    cx.data = &rs;
    cx.formulas = &data.formulas;
    cx.params = &request.selectionParams();
    cx.scopeEnd = static_cast<int>(rs.rows.size());
    std::vector<int> kept;
    kept.reserve(rs.rows.size());
    for (int r = 0; r < static_cast<int>(rs.rows.size()); ++r) {
        cx.row = r;
        if (ownSelection && !ownSelection->test(cx))
            continue;
        if (callerSelection && !callerSelection->test(cx))
            continue;
        kept.push_back(r);
    }

    // Order: the groups outermost first, then the sort keys.
    QList<const ReportSort*> keys;
    for (const ReportSort& s : tpl.groups)
        keys << &s;
    for (const ReportSort& s : tpl.sorts)
        keys << &s;
    if (!keys.isEmpty()) {
        std::vector<std::vector<Value>> keyValues(rs.rows.size());
        for (int r : kept) {
            cx.row = r;
            for (const ReportSort* s : keys)
                keyValues[static_cast<size_t>(r)].push_back(s->expr->eval(cx));
        }
        std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
            for (int k = 0; k < keys.size(); ++k) {
                const int c = compareValues(keyValues[static_cast<size_t>(a)][static_cast<size_t>(k)],
                                            keyValues[static_cast<size_t>(b)][static_cast<size_t>(k)]);
                if (c != 0)
                    return keys.at(k)->descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    std::vector<std::vector<Value>> ordered;
    ordered.reserve(kept.size());
    for (int r : kept)
        ordered.push_back(std::move(rs.rows[static_cast<size_t>(r)]));
    rs.rows = std::move(ordered);
    return data;
}

} // namespace Printing
