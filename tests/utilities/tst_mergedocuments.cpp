// The documents of a merge: a bill posted as a saved one is (the party's amount against its sales
// account and the charges' own accounts, with its stock and links, the amount on account
// bill-wise), lines numbered afresh, the source's stock flag kept for bills and not for challans,
// the bill's challan pointed to its merged counterpart and back, documents already present or
// outside the open year passed over, a document naming a master the source lacks logged and not
// merged, a failure rolling its kind back whole, and quotations with their terms; a line's challan
// link pointed to the merged challan, every key column of the year's schema named by the merge's
// table of key columns, and a bill's unsettled tax reading settled from its own figures.
#include "ChallanStock.h"
#include "CompanySettings.h"
#include "LibRG.h"
#include "MergeDocuments.h"
#include "MergeFixture.h"
#include "MergeKeys.h"
#include "MergeTransactions.h"
#include "RecalcSetup.h"
#include "Reprocess.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QTest>

class TstMergeDocuments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void billPosted_data();
    void billPosted();
    void lessOtherDeducted_data();
    void lessOtherDeducted();
    void purchaseSides_data();
    void purchaseSides();
    void passedOver_data();
    void passedOver();
    void stockFlag();
    void challanAndBillLinked();
    void typedBesideChallanMovesStock();
    void challanMergedAfterItsBill_data();
    void challanMergedAfterItsBill();
    void keyTableNamesEveryKeyColumn_data();
    void keyTableNamesEveryKeyColumn();
    void headerKeysMapped_data();
    void headerKeysMapped();
    void taxReadingSettled_data();
    void taxReadingSettled();
    void missingMasterLogged();
    void failureRollsBack();
    void quotations_data();
    void quotations();
};

namespace {

MergeMasters::StepResult mergeDocumentsSales(const MergeFixture& f)
{
    return MergeDocuments::documents(f.p, "Sales Invoice", MergeYear::kindsOfClass(f.p.catalogue, "SALE"),
                                     MergeDocuments::Class::Sale);
}

// The source's challan D/4 of 3 Rice and its bill A/9 holding the challan's line (linked to it) and
// 2 Wheat typed beside it, saved with the stock switch ticked as the bill forms leave it.
void mergeDocumentsChallanAndBill(const MergeFixture& f)
{
    TestData::Year y(f.p.sourceYear, 9, 5);
    y.document(TestData::Doc(10, "D", 4)
                   .id(20)
                   .date("2026-05-01")
                   .party(31)
                   .set("LinkId", 21)
                   .line(TestData::Line(10, 3).rate(5).unit(1)));
    y.document(TestData::Doc(7, "A", 9)
                   .id(21)
                   .date("2026-05-03")
                   .party(31)
                   .set("DCGRN", 20)
                   .set("UpStk", "2")
                   .line(TestData::Line(10, 3).rate(5).unit(1).set("LnkTrnId", 20))
                   .line(TestData::Line(11, 2).rate(25).unit(1)));
}

} // namespace

void TstMergeDocuments::billPosted_data()
{
    QTest::addColumn<bool>("definitions");
    QTest::addColumn<QString>("lines");
    QTest::newRow("no posting definition") << false << "|2|6|2|94.5";
    QTest::newRow("discount and tax accounts") << true << "|2|6|2|100;6|50|10|1|10;7|51|8|2|4.5";
}

