#include "frmSearchDoc.h"

#include "Dialogs.h"
#include "LibErrorBoxes.h"
#include "db/DbError.h"

frmSearchDoc::frmSearchDoc(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSearchDoc"), false, true, true, parent)
{
}

qint64 frmSearchDoc::choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                            DocumentSearch::Table table, int docId, int companyId, int yearId,
                            QWidget* parent)
{
    frmSearchDoc d(parent);
    try {
        d.setRows(DocumentSearch::documents(cnYear, cnMaster, table, docId, companyId, yearId));
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Searching) "), e);
        return 0;
    }
    if (Dialogs::exec(d) != QDialog::Accepted)
        return 0;
    return d.currentKey();
}
