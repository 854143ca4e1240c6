// The stock entry print: the opening stock prints every saved line of kind 85 (not another kind's,
// not a line typed and unsaved) with the company's heading; "File" without a name prints nothing.
#include "FrmOpenStock.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "RptStock.h"
#include "StockFixture.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

class TstRptStock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openingStockRequest();
    void openingStockPrintsSavedLines();
    void fileNeedsAName();
};

void TstRptStock::openingStockRequest()
{
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    const Printing::ReportRequest rq = StockPrint::request(
        StockPrint::kOpeningStock, Printing::Destination::File, QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(rq.reportFileName(), QStringLiteral("RptOpStk.rpt"));
    QCOMPARE(rq.selectionFormula(), QStringLiteral("{OpStk.DocId} = ?"));
    QCOMPARE(rq.selectionParams(), (QVariantList{85}));
    QCOMPARE(rq.dataFiles().values(), (QStringList{g().strMasterDb, g().strYearDb, g().strMasterDb}));
    QCOMPARE(rq.formula(QStringLiteral("CompName")).toString(), QStringLiteral("Velmora Hardware"));
    QCOMPARE(rq.printFileName(), QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(StockPrint::caption(85), QStringLiteral("Opening Stock"));
    QCOMPARE(StockPrint::caption(198), QStringLiteral("Report View"));
}

void TstRptStock::openingStockPrintsSavedLines()
{
    StockFixture f;
    g().strCompName = QStringLiteral("Velmora Hardware");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("opstk.pdf"));
    Printing::runReport(StockPrint::request(StockPrint::kOpeningStock, Printing::Destination::File, pdf));
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Velmora Hardware")));
    QVERIFY(text.contains(QStringLiteral("Opening Stock")));
    QVERIFY(text.contains(QStringLiteral("Bolt")));
    QVERIFY(text.contains(QStringLiteral("Washer")));
    // Bolt 5 x 10 + 2.50, Washer 3 x 20; Bolt's kind-84 row is not printed.
    QVERIFY(text.contains(QStringLiteral("52.50")));
    QVERIFY(text.contains(QStringLiteral("60.00")));
    QVERIFY(text.contains(QStringLiteral("112.50")));
    QCOMPARE(text.count(QStringLiteral("Bolt")), 1);
}

void TstRptStock::fileNeedsAName()
{
    StockFixture f;
    RptStock w(StockPrint::kOpeningStock);
    QCOMPARE(w.windowTitle(), QStringLiteral("Opening Stock"));
    QVERIFY(w.optScreen->isChecked());
    w.optFile->setChecked(true);
    w.cmdOk_Click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please enter correct file name."));
    QCOMPARE(f.msgs.count(), 1);
}

ZENTAVO_TEST_MAIN(TstRptStock)
#include "tst_rptstock.moc"
