// A run's text table: the null text at place 0, an empty text kept apart or folded into it, a
// place reserved and set later, copies sharing what was kept before them.
#include "RunTexts.h"
#include "TestMain.h"

#include <QTest>

class TstRunTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What each way of keeping a text gives back, and whether it took a place of its own.
    void keepsTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("orNull");
        QTest::addColumn<bool>("ownPlace");
        QTest::addColumn<bool>("readsNull");
        QTest::newRow("null") << QString() << false << false << true;
        QTest::newRow("empty, kept apart") << QStringLiteral("") << false << true << false;
        QTest::newRow("text") << QStringLiteral("Opening Balance") << false << true << false;
        QTest::newRow("null, or null") << QString() << true << false << true;
        QTest::newRow("empty, or null") << QStringLiteral("") << true << false << true;
        QTest::newRow("blank, or null") << QStringLiteral(" ") << true << true << false;
    }
    void keepsTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, orNull);
        QFETCH(bool, ownPlace);
        QFETCH(bool, readsNull);
        RunTexts texts;
        texts.add(QStringLiteral("first"));
        const RunTexts::Id id = orNull ? texts.addOrNull(text) : texts.add(text);
        QCOMPARE(id.isEmpty(), !ownPlace);
        QCOMPARE(id.at, ownPlace ? 2u : 0u);
        QCOMPARE(texts.size(), ownPlace ? 3 : 2);
        QCOMPARE(texts[id], text);
        QCOMPARE(texts[id].isNull(), readsNull);
        QCOMPARE(texts[RunTexts::Id{1}], QStringLiteral("first"));
    }

    // A name read after the rows that show it: its place is null until set; place 0 is never set.
    void reservedPlaceIsSetLater()
    {
        RunTexts texts;
        const RunTexts::Id name = texts.reserve();
        const RunTexts::Id bank = texts.reserve();
        QCOMPARE(name.at, 1u);
        QCOMPARE(bank.at, 2u);
        QVERIFY(texts[name].isNull());
        texts.set(name, QStringLiteral("Ramesh Traders"));
        texts.set(bank, QStringLiteral(""));
        texts.set(RunTexts::Id{}, QStringLiteral("never"));
        QCOMPARE(texts[name], QStringLiteral("Ramesh Traders"));
        QVERIFY(!texts[bank].isNull());
        QCOMPARE(texts[bank], QStringLiteral(""));
        QVERIFY(texts[RunTexts::Id{}].isNull());
        QCOMPARE(texts.size(), 3);
    }

    // A copy holds the texts kept before it; what either keeps afterwards stays its own.
    void copiesShareWhatWasKept()
    {
        RunTexts texts;
        const RunTexts::Id kept = texts.add(QStringLiteral("OPST"));
        const RunTexts::Id reserved = texts.reserve();
        RunTexts copy = texts;
        texts.set(reserved, QStringLiteral("Cash"));
        copy.add(QStringLiteral("only the copy's"));
        QCOMPARE(copy[kept], QStringLiteral("OPST"));
        QVERIFY(copy[reserved].isNull());
        QCOMPARE(texts[reserved], QStringLiteral("Cash"));
        QCOMPARE(texts.size(), 3);
        QCOMPARE(copy.size(), 4);
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstRunTexts)
#include "tst_runtexts.moc"
