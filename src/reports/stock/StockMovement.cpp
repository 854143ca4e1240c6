#include "StockMovement.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "IdSlots.h"
#include "LibFun01.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "MdlMisc.h"
#include "MdlMiscValuation.h"
#include "ReportHeldRows.h"
#include "StockLedgerTemplate.h"
#include "StockRowOrder.h"
#include "StockSummaryProducts.h"
#include "StockTree.h"
#include "WorkProgress.h"
#include "db/FileStamp.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "mdlRptFun.h"

#include <QHash>
#include <QSqlQuery>

namespace StockMovement {

namespace {

const QString& stockMovementReceivedNotes()
{
    static const QString list = QStringLiteral("3,9,78,88,94,125,126,127,132,166,167,168,169,172,177,199");
    return list;
}

void stockMovementAppend(QString& list, bool ticked, const char* code)
{
    if (!ticked)
        return;
    if (!list.isEmpty())
        list += u',';
    list += u'\'' + QLatin1String(code) + u'\'';
}

// What the stock journal gives a product for a run, read for every product in one pass over the
// year's lines instead of several queries per product; the same figures as LibRG's routines.
struct StockMovementSums
{
    double opening = 0;  // stock before the from date
    double closing = 0;  // stock at the end of the to date
    double receipts = 0; // the period's receipts of the counted kinds
    double issues = 0;   // the period's issues of the counted kinds
    double sales = 0;    // the period's entries of type SALE, when asked for
    double excess = 0;   // the period's excess entries, when asked for
    double shortage = 0; // the period's shortage entries, when asked for
};

// The catalogue's document kinds, each with its type as the code lists name it (trimmed and in
// capitals, by SQLite's own trim and upper), by kind: one read for every list a build asks for,
// again only once the catalogue changed.
QList<std::pair<int, QString>> stockMovementKindTypes()
{
    static db::StampedCache<int, QList<std::pair<int, QString>>> cache;
    const QSqlDatabase catalogue = g().cnSet1;
    return cache.get(catalogue, 0, [&] {
        QList<std::pair<int, QString>> types;
        db::RowReader q(catalogue,
                        QStringLiteral("SELECT DocId, upper(trim(DocType)) FROM DocIdDef ORDER BY DocId"));
        while (q.next())
            types.append({int(q.integer(0)), q.text(1)});
        return types;
    });
}

// The kinds whose type is among the quoted codes ("'SALE','PURC'"), by kind.
QList<int> stockMovementKindsOf(const QString& codes)
{
    const QStringList list = LookupSql::parseCodeList(codes);
    if (list.isEmpty())
        return {};
    QList<int> kinds;
    for (const auto& [kind, type] : stockMovementKindTypes())
        if (!type.isEmpty() && list.contains(type))
            kinds << kind;
    return kinds;
}

// Each listed product's sums, by its place in `products`; lines of other products are passed over.
std::vector<StockMovementSums> stockMovementSums(const StockLedger::Files& f, const Options& o,
                                                 const IdSlots& products)
{
    QList<int> rctKinds, isuKinds;
    if (o.selectionWindow) {
        rctKinds = LibRG::MovementClassDocIds(QStringLiteral("REC"));
        isuKinds = LibRG::MovementClassDocIds(QStringLiteral("ISS"));
    } else {
        // Neither list given: the default kinds, as the window's own runs count them.
        CodeLists codes = o.codes;
        ensureDefaults(codes);
        rctKinds = stockMovementKindsOf(codes.receipts);
        isuKinds = stockMovementKindsOf(codes.issues);
    }
    // Each line is read once with its kind and whether it falls before the period, and sorted
    // into the sums here by tables of kinds (an IN list in the SQL would search its list for every
    // line and every sum): the stock before the start and at the end as one signed quantity each
    // (the receipt and issue classes share no kind; a receipt kind counts as a receipt), the
    // counted receipts and issues of the period, and the optional columns only when asked for:
    // sales of the period, and its excess and shortage entries by their fixed kinds.
    const LibRG::KindSet raises(LibRG::StockReceiptKinds());
    const LibRG::KindSet lowers(LibRG::StockIssueKinds());
    const LibRG::KindSet receiptKinds(rctKinds);
    const LibRG::KindSet issueKinds(isuKinds);
    const LibRG::KindSet salesKinds =
        o.salesQuantity ? LibRG::KindSet(stockMovementKindsOf(QStringLiteral("'SALE'"))) : LibRG::KindSet();
    const LibRG::KindSet excessKinds = o.excessShortage
                                           ? LibRG::KindSet(LibRG::MovementClassDocIds(QStringLiteral("EXC")))
                                           : LibRG::KindSet();
    const LibRG::KindSet shortageKinds =
        o.excessShortage ? LibRG::KindSet(LibRG::MovementClassDocIds(QStringLiteral("SHT")))
                         : LibRG::KindSet();
    // The lines from the year's start to the end date are most of the year, so they are read in
    // the order they were saved (a scan) and each header found by its key, the next one on the
    // same page: every page is read once, and the sums are made per product here, without a sort.
    // Walking the lines by product instead reaches the headers in no order, a page read for nearly
    // every line once the year outgrows the cache; SQLite's own plan starts from the headers' date
    // index, as bad. NOT INDEXED and CROSS JOIN fix the plan whatever statistics the file has.
    std::vector<StockMovementSums> out(size_t(products.size()));
    db::RowReader q(
        f.year,
        QStringLiteral("SELECT SF2.PrdId, SF1.DocId, SF1.DocDate < ?, SF2.Qty FROM SF2 NOT INDEXED "
                       "CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE SF1.NewId = ? AND "
                       "SF1.OldId = ? AND SF1.DocDate >= ? AND SF1.DocDate < ?"),
        {LookupSql::iso(o.from), o.companyId, o.yearId, LookupSql::iso(g().dtYearFrom),
         LookupSql::dayAfter(o.to)});
    while (q.next()) {
        const qsizetype slot = products.slot(q.integer(0));
        if (slot < 0)
            continue;
        StockMovementSums& m = out[size_t(slot)];
        if (q.isNull(1))
            continue; // a line without a kind moves nothing
        const int docId = int(q.integer(1));
        const double qty = q.real(3);
        const double net = raises.has(docId) ? qty : (lowers.has(docId) ? -qty : 0.0);
        m.closing += net;
        if (q.integer(2) != 0) {
            m.opening += net;
            continue;
        }
        if (receiptKinds.has(docId))
            m.receipts += qty;
        if (issueKinds.has(docId))
            m.issues += qty;
        if (salesKinds.has(docId))
            m.sales += qty;
        if (excessKinds.has(docId))
            m.excess += qty;
        if (shortageKinds.has(docId))
            m.shortage += qty;
    }
    // The year's opening stock counts in both.
    db::RowReader op(
        f.year,
        QStringLiteral("SELECT PrdId, SUM(Qty) FROM OpStk WHERE NewId = ? AND OldId = ? GROUP BY PrdId"),
        {o.companyId, o.yearId});
    while (op.next()) {
        const qsizetype slot = op.isNull(0) ? -1 : products.slot(op.integer(0));
        if (slot < 0)
            continue;
        StockMovementSums& m = out[size_t(slot)];
        m.opening += op.real(1);
        m.closing += op.real(1);
    }
    return out;
}

// The products the run lists, with what its rows show of them (the location only where a row
// shows it), read once.
QList<StockSummaryProducts::Product> stockMovementProducts(const StockLedger::Files& f, const Options& o)
{
    StockSummaryProducts::Columns columns;
    columns.location = o.simple || o.locationWise;
    columns.storedTexts = true;
    if (o.pickedInForce) {
        // Each picked id once, at its first place; ids of no product of the company (or of the
        // chosen supplier) are passed over.
        QList<qint64> once;
        for (qint64 id : o.picked)
            if (!once.contains(id))
                once << id;
        QList<qint64> out;
        for (qint64 id : StockTree::existingProducts(f.masters, o.companyId, once)) {
            if (o.supplierId > 0 &&
                !db::exists(f.masters,
                            QStringLiteral("SELECT 1 FROM PrdSource WHERE PrdId = ? AND ActId = ?"),
                            {id, o.supplierId}))
                continue;
            out << id;
        }
        return StockSummaryProducts::ofIds(f.masters, o.companyId, out, columns);
    }
    if (o.groups.isEmpty())
        return {};
    if (!o.locationWise)
        return StockSummaryProducts::ofGroups(f.masters, o.companyId, o.groups, o.supplierId, columns);
    if (o.location == Location::All)
        return StockSummaryProducts::ofGroups(f.masters, o.companyId, o.groups, 0, columns);
    // Both sides trimmed and in capitals, so a stored value with blanks still matches its pick.
    db::Params params{o.locationText.trimmed().toUpper(), o.companyId};
    QSqlQuery q =
        db::exec(f.masters,
                 QStringLiteral("SELECT DISTINCT PrdMst.PrdId FROM PrdMst JOIN PrdDetFld ON PrdDetFld.PrdId "
                                "= PrdMst.PrdId WHERE PrdDetFld.PrdFldId = 1 AND "
                                "upper(trim(PrdDetFld.PrdFldVal)) = ? AND PrdMst.NewId = ? AND "
                                "PrdMst.PrdGrpId IN ") +
                     LookupSql::inList(o.groups, params) + QStringLiteral(" ORDER BY PrdMst.PrdId"),
                 params);
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return StockSummaryProducts::ofIds(f.masters, o.companyId, out, columns);
}

} // namespace

CodeLists& codeLists()
{
    static CodeLists lists;
    return lists;
}

MovementWindowChoice& movementWindowChoice()
{
    static MovementWindowChoice choice;
    return choice;
}

void ensureDefaults(CodeLists& lists)
{
    if (lists.receipts.isEmpty() && lists.issues.isEmpty()) {
        lists.receipts = LibRG::kDefaultRecTrnCodes;
        lists.issues = LibRG::kDefaultIssTrnCodes;
    }
}

CodeLists listsOf(const TransactionChoice& c)
{
    CodeLists l;
    stockMovementAppend(l.issues, c.deliveryChallan, "DLCH");
    stockMovementAppend(l.issues, c.salesInvoice, "SALE");
    stockMovementAppend(l.issues, c.purchaseReturn, "PRRT");
    stockMovementAppend(l.issues, c.shortage, "SHST");
    stockMovementAppend(l.receipts, c.grn, "MRNS");
    stockMovementAppend(l.receipts, c.purchase, "PURC");
    stockMovementAppend(l.receipts, c.salesReturn, "SLRT");
    stockMovementAppend(l.receipts, c.excess, "EXST");
    return l;
}

bool passesClosing(const Options& o, double closing)
{
    switch (o.closing) {
    case Closing::ZeroStock:
        return closing <= 0;
    case Closing::NonZeroStock:
        return closing > 0;
    case Closing::All:
        return true;
    case Closing::FilterQuantity: {
        StockPosition::Options p;
        p.condition = StockPosition::Condition::FilterQuantity;
        p.compare = o.compare;
        p.quantity = o.quantity;
        return StockPosition::passes(p, closing, 0, 0);
    }
    }
    return false;
}

bool passesMovement(const Options& o, double moved)
{
    switch (o.movement) {
    case Movement::MovedOnly:
        return moved > 0;
    case Movement::NonMovingOnly:
        return moved <= 0;
    case Movement::All:
        break;
    }
    return true;
}

double rateOf(const StockLedger::Files& f, RateBasis basis, const QDate& date, qint64 prdId)
{
    double rate = 0;
    switch (basis) {
    case RateBasis::LastPurchase:
        rate = mdlRptFun::GetValuationRate(f.year, date, prdId, MdlMisc::kValuationPurchaseKinds,
                                           QStringLiteral("Tns"), QStringLiteral("Pur"));
        if (rate == 0)
            rate = mdlRptFun::GetValuationRate(f.year, date, prdId, stockMovementReceivedNotes(),
                                               QStringLiteral("Tns"), QStringLiteral("Pur"));
        break;
    case RateBasis::LastSales:
        return mdlRptFun::GetValuationRate(f.year, date, prdId, MdlMisc::kValuationSaleKinds,
                                           QStringLiteral("Tns"), QStringLiteral("Sal"));
    case RateBasis::MasterPurchase:
        rate = mdlRptFun::GetValuationRate(f.masters, date, prdId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Pur"));
        break;
    case RateBasis::MasterSales:
        return mdlRptFun::GetValuationRate(f.masters, date, prdId, QString(), QStringLiteral("Mst"),
                                           QStringLiteral("Sal"));
    case RateBasis::RevisedPurchase:
        rate = MdlMisc::GetRevisedRate(f.year, date, prdId, MdlMisc::kValuationPurchaseKinds, 0);
        break;
    }
    return rate != 0 ? rate : MdlMisc::GetOpeningStockRate(f.year, prdId);
}

double percentOf(const QString& typed)
{
    return LibFun01::Val(typed);
}

double revisedPurchaseRate(const QSqlDatabase& year, const QDate& date, qint64 prdId, int companyId,
                           int yearId, bool bankStatement)
{
    db::Params params{prdId, companyId, yearId, date.toString(Qt::ISODate)};
    QList<int> kinds;
    const QString& list = bankStatement ? MdlMisc::kValuationPurchaseKinds : purchaseKindsWith147();
    for (const QString& k : list.split(u','))
        kinds << k.toInt();
    // A line of quantity 0 has no unit rate: the last line that has one decides.
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("SELECT SPDet.Qty, SPDet.Rate, SPDet.Disc1Val, SPDet.Disc2Val, SP.DiscRate, "
                                "SP.STaxRate, SP.AddOthRate, SP.LessOthRate FROM SP JOIN SPDet ON SPDet.SpId "
                                "= SP.SPId WHERE SPDet.PrdId = ? AND SP.NewId = ? AND SP.OldId = ? AND "
                                "substr(SP.DocDate, 1, 10) <= ? AND SPDet.Qty <> 0 AND SP.DocId IN ") +
                     LookupSql::inList(kinds, params) +
                     QStringLiteral(" ORDER BY SP.DocDate DESC, SP.SPId DESC, SPDet.SpDetId DESC LIMIT 1"),
                 params);
    if (!q.next())
        return 0;
    const auto v = [&q](int i) { return q.value(i).toDouble(); };
    const double a = v(0) * v(1) - v(2) - v(3);
    return (a - a * v(4) / 100 + a * v(5) / 100 + a * v(6) / 100 - a * v(7) / 100) / v(0);
}

QString templateName(const Options& o)
{
    if (o.bankStatement)
        return o.withValue ? QStringLiteral("rptBnkStVal.rpt") : QStringLiteral("rptBnkStkSt.rpt");
    if (o.selectionWindow && o.physicalStock)
        return QStringLiteral("rptPhysStkNew.rpt");
    if (o.locationWise)
        return QStringLiteral("rptstkloc.rpt");
    if (o.simple)
        return o.withValue ? QStringLiteral("rptStkMntSmplVal.rpt") : QStringLiteral("rptStkMntSmpl.rpt");
    if (o.excessShortage && !o.selectionWindow)
        return QStringLiteral("rptStkMntWide.rpt");
    if (o.salesQuantity)
        return QStringLiteral("rptStkMntSalQty.rpt");
    return o.withValue ? QStringLiteral("rptStkMntValue.rpt") : QStringLiteral("rptStkMnt.rpt");
}

const QString& purchaseKindsWith147()
{
    static const QString list =
        QStringLiteral("1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,147,150,151,170");
    return list;
}

QString fixedFileName(const Options& o)
{
    return o.locationWise ? QStringLiteral("StockMntLoc.txt") : QStringLiteral("StockMVRpt.txt");
}

Documents::Refusal checkPeriod(const QDate& from, const QDate& to, const QDate& yearFrom, const QDate& yearTo,
                               StockLedger::YearCheck yearCheck)
{
    StockLedger::Options dates;
    dates.prdId = 1; // the products come from the tree
    dates.from = from;
    dates.to = to;
    Documents::Refusal refused = StockLedger::checkOptions(dates, yearFrom, yearTo, yearCheck);
    if (refused && refused.text.startsWith(QLatin1String("Start Date")))
        refused =
            Documents::Refusal::info(QStringLiteral("Start Date can not be greater than End Date"),
                                     QStringLiteral("Validation Message"), QStringLiteral("dtpStartDate"));
    return refused;
}

Printing::ReportRequest templateRequest(qint64 runId, const Options& o, const QString& source,
                                        int destination, const QString& filePath)
{
    Printing::ReportRequest rq;
    // The build took only the chosen supplier's products: the run's rows are the selection.
    rq.setSelectionFormula(QStringLiteral("{StkMnt.RunId} = ?"), {runId});
    rq.setReportFileName(templateName(o));
    rq.setWindowState(2);
    rq.setFormula(0, QStringLiteral("DateValues"), StockLedgerTemplate::period(o.from, o.to));
    Printing::setCompanyFormulas(rq);
    const bool named = o.supplierId > 0 && !o.locationWise;
    rq.setFormula(6, QStringLiteral("PrdSource"),
                  QString(QStringLiteral("Source of the Product/Supplier : ") +
                          (named ? source.trimmed() : QStringLiteral("All"))));
    rq.setDataFile(0, g().strWorkDb);
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(filePath);
    return rq;
}

Printing::ReportRequest templateRequest(Session& session, const Options& o, const QString& source,
                                        int destination, const QString& filePath)
{
    return ReportHeldRows::request(
        session, [&](qint64 runId) { return templateRequest(runId, o, source, destination, filePath); });
}

namespace {

// The work table's columns a row fills (StkMntRowId is the table's own), and the one mapping of a
// row to them. PrdnQty, DocId and MdlId are always 0.
const ReportHeldRows::Shape kStockMovementShape{
    QStringLiteral("StkMnt"), QStringLiteral("StkMntRowId"),
    QStringLiteral("PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, Location, OpQty, PrdnQty, ClStk, "
                   "RctQty, IsuQty, Rate, DocId, MdlId, Unit, SalQty, SalRate, ExcQty, ShrtQty, PhyStk"),
    std::nullopt};

constexpr auto stockMovementPut = [](auto& out, const Row& r) {
    out << r.prdId << r.prdName << r.prdCode << r.prdSubGrp << r.prdMnGrp << r.location << r.opQty << 0.0
        << r.clStk << r.rctQty << r.isuQty << r.rate << 0 << 0 << r.unit << r.salQty << r.salRate << r.excQty
        << r.shrtQty << r.phyStk;
};

} // namespace

QList<Row> rows(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const QList<StockSummaryProducts::Product> products = stockMovementProducts(f, o);
    QList<qint64> ids;
    ids.reserve(products.size());
    for (const StockSummaryProducts::Product& d : products)
        ids << d.id;
    const IdSlots slots(ids);
    const std::vector<StockMovementSums> sums =
        products.isEmpty() ? std::vector<StockMovementSums>{} : stockMovementSums(f, o, slots);
    QList<Row> made;
    made.reserve(products.size());
    QList<qsizetype> ranks; // each row's product's rank
    ranks.reserve(products.size());
    int done = 0;
    for (const StockSummaryProducts::Product& d : products) {
        if (progress)
            progress->step(++done, int(products.size()));
        const qint64 prdId = d.id;
        const StockMovementSums& m = sums[size_t(slots.slot(prdId))];
        const double closing = m.closing;
        if (!passesClosing(o, closing))
            continue;
        const double receipts = m.receipts;
        const double issues = m.issues;
        if (!o.selectionWindow && !passesMovement(o, receipts + issues))
            continue;
        const double opening = o.selectionWindow ? closing - receipts + issues : m.opening;
        // Counted stock on the end date, for the tree's products of the selection window.
        const double counted = o.selectionWindow && !o.pickedInForce && !o.bankStatement
                                   ? LibRG::GetPhysicalStockQty(o.from, o.to, prdId, f.year,
                                                                QStringLiteral("PH"), o.companyId, o.yearId)
                                   : 0.0;
        double rate = 0;
        if (o.withValue && o.selectionWindow) {
            if (o.basis == RateBasis::LastPurchase)
                rate = mdlRptFun::GetValuationRate(f.year, o.to, prdId,
                                                   o.bankStatement ? MdlMisc::kValuationPurchaseKinds
                                                                   : purchaseKindsWith147(),
                                                   QStringLiteral("Tns"), QStringLiteral("Pur"));
            else if (o.basis == RateBasis::RevisedPurchase)
                rate = revisedPurchaseRate(f.year, o.to, prdId, o.companyId, o.yearId, o.bankStatement);
            else
                rate = rateOf(f, o.basis, o.to, prdId);
            if (rate == 0 && o.basis != RateBasis::LastSales && o.basis != RateBasis::MasterSales)
                rate = MdlMisc::GetOpeningStockRate(f.year, prdId);
        } else if (o.withValue) {
            rate = rateOf(f, o.basis, o.to, prdId);
        }
        if (o.bankStatement && o.ratePercent != 0)
            rate += rate * o.ratePercent / 100;
        double salQty = 0, salRate = 0, excQty = 0, shrtQty = 0;
        if (o.salesQuantity && !o.selectionWindow) {
            salQty = m.sales;
            salRate = rateOf(f, RateBasis::LastSales, o.to, prdId);
        }
        // The selection window's screen shows these columns when the movement window asks for
        // them: their figures are the period's, not an empty column.
        if (o.excessShortage) {
            excQty = m.excess;
            shrtQty = m.shortage;
        }
        ranks << d.rank;
        Row& r = made.emplace_back();
        r.prdId = prdId;
        r.prdName = d.name;
        r.prdCode = d.code;
        r.prdSubGrp = d.subGroup;
        r.prdMnGrp = d.mainGroup;
        if (o.simple || o.locationWise)
            r.location = d.location;
        r.opQty = opening;
        r.clStk = closing;
        r.rctQty = receipts;
        r.isuQty = issues;
        r.rate = rate;
        r.unit = d.unit;
        r.salQty = salQty;
        r.salRate = salRate;
        r.excQty = excQty;
        r.shrtQty = shrtQty;
        r.phyStk = counted;
    }
    // The window shows the rows as readRows orders them; the table gets them in the products'
    // order, as it always did, in a short transaction of its own when an output reads it (the work
    // file is shared).
    const QList<qsizetype> wentTo = StockRowOrder::placeByRank(made, ranks, products.size());
    ReportHeldRows::hold(session, kStockMovementShape, runId, ReportHeldRows::placed(made, wentTo),
                         stockMovementPut);
    if (progress)
        progress->finish();
    return made;
}

qint64 build(Session& session, const Options& o, const StockLedger::Files& f, WorkProgress* progress)
{
    rows(session, o, f, progress);
    return session.writeHeldNow();
}

QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q = db::exec(
        work,
        QStringLiteral("SELECT PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, Location, OpQty, ClStk, "
                       "RctQty, IsuQty, Rate, Unit, SalQty, SalRate, ExcQty, ShrtQty, PhyStk FROM StkMnt "
                       "WHERE RunId = ? ORDER BY PrdMnGrp, PrdSubGrp, PrdName, StkMntRowId"),
        {runId});
    QList<Row> out;
    while (q.next()) {
        Row r;
        r.prdId = q.value(0).toLongLong();
        r.prdName = q.value(1).toString();
        r.prdCode = q.value(2).toString();
        r.prdSubGrp = q.value(3).toString();
        r.prdMnGrp = q.value(4).toString();
        r.location = q.value(5).toString();
        r.opQty = q.value(6).toDouble();
        r.clStk = q.value(7).toDouble();
        r.rctQty = q.value(8).toDouble();
        r.isuQty = q.value(9).toDouble();
        r.rate = q.value(10).toDouble();
        r.unit = q.value(11).toString();
        r.salQty = q.value(12).toDouble();
        r.salRate = q.value(13).toDouble();
        r.excQty = q.value(14).toDouble();
        r.shrtQty = q.value(15).toDouble();
        r.phyStk = q.value(16).toDouble();
        out << std::move(r);
    }
    return out;
}

} // namespace StockMovement
