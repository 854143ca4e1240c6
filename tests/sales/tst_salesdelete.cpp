// The delete of a sales document and the save of a sales order on small company files: a kept
// deleted bill (kind 207) with none of its postings left, the keep setting other than "1", both
// picked challans and a typed one offered again, a challan's delete leaving the bill that took
// it, the attached return and the commission voucher going with the bill, a delete failing
// halfway leaving everything; an order saved under the next free number with rates per stock
// unit, its narration kept through re-saves, and what a line's PrdExt5 holds after the tax code
// kept through a load and a re-save.
#include "MdlExumRateTmp.h"
#include "SalesDelete.h"
#include "SalesGrid.h"
#include "SalesLoad.h"
#include "SalesOrderSave.h"
#include "SalesSaveFixture.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesSaveFixture;

namespace {

// Gives one text such as "SP=1 SPDet=1 ..." so that a single comparison covers all ten tables and
// a failure shows which one differs. The expected texts in the tests repeat this order, so a table
// added or moved here must be changed there too.
QString deleteCounts(const QSqlDatabase& year)
{
    QStringList out;
    for (const char* table :
         {"SP", "SPDet", "SPDetQty", "SF1", "SF2", "File1", "File2", "PrdEntDet", "MdlsDefM", "AgA1"})
        out << QStringLiteral("%1=%2").arg(QLatin1String(table)).arg(count(year, QLatin1String(table)));
    return out.join(QLatin1Char(' '));
}

// LinkId on a challan's header is the id of the bill that took it. A NULL reads as 0 here, so 0
// stands for a challan that is free again.
qint64 deleteLinkOf(const QSqlDatabase& year, qint64 spId)
{
    return db::scalar(year, "select LinkId from SP where SPId = ?", {spId}).toLongLong();
}

// Callers deleting anything but an invoice must pass its docId, as the challan test does. The keep
// setting goes through as text, just as the tests spell it.
SalesDelete::Result deleteBill(const Files& f, qint64 id, const QString& keep,
                               int docId = Sales::kSalesInvoice)
{
    return SalesDelete::remove(f.year, f.master, docId, id, keep, context());
}

} // namespace

