#pragma once
// The held-rows contract of a stock summary's session: the rows a build holds for the window come
// in the order shown, the work table is empty until an output asks for the run id, then holds
// exactly those rows; a second ask writes nothing more, and the build that writes at once gives
// the same rows. And what any held table says of its rows (facts) is true of them.

#include "TableRows.h"
#include "db/Query.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTest>

namespace HeldRowsCheck {

// `rows(session)` builds and holds the rows; `read(runId)` reads a run back from `table`;
// `build(session)` writes at once and gives its run id; `fields(row)` is every column of a row as
// one text. `shown` is "id name" of each held row, in its order.
template <typename Session, typename Rows, typename Read, typename Build, typename Fields>
void check(const QSqlDatabase& work, const QString& table, const QStringList& shown, Rows rows, Read read,
           Build build, Fields fields)
{
    Session s;
    const auto held = rows(s);
    QStringList order, heldFields;
    for (const auto& r : held) {
        order << QString::number(r.prdId) + u' ' + r.prdName;
        heldFields << fields(r);
    }
    QCOMPARE(order, shown);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    QVERIFY(s.holdsRows());
    QCOMPARE(db::scalar(work, count).toInt(), 0);
    const qint64 run = s.tableRunId();
    QCOMPARE(run, s.runId());
    QStringList readFields;
    for (const auto& r : read(run))
        readFields << fields(r);
    QCOMPARE(heldFields, readFields);
    QCOMPARE(s.tableRunId(), run);
    QCOMPARE(db::scalar(work, count).toInt(), int(held.size()));
    Session atOnce;
    QStringList builtFields;
    for (const auto& r : read(build(atOnce)))
        builtFields << fields(r);
    QCOMPARE(builtFields, heldFields);
}

// A report's held table says which column rises with the row and which are alike in every row, and
// says it truly: each column called alike holds the first row's value (of its kind) in every row,
// the rising one rises strictly from row to row.
inline void facts(const Printing::TableRows& t)
{
    const int width = int(t.columns.size());
    QVERIFY(t.risingColumn >= 0 && t.risingColumn < width);
    QVERIFY(!t.sameInEveryRow.empty());
    for (int c : t.sameInEveryRow)
        QVERIFY2(c >= 0 && c < width, qPrintable(QString::number(c)));
    for (int r = 1; r < t.size; ++r) {
        for (int c : t.sameInEveryRow) {
            const Printing::Value first = t.cell(0, c);
            const Printing::Value v = t.cell(r, c);
            QVERIFY2(v.kind == first.kind && Printing::compareValues(v, first) == 0,
                     qPrintable(QStringLiteral("row %1, %2").arg(r).arg(t.columns.at(c))));
        }
        QVERIFY2(Printing::compareValues(t.cell(r - 1, t.risingColumn), t.cell(r, t.risingColumn)) < 0,
                 qPrintable(QStringLiteral("row %1").arg(r)));
    }
}

} // namespace HeldRowsCheck
