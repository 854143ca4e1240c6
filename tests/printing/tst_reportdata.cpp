// Reading a report's rows: the selection applied by SQLite keeps exactly the rows the formula
// keeps (the same rows as from in-memory rows, where nothing is handed to SQLite), links on
// several columns and across data files, and a template whose tables are not linked.
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportError.h"
#include "ReportLayout.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "db/RowWriter.h"

#include <QTest>

#include <bit>
#include <functional>
#include <limits>

using namespace Printing;

Q_DECLARE_METATYPE(Printing::Value)

namespace {

// Id, Num (INTEGER), Amt (REAL), Txt (TEXT NOCASE), Code (TEXT), DocDate (TEXT): nulls, an empty
// text left in a number column, numbers kept as text, a date with a time, a text that is no date.
const QList<QVariantList>& selRows()
{
    static const QList<QVariantList> rows{
        {1, 7, 100.0, "Asha Stores", "10", "2009-03-31"},
        {2, 7, 250.5, "asha stores", "9", "2009-04-01 10:30"},
        {3, 0, 0.0, "", "010", "2009-04-15"},
        {4, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {5, "", -12.0, "Bharat", "x", "not a date"},
        {6, 8, 75.2500000001,
         QString::fromUtf8("\xc3\x89"
                           "clair"),
         "", "2009-04-01"},
    };
    return rows;
}

const QStringList kSelColumns{"Id", "Num", "Amt", "Txt", "Code", "DocDate"};

QString makeSelFile(TestDb& t)
{
    QSqlDatabase cn = t.plain("DataWork.mdb", {"CREATE TABLE Sel (Id INTEGER, Num INTEGER, Amt REAL, "
                                               "Txt TEXT COLLATE NOCASE, Code TEXT, DocDate TEXT)"});
    QList<db::Params> rows;
    for (const QVariantList& r : selRows())
        rows << r;
    db::execBatch(cn, "INSERT INTO Sel VALUES (?, ?, ?, ?, ?, ?)", rows);
    return t.path("DataWork.mdb");
}

ReportData loadFor(const ReportRequest& rq)
{
    const ReportTemplate tpl = ReportTemplate::load(findTemplate(rq.reportFileName()));
    return loadReportData(tpl, rq, nullptr);
}

QList<int> ids(const ReportData& data)
{
    QList<int> out;
    for (int r = 0; r < data.rows.size(); ++r)
        out << static_cast<int>(data.rows.at(r, 0).num);
    return out;
}

// Each row's product, line and party ("Rice|3|Asha"), a Null as "-".
QStringList productLinesParties(const ReportData& data)
{
    QStringList out;
    for (int r = 0; r < data.rows.size(); ++r) {
        QStringList cells;
        for (const auto& [table, field] :
             {std::pair{"Prd", "PrdName"}, {"Line", "LineId"}, {"Doc", "Party"}}) {
            const Value v = data.rows.at(r, data.rows.columnOf(table, field));
            cells << (v.isNull() ? QString("-") : v.toDisplay(0));
        }
        out << cells.join(u'|');
    }
    return out;
}

// The rows of a template over the products (M1.sdb), their lines and the lines' documents (Y1.sdb),
// each table linked as lineLink and docLink say, with the template's lines keys (groups, sorts, a
// selection) before its detail band, as productLinesParties gives them; adjust sets the request's
// own selection.
QStringList productLinesPartiesReport(TestDb& t, const QString& keys, const QString& lineLink = "link",
                                      const QString& docLink = "link",
                                      const std::function<void(ReportRequest&)>& adjust = {})
{
    const ReportTemplate tpl = ReportTemplate::parse(
        QString("table Prd\ntable Line %1 Line.PrdId = Prd.PrdId\ntable Doc %2 Doc.DocId = Line.DocId\n")
                .arg(lineLink, docLink) +
            (keys.isEmpty() ? QString() : keys + "\n") +
            "band detail 5\n  text 0 0 20 5 : {Prd.PrdName} & {Line.LineId} & {Doc.Party}\n",
        "inline.rpt");
    ReportRequest rq;
    rq.setDataFile(0, t.path("M1.sdb"));
    rq.setDataFile(1, t.path("Y1.sdb"));
    rq.setDataFile(2, t.path("Y1.sdb"));
    if (adjust)
        adjust(rq);
    return productLinesParties(loadReportData(tpl, rq, nullptr, ReportColumns::Named));
}

// A row of the kinds test: what a report holds and writes, a value for each of Sel's columns after
// its id.
struct KindRow
{
    qint64 num = 0;
    double amt = 0;
    QString txt;
    QString code;
    QString docDate;
};

// The one mapping of a row to Sel's columns, to the table's statement or to a row of Values.
template <typename Sink> void putKindRow(Sink& out, const KindRow& r)
{
    out << r.num << r.amt << r.txt << r.code << r.docDate;
}

// Integers and decimals, an integer past 32 bits, an empty text and a null one, numbers and a
// date kept as text, a date with a time, a text that is no date.
const QList<KindRow>& kindRows()
{
    static const QList<KindRow> rows{
        {7, 100.0, "Asha Stores", "010", "2009-03-31"},
        {0, 0.0, "", QString(), "2009-04-01 10:30"},
        {-3, 75.2500000001, QString(), "x", QString()},
        {qint64(1) << 40, -12.5,
         QString::fromUtf8("\xc3\x89"
                           "clair"),
         "", "not a date"},
    };
    return rows;
}

// Each value as its kind and content: N<number, shortest exact>, T<text>, D<date>, B<flag>, - for Null.
QString kindsOfRow(std::span<const Value> row)
{
    QStringList cells;
    for (const Value& v : row) {
        switch (v.kind) {
        case Value::Kind::Null:
            cells << "-";
            break;
        case Value::Kind::Number:
            cells << "N" + QString::number(v.num, 'g', QLocale::FloatingPointShortest);
            break;
        case Value::Kind::Text:
            cells << "T" + v.text;
            break;
        case Value::Kind::Date:
            cells << "D" + v.date.toString(Qt::ISODate);
            break;
        case Value::Kind::Bool:
            cells << "B" + QString::number(int(v.flag));
            break;
        }
    }
    return cells.join(u'|');
}

QStringList kindsOf(const ReportData& data)
{
    QStringList out;
    for (int r = 0; r < data.rows.size(); ++r) {
        std::vector<Value> row;
        for (int c = 0; c < data.rows.columns.size(); ++c)
            row.push_back(data.rows.at(r, c));
        out << kindsOfRow(row);
    }
    return out;
}

// Two held tables, the second left-linked to the first, the rows sorted by a key of the first.
const char* const kHeldLinkTemplate = "table T\n"
                                      "table U left-link U.TId = T.Id\n"
                                      "sort {T.Key}\n"
                                      "band detail 5\n"
                                      "  text 0 0 20 5 : {T.Name}\n";

// A held table whose rows each print the rows of a held subreport table linked to them.
const char* const kHeldSubreportTemplate = "table T\n"
                                           "sort {T.Key}\n"
                                           "band detail 0\n"
                                           "  print-subreport Lines\n"
                                           "subreport Lines\n"
                                           "  table L\n"
                                           "  parent-link {L.TId} = {T.Id}\n"
                                           "  band detail 5\n"
                                           "    text 0 0 40 5 : {L.Txt}\n"
                                           "end-subreport\n";

// RptTmpList's rows (sorted by date, then id) as given, with the order they likely print in and a
// selection when given, and the parties in the order read.
QStringList partiesInOrder(const QList<QVariantList>& rows, const std::vector<int>& likely = {},
                           const QString& selection = {})
{
    ReportRequest rq;
    rq.setReportFileName("RptTmpList.rpt");
    TableRows held = TableRows::fromVariants({"TmpRptId", "RunId", "DocDate", "Party", "Amount"}, rows);
    if (!likely.empty())
        held.likelyOrder = std::make_shared<const std::vector<int>>(likely);
    rq.setTableRows("TmpRpt", held);
    rq.setSelectionFormula(selection, {});
    QStringList out;
    const ReportData data = loadFor(rq);
    for (int r = 0; r < data.rows.size(); ++r)
        out << data.rows.at(r, 3).text;
    return out;
}

// Rows Key, Run, Prd, Amt held with what their maker knows of them: Key rises with the row (1, 2,
// 3, 4), Run (7) and Prd ("P1") are the same in every row. `reads` counts the cells asked for.
TableRows heldWithFacts(std::shared_ptr<int> reads)
{
    TableRows t;
    t.columns = {"Key", "Run", "Prd", "Amt"};
    t.size = 4;
    t.put = [reads](int row, ValueCell& out) {
        static const double amounts[] = {30, 10, 20, 10};
        ++*reads;
        out << qint64(row) + 1 << qint64(7) << QString("P1") << amounts[row];
    };
    t.risingColumn = 0;
    t.sameInEveryRow = {1, 2};
    return t;
}

} // namespace

class TstReportData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sqliteKeepsWhatTheFormulaKeeps_data();
    void sqliteKeepsWhatTheFormulaKeeps();
    void heldRowsReadAsTheTable();
    void rowsInOrderKeepTheirOrder_data();
    void rowsInOrderKeepTheirOrder();
    void heldRowsInTheirLikelyOrder_data();
    void heldRowsInTheirLikelyOrder();
    void heldRowsFactsSpareTheReads_data();
    void heldRowsFactsSpareTheReads();
    void heldTablesLinkedSelectedAndOrdered_data();
    void heldTablesLinkedSelectedAndOrdered();
    void subreportOfAPrintedHeldRow();
    void cellsAndStoredRows();
    void linksOnTwoColumnsAndAcrossFiles();
    void tablesWithoutLinkAreRefused();
    void oneTableUnderTwoNames_data();
    void oneTableUnderTwoNames();
    void printReadsTheColumnsNamed_data();
    void printReadsTheColumnsNamed();
    void cellsKeepTheirValues_data();
    void cellsKeepTheirValues();
    void tablesOfOneFileAfterAnother_data();
    void tablesOfOneFileAfterAnother();
    void linksInMemoryMeetAsTheyCompare_data();
    void linksInMemoryMeetAsTheyCompare();
    void linkOnTwoColumnsInMemoryMeetsNoNull();
    void linkOfTextToANumberColumnHoldingText();
    void linkedRowsSortedFromTheOrderRead_data();
    void linkedRowsSortedFromTheOrderRead();
    void sortedAsValuesCompare_data();
    void sortedAsValuesCompare();
    void joinedRowsInTheirTablesOrder_data();
    void joinedRowsInTheirTablesOrder();
};

