// The stock ledger, stock position and stock movement windows print through their templates from
// the rows their builds hold: item for item and file for file what the same template prints from
// the work table the rows are then written to, with nothing written for the print itself.
#include "Globals.h"
#include "HeldRowsCheck.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "ReportLayoutLines.h"
#include "StockFixture.h"
#include "StockLedgerTemplate.h"
#include "StockMovement.h"
#include "StockPosition.h"
#include "StockPositionTemplate.h"
#include "StockReportFile.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"

#include <QFile>
#include <QTest>

#include <functional>

namespace {

// The template `name` with a second line under its detail band's line, the text of `expression`,
// written to the test's folder; its path.
QString stockHeldPrintCustomised(TestDb& t, const QString& name, const QString& expression)
{
    // The lookup goes through the template folders, so initTestCase must have set them before this
    // runs.
    QFile in(Printing::findTemplate(name));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("no template %s", qPrintable(name));
    QString text = QString::fromUtf8(in.readAll());
    // The band's line is matched literally, line end included. If the template's wording changes,
    // the run stops here instead of printing an unextended template.
    const QString detail = QStringLiteral("band detail 4.5\n");
    if (!text.contains(detail))
        qFatal("no detail band in %s", qPrintable(name));
    // The band grows from 4.5 to 9 to make room for the added line. The replacement applies to
    // each place where the band's text occurs.
    text.replace(detail, QStringLiteral("band detail 9\n  text 0 4.8 186 4 : ") + expression + u'\n');
    // The copy goes to the test's own folder under another name, so the template in the source
    // tree is left as it was.
    const QString path = t.path(QStringLiteral("Custom") + name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        qFatal("template not written");
    // The file object is destroyed on return, which flushes and closes the file before the caller
    // gives its path to a print.
    return path;
}

// A file that cannot be opened gives empty bytes. The caller therefore checks that the first file
// is not empty before comparing, or two failed reads would count as equal.
QByteArray stockHeldPrintFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each data row builds one report, prints it from the held rows, and only then has the rows
// written to the work table and prints again. The order matters: asking for the table's run id is
// what writes the rows, so the check that the held print wrote nothing has to come first.
class TstStockHeldPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))}); }
    void heldRowsPrintAsTheTable_data();
    void heldRowsPrintAsTheTable();
};

// The variant names a change to the fixture's May options, made in the test's branch for that
// report. A row with 0 lines still has to build, print and compare like the others.
void TstStockHeldPrint::heldRowsPrintAsTheTable_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("rows");
    // A detail line of every row's columns the window does not print, with its first line as
    // printed (%1 the run id); empty: the report's own template.
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("firstLine");

    const QString ledgerColumns = QStringLiteral(
        "ToText({StkLdgr.TempId}, 0) & \" \" & ToText({StkLdgr.RunId}, 0) & \" \" & "
        "ToText({StkLdgr.PrdId}, 0) & \" \" & ToText({StkLdgr.TrnId}, 0) & \" \" & "
        "ToText({StkLdgr.DocUnitId}, 0) & \" \" & "
        "ToText({StkLdgr.OpQty}, 2) & \" [\" & {StkLdgr.Location} & \"] [\" & {StkLdgr.Unit} & \"] \" & "
        "{StkLdgr.DocDate}");
    // Steel Rod over May: its opening line (50 at the year's start less April's sale of 10), then
    // five lines of the month.
    QTest::newRow("ledger, opening stock") << "ledger"
                                           << "may" << 6 << QString() << QString();
    QTest::newRow("ledger, no lines") << "ledger"
                                      << "june without opening" << 0 << QString() << QString();
    // The expected text follows the order of the expression: key 1, the run id, product 1, two
    // zero ids, the opening 40.00, the location, an empty unit and the date.
    QTest::newRow("ledger, columns left out")
        << "ledger"
        << "may" << 6 << ledgerColumns << "1 %1 1 0 0 40.00 [Rack A] [] 2023-05-01";

    const QString positionColumns =
        QStringLiteral("ToText({StkPos.StkPosRowId}, 0) & \" \" & ToText({StkPos.RunId}, 0) & \" \" & "
                       "ToText({StkPos.PrdId}, 0) & \" \" & ToText({StkPos.DocId}, 0) & \" \" & "
                       "ToText({StkPos.MdlId}, 0) & \" [\" & "
                       "{StkPos.Location} & \"]\"");
    QTest::newRow("position, three groups") << "position"
                                            << "may" << 4 << QString() << QString();
    QTest::newRow("position, one group") << "position"
                                         << "fasteners" << 1 << QString() << QString();
    // The quantity filter of this variant asks for 12345, which matches no product.
    QTest::newRow("position, nothing listed") << "position"
                                              << "none" << 0 << QString() << QString();
    // Bolt (Fasteners, under Hardware) prints first; it is the fourth product the table gets.
    QTest::newRow("position, columns left out") << "position"
                                                << "may" << 4 << positionColumns << "4 %1 4 0 0 []";

    const QString movementColumns = QStringLiteral(
        "ToText({StkMnt.StkMntRowId}, 0) & \" \" & ToText({StkMnt.RunId}, 0) & \" \" & "
        "ToText({StkMnt.PrdId}, 0) & \" \" & ToText({StkMnt.PrdnQty}, 2) & \" \" & ToText({StkMnt.DocId}, 0) "
        "& \" \" & "
        "ToText({StkMnt.MdlId}, 0) & \" \" & ToText({StkMnt.PhyStk}, 2) & \" [\" & {StkMnt.Location} & "
        "\"]\"");
    QTest::newRow("movement, opening stock") << "movement"
                                             << "may" << 4 << QString() << QString();
    // June has no vouchers in the fixture, yet the four products are still listed, unlike the
    // ledger without opening stock, which comes out empty.
    QTest::newRow("movement, no lines in the period") << "movement"
                                                      << "june" << 4 << QString() << QString();
    QTest::newRow("movement, one group") << "movement"
                                         << "ferrous" << 2 << QString() << QString();
    QTest::newRow("movement, by location") << "movement"
                                           << "location" << 4 << QString() << QString();
    // The expected text reads row key 4, the run id, product 4, no production, two zero ids, no
    // physical stock and an empty location.
    QTest::newRow("movement, columns left out") << "movement"
                                                << "may" << 4 << movementColumns << "4 %1 4 0.00 0 0 0.00 []";
}

