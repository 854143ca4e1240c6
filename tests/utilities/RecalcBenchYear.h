// A year for the recalculation's benchmark and for the tests that its cost per document does not
// grow with the year: sales invoices and purchases saved by their windows' saves, with the figures
// the entry engine's calculation gives under both windows' options (the sales window's: first
// discount per cent of the amount, tax in the footer; the purchase window's the same), a purchase
// one document in four. An invoice is a plain one on credit, a footer discount and tax and no
// line discount, as the older sales bill form would save it too, so that with the sales window's
// options undefined it is worked out by that form (or, in a year of the sales window's own
// invoices, with a line discount and the busy party's advance, which no older form gives). One invoice in
// five is the busy party's, one purchase in five the busy supplier's; their bills are settled by receipts and
// payments through the bill-wise engine, all but every tenth. A purchase's net is whole rupees, as the older
// purchase forms (which round none) would save it too, so that with the purchase window's options undefined
// it is worked out by those forms.
#pragma once

#include "SalesSaveFixture.h"
#include "TestDb.h"

#include <QSqlDatabase>
#include <QString>

namespace RecalcBenchYear {

// The states of the company's options a run is made under: none at all (a new company: the sales
// window's row with a blank option string, no purchase window's row), the sales window's alone,
// and both windows'.
enum class Options { None, SalesOnly, Both };
QString stateName(Options o);
void setOptions(const QSqlDatabase& settings, Options o);

struct Year
{
    SalesSaveFixture::Files files;
    QSqlDatabase sys;
    bool windowOnly = false; // invoices only the sales window gives, set before the first add
    int docs = 0, sales = 0, purchases = 0;
    int settled = 0;
    int settledSales = 0, settledPurchases = 0; // the bills looked at so far
};

// The masters, posting definitions and options of an empty year in t's folder.
void prepare(TestDb& t, Year& y);

// Documents saved until the year holds `docs` of them; false when a save was refused (reported).
bool add(Year& y, int docs);

// The busy party's and supplier's bills not looked at yet, settled.
void settle(Year& y);

} // namespace RecalcBenchYear
