// Change and deletion of rates, the bulk update from documents, the price list and the purchase
// rate report.
#include "FrmDelPrdRate.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "PriceList.h"
#include "RateBulkUpdate.h"
#include "RateChange.h"
#include "RateFixture.h"
#include "RatePurchaseReport.h"
#include "ReportEngine.h"
#include "ReportRuns.h"
#include "TestMain.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "frmChngRate.h"
#include "frmUpRates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Checks the jobs that change, delete, update or list many rates at once. Each test fills a
// RateFixture, runs a job through its function or its window, and compares what is left in the
// tables, often as one string built by rows(). Steps takes the place of a progress display and
// keeps the last numbers it was given, so a test can see how far a job counted. Sub group rows
// with product-like ids are planted in several tests to prove that product jobs leave them alone.
struct Steps : WorkProgress
{
    int last = 0, total = 0;
    bool finished = false;
    bool step(int done, int t) override
    {
        last = done;
        total = t;
        return true;
    }
    void finish() override { finished = true; }
};

// Renders the matching rows in key order as RateType/ActId/date/purchase/sale/MRP/tax type/tax
// rate, joined by semicolons. NULL becomes an empty field, so 1/0/2023-05-01/80.0/0.0/// is a
// general row with sale 0 but no MRP or tax given. Without coalesce a single NULL would make the
// whole row NULL and group_concat would drop it. The condition must be complete SQL, such as 1 = 1
// for the whole table; no match gives an empty string.
QString rows(const RateFixture& f, const QString& where)
{
    return f
        .value(
            "select group_concat(x, ';') from (select RateType || '/' || ActId || '/' || RateDate || '/' || "
            "coalesce(PurRate, '') || '/' || coalesce(SalRate, '') || '/' || coalesce(MRP, '') || '/' || "
            "coalesce(TaxType, '') || '/' || coalesce(TaxRate, '') as x from PrtyWRate where " +
            where + " order by PrtyWRateId)")
        .toString();
}

} // namespace

class TstRateUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changeRates_data();
    void changeRates();
    void changeQualifiesByValueInForce_data();
    void changeQualifiesByValueInForce();
    void changeComparesByTheShownPaisa();
    void changeFormMessages();
    void changeFailureWritesNothing();
    void deleteRates_data();
    void deleteRates();
    void bulkUpdate_data();
    void bulkUpdate();
    void bulkUpdatePartyWiseAndForm();
    void priceList();
    void purchaseRateReport();
};

// Product 5: general 1 May MRP 120, sale 100, VAT 4 %. Product 6: MRP 120 on 1 May, 125 on 1 Jun
// (in force on 1 Jul: 125). Product 7: MRP 120 only party-wise. Product 8: MRP 120 from 1 Aug.
void TstRateUtils::changeRates_data()
{
    // Changes are written as old>new, and the tax may name its kind after a colon: 4>5:2 means
    // from 4 to 5 for tax type 2. An empty text leaves that change out of the request.
    QTest::addColumn<QString>("mrp");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<bool>("sameDayRow");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QString>("product5");
    QTest::addColumn<int>("rowsOfDay");
    // Product 5 alone qualifies: product 6 has moved on to 125, product 7 has 120 just for a
    // party, and product 8 gets it after the effective date. The new row carries the changed MRP
    // and 0 in the other columns, not a copy of the May rates.
    QTest::newRow("MRP in force only") << "120>130"
                                       << "" << false << 1 << "1/0/2023-07-01/0.0/0.0/130.0/0/0.0" << 1;
    QTest::newRow("no product has the old value") << "999>130"
                                                  << "" << false << 0 << "" << 0;
    QTest::newRow("MRP and tax in one row")
        << "120>130"
        << "4>5" << false << 1 << "1/0/2023-07-01/0.0/0.0/130.0/1/5.0" << 1;
    // Product 5 has 4 % under tax type 1, so the matching percentage alone is not enough when type
    // 2 is asked for.
    QTest::newRow("tax of another kind does not qualify") << ""
                                                          << "4>5:2" << false << 0 << "" << 0;
    // The day already has a general row with purchase 7, so the MRP goes into it and no second row
    // appears. The columns that were NULL stay NULL, which is why the sale and tax fields are
    // empty here and 0 in a newly added row.
    QTest::newRow("row of the day updated in place") << "120>130"
                                                     << "" << true << 1 << "1/0/2023-07-01/7.0//130.0//" << 1;
}

