// Importing products (name parts, groups, units) from a workbook, .xls or .xlsx, and customers
// or suppliers from "Import.mdb", through the store and through the window's checks.
#include "FrmImpPrd.h"
#include "HandMadeWorkbook.h"
#include "PrdFixture.h"
#include "PrdImport.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

XlsReader::Row impRow(int number, const QStringList& cells)
{
    XlsReader::Row r;
    r.number = number;
    for (const QString& c : cells)
        r.cells << (c.isEmpty() ? QVariant() : QVariant(c));
    return r;
}

// PrdMst rows as "name|part ids|group|main group|unit|code".
QStringList impProducts(PrdFixture& f)
{
    QSqlQuery q = db::exec(
        f.m, "select PrdName, PrdId1 || ',' || PrdId2 || ',' || PrdId3 || ',' || PrdId4 || ',' || PrdId5, "
             "PrdGrpMst.PrdGrpName, PrdGrpMn.PrdGrpMnName, UnitMst.UnitName, PrdCode from PrdMst "
             "left join PrdGrpMst on PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId left join PrdGrpMn on "
             "PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId left join UnitMst on UnitMst.UnitId = "
             "PrdMst.PrdUnit1Id order by PrdMst.PrdId");
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << q.value(c).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The window pointed at a folder holding "Product List.xlsx" written from the rows (row 1 the
// headings, the rows from row 2 on; cells from column A, "" empty), over the rows from-to.
void impWindowOn(FrmImpPrd& w, const QTemporaryDir& dir, const QList<QStringList>& rows, int from, int to)
{
    XlsxWriter::Sheet sheet;
    sheet.headings = {"Code", "Name"};
    for (const QStringList& cells : rows) {
        QVariantList row;
        for (const QString& c : cells)
            row << (c.isEmpty() ? QVariant() : QVariant(c));
        sheet.rows << row;
    }
    QString error;
    QVERIFY2(XlsxWriter::write(dir.filePath(QStringLiteral("Product List.xlsx")), {sheet}, &error),
             qPrintable(error));
    w.setFolder(dir.path());
    w.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QString::number(from));
    w.findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QString::number(to));
}

// A rate row of the workbook: code, name, MRP (L) and sales rate (M).
QStringList impRateRow(const QString& code, const QString& name, const QString& mrp, const QString& rate)
{
    QStringList cells{code, name};
    while (cells.size() < 11)
        cells << QString();
    return cells << mrp << rate;
}

} // namespace

class TstPrdImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void products();
    void workbooks_data();
    void workbooks();
    void ranges_data();
    void ranges();
    void parties();
    void productCodeTakenTwice();
    void rateListReadInPart_data();
    void rateListReadInPart();
    void closingTextOfASheet_data();
    void closingTextOfASheet();
    void lastRowBounds_data();
    void lastRowBounds();
    void badWorkbooks_data();
    void badWorkbooks();
};

void TstPrdImport::products()
{
    PrdFixture f;
    const QString longSpec = QString(60, u'x');
    const QList<XlsReader::Row> rows{
        impRow(2, {"C1", "Shirt", "", "Red", "", "", "Cotton"}),
        impRow(3, {"", "", "", "", "", ""}),
        impRow(4, {"C3", "", "Red", "", "", "", "", "Tops", "Garments", "Pcs"}),
        impRow(5, {"C4", "Kid's", QString(50, u'k')}),
    };
    PrdImport::Result r = PrdImport::importProducts(f.m, 1, rows, nullptr);
    QCOMPARE(r.added, 3);
    QCOMPARE(r.empty, 1);
    QCOMPARE(r.cut, QList<int>{5});
    const QString kids = QStringLiteral("KIDS-") + QString(40, u'K');
    QCOMPARE(impProducts(f),
             (QStringList{"SHIRT-RED|1,0,1,0,0|UNDEFINED SUB GROUP|UNDEFINED MAIN GROUP|Nos|C1",
                          "-RED|0,1,0,0,0|TOPS|GARMENTS|Pcs|C3",
                          kids + "|2,2,0,0,0|UNDEFINED SUB GROUP|UNDEFINED MAIN GROUP|Nos|C4"}));
    QCOMPARE(
        db::scalar(f.m,
                   "select PrdName1 || '/' || (select PrdName3 from PrdMst3 where PrdId3 = 1) from PrdMst1 "
                   "where PrdId1 = 1")
            .toString(),
        QStringLiteral("Shirt/Red"));
    QCOMPARE(f.count("PrdGrpMn"), 2);
    // A second run adds nothing.
    r = PrdImport::importProducts(f.m, 1, rows, nullptr);
    QCOMPARE(r.added, 0);
    QCOMPARE(r.existing, 3);
    QCOMPARE(f.count("PrdMst"), 3);
    QCOMPARE(f.count("PrdMst1"), 2);
    QCOMPARE(f.count("UnitMst"), 2);
}

