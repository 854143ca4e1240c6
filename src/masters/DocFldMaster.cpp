/*
 * Describes the extra fields of documents as plain data for the shared master list windows: the
 * documents on offer, the table behind each one, and the captions and messages. A document id
 * picks one of two table families through fieldType(), and table() derives the column names from
 * that family's prefix. listDefinition() ties these together by handing over table() as a
 * callback, so the table is worked out when a document id is known.
 */
#include "DocFldMaster.h"

namespace DocFldMaster {

QList<QPair<QString, int>> documents(int intDecide)
{
    // A number other than 1, 2 or 3 gives an empty list, not an error.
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
    // Only 67 maps to "1"; an id that documents() does not list still gets "2".
    return docId == 67 ? QStringLiteral("1") : QStringLiteral("2");
}

MasterList::Table table(int docId)
{
    const bool voucher = fieldType(docId) == QLatin1String("1");
    // The prefix starts each table and column name below, so id 67 leads to File1FldMst and
    // File1FldId, and id 87 to SPFldMst and SPFldId. Changing it changes them all.
    const QString p = voucher ? QStringLiteral("File1Fld") : QStringLiteral("SPFld");
    MasterList::Table t;
    t.table = p + QStringLiteral("Mst");
    t.key = p + QStringLiteral("Id");
    t.companyColumn = p + QStringLiteral("NewId");
    // Documents 1, 8 and 87 share SPFldMst, so the document id is what tells their rows apart.
    t.filter = {{p + QStringLiteral("DocId"), docId}};
    t.fixedWrites = {{p + QStringLiteral("DocType"), QStringLiteral(" ")}};
    // File1Fld rows are ordered by id, SPFld rows by name.
    t.orderBy = voucher ? t.key : p + QStringLiteral("Name");
    MasterList::Field name;
    name.column = p + QStringLiteral("Name");
    name.label = QStringLiteral("Field Name :");
    name.box = QStringLiteral("txtFld");
    name.maxLength = 20; // what the column holds
    name.emptyMessage = QStringLiteral("Enter Field Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    MasterList::Field kind;
    kind.column = p + QStringLiteral("ValId");
    kind.label = QStringLiteral("Field Validation :");
    kind.box = QStringLiteral("cmbFldValid");
    kind.kind = MasterList::Field::Kind::Validation;
    t.fields = {name, kind};
    t.yearUse = {{p + QStringLiteral("Det"), t.key}};
    return t;
}

MasterListSpec listDefinition(int intDecide)
{
    MasterListSpec s;
    s.formName = QStringLiteral("frmF1FldMst");
    s.title = QStringLiteral("Extra Field Master");
    s.listName = QStringLiteral("lvwFldMst");
    s.keyLabel = QStringLiteral("lblFldId");
    s.columns = {{QStringLiteral("Extra Field Name"), 133, 0}, {QStringLiteral("Field Validation"), 227, 1}};
    s.keyHeader = QStringLiteral("Field Id");
    s.emptyMessage = QStringLiteral("There is no record in the Field Master");
    s.emptyTitle = QStringLiteral("Informative message");
    s.closeCaption = QStringLiteral("C&lose");
    s.askPassword = true;
    s.sortAfterRefresh = true;
    s.size = QSize(415, 417);
    s.entryName = QStringLiteral("frmF1FldEnt");
    s.entryTitle = QStringLiteral("Add/Edit Field Entry");
    s.entryKeyLabel = QStringLiteral("lblPrdFldId");
    s.savedMessage = QStringLiteral("Field Entry Saved.");
    s.usesDocuments = true;
    s.documents = documents(intDecide);
    // The callback captures nothing: intDecide shapes the document list only, not the table.
    s.table = [](int docId) { return table(docId); };
    return s;
}

} // namespace DocFldMaster
