/*
 * Describes the quotation terms to the shared small-master code. One function gives the storage
 * side, with table, key, texts and use check, and the other gives the windows and hands out the
 * first through a callback. Nothing here touches the database itself.
 */
#include "TermMaster.h"

namespace TermMaster {

MasterListStore::Table table()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("TermMst");
    t.key = QStringLiteral("TermId");
    t.orderBy = QStringLiteral("TermId");
    MasterListStore::Field name;
    name.column = QStringLiteral("TermName");
    name.label = QStringLiteral("Term Name :");
    name.box = QStringLiteral("txtTerm");
    name.maxLength = 50;
    name.emptyMessage = QStringLiteral("Enter Term Name.");
    name.duplicateMessage = QStringLiteral("Term Name already exist");
    t.fields = {name};
    // Pairs of table and column that hold a term's id in the year files. Another year table that
    // stores TermId needs its own pair here.
    t.yearUse = {{QStringLiteral("SPTerm"), QStringLiteral("TermId")}};
    return t;
}

MasterListDefinition listDefinition()
{
    MasterListDefinition s;
    s.formName = QStringLiteral("frmTermMaster");
    s.title = QStringLiteral("Term Master");
    s.listName = QStringLiteral("lvwTermMst");
    s.keyLabel = QStringLiteral("lblTermId");
    // Title, width and field index: 0 is the first entry of table().fields, while -1 marks the
    // serial number, which has no field behind it.
    s.columns = {{QStringLiteral("Sr. No."), 67, -1}, {QStringLiteral("Term Name"), 260, 0}};
    s.keyHeader = QStringLiteral("Term Id");
    s.emptyMessage = QStringLiteral("There is no record in the Term master");
    s.printForm = QStringLiteral("RptTermMst");
    s.size = QSize(372, 409);
    s.entryName = QStringLiteral("frmTermEntry");
    s.entryTitle = QStringLiteral("Add/Edit Term Entry");
    s.entryKeyLabel = QStringLiteral("lblTerm1Id");
    s.savedMessage = QStringLiteral("Term Entry Saved.");
    s.table = [](int) { return table(); };
    return s;
}

} // namespace TermMaster
