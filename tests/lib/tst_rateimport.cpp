// Rate import from "Product List.xls": the FreeXL reader on a real workbook, and the import on rows.
#include "Globals.h"
#include "HandMadeXls.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "WorkProgress.h"
#include "XlsReader.h"
#include "db/Query.h"
#include "mdlExcelFileRates.h"

using mdlExcelFileRates::ImportResult;
using XlsReader::Row;

// Lets a list of cells travel through a test data column, which stores its values by meta-type.
Q_DECLARE_METATYPE(HandMadeXls::Cell)

namespace {

// Counts the steps; refuses the step numbered stopAt (0 = never).
struct StepRecorder : WorkProgress
{
    int steps = 0;
    int total = 0;
    // Works as "never" because the steps are counted from 1, so no step equals 0.
    int stopAt = 0;
    bool finished = false;
    bool step(int done, int t) override
    {
        // Only the latest call is kept, so after a run this is the number of the last step
        // reported, not a count of calls.
        steps = done;
        total = t;
        return done != stopAt;
    }
    void finish() override { finished = true; }
};

// Company 1's masters: products 1 P001 Soap, 2 P002 Oil, 3 1001 Rice, 4 P004 Salt, 5 P005 Sugar.
struct RateImportFixture
{
    TestDb t;
    QSqlDatabase m;
    RateImportFixture()
    {
        g().intCompId = 1;
        m = t.make("M1.sdb", db::FileKind::Masters);
        // The codes are stored unevenly on purpose of the matching: ' 1001' has a leading blank,
        // while the workbook holds that code as the number 1001. The import has to bring both to
        // the same text to find Rice.
        db::exec(m, "insert into PrdMst (PrdId, NewId, PrdCode, PrdName) values (1, 1, 'P001', 'Soap'), "
                    "(2, 1, 'P002', 'Oil'), (3, 1, ' 1001', 'Rice'), (4, 1, 'p004', 'Salt'), (5, 1, 'P005', "
                    "'Sugar')");
    }
    // Counts the rows of all products, general and party rates alike, so 0 means that nothing at
    // all was left behind.
    int rates() { return db::scalar(m, "select count(*) from PrtyWRate").toInt(); }
};

// Builds a sheet row without a workbook. The nine empty cells fill columns 2 to 10, which puts the
// MRP at index 11 (column L) and the rate at index 12 (column M), as in the real sheet.
Row row(int number, const QVariant& code, const QVariant& name, const QVariant& mrp, const QVariant& rate)
{
    Row r;
    r.number = number;
    r.cells = {code, name, {}, {}, {}, {}, {}, {}, {}, {}, {}, mrp, rate};
    return r;
}

QString workbook()
{
    return TestPaths::source(QStringLiteral("tests/lib/fixtures/Product List.xls"));
}

} // namespace

class TstRateImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the globals a fixture
    // sets do not reach the next case.
    void init() { resetGlobals(); }
    void readerReadsTheFirstSheet();
    void readerRefusesWhatIsNoWorkbook();
    void importFromTheWorkbook();
    void importByName();
    void equalRateOnRecordAddsNothing();
    void rangeAndMissingFile();
    void errorRollsBackEverything();
    void cancelRollsBack();
    void xlsSheetRunningPastTheList_data();
    void xlsSheetRunningPastTheList();
};

void TstRateImport::readerReadsTheFirstSheet()
{
    // Column letters become zero-based indexes in either case of letter. After Z comes a second
    // letter: AA is 26.
    QCOMPARE(XlsReader::columnIndex("A"), 0);
    QCOMPARE(XlsReader::columnIndex("l"), 11);
    QCOMPARE(XlsReader::columnIndex("M"), 12);
    QCOMPARE(XlsReader::columnIndex("AA"), 26);
    QString error;
    const QList<Row> rows = XlsReader::readFirstSheet(workbook(), 2, 10, &error);
    QCOMPARE(error, QString());
    // Row 7 has no key but is still in the list, since row 8 after it holds data. Only rows behind
    // the last one with data are dropped, so list index and sheet row stay 2 apart.
    QCOMPARE(rows.size(), 7); // rows 2 to 8: none past the sheet's last row holding data
    QCOMPARE(rows[0].number, 2);
    QCOMPARE(rows[0].cell(0), QVariant(QString("P001")));
    QCOMPARE(rows[0].cell(11), QVariant(25.0));
    QCOMPARE(rows[0].cell(12), QVariant(20.0));
    // The cell keeps the sheet's own type: a code typed as a number arrives as a double, and text
    // in the rate column arrives as a string. Making sense of either is left to the import.
    QCOMPARE(rows[2].cell(0), QVariant(1001.0));
    QCOMPARE(rows[2].cell(12), QVariant(55.5));
    QCOMPARE(rows[4].cell(12), QVariant(QString("text")));
    QVERIFY(!rows[5].cell(0).isValid()); // the empty key of row 7
    QCOMPARE(rows.last().number, 8);     // rows 9 and 10 lie past the list
}

