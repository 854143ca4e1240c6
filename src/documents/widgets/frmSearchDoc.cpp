#include "frmSearchDoc.h"

frmSearchDoc::frmSearchDoc(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSearchDoc"), false, true, true, parent)
{
    // 8880 by 6060 twips.
    resize(592, 404);
}

qint64 frmSearchDoc::choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                            DocumentSearch::Table table, int docId, int companyId, int yearId,
                            QWidget* parent)
{
    frmSearchDoc d(parent);
    if (table == DocumentSearch::Table::Patti) {
        // A patti names no party's bill; its dates show as the patti window writes them.
        d.lvwDoc->setColumnHidden(BillNoCol, true);
        d.setEmptyText(QString(DocumentSearch::kNoPatti));
        d.setDateFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    return chooseOne(
        d, [&] { return DocumentSearch::documents(cnYear, cnMaster, table, docId, companyId, yearId); });
}
