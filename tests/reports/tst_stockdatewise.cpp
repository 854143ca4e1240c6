// The date-wise stock: one row per day with receipts or issues, the stock of a product that did
// not move, and two windows keeping their own rows.
#include "ReportData.h"
#include "ReportEngine.h"
#include "StockDateWise.h"
#include "StockFixture.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "rptStkMntDtPrd.h"

#include <QCheckBox>
#include <QTest>

namespace {

StockDateWise::Options stockDateWiseMay()
{
    StockDateWise::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    o.products = {{1, "Steel Rod"}, {3, "Iron Sheet"}, {4, "Bolt"}, {2, "Copper Wire"}};
    return o;
}

QStringList stockDateWiseTexts(const QList<StockDateWise::Row>& rows)
{
    QStringList out;
    for (const StockDateWise::Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(r.prdName, r.docDate.toString(Qt::ISODate))
                   .arg(r.opQty)
                   .arg(r.rctQty)
                   .arg(r.isuQty)
                   .arg(r.clStk);
    return out;
}

} // namespace

class TstStockDateWise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void daysOfTheMonth();
    void stockKindsOutsideTheClassesCarryToTheNextDay();
    void twoWindowsKeepTheirRows();
    void checksAndSelectAll();
    void templatePrintsTheRun();
};

void TstStockDateWise::daysOfTheMonth()
{
    TestDb t;
    StockFixture fx(t);
    StockDateWise::Session s;
    // The kind-147 and kind-84 days of Steel Rod move no stock and give no row; Iron Sheet did
    // not move and has no stock: no row; Bolt did not move: its stock at the start.
    QCOMPARE(stockDateWiseTexts(StockDateWise::readRows(
                 fx.files.work, StockDateWise::build(s, stockDateWiseMay(), fx.files))),
             (QStringList{"Steel Rod|2023-05-03|40|20|0|60", "Steel Rod|2023-05-10|60|2|30|32",
                          "Steel Rod|2023-05-20|32|0|5|27", "Bolt|2023-05-01|500|0|0|500",
                          "Copper Wire|2023-05-10|0|0|4|-4"}));
}

void TstStockDateWise::stockKindsOutsideTheClassesCarryToTheNextDay()
{
    TestDb t;
    StockFixture fx(t);
    // A kind-223 receipt of 7 on 5 May and a kind-210 issue of 2 on 12 May move Steel Rod's stock
    // though neither is a receipt or an issue the report shows: no row of their own, the next
    // day's opening holds them. A kind-223 receipt of 100 in April is in every opening of May.
    using TestData::Line;
    TestData::Year(fx.files.year)
        .stockVoucher(901, 223, "", 0, "2023-05-05", 0, {Line(1, 7).id(901)})
        .stockVoucher(902, 210, "", 0, "2023-05-12", 0, {Line(1, 2).id(902)})
        .stockVoucher(903, 223, "", 0, "2023-04-20", 0, {Line(1, 100).id(903)});
    StockDateWise::Options o = stockDateWiseMay();
    o.products = {{1, "Steel Rod"}};
    StockDateWise::Session s;
    QCOMPARE(stockDateWiseTexts(StockDateWise::readRows(fx.files.work, StockDateWise::build(s, o, fx.files))),
             (QStringList{"Steel Rod|2023-05-03|140|20|0|160", "Steel Rod|2023-05-10|167|2|30|139",
                          "Steel Rod|2023-05-20|137|0|5|132"}));
}

void TstStockDateWise::twoWindowsKeepTheirRows()
{
    TestDb t;
    StockFixture fx(t);
    auto first = std::make_unique<StockDateWise::Session>();
    StockDateWise::Session second;
    const qint64 a = StockDateWise::build(*first, stockDateWiseMay(), fx.files);
    StockDateWise::Options bolt = stockDateWiseMay();
    bolt.products = {{4, "Bolt"}};
    const qint64 b = StockDateWise::build(second, bolt, fx.files);
    QVERIFY(a != b && a > 0);
    QCOMPARE(StockDateWise::readRows(fx.files.work, a).size(), 5);
    QCOMPARE(StockDateWise::readRows(fx.files.work, b).size(), 1);
    first.reset();
    QCOMPARE(StockDateWise::readRows(fx.files.work, b).size(), 1);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM StkMntDtPrd").toInt(), 1);
}

void TstStockDateWise::checksAndSelectAll()
{
    TestDb t;
    StockFixture fx(t);
    StockDateWise::Options o = stockDateWiseMay();
    o.from = QDate(2023, 6, 1);
    QCOMPARE(StockDateWise::checkOptions(o).text, QString("Start Date should be less than end date"));
    QCOMPARE(StockDateWise::checkOptions(o).title, QString("Billing.."));
    rptStkMntDtPrd form;
    QCOMPARE(form.options().products.size(), 0);
    auto* all = form.findChild<QCheckBox*>("chkSelAll");
    all->setChecked(true);
    const StockDateWise::Options ticked = form.options();
    QCOMPARE(ticked.products.size(), 5);
    // By product name.
    QCOMPARE(ticked.products.first().name, QString("Bolt"));
    QCOMPARE(ticked.products.first().prdId, qint64(4));
    all->setChecked(false);
    QCOMPARE(form.options().products.size(), 0);
}

void TstStockDateWise::templatePrintsTheRun()
{
    TestDb t;
    StockFixture fx(t);
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
    StockDateWise::Session s, other;
    const qint64 run = StockDateWise::build(s, stockDateWiseMay(), fx.files);
    StockDateWise::build(other, stockDateWiseMay(), fx.files);
    Printing::ReportRequest rq;
    rq.setReportFileName(QStringLiteral("rptStkMntDtPrd.rpt"));
    rq.setSelectionFormula(QStringLiteral("{StkMntDtPrd.RunId} = ?"), {run});
    rq.setDataFile(0, t.path("DataWork.mdb"));
    Printing::ReportDocument doc;
    try {
        doc = Printing::buildReport(rq);
    } catch (const Printing::ReportError& e) {
        QFAIL(qPrintable(e.description()));
    }
    // The window's own five rows, not the other window's.
    QCOMPARE(doc.rowCount, 5);
}

ZENTAVO_TEST_MAIN(TstStockDateWise)
#include "tst_stockdatewise.moc"
