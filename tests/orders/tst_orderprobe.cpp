// Figures no operator should be able to store, handed to the order's save as the grid would hold
// them: each is refused with a message saying what is wrong, and nothing is written.
#include "ChallanFixture.h"
#include "OrderStore.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

// Each data row names one figure and the text to put in it. The test builds a sales order of one
// line that is good otherwise, spoils that figure, saves it and expects the row's exact refusal
// with both order tables still empty.
class TstOrderProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badFigures_data();
    void badFigures();
};

void TstOrderProbe::badFigures_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    const QString huge =
        QStringLiteral("A figure of line 1 (1e+308) is outside what this program can keep: amounts, "
                       "rates and quantities may be at most 999999999999.99. Please correct it; "
                       "nothing was saved.");
    // Ten thousand nines are beyond the range of a double, so there is no finite number to print
    // and the message says "too large" in its place.
    QString endless = huge;
    endless.replace(QStringLiteral("1e+308"), QStringLiteral("too large"));
    const QString grossZero = QStringLiteral("The gross value of voucher is zero.");
    const QString netZero = QStringLiteral("The net value is zero.");
    QTest::newRow("quantity 1e308") << "qty"
                                    << "1e308" << huge;
    QTest::newRow("quantity of 10,000 digits") << "qty" << QString(10000, u'9') << endless;
    QTest::newRow("rate 1e308") << "rate"
                                << "1e308" << huge;
    QTest::newRow("rate of 10,000 digits") << "rate" << QString(10000, u'9') << endless;
    // A nan compares false with every number, so a plain "is it 0 or less" test would let it
    // through. It and inf are expected to get the same message as a zero.
    QTest::newRow("gross nan") << "gross"
                               << "nan" << grossZero;
    QTest::newRow("gross inf") << "gross"
                               << "inf" << grossZero;
    QTest::newRow("gross negative") << "gross"
                                    << "-5" << grossZero;
    QTest::newRow("net nan") << "net"
                             << "nan" << netZero;
    QTest::newRow("net inf") << "net"
                             << "inf" << netZero;
    QTest::newRow("net negative") << "net"
                                  << "-5" << netZero;
    QTest::newRow("prefix of 10,000 characters")
        << "prefix" << QString(10000, u'S') << QStringLiteral("The prefix may be at most 20 characters.");
}

void TstOrderProbe::badFigures()
{
    QFETCH(QString, what);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    TestDb t;
    const ChallanFixture::Files f = ChallanFixture::make(t);
    const int so = Orders::kSalesOrder;
    OrderStore::Order o = ChallanFixture::challan(so, "S", 1, ChallanFixture::threeLines().mid(0, 1));
    // Party and gross are filled in first, because the save must find nothing else to refuse than
    // the figure spoiled below.
    o.partyId = ChallanFixture::kCustomer;
    o.gross = o.net;
    const Orders::FigureColumns& at = Orders::variant(so)->at;
    // The figures go in as text at the form's own column positions. The last branch takes whatever
    // is not named before it, so a misspelt name in the data would spoil the net value.
    if (what == "qty")
        o.lines[0][at.qty] = text;
    else if (what == "rate")
        o.lines[0][at.rate] = text;
    else if (what == "gross")
        o.gross = text;
    else if (what == "prefix")
        o.identity.prefix = text;
    else
        o.net = text;
    Entry::Context c = ChallanFixture::context();
    c.userId = -1;
    const Entry::SaveResult r = OrderStore::save(f.connections(), c, Orders::documentKind(so), o);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(r.refusal.text, refusal);
    QCOMPARE(db::scalar(f.year, "select count(*) from SPOrd").toInt(), 0);
    QCOMPARE(db::scalar(f.year, "select count(*) from SPOrdDet").toInt(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstOrderProbe)
#include "tst_orderprobe.moc"
