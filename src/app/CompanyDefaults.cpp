/*
 * Writes fixed default rows into a company's files, so that running a routine again gives the same
 * rows. CreateDefaultFormDefs goes through the constant tables at the top: KeyedRows::findOrAdd
 * gives the id of the row matching the key columns, and setColumns then overwrites the other
 * columns. The routines for the masters file add a row only when its id is missing and then update
 * it through writeAccount or plain SQL. Order matters between two of them: EnsureFixedAccounts
 * puts account 13 in group 19 and EnsureDefaultGroups takes it out again, so the latter has to run
 * last.
 */
#include "CompanyDefaults.h"

#include "CompanyStore.h"
#include "EntryFormFlags.h"
#include "FieldDefinitions.h"
#include "KeyedRows.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QStringList>
#include <QVariantList>

namespace CompanyDefaults {
namespace {

// Empty text, written as '' (a null QString would be written as Null).
const QString kEmpty = QStringLiteral("");

// The name is compared as text and so must be given in the case it was created with, although SQL
// itself ignores the case of table names.
bool tableExists(const QSqlDatabase& cn, const QString& table)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                      {table});
}

// The columns of EntFrmDef in the order they are written are the entry form flags' columns.
QStringList entFrmDefColumns()
{
    // The order of flags() decides which digit of EntFrmDefRow::flags goes to which column, so
    // reordering that list would move the defaults to other columns.
    QStringList c;
    for (const EntryFormFlags::Flag& f : EntryFormFlags::flags())
        c << QString::fromLatin1(f.column);
    return c;
}

// The defaults of one DocId. The digit at index i of flags belongs to column i, so the text must
// have at least as many digits as there are flags; a new flag column needs one more digit in each
// row below.
struct EntFrmDefRow
{
    int docId;
    const char* flags; // one digit per column of entFrmDefColumns()
};
constexpr EntFrmDefRow kEntFrmDefRows[] = {
    {10, "100000111111001100111110"},
    {7, "101000111011001100100100"},
    {8, "100101111111001100100100"},
};

// All four values are part of the key looked up in FormDef, together with company and year.
// Changing one here therefore makes the next run add a new row and leave the one written earlier.
struct FormDefRow
{
    int menuListId;
    const char* menuName;
    int formListId;
    const char* formName;
};
// The sales, challan and purchase menus, then every other entry menu with the one form the
// catalogue offers for it, so that a new company reaches each kind it has a window for without
// first choosing a form in the entry-form setting.
constexpr FormDefRow kFormDefRows[] = {
    {2, "mnuSales1", 22, "frmSalBilNew"},
    {6, "mnuDC1", 1, "frmDC"},
    {8, "mnuPurch1", 24, "FrmPurNew"},
    {3, "mnuSalRet1", 3, "frmSalesRet"},
    {4, "mnuPI1", 5, "frmPI"},
    {5, "mnuSalEXMf1", 15, "frmSalExMf"},
    {7, "mnuLR1", 6, "frmLR"},
    {9, "mnuPurRet1", 7, "frmPurRet"},
    {10, "mnuPurExMfg1", 17, "frmPurExMfg"},
    {11, "mnuSalLab1", 16, "frmSalLabour"},
    {12, "mnuPurLabchr1", 18, "frmPurLabChr"},
};
// The same text goes into Ext1 of each FormDef row, over whatever is there.
const QString kFormDefExt1 = QStringLiteral("112221222221000020020");

