// The choice of the rules that write a saved document again (chooseRules), case by case: the stored
// voucher's lines, the window's and each form's figures and posting, and the rules chosen. Lines
// are compared by kind, side and amount; an account never enters.
#include "RecalcChoice.h"
#include "TestMain.h"

#include <QTest>

namespace {

using Recalc::Candidate;
using Recalc::ChoiceInput;
using Recalc::Rules;
using Recalc::ShapeLine;

// Lines written "kind side paise" apart by commas ("" the main line: " 1 18012").
QList<ShapeLine> recalcChoiceLines(const QString& text)
{
    QList<VoucherWriter::PostingLine> lines;
    for (const QString& l : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList p = l.split(QLatin1Char(' '));
        VoucherWriter::PostingLine line;
        line.kind = p.value(0);
        line.effect = p.value(1);
        line.amount = p.value(2).toDouble() / 100;
        lines << line;
    }
    return Recalc::shapeOf(lines);
}

// A candidate: whether it gives the stored figures, and its posting ("-" posts none).
Candidate recalcChoiceCandidate(bool figures, const QString& posting, const QStringList& ownKinds = {})
{
    Candidate c;
    c.givesFigures = figures;
    c.posts = posting != QLatin1String("-");
    if (c.posts)
        c.posting = recalcChoiceLines(posting);
    c.ownKinds = ownKinds;
    return c;
}

// The older purchase form's purchase: purchase 179.12, discount 3.60, tax 7.06, add-other 2.65.
const QString kFormPosting = QStringLiteral(" 1 17912,6 2 360,7 1 706,8 1 265");
// The window's posting of the same figures: no discount line, the discount in the purchase line.
const QString kWindowPosting = QStringLiteral(" 1 17552,7 1 706,8 1 265");

// A document the window saves under options it has set: the stored voucher ("-" none), whether the
// window's options give the figures, and whether each form does, each posting the form's shape.
ChoiceInput recalcChoiceInput(const QString& voucher, bool windowFigures, const QList<bool>& formFigures)
{
    ChoiceInput in;
    in.hasVoucher = voucher != QLatin1String("-");
    if (in.hasVoucher)
        in.voucher = recalcChoiceLines(voucher);
    in.windowSaves = in.optionsDefined = true;
    in.window = recalcChoiceCandidate(windowFigures, kWindowPosting);
    for (const bool f : formFigures)
        in.forms << recalcChoiceCandidate(f, kFormPosting);
    return in;
}

} // namespace

class TstRecalcChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rulesChosen_data();
    void rulesChosen();
    void formsShape_data();
    void formsShape();
    void pairReturnIsItsForms_data();
    void pairReturnIsItsForms();
    void menuFormKeepsABillWithoutVoucher_data();
    void menuFormKeepsABillWithoutVoucher();
};

