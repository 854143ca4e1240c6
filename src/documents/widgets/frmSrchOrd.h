// "Search for Order": choose one saved order of the order forms (sales orders of kind 3, purchase
// orders of kind 4). The number shows with two blanks after the prefix; "Doc Date" sorts by its
// shown text. The first row is chosen at once, so "&Ok" without a click returns it.
#pragma once

#include "DocumentListDialog.h"

class frmSrchOrd : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSrchOrd(QWidget* parent = nullptr);

    // Shows the orders of the kind and returns the key chosen; 0 for "&Cancel", Esc or the close box.
    static qint64 choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId, int companyId,
                         int yearId, QWidget* parent = nullptr);
};