void TstReportData::initTestCase()
{
    setTemplateFolders({TestPaths::source(QStringLiteral("tests/printing/fixtures"))});
}

void TstReportData::sqliteKeepsWhatTheFormulaKeeps_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("read"); // rows SQLite returned: fewer than 6 where it filtered
    QTest::newRow("number") << "{Sel.Num} = 7" << QVariantList{} << QList<int>{1, 2} << 2;
    QTest::newRow("null and empty text are not 0") << "{Sel.Num} = 0" << QVariantList{} << QList<int>{3} << 1;
    QTest::newRow("null is not ''") << "{Sel.Txt} = ''" << QVariantList{} << QList<int>{3} << 1;
    QTest::newRow("below: null as 0, text in a number column")
        << "{Sel.Num} < 7" << QVariantList{} << QList<int>{3, 4, 5} << 3;
    QTest::newRow("amount to a millionth") << "{Sel.Amt} = 75.25" << QVariantList{} << QList<int>{6} << 1;
    QTest::newRow("amount at least") << "{Sel.Amt} >= 100" << QVariantList{} << QList<int>{1, 2} << 2;
    QTest::newRow("text without case")
        << "{Sel.Txt} = 'ASHA STORES'" << QVariantList{} << QList<int>{1, 2} << 2;
    QTest::newRow("accented text left to the formula") << QString::fromUtf8("{Sel.Txt} = '\xc3\xa9"
                                                                            "clair'")
                                                       << QVariantList{} << QList<int>{6} << 6;
    QTest::newRow("number against numeric texts")
        << "{Sel.Code} = 10" << QVariantList{} << QList<int>{1, 3} << 6;
    QTest::newRow("text against texts") << "{Sel.Code} = '10'" << QVariantList{} << QList<int>{1} << 1;
    QTest::newRow("from a date, with a time")
        << "{Sel.DocDate} >= Date(2009,4,1)" << QVariantList{} << QList<int>{2, 3, 5, 6} << 4;
    QTest::newRow("to a date: no date comes first")
        << "{Sel.DocDate} <= Date(2009,4,1)" << QVariantList{} << QList<int>{1, 2, 4, 6} << 5;
    QTest::newRow("in a list") << "{Sel.Id} in [1, 3, 99]" << QVariantList{} << QList<int>{1, 3} << 2;
    QTest::newRow("bound values") << "{Sel.Num} = ? and {Sel.DocDate} < ?" << QVariantList{7, "2009-04-01"}
                                  << QList<int>{1} << 1;
    QTest::newRow("value on the left") << "8 = {Sel.Num}" << QVariantList{} << QList<int>{6} << 1;
    QTest::newRow("or of conditions SQLite takes")
        << "{Sel.Num} = 7 or {Sel.Num} = 8" << QVariantList{} << QList<int>{1, 2, 6} << 3;
    QTest::newRow("or with a branch SQLite cannot take stays with the formula")
        << QString::fromUtf8("{Sel.Num} = 7 or {Sel.Txt} = '\xc3\xa9"
                             "clair'")
        << QVariantList{} << QList<int>{1, 2, 6} << 6;
    QTest::newRow("or inside and: each part on its own")
        << "({Sel.Code} = '10' OR {Sel.Code} = '9') and {Sel.Num} = 7" << QVariantList{} << QList<int>{1, 2}
        << 2;
    QTest::newRow("not equal keeps nulls")
        << "not ({Sel.Num} = 7)" << QVariantList{} << QList<int>{3, 4, 5, 6} << 6;
}

void TstReportData::sqliteKeepsWhatTheFormulaKeeps()
{
    QFETCH(QString, formula);
    QFETCH(QVariantList, params);
    QFETCH(QList<int>, kept);
    QFETCH(int, read);
    TestDb t;
    ReportRequest fromFile;
    fromFile.setReportFileName("RptSelect.rpt");
    fromFile.setDataFile(0, makeSelFile(t));
    fromFile.setSelectionFormula(formula, params);
    const ReportData sql = loadFor(fromFile);
    QCOMPARE(ids(sql), kept);
    QCOMPARE(sql.rowsRead, read);

    ReportRequest inMemory = fromFile;
    inMemory.setTableRows("Sel", TableRows::fromVariants(kSelColumns, selRows()));
    const ReportData mem = loadFor(inMemory);
    QCOMPARE(ids(mem), kept);
    QCOMPARE(mem.rowsRead, 6);
}

