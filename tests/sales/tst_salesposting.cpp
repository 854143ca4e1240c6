// The posting lines of a sales voucher from its figures and the accounts found for them: the sales
// amount, a line per charge with an account, the rounding line, the sides of a return, and that
// every voucher balances to the paisa.
#include "SalesPosting.h"
#include "SalesSaveStore.h"
#include "TestMain.h"
#include "VoucherWriter.h"

#include <QTest>

namespace {

// The first figure is the account's key, which appears as the second field of the expected texts.
const SalesPosting::Account kPostSales{2, 6};
const SalesPosting::Account kPostDisc{40, 10};
const SalesPosting::Account kPostTax{41, 8};
const SalesPosting::Account kPostAddOther{42, 12};

// Writes the lines as kind|account|effect|amount, joined by semicolons. The sales line has an
// empty kind, so its text starts with a bar. Effect 1 is a debit and 2 a credit.
QString postingText(const QList<VoucherWriter::PostingLine>& lines)
{
    QStringList out;
    for (const VoucherWriter::PostingLine& l : lines)
        out << QStringLiteral("%1|%2|%3|%4").arg(l.kind).arg(l.actId).arg(l.effect).arg(l.amount, 0, 'f', 2);
    return out.join(u';');
}

} // namespace

class TstSalesPosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void commission_data();
    void commission();
};

// In these rows the sales amount is what is left once the other lines are taken out of the net, so
// a charge moves it only when the charge gets a line of its own.
void TstSalesPosting::lines_data()
{
    QTest::addColumn<SalesPosting::Charges>("charges");
    QTest::addColumn<SalesPosting::Accounts>("accounts");
    QTest::addColumn<bool>("returnSides");
    QTest::addColumn<QString>("expected");

    SalesPosting::Charges rounded;
    rounded.net = 1405.00;
    rounded.round = 0.90;
    rounded.footerDiscount = 150.00;
    rounded.footerTax = 54.00;
    SalesPosting::Accounts both;
    both.discount = kPostDisc;
    both.tax = kPostTax;

    // Sales are 1405.00 - 0.90 + 150.00 - 54.00 = 1500.10. The credits of 1555.00 less the debit
    // of 150.00 equal the party's 1405.00.
    QTest::newRow("rounded bill") << rounded << both << false
                                  << "|2|2|1500.10;17|26|2|0.90;6|40|1|150.00;7|41|2|54.00";
    QTest::newRow("no definition: the net, no rounding line")
        << rounded << SalesPosting::Accounts{} << false << "|2|2|1405.00";
    QTest::newRow("return takes every side the other way")
        << rounded << both << true << "|2|1|1500.10;17|26|1|0.90;6|40|2|150.00;7|41|1|54.00";

    SalesPosting::Accounts taxOnly;
    taxOnly.tax = kPostTax;
    // The discount of 150.00 gets no line, so sales are credited already reduced by it: 1405.00 -
    // 0.90 - 54.00 = 1350.10. One account found is enough for the rounding line to appear.
    QTest::newRow("discount without account stays in sales")
        << rounded << taxOnly << false << "|2|2|1350.10;17|26|2|0.90;7|41|2|54.00";

    SalesPosting::Charges zeroRound = rounded;
    zeroRound.round = 0;
    zeroRound.net = 1404.10;
    QTest::newRow("rounding 0: no rounding line")
        << zeroRound << both << false << "|2|2|1500.10;6|40|1|150.00;7|41|2|54.00";

    SalesPosting::Charges down;
    down.net = 1000.00;
    down.round = -0.10;
    down.lineDiscount = 40.00;
    SalesPosting::Accounts disc;
    disc.discount = kPostDisc;
    // A negative rounding is posted as a positive amount on the other side: 1000.00 + 0.10 + 40.00
    // = 1040.10. A discount given on the lines goes to the same account and kind as one in the
    // footer.
    QTest::newRow("line discount, rounding down")
        << down << disc << false << "|2|2|1040.10;17|26|1|0.10;6|40|1|40.00";
    QTest::newRow("return rounding down") << down << disc << true << "|2|1|1040.10;17|26|2|0.10;6|40|2|40.00";

    SalesPosting::Charges other;
    other.net = 1100.00;
    other.addOther = 100.00;
    SalesPosting::Accounts ao;
    ao.addOther = kPostAddOther;
    QTest::newRow("add-other") << other << ao << false << "|2|2|1000.00;8|42|2|100.00";

    // Figures beyond the paisa still give a voucher that balances to the paisa.
    SalesPosting::Charges fine;
    fine.net = 1000.004;
    fine.round = 0.004;
    fine.footerTax = 54.005;
    fine.lineDiscount = 10.0049;
    // The charges are rounded before sales are worked out: 1000.00 + 10.00 - 54.01 = 955.99. Taken
    // from the raw figures, sales would be 955.9999, posted as 956.00, and the voucher would be a
    // paisa out. The rounding of 0.004 comes to nothing and gets no line.
    QTest::newRow("figures beyond the paisa")
        << fine << both << false << "|2|2|955.99;6|40|1|10.00;7|41|2|54.01";
}