void TstRecalcChoice::rulesChosen_data()
{
    QTest::addColumn<QString>("voucher"); // the stored voucher's lines; "-" none
    QTest::addColumn<bool>("windowSaves");
    QTest::addColumn<bool>("defined");       // the window's options set
    QTest::addColumn<bool>("windowFigures"); // its options give the stored figures
    QTest::addColumn<QList<bool>>("formFigures");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("form");
    const int form = int(Rules::Form), window = int(Rules::Window), kept = int(Rules::Kept);
    // 1: the form's shape, whatever the window's options give; the second form of the same shape
    // is never reached.
    QTest::newRow("form's shape, window's options give other figures")
        << kFormPosting << true << true << false << QList<bool>{true} << form << 0;
    QTest::newRow("form's shape, window's options give the figures too")
        << kFormPosting << true << true << true << QList<bool>{true} << form << 0;
    QTest::newRow("second form gives the figures and the shape")
        << kFormPosting << true << true << false << QList<bool>{false, true} << form << 1;
    QTest::newRow("two forms of the shape: the first")
        << kFormPosting << false << false << false << QList<bool>{true, true} << form << 0;
    // The lines in another order: the same shape.
    QTest::newRow("form's shape, lines in another order")
        << QStringLiteral("8 1 265,7 1 706, 1 17912,6 2 360") << true << true << false << QList<bool>{true}
        << form << 0;
    // 2: the window's options give the figures and no form's shape fits.
    QTest::newRow("window's options give the figures, voucher gone")
        << "-" << true << true << true << QList<bool>{true} << window << -1;
    QTest::newRow("window's options give the figures, window's shape")
        << kWindowPosting << true << true << true << QList<bool>{true} << window << -1;
    // 3: the voucher is the window's posting of the stored figures.
    QTest::newRow("window's shape, options give other figures")
        << kWindowPosting << true << true << false << QList<bool>{true} << window << -1;
    QTest::newRow("window's shape, options undefined")
        << kWindowPosting << true << false << false << QList<bool>{true} << kept << -1;
    QTest::newRow("window's shape, no form")
        << kWindowPosting << true << false << false << QList<bool>{} << kept << -1;
    // 4: a form gives the figures; the voucher is missing, damaged or of neither shape.
    QTest::newRow("voucher gone") << "-" << true << true << false << QList<bool>{true} << form << 0;
    QTest::newRow("two lines changed, still balancing")
        << QStringLiteral(" 1 17812,6 2 360,7 1 806,8 1 265") << true << true << false << QList<bool>{true}
        << form << 0;
    QTest::newRow("a tax line too many") << kFormPosting + QStringLiteral(",7 2 100") << true << true << false
                                         << QList<bool>{true} << form << 0;
    QTest::newRow("a paisa off") << QStringLiteral(" 1 17913,6 2 360,7 1 706,8 1 265") << true << false
                                 << false << QList<bool>{true} << form << 0;
    QTest::newRow("voucher gone, second form gives the figures")
        << "-" << true << false << false << QList<bool>{false, true} << form << 1;
    // 5: no form gives the figures.
    QTest::newRow("no form gives the figures")
        << kFormPosting << true << true << false << QList<bool>{false} << window << -1;
    QTest::newRow("no form gives the figures, options undefined")
        << "-" << true << false << false << QList<bool>{false} << kept << -1;
    QTest::newRow("only forms save it, none gives the figures")
        << kFormPosting << false << true << false << QList<bool>{false, false} << form << 0;
    QTest::newRow("only forms save it, second gives the figures")
        << "-" << false << true << false << QList<bool>{false, true} << form << 1;
    QTest::newRow("no rules at all") << "-" << false << false << false << QList<bool>{} << kept << -1;
}

void TstRecalcChoice::rulesChosen()
{
    QFETCH(QString, voucher);
    QFETCH(bool, windowSaves);
    QFETCH(bool, defined);
    QFETCH(bool, windowFigures);
    QFETCH(QList<bool>, formFigures);
    QFETCH(int, rules);
    QFETCH(int, form);
    ChoiceInput in;
    in.hasVoucher = voucher != QLatin1String("-");
    if (in.hasVoucher)
        in.voucher = recalcChoiceLines(voucher);
    in.windowSaves = windowSaves;
    in.optionsDefined = defined;
    in.window = recalcChoiceCandidate(windowFigures, kWindowPosting);
    for (const bool f : std::as_const(formFigures))
        in.forms << recalcChoiceCandidate(f, kFormPosting);
    const Recalc::Choice c = Recalc::chooseRules(in);
    QCOMPARE(int(c.rules), rules);
    QCOMPARE(c.form, qsizetype(form));
    QVERIFY(!c.why.isEmpty());
}

// Whether a form's posting has the stored voucher's shape: with the window's options giving the
// figures too, the form is chosen only then.
void TstRecalcChoice::formsShape_data()
{
    QTest::addColumn<QString>("voucher"); // "-" none
    QTest::addColumn<QString>("posting"); // the form's; "-" it posts none
    QTest::addColumn<QStringList>("ownKinds");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("the same lines") << kFormPosting << kFormPosting << QStringList() << true;
    QTest::newRow("another side") << QStringLiteral(" 1 17912,6 1 360,7 1 706,8 1 265") << kFormPosting
                                  << QStringList() << false;
    // A rounding line of a kind the form never writes is another program's.
    QTest::newRow("a line of a kind not its own") << kFormPosting + QStringLiteral(",17 1 11") << kFormPosting
                                                  << QStringList{"", "6", "7", "8", "9"} << true;
    QTest::newRow("a line of its own kinds too many")
        << kFormPosting + QStringLiteral(",9 2 11") << kFormPosting << QStringList{"", "6", "7", "8", "9"}
        << false;
    QTest::newRow("a line of any kind too many, every kind its own")
        << kFormPosting + QStringLiteral(",17 1 11") << kFormPosting << QStringList() << false;
    // The netted return: its form posts none, and none is stored.
    QTest::newRow("posts none, none stored") << "-"
                                             << "-" << QStringList() << true;
    QTest::newRow("posts none, one stored") << kFormPosting << "-" << QStringList() << false;
    QTest::newRow("posts, none stored") << "-" << kFormPosting << QStringList() << false;
}

