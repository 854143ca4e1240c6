// Changing and clearing the stored rates of many products at once (product rows of PrtyWRate,
// DefType "1", only; rows of sub groups and main groups are never touched).
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class WorkProgress;

namespace RateChange {

// One old-to-new change; a step is asked only when both of its boxes hold text.
struct ValueChange
{
    double oldValue = 0;
    double newValue = 0;
};

struct ChangeRequest
{
    QDate effectiveDate;
    std::optional<ValueChange> mrp;
    std::optional<ValueChange> saleRate;
    std::optional<ValueChange> taxRate;
    int taxType = 0; // tax kind of the tax step (1 VAT, 2 CST, 3 LST, 4 RST); required by it
};

struct ChangeResult
{
    int productsChanged = 0; // products with at least one value changed
    int rowsAdded = 0;       // general rows dated the effective date added
    int rowsUpdated = 0;     // general rows of the effective date updated
};

// For every product of the company and every asked step: the product qualifies when the value in
// force on the effective date (that of the latest general product row dated on or before it that
// holds the column, read before any step writes; a stored 0 is a value, a product without such a
// row has none) equals the old value to the paisa (for the tax step the tax kind of that row also
// equals the chosen one). A qualifying product's general row dated the effective date
// gets the new value, or such a row is added with the new value and every other value 0. The whole
// run is one transaction: a failure writes nothing and propagates as db::DbError.
ChangeResult ChangeRates(const QSqlDatabase& cn, int companyId, const ChangeRequest& request,
                         WorkProgress* progress = nullptr);

// Which products the clearing treats: the first of product, sub group, main group above 0 wins;
// none chosen means every product of the company.
struct ProductChoice
{
    qint64 productId = 0;
    qint64 subGroupId = 0;
    qint64 mainGroupId = 0;
};

struct DeleteResult
{
    int rowsCleared = 0; // rows whose purchase or sale rate was set to 0
    int rowsRemoved = 0; // rows removed because every value was 0 afterwards
};

// Sets the purchase and/or sale rates of the chosen products' rows (general and party-wise) to 0
// and removes the rows left with every value 0 (rates, MRP, tax, discounts, levels, hamali, market
// fee, pota), in one transaction. At least one of the two rates must be asked for.
DeleteResult DeleteRates(const QSqlDatabase& cn, int companyId, const ProductChoice& choice, bool purchase,
                         bool sale);

} // namespace RateChange
