// The line calculation without a window: what entering each figure does to the line, the cascade
// that finishes a line, and the batch and stock checks of an issue. Lines and options are written
// as "name=value" figures (LineFigures.h).
#include "LineCalc.h"
#include "LineFigures.h"
#include "TestMain.h"

#include <QTest>

using namespace Documents;
using LineCalc::Field;

// Checks LineCalc with tables of cases: each row gives options and a starting line as text, one
// action, and the figures expected afterwards. LineFigures turns the texts into lines and options
// and reports differences as text, so an empty result means a match. Four entry points are
// covered: enter() for a typed figure, pick() for a level from a list, RecalcRowAfterColumn() for
// the cascade alone, and checkIssue() for batch and stock. Field and Cascade are declared as
// metatypes so that they can travel through the QTest data tables as columns.
Q_DECLARE_METATYPE(Documents::LineCalc::Field)
Q_DECLARE_METATYPE(Documents::LineCalc::Cascade)

class TstLineCalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs slots by name: a slot ending in _data fills the table, and the slot without the
    // ending runs once for each row of it. Renaming one of a pair without the other leaves the
    // test without its data.
    void enterFigure_data();
    void enterFigure();
    void pickedLevel_data();
    void pickedLevel();
    void cascade_data();
    void cascade();
    void issueCheck_data();
    void issueCheck();
};

