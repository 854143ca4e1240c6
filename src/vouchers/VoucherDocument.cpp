#include "VoucherDocument.h"

#include "db/Query.h"

namespace Vouchers {

namespace {

// A stored column read as its text; a NULL reads "".
Entry::ItemColumn voucherStoredColumn(int number, const QString& stored)
{
    Entry::ItemColumn c;
    c.grid.number = number;
    c.stored = stored;
    return c;
}

// The person column of a line: the first File3 row's column under the line, "" when it has none.
Entry::ItemColumn voucherPersonColumn(int number, const QString& column)
{
    Entry::ItemColumn c;
    c.grid.number = number;
    c.load = [column](const Entry::StoredLine& line) {
        const QVariant v =
            db::scalar(line.source.year,
                       QStringLiteral("select ") + column +
                           QStringLiteral(" from File3 where File2Id = ? order by File3Id limit 1"),
                       {line.value(QStringLiteral("File2Id"))});
        return v.isNull() ? QString() : v.toString();
    };
    return c;
}

} // namespace

Entry::Store voucherStore()
{
    Entry::Store s;
    s.header = QStringLiteral("File1");
    s.headerKey = QStringLiteral("File1Id");
    s.lines = QStringLiteral("File2");
    s.lineKey = QStringLiteral("File2Id");
    s.lineHeaderKey = QStringLiteral("File1Id");
    s.lineOrder.clear(); // File2 has no serial: its lines keep their key order
    // DocPref, DocNo and DocId as a document's header names them; DocId is a number column here.
    return s;
}

QList<Entry::ItemColumn> storedLineColumns()
{
    return {voucherStoredColumn(kLineAccount, QStringLiteral("ActId")),
            voucherStoredColumn(kLineAmount, QStringLiteral("Amt")),
            voucherPersonColumn(kLinePerson, QStringLiteral("PersId")),
            voucherPersonColumn(kLinePersonAmount, QStringLiteral("Amt")),
            voucherStoredColumn(kLineEffect, QStringLiteral("ActEffect")),
            voucherStoredColumn(kLineChqNo, QStringLiteral("ChqNo")),
            voucherStoredColumn(kLineChqDate, QStringLiteral("ChqDate")),
            voucherStoredColumn(kLineBank, QStringLiteral("DrawnBank"))};
}

Entry::DocumentKind documentKind(const VoucherKind& kind)
{
    Entry::DocumentKind k;
    k.docId = kind.docId;
    k.caption = kind.caption;
    k.store = voucherStore();
    k.columns = storedLineColumns();
    return k;
}

} // namespace Vouchers
