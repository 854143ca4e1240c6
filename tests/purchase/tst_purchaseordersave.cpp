// The purchase order's save: the order header and one row per line in the order tables, written
// again on a re-save, with nothing in stock, accounts, links or bill-wise rows; a
// number taken meanwhile gives the next one silently; a renumbered edit takes the typed number; its
// extra-field values are the order's, apart from a purchase's under the same key.
#include "OtherPcSave.h"
#include "PurchaseOrderSave.h"
#include "PurchaseSaveFixture.h"
#include "StaleEdit.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace PurchaseSaveFixture;

namespace {

namespace G = PurchaseGrid;

PurchaseSave::Document purchaseOrderDocument()
{
    PurchaseSave::Document doc = purchaseSaveDocument();
    doc.docId = Purchase::kPurchaseOrder;
    doc.settings.intTaxPlace = 2;
    doc.header.prefix = QStringLiteral("PO");
    doc.header.docNo = 5;
    doc.lines << purchaseSaveLine(2, kSaveWheat, 4, 50) << purchaseSaveLine(3, kSaveRice, 1, 90);
    doc.lines[0][G::kTaxTypeId] = QStringLiteral("2");
    doc.lines[0][G::kTaxRate] = QStringLiteral("4");
    doc.lines[0][G::kTaxValue] = QStringLiteral("40.00");
    doc.lines[0][G::kFreeQty] = QStringLiteral("1");
    // The wheat in a batch, with 8.00 excise on its 4: 2.00 a unit.
    doc.lines[1][G::kExumRate] = QStringLiteral("3");
    doc.lines[1][G::kExciseValue] = QStringLiteral("8.00");
    doc.footer.net = 1330;
    doc.extraFields = {{3, QStringLiteral("by road")}};
    return doc;
}

// Another PC's files: connections of their own to the company's files, as a second PC opens them.
class OrderOtherPc
{
public:
    explicit OrderOtherPc(const TestDb& t)
    {
        for (const char* file : {"T1_2.sdb", "M1.sdb", "X1.sdb"}) {
            const QString name = QStringLiteral("order-other-pc-") + QLatin1String(file);
            QSqlDatabase cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            cn.setDatabaseName(t.path(QLatin1String(file)));
            cn.open();
            m_names << name;
        }
    }
    ~OrderOtherPc()
    {
        for (const QString& name : m_names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    Entry::Connections connections() const
    {
        return {QSqlDatabase::database(m_names[0], false), QSqlDatabase::database(m_names[1], false),
                QSqlDatabase::database(m_names[2], false)};
    }

private:
    QStringList m_names;
};

// A purchase made from the order, on the settlement left on account.
PurchaseSave::Result purchaseFromOrder(const Entry::Connections& cn, qint64 orderId)
{
    PurchaseSave::Document doc = purchaseSaveDocument();
    doc.header.orderId = orderId;
    doc.header.orderNo = QStringLiteral("PO5");
    return PurchaseSave::save(cn, doc, purchaseSaveContext(), [](BillWise::Proposal& p) {
        BillWise::acceptOnAccount(p);
        return BillWise::Outcome::OnAccount;
    });
}

} // namespace

class TstPurchaseOrderSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void orderRowsAndNothingElse()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseOrderDocument();
        const PurchaseSave::Result r = PurchaseOrderSave::save(f.connections(), doc, purchaseSaveContext());
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(
            purchaseSaveRow(f.year,
                            "select DocPref, DocNo, DocId, DocDate, Grp1Id, Act1Id, Grp2Id, Act2Id, CNTId, "
                            "BillNo, RoundUp, UpStk, File1Id from SPOrd where SPOrdId = ?",
                            {r.spId}),
            QString("DocPref=PO|DocNo=5|DocId=1|DocDate=2024-05-10|Grp1Id=5|Act1Id=100|Grp2Id=0|Act2Id=0|"
                    "CNTId=100|BillNo=INV-77|RoundUp=0|UpStk=1|File1Id=0"));
        const QString lines =
            "select SpOrdDetId || ':' || SrNo || ':' || PrdId || ':' || Qty || ':' || Rate || ':' "
            "|| Disc2Val || ':' || Qty3 || ':' || PrdExt5 || ':' || ExumRate || ':' || "
            "ExPUnit || ':' || RetlCode from SPOrdDet order by SrNo";
        QCOMPARE(TestData::rowsText(f.year, lines),
                 QString("1:1:10:10.0:100.0:40.0:1.0:2:0.0:0.0:;2:2:11:4.0:50.0:0.0:0.0::3.0:2.0:PO520080405;"
                         "3:3:10:1.0:90.0:0.0:0.0::0.0:0.0:"));
        for (const char* table :
             {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1", "PrdEntDet"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
        QCOMPARE(
            TestData::rowsText(f.year, "select SPId || ':' || SPFldDocType || ':' || SPFldVal from SPFldDet"),
            QString("%1:O:by road").arg(r.spId));

        // Re-saved: the lines deleted and written again (keys the largest plus one), the header in place.
        doc.spId = r.spId;
        doc.lines.removeLast();
        QCOMPARE(int(PurchaseOrderSave::save(f.connections(), doc, purchaseSaveContext()).outcome),
                 int(PurchaseSave::Outcome::Saved));
        QCOMPARE(TestData::rowsText(f.year, "select group_concat(SpOrdDetId) from SPOrdDet"), QString("1,2"));
        QCOMPARE(purchaseSaveCount(f.year, "SPOrd"), 1);

        // A number taken meanwhile: the next of the prefix, silently; the purchase series is apart.
        PurchaseSave::Document other = purchaseOrderDocument();
        const PurchaseSave::Result next =
            PurchaseOrderSave::save(f.connections(), other, purchaseSaveContext());
        QCOMPARE(int(next.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(next.docNo, qint64(6));
        QCOMPARE(other.header.docNo, qint64(6));

        // A renumbered edit takes the typed number.
        doc.renumber = true;
        doc.header.docNo = 9;
        QCOMPARE(PurchaseOrderSave::save(f.connections(), doc, purchaseSaveContext()).docNo, qint64(9));
        QCOMPARE(db::scalar(f.year, "select DocNo from SPOrd where SPOrdId = ?", {r.spId}).toInt(), 9);
    }

    // The delete takes the order's rows and its own extra-field values only, and leaves the order
    // its line was taken from pending again.
    void deleteTakesTheOrderAlone()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        db::exec(f.year, "insert into SPOrd (SPOrdId, DocId, DocNo, LinkId) values (70, 4, 1, 0)");
        PurchaseSave::Document doc = purchaseOrderDocument();
        doc.lines[2][G::kGrnId] = QStringLiteral("70");
        const PurchaseSave::Result r = PurchaseOrderSave::save(f.connections(), doc, purchaseSaveContext());
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        db::exec(f.year, "update SPOrd set LinkId = ? where SPOrdId = 70", {r.spId});
        db::exec(
            f.year,
            "insert into SPFldDet (SPFldDetId, SPId, SPFldDocType, SPFldId, SPFldVal) values (50, ?, ' ', "
            "3, 'a purchase')",
            {r.spId});
        QVERIFY(PurchaseOrderSave::remove(f.connections(), purchaseSaveContext(), r.spId, {}).deleted);
        QCOMPARE(TestData::rowsText(f.year, "select SPOrdId || ':' || LinkId from SPOrd"), QString("70:0"));
        QCOMPARE(purchaseSaveCount(f.year, "SPOrdDet"), 0);
        QCOMPARE(TestData::rowsText(f.year, "select SPFldVal from SPFldDet"), QString("a purchase"));
    }

    // A purchase made from an order that another PC deletes while the purchase's save is under way
    // (its delete holds the year file and commits a moment later): the save reads the order inside
    // its transaction and is refused naming it; nothing of the purchase is written.
    void orderDeletedWhileThePurchaseSaves()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc");
        PurchaseSave::Document order = purchaseOrderDocument();
        const qint64 orderId = PurchaseOrderSave::save(f.connections(), order, purchaseSaveContext()).spId;
        QVERIFY(orderId > 0);
        PurchaseSave::Result r;
        {
            OtherPcSave other(t.path("T1_2.sdb"),
                              {QStringLiteral("delete from SPOrdDet where SpOrdId = %1").arg(orderId),
                               QStringLiteral("delete from SPOrd where SPOrdId = %1").arg(orderId)});
            r = purchaseFromOrder(f.connections(), orderId);
        }
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Refused));
        QCOMPARE(r.refusal.title + '|' + r.refusal.text,
                 QString("Message|Can't save. Somebody else has deleted the order 'PO5'. Please choose "
                         "another and save again."));
        for (const char* table : {"SPOrd", "SP", "SPDet", "SF1", "File1", "File2", "AgA1", "MdlsDefM"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
    }

    // Delete pressed on an order no purchase had taken; before the delete takes its lock, a purchase
    // on another PC is made from it: the delete, asking again under its lock, is refused in the
    // order's words and the order stays whole.
    void deleteRefusedForAnOrderTakenMeanwhile()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc");
        PurchaseSave::Document order = purchaseOrderDocument();
        const qint64 orderId = PurchaseOrderSave::save(f.connections(), order, purchaseSaveContext()).spId;
        const StaleEdit::Loaded shown = StaleEdit::read(f.year, StaleEdit::kOrderTables, orderId);
        {
            const OrderOtherPc other(t);
            QCOMPARE(int(purchaseFromOrder(other.connections(), orderId).outcome),
                     int(PurchaseSave::Outcome::Saved));
        }
        const Entry::DeleteResult r =
            PurchaseOrderSave::remove(f.connections(), purchaseSaveContext(), orderId, shown);
        QVERIFY(!r.deleted);
        QCOMPARE(
            r.refusal.text,
            QString("Can't Delete. Purchase Voucher 'PB12 Dated 10-05-2024' is prepared using this PO."));
        QCOMPARE(purchaseSaveCount(f.year, "SPOrd"), 1);
        QCOMPARE(purchaseSaveCount(f.year, "SPOrdDet"), 3);
        QCOMPARE(TestData::rowsText(f.year, "select OrdLinkId from SP"), QString::number(orderId));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseOrderSave)
#include "tst_purchaseordersave.moc"
