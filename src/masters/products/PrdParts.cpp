/*
 * Saves, checks and deletes the values of one product name part; the part number picks the table
 * and its columns, so part 3 means PrdMst3, PrdId3 and PrdName3. saveValue makes the refusals that
 * need no write first, then opens a transaction, writes the value and, when its text has changed,
 * takes the new product names from rebuiltNames. Those names are checked as a whole before the
 * first one is stored. The part number goes into the SQL as text, so callers must pass 1 to 5.
 */
#include "PrdParts.h"

#include "LibFun01.h"
#include "ProductStore.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>

namespace PrdParts {

namespace {

// Every product of the company that uses the value, with its name rebuilt.
QList<QPair<qint64, QString>> rebuiltNames(const QSqlDatabase& cn, int companyId, int part, qint64 id)
{
    QList<QPair<qint64, QString>> result;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT PrdId, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 FROM PrdMst "
                                          "WHERE PrdId%1 = ? AND NewId = ? ORDER BY PrdId")
                               .arg(part),
                           {id, companyId});
    // The ids are gathered first and the texts looked up afterwards, so the product query has been
    // read to its end before partText runs on the same connection.
    QList<QPair<qint64, QList<qint64>>> products;
    while (q.next()) {
        QList<qint64> parts;
        for (int k = 1; k <= 5; ++k)
            parts << q.value(k).toLongLong();
        products.append({q.value(0).toLongLong(), parts});
    }
    for (const auto& [productId, parts] : products) {
        QStringList texts;
        for (int k = 1; k <= 5; ++k) {
            const QString text = ProductStore::partText(cn, k, parts.at(k - 1));
            // A part of blanks alone becomes an empty string, while any other text keeps its own
            // blanks. The list stays five entries long, so each text keeps its part's position for
            // composeName.
            texts << (text.trimmed().isEmpty() ? QString() : text);
        }
        result.append({productId, ProductStore::composeName(texts)});
    }
    return result;
}

Documents::Refusal partRefusal(const QString& text)
{
    return Documents::Refusal::info(text, QStringLiteral("Validation Message"), QStringLiteral("txtName"));
}

} // namespace

SaveResult saveValue(const QSqlDatabase& cn, int companyId, int part, qint64 id, const QString& text,
                     const QString& oldText)
{
    SaveResult r;
    if (text.trimmed().isEmpty()) {
        r.refusal = partRefusal(QStringLiteral("Enter name of Product."));
        return r;
    }
    // For part 2 this gives PrdMst2; names of tables and columns cannot be bound as parameters,
    // while the typed text always is.
    const QString table = QStringLiteral("PrdMst%1").arg(part);
    if (LibFun01::RecordExists(
            cn,
            QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(TRIM(PrdName%2)) = ? AND NewId = ? AND PrdId%2 <> ?")
                .arg(table)
                .arg(part),
            {text.trimmed().toUpper(), companyId, id})) {
        r.refusal = partRefusal(QStringLiteral("Product Name already entered."));
        return r;
    }
    db::Transaction tx(cn);
    // An id that is not in the table is treated like 0: the value gets a fresh id, and from here
    // on id means that new one. The insert stores the id alone, so that one update below fills the
    // row for new and existing values alike.
    if (id <= 0 ||
        !db::exists(cn, QStringLiteral("SELECT 1 FROM %1 WHERE PrdId%2 = ?").arg(table).arg(part), {id})) {
        id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdId%1) FROM %2").arg(part).arg(table),
                                 table);
        db::exec(cn, QStringLiteral("INSERT INTO %1 (PrdId%2) VALUES (?)").arg(table).arg(part), {id});
    }
    db::exec(cn,
             QStringLiteral("UPDATE %1 SET NewId = ?, PrdName%2 = ? WHERE PrdId%2 = ?").arg(table).arg(part),
             {companyId, text, id});

    // A change of letter case or outer blanks only, such as "Steel" to "STEEL ", stores the value
    // but leaves the product names as they are. The value is updated before the rebuild, because
    // the rebuild reads the part texts from the database.
    if (text.trimmed().toUpper() != oldText.trimmed().toUpper()) {
        const QList<QPair<qint64, QString>> rebuilt = rebuiltNames(cn, companyId, part, id);
        // A rebuilt name may not repeat the name of a product outside the rebuild, nor another
        // rebuilt one: names are unique per company.
        QHash<QString, qint64> seen;
        for (const auto& [productId, name] : rebuilt) {
            const QString upper = name.trimmed().toUpper();
            // The table still holds the old names of the products being rebuilt, so the query
            // leaves out those using this value and compares with the rest; seen covers repeats
            // among the new names. If products 4 and 9 both come out as "BOLT 10", the query finds
            // nothing, but 9 meets the entry of 4.
            const bool repeats =
                seen.contains(upper) ||
                db::exists(
                    cn,
                    QStringLiteral(
                        "SELECT 1 FROM PrdMst WHERE UPPER(TRIM(PrdName)) = ? AND NewId = ? AND PrdId <> ? "
                        "AND IFNULL(PrdId%1, 0) <> ?")
                        .arg(part),
                    {upper, companyId, productId, id});
            if (repeats && !r.conflicts.contains(name))
                r.conflicts << name;
            seen.insert(upper, productId);
        }
        if (!r.conflicts.isEmpty()) {
            r.refusal = partRefusal(conflictMessage(r.conflicts));
            return r; // the guard rolls the value's change back with the names
        }
        for (const auto& [productId, name] : rebuilt)
            db::exec(cn, QStringLiteral("UPDATE PrdMst SET PrdName = ? WHERE PrdId = ?"), {name, productId});
        // Counts each product that was rebuilt, also one whose name came out unchanged.
        r.renamed = static_cast<int>(rebuilt.size());
    }
    tx.commit();
    r.id = id;
    return r;
}

QString conflictMessage(const QStringList& conflicts)
{
    return QStringLiteral(
               "The change would give more than one product the same name, so it was not saved:\n") +
           conflicts.join(u'\n');
}

// Asks by id alone, so a product of any company counts.
bool inUse(const QSqlDatabase& cn, int part, qint64 id)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId%1 = ?").arg(part), {id});
}

// Makes no use check of its own; inUse is the separate question a caller asks beforehand.
void removeValue(const QSqlDatabase& cn, int part, qint64 id)
{
    db::Transaction tx(cn);
    db::exec(cn, QStringLiteral("DELETE FROM PrdMst%1 WHERE PrdId%1 = ?").arg(part), {id});
    tx.commit();
}

} // namespace PrdParts