// docId finds the row within the company; the other three are overwritten at each run.
struct PrnFrmtRow
{
    int docId;
    const char* frmtName;
    int frmtListId;
    int formListId;
};
constexpr PrnFrmtRow kPrnFrmtRows[] = {
    {7, "RptSALStdVatPrd.rpt", 95, 2}, {10, "RptDCBill.rpt", 1, 1},           {11, "RptSlsRetBill.rpt", 3, 3},
    {77, "RptQuatationSR.rpt", 4, 4},  {8, "RptQuatationSR.rpt", 136, 24},    {12, "RptPurBill.rpt", 37, 7},
    {67, "RptRctVchrWP.rpt", 71, 8},   {68, "RptPayVchrWP.rpt", 72, 9},       {62, "RptCashDep.rpt", 76, 10},
    {63, "RptCashWi.rpt", 100, 11},    {70, "RptDrNoteWP.rpt", 74, 13},       {71, "RptCrNoteWP.rpt", 75, 14},
    {69, "RptJVWP.rpt", 73, 12},       {5, "RptSLStdVatPrd8X6.rpt", 101, 23},
};

// The template's field definitions of the sales invoice are its set 1.
constexpr qint64 kSalesTemplateSet = 1;

// Updates one row by its id. columns and values run in parallel, and columns must not be empty or
// the SET part would be invalid. Only values can be bound, so the table and column names go into
// the text and must come from constants. With columns A and B the statement is UPDATE t SET A = ?,
// B = ? WHERE idColumn = ?.
void setColumns(const QSqlDatabase& cn, const QString& table, const QString& idColumn, qint64 id,
                const QStringList& columns, db::Params values)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = ?");
    // The id is bound last because its placeholder follows those of the SET part. values was
    // passed by value, so the caller's list does not grow.
    values << id;
    db::exec(
        cn,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), idColumn),
        values);
}

// Writes an account row with the fixed columns, adding it when missing.
void writeAccount(const QSqlDatabase& master, int actId, const QString& name, const QString& type, int group,
                  const QString& code, int companyId, int yearId)
{
    // A new row gets just its ids here, and the update below fills the rest for new and existing
    // rows alike. An existing account keeps its NewId and OldId.
    if (!db::exists(master, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {actId})) {
        db::exec(master, QStringLiteral("INSERT INTO ActMst (ActId, NewId, OldId) VALUES (?, ?, ?)"),
                 {actId, companyId, yearId});
    }
    db::exec(master,
             QStringLiteral("UPDATE ActMst SET ActName = ?, ActType = ?, ActGrpId = ?, ActUsrCode1 = ?, "
                            "ActUsrCode2 = 0, Mstts = 0 WHERE ActId = ?"),
             {name, type, group, code, actId});
}

} // namespace

