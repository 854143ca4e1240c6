// TABLE STATUS: where restaurant work starts. The engaged tables with their section, since when
// and the tables joined to them; beside them the KOT bills waiting for their payment mark. A
// table number typed or chosen leads to KOT entry (F5), to its open tickets (F2) or to its KOT
// bill (F3); F6 opens the KOT bills without a table; Enter or a double click on an unpaid bill
// marks it paid. Close refuses while a table's tickets are not billed; closing the program never
// waits for it.
#pragma once

#include <QSqlDatabase>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmTable_Status : public QWidget
{
    Q_OBJECT
public:
    explicit frmTable_Status(QWidget* parent = nullptr);
    ~frmTable_Status() override;

    void ShowListViewNew(); // refills the engaged tables and sets the buttons
    void fillUnpaidBills();
    void kotEntry(bool edit); // F5 (new ticket) or F2 (the table's open tickets)
    void prepareBill();       // F3
    void billsKot();          // F6
    void markBillPaid();
    void closeBoard(); // Close: refused while a table's tickets are not billed

    QTreeWidget* tablelist = nullptr;
    QTreeWidget* LVBillStts = nullptr;
    QLineEdit* txtTableNo = nullptr;
    QPushButton* cmdKotEntry = nullptr;
    QPushButton* cmdEditDelete = nullptr;
    QPushButton* cmdPrepareBill = nullptr;
    QPushButton* cmdKOTBill = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void selectTableRow();
    void tableNoChanged();
    bool tableNoLeft(); // true when the box names a table (or is empty)
    void openBillWindow(qint64 tblId, qint64 tblNo);
    void billClosed(); // the table's bill window has gone

    QSqlDatabase m_masters;
    QSqlDatabase m_year;
    bool m_filling = false;
};
