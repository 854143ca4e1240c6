// "Search for Voucher": choose one saved document of a kind (documents in SP, orders in SPOrd,
// pattis in Patti1, or vouchers in File1). The first row is chosen at once, so "&Ok" without a
// click returns it. The vouchers' list (frmSearchVchrWP) shows "Voucher No", "Voucher Date", "Name"
// and "Amount", sorted on the number as text, and Enter on a voucher hands it back as Ok does.
#pragma once

#include "DocumentListDialog.h"

class frmSearchDoc : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSearchDoc(QWidget* parent = nullptr);

    // Shows the documents and returns the key chosen; 0 for "&Cancel" or the close box. An empty
    // list says emptyText ("" the table's own message).
    static qint64 choose(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                         DocumentSearch::Table table, int docId, int companyId, int yearId,
                         QWidget* parent = nullptr, const QString& emptyText = QString());
};
