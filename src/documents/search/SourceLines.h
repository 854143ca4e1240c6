// Reading the document a new one is made from: an order named by its typed number with the
// footer it brings, its lines as stored, and a source line's product and unit as the masters name
// them. Kinds, party rules and what each import does with a line are the caller's: the sales and
// purchase imports share the reading, each maps the lines into its own grid.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace SourceLines {

// Which orders a typed number may name.
struct OrderKinds
{
    QList<int> kinds; // SPOrd DocId values; when two orders share the number, the earlier kind here wins
    // The party is ActId; with this set an order without one (the sales window's own orders keep
    // their party in Act1Id) names Act1Id instead.
    bool partyFallsBackToAct1 = false;
};

// An order with the footer rates and values it brings.
struct Order
{
    qint64 orderId = 0; // 0: no order of that number
    qint64 partyId = 0;
    QDate date;
    double discRate = 0, discVal = 0, sTaxRate = 0, sTaxVal = 0, aoRate = 0, aoVal = 0, loRate = 0, loVal = 0;
};

// The order of the kinds whose prefix and number run together are the text typed (trimmed, case
// ignored), of the open company and year; the first by key of the preferred kind. Throws
// db::DbError.
Order findOrder(const QSqlDatabase& cnYear, const OrderKinds& kinds, int companyId, int yearId,
                const QString& typed);

// The party of the order by the kinds' rule (ActId, or Act1Id where the kinds fall back to it); 0
// when there is no such order. Throws db::DbError.
qint64 orderParty(const QSqlDatabase& cnYear, const OrderKinds& kinds, qint64 orderId);

// A source line's product and unit: the line's own unit, else the product's first one.
struct Product
{
    QString code;
    QString name;
    qint64 unitId = 0;
    QString unitName; // the unit's short name
};

// Throws db::DbError.
Product product(const QSqlDatabase& cnMaster, qint64 prdId, qint64 unitId);

// One order line as stored, with its product.
struct OrderLine
{
    QString serial; // SrNo as stored
    qint64 prdId = 0;
    double qty = 0;
    QString storedQty; // the quantity as the file holds it
    double rate = 0;
    double discRate = 0, discValue = 0; // the first discount
    double disc2Rate = 0;               // the line's tax rate
    QVariant prdExt5;                   // the line's tax text (null when none)
    Product product;
};

// The order's lines in their order. Throws db::DbError.
QList<OrderLine> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId);

// One line of a picked source (a challan or goods received note in SP/SPDet) as stored, naming
// its source.
struct PickedLine
{
    qint64 sourceId = 0;
    QString prefix; // the source's DocPref as stored
    qint64 number = 0;
    qint64 prdId = 0;
    qint64 unitId = 0; // as stored: 0 when the line names none
    double qty = 0, rate = 0, rateFac = 0;
    double disc1Rate = 0, disc1Value = 0;
    double disc2Rate = 0, disc2Value = 0; // the line's tax rate and value
    QVariant prdExt5;                     // the line's tax text (null when none)
    // The source's record of whether its line amounts hold their tax (InclusiveTax::holds of
    // SP.TaxIncl): its lines are worked out so, whatever the setting is now.
    bool holdsTax = false;
};

// The lines of the sources, source by source in the order given, each in its serial order; a
// source of another company or year gives none. Throws db::DbError.
QList<PickedLine> pickedLines(const QSqlDatabase& cnYear, const QList<qint64>& sourceIds, int companyId,
                              int yearId);

} // namespace SourceLines
