// The bill search as the bill windows use it: a type without bills, the list's text sort, a saved
// KOT bill found again, printed and deleted; a parcel bill printed only as saved. A print that
// did not reach the printer never says "Bill printed".
#include "GridRows.h"
#include "KotGrid.h"
#include "KotStore.h"
#include "Msg.h"
#include "RestBillForm.h"
#include "RestaurantFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "frmBillSearch.h"
#include "frmTable_Status.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A company with tables, menu, a party and a text printer that is a file (or one that cannot be
// reached).
void restSearchCompany(RestaurantFixture& f, bool printerReachable = true)
{
    g().cnSet = f.t.make("X1.sdb", db::FileKind::Settings);
    f.tables();
    f.menu();
    TestData::Masters(f.m).account(100, "Patel Caterers", 4,
                                   {{"ActUsrCode1", "P1"}, {"NewId", 1}, {"OldId", 2}});
    db::exec(f.m, "update ActMst set NewId = 1 where ActId in (1, 2)");
    QVERIFY(QDir().mkpath(f.t.path("print")));
    db::exec(g().cnSet, "insert into PrintSet (NewId, LocFldr, PrintName) values (1, ?, ?)",
             {f.t.path("print"), printerReachable ? f.t.path("printer.out") : f.t.path("gone/printer.out")});
}

void restSearchBills(RestaurantFixture& f, const QList<std::pair<QString, int>>& bills)
{
    int id = 0;
    for (const auto& [prefix, no] : bills)
        db::exec(f.year,
                 "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillPrefix, BillNo) values (?, 1, "
                 "2, '2', ?, ?)",
                 {++id, prefix, no});
}

QStringList restSearchListed(const frmBillSearch& s)
{
    QStringList out;
    for (int i = 0; i < s.BillNoList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = s.BillNoList->topLevelItem(i);
        out << item->text(0) + u'/' + item->text(1) + u'/' + item->text(2);
    }
    return out;
}

// Chooses the bill with the key in the search window the next button opens, by Enter on the list.
void restSearchChooseNext(qint64 bill1Id)
{
    QTimer::singleShot(0, [bill1Id] {
        auto* s = qobject_cast<frmBillSearch*>(QApplication::activeModalWidget());
        QVERIFY(s);
        for (int i = 0; i < s->BillNoList->topLevelItemCount(); ++i)
            if (s->BillNoList->topLevelItem(i)->text(frmBillSearch::KeyCol).toLongLong() == bill1Id)
                s->BillNoList->setCurrentItem(s->BillNoList->topLevelItem(i));
        QTest::keyClick(s->BillNoList, Qt::Key_Return);
    });
}

qint64 restSearchSavedKotBill(RestaurantFixture& f)
{
    [&] {
        QVERIFY(KotStore::save(f.year, f.m, f.ticket(1, 103, {{1, 2, 60}, {2, 1, 40}}, {105, 0, 0, 0}, 2), 1,
                               2, QDateTime::currentDateTime())
                    .refusal.ok());
    }();
    RestBillForm w(RestBillStore::BillType::Kot, 103, f.m, f.year);
    w.show();
    w.cmdSave->click();
    return db::scalar(f.year, "select Bill1Id from HotBill1").toLongLong();
}

} // namespace

class TstRestBillSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typeWithoutBills();
    void sortsByText();
    void kotBillFoundPrintedAndDeleted();
    void parcelBillPrintsOnlyAsSaved();
};

void TstRestBillSearch::typeWithoutBills()
{
    RestaurantFixture f;
    restSearchBills(f, {{"", 1}}); // a parcel bill; the party bills have none
    frmBillSearch s(f.year, RestBillStore::BillType::Party);
    QCOMPARE(f.msgs.last().text, QString("There is no Bill NO. "));
    QCOMPARE(f.msgs.last().title, QString("Bill Search"));
    QVERIFY(!s.BillNoList->isEnabled());
    QVERIFY(!s.cmdOk->isEnabled());
    QVERIFY(s.cmdCancel->isEnabled());
    s.cmdCancel->click();
    QCOMPARE(s.chosen(), 0);
}

void TstRestBillSearch::sortsByText()
{
    RestaurantFixture f;
    restSearchBills(f, {{"B", 1}, {"", 9}, {"", 10}, {"A", 2}});
    frmBillSearch s(f.year, RestBillStore::BillType::Parcel);
    // By prefix; bills of one prefix keep the order read.
    QCOMPARE(restSearchListed(s), (QStringList{"/9/2", "/10/3", "A/2/4", "B/1/1"}));
    QVERIFY(s.BillNoList->isColumnHidden(frmBillSearch::KeyCol));
    Q_EMIT s.BillNoList->header()->sectionClicked(frmBillSearch::NumberCol);
    QCOMPARE(restSearchListed(s), (QStringList{"B/1/1", "/10/3", "A/2/4", "/9/2"}));
    s.BillNoList->setCurrentItem(s.BillNoList->topLevelItem(1));
    s.cmdOk->click();
    QCOMPARE(s.chosen(), 3);
}

