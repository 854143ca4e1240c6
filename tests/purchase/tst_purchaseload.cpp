// A saved purchase read back for the window: the header with the party of CNTId on a cash
// purchase, the lines' cells under the window's settings (short quantity, hidden columns, the
// stock after the purchase), the box of values hidden by the settings, the order a purchase was
// made from through a re-save, and the delete with its postings, batch movements and a stale window
// refused.
#include "BillWise.h"
#include "OrderGuard.h"
#include "OrderKind.h"
#include "PurchaseLoad.h"
#include "PurchaseSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

namespace G = PurchaseGrid;
using namespace PurchaseSaveFixture;

// Chosen cells of a line: "column=text" joined by "|".
QString purchaseLoadCells(const QStringList& l, const QList<int>& columns)
{
    QStringList out;
    // value() gives an empty text for a column the line does not have, so a short line shows as a
    // difference in the comparison instead of stopping the test.
    for (const int c : columns)
        out << QString::number(c) + QLatin1Char('=') + l.value(c);
    return out.join(u'|');
}

} // namespace

// Each test builds its own database, saves a purchase through PurchaseSave and reads it back by
// the id the save returned. A change to what the save writes can therefore fail here as well as a
// change to the load.
class TstPurchaseLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On a cash purchase the party and the account are separate: party 100, Sharma Suppliers, must
    // come back beside account 50, Purchase A/c.
    void cashPurchaseShowsItsParty()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.header.cash = true;
        doc.header.narration = QStringLiteral("by cash");
        doc.footer.discVal = 12.5;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        const PurchaseLoad::Shown s = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                         Purchase::kPurchase, doc.settings, r.spId);
        QVERIFY(s.found);
        const PurchaseSave::Header& h = s.doc.header;
        QCOMPARE(QStringList({h.prefix, QString::number(h.docNo), h.date.toString(Qt::ISODate),
                              h.cash ? "cash" : "credit", QString::number(h.partyId), s.partyCode,
                              s.partyName, QString::number(h.accountId), s.accountName, h.billNo,
                              h.billDate.toString(Qt::ISODate), h.narration,
                              QString::number(s.doc.footer.discVal)}),
                 QStringList({"PB", "12", "2024-05-10", "cash", "100", "SHA01", "Sharma Suppliers", "50",
                              "Purchase A/c", "INV-77", "2008-04-05", "by cash", "12.5"}));
        // The purchase is shown under the settings it was saved with, so nothing is hidden and no
        // warning is due.
        QVERIFY(!s.otherSetting);
        // `loaded` identifies the stored purchase the window holds; a re-save and the stale check
        // of a delete depend on it.
        QCOMPARE(s.doc.loaded.id, r.spId);
    }

    // A purchase made from a purchase-order form's order names it for the order guard: the save
    // writes it, the load shows it back, a re-save keeps it; a purchase stored before (LinkId only)
    // shows its order and names it from its next save. The guard then refuses that order's Edit and
    // Delete, and leaves another order alone.
    void orderNamedThroughResave()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        // Order 61 is the one the purchase is made from. Order 62, from the same supplier and
        // date, has no purchase and serves as the counter-check at the end.
        TestData::Year(f.year, 1, 2)
            .order(TestData::Doc(4, "PF", 3).id(61).date("2024-05-04").set("ActId", kSaveSupplier))
            .order(TestData::Doc(4, "PF", 4).id(62).date("2024-05-04").set("ActId", kSaveSupplier));
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.header.orderNo = QStringLiteral("PF3");
        doc.header.orderId = 61;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        const QString stored = QStringLiteral("PONo=PF3|LinkId=61|OrdLinkId=61");
        const char* links = "select PONo, LinkId, OrdLinkId from SP where SPId = ?";
        QCOMPARE(purchaseSaveRow(f.year, links, {r.spId}), stored);
        // One round of what the window does: load, check the order, save, and compare the stored
        // links. It reads the row by the first save's id, so it also shows that a re-save keeps
        // the purchase's key.
        auto reSave = [&] {
            PurchaseLoad::Shown s = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                       Purchase::kPurchase, doc.settings, r.spId);
            QCOMPARE(s.doc.header.orderId, qint64(61));
            QCOMPARE(s.doc.header.orderNo, QStringLiteral("PF3"));
            // The window works the net out of the lines again before it saves; the load leaves it.
            s.doc.footer.net = doc.footer.net;
            QCOMPARE(int(purchaseSaveRun(f, s.doc).outcome), int(PurchaseSave::Outcome::Saved));
            QCOMPARE(purchaseSaveRow(f.year, links, {r.spId}), stored);
        };
        reSave();
        // Puts the row in the state of a purchase that has only LinkId. The second round must then
        // find order 61 through LinkId and write OrdLinkId again, since the row is compared with
        // the same text as before.
        db::exec(f.year, "update SP set OrdLinkId = 0 where SPId = ?", {r.spId});
        reSave();
        using OrderGuard::Change;
        // The guard finds the purchase through the links just re-saved and names it by prefix,
        // number and date. Its wording differs between Edit and Delete, so both are checked.
        QCOMPARE(OrderGuard::refusal(f.year, Orders::kPurchaseOrder, 61, Change::Edit).text,
                 QStringLiteral("Can't Edit/Update. Purchase Voucher 'PB12 Dated 10-05-2024' is prepared "
                                "using this PO."));
        QCOMPARE(OrderGuard::refusal(f.year, Orders::kPurchaseOrder, 61, Change::Delete).text,
                 QStringLiteral("Can't Delete. Purchase Voucher 'PB12 Dated 10-05-2024' is prepared using "
                                "this PO."));
        // An empty refusal converts to false, meaning that the change is allowed.
        QVERIFY(!OrderGuard::refusal(f.year, Orders::kPurchaseOrder, 62, Change::Edit));
    }

    void lineCells_data()
    {
        QTest::addColumn<int>("freeOption");
        QTest::addColumn<int>("taxPlace");
        QTest::addColumn<QString>("cells");
        // Received 7 and free 2 make 9.00 in column 3, so 10 on the supplier's document leaves a
        // shortage of 1.00 in column 8. The total is 700 - 35 + 26.60 = 691.6.
        QTest::newRow("free quantity in use, tax per product")
            << 1 << 2
            << "0=1|1=R1|2=Rice|3=9.00|5=10.00|6=7.00|7=2|8=1.00|9=Kg|10=100.00|11=700.00|12=5.000|13=35.00|"
               "26=VAT|27=4.00|28=26.60|31=691.6|38=10|39=1|40=1|42=";
        // The same line without the free quantity: column 3 shows only the 7 received, and the
        // shortage becomes 10 - 7 = 3.00. With tax in the footer the tax name is empty and rate,
        // value and type are 0, while the total in column 31 is still 691.6.
        QTest::newRow("free quantity unused, tax in the footer")
            << 2 << 1
            << "0=1|1=R1|2=Rice|3=7.00|5=10.00|6=7.00|7=0|8=3.00|9=Kg|10=100.00|11=700.00|12=5.000|13=35.00|"
               "26=|27=0|28=0|31=691.6|38=10|39=1|40=0|42=";
    }

    void lineCells()
    {
        QFETCH(int, freeOption);
        QFETCH(int, taxPlace);
        QFETCH(QString, cells);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intFreeQtyOpt = freeOption;
        doc.settings.intTaxPlace = taxPlace;
        // A reference, so the assignments below change the document itself. The line holds free
        // quantity and tax in both rows; what differs in the cells comes from the two settings
        // alone.
        QStringList& l = doc.lines[0];
        l[G::kDocQty] = QStringLiteral("10");
        l[G::kQty] = QStringLiteral("7");
        l[G::kFreeQty] = QStringLiteral("2");
        l[G::kDiscRate] = QStringLiteral("5");
        l[G::kDiscValue] = QStringLiteral("35.00");
        l[G::kTaxTypeId] = QStringLiteral("1");
        l[G::kTaxRate] = QStringLiteral("4");
        l[G::kTaxValue] = QStringLiteral("26.60");
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        const PurchaseLoad::Shown s = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                         Purchase::kPurchase, doc.settings, r.spId);
        // Checked before lines[0] is used, as reading the first element of an empty list is not
        // allowed.
        QCOMPARE(s.doc.lines.size(), 1);
        QCOMPARE(purchaseLoadCells(s.doc.lines[0], {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11,
                                                    12, 13, 26, 27, 28, 31, 38, 39, 40, 42}),
                 cells);
    }

    // One stored purchase is loaded twice, with the second discount's columns on and then off.
    // Hiding them must both show 0 and raise the flag behind the message; otherwise the next save
    // would drop the 20.00 without a word to the user.
    void secondDiscountSwitchedOff()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intDisc2Cols = 1;
        doc.lines[0][G::kDisc2Rate] = QStringLiteral("2");
        doc.lines[0][G::kDisc2Value] = QStringLiteral("20.00");
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        // Copies the settings, so the load under `off` differs from the one before in this setting
        // alone.
        Purchase::PurchaseSettings off = doc.settings;
        off.intDisc2Cols = 0;
        const PurchaseLoad::Shown on = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                          Purchase::kPurchase, doc.settings, r.spId);
        QCOMPARE(purchaseLoadCells(on.doc.lines[0], {14, 15}), QString("14=2.00|15=20.00"));
        QVERIFY(!on.otherSetting);
        const PurchaseLoad::Shown s =
            PurchaseLoad::load(f.connections(), purchaseSaveContext(), Purchase::kPurchase, off, r.spId);
        QCOMPARE(purchaseLoadCells(s.doc.lines[0], {14, 15}), QString("14=0.00|15=0.00"));
        // The flag is raised because the stored line has a second discount that these settings do
        // not show.
        QVERIFY(s.otherSetting);
        QCOMPARE(
            PurchaseLoad::otherSettingMessage(),
            QString(
                "This voucher has been saved in different 'Entry form setting'.\nIf you do not save this "
                "in this current setting then the old values would be there as it was in old setting.\nIf "
                "you really want to keep this setting then you must save this voucher after edit."));
        // Saving it under these settings stores 0.
        PurchaseSave::Document again = s.doc;
        again.footer.net = 1000; // worked out of the lines again, as the window does before it saves
        QCOMPARE(int(purchaseSaveRun(f, again).outcome), int(PurchaseSave::Outcome::Saved));
        // No where clause is needed, as the purchase has a single line. Loading alone changes
        // nothing in the database; the 0 gets there through the save.
        QCOMPARE(db::scalar(f.year, "select Disc3Val from SPDet").toDouble(), 0.0);
        // Still one header: the re-save replaced the purchase and did not add a second.
        QCOMPARE(db::scalar(f.year, "select count(*) from SP").toInt(), 1);
    }

    // Follows two windows on one purchase. A delete is given the `loaded` of the copy on screen
    // and goes through only if the stored purchase is still the one that was read.
    void deleteRemovesEverything()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseSaveDocument();
        // The exempted rate and the footer discount make the save write more than the plain lines,
        // so the delete has more kinds of rows to remove. The net of 990 is the line's 1000 less
        // the discount of 10.
        doc.lines[0][G::kExumRate] = QStringLiteral("3");
        doc.footer.discVal = 10;
        doc.footer.net = 990;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        const PurchaseLoad::Shown s = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                         Purchase::kPurchase, doc.settings, r.spId);
        // Another PC re-saved it meanwhile: the window's copy is stale.
        PurchaseSave::Document other = s.doc;
        other.header.narration = QStringLiteral("changed elsewhere");
        QCOMPARE(int(purchaseSaveRun(f, other).outcome), int(PurchaseSave::Outcome::Saved));
        // `s` was read before the other save, so its `loaded` no longer matches. The refusal must
        // leave the purchase where it is, hence the count of 1 below.
        const Entry::DeleteResult stale = PurchaseLoad::remove(f.connections(), purchaseSaveContext(),
                                                               Purchase::kPurchase, r.spId, s.doc.loaded);
        QVERIFY(!stale.deleted);
        QCOMPARE(purchaseSaveCount(f.year, "SP"), 1);
        // Reading the purchase again gives a current `loaded`, and with it the same delete
        // succeeds.
        const PurchaseLoad::Shown fresh = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                             Purchase::kPurchase, doc.settings, r.spId);
        const Entry::DeleteResult done = PurchaseLoad::remove(f.connections(), purchaseSaveContext(),
                                                              Purchase::kPurchase, r.spId, fresh.doc.loaded);
        QVERIFY(done.deleted);
        // Nothing else was saved in this test, so whole tables can be counted. A row left in any
        // of them would be a posting or batch movement without its purchase.
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "PrdEntDet"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
        QVERIFY(!PurchaseLoad::load(f.connections(), purchaseSaveContext(), Purchase::kPurchase, doc.settings,
                                    r.spId)
                     .found);
    }

    // A purchase whose batch a later sale took from cannot be deleted (nothing goes); once the sale
    // is gone it can. The goods received notes it was made from are pending again.
    void deleteRefusedWhileABatchIsUsed()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        // Two goods received notes taken by the purchase's lines.
        db::execBatch(f.year, "insert into SP (SPId, DocId, Act1Id, UpStk) values (?, 9, ?, '1')",
                      {{40, kSaveSupplier}, {41, kSaveSupplier}});
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.lines << purchaseSaveLine(2, kSaveWheat, 4, 50);
        doc.lines[0][G::kExumRate] = QStringLiteral("3");
        doc.lines[0][G::kGrnId] = QStringLiteral("40");
        doc.lines[1][G::kGrnId] = QStringLiteral("41");
        // 1000 for the first line plus 4 * 50 = 200 for the second.
        doc.footer.net = 1200;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Each note's LinkId now holds the purchase's id, which marks it as taken. Both values are
        // the same, so the order in which group_concat joins them does not matter.
        QCOMPARE(db::scalar(f.year, "select group_concat(LinkId) from SP where DocId = 9").toString(),
                 QString("%1,%1").arg(r.spId));
        // 8 of the batch's 10 sold on 15 May.
        db::exec(f.year, "insert into SP (SPId, DocId, UpStk) values (90, 2, '1')");
        // The sale is dated after the purchase of 10 May and takes 8 of its 10. Without the
        // purchase those 8 would have come out of a batch that was never received.
        db::exec(f.year,
                 "insert into PrdEntDet (PrdEntId, NewId, OldId, GdnId, LocId, DocId, SpId, DocDate, BasQty) "
                 "values (1, 1, 2, 1, 1, 2, 90, '2024-05-15', 8)");
        // An empty `loaded` is not refused as stale: this delete is stopped by the used batch
        // alone, and the same call succeeds further down.
        const Entry::DeleteResult refused =
            PurchaseLoad::remove(f.connections(), purchaseSaveContext(), Purchase::kPurchase, r.spId, {});
        QVERIFY(!refused.deleted);
        QCOMPARE(refused.refusal.text, QString("Can't Delete. Some Transactions are using this entry."));
        QCOMPARE(refused.refusal.title, QString());
        QCOMPARE(int(refused.refusal.icon), int(Documents::Refusal::Icon::Critical));
        // Counted by id because the two notes and the sale are also rows of SP. Header, lines and
        // postings must all still be there, as a refused delete may not remove a part of the
        // purchase.
        QCOMPARE(db::scalar(f.year, "select count(*) from SP where SPId = ?", {r.spId}).toInt(), 1);
        QCOMPARE(purchaseSaveCount(f.year, "SPDet"), 2);
        QCOMPARE(purchaseSaveCount(f.year, "File1"), 1);

        // Only the batch movement is removed; the sale's header stays in SP. The movement is
        // therefore what held the purchase back.
        db::exec(f.year, "delete from PrdEntDet where SpId = 90");
        QVERIFY(PurchaseLoad::remove(f.connections(), purchaseSaveContext(), Purchase::kPurchase, r.spId, {})
                    .deleted);
        QCOMPARE(purchaseSaveCount(f.year, "SPDet"), 0);
        // A LinkId of 0 makes both notes pending again, so another purchase can take them.
        QCOMPARE(db::scalar(f.year, "select group_concat(LinkId) from SP where DocId = 9").toString(),
                 QString("0,0"));
    }

    // A payment of 600 settled against a credit purchase of 1000: deleting the purchase hands the
    // 600 back to the payment as an open amount.
    void deleteReopensAnAdjustedPayment()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        BillWise::Document payment{1,
                                   2,
                                   1,
                                   5,
                                   QStringLiteral("PY"),
                                   3,
                                   QDate(2024, 5, 20),
                                   QDate(2024, 5, 20),
                                   0,
                                   kSaveSupplier,
                                   QStringLiteral("1")};
        // Proposes how the payment's 600 can be set against the supplier's open bills. The
        // purchase is the only one here, so autoAdjust puts the whole 600 on it.
        BillWise::Proposal p = BillWise::read(f.master, f.year, payment, 600, BillWise::Status::New);
        BillWise::autoAdjust(p);
        {
            db::Transaction tx(f.year);
            BillWise::apply(f.year, p);
            tx.commit();
        }
        const QString purchaseItem = "select AgA1Id from AgA1 where DocId = 8 and DocNo = 12";
        // 1000 - 600 leaves 400 open on the purchase.
        QCOMPARE(BillWise::outstanding(f.year, db::scalar(f.year, purchaseItem).toLongLong()), 400.0);
        // coalesce makes the sum 0 when the payment has no row at all, so the check holds whether
        // a fully used payment has no open item or one of 0.
        const QString paymentOpen = "select coalesce(sum(DocAmt), 0) from AgA1 where DocId = 5 and DocNo = 3";
        QCOMPARE(db::scalar(f.year, paymentOpen).toDouble(), 0.0);

        QVERIFY(PurchaseLoad::remove(f.connections(), purchaseSaveContext(), Purchase::kPurchase, r.spId, {})
                    .deleted);
        // The purchase's own item and the settlement in AgA2 must both go; a settlement left
        // behind would point to a bill that no longer exists.
        QCOMPARE(db::scalar(f.year, "select count(*) from AgA1 where DocId = 8").toInt(), 0);
        QCOMPARE(db::scalar(f.year, "select count(*) from AgA2").toInt(), 0);
        // The open amount is checked both as stored in the row and as BillWise works it out, since
        // a later settlement can use the 600 only if the two agree.
        QCOMPARE(db::scalar(f.year, paymentOpen).toDouble(), 600.0);
        QCOMPARE(
            BillWise::outstanding(
                f.year,
                db::scalar(f.year, "select AgA1Id from AgA1 where DocId = 5 and DocNo = 3").toLongLong()),
            600.0);
    }

    // The extra fields go with the purchase: saved (an empty value too), read back, rewritten in
    // place, deleted with it; an order's values under the same key are never touched.
    void extraFieldsGoWithThePurchase()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        // Field 5 is given an empty value on purpose: it must be stored as a row of its own and
        // come back, not be skipped.
        doc.extraFields = {{3, QStringLiteral("Truck 42")}, {5, QString()}};
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // An order saved under the same key as the purchase.
        db::exec(f.year,
                 "insert into SPFldDet (SPFldDetId, SPId, SPFldDocType, SPFldId, SPFldVal) values (9, ?, "
                 "'O', 3, 'order value')",
                 {r.spId});
        // Joining with || gives null as soon as one part is null, so the expected "2: :5:" also
        // shows that the empty value is stored as empty text.
        const QString rows =
            "select SPFldDetId || ':' || SPFldDocType || ':' || SPFldId || ':' || SPFldVal from "
            "SPFldDet order by SPFldDetId";
        QCOMPARE(TestData::rowsText(f.year, rows), QString("1: :3:Truck 42;2: :5:;9:O:3:order value"));

        PurchaseLoad::Shown s = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                   Purchase::kPurchase, doc.settings, r.spId);
        QCOMPARE(s.doc.extraFields.size(), 2);
        QCOMPARE(s.doc.extraFields[0].fieldId, qint64(3));
        QCOMPARE(s.doc.extraFields[0].value, QString("Truck 42"));
        QCOMPARE(s.doc.extraFields[1].value, QString());

        // 120 characters, more than the 100 that are kept: the check below expects the value cut
        // to 100 while the save still succeeds.
        s.doc.extraFields[1].value = QString(120, u'x');
        s.doc.footer.net = doc.footer.net; // worked out of the lines again, as the window does
        QCOMPARE(int(purchaseSaveRun(f, s.doc).outcome), int(PurchaseSave::Outcome::Saved));
        // The row ids 1 and 2 are the same as before, so the values were rewritten in place and
        // not deleted and added again.
        QCOMPARE(TestData::rowsText(f.year, rows),
                 QString("1: :3:Truck 42;2: :5:") + QString(100, u'x') + QString(";9:O:3:order value"));

        // The re-save made the first copy stale, so the purchase is loaded again to get a `loaded`
        // that the delete accepts.
        const PurchaseLoad::Shown fresh = PurchaseLoad::load(f.connections(), purchaseSaveContext(),
                                                             Purchase::kPurchase, doc.settings, r.spId);
        QVERIFY(PurchaseLoad::remove(f.connections(), purchaseSaveContext(), Purchase::kPurchase, r.spId,
                                     fresh.doc.loaded)
                    .deleted);
        // Only the order's row is left, although it has the same SPId as the deleted purchase.
        QCOMPARE(TestData::rowsText(f.year, rows), QString("9:O:3:order value"));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseLoad)
#include "tst_purchaseload.moc"