void TstRecalcChoice::formsShape()
{
    QFETCH(QString, voucher);
    QFETCH(QString, posting);
    QFETCH(QStringList, ownKinds);
    QFETCH(bool, shaped);
    ChoiceInput in;
    in.hasVoucher = voucher != QLatin1String("-");
    if (in.hasVoucher)
        in.voucher = recalcChoiceLines(voucher);
    in.windowSaves = in.optionsDefined = true;
    in.window = recalcChoiceCandidate(true, kWindowPosting);
    in.forms << recalcChoiceCandidate(true, posting, ownKinds);
    QCOMPARE(Recalc::chooseRules(in).rules, shaped ? Rules::Form : Rules::Window);
}

// A return saved with its bill as a two-in-one pair: the first of the pair's forms that gives its
// figures writes it, ahead of the window whatever its options or voucher give; the window only when
// none does.
void TstRecalcChoice::pairReturnIsItsForms_data()
{
    QTest::addColumn<QString>("voucher"); // "-" none
    QTest::addColumn<bool>("windowFigures");
    QTest::addColumn<QList<bool>>("formFigures");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("form");
    const int form = int(Rules::Form), window = int(Rules::Window);
    QTest::newRow("a line raised, the window's options give the figures")
        << QStringLiteral(" 1 17913,6 2 360,7 1 706,8 1 265") << true << QList<bool>{true, true} << form << 0;
    QTest::newRow("the window's shape") << kWindowPosting << true << QList<bool>{false, true} << form << 1;
    QTest::newRow("voucher gone") << "-" << true << QList<bool>{true} << form << 0;
    QTest::newRow("no form gives the figures") << "-" << true << QList<bool>{false, false} << window << -1;
}

void TstRecalcChoice::pairReturnIsItsForms()
{
    QFETCH(QString, voucher);
    QFETCH(bool, windowFigures);
    QFETCH(QList<bool>, formFigures);
    QFETCH(int, rules);
    QFETCH(int, form);
    ChoiceInput in = recalcChoiceInput(voucher, windowFigures, formFigures);
    in.pairReturn = true;
    const Recalc::Choice c = Recalc::chooseRules(in);
    QCOMPARE(int(c.rules), rules);
    QCOMPARE(c.form, qsizetype(form));
}

// A bill whose voucher is gone: the form the company's Sales Invoice menu opens writes it, when it
// gives its figures, ahead of the window's options giving them too; with the window on the menu, a
// menu form that does not give the figures, or a voucher still there, the order is as ever.
void TstRecalcChoice::menuFormKeepsABillWithoutVoucher_data()
{
    QTest::addColumn<QString>("voucher"); // "-" none
    QTest::addColumn<QList<bool>>("formFigures");
    QTest::addColumn<int>("menuForm"); // -1 the window
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("form");
    const int form = int(Rules::Form), window = int(Rules::Window);
    QTest::newRow("voucher gone, the menu's form gives the figures")
        << "-" << QList<bool>{true} << 0 << form << 0;
    QTest::newRow("voucher gone, the menu's form the second of two giving them")
        << "-" << QList<bool>{true, true} << 1 << form << 1;
    QTest::newRow("voucher gone, the window on the menu") << "-" << QList<bool>{true} << -1 << window << -1;
    QTest::newRow("voucher gone, the menu's form does not give the figures")
        << "-" << QList<bool>{true, false} << 1 << window << -1;
    QTest::newRow("voucher of neither shape, the menu's form gives the figures")
        << QStringLiteral(" 1 17812,6 2 360,7 1 806,8 1 265") << QList<bool>{true} << 0 << window << -1;
    QTest::newRow("the window's shape, the menu's form gives the figures")
        << kWindowPosting << QList<bool>{true} << 0 << window << -1;
}

void TstRecalcChoice::menuFormKeepsABillWithoutVoucher()
{
    QFETCH(QString, voucher);
    QFETCH(QList<bool>, formFigures);
    QFETCH(int, menuForm);
    QFETCH(int, rules);
    QFETCH(int, form);
    // The window's options give the figures too.
    ChoiceInput in = recalcChoiceInput(voucher, true, formFigures);
    in.menuForm = menuForm;
    const Recalc::Choice c = Recalc::chooseRules(in);
    QCOMPARE(int(c.rules), rules);
    QCOMPARE(c.form, qsizetype(form));
}

ZENTAVO_TEST_GUILESS_MAIN(TstRecalcChoice)
#include "tst_recalcchoice.moc"
