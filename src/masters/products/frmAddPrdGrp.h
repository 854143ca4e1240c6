// The dialog that adds and edits a product sub group for the product master window. In add mode
// the main group is the one of the selected node and the code box starts with the proposed code;
// Save checks, writes in one transaction and closes.
#pragma once

#include "PrdMasterLink.h"
#include "StaleEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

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
    StaleEdit::Loaded
        m_loaded; // the group shown for an edit, as read; its save refuses when it changed or went
};
