#include "LibRG.h"

#include "BillFigures.h"
#include "CompanySettings.h"
#include "IdSlots.h"
#include "InclusiveTax.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LookupSql.h"
#include "Msg.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

using LookupSql::dayAfter;
using LookupSql::inList;
using LookupSql::iso;

namespace LibRG {

namespace {

const QList<int> kRec{1,   3,   6,   8,   9,   11,  13,  52,  78,  80,  83,  86,  88,  90,  92,  94,  96,
                      101, 103, 107, 109, 111, 113, 115, 117, 119, 121, 123, 125, 126, 127, 132, 134, 142,
                      150, 151, 153, 166, 167, 168, 169, 170, 172, 177, 180, 182, 197, 199, 200, 202};
const QList<int> kIss{2,   4,   5,   7,   10,  12,  14,  53,  72,  73,  79,  81,  82,  87,  89,  91,
                      93,  95,  97,  100, 102, 104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122,
                      124, 128, 129, 130, 131, 133, 135, 141, 146, 148, 149, 152, 156, 157, 158, 159,
                      161, 162, 163, 164, 165, 171, 173, 178, 179, 181, 186, 196, 201, 209};
const QList<int> kPrt{12, 81, 91, 97};
const QList<int> kSrt{11, 80, 90, 96, 142};
const QList<int> kSal{2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120, 122,
                      124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224, 228};
const QList<int> kPur{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                      115, 117, 119, 121, 123, 134, 150, 151, 170, 225};
const QList<int> kDc{4, 10, 79, 89, 95, 128, 129, 130, 131, 133, 149, 152, 156, 157, 158, 159, 171, 173, 178};
const QList<int> kGrn{3, 9, 78, 88, 94, 125, 126, 127, 132, 166, 167, 168, 169, 172, 177, 199};
const QList<int> kPdn{180, 182};
const QList<int> kExc{52, 83, 101, 103};
const QList<int> kSht{53, 82, 100, 102};

// The column of OpStk and SF2 that selects the rows of a product, a group or a main group.
enum class Level { Product, Group, MainGroup };

QString levelColumn(Level level)
{
    switch (level) {
    case Level::Group:
        return QStringLiteral("PrdGrpId");
    case Level::MainGroup:
        return QStringLiteral("PrdGrpMnId");
    case Level::Product:
        break;
    }
    return QStringLiteral("PrdId");
}

// An argument no query can answer: reported like a failed query, by the caller's rule.
db::DbError badArgument(const QString& what)
{
    return db::DbError(what, 0, QString(), QStringLiteral("LibRG"));
}

double sumOf(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    // Read straight from SQLite: a ledger asks for one product's opening at every build.
    db::RowReader q(cn, sql, params);
    return q.next() ? q.real(0) : 0.0; // Null (no rows) reads 0
}

double openingStock(const QSqlDatabase& cn, Level level, qint64 id, int companyId, int yearId)
{
    return sumOf(cn,
                 QStringLiteral("select sum(Qty) from OpStk where ") + levelColumn(level) +
                     QStringLiteral(" = ? and NewId = ? and OldId = ?"),
                 {id, companyId, yearId});
}

// Sum of SF2.Qty of the kinds, dated on or after `from` and before `until` (ISO texts).
double journalSum(const QSqlDatabase& cn, Level level, qint64 id, const QList<int>& kinds,
                  const QString& from, const QString& until, int companyId, int yearId)
{
    db::Params params{id, companyId, yearId, from, until};
    // The lines are walked by the product's (or group's) index and each header found by its key.
    // Left to itself SQLite starts a group's sum from the headers' kind and date index and probes
    // the lines header by header, in date order: several times slower on a large year. CROSS JOIN
    // keeps SF2 outside; a product's sum is planned that way already.
    const QString sql =
        QStringLiteral("select sum(SF2.Qty) from SF2 cross join SF1 on SF1.SF1Id = SF2.SF1Id where SF2.") +
        levelColumn(level) +
        QStringLiteral(" = ? and SF1.NewId = ? and SF1.OldId = ? and SF1.DocDate >= ? "
                       "and SF1.DocDate < ? and SF1.DocId in ") +
        inList(kinds, params);
    return sumOf(cn, sql, params);
}

double stock(const QDate& fromDate, const QDate& toDate, Level level, qint64 id, const QSqlDatabase& cn,
             const QString& kind, int companyId, int yearId, const QString& tag)
{
    try {
        const QString k = kind.trimmed().toUpper();
        const QDate yearFrom = g().dtYearFrom;
        if (k == QLatin1String("OP") && fromDate == yearFrom)
            return openingStock(cn, level, id, companyId, yearId);
        QString until;
        if (k == QLatin1String("OP"))
            until = iso(fromDate); // the stock at the start of the from date
        else if (k == QLatin1String("CL"))
            until = dayAfter(toDate); // the stock at the end of the to date
        else
            throw badArgument(QStringLiteral("Stock kind must be OP or CL, not '") + kind + u'\'');
        const QString from = iso(yearFrom);
        const double opening = openingStock(cn, level, id, companyId, yearId);
        const double receipts =
            journalSum(cn, level, id, StockReceiptKinds(), from, until, companyId, yearId);
        const double issues = journalSum(cn, level, id, StockIssueKinds(), from, until, companyId, yearId);
        return opening + receipts - issues;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(tag, e);
        throw;
    }
}

double movement(const QDate& fromDate, const QDate& toDate, Level level, qint64 id, const QSqlDatabase& cn,
                const QList<int>& kinds, int companyId, int yearId)
{
    return journalSum(cn, level, id, kinds, iso(fromDate), dayAfter(toDate), companyId, yearId);
}

double groupMovement(const QDate& fromDate, const QDate& toDate, Level level, qint64 id,
                     const QSqlDatabase& cn, const QString& cls, int companyId, int yearId)
{
    try {
        const QList<int> kinds = MovementClassDocIds(cls);
        if (kinds.isEmpty())
            throw badArgument(QStringLiteral("Unknown movement class '") + cls + u'\'');
        return movement(fromDate, toDate, level, id, cn, kinds, companyId, yearId);
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(Product main group Qty) "), e);
        throw;
    }
}

// Many products' figures at once, by the product index as each one's own query walks it, so a
// product's lines are summed in the same order: the ids go in chunks well inside SQLite's limit
// of bound values.
constexpr qsizetype kProductsChunk = 500;

// Sum of OpStk.Qty of each of many products, by its place in `slots`: the year's opening rows in
// one read, each product's summed here in the order SUM takes them by the index (product, then
// row), so the sums are the same. `held` marks the products with a row.
void openingStocksInScan(const QSqlDatabase& cn, const IdSlots& slots, int companyId, int yearId,
                         std::vector<double>& sums, std::vector<char>& held)
{
    sums.assign(size_t(slots.size()), 0.0);
    held.assign(size_t(slots.size()), 0);
    db::RowReader q(cn,
                    QStringLiteral("select PrdId, Qty from OpStk where NewId = ? and OldId = ? and PrdId "
                                   "is not null order by PrdId, OpStkId"),
                    {companyId, yearId});
    while (q.next()) {
        const qsizetype slot = slots.slot(q.integer(0));
        if (slot < 0)
            continue;
        held[size_t(slot)] = 1;
        if (!q.isNull(1))
            sums[size_t(slot)] += q.real(1);
    }
}

// Sum of OpStk.Qty of each of a few products.
QHash<qint64, double> openingStocks(const QSqlDatabase& cn, const QList<qint64>& prdIds, int companyId,
                                    int yearId)
{
    QHash<qint64, double> out;
    for (qsizetype at = 0; at < prdIds.size(); at += kProductsChunk) {
        db::Params params{companyId, yearId};
        const QString sql = QStringLiteral("select PrdId, sum(Qty) from OpStk where NewId = ? and OldId = ? "
                                           "and PrdId in ") +
                            inList(prdIds.mid(at, kProductsChunk), params) +
                            QStringLiteral(" group by PrdId");
        QSqlQuery q = db::exec(cn, sql, params);
        while (q.next())
            out.insert(q.value(0).toLongLong(), q.value(1).toDouble());
    }
    return out;
}

// For each of many products, by its place in `slots`, the sums of SF2.Qty of each list of kinds
// (`kindLists.size()` to a product, in one block), dated on or after `from` and before `until`
// (ISO texts), as journalSum gives them one by one; `moved` marks the products with a line.
void journalSumsInScan(const QSqlDatabase& cn, const IdSlots& slots, const QList<QList<int>>& kindLists,
                       const QString& from, const QString& until, int companyId, int yearId,
                       std::vector<double>& sums, std::vector<char>& moved)
{
    // Their lines are a large share of the year, so the lines are read in the order they were
    // saved (a scan) and each header found by its key, the next one on the same page; every page
    // is read once. By the product index the headers come in no order, a page read for nearly
    // every line on a year larger than the cache. The plan is fixed (NOT INDEXED, CROSS JOIN),
    // whatever statistics the file has. Each line's kind is sorted into the lists here, by table.
    QList<KindSet> sets;
    for (const QList<int>& kinds : kindLists)
        sets << KindSet(kinds);
    const qsizetype width = kindLists.size();
    sums.assign(size_t(slots.size() * width), 0.0);
    moved.assign(size_t(slots.size()), 0);
    db::RowReader q(cn,
                    QStringLiteral("select SF2.PrdId, SF1.DocId, SF2.Qty from SF2 not indexed cross join "
                                   "SF1 on SF1.SF1Id = SF2.SF1Id where SF1.NewId = ? and SF1.OldId = ? "
                                   "and SF1.DocDate >= ? and SF1.DocDate < ?"),
                    {companyId, yearId, from, until});
    while (q.next()) {
        const qsizetype slot = slots.slot(q.integer(0));
        if (slot < 0)
            continue;
        moved[size_t(slot)] = 1;
        if (q.isNull(1))
            continue; // a line without a kind is in no list
        const int docId = int(q.integer(1));
        const double qty = q.real(2);
        double* block = sums.data() + slot * width;
        for (qsizetype i = 0; i < width; ++i)
            if (sets[i].has(docId))
                block[i] += qty;
    }
}

// For each product with lines, the sums of SF2.Qty of each list of kinds, dated on or after
// `from` and before `until` (ISO texts), as journalSum gives them one by one.
QHash<qint64, QList<double>> journalSums(const QSqlDatabase& cn, const QList<qint64>& prdIds,
                                         const QList<QList<int>>& kindLists, const QString& from,
                                         const QString& until, int companyId, int yearId)
{
    QHash<qint64, QList<double>> out;
    if (prdIds.size() > kProductsChunk) {
        // Many products: one scan of the year's lines.
        const IdSlots slots(prdIds);
        const qsizetype width = kindLists.size();
        std::vector<double> sums;
        std::vector<char> moved;
        journalSumsInScan(cn, slots, kindLists, from, until, companyId, yearId, sums, moved);
        out.reserve(slots.size());
        for (qsizetype slot = 0; slot < slots.size(); ++slot)
            if (moved[size_t(slot)])
                out.insert(slots.id(slot),
                           QList<double>(sums.cbegin() + slot * width, sums.cbegin() + (slot + 1) * width));
        return out;
    }
    for (qsizetype at = 0; at < prdIds.size(); at += kProductsChunk) {
        db::Params params;
        QString sql = QStringLiteral("select SF2.PrdId");
        for (const QList<int>& kinds : kindLists)
            sql += QStringLiteral(", sum(case when SF1.DocId in ") + inList(kinds, params) +
                   QStringLiteral(" then SF2.Qty end)");
        sql += QStringLiteral(" from SF2 cross join SF1 on SF1.SF1Id = SF2.SF1Id where SF2.PrdId in ") +
               inList(prdIds.mid(at, kProductsChunk), params) +
               QStringLiteral(" and SF1.NewId = ? and SF1.OldId = ? and SF1.DocDate >= ? and SF1.DocDate < ? "
                              "group by SF2.PrdId");
        params << companyId << yearId << from << until;
        QSqlQuery q = db::exec(cn, sql, params);
        while (q.next()) {
            QList<double>& sums = out[q.value(0).toLongLong()];
            for (int i = 0; i < kindLists.size(); ++i)
                sums << q.value(i + 1).toDouble(); // Null (no line of the kinds) reads 0
        }
    }
    return out;
}

} // namespace

QList<int> MovementClassDocIds(const QString& cls)
{
    const QString c = cls.trimmed().toUpper();
    if (c == QLatin1String("REC"))
        return kRec;
    if (c == QLatin1String("ISS"))
        return kIss;
    if (c == QLatin1String("PRT"))
        return kPrt;
    if (c == QLatin1String("SRT"))
        return kSrt;
    if (c == QLatin1String("SAL"))
        return kSal;
    if (c == QLatin1String("PUR"))
        return kPur;
    if (c == QLatin1String("DC"))
        return kDc;
    if (c == QLatin1String("GRN"))
        return kGrn;
    if (c == QLatin1String("PDN"))
        return kPdn;
    if (c == QLatin1String("EXC"))
        return kExc;
    if (c == QLatin1String("SHT"))
        return kSht;
    return {};
}

KindSet::KindSet(const QList<int>& kinds)
{
    for (int k : kinds) {
        if (k >= 0 && k < 65536) {
            if (k >= int(m_table.size()))
                m_table.resize(size_t(k) + 1, 0);
            m_table[size_t(k)] = 1;
        } else {
            m_others << k;
        }
    }
}

const QList<int>& StockReceiptKinds()
{
    static const QList<int> kinds = kRec + QList<int>{223, 225, 229};
    return kinds;
}

const QList<int>& StockIssueKinds()
{
    static const QList<int> kinds = kIss + QList<int>{210, 222, 224, 228};
    return kinds;
}

double GetProductStock(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                       const QString& kind, int companyId, int yearId)
{
    return stock(fromDate, toDate, Level::Product, prdId, cn, kind, companyId, yearId,
                 QStringLiteral("(Get open/close stock) "));
}

namespace {

// Where the lines a stock of `kind` counts end (ISO, the first day left out): the start of the
// from date for "OP", the day after the to date for "CL" (either in any case); another kind is
// refused.
QString stockUntil(const QDate& fromDate, const QDate& toDate, const QString& kind)
{
    const QString k = kind.trimmed().toUpper();
    if (k == QLatin1String("OP"))
        return iso(fromDate);
    if (k == QLatin1String("CL"))
        return dayAfter(toDate);
    throw badArgument(QStringLiteral("Stock kind must be OP or CL, not '") + kind + u'\'');
}

// Whether the stock is the opening stock alone: "OP" on the year's first day.
bool openingAlone(const QDate& fromDate, const QString& kind)
{
    return fromDate == g().dtYearFrom && kind.trimmed().toUpper() == QLatin1String("OP");
}

// GetProductStock of each of many products by its place in `slots`, 0 for a product without
// opening stock or lines in the range; `present` marks those with either. "OP" on the year's first
// day is the opening stock alone.
void productsStockInScan(const QDate& fromDate, const QDate& toDate, const IdSlots& slots,
                         const QSqlDatabase& cn, const QString& kind, int companyId, int yearId,
                         std::vector<double>& stock, std::vector<char>& present)
{
    const QDate yearFrom = g().dtYearFrom;
    const QString until = stockUntil(fromDate, toDate, kind);
    openingStocksInScan(cn, slots, companyId, yearId, stock, present);
    if (openingAlone(fromDate, kind))
        return;
    std::vector<double> sums;
    std::vector<char> moved;
    journalSumsInScan(cn, slots, {StockReceiptKinds(), StockIssueKinds()}, iso(yearFrom), until, companyId,
                      yearId, sums, moved);
    for (size_t slot = 0; slot < moved.size(); ++slot)
        if (moved[slot]) {
            // The same sum as GetProductStock's, in its order.
            stock[slot] = stock[slot] + sums[2 * slot] - sums[2 * slot + 1];
            present[slot] = 1;
        }
}

} // namespace

QHash<qint64, double> GetProductsStock(const QDate& fromDate, const QDate& toDate,
                                       const QList<qint64>& prdIds, const QSqlDatabase& cn,
                                       const QString& kind, int companyId, int yearId)
{
    try {
        if (prdIds.size() > kProductsChunk) {
            const IdSlots slots(prdIds);
            std::vector<double> stock;
            std::vector<char> present;
            productsStockInScan(fromDate, toDate, slots, cn, kind, companyId, yearId, stock, present);
            QHash<qint64, double> out;
            out.reserve(slots.size());
            for (qsizetype slot = 0; slot < slots.size(); ++slot)
                if (present[size_t(slot)])
                    out.insert(slots.id(slot), stock[size_t(slot)]);
            return out;
        }
        const QDate yearFrom = g().dtYearFrom;
        const QString until = stockUntil(fromDate, toDate, kind);
        QHash<qint64, double> out = openingStocks(cn, prdIds, companyId, yearId);
        if (openingAlone(fromDate, kind))
            return out;
        const QHash<qint64, QList<double>> sums = journalSums(
            cn, prdIds, {StockReceiptKinds(), StockIssueKinds()}, iso(yearFrom), until, companyId, yearId);
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            // The same sum as GetProductStock's, in its order.
            const double opening = out.value(it.key());
            out.insert(it.key(), opening + it.value().at(0) - it.value().at(1));
        }
        return out;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(Get open/close stock) "), e);
        throw;
    }
}

