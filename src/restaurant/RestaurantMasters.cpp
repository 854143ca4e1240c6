#include "RestaurantMasters.h"

namespace RestaurantMasters {

namespace {

using MasterListStore::Field;

Field restaurantField(const char* column, const char* label, const char* box,
                      Field::Kind kind = Field::Kind::Text)
{
    Field f;
    f.column = QString::fromLatin1(column);
    f.label = QString::fromLatin1(label);
    f.box = QString::fromLatin1(box);
    f.kind = kind;
    f.refuseQuote = kind == Field::Kind::Text;
    return f;
}

// The five table columns of a ticket or bill, each a place that names a table.
QList<PrdYearUse::Probe> tableColumnsOf(const QString& table)
{
    QList<PrdYearUse::Probe> probes;
    for (int i = 1; i <= 5; ++i)
        probes.append({table, QStringLiteral("TblId%1").arg(i)});
    return probes;
}

// The list window's common part: every list sorts ascending on its sort column after a refill.
MasterListDefinition restaurantList(const char* form, const char* title, const char* list,
                                    const char* keyLabel)
{
    MasterListDefinition s;
    s.formName = QString::fromLatin1(form);
    s.title = QString::fromLatin1(title);
    s.listName = QString::fromLatin1(list);
    s.keyLabel = QString::fromLatin1(keyLabel);
    s.sortAfterRefresh = true;
    s.closeCaption = QStringLiteral("C&lose");
    return s;
}

} // namespace

MasterListStore::Table tables()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("TblMst");
    t.key = QStringLiteral("TblId");
    Field no = restaurantField("TblNo", "Table No :", "Text1_0", Field::Kind::Number);
    no.maxLength = 9;
    no.emptyMessage = QStringLiteral("Invalid Table No. ");
    no.duplicateMessage = QStringLiteral("Table No. already exist.");
    Field capacity = restaurantField("tblcap", "Capacity (Persons)", "Text1_1", Field::Kind::Number);
    capacity.maxLength = 9;
    Field section = restaurantField("SecId", "Section :", "Combo1", Field::Kind::Lookup);
    section.lookupTable = QStringLiteral("SecMst");
    section.lookupKey = QStringLiteral("SecId");
    section.lookupName = QStringLiteral("SecName");
    section.lookupMissingMessage = QStringLiteral("There is no section with this name!");
    t.fields = {no, capacity, section};
    t.yearUse = tableColumnsOf(QStringLiteral("KOT1")) + tableColumnsOf(QStringLiteral("HotBill1"));
    return t;
}

MasterListStore::Table sections()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("SecMst");
    t.key = QStringLiteral("SecId");
    Field name = restaurantField("SecName", "Section Name :", "txtSec_0");
    name.maxLength = 50;
    name.emptyMessage = QStringLiteral("Enter Section Name.");
    name.duplicateMessage = QStringLiteral("Code already exist");
    Field remark = restaurantField("SecRmk", "Remark :", "txtSec_1");
    remark.maxLength = 100;
    t.fields = {name, remark};
    t.mastersUse = {{QStringLiteral("TblMst"), QStringLiteral("SecId")}};
    return t;
}

MasterListStore::Table captains()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("CaptainMst");
    t.key = QStringLiteral("CaptainId");
    Field code = restaurantField("CapCode", "Captain Code :", "txtCap_0");
    code.maxLength = 20;
    code.duplicateMessage = QStringLiteral("Code already exist.");
    Field name = restaurantField("CapName", "Captain Name :", "txtCap_1");
    name.maxLength = 50;
    name.emptyMessage = QStringLiteral("Enter Captain Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    t.fields = {code, name};
    t.yearUse = {{QStringLiteral("KOT1"), QStringLiteral("CaptainId")}};
    return t;
}