// Rows a report holds, given as Values made from what it would write, read as the same rows written
// to the table and read back by SQL: every value of the same kind, the id numbered as the table
// numbers it.
void TstReportData::heldRowsReadAsTheTable()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("DataWork.mdb", {"CREATE TABLE Sel (Id INTEGER PRIMARY KEY, Num INTEGER, Amt REAL, "
                                 "Txt TEXT COLLATE NOCASE, Code TEXT, DocDate TEXT)"});
    {
        db::RowWriter out(cn, "INSERT INTO Sel (Num, Amt, Txt, Code, DocDate) VALUES (?, ?, ?, ?, ?)");
        for (const KindRow& r : kindRows()) {
            putKindRow(out, r);
            out.next();
        }
    }
    ReportRequest fromFile;
    fromFile.setReportFileName("RptSelect.rpt");
    fromFile.setDataFile(0, t.path("DataWork.mdb"));
    const QStringList sql = kindsOf(loadFor(fromFile));
    const QString eclair = QString::fromUtf8("\xc3\x89"
                                             "clair");
    QCOMPARE(sql, (QStringList{"N1|N7|N100|TAsha Stores|T010|T2009-03-31", "N2|N0|N0|T|-|T2009-04-01 10:30",
                               "N3|N-3|N75.2500000001|-|Tx|-",
                               "N4|N1099511627776|N-12.5|T" + eclair + "|T|Tnot a date"}));

    ReportRequest held;
    held.setReportFileName("RptSelect.rpt");
    TableRows rows;
    rows.columns = {"Id", "Num", "Amt", "Txt", "Code", "DocDate"};
    rows.size = static_cast<int>(kindRows().size());
    rows.put = [](int row, ValueCell& out) { putKindRow(out << qint64(row) + 1, kindRows().at(row)); };
    held.setTableRows("Sel", rows);
    QCOMPARE(kindsOf(loadFor(held)), sql);
    // A row short of the columns reads the rest as empty.
    rows.size = 1;
    rows.put = [](int, ValueCell& out) { out << 9; };
    held.setTableRows("Sel", rows);
    QCOMPARE(kindsOf(loadFor(held)), QStringList{"N9|-|-|-|-|-"});
}

void TstReportData::rowsInOrderKeepTheirOrder_data()
{
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<QStringList>("parties");
    // Sorted by date, then by id; rows of equal keys stay in the order read.
    QTest::newRow("in order, equal keys") << QList<QVariantList>{{5, 7, "2009-04-01", "A", 1.0},
                                                                 {5, 7, "2009-04-01", "B", 1.0},
                                                                 {6, 7, "2009-04-02", "C", 1.0},
                                                                 {6, 7, "2009-04-02", "D", 1.0}}
                                          << QStringList{"A", "B", "C", "D"};
    QTest::newRow("out of order, equal keys") << QList<QVariantList>{{6, 7, "2009-04-02", "C", 1.0},
                                                                     {5, 7, "2009-04-01", "A", 1.0},
                                                                     {6, 7, "2009-04-02", "D", 1.0},
                                                                     {5, 7, "2009-04-01", "B", 1.0}}
                                              << QStringList{"A", "B", "C", "D"};
    QTest::newRow("only the last two out of order") << QList<QVariantList>{{1, 7, "2009-04-01", "A", 1.0},
                                                                           {2, 7, "2009-04-01", "B", 1.0},
                                                                           {4, 7, "2009-04-03", "D", 1.0},
                                                                           {3, 7, "2009-04-02", "C", 1.0}}
                                                    << QStringList{"A", "B", "C", "D"};
    QTest::newRow("second key out of order under equal first")
        << QList<QVariantList>{{2, 7, "2009-04-01", "B", 1.0}, {1, 7, "2009-04-01", "A", 1.0}}
        << QStringList{"A", "B"};
    QTest::newRow("one row") << QList<QVariantList>{{1, 7, "2009-04-01", "A", 1.0}} << QStringList{"A"};
    QTest::newRow("no rows") << QList<QVariantList>{} << QStringList{};
}

void TstReportData::rowsInOrderKeepTheirOrder()
{
    QFETCH(QList<QVariantList>, rows);
    QFETCH(QStringList, parties);
    QCOMPARE(partiesInOrder(rows), parties);
}

void TstReportData::heldRowsInTheirLikelyOrder_data()
{
    QTest::addColumn<std::vector<int>>("likely");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("parties");
    // Read out of order (C A D B); A and B alike in date and id, as are C and D.
    QTest::newRow("the order they print in")
        << std::vector<int>{1, 3, 0, 2} << "" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("alike rows against the order read")
        << std::vector<int>{3, 1, 2, 0} << "" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("the order read") << std::vector<int>{0, 1, 2, 3} << "" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("a row left out") << std::vector<int>{1, 3, 0} << "" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("a row twice, another left out")
        << std::vector<int>{1, 3, 0, 0} << "" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("a row not held") << std::vector<int>{1, 3, 0, 2, 4} << ""
                                    << QStringList{"A", "B", "C", "D"};
    QTest::newRow("rows dropped by the selection")
        << std::vector<int>{1, 3, 0, 2} << "{TmpRpt.Party} <> 'A' and {TmpRpt.Party} <> 'D'"
        << QStringList{"B", "C"};
}

// Held rows that say the order they likely print in print as sorted rows do, whether that order is
// the one the keys give, puts alike rows against the order read, or leaves rows out.
void TstReportData::heldRowsInTheirLikelyOrder()
{
    QFETCH(std::vector<int>, likely);
    QFETCH(QString, selection);
    QFETCH(QStringList, parties);
    const QList<QVariantList> rows{{6, 7, "2009-04-02", "C", 1.0},
                                   {5, 7, "2009-04-01", "A", 1.0},
                                   {6, 7, "2009-04-02", "D", 1.0},
                                   {5, 7, "2009-04-01", "B", 1.0}};
    QCOMPARE(partiesInOrder(rows, likely, selection), parties);
}

void TstReportData::heldRowsFactsSpareTheReads_data()
{
    QTest::addColumn<QString>("statements"); // the template's lines before its band
    QTest::addColumn<QString>("selection");  // the caller's, with the value 7
    QTest::addColumn<QList<int>>("keys");    // of the rows printed, in order
    QTest::addColumn<int>("reads");          // cells asked for; -1: not counted
    const QString byKey = "sort {H.Key}\n";
    const QList<int> all{1, 2, 3, 4};
    // A selection on what every row holds alike is decided on the first row alone.
    QTest::newRow("run kept") << byKey << "{H.Run} = ?" << all << 1;
    QTest::newRow("run dropped") << byKey << "{H.Run} = ? + 1" << QList<int>{} << 1;
    QTest::newRow("template's and caller's")
        << "select UpperCase({H.Prd}) = 'P1'\n" + byKey << "{H.Run} in [?, 8]" << all << 2;
    QTest::newRow("through a formula")
        << "formula Run = {H.Run} * 2\nselect {@Run} = 14\n" + byKey << "" << all << 1;
    // One that reads a column of the row, or a special, is tested on every row.
    QTest::newRow("run and a row column") << byKey << "{H.Run} = ? and {H.Amt} > 10" << QList<int>{1, 3} << 8;
    QTest::newRow("run and the record number") << byKey << "{H.Run} = ? and RecordNumber = 0" << all << 4;
    // Sorted on the rising key (after keys alike in every row) the rows are in order as held.
    QTest::newRow("constant group, rising key") << "group {H.Prd}\ngroup {H.Run}\n" + byKey << "" << all << 2;
    QTest::newRow("rising key, no selection") << byKey << "" << all << 0;
    // Any other order is still found by reading the rows.
    QTest::newRow("rising key descending") << "sort-desc {H.Key}\n"
                                           << "{H.Run} = ?" << QList<int>{4, 3, 2, 1} << -1;
    QTest::newRow("another column") << "sort {H.Amt}\n"
                                    << "" << QList<int>{2, 4, 3, 1} << -1;
    QTest::newRow("constant group, another column") << "group {H.Run}\nsort {H.Amt}\n"
                                                    << "" << QList<int>{2, 4, 3, 1} << -1;
    QTest::newRow("another column, then the rising key")
        << "sort-desc {H.Amt}\n" + byKey << "" << QList<int>{1, 3, 2, 4} << -1;
    QTest::newRow("rows dropped, another column")
        << "sort {H.Amt}\n"
        << "{H.Amt} <> 30 and {H.Run} = ?" << QList<int>{2, 4, 3} << -1;
}

