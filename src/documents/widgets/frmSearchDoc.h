// "Search for Voucher": choose one saved document of a kind (documents in SP, orders in SPOrd, or
// pattis in Patti1). The first row is chosen at once, so "&Ok" without a click returns it.
#pragma once

#include "DocumentListDialog.h"

class frmSearchDoc : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSearchDoc(QWidget* parent = nullptr);

    // Shows the documents and returns the key chosen; 0 for "&Cancel" or the close box.
    static qint64 choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                         DocumentSearch::Table table, int docId, int companyId, int yearId,
                         QWidget* parent = nullptr);
};
