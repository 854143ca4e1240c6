// Printing a report window's list: the text listing byte for byte, its copy to the printer
// setting, and the graphics listing on a printer.
#include "AppPaths.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportRender.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "mdlRptFunPrint.h"
#include "mdlVMWLvwPrnt.h"

#include <QPrinter>
#include <QTreeWidget>

using namespace mdlVMWLvwPrnt;

namespace {

// Reads raw bytes with no line-end translation, so carriage returns and printer control codes take
// part in the comparisons. A file that cannot be opened reads as empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setCompany()
{
    // Matches the NewId of the PrintSet row that the text mode test inserts; the company name is
    // looked for on each page of the graphics listing.
    g().intCompId = 1;
    g().strCompName = "ABC Traders";
    g().strCompAdd1 = "12 Main Road";
    g().strCompAdd2 = "Camp";
    g().strCompCity = "Pune";
    g().strCompPin = "411001";
    g().strCompState = "Maharashtra";
    g().strCompPhone = "020-2612";
}

// Columns of 1440, 2880, 1440 twips (96, 192, 96 pixels) and a hidden key column.
void fill(QTreeWidget& lv, int extraRows = 0)
{
    lv.setColumnCount(4);
    lv.setHeaderLabels({"Date", "Particulars", "Amount", "Hidden"});
    lv.headerItem()->setTextAlignment(2, Qt::AlignRight);
    lv.setColumnWidth(0, 96);
    lv.setColumnWidth(1, 192);
    lv.setColumnWidth(2, 96);
    // A hidden column keeps its place in the list data but is read with a width of 0 twips.
    lv.setColumnHidden(3, true);
    // The tilde separates the parts of the heading. The third part is there to prove that it does
    // not reach the printed pages.
    lv.setProperty("Tag", "Ledger of Cash~From 01-04-2009 to 30-04-2009~trailing");
    // The amounts cover different cases: "1,234.5" is printed as 1234.50, while "100.00 Dr" is not
    // a plain number and keeps its text. The long particulars overrun their 20-character column.
    const QList<QStringList> rows{{"01/04/2009", "Opening", "1,234.5", "7"},
                                  {"Sales", "", "", "8"},
                                  {"02/04/2009", "Cash sale", "5", "9"},
                                  {"03/04/2009", "Balance", "100.00 Dr", ""},
                                  {"04/04/2009", "Very long particulars text here", "-0.005", ""}};
    for (const QStringList& r : rows) {
        // Passing the tree as parent appends the row and hands over ownership, so nothing here
        // deletes it.
        auto* item = new QTreeWidgetItem(&lv, r);
        if (r.at(0) == "Sales") {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
    }
    for (int i = 0; i < extraRows; ++i)
        new QTreeWidgetItem(&lv, {"05/04/2009", QString("Row %1").arg(i), QString::number(i * 10), ""});
}

} // namespace

class TstLvwPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void textListingByteForByte();
    void condensedWidthAndLongHeadings();
    void textModeWritesAndSends();
    void graphicsModeOnThePrinter();
};

void TstLvwPrint::init()
{
    // The reset comes first, since it would otherwise wipe the company details just set.
    resetGlobals();
    setCompany();
    // PrintListView takes no page length, so it is set here to the same 16 that textListing is
    // given; both are compared with one expected file.
    setTextPageLength(16);
}

void TstLvwPrint::cleanup()
{
    setTextPageLength(0);
    // The graphics test's factory holds a reference to a local variable of that test, so it must
    // not stay installed once the test has returned.
    Printing::setPrinterFactory({});
    // Removes the listing so that a later test cannot read one left by an earlier print.
    QFile::remove(AppPaths::join(AppPaths::programFolder(), "LvwPrint.txt"));
    resetGlobals();
}

void TstLvwPrint::textListingByteForByte()
{
    QTreeWidget lv;
    fill(lv);
    const ListData d = readListView(lv);
    // Pixels become twips at 15 to 1, so 192 pixels give 2880. Right alignment is read as 1.
    QCOMPARE(d.columns.at(1).twips, 2880);
    QCOMPARE(d.columns.at(2).align, 1);
    QCOMPARE(d.columns.at(3).twips, 0);
    QCOMPARE(textListing(d, 16),
             readAll(TestPaths::source(QStringLiteral("tests/printing/fixtures/LvwPrint.expected"))));
}