void TstRateImport::readerRefusesWhatIsNoWorkbook()
{
    // A plain text file that only bears the workbook's name. It is closed before the read so that
    // its bytes are on disk.
    QTemporaryDir dir;
    const QString path = dir.filePath("Product List.xls");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Code,Name\nP001,Soap\n");
    f.close();
    QString error;
    QVERIFY(XlsReader::readFirstSheet(path, 1, 2, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TstRateImport::importFromTheWorkbook()
{
    RateImportFixture f;
    MsgRecorder rec;
    StepRecorder progress;
    // Rows 2 to 8 are seven rows. Rows 2 and 4 are imported, rows 3 and 6 have no usable rate, row
    // 5 is not found, and row 7 ends the run before row 8 is looked at.
    ImportResult r =
        mdlExcelFileRates::ImportRatesFromSheet(workbook(), mdlExcelFileRates::ByCode, 2, 8, f.m, &progress);
    // Stopping at an empty key is a normal end, not a failure: the result is ok and the rates
    // saved before it stay.
    QVERIFY(r.ok);
    QCOMPARE(r.imported, 2);
    QCOMPARE(r.withoutRate, 2);
    // The apostrophe in this code must be taken as plain data in the look-up. The row ends as not
    // found, and the rows after it are still worked.
    QCOMPARE(r.unmatched, QStringList{"row 5: X'99"});
    QCOMPARE(r.stoppedAtRow, 7);
    QCOMPARE(r.summary(), QString("Imported: 2, already on record: 0, without a rate: 2, not found: 1"));
    QCOMPARE(
        r.stopText(),
        QString(
            "The import stopped at row 7: its product code is empty. Row 8, 1 of the 7 rows, was not read."));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.last().text, QString("There is no record to import"));
    QCOMPARE(rec.last().title, QString("There is no record to import"));
    // Five steps for rows 2 to 6; the row that stops the import is not reported as one. The total
    // is still the seven rows of the range.
    QCOMPARE(progress.steps, 5);
    QCOMPARE(progress.total, 7);
    QVERIFY(progress.finished);

    // Ordered by id, which is the order of insertion, so the rows can be compared one by one with
    // the expected list.
    QSqlQuery q =
        db::exec(f.m, "select PrdId, NewId, RateType, DefType, ActId, SalRate, MRP, RateDate, DiscRate, "
                      "DiscRateA from PrtyWRate order by PrtyWRateId");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QList<QVariantList> expected{{1, 1, "1", "1", 0, 20.0, 25.0, today, 0.0, 0.0},
                                       {3, 1, "1", "1", 0, 55.5, 60.0, today, 0.0, 0.0}};
    for (const QVariantList& e : expected) {
        // Values are compared as text, so it does not matter whether the database hands back a
        // number or a string.
        QVERIFY(q.next());
        for (int i = 0; i < e.size(); ++i)
            QCOMPARE(q.value(i).toString(), e[i].toString());
    }
    // A third row would mean that a row without a rate or without a product had been saved.
    QVERIFY(!q.next());

    // The same sheet again on the same day: nothing new.
    r = mdlExcelFileRates::ImportRatesFromSheet(workbook(), mdlExcelFileRates::ByCode, 2, 8, f.m, nullptr);
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.unchanged, 2);
    QCOMPARE(f.rates(), 2);
}

void TstRateImport::importByName()
{
    RateImportFixture f;
    MsgRecorder rec;
    const QDate day(2023, 6, 1);
    // By name, the code column is ignored. Row 3 has Soap's code but Salt's name and sets Salt's
    // rate; row 4 has the code of Oil, yet is not found. Blanks around a name and its case do not
    // matter, and numbers held as text are read as numbers.
    const ImportResult r =
        mdlExcelFileRates::ImportRates({row(2, "X", " sugar ", 45, 40), row(3, "P001", "Salt", "12", "11.5"),
                                        row(4, "P002", "Nothing", 1, 1)},
                                       mdlExcelFileRates::ByName, f.m, 1, day, nullptr);
    QCOMPARE(r.imported, 2);
    // The key is reported as it was searched for, trimmed and in capitals, not as typed in the
    // sheet.
    QCOMPARE(r.unmatched, QStringList{"row 4: NOTHING"});
    // 0 means that no row stopped the import. Here the rows end without an empty key, so there is
    // no message box either.
    QCOMPARE(r.stoppedAtRow, 0);
    QCOMPARE(rec.count(), 0);
    QCOMPARE(r.stopText(), QString()); // the whole range was read
    QCOMPARE(db::scalar(f.m, "select SalRate from PrtyWRate where PrdId = 4").toDouble(), 11.5);
    QCOMPARE(db::scalar(f.m, "select MRP from PrtyWRate where PrdId = 5").toDouble(), 45.0);
}

void TstRateImport::equalRateOnRecordAddsNothing()
{
    RateImportFixture f;
    // Ids 1 to 3 are taken, so the import's row gets id 4 and the party's rate below gets id 5,
    // which the queries rely on.
    db::exec(f.m,
             "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, ActId, SalRate, RateDate) "
             "values (1, 1, 1, '1', '1', 0, 10, '2023-04-01'), (2, 1, 1, '1', '1', 0, 12, '2023-05-01'), "
             "(3, 1, 2, '1', '1', 0, 30, '2023-07-01')");
    const QDate day(2023, 6, 1);
    // Product 1: 10 is on record before the 12 that followed it. Product 2: 30 is dated after the import.
    const ImportResult r =
        mdlExcelFileRates::ImportRates({row(2, "P001", "", 0, 10), row(3, "P002", "", 0, 30)},
                                       mdlExcelFileRates::ByCode, f.m, 1, day, nullptr);
    // A rate counts as on record if an equal one is dated on or before the import day, even when a
    // later one has replaced it. So 10 for product 1 adds nothing, while the 30 dated 1 July does
    // not count on 1 June and is added.
    QCOMPARE(r.unchanged, 1);
    QCOMPARE(r.imported, 1);
    // Had the 10 been saved for 1 June, it would now be the latest rate in place of 12.
    QCOMPARE(db::scalar(f.m, "select SalRate from PrtyWRate where PrdId = 1 order by RateDate desc limit 1")
                 .toDouble(),
             12.0);
    QCOMPARE(db::scalar(f.m, "select RateDate from PrtyWRate where PrtyWRateId = 4").toString(),
             QString("2023-06-01"));
    // A party's rate is kept apart from the general ones.
    QVERIFY(mdlExcelFileRates::SaveSheetRate(1, day, 1, 40, 10, 0, f.m));
    // The first call saves although product 1 has a general rate of 10, because only account 40's
    // own rates are compared. The second call finds that row and returns false.
    QVERIFY(!mdlExcelFileRates::SaveSheetRate(1, day, 1, 40, 10, 0, f.m));
    QCOMPARE(
        db::scalar(f.m, "select RateType || '/' || ActId from PrtyWRate where PrtyWRateId = 5").toString(),
        QString("2/40"));
}

void TstRateImport::rangeAndMissingFile()
{
    RateImportFixture f;
    MsgRecorder rec;
    // With the same first and last row nothing is imported, although row 2 holds a product with a
    // rate, and no message appears. It is still ok.
    ImportResult r = mdlExcelFileRates::ImportRatesFromSheet(workbook(), 0, 2, 2, f.m, nullptr);
    QVERIFY(r.ok);
    QCOMPARE(r.imported, 0);
    QCOMPARE(rec.count(), 0);
    QTemporaryDir empty;
    // The path is an existing folder, so it is the workbook inside it that is missing. This is a
    // failure, with a critical box.
    r = mdlExcelFileRates::ImportRatesFromSheet(empty.path(), 0, 2, 8, f.m, nullptr);
    QVERIFY(!r.ok);
    QCOMPARE(rec.last().text, QString("File 'Product List.xls' not found in the Selected path."));
    QCOMPARE(rec.last().icon, Msg::Icon::Critical);
    QCOMPARE(rec.last().title, QString("Validation Message"));
    // A folder holding the workbook stands for the workbook in it.
    QVERIFY(QFile::copy(workbook(), empty.filePath("Product List.xls")));
    // Drops the "not found" message of the step before.
    rec.clear();
    r = mdlExcelFileRates::ImportRatesFromSheet(empty.path(), 0, 2, 3, f.m, nullptr);
    QCOMPARE(r.imported, 1);
    QCOMPARE(r.withoutRate, 1);
}

void TstRateImport::errorRollsBackEverything()
{
    RateImportFixture f;
    MsgRecorder rec;
    // The trigger refuses product 3 alone, whose row comes after that of product 1. An abort
    // undoes just its own statement, so the first insert goes away only if the whole import runs
    // in one transaction.
    db::exec(f.m, "create trigger refuse before insert on PrtyWRate when new.PrdId = 3 begin "
                  "select raise(abort, 'disk full'); end");
    const ImportResult r = mdlExcelFileRates::ImportRatesFromSheet(workbook(), 0, 2, 8, f.m, nullptr);
    QVERIFY(!r.ok);
    // The count is taken back with the rows, so a failed import does not claim any.
    QCOMPARE(r.imported, 0);
    QCOMPARE(f.rates(), 0); // P001, imported before the failure, is rolled back too
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.last().text.startsWith("Save Party Wise Rate "));
    QVERIFY(rec.last().text.contains("disk full"));
}