void TstPrdImport::workbooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xls") << "Product List.xls";
    QTest::newRow("xlsx") << "Product List.xlsx";
}

void TstPrdImport::workbooks()
{
    QFETCH(QString, file);
    PrdFixture f;
    QTemporaryDir dir;
    QVERIFY(
        QFile::copy(TestPaths::source(QStringLiteral("tests/masters/fixtures/") + file), dir.filePath(file)));
    FrmImpPrd w;
    w.setFolder(dir.path());
    w.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QStringLiteral("2"));
    w.findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("4"));
    QVERIFY(w.ok());
    // Row 4 lies past the sheet's last row holding data: the list has ended there.
    QCOMPARE(
        f.msgs.last().text,
        QStringLiteral("Data Imported succesfully.\nAdded: 2, already present: 0, without a name: 0, code "
                       "already used: 0"));
    QCOMPARE(impProducts(f),
             (QStringList{"SHIRT-RED|1,0,1,0,0|UNDEFINED SUB GROUP|UNDEFINED MAIN GROUP|Nos|C1",
                          "TROUSER-BLUE|2,1,0,0,0|BOTTOMS|GARMENTS|Pcs|1001"}));
    QCOMPARE(db::scalar(f.m, "select PrdSpec || '/' || UPCBar from PrdMst where PrdId = 1").toString(),
             QStringLiteral("Cotton/890123"));
}

void TstPrdImport::ranges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("ok");
    QTest::newRow("one row") << "5"
                             << "5" << false;
    QTest::newRow("reversed") << "9"
                              << "5" << false;
    QTest::newRow("below the first row") << "0"
                                         << "5" << false;
    QTest::newRow("not a number") << "a"
                                  << "b" << false;
    QTest::newRow("two rows") << "5"
                              << "6" << true;
}

void TstPrdImport::ranges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, ok);
    QCOMPARE(PrdImport::rangeOk(from, to), ok);
}

