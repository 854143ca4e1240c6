// The tax registers: the sales or purchase documents of a period with their tax figures, product by
// product (the document lines, the tax on the line: the code in the first two characters of
// PrdExt5, the rate Disc2Rate) or bill by bill (the headers, the tax of the bill: STaxType,
// STaxRate), through a report template. Their reverse calculation first writes, for each product
// of the period, the tax type and rate its rate definitions give, as TempTax rows under the
// window's run id, for documents whose lines carry no tax of their own. No widget here.
#pragma once

#include "CompanyFiles.h"
#include "RegisterRun.h"

#include <QDate>
#include <QString>

namespace TaxRegisterRun {

// The four registers, as the menu numbers them.
enum Register { SalesByProduct = 1, PurchaseByProduct = 2, SalesByBill = 3, PurchaseByBill = 4 };
// The document option: "Sales" / "Purchase", "Sales && Cash Memo", "Cash Memo", the return.
enum class Documents { Main, MainAndCashMemo, CashMemo, Return };

// The tax type list: its texts and the tax code each selects ("All taxes" none, "No tax" an empty
// code).
struct TaxType
{
    const char* text;
    int code;
};
inline constexpr int kAllTaxes = 0;
inline constexpr int kNoTax = 14;
const QList<TaxType>& taxTypes();

struct Choice
{
    int reg = SalesByProduct;
    Documents documents = Documents::Main;
    bool withProducts = true;
    bool reverse = false; // "Perform reverse calculation"
    int taxPickUp = 0;    // the company's tax pick-up; 3: rates include tax
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    qint64 accountId = 0; // the sales or purchase account, 0 all
    QString accountText;  // the account box's text, named in the heading
    qint64 partyId = 0;   // 0 all parties
    QString taxTypeText;  // the tax type box's text ("All taxes")
    int taxCode = kAllTaxes;
    QString taxRateText; // the tax % box's text; empty: every rate
    qint64 runId = 0;    // the window's reverse calculation rows
};

bool salesSide(int reg);
bool productWise(int reg);
// The document kinds the choice selects.
QList<int> docIds(int reg, Documents documents);
// The template, the selection (bound values), the heading (RptHead) and the data files.
RegisterRun::Plan plan(const Choice& choice);

// The tax register of one kind (Choice::taxKind), in detail with its summary or the summary alone,
// through its own two templates; no account, party or tax condition.
RegisterRun::Plan kindPlan(const RegisterRun::Choice& choice);

// The number of products of the period's documents (of every kind). Throws db::DbError.
int productCount(const QSqlDatabase& year, int companyId, int yearId, const QDate& from, const QDate& to);
// The question asked before the reverse calculation runs over that many products.
QString reverseQuestion(int products);
// The reverse calculation: one TempTax row per product of the period under the run id, with the
// tax type and rate of its latest rate definition dated on or before `to` that bears tax: the
// product's own, else its group's, else its main group's, else any of the product's of rate type
// '1'; 0 and 0 when none. Replaces the run's earlier rows in one transaction; returns how many it
// wrote. Throws db::DbError (nothing of the run is then written).
int fillProductTaxes(const CompanyFiles& files, qint64 runId, const QDate& from, const QDate& to,
                     int companyId, int yearId);

} // namespace TaxRegisterRun
