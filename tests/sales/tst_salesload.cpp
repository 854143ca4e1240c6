// A saved sales document read back for the window, and the series the window walks: the rate of
// a line with a rate factor, the tax kind's text, figures saved again unchanged to the paisa, and
// the series stepping over deleted bills and stopping at its ends.
#include "DocumentSeries.h"
#include "FooterCalc.h"
#include "SalesGrid.h"
#include "SalesKind.h"
#include "SalesLoad.h"
#include "SalesSaveFixture.h"
#include "SalesSaveRows.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesSaveFixture;

namespace {

// Writes a bill for kParty straight into the year file under a key the test picks, so that keys
// and document numbers can be made to differ. The bill gets no lines here; a test that needs one
// adds its own row.
qint64 loadInsert(const QSqlDatabase& year, qint64 id, int docId, const QString& prefix, qint64 docNo)
{
    TestData::Year(year).document(
        TestData::Doc(docId, prefix, docNo).id(id).date("2024-05-10").party(kParty).set("CNTId", kParty));
    return id;
}

} // namespace

// The slots that need files make a TestDb of their own, so keys such as 1 can be used again in the
// next slot and the slots do not depend on their order.
class TstSalesLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineCells_data()
    {
        QTest::addColumn<QVariant>("rateFac");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QVariant>("prdExt5");
        QTest::addColumn<QString>("col10");
        QTest::addColumn<QString>("col42");
        QTest::addColumn<QString>("col29");
        QTest::addColumn<QString>("col40");
        // The stored rate is the shown rate divided by the factor, so 2.5 with factor 12 must be
        // shown as 2.5 x 12 = 30, here without decimals.
        QTest::newRow("factor 12") << QVariant(12) << 2.5 << QVariant("01") << "30"
                                   << "12"
                                   << "VAT"
                                   << "1";
        // A null factor and a null PrdExt5 must both come out as the text 0, not as empty cells.
        // The rate is then shown as stored, to two decimals.
        QTest::newRow("no factor") << QVariant() << 2.5 << QVariant() << "2.50"
                                   << "0"
                                   << "0"
                                   << "0";
        // A factor of 0 counts as no factor, otherwise the rate would be multiplied away to 0. The
        // tax kind comes from the leading 02, whatever follows it. 7.125 is exact in binary, so
        // formatting that rounds a half to even would give 7.12; 7.13 needs the half rounded up.
        QTest::newRow("CST and later text") << QVariant(0) << 7.125 << QVariant("02xyz") << "7.13"
                                            << "0"
                                            << "CST"
                                            << "2";
    }

    void lineCells()
    {
        QFETCH(QVariant, rateFac);
        QFETCH(double, rate);
        QFETCH(QVariant, prdExt5);
        QFETCH(QString, col10);
        QFETCH(QString, col42);
        QFETCH(QString, col29);
        QFETCH(QString, col40);
        TestDb t;
        const Files f = make(t);
        loadInsert(f.year, 1, 7, "A", 1);
        // The row is written directly rather than through a save, so that a null factor or stray
        // text after the tax code reaches the reader just as the data row gives it. SpId 1 ties it
        // to the bill inserted above.
        TestData::Year(f.year).row("SPDet", "SpDetId", 1,
                                   TestData::Line(kProduct, 4)
                                       .unit(1)
                                       .rate(rate)
                                       .set("SpId", 1)
                                       .set("SrNo", 1)
                                       .set("RateFac", rateFac)
                                       .set("Disc1Rate", 2.5)
                                       .set("PrdExt5", prdExt5)
                                       .row);
        Sales::InvoiceSettings settings;
        settings.intTaxPlace = 2;
        const SalesLoad::Loaded l = SalesLoad::read(f.year, f.master, settings, false, 1, 1, 2);
        // A failed check leaves the test at once, so first() below is never called on an empty
        // list.
        QVERIFY(l.found);
        QCOMPARE(l.lines.size(), 1);
        const QStringList& c = l.lines.first();
        QCOMPARE(c[SalesGrid::kRate], col10);
        QCOMPARE(c[SalesGrid::kRateFactor], col42);
        QCOMPARE(c[SalesGrid::kTaxType], col29);
        QCOMPARE(c[SalesGrid::kTaxTypeId], col40);
        // The discount rate is shown to three decimals, unlike the line's rate, which has two when
        // no factor applies.
        QCOMPARE(c[SalesGrid::kDiscRate], QString("2.500"));
        QCOMPARE(c[SalesGrid::kProduct], QString("Rice"));
    }

    // Saves a bill, reads it back, saves what was read over the same bill and compares the stored
    // figures before and after. A loss in either direction, cell to column or column to cell,
    // shows up as a difference.
    void reSavedUnchangedKeepsEveryFigure()
    {
        TestDb t;
        const Files f = make(t);
        SalesSave::Document doc = roundedInvoice();
        QStringList second = line(2, kOtherProduct, 3, 33.3333);
        set(second, SalesGrid::kRateFactor, 12);
        // With factor 12 the cell holds 33.3333 x 12 = 399.9996, while the amount stays 3 x
        // 33.3333 = 99.9999.
        second[SalesGrid::kRate] = QStringLiteral("399.9996");
        second[SalesGrid::kAmount] = QStringLiteral("99.9999");
        doc.lines << second;
        // A cell cut to two decimals would read 400.00, and 400 / 12 is 33.333333 instead of
        // 33.3333. The six decimals compared below would show that drift.
        doc.settings.intRateDecimals = 4;
        const qint64 id = save(f, doc).spId;
        // The inner select fixes the order in which the lines are joined. There is no filter on
        // the bill, so lines left behind or added by the second save would change the text too.
        // SQLite's printf writes a null as 0.000000, so a null factor and a factor of 0 compare
        // equal here.
        const QString before =
            db::scalar(
                f.year,
                "select group_concat(SrNo || ':' || printf('%.6f|%.6f|%.6f', Qty, Rate, RateFac), ';') "
                "from (select * from SPDet order by SrNo)")
                .toString();
        const SalesLoad::Loaded l = SalesLoad::read(f.year, f.master, doc.settings, false, id, 1, 2);
        // The key makes the second save an edit of the same bill. Only the lines are taken from
        // what was read; the footer and the other fields are still those of the first save.
        doc.spId = id;
        doc.lines = l.lines;
        save(f, doc);
        const QString after =
            db::scalar(
                f.year,
                "select group_concat(SrNo || ':' || printf('%.6f|%.6f|%.6f', Qty, Rate, RateFac), ';') "
                "from (select * from SPDet order by SrNo)")
                .toString();
        QCOMPARE(after, before);
    }

    // A batch opened with 5: this bill took 2 and 1 free on 10 May, a later bill 1 on 20 May. The
    // edited line may take what the batch holds with its own 3 given back: 4. A line without a
    // batch holds "0".
    void batchLineKeepsItsBalance()
    {
        TestDb t;
        const Files f = make(t);
        // The batch is named by PrdEntId, the 5 that the lines carry in kBatchId. It is a
        // different 5 from the quantity it opened with.
        TestData::Year(f.year).row("PrdEntDet", "PrdEntDetId", 1,
                                   {{"PrdEntId", 5},
                                    {"NewId", 1},
                                    {"OldId", 2},
                                    {"DocId", 85},
                                    {"PrdQty", 5},
                                    {"BasQty", 5},
                                    {"GdnId", 1},
                                    {"LocId", 1}});
        SalesSave::Document doc = invoice();
        doc.settings.intExumRateOption = 1;
        doc.lines << line(1, kProduct, 2, 10) << line(2, kOtherProduct, 1, 10);
        set(doc.lines[0], SalesGrid::kBatchId, 5);
        set(doc.lines[0], SalesGrid::kFreeQty, 1);
        // 2 x 10 + 1 x 10 = 30; the free piece adds nothing to the gross.
        doc.footer.gross = doc.footer.net = 30;
        const qint64 id = save(f, doc).spId;
        SalesSave::Document later = batchInvoice(2, QDate(2024, 5, 20), 1, 5);
        // The later bill must be saved before the first one is read, since its quantity lowers the
        // balance being tested.
        save(f, later);
        const SalesLoad::Loaded l = SalesLoad::read(f.year, f.master, doc.settings, false, id, 1, 2);
        QCOMPARE(l.lines.size(), 2);
        QCOMPARE(l.lines[0][SalesGrid::kBatchId], QString("5"));
        // 5 - 3 - 1 leaves 1 in the batch, and the bill's own 3 make it 4. The answer would be 3
        // if the free piece were not given back, and 5 if the later bill were overlooked.
        QCOMPARE(l.lines[0][SalesGrid::kBatchBalance], QString("4"));
        QCOMPARE(l.lines[1][SalesGrid::kBatchBalance], QString("0"));
    }

    void breakUpRowsReachTheWindowsWorkRows()
    {
        TestDb t;
        const Files f = make(t);
        const QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
        SalesSave::Document doc = roundedInvoice();
        doc.breakUps[1] = {SalesSave::BreakUpRow{{4, 6, 0, 0, 0}, kProduct, 1}};
        const qint64 id = save(f, doc).spId;
        // Another window's rows stay; this window's stale rows of the document are replaced.
        db::execBatch(work,
                      "insert into SPDetQty (SpDetQtyId, SpId, SrNo, Qty1, TempLanId) values (?, ?, 1, ?, ?)",
                      {{1, id, 99, 77}, {2, id, 55, 8}});
        SalesLoad::copyBreakUpsToWork(f.year, work, id, 77);
        const auto rows = SalesSaveRows::breakUpsFromWork(work, 77, id, false);
        // A single row proves that the stale 99 of window 77 was removed and not merely added to.
        QCOMPARE(rows.value(1).size(), 1);
        QCOMPARE(rows.value(1).first().qty[0], 4.0);
        QCOMPARE(rows.value(1).first().qty[1], 6.0);
        QCOMPARE(SalesSaveRows::breakUpsFromWork(work, 8, id, false).value(1).first().qty[0], 55.0);
    }

    // A copied purchase voucher or proforma: each charge on what the ones before it leave, the net
    // rounded up to the rupee.
    void copiedVoucherFooter_data()
    {
        QTest::addColumn<bool>("footerTax");
        QTest::addColumn<bool>("roundTaxes");
        QTest::addColumn<QList<double>>("values"); // discount, tax, add-other, transport, less-other
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<double>("net");
        // 1000.40 - 100.04 = 900.36; tax 4 % is 36.01, giving 936.37; 1 % is 9.36, giving 945.73;
        // 2 % is 18.91, giving 964.64; less 0.5 %, 4.82, leaves 959.82, and 0.18 brings it to 960.
        // The freight of 25 is not part of this net.
        QTest::newRow("charges in their order")
            << true << false << QList<double>{100.04, 36.01, 9.36, 18.91, 4.82} << 0.18 << 960.00;
        // Tax rounded to 36.00 leaves 959.81 after the same steps, so the rounding grows to 0.19.
        QTest::newRow("tax to the rupee")
            << true << true << QList<double>{100.04, 36.00, 9.36, 18.91, 4.82} << 0.19 << 960.00;
        // With no footer tax the later charges work on 900.36 instead: + 9.00 + 18.19 - 4.64 =
        // 922.91, rounded up by 0.09. The header's tax rate is ignored, though its tax type is
        // still carried over.
        QTest::newRow("tax in the products")
            << false << false << QList<double>{100.04, 0.00, 9.00, 18.19, 4.64} << 0.09 << 923.00;
    }
    void copiedVoucherFooter()
    {
        QFETCH(bool, footerTax);
        QFETCH(bool, roundTaxes);
        QFETCH(QList<double>, values);
        QFETCH(double, roundOff);
        QFETCH(double, net);
        const QVariantMap header{{"DiscRate", 10},     {"STaxRate", 4},   {"STaxType", 2},
                                 {"AddOthRate", 1},    {"TOTRate", 2},    {"LessOthRate", 0.5},
                                 {"FreightType", "1"}, {"FreightVal", 25}};
        Documents::ItemFooter f = SalesLoad::copiedVoucherFooter(1000.40, header, footerTax, roundTaxes);
        QCOMPARE(
            (QList<double>{f.discValue, f.taxValue, f.addOtherValue, f.transportValue, f.lessOtherValue}),
            values);
        QCOMPARE(f.roundOff, roundOff);
        QCOMPARE(f.freightType, 1);
        QCOMPARE(f.freightValue, 25.0);
        QCOMPARE(f.taxType, 2);
        // As the footer shows it: the gross of the lines less and plus the charges, and the rounding.
        Documents::ItemLine line;
        // This must be the same gross as the one passed above, or the net would not agree with the
        // charges worked out from it.
        line.totAmount = 1000.40;
        Documents::FooterCalc::savedFooterFigures({line}, f, false);
        QCOMPARE(f.net, net);
    }

    // Keys and numbers differ on purpose: number 5 has key 3 and number 9 has key 5. A step takes
    // the number on screen and answers with a key.
    void seriesSteps()
    {
        TestDb t;
        const Files f = make(t);
        loadInsert(f.year, 1, 7, "A", 3);
        loadInsert(f.year, 2, 207, "A", 4); // deleted: never reached
        loadInsert(f.year, 3, 7, "A", 5);
        loadInsert(f.year, 4, 7, "B", 7); // another prefix
        loadInsert(f.year, 5, 7, "A", 9);
        using Entry::Direction;
        // The typed prefix is matched without regard to case or the trailing space, so "a " finds
        // the bills of A.
        const Entry::Series rows =
            Entry::readSeries(f.year, Sales::documentKind(7), 1, 2, QStringLiteral("a "));
        QCOMPARE(rows.numbers, (QList<qint64>{3, 5, 9}));
        Entry::Series s;
        // The series is still closed, so this press both opens it at number 5 and moves on to
        // number 9, whose key is 5.
        Entry::Step st = Entry::step(s, Direction::Next, 5, rows);
        QCOMPARE(st.key, qint64(5));
        QCOMPARE(st.message, QString());
        st = Entry::step(s, Direction::Next, 9, rows);
        QCOMPARE(st.key, qint64(5));
        QCOMPARE(st.message, QString("Last Bill of the series"));
        st = Entry::step(s, Direction::Previous, 9, rows);
        QCOMPARE(st.key, qint64(3)); // number 5
        // Closed again: from the last one the first press goes round to the first; from the first
        // a press back stays on it; a number not in the series opens at the first.
        s = {};
        // The reset matters: in a series already open, Next on the last bill stays there with a
        // message, as shown above, instead of going round.
        QCOMPARE(Entry::step(s, Direction::Next, 9, rows).key, qint64(1));
        s = {};
        QCOMPARE(Entry::step(s, Direction::Previous, 3, rows).key, qint64(1));
        s = {};
        QCOMPARE(Entry::step(s, Direction::Previous, 8, rows).key, qint64(1));
        // Both prefixes when none is typed, in stored order.
        QCOMPARE(Entry::readSeries(f.year, Sales::documentKind(7), 1, 2, QString()).numbers,
                 (QList<qint64>{3, 5, 7, 9}));
        s = {};
        st = Entry::step(s, Direction::Next, 0,
                         Entry::readSeries(f.year, Sales::documentKind(11), 1, 2, QString()));
        // Key 0 stands for no document, and the state stays closed, so a later press starts
        // afresh.
        QCOMPARE(st.key, qint64(0));
        QCOMPARE(st.message, QString("No records"));
        QVERIFY(!s.open);
    }
};

ZENTAVO_TEST_MAIN(TstSalesLoad)
#include "tst_salesload.moc"
