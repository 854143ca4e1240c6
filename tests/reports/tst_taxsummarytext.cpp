// The standard tax summary's text print: the fixture's sales of April and May byte for byte (the
// 20-character company name behind 18 blanks, the printed columns of a full choice), and a page
// that ends after its 55th bill line with " P.T.O. " and the next page's 12 heading lines.
#include "Globals.h"
#include "GoldenFile.h"
#include "TaxSummary.h"
#include "TaxSummaryFixture.h"
#include "TaxSummaryText.h"
#include "TestMain.h"

#include <QTest>

class TstTaxSummaryText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void salesOfTwoMonths();
    void pageEnd();
};

void TstTaxSummaryText::salesOfTwoMonths()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    const QDate from(2023, 4, 1);
    const QDate to(2023, 5, 31);
    const TaxSummary::Summary s =
        TaxSummary::build(f.year, f.masters, {from, to, 1, 2, TaxSummary::SalesAll});
    const QByteArray text =
        TaxSummaryText::write(s, TaxSummary::allColumns(), TaxSummary::SalesAll, from, to);
    QVERIFY(text.split('\n').at(2).startsWith(QByteArray(QByteArray(18, ' ') + "\x0eVelmora Traders Pune")));
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/TaxSummary.txt");
}

void TstTaxSummaryText::pageEnd()
{
    TaxSummaryFixture::setCompany();
    TaxSummary::Summary s;
    for (int i = 1; i <= 56; ++i) {
        TaxSummary::Bill b;
        b.date = QDate(2023, 4, 1);
        b.docNo = QStringLiteral("S/%1").arg(i);
        TaxSummary::figure(b.figures, TaxSummary::ColNetAmt) = i;
        s.bills << b;
    }
    TaxSummary::figure(s.totals, TaxSummary::ColNetAmt) = 1596;
    TaxSummary::Flags flags{};
    flags[TaxSummary::ColBillNo] = flags[TaxSummary::ColNetAmt] = true;
    const QStringList lines =
        QString::fromLatin1(
            TaxSummaryText::write(s, flags, TaxSummary::SalesAll, QDate(2023, 4, 1), QDate(2023, 4, 30)))
            .split(QStringLiteral("\r\n"));
    // 12 heading lines, bills 1 to 55, the page end, 12 heading lines, bill 56, the totals, "".
    QCOMPARE(lines.size(), 12 + 55 + 1 + 12 + 1 + 3 + 1);
    QCOMPARE(lines.at(66), QString(QChar(15)) + "S/55              55.00");
    QCOMPARE(lines.at(67), QString(QChar(18)) + QString(60, '-') + " P.T.O. " + QString(12, '-'));
    QCOMPARE(lines.at(75), "From:01-04-2023  To:30-04-2023" + QString(30, ' ') + " Page No:- 2");
    QCOMPARE(lines.at(80), QString(QChar(15)) + "S/56              56.00");
    QCOMPARE(lines.at(82), QString(QChar(15)) + "                1596.00");
}

ZENTAVO_TEST_MAIN(TstTaxSummaryText)
#include "tst_taxsummarytext.moc"