// Held rows that say which columns are alike in every row and which rises with the row are
// selected and ordered without reading every row for what is known, and print as any rows do.
void TstReportData::heldRowsFactsSpareTheReads()
{
    QFETCH(QString, statements);
    QFETCH(QString, selection);
    QFETCH(QList<int>, keys);
    QFETCH(int, reads);
    const ReportTemplate tpl = ReportTemplate::parse(
        "table H\n" + statements + "band detail 5\n  text 0 0 20 5 : {H.Amt}\n", "inline.rpt");
    auto asked = std::make_shared<int>(0);
    ReportRequest rq;
    rq.setTableRows("H", heldWithFacts(asked));
    rq.setSelectionFormula(selection, selection.contains('?') ? QVariantList{7} : QVariantList{});
    const ReportData data = loadReportData(tpl, rq, nullptr);
    if (reads >= 0)
        QCOMPARE(*asked, reads);
    QCOMPARE(ids(data), keys);
    // The same rows told nothing print the same.
    TableRows plain = heldWithFacts(std::make_shared<int>(0));
    plain.risingColumn = -1;
    plain.sameInEveryRow.clear();
    rq.setTableRows("H", plain);
    QCOMPARE(ids(loadReportData(tpl, rq, nullptr)), keys);
}

void TstReportData::heldTablesLinkedSelectedAndOrdered_data()
{
    QTest::addColumn<QList<QVariantList>>("tRows"); // Id, Key, Name
    QTest::addColumn<QList<QVariantList>>("uRows"); // TId, Amt
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("read"); // rows after the link, before the selection
    QTest::addColumn<QStringList>("printed");
    const QList<QVariantList> three{{1, 1, "a"}, {2, 2, "b"}, {3, 3, "c"}};
    const QList<QVariantList> amounts{{1, 10}, {3, 30}, {1, 11.5}};
    QTest::newRow("no rows") << QList<QVariantList>{} << amounts << "" << 0 << QStringList{};
    QTest::newRow("two matches, one none")
        << three << amounts << "" << 4
        << QStringList{"N1|N1|Ta|N1|N10", "N1|N1|Ta|N1|N11.5", "N2|N2|Tb|-|-", "N3|N3|Tc|N3|N30"};
    QTest::newRow("in order, rows dropped") << three << QList<QVariantList>{} << "{T.Id} <> 2" << 3
                                            << QStringList{"N1|N1|Ta|-|-", "N3|N3|Tc|-|-"};
    QTest::newRow("out of order, rows dropped, equal keys stable")
        << QList<QVariantList>{{1, 2, "a"}, {2, 1, "b"}, {3, 2, "c"}, {4, 1, "d"}, {5, 1, "e"}}
        << QList<QVariantList>{} << "{T.Id} <> 4" << 5
        << QStringList{"N2|N1|Tb|-|-", "N5|N1|Te|-|-", "N1|N2|Ta|-|-", "N3|N2|Tc|-|-"};
    QTest::newRow("selection on the linked table")
        << three << amounts << "{U.Amt} > 10" << 4 << QStringList{"N1|N1|Ta|N1|N11.5", "N3|N3|Tc|N3|N30"};
    QTest::newRow("short rows read Null") << QList<QVariantList>{{7}, {8, 0}} << QList<QVariantList>{{7}}
                                          << "" << 2 << QStringList{"N7|-|-|N7|-", "N8|N0|-|-|-"};
}

// Held tables go through the link, the selection and the order as rows read from a file do; the
// rows kept print in their order whether the selection dropped rows or the order moved them.
void TstReportData::heldTablesLinkedSelectedAndOrdered()
{
    QFETCH(QList<QVariantList>, tRows);
    QFETCH(QList<QVariantList>, uRows);
    QFETCH(QString, selection);
    QFETCH(int, read);
    QFETCH(QStringList, printed);
    const ReportTemplate tpl = ReportTemplate::parse(kHeldLinkTemplate, "inline.rpt");
    ReportRequest rq;
    rq.setTableRows("T", TableRows::fromVariants({"Id", "Key", "Name"}, tRows));
    rq.setTableRows("U", TableRows::fromVariants({"TId", "Amt"}, uRows));
    rq.setSelectionFormula(selection, {});
    ReportData data = loadReportData(tpl, rq, nullptr);
    QCOMPARE(data.rowsRead, read);
    QCOMPARE(kindsOf(data), printed);
    QStringList names;
    for (const QString& row : printed)
        if (const QString name = row.section(u'|', 2, 2); name != "-")
            names << name.mid(1);
    QCOMPARE(layoutReport(tpl, data, nullptr).pages.first().texts(), names);
}

// A subreport reads the key of the row printed, not of the row at that place as read: the rows
// are sorted and one is dropped; a row without a key prints no subreport rows.
void TstReportData::subreportOfAPrintedHeldRow()
{
    const ReportTemplate tpl = ReportTemplate::parse(kHeldSubreportTemplate, "inline.rpt");
    ReportRequest rq;
    rq.setTableRows(
        "T", TableRows::fromVariants({"Id", "Key"}, {{1, 2}, {2, 1}, {QVariant(), 0}, {3, 3}, {4, 1}}));
    rq.setTableRows(
        "L", TableRows::fromVariants({"TId", "Txt"},
                                     {{1, "one-a"}, {2, "two"}, {4, "four"}, {1, "one-b"}, {3, "three"}}));
    rq.setSelectionFormula("{T.Key} <> 1 or {T.Id} = 2", {});
    ReportData data = loadReportData(tpl, rq, nullptr);
    QCOMPARE(kindsOf(data), (QStringList{"-|N0", "N2|N1", "N1|N2", "N3|N3"}));
    QStringList perRow;
    for (int r = 0; r < data.rows.size(); ++r)
        perRow << kindsOf(data.subreportRows("Lines", *tpl.subreport("Lines"), data.rows, r)).join(u' ');
    QCOMPARE(perRow, (QStringList{"", "N2|Ttwo", "N1|Tone-a N1|Tone-b", "N3|Tthree"}));
    QCOMPARE(layoutReport(tpl, data, nullptr).pages.first().texts(),
             (QStringList{"two", "one-a", "one-b", "three"}));
}

// A cell of a row given as a writer binds it: the kinds, a column past the values given Null, the
// values at other columns passed over; or the row whole. The store the engine reads a linked table into keeps
// its rows whole as it grows past a block.
void TstReportData::cellsAndStoredRows()
{
    const auto cells = [](int column) {
        return kindsOfRow(
            std::vector<Value>{(ValueCell(column) << 4 << QStringLiteral("x") << QString() << 4.5
                                                  << Q_INT64_C(1099511627776) << 40 << nullptr)
                                   .value()});
    };
    QStringList kinds;
    for (int c = 0; c < 8; ++c)
        kinds << cells(c);
    QCOMPARE(kinds, (QStringList{"N4", "Tx", "-", "N4.5", "N1099511627776", "N40", "-", "-"}));
    // The whole row written into a stored row: values past its width dropped.
    RowStore whole(3);
    ValueCell(whole.appendRow()) << 1 << QString() << QStringLiteral("y") << 7;
    QCOMPARE(kindsOfRow(whole.row(0)), "N1|-|Ty");

    RowStore store(3);
    store.appendRow({Value::number(1), Value::fromText("a"), Value::number(2), Value::number(99)});
    store.appendRow({Value::number(2)});
    store.appendRow();
    for (int i = 4; i <= 2500; ++i)
        store.appendRow({Value::number(i), Value::fromText(QString::number(i))});
    QCOMPARE(store.size(), 2500);
    QStringList first;
    for (int r = 0; r < 4; ++r)
        first << kindsOfRow(store.row(r));
    QCOMPARE(first, (QStringList{"N1|Ta|N2", "N2|-|-", "-|-|-", "N4|T4|-"}));
    QCOMPARE(kindsOfRow(store.row(1023)), "N1024|T1024|-");
    QCOMPARE(kindsOfRow(store.row(1024)), "N1025|T1025|-");
    QCOMPARE(kindsOfRow(store.row(2499)), "N2500|T2500|-");

    // A small table given as QVariant cells, read whole as the engine reads a linked one.
    const TableRows t = TableRows::fromVariants({"N", "T"}, {{1, "one"}, {2}, {}});
    const RowStore read = t.read();
    QStringList rows;
    for (int r = 0; r < read.size(); ++r)
        rows << kindsOfRow(read.row(r));
    QCOMPARE(rows, (QStringList{"N1|Tone", "N2|-", "-|-"}));
}