void TstMergeDocuments::billPosted()
{
    QFETCH(bool, definitions);
    QFETCH(QString, lines);
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    TestData::Masters(f.p.masters.dest, 1).account(50, "Discount Allowed", 10).account(51, "VAT Payable", 8);
    if (definitions)
        postingDefinition(f.p.cn.cnSet, 7, "2026-04-01", {{1, 50}, {2, 51}});

    const MergeMasters::StepResult r = mergeDocumentsSales(f);
    QCOMPARE(r.logLine, QStringLiteral("Sales Invoice Merged : 1"));
    QVERIFY(r.notes.isEmpty());
    const QSqlDatabase& y = f.p.cn.cnYear;
    // Wheat came along under the open company's next product key; lines numbered afresh.
    QCOMPARE(
        TestData::rowsText(y, "SELECT s.NewId, s.OldId, s.DocId, s.DocPref, s.DocNo, s.DocDate, s.Act1Id, "
                              "s.Grp1Id, s.File1Id, d.SrNo, d.PrdId, d.UnitId, d.Qty, d.Rate FROM SP s JOIN "
                              "SPDet d ON d.SpId = s.SPId ORDER BY d.SrNo"),
        QStringLiteral("1|2|7|A|1|2026-05-02|31|4|1|1|5|1|10|5;1|2|7|A|1|2026-05-02|31|4|1|2|6|1|2|25"));
    QCOMPARE(TestData::rowsText(y, "SELECT ActId, GrpId, ActEffect, DocAmt FROM File1"),
             QStringLiteral("31|4|1|94.5"));
    QCOMPARE(TestData::rowsText(y, "SELECT ChqNo, ActId, GrpId, ActEffect, Amt FROM File2 ORDER BY File2Id"),
             lines);
    QCOMPARE(TestData::rowsText(y,
                                "SELECT f.DocId, f.PartyId, l.SrNo, l.PrdId, l.Qty FROM SF1 f JOIN SF2 l ON "
                                "l.SF1Id = f.SF1Id ORDER BY l.SrNo"),
             QStringLiteral("7|31|1|5|10;7|31|2|6|2"));
    QCOMPARE(
        TestData::rowsText(y, "SELECT MdlId, MdlFrTrnId, EngnId, EngnFrTrnId, EngnDat FROM MdlsDefM ORDER BY "
                              "MdlDefMId"),
        QStringLiteral("2|1|1|1|T1_2.sdb;2|1|2|1|T1_2.sdb"));
    QCOMPARE(
        TestData::rowsText(y, "SELECT ActId, DocId, DocPref, DocNo, ActEffect, DocAmt, File1Id FROM AgA1"),
        QStringLiteral("31|7|A|1|1|94.5|1"));
}

void TstMergeDocuments::lessOtherDeducted_data()
{
    QTest::addColumn<double>("addOther");
    QTest::addColumn<double>("lessOther");
    QTest::addColumn<double>("amount");
    // The bill's rounding of 0.25 is part of its net, and so of what the party owes.
    QTest::newRow("the fixture's sale") << 0.0 << 0.0 << 94.75;
    QTest::newRow("less other 4.50") << 0.0 << 4.5 << 90.25;
    QTest::newRow("add other 3, less other 3") << 3.0 << 3.0 << 94.75;
}

void TstMergeDocuments::lessOtherDeducted()
{
    QFETCH(double, addOther);
    QFETCH(double, lessOther);
    QFETCH(double, amount);
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    db::exec(f.p.sourceYear, "UPDATE SP SET AddOthVal = ?, LessOthVal = ?, RoundUp = 0.25",
             {addOther, lessOther});
    QCOMPARE(mergeDocumentsSales(f).added, 1);
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT DocAmt FROM File1").toDouble(), amount);
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT DocAmt FROM AgA1").toDouble(), amount);
}

void TstMergeDocuments::purchaseSides_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cls");
    QTest::addColumn<QString>("posted");
    QTest::newRow("purchase: the party in credit")
        << 8 << int(MergeDocuments::Class::Purchase) << "31|2|3|7|1|8";
    QTest::newRow("purchase return: the party in debit")
        << 12 << int(MergeDocuments::Class::PurchaseReturn) << "31|1|3|7|2|8";
}

