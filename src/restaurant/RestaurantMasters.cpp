/*
 * Describes the four masters as data for the shared list and entry windows. For each master one
 * function builds the table (fields, messages and the places that may name a row) and another
 * builds the list window's definition, which keeps a pointer to the first and calls it when the
 * table is asked for. The columns of a list number the fields of its table, so the two functions
 * of a master have to be changed together. Nothing here reads or writes a database.
 */
#include "RestaurantMasters.h"

#include "RestReports.h"

namespace RestaurantMasters {

namespace {

using MasterListStore::Field;

// Fills in what the fields have in common; the caller then sets lengths, messages and lookups on
// the returned copy. The texts are read as Latin-1.
Field restaurantField(const char* column, const char* label, const char* box,
                      Field::Kind kind = Field::Kind::Text)
{
    Field f;
    f.column = QString::fromLatin1(column);
    f.label = QString::fromLatin1(label);
    f.box = QString::fromLatin1(box);
    f.kind = kind;
    // Quotes are refused in free text alone; number, lookup and choice fields leave the flag off.
    f.refuseQuote = kind == Field::Kind::Text;
    return f;
}

// The five table columns of a ticket or bill, each a place that names a table.
QList<PrdYearUse::Probe> tableColumnsOf(const QString& table)
{
    // For KOT1 this gives probes on TblId1 to TblId5. A table may stand in any of the five
    // columns, so a probe on the first alone would miss tables joined to another.
    QList<PrdYearUse::Probe> probes;
    for (int i = 1; i <= 5; ++i)
        probes.append({table, QStringLiteral("TblId%1").arg(i)});
    return probes;
}

// A list window and its dialog, by their names; every list sorts ascending on its sort column
// after a refill.
struct RestaurantWindow
{
    // The list functions fill these ten members by position. As they share one type, two swapped
    // texts still compile and show up only in the window.
    const char* form;
    const char* title;
    const char* list;
    const char* keyLabel;
    const char* keyHeader;
    const char* emptyMessage;
    const char* entry;
    const char* entryTitle;
    const char* entryKeyLabel;
    const char* savedMessage;
};

MasterListDefinition restaurantList(const RestaurantWindow& w, QList<MasterListDefinition::Column> columns,
                                    QSize size, MasterListStore::Table (*table)())
{
    MasterListDefinition s;
    s.formName = QString::fromLatin1(w.form);
    // Print opens the master's list report: 1 captains, 2 cards, 3 sections, 4 tables.
    const int report =
        QStringList{"frmCapMaster", "frmCrdMaster", "frmSecMaster", "frmTblMaster"}.indexOf(s.formName) + 1;
    // indexOf gives -1 for a name outside the list, so report becomes 0 and printForm keeps its
    // default. frmSecMaster at index 2 gives 3, and with it RptSecMst. The position in the list is
    // the report number, so its order must stay as it is.
    if (report > 0)
        s.printForm = RestReports::masterFormName(report);
    s.title = QString::fromLatin1(w.title);
    s.listName = QString::fromLatin1(w.list);
    s.keyLabel = QString::fromLatin1(w.keyLabel);
    s.keyHeader = QString::fromLatin1(w.keyHeader);
    s.emptyMessage = QString::fromLatin1(w.emptyMessage);
    s.entryName = QString::fromLatin1(w.entry);
    s.entryTitle = QString::fromLatin1(w.entryTitle);
    s.entryKeyLabel = QString::fromLatin1(w.entryKeyLabel);
    s.savedMessage = QString::fromLatin1(w.savedMessage);
    s.columns = std::move(columns);
    s.size = size;
    s.sortAfterRefresh = true;
    s.closeCaption = QStringLiteral("C&lose");
    // The lambda captures a plain function pointer, so it stays valid after this function returns.
    // The table is built anew on each call and the int argument is ignored.
    s.table = [table](int) { return table(); };
    return s;
}

} // namespace

MasterListStore::Table tables()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("TblMst");
    t.key = QStringLiteral("TblId");
    Field no = restaurantField("TblNo", "Table No :", "Text1_0", Field::Kind::Number);
    // Nine digits keep the number within a 32-bit integer, as 999999999 is below 2147483647.
    no.maxLength = 9;
    no.emptyMessage = QStringLiteral("Invalid Table No. ");
    no.duplicateMessage = QStringLiteral("Table No. already exist.");
    Field capacity = restaurantField("tblcap", "Capacity (Persons)", "Text1_1", Field::Kind::Number);
    capacity.maxLength = 9;
    // The table row stores the SecId, while the lookup goes by SecName. The missing message is for
    // a typed name that no section has.
    Field section = restaurantField("SecId", "Section :", "Combo1", Field::Kind::Lookup);
    section.lookupTable = QStringLiteral("SecMst");
    section.lookupKey = QStringLiteral("SecId");
    section.lookupName = QStringLiteral("SecName");
    section.lookupMissingMessage = QStringLiteral("There is no section with this name!");
    t.fields = {no, capacity, section};
    // Ten probes in all, five columns in the tickets and five in the bills.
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
    // Sections are named by TblMst, itself a master, so the use is listed under mastersUse. The
    // other three masters are named by tickets or bills and use yearUse instead.
    t.mastersUse = {{QStringLiteral("TblMst"), QStringLiteral("SecId")}};
    return t;
}

