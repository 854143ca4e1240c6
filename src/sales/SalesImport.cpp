/*
 * Turns saved challans and orders into rows of text cells in the SalesGrid column layout, and
 * answers the questions that come before: which document was typed, and whether its rates fit the
 * bill. SourceLines reads the lines, each row's own cells are filled first, and one shared helper
 * then adds tax, sub-total and total, so both sources follow the same arithmetic. A Context
 * carries settings, options and the rate look-up; its tax pick-up is replaced on a copy by what
 * the source recorded. The row builders do not compare readings, so callers use byReading or
 * orderRefusal first.
 */
#include "SalesImport.h"

#include "InclusiveTax.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "LineCalc.h"
#include "Rounding.h"
#include "SalesGrid.h"
#include "SourceUse.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace SalesImport {

namespace {

QString importF(double v, int decimals = 2)
{
    return LibFun01::FormatNumber(v, decimals);
}

QString importPlain(double v)
{
    // Fifteen significant digits keep a factor or quantity such as 0.125 whole, where importF
    // would show two decimals. Trailing zeros are dropped, so 12.50 becomes "12.5".
    return QString::number(v, 'g', 15);
}

// The tax, sub-total and total of a line read from a challan or an order, from its figures (quantity,
// rate, rate factor, amount and first discount). With the tax on the lines the line keeps its own
// tax rate (Disc2Rate) and kind (the leading number of PrdExt5) and its tax is worked out; else it
// has none and its sub-total is the taxable value.
void importTaxAndTotal(QStringList& c, const Documents::ItemLine& line, double taxRate,
                       const QVariant& prdExt5, const Context& ctx)
{
    namespace G = SalesGrid;
    // A copy, because the inclusive branch sets the tax rate, sub-total and total on it; the
    // caller's line stays as it was.
    Documents::ItemLine l = line;
    const double unit = l.unitPrice();
    double tax = 0;
    if (ctx.settings.intTaxPlace == 2) {
        // Only the first two characters count: "12 abc" gives 12 and "3 abc" gives 3. Null, or
        // text whose first two characters are no number, gives kind 0.
        const int code = prdExt5.isNull() ? 0 : prdExt5.toString().left(2).trimmed().toInt();
        c[G::kTaxTypeId] = QString::number(code);
        c[G::kTaxType] = ctx.taxText(code);
        // The tax below reads the rate back from this cell, so it is worked at the rate the
        // operator sees.
        c[G::kTaxRate] = importF(taxRate);
        if (ctx.options.taxPickMode == InclusiveTax::kTaxPickUpInclusive) {
            // The line's amount holds its tax: the part of it the rate takes, as the window works
            // a typed line out.
            l.taxRate = c[G::kTaxRate].toDouble();
            l.totAmount = l.subTot = Documents::LineCalc::money(l.amount - l.discValue);
            tax = Documents::LineCalc::GetInclusiveTax(l);
        } else
            tax = Documents::LineCalc::GetTaxVal(l, ctx.options, l.qty, unit, l.discValue, 0,
                                                 c[G::kTaxRate].toDouble());
        // Rounding to whole units sends halves to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. It comes before the tax cell and the total are written, so both use the same
        // tax.
        if (ctx.options.roundTaxes)
            tax = Rounding::halfEven(tax, 0);
        c[G::kTaxValue] = importF(tax);
        c[G::kSubTotal] = importF(l.subTot);
    } else {
        c[G::kTaxValue] = QStringLiteral("0");
        c[G::kSubTotal] =
            importF(Documents::LineCalc::CalcTaxableValue(l, ctx.options, l.qty, unit, l.discValue, 0));
    }
    // With amount 1000, discount 100 and tax 90 the total is 990. Under pick-up mode 3 the 900
    // already holds its tax, so the total stays 900; adding it would charge the tax twice.
    c[G::kTotal] = importF(l.amount - l.discValue + (ctx.options.taxPickMode == 3 ? 0.0 : tax));
}

} // namespace