void TstMergeDocuments::purchaseSides()
{
    QFETCH(int, kind);
    QFETCH(int, cls);
    QFETCH(QString, posted);
    TestDb t;
    MergeFixture f(t);
    TestData::Year(f.p.sourceYear, 9, 5)
        .document(
            TestData::Doc(kind, "R", 1).date("2026-06-01").party(31).line(TestData::Line(10, 2).rate(4)));
    QCOMPARE(MergeDocuments::documents(f.p, "Purchase", {kind}, MergeDocuments::Class(cls)).added, 1);
    QCOMPARE(
        TestData::rowsText(f.p.cn.cnYear,
                           "SELECT f.ActId, f.ActEffect, l.ActId, l.GrpId, l.ActEffect, l.Amt FROM File1 f "
                           "JOIN File2 l ON l.File1Id = f.File1Id"),
        posted);
    // The party's bill-wise item stands on its own side.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT ActEffect, DocAmt FROM AgA1"),
             posted.section('|', 1, 1) + QStringLiteral("|8"));
}

void TstMergeDocuments::passedOver_data()
{
    QTest::addColumn<int>("destKind");
    QTest::addColumn<QString>("destPrefix");
    QTest::addColumn<QString>("sourceDate");
    QTest::addColumn<int>("added");
    QTest::newRow("prefix differs in case and blanks") << 7 << " a "
                                                       << "2026-05-02" << 0;
    QTest::newRow("another kind is no match") << 5 << "A"
                                              << "2026-05-02" << 1;
    QTest::newRow("before the open year") << 0 << ""
                                          << "2026-03-31" << 0;
    QTest::newRow("after the open year") << 0 << ""
                                         << "2027-04-01" << 0;
}

void TstMergeDocuments::passedOver()
{
    QFETCH(int, destKind);
    QFETCH(QString, destPrefix);
    QFETCH(QString, sourceDate);
    QFETCH(int, added);
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    db::exec(f.p.sourceYear, "UPDATE SP SET DocDate = ?", {sourceDate});
    if (destKind > 0)
        TestData::Year(f.p.cn.cnYear)
            .document(TestData::Doc(destKind, destPrefix, 1).date("2026-06-01").party(40));
    QCOMPARE(mergeDocumentsSales(f).added, added);
    // A second run finds what the first added.
    QCOMPARE(mergeDocumentsSales(f).logLine, QStringLiteral("Sales Invoice Merged : 0"));
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM File1").toInt(), added);
}

void TstMergeDocuments::stockFlag()
{
    TestDb t;
    MergeFixture f(t);
    f.sourceSale("A", "2");
    TestData::Year(f.p.sourceYear, 9, 5)
        .document(TestData::Doc(10, "D", 1)
                      .date("2026-05-01")
                      .party(31)
                      .set("UpStk", "2")
                      .line(TestData::Line(10, 3).rate(5).unit(1)));
    QCOMPARE(mergeDocumentsSales(f).added, 1);
    QCOMPARE(MergeDocuments::stockDocuments(f.p, "Delivery Challan",
                                            MergeYear::kindsOfClass(f.p.catalogue, "DLCH"))
                 .logLine,
             QStringLiteral("Delivery Challan Merged : 1"));
    // The sale kept out of stock links no journal; the challan moves stock whatever its flag.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT s.DocId, m.EngnId, m.EngnFrTrnId FROM MdlsDefM m JOIN SP s ON "
                                "s.SPId = m.MdlFrTrnId ORDER BY m.MdlDefMId"),
             QStringLiteral("7|1|1;7|2|0;10|2|1"));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT DocId, DocPrefix FROM SF1"), QStringLiteral("10|D"));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT File1Id FROM SP ORDER BY SPId"),
             QStringLiteral("1;0"));
}