void TstRateUtils::changeRates()
{
    QFETCH(QString, mrp);
    QFETCH(QString, tax);
    QFETCH(bool, sameDayRow);
    QFETCH(int, changed);
    QFETCH(QString, product5);
    QFETCH(int, rowsOfDay);
    RateFixture f;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "MRP, SalRate, TaxType, TaxRate", {120, 100, 1, 4});
    f.rate(2, 6, "1", "1", "2023-05-01", 0, "MRP", {120});
    f.rate(3, 6, "1", "1", "2023-06-01", 0, "MRP", {125});
    f.rate(4, 7, "1", "2", "2023-05-01", 40, "MRP", {120});
    f.rate(5, 8, "1", "1", "2023-08-01", 0, "MRP", {120});
    f.rate(6, 5, "2", "1", "2023-05-01", 0, "MRP", {120}); // sub group 5
    // The extra row takes the effective date itself and gives only a purchase rate; the MRP in
    // force is still the 120 of May.
    if (sameDayRow)
        f.rate(7, 5, "1", "1", "2023-07-01", 0, "PurRate", {7});
    RateChange::ChangeRequest rq;
    rq.effectiveDate = QDate(2023, 7, 1);
    // For 120>130, section returns 120 as the old value and 130 as the new. When the text is
    // empty, rq.mrp stays unset, which differs from a change whose old value is 0.
    if (!mrp.isEmpty())
        rq.mrp = RateChange::ValueChange{mrp.section('>', 0, 0).toDouble(), mrp.section('>', 1).toDouble()};
    if (!tax.isEmpty()) {
        // For 4>5:2 the part before the colon is 4>5 and the part after it is 2; without a colon
        // the tax type is 1.
        const QString t = tax.section(':', 0, 0);
        rq.taxRate = RateChange::ValueChange{t.section('>', 0, 0).toDouble(), t.section('>', 1).toDouble()};
        rq.taxType = tax.contains(':') ? tax.section(':', 1).toInt() : 1;
    }
    Steps steps;
    const RateChange::ChangeResult r = RateChange::ChangeRates(f.masters, 1, rq, &steps);
    QCOMPARE(r.productsChanged, changed);
    // Progress counts the products looked at, all four, even in the cases where none of them
    // changes.
    QCOMPARE(steps.last, 4);
    QCOMPARE(rows(f, "PrdId = 5 and DefType = '1' and RateDate = '2023-07-01'"), product5);
    // This counts the day's rows over the whole table, so a row written for another product or a
    // sub group would show up even though product 5 looks right.
    QCOMPARE(f.count("RateDate = '2023-07-01'"), qint64(rowsOfDay));
    // Sub group 5 also has MRP 120, yet it must not be changed along with product 5.
    QCOMPARE(f.value("select MRP from PrtyWRate where PrtyWRateId = 6").toDouble(), 120.0);
}

