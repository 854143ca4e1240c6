// The rows a merged document keeps beside its lines: a company merged into an empty year shows
// the same batch stock, RG23D entry figures, quantity break-ups and extra field values as the
// source, keys translated (documents, lines, stock journal, products, fields, entries); a sale's
// movement on an entry whose receipt is not merged keeps its line without the entry and is
// logged; a second run adds nothing.
#include "MdlExumRateTmp.h"
#include "MergeFixture.h"
#include "MergeTransactions.h"
#include "RgEntryBalance.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

class TstMergeLineRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyCompanyShowsTheSame();
    void openCompanysOwnFound();
};

namespace {

// A batch or register movement of the source (company 9, year 5) in godown 1 at location 1.
void mergeLineRowsMovement(TestData::Year& y, qint64 entry, int docId, qint64 spId, qint64 spDetId,
                           const QString& date, double qty)
{
    y.row("PrdEntDet", "PrdEntDetId", 0,
          {{"PrdEntId", entry},
           {"NewId", 9},
           {"OldId", 5},
           {"GdnId", 1},
           {"LocId", 1},
           {"DocId", docId},
           {"SpId", spId},
           {"SpDetId", spDetId},
           {"DocDate", date},
           {"PrdQty", qty},
           {"BasQty", qty},
           {"UnitId", 1},
           {"PrdRate", 4}});
}

// The source's purchase P/1 of 10 Apr 2026 (2, line 3): 20 of rice from Mohan's Suppliers at 4.
void mergeLineRowsPurchase(TestData::Year& y)
{
    y.document(TestData::Doc(8, "P", 1)
                   .id(2)
                   .date("2026-04-10")
                   .party(32)
                   .set("UpStk", "1")
                   .line(TestData::Line(10, 20).id(3).rate(4).unit(1)));
}

// The source of the fixture's sale A/1 (line 1 rice 10, line 2 wheat 2) with: rice batch "P/1"
// bought on P/1 (20), of which the sale draws 10; wheat entry 14 carried in from the year before
// (5), of which the sale draws 2; the excise purchase E/1 filling RG entry 5 page 2 with 30 of rice
// and the excise invoice X/1 issuing 12 of it; break-ups on both lines of the sale (the wheat's
// named by its serial number only) and the sale's vehicle number, beside an order's value under
// the same key.
void mergeLineRowsSource(MergeFixture& f)
{
    f.sourceSale();
    TestData::Year y(f.p.sourceYear, 9, 5);
    mergeLineRowsPurchase(y);
    y.document(TestData::Doc(174, "", 14)
                   .id(3)
                   .date("2026-04-01")
                   .set("UpStk", "1")
                   .line(TestData::Line(11, 5).id(4).rate(20).unit(1)));
    y.document(
        TestData::Doc(1, "E", 1)
            .id(4)
            .date("2026-04-15")
            .party(32)
            .set("UpStk", "1")
            .line(TestData::Line(10, 30).id(5).rate(4).unit(1).set("RgEntNo", "5").set("RgPgNo", "2")));
    y.document(
        TestData::Doc(2, "X", 1)
            .id(5)
            .date("2026-05-10")
            .party(31)
            .set("UpStk", "1")
            .line(TestData::Line(10, 12).id(6).rate(5).unit(1).set("RgEntNo", "5").set("RgPgNo", "2")));
    y.row("PrdEnt", "PrdEntId", 1, {{"NewId", 9}, {"PrdId", 10}, {"RgEntNo", "P/1"}, {"PrdExt3", "4"}});
    y.row("PrdEnt", "PrdEntId", 2, {{"NewId", 9}, {"OldId", 5}, {"PrdId", 11}, {"RgEntNo", "14"}});
    y.row("PrdEnt", "PrdEntId", 3,
          {{"NewId", 9}, {"OldId", 5}, {"PrdId", 10}, {"RgEntNo", "5"}, {"RgPgNo", "2"}});
    mergeLineRowsMovement(y, 1, 8, 2, 3, "2026-04-10", 20);
    mergeLineRowsMovement(y, 1, 7, 1, 1, "2026-05-02", 10);
    mergeLineRowsMovement(y, 2, 174, 3, 4, "2026-04-01", 5);
    mergeLineRowsMovement(y, 2, 7, 1, 2, "2026-05-02", 2);
    mergeLineRowsMovement(y, 3, 1, 4, 5, "2026-04-15", 30);
    mergeLineRowsMovement(y, 3, 2, 5, 6, "2026-05-10", 12);
    for (const auto& [spDetId, srNo, qty1, qty2, extra] :
         QList<std::tuple<int, int, double, double, int>>{{1, 4, 2, 5, 1}, {1, 4, 3, 0, 1}, {0, 9, 1, 2, 0}})
        y.row("SPDetQty", "SpDetQtyId", 0,
              {{"SpDetId", spDetId},
               {"SpId", 1},
               {"SrNo", srNo},
               {"Qty1", qty1},
               {"Qty2", qty2},
               {"PrdId", srNo == 4 ? 10 : 11},
               {"Extra", extra}});
    TestData::Masters(f.p.masters.source, 9)
        .row("SPFldMst", "SPFldId", 3,
             {{"SPFldNewId", 9}, {"SPFldDocType", " "}, {"SPFldDocId", 7}, {"SPFldName", "Vehicle No"}});
    y.row("SPFldDet", "SPFldDetId", 0,
          {{"SPId", 1}, {"SPFldId", 3}, {"SPFldVal", "MH-12 AB 1234"}, {"SPFldDocType", " "}});
    y.row("SPFldDet", "SPFldDetId", 0,
          {{"SPId", 1}, {"SPFldId", 3}, {"SPFldVal", "order"}, {"SPFldDocType", "O"}});
}

QList<MergeTransactions::Kind> mergeLineRowsKinds()
{
    using K = MergeTransactions::Kind;
    return {K::DeliveryChallan, K::Grn, K::Sale, K::SaleReturn, K::Purchase, K::PurchaseReturn, K::Quotation};
}

int mergeLineRowsCount(const QSqlDatabase& y, const char* table)
{
    return db::scalar(y, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

} // namespace

void TstMergeLineRows::emptyCompanyShowsTheSame()
{
    TestDb t;
    MergeFixture f(t);
    mergeLineRowsSource(f);
    const MergeTransactions::Outcome out = MergeTransactions::run(f.p, mergeLineRowsKinds());
    QVERIFY(!out.failed);
    QVERIFY2(out.lines.contains("kind 7 A/1 of 02-05-2026 line 2 merged without its entry 14: the entry's "
                                "receipt is not merged"),
             qPrintable(out.lines.join('\n')));
    const QSqlDatabase& y = f.p.cn.cnYear;
    // Sales come first: A/1 (1, lines 1 and 2) and X/1 (2, line 3); then the purchases P/1 (3, line
    // 4) and E/1 (4, line 5). The carried-in document is no kind the merge copies.
    QCOMPARE(TestData::rowsText(y,
                                "SELECT PrdEntId, NewId, PrdId, RgEntNo, coalesce(RgPgNo, ''), PrdExt3 FROM "
                                "PrdEnt ORDER BY PrdEntId"),
             QStringLiteral("1|1|5|P/1||4;2|1|5|5|2|"));
    QCOMPARE(TestData::rowsText(y,
                                "SELECT PrdEntId, NewId, OldId, DocId, SpId, SpDetId, SF1Id, SF2Id, DocDate, "
                                "DocPref, DocNo, PrdQty, UnitId FROM PrdEntDet ORDER BY PrdEntDetId"),
             QStringLiteral("1|1|2|7|1|1|1|1|2026-05-02|A|1|10|1;"
                            "2|1|2|2|2|3|2|3|2026-05-10|X|1|12|1;"
                            "1|1|2|8|3|4|3|4|2026-04-10|P|1|20|1;"
                            "2|1|2|1|4|5|4|5|2026-04-15|E|1|30|1"));
    // The wheat line stays, its entry left out.
    QCOMPARE(TestData::rowsText(y, "SELECT SrNo, PrdId, Qty FROM SPDet WHERE SpId = 1 ORDER BY SrNo"),
             QStringLiteral("1|5|10;2|6|2"));

    // The batch's stock and the RG23D entry's figures are the source's.
    const QDate yearEnd(2027, 3, 31);
    using namespace MdlExumRateTmp;
    for (const int part : {Receipts, Issues})
        QCOMPARE(GetBatchBalance(y, part, 1, 2, 1, yearEnd, 0, 0, "CL"),
                 GetBatchBalance(f.p.sourceYear, part, 9, 5, 1, yearEnd, 0, 0, "CL"));
    QCOMPARE(GetBatchBalance(y, Receipts, 1, 2, 1, yearEnd, 0, 0, "CL") -
                 GetBatchBalance(y, Issues, 1, 2, 1, yearEnd, 0, 0, "CL"),
             10.0);
    for (const int part : {2, 3})
        QCOMPARE(RGMods::GetRGEntryBalance(y, part, 2, yearEnd, "Cl"),
                 RGMods::GetRGEntryBalance(f.p.sourceYear, part, 3, yearEnd, "Cl"));
    QCOMPARE(RGMods::RGEntryRemaining(y, 2, yearEnd, "Cl"), 18.0);

    // The break-ups follow their lines' new keys and serial numbers.
    QCOMPARE(TestData::rowsText(y,
                                "SELECT SpId, SpDetId, SrNo, Qty1, Qty2, PrdId, Extra FROM SPDetQty ORDER BY "
                                "SpDetQtyId"),
             QStringLiteral("1|1|1|2|5|5|1;1|1|1|3|0|5|1;1|2|2|1|2|6|0"));
    // The field came along to the open company; the order's value did not.
    QCOMPARE(TestData::rowsText(f.p.masters.dest,
                                "SELECT SPFldId, SPFldNewId, SPFldDocId, SPFldName FROM SPFldMst"),
             QStringLiteral("1|1|7|Vehicle No"));
    QCOMPARE(TestData::rowsText(y, "SELECT SPId, SPFldId, SPFldVal, SPFldDocType FROM SPFldDet"),
             QStringLiteral("1|1|MH-12 AB 1234| "));

    // A second run adds nothing.
    const MergeTransactions::Outcome again = MergeTransactions::run(f.p, mergeLineRowsKinds());
    QVERIFY(!again.failed);
    for (const auto& [table, rows] :
         QList<QPair<const char*, int>>{{"PrdEnt", 2}, {"PrdEntDet", 4}, {"SPDetQty", 3}, {"SPFldDet", 1}})
        QCOMPARE(mergeLineRowsCount(y, table), rows);
    QCOMPARE(mergeLineRowsCount(f.p.masters.dest, "SPFldMst"), 1);
}

// A delivery challan drawing on rice batch "P/1", which the open year already holds from an earlier
// run of the purchases, with a break-up and a value of the field the open company already has
// (its name in other case and blanks): nothing is added but the rows of the challan.
void TstMergeLineRows::openCompanysOwnFound()
{
    TestDb t;
    MergeFixture f(t);
    TestData::Year y(f.p.sourceYear, 9, 5);
    mergeLineRowsPurchase(y);
    y.document(TestData::Doc(10, "D", 1)
                   .id(6)
                   .date("2026-05-03")
                   .party(31)
                   .set("UpStk", "1")
                   .line(TestData::Line(10, 4).id(7).srNo(3).rate(5).unit(1)));
    y.row("PrdEnt", "PrdEntId", 1, {{"NewId", 9}, {"PrdId", 10}, {"RgEntNo", "P/1"}});
    mergeLineRowsMovement(y, 1, 8, 2, 3, "2026-04-10", 20);
    mergeLineRowsMovement(y, 1, 10, 6, 7, "2026-05-03", 4);
    y.row("SPDetQty", "SpDetQtyId", 0,
          {{"SpDetId", 7}, {"SpId", 6}, {"SrNo", 3}, {"Qty1", 4}, {"PrdId", 10}});
    TestData::Masters(f.p.masters.source, 9)
        .row("SPFldMst", "SPFldId", 3, {{"SPFldNewId", 9}, {"SPFldDocId", 10}, {"SPFldName", "Vehicle No"}});
    y.row("SPFldDet", "SPFldDetId", 0,
          {{"SPId", 6}, {"SPFldId", 3}, {"SPFldVal", "KA-01"}, {"SPFldDocType", " "}});
    TestData::Masters(f.p.masters.dest, 1)
        .row("SPFldMst", "SPFldId", 8, {{"SPFldNewId", 1}, {"SPFldDocId", 7}, {"SPFldName", "VEHICLE NO"}})
        .row("SPFldMst", "SPFldId", 9,
             {{"SPFldNewId", 1}, {"SPFldDocId", 10}, {"SPFldName", " vehicle no "}});
    using K = MergeTransactions::Kind;
    QVERIFY(!MergeTransactions::run(f.p, {K::Purchase}).failed);
    const QSqlDatabase& d = f.p.cn.cnYear;
    QCOMPARE(TestData::rowsText(d, "SELECT PrdEntId, PrdId, RgEntNo FROM PrdEnt"), QStringLiteral("1|5|P/1"));

    const MergeTransactions::Outcome out = MergeTransactions::run(f.p, {K::DeliveryChallan});
    QVERIFY(!out.failed);
    QCOMPARE(out.lines.first(), QStringLiteral("Delivery Challan Merged : 1"));
    QCOMPARE(TestData::rowsText(d, "SELECT PrdEntId FROM PrdEnt"), QStringLiteral("1"));
    QCOMPARE(TestData::rowsText(d,
                                "SELECT PrdEntId, DocId, SpId, SpDetId, SF1Id, SF2Id, PrdQty FROM PrdEntDet "
                                "ORDER BY PrdEntDetId"),
             QStringLiteral("1|8|1|1|1|1|20;1|10|2|2|2|2|4"));
    QCOMPARE(TestData::rowsText(d, "SELECT SpId, SpDetId, SrNo, Qty1, PrdId FROM SPDetQty"),
             QStringLiteral("2|2|1|4|5"));
    QCOMPARE(mergeLineRowsCount(f.p.masters.dest, "SPFldMst"), 2);
    QCOMPARE(TestData::rowsText(d, "SELECT SPId, SPFldId, SPFldVal FROM SPFldDet"),
             QStringLiteral("2|9|KA-01"));
    using namespace MdlExumRateTmp;
    QCOMPARE(GetBatchBalance(d, Receipts, 1, 2, 1, QDate(2027, 3, 31), 0, 0, "CL") -
                 GetBatchBalance(d, Issues, 1, 2, 1, QDate(2027, 3, 31), 0, 0, "CL"),
             16.0);
}

ZENTAVO_TEST_MAIN(TstMergeLineRows)
#include "tst_mergelinerows.moc"
