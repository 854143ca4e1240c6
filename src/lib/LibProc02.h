// Drill-down from a posting row of a ledger or drill-down screen to the document or voucher
// behind it: which entry window opens, and on which document.
//
// The decision is plain functions over the year file (testable without windows). The window opens
// through the window host, with the id it loads as the request's showId (an SPId, or a File1Id
// for a voucher).
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace LibProc02 {

enum class TargetKind {
    None,      // no window opens rows of this kind; nothing is said
    Form,      // the form named opens on the id
    MenuRoute, // the form that the company's entry-form settings assign to the menu named opens
};

struct DrillTarget
{
    TargetKind kind = TargetKind::None;
    QString name;      // form name (Form) or menu name (MenuRoute)
    qint64 showId = 0; // SPId of the document, or File1Id of the voucher
    int docId = 0;     // the kind of the document or voucher
};

// Voucher kinds, opened on their File1 row: 15, 16, 62 to 71, 136 to 139, 160.
bool IsVoucherKind(int docId);

// The voucher form of a voucher kind; "" for a kind without one (15, 16, 64, 65, 66, 160).
QString VoucherFormOf(int docId);

// The window of a document kind (id not set): a form, a routed menu, or none.
DrillTarget DocumentTargetOf(int docId);

// The target of a row of the accounts journal (File1Id and the DocId the list shows): a voucher
// opens its own form on the File1 row (its kind read from File1); any other row opens the
// document linked to the voucher (MdlsDefM, EngnId 1), by the kind of its File1 row. A row
// without a link gives None. A database error shows the library box and propagates.
DrillTarget TargetOfAccountsRow(const QSqlDatabase& year, qint64 file1Id, int rowDocId);

// The same for a row of the stock journal (SF1Id): the document linked by MdlsDefM (EngnId 2), by
// the kind of its SF1 row.
DrillTarget TargetOfStockRow(const QSqlDatabase& year, qint64 sf1Id);

// The text shown when a kind has a window that this build cannot open yet.
inline constexpr QLatin1StringView kWindowNotAvailable =
    QLatin1StringView("The entry window of this document is not available in this version.");

// The drill-down of a row: finds the target and opens it. Returns false when nothing opened
// (no window for the kind, no link, a form this build does not have, which is said with
// kWindowNotAvailable, or an error, which is shown as "(Opening document) ..."); the window host
// tells the user itself why a routed menu opened nothing.
// The masters connection is not used.
bool GetModuleTrnFromAccounts(qint64 file1Id, int docId, const QSqlDatabase& year,
                              const QSqlDatabase& masters);
bool GetModuleTrnFromStock(qint64 sf1Id, int docId, const QSqlDatabase& year, const QSqlDatabase& masters);

} // namespace LibProc02
