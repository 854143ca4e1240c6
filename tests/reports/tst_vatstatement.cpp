// The VAT statement as the screen list holds it (55 rows, their cells and styles) and as a text
// file (63 lines, byte for byte against the stored file), on the figures of VatFixture.
#include "Globals.h"
#include "GoldenFile.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VatComputation.h"
#include "VatFixture.h"
#include "VatStatement.h"
#include "VatStatementText.h"

#include <QTest>

namespace {

// The figures of VatFixture's April to June, read once: the statement only reads them.
const VatComputation::Totals& vatStatementQuarter()
{
    // The lambda runs once, on the first call, and its result stays for the rest of the run. The
    // database goes when the lambda ends, so the totals are all that is left of it; the many rows
    // of screenRows() then share one computation instead of building a database each.
    static const VatComputation::Totals totals = [] {
        TestDb t;
        const VatFixture fx(t);
        return VatComputation::compute(fx.year, {QDate(2023, 4, 1), QDate(2023, 6, 30), 1, 2});
    }();
    return totals;
}

// A row's cells joined by "|", with "*" after a bold cell and "~" before a blue row.
QString vatRowText(const VatStatement::Row& r)
{
    // A row that is not blue starts with its first cell's text. Row 53 of the statement comes out
    // as "4 %|2.40| ": no mark in front, no bold cell, and a single blank in the third cell.
    QString s = r.blue ? QStringLiteral("~") : QString();
    for (int c = 0; c < 3; ++c)
        s += (c ? QStringLiteral("|") : QString()) + r.cells[c] +
             (r.bold[c] ? QStringLiteral("*") : QString());
    return s;
}

} // namespace

class TstVatStatement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each data row gets the company afresh, so a test may overwrite single fields of g() after
    // this; cleanup() drops them again.
    void init() { VatFixture::setCompany(); }
    void cleanup() { resetGlobals(); }
    void emptyPeriodShowsZeros();
    void screenRows_data();
    void screenRows();
    void textFileByteForByte();
    void nameIndent_data();
    void nameIndent();
    void emptyAddressPartsAndLongLines();
};

void TstVatStatement::emptyPeriodShowsZeros()
{
    // Totals made from {} stand for a period without a voucher. The row count must still be 55, as
    // the statement keeps its fixed layout.
    const QList<VatStatement::Row> rows = VatStatement::rows({});
    QCOMPARE(rows.size(), 55);
    int amounts = 0;
    for (const VatStatement::Row& r : rows) {
        // Column 0 is left out because its captions, such as "4 %", start with a digit. In the
        // amount columns, whatever is not "0.00" must be a heading or a blank. at(0) needs at
        // least one character there, which a blank cell has, being one space.
        for (int c = 1; c < 3; ++c) {
            if (r.cells[c] == "0.00")
                ++amounts;
            else
                QVERIFY2(!r.cells[c].at(0).isDigit(), qPrintable(r.cells[c]));
        }
    }
    // Four sections of six amount rows with two amounts, and four payables.
    QCOMPARE(amounts, 4 * 6 * 2 + 4);
}