void TstPrdImport::parties()
{
    PrdFixture f;
    QTemporaryDir dir;
    FrmImpPrd w;
    w.setFolder(dir.path());
    w.findChild<QRadioButton*>(QStringLiteral("optSupp"))->setChecked(true);
    QVERIFY(!w.ok());
    QCOMPARE(f.msgs.last().text, QStringLiteral("Database 'Import.mdb' not found in the Selected path."));
    QCOMPARE(f.msgs.last().icon, Msg::Icon::Critical);
    {
        const QString columns =
            QStringLiteral("(Name TEXT, Code TEXT, Address1 TEXT, Address2 TEXT, City TEXT, PIN "
                           "TEXT, phone1 TEXT, Phone2 TEXT, Phone3 TEXT, Phone4 TEXT, LST TEXT, CST "
                           "TEXT, Other TEXT)");
        QSqlDatabase src =
            f.t.plain(QStringLiteral("src.sqlite"), {QStringLiteral("create table Customers ") + columns,
                                                     QStringLiteral("create table Suppliers ") + columns});
        db::exec(src, "insert into Suppliers (Name, Code, City) values ('Mills', 'M1', 'Pune'), "
                      "('Bare Supplies', 'B2', NULL), ('Ravi''s Traders', 'R3', ''), (NULL, 'X', 'Y')");
        QVERIFY(
            QFile::copy(f.t.path(QStringLiteral("src.sqlite")), dir.filePath(QStringLiteral("Import.mdb"))));
    }
    // "RAVIS TRADERS" is an account already, in another group.
    db::exec(f.m, "insert into ActMst (ActId, NewId, ActName, ActGrpId) values (700, 1, 'Ravis Traders', 9)");
    QVERIFY(w.ok());
    QCOMPARE(f.msgs.last().text,
             QStringLiteral("Data Imported succesfully.\nAdded: 2, already present: 1, without a name: 1"));
    QSqlQuery q =
        db::exec(f.m, "select ActMst.ActName, ActGrpId, ActUsrCode1, OldId, ifnull(ActDet.MCity, '-') from "
                      "ActMst left join ActDet on ActDet.ActId = ActMst.ActId where ActMst.ActId > 700 "
                      "order by ActMst.ActId");
    QStringList rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString()}
                    .join(u'|');
    QCOMPARE(rows, (QStringList{"MILLS|5|M1|2|Pune", "BARE SUPPLIES|5|B2|2|-"}));
    QVERIFY(w.ok());
    QCOMPARE(db::scalar(f.m, "select count(*) from ActMst where ActId > 700").toInt(), 2);
}

// A product code stays unique in the company: a row whose code a product of the masters has, or
// an earlier row of the workbook took, is skipped, counted and named with its row, and the product
// holding the code is left as it was; a row without a name is named too.
void TstPrdImport::productCodeTakenTwice()
{
    PrdFixture f;
    TestData::Masters(f.m).product(1, "TOOR DAL", {{"PrdCode", "0201001"}, {"PrdSpec", "Old"}});
    QTemporaryDir dir;
    FrmImpPrd w;
    impWindowOn(w, dir,
                {{"0201002", "Moong Dal"},
                 {"0201003", "Chana Dal"},
                 {"0201004", ""},
                 {" 0201001 ", "Urad Dal"},
                 {"0201003", "Masoor Dal"},
                 {"", "Rajma"},
                 {"0201005", "Toor Dal"}},
                2, 8);
    QVERIFY(w.ok());
    QCOMPARE(f.msgs.last().text,
             QStringLiteral("Data Imported succesfully.\nAdded: 3, already present: 1, without a name: 1, "
                            "code already used: 2\nWithout a name: row 4\nCode already used: rows 5 "
                            "(0201001), 6 (0201003)"));
    QCOMPARE(
        TestData::rowsText(f.m, "select PrdId, PrdCode, PrdName, PrdSpec from PrdMst order by PrdId", {}),
        QStringLiteral("1|0201001|TOOR DAL|Old;2|0201002|MOONG DAL|;3|0201003|CHANA DAL|;4||RAJMA|"));
    // The skipped rows' name parts are not added.
    QCOMPARE(f.count("PrdMst1"), 3);
}

// A rate list matched by name stops at an empty name: the rows before it keep their rates, and
// the closing message says where it stopped and what it left unread instead of reporting the list
// imported. Each row: the last row of the range, the closing message.
void TstPrdImport::rateListReadInPart_data()
{
    QTest::addColumn<int>("sheetRows"); // the rows written from row 2 on: 3, or 7 with an empty name at row 5
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("boxes"); // the stop's own box, when an empty name was met, and the closing message
    QTest::addColumn<QString>("closing");
    const QString read = QStringLiteral("Data Imported succesfully.\nImported: 3, already on record: 0, "
                                        "without a rate: 0, not found: 0");
    const QString rowsSixToEight = QStringLiteral(
        "The import stopped at row 5: its product name is empty. Rows 6 to 8, 3 of the 7 rows, "
        "were not read.\nImported: 3, already on record: 0, without a rate: 0, not found: 0");
    QTest::newRow("empty name in the middle") << 7 << 8 << false << 2 << rowsSixToEight;
    QTest::newRow("empty name in the middle, To well past the list")
        << 7 << 100 << false << 2 << rowsSixToEight;
    QTest::newRow("one row after it")
        << 7 << 6 << false << 2
        << "The import stopped at row 5: its product name is empty. Row 6, 1 of "
           "the 5 rows, was not read.\nImported: 3, already on record: 0, "
           "without a rate: 0, not found: 0";
    QTest::newRow("range read whole") << 7 << 4 << true << 1 << read;
    QTest::newRow("a sheet of 3 rows over 2-5") << 3 << 5 << true << 2 << read;
    QTest::newRow("a sheet of 3 rows over 2-100") << 3 << 100 << true << 2 << read;
}