void TstMergeDocuments::challanAndBillLinked()
{
    TestDb t;
    MergeFixture f(t);
    TestData::Year y(f.p.sourceYear, 9, 5);
    y.document(TestData::Doc(10, "D", 4)
                   .id(20)
                   .date("2026-05-01")
                   .party(31)
                   .set("LinkId", 21)
                   .line(TestData::Line(10, 3).rate(5).unit(1)));
    y.document(TestData::Doc(7, "A", 9)
                   .id(21)
                   .date("2026-05-03")
                   .party(31)
                   .set("DCGRN", 20)
                   .line(TestData::Line(10, 3).rate(5).unit(1)));
    // A return naming a bill that is not merged points nowhere.
    y.document(TestData::Doc(11, "R", 1)
                   .id(22)
                   .date("2026-05-04")
                   .party(31)
                   .set("LinkId", 99)
                   .line(TestData::Line(10, 1).rate(5).unit(1)));
    TestData::Year(f.p.cn.cnYear).document(TestData::Doc(4, "X", 1).id(7).date("2026-04-02"));
    MergeDocuments::stockDocuments(f.p, "Delivery Challan", MergeYear::kindsOfClass(f.p.catalogue, "DLCH"));
    mergeDocumentsSales(f);
    MergeDocuments::documents(f.p, "Sales Return", MergeYear::kindsOfClass(f.p.catalogue, "SLRT"),
                              MergeDocuments::Class::SaleReturn);
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT SPId, DocId, LinkId, DCGRN FROM SP ORDER BY SPId"),
             QStringLiteral("7|4|0|0;8|10|9|0;9|7|0|8;10|11|0|0"));
    // The return posts its party on the credit side against the sales account.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT f.DocId, f.ActId, f.ActEffect, l.ActId, l.ActEffect, "
                                "l.Amt FROM File1 f JOIN File2 l ON l.File1Id = f.File1Id WHERE "
                                "f.DocId = 11"),
             QStringLiteral("11|31|2|2|1|5"));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT DocId, ActEffect, DocAmt FROM AgA1 ORDER BY AgA1Id"),
             QStringLiteral("7|1|15;11|2|5"));
}

// A bill of the source holding a line its challan brought (linked to it) and a line typed beside it,
// saved with the stock switch ticked as the bill forms leave it: merged, the challan moves its goods
// and the bill the typed line's alone.
void TstMergeDocuments::typedBesideChallanMovesStock()
{
    TestDb t;
    MergeFixture f(t);
    mergeDocumentsChallanAndBill(f);
    MergeDocuments::stockDocuments(f.p, "Delivery Challan", MergeYear::kindsOfClass(f.p.catalogue, "DLCH"));
    mergeDocumentsSales(f);
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT f.DocId, f.DocPrefix, s.SrNo, s.Qty FROM SF2 s JOIN SF1 f "
                                "ON f.SF1Id = s.SF1Id ORDER BY s.SF2Id"),
             QStringLiteral("10|D|1|3;7|A|2|2"));
    // The line names the merged challan, so that every later reading of the bill (the
    // recalculation, the stock rebuild) tells its lines apart as the merge did.
    const qint64 challan = db::scalar(f.p.cn.cnYear, "SELECT SPId FROM SP WHERE DocId = 10").toLongLong();
    const qint64 bill = db::scalar(f.p.cn.cnYear, "SELECT SPId FROM SP WHERE DocId = 7").toLongLong();
    QCOMPARE(
        TestData::rowsText(f.p.cn.cnYear, "SELECT LnkTrnId FROM SPDet WHERE SpId = ? ORDER BY SrNo", {bill}),
        QStringLiteral("%1;0").arg(challan));
    QCOMPARE(Entry::savedLineChallans(f.p.cn.cnYear, bill), QList<qint64>({challan, 0}));
}

// The bill of typedBesideChallanMovesStock merged before its challan: in a run without Delivery
// Challan ticked and the challan in the next, or by the challan's step after the bill's. Whichever
// merges the challan points the bill's challan line to it, as it points the bill's header, so that
// Reprocess of the standard sales invoices moves the typed line's goods (2 of Wheat) and not the
// challan's (the challan's own 3 of Rice). A bill of the open year's own that only shares the
// number is no copy: nothing points to or from it. Each row: whether the challan is merged by a run
// of its own, whether the open year holds a bill A/9 of its own.
void TstMergeDocuments::challanMergedAfterItsBill_data()
{
    QTest::addColumn<bool>("nextRun");
    QTest::addColumn<bool>("ownBill");
    QTest::newRow("Delivery Challan ticked in the next run") << true << false;
    QTest::newRow("the challan's step after the bill's") << false << false;
    QTest::newRow("the open year's own A/9") << true << true;
}