void CreateDefaultFormDefs(int companyId, int yearId, const QSqlDatabase& sys, const QSqlDatabase& set)
{
    {
        // The system file has a transaction of its own, which ends with this block before the one
        // on the settings file begins.
        db::Transaction tx(sys);
        db::exec(sys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?"),
                 {CompanyStore::kNewRes1Default, companyId});
        tx.commit();
    }

    db::Transaction tx(set);
    const QStringList captionColumns{
        QStringLiteral("CapQty1"),     QStringLiteral("CapQty2"),      QStringLiteral("CapQty3"),
        QStringLiteral("CapQty4"),     QStringLiteral("CapQty5"),      QStringLiteral("CapUnit"),
        QStringLiteral("CapRate"),     QStringLiteral("CapAmt"),       QStringLiteral("CapDisc1Rate"),
        QStringLiteral("CapDisc1Val"), QStringLiteral("CapDisc2Rate"), QStringLiteral("CapDisc2Val"),
        QStringLiteral("CapEXRate"),   QStringLiteral("CapEXVal"),     QStringLiteral("CapECRate"),
        QStringLiteral("CapECVal"),    QStringLiteral("CapTaxType"),   QStringLiteral("CapTaxRate"),
        QStringLiteral("CapTaxVal"),   QStringLiteral("CapCol1"),      QStringLiteral("CapCol2"),
        QStringLiteral("CapCol3")};
    for (const FormDefRow& r : kFormDefRows) {
        // All six columns are the key, so a row of the same menu with another form or another year
        // does not match and stays as it is.
        const qint64 id = KeyedRows::findOrAdd(
            set, QStringLiteral("FormDef"), QStringLiteral("FormDefId"),
            {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("MenuListId"),
             QStringLiteral("MenuName"), QStringLiteral("FormListId"), QStringLiteral("FormName")},
            {companyId, yearId, r.menuListId, QString::fromLatin1(r.menuName), r.formListId,
             QString::fromLatin1(r.formName)});
        QStringList columns{QStringLiteral("Ext1"), QStringLiteral("Ext2")};
        db::Params values{kFormDefExt1, 0};
        // The captions are written as empty text, while the two remark captions after the loop get
        // a single space.
        for (const QString& c : captionColumns) {
            columns << c;
            values << kEmpty;
        }
        columns << QStringLiteral("CapRmk1") << QStringLiteral("CapRmk2");
        values << QStringLiteral(" ") << QStringLiteral(" ");
        setColumns(set, QStringLiteral("FormDef"), QStringLiteral("FormDefId"), id, columns, values);
    }

    const QStringList flagColumns = entFrmDefColumns();
    for (const EntFrmDefRow& r : kEntFrmDefRows) {
        const qint64 id =
            KeyedRows::findOrAdd(set, QStringLiteral("EntFrmDef"), QStringLiteral("EntFrmDefId"),
                                 {QStringLiteral("NewId"), QStringLiteral("DocId")}, {companyId, r.docId});
        QStringList columns{QStringLiteral("NewId")};
        db::Params values{companyId};
        const QString flags = QString::fromLatin1(r.flags);
        // For DocId 10 the digits begin 1000001, so the first column gets 1, the next five get 0
        // and the seventh gets 1. digitValue gives the number itself, not the character code.
        for (int i = 0; i < flagColumns.size(); ++i) {
            columns << flagColumns.at(i);
            values << flags.at(i).digitValue();
        }
        setColumns(set, QStringLiteral("EntFrmDef"), QStringLiteral("EntFrmDefId"), id, columns, values);
    }

    for (const PrnFrmtRow& r : kPrnFrmtRows) {
        // OldId is fixed at 1 in this key, whatever yearId is. A company thus has one row for each
        // DocId across its years, unlike FormDef, whose rows are looked up by year.
        const qint64 id =
            KeyedRows::findOrAdd(set, QStringLiteral("PrnFrmt"), QStringLiteral("PrnFrmtId"),
                                 {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("DocId")},
                                 {companyId, 1, r.docId});
        setColumns(set, QStringLiteral("PrnFrmt"), QStringLiteral("PrnFrmtId"), id,
                   {QStringLiteral("FrmtName"), QStringLiteral("FrmtListId"), QStringLiteral("FormListId"),
                    QStringLiteral("RptHdng")},
                   {QString::fromLatin1(r.frmtName), r.frmtListId, r.formListId, kEmpty});
    }
    // The three tables are committed together, so an error in a later one also undoes the earlier
    // ones.
    tx.commit();
}

void EnsureFixedAccounts(const QSqlDatabase& master, int companyId, int yearId)
{
    db::Transaction tx(master);
    // These two are written only when missing, so a name or group changed since then survives.
    // Account 13 and account 26 below are set back at each call.
    for (const auto& [id, name] :
         {std::pair{11, "PLA - Basic Excise Duty"}, std::pair{12, "PLA - Education Cess"}}) {
        if (!db::exists(master, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {id}))
            writeAccount(master, id, QString::fromLatin1(name), kEmpty, 8, kEmpty, companyId, yearId);
    }
    // Group 19 holds for account 13 only until EnsureDefaultGroups sets it to 0.
    writeAccount(master, 13, QStringLiteral("Opening balance difference"), kEmpty, 19, kEmpty, companyId,
                 yearId);
    writeAccount(master, 26, QStringLiteral("Rounding"), kEmpty, 8, kEmpty, companyId, yearId);
    tx.commit();
}

