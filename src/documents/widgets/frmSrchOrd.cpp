#include "frmSrchOrd.h"

frmSrchOrd::frmSrchOrd(QWidget* parent)
    : DocumentListDialog(QStringLiteral("frmSrchOrd"), false, true, false, parent)
{
    setWindowTitle(QStringLiteral("Search for Order"));
    setDateSortedAsText(true);
    // 6930 by 6060 twips.
    resize(462, 404);
}

qint64 frmSrchOrd::choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, int companyId,
                          int yearId, QWidget* parent)
{
    frmSrchOrd d(parent);
    return chooseOne(d, [&] { return DocumentSearch::orders(cnYear, cnMaster, docId, companyId, yearId); });
}