// Product 5: VAT 4 % from 1 May, made exempt (VAT 0 %) on 1 Jun. Product 6: MRP 0 and no tax
// (TaxType 0) given on 1 May. Product 7: no rate row at all. Product 8: MRP 120 on 1 May, a sale
// rate only on 1 Jun (its MRP in force stays 120).
void TstRateUtils::changeQualifiesByValueInForce_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("oldValue");
    QTest::addColumn<QString>("changedProducts");
    // Product 5 held 4 % in May but 0 % since June. Matching any earlier row instead of the one in
    // force would tax it again.
    QTest::newRow("VAT 4: exempt since, not re-taxed") << "tax" << 4.0 << "";
    // Products 5 and 6 both have a tax rate of 0, but product 6 has TaxType 0 and the request
    // names type 1, so only product 5 matches.
    QTest::newRow("VAT 0: the exempt product only, not one without tax") << "tax" << 0.0 << "5";
    // An MRP of 0 that was stored counts as a value and matches; a missing one does not. Product 7
    // has no rows and must not be treated as if it had 0.
    QTest::newRow("MRP 0: an explicit 0 only, not a product without rows") << "mrp" << 0.0 << "6";
    // Product 8's June row leaves the MRP NULL, so it is passed over and the 120 of May is still
    // in force.
    QTest::newRow("MRP 120: the latest row holding an MRP") << "mrp" << 120.0 << "5,8";
    // Product 6 has no sale rate in its row at all, and NULL is not the same as an old value of 0.
    QTest::newRow("sale 0: nobody gave a sale rate of 0") << "sale" << 0.0 << "";
}

void TstRateUtils::changeQualifiesByValueInForce()
{
    QFETCH(QString, column);
    QFETCH(double, oldValue);
    QFETCH(QString, changedProducts);
    RateFixture f;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "MRP, SalRate, TaxType, TaxRate", {120, 100, 1, 4});
    f.rate(2, 5, "1", "1", "2023-06-01", 0, "MRP, SalRate, TaxType, TaxRate", {120, 100, 1, 0});
    f.rate(3, 6, "1", "1", "2023-05-01", 0, "MRP, TaxType, TaxRate", {0, 0, 0});
    f.rate(4, 8, "1", "1", "2023-05-01", 0, "MRP", {120});
    f.rate(5, 8, "1", "1", "2023-06-01", 0, "SalRate", {90});
    RateChange::ChangeRequest rq;
    rq.effectiveDate = QDate(2023, 7, 1);
    // The new value 99 occurs nowhere else in the data; only the old value decides which products
    // qualify.
    const RateChange::ValueChange change{oldValue, 99};
    if (column == "tax") {
        rq.taxRate = change;
        rq.taxType = 1;
    } else if (column == "mrp") {
        rq.mrp = change;
    } else {
        rq.saleRate = change;
    }
    const RateChange::ChangeResult r = RateChange::ChangeRates(f.masters, 1, rq);
    // No product had a row on 1 July before, so the products with a row on that day are exactly
    // the ones changed. The inner order keeps the list steady, as in 5,8.
    QCOMPARE(f.value("select coalesce(group_concat(PrdId, ','), '') from (select PrdId from PrtyWRate "
                     "where RateDate = '2023-07-01' order by PrdId)")
                 .toString(),
             changedProducts);
    // The expected number is read off the list: 5,8 has one comma, so two products; an empty list
    // means none.
    QCOMPARE(r.productsChanged,
             static_cast<int>(changedProducts.isEmpty() ? 0 : changedProducts.count(',') + 1));
}

// A stored 1.005 shows as "1.01": the old value 1.01 is that value, by the program's one rounding
// rule (the binary value is a hair under 1.005).
void TstRateUtils::changeComparesByTheShownPaisa()
{
    RateFixture f;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "MRP", {1.005});
    RateChange::ChangeRequest rq;
    rq.effectiveDate = QDate(2023, 7, 1);
    rq.mrp = RateChange::ValueChange{1.01, 2};
    QCOMPARE(RateChange::ChangeRates(f.masters, 1, rq).productsChanged, 1);
}