// Rows read as options, line before, field and typed value, then acceptance, message, line after
// and cell text. The first one traces a whole line: 10 x 25 = 250 amount, 10 x 0.5 = 5 litres, 10
// % discount 25, leaving 225, 5 % tax 11.25, total 236.25. With breakup=1 it also sets qty1 to 10,
// replacing 12.
void TstLineCalc::enterFigure_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Field>("field");
    QTest::addColumn<double>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("cellText");

    // The two shared option sets differ only in place. With place=2 the tax is worked out on the
    // line; with place=1 it belongs to the footer, and the line's T stays 0.
    const QString lines = QStringLiteral("disc=1 place=2 exum=2");
    const QString footer = QStringLiteral("disc=1 place=1 exum=2");
    // Stands for both "no message" and "no cell text". A null QString equals an empty one in
    // QCOMPARE, so either form of empty result passes.
    const QString none;

    // Quantity, rate and amount.
    QTest::newRow("qty fills the line")
        << QStringLiteral("disc=1 place=2 exum=2 breakup=1")
        << QStringLiteral("rate=25 d1=10 t=5 lpu=0.5 qty1=12") << Field::Qty << 10.0 << true << none
        << QStringLiteral("qty=10 amount=250 ltr=5 D1=25 sub=225 T=11.25 "
                          "tot=236.25 qty1=10")
        << none;
    // Zero is a valid quantity and clears amount and total. The next row shows that only a
    // negative one is refused.
    QTest::newRow("qty 0 zeroes the line")
        << lines << QStringLiteral("qty=4 rate=25 amount=100 tot=100") << Field::Qty << 0.0 << true << none
        << QStringLiteral("qty=0 amount=0 tot=0") << none;
    // A silent refusal means accepted is false, the message is empty and the returned line still
    // holds the old quantity.
    QTest::newRow("negative qty refused silently") << lines << QStringLiteral("qty=4") << Field::Qty << -1.0
                                                   << false << none << QStringLiteral("qty=4") << none;
    QTest::newRow("rate 25 on qty 4") << lines << QStringLiteral("qty=4") << Field::Rate << 25.0 << true
                                      << none << QStringLiteral("rate=25 amount=100 tot=100") << none;
    // The factor divides the product: 4 x 25 / 10 = 10.
    QTest::newRow("rate 25 with rate factor 10")
        << lines << QStringLiteral("qty=4 k=10") << Field::Rate << 25.0 << true << none
        << QStringLiteral("amount=10 tot=10") << none;
    QTest::newRow("rate 0 refused silently") << lines << QStringLiteral("qty=4 rate=5") << Field::Rate << 0.0
                                             << false << none << QStringLiteral("rate=5") << none;
    QTest::newRow("amount 1000 over qty 4")
        << lines << QStringLiteral("qty=4") << Field::Amount << 1000.0 << true << none
        << QStringLiteral("rate=250 amount=1000 tot=1000") << none;
    // Going back from amount to rate has to multiply by the factor that the forward step divides
    // by: 1000 x 12 / 4 = 3000.
    QTest::newRow("amount with rate factor 12")
        << lines << QStringLiteral("qty=4 k=12") << Field::Amount << 1000.0 << true << none
        << QStringLiteral("rate=3000") << none;
    // The rate would be amount / quantity, which has no value at quantity 0. The entry is refused
    // with a message, and the old rate of 5 stays.
    QTest::newRow("amount without a quantity refused")
        << lines << QStringLiteral("qty=0 rate=5") << Field::Amount << 1000.0 << false
        << QStringLiteral("Please enter the quantity before the amount.") << QStringLiteral("rate=5 amount=0")
        << none;
    QTest::newRow("amount 0 refused silently") << lines << QStringLiteral("qty=4") << Field::Amount << 0.0
                                               << false << none << QStringLiteral("amount=0") << none;

    // First and second discount.
    QTest::newRow("disc rate 2.5 on 1000")
        << footer << QStringLiteral("qty=10 rate=100 amount=1000") << Field::DiscRate << 2.5 << true << none
        << QStringLiteral("d1=2.5 D1=25 sub=975 T=0 tot=975") << none;
    QTest::newRow("disc value 50 gives rate 5")
        << footer << QStringLiteral("qty=10 rate=100 amount=1000") << Field::DiscValue << 50.0 << true << none
        << QStringLiteral("d1=5 D1=50 tot=950") << none;
    // Where the base for a percentage is 0, the rate becomes 0 in place of a division by zero,
    // while the typed value of 50 is kept. The old rate of 7 must not survive next to a value it
    // does not explain.
    QTest::newRow("disc value on amount 0 gives rate 0")
        << footer << QStringLiteral("d1=7") << Field::DiscValue << 50.0 << true << none
        << QStringLiteral("d1=0 D1=50") << none;
    // With disc=2 the rate comes from the litres, and this line has none, so the zero rule applies
    // although the quantity is 2.
    QTest::newRow("disc value per litre without litres")
        << QStringLiteral("disc=2 place=1") << QStringLiteral("qty=2 d1=3") << Field::DiscValue << 10.0
        << true << none << QStringLiteral("d1=0 D1=10") << none;
    // With disc=3 the divisor is the quantity, which is 0 here.
    QTest::newRow("disc value per unit on qty 0 gives rate 0")
        << QStringLiteral("disc=3 place=1") << QStringLiteral("d1=3") << Field::DiscValue << 10.0 << true
        << none << QStringLiteral("d1=0 D1=10") << none;
    QTest::newRow("disc2 value 50 on 1000")
        << lines << QStringLiteral("qty=10 rate=100 amount=1000") << Field::Disc2Val << 50.0 << true << none
        << QStringLiteral("d2=5 D2=50 tot=950") << none;
    QTest::newRow("disc2 rate -5 refused silently")
        << lines << QStringLiteral("amount=1000") << Field::Disc2Rate << -5.0 << false << none
        << QStringLiteral("d2=0") << none;
    // The order of the steps decides the result. The new amount 2000 first gives D2 = 200, then X
    // = 10 % of 1800 = 180, and a total of 2000 - 200 + 180 = 1980. With the old D2 of 100 still
    // in place, X would come out as 190.
    QTest::newRow("rate renews the second discount before the duties")
        << footer << QStringLiteral("qty=100 rate=10 amount=1000 d2=10 D2=100 x=10 X=90") << Field::Rate
        << 20.0 << true << none << QStringLiteral("amount=2000 D2=200 X=180 tot=1980") << none;
    QTest::newRow("amount renews the duties")
        << footer << QStringLiteral("qty=100 rate=10 amount=1000 x=10 X=100") << Field::Amount << 2000.0
        << true << none << QStringLiteral("rate=20 X=200 tot=2200") << none;
    // The add value is taken after the second discount: 10 % of 1000 - 100 is 90, so the total is
    // 900 + 90 = 990.
    QTest::newRow("disc2 value renews the add value")
        << footer << QStringLiteral("qty=10 rate=100 amount=1000 a=10 Ad=100") << Field::Disc2Val << 100.0
        << true << none << QStringLiteral("d2=10 Ad=90 tot=990") << none;

    // Duties and addition.
    QTest::newRow("excise 12.36 with cesses")
        << footer << QStringLiteral("qty=10 rate=100 amount=1000 c=2 h=1") << Field::ExciseRate << 12.36
        << true << none << QStringLiteral("X=123.60 C=2.47 H=1.24 tot=1127.31 sub=1127.31") << none;
    // With round=1 each duty is rounded to a whole figure: 123.60 to 124, then 2 % of it to 2 and
    // 1 % to 1. The total adds the rounded figures, 1000 + 124 + 2 + 1.
    QTest::newRow("excise 12.36 with cesses, rounded")
        << QStringLiteral("disc=1 place=1 exum=2 round=1")
        << QStringLiteral("qty=10 rate=100 amount=1000 c=2 h=1") << Field::ExciseRate << 12.36 << true << none
        << QStringLiteral("X=124 C=2 H=1 tot=1127") << none;
    // Rounding applies to worked-out figures, not to the one typed. X stays 12.5, while the cess
    // of 2 % on it, 0.25, rounds to 0.
    QTest::newRow("typed excise value stays unrounded")
        << QStringLiteral("place=1 exum=2 round=1") << QStringLiteral("amount=1000 c=2") << Field::ExciseVal
        << 12.5 << true << none << QStringLiteral("X=12.5 x=1.25 C=0") << none;
    // The rate is worked back over the full amount, 50 / 1000 = 5 %. Taking off the first discount
    // of 100 would give about 5.56.
    QTest::newRow("excise value over the amount alone")
        << footer << QStringLiteral("amount=1000 D1=100") << Field::ExciseVal << 50.0 << true << none
        << QStringLiteral("x=5 X=50") << none;
    // No rate can be worked back from amount 0, but the cess still follows the typed value: 2 % of
    // 100 is 2.
    QTest::newRow("excise value on amount 0 gives rate 0")
        << footer << QStringLiteral("x=9 c=2") << Field::ExciseVal << 100.0 << true << none
        << QStringLiteral("x=0 X=100 C=2") << none;
    QTest::newRow("EC value on excise 0 gives rate 0")
        << footer << QStringLiteral("c=3") << Field::EcVal << 5.0 << true << none << QStringLiteral("c=0 C=5")
        << none;
    // The base is the amount with the duties on it, 1000 + 100 + 2 + 1 = 1103. 30 / 1103 is 2.7199
    // %, kept as 2.72, while Ad stays at the typed 30.
    QTest::newRow("add value 30 over 1103")
        << footer << QStringLiteral("amount=1000 X=100 C=2 H=1") << Field::AddVal << 30.0 << true << none
        << QStringLiteral("a=2.72 Ad=30 tot=1133") << none;
    QTest::newRow("add value on base 0 gives rate 0")
        << footer << QStringLiteral("a=4") << Field::AddVal << 30.0 << true << none
        << QStringLiteral("a=0 Ad=30") << none;
    // Entering the first cess rate also works out the second cess again: 1.5 % of 100 is 1.5,
    // which round=1 turns into 2.
    QTest::newRow("EC rate rewrites the HE cess, halves to even")
        << QStringLiteral("place=1 round=1") << QStringLiteral("X=100 h=1.5 H=1.5") << Field::EcRate << 2.0
        << true << none << QStringLiteral("C=2 H=2") << none;
    QTest::newRow("negative excise refused silently")
        << footer << QStringLiteral("x=5") << Field::ExciseRate << -1.0 << false << none
        << QStringLiteral("x=5") << none;

    // Tax.
    QTest::newRow("tax rate without a tax type")
        << lines << QStringLiteral("amount=100") << Field::TaxRate << 5.0 << false
        << QStringLiteral("Please select the tax type.") << QStringLiteral("t=0") << none;
    QTest::newRow("tax value without a tax type")
        << lines << QStringLiteral("amount=100") << Field::TaxVal << 5.0 << false
        << QStringLiteral("Please select the tax type.") << QStringLiteral("T=0") << none;
    QTest::newRow("tax value 18 on 100")
        << lines << QStringLiteral("qty=10 rate=10 amount=100 taxtype=1") << Field::TaxVal << 18.0 << true
        << none << QStringLiteral("t=18 T=18 tot=118") << none;
    // Nothing is left to tax, so T goes to 0 although 18 was typed, and the total stays 100. The
    // rate is still kept, worked out over the whole amount. The cell text "0" tells the caller to
    // show something other than the typed figure.
    QTest::newRow("exempted value covers the line")
        << QStringLiteral("place=2 exum=1") << QStringLiteral("qty=10 rate=10 amount=100 e=10 taxtype=1")
        << Field::TaxVal << 18.0 << true << none << QStringLiteral("t=18 T=0 sub=0 tot=100")
        << QStringLiteral("0");
    // Only 50 of the 100 is taxable, so a tax of 18 means a rate of 18 / 50 = 36 %. The total
    // still adds the tax to the full amount.
    QTest::newRow("exempted 5 doubles the rate")
        << QStringLiteral("place=2 exum=1") << QStringLiteral("qty=10 rate=10 amount=100 e=5 taxtype=1")
        << Field::TaxVal << 18.0 << true << none << QStringLiteral("t=36 T=18 sub=50 tot=118") << none;
    QTest::newRow("tax value on net 0 gives rate 0")
        << lines << QStringLiteral("t=5 taxtype=1") << Field::TaxVal << 3.0 << true << none
        << QStringLiteral("t=0") << none;
    // With pick=3 the amount already contains the tax: 118 x 18 / 118 = 18, and the total stays
    // 118 instead of growing.
    QTest::newRow("tax held in 118 at 18")
        << QStringLiteral("place=2 pick=3") << QStringLiteral("qty=1 rate=118 amount=118 taxtype=1")
        << Field::TaxRate << 18.0 << true << none << QStringLiteral("T=18 tot=118 adm=0") << none;
    // The tax is taken on the basic rate, not on the selling rate: 10 x 100 x 12.5 % = 125. What
    // remains of the total goes to adm: 1150 - 1000 - 125 = 25.
    QTest::newRow("tax on the basic rate")
        << QStringLiteral("place=2 pick=3")
        << QStringLiteral("qty=10 rate=115 amount=1150 basic=100 taxtype=1") << Field::TaxRate << 12.5 << true
        << none << QStringLiteral("T=125 tot=1150 adm=25") << none;
    QTest::newRow("basic rate 100 on a total of 118")
        << QStringLiteral("place=2 pick=3") << QStringLiteral("qty=1 t=18 tot=118") << Field::BasicRate
        << 100.0 << true << none << QStringLiteral("basic=100 T=18 adm=0") << none;
    // Zero is accepted but starts no recalculation, so the old tax of 7 stays as it was.
    QTest::newRow("basic rate 0 changes only itself")
        << QStringLiteral("place=2 pick=3") << QStringLiteral("qty=1 t=18 tot=118 T=7 basic=5")
        << Field::BasicRate << 0.0 << true << none << QStringLiteral("basic=0 T=7") << none;
    // This row and the next together fix the rounding as half to even: 62.5 goes down to 62 and
    // 63.5 goes up to 64. Rounding halves up would give 63 here, and the second row alone would
    // not show it.
    QTest::newRow("rounded tax 62.50 goes to 62")
        << QStringLiteral("place=2 exum=2 round=1") << QStringLiteral("qty=1 rate=1250 amount=1250 taxtype=1")
        << Field::TaxRate << 5.0 << true << none << QStringLiteral("T=62 tot=1312") << none;
    QTest::newRow("rounded tax 63.50 goes to 64")
        << QStringLiteral("place=2 exum=2 round=1") << QStringLiteral("qty=1 rate=1270 amount=1270 taxtype=1")
        << Field::TaxRate << 5.0 << true << none << QStringLiteral("T=64 tot=1334") << none;

    // Simple columns.
    QTest::newRow("MRP -1 says so") << lines << QStringLiteral("mrp=5") << Field::Mrp << -1.0 << false
                                    << QStringLiteral("MRP should not be negative.")
                                    << QStringLiteral("mrp=5") << none;
    // Refused like the negative MRP above, but without a message; the two must not be merged into
    // one rule.
    QTest::newRow("pack qty -1 refused silently") << lines << QStringLiteral("qty1=5") << Field::Qty1 << -1.0
                                                  << false << none << QStringLiteral("qty1=5") << none;
}