std::vector<double> GetProductsStockBySlot(const QDate& fromDate, const QDate& toDate,
                                           const IdSlots& products, const QSqlDatabase& cn,
                                           const QString& kind, int companyId, int yearId)
{
    if (products.size() <= kProductsChunk) {
        const QHash<qint64, double> byId =
            GetProductsStock(fromDate, toDate, products.ids(), cn, kind, companyId, yearId);
        std::vector<double> out(size_t(products.size()), 0.0);
        for (qsizetype slot = 0; slot < products.size(); ++slot)
            out[size_t(slot)] = byId.value(products.id(slot));
        return out;
    }
    try {
        std::vector<double> stock;
        std::vector<char> present;
        productsStockInScan(fromDate, toDate, products, cn, kind, companyId, yearId, stock, present);
        return stock;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachNoticeBox(QStringLiteral("(Get open/close stock) "), e);
        throw;
    }
}

QHash<qint64, double> GetProductsMovementQty(const QDate& fromDate, const QDate& toDate,
                                             const QList<qint64>& prdIds, const QSqlDatabase& cn,
                                             const QString& cls, int companyId, int yearId)
{
    const QList<int> kinds = MovementClassDocIds(cls);
    if (kinds.isEmpty())
        throw badArgument(QStringLiteral("Unknown movement class '") + cls + u'\'');
    QHash<qint64, double> out;
    const QHash<qint64, QList<double>> sums =
        journalSums(cn, prdIds, {kinds}, iso(fromDate), dayAfter(toDate), companyId, yearId);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        out.insert(it.key(), it.value().at(0));
    return out;
}

