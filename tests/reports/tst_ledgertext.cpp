// The ledger's text print: the file byte for byte, narration lines, page breaks, selected pages.
#include "Globals.h"
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "LedgerText.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

LedgerText::Options ledgerTextOptions(int pageLength = LedgerText::kPageLengthA4)
{
    LedgerText::Options o;
    o.accountName = QStringLiteral("Ramesh Traders");
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.pageLength = pageLength;
    return o;
}

// A ledger of an opening row and `count` single rows of 100 debit each, the first with the
// narration given.
LedgerBuild::Rows ledgerTextPlainRows(int count, const QString& firstNarration = QString())
{
    LedgerBuild::Rows rows;
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    opening.drAmt = 1000;
    opening.hasInterest = true;
    rows.append(opening, {.docInd = QStringLiteral("0"), .particulars = QStringLiteral("Opening Balance")});
    for (int i = 1; i <= count; ++i) {
        LedgerBuild::Row r;
        r.docDate = QDate(2023, 5, 1);
        r.drAmt = 100;
        r.balAmt = 1000 + 100 * i;
        r.hasInterest = true;
        rows.append(r, {.docNo = QStringLiteral("S/%1").arg(i),
                        .docType = QStringLiteral("SALE"),
                        .docInd = QStringLiteral(" "),
                        .particulars = QStringLiteral("Sales"),
                        .narration = i == 1 ? firstNarration : QString()});
    }
    return rows;
}

QStringList ledgerTextLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class TstLedgerText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        LedgerFixture::setCompany();
    }
    void fileOfTheFixture();
    void columnTexts();
    void narrationLines();
    void twelveInchPageBreak();
    void layoutFiles_data();
    void layoutFiles();
    void selectedPagesByPrintedPage();
    void emptyPrintIsNotSent();
    void fileNamedPdfIsPdf();
};

void TstLedgerText::fileOfTheFixture()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const qint64 run = LedgerBuild::build(s, LedgerFixture::partyYear(), fx.files);
    const QByteArray bytes =
        LedgerText::write(LedgerBuild::readRows(fx.files.work, "ActLedg", run), ledgerTextOptions());
    QFile expected(TestPaths::source("tests/reports/fixtures/Ledger.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, expected.readAll());
}

void TstLedgerText::columnTexts()
{
    QCOMPARE(LedgerText::amountText(0), QString());
    QCOMPARE(LedgerText::totalText(0), QString("0.00"));
    QCOMPARE(LedgerText::balanceText(-250), QString("250.00Cr"));
    QCOMPARE(LedgerText::balanceText(65.625), QString("65.63Dr"));
    QCOMPARE(LedgerText::balanceText(0), QString());
    // A detail row of a credit line of 1000: the party's side sees it as a positive InnerCol.
    QCOMPARE(LedgerText::innerText(1000), QString("1000.00Dr"));
    QCOMPARE(LedgerText::innerText(-75.5), QString("75.50Cr"));
}

void TstLedgerText::narrationLines()
{
    // 90 characters once joined.
    const LedgerBuild::Rows rows =
        ledgerTextPlainRows(1, QString(40, u'a') + QStringLiteral("\r\n") + QString(49, u'b'));
    const QStringList lines = ledgerTextLines(LedgerText::write(rows, ledgerTextOptions()));
    const QString pad = QChar(15) + QString(23, u' ');
    const qsizetype at = lines.indexOf(pad + QString(40, u'a') + u' ' + u'b');
    QVERIFY(at > 0);
    QCOMPARE(lines.at(at).size(), 24 + 42);
    QCOMPARE(lines.at(at + 1), pad + QString(42, u'b'));
    QCOMPARE(lines.at(at + 2), pad + QString(6, u'b'));
}

void TstLedgerText::twelveInchPageBreak()
{
    // 56 counted lines fit on the first page: the opening row and 55 sales; the 57th row goes on.
    const QStringList lines = ledgerTextLines(
        LedgerText::write(ledgerTextPlainRows(56), ledgerTextOptions(LedgerText::kPageLength12Inch)));
    const QString footLine = QString(60, u' ') + QStringLiteral("       Page No : 1");
    QCOMPARE(lines.indexOf(footLine), 10 + 56 + 4);
    // The break comes with the 55th sale's own line, so the foot's totals leave that sale out
    // (54 of 100); it counts on the next page.
    QCOMPARE(lines.at(10 + 56 + 1),
             QStringLiteral("           Page Total without opening balance :     5400.00         0.00"));
    QCOMPARE(lines.at(10 + 56 + 2),
             QStringLiteral("              Page Total with opening balance :     6400.00         0.00"));
    // A full page is the page length plus 6 lines.
    QCOMPARE(lines.at(72), QString());
    QCOMPARE(lines.at(72 + 3), QStringLiteral("  Ledger of Ramesh Traders"));
    QVERIFY(lines.at(72 + 8).contains(QStringLiteral("S/56")));
}

void TstLedgerText::layoutFiles_data()
{
    QTest::addColumn<int>("sales");
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<QString>("file");
    // Only the opening row: an empty balance column, period totals of 0.00, the opening in the grand total.
    QTest::newRow("opening only") << 0 << LedgerText::kPageLengthA4 << "LedgerOpeningOnly.txt";
    // Two printed pages: the first page's foot, the later page's own heading, and the closing lines.
    QTest::newRow("12 inch, two pages") << 57 << LedgerText::kPageLength12Inch << "Ledger12Inch.txt";
}

void TstLedgerText::layoutFiles()
{
    QFETCH(int, sales);
    QFETCH(int, pageLength);
    QFETCH(QString, file);
    const QByteArray bytes = LedgerText::write(ledgerTextPlainRows(sales), ledgerTextOptions(pageLength));
    QFile expected(TestPaths::source("tests/reports/fixtures/" + file));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, expected.readAll());
}

