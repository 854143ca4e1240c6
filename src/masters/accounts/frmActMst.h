// "Account Master": the company's accounts with their group, code, credit limit, excise status,
// address and registrations; New, Edit, Delete, Search, Save, Cancel and Close with the states
// Idle, New, Shown and Editing. Entry forms add a party through AccountForms::AddPartyOnTheFly.
// The checks and writes are AccountStore's; the delete check is AccountInUse's.
#pragma once

#include "MasterButtons.h"
#include "StaleEdit.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmActMst : public QWidget, public MasterButtons
{
    Q_OBJECT
public:
    using State = MasterState;

    explicit frmActMst(QWidget* parent = nullptr);

    State state() const { return m_state; }
    // True while the window holds typing that a save has not kept (New or Editing).
    bool hasOpenEdit() const { return isOpenState(m_state); }

    // The buttons' handlers, public as other forms and tests call them.
    void CmdNew_Click();
    void cmdEdit_Click();
    bool cmdSave_Click(); // true when the account was saved
    void cmdDel_Click();
    void cmdSearch_Click();
    void cmdCancel_Click();
    // What Search does once the dialog has put an id into lblId.
    void showFromLabel();
    // Back to Idle: every box, list and option emptied.
    void resetToIdle();

    // Prepares a new party as an entry form asks: every field reset, the name (upper case) and
    // the group preset, then New with the next id. Used by AccountForms::AddPartyOnTheFly.
    void presetParty(const QString& name, qint64 groupId);

Q_SIGNALS:
    // A party that presetParty prepared has been saved (under actId, which another PC may have
    // made differ from the id proposed): the entry form that asked for it takes it.
    void partyAdded(qint64 actId);

public:
    // A detail box by its control name (TxtAdd1 ...).
    QLineEdit* detailBox(const QString& control) const { return m_details.value(control); }

    QLineEdit* txtActName = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbGrp = nullptr;
    QLineEdit* txtCrAmt = nullptr;
    QLineEdit* txtCrDays = nullptr;
    QRadioButton* OptMod = nullptr;
    QRadioButton* OptNonMod = nullptr;
    QGroupBox* FrameActMst = nullptr;
    QComboBox* CboMType = nullptr;
    QLabel* lblId = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGroups();
    void groupChosen();
    void setState(State s);
    void clearOptions();
    qint64 shownId() const;

    State m_state = State::Idle;
    qint64 m_editGroupId = 0;   // the group the account had when Edit was pressed
    bool m_presetParty = false; // the new account is the party an entry form asked for
    StaleEdit::Loaded m_loaded; // the account shown, as read; an edit saves only while it stands
    QHash<QString, QLineEdit*> m_details;
};