void TstSalesPosting::lines()
{
    QFETCH(SalesPosting::Charges, charges);
    QFETCH(SalesPosting::Accounts, accounts);
    QFETCH(bool, returnSides);
    QFETCH(QString, expected);
    QList<VoucherWriter::PostingLine> lines =
        SalesPosting::postingLines(kPostSales, charges, accounts, returnSides);
    // Kinds sort as text, so 17 comes before 6 and the empty kind of the sales line comes first.
    // No kind occurs twice in a row's lines, so the order is fixed.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.kind < b.kind; });
    QCOMPARE(postingText(lines), expected);

    // The party is not among the posting lines. Its side and the net sit on the voucher itself,
    // and the balance is checked between them and the lines.
    VoucherWriter::AccountsVoucher v;
    v.effect = SalesPosting::partyEffect(returnSides);
    v.amount = charges.net;
    v.lines = lines;
    QCOMPARE(VoucherWriter::imbalancePaise(v), qint64(0));
}

void TstSalesPosting::commission_data()
{
    QTest::addColumn<QList<QStringList>>("lines");
    QTest::addColumn<double>("expected");

    // Builds a grid row of 43 cells, because the factor sits in the last one, cell 42. A factor of
    // 0 means none.
    auto row = [](double rate, double subRate, double qty, double disc, double tax, double factor = 0) {
        QStringList l;
        for (int c = 0; c < 43; ++c)
            l << QString();
        l[10] = QString::number(rate);
        l[11] = QString::number(subRate);
        l[6] = QString::number(qty);
        l[16] = QString::number(disc);
        l[31] = QString::number(tax);
        l[42] = QString::number(factor);
        return l;
    };
    // (100 - 90) x 10 = 100, and (50 - 45) x 4 - 2 + 1 = 19, together 119.
    QTest::newRow("two rows, discount and tax")
        << QList<QStringList>{row(100, 90, 10, 0, 0), row(50, 45, 4, 2, 1)} << 119.0;
    // Only the rate is divided by the factor, not the sub-rate: (120 / 12 - 8) x 5 = 10.
    QTest::newRow("rate factor") << QList<QStringList>{row(120, 8, 5, 0, 0, 12)} << 10.0;
    QTest::newRow("no margin") << QList<QStringList>{row(100, 100, 3, 0, 0)} << 0.0;
    QTest::newRow("no lines") << QList<QStringList>{} << 0.0;
}

void TstSalesPosting::commission()
{
    QFETCH(QList<QStringList>, lines);
    QFETCH(double, expected);
    QCOMPARE(SalesSaveStore::commissionAmount(SalesSave::readLines(lines)), expected);
}

ZENTAVO_TEST_GUILESS_MAIN(TstSalesPosting)
#include "tst_salesposting.moc"
