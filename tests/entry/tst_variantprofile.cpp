// A profile's footer: the charges in order, each on the gross or on what the charges before it
// left, taken off or added; a value typed keeps its figure and gives its rate; a document shown
// again keeps its stored figures; the net rounded by the company's rule; and the charges as the
// posting takes them, the lines' discounts and taxes only for a form that posts them.
#include "TestMain.h"
#include "VariantProfile.h"

#include <QTest>

namespace {

Entry::Profile variantProfileFooter(bool running, bool fromLines)
{
    Entry::Profile p;
    p.footer = {{Entry::ChargeKind::Discount, QStringLiteral("Discount"), Entry::ChargeBase::Gross, -1},
                {Entry::ChargeKind::Tax, QStringLiteral("Tax"),
                 running ? Entry::ChargeBase::Running : Entry::ChargeBase::Gross, +1},
                {Entry::ChargeKind::LessOther, QStringLiteral("Less"), Entry::ChargeBase::Running, -1}};
    p.posting.chargesFromLines = fromLines;
    return p;
}

Documents::ItemLine variantProfileLine(double total, double disc, double tax)
{
    Documents::ItemLine l;
    l.totAmount = total;
    l.discValue = disc;
    l.taxVal = tax;
    return l;
}

} // namespace

class TstVariantProfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void footer_data();
    void footer();
};

void TstVariantProfile::footer_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("fromLines");
    QTest::addColumn<bool>("roundNet");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("expected"); // gross; rate/value of each charge; round; net; posted charges

    // Lines 1,000.00 (discount 50, tax 12.50) and 234.50: gross 1,234.50; rates 10, 5, 2.
    QTest::newRow("each on the gross") << false << false << false << -1 << false
                                       << "1234.5 10/123.45 5/61.73 2/23.46 0 1149.32 d123.45 t61.73 l23.46";
    QTest::newRow("tax on what the discount left")
        << true << false << false << -1 << false
        << "1234.5 10/123.45 5/55.55 2/23.33 0 1143.27 d123.45 t55.55 l23.33";
    QTest::newRow("a tax value typed gives its rate")
        << true << false << false << 1 << false
        << "1234.5 10/123.45 3.6/40 2/23.02 0 1128.03 d123.45 t40 l23.02";
    QTest::newRow("rounded to the rupee")
        << true << false << true << -1 << false
        << "1234.5 10/123.45 5/55.55 2/23.33 -0.27 1143 d123.45 t55.55 l23.33";
    QTest::newRow("a document shown keeps its figures")
        << true << false << false << -1 << true << "1234.5 10/100 5/50 2/20 0 1164.5 d100 t50 l20";
    QTest::newRow("the lines' discounts and taxes posted")
        << true << true << false << -1 << false
        << "1234.5 10/123.45 5/55.55 2/23.33 0 1143.27 d173.45 t68.05 l23.33";
}

void TstVariantProfile::footer()
{
    QFETCH(bool, running);
    QFETCH(bool, fromLines);
    QFETCH(bool, roundNet);
    QFETCH(int, typed);
    QFETCH(bool, held);
    QFETCH(QString, expected);

    Entry::Profile p = variantProfileFooter(running, fromLines);
    p.roundNet = roundNet;
    Entry::ProfileFooter f;
    f.rates = {10, 5, 2};
    f.values = held ? QList<double>{100, 50, 20} : QList<double>{0, 40, 0};
    f.typed = typed;
    f.held = held;
    Entry::calcFooter(p, {variantProfileLine(1000, 50, 12.5), variantProfileLine(234.5, 0, 0)}, f,
                      [](double net) { return double(qRound64(net)); });
    const Entry::Charges c = Entry::charges(p, f);
    QStringList shown{QString::number(f.gross)};
    for (int i = 0; i < 3; ++i)
        shown << QString::number(f.rates[i]) + u'/' + QString::number(f.values[i]);
    shown << QString::number(f.round) << QString::number(f.net) << u'd' + QString::number(c.discount())
          << u't' + QString::number(c.tax()) << u'l' + QString::number(c.lessOther);
    QCOMPARE(shown.join(u' '), expected);
}

ZENTAVO_TEST_GUILESS_MAIN(TstVariantProfile)
#include "tst_variantprofile.moc"
