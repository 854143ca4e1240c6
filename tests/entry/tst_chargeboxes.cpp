// The charge boxes of a footer: a key marks the box it was typed in (Enter and Tab do not), the
// operator's text and a box left reach the window by code, a figure written back raises nothing,
// a box whose charge has no base just now drops the keys that would change it, and the focus
// coming and going is told.
#include "ChargeBoxes.h"
#include "TestMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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
};

ZENTAVO_TEST_MAIN(TstChargeBoxes)
#include "tst_chargeboxes.moc"
