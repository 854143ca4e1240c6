/*
 * Turns a journal row into a DrillTarget, and that into an open window. Finding the target only
 * reads the year file: a voucher row leads to its own File1 row, while any other row goes through
 * its MdlsDefM link to a document id and through its journal row to a kind, which a switch maps to
 * a form or menu. The two entry points run both steps inside reported, which turns a database
 * error into a message and false.
 */
#include "LibProc02.h"

#include "FormRegistry.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "Msg.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace LibProc02 {

namespace {

// The document linked to a journal row (EngnId 1 accounts, 2 stock); 0 when there is no link.
qint64 linkedDocument(const QSqlDatabase& year, qint64 rowId, int engineId)
{
    // If a row has several links, the one with the lowest MdlDefMId is taken, so the same row
    // leads to the same document each time.
    return LibFun01::GetFieldValue(
               year,
               QStringLiteral("select MdlFrTrnId from MdlsDefM where EngnFrTrnId = ? and EngnId = ? "
                              "order by MdlDefMId limit 1"),
               {rowId, engineId})
        .toNumber();
}

// Table and column names cannot be bound as parameters, so journal and key are joined into the SQL
// text. Pass only fixed names, as both callers do; the row id is bound.
DrillTarget documentTarget(const QSqlDatabase& year, qint64 rowId, int engineId, const QString& journal,
                           const QString& key)
{
    const qint64 spId = linkedDocument(year, rowId, engineId);
    if (spId == 0)
        return {};
    const int kind =
        static_cast<int>(LibFun01::GetFieldValue(year,
                                                 QStringLiteral("select DocId from ") + journal +
                                                     QStringLiteral(" where ") + key + QStringLiteral(" = ?"),
                                                 {rowId})
                             .toNumber());
    // For example, a stock row of kind 8 linked to document 42 gives the menu mnuPurch1 with
    // showId 42 and docId 8.
    DrillTarget t = DocumentTargetOf(kind);
    if (t.kind != TargetKind::None)
        t.showId = spId;
    return t;
}

// The form on the id, or the form the company's entry-form settings give the menu, on the id.
FormRequest requestOf(const DrillTarget& target)
{
    FormRequest request;
    if (target.kind == TargetKind::MenuRoute) {
        // A menu request leaves docId at its default; the kind goes along only with a named form.
        request.menuName = target.name;
    } else {
        request.formName = target.name;
        request.docId = target.docId;
    }
    request.showId = target.showId;
    return request;
}

bool open(const DrillTarget& target)
{
    if (target.kind == TargetKind::None)
        return false;
    // Only a named form can be looked up here; which form a menu leads to is left to the window
    // host.
    if (target.kind == TargetKind::Form && !FormRegistry::has(target.name)) {
        Msg::info(kWindowNotAvailable);
        return false;
    }
    return WindowHost::openForm(requestOf(target)) != nullptr;
}

// Runs work, a callable returning bool, and passes its result on. Exceptions other than
// db::DbError go through to the caller.
template <typename F> bool reported(F&& work)
{
    try {
        return work();
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Opening document) "), e);
        return false;
    }
}

} // namespace

bool IsVoucherKind(int docId)
{
    return docId == 15 || docId == 16 || (docId >= 62 && docId <= 71) || (docId >= 136 && docId <= 139) ||
           docId == 160;
}

QString VoucherFormOf(int docId)
{
    switch (docId) {
    case 62:
        return QStringLiteral("frmCashDep");
    case 63:
        return QStringLiteral("frmCashWi");
    // Kinds that share a form are told apart by the docId that travels in the target.
    case 67:
    case 136:
        return QStringLiteral("frmRecVchrWP");
    case 68:
        return QStringLiteral("frmPayVchrWP");
    case 69:
    case 138:
    case 139:
        return QStringLiteral("frmJVWP");
    case 70:
    case 137:
        return QStringLiteral("frmJVDbtWP");
    case 71:
        return QStringLiteral("frmJVCdtWP");
    default:
        return QString();
    }
}

DrillTarget DocumentTargetOf(int docId)
{
    // Both helpers leave showId at 0; documentTarget sets it once a window is known.
    const auto form = [docId](const char* name) {
        return DrillTarget{TargetKind::Form, QString::fromLatin1(name), 0, docId};
    };
    const auto menu = [docId](const char* name) {
        return DrillTarget{TargetKind::MenuRoute, QString::fromLatin1(name), 0, docId};
    };
    switch (docId) {
    case 5:
        return form("FrmCMPrdTax");
    case 7:
        return menu("mnuSales1");
    case 8:
        return menu("mnuPurch1");
    case 9:
        return form("frmGRN");
    case 10:
        return menu("mnuDC1");
    case 11:
        return menu("mnuSalRet1");
    case 12:
        return menu("mnuPurRet1");
    case 150:
        return form("FrmPur150");
    case 171:
        return form("frmDC171");
    default:
        return DrillTarget{TargetKind::None, QString(), 0, docId};
    }
}

DrillTarget TargetOfAccountsRow(const QSqlDatabase& year, qint64 file1Id, int rowDocId)
{
    if (IsVoucherKind(rowDocId)) {
        // rowDocId only chooses this branch. A row listed as 67 whose File1 row says 68 opens
        // frmPayVchrWP with docId 68.
        const int kind =
            static_cast<int>(LibFun01::GetFieldValue(
                                 year, QStringLiteral("select DocId from File1 where File1Id = ?"), {file1Id})
                                 .toNumber());
        const QString form = VoucherFormOf(kind);
        // A voucher kind without a form, such as 15, ends here and does not fall back to a linked
        // document.
        if (form.isEmpty())
            return DrillTarget{TargetKind::None, QString(), 0, kind};
        return DrillTarget{TargetKind::Form, form, file1Id, kind};
    }
    return documentTarget(year, file1Id, 1, QStringLiteral("File1"), QStringLiteral("File1Id"));
}

DrillTarget TargetOfStockRow(const QSqlDatabase& year, qint64 sf1Id)
{
    return documentTarget(year, sf1Id, 2, QStringLiteral("SF1"), QStringLiteral("SF1Id"));
}

bool GetModuleTrnFromAccounts(qint64 file1Id, int docId, const QSqlDatabase& year,
                              const QSqlDatabase& /*masters*/)
{
    // The target is found inside the lambda on purpose: computed before the call, its database
    // errors would escape reported.
    return reported([&]() { return open(TargetOfAccountsRow(year, file1Id, docId)); });
}

bool GetModuleTrnFromStock(qint64 sf1Id, int /*docId*/, const QSqlDatabase& year,
                           const QSqlDatabase& /*masters*/)
{
    // The list's docId is not needed, as the kind is read from the SF1 row.
    return reported([&]() { return open(TargetOfStockRow(year, sf1Id)); });
}

} // namespace LibProc02
