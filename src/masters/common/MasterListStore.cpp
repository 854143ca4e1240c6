/*
 * Reads, checks and writes the rows of whatever table a Table description names, building the SQL
 * from its column names and binding the values. Queries select the key first and then the fields
 * in description order, so a value's index in a Row is its field's index throughout. A save opens
 * its transaction, looks for a stale row, validates again and only then writes. Deleting is split
 * in two: checkDelete decides and remove acts without asking, so a caller has to check first.
 * Nothing here catches an exception; database errors go to the caller.
 */
#include "MasterListStore.h"

#include "LibFun01.h"
#include "Msg.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace MasterListStore {

QString kindListText(int kind)
{
    // The position in the list is the kind, so the order has to follow ValidationKind.
    static const QStringList texts{
        QStringLiteral("No Validation"), QStringLiteral("No Blank & Aplphanumeric"),
        QStringLiteral("Non Negative Numeric, can be zero."),
        QStringLiteral("Numeric value greater than zero."), QStringLiteral("Any numeric value")};
    return kind >= 0 && kind < texts.size() ? texts.at(kind) : QString();
}

QStringList kindDialogTexts()
{
    // The dialog stores the position of the chosen entry, so the order here decides what is saved:
    // the third entry has index 2, which is NonNegative. Reordering would change the meaning of
    // rows already stored.
    return {QStringLiteral("No Validation"), QStringLiteral("No Blank & AplphaNumeric"),
            QStringLiteral("Non Negative Numeric, can be zero."),
            QStringLiteral("Numeric value greater than zero."), QStringLiteral("Any numeric value")};
}

namespace {

// " AND col = ?" for the company and the filter, with their values appended to params.
QString listConditions(const Table& t, int companyId, db::Params& params, bool withCompany)
{
    // Each piece begins with AND, so the text must follow an existing WHERE condition. The values
    // are appended in the order of the question marks; a caller with placeholders of its own has
    // to put their values into params first.
    QString sql;
    if (withCompany && !t.companyColumn.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(t.companyColumn);
        params << companyId;
    }
    for (const auto& [column, value] : t.filter) {
        sql += QStringLiteral(" AND %1 = ?").arg(column);
        params << value;
    }
    return sql;
}

QString fieldList(const Table& t)
{
    // readRow depends on this order. The description needs at least one field, since the callers
    // put a comma before this list.
    QStringList columns;
    for (const Field& f : t.fields)
        columns << f.column;
    return columns.join(QStringLiteral(", "));
}

Row readRow(const QSqlQuery& q, int fieldCount)
{
    Row r;
    // Column 0 is the key, so field i comes from column i + 1: with two fields, the values are
    // columns 1 and 2.
    r.key = q.value(0).toLongLong();
    for (int i = 0; i < fieldCount; ++i)
        r.values << (q.value(i + 1).isNull() ? QString() : q.value(i + 1).toString());
    return r;
}

} // namespace

QList<Row> rows(const QSqlDatabase& cn, const Table& t, int companyId)
{
    db::Params params;
    // The condition 1 = 1 is there for listConditions to attach to, and keeps the statement valid
    // when neither company nor filter applies. The key as second sort column gives rows with equal
    // order values a fixed sequence.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE 1 = 1%4 ORDER BY %5, %1")
                            .arg(t.key, fieldList(t), t.table, listConditions(t, companyId, params, true),
                                 t.orderBy.isEmpty() ? t.key : t.orderBy);
    QList<Row> result;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        result << readRow(q, static_cast<int>(t.fields.size()));
    return result;
}

Row row(const QSqlDatabase& cn, const Table& t, qint64 key)
{
    // The mark first: a save between the two reads then refuses rather than slips through.
    const StaleEdit::Loaded loaded = StaleEdit::read(cn, StaleEdit::masterTables(t.table, t.key), key);
    // The row is found by its key alone; the company and the filter of the list play no part here.
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?").arg(t.key, fieldList(t), t.table), {key});
    if (q.next()) {
        Row r = readRow(q, static_cast<int>(t.fields.size()));
        r.loaded = loaded;
        return r;
    }
    // A missing row still gets one empty text per field, so a caller can index the values by
    // field. Its key stays 0, which tells it from a row that was found.
    Row empty;
    for (int i = 0; i < t.fields.size(); ++i)
        empty.values << QString();
    return empty;
}

