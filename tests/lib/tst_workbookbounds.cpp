// The workbook reader's bounds, over workbooks no spreadsheet writes: a cell far to the right is
// neither read nor held, a last row far past the list makes no row for each number up to it, a
// column of many letters names no column, a row number past any sheet and a part that unpacks to
// far more than it packs are refused with a clear message.
#include "HandMadeWorkbook.h"
#include "TestMain.h"
#include "XlsReader.h"

#include <QTemporaryDir>

using XlsReader::Row;

namespace {

// A list of three products in rows 2 to 4 (code, name, MRP in L, rate in M) under a heading.
QByteArray boundsList(const QByteArray& more = {})
{
    return HandMadeWorkbook::row(1, {"A1=Code", "B1=Name"}) +
           HandMadeWorkbook::row(2, {"A2=P001", "B2=Soap", "L2=#25", "M2=#20"}) +
           HandMadeWorkbook::row(3, {"A3=P002", "B3=Oil", "L3=#90", "M3=#84"}) +
           HandMadeWorkbook::row(4, {"A4=P003", "B4=Rice", "M4=#55.5"}) + more;
}

// The rows as "number:cells held:code|name|rate".
QStringList boundsRows(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& r : rows)
        out << QStringLiteral("%1:%2:%3|%4|%5")
                   .arg(r.number)
                   .arg(r.cells.size())
                   .arg(r.cell(0).toString(), r.cell(1).toString(), r.cell(12).toString());
    return out;
}

} // namespace

class TstWorkbookBounds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void columnLetters_data();
    void columnLetters();
    void cellsPastTheColumnsAreNotHeld_data();
    void cellsPastTheColumnsAreNotHeld();
    void rowsEndAtTheLastRowHoldingData_data();
    void rowsEndAtTheLastRowHoldingData();
    void rowNumberPastAnySheet();
    void oversizedPartIsRefused_data();
    void oversizedPartIsRefused();
    void sharedTextsOutsideTheListAreRefused_data();
    void sharedTextsOutsideTheListAreRefused();
};

void TstWorkbookBounds::columnLetters_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("index");
    QTest::newRow("A") << "A" << 0;
    QTest::newRow("lower case") << "m" << 12;
    QTest::newRow("AA") << "AA" << 26;
    QTest::newRow("XFD, the last column") << "XFD" << 16383;
    QTest::newRow("XFE, past the last") << "XFE" << -1;
    QTest::newRow("ZZZZZ") << "ZZZZZ" << -1;
    QTest::newRow("eight letters") << "ZZZZZZZZ" << -1;
    QTest::newRow("forty letters") << QString(40, u'Z') << -1;
    QTest::newRow("a digit") << "A1" << -1;
    QTest::newRow("nothing") << "" << -1;
}

void TstWorkbookBounds::columnLetters()
{
    QFETCH(QString, letters);
    QFETCH(int, index);
    QCOMPARE(XlsReader::columnIndex(letters), index);
}

void TstWorkbookBounds::cellsPastTheColumnsAreNotHeld_data()
{
    QTest::addColumn<QByteArray>("farCells");
    QTest::newRow("ZZZZZ, past any sheet") << HandMadeWorkbook::row(3, {"ZZZZZ3=far"});
    QTest::newRow("XFD, the sheet's last column") << HandMadeWorkbook::row(3, {"XFD3=far"});
    QTest::newRow("N, the column after the rate") << HandMadeWorkbook::row(3, {"N3=far"});
    QTest::newRow("eight letters") << HandMadeWorkbook::row(3, {"ABCDEFGH3=far"});
}

// Only the columns the import takes (A to M) are held; the far cell alone makes no row either.
void TstWorkbookBounds::cellsPastTheColumnsAreNotHeld()
{
    QFETCH(QByteArray, farCells);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xlsx"));
    QVERIFY(HandMadeWorkbook::write(
        path, HandMadeWorkbook::oneSheet(boundsList(farCells) + HandMadeWorkbook::row(9, {"XFD9=far"}))));
    QString error;
    const QList<Row> rows = XlsReader::readFirstSheet(path, 2, 100, &error, 13);
    QCOMPARE(error, QString());
    QCOMPARE(boundsRows(rows), (QStringList{"2:13:P001|Soap|20", "3:13:P002|Oil|84", "4:13:P003|Rice|55.5"}));
}

