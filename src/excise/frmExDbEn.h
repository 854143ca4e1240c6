// "Excise Debit Entry": how the duty on a range of sales invoices was paid, per duty head from
// CENVAT credit and from the PLA deposits. The prefix and number are the door to saved entries (a
// free number opens a new one); a saved entry is shown read-only until Edit. Save, delete and the
// search list run in DebitEntryStore.
#pragma once

#include "DebitEntryStore.h"
#include "FormRequest.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

class frmExDbEn : public QWidget
{
    Q_OBJECT
public:
    explicit frmExDbEn(const FormRequest& request = {}, QWidget* parent = nullptr);

    enum class State { Idle, Viewing, New, Edit };
    State state() const { return m_state; }
    qint64 shownId() const { return m_shown.entry.ex1Id; }

    // Shows the saved entry (viewing); false when no entry of the year has the key.
    bool showEntry(qint64 ex1Id);
    // Save: the checks, then the rows; false when refused or failed (what was typed stays).
    bool save();

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtFrDocPref = nullptr;
    QLineEdit* txtFrDocNo = nullptr;
    QDateEdit* DTPFrDate = nullptr;
    QLineEdit* txtToDocPref = nullptr;
    QLineEdit* txtToDocNo = nullptr;
    QDateEdit* DTPToDate = nullptr;
    QLineEdit* txtExcise = nullptr;
    QLineEdit* txtEcess = nullptr;
    QLineEdit* txtHecess = nullptr;
    QLineEdit* txtPLAExd = nullptr;
    QLineEdit* txtPLAEcess = nullptr;
    QLineEdit* txtPLAHecess = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

private:
    void setState(State state);
    void reset();
    void clearFields();
    void prefixLeft();
    void numberLeft();
    void startNew(const QString& prefix, qint64 number);
    void newEntry();
    void editEntry();
    void deleteEntry();
    void searchEntry();
    void closeAsked();
    bool leaving() const;
    DebitEntryStore::DebitEntry value() const;

    State m_state = State::Idle;
    DebitEntryStore::Loaded m_shown;
    bool m_restoring = false;
};