bool isDuplicate(const QSqlDatabase& cn, const Table& t, int field, const QString& text, qint64 exceptKey,
                 int companyId)
{
    const Field& f = t.fields.at(field);
    db::Params params;
    QString sql;
    // Numbers are compared as integers, not as text: "007" is read as 7 and so collides with a
    // stored 7. Zero, which stands for an empty box, is let through.
    if (f.kind == Field::Kind::Number) {
        const qint64 wanted = text.trimmed().toLongLong();
        if (wanted <= 0)
            return false;
        params = {wanted, exceptKey};
        sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ?").arg(t.table, f.column, t.key);
    } else {
        const QString wanted = text.trimmed().toUpper();
        if (wanted.isEmpty())
            return false;
        // exceptKey keeps the row being edited from colliding with itself. These two values come
        // before those listConditions appends, matching the order of the placeholders.
        params = {wanted, exceptKey};
        sql = QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(TRIM(%2)) = ? AND %3 <> ?")
                  .arg(t.table, f.column, t.key);
    }
    if (!t.duplicatesOverAllRows)
        sql += listConditions(t, companyId, params, true);
    return LibFun01::RecordExists(cn, sql, params);
}

Documents::Refusal validate(const QSqlDatabase& cn, const Table& t, const QStringList& values, qint64 key,
                            int companyId)
{
    const QString title = QStringLiteral("Validation Message");
    // The first field that fails ends the walk, so the user gets one message at a time. Within a
    // field the cheaper tests come before the duplicate test, which needs a query.
    for (int i = 0; i < t.fields.size(); ++i) {
        const Field& f = t.fields.at(i);
        // value(i) gives an empty text when the list is shorter than the fields, so a missing
        // value is judged as an empty one.
        const QString text = values.value(i);
        const bool empty =
            f.kind == Field::Kind::Number ? text.trimmed().toLongLong() <= 0 : text.trimmed().isEmpty();
        if (!f.emptyMessage.isEmpty() && empty)
            return Documents::Refusal::info(f.emptyMessage, title, f.box);
        // An unknown name has to be stopped here: save raises negative keys to 0, so it would
        // otherwise be stored as if no name had been given.
        if (f.kind == Field::Kind::Lookup && text.toLongLong() < 0)
            return Documents::Refusal::with(Documents::Refusal::Icon::Warning, f.lookupMissingMessage,
                                            QStringLiteral("Search message"), f.box);
        if (!f.duplicateMessage.isEmpty() && isDuplicate(cn, t, i, text, key, companyId)) {
            Documents::Refusal r = Documents::Refusal::info(f.duplicateMessage, title, f.box);
            r.clearBox = true;
            return r;
        }
    }
    return {};
}

qint64 lookupKey(const QSqlDatabase& cn, const Field& f, const QString& name)
{
    const QString wanted = name.trimmed().toUpper();
    if (wanted.isEmpty())
        return 0;
    // Ordered by key, so that the lowest key comes first when several rows share the name.
    const QVariant key = db::scalar(cn,
                                    QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(TRIM(%3)) = ? ORDER BY %1")
                                        .arg(f.lookupKey, f.lookupTable, f.lookupName),
                                    {wanted});
    return key.isValid() && !key.isNull() ? key.toLongLong() : -1;
}

QStringList lookupNames(const QSqlDatabase& cn, const Field& f)
{
    QStringList names;
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(f.lookupName, f.lookupTable, f.lookupKey));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString displayText(const QSqlDatabase& cn, const Field& f, const QString& stored)
{
    switch (f.kind) {
    case Field::Kind::Validation:
        return kindListText(stored.toInt());
    case Field::Kind::Lookup: {
        // Key 0 means nothing was chosen, so no query is needed.
        if (stored.toLongLong() <= 0)
            return {};
        const QVariant name = db::scalar(
            cn,
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(f.lookupName, f.lookupTable, f.lookupKey),
            {stored.toLongLong()});
        return name.isValid() && !name.isNull() ? name.toString() : QString();
    }
    case Field::Kind::Choice:
        if (f.listText)
            return f.listText(stored);
        // The stored value counts from 1: "2" shows the entry at index 1. "0" asks for index -1,
        // for which value() returns an empty text.
        return f.choices.value(stored.toInt() - 1);
    case Field::Kind::Text:
    case Field::Kind::Number:
        break;
    }
    return stored;
}