void TstMergeDocuments::challanMergedAfterItsBill()
{
    QFETCH(bool, nextRun);
    QFETCH(bool, ownBill);
    TestDb t;
    MergeFixture f(t);
    if (ownBill)
        TestData::Year(f.p.cn.cnYear)
            .document(
                TestData::Doc(7, "A", 9).date("2026-05-20").party(40).line(TestData::Line(5, 1).rate(5)));
    mergeDocumentsChallanAndBill(f);
    const QSqlDatabase& open = f.p.cn.cnYear;
    const auto stock = [&f, &open] {
        QStringList out;
        for (const qint64 product : {5, 6})
            out << QString::number(
                LibRG::GetProductStock(f.p.ctx.yearFrom, f.p.ctx.yearTo, product, open, "CL", 1, 2));
        return out.join(u'|');
    };
    if (nextRun) {
        QVERIFY(!MergeTransactions::run(f.p, {MergeTransactions::Kind::Sale}).failed);
        // Until its challan comes, the bill moves what it moved in the source: the typed line alone
        // (nothing where the open year's own A/9 kept it out).
        QCOMPARE(stock(), ownBill ? QStringLiteral("0|0") : QStringLiteral("0|-2"));
        // The next press of Ok starts afresh.
        MergeYear::Place next = f.p;
        next.merged.clear();
        QVERIFY(!MergeTransactions::run(next, {MergeTransactions::Kind::DeliveryChallan}).failed);
    } else {
        mergeDocumentsSales(f);
        MergeDocuments::stockDocuments(f.p, "Delivery Challan",
                                       MergeYear::kindsOfClass(f.p.catalogue, "DLCH"));
    }
    const qint64 challan = db::scalar(open, "SELECT SPId FROM SP WHERE DocId = 10").toLongLong();
    const qint64 bill = db::scalar(open, "SELECT SPId FROM SP WHERE DocId = 7").toLongLong();
    if (ownBill) {
        QCOMPARE(TestData::rowsText(open, "SELECT SPId, DCGRN, LinkId FROM SP ORDER BY SPId"),
                 QStringLiteral("1|0|0;2|0|0"));
        QCOMPARE(TestData::rowsText(open, "SELECT LnkTrnId FROM SPDet WHERE SpId = 1"), QStringLiteral("0"));
        return;
    }
    QCOMPARE(TestData::rowsText(open, "SELECT DCGRN FROM SP WHERE SPId = ?", {bill}),
             QString::number(challan));
    QCOMPARE(TestData::rowsText(open, "SELECT LnkTrnId FROM SPDet WHERE SpId = ? ORDER BY SrNo", {bill}),
             QStringLiteral("%1;0").arg(challan));
    QCOMPARE(TestData::rowsText(open, "SELECT LinkId FROM SP WHERE SPId = ?", {challan}),
             QString::number(bill));
    QCOMPARE(stock(), QStringLiteral("-3|-2"));
    Reprocess::Choice standard;
    standard.ticked[int(Reprocess::Option::SalesStd)] = true;
    standard.from = f.p.ctx.yearFrom;
    standard.to = f.p.ctx.yearTo;
    const Recalc::Place place{f.p.cn, f.sourceSys, f.p.ctx};
    Reprocess::reset(place, standard);
    QCOMPARE(Reprocess::process(place, standard).failed, QStringList());
    QCOMPARE(stock(), QStringLiteral("-3|-2"));
}

