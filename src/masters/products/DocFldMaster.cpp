#include "DocFldMaster.h"

#include "ExtraFieldMaster.h"

namespace DocFldMaster {

QList<QPair<QString, int>> documents(int intDecide)
{
    switch (intDecide) {
    case 2:
        return {{QStringLiteral("Purchase Voucher"), 8}};
    case 1:
        return {{QStringLiteral("Receipt Voucher"), 67},
                {QStringLiteral("Sales Invoice - Prod Numbers"), 87}};
    case 3:
        return {{QStringLiteral("Enquiry Master"), 1}};
    default:
        return {};
    }
}

QString fieldType(int docId)
{
    return docId == 67 ? QStringLiteral("1") : QStringLiteral("2");
}

MasterListStore::Table table(int docId)
{
    const bool voucher = fieldType(docId) == QLatin1String("1");
    const QString p = voucher ? QStringLiteral("File1Fld") : QStringLiteral("SPFld");
    MasterListStore::Table t;
    t.table = p + QStringLiteral("Mst");
    t.key = p + QStringLiteral("Id");
    t.companyColumn = p + QStringLiteral("NewId");
    t.filter = {{p + QStringLiteral("DocId"), docId}};
    t.fixedWrites = {{p + QStringLiteral("DocType"), QStringLiteral(" ")}};
    t.orderBy = voucher ? t.key : p + QStringLiteral("Name");
    // 20 characters: what the name column holds.
    t.fields = ExtraFieldMaster::fields(p + QStringLiteral("Name"), 20, p + QStringLiteral("ValId"));
    t.yearUse = {{p + QStringLiteral("Det"), t.key}};
    return t;
}

MasterListDefinition listDefinition(int intDecide)
{
    MasterListDefinition s =
        ExtraFieldMaster::listDefinition(QStringLiteral("frmF1FldMst"), QStringLiteral("frmF1FldEnt"));
    s.emptyTitle = QStringLiteral("Informative message");
    s.usesDocuments = true;
    s.documents = documents(intDecide);
    s.table = [](int docId) { return table(docId); };
    return s;
}

} // namespace DocFldMaster