void TstLineCalc::enterFigure()
{
    QFETCH(QString, options);
    QFETCH(QString, before);
    QFETCH(Field, field);
    QFETCH(double, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, after);
    QFETCH(QString, cellText);

    // The line comes back inside the outcome, so refused entries are checked in the same way:
    // their returned line must still show the old figures.
    const LineCalc::Outcome out =
        LineCalc::enter(field, LineFigures::line(before), typed, LineFigures::options(options));
    QCOMPARE(out.accepted, accepted);
    QCOMPARE(out.refusal.text, message);
    QCOMPARE(LineFigures::differences(out.line, after), QString());
    QCOMPARE(out.cellText, cellText);
}

// A level picked from the rate or discount list renews the amount and discounts, tax and total,
// never the excise, cesses or add value the line holds (a typed rate renews them).
void TstLineCalc::pickedLevel_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<Field>("field");
    QTest::addColumn<double>("picked");
    QTest::addColumn<QString>("after");

    // With tax in the footer the taxable value and total take the second discount the line held
    // (95) and the duties it held; the cascade then renews the second discount.
    QTest::newRow("rate, tax in the footer")
        << QStringLiteral("disc=1 place=1 exum=2") << QString() << Field::Rate << 120.0
        << QStringLiteral("rate=120 amount=1200 D1=60 D2=114 sub=1167 X=100 C=2 Ad=20 T=0 tot=1167");
    // Here the second discount is renewed before the tax: 1200 - 60 - 114 + 100 + 2 + 20 = 1148, 5
    // % tax is 57.4, total 1205.4. The footer row above still takes the old 95 and so arrives at
    // 1167.
    QTest::newRow("rate, tax in the products")
        << QStringLiteral("disc=1 place=2 exum=2") << QString() << Field::Rate << 120.0
        << QStringLiteral("rate=120 amount=1200 D1=60 D2=114 sub=1148 X=100 C=2 Ad=20 T=57.4 tot=1205.4");
    // D2 ends as 10 % of 900 = 90, yet the taxable value was formed with the 95 held before: 1000
    // - 100 - 95 + 122 = 927. Renewing D2 earlier would change this to 932.
    QTest::newRow("discount, tax in the footer")
        << QStringLiteral("disc=1 place=1 exum=2") << QString() << Field::DiscRate << 10.0
        << QStringLiteral("amount=1000 d1=10 D1=100 D2=90 sub=927 X=100 C=2 Ad=20 T=0 tot=927");
    // 10 x 1440 / 12 = 1200, the same amount as a rate of 120 without the factor. X must stay at
    // 100 as well. The leading space in the factor text keeps it apart from the last figure of the
    // starting line it is appended to.
    QTest::newRow("rate with rate factor 12")
        << QStringLiteral("disc=1 place=1 exum=2") << QStringLiteral(" k=12") << Field::Rate << 1440.0
        << QStringLiteral("rate=1440 amount=1200 X=100");
}

