// What the two extra-field masters share (the product fields of PrdFldMaster and the document
// fields of DocFldMaster): a field is a name with its validation, kept in an "Extra Field Master"
// list window with an "Add/Edit Field Entry" dialog.
#pragma once

#include "MasterListStore.h"
#include "MasterListWindow.h"

namespace ExtraFieldMaster {

// The name (box txtFld, nameLength characters, required and unique) and its validation (list
// cmbFldValid) in the given columns.
QList<MasterListStore::Field> fields(const QString& nameColumn, int nameLength,
                                     const QString& validationColumn);

// The list window and its dialog under the given object names; the caller adds its table.
MasterListDefinition listDefinition(const QString& formName, const QString& entryName);

} // namespace ExtraFieldMaster