qint64 save(const QSqlDatabase& cn, const Table& t, qint64 key, const QStringList& values, int companyId,
            const StaleEdit::Loaded& loaded, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    // Checked under the save's lock: another PC may have changed or deleted the row, or taken a
    // name, since the dialog was filled. (A caller that loaded nothing of this key has only the
    // stored row to go by.)
    Documents::Refusal refusal;
    // A new row has no earlier state that could have changed, so only an edit is compared with its
    // mark.
    if (key > 0)
        refusal = StaleEdit::editRefusal(cn, StaleEdit::masterTables(t.table, t.key), key, loaded);
    if (refusal.ok())
        refusal = validate(cn, t, values, key, companyId);
    if (!refusal.ok()) {
        if (refused)
            *refused = refusal;
        // Nothing has been written yet, and the transaction is left without a commit. Since a
        // written row returns its key, 0 tells the caller of the refusal.
        return 0;
    }
    // Turns the texts into what the columns hold. An empty Number becomes 0, and a Choice is
    // stored as text, so its second entry is written as "2".
    ColumnValues writes;
    for (int i = 0; i < t.fields.size(); ++i) {
        const Field& f = t.fields.at(i);
        const QString text = values.value(i);
        if (f.kind == Field::Kind::Validation)
            writes.append({f.column, text.toInt()});
        else if (f.kind == Field::Kind::Number || f.kind == Field::Kind::Lookup)
            writes.append({f.column, qMax(0LL, text.trimmed().toLongLong())});
        else if (f.kind == Field::Kind::Choice)
            writes.append({f.column, QString::number(qMax(0, text.toInt()))});
        else
            writes.append({f.column, text});
    }
    // Company and filter values are written on an update too, so that the saved row still meets
    // the conditions by which rows() finds it.
    if (!t.companyColumn.isEmpty())
        writes.append({t.companyColumn, companyId});
    writes += t.filter;
    writes += t.fixedWrites;

    if (key <= 0) {
        key = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(t.key, t.table), t.table);
        // The key column and its value open both lists, which then grow in step; a column added
        // without its value would shift everything after it.
        QStringList columns{t.key};
        db::Params params{key};
        for (const auto& [column, value] : writes) {
            columns << column;
            params << value;
        }
        db::exec(cn, db::insertStatement(t.table, columns, u","), params);
    } else {
        QStringList sets;
        db::Params params;
        for (const auto& [column, value] : writes) {
            sets << column + QStringLiteral(" = ?");
            params << value;
        }
        // The key goes last because its placeholder stands in the WHERE, behind those of the SET
        // list.
        params << key;
        db::exec(cn, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(t.table, sets.join(u','), t.key),
                 params);
    }
    tx.commit();
    return key;
}

DeleteCheckResult checkDelete(const QSqlDatabase& cn, const Table& t, qint64 key)
{
    // With lastFixedKey 3, keys 1, 2 and 3 are refused; with the default 0 the range is empty and
    // no key is fixed.
    if (key >= 1 && key <= t.lastFixedKey)
        return {DeleteCheck::Fixed, {}};
    for (const PrdYearUse::Probe& p : t.mastersUse) {
        // One row is enough to refuse the delete, so the probe stops at the first.
        if (LibFun01::RecordExists(
                cn, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(p.table, p.column), {key}))
            return {DeleteCheck::Used, {}};
    }
    const PrdYearUse::Result years = PrdYearUse::findUseInYears(t.yearUse, key);
    // A use that was found settles the matter, so it is tested before a missing file is reported.
    if (years.used)
        return {DeleteCheck::Used, {}};
    // Without that year's file a use in it can't be ruled out, so the row is kept.
    if (!years.missingFile.isEmpty())
        return {DeleteCheck::MissingYearFile, years.missingFile};
    return {};
}

void reportDeleteCheck(const DeleteCheckResult& r)
{
    switch (r.check) {
    case DeleteCheck::Allowed:
        return;
    case DeleteCheck::Fixed:
        Msg::show(QStringLiteral("Can't Delete. The program itself uses this entry."), Msg::Icon::Critical,
                  QStringLiteral("Validation Message"));
        return;
    case DeleteCheck::Used:
        Msg::show(QStringLiteral("Can't Delete. Some Tranactions are using this entry."), Msg::Icon::Critical,
                  QStringLiteral("Validation Message"));
        return;
    case DeleteCheck::MissingYearFile:
        PrdYearUse::reportMissingFile(r.missingFile);
        return;
    }
}

void remove(const QSqlDatabase& cn, const Table& t, qint64 key)
{
    db::Transaction tx(cn);
    // A key that no row has deletes nothing and is not an error.
    db::exec(cn, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.table, t.key), {key});
    tx.commit();
}

} // namespace MasterListStore
