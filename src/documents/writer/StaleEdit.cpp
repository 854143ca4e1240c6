/*
 * Condenses a record's stored rows into a SHA-256 mark at load and again at save, and compares the
 * two. check() first settles whether the key still holds the same record, by kind, prefix, number
 * and making mark, and only then whether its contents changed. The refusal functions turn that
 * state into the message for a save, for records a document is made from, and for callers that
 * loaded nothing.
 */
#include "StaleEdit.h"

#include "ReferenceCheck.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QCryptographicHash>
#include <QSqlRecord>

namespace StaleEdit {

namespace {

// Adds every column of the query's current row with its column name, so that a value moved
// between columns or rows changes the mark too.
void staleEditHashRow(QCryptographicHash& hash, const QSqlQuery& q)
{
    const QSqlRecord record = q.record();
    hash.addData("\x1e");
    for (int i = 0; i < record.count(); ++i) {
        const QVariant v = q.value(i);
        hash.addData(record.fieldName(i).toUtf8());
        // The flag tells NULL from an empty string, since both convert to the same empty text.
        hash.addData(v.isNull() ? QByteArrayView("\x01N") : QByteArrayView("\x01V"));
        // Doubles as their shortest exact text, the same in every process.
        hash.addData(v.toString().toUtf8());
        hash.addData("\x1f");
    }
}

} // namespace

Loaded read(const QSqlDatabase& cn, const Tables& t, qint64 id)
{
    Loaded loaded;
    if (id <= 0)
        return loaded;
    QSqlQuery header =
        db::exec(cn, QStringLiteral("select * from %1 where %2 = ?").arg(t.header, t.key), {id});
    if (!header.next())
        return loaded;
    loaded.id = id;
    const QSqlRecord record = header.record();
    if (!t.kind.isEmpty())
        loaded.kind = header.value(record.indexOf(t.kind)).toInt();
    if (!t.prefix.isEmpty())
        loaded.prefix = header.value(record.indexOf(t.prefix)).toString();
    if (!t.number.isEmpty())
        loaded.number = header.value(record.indexOf(t.number)).toLongLong();
    // A header table without this column leaves made at 0 at load and at the check alike, so the
    // comparison still agrees.
    if (!t.made.isEmpty() && record.indexOf(t.made) >= 0)
        loaded.made = header.value(record.indexOf(t.made)).toLongLong();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    staleEditHashRow(hash, header);
    // The lines and the record's further rows as stored, in the order they were written; each
    // table's rows start with its name, so that rows moved between tables change the mark too.
    QList<std::pair<QString, QString>> rowTables;
    if (!t.lines.isEmpty())
        rowTables.append({t.lines, t.linesKey});
    for (const QString& table : t.more)
        rowTables.append({table, t.key});
    for (const auto& [table, keyColumn] : rowTables) {
        hash.addData(table.toUtf8());
        // A fixed order is needed: the same rows hashed in another order would give another mark
        // and a false Changed.
        QSqlQuery rows = db::exec(
            cn, QStringLiteral("select * from %1 where %2 = ? order by rowid").arg(table, keyColumn), {id});
        while (rows.next())
            staleEditHashRow(hash, rows);
    }
    loaded.mark = hash.result();
    return loaded;
}

State check(const QSqlDatabase& cn, const Tables& t, const Loaded& loaded)
{
    const Loaded now = read(cn, t, loaded.id);
    // The prefix is compared loosely, so "ab " turned into "AB" is still the same document; its
    // mark differs, and the answer is Changed, not Deleted. For master records these fields stay
    // at their defaults and only the key's existence decides.
    if (!now.isSet() || now.kind != loaded.kind || now.number != loaded.number || now.made != loaded.made ||
        now.prefix.trimmed().compare(loaded.prefix.trimmed(), Qt::CaseInsensitive) != 0)
        return State::Deleted;
    return now.mark == loaded.mark ? State::Same : State::Changed;
}

Documents::Refusal refusalFor(State state)
{
    switch (state) {
    case State::Same:
        return {};
    case State::Deleted:
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, QString(kDeletedByOther),
                                        QStringLiteral("Message"));
    case State::Changed:
        return Documents::Refusal::info(QString(db::kCollisionMessage), QString(kCollisionTitle));
    }
    return {};
}

Documents::Refusal refusal(const QSqlDatabase& cn, const Tables& t, const Loaded& loaded)
{
    return refusalFor(check(cn, t, loaded));
}

Documents::Refusal editRefusal(const QSqlDatabase& cn, const Tables& t, qint64 id, const Loaded& loaded)
{
    // With another id the record is read and at once checked against itself: a stored row gives
    // Same, a missing one gives an unset value and so Deleted.
    return refusal(cn, t, loaded.id == id ? loaded : read(cn, t, id));
}

Marks readMarks(const QSqlDatabase& cn, const Tables& t, const QList<qint64>& ids)
{
    Marks marks;
    // A key whose row is already gone still gets an entry, an unset one, which sourceRefusal()
    // then reports as deleted.
    for (const qint64 id : ids)
        if (id > 0)
            marks.insert(id, read(cn, t, id));
    return marks;
}

Documents::Refusal sourceRefusal(const QSqlDatabase& cn, const Tables& t, const QList<qint64>& ids,
                                 const Marks& marks, const QString& what, const QHash<qint64, QString>& names)
{
    for (const qint64 id : ids) {
        const auto mark = marks.constFind(id);
        if (id <= 0 || mark == marks.cend())
            continue;
        switch (check(cn, t, *mark)) {
        case State::Same:
            continue;
        case State::Deleted:
            return ReferenceCheck::deleted(what, names.value(id));
        case State::Changed:
            return refusalFor(State::Changed);
        }
    }
    return Documents::Refusal::none();
}

Tables masterTables(const QString& table, const QString& key, const QStringList& more)
{
    // kind, prefix, number and made are emptied explicitly, because their defaults name columns
    // that read() would look up.
    return {.header = table,
            .key = key,
            .kind = QString(),
            .prefix = QString(),
            .number = QString(),
            .more = more,
            .made = QString()};
}

} // namespace StaleEdit