void TstRateUtils::changeFormMessages()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "SalRate", {100});
    frmChngRate form;
    form.DTPEffDt->setDate(QDate(2023, 7, 1));
    // The window is still blank here, so Replace has to refuse before it looks at any product.
    QVERIFY(!form.pressReplace());
    QCOMPARE(msgs.last().text,
             QString("Nothing to do: enter the old and the new value of a rate to change."));
    // 90 is a valid entry, but the rate in force is 100. The refusal has its own text, so the user
    // can tell a wrong old value from a missing one.
    form.txtSalesORat->setText("90");
    form.txtSalesNRat->setText("95");
    QVERIFY(!form.pressReplace());
    QCOMPARE(msgs.last().text,
             QString("Nothing to do: no product has the old value in force on the effective date."));
    form.txtSalesORat->setText("100");
    // Clearing the earlier messages makes the confirmation question the first one recorded, so
    // at(0) can check it.
    msgs.clear();
    QVERIFY(form.pressReplace());
    QCOMPARE(msgs.shown().at(0).title, QString("Confirmation question"));
    QCOMPARE(msgs.last().text, QString("Completed changing values."));
    QCOMPARE(f.value("select SalRate from PrtyWRate where RateDate = '2023-07-01'").toDouble(), 95.0);
    // An old percentage of 0 counts as entered, so the window gets as far as asking for the tax
    // type and does not say that there is nothing to do.
    form.txtTaxOPer->setText("0");
    form.txtTaxNPer->setText("5");
    QVERIFY(!form.pressReplace());
    QCOMPARE(msgs.last().text, QString("Select the tax type whose percentage is to be changed."));
}

void TstRateUtils::changeFailureWritesNothing()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "MRP", {120});
    f.rate(2, 6, "1", "1", "2023-05-01", 0, "MRP", {120});
    // Both products qualify, but the insert for product 6 is refused. If product 5's row has been
    // added by then, it must be taken back too.
    db::exec(f.masters, "create trigger refuse before insert on PrtyWRate when new.PrdId = 6 begin "
                        "select raise(abort, 'refused'); end");
    frmChngRate form;
    form.DTPEffDt->setDate(QDate(2023, 7, 1));
    form.txtMRPORat->setText("120");
    form.txtMRPNRat->setText("130");
    // The window handles the database error itself: it returns false and shows a message, and no
    // exception reaches the caller.
    QVERIFY(!form.pressReplace());
    QCOMPARE(msgs.last().title, QString("Information Message"));
    QVERIFY(msgs.last().text.startsWith("Updating data: nothing was changed."));
    // Still the two May rows, so no part of the change was kept.
    QCOMPARE(f.count(), qint64(2));
}

// Rows of product 5: 1 pur 80 sale 100; 2 sale 90 (party 40); 3 MRP 50 only; 4 nothing at all.
// Product 6: 5 sale 70. Sub group 5: 6 sale 10.
void TstRateUtils::deleteRates_data()
{
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("sale");
    QTest::addColumn<qint64>("productId");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    // Without a tick even row 4, which holds no rate at all, stays.
    QTest::newRow("no tick: nothing removed") << false << false << qint64(0) << "1,2,3,4,5,6"
                                              << "Tick the Purchase Rate, the Sales Rate or both to delete.";
    // Row 1 stays for its purchase rate and row 3 for its MRP. Rows 2 and 5 lose their only rate
    // and go, as does row 4, which had none. Row 6 belongs to a sub group and is not touched.
    QTest::newRow("sale of every product") << false << true << qint64(0) << "1,3,6"
                                           << "Rates are deleted.";
    // With both rates cleared, row 1 has nothing left and goes as well; row 3 still has its MRP,
    // and row 5 belongs to another product.
    QTest::newRow("both of product 5") << true << true << qint64(5) << "3,5,6"
                                       << "Rates are deleted.";
}

