/*
 * Translates between the digits and captions of a FormDef row and the option controls of an entry
 * form. optionSetFor decides from the form name which controls exist; readOptions and the write
 * functions take that set, so they must be given the one of the form in question. save joins this
 * to the table: it finds or adds the menu entry's row, lets keepFormOptions look after the form
 * being left, and writes the new form and options in the same transaction. Digits are numbered
 * from 1 but strings are indexed from 0, hence the subtractions of 1.
 */
#include "EntryFormSetting.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace EntryFormSetting {
namespace {

// What a window with every option untouched writes: combos without a choice "0", check boxes
// unticked, the unused digits as the layout has them.
const QString& freshExt1()
{
    // Built once, as 50 blanks filled by digit number: 1 to 4 become 0, 5 becomes 2, 6 becomes 0,
    // and 7 to 9 stay blank. For the digits of check boxes the character equals unticked in
    // checks(), so a change there must be made here as well.
    static const QString s = [] {
        QString e(kExt1Length, u' ');
        for (int d : {1, 2, 3, 4, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
            e[d - 1] = u'0';
        for (int d : {5, 10, 11})
            e[d - 1] = u'2';
        e[12 - 1] = u'1';
        return e;
    }();
    return s;
}

QList<ComboEntry> sales()
{
    return {{1, QStringLiteral("Standard")},
            {2, QStringLiteral("Remarks")},
            {3, QStringLiteral("Liters")},
            {4, QStringLiteral("Liters & Remarks")}};
}
QList<ComboEntry> purchase()
{
    return {{1, QStringLiteral("With shortage of qty")}, {2, QStringLiteral("Without shortage of qty")}};
}
// The order of the entries matters, since comboValue falls back to the second one: {1, 2, 3, 4}
// falls back to 2, {1, 3, 4} to 3 and {1, 4} to 4.
QList<ComboEntry> discounts(std::initializer_list<int> which)
{
    static const QMap<int, QString> texts{{1, QStringLiteral("Discount on Amount")},
                                          {2, QStringLiteral("Discount on Liters")},
                                          {3, QStringLiteral("Discount on Quantity")},
                                          {4, QStringLiteral("No Discount on Products")}};
    QList<ComboEntry> list;
    for (int w : which)
        list << ComboEntry{w, texts.value(w)};
    return list;
}
QList<ComboEntry> taxPositions()
{
    return {{1, QStringLiteral("Tax in footer.")}, {2, QStringLiteral("Tax in products")}};
}
// Entry 1 stands second, so a digit 0 or blank reads as "Tax on MRP"; sorting the list by number
// would change that to "Tax on Rate."
QList<ComboEntry> taxWhat()
{
    return {{2, QStringLiteral("Tax on Rate.")}, {1, QStringLiteral("Tax on MRP")}};
}

QChar digitAt(const QString& text, int digit)
{
    return digit - 1 < text.size() ? text.at(digit - 1) : QChar(u' ');
}

// The combo's data for a digit: 0 or blank takes the second entry; another digit the entry
// that carries it, none when no entry does.
int comboValue(const QList<ComboEntry>& entries, QChar digit)
{
    if (entries.isEmpty())
        return 0;
    // Characters that are not digits count as 0 too and so take the fallback.
    const int value = digit.isDigit() ? digit.digitValue() : 0;
    if (value == 0)
        return entries.size() > 1 ? entries.at(1).data : 0;
    for (const ComboEntry& e : entries) {
        if (e.data == value)
            return value;
    }
    return 0;
}

QChar digitOf(int value)
{
    return QChar(u'0' + (value >= 0 && value <= 9 ? value : 0));
}

// The pointer leads into the static list of checks() and stays valid. The name must match in case
// as well. readOptions and writeExt1 use the result directly, so each name that optionSetFor lists
// has to exist in checks().
const Check* findCheck(const QString& name)
{
    for (const Check& c : checks()) {
        if (QLatin1String(c.name) == name)
            return &c;
    }
    return nullptr;
}

} // namespace

// The pair of characters differs between boxes: digits 5, 10 and 11 use 1 and 2, digits 14 and up
// use 1 and 0, and chkAOBT is reversed, with 2 for ticked. readOptions recognises the reversed box
// by that 2.
const QList<Check>& checks()
{
    static const QList<Check> list{
        {"chkFreeQty", "Free Qty column required", 5, '1', '2'},
        {"chkTaxExump", "Tax Exumpted required.", 10, '1', '2'},
        {"chkMRP", "MRP column required.", 11, '1', '2'},
        {"chkAOBT", "Do not consider 'Add other' in tax calculation", 12, '2', '1'},
        {"chkExcise", "Excise duty required in purchase voucher.", 14, '1', '0'},
        {"chkIns", "Add col in purchase", 15, '1', '0'},
        {"chkDisc2", "Second discount required", 16, '1', '0'},
        {"chkPrdList", "Do not open product list in selection", 18, '1', '0'},
        {"chkPack", "Packing column required", 19, '1', '0'},
        {"chkRateForAdd", "Basic rate is required ", 22, '1', '0'},
        {"chkDCMore", "More length in DC required.", 23, '1', '0'},
        {"chkQty2Sys", "Use second quantity for calculation", 24, '1', '0'},
        {"chkQtyBreak", "Quantity break up required.", 26, '1', '0'},
        {"chkHideRate", "HIde rate in rate category selection", 27, '1', '0'},
    };
    return list;
}

bool OptionSet::isEmpty() const
{
    return entCol.isEmpty() && disc.isEmpty() && tax.isEmpty() && taxWhat.isEmpty() && checks.isEmpty() &&
           !decRate && !packCaption && !addColumn && !otherFrame;
}

OptionSet optionSetFor(const QString& formName)
{
    OptionSet s;
    const auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (formName.trimmed().compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (is({"frmSalBilNew", "frmSalExMf"})) {
        s.entCol = sales();
        s.disc = discounts({1, 2, 3, 4});
        s.tax = taxPositions();
        s.checks = {"chkFreeQty",  "chkTaxExump", "chkDisc2",   "chkPrdList",    "chkPack",
                    "chkQtyBreak", "chkMRP",      "chkIns",     "chkRateForAdd", "chkExcise",
                    "chkDCMore",   "chkQty2Sys",  "chkHideRate"};
        s.decRate = s.packCaption = s.addColumn = true;
    } else if (is({"FrmSalPrdNo"})) {
        s.disc = discounts({1, 4});
    } else if (is({"frmDC"})) {
        s.checks = {"chkPack"};
        s.packCaption = true;
    } else if (is({"FrmPurNew"})) {
        s.tax = taxPositions();
        s.disc = discounts({1, 3, 4});
        s.entCol = purchase();
        // The purchase form keeps this combo in digit 3, so a save leaves digit 1 of its row as
        // stored.
        s.entColDigit = 3;
        s.checks = {"chkFreeQty",    "chkTaxExump", "chkAOBT",    "chkExcise", "chkIns",
                    "chkRateForAdd", "chkDisc2",    "chkPrdList", "chkPack"};
        s.decRate = s.packCaption = s.addColumn = true;
    } else if (is({"frmSalesBill", "FrmSalesNew"})) {
        s.tax = taxPositions();
        s.checks = {"chkFreeQty", "chkMRP"};
    } else if (is({"FrmSalesRet"})) {
        s.checks = {"chkMRP"};
    } else if (is({"frmPur", "frmPurDG"})) {
        s.tax = taxPositions();
        s.taxWhat = taxWhat();
        s.checks = {"chkFreeQty"};
    } else if (is({"FrmPurRet"})) {
        s.checks = {"chkFreeQty"};
    } else if (is({"FrmSalNRetTP"})) {
        s.tax = taxPositions();
    } else if (is({"FrmPurRetlTP", "FrmPurPhrm", "FrmPurPhrmI", "FrmDCPhrm", "FrmSalesPhrm", "FrmSalesPhrmI",
                   "FrmSalRetPhrm", "FrmPurRetPhrm"})) {
        s.tax = taxPositions();
        s.taxWhat = taxWhat();
        s.otherFrame = formName.trimmed().compare(QLatin1String("FrmSalesPhrmI"), Qt::CaseInsensitive) == 0;
    }
    return s;
}

Options readOptions(const QString& ext1, const QString& capQty1, const QString& capCol1, const OptionSet& set)
{
    Options o;
    o.entCol = comboValue(set.entCol, digitAt(ext1, set.entColDigit));
    o.disc = comboValue(set.disc, digitAt(ext1, 2));
    o.tax = comboValue(set.tax, digitAt(ext1, 4));
    o.taxWhat = comboValue(set.taxWhat, digitAt(ext1, 6));
    // With an empty Ext1 each digit reads as blank: chkAOBT comes out ticked and the other boxes
    // clear.
    for (const QString& name : set.checks) {
        const Check* c = findCheck(name);
        const QChar d = digitAt(ext1, c->digit);
        // "Do not consider 'Add other'" is ticked unless its digit says "1".
        o.ticked[name] = c->ticked == '2' ? d != u'1' : d == QLatin1Char(c->ticked);
    }
    if (set.decRate)
        o.decRate = digitAt(ext1, 17).isDigit() ? QString(digitAt(ext1, 17)) : QString();
    if (set.packCaption)
        o.packCaption = capQty1;
    if (set.addColumn) {
        // Characters 11 to 30 hold the caption and character 31 the flag, the places where
        // writeCapCol1 puts them. A text of 10 characters or fewer gives an empty caption and
        // false.
        o.colCaption = capCol1.mid(10, 20).trimmed();
        o.addInTotal = capCol1.mid(30, 1) == QLatin1String("1");
    }
    if (set.otherFrame) {
        // This needs o.tax, so it has to follow the combos. Digit 2 counts only together with tax
        // 2, "Tax in products": "2" with tax 1 gives -1, and writeExt1 then leaves digit 20 as it
        // is.
        const QChar d = digitAt(ext1, 20);
        o.other = d == u'0' ? 0 : d == u'1' ? 1 : (d == u'2' && o.tax == 2) ? 2 : -1;
    }
    return o;
}

QString writeExt1(const QString& stored, const Options& options, const OptionSet& set)
{
    // The text is brought to 50 characters before anything is set, so the positions used below
    // exist. A stored text of 20 characters keeps them and takes characters 21 to 50 from the same
    // places of freshExt1; an empty one becomes freshExt1 entirely.
    QString e = stored.left(kExt1Length);
    if (e.size() < kExt1Length)
        e += freshExt1().mid(e.size());
    // A combo value of 0 is stored as "0", which readOptions turns into the second entry next
    // time.
    if (!set.entCol.isEmpty())
        e[set.entColDigit - 1] = digitOf(options.entCol);
    if (!set.disc.isEmpty())
        e[2 - 1] = digitOf(options.disc);
    if (!set.tax.isEmpty())
        e[4 - 1] = digitOf(options.tax);
    if (!set.taxWhat.isEmpty())
        e[6 - 1] = digitOf(options.taxWhat);
    for (const QString& name : set.checks) {
        const Check* c = findCheck(name);
        e[c->digit - 1] = QLatin1Char(options.ticked.value(name) ? c->ticked : c->unticked);
    }
    if (set.decRate) {
        // Only the first character counts: "12" keeps "1"; an empty box or a non-digit gives "0".
        const QString t = options.decRate.trimmed();
        e[17 - 1] = !t.isEmpty() && t.at(0).isDigit() ? t.at(0) : u'0';
    }
    // With no choice (-1) the stored digit stays; passing -1 through digitOf would turn it into 0,
    // which is a choice of its own.
    if (set.otherFrame && options.other >= 0)
        e[20 - 1] = digitOf(options.other);
    return e;
}

QString writeCapCol1(const QString& stored, const Options& options, const OptionSet& set)
{
    if (!set.addColumn)
        return stored;
    // The text is assembled at fixed widths, 10 + 20 + 1 = 31 characters. With the caption "Box"
    // and the total ticked, characters 11 to 13 are "Box", 14 to 30 are blanks and 31 is "1".
    // Blanks in front of the first part are trimmed, so that part moves left within its 10
    // characters.
    QString start = stored.trimmed().isEmpty() ? QString(10, u' ') : stored.left(10).trimmed();
    start = start.leftJustified(10, u' ', true);
    const QString caption = options.colCaption.trimmed().leftJustified(20, u' ', true);
    return start + caption + (options.addInTotal ? u'1' : u'0');
}

QList<MenuEntry> menuEntries(const QSqlDatabase& cnSet1)
{
    QList<MenuEntry> list;
    QSqlQuery q =
        db::exec(cnSet1, QStringLiteral("SELECT MenuListId, MenuName, MenuUsrName, DocType FROM MenuList "
                                        "WHERE ProdId = 6 ORDER BY MenuListId"));
    while (q.next())
        list << MenuEntry{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString()};
    return list;
}

QList<FormEntry> formsFor(const QSqlDatabase& cnSet1, const QString& docType)
{
    QList<FormEntry> list;
    // Both sides are trimmed and raised to upper case, so a difference in spacing or case between
    // docType and the table does not lose a form.
    QSqlQuery q = db::exec(
        cnSet1,
        QStringLiteral("SELECT FormListId, FormName, FormUsrName, IFNULL(FormDesc, '') FROM FormList "
                       "WHERE UPPER(TRIM(DocType)) = ? ORDER BY FormListId"),
        {docType.trimmed().toUpper()});
    while (q.next())
        list << FormEntry{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString()};
    return list;
}

std::optional<QString> formNameForMenu(const QSqlDatabase& cnSet, int companyId, int yearId,
                                       const QString& menuName)
{
    // MenuName is compared as the stored text, without regard to case, as every text column.
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("SELECT FormName FROM FormDef WHERE NewId = ? AND OldId = ? AND MenuName = ? "
                                "ORDER BY FormDefId"),
                 {companyId, yearId, menuName});
    // No row gives std::nullopt, whereas a row whose FormName is Null gives an empty text; callers
    // can tell the two apart.
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> salesInvoiceForm(const QSqlDatabase& cnSet, int companyId, int yearId)
{
    return formNameForMenu(cnSet, companyId, yearId, QStringLiteral("mnuSales1"));
}

QString formUserName(const QSqlDatabase& cnSet1, const QString& formName)
{
    // A blank FormUsrName is treated like a missing one, so the result is empty only when formName
    // itself is blank.
    const QString name =
        db::scalar(
            cnSet1,
            QStringLiteral("SELECT FormUsrName FROM FormList WHERE FormName = ? COLLATE NOCASE ORDER BY "
                           "FormListId LIMIT 1"),
            {formName.trimmed()})
            .toString()
            .trimmed();
    return name.isEmpty() ? formName.trimmed() : name;
}

std::optional<Row> readRow(const QSqlDatabase& cnSet, int companyId, int yearId, int menuListId)
{
    QSqlQuery q = db::exec(
        cnSet,
        QStringLiteral("SELECT FormDefId, FormListId, IFNULL(FormName, ''), IFNULL(Ext1, ''), "
                       "IFNULL(CapQty1, ''), IFNULL(CapCol1, '') FROM FormDef "
                       "WHERE MenuListId = ? AND NewId = ? AND OldId = ? ORDER BY FormDefId LIMIT 1"),
        {menuListId, companyId, yearId});
    if (!q.next())
        return std::nullopt;
    return Row{q.value(0).toLongLong(), q.value(1).toInt(),    q.value(2).toString(),
               q.value(3).toString(),   q.value(4).toString(), q.value(5).toString()};
}

namespace {

// Other windows read a form's options from the first row of its form name (the sales return,
// the excise invoice and the recalculation read the sales window's). When an entry leaves a form
// that no other entry names, its options stay in a row of that form alone, which no menu routes
// by (no menu entry, no menu name); an entry that takes the form again carries them from then on,
// and that row goes.
void keepFormOptions(const QSqlDatabase& cnSet, int companyId, int yearId, const Row& row,
                     const QString& newForm)
{
    // The old form's options are copied only if the form changes, the old name is not blank and no
    // other row of the company and year names it. A row that save has just added has a blank name,
    // so it leaves nothing behind.
    const QString oldForm = row.formName.trimmed();
    if (oldForm.compare(newForm.trimmed(), Qt::CaseInsensitive) != 0 && !oldForm.isEmpty() &&
        !db::exists(
            cnSet,
            QStringLiteral("SELECT 1 FROM FormDef WHERE NewId = ? AND OldId = ? AND FormDefId <> ? AND "
                           "UPPER(TRIM(FormName)) = ?"),
            {companyId, yearId, row.formDefId, oldForm.toUpper()})) {
        const qint64 kept = LibFun01::GetNextId(cnSet, QStringLiteral("SELECT MAX(FormDefId) FROM FormDef"),
                                                QStringLiteral("Form Setting"));
        // The copy takes the options from row, as they were stored before this save. Since the old
        // and new names differ, the DELETE below cannot hit it.
        db::exec(cnSet,
                 QStringLiteral(
                     "INSERT INTO FormDef (FormDefId, NewId, OldId, MenuListId, MenuName, FormListId, "
                     "FormName, Ext1, Ext2, CapQty1, CapCol1) VALUES (?, ?, ?, 0, '', ?, ?, ?, 0, ?, ?)"),
                 {kept, companyId, yearId, row.formListId, row.formName, row.ext1, row.capQty1, row.capCol1});
    }
    // Runs even when the form stays the same. MenuListId 0 and a blank MenuName are both required,
    // so rows that serve a menu entry remain.
    db::exec(cnSet,
             QStringLiteral("DELETE FROM FormDef WHERE NewId = ? AND OldId = ? AND MenuListId = 0 AND "
                            "TRIM(IFNULL(MenuName, '')) = '' AND UPPER(TRIM(FormName)) = ?"),
             {companyId, yearId, newForm.trimmed().toUpper()});
}

} // namespace

qint64 save(const QSqlDatabase& cnSet, int companyId, int yearId, const MenuEntry& menu,
            const FormEntry& form, const Options& options, const OptionSet& set)
{
    db::Transaction tx(cnSet);
    std::optional<Row> row = readRow(cnSet, companyId, yearId, menu.menuListId);
    // The new row starts with only its keys and Ext2. The empty texts in fresh make writeExt1
    // start from freshExt1, and its blank form name gives keepFormOptions nothing to keep.
    if (!row) {
        Row fresh;
        fresh.formDefId = LibFun01::GetNextId(cnSet, QStringLiteral("SELECT MAX(FormDefId) FROM FormDef"),
                                              QStringLiteral("Form Setting"));
        db::exec(cnSet,
                 QStringLiteral("INSERT INTO FormDef (FormDefId, NewId, OldId, MenuListId, Ext2) "
                                "VALUES (?, ?, ?, ?, 0)"),
                 {fresh.formDefId, companyId, yearId, menu.menuListId});
        row = fresh;
    }
    keepFormOptions(cnSet, companyId, yearId, *row, form.formName);
    // A form without the packing caption keeps the stored one, just as writeExt1 keeps the digits
    // of controls that are not shown. When the entry changes its form, these values carry over
    // from the former form's setting.
    const QString capQty1 = set.packCaption ? options.packCaption : row->capQty1;
    db::exec(cnSet,
             QStringLiteral(
                 "UPDATE FormDef SET MenuName = ?, FormListId = ?, FormName = ?, Ext1 = ?, CapQty1 = ?, "
                 "CapCol1 = ? WHERE FormDefId = ?"),
             {menu.menuName, form.formListId, form.formName, writeExt1(row->ext1, options, set), capQty1,
              writeCapCol1(row->capCol1, options, set), row->formDefId});
    tx.commit();
    return row->formDefId;
}

} // namespace EntryFormSetting
