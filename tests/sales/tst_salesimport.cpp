// Bills made from delivery challans: three picked challans give their lines numbered on across
// the challans with each challan's number and key, the rate rule of a line saved at rate 0 or with
// a rate factor, tax on the lines; a challan typed by number that a bill of any kind taking challans
// already took is refused; an order's footer taken into a bill or a return.
#include "SalesGrid.h"
#include "SalesImport.h"
#include "SalesKind.h"
#include "SalesLineCells.h"
#include "SalesOrderSave.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesSaveFixture;

namespace {

// Challans C1 (key 50, two lines), C2 (51, one line), D3 (52, form 171, one line) of the party.
void importChallans(const QSqlDatabase& year)
{
    using TestData::Doc;
    using TestData::Line;
    TestData::Year(year)
        .document(Doc(10, "C", 1)
                      .id(50)
                      .date("2024-05-02")
                      .party(kParty)
                      .line(Line(kProduct, 4)
                                .id(1)
                                .unit(1)
                                .rate(2.5)
                                .set("RateFac", 12)
                                .set("Disc2Rate", 4)
                                .set("PrdExt5", "01"))
                      .line(Line(kOtherProduct, 3).id(2).unit(1)))
        .document(Doc(10, "C", 2)
                      .id(51)
                      .date("2024-05-02")
                      .party(kParty)
                      .line(Line(kProduct, 2).id(3).unit(1).set("RateFac", 12)))
        .document(Doc(171, "D", 3)
                      .id(52)
                      .date("2024-05-02")
                      .party(kParty)
                      .line(Line(kOtherProduct, 10)
                                .id(4)
                                .unit(1)
                                .rate(15)
                                .set("Disc1Rate", 10)
                                .set("Disc1Val", 15)
                                .set("Disc2Rate", 4)
                                .set("PrdExt5", "01")));
}

// 10 of the product at the rate given under VAT 4 % (its tax 40.00) and 2 of the other product
// at 50.00 without tax, the lines of an order or a challan saved with the tax on the lines.
TestData::Doc withTaxedLines(TestData::Doc doc, double rate)
{
    return doc
        .line(TestData::Line(kProduct, 10)
                  .unit(1)
                  .rate(rate)
                  .set("Disc2Rate", 4)
                  .set("Disc2Val", 40)
                  .set("PrdExt5", "01"))
        .line(TestData::Line(kOtherProduct, 2).unit(1).rate(50));
}

// The tax cells of each row: amount, tax kind and its name, rate, value, sub-total and total.
QStringList taxCells(const QList<QStringList>& rows)
{
    QStringList got;
    for (const QStringList& c : rows)
        got << QStringList{c[SalesGrid::kAmount],  c[SalesGrid::kTaxTypeId], c[SalesGrid::kTaxType],
                           c[SalesGrid::kTaxRate], c[SalesGrid::kTaxValue],  c[SalesGrid::kSubTotal],
                           c[SalesGrid::kTotal]}
                   .join(QLatin1Char('|'));
    return got;
}

} // namespace

class TstSalesImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickedChallansNumberedOn()
    {
        TestDb t;
        const Files f = make(t);
        importChallans(f.year);
        SalesImport::Context ctx;
        ctx.companyId = 1;
        ctx.yearId = 2;
        ctx.billDate = QDate(2024, 5, 10);
        ctx.settings.intTaxPlace = 2;
        ctx.options = SalesLineCells::options(ctx.settings);
        ctx.saleRate = [](qint64) { return 0.0; };
        const QList<QStringList> rows = SalesImport::challanLines(f.year, f.master, {51, 50, 52}, ctx);
        QStringList got;
        for (const QStringList& c : rows)
            got << QStringList{c[SalesGrid::kSerial],    c[SalesGrid::kProduct],    c[SalesGrid::kQty],
                               c[SalesGrid::kRate],      c[SalesGrid::kRateFactor], c[SalesGrid::kAmount],
                               c[SalesGrid::kDiscValue], c[SalesGrid::kTaxType],    c[SalesGrid::kTaxValue],
                               c[SalesGrid::kTotal],     c[SalesGrid::kChallanNo],  c[SalesGrid::kChallanId]}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, (QStringList{
                          // rate 0 with a factor: the rate column shows 0
                          "1|Rice|2.00|0|12|0.00|0.00||0.00|0.00|C2|51",
                          // 2.5 a unit, 12 to the rate: 30
                          "2|Rice|4.00|30|12|10.00|0.00|VAT|0.40|10.40|C1|50",
                          // rate 0, no factor, no sale rate: 1
                          "3|Wheat|3.00|1.00|0|0.00|0.00||0.00|0.00|C1|50",
                          "4|Wheat|10.00|15.00|0|150.00|15.00|VAT|5.40|140.40|D3|52",
                      }));
    }

    void orderByNumber()
    {
        TestDb t;
        const Files f = make(t);
        db::execBatch(
            f.year,
            "insert into SPOrd (SPOrdId, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, Act1Id, "
            "DiscRate) values (?, ?, ?, 1, 2, ?, '2024-05-01', ?, ?, ?)",
            {{1, "S", 4, 3, kOtherParty, 0, 5}, {2, "W", 4, 2, 0, kParty, 0}, {3, "S", 5, 7, kParty, 0, 0}});
        db::execBatch(f.year,
                      "insert into SPOrdDet (SpOrdDetId, SpOrdId, SrNo, PrdId, UnitId, Qty, Rate, Disc1Val) "
                      "values (?, ?, ?, ?, 1, ?, ?, ?)",
                      {{1, 1, 2, kOtherProduct, 3, 0, 0}, {2, 1, 1, kProduct, 2.5, 40, 5}});
        const SalesImport::Order o = SalesImport::findOrder(f.year, " s4", 1, 2);
        QCOMPARE(o.orderId, qint64(1));
        QCOMPARE(o.partyId, kOtherParty); // the order form's party
        QCOMPARE(o.discRate, 5.0);
        QCOMPARE(SalesImport::findOrder(f.year, "w4", 1, 2).partyId, kParty);    // the window's own order
        QCOMPARE(SalesImport::findOrder(f.year, "S5", 1, 2).orderId, qint64(0)); // not an order kind
        SalesImport::Context ctx;
        ctx.settings.intTaxPlace = 1;
        ctx.options = SalesLineCells::options(ctx.settings);
        QStringList got;
        for (const QStringList& c : SalesImport::orderLines(f.year, f.master, 1, ctx))
            got << QStringList{c[SalesGrid::kSerial], c[SalesGrid::kQty],       c[SalesGrid::kRate],
                               c[SalesGrid::kAmount], c[SalesGrid::kDiscValue], c[SalesGrid::kTotal]}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, (QStringList{"1|2.5|40.00|100.00|5.00|95.00", "2|3|1.00|3.00|0.00|3.00"}));
    }

    // With the tax on the lines an order's line keeps its own tax rate and kind, as a challan's
    // does, and is worked out as the order was saved, whatever the setting is now: 10 at 100.00
    // with VAT 4 % added comes to 1,040.00; an order the sales window saved at rates that held the
    // tax, 10 at 104.00 with its 4 % inside, to the same 1,040.00.
    void orderLinesCarryTheirTax_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("record"); // the order's TaxIncl
        QTest::addColumn<int>("today");  // the company's tax pick-up now
        QTest::addColumn<QString>("line");
        QTest::newRow("tax added, rates from the master")
            << 100.0 << 0 << 1 << "1000.00|1|VAT|4.00|40.00|1000.00|1040.00";
        QTest::newRow("tax added, rates with tax now")
            << 100.0 << 0 << 3 << "1000.00|1|VAT|4.00|40.00|1000.00|1040.00";
        QTest::newRow("tax inside, rates from the master now")
            << 104.0 << 1 << 1 << "1040.00|1|VAT|4.00|40.00|1040.00|1040.00";
        QTest::newRow("tax inside, rates with tax")
            << 104.0 << 1 << 3 << "1040.00|1|VAT|4.00|40.00|1040.00|1040.00";
    }
    void orderLinesCarryTheirTax()
    {
        QFETCH(double, rate);
        QFETCH(int, record);
        QFETCH(int, today);
        QFETCH(QString, line);
        TestDb t;
        const Files f = make(t);
        TestData::Year(f.year).order(withTaxedLines(
            TestData::Doc(3, "S", 4).id(1).date("2024-05-01").set("ActId", kParty).set("TaxIncl", record),
            rate));
        SalesImport::Context ctx;
        ctx.settings.intTaxPlace = 2;
        ctx.settings.intTaxPickMode = today;
        ctx.options = SalesLineCells::options(ctx.settings);
        QCOMPARE(taxCells(SalesImport::orderLines(f.year, f.master, 1, ctx)),
                 (QStringList{line, "100.00|0||0.00|0.00|100.00|100.00"}));
    }

    // A challan's line is read as the challan charged it, as an order's is: by the challan's record
    // of whether its rates hold the tax, whatever the setting is now. 10 at 100.00 with VAT 4 %
    // added comes to 1,040.00; a challan the sales window saved at rates that held the tax, 10 at
    // 104.00 with its 4 % inside, to the same 1,040.00. Both challan kinds alike.
    void challanLinesCarryTheirTax_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("record"); // the challan's TaxIncl
        QTest::addColumn<int>("today");  // the company's tax pick-up now
        QTest::addColumn<QString>("line");
        for (const int kind : {10, 171}) {
            QTest::addRow("tax added, rates from the master (%d)", kind)
                << kind << 100.0 << 0 << 1 << "1000.00|1|VAT|4.00|40.00|1000.00|1040.00";
            QTest::addRow("tax added, rates with tax now (%d)", kind)
                << kind << 100.0 << 0 << 3 << "1000.00|1|VAT|4.00|40.00|1000.00|1040.00";
            QTest::addRow("tax inside, rates from the master now (%d)", kind)
                << kind << 104.0 << 1 << 1 << "1040.00|1|VAT|4.00|40.00|1040.00|1040.00";
            QTest::addRow("tax inside, rates with tax (%d)", kind)
                << kind << 104.0 << 1 << 3 << "1040.00|1|VAT|4.00|40.00|1040.00|1040.00";
        }
    }
    void challanLinesCarryTheirTax()
    {
        QFETCH(int, kind);
        QFETCH(double, rate);
        QFETCH(int, record);
        QFETCH(int, today);
        QFETCH(QString, line);
        TestDb t;
        const Files f = make(t);
        TestData::Year(f.year).document(withTaxedLines(
            TestData::Doc(kind, "C", 4).id(50).date("2024-05-01").party(kParty).set("TaxIncl", record),
            rate));
        SalesImport::Context ctx;
        ctx.companyId = 1;
        ctx.yearId = 2;
        ctx.billDate = QDate(2024, 5, 10);
        ctx.settings.intTaxPlace = 2;
        ctx.settings.intTaxPickMode = today;
        ctx.options = SalesLineCells::options(ctx.settings);
        QCOMPARE(taxCells(SalesImport::challanLines(f.year, f.master, {50}, ctx)),
                 (QStringList{line, "100.00|0||0.00|0.00|100.00|100.00"}));
        const QList<SalesImport::ChallanReading> readings = SalesImport::challanReadings(f.year, {50}, 1, 2);
        QCOMPARE(readings.size(), 1);
        QCOMPARE(readings.first().number, QStringLiteral("C4"));
        QCOMPARE(readings.first().holdsTax, record == 1);
    }

    // Challans taken together (in the order given, A and B adding the tax, X and Y holding it)
    // give the bill one reading: that of lines that stay on the bill, else the first challan's;
    // the others of that reading are taken and each of another refused by its number.
    void challansTakenByReading_data()
    {
        QTest::addColumn<QString>("challans");
        QTest::addColumn<int>("held"); // -1 nothing stays on the bill, else its lines' reading
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("message");
        QTest::newRow("one reading") << "AB" << -1 << "AB"
                                     << "";
        QTest::newRow("the first adds the tax")
            << "AXB" << -1 << "AB"
            << "DC no. X1 is not taken: its rates are inclusive of tax and this bill's are exclusive.";
        QTest::newRow("the first holds the tax")
            << "XAYB" << -1 << "XY"
            << "DC nos. A1, B1 are not taken: their rates are exclusive of tax and this bill's are "
               "inclusive.";
        QTest::newRow("lines on the bill hold the tax")
            << "AXB" << 1 << "X"
            << "DC nos. A1, B1 are not taken: their rates are exclusive of tax and this bill's are "
               "inclusive.";
        QTest::newRow("lines on the bill add the tax, none of that reading")
            << "X" << 0 << ""
            << "DC no. X1 is not taken: its rates are inclusive of tax and this bill's are exclusive.";
        QTest::newRow("none picked") << "" << 1 << ""
                                     << "";
    }
    void challansTakenByReading()
    {
        QFETCH(QString, challans);
        QFETCH(int, held);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        QList<SalesImport::ChallanReading> readings;
        for (const QChar c : challans)
            readings << SalesImport::ChallanReading{c.unicode(), QString(c) + QLatin1Char('1'),
                                                    c == u'X' || c == u'Y'};
        const SalesImport::ReadingPick pick =
            SalesImport::byReading(readings, held < 0 ? std::nullopt : std::optional<bool>(held == 1));
        QString got;
        for (const qint64 id : pick.taken)
            got += QChar(char16_t(id));
        QCOMPARE(got, taken);
        QCOMPARE(pick.refused.isEmpty() ? QString()
                                        : SalesImport::otherReadingMessage(pick.refused, pick.holdsTax),
                 message);
    }

    // An order is read by its own record of the tax, as a challan is, and refused by the same rule:
    // by a bill whose lines keep the other reading (a held return's), and by the excise
    // manufacturing invoice, which always adds its tax, when it holds the tax (naming the window
    // that takes it). An order with nothing kept on the bill gives the bill its reading.
    void ordersRefusedByReading_data()
    {
        QTest::addColumn<int>("record"); // the order's TaxIncl
        QTest::addColumn<int>("held");   // -1 nothing stays on the bill, else its lines' reading
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("message");
        const QString inside = QStringLiteral(
            "Order no. SO/9 was saved with rates inclusive of tax, and this bill adds the tax to its "
            "rates. Make its bill in the Sales Invoice window.");
        QTest::newRow("nothing kept, tax inside") << 1 << -1 << 7 << "";
        QTest::newRow("nothing kept, tax added") << 0 << -1 << 7 << "";
        QTest::newRow("kept inside, tax inside") << 1 << 1 << 7 << "";
        QTest::newRow("kept added, tax inside")
            << 1 << 0 << 7
            << "Order no. SO/9 is not taken: its rates are inclusive of tax and this bill's are exclusive.";
        QTest::newRow("kept inside, tax added")
            << 0 << 1 << 7
            << "Order no. SO/9 is not taken: its rates are exclusive of tax and this bill's are inclusive.";
        QTest::newRow("excise invoice, tax inside") << 1 << 0 << int(Sales::kExciseInvoice) << inside;
        QTest::newRow("excise invoice, tax added") << 0 << 0 << int(Sales::kExciseInvoice) << "";
    }
    void ordersRefusedByReading()
    {
        QFETCH(int, record);
        QFETCH(int, held);
        QFETCH(int, docId);
        QFETCH(QString, message);
        TestDb t;
        const Files f = make(t);
        TestData::Year(f.year).order(withTaxedLines(
            TestData::Doc(2, "SO/", 9).id(6).date("2024-05-01").party(kParty).set("TaxIncl", record), 100));
        const SalesImport::ChallanReading order = SalesImport::orderReading(f.year, 6);
        QCOMPARE(order.number + u'|' + QString::number(order.holdsTax),
                 QStringLiteral("SO/9|%1").arg(record));
        QCOMPARE(
            SalesImport::orderRefusal(order, held < 0 ? std::nullopt : std::optional<bool>(held == 1), docId),
            message);
    }

    // The sales window's order saved at rates that hold the tax (pick-up 3: 10 at 104.00 with its
    // 4 % VAT of 40.00 inside) records that reading, so that a bill read from it takes its lines as
    // saved, 1,040.00 in all, whatever the pick-up is when the bill is made.
    void orderSavedWithTheTaxInsideReadsAsSaved_data()
    {
        QTest::addColumn<int>("today");
        QTest::newRow("rates with tax still") << 3;
        QTest::newRow("rates from the master now") << 1;
    }
    void orderSavedWithTheTaxInsideReadsAsSaved()
    {
        QFETCH(int, today);
        TestDb t;
        const Files f = make(t);
        SalesSave::Document order = invoice();
        order.docId = Sales::kSalesOrder;
        order.settings.intTaxPlace = 2;
        order.settings.intTaxPickMode = 3;
        order.header.prefix = QStringLiteral("SO");
        QStringList l = line(1, kProduct, 10, 104);
        l[SalesGrid::kTaxTypeId] = QStringLiteral("1");
        set(l, SalesGrid::kTaxRate, 4);
        set(l, SalesGrid::kTaxValue, 40);
        set(l, SalesGrid::kSubTotal, 1040);
        set(l, SalesGrid::kTotal, 1040);
        order.lines << l;
        order.footer.gross = order.footer.net = 1040;
        const SalesOrderSave::Result saved = SalesOrderSave::save(f.year, f.master, order, context(), 0);
        QVERIFY(saved.saved);
        QCOMPARE(db::scalar(f.year, "select TaxIncl from SPOrd").toInt(), 1);
        SalesImport::Context ctx;
        ctx.settings.intTaxPlace = 2;
        ctx.settings.intTaxPickMode = today;
        ctx.options = SalesLineCells::options(ctx.settings);
        QStringList got;
        for (const QStringList& c : SalesImport::orderLines(f.year, f.master, saved.orderId, ctx))
            got << QStringList{c[SalesGrid::kAmount],   c[SalesGrid::kTaxTypeId], c[SalesGrid::kTaxRate],
                               c[SalesGrid::kTaxValue], c[SalesGrid::kSubTotal],  c[SalesGrid::kTotal]}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, QStringList{"1040.00|1|4.00|40.00|1040.00|1040.00"});
    }

    void typedChallan_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("state");
        QTest::newRow("pending") << ""
                                 << " c1 " << int(SalesImport::Typed::Found);
        QTest::newRow("unknown") << ""
                                 << "C9" << int(SalesImport::Typed::NotFound);
        QTest::newRow("picked by a bill")
            << "insert into SP (SPId, DocId, NewId, OldId) values (70, 7, 1, 2);"
               "update SP set LinkId = 70 where SPId = 50"
            << "C1" << int(SalesImport::Typed::AlreadyBilled);
        // The bill its LinkId names was deleted: the challan is free again.
        QTest::newRow("picked by a bill since gone") << "update SP set LinkId = 70 where SPId = 50"
                                                     << "C1" << int(SalesImport::Typed::Found);
        QTest::newRow("typed on another invoice")
            << "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (70, 7, 1, 2, 50)"
            << "C1" << int(SalesImport::Typed::AlreadyBilled);
        QTest::newRow("typed on a bill of the other sales kind")
            << "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (70, 87, 1, 2, 50)"
            << "C1" << int(SalesImport::Typed::AlreadyBilled);
        QTest::newRow("typed on the bill being edited")
            << "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (80, 7, 1, 2, 50)"
            << "C1" << int(SalesImport::Typed::Found);
        QTest::newRow("named only by a document of another kind")
            << "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (70, 221, 1, 2, 50)"
            << "C1" << int(SalesImport::Typed::Found);
    }

    void typedChallan()
    {
        QFETCH(QString, setup);
        QFETCH(QString, typed);
        QFETCH(int, state);
        TestDb t;
        const Files f = make(t);
        importChallans(f.year);
        for (const QString& statement : setup.split(';', Qt::SkipEmptyParts))
            db::exec(f.year, statement);
        const SalesImport::TypedChallan c = SalesImport::findTypedChallan(f.year, 7, 80, typed, 1, 2);
        QCOMPARE(int(c.state), state);
        if (c.state != SalesImport::Typed::NotFound) {
            QCOMPARE(c.challanId, qint64(50));
            QCOMPARE(c.partyId, kParty);
        }
    }

    // An order taken into a bill (on an empty footer) or a return (on the footer it shows): the
    // order's discount, add-other and less-other pairs replace what was there, its tax only when
    // the tax is in the footer (else 0); what an order does not name stays as shown.
    void orderFooter_data()
    {
        QTest::addColumn<int>("taxPlace");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<QString>("footer");
        QTest::newRow("bill, tax in the footer") << 1 << false << "2|1.5|4|6|1|2|0.5|0.75|0|0|0|1";
        QTest::newRow("bill, tax on the lines") << 2 << false << "2|1.5|0|0|1|2|0.5|0.75|0|0|0|1";
        QTest::newRow("return, tax in the footer") << 1 << true << "2|1.5|4|6|1|2|0.5|0.75|3|9|0.4|2";
        QTest::newRow("return, tax on the lines") << 2 << true << "2|1.5|0|0|1|2|0.5|0.75|3|9|0.4|2";
    }

    void orderFooter()
    {
        QFETCH(int, taxPlace);
        QFETCH(bool, shownBefore);
        QFETCH(QString, footer);
        SalesImport::Order o;
        o.discRate = 2;
        o.discVal = 1.5;
        o.sTaxRate = 4;
        o.sTaxVal = 6;
        o.aoRate = 1;
        o.aoVal = 2;
        o.loRate = 0.5;
        o.loVal = 0.75;
        Documents::ItemFooter shown;
        if (shownBefore) {
            shown.discRate = 9;
            shown.discValue = 9;
            shown.taxRate = 9;
            shown.taxValue = 9;
            shown.addOtherRate = 9;
            shown.addOtherValue = 9;
            shown.lessOtherRate = 9;
            shown.lessOtherValue = 9;
            shown.transportRate = 3;
            shown.transportValue = 9;
            shown.roundOff = 0.4;
            shown.taxType = 2;
        }
        const Documents::ItemFooter f = SalesImport::orderFooter(o, shown, taxPlace);
        QStringList got;
        for (double v : {f.discRate, f.discValue, f.taxRate, f.taxValue, f.addOtherRate, f.addOtherValue,
                         f.lessOtherRate, f.lessOtherValue, f.transportRate, f.transportValue, f.roundOff,
                         double(f.taxType)})
            got << QString::number(v);
        QCOMPARE(got.join(QLatin1Char('|')), footer);
    }
};

ZENTAVO_TEST_MAIN(TstSalesImport)
#include "tst_salesimport.moc"
