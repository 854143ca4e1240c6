// The charge boxes of a footer: a key marks the box it was typed in (Enter and Tab do not), the
// operator's text and a box left reach the window by code, a figure written back raises nothing,
// a box whose charge has no base just now drops the keys that would change it, and the focus
// coming and going is told; a box takes what its range or the pair's own filter lets through, and
// Enter walks the boxes in the order they were added.
#include "ChargeBoxes.h"
#include "TestMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QWidget>

class TstChargeBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysTextAndLeaving()
    {
        QStringList heard;
        bool valueTakesKeys = false;
        QWidget owner;
        auto* grid = new QGridLayout(&owner);
        auto* boxes = new Entry::ChargeBoxes(&owner);
        QLabel* caption = boxes->addPair(grid, 0, 0,
                                         {QStringLiteral("Discount"), QStringLiteral("LblDisc"),
                                          QStringLiteral("TxtDiscRate"), QStringLiteral("TxtDiscVal"), 0, 1});
        boxes->keyed = [&heard](int code) { heard << QStringLiteral("key %1").arg(code); };
        boxes->edited = [&heard](int code, const QString& text) {
            heard << QStringLiteral("edited %1 %2").arg(code).arg(text);
        };
        boxes->left = [&heard](int code, const QString& text) {
            heard << QStringLiteral("left %1 %2").arg(code).arg(text);
        };
        boxes->focused = [&heard](int code, bool in) {
            heard << QStringLiteral("focus %1 %2").arg(code).arg(in ? "in" : "out");
        };
        boxes->takesKeys = [&valueTakesKeys](int code) { return code != 1 || valueTakesKeys; };
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(caption->buddy(), boxes->box(0));
        QCOMPARE(boxes->codes().size(), 2);

        QLineEdit* rate = boxes->box(0);
        rate->setFocus();
        QTest::keyClicks(rate, QStringLiteral("5x"));
        QTest::keyClick(rate, Qt::Key_Return);
        // The letter is no figure: marked, not typed. Enter is no key of the box.
        QCOMPARE(heard.join(u','), QStringLiteral("focus 0 in,key 0,edited 0 5,key 0,left 0 5"));
        heard.clear();

        // A figure written back raises nothing and leaves an equal text alone.
        boxes->write(0, QStringLiteral("5.00"));
        QCOMPARE(rate->text(), QStringLiteral("5.00"));
        QVERIFY(heard.isEmpty());

        // Leaving the rate box tells it; the value box drops what would change it while its charge
        // has no base.
        QLineEdit* value = boxes->box(1);
        value->setFocus();
        QTest::keyClicks(value, QStringLiteral("7"));
        QCOMPARE(value->text(), QString());
        valueTakesKeys = true;
        QTest::keyClicks(value, QStringLiteral("7"));
        QCOMPARE(value->text(), QStringLiteral("7"));
        QCOMPARE(heard.join(u','),
                 QStringLiteral("focus 0 out,left 0 5.00,focus 1 in,key 1,key 1,edited 1 7"));

        boxes->clear();
        QCOMPARE(rate->text() + value->text(), QString());

        // Detached, the boxes tell nothing (the window going takes the focus from a box).
        heard.clear();
        boxes->detach();
        rate->setFocus();
        QTest::keyClicks(rate, QStringLiteral("3"));
        QCOMPARE(rate->text(), QStringLiteral("3"));
        QVERIFY(heard.isEmpty());
    }

    // What a box takes: its number range, or the pair's own filter in place of the ranges; a box
    // laid by the window joins the walk in the order it was added, whatever its code.
    void inputRulesAndWalk_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("rate: four decimals") << 5 << "1.23456"
                                             << "1.2345";
        QTest::newRow("rate: no minus") << 5 << "-2"
                                        << "2";
        QTest::newRow("value: two decimals") << 4 << "9.999"
                                             << "9.99";
        QTest::newRow("signed box: minus") << 12 << "-20"
                                           << "-20";
        QTest::newRow("filter: a fraction") << 1 << "1/2"
                                            << "1/2";
        QTest::newRow("filter: no letter, no minus") << 0 << "-a5"
                                                     << "5";
    }
    void inputRulesAndWalk()
    {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QWidget owner;
        auto* grid = new QGridLayout(&owner);
        auto* boxes = new Entry::ChargeBoxes(&owner);
        Entry::ChargeBoxes::Pair own{QString(), QString(), QStringLiteral("r"), QStringLiteral("v"), 0, 1};
        own.filter = [](QObject* box) {
            return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), box);
        };
        boxes->addPair(grid, 0, 0, {QString(), QString(), QStringLiteral("rr"), QStringLiteral("rv"), 5, 4});
        grid->addWidget(boxes->addBox(QStringLiteral("s"), 12, NumberInput::kSignedAmount), 1, 0);
        boxes->addPair(grid, 2, 0, own);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QStringList walk;
        for (QWidget* box : boxes->focusChain())
            walk << box->objectName();
        QCOMPARE(walk.join(u' '), QStringLiteral("rr rv s r v"));
        QCOMPARE(boxes->codes(), (QList<int>{5, 4, 12, 0, 1}));
        QLineEdit* box = boxes->box(code);
        box->setFocus();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), kept);
    }
};

ZENTAVO_TEST_MAIN(TstChargeBoxes)
#include "tst_chargeboxes.moc"
