// Pages per second of a 1,000-page report: laying it out, then writing it as a PDF file; rows
// per second of a 16,000-row ledger (groups, wrapped narrations, running balances, C/F and B/F,
// "Page x of y"); and the time to print one invoice out of a year of 300,000 lines.
//   cmake --build <build> --target bench_report && QT_QPA_PLATFORM=offscreen
//   <build>/tests/printing/bench_report
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportRender.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

// One timer is restarted just before each timed step, so making rows and files stays out of the
// figures. The exit code is 0 when the page and row counts come out as expected, which lets a run
// also serve as a check that the reports still print in full.
int main(int argc, char** argv)
{
    // A platform set by the caller is kept; an unset or empty one becomes offscreen. This has to
    // come before the QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Printing::setTemplateFolders({QStringLiteral(PRINTING_FIXTURES)});
    QTextStream out(stdout);

    // 48 detail lines a page in RptTmpList.rpt.
    QList<QVariantList> rows;
    // 48 x 1,000 rows fill the 1,000 pages. The date moves on a day every 200 rows, so the last
    // row (i = 47999) falls 239 days after 1 April 2009.
    for (int i = 0; i < 48 * 1000; ++i)
        rows << QVariantList{i + 1, 7, QDate(2009, 4, 1).addDays(i / 200).toString(Qt::ISODate),
                             QStringLiteral("Party %1").arg(i % 97), (i % 1000) * 1.5};
    Printing::ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    rq.setFormula("CompName", "Velmora Benchmark Traders");
    rq.setTableRows("TmpRpt", Printing::TableRows::fromVariants(
                                  {"TmpRptId", "RunId", "DocDate", "Party", "Amount"}, rows));
    // The ? takes the 7 that stands in every row's RunId, and no date is before 1 April. The
    // filter is therefore worked out for the whole table but drops nothing; a row lost here would
    // lower the page count.
    rq.setSelectionFormula("{TmpRpt.RunId} = ? and {TmpRpt.DocDate} >= Date(2009,4,1)", {7});

    QElapsedTimer t;
    t.start();
    const Printing::ReportDocument doc = Printing::buildReport(rq);
    const double layoutSeconds = t.nsecsElapsed() / 1e9;
    QTemporaryDir dir;
    t.restart();
    Printing::writePdf(doc, dir.filePath("bench.pdf"), nullptr);
    const double pdfSeconds = t.nsecsElapsed() / 1e9;
    const auto pages = doc.pages.size();
    out << "pages: " << pages << "\n"
        << "layout: " << layoutSeconds << " s, " << pages / layoutSeconds << " pages/s\n"
        << "pdf:    " << pdfSeconds << " s, " << pages / pdfSeconds << " pages/s\n"
        << "total:  " << pages / (layoutSeconds + pdfSeconds) << " pages/s\n";

    // The ledger, from a work file.
    const QString work = dir.filePath("DataWork.mdb");
    {
        const QSqlDatabase cn = db::open(work, db::OpenMode::CreateIfMissing);
        db::exec(cn, "CREATE TABLE Ledg (LedgId INTEGER, Branch TEXT, Account TEXT, Month TEXT, "
                     "Narration TEXT, Amount REAL)");
        QList<db::Params> ledger;
        // Rows come already in group order: 2 branches of 8,000, accounts of 400 rows, months of
        // 100. For i = 8650 that is B1, A21 and, as 8650 % 400 / 100 is 2, month 2009-6, with an
        // amount of 650 x 0.25 = 162.50.
        for (int i = 0; i < 16000; ++i)
            ledger << db::Params{i + 1,
                                 QStringLiteral("B%1").arg(i / 8000),
                                 QStringLiteral("A%1").arg(i / 400),
                                 QStringLiteral("2009-%1").arg(4 + i % 400 / 100),
                                 QStringLiteral("Goods received against bill %1, carted by road").arg(i),
                                 (i % 1000) * 0.25};
        // One transaction holds the whole batch, so the 16,000 inserts are not committed one by
        // one.
        db::exec(cn, "BEGIN");
        db::execBatch(cn, "INSERT INTO Ledg VALUES (?, ?, ?, ?, ?, ?)", ledger);
        db::exec(cn, "COMMIT");
    }
    Printing::ReportRequest ledgerRq;
    ledgerRq.setReportFileName("RptLedger.rpt");
    ledgerRq.setDataFile(0, work);
    t.restart();
    // The steps are called singly here instead of through buildReport(), so that reading and
    // layout get separate times. Finding and loading the template counts as reading.
    const Printing::ReportTemplate ledgerTpl =
        Printing::ReportTemplate::load(Printing::findTemplate(ledgerRq.reportFileName()));
    Printing::ReportData ledgerData = Printing::loadReportData(ledgerTpl, ledgerRq, nullptr);
    const double ledgerRead = t.nsecsElapsed() / 1e9;
    t.restart();
    const Printing::ReportDocument ledger = Printing::layoutReport(ledgerTpl, ledgerData, nullptr);
    const double ledgerLayout = t.nsecsElapsed() / 1e9;
    t.restart();
    Printing::writePdf(ledger, dir.filePath("ledger.pdf"), nullptr);
    const double ledgerPdf = t.nsecsElapsed() / 1e9;
    out << "ledger: " << ledger.rowCount << " rows, " << ledger.pages.size() << " pages\n"
        << "  read:   " << ledgerRead << " s, " << ledger.rowCount / ledgerRead << " rows/s\n"
        << "  layout: " << ledgerLayout << " s, " << ledger.rowCount / ledgerLayout << " rows/s\n"
        << "  pdf:    " << ledgerPdf << " s, " << ledger.rowCount / ledgerPdf << " rows/s\n";

    // One invoice of 6 lines out of 300,000 lines (50,000 documents) of a year file.
    const QString year = dir.filePath("Y1.sdb");
    const QString masters = dir.filePath("M1.sdb");
    {
        const QSqlDatabase cn = db::open(year, db::OpenMode::CreateIfMissing);
        db::exec(cn, "CREATE TABLE Doc (DocId INTEGER PRIMARY KEY, Kind INTEGER, PartyId INTEGER)");
        db::exec(
            cn,
            "CREATE TABLE DocLine (LineId INTEGER PRIMARY KEY, DocId INTEGER, Kind INTEGER, Amount REAL)");
        db::exec(cn, "CREATE INDEX DocLineDoc ON DocLine (DocId)");
        QList<db::Params> docs, lines;
        for (int d = 1; d <= 50000; ++d) {
            docs << db::Params{d, 1, d % 50 + 1};
            // Line ids run on without a gap across documents: document 2 starts at 7, and document
            // 31234, the one printed below, has 187399 to 187404. Its party is 31234 % 50 + 1 =
            // 35, within the 50 parties of the masters file.
            for (int l = 0; l < 6; ++l)
                lines << db::Params{(d - 1) * 6 + l + 1, d, 1, l * 10.5 + d % 7};
        }
        db::exec(cn, "BEGIN");
        db::execBatch(cn, "INSERT INTO Doc VALUES (?, ?, ?)", docs);
        db::execBatch(cn, "INSERT INTO DocLine VALUES (?, ?, ?, ?)", lines);
        db::exec(cn, "COMMIT");
        const QSqlDatabase m = db::open(masters, db::OpenMode::CreateIfMissing);
        db::exec(m, "CREATE TABLE Party (PartyId INTEGER PRIMARY KEY, PartyName TEXT)");
        for (int p = 1; p <= 50; ++p)
            db::exec(m, "INSERT INTO Party VALUES (?, ?)", {p, QStringLiteral("Party %1").arg(p)});
    }
    Printing::ReportRequest invoice;
    invoice.setReportFileName("RptDocLines.rpt");
    // Files 0 and 1 are both the year file, which holds Doc and DocLine; file 2 is the masters
    // file with Party.
    invoice.setDataFile(0, year);
    invoice.setDataFile(1, year);
    invoice.setDataFile(2, masters);
    invoice.setSelectionFormula("{Doc.DocId} = ?", {31234});
    Printing::buildReport(invoice); // opens the files
    // The same invoice is built twice and the second build is timed, so first-use costs are left
    // out.
    t.restart();
    const Printing::ReportDocument one = Printing::buildReport(invoice);
    const double invoiceMs = t.nsecsElapsed() / 1e6;
    out << "invoice: " << one.rowCount << " lines of 300000 in " << invoiceMs << " ms\n";
    // The && chain is evaluated before the ?:, so one wrong count is enough to return 1.
    return pages >= 1000 && ledger.rowCount == 16000 && one.rowCount == 6 ? 0 : 1;
}