void TstLedgerText::selectedPagesByPrintedPage()
{
    LedgerText::Options o = ledgerTextOptions(LedgerText::kPageLength12Inch);
    const LedgerBuild::Rows rows = ledgerTextPlainRows(120);
    const QStringList all = ledgerTextLines(LedgerText::write(rows, o));
    o.selectedPages = true;
    o.fromPage = 2;
    const QStringList fromTwo = ledgerTextLines(LedgerText::write(rows, o));
    // The file begins with page 2's heading; everything after is what the whole print has there.
    QVERIFY(!fromTwo.isEmpty());
    QCOMPARE(fromTwo, all.mid(72));
    // Its foot's totals still count the rows of page 1 (112 sales; the one that broke the page counts on the
    // next).
    QVERIFY(fromTwo.contains(QString(60, u' ') + QStringLiteral("       Page No : 2")));
    QVERIFY(fromTwo.contains(
        QStringLiteral("           Page Total without opening balance :    11200.00         0.00")));
}

void TstLedgerText::emptyPrintIsNotSent()
{
    LedgerText::Options o = ledgerTextOptions();
    o.selectedPages = true;
    o.fromPage = 5;
    const QByteArray bytes = LedgerText::write(ledgerTextPlainRows(3), o);
    QVERIFY(bytes.isEmpty());
    MsgRecorder boxes;
    QVERIFY(!LedgerText::deliver(bytes, LedgerText::Delivery::File, QStringLiteral("ledger-out.txt")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("There is nothing to print on the chosen pages."));
}

// "File" with a name ending in .pdf writes the ledger's pages as a PDF file, where the name says.
void TstLedgerText::fileNamedPdfIsPdf()
{
    const QByteArray bytes = LedgerText::write(ledgerTextPlainRows(3), ledgerTextOptions());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
    MsgRecorder boxes;
    QVERIFY(LedgerText::deliver(bytes, LedgerText::Delivery::File, path));
    QCOMPARE(boxes.count(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    const QString text = pdfPages(path).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Ramesh Traders")), qPrintable(text));
}

ZENTAVO_TEST_MAIN(TstLedgerText)
#include "tst_ledgertext.moc"