void TstStockHeldPrint::heldRowsPrintAsTheTable()
{
    QFETCH(QString, report);
    QFETCH(QString, variant);
    QFETCH(int, rows);
    QFETCH(QString, columns);
    QFETCH(QString, firstLine);
    TestDb t;
    StockFixture fx(t);
    // The requests are given no database, so the program's globals are pointed at this test's work
    // database before the first one is made.
    g().cnWork = fx.files.work;
    g().strWorkDb = t.path("DataWork.mdb");
    g().strCompName = QStringLiteral("Velmora Traders");

    // The window's build, and its request from the held rows and from the table; the file its
    // "File" output writes.
    StockLedger::Session ledger;
    StockPosition::Session position;
    StockMovement::Session movement;
    // Points at whichever of the three sessions the row uses, so the checks after the branches are
    // the same for the three reports.
    ReportHeldRows::Session* session = nullptr;
    QString table;
    QString fixedName; // empty: the PDF the user names
    // With held true the request takes the session and its rows; with held false it calls
    // tableRunId(), which writes them to the table. The conditional evaluates just the chosen
    // side, so a held request never triggers the write. The lambdas capture by reference and need
    // the sessions and options to stay alive until the last print.
    std::function<Printing::ReportRequest(bool held, const QString& path)> request;
    StockLedger::Options lo = StockFixture::may();
    StockPosition::Options po = StockFixture::positionMay();
    StockMovement::Options mo = StockFixture::movementMay();
    int held = 0;
    if (report == "ledger") {
        if (variant == "june without opening") {
            lo.from = QDate(2023, 6, 1);
            lo.to = QDate(2023, 6, 30);
            lo.noOpeningStock = true;
        }
        held = int(StockLedger::lines(ledger, lo, fx.files).size());
        session = &ledger;
        table = QStringLiteral("StkLdgr");
        fixedName = QStringLiteral("StkLdgr.doc");
        request = [&](bool fromHeld, const QString& path) {
            const auto kind = StockLedgerTemplate::Kind::Plain;
            return fromHeld
                       ? StockLedgerTemplate::request(kind, ledger, lo.from, lo.to, 2, path)
                       : StockLedgerTemplate::request(kind, ledger.tableRunId(), lo.from, lo.to, 2, path);
        };
    } else if (report == "position") {
        if (variant == "fasteners")
            po.groups = {23};
        if (variant == "none") {
            po.condition = StockPosition::Condition::FilterQuantity;
            po.quantity = 12345;
        }
        held = int(StockPosition::rows(position, po, fx.files).size());
        session = &position;
        table = QStringLiteral("StkPos");
        request = [&](bool fromHeld, const QString& path) {
            const QString source;
            return fromHeld ? StockPositionTemplate::request(position, po.asOn, source, 2, path)
                            : StockPositionTemplate::request(position.tableRunId(), po.asOn, source, 2, path);
        };
    } else {
        if (variant == "june") {
            mo.from = QDate(2023, 6, 1);
            mo.to = QDate(2023, 6, 30);
        }
        if (variant == "ferrous")
            mo.groups = {21};
        if (variant == "location") {
            mo.locationWise = true;
            mo.location = StockMovement::Location::All;
        }
        held = int(StockMovement::rows(movement, mo, fx.files).size());
        session = &movement;
        table = QStringLiteral("StkMnt");
        // Taken after the variant has changed the options, since the name is derived from them. An
        // empty name leads to the PDF comparison at the end.
        fixedName = StockMovement::fixedFileName(mo);
        request = [&](bool fromHeld, const QString& path) {
            const QString source;
            return fromHeld ? StockMovement::templateRequest(movement, mo, source, 2, path)
                            : StockMovement::templateRequest(movement.tableRunId(), mo, source, 2, path);
        };
    }
    QCOMPARE(held, rows);
    const qint64 runId = session->runId();
    // The run has an id even when it holds no rows, and the id exists before anything is written.
    QVERIFY(runId > 0);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);

    Printing::ReportRequest fromHeld = request(true, t.path("held.pdf"));
    if (!columns.isEmpty())
        fromHeld.setReportFileName(stockHeldPrintCustomised(t, fromHeld.reportFileName(), columns));
    QCOMPARE(fromHeld.tableRows().size(), 1);
    HeldRowsCheck::facts(fromHeld.tableRows().first());
    // A failed check inside the helper returns from the helper alone, so the test has to look for
    // the failure and stop itself.
    if (QTest::currentTestFailed())
        return;
    const Printing::ReportDocument heldDoc = Printing::buildReport(fromHeld);
    const QStringList heldLayout = reportLayoutLines(heldDoc);
    QCOMPARE(heldDoc.rowCount, rows);
    // Printed from memory: nothing went to the table, and the rows are still held for a caller.
    QCOMPARE(db::scalar(fx.files.work, count).toInt(), 0);
    QVERIFY(session->holdsRows());

    Printing::ReportRequest fromTable = request(false, t.path("table.pdf"));
    // Both prints must use the same template, the customised copy included, or their layouts would
    // differ for that reason alone.
    fromTable.setReportFileName(fromHeld.reportFileName());
    QVERIFY(fromTable.tableRows().isEmpty());
    QCOMPARE(db::scalar(fx.files.work, count).toInt(), rows);
    const Printing::ReportDocument tableDoc = Printing::buildReport(fromTable);
    QCOMPARE(heldLayout, reportLayoutLines(tableDoc));
    // The leading space and the line end pin the whole text, so that a key of 4 is not found
    // inside 14 and nothing may follow the last column. The run id is filled in here because it is
    // known only after the build.
    if (!firstLine.isEmpty())
        QVERIFY2(heldLayout.join(u'\n').contains(u' ' + firstLine.arg(runId) + u'\n'),
                 qPrintable(heldLayout.join(u'\n')));

    // The file output: the window's fixed document byte for byte, or the PDF's pages.
    if (!fixedName.isEmpty()) {
        const QString heldFile = t.path(QStringLiteral("held-") + fixedName);
        const QString tableFile = t.path(QStringLiteral("table-") + fixedName);
        StockReportFile::writeDocument(heldDoc, heldFile);
        StockReportFile::writeDocument(tableDoc, tableFile);
        const QByteArray bytes = stockHeldPrintFile(heldFile);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, stockHeldPrintFile(tableFile));
    } else {
        // This prints through the full output path to the two files named in the requests. Their
        // pages are compared, not their bytes, since PDF files can carry details such as a
        // creation time.
        QVERIFY(Printing::runReportReported(fromHeld));
        QVERIFY(Printing::runReportReported(fromTable));
        QCOMPARE(pdfPages(t.path("held.pdf")), pdfPages(t.path("table.pdf")));
    }
}

ZENTAVO_TEST_MAIN(TstStockHeldPrint)
#include "tst_stockheldprint.moc"
