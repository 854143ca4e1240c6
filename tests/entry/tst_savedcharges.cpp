// A footer's charges into a save record and back: every pair lands in its own field both ways
// (each figure differs, so a swapped pair shows), the round-off comes back, and the net is left to
// the footer that shows the record again.
#include "SavedCharges.h"
#include "TestMain.h"

#include <QTest>

namespace {

// A save record naming the charges as the sales and purchase records do.
struct SavedChargesRecord
{
    double discRate = 0, discVal = 0, sTaxRate = 0, sTaxVal = 0, trptRate = 0, trptVal = 0;
    double aoRate = 0, aoVal = 0, loRate = 0, loVal = 0, round = 0, net = 0;
};

QString savedChargesText(const Documents::ItemFooter& f)
{
    QStringList out;
    for (double v : {f.discRate, f.discValue, f.taxRate, f.taxValue, f.transportRate, f.transportValue,
                     f.addOtherRate, f.addOtherValue, f.lessOtherRate, f.lessOtherValue, f.roundOff, f.net})
        out << QString::number(v);
    return out.join(QLatin1Char('|'));
}

} // namespace

class TstSavedCharges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chargesGoAndComeBack()
    {
        Documents::ItemFooter shown;
        shown.discRate = 1;
        shown.discValue = 2;
        shown.taxRate = 3;
        shown.taxValue = 4;
        shown.transportRate = 5;
        shown.transportValue = 6;
        shown.addOtherRate = 7;
        shown.addOtherValue = 8;
        shown.lessOtherRate = 9;
        shown.lessOtherValue = 10;
        shown.roundOff = -0.25;
        shown.net = 1234.75;
        SavedChargesRecord saved;
        Entry::copySavedCharges(shown, saved);
        QCOMPARE(QStringList({QString::number(saved.discRate), QString::number(saved.discVal),
                              QString::number(saved.sTaxRate), QString::number(saved.sTaxVal),
                              QString::number(saved.trptRate), QString::number(saved.trptVal),
                              QString::number(saved.aoRate), QString::number(saved.aoVal),
                              QString::number(saved.loRate), QString::number(saved.loVal),
                              QString::number(saved.round), QString::number(saved.net)})
                     .join(QLatin1Char('|')),
                 QStringLiteral("1|2|3|4|5|6|7|8|9|10|-0.25|1234.75"));

        Documents::ItemFooter again;
        again.net = 99;
        Entry::takeSavedCharges(saved, again);
        QCOMPARE(savedChargesText(again), QStringLiteral("1|2|3|4|5|6|7|8|9|10|-0.25|99"));
    }
};

ZENTAVO_TEST_MAIN(TstSavedCharges)
#include "tst_savedcharges.moc"