double GetGroupStock(const QDate& fromDate, const QDate& toDate, qint64 prdGrpId, const QSqlDatabase& cn,
                     const QString& kind, int companyId, int yearId)
{
    return stock(fromDate, toDate, Level::Group, prdGrpId, cn, kind, companyId, yearId,
                 QStringLiteral("(Get product sub group Op Stk) "));
}

double GetMainGroupStock(const QDate& fromDate, const QDate& toDate, qint64 prdGrpMnId,
                         const QSqlDatabase& cn, const QString& kind, int companyId, int yearId)
{
    return stock(fromDate, toDate, Level::MainGroup, prdGrpMnId, cn, kind, companyId, yearId,
                 QStringLiteral("(Get prod main Grp Op Stk) "));
}

double GetProductMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                             const QString& cls, int companyId, int yearId)
{
    const QList<int> kinds = MovementClassDocIds(cls);
    if (kinds.isEmpty())
        throw badArgument(QStringLiteral("Unknown movement class '") + cls + u'\'');
    return movement(fromDate, toDate, Level::Product, prdId, cn, kinds, companyId, yearId);
}

double GetGroupMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdGrpId,
                           const QSqlDatabase& cn, const QString& cls, int companyId, int yearId)
{
    return groupMovement(fromDate, toDate, Level::Group, prdGrpId, cn, cls, companyId, yearId);
}