void TstReportData::linksOnTwoColumnsAndAcrossFiles()
{
    TestDb t;
    QSqlDatabase year =
        t.plain("Y1.sdb", {"CREATE TABLE Doc (DocId INTEGER, Kind INTEGER, PartyId INTEGER)",
                           "CREATE TABLE DocLine (LineId INTEGER, DocId INTEGER, Kind INTEGER, "
                           "Amount REAL)"});
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?, ?)", {{1, 1, 1}, {1, 2, 2}, {2, 1, 99}});
    db::execBatch(year, "INSERT INTO DocLine VALUES (?, ?, ?, ?)",
                  {{1, 1, 1, 10.5}, {2, 1, 2, 20.0}, {3, 1, 1, 30.25}, {4, 2, 1, 5.0}, {5, 3, 1, 99.0}});
    QSqlDatabase masters =
        t.plain("M1.sdb", {"CREATE TABLE Party (PartyId INTEGER, PartyName TEXT COLLATE NOCASE)"});
    db::execBatch(masters, "INSERT INTO Party VALUES (?, ?)", {{1, "Asha Stores"}, {2, "Bharat & Co"}});

    ReportRequest rq;
    rq.setReportFileName("RptDocLines.rpt");
    rq.setDataFile(0, t.path("Y1.sdb"));
    rq.setDataFile(1, t.path("Y1.sdb"));
    rq.setDataFile(2, t.path("M1.sdb"));
    rq.setSelectionFormula("{Doc.DocId} = ?", {1});
    QCOMPARE(
        buildReport(rq).pages.first().texts(),
        QStringList({"1", "Asha Stores", "10.50", "2", "Bharat & Co", "20.00", "3", "Asha Stores", "30.25"}));
    // A document whose party is missing keeps its lines (left link).
    rq.setSelectionFormula("{Doc.DocId} = ?", {2});
    QCOMPARE(buildReport(rq).pages.first().texts(), QStringList({"4", "5.00"}));
}

void TstReportData::tablesWithoutLinkAreRefused()
{
    ReportRequest rq;
    rq.setReportFileName("RptNoLink.rpt");
    try {
        buildReport(rq);
        QFAIL("two tables without a link were read");
    } catch (const ReportError& e) {
        QCOMPARE(e.number(), ReportError::kTemplate);
        QVERIFY2(e.description().contains("the table Party needs a link"), qPrintable(e.description()));
    }
}

void TstReportData::oneTableUnderTwoNames_data()
{
    QTest::addColumn<bool>("sameFile");
    QTest::newRow("joined by SQLite in the document's file") << true;
    QTest::newRow("read alone from another file and linked") << false;
}

void TstReportData::oneTableUnderTwoNames()
{
    QFETCH(bool, sameFile);
    TestDb t;
    const QStringList party{"CREATE TABLE Party (PartyId INTEGER, PartyName TEXT COLLATE NOCASE)"};
    QSqlDatabase year = t.plain("Y1.sdb", QStringList{"CREATE TABLE Doc (DocId INTEGER, SellerId INTEGER, "
                                                      "BuyerId INTEGER)"} +
                                              party);
    QSqlDatabase masters = t.plain("M1.sdb", party);
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?, ?)", {{1, 1, 2}, {2, 2, 99}, {3, 99, 1}});
    for (QSqlDatabase* cn : {&year, &masters})
        db::execBatch(*cn, "INSERT INTO Party VALUES (?, ?)", {{1, "Asha Stores"}, {2, "Bharat & Co"}});
    ReportRequest rq;
    rq.setReportFileName("RptTwoNames.rpt");
    rq.setDataFile(0, t.path("Y1.sdb"));
    rq.setDataFile(1, t.path(sameFile ? "Y1.sdb" : "M1.sdb"));
    rq.setDataFile(2, t.path(sameFile ? "Y1.sdb" : "M1.sdb"));
    // Each name takes its own row of the table; a document without a seller is dropped (link), one
    // without a buyer kept (left link).
    QCOMPARE(buildReport(rq).pages.first().texts(),
             QStringList({"Asha Stores", "Bharat & Co", "Bharat & Co"}));
}

// A print reads only the columns its template or the caller's selection names, wherever it names
// them (the others read as Null), and prints what it prints reading every column.
void TstReportData::printReadsTheColumnsNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // the first row's columns: Id, Num, Amt, Txt, Code, DocDate
    const QString head = "table Sel\n";
    const QString x = "band detail 5\n  text 0 0 20 5 : 'x'\n";
    QTest::newRow("a band's text") << head + "band detail 5\n  text 0 0 20 5 : {Sel.Txt}\n"
                                   << "N1|-|-|TAsha Stores|-|-";
    QTest::newRow("a formula printed")
        << head + "formula F = {Sel.Code} & '!'\nband detail 5\n  text 0 0 20 5 : {@F}\n"
        << "N1|-|-|-|T10|-";
    QTest::newRow("a formula printed nowhere") << head + "formula F = {Sel.Code}\n" + x << "N1|-|-|-|T10|-";
    QTest::newRow("the template's selection and a sort")
        << head + "select {Sel.Num} = 7\nsort {Sel.Amt}\n" + x << "N1|N7|N100|-|-|-";
    QTest::newRow("a group and an element's suppress")
        << head + "group {Sel.DocDate}\nband detail 5\n  text 0 0 20 5 : 'x'\n  suppress {Sel.Txt} = ''\n"
        << "N1|-|-|TAsha Stores|-|T2009-03-31";
    QTest::newRow("a band's suppress") << head + x + "  suppress-band {Sel.Amt} = 0\n"
                                       << "N1|-|N100|-|-|-";
    QTest::newRow("a subreport's link")
        << head + x +
               "  print-subreport Lines\nsubreport Lines\n  table L\n  parent-link {L.Code} = {Sel.Code}\n"
               "  band detail 5\n    text 0 0 40 5 : {L.Txt}\nend-subreport\n"
        << "N1|-|-|-|T10|-";
}

void TstReportData::printReadsTheColumnsNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    TestDb t;
    const ReportTemplate tpl = ReportTemplate::parse(text, "inline.rpt");
    ReportRequest rq;
    rq.setDataFile(0, makeSelFile(t));
    rq.setSelectionFormula("{Sel.Id} = 1", {});
    rq.setTableRows("L", TableRows::fromVariants({"Code", "Txt"}, {{"10", "ten"}, {"9", "nine"}}));
    ReportData named = loadReportData(tpl, rq, nullptr, ReportColumns::Named);
    QCOMPARE(kindsOf(named), QStringList{read});
    ReportData every = loadReportData(tpl, rq, nullptr);
    QCOMPARE(kindsOf(every), QStringList{"N1|N7|N100|TAsha Stores|T10|T2009-03-31"});
    QCOMPARE(layoutReport(tpl, named, nullptr).pages.first().texts(),
             layoutReport(tpl, every, nullptr).pages.first().texts());
}

// A value kept in a row's cell reads back as it was, whatever its kind; a number that is not a
// number reads as one, never as a cell of another kind.
void TstReportData::cellsKeepTheirValues_data()
{
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("kept");
    QTest::newRow("null") << Value() << "-";
    QTest::newRow("number") << Value::number(12.5) << "N12.5";
    QTest::newRow("integer past 32 bits") << Value::number(1099511627776.0) << "N1099511627776";
    QTest::newRow("large") << Value::number(1e300) << "N1e+300";
    QTest::newRow("infinite") << Value::number(-std::numeric_limits<double>::infinity()) << "N-inf";
    QTest::newRow("not a number") << Value::number(std::numeric_limits<double>::quiet_NaN()) << "Nnan";
    QTest::newRow("not a number with a text's bits")
        << Value::number(std::bit_cast<double>(quint64(0xFFFA000000000003ULL))) << "Nnan";
    QTest::newRow("empty text") << Value::fromText("") << "T";
    QTest::newRow("text") << Value::fromText(QString::fromUtf8("\xc3\x89"
                                                               "clair"))
                          << QString::fromUtf8("T\xc3\x89"
                                               "clair");
    QTest::newRow("date") << Value::fromDate(QDate(2009, 4, 1)) << "D2009-04-01";
    QTest::newRow("first date") << Value::fromDate(QDate(1, 1, 1)) << "D0001-01-01";
    QTest::newRow("true") << Value::boolean(true) << "B1";
    QTest::newRow("false") << Value::boolean(false) << "B0";
}

