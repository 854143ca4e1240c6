#include "DocumentLoad.h"

#include "ItemColumns.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace Entry {

namespace {

// A stored line's cells, with what the family notes of the line.
QStringList documentLoadLine(const DocumentKind& kind, const QSqlRecord& line, const LineSource& source,
                             const EachLine& eachLine)
{
    QStringList cells = loadedCells(kind, line, source);
    if (eachLine)
        eachLine(line, cells);
    return cells;
}

} // namespace

Loaded load(const QSqlDatabase& cnYear, const DocumentKind& kind, qint64 id, const LineSource& source,
            const EachLine& eachLine)
{
    const Store& store = kind.store;
    Loaded loaded;
    loaded.header = readStored(cnYear, store, id);
    // A row of another kind under the key (a deleted bill, another window's document) is not
    // this window's document.
    if (loaded.header.found && !kind.holds(loaded.header.docId))
        loaded.header = {};
    if (!loaded.header.found)
        return loaded;
    // A header without a main account or narration (SF1) reads 0 and "".
    QSqlQuery h = db::exec(cnYear,
                           QStringLiteral("select * from ") + store.header + QStringLiteral(" where ") +
                               store.headerKey + QStringLiteral(" = ?"),
                           {id});
    if (h.next()) {
        const QSqlRecord header = h.record();
        auto value = [&](const char* column) {
            const int i = header.indexOf(QLatin1String(column));
            return i < 0 ? QVariant() : h.value(i);
        };
        loaded.mainAccount = value("Act2Id").toLongLong();
        loaded.narration = value("DocRmk").toString();
        loaded.record = header;
    }
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral("select * from ") + store.lines + QStringLiteral(" where ") + store.lineHeaderKey +
            QStringLiteral(" = ? order by ") +
            (store.lineOrder.isEmpty() ? QString() : store.lineOrder + QStringLiteral(", ")) + store.lineKey,
        {id});
    while (q.next())
        loaded.lines << documentLoadLine(kind, q.record(), source, eachLine);
    return loaded;
}

} // namespace Entry
