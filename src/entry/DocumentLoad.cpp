/*
 * Reads a stored document in two steps: readRows fetches the header row and its lines from the
 * tables a Store names, and load makes grid cells of those rows by the kind's column rules. Rows
 * already read can be handed to load again for another kind without a second read of the lines. A
 * document that was not found passes through both steps as header.found false with no lines.
 */
#include "DocumentLoad.h"

#include "ItemColumns.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace Entry {

namespace {

// A stored line's cells, with what the family notes of the line.
QStringList documentLoadLine(const DocumentKind& kind, const QSqlRecord& line, const LineSource& source,
                             const EachLine& eachLine)
{
    QStringList cells = loadedCells(kind, line, source);
    // Runs after all the cells are made, derived ones included, and gets them by reference: what
    // it changes reaches the window, but no derived cell is worked out again.
    if (eachLine)
        eachLine(line, cells);
    return cells;
}

} // namespace

Loaded load(const QSqlDatabase& cnYear, const DocumentKind& kind, qint64 id, const LineSource& source,
            const EachLine& eachLine)
{
    return load(kind, readRows(cnYear, kind.store, id), source, eachLine);
}

bool StoredRows::readFor(const Store& other, qint64 otherId) const
{
    // The connection is not compared, so kept rows may only be offered for the year file they came
    // from.
    return id == otherId && store.header == other.header && store.headerKey == other.headerKey &&
           store.lines == other.lines && store.lineHeaderKey == other.lineHeaderKey &&
           store.lineOrder == other.lineOrder && store.lineKey == other.lineKey &&
           store.prefix == other.prefix && store.number == other.number && store.kind == other.kind;
}

StoredRows readRows(const QSqlDatabase& cnYear, const Store& store, qint64 id)
{
    return readRows(cnYear, store, id, readHeaderRow(cnYear, store, id));
}

StoredRows readRows(const QSqlDatabase& cnYear, const Store& store, qint64 id, const QSqlRecord& header)
{
    StoredRows rows;
    rows.store = store;
    rows.id = id;
    rows.header = storedOf(header, store);
    if (!rows.header.found)
        return rows;
    rows.record = header;
    // Names cannot be bound, so they are joined into the text and only the id is a parameter. The
    // default store gives "select * from SPDet where SpId = ? order by SrNo, SpDetId"; the key
    // settles lines with equal SrNo.
    db::KeptStatement lines(
        cnYear, QStringLiteral("select * from ") + store.lines + QStringLiteral(" where ") +
                    store.lineHeaderKey + QStringLiteral(" = ? order by ") +
                    (store.lineOrder.isEmpty() ? QString() : store.lineOrder + QStringLiteral(", ")) +
                    store.lineKey);
    QSqlQuery& q = lines.run({id});
    while (q.next())
        rows.lines << q.record();
    return rows;
}

Loaded load(const DocumentKind& kind, const StoredRows& rows, const LineSource& source,
            const EachLine& eachLine)
{
    Loaded loaded;
    loaded.header = rows.header;
    // A row of another kind under the key (a deleted bill, another window's document) is not
    // this window's document.
    if (loaded.header.found && !kind.holds(loaded.header.docId))
        loaded.header = {};
    if (!loaded.header.found)
        return loaded;
    // A header without a main account or narration (SF1) reads 0 and "".
    if (!rows.record.isEmpty()) {
        const QSqlRecord& header = rows.record;
        auto value = [&](const char* column) {
            const int i = header.indexOf(QLatin1String(column));
            return i < 0 ? QVariant() : header.value(i);
        };
        loaded.mainAccount = value("Act2Id").toLongLong();
        loaded.narration = value("DocRmk").toString();
        loaded.record = header;
    }
    for (const QSqlRecord& line : rows.lines) {
        // Both lists grow together: lineKeys[i] is the stored row behind lines[i].
        loaded.lines << documentLoadLine(kind, line, source, eachLine);
        loaded.lineKeys << line.value(rows.store.lineKey).toLongLong();
    }
    return loaded;
}

} // namespace Entry
