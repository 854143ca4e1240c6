/*
 * Fills plain descriptions and returns them by value: one function gives the two fields of a
 * record, the other the captions, sizes and object names of the list window and its entry dialog.
 * Neither opens a widget or a table, so a caller may still change or extend the result before
 * using it.
 */
#include "ExtraFieldMaster.h"

namespace ExtraFieldMaster {

QList<MasterListStore::Field> fields(const QString& nameColumn, int nameLength,
                                     const QString& validationColumn)
{
    MasterListStore::Field name;
    name.column = nameColumn;
    name.label = QStringLiteral("Field Name :");
    name.box = QStringLiteral("txtFld");
    name.maxLength = nameLength;
    name.emptyMessage = QStringLiteral("Enter Field Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    MasterListStore::Field kind;
    kind.column = validationColumn;
    kind.label = QStringLiteral("Field Validation :");
    kind.box = QStringLiteral("cmbFldValid");
    kind.kind = MasterListStore::Field::Kind::Validation;
    // Name comes first and validation second, the same order as the list columns in
    // listDefinition, so change both together. Only the name carries a length limit and messages
    // for empty and duplicate input.
    return {name, kind};
}

MasterListDefinition listDefinition(const QString& formName, const QString& entryName)
{
    MasterListDefinition s;
    s.formName = formName;
    s.title = QStringLiteral("Extra Field Master");
    s.listName = QStringLiteral("lvwFldMst");
    s.keyLabel = QStringLiteral("lblFldId");
    s.columns = {{QStringLiteral("Extra Field Name"), 133, 0}, {QStringLiteral("Field Validation"), 227, 1}};
    s.keyHeader = QStringLiteral("Field Id");
    s.emptyMessage = QStringLiteral("There is no record in the Field Master");
    s.closeCaption = QStringLiteral("C&lose");
    s.askPassword = true;
    s.sortAfterRefresh = true;
    s.size = QSize(415, 417);
    s.entryName = entryName;
    s.entryTitle = QStringLiteral("Add/Edit Field Entry");
    s.entryKeyLabel = QStringLiteral("lblPrdFldId");
    s.savedMessage = QStringLiteral("Field Entry Saved.");
    return s;
}

} // namespace ExtraFieldMaster
