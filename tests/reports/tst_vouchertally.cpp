// The voucher totals check: the net of a voucher's lines against its amount, compared to the
// paisa, and the total line.
#include "Globals.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TrialFixture.h"
#include "VoucherTally.h"
#include "db/Query.h"

#include <QTest>

using VoucherTallyLine = VoucherTally::Line;

class TstVoucherTally : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void oneVoucher_data();
    void oneVoucher();
    void totalLineOfTheYear();
    void totalOfAmountsBeyondThePaisa();
    void emptyYear();
};

void TstVoucherTally::oneVoucher_data()
{
    // Effect "1" is debit and "2" is credit, for the header and the lines alike. The net adds the
    // lines on the side opposite the header and takes off those on its own side.
    QTest::addColumn<QString>("effect");
    QTest::addColumn<double>("docAmt");
    QTest::addColumn<QString>("lines"); // "effect:amount,..."
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("diff");
    QTest::newRow("sale: header debit, lines credit") << "1" << 1180.0 << "2:1000,2:180"
                                                      << "1180.00"
                                                      << " "
                                                      << " ";
    // The header is debit, so the credit line counts as 600 and the debit line as -100, which
    // gives 500.00.
    QTest::newRow("a line on the header's side lowers the net") << "1" << 500.0 << "2:600,1:100"
                                                                << "500.00"
                                                                << " "
                                                                << " ";
    QTest::newRow("a credit header") << "2" << 1500.0 << "1:1500"
                                     << "1500.00"
                                     << " "
                                     << " ";
    // The difference is the net less the voucher's amount: 99.99 - 100.00 = -0.01. Lines that fall
    // short give a minus, lines that go over a plus.
    QTest::newRow("lines a paisa short") << "1" << 100.0 << "2:99.99"
                                         << "99.99"
                                         << "Amount not matching"
                                         << "-0.01";
    QTest::newRow("lines a paisa over") << "1" << 100.0 << "2:60,2:40.01"
                                        << "100.01"
                                        << "Amount not matching"
                                        << "0.01";
    // A voucher without lines is still listed, with a net of zero, so its whole amount is the
    // difference.
    QTest::newRow("no lines") << "1" << 250.0 << ""
                              << "0.00"
                              << "Amount not matching"
                              << "-250.00";
    // Zero against zero matches. A matching voucher shows a blank as its difference, not "0.00".
    QTest::newRow("no lines and no amount") << "1" << 0.0 << ""
                                            << "0.00"
                                            << " "
                                            << " ";
    // 0.1 + 0.2 is not 0.3 in binary; to the paisa it is.
    QTest::newRow("sums that differ below the paisa") << "1" << 0.3 << "2:0.1,2:0.2"
                                                      << "0.30"
                                                      << " "
                                                      << " ";
}

void TstVoucherTally::oneVoucher()
{
    QFETCH(QString, effect);
    QFETCH(double, docAmt);
    QFETCH(QString, lines);
    QFETCH(QString, net);
    QFETCH(QString, remark);
    QFETCH(QString, diff);
    TestDb t;
    TrialFixture fx(t);
    // The fixture's own vouchers are removed, so the result holds just the voucher built here and
    // the total line.
    db::exec(fx.files.year, "delete from File1");
    db::exec(fx.files.year, "delete from File2");
    // The values given here come back in the checks below: prefix and number as "J/4", the id as
    // "5", and account 10 as "Ramesh Traders".
    TestData::Posting journal =
        TestData::Posting(64, "J/", 4, "2023-08-01").id(5).account(10, 0, effect, docAmt);
    // SkipEmptyParts makes the empty text of "no lines" give no line at all, rather than one
    // without effect and amount. "2:99.99" splits at the colon into effect "2" and amount 99.99.
    for (const QString& l : lines.split(u',', Qt::SkipEmptyParts))
        journal.line(20, 0, l.section(u':', 0, 0), l.section(u':', 1).toDouble());
    TestData::Year(fx.files.year).posting(journal);
    const QList<VoucherTallyLine> result = VoucherTally::check(fx.files.year, fx.files.masters, 1, 2);
    // The size is checked before result[0] and result[1] are read.
    QCOMPARE(result.size(), 2);
    const VoucherTallyLine& v = result[0];
    QCOMPARE(v.texts[VoucherTally::ColDate], QString("01/08/2023"));
    QCOMPARE(v.texts[VoucherTally::ColDocNo], QString("J/4"));
    QCOMPARE(v.texts[VoucherTally::ColParticulars], QString("Ramesh Traders"));
    QCOMPARE(v.texts[VoucherTally::ColFile1], QString::number(docAmt, 'f', 2));
    QCOMPARE(v.texts[VoucherTally::ColFile2], net);
    QCOMPARE(v.texts[VoucherTally::ColRemark], remark);
    QCOMPARE(v.texts[VoucherTally::ColTrnId], QString("5"));
    QCOMPARE(v.texts[VoucherTally::ColDiff], diff);
    // Mark and remark go together: a voucher is marked exactly when its remark is not the single
    // blank.
    QCOMPARE(v.marked, remark != " ");
    // The total line follows the one voucher.
    QCOMPARE(result[1].marked, v.marked);
    QCOMPARE(result[1].texts[VoucherTally::ColFile2], net);
}

