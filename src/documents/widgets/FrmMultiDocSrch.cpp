#include "FrmMultiDocSrch.h"

#include "Dialogs.h"

FrmMultiDocSrch::FrmMultiDocSrch(QWidget* parent)
    : DocumentListDialog(QStringLiteral("FrmMultiDocSrch"), true, false, false, parent)
{
    // 6930 by 6060 twips.
    resize(462, 404);
}

QList<qint64> FrmMultiDocSrch::pick(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 partyId,
                                    bool challans, int docId, int companyId, int yearId, QWidget* parent)
{
    FrmMultiDocSrch d(parent);
    if (!d.fill(
            [&] {
                return DocumentSearch::pending(cnYear, cnMaster, partyId, challans, docId, companyId, yearId);
            },
            QStringLiteral("(Searching) ")))
        return {};
    if (Dialogs::exec(d) != QDialog::Accepted)
        return {};
    return d.tickedKeys();
}
