// "Search for Voucher" with a box in every row: choose any number of a party's pending delivery
// challans (or documents of one kind). The picked keys come back in list order; "&Cancel" and
// the close box alike pick nothing, and every showing starts from an empty pick.
#pragma once

#include "DocumentListDialog.h"

class FrmMultiDocSrch : public DocumentListDialog
{
    Q_OBJECT
public:
    explicit FrmMultiDocSrch(QWidget* parent = nullptr);

    // The ticked keys; empty when nothing was ticked or the picker was cancelled or closed.
    static QList<qint64> pick(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 partyId,
                              bool challans, int docId, int companyId, int yearId, QWidget* parent = nullptr);
};