void TstReportData::cellsKeepTheirValues()
{
    QFETCH(Value, value);
    QFETCH(QString, kept);
    RowStore store(2);
    // Kept as given, and again in the cells of a row added after it.
    store.appendRow()[0] = value;
    store.appendRow({value, Value::fromText("x")});
    QCOMPARE(kindsOfRow(store.row(0)), kept + "|-");
    QCOMPARE(kindsOfRow(store.row(1)), kept + "|Tx");
    // A text is kept once, as given or as its stored bytes.
    TextPool texts;
    QCOMPARE(texts.add("a"), texts.add("a"));
    QCOMPARE(texts.addUtf8("b"), texts.addUtf8(std::string_view("bb", 1)));
    QCOMPARE(texts.at(texts.addUtf8("b")), QString("b"));
}

// Tables of one data file that follow a table of another, linked to each other, give the rows the
// links give one table at a time: every link kind, the order read, a selection on the last.
void TstReportData::tablesOfOneFileAfterAnother_data()
{
    QTest::addColumn<QString>("lineLink");
    QTest::addColumn<QString>("docLink");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("rows"); // product | line | party
    const QStringList linked{"Rice|1|Asha", "Rice|3|Bharat", "Salt|2|Asha"};
    QTest::newRow("link, link") << "link"
                                << "link"
                                << "" << linked;
    QTest::newRow("link, left link") << "link"
                                     << "left-link"
                                     << "" << linked + QStringList{"Tea|4|-"};
    QTest::newRow("left link, left link") << "left-link"
                                          << "left-link"
                                          << "" << linked + QStringList{"Tea|4|-", "Dal|-|-"};
    // A product without lines has no document to link: the second link drops it.
    QTest::newRow("left link, link") << "left-link"
                                     << "link"
                                     << "" << linked;
    QTest::newRow("link, link, the document's kind")
        << "link"
        << "link"
        << "{Doc.Kind} = 7" << QStringList{"Rice|1|Asha", "Salt|2|Asha"};
    QTest::newRow("left link, left link, the document's kind")
        << "left-link"
        << "left-link"
        << "{Doc.Kind} = 7" << QStringList{"Rice|1|Asha", "Salt|2|Asha"};
    QTest::newRow("link, left link, no document") << "link"
                                                  << "left-link"
                                                  << "isnull" << QStringList{"Tea|4|-"};
}

void TstReportData::tablesOfOneFileAfterAnother()
{
    QFETCH(QString, lineLink);
    QFETCH(QString, docLink);
    QFETCH(QString, selection);
    QFETCH(QStringList, rows);
    TestDb t;
    QSqlDatabase masters = t.plain("M1.sdb", {"CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT)"});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)",
                  {{1, "Rice"}, {2, "Salt"}, {3, "Tea"}, {4, "Dal"}});
    QSqlDatabase year = t.plain("Y1.sdb", {"CREATE TABLE Line (LineId INTEGER, DocId INTEGER, PrdId INTEGER)",
                                           "CREATE TABLE Doc (DocId INTEGER, Party TEXT, Kind INTEGER)"});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?)",
                  {{1, 10, 1}, {2, 10, 2}, {3, 11, 1}, {4, 12, 3}});
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?, ?)", {{10, "Asha", 7}, {11, "Bharat", 8}});
    QCOMPARE(productLinesPartiesReport(t, QString(), lineLink, docLink,
                                       [&selection](ReportRequest& rq) {
                                           if (selection == "isnull")
                                               rq.setSelectionFormula("{Doc.Party} = ?", {QVariant()});
                                           else if (!selection.isEmpty())
                                               rq.setSelectionFormula(selection, {});
                                       }),
             rows);
}

// The links the engine makes in memory (a table of another data file, or one linked by texts)
// meet as the link compares its keys: a whole number taken from its cell as the number its text
// spells (an id kept as text in one file meets the same id kept as a number in another), text ids
// trimmed and without case (where SQLite's own join would lose the row), and a fraction only the
// same fraction, never the whole number below it.
void TstReportData::linksInMemoryMeetAsTheyCompare_data()
{
    QTest::addColumn<QString>("prdIdType");        // Prd.PrdId, in the masters
    QTest::addColumn<QString>("linePrdIdType");    // Line.PrdId, in the year
    QTest::addColumn<QString>("docIdType");        // Line.DocId and Doc.DocId, in the year
    QTest::addColumn<QList<QVariantList>>("prd");  // PrdId, PrdName
    QTest::addColumn<QList<QVariantList>>("line"); // LineId, PrdId, DocId
    QTest::addColumn<QList<QVariantList>>("doc");  // DocId, Party
    QTest::addColumn<QStringList>("rows");         // product | line | party
    const QList<QVariantList> products{{1, "Rice"}, {2, "Salt"}, {3, "Tea"}};
    const QList<QVariantList> asha{{10, "Asha"}};
    const QStringList eachItsOwn{"Rice|3|Asha", "Salt|1|Asha", "Tea|2|Asha"};
    QTest::newRow("whole numbers on both sides")
        << "INTEGER"
        << "INTEGER"
        << "INTEGER" << products << QList<QVariantList>{{1, 2, 10}, {2, 3, 10}, {3, 1, 10}, {4, 9, 10}}
        << asha << eachItsOwn;
    QTest::newRow("whole numbers against the same ids kept as text")
        << "INTEGER"
        << "TEXT"
        << "INTEGER" << products
        << QList<QVariantList>{{1, "2", 10}, {2, "3", 10}, {3, "1", 10}, {4, "9", 10}} << asha << eachItsOwn;
    QTest::newRow("text ids trimmed and without case")
        << "INTEGER"
        << "INTEGER"
        << "TEXT" << products << QList<QVariantList>{{1, 2, "ab1"}, {2, 3, "x"}, {3, 1, "ab2"}}
        << QList<QVariantList>{{"AB1 ", "Asha"}, {" X", "Bharat"}}
        << QStringList{"Salt|1|Asha", "Tea|2|Bharat"};
    QTest::newRow("a fraction meets only itself")
        << "REAL"
        << "REAL"
        << "INTEGER" << QList<QVariantList>{{12.0, "Rice"}, {12.5, "Salt"}}
        << QList<QVariantList>{{1, 12.5, 10}, {2, 12.0, 10}} << asha
        << QStringList{"Rice|2|Asha", "Salt|1|Asha"};
}

void TstReportData::linksInMemoryMeetAsTheyCompare()
{
    QFETCH(QString, prdIdType);
    QFETCH(QString, linePrdIdType);
    QFETCH(QString, docIdType);
    QFETCH(QList<QVariantList>, prd);
    QFETCH(QList<QVariantList>, line);
    QFETCH(QList<QVariantList>, doc);
    QFETCH(QStringList, rows);
    TestDb t;
    QSqlDatabase masters =
        t.plain("M1.sdb", {QString("CREATE TABLE Prd (PrdId %1, PrdName TEXT)").arg(prdIdType)});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)", prd);
    QSqlDatabase year = t.plain(
        "Y1.sdb",
        {QString("CREATE TABLE Line (LineId INTEGER, PrdId %1, DocId %2)").arg(linePrdIdType, docIdType),
         QString("CREATE TABLE Doc (DocId %1, Party TEXT)").arg(docIdType)});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?)", line);
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?)", doc);
    QCOMPARE(productLinesPartiesReport(t, QString()), rows);
}

