// Purchases made from goods received notes and orders of the order form: the note named by its
// number and when it counts as used, the lines of a typed note (numbered as on the note, its own
// sub-total with the exempted rate, a rate of 0 taken from the party's purchase rate or else 1),
// the lines of picked notes (numbered across the notes, each naming its note) and the lines of an
// order (quantity as stored, first discount carried), of the order form or of the purchase window's
// own order mode.
#include "PurchaseImport.h"
#include "PurchaseSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"

#include <QTest>

using namespace PurchaseSaveFixture;

namespace {

namespace G = PurchaseGrid;

// Note G1 (201, three lines, the second at rate 0) and G2 (202, two lines) of the supplier; order
// PF 3 (301) of the order form and PF 4 (302) and PF 3 (303) of the purchase window's order mode
// (its party in Act1Id). g1Link: the
// LinkId of G1 (the purchase that picked it).
void purchaseImportData(const QSqlDatabase& year, qint64 g1Link = 0)
{
    using TestData::Doc;
    using TestData::Line;
    TestData::Year(year)
        .document(Doc(9, "G", 1)
                      .id(201)
                      .date("2024-05-02")
                      .party(kSaveSupplier)
                      .set("PONo", "PO-7")
                      .set("PODate", "2024-04-28")
                      .set("LinkId", g1Link)
                      .line(Line(kSaveRice, 10).rate(12.5).set("Disc1Val", 5).set("ExumRate", 2))
                      .line(Line(kSaveWheat, 4).rate(0))
                      .line(Line(kSaveRice, 3).rate(20)))
        .document(Doc(9, "G", 2)
                      .id(202)
                      .date("2024-05-03")
                      .party(kSaveSupplier)
                      .line(Line(kSaveWheat, 2).rate(30))
                      .line(Line(kSaveRice, 1).rate(40)))
        .order(Doc(4, "PF", 3)
                   .id(301)
                   .date("2024-05-04")
                   .set("ActId", kSaveSupplier)
                   .set("DiscRate", 5)
                   .set("AddOthRate", 2)
                   .line(Line(kSaveRice, 6).rate(15).set("Disc1Rate", 10).set("Disc1Val", 9))
                   .line(Line(kSaveWheat, 2.5).rate(8)))
        .order(
            Doc(1, "PF", 4).id(302).date("2024-05-04").party(kSaveSupplier).line(Line(kSaveRice, 1).rate(1)))
        // The purchase window's order under the order form's number: the order form's is found.
        .order(Doc(1, "PF", 3).id(303).date("2024-05-04").party(kSaveSupplier).line(Line(kSaveRice, 2)));
}

PurchaseImport::Context purchaseImportContext(double partyRate, int taxPlace = 1)
{
    PurchaseImport::Context ctx;
    ctx.companyId = 1;
    ctx.yearId = 2;
    ctx.date = QDate(2024, 5, 10);
    ctx.settings.intTaxPlace = taxPlace;
    ctx.purchaseRate = [partyRate](qint64 prdId) { return prdId == kSaveWheat ? partyRate : 0.0; };
    return ctx;
}

// The cells of the lines in the columns asked, "|" between cells, one line a row.
QString purchaseImportCells(const QList<QStringList>& lines, const QList<int>& columns)
{
    QStringList out;
    for (const QStringList& l : lines) {
        QStringList cells;
        for (const int c : columns)
            cells << l.value(c);
        out << cells.join(u'|');
    }
    return out.join(u'\n');
}

} // namespace

class TstPurchaseImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Which purchase counts against a note typed by its number.
    void noteFoundOrUsed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("purchase"); // "" none, "dcgrn" naming the note, "picked" its LinkId
        QTest::addColumn<qint64>("editing");   // the purchase being edited
        QTest::addColumn<int>("found");        // PurchaseImport::Found
        QTest::newRow("free, any case, blanks") << " g1 "
                                                << "" << qint64(0) << int(PurchaseImport::Found::Free);
        QTest::newRow("another number") << "G9"
                                        << "" << qint64(0) << int(PurchaseImport::Found::None);
        QTest::newRow("named by a purchase") << "G1"
                                             << "dcgrn" << qint64(0) << int(PurchaseImport::Found::Used);
        QTest::newRow("picked by a purchase") << "G1"
                                              << "picked" << qint64(0) << int(PurchaseImport::Found::Used);
        QTest::newRow("picked by a purchase gone") << "G1"
                                                   << "gone" << qint64(0) << int(PurchaseImport::Found::Free);
        QTest::newRow("the purchase being edited")
            << "G1"
            << "dcgrn" << qint64(500) << int(PurchaseImport::Found::Free);
    }
    void noteFoundOrUsed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, purchase);
        QFETCH(qint64, editing);
        QFETCH(int, found);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        purchaseImportData(f.year, purchase == QLatin1String("picked") ? 500
                                   : purchase == QLatin1String("gone") ? 999
                                                                       : 0);
        TestData::Doc bill(8, "PB", 1);
        bill.id(500).date("2024-05-05").party(kSaveSupplier).line(TestData::Line(kSaveRice, 1));
        if (purchase == QLatin1String("dcgrn"))
            bill.set("DCGRN", 201);
        if (!purchase.isEmpty() && purchase != QLatin1String("gone"))
            TestData::Year(f.year).document(bill);
        const PurchaseImport::Note n = PurchaseImport::findNote(f.year, 1, 2, editing, typed);
        QCOMPARE(int(n.state), found);
        if (n.state == PurchaseImport::Found::None)
            return;
        QCOMPARE(n.noteId, qint64(201));
        QCOMPARE(n.partyId, kSaveSupplier);
        QCOMPARE(n.date, QDate(2024, 5, 2));
        QCOMPARE(n.orderNo, QStringLiteral("PO-7"));
        QCOMPARE(n.orderDate, QDate(2024, 4, 28));
    }

    // A typed note's lines: numbered as on the note; the first line's sub-total is its own net
    // 120.00 less its exempted 20.00; the line at rate 0 takes the party's rate (its sub-total stays
    // the note's own 0.00), else 1.
    void typedNoteLines_data()
    {
        QTest::addColumn<double>("partyRate");
        QTest::addColumn<QString>("wheat");
        QTest::newRow("party's rate") << 7.25 << "2|Wheat|0.00|0.00|4.00|-4.00|7.25|29.00|0.00|0.00|29.00|11";
        QTest::newRow("no rate") << 0.0 << "2|Wheat|0.00|0.00|4.00|-4.00|1.00|4.00|0.00|0.00|4.00|11";
    }
    void typedNoteLines()
    {
        QFETCH(double, partyRate);
        QFETCH(QString, wheat);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        purchaseImportData(f.year);
        const QList<QStringList> lines =
            PurchaseImport::noteLines(f.year, f.master, 201, purchaseImportContext(partyRate));
        QCOMPARE(purchaseImportCells(lines, {G::kSerial, G::kProduct, G::kStock, G::kDocQty, G::kQty,
                                             G::kShortQty, G::kRate, G::kAmount, G::kExumRate, G::kSubTotal,
                                             G::kTotal, G::kProductId}),
                 QStringLiteral("1|Rice|0.00|0.00|10.00|-10.00|12.50|125.00|2.00|100.00|125.00|10\n") +
                     wheat + QStringLiteral("\n3|Rice|0.00|0.00|3.00|-3.00|20.00|60.00|0.00|60.00|60.00|10"));
        QCOMPARE(lines[0][G::kCode], QStringLiteral("R1"));
        QCOMPARE(lines[0][G::kGrnNo], QString());
        QCOMPARE(lines[0][G::kGrnId], QString());
    }

    // Picked notes: numbered across the notes in the order picked, each line naming its note; with
    // tax on the lines a tax of 0.00 until a rate is typed.
    void pickedNoteLines_data()
    {
        QTest::addColumn<int>("taxPlace");
        QTest::addColumn<QString>("tax");
        QTest::newRow("tax in the footer") << 1 << "";
        QTest::newRow("tax on the lines") << 2 << "0.00";
    }
    void pickedNoteLines()
    {
        QFETCH(int, taxPlace);
        QFETCH(QString, tax);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        purchaseImportData(f.year);
        const QList<QStringList> lines =
            PurchaseImport::pickedLines(f.year, f.master, {202, 201}, purchaseImportContext(7.25, taxPlace));
        QString expected = QStringLiteral("1|G2|202|Wheat|2.00|30.00|60.00|%1|60.00\n"
                                          "2|G2|202|Rice|1.00|40.00|40.00|%1|40.00\n"
                                          "3|G1|201|Rice|10.00|12.50|125.00|%1|125.00\n"
                                          "4|G1|201|Wheat|4.00|7.25|29.00|%1|29.00\n"
                                          "5|G1|201|Rice|3.00|20.00|60.00|%1|60.00")
                               .arg(tax);
        QCOMPARE(purchaseImportCells(lines, {G::kSerial, G::kGrnNo, G::kGrnId, G::kProduct, G::kQty, G::kRate,
                                             G::kSubTotal, G::kTaxValue, G::kTotal}),
                 expected);
        QCOMPARE(lines[2][G::kExumRate], QString()); // a picked line's exempted rate is typed again
    }

    // An order of the order form: its footer rates, its lines with the quantity as stored and the
    // first discount; no stock shown. The purchase window's own orders are found too, with their
    // party, where the order form has none of the number.
    void orderLines()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        purchaseImportData(f.year);
        const PurchaseImport::Order o = PurchaseImport::findOrder(f.year, 1, 2, QStringLiteral(" pf3 "));
        QCOMPARE(o.orderId, qint64(301));
        QCOMPARE(o.partyId, kSaveSupplier);
        QCOMPARE(o.date, QDate(2024, 5, 4));
        QCOMPARE(o.discRate, 5.0);
        QCOMPARE(o.aoRate, 2.0);
        const PurchaseImport::Order own = PurchaseImport::findOrder(f.year, 1, 2, QStringLiteral("pf4"));
        QCOMPARE(own.orderId, qint64(302));
        QCOMPARE(own.partyId, kSaveSupplier);
        QCOMPARE(SourceLines::orderParty(f.year, PurchaseImport::kOrderKinds, 302), kSaveSupplier);
        const QList<QStringList> lines =
            PurchaseImport::orderLines(f.year, f.master, 301, purchaseImportContext(7.25));
        QCOMPARE(
            purchaseImportCells(lines, {G::kSerial, G::kProduct, G::kStock, G::kQty, G::kShortQty, G::kRate,
                                        G::kAmount, G::kDiscRate, G::kDiscValue, G::kSubTotal, G::kTotal}),
            QStringLiteral("1|Rice||6|-6.00|15.00|90.00|10.00|9.00|81.00|81.00\n"
                           "2|Wheat||2.5|-2.50|8.00|20.00|0.00|0.00|20.00|20.00"));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseImport)
#include "tst_purchaseimport.moc"