void TstWorkbookBounds::rowsEndAtTheLastRowHoldingData_data()
{
    QTest::addColumn<QByteArray>("after"); // rows after the list
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("rows");
    const QStringList list{"2:13:P001|Soap|20", "3:13:P002|Oil|84", "4:13:P003|Rice|55.5"};
    QTest::newRow("To 100") << QByteArray() << 100 << list;
    QTest::newRow("To 2,147,483,647") << QByteArray() << 2147483647 << list;
    QTest::newRow("cells of blanks after the list")
        << HandMadeWorkbook::row(6, {"A6= ", "B6=   "}) + HandMadeWorkbook::row(40000, {"C40000= "})
        << 2147483647 << list;
    QTest::newRow("an empty row after the list") << QByteArray("<row r=\"900000\"/>") << 2147483647 << list;
    QTest::newRow("To inside the list")
        << QByteArray() << 3 << QStringList{"2:13:P001|Soap|20", "3:13:P002|Oil|84"};
    QTest::newRow("a row without its number follows the one before it")
        << QByteArray("<row><c r=\"A5\" t=\"inlineStr\"><is><t>P005</t></is></c></row>") << 100
        << list + QStringList{"5:1:P005||"};
}

void TstWorkbookBounds::rowsEndAtTheLastRowHoldingData()
{
    QFETCH(QByteArray, after);
    QFETCH(int, to);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xlsx"));
    QVERIFY(HandMadeWorkbook::write(path, HandMadeWorkbook::oneSheet(boundsList(after))));
    QString error;
    const QList<Row> read = XlsReader::readFirstSheet(path, 2, to, &error, 13);
    QCOMPARE(error, QString());
    QCOMPARE(boundsRows(read), rows);
}

void TstWorkbookBounds::rowNumberPastAnySheet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xlsx"));
    QVERIFY(HandMadeWorkbook::write(
        path, HandMadeWorkbook::oneSheet(boundsList(HandMadeWorkbook::row(1048577, {"A1048577=X"})))));
    QString error;
    QVERIFY(XlsReader::readFirstSheet(path, 2, 2147483647, &error, 13).isEmpty());
    QCOMPARE(error, QStringLiteral("The first worksheet of '%1' could not be read.").arg(path));
    // A number too long for any count.
    QVERIFY(HandMadeWorkbook::write(
        path, HandMadeWorkbook::oneSheet(
                  boundsList(HandMadeWorkbook::row(2, {}).replace("r=\"2\"", "r=\"99999999999\"")))));
    error.clear();
    QVERIFY(XlsReader::readFirstSheet(path, 2, 2147483647, &error, 13).isEmpty());
    QCOMPARE(error, QStringLiteral("The first worksheet of '%1' could not be read.").arg(path));
}

void TstWorkbookBounds::oversizedPartIsRefused_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("size");    // what the part unpacks to
    QTest::addColumn<bool>("packed"); // deflated, else stored
    QTest::addColumn<QString>("why");
    const int mb = 1024 * 1024;
    QTest::newRow("a sheet of 2 MB packed a thousand times")
        << "xl/worksheets/sheet1.xml" << 2 * mb << true << "more than 100 times its packed size";
    QTest::newRow("shared strings of 2 MB packed a thousand times")
        << "xl/sharedStrings.xml" << 2 * mb << true << "more than 100 times its packed size";
    QTest::newRow("a sheet of 64 MB and a byte, stored")
        << "xl/worksheets/sheet1.xml" << 64 * mb + 1 << false << "more than 64 MB";
}

