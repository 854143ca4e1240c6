/*
 * Describes the product extra fields to the shared master-list code: table() gives the storage and
 * its rules, and listDefinition() takes the common extra-field window and plugs that table in.
 */
#include "PrdFldMaster.h"

#include "ExtraFieldMaster.h"

namespace PrdFldMaster {

MasterListStore::Table table()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("PrdFld");
    t.key = QStringLiteral("PrdFldId");
    t.companyColumn = QStringLiteral("NewId");
    t.duplicatesOverAllRows = true;
    t.orderBy = QStringLiteral("PrdFldName");
    t.fields = ExtraFieldMaster::fields(QStringLiteral("PrdFldName"), 30, QStringLiteral("PrdFldValId"));
    t.mastersUse = {{QStringLiteral("PrdDetFld"), QStringLiteral("PrdFldId")}};
    t.lastFixedKey = 9;
    return t;
}

MasterListDefinition listDefinition()
{
    MasterListDefinition s =
        ExtraFieldMaster::listDefinition(QStringLiteral("frmFldMaster"), QStringLiteral("frmFldEntry"));
    // The callback ignores its argument, so it hands out the same table whatever value it is
    // given.
    s.table = [](int) { return table(); };
    return s;
}

} // namespace PrdFldMaster