void TstRateUtils::deleteRates()
{
    QFETCH(bool, purchase);
    QFETCH(bool, sale);
    QFETCH(qint64, productId);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "PurRate, SalRate", {80, 100});
    f.rate(2, 5, "1", "2", "2023-05-01", 40, "SalRate", {90});
    f.rate(3, 5, "1", "1", "2023-06-01", 0, "PurRate, SalRate, MRP", {0, 0, 50});
    f.rate(4, 5, "1", "1", "2023-07-01", 0, "PurRate, SalRate", {0, 0});
    f.rate(5, 6, "1", "1", "2023-05-01", 0, "SalRate", {70});
    f.rate(6, 5, "2", "1", "2023-05-01", 0, "SalRate", {10});
    FrmDelPrdRate form;
    // The number itself is never passed on: above 0 the name is typed, in small letters to show
    // that case does not matter, and at 0 the product box is left alone, which means every
    // product.
    if (productId > 0)
        form.CboPrd->setEditText("soap");
    form.ChkPurRate->setChecked(purchase);
    form.ChkSalRate->setChecked(sale);
    form.pressDelete();
    QCOMPARE(msgs.last().text, message);
    QCOMPARE(f.value("select group_concat(PrtyWRateId) from (select PrtyWRateId from PrtyWRate order by 1)")
                 .toString(),
             kept);
    QCOMPARE(f.value("select SalRate from PrtyWRate where PrtyWRateId = 6").toDouble(), 10.0);
    // A row that survives for its purchase rate has its sale rate set to 0; the fields that were
    // NULL before remain empty.
    if (sale && productId == 0)
        QCOMPARE(rows(f, "PrtyWRateId = 1"), QString("1/0/2023-05-01/80.0/0.0///"));
}

// Standard sales rate (option 1) as on 31 Mar 2024. Product 5: row 1 Jun sale 100, invoice 1 Jun
// at 110. Product 6: row 1 May sale 100, invoices 1 Jun at 115 and 10 Jun at 120. Product 7: row
// 1 May sale 100, invoice 10 Jun at 100. Product 8: invoice at 0. Sub group 5: row 1 Jun sale 999.
void TstRateUtils::bulkUpdate_data()
{
    // The option is a position in Options() starting at 0, so 0 is the entry called option 1
    // above.
    QTest::addColumn<int>("option");
    QTest::addColumn<QDate>("effective");
    QTest::addColumn<QString>("product5");
    QTest::addColumn<QString>("product6");
    QTest::addColumn<QString>("summary"); // added/updated/unchanged/zero
    // Product 5 has a row on the invoice date, which is updated. Product 6 gets one new row, from
    // the later invoice at 120, dated by that invoice and not by the effective date. Product 7
    // already has 100 in force, and product 8's rate of 0 is skipped, so each count is 1.
    QTest::newRow("standard sales rate") << 0 << QDate(2024, 3, 31) << "1/0/2023-06-01//110.0///"
                                         << "1/0/2023-05-01//100.0///;1/0/2023-06-10/0.0/120.0/0.0/0/0.0"
                                         << "1/1/1/1";
    // With 5 June as the limit the invoice of 10 June is not read. Product 6 now takes 115 from 1
    // June, and products 7 and 8 do not even count as unchanged or zero.
    QTest::newRow("effective date before the later invoice")
        << 0 << QDate(2023, 6, 5) << "1/0/2023-06-01//110.0///"
        << "1/0/2023-05-01//100.0///;1/0/2023-06-01/0.0/115.0/0.0/0/0.0"
        << "1/1/0/0";
    // The invoices all come after 15 May, so the rows stay as they were and each count is 0.
    QTest::newRow("nothing dated on or before the date")
        << 0 << QDate(2023, 5, 15) << "1/0/2023-06-01//100.0///"
        << "1/0/2023-05-01//100.0///"
        << "0/0/0/0";
}

