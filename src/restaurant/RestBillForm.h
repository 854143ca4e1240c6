// The restaurant bill window, one class for the three bill forms: the KOT bill (frmBillKot, a
// table's tickets made one bill), the parcel bill (frmBillPrcl) and the party bill (frmBillParty).
// Header (prefix, number, date, time, persons and, on the KOT bill, the tables), payment (pay
// mode, card, party), the item grid and the footer (gross, discount, tax, net). The window shows
// and collects; checks, figures, save and delete are RestBillStore's.
#pragma once

#include "RestBillPrint.h"
#include "RestBillStore.h"

#include <QSqlDatabase>
#include <QWidget>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace Documents {
class GridRows;
}

class RestBillForm : public QWidget
{
    Q_OBJECT
public:
    // tblId: the KOT bill's table (its open tickets become the bill); -1 none.
    RestBillForm(RestBillStore::BillType type, qint64 tblId, const QSqlDatabase& masters,
                 const QSqlDatabase& year, QWidget* parent = nullptr);
    ~RestBillForm() override;

    // The form names, by bill type.
    static QString formName(RestBillStore::BillType type);

    // Controls, by the names the rights code and tests find them.
    QLabel* lblTableNo = nullptr;
    std::array<QLabel*, 4> lblJn{};
    std::array<QLineEdit*, 9> txtDoc{}; // 0 prefix, 1 number, 2 persons, 3 card no., 4 party code, 5-8 footer
    QDateEdit* dtpBillDate = nullptr;
    QTimeEdit* dtpBillTime = nullptr;
    QComboBox* cmbPayMode = nullptr;
    QComboBox* cmbCrdName = nullptr;
    QDateEdit* dtpExpDate = nullptr;
    QComboBox* cmbPartyName = nullptr;
    QTableView* Fg = nullptr;
    QLabel* lblGross = nullptr;
    QLabel* lblNet = nullptr;
    QPushButton* cmdNew = nullptr; // parcel and party bills
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSavePrint = nullptr;
    QPushButton* cmdCancel = nullptr; // parcel and party bills
    QPushButton* cmdClose = nullptr;
    Documents::GridRows* rows = nullptr;

    // The bill as the boxes hold it.
    RestBillStore::Bill bill() const;
    qint64 billId() const { return m_shown ? m_shown->bill1Id : 0; }

private:
    void buildHeader();
    void buildGrid();
    void buildButtons();
    void fillLists();
    void reset();
    void prepareFromTickets(qint64 tblId);
    void showBill(const RestBillStore::Bill& b);
    void setEntryOpen(bool open);
    void setButtons(std::initializer_list<QPushButton*> on);
    void recalc();
    void prefixLeft();
    void numberLeft();
    // A new parcel or party bill under the number given, its boxes open and the keys in its date.
    void openNewBill(const QString& prefix, qint64 number);
    void payModeLeft();
    void cardLeft();
    void expiryLeft();
    void partyNameLeft();
    void partyCodeLeft();
    void footerEdited(int box);
    void footerLeft(int box);
    void setParty(const RestBillStore::Party& p);
    void newBill();
    void editBill();
    void deleteBill();
    bool saveBill(bool print); // true when saved; print: the saved bill is printed before the form resets
    void saveAndPrint();
    void searchBill();
    // Prints the saved bill with that key as the files hold it.
    RestBillPrint::Outcome printSaved(qint64 bill1Id, bool afterSave);
    void printShown();
    QString tableNoOf(qint64 tblId) const;

    RestBillStore::BillType m_type;
    QSqlDatabase m_masters;
    QSqlDatabase m_year;
    std::optional<RestBillStore::Bill> m_shown; // the saved bill shown or edited
    QString m_captain;                          // KOT bill: the captain of the tickets billed
    qint64 m_defBillNo = 0;                     // the number a refused or emptied number box gets back
    RestBillStore::Typed m_typed = RestBillStore::Typed::None;
    bool m_checking = false;
};