// Every column of a table the merge writes that names another row (a key: its name ends in "Id") is
// in the merge's table of key columns, mapped or declared as carried, and every column the table
// names is in the year's schema: a column added to any of them is a column the merge is told how
// to write. Each row: a table the merge writes.
void TstMergeDocuments::keyTableNamesEveryKeyColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("headers") << "SP";
    QTest::newRow("lines") << "SPDet";
    QTest::newRow("quotation terms") << "SPTerm";
    QTest::newRow("quantity break-ups") << "SPDetQty";
    QTest::newRow("extra field values") << "SPFldDet";
    QTest::newRow("register entries") << "PrdEnt";
    QTest::newRow("register movements") << "PrdEntDet";
    QTest::newRow("stock journals") << "SF1";
    QTest::newRow("stock lines") << "SF2";
    QTest::newRow("vouchers") << "File1";
    QTest::newRow("voucher lines") << "File2";
    QTest::newRow("voucher sub-lines") << "File3";
    QTest::newRow("counted notes") << "File4";
    QTest::newRow("posting links") << "MdlsDefM";
    QTest::newRow("bill-wise items") << "AgA1";
    QTest::newRow("opening balances") << "OpBal";
    QTest::newRow("opening stock") << "OpStk";
}

void TstMergeDocuments::keyTableNamesEveryKeyColumn()
{
    QFETCH(QString, table);
    QVERIFY(MergeKeys::tables().contains(table));
    TestDb t;
    const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    QStringList columns, unnamed;
    QSqlQuery q = db::exec(year, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (q.next())
        columns << q.value(0).toString();
    QVERIFY(columns.size() >= 4);
    for (const QString& c : std::as_const(columns))
        if (c.endsWith(QLatin1String("id"), Qt::CaseInsensitive) && !MergeKeys::find(table, c))
            unnamed << c;
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    for (const MergeKeys::Column& k : MergeKeys::columns()) {
        if (table.compare(QLatin1String(k.table), Qt::CaseInsensitive) != 0)
            continue;
        QVERIFY2(columns.contains(QLatin1String(k.column), Qt::CaseInsensitive), k.column);
        if (k.names == MergeKeys::Names::AccountGroup)
            QVERIFY2(MergeKeys::find(table, QLatin1String(k.of)), k.of);
    }
}

// The fixture's sale naming Rent as its second account (the source's account 34 in its group 10) and
// order 7 of the source: merged, the second account is the open company's Rent (45) and its group
// the open company's group of it (12), and the bill names no order, orders not being merged. Each
// row: the header's column and what the merged bill holds.
void TstMergeDocuments::headerKeysMapped_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("merged");
    QTest::newRow("second account") << "Act2Id"
                                    << "45";
    QTest::newRow("its group") << "Grp2Id"
                               << "12";
    QTest::newRow("the order it took") << "OrdLinkId"
                                       << "0";
}

void TstMergeDocuments::headerKeysMapped()
{
    QFETCH(QString, column);
    QFETCH(QString, merged);
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    db::exec(f.p.sourceYear, "UPDATE SP SET Act2Id = 34, Grp2Id = 10, OrdLinkId = 7");
    TestData::Masters(f.p.masters.dest, 1).account(45, "Rent", 12);
    QCOMPARE(mergeDocumentsSales(f).added, 1);
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, QStringLiteral("SELECT %1 FROM SP").arg(column)), merged);
}