// Each row is built in two steps: the cells that come straight from the challan line and its
// product, then the tax cells, worked from figures read back out of the first ones. The order of
// those steps matters, since a cell not yet filled would read as 0.
QList<QStringList> challanLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                const QList<qint64>& challanIds, const Context& ctx)
{
    namespace G = SalesGrid;
    QList<QStringList> out;
    const int rateDecimals = ctx.settings.rateDecimals();
    for (const SourceLines::PickedLine& l :
         SourceLines::pickedLines(cnYear, challanIds, ctx.companyId, ctx.yearId)) {
        // The line as its challan charged it: its tax inside its amount exactly when the challan
        // recorded so.
        Context lineCtx = ctx;
        // The settings and the options each hold the pick-up mode, so both are set together. The
        // change is made on a copy for this line, so the next line again starts from today's mode
        // in ctx.
        lineCtx.options.taxPickMode = lineCtx.settings.intTaxPickMode =
            InclusiveTax::pickUpFor(l.holdsTax, ctx.settings.intTaxPickMode);
        QStringList c;
        // Every column gets an empty cell first, because the assignments below go by column index
        // and need the cell to exist.
        for (int i = 0; i < G::kColumnCount; ++i)
            c << QString();
        const qint64 prdId = l.prdId;
        const SourceLines::Product product = SourceLines::product(cnMaster, prdId, l.unitId);
        const double qty = l.qty;
        const double rate = l.rate;
        const double factor = l.rateFac;
        // Counted from the rows already built, so numbering runs on when the next challan's lines
        // begin.
        c[G::kSerial] = QString::number(out.size() + 1);
        c[G::kCode] = product.code;
        c[G::kProduct] = product.name;
        // The stock is asked for the date of the bill, not of the challan.
        c[G::kStock] = importF(LibRG::GetProductStock(ctx.billDate, ctx.billDate, prdId, cnYear,
                                                      QStringLiteral("Cl"), ctx.companyId, ctx.yearId));
        c[G::kQty] = importF(qty);
        c[G::kUnitId] = QString::number(product.unitId);
        c[G::kUnit] = product.unitName;
        // The challan's rate; a line saved at 0 takes the product's sale rate now, else 1. A
        // rate factor shows the rate of the factor's units (of the challan's own rate).
        double shown = rate;
        // saleRate may be unset, and calling an empty std::function throws, so it is tested first.
        if (shown == 0 && ctx.saleRate)
            shown = ctx.saleRate(prdId);
        if (shown == 0)
            shown = 1;
        c[G::kRate] = importF(shown, rateDecimals);
        if (factor > 0) {
            // With factor 12 and a challan rate of 5 the cell shows 60.
            c[G::kRate] = importPlain(factor * rate);
            c[G::kRateFactor] = importPlain(factor);
        } else {
            c[G::kRateFactor] = QStringLiteral("0");
        }
        // The amount stays on the challan's rate for one unit: 24 units at 5 give 120, even when a
        // factor of 12 makes the rate cell show 60.
        c[G::kAmount] = importF(rate * qty);
        c[G::kDiscRate] = importF(l.disc1Rate);
        c[G::kDiscValue] = importF(l.disc1Value);
        c[G::kProductId] = QString::number(prdId);

        Documents::ItemLine line;
        line.qty = qty;
        // Rate, amount and discount are taken back from the cells, so the tax agrees with the
        // rounded figures on screen.
        line.rate = c[G::kRate].toDouble();
        line.rateFac = factor > 0 ? factor : 0;
        line.amount = c[G::kAmount].toDouble();
        line.discValue = c[G::kDiscValue].toDouble();
        importTaxAndTotal(c, line, l.disc2Rate, l.prdExt5, lineCtx);
        // Prefix and number run together, as challanReadings names a challan: prefix "DC " and
        // number 15 give "DC15".
        c[G::kChallanNo] = l.prefix.trimmed() + QString::number(l.number);
        c[G::kChallanId] = QString::number(l.sourceId);
        out << c;
    }
    return out;
}

QList<ChallanReading> challanReadings(const QSqlDatabase& cnYear, const QList<qint64>& ids, int companyId,
                                      int yearId)
{
    QList<ChallanReading> out;
    // One query per key keeps the caller's order. A key that is not of this company and year adds
    // nothing and raises no error, so the result can be shorter than ids.
    for (const qint64 id : ids) {
        // The company is matched against NewId and the year against OldId; the bound values must
        // keep that order. The tax column is put in as text because a column name cannot be a
        // bound value.
        QSqlQuery q =
            db::exec(cnYear,
                     QStringLiteral("select DocPref, DocNo, %1 from SP where SPId = ? and NewId = ? "
                                    "and OldId = ?")
                         .arg(InclusiveTax::kColumn),
                     {id, companyId, yearId});
        if (q.next())
            out << ChallanReading{id,
                                  q.value(0).toString().trimmed() + QString::number(q.value(1).toLongLong()),
                                  InclusiveTax::holds(q.value(2))};
    }
    return out;
}

// With nothing held and challans inclusive, exclusive, inclusive, the first and third are taken
// and the second is refused. An empty list with nothing held leaves holdsTax false.
ReadingPick byReading(const QList<ChallanReading>& challans, std::optional<bool> held)
{
    ReadingPick out;
    // This tests whether a reading is held at all, not its value: a held false means exclusive
    // rates and must still win over the first challan.
    if (held)
        out.holdsTax = *held;
    else if (!challans.isEmpty())
        out.holdsTax = challans.first().holdsTax;
    for (const ChallanReading& c : challans) {
        if (c.holdsTax == out.holdsTax)
            out.taken << c.id;
        else
            out.refused << c.number;
    }
    return out;
}