void TstRateUtils::bulkUpdate()
{
    QFETCH(int, option);
    QFETCH(QDate, effective);
    QFETCH(QString, product5);
    QFETCH(QString, product6);
    QFETCH(QString, summary);
    RateFixture f;
    f.rate(1, 5, "1", "1", "2023-06-01", 0, "SalRate", {100});
    f.rate(2, 6, "1", "1", "2023-05-01", 0, "SalRate", {100});
    f.rate(3, 7, "1", "1", "2023-05-01", 0, "SalRate", {100});
    f.rate(4, 5, "2", "1", "2023-06-01", 0, "SalRate", {999});
    f.document(1, 7, "2023-06-01", 40, 1, 5, "Rate", 110);
    f.document(2, 7, "2023-06-01", 40, 2, 6, "Rate", 115);
    // One invoice with three lines: the same document number, but a separate detail id for each
    // product.
    f.document(3, 7, "2023-06-10", 41, 3, 6, "Rate", 120);
    f.document(3, 7, "2023-06-10", 41, 4, 7, "Rate", 100);
    f.document(3, 7, "2023-06-10", 41, 5, 8, "Rate", 0);
    f.document(4, 8, "2023-06-10", 41, 6, 5, "Rate", 1); // a purchase bill: not read by a sales option
    Steps steps;
    const RateBulkUpdate::Summary s =
        RateBulkUpdate::Run(f.year, f.masters, 1, 2, RateBulkUpdate::Options().at(option), effective, &steps);
    QCOMPARE(QString("%1/%2/%3/%4").arg(s.rowsAdded).arg(s.rowsUpdated).arg(s.unchanged).arg(s.zeroSkipped),
             summary);
    QCOMPARE(rows(f, "PrdId = 5 and DefType = '1'"), product5);
    QCOMPARE(rows(f, "PrdId = 6"), product6);
    // A rate of 0 in a document must not create a row that would then pass for a rate.
    QCOMPARE(f.count("PrdId = 8"), qint64(0));
    // The planted sub group row shares id 5 and the date 1 June with the product row that gets
    // updated.
    QCOMPARE(f.value("select SalRate from PrtyWRate where PrtyWRateId = 4").toDouble(), 999.0);
    // Progress is measured in document lines read, so it must end at its own total.
    QCOMPARE(steps.last, s.linesRead);
    QCOMPARE(steps.total, s.linesRead);
    // A second run finds every value in force and writes nothing.
    const qint64 before = f.count();
    const RateBulkUpdate::Summary again =
        RateBulkUpdate::Run(f.year, f.masters, 1, 2, RateBulkUpdate::Options().at(option), effective);
    // Adding and updating both depend on a difference from the rate in force, so repeating the run
    // has nothing left to do.
    QCOMPARE(again.rowsAdded + again.rowsUpdated, 0);
    QCOMPARE(f.count(), before);
}

void TstRateUtils::bulkUpdatePartyWiseAndForm()
{
    RateFixture f;
    MsgRecorder msgs;
    f.document(1, 8, "2023-06-01", 40, 1, 5, "Rate", 50);
    f.document(2, 8, "2023-06-02", 41, 2, 5, "Rate", 52);
    // Only the second bill gets tax data. It plays no part in the party-wise run and is there for
    // the tax option further down.
    db::exec(f.year, "update SPDet set Disc2Rate = 5, PrdExt5 = '02' where SpDetId = 2");
    frmUpRates form;
    form.DTPEffDate->setDate(QDate(2024, 3, 31));
    QVERIFY(!form.pressNext());
    QCOMPARE(msgs.last().text, QString("Please select desired option"));
    // Position 8 is the ninth choice, which the label then shows with the number 9.
    form.options.at(8)->setChecked(true); // purchase rate party wise
    QVERIFY(form.pressNext());
    QCOMPARE(form.lblInfo->text(),
             QString("9. Update purchase rate party wise from Purchase bill to master"));
    QVERIFY2(msgs.last().text.contains("New rate rows: 2"), qPrintable(msgs.last().text));
    // Each party keeps the rate and date of its own bill: 50 for party 40 and 52 for party 41. A
    // general rate would have kept the later one alone.
    QCOMPARE(rows(f, "1 = 1"),
             QString("2/40/2023-06-01/50.0/0.0/0.0/0/0.0;2/41/2023-06-02/52.0/0.0/0.0/0/0.0"));
    // Back returns to the choices, so that the same window can run a second option.
    form.pressBack();
    form.options.at(9)->setChecked(true); // tax type and percentage from purchase bills
    QVERIFY(form.pressNext());
    // The tax goes into a general row dated by the second bill: PrdExt5 '02' becomes tax type 2
    // and Disc2Rate 5 the percentage. The filter leaves out the party rows from the first run.
    QCOMPARE(rows(f, "RateType = '1'"), QString("1/0/2023-06-02/0.0/0.0/0.0/2/5.0"));
}

