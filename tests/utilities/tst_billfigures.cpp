// A bill's figures are one list: each figure alone at 10.00 on a bill of nothing else moves every
// reckoning of the bill's net (the document's net, the counter bill's net the reprocess posts, the
// party's amount a merged bill posts, the counter's sales total) by 10.00 with its sign, the lines'
// tax and admin charge only where the bill's rates do not hold them; and every numeric column of
// the bill's header and lines is either on the list or marked as no figure.
#include "BillFigures.h"
#include "Globals.h"
#include "LibRG.h"
#include "MdlPlumoFun.h"
#include "MergeDocuments.h"
#include "Reprocess.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QTest>

class TstBillFigures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachFigureMovesEveryNet_data();
    void eachFigureMovesEveryNet();
    void schemaColumnsAllNamed_data();
    void schemaColumnsAllNamed();
    void billWithoutLinesNetsNothing_data();
    void billWithoutLinesNetsNothing();
};

namespace {

constexpr qint64 kBillFiguresCounter = 7;

// A counter bill of the counter above: one line of 1 at 0.00, and the one figure at 10.00 (for the
// goods, the line's rate), recorded with its rates holding the tax or not.
qint64 billFiguresBill(const QSqlDatabase& year, const BillFigures::Figure& f, bool inside)
{
    const bool goods = !f.times.isEmpty();
    TestData::Line line(10, 1);
    line.rate(goods ? 10.0 : 0.0).unit(1);
    TestData::Doc d(135, QStringLiteral("C"), 1);
    d.id(1).date(QStringLiteral("2024-06-01")).party(100);
    d.set(QStringLiteral("CNTId"), kBillFiguresCounter).set(QStringLiteral("TaxIncl"), inside ? 1 : 0);
    if (!goods && f.table == BillFigures::Table::Line)
        line.set(QString(f.column), 10.0);
    else if (!goods)
        d.set(QString(f.column), 10.0);
    d.line(line);
    TestData::Year(year).document(d);
    return 1;
}

// The company's year file, open as the session's.
QSqlDatabase billFiguresYear(TestDb& t)
{
    Globals& s = g();
    s.intCompId = 1;
    s.intYearId = 2;
    return t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
}

} // namespace

void TstBillFigures::eachFigureMovesEveryNet_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<double>("moved");
    const QList<BillFigures::Figure>& list = BillFigures::figures();
    for (int i = 0; i < list.size(); ++i) {
        const BillFigures::Figure& f = list[i];
        for (const bool inside : {false, true}) {
            const double moved = inside && f.taxOfLine ? 0.0 : f.sign * 10.0;
            QTest::addRow("%s%s", f.column.data(), inside ? ", rates holding the tax" : "")
                << i << inside << moved;
        }
    }
}

void TstBillFigures::eachFigureMovesEveryNet()
{
    QFETCH(int, figure);
    QFETCH(bool, inside);
    QFETCH(double, moved);
    TestDb t;
    const QSqlDatabase year = billFiguresYear(t);
    const qint64 bill = billFiguresBill(year, BillFigures::figures().at(figure), inside);
    QCOMPARE(LibRG::GetDocNetAmount(bill, year), moved);
    QCOMPARE(Reprocess::counterNet(year, bill), moved);
    QCOMPARE(MergeDocuments::postingAmount(year, bill), moved);
    QCOMPARE(MdlPlumoFun::GetCounterSalesTotal(year, kBillFiguresCounter), moved);
}

// Each table's numeric columns as the year file's schema has them.
void TstBillFigures::schemaColumnsAllNamed_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("name");
    QTest::newRow("SP") << int(BillFigures::Table::Header) << "SP";
    QTest::newRow("SPDet") << int(BillFigures::Table::Line) << "SPDet";
}

void TstBillFigures::schemaColumnsAllNamed()
{
    QFETCH(int, table);
    QFETCH(QString, name);
    TestDb t;
    const QSqlDatabase year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    QStringList named, columns, unnamed;
    for (const BillFigures::Figure& f : BillFigures::figures()) {
        if (int(f.table) != table)
            continue;
        named << QString(f.column).toLower();
        if (!f.times.isEmpty())
            named << QString(f.times).toLower();
    }
    for (const auto& [t, column] : BillFigures::notFigures()) {
        if (int(t) == table)
            named << QString(column).toLower();
    }
    QSqlQuery q =
        db::exec(year, QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {name});
    while (q.next()) {
        const QString column = q.value(0).toString();
        columns << column.toLower();
        const QString type = q.value(1).toString();
        if ((type == QLatin1String("INTEGER") || type == QLatin1String("REAL")) &&
            !named.contains(column.toLower()))
            unnamed << column;
    }
    // A numeric column is a figure of the net or marked as none; and the lists name no column the
    // table does not have.
    QCOMPARE(unnamed, QStringList());
    QStringList ghosts;
    for (const QString& n : std::as_const(named))
        if (!columns.contains(n))
            ghosts << n;
    QCOMPARE(ghosts, QStringList());
}

// A bill saved without lines is no sale, whatever its header was left holding: its net and the
// amount a merge posts for it are nothing.
void TstBillFigures::billWithoutLinesNetsNothing_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("taxIncl");
    QTest::newRow("add-other") << "AddOthVal" << 0;
    QTest::newRow("add-other, rates holding the tax") << "AddOthVal" << 1;
    QTest::newRow("footer tax") << "STaxVal" << 0;
}

void TstBillFigures::billWithoutLinesNetsNothing()
{
    QFETCH(QString, column);
    QFETCH(int, taxIncl);
    TestDb t;
    const QSqlDatabase year = billFiguresYear(t);
    TestData::Doc d(6, QStringLiteral("S"), 1);
    d.id(1).date(QStringLiteral("2024-06-01")).party(100);
    d.set(column, 50.0).set(QStringLiteral("TaxIncl"), taxIncl);
    TestData::Year(year).document(d);
    QCOMPARE(db::scalar(year, QStringLiteral("SELECT COUNT(*) FROM SPDet WHERE SPId = 1")).toInt(), 0);
    QCOMPARE(LibRG::GetDocNetAmount(1, year), 0.0);
    QCOMPARE(MergeDocuments::postingAmount(year, 1), 0.0);
}

ZENTAVO_TEST_MAIN(TstBillFigures)
#include "tst_billfigures.moc"
