#include "FrmMultiDocSrch.h"

#include "Dialogs.h"
#include "LibErrorBoxes.h"
#include "db/DbError.h"

FrmMultiDocSrch::FrmMultiDocSrch(QWidget* parent)
    : DocumentListDialog(QStringLiteral("FrmMultiDocSrch"), true, false, false, parent)
{
}

QList<qint64> FrmMultiDocSrch::pick(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 partyId,
                                    bool challans, int docId, int companyId, int yearId, QWidget* parent)
{
    FrmMultiDocSrch d(parent);
    try {
        d.setRows(DocumentSearch::pending(cnYear, cnMaster, partyId, challans, docId, companyId, yearId));
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Searching) "), e);
        return {};
    }
    if (Dialogs::exec(d) != QDialog::Accepted)
        return {};
    return d.tickedKeys();
}
