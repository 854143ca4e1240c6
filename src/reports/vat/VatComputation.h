// The figures of the VAT computation statement: for a period of the open year, the purchases,
// purchase returns, sales and sales returns by tax kind (VAT, CST) and VAT rate class (0 %, 4 %,
// 12.5 %, any other rate), with the excise duty and cesses of the lines that carry excise.
//
// Where a document line keeps its tax is told by the trimmed code in the first two characters of
// its PrdExt5: "1" VAT on the line and "2" CST on the line (rate Disc2Rate, tax Disc2Val); "0" or
// nothing: the tax stands in the document's footer (kind STaxType 1 VAT or 2 CST, rate STaxRate,
// tax STaxVal), taken once per document on the gross of the lines it covers less the footer
// discount plus the footer addition (the addition left out of a sale's CST basic); any other code
// (LST, RST, S.T., URD) adds no VAT or CST figure. A document whose lines carry no tax of their
// own while its footer carries one is taxed by its footer whatever its lines' codes; the lines of
// a line-taxed document that no tax covers go to the 0 % basic. So every document's taxable value
// and tax stand once, under the rate it was taxed at. A line whose excise duty (ExVal) is above 0 adds to
// the excise figures whatever its tax place. Returns are added as positive amounts to their own
// class.
//
// Amounts are rupees as stored (REAL), summed without rounding; the statement rounds them when it
// shows them. Reading only: nothing is written to any file.
#pragma once

#include <QDate>
#include <QSqlDatabase>

#include <array>
#include <optional>

namespace VatComputation {

// The document classes of the statement, in its order.
enum class DocClass { Purchase = 0, PurchaseReturn = 1, Sale = 2, SaleReturn = 3 };
inline constexpr int kClassCount = 4;

// The VAT rate classes, by exact comparison of the rate: 0, 4, 12.5 (12.50 too), and every other
// rate (5, 13.5, a negative rate).
enum class RateClass { Zero = 0, Four = 1, TwelveHalf = 2, Other = 3 };
inline constexpr int kRateClassCount = 4;

// The class of a document kind (SP.DocId); none for the kinds the statement passes over (a
// deleted bill 207, a proforma invoice 221, orders, challans).
std::optional<DocClass> classOf(int docId);

// The eighteen figures of one document class.
struct ClassTotals
{
    std::array<double, kRateClassCount> basic{}; // VAT basic (taxable) amount by rate class
    std::array<double, kRateClassCount> vat{};   // VAT by rate class
    double cstBasic0 = 0;                        // CST basic at rate 0
    double cstBasicAll = 0;                      // CST basic at every rate, rate 0 included
    double exBasic = 0;                          // assessable value of the lines with excise
    double eCessBasic = 0;                       // base of the education cess (the excise duty)
    double heCessBasic = 0;                      // base of the higher-education cess (the duty)
    double cst0 = 0;                             // CST at rate 0
    double cstAll = 0;                           // CST at every rate, rate 0 included
    double exDuty = 0;                           // excise duty
    double eCess = 0;                            // education cess
    double heCess = 0;                           // higher-education cess
};

struct Totals
{
    std::array<ClassTotals, kClassCount> classes{};

    const ClassTotals& of(DocClass c) const { return classes.at(static_cast<int>(c)); }
    ClassTotals& of(DocClass c) { return classes.at(static_cast<int>(c)); }

    // The VAT payable of a rate class: the sales VAT less the sales-return VAT, less the purchase
    // VAT net of the purchase-return VAT. CST does not enter it; negative when more was paid.
    double payable(RateClass r) const;
};

struct Period
{
    QDate from; // both days included; a period whose from lies after its to is empty
    QDate to;
    int companyId = 0;
    int yearId = 0;
};

// The period's figures from the year file, in one grouped pass over its document lines. Throws
// db::DbError when the lines cannot be read; nothing partial is returned.
Totals compute(const QSqlDatabase& year, const Period& period);

} // namespace VatComputation
