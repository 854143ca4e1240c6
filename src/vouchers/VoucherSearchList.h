// The search list of one voucher kind: "Voucher No", "Voucher Date", "Name", "Amount", sorted on
// the number as text; the voucher first by prefix and number stays the one Ok hands back until
// another line is picked.
#pragma once

#include "DocumentListDialog.h"

class VoucherSearchList : public DocumentListDialog
{
public:
    explicit VoucherSearchList(QWidget* parent);
    void fill(int docId, const QList<DocumentSearch::Row>& rows);
    qint64 chosen() const { return currentKey(); }
};