QString otherReadingMessage(const QStringList& numbers, bool billHoldsTax, const QString& kind)
{
    const QString theirs = billHoldsTax ? QStringLiteral("exclusive") : QStringLiteral("inclusive");
    const QString bills = billHoldsTax ? QStringLiteral("inclusive") : QStringLiteral("exclusive");
    // The texts go into one arg call, which fills all places in a single pass, so a "%" sign
    // inside a document number is not taken for a place. An empty list would get the plural
    // wording, so callers pass at least one number.
    if (numbers.size() == 1)
        return QStringLiteral("%1 no. %2 is not taken: its rates are %3 of tax and this bill's are %4.")
            .arg(kind, numbers.first(), theirs, bills);
    return QStringLiteral("%1 nos. %2 are not taken: their rates are %3 of tax and this bill's are %4.")
        .arg(kind, numbers.join(QStringLiteral(", ")), theirs, bills);
}

TypedChallan findTypedChallan(const QSqlDatabase& cnYear, int docId, qint64 trnId, const QString& typed,
                              int companyId, int yearId)
{
    Q_UNUSED(docId) // every bill kind that takes a challan counts, not only the window's
    TypedChallan out;
    const QList<int> kinds = SourceUse::challanKinds();
    // The values must follow the question marks of the query: company, year, one per kind, then
    // the typed text.
    db::Params params{companyId, yearId};
    for (const int kind : kinds)
        params << kind;
    // Typed " dc15 " is compared as "DC15", but "DC 15" with a space inside does not match. In the
    // query, coalesce covers a null prefix, which would otherwise make the joined text null and
    // match nothing.
    params << typed.trimmed().toUpper();
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select SPId, DocId, Act1Id from SP where NewId = ? and OldId = ? and "
                                "DocId in (%1) and upper(trim(coalesce(DocPref, '')) || DocNo) = ? "
                                "order by SPId limit 1")
                     .arg(db::marks(kinds.size())),
                 params);
    if (!q.next())
        return out;
    out.challanId = q.value(0).toLongLong();
    out.partyId = q.value(2).toLongLong();
    // Only the matching challan with the lowest SPId is judged. Its key and party are filled in
    // for AlreadyBilled too, so callers must look at the state, not at the key.
    const bool taken = SourceUse::takenBy(cnYear, out.challanId, q.value(1).toInt(), trnId).found();
    out.state = taken ? Typed::AlreadyBilled : Typed::Found;
    return out;
}

Order findOrder(const QSqlDatabase& cnYear, const QString& typed, int companyId, int yearId)
{
    return SourceLines::findOrder(cnYear, kOrderKinds, companyId, yearId, typed);
}

Entry::OrderImport orderImport(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int companyId,
                               int yearId, const Context& ctx, QLineEdit* numberBox, qint64 party,
                               bool holdsChallanLines, const QString& title, int docId,
                               std::optional<bool> held)
{
    Entry::OrderImport source;
    source.numberBox = numberBox;
    // The callbacks capture by value because they can run after this call has returned. They
    // therefore keep the context and held reading of this moment; later changes on the window need
    // a new OrderImport.
    source.find = [cnYear, companyId, yearId](const QString& typed) {
        return findOrder(cnYear, typed, companyId, yearId);
    };
    source.lines = [cnYear, cnMaster, ctx](qint64 orderId) {
        return orderLines(cnYear, cnMaster, orderId, ctx);
    };
    source.refusal = [cnYear, docId, held](qint64 orderId) {
        return orderRefusal(orderReading(cnYear, orderId), held, docId);
    };
    source.party = party;
    source.holdsOtherLines = holdsChallanLines;
    source.replaceQuestion = QString(kReplaceQuestion);
    source.title = title;
    source.errorTitle = QStringLiteral("Informative message");
    return source;
}

int orderTaxPickUp(const QSqlDatabase& cnYear, qint64 orderId, int today)
{
    return InclusiveTax::pickUpFor(orderReading(cnYear, orderId).holdsTax, today);
}

ChallanReading orderReading(const QSqlDatabase& cnYear, qint64 orderId)
{
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral("select DocPref, DocNo, %1 from SPOrd where SPOrdId = ?").arg(InclusiveTax::kColumn),
        {orderId});
    // An order that is not found is no error here: it comes back with its key, an empty number and
    // rates read as exclusive.
    ChallanReading out{orderId, QString(), false};
    if (q.next()) {
        out.number = q.value(0).toString().trimmed() + QString::number(q.value(1).toLongLong());
        out.holdsTax = InclusiveTax::holds(q.value(2));
    }
    return out;
}