void TstLineCalc::pickedLevel()
{
    QFETCH(QString, options);
    QFETCH(QString, factor);
    QFETCH(Field, field);
    QFETCH(double, picked);
    QFETCH(QString, after);
    // 10 at 100 with 5 % first and 10 % second discount; excise 100 (10 %), its cess 2, add 20.
    const QString before = QStringLiteral("qty=10 rate=100 amount=1000 d1=5 D1=50 d2=10 D2=95 x=10 X=100 c=2 "
                                          "C=2 a=2 Ad=20 t=5 tot=977") +
                           factor;
    // Goes through pick(), not enter(): the duties the line holds must survive, and enter() would
    // work them out again.
    const LineCalc::Outcome out =
        LineCalc::pick(field, LineFigures::line(before), picked, LineFigures::options(options));
    QVERIFY(out.accepted);
    QCOMPARE(LineFigures::differences(out.line, after), QString());
}

void TstLineCalc::cascade_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<LineCalc::Cascade>("from");
    QTest::addColumn<QString>("after");

    using LineCalc::Cascade;
    // The second discount is taken after the first: 10 % of 1000 - 100 is 90.
    QTest::newRow("disc2 value from its rate")
        << QStringLiteral("place=1") << QStringLiteral("amount=1000 D1=100 d2=10") << Cascade::FromDisc2Rate
        << QStringLiteral("D2=90 T=0");
    // The reverse direction over the same base: 45 / 900 = 5 %.
    QTest::newRow("disc2 rate from its value")
        << QStringLiteral("place=1") << QStringLiteral("amount=1000 D1=100 D2=45") << Cascade::FromDisc2Value
        << QStringLiteral("d2=5");
    QTest::newRow("disc2 rate over base 0")
        << QStringLiteral("place=1") << QStringLiteral("amount=100 D1=100 D2=5 d2=7")
        << Cascade::FromDisc2Value << QStringLiteral("d2=0");
    // With the tax in the footer, the cascade clears T but does not build the total from the
    // amount, so 480 stays next to an amount of 500.
    QTest::newRow("tax in the footer keeps the total")
        << QStringLiteral("place=1") << QStringLiteral("amount=500 tot=480 T=9") << Cascade::FromDisc2Rate
        << QStringLiteral("T=0 tot=480");
    // The tax is taken out of the amount, not added to it: 1125 x 12.5 / 112.5 = 125.
    QTest::newRow("tax held in 1125 at 12.5")
        << QStringLiteral("place=2 pick=3") << QStringLiteral("amount=1125 t=12.5") << Cascade::FromDisc2Rate
        << QStringLiteral("tot=1125 T=125");
    // The factor has to enter the unit price: 500 / 100 = 5, its tax is 0.5, and 200 units give
    // 100. Taking 500 as the price of one unit would give 10000.
    QTest::newRow("tax on the price of one unit")
        << QStringLiteral("place=2 exum=2") << QStringLiteral("qty=200 rate=500 k=100 amount=1000 t=10")
        << Cascade::FromDisc2Rate << QStringLiteral("sub=1000 T=100 tot=1100");
    // Starts at a later step of the cascade: Ad is 2 % of 1000 = 20, and the tax step that follows
    // still clears T.
    QTest::newRow("add value from the addition on")
        << QStringLiteral("place=1") << QStringLiteral("amount=1000 a=2 T=3") << Cascade::FromAddition
        << QStringLiteral("Ad=20 T=0");
    // With place=0 the tax step is skipped altogether, so even a T and a total that do not fit the
    // amount stay untouched.
    QTest::newRow("no tax place leaves tax and total")
        << QStringLiteral("place=0") << QStringLiteral("amount=1000 T=3 tot=7") << Cascade::FromDisc2Rate
        << QStringLiteral("T=3 tot=7");
}