void SetUpcDefaults(const QSqlDatabase& master)
{
    // A masters file without a product table is left alone, as the update would otherwise fail.
    if (!tableExists(master, QStringLiteral("PrdMst")))
        return;
    db::Transaction tx(master);
    // Only Null is replaced; a code somebody emptied to '' stays empty.
    db::exec(master, QStringLiteral("UPDATE PrdMst SET UPC = '1' WHERE UPC IS NULL"));
    db::exec(master, QStringLiteral("UPDATE PrdMst SET UPCBar = '2' WHERE UPCBar IS NULL"));
    tx.commit();
}

void EnsureDefaultGroups(const QSqlDatabase& master, int companyId, int yearId)
{
    {
        db::Transaction tx(master);
        // This sets group 19 again at each call, so the update to group 0 further down has to come
        // after it.
        writeAccount(master, 14, QStringLiteral("Opening Stock Value"), QStringLiteral("ASST"), 19,
                     QStringLiteral("OPSTK"), companyId, yearId);
        // As in writeAccount, the insert gives only the ids and the update that follows sets the
        // name, type and code for old and new rows.
        if (!db::exists(master, QStringLiteral("SELECT 1 FROM ActGrpMst WHERE ActGrpId = 23")))
            db::exec(master,
                     QStringLiteral("INSERT INTO ActGrpMst (ActGrpId, NewId, OldId) VALUES (23, ?, ?)"),
                     {companyId, yearId});
        db::exec(master, QStringLiteral("UPDATE ActGrpMst SET ActGrpName = 'Salesmen', ActGrpType = 'EMPY', "
                                        "ActGrpCode = 'SM01', ActGrpExt = '' WHERE ActGrpId = 23"));
        db::exec(master, QStringLiteral("UPDATE ActMst SET ActGrpId = 0 WHERE ActId IN (13, 14)"));
        tx.commit();
    }
    // The products have a separate transaction, so the accounts and the group stay committed when
    // this part fails.
    if (tableExists(master, QStringLiteral("PrdMst"))) {
        db::Transaction tx(master);
        db::exec(master, QStringLiteral("UPDATE PrdMst SET PrdGrpId = 1 WHERE PrdGrpId <= 0"));
        tx.commit();
    }
}

void EnsureSalesFormDef(const QSqlDatabase& set, int companyId)
{
    db::Transaction tx(set);
    // The lowest id is taken so that the same row is chosen each time if there are several of this
    // kind. The company is not part of the test and is used only for a row added below.
    QVariant id = db::scalar(
        set, QStringLiteral("SELECT FormDef1Id FROM FormDef1 WHERE DocId = 7 ORDER BY FormDef1Id LIMIT 1"));
    qint64 formDef1Id = 0;
    if (!id.isValid() || id.isNull()) {
        formDef1Id = KeyedRows::add(set, QStringLiteral("FormDef1"), QStringLiteral("FormDef1Id"),
                                    {QStringLiteral("NewId"), QStringLiteral("FormName"),
                                     QStringLiteral("DocId"), QStringLiteral("FormDef1Ext")},
                                    {companyId, QStringLiteral("frmSalbilNew"), 7, QStringLiteral(" ")},
                                    QStringLiteral("EnsureSalesFormDef"));
    } else {
        formDef1Id = id.toLongLong();
    }
    // Definitions already there are kept, even if they differ from the template or are only some
    // of its rows. The call runs inside tx, so a new FormDef1 row is not kept without its field
    // rows.
    if (!db::exists(set, QStringLiteral("SELECT 1 FROM FormDef2 WHERE FormDef1Id = ?"), {formDef1Id}))
        AddSalesFormDefRows(set, formDef1Id);
    tx.commit();
}

void AddSalesFormDefRows(const QSqlDatabase& set, qint64 formDef1Id)
{
    // The defaults are the settings template's rows, the same that Reset copies back.
    const QSqlDatabase tpl = FieldDefs::openTemplate();
    // Rows of the template's set are stored under formDef1Id. No transaction is begun here, so a
    // caller that wants all or nothing holds one, as EnsureSalesFormDef does.
    FieldDefs::copyTemplateRows(set, tpl, kSalesTemplateSet, formDef1Id);
    FieldDefs::closeTemplate();
}

} // namespace CompanyDefaults