void TstPrdImport::rateListReadInPart()
{
    QFETCH(int, sheetRows);
    QFETCH(int, to);
    QFETCH(bool, whole);
    QFETCH(int, boxes);
    QFETCH(QString, closing);
    PrdFixture f;
    TestData::Masters(f.m)
        .product(1, "MOONG DAL", {{"PrdCode", "0201002"}})
        .product(2, "CHANA DAL", {{"PrdCode", "0201003"}})
        .product(3, "TOOR DAL", {{"PrdCode", "0201001"}})
        .product(4, "MASOOR DAL", {{"PrdCode", "0201004"}});
    QTemporaryDir dir;
    FrmImpPrd w;
    const QList<QStringList> sheet{impRateRow("0201002", "Moong Dal", "120", "110"),
                                   impRateRow("0201003", "Chana Dal", "90", "84"),
                                   impRateRow("0201001", "Toor Dal", "140", "132"),
                                   impRateRow("0201009", "", "1", "1"),
                                   impRateRow("0201004", "Masoor Dal", "100", "92"),
                                   impRateRow("", "Rajma", "150", "140"),
                                   impRateRow("", "Lobia", "80", "75")};
    impWindowOn(w, dir, sheet.first(sheetRows), 2, to);
    w.findChild<QRadioButton*>(QStringLiteral("optExcel"))->setChecked(true);
    w.findChild<QRadioButton*>(QStringLiteral("optName"))->setChecked(true);
    QCOMPARE(w.ok(), whole);
    QCOMPARE(f.msgs.last().text, closing);
    QCOMPARE(f.msgs.last().icon, whole ? Msg::Icon::Information : Msg::Icon::Warning);
    QCOMPARE(f.msgs.count(), boxes);
    QCOMPARE(TestData::rowsText(f.m, "select PrdId, SalRate, MRP from PrtyWRate order by PrdId", {}),
             QStringLiteral("1|110|120;2|84|90;3|132|140"));
}

