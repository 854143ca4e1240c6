// The checks before a purchase is saved, in their order, each with its message, title and the
// control the focus goes to; a hidden purchase-account box saves against account 3; the party of
// the order and of the goods received note; a re-save moved past a later issue of its batch.
#include "OtherPcSave.h"
#include "PurchaseSaveChecks.h"
#include "PurchaseSaveFixture.h"
#include "ShortBusyWait.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

namespace {

namespace G = PurchaseGrid;
using namespace PurchaseSaveFixture;

// Folds a refusal into text|title|focus|row, so one string compare covers all four. An accepted
// document gives "|||-1": three empty texts and row -1. The icon is not in the string, so a test
// that cares about it has to compare it apart.
QString purchaseChecksText(const Documents::Refusal& r)
{
    return r.text + QLatin1Char('|') + r.title + QLatin1Char('|') + r.focus + QLatin1Char('|') +
           QString::number(r.row);
}

} // namespace

// Each test builds the fixture's files and document, alters the document or the year file, and
// calls PurchaseSaveChecks::check directly. Only the date test really saves, because it needs a
// stored purchase to re-save. The last argument of check says whether the purchase-account box is
// shown.
class TstPurchaseSaveChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "change" is a keyword that checks() turns into one edit of a valid document. A keyword no
    // branch knows edits nothing, so a new row needs its branch there too. Texts and titles are
    // compared exactly, including the two spellings "Validation message" and "Validation Message".
    void checks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << ""
                                << "|||-1";
        QTest::newRow("no party, also for cash") << "noParty"
                                                 << "Please select the party.|Validation message|TxtParty|-1";
        QTest::newRow("no purchase account")
            << "noAccount"
            << "Please enter Purchase Account Name.|Validation message|txtActCode|-1";
        QTest::newRow("no number") << "noNumber"
                                   << "Please enter the document number.|Validation message|TxtDocNo|-1";
        QTest::newRow("no lines") << "noLines"
                                  << "Please select at least one product.|Validation message|Fg|-1";
        // Row 1 in the refusal is the zero-based index of the line whose quantity checks() clears,
        // lines[1], not its serial number.
        QTest::newRow("one quantity column, none typed")
            << "noQty"
            << "Qty and Free Qty both can not be zero.|Message|Fg|1";
        QTest::newRow("a received line without total")
            << "noTotal"
            << "Total Amount can not be zero.|Validation Message|Fg|1";
        QTest::newRow("net zero") << "noNet"
                                  << "The net value is zero.|Validation message|Fg|-1";
        QTest::newRow("order of another party")
            << "orderOtherParty"
            << "Party Name of PO and Purchase Voucher is not matching.|Validation Message|CmbParty|-1";
        QTest::newRow("order of the party") << "orderParty"
                                            << "|||-1";
        // For a cash purchase the order's party is compared with the cash account, not with the
        // supplier: order 7, accepted on credit, is refused here, and order 8 of account 1 passes
        // in the next row.
        QTest::newRow("cash purchase, order of the party")
            << "cashOrderParty"
            << "Party Name of PO and Purchase Voucher is not matching.|Validation Message|CmbParty|-1";
        QTest::newRow("cash purchase, order of the cash account") << "cashOrderCash"
                                                                  << "|||-1";
        QTest::newRow("note of another party")
            << "noteOtherParty"
            << "Party Name of GRN and Purchase Voucher is not matching.|Validation Message|CmbParty|-1";
        // Unlike the order, the note is compared with the party even when the purchase is cash:
        // note 30 belongs to the supplier and passes.
        QTest::newRow("cash purchase, note of the party") << "cashNoteParty"
                                                          << "|||-1";
        // The order another PC deleted after the purchase read it in.
        QTest::newRow("order deleted meanwhile")
            << "orderGone"
            << "Can't save. Somebody else has deleted the order 'PO9'. Please choose another and save "
               "again.|Message||-1";
        // Two faults in one document, order 8 and number 0; the message shows which check comes
        // first. With the next row it pins the sequence order, number, note.
        QTest::newRow("order checked before the number")
            << "orderOtherPartyNoNumber"
            << "Party Name of PO and Purchase Voucher is not matching.|Validation Message|CmbParty|-1";
        QTest::newRow("number checked before the note")
            << "noteOtherPartyNoNumber"
            << "Please enter the document number.|Validation message|TxtDocNo|-1";
        QTest::newRow("due days -1") << "dueDays"
                                     << "The due date should be greather than or equal to document "
                                        "date|Validation message|DTPDueDate|-1";
    }

    void checks()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        // New files for every data row, so the fixed ids 7, 8, 30 and 31 inserted below cannot
        // meet those of an earlier row.
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        // Order 7 of the supplier, order 8 of the cash account; note 30 of the supplier, 31 of another.
        db::execBatch(f.year, "insert into SPOrd (SPOrdId, DocId, ActId) values (?, 4, ?)",
                      {{7, kSaveSupplier}, {8, 1}});
        db::execBatch(f.year, "insert into SP (SPId, DocId, Act1Id) values (?, 9, ?)",
                      {{30, kSaveSupplier}, {31, 200}});
        PurchaseSave::Document doc = purchaseSaveDocument();
        // The layout the "one quantity column" row relies on: there, clearing kQty alone must be
        // enough for a refusal.
        doc.settings.intQtyLayout = 2;
        doc.lines << purchaseSaveLine(2, kSaveWheat, 2, 50);
        // A reference into doc, so edits through h and through doc.header reach the same header
        // that is checked.
        PurchaseSave::Header& h = doc.header;
        // Stands outside the else-if chain so that the suffix combines with a prefix:
        // "orderOtherPartyNoNumber" first sets the number to 0, then order 8 below. The match is
        // case-sensitive, so plain "noNumber" does not end in it and takes its own branch.
        if (change.endsWith(QLatin1String("NoNumber")))
            h.docNo = 0;
        if (change.startsWith(QLatin1String("orderOtherParty")))
            h.orderId = 8;
        else if (change == QLatin1String("orderParty"))
            h.orderId = 7;
        else if (change == QLatin1String("cashOrderParty"))
            h.orderId = 7, h.cash = true;
        else if (change == QLatin1String("cashOrderCash"))
            h.orderId = 8, h.cash = true;
        else if (change == QLatin1String("orderGone"))
            h.orderId = 9, h.orderNo = QStringLiteral("PO9");
        else if (change.startsWith(QLatin1String("noteOtherParty")))
            h.grnId = 31;
        else if (change == QLatin1String("cashNoteParty"))
            h.grnId = 30, h.cash = true;
        else if (change == QLatin1String("noParty"))
            doc.header.partyId = 0, doc.header.cash = true;
        else if (change == QLatin1String("noAccount"))
            doc.header.accountId = 0;
        else if (change == QLatin1String("noNumber"))
            doc.header.docNo = 0;
        else if (change == QLatin1String("noLines"))
            doc.lines.clear();
        else if (change == QLatin1String("noQty"))
            doc.lines[1][G::kQty].clear();
        else if (change == QLatin1String("noTotal"))
            doc.lines[1][G::kTotal] = QStringLiteral("0.00");
        else if (change == QLatin1String("noNet"))
            doc.footer.net = 0;
        else if (change == QLatin1String("dueDays"))
            doc.header.dueDays = QStringLiteral("-1");
        QCOMPARE(purchaseChecksText(PurchaseSaveChecks::check(f.year, purchaseSaveContext(), doc, true)),
                 refusal);
    }

    // The check writes into the document it is given: with the box hidden, account 0 is filled in
    // instead of refused, as it is in the "noAccount" row. A caller must therefore save the same
    // document it had checked.
    void hiddenAccountBoxTakesAccountThree()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.header.accountId = 0;
        QVERIFY(PurchaseSaveChecks::check(f.year, purchaseSaveContext(), doc, false).ok());
        QCOMPARE(doc.header.accountId, qint64(3));
    }

    // A purchase of 10 into a batch on 10 May, 8 of it sold on 15 May: the re-save may move the
    // date earlier or up to the sale, not past it; a new document is never checked.
    void batchIssuesOnALaterDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("resave");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("earlier") << QDate(2024, 5, 5) << true << "|||-1";
        // The sale's own day is still allowed: 10 in and 8 out on 15 May leave 2.
        QTest::newRow("later, up to the sale") << QDate(2024, 5, 15) << true << "|||-1";
        // With the purchase on 16 May the batch would hold nothing on 15 May, and the sale would
        // take it to 0 - 8 = -8.
        QTest::newRow("later, past the sale")
            << QDate(2024, 5, 16) << true
            << "Date can not be changed. Balance quantity is becoming 'Negative'|Message|Fg|1";
        // The same date as the refused row; only the missing purchase id differs.
        QTest::newRow("a new document past the sale") << QDate(2024, 5, 16) << false << "|||-1";
    }

    void batchIssuesOnALaterDate()
    {
        QFETCH(QDate, date);
        QFETCH(bool, resave);
        QFETCH(QString, refusal);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        // Put in front, so that the fixture's first line moves to index 1. The expected row 1 then
        // proves that the refusal names the line at fault and not simply the first one.
        doc.lines.prepend(purchaseSaveLine(1, kSaveWheat, 4, 50));
        doc.lines[1][G::kSerial] = QStringLiteral("2");
        doc.lines[1][G::kExumRate] = QStringLiteral("3");
        doc.footer.net = 1200;
        // Saved with its original date first: the check needs the stored purchase and its id to
        // compare a moved date against.
        const PurchaseSave::Result saved = purchaseSaveRun(f, doc);
        QCOMPARE(int(saved.outcome), int(PurchaseSave::Outcome::Saved));
        db::exec(f.year, "insert into SP (SPId, DocId, UpStk) values (90, 2, '1')");
        // The sale is written straight into the batch movements, after the save and before the
        // check, which has to find it in the year file.
        db::exec(f.year,
                 "insert into PrdEntDet (PrdEntId, NewId, OldId, GdnId, LocId, DocId, SpId, DocDate, BasQty) "
                 "values (1, 1, 2, 1, 1, 2, 90, '2024-05-15', 8)");
        // An id of 0 makes the document a new one, for which later issues do not count. The date
        // is changed only in memory; the stored purchase keeps its own.
        doc.spId = resave ? saved.spId : 0;
        doc.header.date = date;
        const Documents::Refusal r = PurchaseSaveChecks::check(f.year, purchaseSaveContext(), doc, true);
        QCOMPARE(purchaseChecksText(r), refusal);
        // True only for a refusal, here the re-save on 16 May; the passing rows have no icon to
        // compare.
        if (r)
            QCOMPARE(int(r.icon), int(Documents::Refusal::Icon::Critical));
    }

    // A check's read meets the lock of a PC in the middle of its commit: the collision message
    // under its title, as the save gives it, never the engine's words.
    void lockWhileChecking()
    {
        // The wait has to run out while the other PC still holds its lock (50 against 400). With a
        // longer wait the read would outlast the lock and no collision would be reported.
        const ShortBusyWait shortWait(50);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.lines << purchaseSaveLine(1, kSaveWheat, 2, 50);
        doc.header.grnId = 30; // the note's party is read from the year file
        // Declared outside the block so the result outlives the other PC's save, whose scope ends
        // before the comparisons.
        Documents::Refusal r;
        {
            // An exclusive transaction, because the check only reads: in SQLite's rollback-journal
            // mode a merely reserved lock would still let readers through.
            OtherPcSave other(t.path("T1_2.sdb"), {}, 400, "BEGIN EXCLUSIVE");
            r = PurchaseSaveChecks::check(f.year, purchaseSaveContext(), doc, true);
        }
        QCOMPARE(r.text, QString(db::kCollisionMessage));
        QCOMPARE(r.title, QString("Help message - Save bill after some time"));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseSaveChecks)
#include "tst_purchasesavechecks.moc"
