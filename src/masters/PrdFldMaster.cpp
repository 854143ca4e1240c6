/*
 * Describes the extra fields of products as plain data for the shared master list windows: the
 * PrdFld table with its two editable fields, and the list and entry windows with their captions
 * and messages. listDefinition() passes table() on as a callback, and both build a fresh value at
 * each call, so a caller may alter its copy without touching another's.
 */
#include "PrdFldMaster.h"

namespace PrdFldMaster {

MasterList::Table table()
{
    MasterList::Table t;
    t.table = QStringLiteral("PrdFld");
    t.key = QStringLiteral("PrdFldId");
    t.companyColumn = QStringLiteral("NewId");
    // Set although the table has a company column: the duplicate check is asked to cover all rows.
    t.duplicatesOverAllRows = true;
    t.orderBy = QStringLiteral("PrdFldName");
    MasterList::Field name;
    name.column = QStringLiteral("PrdFldName");
    name.label = QStringLiteral("Field Name :");
    name.box = QStringLiteral("txtFld");
    name.maxLength = 30;
    name.emptyMessage = QStringLiteral("Enter Field Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    MasterList::Field kind;
    kind.column = QStringLiteral("PrdFldValId");
    kind.label = QStringLiteral("Field Validation :");
    kind.box = QStringLiteral("cmbFldValid");
    kind.kind = MasterList::Field::Kind::Validation;
    t.fields = {name, kind};
    // Names the table and column through which other master data refers to a field, here PrdDetFld
    // by PrdFldId.
    t.mastersUse = {{QStringLiteral("PrdDetFld"), QStringLiteral("PrdFldId")}};
    // Marks keys up to 9 as fixed, so 10 is the first key outside that range.
    t.lastFixedKey = 9;
    return t;
}

MasterListSpec listDefinition()
{
    MasterListSpec s;
    s.formName = QStringLiteral("frmFldMaster");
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
    s.entryName = QStringLiteral("frmFldEntry");
    s.entryTitle = QStringLiteral("Add/Edit Field Entry");
    s.entryKeyLabel = QStringLiteral("lblPrdFldId");
    s.savedMessage = QStringLiteral("Field Entry Saved.");
    // The callback must accept a document id, but there is one table whatever the id, so it is
    // ignored.
    s.table = [](int) { return table(); };
    return s;
}

} // namespace PrdFldMaster
