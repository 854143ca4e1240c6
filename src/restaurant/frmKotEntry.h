// KOT ENTRY: one kitchen order ticket for a table, opened from the table board either for a new
// ticket (the occupation's main table, joined tables, guests and captain taken over when the
// table is engaged) or to fetch one of the table's open tickets by number to edit, delete, print
// or save again. The checks, save, delete and numbering are KotStore's; the grid's rules
// KotGrid's; the print MdlKOTPrint's. This window only shows and collects.
#pragma once

#include "KotStore.h"
#include "MdlKOTPrint.h"

#include <QDialog>
#include <QSqlDatabase>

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

class frmKotEntry : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    // The board's table (tblId, its number tblNo); the ticket is booked to its occupation's main
    // table when it is engaged.
    frmKotEntry(Mode mode, qint64 tblId, qint64 tblNo, const QSqlDatabase& masters, const QSqlDatabase& year,
                QWidget* parent = nullptr);
    ~frmKotEntry() override;

    // The ticket as the window holds it (what a save would write).
    KotStore::Ticket ticket() const;
    // What the print shows.
    MdlKOTPrint::PrintTicket printTicket() const;

    void resetKot();     // Cancel
    bool saveKot();      // Save (F11): true when saved (the window then closes)
    void printAndSave(); // Print & Save (F12): checks and save first, then the print of what was saved
    void deleteKot();
    void searchKot(); // Search (F3)
    void editKot();

    QLabel* lblTableNo = nullptr;
    QLineEdit* txtPersons = nullptr; // Text1(0)
    QComboBox* cmbTbl[4] = {};
    QLineEdit* txtKotNo = nullptr; // Text1(1)
    QDateEdit* dtpDate = nullptr;
    QTimeEdit* dtpTime = nullptr;
    QLineEdit* txtCapCode = nullptr; // Text1(2)
    QComboBox* cmbCap = nullptr;
    QTableView* Fg = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrintSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
    Documents::GridRows* rows = nullptr;

private:
    void buildGrid();
    void fillLists();
    void loadOccupation();
    void showTicket(const KotStore::Ticket& t);
    void setInputOpen(bool open);
    void kotNoLeft();
    void kotNoEnter();
    void capCodeLeft();
    void capNameLeft();
    void joinLeft(int i);
    bool checkedSave(); // true when saved
    void reportSaveError(const std::exception& e);

    Mode m_mode;
    QSqlDatabase m_masters;
    QSqlDatabase m_year;
    qint64 m_mainTblId = 0;
    qint64 m_mainTblNo = 0;
    qint64 m_kot1Id = 0;
    bool m_engaged = false;
    bool m_checking = false; // a leave check's message is up: the box's own test is not run again
};
