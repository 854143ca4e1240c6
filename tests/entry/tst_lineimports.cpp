// The order-number flow every window with order imports runs: an empty box or an unknown number
// takes nothing and empties the box's key; the order already taken is not read again where the
// window keeps it; lines from another source are replaced only on Yes; an order without lines is
// not taken; an order of another party only on Yes; what is taken leaves its key in the box.
#include "LineImports.h"
#include "MsgRecorder.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QTest>

class TstLineImports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("tagBefore"); // the order the box names before (0 none)
        QTest::addColumn<bool>("keepTaken");
        QTest::addColumn<bool>("otherLines");
        QTest::addColumn<qint64>("party");    // on screen
        QTest::addColumn<QString>("answers"); // Y/N, one a question
        QTest::addColumn<QString>("asked");   // the questions' texts, "|" between
        QTest::addColumn<QString>("result");  // "lines of order" or "-", then "|" and the box's key
        const QString replace = QStringLiteral("Records are imported from X.\nReplace?");
        const QString party = QString(Entry::kOrderOfOtherParty);
        QTest::newRow("empty box") << "  " << qint64(7) << false << true << qint64(5) << ""
                                   << ""
                                   << "-|0";
        QTest::newRow("no such order") << "Q1" << qint64(7) << false << true << qint64(5) << ""
                                       << ""
                                       << "-|0";
        QTest::newRow("taken, kept") << "s7" << qint64(7) << true << true << qint64(6) << ""
                                     << ""
                                     << "-|7";
        QTest::newRow("taken, read again") << "s7" << qint64(7) << false << false << qint64(5) << ""
                                           << ""
                                           << "2 lines of 7|7";
        QTest::newRow("other lines, No")
            << "s7" << qint64(0) << false << true << qint64(5) << "N" << replace << "-|0";
        QTest::newRow("other lines, Yes")
            << "s7" << qint64(0) << false << true << qint64(5) << "Y" << replace << "2 lines of 7|7";
        QTest::newRow("no lines") << "s8" << qint64(0) << false << false << qint64(6) << ""
                                  << ""
                                  << "-|0";
        QTest::newRow("other party, No")
            << "s7" << qint64(0) << false << false << qint64(6) << "N" << party << "-|0";
        QTest::newRow("other party, Yes")
            << "s7" << qint64(0) << false << false << qint64(6) << "Y" << party << "2 lines of 7|7";
        QTest::newRow("both asked") << "s7" << qint64(0) << false << true << qint64(6) << "YY"
                                    << replace + QLatin1Char('|') + party << "2 lines of 7|7";
        QTest::newRow("no party yet") << "s7" << qint64(0) << false << false << qint64(0) << ""
                                      << ""
                                      << "2 lines of 7|7";
    }
    void importOrder()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, tagBefore);
        QFETCH(bool, keepTaken);
        QFETCH(bool, otherLines);
        QFETCH(qint64, party);
        QFETCH(QString, answers);
        QFETCH(QString, asked);
        QFETCH(QString, result);
        MsgRecorder msgs;
        for (const QChar a : answers)
            msgs.queueAnswer(a == QLatin1Char('Y') ? Msg::Answer::Yes : Msg::Answer::No);
        QLineEdit box;
        box.setText(typed);
        if (tagBefore > 0)
            box.setProperty("Tag", QString::number(tagBefore));
        // Orders: S7 (key 7, party 5, two lines), S8 (key 8, party 5, no lines).
        Entry::OrderImport import;
        import.numberBox = &box;
        import.find = [](const QString& t) { SourceLines::Order o;
        const QString n = t.trimmed().toUpper();
        if (n == QLatin1String("S7") || n == QLatin1String("S8")) {
            o.orderId = n.right(1).toLongLong();
            o.partyId = 5;
        }
        return o;
    };
    import.lines = [](qint64 orderId) {
        return orderId == 7 ? QList<QStringList>{{QStringLiteral("a")},
                                                 { QStringLiteral("b") }}
                            : QList<QStringList>{};
};
import.party = party;
import.holdsOtherLines = otherLines;
import.replaceQuestion = QStringLiteral("Records are imported from X.\nReplace?");
import.title = QStringLiteral("Bill");
import.keepTaken = keepTaken;
const std::optional<Entry::TakenOrder> taken = Entry::importOrder(import);
QStringList texts;
for (const Msg::Shown& m : msgs.shown()) {
    QCOMPARE(m.title, QStringLiteral("Bill"));
    QCOMPARE(m.buttons, Msg::Buttons::YesNo);
    texts << m.text;
}
QCOMPARE(texts.join(QLatin1Char('|')), asked);
const QString got = taken
                        ? QStringLiteral("%1 lines of %2").arg(taken->lines.size()).arg(taken->order.orderId)
                        : QStringLiteral("-");
QCOMPARE(got + QLatin1Char('|') + QString::number(box.property("Tag").toLongLong()), result);
}
}
;

ZENTAVO_TEST_MAIN(TstLineImports)
#include "tst_lineimports.moc"
