// The lists of an item grid's product, unit and tax-type boxes, without a widget: every product of
// the company by name, with its id, loaded once when a window opens and shared by each opening of
// the box (a product added while the window is open joins it in its place); a product by its code;
// a unit by its short name; the row tax types.
#pragma once

#include "GridColumn.h"
#include "Refusal.h"

#include <QSqlDatabase>
#include <QStandardItemModel>

namespace Entry {
namespace ItemLists {

// The products of the company ordered by name (without regard to case); item data their PrdId.
// Throws db::DbError.
void loadProducts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId);

// The same list narrowed to the products named (a list offering only one document's products).
// Throws db::DbError.
void loadProducts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId,
                  const QList<qint64>& only);

// Adds a product in its place by name, unless its id is listed.
void addProduct(QStandardItemModel& model, qint64 prdId, const QString& name);

// The PrdId of the company's product whose code, trimmed and in upper case, equals the typed
// text's; with code ranges, the product whose range (extra fields 6 and 7) holds the typed number
// (the lowest PrdId of several). 0 when none. Throws db::DbError.
qint64 productIdByCode(const QSqlDatabase& cnMaster, int companyId, const QString& typed, bool byCodeRange);

// What a product puts on a line: its name, code and first unit (UnitId 0 and "" when it has none).
struct ProductCells
{
    bool found = false;
    QString name;
    QString code;
    qint64 unitId = 0;
    QString unitName;
};
// Throws db::DbError.
ProductCells productCells(const QSqlDatabase& cnMaster, qint64 prdId);

// The refusal of a code that found no product.
Documents::Refusal codeNotFound(bool byCodeRange);

// The question before a name that is no product is added to the master.
QString addProductQuestion(const QString& typed);

// The product a typed name names among the company's (trimmed, without case); a name of no product
// asks addProductQuestion ("Confirmation question", Yes and No) and on Yes adds it to the master
// (JZUtil01::FindOrAddProduct, which asks for its group), puts it in products and in the open
// windows' lists. 0 when there is none (No, or the adding stopped). Throws db::DbError.
qint64 productByNameOrAdded(const QSqlDatabase& cnMaster, int companyId, int yearId, const QString& typed,
                            QStandardItemModel& products);

// The UnitId of the unit whose short name, trimmed and in upper case, equals the text's; 0 none.
// Throws db::DbError.
qint64 unitIdByName(const QSqlDatabase& cnMaster, const QString& name);

inline constexpr QLatin1StringView kUnitNotFound =
    QLatin1StringView("The following Unit not found in master.");

// A unit typed into a grid's unit cell: its UnitId, or 0 with the refusal that names the text (an
// empty cell is 0 and no refusal). Throws db::DbError.
struct TypedUnit
{
    qint64 unitId = 0;
    Documents::Refusal refusal;
};
TypedUnit typedUnit(const QSqlDatabase& cnMaster, const QString& typed, const QString& title);

// A list of the masters (ProfileMasterList): its texts as the select reads them, in order, and
// the key of a text (the text bound trimmed, in upper case; 0 when none has it). Throw db::DbError.
QStringList masterTexts(const QSqlDatabase& cnMaster, const QString& select);
qint64 masterKey(const QSqlDatabase& cnMaster, const QString& select, const QString& typed);

// The row tax types in list order, with their codes.
struct TaxType
{
    const char* text;
    int code;
};
inline constexpr TaxType kTaxTypes[] = {{"VAT", 1}, {"CST", 2},  {"LST", 3},
                                        {"RST", 4}, {"URD", 11}, {"S.T.", 10}};
// The text of the tax type with that code; "" for none.
QString taxTypeText(qint64 code);
// The tax type a list box's text names, trimmed and in any case (the box completes a typed "v" to
// "vAT"); nullptr for none.
const TaxType* taxTypeNamed(const QString& typed);

// The grid columns that take the lists, and how a failed read is reported (the title of its box
// and the step texts of the product and unit reads).
struct ListColumns
{
    int product = -1;
    int unit = -1;
    int taxType = -1;
    QString errorTitle;
    QString productStep;
    QString unitStep;
};

// Gives the columns their lists: the company's products loaded once into a model (returned, a child
// of owner) that the product box filters as the name is typed, the units of the unit master read
// when the box opens (a unit taken by Enter only; Enter on an emptied one keeps the cursor there),
// the tax types.
QStandardItemModel* attachLists(QList<Documents::GridColumn>& columns, const ListColumns& which,
                                QObject* owner);

} // namespace ItemLists
} // namespace Entry