void TstLineCalc::cascade()
{
    QFETCH(QString, options);
    QFETCH(QString, before);
    QFETCH(LineCalc::Cascade, from);
    QFETCH(QString, after);

    // RecalcRowAfterColumn() changes the line it is given, so the line is a local variable that is
    // compared after the call.
    ItemLine line = LineFigures::line(before);
    LineCalc::RecalcRowAfterColumn(line, LineFigures::options(options), from);
    QCOMPARE(LineFigures::differences(line, after), QString());
}

void TstLineCalc::issueCheck_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("freeQty");
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<double>("stock");
    QTest::addColumn<double>("ownSaved");
    QTest::addColumn<double>("otherRows");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("message");

    using V = LineCalc::IssueCheck::Verdict;
    // The messages come from LineCalc's own constants, so a new wording does not break the rows.
    // Only the question added for the Ask verdict is spelled out here.
    const QString stockShort(LineCalc::kStockShort);
    const QString batchShort(LineCalc::kBatchShort);
    const QString prd = QStringLiteral("prd=5");
    // Free goods count as issued: 8 + 2 = 10 uses up the stock exactly and still passes. The next
    // row, with 11, is the first that is too much.
    QTest::newRow("8 and 2 free of 10") << QStringLiteral("neg=1") << prd << 8.0 << 2.0 << false << 10.0
                                        << 0.0 << 0.0 << int(V::Pass) << QString();
    QTest::newRow("9 and 2 free of 10, refuse") << QStringLiteral("neg=1") << prd << 9.0 << 2.0 << false
                                                << 10.0 << 0.0 << 0.0 << int(V::Refuse) << stockShort;
    // The same shortage under the three values of neg: 1 refuses, 2 asks with the question added
    // to the message, and 0 passes without a message.
    QTest::newRow("9 and 2 free of 10, ask")
        << QStringLiteral("neg=2") << prd << 9.0 << 2.0 << false << 10.0 << 0.0 << 0.0 << int(V::Ask)
        << stockShort + QStringLiteral("\n\nDo you want to continue?");
    QTest::newRow("9 and 2 free of 10, allow") << QStringLiteral("neg=0") << prd << 9.0 << 2.0 << false
                                               << 10.0 << 0.0 << 0.0 << int(V::Pass) << QString();
    // A receipt is not held against the stock, so 50 passes at stock 0 even with neg=1.
    QTest::newRow("a return takes stock in") << QStringLiteral("neg=1") << prd << 50.0 << 0.0 << true << 0.0
                                             << 0.0 << 0.0 << int(V::Pass) << QString();
    // The closing stock of 2 already has this bill's saved 8 taken off. They are added back, so 9
    // is held against 10; without that, saving an unchanged bill again could be refused.
    QTest::newRow("an edited bill counts its own saved issue")
        << QStringLiteral("neg=1") << prd << 9.0 << 0.0 << false << 2.0 << 8.0 << 0.0 << int(V::Pass)
        << QString();
    // The other rows' 6 count together with this line's 5, and 11 exceeds 10 although neither does
    // alone.
    QTest::newRow("other lines of the product count") << QStringLiteral("neg=1") << prd << 5.0 << 0.0 << false
                                                      << 10.0 << 0.0 << 6.0 << int(V::Refuse) << stockShort;
    QTest::newRow("no product counts stock 0") << QStringLiteral("neg=1") << QString() << 1.0 << 0.0 << false
                                               << 0.0 << 0.0 << 0.0 << int(V::Refuse) << stockShort;
    QTest::newRow("batch of 5, 4 and 1 free")
        << QStringLiteral("neg=1 exum=1") << QStringLiteral("prd=5 batch=3 balance=5") << 4.0 << 1.0 << false
        << 100.0 << 0.0 << 0.0 << int(V::Pass) << QString();
    // Both the batch and the stock are short here, and the message must be the one for the batch,
    // which fixes which check comes first.
    QTest::newRow("batch of 5, 5 and 1 free")
        << QStringLiteral("neg=1 exum=1") << QStringLiteral("prd=5 batch=3 balance=5") << 5.0 << 1.0 << false
        << 0.0 << 0.0 << 0.0 << int(V::Refuse) << batchShort;
    // The batch is as short as in the row above, 6 against 5, but with exum=2 its balance is not
    // checked, and the stock of 100 covers the issue.
    QTest::newRow("batch without exempted rates")
        << QStringLiteral("neg=1 exum=2") << QStringLiteral("prd=5 batch=3 balance=5") << 5.0 << 1.0 << false
        << 100.0 << 0.0 << 0.0 << int(V::Pass) << QString();
}

void TstLineCalc::issueCheck()
{
    QFETCH(QString, options);
    QFETCH(QString, line);
    QFETCH(double, qty);
    QFETCH(double, freeQty);
    QFETCH(bool, receipt);
    QFETCH(double, stock);
    QFETCH(double, ownSaved);
    QFETCH(double, otherRows);
    QFETCH(int, verdict);
    QFETCH(QString, message);

    LineCalc::StockPosition position;
    position.receipt = receipt;
    position.closingStock = stock;
    position.ownSavedQty = ownSaved;
    position.otherRowsQty = otherRows;
    const LineCalc::IssueCheck check =
        LineCalc::checkIssue(LineFigures::line(line), qty, freeQty, LineFigures::options(options), position);
    // The verdict is compared as an int because the table carries it as one; a failure therefore
    // prints the enum's number, not its name.
    QCOMPARE(int(check.verdict), verdict);
    QCOMPARE(check.refusal.text, message);
}

ZENTAVO_TEST_GUILESS_MAIN(TstLineCalc)
#include "tst_linecalc.moc"
