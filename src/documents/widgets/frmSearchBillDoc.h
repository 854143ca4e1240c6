// "Search for Voucher" of the older bill forms: choose one saved document of a kind, listed by
// number ("SB  12", sorted by its text) and date only. The first row of the sorted list is chosen
// at once, so "&Ok" without a click returns it. The key goes to the entry form of the kind (the
// sales bill 5, the goods received note 3, the purchase 6, the quotation 77); kind 4 is made from
// challans only and says so; other kinds have no form to take it.
#pragma once

#include "DocumentListDialog.h"

class frmSearchBillDoc : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit frmSearchBillDoc(QWidget* parent = nullptr);

    // Whether the entry form of the kind takes a key chosen here.
    static bool hasEntryForm(int docId);

    // Shows the documents of the kind and returns the key for its entry form to open; 0 for
    // "&Cancel", Esc, the close box, or a kind no form takes.
    static qint64 choose(const QSqlDatabase& cnYear, int docId, int companyId, int yearId,
                         QWidget* parent = nullptr);
};
