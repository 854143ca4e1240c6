// Stock quantities from the stock journal of a year file: opening and closing stock of a
// product, a product group or a main group on a date, the quantity one movement class or a set
// of document types moved, the counted stock, and two read-only helpers of the account books and
// document printing. Nothing here writes.
//
// The connection is the year file's (g().cnYear); company and year are NewId and OldId. A
// failing query is reported once (the routine's box, or the caller's handler where the routine
// has none) and propagates as db::DbError: no routine returns a figure that left out a failed part.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <vector>

class IdSlots;

namespace LibRG {

// The stock movement's default receipt and issue class codes (DocIdDef.DocType), as quoted lists
// for GetProductQtyByDocType. Every kind of StockReceiptKinds has one of the receipt codes in the
// shipped catalogue, every kind of StockIssueKinds one of the issue codes.
inline constexpr QLatin1StringView kDefaultRecTrnCodes =
    QLatin1StringView("'MRNS','PURC','SLRT','EXST','RPRD'");
inline constexpr QLatin1StringView kDefaultIssTrnCodes =
    QLatin1StringView("'DLCH','SALE','PRRT','SHST','IPRD','ISSU'");

// Document kinds of each movement class; an empty list for an unknown class. The class is
// compared without regard to case: REC, ISS, PRT, SRT, SAL, PUR, DC, GRN, PDN, EXC, SHT.
QList<int> MovementClassDocIds(const QString& cls);

// Kinds that raise and lower the stock balance: REC plus 223, 225, 229; ISS plus 210, 222, 224, 228.
const QList<int>& StockReceiptKinds();
const QList<int>& StockIssueKinds();

// Whether a document kind is in a list, by a table: for a scan of the year's lines that sorts
// each line by its kind here, where an IN list in the SQL would search the list on every line.
class KindSet
{
public:
    KindSet() = default;
    explicit KindSet(const QList<int>& kinds);
    bool has(int docId) const
    {
        if (docId >= 0 && docId < int(m_table.size()))
            return m_table[size_t(docId)] != 0;
        return !m_others.isEmpty() && m_others.contains(docId);
    }
    bool isEmpty() const { return m_table.empty() && m_others.isEmpty(); }

private:
    std::vector<char> m_table; // kinds 0 to 65535
    QList<int> m_others;       // any other kind of the list
};

// Stock before the from date ("OP") or at the end of the to date ("CL"), from the year's first
// day; "OP" on the year's first day is the opening stock alone. Kind in any case; another kind
// is refused with the routine's box and a db::DbError.
double GetProductStock(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                       const QString& kind, int companyId, int yearId);

// GetProductStock of each of the products at once, in one walk by the product index: the same
// figures. A product without opening stock or lines in the range is left out (its stock is 0).
QHash<qint64, double> GetProductsStock(const QDate& fromDate, const QDate& toDate,
                                       const QList<qint64>& prdIds, const QSqlDatabase& cn,
                                       const QString& kind, int companyId, int yearId);
// The same figures by each product's place in `products`, 0 for a product without opening stock
// or lines in the range: for a report that holds its products by place, without a table by id.
std::vector<double> GetProductsStockBySlot(const QDate& fromDate, const QDate& toDate,
                                           const IdSlots& products, const QSqlDatabase& cn,
                                           const QString& kind, int companyId, int yearId);

double GetGroupStock(const QDate& fromDate, const QDate& toDate, qint64 prdGrpId, const QSqlDatabase& cn,
                     const QString& kind, int companyId, int yearId);
double GetMainGroupStock(const QDate& fromDate, const QDate& toDate, qint64 prdGrpMnId,
                         const QSqlDatabase& cn, const QString& kind, int companyId, int yearId);

// Quantity moved by one class's kinds, dated from the from date to the to date (both inclusive).
double GetProductMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                             const QString& cls, int companyId, int yearId);

// GetProductMovementQty of each of the products at once; a product that did not move is left out.
QHash<qint64, double> GetProductsMovementQty(const QDate& fromDate, const QDate& toDate,
                                             const QList<qint64>& prdIds, const QSqlDatabase& cn,
                                             const QString& cls, int companyId, int yearId);

double GetGroupMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdGrpId,
                           const QSqlDatabase& cn, const QString& cls, int companyId, int yearId);
double GetMainGroupMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdGrpMnId,
                               const QSqlDatabase& cn, const QString& cls, int companyId, int yearId);

// Quantity moved by the kinds whose DocIdDef.DocType is in typeList ("'SALE','PURC'"), read from
// the settings catalogue (g().cnSet1); with an empty list, or codes no kind has, the class decides,
// compared exactly: "PDN", "EXC" or "SHT"; any other class gives 0.
double GetProductQtyByDocType(const QDate& fromDate, const QDate& toDate, qint64 prdId,
                              const QSqlDatabase& cn, const QString& cls, int companyId, int yearId,
                              const QString& typeList);

// Counted stock (DocId 198) of the product on the to date, for the open company and year.
double GetPhysicalStockQty(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                           const QString& kind, int companyId, int yearId);

// True when the account has an opening balance or a posting in the year.
bool AccountHasEntries(qint64 actId, int companyId, int yearId, const QSqlDatabase& cn);

// Net amount of a saved document recomputed from its lines and footer by the bill's figures
// (BillFigures), to two decimals. A document that holds its tax (its record, InclusiveTax) has
// each line's tax and admin charge inside the line's amount, so neither is added again. The reading given
// decides in place of the record.
enum class TaxReading { Record, Inside, Added };
double GetDocNetAmount(qint64 spId, const QSqlDatabase& cn, TaxReading reading = TaxReading::Record);

// The open company's tax pick-up setting (1 product master, 2 latest purchase, 3 inclusive) as
// stored now, so that a change made after the year opened holds at once; the copy taken when the
// year opened where no system file is open.
int CurrentTaxPickUp();

} // namespace LibRG
