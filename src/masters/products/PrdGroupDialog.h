// What the main-group dialog FrmMGroupAddMaster and the sub-group dialog frmAddPrdGrp share: their
// boxes, their Save and Cancel, and the save with its checks.
#pragma once

#include "PrdGroups.h"
#include "PrdMasterLink.h"

#include <functional>

class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace PrdGroupDialog {

// A text box of that objectName taking at most maxLength characters (0: no limit).
QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0);

// The code, name and remark boxes both dialogs have, made in that order; the dialog opens on the name.
void makeBoxes(QWidget* dialog, QLineEdit*& code, QLineEdit*& name, QLineEdit*& remark);

// Save and Cancel below the boxes; Cancel leaves the link's blnAddOk false, as the dialog starts.
void finish(QDialog* dialog, PrdMasterLink& link, QFormLayout* form, QPushButton*& save, QPushButton*& cancel,
            const std::function<void()>& onSave);

// Checks and writes a main or sub group; on success tells the product master and closes (the
// group then holds its id and the mark of what was written).
bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::MainGroup& group);
bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::SubGroup& group);
bool save(QDialog* dialog, PrdMasterLink& link, PrdGroups::OlderGroup& group);

} // namespace PrdGroupDialog
