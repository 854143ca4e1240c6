// The place of each id of a list, found by a table when the ids lie close together and by a hash
// otherwise: the same places either way.
#include "IdSlots.h"
#include "TestMain.h"

#include <limits>

class TstIdSlots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placesOfIds_data();
    void placesOfIds();
};

void TstIdSlots::placesOfIds_data()
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QList<qint64>>("distinct");
    QTest::addColumn<QList<qint64>>("probes");
    QTest::addColumn<QList<qint64>>("places");
    QTest::newRow("none") << QList<qint64>{} << QList<qint64>{} << QList<qint64>{0, 1, -1, highest}
                          << QList<qint64>{-1, -1, -1, -1};
    QTest::newRow("close, in order") << QList<qint64>{1, 2, 3, 5} << QList<qint64>{1, 2, 3, 5}
                                     << QList<qint64>{0, 1, 3, 4, 5, 6} << QList<qint64>{-1, 0, 2, -1, 3, -1};
    QTest::newRow("close, repeated, out of order")
        << QList<qint64>{7, 3, 7, 5, 3} << QList<qint64>{7, 3, 5} << QList<qint64>{3, 5, 7, 4, 8, 2}
        << QList<qint64>{1, 2, 0, -1, -1, -1};
    QTest::newRow("zero and below") << QList<qint64>{-2, 0, -1} << QList<qint64>{-2, 0, -1}
                                    << QList<qint64>{-3, -2, -1, 0, 1} << QList<qint64>{-1, 0, 2, 1, -1};
    QTest::newRow("far apart") << QList<qint64>{1, 1000000, -5, 1000000} << QList<qint64>{1, 1000000, -5}
                               << QList<qint64>{1, 1000000, -5, 2, 0, 999999}
                               << QList<qint64>{0, 1, 2, -1, -1, -1};
    // Two ids span 1,031 and 1,032 apart: the last span a table serves for two ids, and the first
    // a hash does.
    QTest::newRow("table's widest") << QList<qint64>{0, 1031} << QList<qint64>{0, 1031}
                                    << QList<qint64>{0, 1030, 1031, 1032, -1}
                                    << QList<qint64>{0, -1, 1, -1, -1};
    QTest::newRow("hash's narrowest") << QList<qint64>{0, 1032} << QList<qint64>{0, 1032}
                                      << QList<qint64>{0, 1031, 1032, 1033} << QList<qint64>{0, -1, 1, -1};
    QTest::newRow("the ends of the range")
        << QList<qint64>{highest, lowest, 0} << QList<qint64>{highest, lowest, 0}
        << QList<qint64>{lowest, highest, 0, lowest + 1, highest - 1} << QList<qint64>{1, 0, 2, -1, -1};
    // One id at the top: a probe below wraps past the table's end, not into it.
    QTest::newRow("one id at the top")
        << QList<qint64>{highest} << QList<qint64>{highest} << QList<qint64>{highest, lowest, 0, highest - 1}
        << QList<qint64>{0, -1, -1, -1};
}

void TstIdSlots::placesOfIds()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(QList<qint64>, distinct);
    QFETCH(QList<qint64>, probes);
    QFETCH(QList<qint64>, places);
    const IdSlots s(ids);
    QCOMPARE(s.size(), distinct.size());
    QCOMPARE(s.ids(), distinct);
    for (qsizetype i = 0; i < distinct.size(); ++i)
        QCOMPARE(s.id(i), distinct[i]);
    QList<qint64> found;
    for (qint64 p : probes)
        found << qint64(s.slot(p));
    QCOMPARE(found, places);
}

ZENTAVO_TEST_GUILESS_MAIN(TstIdSlots)
#include "tst_idslots.moc"