MasterListStore::Table cards()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("CrdMst");
    t.key = QStringLiteral("CrdId");
    Field name = restaurantField("CrdName", "Card Name :", "txtCrd");
    name.maxLength = 50;
    name.emptyMessage = QStringLiteral("Enter Card Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    Field type = restaurantField("CrdType", "Card Type :", "cmbCrd", Field::Kind::Choice);
    type.choices = {QStringLiteral("Credit Card"), QStringLiteral("Debit Card")};
    // The bills offer a card by its kind 1 or 2; a card saved without a kind lists as a debit card.
    type.listText = [](const QString& stored) {
        return stored.trimmed() == u"1" ? QStringLiteral("Credit Card") : QStringLiteral("Debit Card");
    };
    t.fields = {name, type};
    t.yearUse = {{QStringLiteral("HotBill1"), QStringLiteral("CrCrdId")}};
    return t;
}

MasterListDefinition tableList()
{
    MasterListDefinition s = restaurantList("frmTblMaster", "Table Master", "lvwTblMst", "lblTblId");
    s.columns = {{QStringLiteral("Table No."), 93, 0},
                 {QStringLiteral("Capacity"), 67, 1},
                 {QStringLiteral("Section"), 200, 2}};
    s.keyHeader = QStringLiteral("Table Id");
    s.emptyMessage = QStringLiteral("There is no records in the table master");
    s.size = QSize(396, 409);
    s.entryName = QStringLiteral("frmTblEntry");
    s.entryTitle = QStringLiteral("Add/Edit Table Entry");
    s.entryKeyLabel = QStringLiteral("lblTableId");
    s.savedMessage = QStringLiteral("Table Record Saved.");
    s.table = [](int) { return tables(); };
    return s;
}

MasterListDefinition sectionList()
{
    MasterListDefinition s = restaurantList("frmSecMaster", "Section Master", "lvwSecMst", "lblSecId");
    s.columns = {{QStringLiteral("Section Name"), 200, 0}, {QStringLiteral("Remark"), 233, 1}};
    s.keyHeader = QStringLiteral("Section Id");
    s.emptyMessage = QStringLiteral("There is no record in the section master");
    s.size = QSize(469, 409);
    s.entryName = QStringLiteral("frmSecEntry");
    s.entryTitle = QStringLiteral("Add/Edit Section Entry");
    s.entryKeyLabel = QStringLiteral("lblSectionId");
    s.savedMessage = QStringLiteral("Section Entry Saved.");
    s.table = [](int) { return sections(); };
    return s;
}

MasterListDefinition captainList()
{
    MasterListDefinition s = restaurantList("frmCapMaster", "Captain Master", "lvwCapMst", "lblCapId");
    s.columns = {{QStringLiteral("Captain Code"), 111, 0}, {QStringLiteral("Captain Name"), 247, 1}};
    s.keyHeader = QStringLiteral("Captain Id");
    s.emptyMessage = QStringLiteral("There is no records in the Captain master");
    s.size = QSize(396, 409);
    s.entryName = QStringLiteral("frmCapEntry");
    s.entryTitle = QStringLiteral("Add/Edit Captain Entry");
    s.entryKeyLabel = QStringLiteral("lblCaptainId");
    s.savedMessage = QStringLiteral("Captain Entry Saved.");
    s.table = [](int) { return captains(); };
    return s;
}

MasterListDefinition cardList()
{
    MasterListDefinition s = restaurantList("frmCrdMaster", "Card Master", "lvwCrdMst", "lblCrdId");
    s.columns = {{QStringLiteral("Card Name."), 220, 0}, {QStringLiteral("Card Type"), 140, 1}};
    s.keyHeader = QStringLiteral("Card Id");
    s.emptyMessage = QStringLiteral("There is no record in the Card Master");
    s.size = QSize(396, 409);
    s.entryName = QStringLiteral("frmCrdEntry");
    s.entryTitle = QStringLiteral("Add/Edit Card Entry");
    s.entryKeyLabel = QStringLiteral("lblCardId");
    s.savedMessage = QStringLiteral("Card Entry Saved.");
    s.table = [](int) { return cards(); };
    return s;
}

} // namespace RestaurantMasters
