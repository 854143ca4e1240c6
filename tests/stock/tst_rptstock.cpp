// The stock entry print: the opening stock prints every saved line of kind 85 (not another kind's,
// not a line typed and unsaved) with the company's heading; a stock voucher prints itself alone
// under its kind's heading; "File" without a name prints nothing.
#include "FrmOpenStock.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "RptStock.h"
#include "StockFixture.h"
#include "StockVoucherStore.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// Checks the stock prints at two levels: the request that StockPrint::request builds (template,
// selection, data files, heading formulas) and the text of the PDF that comes out of it. The PDF
// is written into a temporary folder, either by Printing::runReport directly or by pressing OK in
// the RptStock window, and read back with pdfPages. Each test makes its own StockFixture, and
// those that look for the company's heading set g().strCompName before the request is built.
class TstRptStock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openingStockRequest();
    void openingStockPrintsSavedLines();
    void stockVoucherPrintsItselfAlone_data();
    void stockVoucherPrintsItselfAlone();
    void fileNeedsAName();
    void physicalStockPrintsTheCounts();
};

void TstRptStock::openingStockRequest()
{
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    // The request is only looked at here and not run, so the path is a value to compare and not a
    // file to find.
    const Printing::ReportRequest rq = StockPrint::request(
        StockPrint::kOpeningStock, Printing::Destination::File, QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(rq.reportFileName(), QStringLiteral("RptOpStk.rpt"));
    // The kind is not written into the selection: the formula holds a placeholder and 85 travels
    // beside it as its parameter.
    QCOMPARE(rq.selectionFormula(), QStringLiteral("{OpStk.DocId} = ?"));
    QCOMPARE(rq.selectionParams(), (QVariantList{85}));
    // The list is compared in order, with the master file standing on both sides of the year file.
    QCOMPARE(rq.dataFiles().values(), (QStringList{g().strMasterDb, g().strYearDb, g().strMasterDb}));
    QCOMPARE(rq.formula(QStringLiteral("CompName")).toString(), QStringLiteral("Velmora Hardware"));
    QCOMPARE(rq.printFileName(), QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(StockPrint::caption(85), QStringLiteral("Opening Stock"));
    // Kind 198 has the general caption, which the physical stock window also shows as its title;
    // the words "Physical Stock" are looked for in the print itself.
    QCOMPARE(StockPrint::caption(198), QStringLiteral("Report View"));
}

void TstRptStock::openingStockPrintsSavedLines()
{
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("opstk.pdf"));
    // No voucher id is passed, so the lines are chosen by kind alone and come from the rows the
    // fixture holds.
    Printing::runReport(StockPrint::request(StockPrint::kOpeningStock, Printing::Destination::File, pdf));
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Velmora Hardware")));
    QVERIFY(text.contains(QStringLiteral("Opening Stock")));
    QVERIFY(text.contains(QStringLiteral("Bolt")));
    QVERIFY(text.contains(QStringLiteral("Washer")));
    // Bolt 5 x 10 + 2.50, Washer 3 x 20; Bolt's kind-84 row is not printed.
    QVERIFY(text.contains(QStringLiteral("52.50")));
    QVERIFY(text.contains(QStringLiteral("60.00")));
    // The total of the two lines, 52.50 + 60.00.
    QVERIFY(text.contains(QStringLiteral("112.50")));
    // Finding "Bolt" once is not enough, because the fixture has a Bolt row of another kind; the
    // count of 1 shows that row stayed out.
    QCOMPARE(text.count(QStringLiteral("Bolt")), 1);
}

void TstRptStock::stockVoucherPrintsItselfAlone_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("heading");
    // Both kinds are expected to use the same template and selection, so the heading is what tells
    // the two prints apart.
    QTest::newRow("shortage") << 82 << "Shortage Of Stock";
    QTest::newRow("excess") << 83 << "Excess Of Stock";
}