void TstVoucherTally::totalLineOfTheYear()
{
    TestDb t;
    TrialFixture fx(t);
    const QList<VoucherTallyLine> result = VoucherTally::check(fx.files.year, fx.files.masters, 1, 2);
    // Six vouchers of the year in date order (the other year's is not read), then the total.
    QCOMPARE(result.size(), 7);
    QStringList docs;
    // The total line is left out here, having no document number of its own.
    for (const VoucherTallyLine& l : result.mid(0, 6)) {
        docs << l.texts[VoucherTally::ColDocNo];
        QVERIFY(!l.marked);
    }
    // Sorting by number would put the three R documents side by side with S/3 apart from them only
    // by prefix; the expected order follows the dates, with S/3 after R/3.
    QCOMPARE(docs, (QStringList{"S/1", "S/2", "R/1", "R/2", "R/3", "S/3"}));
    const VoucherTallyLine& total = result.last();
    QVERIFY(total.total);
    QVERIFY(!total.marked);
    // Unlike a matching voucher, the total line shows its difference as "0.00". Its unused columns
    // hold one blank, and "Total " keeps its trailing blank.
    QCOMPARE(total.texts, (QStringList{" ", " ", " ", "Total ", "22050.00", "22050.00", " ", " ", "0.00"}));
}

void TstVoucherTally::totalOfAmountsBeyondThePaisa()
{
    TestDb t;
    TrialFixture fx(t);
    db::exec(fx.files.year, "delete from File1");
    db::exec(fx.files.year, "delete from File2");
    // Three vouchers of 10.125 whose lines match them: the total matches too, as every voucher
    // does, although 30.375 and the shown 30.38 differ.
    for (int i = 1; i <= 3; ++i) {
        // Each voucher gets its own id and number; the line on account 20 is credit against the
        // debit header, so every net equals its amount.
        TestData::Year(fx.files.year)
            .posting(TestData::Posting(64, "J/", i, "2023-08-01")
                         .id(i)
                         .account(10, 0, "1", 10.125)
                         .line(20, 0, "2", 10.125));
    }
    const QList<VoucherTallyLine> result = VoucherTally::check(fx.files.year, fx.files.masters, 1, 2);
    QCOMPARE(result.size(), 4);
    for (const VoucherTallyLine& l : result)
        QVERIFY(!l.marked);
    // Each amount counts as shown, to the paisa: 10.125 becomes 10.13, and three of them make
    // 30.39. Adding first and rounding the sum 30.375 once would give 30.38.
    QCOMPARE(result.last().texts[VoucherTally::ColFile1], QString("30.39"));
    QCOMPARE(result.last().texts[VoucherTally::ColFile2], QString("30.39"));
    QCOMPARE(result.last().texts[VoucherTally::ColRemark], QString(" "));
}

void TstVoucherTally::emptyYear()
{
    TestDb t;
    TrialFixture fx(t);
    // The fixture's vouchers stay in the file; the last argument, 9 instead of 2, selects a year
    // that has none.
    const QList<VoucherTallyLine> result = VoucherTally::check(fx.files.year, fx.files.masters, 1, 9);
    // The total line comes even without a voucher, with zeros, so a caller can count on a last
    // line.
    QCOMPARE(result.size(), 1);
    QCOMPARE(result[0].texts, (QStringList{" ", " ", " ", "Total ", "0.00", "0.00", " ", " ", "0.00"}));
}

ZENTAVO_TEST_GUILESS_MAIN(TstVoucherTally)
#include "tst_vouchertally.moc"