// The closing message of a product list imported through the window over a generous range: rows
// past the sheet's last row holding data are the list's end; a code longer than the master's 20
// characters is cut and said so, and skipped when another product has the cut code; the rows a
// reason names come in runs, at most ten, then how many more. Each row: the sheet from row 2 (a
// row "name" or "code|name"), the last row of the range, the closing text and the codes stored.
void TstPrdImport::closingTextOfASheet_data()
{
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("codes");
    const QString head = QStringLiteral("Data Imported succesfully.\n");
    QTest::newRow("a sheet of 3 rows over 2-100")
        << QStringList{"P1|Pen", "P2|Ink", "P3|Nib"} << 100
        << head + "Added: 3, already present: 0, without a name: 0, code already used: 0"
        << "0201001;LONGCODE000000000001;P1;P2;P3";
    QTest::newRow("a row without a name inside the list")
        << QStringList{"P1|Pen", "P2|", "P3|Nib"} << 100
        << head +
               "Added: 2, already present: 0, without a name: 1, code already used: 0\nWithout a name: row 3"
        << "0201001;LONGCODE000000000001;P1;P3";
    QTest::newRow("a code of 10,001 characters")
        << QStringList{QString(10001, u'Q') + "|Pen"} << 100
        << head + "Added: 1, already present: 0, without a name: 0, code already used: 0, texts cut in row 2"
        << "0201001;LONGCODE000000000001;QQQQQQQQQQQQQQQQQQQQ";
    QTest::newRow("a cut code another product has")
        << QStringList{"P1|Pen", "LONGCODE000000000001EXTRA|Ink"} << 100
        << head +
               "Added: 1, already present: 0, without a name: 0, code already used: 1, texts cut in row 3\n"
               "Code already used: row 3 (LONGCODE000000000001)"
        << "0201001;LONGCODE000000000001;P1";
    QTest::newRow("a cut code another row took")
        << QStringList{"ABCDEFGHIJKLMNOPQRST1|Pen", "ABCDEFGHIJKLMNOPQRST2|Ink"} << 100
        << head + "Added: 1, already present: 0, without a name: 0, code already used: 1, texts cut in rows "
                  "2-3\n"
                  "Code already used: row 3 (ABCDEFGHIJKLMNOPQRST)"
        << "0201001;LONGCODE000000000001;ABCDEFGHIJKLMNOPQRST";
    QStringList repeated;
    for (int i = 1; i <= 500; ++i)
        repeated << QStringLiteral("DUP1|Item %1").arg(i);
    QTest::newRow("one code on 500 rows, over 2-600")
        << repeated << 600
        << head + "Added: 1, already present: 0, without a name: 0, code already used: 499\n"
                  "Code already used: rows 3-501 (DUP1)"
        << "0201001;LONGCODE000000000001;DUP1";
    QStringList gaps;
    for (int i = 1; i <= 13; ++i)
        gaps << QStringLiteral("G%1|Item %1").arg(i) << QString();
    gaps.removeLast();
    QTest::newRow("a cell of blanks after the list")
        << QStringList{"P1|Pen", "P2|Ink", "| "} << 100
        << head + "Added: 2, already present: 0, without a name: 0, code already used: 0"
        << "0201001;LONGCODE000000000001;P1;P2";
    QTest::newRow("cells of blanks on two rows after the list")
        << QStringList{"P1|Pen", "P2|Ink", "", "   |  "} << 100
        << head + "Added: 2, already present: 0, without a name: 0, code already used: 0"
        << "0201001;LONGCODE000000000001;P1;P2";
    QTest::newRow("twelve runs without a name")
        << gaps << 100
        << head + "Added: 13, already present: 0, without a name: 12, code already used: 0\n"
                  "Without a name: rows 3, 5, 7, 9, 11, 13, 15, 17, 19, 21 and 2 more"
        << "0201001;LONGCODE000000000001;G1;G2;G3;G4;G5;G6;G7;G8;G9;G10;G11;G12;G13";
}

void TstPrdImport::closingTextOfASheet()
{
    QFETCH(QStringList, sheet);
    QFETCH(int, to);
    QFETCH(QString, closing);
    QFETCH(QString, codes);
    PrdFixture f;
    TestData::Masters(f.m)
        .product(1, "TOOR DAL", {{"PrdCode", "0201001"}})
        .product(2, "OLD PEN", {{"PrdCode", "LONGCODE000000000001"}});
    QList<QStringList> rows;
    for (const QString& r : sheet)
        rows << (r.contains(u'|') ? r.split(u'|') : QStringList{QString(), r});
    QTemporaryDir dir;
    FrmImpPrd w;
    impWindowOn(w, dir, rows, 2, to);
    QVERIFY(w.ok());
    QCOMPARE(f.msgs.count(), 1);
    QCOMPARE(f.msgs.last().text, closing);
    QCOMPARE(TestData::rowsText(f.m, "select PrdCode from PrdMst order by PrdId", {}), codes);
}

