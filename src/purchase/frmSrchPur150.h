// "Search for Purchase": choose one purchase known by the supplier's bill (FrmPur150) by its bill
// number, bill date and party. The bills are listed by number as text ("10" before "9"); a click on
// a heading sorts by it, "Bill Date" in calendar order. The first bill is chosen at once, so "&Ok"
// without a choice returns it.
#pragma once

#include "DocumentListDialog.h"

class frmSrchPur150 : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSrchPur150(QWidget* parent = nullptr);

    // Shows the bills of the kind and returns the key chosen; 0 for "&Cancel", Esc or the close box.
    static qint64 choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, int companyId,
                         int yearId, QWidget* parent = nullptr);
};
