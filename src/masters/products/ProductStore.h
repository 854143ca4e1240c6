// Product records: the PrdMst row with its five name parts (PrdMst1..5), extra-field values
// (PrdDetFld, with the values remembered per field in PrdFldValMst) and suppliers (PrdSource);
// code generation from the sub group's code, the composed name, the checks before a save, the
// save itself in one transaction, and the delete with its use check over every year.
#pragma once

#include "PrdYearUse.h"
#include "Refusal.h"
#include "StaleEdit.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace ProductStore {

// ---- codes ----------------------------------------------------------------------------------

// The widest product code the entry form takes; an import cuts a longer one to it.
inline constexpr int kCodeWidth = 20;

// How product codes are made (position 12 of the company settings): "1" the group code and a
// three-digit serial, "3" a four-digit serial, anything else no code. The reduced entry form
// always makes three-digit codes and reads the serial of a stored code from its last three
// characters (ReducedThreeDigits), whatever the settings say.
enum class CodeFormat { None, ThreeDigits, FourDigits, ReducedThreeDigits };
CodeFormat codeFormat(const QString& newRes1);

struct GeneratedCode
{
    QString code;      // empty under CodeFormat::None or when the range is full
    bool full = false; // every serial of the group's range is taken
};

// The group code followed by the first free serial from 1 among the company's codes that start
// with it (AB01001, AB01002, AB01004 give AB01003). A tail that is no number counts as serial 0.
// When the serials 1..999 (1..9999) are all taken the range is full and no code is made.
GeneratedCode generateCode(const QSqlDatabase& cn, int companyId, const QString& groupCode,
                           CodeFormat format);

// The message when the range is full.
QString fullRangeMessage(const QString& groupCode);

// ---- names ----------------------------------------------------------------------------------

// Part 1, then "-" and each later part whose text is not empty: Shirt, "", Blue give Shirt-Blue.
QString composeName(const QStringList& parts);

// The id of the company's value of name part 1..5 whose text, trimmed and upper-cased, equals
// the text's; 0 when none.
qint64 findPart(const QSqlDatabase& cn, int part, const QString& text, int companyId);
QString partText(const QSqlDatabase& cn, int part, qint64 id);
// Adds a value (its first 40 characters) in its own transaction and returns its id; an existing
// value of that text is returned instead.
qint64 addPart(const QSqlDatabase& cn, int part, const QString& text, int companyId);
// The company's values of a part, ordered by text: (text, id).
QList<QPair<QString, qint64>> partValues(const QSqlDatabase& cn, int part, int companyId);

// Remembered values of an extra field.
qint64 findFieldValue(const QSqlDatabase& cn, qint64 fieldId, const QString& text);
qint64 addFieldValue(const QSqlDatabase& cn, qint64 fieldId, const QString& text);
QStringList fieldValues(const QSqlDatabase& cn, qint64 fieldId);

// Supplier accounts: accounts of the company whose group is a party's type or CASH (PartyTypes).
struct AccountLookup
{
    qint64 actId = 0;
    QString code; // ActUsrCode1 as stored
    QString name;
    QString error; // "Account Code not found." / "Account Name not found."; empty when found
};
AccountLookup findSupplierAccount(const QSqlDatabase& cn, int companyId, const QString& text, bool byCode);
QStringList supplierAccountNames(const QSqlDatabase& cn, int companyId);

// ---- the record -----------------------------------------------------------------------------

struct FieldValue
{
    qint64 fieldId = 0;
    QString name;
    int kind = 0; // validation kind 0..4
    QString value;
};

struct Supplier
{
    QString date; // "dd/MMM/yyyy"
    qint64 actId = 0;
    QString actCode;
    QString actName;
    QString supplCode;
};

struct Product
{
    qint64 id = 0; // 0 while new
    QString name;
    QString details;
    QString spec2;
    QString code;
    QString idMark;
    int type = 3; // 1 Raw, 2 Semi, 3 Finished, 4 Service, 5 Special
    qint64 groupId = 0;
    qint64 unitId = 0;
    double minLevel = 0;
    double maxLevel = 0;
    double reorder = 0;
    bool numberControl = false;
    std::array<qint64, 5> partIds{0, 0, 0, 0, 0};
    QList<FieldValue> fields;
    QList<Supplier> suppliers;
    StaleEdit::Loaded loaded; // on load: the product as read, which an edit's save checks
};

// What another PC's save or delete of a product changes: its PrdMst row, its field values and its
// suppliers.
inline const StaleEdit::Tables kProductTables =
    StaleEdit::masterTables(QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
                            {QStringLiteral("PrdDetFld"), QStringLiteral("PrdSource")});

// The company's extra fields, values empty (in table order).
QList<FieldValue> companyFields(const QSqlDatabase& cn, int companyId);

// A stored product with its field values (one per company field), suppliers and mark (loaded);
// id 0 when none.
Product load(const QSqlDatabase& cn, int companyId, qint64 id);

// A refusal of a field value or a supplier row names its grid (Fg, fgSource), the row and these
// columns of the entry form.
inline constexpr int kFieldValueColumn = 2;
inline constexpr int kSupplierDateColumn = 1;

// The checks of the entry form's Save, in order: name, name taken, code taken, levels, sub
// group, unit.
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const Product& p);

// The reduced form's checks: the name (focus on cmbPrd1); a new product's name may not be a
// part-1 value of the company already; then the checks of validate, a product's name unique
// among the company's products in add and edit alike.
Documents::Refusal validateReduced(const QSqlDatabase& cn, int companyId, const Product& p);

// True when the product has stock entries (batch movements) in the year's file.
bool hasYearEntries(const QSqlDatabase& year, qint64 productId);

// The checks run just before writing: number control taken off a product with entries in the
// open year (year may be invalid: then not checked), each field value against its kind, each
// supplier row with an account.
Documents::Refusal preSaveCheck(const QSqlDatabase& year, const Product& p, bool numberControlWasOn);

// Writes the product in one transaction: the PrdMst row (a new one takes the largest PrdId plus
// one), and its field values and suppliers anew. A failing step rolls everything back and
// propagates. Returns the id.
// The name and code are checked again inside the save's transaction (another PC may have taken
// them since the form's checks), and an edited product must still be the one loaded (p.loaded;
// another PC's save meanwhile gives the collision message, its delete "Can't save. Somebody else
// has deleted this record."): else nothing is written, 0 is returned and *refused says why.
qint64 save(const QSqlDatabase& cn, int companyId, const Product& p, Documents::Refusal* refused = nullptr);

// The reduced form's save: the product owns one PrdMst1 row holding its name (its first 40
// characters), written with it; an edited product whose part-1 value other products share gets
// a value of its own instead of renaming theirs. Part values 2 to 5 and field values stay. An
// edited product is checked as save() checks it.
qint64 saveReduced(const QSqlDatabase& cn, int companyId, const Product& p,
                   Documents::Refusal* refused = nullptr);

// ---- delete ---------------------------------------------------------------------------------

// Where a product counts as used: document lines, opening stock, stock lines and order lines.
QList<PrdYearUse::Probe> useProbes();

// Deletes the product, its field values, suppliers and dated rates, and its part-1 value when no
// other product has it, in one transaction.
void remove(const QSqlDatabase& cn, qint64 productId);

} // namespace ProductStore
