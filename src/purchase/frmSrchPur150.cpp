/*
 * Offers the purchases known by the supplier's bill in the shared document list dialog and hands
 * back the key of the one chosen.
 */
#include "frmSrchPur150.h"

#include "PurchaseBillForm.h"

#include <QTreeWidget>

// The size counts 15 twips to a pixel: 5700 / 15 = 380 and 6060 / 15 = 404.
frmSrchPur150::frmSrchPur150(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSrchPur150"), false, true, false, parent)
{
    setWindowTitle(QStringLiteral("Search for Purchase"));
    lvwDoc->headerItem()->setText(DocNoCol, QStringLiteral("Bill No"));
    lvwDoc->headerItem()->setText(DocDateCol, QStringLiteral("Bill Date"));
    // 5700 by 6060 twips.
    resize(380, 404);
}

// The bills are read through the callback given to chooseOne(), not before the dialog is made.
qint64 frmSrchPur150::choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId,
                             int companyId, int yearId, QWidget* parent)
{
    frmSrchPur150 d(parent);
    return chooseOne(d, [&] { return Purchase::supplierBills(cnYear, cnMaster, docId, companyId, yearId); });
}
