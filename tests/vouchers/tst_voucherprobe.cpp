// Figures and texts no box lets an operator type, handed to the receipt's save as a caller might:
// each is refused with a message saying what is wrong, and nothing is written.
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "db/Query.h"

#include <QTest>
#include <limits>

using namespace VoucherFixture;

// The save is called directly, since the boxes of the window would not let these values through.
class TstVoucherProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badInputRefused_data();
    void badInputRefused();
};

void TstVoucherProbe::badInputRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("refusal");
    // The common end of the message for figures beyond the limit; the start names the line and
    // shows the figure.
    const QString tail =
        QStringLiteral(" is outside what this program can keep: amounts, rates and quantities "
                       "may be at most 999999999999.99. Please correct it; nothing was saved.");
    // Not a number compares false with any limit, so a plain range check would let it pass; it has
    // its own message.
    QTest::newRow("amount nan")
        << "amount" << std::numeric_limits<double>::quiet_NaN()
        << "A figure of line 1 is not a number. Please correct it; nothing was saved.";
    QTest::newRow("amount inf") << "amount" << std::numeric_limits<double>::infinity()
                                << "A figure of line 1 (too large)" + tail;
    // A finite value far above the limit, shown in the message as it is. Infinity is described as
    // "too large" instead.
    QTest::newRow("amount 1e308") << "amount" << 1e308 << "A figure of line 1 (1e+308)" + tail;
    // -10 is within the size limit and meets the receipt's ordinary amount check.
    QTest::newRow("amount negative") << "amount" << -10.0 << "Credit Amount should not be zero.";
    // The amount is a valid 10, so only the prefix can be the cause.
    QTest::newRow("prefix of 10,000 characters")
        << "prefix" << 10.0 << "The prefix may be at most 20 characters.";
}

void TstVoucherProbe::badInputRefused()
{
    QFETCH(QString, field);
    QFETCH(double, amount);
    QFETCH(QString, refusal);
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(kCashBox, {{kInterest, amount}});
    if (field == "prefix")
        v.prefix = QString(10000, u'R');
    // Nothing loaded and no settle step: this is a new voucher, so any row found below would come
    // from this call.
    const Vouchers::SaveResult r = Vouchers::save(f.connections(), context(), Vouchers::receipt(), v, {}, {});
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Refused));
    QCOMPARE(r.refusal.text, refusal);
    // Header and lines are counted separately, so a half-written voucher would show as well.
    QCOMPARE(db::scalar(f.year, "select count(*) from File1").toInt(), 0);
    QCOMPARE(db::scalar(f.year, "select count(*) from File2").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstVoucherProbe)
#include "tst_voucherprobe.moc"
