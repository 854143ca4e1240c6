// "Account Group Master": the company's account groups, with New, Edit, Delete, Search, Save,
// Cancel and Close and the four states Idle, New, Shown and Editing. The checks and writes are
// AccountGroupStore's.
#pragma once

#include "MasterButtons.h"
#include "StaleEdit.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class frmActGrpMst : public QWidget, public MasterButtons
{
    Q_OBJECT
public:
    using State = MasterState;

    explicit frmActGrpMst(QWidget* parent = nullptr);

    State state() const { return m_state; }

    // The buttons' handlers, public so tests and keyboard paths call them as a click does.
    void cmdNew_Click();
    void cmdEdit_Click();
    bool cmdSave_Click(); // true when the group was saved
    void cmdDel_Click();
    void cmdSearch_Click();
    void cmdCancel_Click();
    // What Search does once the dialog has put an id into lblId.
    void showFromLabel();

    QLineEdit* txtGrpName = nullptr;
    QLineEdit* TxtGrpCode = nullptr;
    QComboBox* cmbGrpType = nullptr;
    QCheckBox* chkPNL = nullptr;
    QLabel* lblId = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setState(State s);
    void resetToIdle();
    qint64 shownId() const;

    State m_state = State::Idle;
    StaleEdit::Loaded m_loaded; // the group shown, as read; an edit saves only while it stands
};
