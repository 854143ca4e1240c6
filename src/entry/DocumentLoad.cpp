#include "DocumentLoad.h"

#include "ItemColumns.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace Entry {

Loaded load(const QSqlDatabase& cnYear, const DocumentKind& kind, qint64 id)
{
    const Store& store = kind.store;
    Loaded loaded;
    loaded.header = readStored(cnYear, store, id);
    if (!loaded.header.found)
        return loaded;
    QSqlQuery h = db::exec(cnYear,
                           QStringLiteral("select Act2Id, DocRmk from ") + store.header +
                               QStringLiteral(" where ") + store.headerKey + QStringLiteral(" = ?"),
                           {id});
    if (h.next()) {
        loaded.mainAccount = h.value(0).toLongLong();
        loaded.narration = h.value(1).toString();
    }
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select * from ") + store.lines + QStringLiteral(" where ") +
                               store.lineHeaderKey + QStringLiteral(" = ? order by SrNo, ") + store.lineKey,
                           {id});
    while (q.next())
        loaded.lines << loadedCells(kind, q.record());
    return loaded;
}

} // namespace Entry