// Documents kept in a file of their own link to their lines in memory on two columns, the document
// and its kind: a line whose kind is Null meets no document, not even one whose kind is Null too,
// as SQL compares a Null.
void TstReportData::linkOnTwoColumnsInMemoryMeetsNoNull()
{
    TestDb t;
    QSqlDatabase masters = t.plain("M1.sdb", {"CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT)"});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)", {{1, "Rice"}, {2, "Salt"}});
    QSqlDatabase year =
        t.plain("Y1.sdb", {"CREATE TABLE Line (LineId INTEGER, PrdId INTEGER, DocId INTEGER, Kind INTEGER)"});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?, ?)",
                  {{1, 1, 10, 1}, {2, 2, 10, QVariant()}, {3, 1, 11, 2}});
    QSqlDatabase docs = t.plain("D1.sdb", {"CREATE TABLE Doc (DocId INTEGER, Kind INTEGER, Party TEXT)"});
    db::execBatch(docs, "INSERT INTO Doc VALUES (?, ?, ?)",
                  {{10, 1, "Asha"}, {10, QVariant(), "Nobody"}, {11, 2, "Bharat"}});
    const ReportTemplate tpl = ReportTemplate::parse(
        "table Prd\ntable Line link Line.PrdId = Prd.PrdId\n"
        "table Doc left-link Doc.DocId = Line.DocId left-link Doc.Kind = Line.Kind\n"
        "band detail 5\n  text 0 0 20 5 : {Prd.PrdName} & {Line.LineId} & {Doc.Party}\n",
        "inline.rpt");
    ReportRequest rq;
    rq.setDataFile(0, t.path("M1.sdb"));
    rq.setDataFile(1, t.path("Y1.sdb"));
    rq.setDataFile(2, t.path("D1.sdb"));
    QCOMPARE(productLinesParties(loadReportData(tpl, rq, nullptr, ReportColumns::Named)),
             QStringList({"Rice|1|Asha", "Rice|3|Bharat", "Salt|2|-"}));
}

// Lines and their documents in one file, the document's key kept as text and the line's declared a
// number but holding texts: the link meets as a link in memory does (trimmed and without case),
// not as SQLite would compare the two columns.
void TstReportData::linkOfTextToANumberColumnHoldingText()
{
    TestDb t;
    QSqlDatabase masters = t.plain("M1.sdb", {"CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT)"});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)", {{1, "Rice"}, {2, "Salt"}, {3, "Tea"}});
    QSqlDatabase year = t.plain("Y1.sdb", {"CREATE TABLE Line (LineId INTEGER, PrdId INTEGER, DocId INTEGER)",
                                           "CREATE TABLE Doc (DocId TEXT, Party TEXT)"});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?)", {{1, 2, "ab1"}, {2, 3, "x"}, {3, 1, "ab2"}});
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?)", {{"AB1 ", "Asha"}, {" X", "Bharat"}});
    QCOMPARE(productLinesPartiesReport(t, QString()), QStringList({"Salt|1|Asha", "Tea|2|Bharat"}));
}

// Lines linked to their products come product by product, though their keys are all of the lines'
// own tables: the rows print in the keys' order, rows of equal keys in the links' order (each
// product's lines after the product before), whether the lines were read in the keys' order or
// not, with rows left out by the selection.
void TstReportData::linkedRowsSortedFromTheOrderRead_data()
{
    QTest::addColumn<QString>("keys");             // the template's groups, sorts and selection
    QTest::addColumn<QList<QVariantList>>("line"); // LineId, PrdId, DocId, Day
    QTest::addColumn<QStringList>("rows");         // product | line | party
    QTest::newRow("lines in the keys' order")
        << "sort {Line.Day}"
        << QList<QVariantList>{{1, 2, 10, 1}, {2, 1, 10, 2}, {3, 3, 11, 3}, {4, 1, 11, 4}}
        << QStringList{"Salt|1|Asha", "Rice|2|Asha", "Tea|3|Bharat", "Rice|4|Bharat"};
    QTest::newRow("equal keys in the links' order")
        << "group {Line.DocId}" << QList<QVariantList>{{1, 2, 10, 1}, {2, 1, 10, 2}, {3, 1, 11, 3}}
        << QStringList{"Rice|2|Asha", "Salt|1|Asha", "Rice|3|Bharat"};
    QTest::newRow("lines out of the keys' order")
        << "sort {Line.Day}"
        << QList<QVariantList>{{1, 1, 10, 5}, {2, 2, 10, 1}, {3, 1, 11, 3}, {4, 2, 11, 3}}
        << QStringList{"Salt|2|Asha", "Rice|3|Bharat", "Salt|4|Bharat", "Rice|1|Asha"};
    QTest::newRow("a group of the document, its lines by day, some left out")
        << "group {Doc.Party}\nsort-desc {Line.Day}\nselect {Line.LineId} <> 3"
        << QList<QVariantList>{{1, 3, 11, 1}, {2, 1, 10, 2}, {3, 2, 10, 3}, {4, 2, 11, 4}, {5, 1, 11, 4}}
        << QStringList{"Rice|2|Asha", "Rice|5|Bharat", "Salt|4|Bharat", "Tea|1|Bharat"};
}

void TstReportData::linkedRowsSortedFromTheOrderRead()
{
    QFETCH(QString, keys);
    QFETCH(QList<QVariantList>, line);
    QFETCH(QStringList, rows);
    TestDb t;
    QSqlDatabase masters = t.plain("M1.sdb", {"CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT)"});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)", {{1, "Rice"}, {2, "Salt"}, {3, "Tea"}});
    QSqlDatabase year = t.plain("Y1.sdb", {"CREATE TABLE Line (LineId INTEGER, PrdId INTEGER, DocId INTEGER, "
                                           "Day INTEGER)",
                                           "CREATE TABLE Doc (DocId INTEGER, Party TEXT)"});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?, ?)", line);
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?)", {{10, "Asha"}, {11, "Bharat"}});
    QCOMPARE(productLinesPartiesReport(t, keys), rows);
}

// Rows read from a data file are sorted on their keys' values worked out once for each distinct
// set of cells and numbered in order; held rows compare their keys row by row. Both give the rows
// in the order the keys' values give them, rows of equal keys in the order read, whatever the
// values' kinds: texts without case, blanks and Nulls, numbers a millionth apart, dates, flags, a
// key built of several columns, a descending key and a column holding several kinds.
void TstReportData::sortedAsValuesCompare_data()
{
    QTest::addColumn<QString>("keys"); // the template's formulas and sort lines
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("texts without case, a blank as a Null") << "sort {Srt.Txt}"
                                                           << "" << QList<int>{3, 6, 2, 4, 1, 5, 7};
    QTest::newRow("texts descending, ties in the order read") << "sort-desc {Srt.Txt}"
                                                              << "" << QList<int>{7, 5, 1, 2, 4, 3, 6};
    QTest::newRow("numbers, a Null as 0") << "sort {Srt.Num}"
                                          << "{Srt.Id} <> 5" << QList<int>{4, 2, 3, 1, 7, 6};
    QTest::newRow("numbers a millionth apart are equal") << "sort {Srt.Num}"
                                                         << "" << QList<int>{4, 2, 3, 1, 5, 7, 6};
    QTest::newRow("dates, no date first") << "formula Day = DateValue({Srt.Day})\nsort {@Day}"
                                          << "{Srt.Id} <> 6" << QList<int>{3, 5, 2, 4, 1, 7};
    QTest::newRow("dates kept as text compare as texts") << "sort {Srt.Day}"
                                                         << "" << QList<int>{3, 5, 2, 4, 1, 7, 6};
    QTest::newRow("a key of several columns, then one descending")
        << "formula Key = {Srt.Day} & \"|\" & ToText({Srt.Num}, 0)\nsort {@Key}\nsort-desc {Srt.Id}"
        << "" << QList<int>{5, 4, 2, 7, 1, 6, 3};
    QTest::newRow("flags") << "formula Big = {Srt.Num} > 1\nsort {@Big}"
                           << "" << QList<int>{2, 3, 4, 1, 5, 6, 7};
    QTest::newRow("numbers and texts in one column") << "sort {Srt.Mixed}"
                                                     << "" << QList<int>{4, 2, 1, 7, 5, 6, 3};
    // A first key that tells most rows apart: the runs of rows alike in it are sorted on the later
    // keys alone, unless a run's later values are of kinds compared pair by pair.
    QTest::newRow("runs alike in the first key, a later text descending")
        << "formula Big = {Srt.Num} > 1\nsort {@Big}\nsort-desc {Srt.Txt}"
        << "" << QList<int>{2, 4, 3, 7, 5, 1, 6};
    QTest::newRow("runs alike in the first key, later numbers a millionth apart")
        << "formula Big = {Srt.Num} > 1\nsort {@Big}\nsort {Srt.Num}\nsort {Srt.Id}"
        << "" << QList<int>{4, 2, 3, 1, 5, 7, 6};
    QTest::newRow("runs alike in the first key, a later column of several kinds")
        << "formula Big = {Srt.Num} > 1\nsort {@Big}\nsort {Srt.Mixed}"
        << "" << QList<int>{4, 2, 3, 1, 7, 5, 6};
    // Each of a run's figures a millionth from the next but not from the one after: compared pair by
    // pair, as the held rows are.
    QTest::newRow("runs alike in the first key, later figures a millionth apart in a chain")
        << "formula Low = {Srt.Id} < 4\nsort {@Low}\nsort {Srt.Tiny}"
        << "" << QList<int>{4, 5, 6, 7, 3, 1, 2};
    QTest::newRow("runs alike in the first key, a later formula, then a column")
        << "formula Big = {Srt.Num} > 1\nformula Low = LowerCase({Srt.Txt})\nsort {@Big}\nsort {@Low}\n"
           "sort-desc {Srt.Id}"
        << "" << QList<int>{3, 4, 2, 6, 1, 5, 7};
}