double GetMainGroupMovementQty(const QDate& fromDate, const QDate& toDate, qint64 prdGrpMnId,
                               const QSqlDatabase& cn, const QString& cls, int companyId, int yearId)
{
    return groupMovement(fromDate, toDate, Level::MainGroup, prdGrpMnId, cn, cls, companyId, yearId);
}

double GetProductQtyByDocType(const QDate& fromDate, const QDate& toDate, qint64 prdId,
                              const QSqlDatabase& cn, const QString& cls, int companyId, int yearId,
                              const QString& typeList)
{
    QList<int> kinds;
    const QStringList codes = LookupSql::parseCodeList(typeList);
    if (!codes.isEmpty()) {
        db::Params params;
        const QString sql = QStringLiteral("select DocId from DocIdDef where upper(trim(DocType)) in ") +
                            inList(codes, params) + QStringLiteral(" order by DocId");
        QSqlQuery q = db::exec(g().cnSet1, sql, params);
        while (q.next())
            kinds << q.value(0).toInt();
    }
    if (kinds.isEmpty()) {
        // The class is compared exactly here: "pdn" is no class.
        if (cls == QLatin1String("PDN"))
            kinds = kPdn;
        else if (cls == QLatin1String("EXC"))
            kinds = kExc;
        else if (cls == QLatin1String("SHT"))
            kinds = kSht;
        else
            return 0.0;
    }
    return movement(fromDate, toDate, Level::Product, prdId, cn, kinds, companyId, yearId);
}