void TstRateUtils::priceList()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "PurRate, SalRate, MRP, RateA, RateB", {80, 100, 120, 98, 96});
    f.rate(2, 5, "1", "1", "2023-08-01", 0, "PurRate, SalRate, MRP, RateA", {85, 105, 125, 101});
    f.rate(3, 6, "1", "1", "2023-05-01", 0, "PurRate, SalRate, MRP", {40, 50, 60});
    f.rate(4, 6, "2", "1", "2023-05-01", 0, "SalRate", {999}); // sub group 6 does not exist: never read
    // Dated later than product 5's May row and before the list date, these low rates would show up
    // if sub group rows were read for products.
    f.rate(5, 5, "2", "1", "2023-06-01", 0, "PurRate, SalRate, MRP", {1, 2, 3}); // sub group 5
    const qint64 run = ReportRuns::newRunId(f.work);
    PriceList::Choice all;
    // The two flags ask for the purchase rate and the sale rates. With the first off, PurRate is
    // listed as 0.0 although the rows hold 80 and 40. Products without any rate are listed too,
    // with zeros.
    QCOMPARE(PriceList::Fill(f.masters, f.work, run, 1, 2, all, QDate(2023, 6, 30), false, true,
                             QDate(2023, 7, 1)),
             4);
    // The function reads the table afresh at each call, so it shows whatever the latest Fill left
    // under this run id.
    const auto list = [&] {
        return db::scalar(
                   f.work,
                   "select group_concat(x, ';') from (select Product || '/' || PurRate || '/' || FinalRate "
                   "|| '/' || MRP || '/' || SaleRateA || '/' || SaleRateB as x from TmpPurRate where RunId "
                   "= ? order by TmpPurRateId)",
                   {run})
            .toString();
    };
    QCOMPARE(list(),
             QString("Cream/0.0/0.0/0.0/0.0/0.0;Powder/0.0/0.0/0.0/0.0/0.0;Shampoo/0.0/50.0/60.0/0.0/0.0;"
                     "Soap/0.0/100.0/120.0/98.0/96.0"));
    PriceList::Choice picked;
    // The typed list is kept as entered: 5 appears twice and is listed twice, while 99 matches no
    // product and adds no line.
    picked.productIds = PriceList::ParseIds("5, 99,5");
    QCOMPARE(PriceList::Fill(f.masters, f.work, run, 1, 2, picked, QDate(2023, 9, 1), true, true,
                             QDate(2023, 9, 1)),
             2);
    // Two lines and not six: Fill first removes what the same run id held before. With the
    // purchase rate included, the A rate is listed as 0.0 even though the August row holds 101.
    QCOMPARE(list(), QString("Soap/85.0/105.0/125.0/0.0/0.0;Soap/85.0/105.0/125.0/0.0/0.0"));
    PriceList::Choice mainGroup;
    // A group without products gives an empty list and a count of 0, not the list of all products.
    mainGroup.mainGroupId = 99;
    QCOMPARE(PriceList::Fill(f.masters, f.work, run, 1, 2, mainGroup, QDate(2023, 9, 1), true, false,
                             QDate(2023, 9, 1)),
             0);

    PriceList::Fill(f.masters, f.work, run, 1, 2, all, QDate(2023, 9, 1), true, true, QDate(2023, 9, 1));
    // Another window (or PC) lists one product meanwhile: neither run touches the other's rows.
    const qint64 other = ReportRuns::newRunId(f.work);
    // Both runs share one table, and the run id is all that separates their rows.
    QVERIFY(other != run);
    PriceList::Fill(f.masters, f.work, other, 1, 2, picked, QDate(2023, 9, 1), true, true, QDate(2023, 9, 1));
    // The folder is deleted with this object, so it has to live until the PDF has been read.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("prices.pdf");
    const Printing::ReportRequest rq = PriceList::Request(true, true, QDate(2023, 9, 1), run, 2, pdf);
    // The report is told which rates it shows: 3 for purchase and sale together, 2 for sale alone.
    QCOMPARE(rq.formula("RateType").toString(), QString("3"));
    QCOMPARE(rq.formula("OnDate").toString(), QString("01-Sep-2023"));
    QCOMPARE(PriceList::Request(false, true, QDate(2023, 9, 1), run, 0).formula("RateType").toString(),
             QString("2"));
    Printing::runReport(rq);
    const QString text = pdfPages(pdf).join('\n');
    QVERIFY2(text.contains("Product Price List as on 01-Sep-2023"), qPrintable(text));
    QVERIFY(text.contains("Velmora Demo Traders"));
    QVERIFY(text.contains("125.00"));
    // Four products, although the table also holds the two rows of the other run, so the report
    // reads its own run only.
    QVERIFY(text.contains("Products listed: 4"));
    QCOMPARE(db::scalar(f.work, "select count(*) from TmpPurRate where RunId = ?", {other}).toInt(), 2);
}

