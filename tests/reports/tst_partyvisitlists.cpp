// The consignee and shops-visited lists: their rows from the year (receipt lines, bills by party
// and salesman, the closing totals), and their windows: the options' checks in order, the
// headings, one list window while it stays open, and the text print.
#include "Globals.h"
#include "GoldenFile.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "PartyVisitLists.h"
#include "SalesDeskFixture.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "frmConsignee.h"
#include "frmShopsVisited.h"
#include "rptConsignee.h"
#include "rptShopsVisited.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// An empty cell keeps its bar, so the number of cells is compared too: "Zenith Stores ||" has
// three cells, the last two empty, while "Total |3" has two.
QStringList partyVisitLines(const QList<mdlVMWLvwPrnt::ListRow>& rows)
{
    QStringList lines;
    for (const mdlVMWLvwPrnt::ListRow& r : rows)
        lines << r.cells.join(QLatin1Char('|'));
    return lines;
}

// Shared by all data rows of shopsRows(), so those cases differ only in group and salesman.
const PartyVisitLists::Period kPartyVisitApril{QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1};

} // namespace

class TstPartyVisitLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, so no case sees records or options left by
    // another. The database comes first because the fixture is built on it.
    void init()
    {
        m_db = std::make_unique<TestDb>();
        m_fx = std::make_unique<SalesDeskFixture>(*m_db);
        m_fx->useInProgram(*m_db);
        // A fixed locale keeps the expected texts, such as the month in "05-Apr-2008", independent
        // of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Runs after each case, a failed one included, so program-wide state never leaks into the
    // next.
    void cleanup()
    {
        TestSeams::reset();
        resetGlobals();
        QLocale::setDefault(QLocale::c());
        // The fixture was built on the database, so it goes first.
        m_fx.reset();
        m_db.reset();
    }
    void consigneeRows_data();
    void consigneeRows();
    void shopsRows_data();
    void shopsRows();
    void shopsWindowChecksAndList();
    void consigneeWindowAndPrint();

private:
    // Declared before m_fx so that it is also destroyed after it, should cleanup() not have run.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<SalesDeskFixture> m_fx;
};

void TstPartyVisitLists::consigneeRows_data()
{
    // The names and types here must match the QFETCH lines of consigneeRows(), and their order
    // must match the values streamed into each row.
    QTest::addColumn<qint64>("consignee");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");
    // A receipt of three lines gives three rows; figures as plain numbers.
    QTest::newRow("three lines") << qint64(8) << QDate(2008, 4, 1) << QDate(2008, 4, 30)
                                 << QStringList{"08/04/2008 |LR/1|MH12 AB 1234|77|Pune|Nashik|12.5|40|500",
                                                "08/04/2008 |LR/1|MH12 AB 1234|77|Pune|Nashik|3|10|30",
                                                "08/04/2008 |LR/1|MH12 AB 1234|77|Pune|Nashik|1|7.25|7.25"};
    // From and to are the same day, so both ends of the period count. The four cells after the
    // number are empty but keep their places; the last is 2 x 5 = 10.
    QTest::newRow("one day") << qint64(7) << QDate(2008, 4, 9) << QDate(2008, 4, 9)
                             << QStringList{"09/04/2008 |LR/2|||||2|5|10"};
    // An empty period gives no rows at all, unlike the shops list, which keeps its closing lines.
    QTest::newRow("none in the period")
        << qint64(7) << QDate(2008, 5, 1) << QDate(2008, 5, 31) << QStringList{};
    // The period spans a full year, so the empty result comes from the account asked for and not
    // from narrow dates.
    QTest::newRow("not a consignee") << qint64(10) << QDate(2008, 4, 1) << QDate(2009, 3, 31)
                                     << QStringList{};
}

void TstPartyVisitLists::consigneeRows()
{
    QFETCH(qint64, consignee);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    QCOMPARE(partyVisitLines(PartyVisitLists::consigneeRows(m_fx->files.year, consignee, {from, to, 1, 1})),
             rows);
}

void TstPartyVisitLists::shopsRows_data()
{
    // A salesman of 0 stands for all salesmen.
    QTest::addColumn<qint64>("group");
    QTest::addColumn<qint64>("salesman");
    QTest::addColumn<QStringList>("rows");
    // Ramesh: S/1 and E/1 (the other company's bill and the return do not count); Suresh: L/1;
    // Zenith: none, so no visit.
    QTest::newRow("all salesmen") << qint64(205) << qint64(0)
                                  << QStringList{"Ramesh Traders |2|05-Apr-2008",
                                                 "Suresh & Co |1|12-Apr-2008",
                                                 "Zenith Stores ||",
                                                 "Total |3",
                                                 " ",
                                                 "Numbers of shops visited|2",
                                                 " "};
    // Ramesh falls from 2 bills to 1, and Suresh keeps a row but with blank count and date. The
    // total adds the bills (1), while the shops visited count the accounts with at least one bill
    // (1); for all salesmen these are 2 + 1 = 3 bills but 2 shops.
    QTest::newRow("one salesman") << qint64(205) << qint64(30)
                                  << QStringList{"Ramesh Traders |1|05-Apr-2008",
                                                 "Suresh & Co ||",
                                                 "Zenith Stores ||",
                                                 "Total |1",
                                                 " ",
                                                 "Numbers of shops visited|1",
                                                 " "};
    // Without accounts the closing lines remain, and their figures are 0, not blank as in the row
    // of an unvisited shop.
    QTest::newRow("group without accounts")
        << qint64(207) << qint64(0) << QStringList{"Total |0", " ", "Numbers of shops visited|0", " "};
}