double GetPhysicalStockQty(const QDate& fromDate, const QDate& toDate, qint64 prdId, const QSqlDatabase& cn,
                           const QString& kind, int companyId, int yearId)
{
    return sumOf(
        cn,
        QStringLiteral("select sum(Qty) from PhysStk where PrdId = ? and DocId = 198 and DocDate >= ? "
                       "and DocDate < ? and NewId = ? and OldId = ?"),
        {prdId, iso(toDate), dayAfter(toDate), g().intCompId, g().intYearId});
}

bool AccountHasEntries(qint64 actId, int companyId, int yearId, const QSqlDatabase& cn)
{
    if (db::exists(cn, QStringLiteral("select 1 from OpBal where NewId = ? and OldId = ? and ActId = ?"),
                   {companyId, yearId, actId}))
        return true;
    if (db::exists(cn, QStringLiteral("select 1 from File1 where NewId = ? and OldId = ? and ActId = ?"),
                   {companyId, yearId, actId}))
        return true;
    return db::exists(cn,
                      QStringLiteral("select 1 from File2 join File1 on File1.File1Id = File2.File1Id "
                                     "where File1.NewId = ? and File1.OldId = ? and File2.ActId = ?"),
                      {companyId, yearId, actId});
}

int CurrentTaxPickUp()
{
    if (!g().cnSys.isOpen())
        return g().intTaxPickUp;
    return CompanySettings::current().numeric(CompanySettings::TaxPickUp);
}

double GetDocNetAmount(qint64 spId, const QSqlDatabase& cn, TaxReading reading)
{
    try {
        const BillFigures::Amounts amounts = BillFigures::read(cn, spId);
        const bool inside = reading == TaxReading::Record ? InclusiveTax::holds(amounts.taxIncl)
                                                          : reading == TaxReading::Inside;
        return BillFigures::net(amounts, inside);
    } catch (db::DbError& e) {
        e.attachBox(db::ErrorBox{db::ErrorBox::Icon::Information, QStringLiteral("Information Message"),
                                 QStringLiteral("Calculate Net Amount") + QString::number(e.number()) + u' ' +
                                     e.description()});
        throw;
    }
}

} // namespace LibRG