void TstRateImport::cancelRollsBack()
{
    RateImportFixture f;
    StepRecorder progress;
    // Step 1 is accepted and step 2 refused, so the cancel comes when the first row has already
    // been worked.
    progress.stopAt = 2;
    const ImportResult r = mdlExcelFileRates::ImportRates(
        {row(2, "P001", "", 0, 10), row(3, "P002", "", 0, 30), row(4, "P005", "", 0, 5)}, 0, f.m, 1,
        QDate(2023, 6, 1), &progress);
    QVERIFY(r.cancelled);
    QCOMPARE(r.imported, 0);
    QCOMPARE(f.rates(), 0);
    // The progress is closed after a cancel as well, not only after a full run.
    QVERIFY(progress.finished);
}

// An .xls list whose sheet runs on past its last product: rows after it formatted but empty, or
// holding a text of blanks. The reader gives no row after the last row holding data, and the import
// reads the whole list and names no row as left unread.
void TstRateImport::xlsSheetRunningPastTheList_data()
{
    using HandMadeXls::Cell;
    // Rows are counted from 1 and columns from 0. The list ends at row 4, so formatted(40, 1)
    // stretches the sheet to row 40 without giving it any data.
    QTest::addColumn<QList<Cell>>("after"); // the cells after the list
    QTest::newRow("formatted rows") << QList<Cell>{
        HandMadeXls::formatted(5, 0), HandMadeXls::formatted(5, 12), HandMadeXls::formatted(40, 1)};
    QTest::newRow("a text of one blank") << QList<Cell>{HandMadeXls::text(6, 0, QStringLiteral(" "))};
    QTest::newRow("a text of blanks after formatted rows")
        << QList<Cell>{HandMadeXls::formatted(5, 0), HandMadeXls::text(9, 1, QStringLiteral("   "))};
}