void TstPartyVisitLists::shopsRows()
{
    QFETCH(qint64, group);
    QFETCH(qint64, salesman);
    QFETCH(QStringList, rows);
    QCOMPARE(partyVisitLines(PartyVisitLists::shopsRows(m_fx->files.masters, m_fx->files.year, group,
                                                        salesman, kPartyVisitApril)),
             rows);
}

void TstPartyVisitLists::shopsWindowChecksAndList()
{
    // Made before the window, the recorders outlive it and are in place for everything it does.
    MsgRecorder msgs;
    HostRecorder host;
    rptShopsVisited w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Shops Visited"));
    // Neither option is preset, which is why the salesman option check can be reached below.
    QVERIFY(!w.optAll->isChecked() && !w.optSelected->isChecked());
    // The window is not shown by this test, so isVisible() would be false for any child;
    // isHidden() tells whether the box itself was hidden.
    QVERIFY(!w.cmbSalesman->isHidden());
    w.DTPFrDt->setDate(QDate(2008, 4, 1));
    w.DTPToDt->setDate(QDate(2008, 4, 30));
    // The checks in their order, each stopping Ok.
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.last().text, QStringLiteral("Kindly select Group name"));
    // Each step mends just the fault last reported, so the next message shows which check follows.
    // Were the text not in the list, findText() would give -1 and the group message would come
    // again.
    w.cmbGrpName->setCurrentIndex(w.cmbGrpName->findText(QStringLiteral("Sundry Debtors")));
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.last().text, QStringLiteral("Please Select Proper Salesman option"));
    w.optSelected->setChecked(true);
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.last().text, QStringLiteral("Kindly select Salesman name"));
    w.cmbSalesman->setCurrentIndex(w.cmbSalesman->findText(QStringLiteral("Anil")));
    // To is still 30 April, so From is now a day later than it, the one fault left.
    w.DTPFrDt->setDate(QDate(2008, 5, 1));
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.last().text, QStringLiteral("To Date Should be Greater than From Date"));
    // Four refused clicks gave four messages, so no click reported more than one fault.
    QCOMPARE(msgs.count(), 4);
    QVERIFY(host.windows.isEmpty());

    // "All" after "Selected" hides and clears the salesman.
    w.optAll->setChecked(true);
    QVERIFY(w.cmbSalesman->isHidden());
    QCOMPARE(w.cmbSalesman->currentIndex(), -1);
    w.DTPFrDt->setDate(QDate(2008, 4, 1));
    // Ok returns the list window, or null when a check has refused.
    frmShopsVisited* list = w.cmdOk_Click();
    QVERIFY(list);
    QCOMPARE(msgs.count(), 4);
    QCOMPARE(list->head1->text(),
             QStringLiteral("Group wise Salesman wise shops visited From :01-04-2008 To:30-04-2008. "));
    QCOMPARE(list->head2->text(), QStringLiteral("Group :Sundry Debtors Salesman : All"));
    // Three accounts and four closing lines, as in the "all salesmen" case.
    QCOMPARE(list->list->topLevelItemCount(), 7);
    QCOMPARE(list->listing().tag, list->head1->text() + QStringLiteral("~"));
    // While it stays open, Ok only brings it forward.
    w.optSelected->setChecked(true);
    // The options now differ from those the open list was made with, so an unchanged second
    // heading proves that the list was not filled again.
    w.cmbSalesman->setCurrentIndex(0);
    QCOMPARE(w.cmdOk_Click(), list);
    QCOMPARE(list->head2->text(), QStringLiteral("Group :Sundry Debtors Salesman : All"));
    list->close();
    QTest::qWait(0);
    // A window deleted through deleteLater() goes only when its DeferredDelete event is handled.
    // Sending it here makes sure the next Ok finds no list left; the old pointer must not be used
    // after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmShopsVisited* again = w.cmdOk_Click();
    QVERIFY(again);
    QCOMPARE(again->head2->text(), QStringLiteral("Group :Sundry Debtors Salesman :Anil"));
    // Ramesh's count is 1 instead of 2: the salesman picked while the old list was open takes
    // effect with the new one.
    QCOMPARE(again->list->topLevelItem(0)->text(1), QStringLiteral("1"));
}

void TstPartyVisitLists::consigneeWindowAndPrint()
{
    MsgRecorder msgs;
    HostRecorder host;
    rptConsignee w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Consignee Report"));
    w.DTPFrDt->setDate(QDate(2008, 4, 1));
    w.DTPToDt->setDate(QDate(2008, 4, 30));
    // The dates are valid, so the missing consignee alone stops Ok.
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.count(), 1);
    w.cmbConsigneeName->setCurrentIndex(w.cmbConsigneeName->findText(QStringLiteral("Suresh & Co")));
    frmConsignee* list = w.cmdOk_Click();
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), QStringLiteral("Consignee Report"));
    QCOMPARE(list->head1->text(), QStringLiteral("LR Report From : 01-04-2008 To : 30-04-2008. "));
    QCOMPARE(list->head2->text(), QStringLiteral("Consignee name : Suresh & Co"));
    QVERIFY(list->optText->isChecked());
    // The print is built from what the window itself hands over, so the stored text also guards
    // listing(). A wanted change of layout needs that file renewed.
    ZENTAVO_COMPARE_GOLDEN(mdlVMWLvwPrnt::textListing(list->listing(), 40),
                           "tests/reports/fixtures/ConsigneeList.txt");
}

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// after it.
ZENTAVO_TEST_MAIN(TstPartyVisitLists)
#include "tst_partyvisitlists.moc"
