// Texts made in shared blocks: each reads as the same QString made alone would, ends in a 0,
// changes only on its own copy, and outlives the blocks' maker; a text longer than a block fits.
#include "TestMain.h"
#include "TextBlocks.h"

#include <string>

class TstTextBlocks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsAsMadeAlone_data();
    void textsAsMadeAlone();
    void textsStandAlone();
};

void TstTextBlocks::textsAsMadeAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as it is") << QByteArray("Steel rod 12mm") << false << "Steel rod 12mm";
    QTest::newRow("in capitals") << QByteArray("Steel rod {a-z} @`") << true << "STEEL ROD {A-Z} @`";
    QTest::newRow("empty") << QByteArray("") << true << "";
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << true << QString::fromLatin1("CAF\xe9");
    QTest::newRow("longer than a block") << QByteArray(40000, 'x') << true << QString(40000, u'X');
}

void TstTextBlocks::textsAsMadeAlone()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    TextBlocks blocks;
    // Texts before and after, in the same block.
    const QString before = blocks.latin1("before", false);
    const QString made = blocks.latin1(std::string_view(text.constData(), size_t(text.size())), upper);
    const QString after = blocks.latin1("after", false);
    QCOMPARE(made, expected);
    QVERIFY(!made.isNull());
    QCOMPARE(made.utf16()[made.size()], u'\0');
    QCOMPARE(before, QStringLiteral("before"));
    QCOMPARE(after, QStringLiteral("after"));
}

void TstTextBlocks::textsStandAlone()
{
    QStringList kept;
    QString changed;
    {
        TextBlocks blocks;
        for (int i = 0; i < 5000; ++i)
            kept << blocks.latin1(std::to_string(i), false);
        changed = kept.at(1);
        changed += QStringLiteral("0 more"); // on its own copy, not over its neighbour
        kept[3][0] = u'9';
    }
    QCOMPARE(changed, QStringLiteral("10 more"));
    QCOMPARE(kept.at(1), QStringLiteral("1"));
    QCOMPARE(kept.at(2), QStringLiteral("2"));
    QCOMPARE(kept.at(3), QStringLiteral("9"));
    QCOMPARE(kept.at(4), QStringLiteral("4"));
    QCOMPARE(kept.at(4999), QStringLiteral("4999"));
    // The last holder of a block changes its text in place.
    QString last = kept.takeLast();
    kept.clear();
    last.append(QStringLiteral("!"));
    QCOMPARE(last, QStringLiteral("4999!"));
}

ZENTAVO_TEST_GUILESS_MAIN(TstTextBlocks)
#include "tst_textblocks.moc"