// The tests save through the same code as the program, delete or save again, and then query the
// tables directly, so they check what is left on disk and not only the returned result.
class TstSalesDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepSettingDecidesTheHeader_data()
    {
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QString>("left");
        // Only the header and its lines outlive a kept delete. The quantity break-up in SPDetQty
        // goes even then, along with the postings.
        QTest::newRow("1 keeps a deleted bill")
            << "1"
            << "SP=1 SPDet=1 SPDetQty=0 SF1=0 SF2=0 File1=0 File2=0 PrdEntDet=0 MdlsDefM=0 AgA1=0";
        QTest::newRow("0 removes it")
            << "0"
            << "SP=0 SPDet=0 SPDetQty=0 SF1=0 SF2=0 File1=0 File2=0 PrdEntDet=0 MdlsDefM=0 AgA1=0";
        // Any other value could be taken for a yes; this row pins down that 2 acts as 0 does.
        QTest::newRow("2 removes it too")
            << "2"
            << "SP=0 SPDet=0 SPDetQty=0 SF1=0 SF2=0 File1=0 File2=0 PrdEntDet=0 MdlsDefM=0 AgA1=0";
    }

    void keepSettingDecidesTheHeader()
    {
        QFETCH(QString, keep);
        QFETCH(QString, left);
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = roundedInvoice();
        // The break-up (4 + 6) gives the save something to write to SPDetQty; without it the zero
        // expected for that table would prove nothing.
        doc.breakUps[1] = {SalesSave::BreakUpRow{{4, 6, 0, 0, 0}, kProduct, 1}};
        const qint64 id = save(f, doc).spId;
        // These two checks come before the delete so that the zeros afterwards mean rows removed,
        // not rows that were missing all along.
        QVERIFY(count(f.year, "AgA1") > 0);
        QVERIFY(count(f.year, "SPDetQty") > 0);
        QVERIFY(deleteBill(f, id, keep).deleted);
        QCOMPARE(deleteCounts(f.year), left);
        // The kept bill stays under its own SPId and only its DocId changes, so it is looked up by
        // the old id.
        if (keep == QLatin1String("1"))
            QCOMPARE(db::scalar(f.year, "select DocId from SP where SPId = ?", {id}).toInt(), 207);
    }

    // A bill whose line took 2 of a batch of 5: its batch movement goes with it, kept as a deleted
    // bill or not, and the batch holds its 5 again.
    void batchMovementGoesWithTheBill_data()
    {
        QTest::addColumn<QString>("keep");
        QTest::newRow("kept as deleted") << "1";
        QTest::newRow("removed") << "0";
    }

    void batchMovementGoesWithTheBill()
    {
        QFETCH(QString, keep);
        TestDb t;
        const Files f = make(t);
        // The receipt of 5 is put in by hand as movement 1 of batch 5. It has no SpId, which sets
        // it apart from the movement that the bill writes.
        db::exec(f.year,
                 "insert into PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, DocId, PrdQty, BasQty, GdnId, "
                 "LocId) values (1, 5, 1, 2, 85, 5, 5, 1, 1)");
        SalesSave::Document doc = batchInvoice(1, invoice().header.date, 2, 5);
        const qint64 id = save(f, doc).spId;
        // The balance is what came in less what was issued, worked out afresh at each call: 5 - 2
        // = 3 with the bill in place, 5 - 0 = 5 once it is gone. The end of the year is the
        // cut-off date, so the bill's own date falls within it.
        const auto balance = [&f] {
            using namespace MdlExumRateTmp;
            const QDate to = context().yearTo;
            return GetBatchBalance(f.year, Opening, 1, 2, 5, to, 0, 0, "CL") -
                   GetBatchBalance(f.year, Issues, 1, 2, 5, to, 0, 0, "CL");
        };
        QCOMPARE(count(f.year, "PrdEntDet"), 2);
        QCOMPARE(balance(), 3.0);
        QVERIFY(deleteBill(f, id, keep).deleted);
        // The count by SpId shows that the bill's movement went, and the next one that the
        // receipt's row was left alone.
        QCOMPARE(db::scalar(f.year, "select count(*) from PrdEntDet where SpId = ?", {id}).toInt(), 0);
        QCOMPARE(count(f.year, "PrdEntDet"), 1);
        QCOMPARE(balance(), 5.0);
    }

    // A receipt settled on the deleted bill gets its amount back on account.
    void settlementsOnTheBillReturnToTheReceipt()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = roundedInvoice();
        const qint64 id = save(f, doc).spId;
        // The bill's open item must be looked up now, since the delete removes it and the
        // settlement below has to point at it.
        const qint64 item =
            db::scalar(f.year, "select AgA1Id from AgA1 where ActId = ?", {kParty}).toLongLong();
        // This settles 1000 of the bill's item with receipt R 1 (DocId 12). No AgA1 row is made
        // for the receipt, so the one found at the end can only come from the delete.
        db::exec(
            f.year,
            "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, ActId, "
            "ActEffect, AdjAmt) values (1, ?, 1, 2, 1, 12, 'R', 1, '2024-05-11', ?, '2', 1000)",
            {item, kParty});
        QVERIFY(deleteBill(f, id, "1").deleted);
        QCOMPARE(db::scalar(f.year, "select count(*) from AgA1 where AgA1Id = ?", {item}).toInt(), 0);
        QCOMPARE(count(f.year, "AgA2"), 0);
        // The amount moves from the settlement in AgA2 to an item of the receipt's own in AgA1,
        // where it can be settled against another bill.
        QCOMPARE(db::scalar(f.year, "select printf('%.2f', DocAmt) from AgA1 where DocId = 12 and ActId = ?",
                            {kParty})
                     .toString(),
                 QString("1000.00"));
    }

    void challansOfferedAgain()
    {
        TestDb t;
        const Files f = make(t);
        // Each set of values is SPId, DocNo, DocId and party. Two headers have DocId 10 and the
        // third has 171, and all three belong to the bill's party.
        db::execBatch(f.year,
                      "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, Act1Id) values (?, 'C', ?, "
                      "1, 2, ?, ?)",
                      {{50, 1, 10, kParty}, {51, 2, 10, kParty}, {52, 3, 171, kParty}});
        SalesSave::Document doc = roundedInvoice();
        // Challans 50 and 51 are picked on separate lines, so the save has to link the challan of
        // every line and not just that of the first.
        doc.lines[0][SalesGrid::kChallanId] = "50";
        doc.lines << line(2, kOtherProduct, 1, 1);
        doc.lines[1][SalesGrid::kChallanId] = "51";
        doc.header.challanId = 52; // typed into the challan box
        const qint64 id = save(f, doc).spId;
        QCOMPARE(deleteLinkOf(f.year, 50), id);
        QCOMPARE(deleteLinkOf(f.year, 51), id);
        QCOMPARE(deleteLinkOf(f.year, 52), id); // a typed challan is taken as a picked one is
        QVERIFY(deleteBill(f, id, "0").deleted);
        // The bill itself was removed (keep "0"), so a link left behind would point at a bill that
        // no longer exists and the challan could not be picked again.
        QCOMPARE(deleteLinkOf(f.year, 50), qint64(0));
        QCOMPARE(deleteLinkOf(f.year, 51), qint64(0));
        QCOMPARE(deleteLinkOf(f.year, 52), qint64(0));
    }

    void challanDeleteLeavesTheBillThatTookIt()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document challan = invoice();
        challan.docId = Sales::kDeliveryChallan;
        challan.header.prefix = QStringLiteral("C");
        challan.lines << line(1, kProduct, 2, 10);
        const qint64 challanId = save(f, challan).spId;
        SalesSave::Document bill = roundedInvoice();
        // Grid cells are text, so the challan's id is written as a string, as a pick would leave
        // it.
        bill.lines[0][SalesGrid::kChallanId] = QString::number(challanId);
        const qint64 billId = save(f, bill).spId;
        QCOMPARE(deleteLinkOf(f.year, challanId), billId);
        // A challan already taken by a bill can still be deleted; the link does not block it.
        QVERIFY(deleteBill(f, challanId, "0", Sales::kDeliveryChallan).deleted);
        QCOMPARE(db::scalar(f.year, "select count(*) from SP where SPId = ?", {billId}).toInt(), 1);
        // The header alone would not show that the bill is whole, so its account voucher is
        // checked as well.
        QVERIFY(voucherOf(f.year, billId) > 0);
    }

    void attachedReturnAndCommissionGoWithTheBill()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = roundedInvoice();
        // The sub-dealer setting, a salesman and a sub rate on the line are set together so that
        // the save also writes a commission voucher.
        doc.settings.intSubDealer = 1;
        doc.header.salesmanId = kSalesman;
        set(doc.lines[0], SalesGrid::kSubRate, 140);
        doc.attachedReturn = returnOf(doc, 1, 2, 50);
        const SalesSaveStore::Result r = save(f, doc);
        QVERIFY(r.returnId > 0);
        // The commission voucher is the File1 row with DocId 69. It is counted first so that its
        // absence after the delete means something.
        QCOMPARE(db::scalar(f.year, "select count(*) from File1 where DocId = 69").toInt(), 1);
        // Only the bill's id is passed, so the delete has to find the return and the commission
        // voucher by itself.
        QVERIFY(deleteBill(f, r.spId, "0").deleted);
        QCOMPARE(
            deleteCounts(f.year),
            QString("SP=0 SPDet=0 SPDetQty=0 SF1=0 SF2=0 File1=0 File2=0 PrdEntDet=0 MdlsDefM=0 AgA1=0"));
    }

    void failureHalfwayRemovesNothing()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = roundedInvoice();
        const qint64 id = save(f, doc).spId;
        const QString before = deleteCounts(f.year);
        // The trigger makes SQLite refuse any delete from SP. The keep setting must be "0" for
        // this, because "1" leaves the header row in place and the trigger might not fire.
        db::exec(f.year,
                 "create trigger deleteFails before delete on SP begin select raise(abort, 'disk I/O'); end");
        const SalesDelete::Result r = deleteBill(f, id, "0");
        QVERIFY(!r.deleted);
        QVERIFY(r.refusal.text.startsWith(QStringLiteral("(Deleting) ")));
        QCOMPARE(r.refusal.title, QString("Infomation message"));
        // Equal counts show that whatever had been deleted before the trigger fired was rolled
        // back with it.
        QCOMPARE(deleteCounts(f.year), before);
    }

    void orderTakesTheNextFreeNumberAndRatePerUnit()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document order = invoice();
        order.docId = Sales::kSalesOrder;
        order.header.prefix = QStringLiteral("O");
        // The number is set as if typed. It is free for the first save, and taken for the second
        // because the same document is saved again without an id.
        order.header.docNo = 4;
        QStringList l = line(1, kProduct, 3, 120);
        set(l, SalesGrid::kRateFactor, 12);
        order.lines << l;
        const SalesOrderSave::Result first = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QVERIFY(first.saved);
        QCOMPARE(first.docNo, qint64(4));
        // The same typed number again: saved under the next free one.
        const SalesOrderSave::Result second = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QCOMPARE(second.docNo, qint64(5));
        // The rate typed is 120 for a pack of 12, and the row holds 120 / 12 = 10 per stock unit.
        QCOMPARE(
            db::scalar(f.year, "select Rate from SPOrdDet where SpOrdId = ?", {second.orderId}).toDouble(),
            10.0);
        QCOMPARE(
            db::scalar(f.year, "select DocNo from SPOrd where SPOrdId = ?", {second.orderId}).toLongLong(),
            qint64(5));
        // Nothing of stock or accounts.
        QCOMPARE(count(f.year, "SP"), 0);
        QCOMPARE(count(f.year, "File1") + count(f.year, "SF1"), 0);
        // An order deleted meanwhile is not written again.
        QVERIFY(
            SalesDelete::remove(f.year, f.master, Sales::kSalesOrder, first.orderId, "0", context()).deleted);
        // The id now names an order that is gone. The save must refuse it instead of inserting it
        // anew, and the count of 1 below is the second order.
        order.spId = first.orderId;
        const SalesOrderSave::Result gone = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QVERIFY(!gone.saved);
        QCOMPARE(gone.refusal.text, QString("Can't save. Somebody else has deleted this record."));
        QCOMPARE(count(f.year, "SPOrd"), 1);
    }

    void orderNarrationSurvivesReSaves()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document order = invoice();
        order.docId = Sales::kSalesOrder;
        order.settings.intQtyInNarr = 1;
        order.header.narration = QStringLiteral("Deliver by Friday, before noon");
        order.lines << line(1, kProduct, 30, 10);
        // The footer says 32 while the line has 30, so the expected note shows that its figure
        // comes from the footer.
        order.footer.totalQty = 32;
        const SalesOrderSave::Result r = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        const QString stored = db::scalar(f.year, "select DocRmk from SPOrd").toString();
        QCOMPARE(stored, QString("Qty:  32 Deliver by Friday, before noon"));
        // Loaded as stored and saved twice: the note is renewed, the narration kept whole.
        order.spId = r.orderId;
        // The loaded narration already begins with the note. If a save put a new one in front
        // without taking the old one off, the text would grow by one note each time, and the
        // second save would make that plain.
        order.header.narration = stored;
        SalesOrderSave::save(f.year, f.master, order, context(), 0);
        SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QCOMPARE(db::scalar(f.year, "select DocRmk from SPOrd").toString(), stored);
        // A narration that only looks like a note in its first characters is kept too.
        order.settings.intQtyInNarr = 0;
        // With the setting off no note is added, but an old one may still be taken off. This text
        // starts with "Qty" and has no colon or figure after it, so none of it may be cut.
        order.header.narration = QStringLiteral("Qty check at gate");
        SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QCOMPARE(db::scalar(f.year, "select DocRmk from SPOrd").toString(), QString("Qty check at gate"));
    }

    // stored: the line's PrdExt5 as another PC left it before the order is loaded ("" = the line
    // as this save wrote it); code: the tax code typed on the loaded line ("" = as loaded).
    void orderReSaveKeepsTheRestOfTheTaxField_data()
    {
        // The field is a code two characters wide followed by free text. first is what the new
        // order stores, and resaved is what the same line holds after the load and second save.
        QTest::addColumn<int>("taxPlace");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("resaved");
        QTest::newRow("new line, no rest") << 2 << ""
                                           << ""
                                           << "1"
                                           << "1";
        // The code field "01" is read as 1 and written back as "1" and a blank. The rest starts
        // with a blank of its own, which is why two blanks stand before GODOWN-B.
        QTest::newRow("re-saved line with a rest") << 2 << "01 GODOWN-B"
                                                   << ""
                                                   << "1"
                                                   << "1  GODOWN-B";
        // The X sits in the second place of the code field, so it is dropped and replaced by a
        // blank. Only the 7 counts as the rest.
        QTest::newRow("one-character code and a rest") << 2 << "1X7"
                                                       << ""
                                                       << "1"
                                                       << "1 7";
        QTest::newRow("tax code changed, rest kept") << 2 << "1 GODOWN-B"
                                                     << "2"
                                                     << "1"
                                                     << "2 GODOWN-B";
        // A code of 0 with tax in the line is written as two blanks, which keeps the rest at its
        // place from the third character on.
        QTest::newRow("tax code taken off, rest kept") << 2 << "1 GODOWN-B"
                                                       << "0"
                                                       << "1"
                                                       << "  GODOWN-B";
        // With tax in the footer the code is written as 0 even though the line carries tax type 1,
        // and the rest still follows it.
        QTest::newRow("tax in the footer, rest kept") << 1 << "1 GODOWN-B"
                                                      << ""
                                                      << "0"
                                                      << "0 GODOWN-B";
    }

    void orderReSaveKeepsTheRestOfTheTaxField()
    {
        QFETCH(int, taxPlace);
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(QString, first);
        QFETCH(QString, resaved);
        TestDb t;
        const Files f = make(t);
        SalesSave::Document order = invoice();
        order.docId = Sales::kSalesOrder;
        order.settings.intTaxPlace = taxPlace;
        QStringList l = line(1, kProduct, 3, 10);
        l[SalesGrid::kTaxTypeId] = QStringLiteral("1");
        order.lines << l;
        const SalesOrderSave::Result r = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QVERIFY(r.saved);
        QCOMPARE(db::scalar(f.year, "select PrdExt5 from SPOrdDet").toString(), first);
        // The update bypasses the save and must come before the load, since the order is then read
        // with the changed field in place.
        if (!stored.isEmpty())
            db::exec(f.year, "update SPOrdDet set PrdExt5 = ?", {stored});
        // The fourth argument is true here because an order is read from its own tables; the sales
        // documents are loaded with false.
        const SalesLoad::Loaded loaded =
            SalesLoad::read(f.year, f.master, order.settings, true, r.orderId, 1, 2);
        QCOMPARE(loaded.lines.size(), 1);
        order.spId = r.orderId;
        order.lines = loaded.lines;
        // An empty code leaves the loaded cell as it is, so those rows also check that the load
        // itself reads the code correctly.
        if (!code.isEmpty())
            order.lines[0][SalesGrid::kTaxTypeId] = code;
        QVERIFY(SalesOrderSave::save(f.year, f.master, order, context(), 0).saved);
        QCOMPARE(db::scalar(f.year, "select PrdExt5 from SPOrdDet").toString(), resaved);
    }
};

ZENTAVO_TEST_MAIN(TstSalesDelete)
#include "tst_salesdelete.moc"
