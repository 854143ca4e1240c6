// BILL SEARCH: the saved restaurant bills of one type (prefix, number, hidden key), one of which
// the bill window then shows. A click on a heading sorts by that column's text ("10" before "9");
// bills that compare equal keep the order they were read in.
#pragma once

#include "RestBillStore.h"

#include <QDialog>
#include <QSqlDatabase>

class QPushButton;
class QTreeWidget;

class frmBillSearch : public QDialog
{
    Q_OBJECT
public:
    frmBillSearch(const QSqlDatabase& year, RestBillStore::BillType type, QWidget* parent = nullptr);

    // The Bill1Id chosen with Ok or Enter; 0 when cancelled or closed.
    qint64 chosen() const { return m_chosen; }

    enum Column { PrefixCol = 0, NumberCol, KeyCol };
    QTreeWidget* BillNoList = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void take();

    qint64 m_chosen = 0;
};
