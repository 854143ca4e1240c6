// The excise purchase's footer: the five charges typed as rates or values, the sub-total and the
// net; a rate typed as "12/5"; a derived rate over a base of 0 left as it was. And the voucher
// those figures post: the party's net against the purchase line and each charge's own line.
#include "AccountsPosting.h"
#include "ExciseFooter.h"
#include "LeadingNumber.h"
#include "TestMain.h"

#include <QTest>

namespace {

using ExciseFooter::Figures;

QString exciseFooterText(const Figures& f)
{
    QStringList parts;
    for (int c = 0; c < ExciseFooter::kCharges; ++c)
        parts << QString::number(f.rates[c], 'f', 2) + QLatin1Char('/') +
                     QString::number(f.values[c], 'f', 2);
    parts << QString::number(f.subTotal, 'f', 2) << QString::number(f.net, 'f', 2);
    return parts.join(QLatin1Char(' '));
}

// Gross 1000 with Disc1 10, Disc2 5, VAT 4, surcharge 10 and TOT 1, worked out from the lines.
Figures exciseFooterStart()
{
    Figures f;
    f.gross = 1000;
    const double rates[] = {10, 5, 4, 10, 1};
    for (int c = 0; c < ExciseFooter::kCharges; ++c)
        f.rates[c] = rates[c];
    ExciseFooter::calculate(f, -1);
    return f;
}

} // namespace

