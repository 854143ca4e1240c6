#include "VoucherDocument.h"

namespace Vouchers {

Entry::Store voucherStore()
{
    Entry::Store s;
    s.header = QStringLiteral("File1");
    s.headerKey = QStringLiteral("File1Id");
    s.lines = QStringLiteral("File2");
    s.lineKey = QStringLiteral("File2Id");
    s.lineHeaderKey = QStringLiteral("File1Id");
    // DocPref, DocNo and DocId as a document's header names them; DocId is a number column here.
    return s;
}

Entry::DocumentKind documentKind(const VoucherKind& kind)
{
    Entry::DocumentKind k;
    k.docId = kind.docId;
    k.caption = kind.caption;
    k.store = voucherStore();
    return k;
}

} // namespace Vouchers
