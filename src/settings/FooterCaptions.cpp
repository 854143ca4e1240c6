/*
 * Reads and writes the CapSet row of a company and document kind, with one SELECT shared by read
 * and save so that both settle on the same row. save checks the captions before it opens its
 * transaction, then finds or adds the row and updates it by id. footerLabels builds on read and
 * supplies the default labels when there is no row.
 */
#include "FooterCaptions.h"

#include "KeyedRows.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <stdexcept>

namespace FooterCaptions {
namespace {

// If a kind has several rows, the lowest CapSetId is the one read and written. Column 0 is the id,
// which only save uses; the captions start at column 1.
const QString kRowSql = QStringLiteral("SELECT CapSetId, IFNULL(FldCap2, ''), IFNULL(FldCap3, ''), "
                                       "IFNULL(FldCap4, ''), IFNULL(FldCap5, '') FROM CapSet "
                                       "WHERE NewId = ? AND DocId = ? ORDER BY CapSetId LIMIT 1");

} // namespace

const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> list{
        {"Sales Invoice", 7},          {"Sales Invoice 141", 141}, {"Purchase Voucher", 8},
        {"Purchase Voucher 150", 150}, {"Purchase Return", 12},    {"Sales Return", 11},
    };
    return list;
}

std::optional<Captions> read(const QSqlDatabase& cnSet, int companyId, int docId)
{
    QSqlQuery q = db::exec(cnSet, kRowSql, {companyId, docId});
    if (!q.next())
        return std::nullopt;
    return Captions{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString()};
}

FooterLabels footerLabels(const QSqlDatabase& cnSet, int companyId, int docId)
{
    const std::optional<Captions> c = read(cnSet, companyId, docId);
    if (!c)
        return FooterLabels{QStringLiteral("Add Other"), QStringLiteral("Less Other")};
    return FooterLabels{c->fldCap3, c->fldCap4};
}

bool isValidCaption(const QString& caption)
{
    // An empty caption passes. The length is counted in QString's UTF-16 units.
    return caption.size() <= kMaxLength && !caption.contains(u'\'');
}

void save(const QSqlDatabase& cnSet, int companyId, int docId, const Captions& captions)
{
    // All four captions are checked before the first statement, so one bad caption stops the whole
    // save.
    for (const QString* c : {&captions.fldCap2, &captions.fldCap3, &captions.fldCap4, &captions.fldCap5}) {
        if (!isValidCaption(*c))
            throw std::invalid_argument(
                "a footer caption is longer than 15 characters or holds an apostrophe");
    }
    db::Transaction tx(cnSet);
    QSqlQuery q = db::exec(cnSet, kRowSql, {companyId, docId});
    qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    // 0 stands for no row. A new row gets its keys first, and the UPDATE below then fills new and
    // found rows alike.
    if (id <= 0) {
        id = KeyedRows::add(cnSet, QStringLiteral("CapSet"), QStringLiteral("CapSetId"),
                            {QStringLiteral("NewId"), QStringLiteral("DocId")}, {companyId, docId},
                            QStringLiteral("Footer captions"));
    }
    db::exec(
        cnSet,
        QStringLiteral("UPDATE CapSet SET FldCap1 = '', FldCap2 = ?, FldCap3 = ?, FldCap4 = ?, FldCap5 = ? "
                       "WHERE CapSetId = ?"),
        {captions.fldCap2, captions.fldCap3, captions.fldCap4, captions.fldCap5, id});
    tx.commit();
}

} // namespace FooterCaptions
