// The dialogs that add and edit product groups for the product master window: the main-group
// dialog FrmMGroupAddMaster and the sub-group dialog frmAddPrdGrp. In add mode the code box
// starts with the proposed code; Save checks, writes in one transaction and closes.
#pragma once

#include "PrdMasterLink.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class FrmMGroupAddMaster : public QDialog
{
    Q_OBJECT
public:
    FrmMGroupAddMaster(PrdMasterLink& link, QWidget* parent = nullptr);

    void TxtNameChange(); // loads the main group of the selected node (edit)
    bool save();

    QLineEdit* txtCode = nullptr;
    QLineEdit* TxtName = nullptr;
    QLineEdit* TxtRemark = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    PrdMasterLink& m_link;
};

class frmAddPrdGrp : public QDialog
{
    Q_OBJECT
public:
    frmAddPrdGrp(PrdMasterLink& link, QWidget* parent = nullptr);

    void TxtDisplay(); // loads the sub group of the selected node (edit)
    bool save();

    QComboBox* CboGroup = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* TxtName = nullptr;
    QLineEdit* TxtRemark = nullptr;
    QLineEdit* txtChapNo = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

private:
    PrdMasterLink& m_link;
};
