// "Group Master": the older product group dialog, keeping only a group's name and remark. In add
// mode it starts blank; for an edit TxtNameChange loads the group of the product master's selected
// node. Save checks the name ("Please enter Group name"; "This name already exists." for a group of
// the name in any company), writes in one transaction and closes; Cancel closes.
#pragma once

#include "PrdGroups.h"
#include "PrdMasterLink.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class FrmGroupAddMaster : public QDialog
{
    Q_OBJECT
public:
    FrmGroupAddMaster(PrdMasterLink& link, QWidget* parent = nullptr);

    void TxtNameChange(); // loads the group of the selected node (edit)
    bool save();

    QLineEdit* TxtName = nullptr;
    QLineEdit* TxtRemark = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    PrdMasterLink& m_link;
    PrdGroups::OlderGroup m_group; // the group shown, as read; its save refuses when it changed or went
};
