// The dialog that adds and edits a product main group for the product master window. In add mode
// the code box starts with the proposed code; Save checks, writes in one transaction and closes.
#pragma once

#include "PrdMasterLink.h"
#include "StaleEdit.h"

#include <QDialog>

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
    StaleEdit::Loaded
        m_loaded; // the group shown for an edit, as read; its save refuses when it changed or went
};