void TstReportData::sortedAsValuesCompare()
{
    QFETCH(QString, keys);
    QFETCH(QString, selection);
    QFETCH(QList<int>, order);
    const QList<QVariantList> rows{
        {1, 2.5, "beta", "2009-04-02", "10", 0.0000012},
        {2, QVariant(), "Alpha", "2009-04-01", 7, 0.0000006},
        {3, 0.0, "", QVariant(), "x", 0.0},
        {4, -1.0, "alpha", "2009-04-01 10:30", QVariant(), 5.0},
        {5, 2.5000000001, "Beta ", "2009-03-31", "9", 5.0},
        {6, 10.0, QVariant(), "not a date", "abc", 5.0},
        {7, 2.5, "gamma", "2009-04-02", "10", 5.0},
    };
    TestDb t;
    QSqlDatabase cn =
        t.plain("DataWork.mdb", {"CREATE TABLE Srt (Id INTEGER, Num REAL, Txt TEXT COLLATE NOCASE, "
                                 "Day TEXT, Mixed, Tiny REAL)"});
    QList<db::Params> params;
    for (const QVariantList& r : rows)
        params << r;
    db::execBatch(cn, "INSERT INTO Srt VALUES (?, ?, ?, ?, ?, ?)", params);
    const ReportTemplate tpl = ReportTemplate::parse(
        "table Srt\n" + keys + "\nband detail 5\n  text 0 0 20 5 : {Srt.Id}\n", "inline.rpt");
    ReportRequest fromFile;
    fromFile.setDataFile(0, t.path("DataWork.mdb"));
    fromFile.setSelectionFormula(selection, {});
    QCOMPARE(ids(loadReportData(tpl, fromFile, nullptr, ReportColumns::Named)), order);
    ReportRequest held = fromFile;
    held.setTableRows("Srt", TableRows::fromVariants({"Id", "Num", "Txt", "Day", "Mixed", "Tiny"}, rows));
    QCOMPARE(ids(loadReportData(tpl, held, nullptr, ReportColumns::Named)), order);
}

// Tables SQLite joins give their rows in the order of the first table's rows, then of each linked
// table's, however SQLite finds them (here through the index on the documents' kind and the lines'
// index on their document, documents and lines written in different orders): alone, and as a run
// linked to a table of another file.
void TstReportData::joinedRowsInTheirTablesOrder_data()
{
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("rows"); // line | party
    const QString linesFirst = "table Line\ntable Doc link Doc.DocId = Line.DocId\n";
    const QString docsFirst = "table Doc\ntable Line link Line.DocId = Doc.DocId\n";
    const QString afterProducts = "table Prd file=masters\ntable Line link Line.PrdId = Prd.PrdId\n"
                                  "table Doc link Doc.DocId = Line.DocId\n";
    QTest::newRow("lines, then their documents")
        << linesFirst << "" << QStringList{"1|Asha", "2|Bharat", "3|Asha", "4|Chetan", "5|Bharat"};
    QTest::newRow("lines of a kind, then their documents")
        << linesFirst << "{Doc.Kind} = 7" << QStringList{"1|Asha", "2|Bharat", "3|Asha", "5|Bharat"};
    QTest::newRow("documents of a kind, then their lines")
        << docsFirst << "{Doc.Kind} = 7" << QStringList{"2|Bharat", "5|Bharat", "1|Asha", "3|Asha"};
    QTest::newRow("documents, then their lines")
        << docsFirst << "" << QStringList{"2|Bharat", "5|Bharat", "1|Asha", "3|Asha", "4|Chetan"};
    QTest::newRow("products, then lines of a kind and their documents")
        << afterProducts << "{Doc.Kind} = 7" << QStringList{"3|Asha", "5|Bharat", "1|Asha", "2|Bharat"};
    QTest::newRow("products, then a document's lines")
        << afterProducts << "{Doc.Party} = 'Bharat'" << QStringList{"5|Bharat", "2|Bharat"};
}

void TstReportData::joinedRowsInTheirTablesOrder()
{
    QFETCH(QString, tables);
    QFETCH(QString, selection);
    QFETCH(QStringList, rows);
    TestDb t;
    QSqlDatabase masters = t.plain("M1.sdb", {"CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT)"});
    db::execBatch(masters, "INSERT INTO Prd VALUES (?, ?)", {{2, "Salt"}, {1, "Rice"}});
    QSqlDatabase year =
        t.plain("Y1.sdb", {"CREATE TABLE Doc (DocId INTEGER, Party TEXT, Kind INTEGER)",
                           "CREATE INDEX Doc_Kind ON Doc (Kind)",
                           "CREATE TABLE Line (LineId INTEGER, DocId INTEGER, PrdId INTEGER)",
                           "CREATE INDEX Line_Doc ON Line (DocId)", "CREATE INDEX Doc_Party ON Doc (Party)"});
    db::execBatch(year, "INSERT INTO Doc VALUES (?, ?, ?)",
                  {{20, "Bharat", 7}, {10, "Asha", 7}, {30, "Chetan", 8}});
    db::execBatch(year, "INSERT INTO Line VALUES (?, ?, ?)",
                  {{1, 10, 1}, {2, 20, 1}, {3, 10, 2}, {4, 30, 1}, {5, 20, 2}});
    const ReportTemplate tpl = ReportTemplate::parse(
        tables + "band detail 5\n  text 0 0 20 5 : {Line.LineId} & {Doc.Party}\n", "inline.rpt");
    ReportRequest rq;
    const bool products = tables.startsWith("table Prd");
    for (int i = 0; i < tpl.tables.size(); ++i)
        rq.setDataFile(i, t.path(products && i == 0 ? "M1.sdb" : "Y1.sdb"));
    rq.setSelectionFormula(selection, {});
    const ReportData data = loadReportData(tpl, rq, nullptr, ReportColumns::Named);
    QStringList got;
    for (int r = 0; r < data.rows.size(); ++r)
        got << data.rows.at(r, data.rows.columnOf("Line", "LineId")).toDisplay(0) + "|" +
                   data.rows.at(r, data.rows.columnOf("Doc", "Party")).text;
    QCOMPARE(got, rows);
}

ZENTAVO_TEST_MAIN(TstReportData)
#include "tst_reportdata.moc"