// Refused before the rows are read: the message names the part, and no row comes back.
void TstWorkbookBounds::oversizedPartIsRefused()
{
    QFETCH(QString, part);
    QFETCH(int, size);
    QFETCH(bool, packed);
    QFETCH(QString, why);
    QList<HandMadeWorkbook::Part> parts = HandMadeWorkbook::oneSheet(boundsList());
    // Blanks between the elements, as XML allows: the sheet still reads as its rows.
    const QByteArray blanks(size, ' ');
    if (part == QLatin1String("xl/sharedStrings.xml")) {
        parts << HandMadeWorkbook::Part{part, QByteArray("<sst>") + blanks + "</sst>", packed};
    } else {
        parts.last().data.replace("<sheetData>", QByteArray(QByteArray("<sheetData>") + blanks));
        parts.last().packed = packed;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xlsx"));
    QVERIFY(HandMadeWorkbook::write(path, parts));
    QString error;
    QVERIFY(XlsReader::readFirstSheet(path, 2, 100, &error, 13).isEmpty());
    QCOMPARE(
        error,
        QStringLiteral("The file '%1' could not be read: its part '%2' unpacks to %3.").arg(path, part, why));
}

void TstWorkbookBounds::sharedTextsOutsideTheListAreRefused_data()
{
    QTest::addColumn<QByteArray>("index");  // what cell A3 gives as its shared text
    QTest::addColumn<QByteArray>("shared"); // the shared-strings part; empty: none
    QTest::addColumn<QString>("error");     // "%1" the workbook's path; empty: none
    QTest::addColumn<QStringList>("rows");
    const QByteArray two = "<sst><si><t>P001</t></si><si><r><t>So</t></r><r><t>ap</t></r></si></sst>";
    const QString outside = QStringLiteral(
        "The first worksheet of '%1' could not be read: its cell A3 (sheet 'Sheet1') names shared text "
        "'%2', which is not one of the workbook's %3 shared texts.");
    const QStringList read{"2:2:P001|Soap|", "3:1:P001||"};
    QTest::newRow("the first text") << QByteArray("0") << two << QString() << read;
    QTest::newRow("the last text, blanks about it")
        << QByteArray(" 1 ") << two << QString() << QStringList{"2:2:P001|Soap|", "3:1:Soap||"};
    QTest::newRow("not a number") << QByteArray("abc") << two << outside.arg("%1", "abc", "2")
                                  << QStringList();
    QTest::newRow("a fraction") << QByteArray("1.5") << two << outside.arg("%1", "1.5", "2") << QStringList();
    QTest::newRow("2^31") << QByteArray("2147483648") << two << outside.arg("%1", "2147483648", "2")
                          << QStringList();
    QTest::newRow("past the list") << QByteArray("2") << two << outside.arg("%1", "2", "2") << QStringList();
    QTest::newRow("negative") << QByteArray("-1") << two << outside.arg("%1", "-1", "2") << QStringList();
    // The first cell of the sheet is refused already.
    QTest::newRow("no shared strings at all")
        << QByteArray("0") << QByteArray() << QString(outside).replace("A3", "A2").arg("%1", "0", "0")
        << QStringList();
    QTest::newRow("shared strings not well formed")
        << QByteArray("0") << QByteArray("<sst><si><t>P001</t></si><si><t>Soap</sst>")
        << QStringLiteral("The file '%1' could not be read: its part 'xl/sharedStrings.xml' is not "
                          "well-formed XML.")
        << QStringList();
}

// A text cell names its text by its place in the workbook's shared list: one the list does not hold
// would read as another text or as none (a product imported under another's code, or without one),
// so the sheet is refused, naming the cell; a list that does not parse is refused, naming its part.
void TstWorkbookBounds::sharedTextsOutsideTheListAreRefused()
{
    QFETCH(QByteArray, index);
    QFETCH(QByteArray, shared);
    QFETCH(QString, error);
    QFETCH(QStringList, rows);
    const QByteArray cells =
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>" +
        index + "</v></c></row>";
    QList<HandMadeWorkbook::Part> parts = HandMadeWorkbook::oneSheet(cells);
    if (!shared.isEmpty())
        parts << HandMadeWorkbook::Part{QStringLiteral("xl/sharedStrings.xml"), shared};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product List.xlsx"));
    QVERIFY(HandMadeWorkbook::write(path, parts));
    QString said;
    const QList<Row> read = XlsReader::readFirstSheet(path, 2, 100, &said, 13);
    QCOMPARE(said, error.isEmpty() ? QString() : error.arg(path));
    QCOMPARE(boundsRows(read), rows);
}

ZENTAVO_TEST_MAIN(TstWorkbookBounds)
#include "tst_workbookbounds.moc"
