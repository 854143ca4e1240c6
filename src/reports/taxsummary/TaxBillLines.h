// The tax documents of a period as the tax summaries and the VAT computation read them: the year
// file's bills (SP) and their lines (SPDet) read side by side, bill by bill in the order they were
// saved and each bill's lines in line order, a bill's header once. Neither read sorts, and only
// the span of SPIds the period's bills take is read. Each report sums the bills' figures itself:
// a bill's figures summed in SQL (one aggregate per figure, a sort of every line by date) cost
// several times the read.
//
// The values are given as SQL gives them to an expression over "ifnull(column, 0)": NULL and a
// text that is no number are 0, and a line's net and taxable value add up in the order SQL
// writes them, so that a report sums to the last bit what it summed in SQL.
//
// A line of a document that holds its tax (its record, InclusiveTax) has its tax and its admin
// charge inside its amount: its taxable value is then that amount less its tax, and its admin
// charge is not added again (see Line). Every report that reads the lines here reads them so.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>

#include <functional>
#include <string>
#include <utility>

namespace TaxBillLines {

// What a report selects by: the bound values of "S.NewId = ? AND S.OldId = ? AND S.DocDate >= ?
// AND S.DocDate < ?" (the to date included whole) followed by the document types, and the "?"
// marks of those types. Empty marks: no type, nothing selected.
struct Selection
{
    QString kindMarks; // "?, ?, ?"
    QList<QVariant> params;
};
Selection selection(int companyId, int yearId, const QDate& from, const QDate& to, const QList<int>& docIds);

struct Header
{
    qint64 spId = 0;
    qint64 docId = 0;
    std::string dateText; // DocDate as stored, for the order by date
    QDate date;           // its first ten characters read as a date
    QString docNo;        // DocPref and DocNo, trimmed of spaces
    QString billNo;       // BillNo, trimmed of spaces
    qint64 party = 0;     // Act2Id for a purchase of kind 1, else Act1Id
    double taxType = 0;   // STaxType read as a number ("1A" 1, "" 0)
    qint64 taxKind = 0;   // STaxType read as a whole number
    bool noTaxRate = false;
    double taxRate = 0;  // STaxRate
    double taxValue = 0; // STaxVal
    double disc = 0;     // DiscVal
    double disc2 = 0;    // SPDisc2Val
    double lessOther = 0;
    double addOther = 0;
    double tot = 0;
    double sur = 0;
    double add1 = 0;
    double add2 = 0;
    double roundUp = 0;
    bool taxIncluded = false; // the lines' amounts hold their tax (TaxIncl)
};

struct Line
{
    qint64 code = 0;    // the number at the start of the first two characters of PrdExt5 (0 for none)
    int codeKind = -1;  // those two characters trimmed of spaces: "1" 1, "2" 2, "0" or "" 0, else -1
    bool noRate = true; // Disc2Rate NULL
    double rate = 0;    // Disc2Rate
    double net = 0;     // Qty * Rate - Disc1Val - DiscVal3 - Disc3Val: what the excise was charged on
    // net + ExVal + EduVal + HECessVal, less Disc2Val on a line of a document that holds its tax. What a line
    // adds to the bill's gross is taxable + tax + insVal + col1Val on every line.
    double taxable = 0;
    double exRate = 0;
    double exVal = 0;
    double tax = 0; // Disc2Val
    double eduVal = 0;
    double heCessVal = 0;
    double insVal = 0; // InsVal; 0 on an inclusive line, whose amount holds its admin charge
    double col1Val = 0;
};
using Lines = QVarLengthArray<Line, 8>;

// Calls `bill` for each bill of the selection that has lines, in SPId order, with its lines in
// line order. Throws db::DbError.
void read(const QSqlDatabase& year, const Selection& selection,
          const std::function<void(const Header&, const Lines&)>& bill);

// The places of bills met in the reader's order, given back in date and document order (the
// order of "ORDER BY S.DocDate, S.SPId").
class DateOrder
{
public:
    void add(const Header& h);
    QList<qsizetype> order() const;

private:
    struct Key
    {
        std::string date;
        qint64 spId;
    };
    QList<Key> m_keys;
};

// The items in the order given (DateOrder::order()), moved; the list itself when it is in order.
template <typename T> QList<T> inOrder(QList<T>&& items, const QList<qsizetype>& order)
{
    bool same = true;
    for (qsizetype i = 0; same && i < order.size(); ++i)
        same = order.at(i) == i;
    if (same)
        return std::move(items);
    QList<T> out;
    out.reserve(items.size());
    for (const qsizetype i : order)
        out << std::move(items[i]);
    return out;
}

} // namespace TaxBillLines
