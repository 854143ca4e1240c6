#include "PrdFldMaster.h"

#include "ExtraFieldMaster.h"

namespace PrdFldMaster {

MasterList::Table table()
{
    MasterList::Table t;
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

MasterListSpec listDefinition()
{
    MasterListSpec s =
        ExtraFieldMaster::listDefinition(QStringLiteral("frmFldMaster"), QStringLiteral("frmFldEntry"));
    s.table = [](int) { return table(); };
    return s;
}

} // namespace PrdFldMaster