void TstRptStock::stockVoucherPrintsItselfAlone()
{
    QFETCH(int, docId);
    QFETCH(QString, heading);
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(docId), f.m);
    Entry::Context ctx;
    ctx.companyId = 1;
    ctx.yearId = 2;
    // Saves a voucher of one line and returns the id it was stored under. Cells not set here, the
    // amount among them, stay empty, so the printed amount has to come from quantity and rate.
    auto voucher = [&](qint64 number, qint64 prdId, const QString& qty, const QString& rate) {
        StockVoucherStore::Voucher v;
        v.identity = {QStringLiteral("SV"), number, QDate(2023, 5, 2), {}};
        QStringList cells(9);
        cells[StockVoucher::Qty] = qty;
        cells[StockVoucher::Rate] = rate;
        cells[StockVoucher::PrdId] = QString::number(prdId);
        cells[StockVoucher::UnitId] = QStringLiteral("901");
        v.lines << cells;
        return StockVoucherStore::save({f.year, f.m, QSqlDatabase()}, ctx, kind, v).written.id;
    };
    // Saved only to be left out: with a second voucher of the same kind in the file, a selection
    // by kind instead of by id would print Washer too.
    voucher(1, 4, QStringLiteral("9"), QStringLiteral("1"));
    // Bolt, 3 x 12.5, which the print must show as 37.50.
    const qint64 id = voucher(2, 1, QStringLiteral("3"), QStringLiteral("12.5"));
    // A window request needs no file name; this one is compared field by field and not run.
    const Printing::ReportRequest rq =
        StockPrint::request(docId, Printing::Destination::Window, QString(), id);
    QCOMPARE(rq.reportFileName(), QStringLiteral("RptShortStk.rpt"));
    QCOMPARE(rq.selectionFormula(), QStringLiteral("{SF1.SF1Id} = ?"));
    QCOMPARE(rq.selectionParams(), (QVariantList{id}));
    // The year file fills the first two places and the master file the last two.
    QCOMPARE(rq.dataFiles().values(),
             (QStringList{g().strYearDb, g().strYearDb, g().strMasterDb, g().strMasterDb}));
    QCOMPARE(rq.formula(QStringLiteral("RptHdng")).toString(), heading);
    QCOMPARE(StockPrint::caption(docId), heading);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("voucher.pdf"));
    Printing::runReport(StockPrint::request(docId, Printing::Destination::File, pdf, id));
    const QString text = pdfPages(pdf).join(u'\n');
    // On failure the whole text of the PDF is shown, since a missing heading alone says little.
    QVERIFY2(text.contains(heading), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Velmora Hardware")));
    QVERIFY(text.contains(QStringLiteral("No. SV 2")));
    // 2 May is printed day first; month first would read 05/02/2023.
    QVERIFY(text.contains(QStringLiteral("Date 02/05/2023")));
    QVERIFY(text.contains(QStringLiteral("Bolt")));
    QVERIFY(text.contains(QStringLiteral("37.50")));
    // The other voucher's Washer is not printed.
    QVERIFY(!text.contains(QStringLiteral("Washer")));
}

void TstRptStock::fileNeedsAName()
{
    StockFixture f;
    RptStock w(StockPrint::kOpeningStock);
    QCOMPARE(w.windowTitle(), QStringLiteral("Opening Stock"));
    // The screen is the choice a new window starts with, so the test has to switch to File itself.
    QVERIFY(w.optScreen->isChecked());
    w.optFile->setChecked(true);
    // The name box is left untouched, so OK must stop at its check and give one message.
    w.cmdOk_Click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please enter correct file name."));
    QCOMPARE(f.msgs.count(), 1);
}

// The physical stock print lists every count of kind 198 by date and product, from the files its
// template names; a count of another kind is not printed.
void TstRptStock::physicalStockPrintsTheCounts()
{
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    // The rows go in out of print order: two June counts, Washer before Bolt, and then a May count
    // of Nut. The fourth has kind 197 and must not appear, which the check for Anchor at the end
    // covers.
    db::exec(f.year, "insert into PhysStk (PhysStkId, NewId, OldId, DocId, DocDate, PrdId, Qty) values "
                     "(1, 1, 2, 198, '2023-06-30', 4, 17.5), (2, 1, 2, 198, '2023-06-30', 1, 42), "
                     "(3, 1, 2, 198, '2023-05-31', 3, 6.25), (4, 1, 2, 197, '2023-06-30', 2, 99)");
    RptStock w(StockPrint::kPhysicalStock);
    QCOMPARE(w.windowTitle(), QStringLiteral("Report View"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("physstk.pdf"));
    w.optFile->setChecked(true);
    w.txtFileName->setText(pdf);
    w.cmdOk_Click();
    // With a name filled in, the same OK that fileNeedsAName sees refused goes through without a
    // message.
    QCOMPARE(f.msgs.count(), 0);
    const QStringList lines = pdfPages(pdf).join(u'\n').split(u'\n');
    QStringList rows;
    // Lines holding a 2023 date are taken as the count rows, and simplified() closes up the column
    // spacing so they can be compared as plain text.
    for (const QString& l : lines)
        if (l.contains(QStringLiteral("/2023")))
            rows << l.simplified();
    // The leading number is the place in the print and not PhysStkId: Nut was stored as 3 and
    // prints first, having the earliest date. Within 30/06/2023 Bolt comes before Washer.
    // Quantities get three decimals, so 17.5 prints as 17.500.
    QCOMPARE(rows, (QStringList{"1 31/05/2023 N1 Nut 6.250 Kgs", "2 30/06/2023 B1 Bolt 42.000 Nos",
                                "3 30/06/2023 W1 Washer 17.500 Nos"}));
    const QString text = lines.join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Velmora Hardware")));
    QVERIFY(text.contains(QStringLiteral("Physical Stock")));
    QVERIFY(!text.contains(QStringLiteral("Anchor")));
}

ZENTAVO_TEST_MAIN(TstRptStock)
#include "tst_rptstock.moc"