void TstRateUtils::purchaseRateReport()
{
    RateFixture f;
    MsgRecorder msgs;
    // The third argument decides how the extra texts are labelled: with 13 the first becomes a
    // colour, with 92 the two become a serial number and another number, and with 1 nothing is
    // added. The size goes in brackets if there is one.
    QCOMPARE(RatePurchaseReport::ProductText("Shampoo", "200 ml", 1, "", ""),
             QString("Shampoo   ( 200 ml )"));
    QCOMPARE(RatePurchaseReport::ProductText("Soap", "", 13, "Red", ""), QString("Soap Color : Red"));
    QCOMPARE(RatePurchaseReport::ProductText("Soap", "", 92, "A1", "B2"),
             QString("Soap Sr.No.         : A1 Other No.      : B2"));
    db::exec(f.masters, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (9, 1, 'Loose', 77)");
    // Detail 2 is stored before detail 1 on purpose: the report must list 44 before 45, by detail
    // id and not by order of entry.
    f.document(1, 8, "2023-06-01", 40, 2, 6, "Rate", 45);
    f.document(1, 8, "2023-06-01", 40, 1, 6, "Rate", 44);
    // Document type 13 is listed as a purchase just like type 8, and its earlier date puts it
    // first.
    f.document(2, 13, "2023-05-01", 40, 3, 5, "Rate", 20);
    db::exec(f.year, "update SPDet set RgEntNo = 'Red' where SpDetId = 3");
    f.document(3, 7, "2023-05-02", 40, 4, 5, "Rate", 30); // a sale: not listed
    f.document(4, 8, "2023-05-03", 40, 5, 9, "Rate", 9);  // product outside the groups: not listed
    Steps steps;
    const qint64 run = ReportRuns::newRunId(f.work);
    // Five lines are stored and three are listed; the sale and the product outside the groups drop
    // out.
    QCOMPARE(RatePurchaseReport::Fill(f.masters, f.year, f.work, run, 1, 2, &steps), 3);
    // No filter by run id is needed, because this fixture's work table holds a single run.
    QCOMPARE(db::scalar(
                 f.work,
                 "select group_concat(x, ';') from (select DocDate || '/' || DocNo || '/' || Product || '/' "
                 "|| PurRate as x from TmpPurRate order by TmpPurRateId)")
                 .toString(),
             QString("2023-05-01/PB 2/Soap Color : Red/20.0;2023-06-01/PB 1/Shampoo   ( 200 ml )/44.0;"
                     "2023-06-01/PB 1/Shampoo   ( 200 ml )/45.0"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("purrate.pdf");
    // The report is printed from the rows stored under this run id, so Fill has to come first.
    Printing::runReport(RatePurchaseReport::Request(run, 2, pdf));
    const QString text = pdfPages(pdf).join('\n');
    QVERIFY2(text.contains("Product Purchase Rates"), qPrintable(text));
    QVERIFY(text.contains("Soap Color : Red"));
    QVERIFY(text.contains("Purchase lines: 3"));
}

ZENTAVO_TEST_MAIN(TstRateUtils)
#include "tst_rateutils.moc"