// A bill of the source whose record of its tax reading an upgrade left unsettled (NULL, or an empty
// text as a merge into the source left it), its 10 x 9.00 holding 4.50 of tax: merged, it records the
// reading its own figures give in the source (its voucher's party amount, else the source company's
// tax pick-up), and its net reads as it did there. A settled record is carried as it stands. A NULL
// of another column stays NULL. Each row: the record stored, the party amount posted (0: no voucher),
// the source's tax pick-up, the record merged and the merged bill's net.
void TstMergeDocuments::taxReadingSettled_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("posted");
    QTest::addColumn<int>("pickUp");
    QTest::addColumn<int>("record");
    QTest::addColumn<double>("net");
    QTest::newRow("NULL, posted with the tax inside") << QVariant() << 90.0 << 1 << 1 << 90.0;
    QTest::newRow("NULL, posted with the tax added") << QVariant() << 94.5 << 3 << 0 << 94.5;
    QTest::newRow("empty text, posted with the tax inside") << QVariant("") << 90.0 << 1 << 1 << 90.0;
    QTest::newRow("empty text, posted with the tax added") << QVariant("") << 94.5 << 3 << 0 << 94.5;
    QTest::newRow("NULL, no voucher, rates with the tax") << QVariant() << 0.0 << 3 << 1 << 90.0;
    QTest::newRow("empty text, no voucher, master rates") << QVariant("") << 0.0 << 1 << 0 << 94.5;
    QTest::newRow("settled: carried as it stands") << QVariant(1) << 94.5 << 1 << 1 << 90.0;
}

void TstMergeDocuments::taxReadingSettled()
{
    QFETCH(QVariant, stored);
    QFETCH(double, posted);
    QFETCH(int, pickUp);
    QFETCH(int, record);
    QFETCH(double, net);
    TestDb t;
    MergeFixture f(t);
    CompanySettings::Strings settings = CompanySettings::newCompany();
    settings.put(CompanySettings::TaxPickUp, QString::number(pickUp));
    CompanySettings::save(f.sourceSys, 9, settings);
    TestData::Year y(f.p.sourceYear, 9, 5);
    y.document(TestData::Doc(7, "A", 1)
                   .date("2026-05-02")
                   .party(31)
                   .set("TaxIncl", stored)
                   .line(TestData::Line(10, 10).rate(9).unit(1).set("Disc2Rate", 5).set("Disc2Val", 4.5)));
    const qint64 spId = y.lastId();
    if (posted > 0) {
        y.posting(
            TestData::Posting(7, "A", 1, "2026-05-02").account(31, 4, "1", posted).line(2, 6, "2", posted));
        y.row("MdlsDefM", "MdlDefMId", 0,
              {{"MdlId", 2}, {"MdlFrTrnId", spId}, {"EngnId", 1}, {"EngnFrTrnId", y.lastId()}});
    }
    // The merge's opening of the source reads its company's tax pick-up.
    QVERIFY(MergeYear::openSourceYear(f.p, f.sourceSys, f.folder));
    QCOMPARE(f.p.sourceTaxPickUp, pickUp);
    QCOMPARE(mergeDocumentsSales(f).added, 1);
    const QSqlDatabase& open = f.p.cn.cnYear;
    QCOMPARE(
        TestData::rowsText(open, "SELECT typeof(TaxIncl), TaxIncl, typeof(DcNo), typeof(DocRmk) FROM SP"),
        QStringLiteral("integer|%1|null|null").arg(record));
    const qint64 merged = db::scalar(open, "SELECT SPId FROM SP").toLongLong();
    QCOMPARE(LibRG::GetDocNetAmount(merged, open, LibRG::TaxReading::Record), net);
    // The source is only read.
    QCOMPARE(TestData::rowsText(f.p.sourceYear, "SELECT coalesce(TaxIncl, 'NULL') FROM SP"),
             stored.isNull() ? QStringLiteral("NULL") : stored.toString());
}

void TstMergeDocuments::missingMasterLogged()
{
    TestDb t;
    MergeFixture f(t);
    TestData::Year(f.p.sourceYear, 9, 5)
        .document(TestData::Doc(7, "A", 3).date("2026-05-02").party(31).line(TestData::Line(99, 1).rate(5)))
        .document(TestData::Doc(7, "A", 4).date("2026-05-02").party(77).line(TestData::Line(10, 1).rate(5)));
    const MergeMasters::StepResult r = mergeDocumentsSales(f);
    QCOMPARE(r.logLine, QStringLiteral("Sales Invoice Merged : 0"));
    QCOMPARE(r.notes, QStringList({"kind 7 A/3 of 02-05-2026 not merged: the source has no product 99",
                                   "kind 7 A/4 of 02-05-2026 not merged: the source has no account 77"}));
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM SP").toInt(), 0);
}