class TstExciseFooter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines()
    {
        // The line's own two discounts come off the gross: it takes the line's total (450.00)
        // with its duty and cess.
        Documents::ItemLine a;
        a.amount = 500;
        a.discValue = 30;
        a.disc2Val = 20;
        a.totAmount = 450;
        a.exciseVal = 40;
        a.ecVal = 0.8;
        Documents::ItemLine b;
        b.amount = 100.25;
        b.totAmount = 100.25;
        Figures f;
        ExciseFooter::sumLines({a, b}, f);
        QCOMPARE(f.gross, 591.05);
        QCOMPARE(f.exciseTotal, 40.0);
    }

    void typed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("figures");
        QTest::newRow("the lines changed")
            << -1 << ""
            << "10.00/100.00 5.00/45.00 4.00/34.20 10.00/3.42 1.00/8.55 855.00 901.17";
        QTest::newRow("Disc1 value 50")
            << 1 << "50"
            << "5.00/50.00 5.00/47.50 4.00/36.10 10.00/3.61 1.00/9.03 902.50 951.24";
        QTest::newRow("Disc2 value 90 on what Disc1 leaves")
            << 3 << "90"
            << "10.00/100.00 10.00/90.00 4.00/32.40 10.00/3.24 1.00/8.10 810.00 853.74";
        QTest::newRow("VAT rate: VAT and surcharge follow, TOT stays")
            << 4 << "12/5"
            << "10.00/100.00 5.00/45.00 12.00/102.60 10.00/10.26 1.00/8.55 855.00 976.41";
        QTest::newRow("VAT value gives its rate")
            << 5 << "85.5"
            << "10.00/100.00 5.00/45.00 10.00/85.50 10.00/8.55 1.00/8.55 855.00 957.60";
        QTest::newRow("surcharge value gives its rate")
            << 7 << "6.84"
            << "10.00/100.00 5.00/45.00 4.00/34.20 20.00/6.84 1.00/8.55 855.00 904.59";
        QTest::newRow("TOT value gives its rate")
            << 9 << "17.10"
            << "10.00/100.00 5.00/45.00 4.00/34.20 10.00/3.42 2.00/17.10 855.00 909.72";
    }

    void typed()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, figures);
        Figures f = exciseFooterStart();
        if (code >= 0) {
            const double v = NumberText::leadingNumber(text);
            // The array chosen first, then indexed: GCC 12's division and overflow checks
            // (-fsanitize=undefined) index a conditional of two arrays as if the index were 0.
            double* figures = code % 2 == 0 ? f.rates : f.values;
            figures[code / 2] = v;
        }
        ExciseFooter::calculate(f, code);
        QCOMPARE(exciseFooterText(f), figures);
    }

    // A value typed over a base of 0 keeps the rate as it was.
    void zeroBase_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("figures");
        QTest::newRow("Disc2 value while Disc1 takes the gross")
            << 3 << "100.00/1000.00 5.00/20.00 4.00/-0.80 10.00/-0.08 1.00/-0.20 -20.00 -21.08";
        QTest::newRow("surcharge value on no VAT")
            << 7 << "100.00/1000.00 5.00/0.00 4.00/0.00 10.00/20.00 1.00/0.00 0.00 20.00";
    }

    void zeroBase()
    {
        QFETCH(int, code);
        QFETCH(QString, figures);
        Figures f = exciseFooterStart();
        f.rates[ExciseFooter::Disc1] = 100;
        ExciseFooter::calculate(f, 0);
        f.values[code / 2] = 20;
        ExciseFooter::calculate(f, code);
        QCOMPARE(exciseFooterText(f), figures);
    }

    void emptyGrid()
    {
        Figures f;
        f.rates[ExciseFooter::Vat] = 4;
        f.values[ExciseFooter::Disc1] = 50;
        ExciseFooter::calculate(f, 1);
        QCOMPARE(exciseFooterText(f),
                 QStringLiteral("0.00/50.00 0.00/0.00 4.00/0.00 0.00/0.00 0.00/0.00 -50.00 -50.00"));
    }

    // The voucher of that footer: which account takes what, and the sides always balance.
    void posting_data()
    {
        QTest::addColumn<bool>("discount");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<bool>("surcharge");
        QTest::addColumn<bool>("tot");
        QTest::addColumn<QString>("lines");
        QTest::newRow("all four accounts")
            << true << true << true << true
            << "/3/1/1000.00 6/60/2/145.00 7/70/1/34.20 10/80/1/3.42 11/90/1/8.55";
        QTest::newRow("a VAT account only") << false << true << false << false << "/3/1/866.97 7/70/1/34.20";
        QTest::newRow("no definition") << false << false << false << false << "/3/1/901.17";
    }

    void posting()
    {
        QFETCH(bool, discount);
        QFETCH(bool, vat);
        QFETCH(bool, surcharge);
        QFETCH(bool, tot);
        QFETCH(QString, lines);
        const Figures f = exciseFooterStart();
        Entry::Charges c;
        c.net = f.net;
        c.footerDiscount = f.values[ExciseFooter::Disc1] + f.values[ExciseFooter::Disc2];
        c.footerTax = f.values[ExciseFooter::Vat];
        c.surcharge = f.values[ExciseFooter::Surcharge];
        c.tot = f.values[ExciseFooter::Tot];
        Entry::Accounts a;
        if (discount)
            a.discount = {60, 6};
        if (vat)
            a.tax = {70, 7};
        if (surcharge)
            a.surcharge = {80, 8};
        if (tot)
            a.tot = {90, 9};
        const QList<VoucherWriter::PostingLine> posted =
            Entry::postingLines({3, 7}, c, a, Entry::Side::Purchase);
        QStringList text;
        double debit = 0;
        double credit = 0;
        for (const VoucherWriter::PostingLine& l : posted) {
            text << l.kind + QLatin1Char('/') + QString::number(l.actId) + QLatin1Char('/') + l.effect +
                        QLatin1Char('/') + QString::number(l.amount, 'f', 2);
            (l.effect == VoucherWriter::kDebit ? debit : credit) += l.amount;
        }
        QCOMPARE(text.join(QLatin1Char(' ')), lines);
        // The party is credited with the net.
        QCOMPARE(QString::number(debit - credit, 'f', 2), QStringLiteral("901.17"));
    }
};

ZENTAVO_TEST_MAIN(TstExciseFooter)
#include "tst_excisefooter.moc"