void TstRateImport::xlsSheetRunningPastTheList()
{
    using HandMadeXls::Cell;
    QFETCH(QList<Cell>, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xls"));
    // A heading in row 1, three products in rows 2 to 4 with their rate in column 12, then the
    // cells of the case.
    QVERIFY(HandMadeXls::write(
        path,
        QList<Cell>{
            HandMadeXls::text(1, 0, QStringLiteral("Code")), HandMadeXls::text(1, 1, QStringLiteral("Name")),
            HandMadeXls::text(2, 0, QStringLiteral("P001")), HandMadeXls::text(2, 1, QStringLiteral("Soap")),
            HandMadeXls::number(2, 12, 20), HandMadeXls::text(3, 0, QStringLiteral("P002")),
            HandMadeXls::text(3, 1, QStringLiteral("Oil")), HandMadeXls::number(3, 12, 84),
            HandMadeXls::text(4, 0, QStringLiteral("P005")), HandMadeXls::text(4, 1, QStringLiteral("Sugar")),
            HandMadeXls::number(4, 12, 41.5)} +
            after));
    QString error;
    // The range asks for rows up to 100, far past both the list and the cells added after it, so
    // where the rows end is the reader's decision.
    const QList<Row> rows = XlsReader::readFirstSheet(path, 2, 100, &error, mdlExcelFileRates::kRateColumns);
    QCOMPARE(error, QString());
    QStringList read;
    for (const Row& r : rows)
        read << QStringLiteral("%1:%2|%3").arg(r.number).arg(r.cell(0).toString(), r.cell(12).toString());
    QCOMPARE(read, (QStringList{"2:P001|20", "3:P002|84", "4:P005|41.5"}));
    RateImportFixture f;
    MsgRecorder rec;
    const ImportResult r =
        mdlExcelFileRates::ImportRatesFromSheet(path, mdlExcelFileRates::ByCode, 2, 100, f.m, nullptr);
    QVERIFY(r.ok);
    QCOMPARE(r.summary(), QString("Imported: 3, already on record: 0, without a rate: 0, not found: 0"));
    // 3 and not 99: the count covers the rows the sheet really has in the range. That is why no
    // row is named as left unread, unlike the workbook case, where row 8 still held data.
    QCOMPARE(r.rowsInRange, 3);
    QCOMPARE(r.stopText(), QString());
    // The range goes on past the list: the empty key after its last row ends the import.
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.last().text, QString("There is no record to import"));
}

ZENTAVO_TEST_MAIN(TstRateImport)
#include "tst_rateimport.moc"