void TstRestBillSearch::kotBillFoundPrintedAndDeleted()
{
    RestaurantFixture f;
    restSearchCompany(f, false);
    const qint64 id = restSearchSavedKotBill(f);
    QCOMPARE(id, 1);
    db::exec(g().cnFrmt, "insert into Frmt1 (FrmtId, DocId, TopMargin, BotMargin) values (1, 104, 0, 0)");
    {
        RestBillForm w(RestBillStore::BillType::Kot, -1, f.m, f.year);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        restSearchChooseNext(id);
        QTest::keyClick(&w, Qt::Key_F3);
        QCOMPARE(w.lblTableNo->text(), QString("3"));
        QCOMPARE(w.lblJn[0]->text(), QString("5"));
        QCOMPARE(w.rows->lineCount(), 2);
        QCOMPARE(w.lblNet->text(), QString("160.00"));
        QVERIFY(w.cmdEdit->isEnabled());
        QVERIFY(w.cmdPrint->isEnabled());
        // The printer cannot be reached: the failure is said, never "Bill printed", and the bill
        // stays to be printed again.
        const int before = int(f.msgs.shown().size());
        w.cmdPrint->click();
        QVERIFY(int(f.msgs.shown().size()) > before);
        for (const auto& m : f.msgs.shown())
            QVERIFY(m.text != QString("Bill printed"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.rows->lineCount(), 2);
        // The printer is back.
        db::exec(g().cnSet, "update PrintSet set PrintName = ?", {f.t.path("printer.out")});
        w.cmdPrint->click();
        QCOMPARE(f.msgs.last().text, QString("Bill printed"));
        QVERIFY(!w.isVisible());
        QFile printed(f.t.path("printer.out"));
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = printed.readAll().split('\n');
        QVERIFY(lines.at(6).startsWith(" No.:  1         Date: "));
        QVERIFY(lines.at(6).endsWith("Persons: 2    Table No: 3\r"));
        QCOMPARE(lines.at(9), QByteArray(" Captain  :                     \r")); // found again, not prepared
        QCOMPARE(
            lines.at(13),
            QByteArray("  1|Dosa                                            |    2|   60.00|    120.00\r"));
    }
    // The board open beside the bill shows what the delete changed: the bill no longer waits for
    // payment and its tables are engaged again with its tickets.
    frmTable_Status board;
    board.show();
    QCOMPARE(board.LVBillStts->topLevelItemCount(), 1);
    QCOMPARE(board.tablelist->topLevelItemCount(), 0);
    RestBillForm w(RestBillStore::BillType::Kot, -1, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    restSearchChooseNext(id);
    w.cmdSearch->click();
    w.cmdDelete->click();
    QCOMPARE(f.msgs.last().text, QString("Bill deleted."));
    QCOMPARE(f.count(f.year, "HotBill1"), 0);
    QCOMPARE(f.count(f.year, "KOT1", "Bill1Id = 0"), 1);
    QCOMPARE(board.LVBillStts->topLevelItemCount(), 0);
    QCOMPARE(board.tablelist->topLevelItemCount(), 2); // table 3 and table 5 joined to it
    QCOMPARE(board.tablelist->topLevelItem(0)->text(1) + '|' + board.tablelist->topLevelItem(1)->text(1),
             QString("3|5"));
}

void TstRestBillSearch::parcelBillPrintsOnlyAsSaved()
{
    RestaurantFixture f;
    restSearchCompany(f);
    RestBillForm w(RestBillStore::BillType::Parcel, -1, f.m, f.year);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdNew->click();
    QVERIFY(!w.cmdPrint->isEnabled()); // a bill being typed is not in the books
    RestaurantFixture::typeInGrid(w.Fg, w.rows, 0, KotGrid::Code, "ds");
    RestaurantFixture::typeInGrid(w.Fg, w.rows, 0, KotGrid::Qty, "3");
    w.cmdSavePrint->click();
    QCOMPARE(f.msgs.shown().at(f.msgs.shown().size() - 1).text, QString("Bill Saved"));
    QFile printed(f.t.path("printer.out"));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = printed.readAll().split('\n');
    QVERIFY(lines.at(8).startsWith("\x0f No.:  1         Date: "));
    QVERIFY(lines.at(8).endsWith("  Parcle Bill.\r"));
    QCOMPARE(lines.at(14),
             QByteArray("  1 DS     Dosa                                           3    60.00     180.00\r"));
    // The saved bill found again prints as the files hold it.
    QFile::remove(f.t.path("printer.out"));
    restSearchChooseNext(1);
    w.cmdSearch->click();
    QCOMPARE(w.txtDoc[1]->text(), QString("1"));
    QVERIFY(w.cmdPrint->isEnabled());
    w.cmdPrint->click();
    QVERIFY(QFile::exists(f.t.path("printer.out")));
    QVERIFY(w.isVisible());
}

ZENTAVO_TEST_MAIN(TstRestBillSearch)
#include "tst_restbillsearch.moc"