// The last row typed in "To" is bounded before the workbook is read: 32,767 for the products,
// 2,147,483,647 for the rates; a "To" above it, or no number, is refused and nothing is written,
// and a "To" within it but far past the list reads the list to its last row.
void TstPrdImport::lastRowBounds_data()
{
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("closing"); // empty: refused
    const QString products = QStringLiteral(
        "Data Imported succesfully.\nAdded: 1, already present: 3, without a name: 0, code already used: 0");
    const QString rates = QStringLiteral(
        "Data Imported succesfully.\nImported: 3, already on record: 0, without a rate: 0, not found: 1");
    QTest::newRow("products to 32,767") << false << "32767" << products;
    QTest::newRow("products to 32,768") << false << "32768" << QString();
    QTest::newRow("products to 99,999,999,999") << false << "99999999999" << QString();
    QTest::newRow("products to a text") << false << "ten" << QString();
    QTest::newRow("rates to 2,147,483,647") << true << "2147483647" << rates;
    QTest::newRow("rates to 2,147,483,648") << true << "2147483648" << QString();
    QTest::newRow("rates to 99,999,999,999") << true << "99999999999" << QString();
    QTest::newRow("rates to a text") << true << "ten" << QString();
}

void TstPrdImport::lastRowBounds()
{
    QFETCH(bool, rates);
    QFETCH(QString, to);
    QFETCH(QString, closing);
    PrdFixture f;
    TestData::Masters(f.m)
        .product(1, "MOONG DAL", {{"PrdCode", "0201002"}})
        .product(2, "CHANA DAL", {{"PrdCode", "0201003"}})
        .product(3, "TOOR DAL", {{"PrdCode", "0201001"}});
    QTemporaryDir dir;
    FrmImpPrd w;
    impWindowOn(
        w, dir,
        {impRateRow("0201002", "Moong Dal", "120", "110"), impRateRow("0201003", "Chana Dal", "90", "84"),
         impRateRow("0201001", "Toor Dal", "140", "132"), impRateRow("0201009", "Rajma", "150", "140")},
        2, 0);
    w.findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(to);
    if (rates) {
        w.findChild<QRadioButton*>(QStringLiteral("optExcel"))->setChecked(true);
        w.findChild<QRadioButton*>(QStringLiteral("optCode"))->setChecked(true);
    }
    QCOMPARE(w.ok(), !closing.isEmpty());
    QCOMPARE(f.msgs.last().text, closing.isEmpty() ? QString(PrdImport::kBadRange) : closing);
    if (closing.isEmpty()) {
        QCOMPARE(f.msgs.count(), 1);
        QCOMPARE(f.count("PrdMst"), 3);
        QCOMPARE(f.count("PrtyWRate"), 0);
    }
}

// Workbooks no spreadsheet writes, through the window, for both imports: a cell far to the right
// of the list is ignored and the list's rows are imported; a part that unpacks to a thousand times
// its packed size, a file that is no workbook, or a code naming a shared text the workbook does not
// hold, is refused with what the reader found and nothing is written. Each row: the sheet's part, whether the
// rates are imported, the closing or refusing text ("%1" the workbook's path).
void TstPrdImport::badWorkbooks_data()
{
    // "far cell", "eight letters", "oversized", "no workbook" or "shared text"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QString>("text");
    const QString added = QStringLiteral(
        "Data Imported succesfully.\nAdded: 3, already present: 0, without a name: 0, code already used: 0");
    const QString imported = QStringLiteral(
        "Data Imported succesfully.\nImported: 3, already on record: 0, without a rate: 0, not found: 0");
    const QString oversized = QStringLiteral(
        "The file '%1' could not be read: its part 'xl/worksheets/sheet1.xml' unpacks to more than 100 "
        "times its packed size.");
    const QString noWorkbook = QStringLiteral("The file '%1' could not be read as a workbook.");
    const QString xlsx = QStringLiteral("Product List.xlsx");
    const QString xls = QStringLiteral("Product List.xls");
    QTest::newRow("products, a cell in ZZZZZ") << "far cell" << xlsx << false << added;
    QTest::newRow("rates, a cell in ZZZZZ") << "far cell" << xlsx << true << imported;
    QTest::newRow("products, a column of eight letters") << "eight letters" << xlsx << false << added;
    QTest::newRow("rates, a column of eight letters") << "eight letters" << xlsx << true << imported;
    QTest::newRow("products, an oversized sheet") << "oversized" << xlsx << false << oversized;
    QTest::newRow("rates, an oversized sheet")
        << "oversized" << xlsx << true << QStringLiteral("(Populating Excel Data): ") + oversized;
    QTest::newRow("products, an .xlsx that is no workbook") << "no workbook" << xlsx << false << noWorkbook;
    QTest::newRow("rates, an .xlsx that is no workbook")
        << "no workbook" << xlsx << true << QStringLiteral("(Populating Excel Data): ") + noWorkbook;
    QTest::newRow("rates, an .xls that is no workbook")
        << "no workbook" << xls << true << QStringLiteral("(Populating Excel Data): ") + noWorkbook;
    // Row 3's code names the second text of a list of one.
    const QString sharedText = QStringLiteral(
        "The first worksheet of '%1' could not be read: its cell A3 (sheet 'Sheet1') names shared text '1', "
        "which is not one of the workbook's 1 shared texts.");
    QTest::newRow("products, a code past the shared texts") << "shared text" << xlsx << false << sharedText;
    QTest::newRow("rates, a code past the shared texts")
        << "shared text" << xlsx << true << QStringLiteral("(Populating Excel Data): ") + sharedText;
}