QString orderRefusal(const ChallanReading& order, std::optional<bool> held, int docId)
{
    // The order goes through the challan rule as a list of one. With nothing held it sets the
    // reading itself and so cannot be refused; docId only chooses the wording of a refusal that
    // held has caused.
    const ReadingPick reading = byReading({order}, held);
    if (reading.refused.isEmpty())
        return {};
    if (Sales::addsTaxAlways(docId))
        return QStringLiteral(
                   "Order no. %1 was saved with rates inclusive of tax, and this bill adds the tax "
                   "to its rates. Make its bill in the Sales Invoice window.")
            .arg(order.number);
    return otherReadingMessage(reading.refused, reading.holdsTax, QStringLiteral("Order"));
}

QList<QStringList> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId,
                              const Context& typedCtx)
{
    namespace G = SalesGrid;
    Context ctx = typedCtx;
    // Read once for the whole order, since the record is on its header, and set on a copy so the
    // caller's context keeps today's mode.
    ctx.options.taxPickMode = ctx.settings.intTaxPickMode =
        orderTaxPickUp(cnYear, orderId, typedCtx.settings.intTaxPickMode);
    QList<QStringList> out;
    for (const SourceLines::OrderLine& l : SourceLines::orderLines(cnYear, cnMaster, orderId)) {
        QStringList c;
        for (int i = 0; i < G::kColumnCount; ++i)
            c << QString();
        c[G::kSerial] = l.serial;
        c[G::kCode] = l.product.code;
        c[G::kProduct] = l.product.name;
        c[G::kQty] = importPlain(l.qty);
        c[G::kUnitId] = QString::number(l.product.unitId);
        c[G::kUnit] = l.product.unitName;
        // Order lines carry no rate factor: the rate is of one unit; an order saved at 0 takes the
        // product's rate now, else 1.
        double shown = l.rate;
        if (shown == 0 && ctx.saleRate)
            shown = ctx.saleRate(l.prdId);
        // With the flag off the rate and amount stay 0 until the operator types a rate.
        if (shown == 0 && ctx.orderRateFallsBackToOne)
            shown = 1;
        c[G::kRate] = importF(shown, ctx.settings.rateDecimals());
        c[G::kRateFactor] = QStringLiteral("0");
        // The amount is of the rate shown, the one the line goes on with.
        c[G::kAmount] = importF(shown * l.qty);
        c[G::kDiscRate] = importF(l.discRate);
        c[G::kDiscValue] = importF(l.discValue);
        c[G::kProductId] = QString::number(l.prdId);
        Documents::ItemLine line;
        line.qty = l.qty;
        line.rate = shown;
        line.amount = shown * l.qty;
        line.discValue = l.discValue;
        // The order line's own tax, as a challan's line brings it.
        importTaxAndTotal(c, line, l.disc2Rate, l.prdExt5, ctx);
        out << c;
    }
    return out;
}

Context context(const Sales::InvoiceSettings& settings, const Documents::LineCalcOptions& options,
                const QDate& date, qint64 party, int companyId, int yearId, int rateKind)
{
    // The rate fallback to 1 and the tax texts keep their defaults; a caller that needs others
    // sets them on the result.
    Context ctx;
    ctx.companyId = companyId;
    ctx.yearId = yearId;
    ctx.billDate = date;
    ctx.settings = settings;
    ctx.options = options;
    // The look-up empties the party it is given when the party has no rate of its own for the
    // product: each line asks with a copy, so the next product still looks at the party's rates.
    ctx.saleRate = [date, party, rateKind](qint64 prdId) {
        qint64 partyId = party;
        return mdlRptFun::GetProductRate(date, prdId, partyId, rateKind, 0);
    };
    return ctx;
}

Documents::ItemFooter orderFooter(const Order& order, const Documents::ItemFooter& shown, int taxPlace)
{
    Documents::ItemFooter f = shown;
    f.discRate = order.discRate;
    f.discValue = order.discVal;
    // Unless the tax sits in the footer, its rate and value are set to 0 rather than left as
    // shown, so a footer tax from before does not stay beside the tax of the lines.
    f.taxRate = taxPlace == 1 ? order.sTaxRate : 0.0;
    f.taxValue = taxPlace == 1 ? order.sTaxVal : 0.0;
    f.addOtherRate = order.aoRate;
    f.addOtherValue = order.aoVal;
    f.lessOtherRate = order.loRate;
    f.lessOtherValue = order.loVal;
    return f;
}

// The rows come in by value, so clearing the challan's number and key here leaves the caller's own
// list untouched.
QList<QStringList> typedChallanRows(QList<QStringList> rows)
{
    for (QStringList& line : rows)
        line[SalesGrid::kChallanNo] = line[SalesGrid::kChallanId] = QString();
    return rows;
}

} // namespace SalesImport
