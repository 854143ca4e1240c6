// The ledger drawn to a PDF file shows the rows and totals of the screen.
#include "Globals.h"
#include "HeldRowsCheck.h"
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "LedgerGraphics.h"
#include "LedgerTemplate.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportLayoutLines.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QFile>
#include <QPdfWriter>
#include <QTest>

// Checks the printed ledger by building rows from fixture data, printing them to a PDF and
// comparing the text read back from it. Two tests draw rows directly through LedgerGraphics; the
// others go through a report template, filled from a stored run or from rows held in memory. The
// last one lays out and prints the same ledger from both sources and expects equal results.
// Sessions stay in scope while their runs are in use, and init gives each test fresh global
// settings.
class TstLedgerGraphics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Tests here set work file globals, so the reset keeps one test's paths and connection
        // from reaching the next. The company name comes after it, since the template test looks
        // for that name on the page.
        resetGlobals();
        g().strCompName = QStringLiteral("Velmora Traders");
    }
    void pdfShowsRowsAndTotals();
    void longLedgerGoesOnToMoreSheets();
    void templateShowsTheRunOnly();
    void heldRowsPrintAsTheTable_data();
    void heldRowsPrintAsTheTable();
};

// Checks the figures as a running balance: 5000.00 opening plus 11250.00 of sale and VAT gives
// 16250.00, less 8000.00 cash gives 8250.00, and the cheque brings it to 7650.00. The periodic
// total leaves the opening out; the grand total adds it to the debit side.
void TstLedgerGraphics::pdfShowsRowsAndTotals()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const qint64 run = LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files);
    LedgerText::Options o;
    o.accountName = QStringLiteral("Ramesh Traders");
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    const QString path = t.path("ledger.pdf");
    {
        // The writer has its own block so that it is destroyed, and the file finished, before
        // pdfPages opens it.
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        QVERIFY(LedgerGraphics::print(LedgerBuild::readRows(fx.files.work, "ActLedg", run), o, pdf));
    }
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    // Runs of white space become one space, so the expected strings need not know the gaps between
    // columns.
    const QString text = pages.first().simplified();
    for (const char* expected :
         {"Ledger of Ramesh Traders", "Opening Balance", "5000.00", "(As per following detail)", "11250.00",
          "16250.00Dr", "Sales", "10000.00Dr", "VAT Output", "1250.00Dr", "Cash", "8000.00", "8250.00Dr",
          "State Bank Ch.No. 123456", "7650.00Dr", "Periodic Total : 11250.00 8600.00",
          "Grand Total : 16250.00 8600.00"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

// Uses made-up rows, with no fixture or build, so that the row count alone forces a page break.
void TstLedgerGraphics::longLedgerGoesOnToMoreSheets()
{
    LedgerBuild::Rows rows;
    for (int i = 0; i < 150; ++i) {
        LedgerBuild::Row r;
        r.docDate = QDate(2023, 5, 1);
        r.drAmt = 10;
        // The balance grows with the rows: 10 on the first, 1500 on the last, which matches the
        // debit grand total expected below.
        r.balAmt = 10 * (i + 1);
        r.hasInterest = true;
        rows.append(r, {.docNo = QStringLiteral("S/%1").arg(i + 1), .particulars = QStringLiteral("Sales")});
    }
    TestDb t;
    const QString path = t.path("long.pdf");
    {
        QPdfWriter pdf(path);
        QVERIFY(LedgerGraphics::print(rows, LedgerText::Options{}, pdf));
    }
    const QStringList pages = pdfPages(path);
    // This also protects at(1) below, which needs a second page to exist.
    QVERIFY(pages.size() > 1);
    // The later sheets start with the column heading; the totals come once, on the last.
    QVERIFY(pages.at(1).simplified().startsWith(QStringLiteral("---")));
    QVERIFY(!pages.first().contains(QStringLiteral("Grand Total")));
    QVERIFY(pages.last().simplified().contains(QStringLiteral("Grand Total : 1500.00 0.00")));
}

void TstLedgerGraphics::templateShowsTheRunOnly()
{
    TestDb t;
    LedgerFixture fx(t);
    g().strWorkDb = t.path("DataWork.mdb");
    // This session must outlive the printing: a session that ends drops its rows, and then there
    // would be no foreign run for the template to leave out.
    LedgerBuild::Session other;
    LedgerBuild::Options cash = LedgerFixture::partyYear();
    cash.actId = 1;
    LedgerBuild::build(other, cash, fx.files);
    LedgerBuild::Session s;
    const qint64 run = LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files);
    const QString path = t.path("template.pdf");
    const Printing::ReportRequest rq =
        LedgerTemplate::request(run, "Ramesh Traders", QDate(2023, 4, 1), QDate(2024, 3, 31), 2, path);
    QVERIFY(Printing::runReportReported(rq));
    const QString text = pdfPages(path).join(u' ').simplified();
    for (const char* expected :
         {"Velmora Traders", "Ledger of Ramesh Traders from 01-Apr-2023 to 31-Mar-2024", "Opening Balance",
          "10/05/2023 S/1 SALE (As per following detail) / Sale on 11250.00 16250.00Dr", "10000.00Dr",
          "7650.00Dr", "Period Total 11250.00 8600.00", "Grand Total 16250.00 8600.00"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The other window's run (the cash book) is not in it.
    QVERIFY(!text.contains(QStringLiteral("Ramesh Traders / Part payment")));
}

void TstLedgerGraphics::heldRowsPrintAsTheTable_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("noDetails");
    QTest::addColumn<bool>("interest");
    QTest::addColumn<bool>("withIds");
    // Used only where withIds is true; the %1 in it is replaced by the run id, known only once the
    // session exists.
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("the year") << QDate(2023, 4, 1) << false << false << false << QString();
    QTest::newRow("without details") << QDate(2023, 4, 1) << true << false << false << QString();
    QTest::newRow("with interest") << QDate(2023, 4, 1) << false << true << false << QString();
    QTest::newRow("from the second half") << QDate(2023, 10, 1) << false << false << false << QString();
    // The opening row: no group, a date, no interest; the row's id as the run's fresh table
    // numbers it.
    QTest::newRow("columns the template leaves out")
        << QDate(2023, 4, 1) << false << false << true << "1 %1 1 1 [] [2023-04-01] [0.0000] 0 0 0";
    // The 900.0000 is a year's interest at 18 percent on the opening balance of 5000.
    QTest::newRow("columns left out, with interest")
        << QDate(2023, 4, 1) << false << true << true << "1 %1 1 1 [] [2023-04-01] [900.0000] 0 0 0";
}

// What the ledger window prints from its held rows is, item for item, what the template prints
// from the table the same rows are written to.
void TstLedgerGraphics::heldRowsPrintAsTheTable()
{
    QFETCH(QDate, from);
    QFETCH(bool, noDetails);
    QFETCH(bool, interest);
    QFETCH(bool, withIds);
    QFETCH(QString, firstRow);
    TestDb t;
    LedgerFixture fx(t);
    g().cnWork = fx.files.work;
    g().strWorkDb = t.path("DataWork.mdb");
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.from = from;
    o.noDetails = noDetails;
    o.interestOn = interest;
    // Set for all data rows, yet the row without interest still expects 0.0000, so interestOn
    // decides whether the rate counts.
    o.rate = 18;
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = LedgerBuild::rows(s, o, fx.files);
    Printing::ReportRequest fromHeld =
        LedgerTemplate::request(s.runId(), rows, "Ramesh Traders", o.from, o.to, 2, t.path("held.pdf"));
    HeldRowsCheck::facts(fromHeld.tableRows().first());
    // A failed check inside a helper returns only from that helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    if (withIds) {
        // The template with a line on each row printing the columns it leaves out.
        QFile in(Printing::findTemplate(QStringLiteral("rptLedger.rpt")));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(in.readAll());
        const QString detail = QStringLiteral("band detail 4.5\n");
        // Replacing text that is not found changes nothing, so a reworded band line in the
        // template must fail here and not as a puzzling mismatch later.
        QVERIFY(text.contains(detail));
        // The band grows from 4.5 to 9 high, and the added text sits at 4.5, below the normal
        // line. Its fields follow the order of the values in firstRow.
        text.replace(
            detail,
            QStringLiteral("band detail 9\n  text 0 4.5 186 4 : ToText({ActLedg.ActLedgId}, 0) & \" \" & "
                           "ToText({ActLedg.RunId}, 0) & \" \" & ToText({ActLedg.SrNo}, 0) & \" \" & "
                           "ToText({ActLedg.PageNo}, 0) & \" [\" & ToText({ActLedg.DocGroup}, 0) & "
                           "\"] [\" & {ActLedg.DocDate} & \"] [\" & ToText({ActLedg.Interest}, 4) & "
                           "\"] \" & ToText({ActLedg.TrnId}, 0) & \" \" & ToText({ActLedg.DocId}, 0) & "
                           "\" \" & ToText({ActLedg.MdlId}, 0)\n"));
        const QString path = t.path(QStringLiteral("rptLedgerIds.rpt"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) > 0);
        // Closing flushes the text to disk before buildReport reads the template.
        out.close();
        fromHeld.setReportFileName(path);
    }
    // The held layout is taken before tableRunId is called below, because that call writes the
    // rows to ActLedg and the count of 0 would no longer hold.
    const QStringList heldLayout = reportLayoutLines(Printing::buildReport(fromHeld));
    // Printed from memory: nothing went to the table.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);

    Printing::ReportRequest fromTable =
        LedgerTemplate::request(s.tableRunId(), "Ramesh Traders", o.from, o.to, 2, t.path("table.pdf"));
    // Both requests use the same template, edited or not, so a difference in layout can only come
    // from where the rows were read.
    fromTable.setReportFileName(fromHeld.reportFileName());
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), int(rows.size()));
    QCOMPARE(heldLayout, reportLayoutLines(Printing::buildReport(fromTable)));
    if (withIds) {
        const QString expected = firstRow.arg(s.runId());
        // The space before and the line end after make the match exact: without the space, a row
        // id of 11 would pass for 1.
        QVERIFY2(heldLayout.join(u'\n').contains(u' ' + expected + u'\n'),
                 qPrintable(heldLayout.join(u'\n')));
    }
    QVERIFY(Printing::runReportReported(fromHeld));
    QVERIFY(Printing::runReportReported(fromTable));
    QCOMPARE(pdfPages(t.path("held.pdf")), pdfPages(t.path("table.pdf")));
}

ZENTAVO_TEST_MAIN(TstLedgerGraphics)
#include "tst_ledgergraphics.moc"