void TstVatStatement::screenRows_data()
{
    QTest::addColumn<int>("row"); // 1-based, as the statement counts them
    QTest::addColumn<QString>("text");
    QTest::newRow("1 caption") << 1 << "~Purchase*| | ";
    QTest::newRow("2 blank") << 2 << " | | ";
    QTest::newRow("3 heading") << 3 << "VAT %*|Basic Amount*|VAT Amount*";
    QTest::newRow("4 rate 0") << 4 << "0 %|0.00|0.00";
    QTest::newRow("5 rate 4") << 5 << "4 %|1000.00|40.00";
    QTest::newRow("6 rate 12.5") << 6 << "12.5 %|800.00|100.00";
    QTest::newRow("7 other") << 7 << "Other %|0.00|0.00";
    QTest::newRow("8 blank") << 8 << " | | ";
    QTest::newRow("9 CST heading") << 9 << "CST %*|Basic Amount*|CST Amount*";
    QTest::newRow("10 CST 0") << 10 << "0 %|0.00|0.00";
    // The rate cell of this row is empty, not a blank, so the text starts with the separator.
    QTest::newRow("11 CST at every rate") << 11 << "|500.00|10.00";
    QTest::newRow("12 blank") << 12 << " | | ";
    // Each section takes 12 rows, with captions at 1, 13, 25, 37 and 49. A rate keeps its place
    // within the section: 4 % is the caption's row plus 4, so 5, 17 and 29.
    QTest::newRow("13 purchase return") << 13 << "~Purchase Return*| | ";
    QTest::newRow("17 purchase return 4") << 17 << "4 %|100.00|4.00";
    QTest::newRow("25 sales") << 25 << "~Sales*| | ";
    QTest::newRow("29 sales 4") << 29 << "4 %|960.00|38.40";
    QTest::newRow("30 sales 12.5") << 30 << "12.5 %|2000.00|250.00";
    QTest::newRow("37 sales return") << 37 << "~Sales Return*| | ";
    QTest::newRow("43 sales return other") << 43 << "Other %|100.00|5.00";
    // All three cells are bold here, while the captions of the other sections are bold in the
    // first cell only.
    QTest::newRow("49 payable caption") << 49 << "~VAT Payable (Sales - Purchase)*| *| *";
    QTest::newRow("50 blank") << 50 << " | | ";
    QTest::newRow("51 payable heading") << 51 << "VAT %*|Amount*| ";
    QTest::newRow("52 payable 0") << 52 << "0 %|0.00| ";
    // Returns are taken off their own side first: purchases give 40.00 - 4.00 = 36.00, and sales
    // of 38.40 less 36.00 leave 2.40.
    QTest::newRow("53 payable 4") << 53 << "4 %|2.40| ";
    QTest::newRow("54 payable 12.5") << 54 << "12.5 %|125.00| ";
    // The tax of 5.00 on the sales return in row 43 is what turns this payable negative; it is
    // shown with its sign, not cut to zero.
    QTest::newRow("55 payable other, negative") << 55 << "Other|-5.00| ";
}

void TstVatStatement::screenRows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    const QList<VatStatement::Row> rows = VatStatement::rows(vatStatementQuarter());
    // A wrong count ends the test here, before at() is asked for a row that may not exist.
    QCOMPARE(rows.size(), VatStatement::kRowCount);
    QCOMPARE(vatRowText(rows.at(row - 1)), text);
}

void TstVatStatement::textFileByteForByte()
{
    const QByteArray text =
        VatStatementText::write(vatStatementQuarter(), QDate(2023, 4, 1), QDate(2023, 6, 30));
    // Counting the line ends first tells a missing or extra line apart from a difference within a
    // line.
    QCOMPARE(text.count("\r\n"), 63);
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/VatComputation.txt");
}

void TstVatStatement::nameIndent_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blanks");
    QTest::newRow("20") << 20 << 18;
    QTest::newRow("21") << 21 << 17;
    // The expected blanks fit (55 - length) / 2, never below 0, with a half going to the even
    // number: 22 gives 16.5 and so 16, 20 gives 17.5 and so 18, 54 gives 0.5 and so 0.
    QTest::newRow("22, a half to the even") << 22 << 16;
    QTest::newRow("53") << 53 << 1;
    QTest::newRow("54, a half to 0") << 54 << 0;
    QTest::newRow("70") << 70 << 0;
}

void TstVatStatement::nameIndent()
{
    QFETCH(int, length);
    QFETCH(int, blanks);
    g().strCompName = QString(length, u'N');
    // Splitting at "\n" leaves the "\r" on each line, which is why the expected lines end with it.
    const QList<QByteArray> lines =
        VatStatementText::write({}, QDate(2023, 4, 1), QDate(2023, 4, 30)).split('\n');
    QCOMPARE(lines.at(2), QByteArray(blanks, ' ') + "\x0e" + QByteArray(length, 'N') + "\r");
}

void TstVatStatement::emptyAddressPartsAndLongLines()
{
    // Joined by a blank the two parts make 50 + 1 + 40 = 91 characters, 11 more than the line
    // takes, so only 29 of the second part remain.
    g().strCompAdd1 = QString(50, u'a');
    g().strCompAdd2 = QString(40, u'b');
    // The part between the state and the phone is empty in this company; its separators stay,
    // which gives ", . Phone".
    g().strCompPhone = "12345";
    const QList<QByteArray> lines =
        VatStatementText::write({}, QDate(2023, 4, 1), QDate(2023, 4, 30)).split('\n');
    // Cut to its first 80 characters.
    QCOMPARE(lines.at(3), QByteArray(50, 'a') + ' ' + QByteArray(29, 'b') + "\r");
    // "Pune-411001, Maharashtra, . Phone: 12345, " is 42 characters: 19 blanks each side.
    QCOMPARE(lines.at(4),
             QByteArray(19, ' ') + "Pune-411001, Maharashtra, . Phone: 12345, " + QByteArray(19, ' ') + "\r");
}

ZENTAVO_TEST_MAIN(TstVatStatement)
#include "tst_vatstatement.moc"
