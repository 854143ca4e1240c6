// The account pick dialog: the user picks an account in two steps, first its group, then one of
// the group's accounts.
//
// Callers that only want an id use the one function:
//
//     const qint64 actId = AccountPick::lngActIdSelect(this); // 0 when no account was chosen
//     if (actId != 0) ... put the account's name into the party box and validate it ...
//
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace AccountPick {

// Shows the pick dialog modally and returns the ActId chosen, 0 for none.
qint64 lngActIdSelect(QWidget* parent = nullptr);

} // namespace AccountPick

// The dialog itself (caption "Form1"). Reads the company's masters file (g().cnMaster).
class frmActSelect : public QDialog
{
    Q_OBJECT
public:
    explicit frmActSelect(QWidget* parent = nullptr);

    // The ActId chosen; 0 until Ok hands one back. Every showing starts at 0.
    qint64 lngActIdSelect = 0;

    // Fills the account list with the accounts of the group now chosen (empty for none).
    void fillAccounts();
    // The Ok button: takes the selected account and hides the dialog; false (after its message)
    // when no group or no account is chosen.
    bool pressOk();

    QComboBox* cmbActGrp = nullptr;
    QTreeWidget* lvwAct = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGroups();
};