void TstMergeDocuments::failureRollsBack()
{
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    TestData::Year(f.p.sourceYear, 9, 5)
        .document(TestData::Doc(7, "B", 1).date("2026-05-09").party(32).line(TestData::Line(10, 1).rate(5)));
    db::exec(f.p.cn.cnYear,
             "CREATE TRIGGER merge_documents_fails BEFORE INSERT ON AgA1 WHEN NEW.DocPref = 'B' BEGIN "
             "SELECT RAISE(ABORT, 'disk full'); END");
    const MergeMasters::StepResult r = mergeDocumentsSales(f);
    QVERIFY(r.failed);
    QCOMPARE(r.logLine, QStringLiteral("(Sales Invoice) disk full 1811 - nothing of this step was merged"));
    for (const char* table : {"SP", "SPDet", "File1", "File2", "SF1", "MdlsDefM", "AgA1"})
        QCOMPARE(db::scalar(f.p.cn.cnYear, QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
    // Nor the masters the step found its way to.
    QCOMPARE(TestData::rowsText(f.p.masters.dest, "SELECT PrdName FROM PrdMst ORDER BY PrdId"),
             QStringLiteral("Rice"));
    QCOMPARE(db::scalar(f.p.masters.dest, "SELECT count(*) FROM ActMst WHERE ActName = 'Mohan''s Suppliers'")
                 .toInt(),
             0);
}

void TstMergeDocuments::quotations_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("merged");
    // The salesman came along as the open company's account 41.
    QTest::newRow("dated in the open year") << false << "Q|2|2026-06-01|0|41";
    QTest::newRow("imported") << true << "Q|1|2026-04-01|0|41;Q|2|2026-04-01|0|41";
}

void TstMergeDocuments::quotations()
{
    QFETCH(bool, import);
    QFETCH(QString, merged);
    TestDb t;
    MergeFixture f(t);
    f.p.importQuotations = import;
    TestData::Masters(f.p.masters.source, 9)
        .row("TermMst", "TermId", 4, {{"TermName", "Delivery"}})
        .account(35, "Suresh", 23);
    TestData::Year(f.p.sourceYear, 9, 5)
        .document(TestData::Doc(77, "Q", 1)
                      .id(30)
                      .date("2026-03-20")
                      .party(31)
                      .set("CNTId", 32)
                      .set("SManId", 35)
                      .line(TestData::Line(10, 1).rate(5)))
        .document(TestData::Doc(77, "Q", 2)
                      .id(31)
                      .date("2026-06-01")
                      .party(31)
                      .set("CNTId", 32)
                      .set("SManId", 35)
                      .line(TestData::Line(10, 1).rate(5)))
        .row("SPTerm", "SPTermId", 0, {{"SPId", 31}, {"TermId", 4}, {"TermVal", "Ex works"}});
    const MergeMasters::StepResult r = MergeDocuments::quotations(f.p);
    QCOMPARE(r.logLine, QStringLiteral("Quotation entries Merged : %1").arg(import ? 2 : 1));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT DocPref, DocNo, DocDate, CNTId, SManId FROM SP ORDER BY SPId"),
             merged);
    // The term found its way into the open company's terms.
    const QString term =
        db::scalar(f.p.masters.dest, "SELECT TermId FROM TermMst WHERE TermName = 'Delivery'").toString();
    QVERIFY(!term.isEmpty());
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT t.TermId, t.TermVal FROM SPTerm t JOIN SP s ON s.SPId = "
                                "t.SPId WHERE s.DocNo = 2"),
             term + QStringLiteral("|Ex works"));
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM File1").toInt() +
                 db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM SF1").toInt() +
                 db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM MdlsDefM").toInt(),
             0);
}

ZENTAVO_TEST_MAIN(TstMergeDocuments)
#include "tst_mergedocuments.moc"
