/*
 * Describes the units of measure to the shared small-master code, as data only. The storage
 * description names the two text fields and the places where a unit's id is stored. The window
 * description shows those fields by their position and returns the storage description through a
 * callback.
 */
#include "UnitMaster.h"

namespace UnitMaster {

MasterListStore::Table table()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("UnitMst");
    t.key = QStringLiteral("UnitId");
    t.orderBy = QStringLiteral("UnitId");
    MasterListStore::Field name;
    name.column = QStringLiteral("UnitName");
    name.label = QStringLiteral("Unit Name :");
    name.box = QStringLiteral("txtUnit_0");
    name.maxLength = 50;
    name.refuseQuote = true;
    name.emptyMessage = QStringLiteral("Enter Unit Name.");
    name.duplicateMessage = QStringLiteral("Unit Name already exist");
    // QtySetUnits::findByShortName looks units up by this column, so a short name has to point to
    // one unit. No maxLength is set here, so the default of Field applies.
    MasterListStore::Field shortName;
    shortName.column = QStringLiteral("UnitSName");
    shortName.label = QStringLiteral("Unit's Short Name :");
    shortName.box = QStringLiteral("txtUnit_1");
    shortName.refuseQuote = true;
    shortName.emptyMessage = QStringLiteral("Enter Unit's Short Name.");
    shortName.duplicateMessage = QStringLiteral("Unit's Short Name already exist");
    t.fields = {name, shortName};
    // Products keep the unit under another column name, PrdUnit1Id. The QtySet lists are in
    // neither use list; QtySetUnits::read returns a unit that has gone from the master in
    // missingIds.
    t.mastersUse = {{QStringLiteral("PrdMst"), QStringLiteral("PrdUnit1Id")}};
    t.yearUse = {{QStringLiteral("SPDet"), QStringLiteral("UnitId")},
                 {QStringLiteral("SF2"), QStringLiteral("UnitId")},
                 {QStringLiteral("OpStk"), QStringLiteral("UnitId")},
                 {QStringLiteral("PrdEntDet"), QStringLiteral("UnitId")},
                 {QStringLiteral("SPOrdDet"), QStringLiteral("UnitId")}};
    return t;
}

MasterListDefinition listDefinition()
{
    MasterListDefinition s;
    s.formName = QStringLiteral("frmUnitMaster");
    s.title = QStringLiteral("Unit Master");
    s.listName = QStringLiteral("lvwUnitMst");
    s.keyLabel = QStringLiteral("lblUnitId");
    // The last numbers, 0 and 1, follow the order of t.fields in table(). Reordering the fields
    // means changing them too.
    s.columns = {{QStringLiteral("Unit Name"), 227, 0}, {QStringLiteral("Unit's Short Name"), 133, 1}};
    s.keyHeader = QStringLiteral("Unit Id");
    s.emptyMessage = QStringLiteral("There is no record in the Unit master");
    s.printForm = QStringLiteral("RptUnitMst");
    s.size = QSize(407, 409);
    s.entryName = QStringLiteral("frmUnitEntry");
    s.entryTitle = QStringLiteral("Add/Edit Unit Entry");
    s.entryKeyLabel = QStringLiteral("lblUnit1Id");
    s.savedMessage = QStringLiteral("Unit Entry Saved.");
    // Builds the description anew on each call and ignores the argument, since the table is the
    // same for every value.
    s.table = [](int) { return table(); };
    return s;
}

} // namespace UnitMaster
