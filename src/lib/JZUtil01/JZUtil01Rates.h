// Rate memory: the rate of each saved sales or purchase line is remembered as a dated row of the
// party-wise rates (PrtyWRate), a party-wise row for the document's party and a general row for
// everybody, as the company's settings ask (positions 23 and 24). A row is added only when the
// rate changed since the latest remembered row on or before the document date; a row of the same
// date is updated in place.
//
// The masters file is another file than the year file the document is saved in, so the two cannot
// share one transaction: a document save collects its lines in a RateMemory and writes them with
// apply() only after its own commit succeeded. A save that rolls back leaves the rates untouched.
// A sales save's discount rates are remembered in the same rows' table and the same transaction.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

namespace JZUtil01 {

enum RateKind { SaleRateKind = 1, PurchaseRateKind = 2 };

// The values of the line besides its rate (from the item grid: sales columns 12, 30, 40; purchase
// columns 34, 27, 40 and 33).
struct RateLineValues
{
    double mrp = 0;
    double taxRate = 0;
    int taxType = 0;
    double saleRate = 0; // purchase lines only: the sale rate typed on the line
};

// The lines of one document save, written together after the save's commit.
class RateMemory
{
public:
    RateMemory(int companyId, int updateGeneral, int updateParty)
        : m_companyId(companyId), m_updateGeneral(updateGeneral), m_updateParty(updateParty)
    {
    }

    void add(qint64 productId, const QDate& date, qint64 accountId, int rateKind, double rate,
             const RateLineValues& line);
    // A sales line's discount rates (the second one beside the first) remembered for the account
    // (0: a general row) unless the first is already on record for it on or before the date.
    void addDiscount(qint64 productId, const QDate& date, qint64 accountId, double rate, double rate2);
    bool isEmpty() const { return m_lines.isEmpty() && m_discounts.isEmpty(); }

    // Writes every collected line in one transaction on the masters connection: for each line a
    // party-wise row (accountId above 0 and updateParty 1) and a general row (updateGeneral 1),
    // sale and purchase rate kinds only; then the discounts. On an error nothing is written, the error is
    // reported
    // ("(JZUtil01.UpRatePrd) ...") and false returned (the document stays saved). Called while a
    // transaction is open on the masters or the year connection (inside a save) it is refused the
    // same way: this is the only writer of the rate memory.
    bool apply(const QSqlDatabase& cn) const;

private:
    struct Line
    {
        qint64 productId;
        QDate date;
        qint64 accountId;
        int rateKind;
        double rate;
        RateLineValues values;
    };
    struct Discount
    {
        qint64 productId;
        QDate date;
        qint64 accountId;
        double rate;
        double rate2;
    };
    int m_companyId;
    int m_updateGeneral;
    int m_updateParty;
    QList<Line> m_lines;
    QList<Discount> m_discounts;
};

} // namespace JZUtil01
