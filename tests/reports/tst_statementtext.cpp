// The final statements' text prints: PNL.txt and BS.txt byte for byte on the fixture, the name
// line's indent, a gross loss, an empty run.
#include "Globals.h"
#include "LedgerFixture.h"
#include "StatementBuild.h"
#include "StatementFixture.h"
#include "StatementText.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"

#include <QFile>
#include <QTest>

namespace {

// Latin-1 turns every byte into one character, so the printer's control codes survive for
// comparison. Only the piece after the last line break is dropped, which makes empty input give an
// empty list.
QStringList statementTextLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Gives an empty array when the fixture cannot be opened, so a missing fixture shows up as a
// failed comparison with the printed text.
QByteArray statementTextFixture(const char* name)
{
    QFile f(TestPaths::source(QStringLiteral("tests/reports/fixtures/") + QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page selection stays at its defaults, which prints the whole statement.
StatementText::Options statementTextOptions(StatementText::Kind kind)
{
    StatementText::Options o;
    o.kind = kind;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    return o;
}

} // namespace

class TstStatementText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and data row, so the company name that nameIndent()
    // overwrites does not reach the next one.
    void init()
    {
        resetGlobals();
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
        LedgerFixture::setCompany();
    }
    void profitAndLossFile();
    void balanceSheetFile();
    void nameIndent_data();
    void nameIndent();
    void grossLossBlock();
    void emptyRunAndSelectedPages();
};

void TstStatementText::profitAndLossFile()
{
    TestDb t;
    StatementFixture fx(t);
    const QByteArray text = StatementText::write(
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false),
        statementTextOptions(StatementText::Kind::ProfitAndLoss));
    // The lists are compared first because a mismatch there names the first differing line. The
    // byte comparison then covers what splitting hides, such as text after the last line break.
    const QByteArray want = statementTextFixture("PNL.txt");
    QCOMPARE(statementTextLines(text), statementTextLines(want));
    QCOMPARE(text, want);
}

void TstStatementText::balanceSheetFile()
{
    TestDb t;
    StatementFixture fx(t);
    const QByteArray text = StatementText::write(
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false).rows,
        statementTextOptions(StatementText::Kind::BalanceSheet));
    const QByteArray want = statementTextFixture("BS.txt");
    QCOMPARE(statementTextLines(text), statementTextLines(want));
    QCOMPARE(text, want);
}

void TstStatementText::nameIndent_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("indent");
    // Five characters fewer move the name three columns to the right. At 64 characters the indent
    // reaches 0, and it stays there for 80 instead of going negative.
    QTest::newRow("20 characters") << 20 << 27;
    QTest::newRow("15 characters") << 15 << 30;
    QTest::newRow("64 characters") << 64 << 0;
    QTest::newRow("80 characters") << 80 << 0;
}

void TstStatementText::nameIndent()
{
    QFETCH(int, length);
    QFETCH(int, indent);
    QCOMPARE(StatementText::nameIndent(QString(length, u'V')), indent);
    // The second half checks the printed line against the same indent. One row is needed, since a
    // run without rows prints nothing, not even the name.
    g().strCompName = QString(length, u'V');
    StatementBuild::Row r;
    r.srNo = 1;
    r.left = StatementBuild::Side{QStringLiteral("Opening stock"), 10.0, 0, 0};
    const QStringList lines = statementTextLines(
        StatementText::write({r}, statementTextOptions(StatementText::Kind::ProfitAndLoss)));
    // The indent stands before codes 14 and 15, so its spaces are printed in the mode set by the
    // leading 18, not in the mode of the name.
    QCOMPARE(lines.at(1),
             QChar(18) + QString(indent, u' ') + QChar(14) + QChar(15) + QString(length, u'V') + QChar(18));
}

void TstStatementText::grossLossBlock()
{
    TestDb t;
    StatementFixture fx(t);
    // Without stock, purchases of 9000 and freight of 200 against sales of 8000: a gross loss of
    // 1200, first on the right, then carried to the left.
    TestData::Masters(fx.files.masters).account(4, "Import", 7);
    // Adds 4000 to the fixture's purchases of 5000. Both sides then total 9200: 9000 + 200 on the
    // left, 8000 + 1200 on the right.
    fx.voucher(6, "2023-09-01", 4, "2", 4000);
    const QStringList lines = statementTextLines(StatementText::write(
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 0, 0, false),
        statementTextOptions(StatementText::Kind::ProfitAndLoss)));
    // Each side is a name column of 50 and an amount column of 15, with two spaces before each
    // side. The 52 spaces between the dashes are that gap plus the right-hand name column.
    const QString rule = QChar(15) + QStringLiteral("  ") + QString(50, u' ') + QString(15, u'-') +
                         QString(52, u' ') + QString(15, u'-');
    // The 67 spaces before the right-hand name are 50 + 15 + 2, an empty left side and the gap.
    // The separating line is two spaces without the leading control code.
    QCOMPARE(lines.mid(11, 6), (QStringList{QChar(15) + QStringLiteral("  ") + QString(67, u' ') +
                                                "Gross Loss" + QString(40, u' ') + "     1200.00   ",
                                            rule,
                                            QChar(15) + QStringLiteral("  ") + QString(50, u' ') +
                                                "     9200.00   " + QString(52, u' ') + "     9200.00   ",
                                            rule, "  ",
                                            QChar(15) + QStringLiteral("  Gross Loss") + QString(40, u' ') +
                                                "     1200.00   "}));
}

void TstStatementText::emptyRunAndSelectedPages()
{
    QVERIFY(StatementText::write({}, statementTextOptions(StatementText::Kind::ProfitAndLoss)).isEmpty());
    // Eighty rows: the print from page 2 starts with that page's heading.
    QList<StatementBuild::Row> rows;
    for (int i = 1; i <= 80; ++i) {
        StatementBuild::Row r;
        r.srNo = i;
        r.left = StatementBuild::Side{QStringLiteral("Group %1").arg(i), 10.0, i, 0};
        rows << r;
    }
    StatementText::Options o = statementTextOptions(StatementText::Kind::BalanceSheet);
    // The full print is taken before the page selection is set, as the reference for the partial
    // one.
    const QStringList whole = statementTextLines(StatementText::write(rows, o));
    o.selectedPages = true;
    o.fromPage = 2;
    const QStringList from2 = statementTextLines(StatementText::write(rows, o));
    // The page opens with the bare control code 18, and its title follows three lines later. A
    // balance sheet title shows only the To date.
    QCOMPARE(from2.first(), QString(QChar(18)));
    QCOMPARE(from2.at(3), QString(QChar(14)) + QChar(15) + "  Balance Sheet As on Date :31/03/2024");
    // Page 2 must be exactly the tail of the full print, so skipping page 1 may not change page
    // numbers, row positions or totals.
    QCOMPARE(from2, whole.mid(whole.size() - from2.size()));
    QCOMPARE(from2.filter("Page No : ").size(), 1);
}

// This main needs no widgets, as only text is produced. The moc include below it is required
// because the Q_OBJECT class is defined in this source file.
ZENTAVO_TEST_GUILESS_MAIN(TstStatementText)
#include "tst_statementtext.moc"
