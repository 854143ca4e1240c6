/*
 * Compares three versions of a row by column name: the one to be written, the one the window would
 * have written when the edit began, and the stored record. Where the first two agree, the stored
 * value is put back. Lines are first paired with their stored records, by key or by place, and
 * then go through the same comparison as the header. A paired line also gains stored columns the
 * window does not write, so rows can end up with different columns; insertMixedRows therefore
 * inserts them in runs.
 */
#include "KeptAsStored.h"

#include "db/Query.h"

#include <QSqlField>
#include <QSqlQuery>

namespace Entry {

namespace {

// Two values a save would write alike: both none, or both of one text.
bool keptSameValue(const QVariant& a, const QVariant& b)
{
    // A null and an empty text both read as "" below, so they have to be told apart first.
    if (a.isValid() != b.isValid() || a.isNull() != b.isNull())
        return false;
    // Compared as text, so a number 5 and the text "5" are equal, but "5" and "5.00" are not.
    return a.toString() == b.toString();
}

// The stored value as the writer binds it back: a null stays a null (never an empty text).
QVariant keptStoredValue(const QSqlRecord& stored, int at)
{
    const QVariant v = stored.value(at);
    // A plain empty QVariant stands for the null, whatever type the driver gave the field.
    return v.isNull() ? QVariant() : v;
}

// Null means the row does not name the column, which differs from a column named with a null
// value. The pointer leads into the row and is good only until the row changes.
const QVariant* keptFind(const DocumentWriter::Row& row, const QString& column)
{
    for (const auto& [name, value] : row)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

// The stored line is still the line written: the same product as shown and stored, and (a line
// known by its place) the same serial.
bool keptSameLine(const DocumentWriter::Row& row, const DocumentWriter::Row& shown, const QSqlRecord& stored,
                  bool byPlace)
{
    const QStringList columns = byPlace ? QStringList{QStringLiteral("SrNo"), QStringLiteral("PrdId")}
                                        : QStringList{QStringLiteral("PrdId")};
    for (const QString& name : columns) {
        const QVariant* now = keptFind(row, name);
        const QVariant* then = keptFind(shown, name);
        // A column missing from both rows counts as equal; one named in only one of them makes it
        // another line.
        if ((now == nullptr) != (then == nullptr) || (now && !keptSameValue(*now, *then)))
            return false;
        const int at = stored.indexOf(name);
        if (then && at >= 0 && then->toString() != stored.value(at).toString())
            return false;
    }
    return true;
}

} // namespace

DocumentWriter::Row keptAsStored(const DocumentWriter::Row& row, const DocumentWriter::Row& asShown,
                                 const QSqlRecord& stored, const QStringList& read)
{
    // An empty record means there is nothing stored to keep.
    if (stored.isEmpty())
        return row;
    DocumentWriter::Row out = row;
    for (auto& [column, value] : out) {
        const QVariant* shown = keptFind(asShown, column);
        const int at = stored.indexOf(column);
        // Say a remark is stored as null and shown as "". Left alone, it is "" in both rows and
        // goes back as null; with "x" typed the rows differ and "x" is written.
        if (shown && at >= 0 && !read.contains(column, Qt::CaseInsensitive) && keptSameValue(value, *shown))
            value = keptStoredValue(stored, at);
    }
    return out;
}

QList<DocumentWriter::Row> linesKeptAsStored(const QList<DocumentWriter::Row>& rows,
                                             const QList<DocumentWriter::Row>& asShown,
                                             const QList<QSqlRecord>& stored, const QStringList& keys,
                                             const QStringList& read, const LineKeys& lineKeys)
{
    // The two lists are matched by index, so with different lengths no line can be paired and all
    // are written as they are.
    if (asShown.size() != stored.size())
        return rows;
    // Keys are used only when both lists cover their lines; otherwise pairing falls back to the
    // place.
    const bool byKey = !lineKeys.column.isEmpty() && lineKeys.rows.size() == rows.size() &&
                       lineKeys.shown.size() == asShown.size();
    QList<DocumentWriter::Row> out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The stored line the line stands for: the row it was read from, else the one at its place.
        qsizetype at = i;
        if (byKey) {
            const qint64 key = lineKeys.rows[i];
            // With keys 11, 12, 13 shown and 13, 11, 0 written, the lines pair with places 2, 0
            // and none: moved lines find their record and the typed one takes nothing.
            at = key > 0 ? lineKeys.shown.indexOf(key) : -1;
            // The record at that place must really carry the key, or the line counts as new.
            if (at >= 0 && stored[at].value(lineKeys.column).toLongLong() != key)
                at = -1;
        }
        if (at < 0 || at >= asShown.size() || !keptSameLine(rows[i], asShown[at], stored[at], !byKey)) {
            out << rows[i];
            continue;
        }
        DocumentWriter::Row row = keptAsStored(rows[i], asShown[at], stored[at], read);
        // Columns the window does not write would otherwise be lost when the line is inserted
        // anew.
        for (int c = 0; c < stored[at].count(); ++c) {
            const QString column = stored[at].fieldName(c);
            if (!keys.contains(column, Qt::CaseInsensitive) && !keptFind(row, column))
                row << qMakePair(column, keptStoredValue(stored[at], c));
        }
        out << row;
    }
    return out;
}

QList<QSqlRecord> storedLineRows(const QSqlDatabase& cn, const QString& table, const QString& headerKey,
                                 const QString& order, const QString& key, qint64 id)
{
    // The key settles the order among equal values of the order column. With no order column, the
    // comma is left out too and the key alone sorts.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("select * from %1 where %2 = ? order by %3%4")
                     .arg(table, headerKey, order.isEmpty() ? QString() : order + QStringLiteral(", "), key),
                 {id});
    QList<QSqlRecord> out;
    while (q.next())
        out << q.record();
    return out;
}

QList<qint64> insertMixedRows(const QSqlDatabase& cn, const QString& table, const QString& keyColumn,
                              qint64 firstKey, const QList<DocumentWriter::Row>& rows)
{
    // Two rows have one shape when they name the same columns in the same order; the values play
    // no part.
    const auto shape = [](const DocumentWriter::Row& row) {
        QStringList names;
        for (const auto& [name, value] : row)
            names << name;
        return names;
    };
    QList<qint64> keys;
    qsizetype from = 0;
    while (from < rows.size()) {
        qsizetype to = from + 1;
        while (to < rows.size() && shape(rows[to]) == shape(rows[from]))
            ++to;
        // Each run starts at the key its first row's place gives: from 100, two rows of one shape
        // take 100 and 101, and a third of another shape takes 102.
        keys << DocumentWriter::insertRows(cn, table, keyColumn, firstKey + from, rows.mid(from, to - from));
        from = to;
    }
    return keys;
}

} // namespace Entry
