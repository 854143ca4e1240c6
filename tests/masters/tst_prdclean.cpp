// The product clean-up: products used in any year of the company (any table with a product
// column, orders included) are not listed; deleting writes a log row per product in the same
// transaction and keeps the name parts other products still use.
#include "PrdClean.h"
#include "PrdFixture.h"
#include "TestMain.h"
#include "db/DataFiles.h"
#include "frmPrdClean.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Products 1 (a sales line of the first year), 2 (an order line of the open year), 3 (counted
// stock of the open year), 6 (named only by an excise row, ExPrdId), 4 "Alpha" and 5 "Beta" unused; Alpha and
// Beta share name part 1 (10), Beta also has part 2 (20); Alpha has a rate row.
void cleanFixture(PrdFixture& f)
{
    f.groups();
    f.product(1, QStringLiteral("Sold"));
    f.product(2, QStringLiteral("Ordered"));
    f.product(3, QStringLiteral("Counted"));
    f.product(4, QStringLiteral("Alpha"));
    f.product(5, QStringLiteral("Beta"));
    f.product(6, QStringLiteral("Excised"));
    db::exec(f.m, "insert into PrdMst1 (PrdId1, NewId, PrdName1) values (10, 1, 'Cotton')");
    db::exec(f.m, "insert into PrdMst2 (PrdId2, NewId, PrdName2) values (20, 1, 'Blue')");
    db::exec(f.m, "update PrdMst set PrdId1 = 10 where PrdId in (4, 5)");
    db::exec(f.m, "update PrdMst set PrdId2 = 20 where PrdId = 5");
    db::exec(f.m,
             "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, SalRate) values "
             "(1, 1, 4, '1', '1', '2023-04-01', 10)");
    const QSqlDatabase first = db::openDataFile(f.t.path("T1_1.sdb"), db::FileKind::Year);
    db::exec(first, "insert into SPDet (SpDetId, SpId, PrdId) values (1, 1, 1)");
    db::close(f.t.path("T1_1.sdb"));
    db::exec(f.year2, "insert into SPOrdDet (SpOrdDetId, SpOrdId, PrdId) values (1, 1, 2)");
    db::exec(f.year2, "insert into PhysStk (PhysStkId, PrdId) values (1, 3)");
    db::exec(f.year2, "insert into Ex1 (Ex1Id, ExPrdId) values (1, 6)");
}

QStringList cleanNames(const QList<PrdClean::Product>& list)
{
    QStringList names;
    for (const PrdClean::Product& p : list)
        names << p.name;
    return names;
}

} // namespace

class TstPrdClean : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsOnlyUnused();
    void removeKeepsSharedParts();
    void window();
};

void TstPrdClean::listsOnlyUnused()
{
    PrdFixture f;
    cleanFixture(f);
    const PrdClean::Used used = PrdClean::usedProducts(g().cnSys, g().strDataPath, 1);
    QVERIFY(used.missingFile.isEmpty());
    QCOMPARE(cleanNames(PrdClean::unused(f.m, 1, used.ids)), (QStringList{"Alpha", "Beta"}));
    // A year file that cannot be read lists nothing.
    QFile::remove(f.t.path("T1_1.sdb"));
    QCOMPARE(PrdClean::usedProducts(g().cnSys, g().strDataPath, 1).missingFile, QStringLiteral("T1_1.sdb"));
}

void TstPrdClean::removeKeepsSharedParts()
{
    PrdFixture f;
    cleanFixture(f);
    const QDateTime at(QDate(2023, 9, 5), QTime(14, 7));
    PrdClean::Outcome out = PrdClean::remove(f.m, g().cnSys, g().strDataPath, 1, {4, 1}, at);
    QCOMPARE(out.deleted, 1);
    QCOMPARE(out.nowUsed, QList<qint64>{1});
    QCOMPARE(f.count("PrdMst1"), 1); // Cotton: Beta still uses it
    QCOMPARE(f.count("PrtyWRate"), 0);
    out = PrdClean::remove(f.m, g().cnSys, g().strDataPath, 1, {5}, at);
    QCOMPARE(out.deleted, 1);
    QCOMPARE(f.count("PrdMst1"), 0);
    QCOMPARE(f.count("PrdMst2"), 0);
    QSqlQuery q =
        db::exec(f.m, "select PrdDelId, PrdId, PrdName, PrdName1, PrdName2, PrdName3, DelDate, DelTime "
                      "from PrdDel order by PrdDelId");
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << q.value(c).toString();
        rows << cells.join(u'|');
    }
    QCOMPARE(rows,
             (QStringList{"1|4|Alpha|Cotton|||2023-09-05|14:07", "2|5|Beta|Cotton|Blue||2023-09-05|14:07"}));
}

void TstPrdClean::window()
{
    PrdFixture f;
    cleanFixture(f);
    frmPrdClean w;
    auto* list = w.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
    auto* total = w.findChild<QLabel*>(QStringLiteral("lblTotPrd"));
    auto* selected = w.findChild<QLabel*>(QStringLiteral("lblSelPrd"));
    w.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
    QCOMPARE(total->text(), QStringLiteral("2"));
    w.findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please select the Product"));
    QCOMPARE(f.count("PrdMst"), 6);
    w.findChild<QCheckBox*>(QStringLiteral("chkSelAll"))->click();
    QCOMPARE(selected->text(), QStringLiteral("2"));
    f.msgs.queueAnswer(Msg::Answer::Yes);
    w.findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Deleted all selected products"));
    QCOMPARE(f.count("PrdMst"), 4);
    QCOMPARE(db::scalar(f.m, "select group_concat(PrdDelId) from PrdDel").toString(), QStringLiteral("1,2"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(1)->foreground(0).color(), QColor(Qt::red));
}

ZENTAVO_TEST_MAIN(TstPrdClean)
#include "tst_prdclean.moc"