void TstLvwPrint::condensedWidthAndLongHeadings()
{
    ListData d;
    d.tag = QString(85, 'H') + "~";
    // A text column is 144 twips: 4320 / 144 = 30 and 3024 / 144 = 21. The total of 81 is one over
    // the 80 that fit at normal width.
    d.columns = {{"A", 4320, 0}, {"B", 4320, 0}, {"C", 3024, 0}}; // 30 + 30 + 21 = 81 columns
    d.rows = {{{"x", "y", "z"}, false}};
    const QList<QByteArray> lines = textListing(d, 66).split('\n');
    // At condensed width the heading is padded to 130 characters, 85 + 45, and is not cut. The
    // carriage return is still there because the split is on the line feed alone.
    QCOMPARE(lines.at(6), "\x0f" + QByteArray(85, 'H') + QByteArray(45, ' ') + "\r");
    // The literal is in two pieces because A is a hexadecimal digit and would otherwise be taken
    // into the \x escape.
    QVERIFY(lines.at(9).startsWith("\x0f"
                                   "A"));
    QVERIFY(lines.at(11).startsWith("\x0f"
                                    "x"));
    // 30 + 30 + 20 is exactly 80, the last total that prints normally. The 85-character heading is
    // unchanged, so it is the columns that choose the width.
    d.columns.last().twips = 2880; // 80 columns: normal width
    QVERIFY(textListing(d, 66).split('\n').at(9).startsWith("\x12"
                                                            "A"));
}

void TstLvwPrint::textModeWritesAndSends()
{
    TestDb t;
    const QString capture = t.path("capture.prn");
    g().cnSet = t.plain("X1.sdb", {"CREATE TABLE PrintSet (NewId INTEGER, LocFldr TEXT, PrintName TEXT)"});
    // The printer name is a file path, so whatever is sent can be read back and compared.
    db::exec(g().cnSet, "INSERT INTO PrintSet VALUES (1, '', ?)", {capture});
    QTreeWidget lv;
    fill(lv);
    MsgRecorder boxes;
    const QString file = AppPaths::join(AppPaths::programFolder(), "LvwPrint.txt");
    const QByteArray expected =
        readAll(TestPaths::source(QStringLiteral("tests/printing/fixtures/LvwPrint.expected")));

    PrintListView(lv, 0, 1); // written, not sent
    QCOMPARE(readAll(file), expected);
    QVERIFY(!QFile::exists(capture));

    PrintListView(lv, 0, 0);
    QCOMPARE(readAll(capture), expected);
    QCOMPARE(boxes.count(), 0);

    // Nothing in this test creates the "gone" folder, so sending fails after the listing has been
    // written: one message, and the file is still complete.
    db::exec(g().cnSet, "UPDATE PrintSet SET PrintName = ?", {t.path("gone/capture.prn")});
    PrintListView(lv, 0, 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information Message"));
    QVERIFY2(boxes.last().text.startsWith("(Printing) 76 "), qPrintable(boxes.last().text));
    QCOMPARE(readAll(file), expected); // the file stays for a later print

    // No printer chosen yet (settings saved on a machine without one): the print says which
    // setting to fill, and sends nothing.
    db::exec(g().cnSet, "UPDATE PrintSet SET PrintName = ''");
    PrintListView(lv, 0, 0);
    // The recorder counts across the whole test, so 2 means one new message from this print.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString(mdlRptFun::kNoPrinterChosen));
    QCOMPARE(readAll(file), expected);
    // Drops the global handle while the TestDb that made the connection is still alive.
    g().cnSet = QSqlDatabase();
}

void TstLvwPrint::graphicsModeOnThePrinter()
{
    TestDb t;
    const QString pdf = t.path("graphics.pdf");
    // Replaces the real printer with a PDF file whose text can be read back. The path is captured
    // by reference, which holds because the print happens inside this function.
    Printing::setPrinterFactory([&](const QString&) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return p;
    });
    QTreeWidget lv;
    // The 80 extra rows bring the list to 85, enough to need a second page; without one, the
    // repeated headings would go untested.
    fill(lv, 80);
    MsgRecorder boxes;
    PrintListView(lv, 1, 0);
    QCOMPARE(boxes.count(), 0);
    const QStringList pages = pdfPages(pdf);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY(pages.at(i).contains("ABC Traders"));
        QVERIFY(pages.at(i).contains("Ledger of Cash"));
        QVERIFY(pages.at(i).contains(QString("Page No:-%1").arg(i + 1)));
    }
    const QString all = pages.join("\n");
    QVERIFY(all.contains("1234.50"));
    QVERIFY(all.contains("100.00 Dr"));
    // The extra rows count from 0, so this is the last one, and finding it shows that the list was
    // printed to its end.
    QVERIFY(all.contains("Row 79"));
    QVERIFY(!all.contains("trailing"));
}

ZENTAVO_TEST_MAIN(TstLvwPrint)
#include "tst_lvwprint.moc"