void TstPrdImport::badWorkbooks()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(bool, rates);
    QFETCH(QString, text);
    PrdFixture f;
    if (rates)
        TestData::Masters(f.m)
            .product(1, "MOONG DAL", {{"PrdCode", "0201002"}})
            .product(2, "CHANA DAL", {{"PrdCode", "0201003"}})
            .product(3, "TOOR DAL", {{"PrdCode", "0201001"}});
    QByteArray rows = HandMadeWorkbook::row(1, {"A1=Code", "B1=Name"});
    const QStringList codes{"0201002", "0201003", "0201001"};
    const QStringList names{"Moong Dal", "Chana Dal", "Toor Dal"};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 2);
        QStringList cells{"A" + n + "=" + codes.at(i), "B" + n + "=" + names.at(i), "L" + n + "=#120",
                          "M" + n + "=#110"};
        if (i == 1 && kind == QLatin1String("far cell"))
            cells << "ZZZZZ3=far";
        if (i == 1 && kind == QLatin1String("eight letters"))
            cells << "ABCDEFGH3=far";
        rows += HandMadeWorkbook::row(i + 2, cells);
    }
    if (kind == QLatin1String("shared text"))
        rows.replace("<c r=\"A3\" t=\"inlineStr\"><is><t>0201003</t></is></c>",
                     "<c r=\"A3\" t=\"s\"><v>1</v></c>");
    QList<HandMadeWorkbook::Part> parts = HandMadeWorkbook::oneSheet(rows);
    if (kind == QLatin1String("shared text"))
        parts << HandMadeWorkbook::Part{QStringLiteral("xl/sharedStrings.xml"),
                                        "<sst><si><t>0201003</t></si></sst>"};
    if (kind == QLatin1String("oversized"))
        parts.last().data.replace("<sheetData>",
                                  QByteArray("<sheetData>" + QByteArray(2 * 1024 * 1024, ' ')));
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    if (kind == QLatin1String("no workbook")) {
        QFile plain(path);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("Code,Name\n0201002,Moong Dal\n");
    } else {
        QVERIFY(HandMadeWorkbook::write(path, parts));
    }
    FrmImpPrd w;
    w.setFolder(dir.path());
    w.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QStringLiteral("2"));
    w.findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("4"));
    if (rates) {
        w.findChild<QRadioButton*>(QStringLiteral("optExcel"))->setChecked(true);
        w.findChild<QRadioButton*>(QStringLiteral("optCode"))->setChecked(true);
    }
    const bool refused = text.contains(QLatin1String("%1"));
    QCOMPARE(w.ok(), !refused);
    QCOMPARE(f.msgs.count(), 1);
    QCOMPARE(f.msgs.last().text, refused ? text.arg(path) : text);
    QCOMPARE(f.count("PrdMst"), refused || rates ? (rates ? 3 : 0) : 3);
    QCOMPARE(f.count("PrtyWRate"), !refused && rates ? 3 : 0);
}

ZENTAVO_TEST_MAIN(TstPrdImport)
#include "tst_prdimport.moc"