MasterListStore::Table captains()
{
    MasterListStore::Table t;
    t.table = QStringLiteral("CaptainMst");
    t.key = QStringLiteral("CaptainId");
    Field code = restaurantField("CapCode", "Captain Code :", "txtCap_0");
    // The code has a duplicate message but no empty message, whereas the name below has both.
    code.maxLength = 20;
    code.duplicateMessage = QStringLiteral("Code already exist.");
    Field name = restaurantField("CapName", "Captain Name :", "txtCap_1");
    name.maxLength = 50;
    name.emptyMessage = QStringLiteral("Enter Captain Name.");
    name.duplicateMessage = QStringLiteral("Name already exist.");
    t.fields = {code, name};
    // A ticket names its captain in one column, so a single probe is enough here.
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
    // The order has to agree with listText below, which shows a stored "1" as the first choice and
    // anything else, such as "2" or an empty value, as the second.
    type.choices = {QStringLiteral("Credit Card"), QStringLiteral("Debit Card")};
    // The bills offer a card by its kind 1 or 2; a card saved without a kind lists as a debit card.
    type.listText = [](const QString& stored) {
        return stored.trimmed() == u"1" ? QStringLiteral("Credit Card") : QStringLiteral("Debit Card");
    };
    t.fields = {name, type};
    t.yearUse = {{QStringLiteral("HotBill1"), QStringLiteral("CrCrdId")}};
    return t;
}

// The last number of each column is the position of its field in tables(): 0 for TblNo, 1 for
// tblcap, 2 for SecId. If the fields there are reordered, these numbers must follow.
MasterListDefinition tableList()
{
    return restaurantList({"frmTblMaster", "Table Master", "lvwTblMst", "lblTblId", "Table Id",
                           "There is no records in the table master", "frmTblEntry", "Add/Edit Table Entry",
                           "lblTableId", "Table Record Saved."},
                          {{QStringLiteral("Table No."), 93, 0},
                           {QStringLiteral("Capacity"), 67, 1},
                           {QStringLiteral("Section"), 200, 2}},
                          QSize(396, 409), &tables);
}

// Columns 0 and 1 are SecName and SecRmk, in the field order of sections().
MasterListDefinition sectionList()
{
    return restaurantList({"frmSecMaster", "Section Master", "lvwSecMst", "lblSecId", "Section Id",
                           "There is no record in the section master", "frmSecEntry",
                           "Add/Edit Section Entry", "lblSectionId", "Section Entry Saved."},
                          {{QStringLiteral("Section Name"), 200, 0}, {QStringLiteral("Remark"), 233, 1}},
                          QSize(469, 409), &sections);
}

// The code is field 0 and the name field 1 in captains(), so the code comes first in the list as
// well.
MasterListDefinition captainList()
{
    return restaurantList(
        {"frmCapMaster", "Captain Master", "lvwCapMst", "lblCapId", "Captain Id",
         "There is no records in the Captain master", "frmCapEntry", "Add/Edit Captain Entry", "lblCaptainId",
         "Captain Entry Saved."},
        {{QStringLiteral("Captain Code"), 111, 0}, {QStringLiteral("Captain Name"), 247, 1}}, QSize(396, 409),
        &captains);
}

// Column 1 is the card's kind, which cards() turns from its stored code into words through
// listText.
MasterListDefinition cardList()
{
    return restaurantList({"frmCrdMaster", "Card Master", "lvwCrdMst", "lblCrdId", "Card Id",
                           "There is no record in the Card Master", "frmCrdEntry", "Add/Edit Card Entry",
                           "lblCardId", "Card Entry Saved."},
                          {{QStringLiteral("Card Name."), 220, 0}, {QStringLiteral("Card Type"), 140, 1}},
                          QSize(396, 409), &cards);
}

} // namespace RestaurantMasters
