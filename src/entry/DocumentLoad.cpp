#include "DocumentLoad.h"

#include "ItemColumns.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace Entry {

QVariantMap headerColumns(const QSqlDatabase& cnYear, const Store& store, qint64 id)
{
    QVariantMap columns;
    QSqlQuery h = db::exec(cnYear,
                           QStringLiteral("select * from ") + store.header + QStringLiteral(" where ") +
                               store.headerKey + QStringLiteral(" = ?"),
                           {id});
    if (!h.next())
        return columns;
    const QSqlRecord record = h.record();
    for (int i = 0; i < record.count(); ++i)
        columns.insert(record.fieldName(i), h.value(i));
    return columns;
}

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
    loaded.columns = headerColumns(cnYear, store, id);
    loaded.mainAccount = loaded.columns.value(QStringLiteral("Act2Id")).toLongLong();
    loaded.narration = loaded.columns.value(QStringLiteral("DocRmk")).toString();
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select * from ") + store.lines + QStringLiteral(" where ") +
                               store.lineHeaderKey + QStringLiteral(" = ? order by SrNo, ") + store.lineKey,
                           {id});
    while (q.next()) {
        const QSqlRecord line = q.record();
        QStringList cells = loadedCells(kind, line, source);
        if (eachLine)
            eachLine(line, cells);
        loaded.lines << cells;
    }
    return loaded;
}

} // namespace Entry
