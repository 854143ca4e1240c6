// The statement screens' lines and drill-down, and the statement windows' Ok: the stored stock
// values, the file destination, the missing capital account, a failing build.
#include "AppPaths.h"
#include "FrmBS.h"
#include "FrmPNL.h"
#include "Globals.h"
#include "LedgerFixture.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "RptBS.h"
#include "RptPNL.h"
#include "StatementBuild.h"
#include "StatementFixture.h"
#include "StatementScreen.h"
#include "StatementTemplate.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// "left|amount|right|amount" per line.
QStringList statementWindowTexts(const QList<StatementScreen::Item>& items)
{
    // Texts 0 to 3 are the visible columns. Texts 4 to 7 hold the group and account ids of the
    // left and right side, and are left out here.
    QStringList list;
    for (const StatementScreen::Item& it : items)
        list << it.texts.mid(0, 4).join(u'|');
    return list;
}

// Called only by the tests that compare printed output, where the company's name appears. init()
// does not set it.
void statementWindowCompany()
{
    LedgerFixture::setCompany();
}

} // namespace

// The tests go from the plain line list through the screens and option windows to the PDF. They
// share the fixture's figures: with stock of 1000 and 2000 the gross profit is 3800 and the net
// profit 2600.
class TstStatementWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only the globals are reset here. Each test makes its own database and fixture, so stored
    // stock values and runs do not carry over.
    void init()
    {
        resetGlobals();
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void profitAndLossLines();
    void grossLossAndEmptyLines();
    void balanceSheetLines();
    void screenDrill();
    void profitAndLossWindowStoresAndWrites();
    void calculateStockValues_data();
    void calculateStockValues();
    void balanceSheetWithoutCapital();
    void failingBuildKeepsTheWindow();
    void templatesShowTheRun();
};

void TstStatementWindows::profitAndLossLines()
{
    TestDb t;
    StatementFixture fx(t);
    // Gross profit is 8000 + 2000 - 1000 - 5000 - 200 = 3800, and both trading totals are 10000.
    // Net profit is 3800 + 300 - 1500 = 2600, and both lower totals are 4100.
    const QList<StatementScreen::Item> items = StatementScreen::items(
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false),
        StatementScreen::Kind::ProfitAndLoss);
    QCOMPARE(
        statementWindowTexts(items),
        (QStringList{"Opening stock|1000.00 Dr| | ", "Purchase Accounts|5000.00 Dr|Sales Accounts|8000.00 Cr",
                     "Direct Expenses|200.00 Dr|Closing stock|2000.00 Cr", "Gross Profit|3800.00| | ",
                     " |10000.00| |10000.00", " | | | ", " | |Gross Profit|3800.00",
                     "Indirect Expenses|1500.00 Dr| | ", " | |Indirect Incomes|300.00 Cr",
                     "Net Profit|2600.00| | ", " |4100.00| |4100.00"}));
    // Group amounts in blue on the left and red on the right; results and totals in their colours.
    QCOMPARE(items[1].leftTint, StatementScreen::Tint::Blue);
    QCOMPARE(items[1].rightTint, StatementScreen::Tint::Red);
    // Item 4 is the trading total and item 9 the net profit line, so the totals and the result
    // differ in colour.
    QCOMPARE(items[4].leftTint, StatementScreen::Tint::Magenta);
    QCOMPARE(items[9].leftTint, StatementScreen::Tint::Blue);
    // Result and total lines carry no ids.
    QCOMPARE(items[3].texts.mid(4), (QStringList{"", "", "", ""}));
    // Left group 7 and right group 6. The account id is 0 on both sides because these lines stand
    // for whole groups.
    QCOMPARE(items[1].texts.mid(4), (QStringList{"7", "0", "6", "0"}));
}

void TstStatementWindows::grossLossAndEmptyLines()
{
    TestDb t;
    StatementFixture fx(t);
    TestData::Masters(fx.files.masters).account(4, "Import", 7);
    // Raises purchases from 5000 to 9000, which turns the gross profit into a loss.
    fx.voucher(6, "2023-09-01", 4, "2", 4000);
    // Zero stock values produce no stock lines, so the list starts with the purchases and the
    // gross loss is already at index 2.
    const QStringList texts = statementWindowTexts(StatementScreen::items(
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 0, 0, false),
        StatementScreen::Kind::ProfitAndLoss));
    QCOMPARE(texts.mid(2, 4), (QStringList{" | |Gross Loss|1200.00", " |9200.00| |9200.00", " | | | ",
                                           "Gross Loss|1200.00| | "}));
    // Loss 1200 + rent 1500 - commission 300.
    QCOMPARE(texts.mid(8), (QStringList{" | |Net Loss|2400.00", " |2700.00| |2700.00"}));
    // Without rows the screen still shows zero totals, and the profit and loss account a zero net
    // profit too. The text print of an empty run is empty instead.
    QCOMPARE(statementWindowTexts(StatementScreen::items({}, StatementScreen::Kind::ProfitAndLoss)),
             (QStringList{"Net Profit|0.00| | ", " |0.00| |0.00"}));
    QCOMPARE(statementWindowTexts(StatementScreen::items({}, StatementScreen::Kind::BalanceSheet)),
             (QStringList{" |0.00| |0.00"}));
}

void TstStatementWindows::balanceSheetLines()
{
    TestDb t;
    StatementFixture fx(t);
    // The profit of 2600 is shared 60 to 40: 6000 + 1560 = 7560 and 4000 + 1040 = 5040, together
    // 12600. The other side is cash 10600 + closing stock 2000.
    const QStringList texts = statementWindowTexts(StatementScreen::items(
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false).rows,
        StatementScreen::Kind::BalanceSheet));
    QCOMPARE(texts, (QStringList{"Capital Account|12600.00 Cr|Cash-in-hand|10600.00 Dr",
                                 "    Anil 's Capital|7560.00 Cr| | ", "    Balance = 6000.00 Cr| | | ",
                                 "    Add profit 60% = 1560| | | ", "    Binod 's Capital|5040.00 Cr| | ",
                                 "    Balance = 4000.00 Cr| | | ", "    Add profit 40% = 1040| | | ",
                                 " | |Closing stock value.|2000.00 Dr", " |12600.00| |12600.00"}));
}

void TstStatementWindows::screenDrill()
{
    TestDb t;
    StatementFixture fx(t);
    fx.open();
    // A QPointer, because the screen deletes itself when closed and the test later waits for the
    // pointer to turn null.
    QPointer<FrmPNL> screen =
        new FrmPNL(StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false),
                   QDate(2023, 4, 1), QDate(2024, 3, 31));
    QList<StatementScreen::Choice> opened;
    // Choices are only recorded, so no further window opens. The list is captured by reference and
    // must outlive both screens that use this kind of handler.
    screen->setDrill([&](const StatementScreen::Choice& c) { opened << c; });
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCOMPARE(screen->findChild<QLabel*>("lblHdng")->text(),
             QString("  Profit & Loss Amount   From 01/04/2023  To 31/03/2024  "));
    auto* list = screen->findChild<QTreeWidget*>("LvwPNL");
    auto* names = screen->findChild<QListWidget*>("lstAct");
    // A purchase group beside a sales group: both names offered; the first opens the group.
    list->setCurrentItem(list->topLevelItem(1));
    // Return on a line does not open anything yet: it shows the names and moves the focus to them,
    // and a second Return makes the choice.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(names->isVisible());
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->item(0)->text(), QString("Purchase Accounts"));
    QCOMPARE(QApplication::focusWidget(), names);
    QTest::keyClick(names, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].group);
    QCOMPARE(opened[0].id, qint64(7));
    // The first Esc hides the names.
    QTest::keyClick(names, Qt::Key_Escape);
    // The names stay up after a choice, so several can be opened in turn. Esc puts them away and
    // gives the focus back to the lines.
    QVERIFY(!names->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    // Only a right side: an empty first entry that opens nothing, then the name.
    list->setCurrentItem(list->topLevelItem(8));
    QTest::keyClick(list, Qt::Key_Return);
    // The empty entry keeps the left name at row 0 and the right name at row 1, even when the line
    // has no left side.
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->item(0)->text(), QString());
    QTest::keyClick(names, Qt::Key_Return);
    // The count is still 1, so the empty entry did not reach the handler.
    QCOMPARE(opened.size(), 1);
    names->setCurrentRow(1);
    QTest::keyClick(names, Qt::Key_Return);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[1].id, qint64(12));
    QTest::keyClick(names, Qt::Key_Escape);
    // A total line or a stock line offers nothing.
    list->setCurrentItem(list->topLevelItem(4));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!names->isVisible());
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!names->isVisible());
    // With the names hidden, Esc closes the window.
    QTest::keyClick(list, Qt::Key_Escape);
    // The deletion may wait for the event loop, so the check is repeated until the pointer is
    // null.
    QTRY_VERIFY(!screen);
    QCOMPARE(opened.size(), 2);

    // The balance sheet's closing stock line opens nothing either.
    QPointer<FrmBS> bs =
        new FrmBS(StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false).rows,
                  QDate(2024, 3, 31));
    bs->setDrill([&](const StatementScreen::Choice& c) { opened << c; });
    bs->show();
    QVERIFY(QTest::qWaitForWindowExposed(bs));
    auto* bsList = bs->findChild<QTreeWidget*>("LvwPNL");
    bsList->setCurrentItem(bsList->topLevelItem(7));
    // Confirms that index 7 still is the stock line. Otherwise the check that nothing opens could
    // pass on a different line.
    QCOMPARE(bsList->currentItem()->text(2), QString("Closing stock value."));
    QTest::keyClick(bsList, Qt::Key_Return);
    QVERIFY(!bs->findChild<QListWidget*>("lstAct")->isVisible());
    // A partner's line opens the months of the account.
    bsList->setCurrentItem(bsList->topLevelItem(1));
    QTest::keyClick(bsList, Qt::Key_Return);
    QTest::keyClick(bs->findChild<QListWidget*>("lstAct"), Qt::Key_Return);
    QCOMPARE(opened.size(), 3);
    // A partner is a single account, so the choice carries account id 50 and is not marked as a
    // group.
    QVERIFY(!opened[2].group);
    QCOMPARE(opened[2].id, qint64(50));
    // This screen was not closed with Esc, so the test deletes it while the fixture and the list
    // captured by its handler still exist.
    delete bs;
}

// "C&alculate Stock Values" fills both boxes from the stock records and saves nothing. Stock:
// Apple 10 at 20 and Banana 2 at 50 brought forward (300.00), 4 Banana sold on 15 Apr; no
// purchases, so both modes fall back to the opening-stock rate. From the year's first day the
// opening value is the opening-stock rows' value; from a later day, the stock held before it
// (Banana, 2 less 4, adds nothing): Apple 10 at 20.
void TstStatementWindows::calculateStockValues_data()
{
    QTest::addColumn<bool>("balanceSheet");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    // Opening value 10 x 20 + 2 x 50 = 300. At the end Apple is worth 200, and Banana stands at 2
    // - 4 = -2, which counts as nothing and is not deducted.
    QTest::newRow("profit and loss from the year's first day")
        << false << QDate(2023, 4, 1) << QDate(2023, 5, 31) << "300.00"
        << "200.00";
    QTest::newRow("profit and loss from 1 May")
        << false << QDate(2023, 5, 1) << QDate(2023, 5, 31) << "200.00"
        << "200.00";
    // A sale on the From date belongs to the period: the opening value still holds both Bananas,
    // while the closing value has lost them.
    QTest::newRow("profit and loss on the sale's day")
        << false << QDate(2023, 4, 15) << QDate(2023, 4, 15) << "300.00"
        << "200.00";
    // The balance sheet has one date, so the To column stays an invalid date and is not used. The
    // sale comes a day later, which leaves the closing value at 300.
    QTest::newRow("balance sheet as on 14 Apr") << true << QDate(2023, 4, 14) << QDate() << "300.00"
                                                << "300.00";
    QTest::newRow("balance sheet as on 31 May") << true << QDate(2023, 5, 31) << QDate() << "300.00"
                                                << "200.00";
}

void TstStatementWindows::calculateStockValues()
{
    QFETCH(bool, balanceSheet);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    TestDb t;
    StatementFixture fx(t);
    fx.open();
    TestData::Masters(fx.files.masters)
        .product(906, "Banana", {{"PrdGrpId", 3}})
        .product(905, "Apple", {{"PrdGrpId", 3}});
    // The year ids 1 and 2 are the same ones by which the stored stock values are looked up in
    // StkSet.
    const auto openingStock = [](qint64 prdId, double qty, double rate) {
        return TestData::Row{{"NewId", 1},     {"OldId", 2}, {"DocId", 85},
                             {"PrdId", prdId}, {"Qty", qty}, {"Rate", rate}};
    };
    TestData::Year(fx.files.year)
        .row("OpStk", "OpStkId", 901, openingStock(905, 10, 20))
        .row("OpStk", "OpStkId", 902, openingStock(906, 2, 50))
        .stockVoucher(901, 7, "", 0, "2023-04-15", 0, {TestData::Line(906, 4).id(901)});
    MsgRecorder boxes;
    // Both windows are handled through their common base, as their controls have the same names.
    std::unique_ptr<StatementOptionsWindow> form;
    if (balanceSheet)
        form.reset(new RptBS);
    else
        form.reset(new RptPNL);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // On the balance sheet this box holds the as-on date. Only the profit and loss window gets a
    // To date.
    form->findChild<QDateEdit*>("DTPFrDt")->setDate(from);
    if (!balanceSheet)
        form->findChild<QDateEdit*>("DTPToDt")->setDate(to);
    auto* cal = form->findChild<QPushButton*>("cmdCal");
    QCOMPARE(cal->text(), QString("C&alculate Stock Values"));
    cal->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(form->findChild<QLineEdit*>("TxtOpStk")->text(), opening);
    QCOMPARE(form->findChild<QLineEdit*>("TxtClStk")->text(), closing);
    // The progress bar must be hidden again once the calculation has ended.
    QVERIFY(form->findChild<QProgressBar*>("pg")->isHidden());
    // The values are only offered in the boxes. In these windows it is Ok that stores them.
    QCOMPARE(db::scalar(fx.files.settings, "SELECT COUNT(*) FROM StkSet").toInt(), 0);
}

void TstStatementWindows::profitAndLossWindowStoresAndWrites()
{
    TestDb t;
    StatementFixture fx(t);
    fx.open();
    statementWindowCompany();
    MsgRecorder boxes;
    QPointer<RptPNL> form = new RptPNL;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // No stored values yet.
    QCOMPARE(form->findChild<QLineEdit*>("TxtOpStk")->text(), QString("0.00"));
    // The To date is set explicitly, because the expected file covers the whole year.
    form->findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2024, 3, 31));
    form->findChild<QLineEdit*>("TxtOpStk")->setText("1000");
    form->findChild<QLineEdit*>("TxtClStk")->setText("2000");
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    form->findChild<QLineEdit*>("txtFileName")->setText("pnl-out.txt");
    auto* ok = form->findChild<QPushButton*>("CmdOk");
    ok->click();
    QCOMPARE(boxes.count(), 0);
    // The named file holds the statement, the stock values are stored, Ok stays for another run.
    QFile written(AppPaths::join(AppPaths::programFolder(), "pnl-out.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(TestPaths::source("tests/reports/fixtures/PNL.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // The same fixture that the text writer is checked against, so the window must hand over its
    // dates and stock values unchanged.
    QCOMPARE(written.readAll(), expected.readAll());
    QCOMPARE(
        db::scalar(fx.files.settings, "SELECT ClStkVal FROM StkSet WHERE NewId = 1 AND OldId = 2").toDouble(),
        2000.0);
    QVERIFY(ok->isEnabled());
    // Five rows stand for eleven screen lines: the ones with groups or stock. Results, totals and
    // the blank line are not stored as rows.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStd").toInt(), 5);
    // A second run without reopening: new closing stock, the same file written again, one run kept.
    form->findChild<QLineEdit*>("TxtClStk")->setText("2500");
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(
        db::scalar(fx.files.settings, "SELECT ClStkVal FROM StkSet WHERE NewId = 1 AND OldId = 2").toDouble(),
        2500.0);
    // Still 5 rows and not 10: the second run replaces the rows of the first. The single RunId
    // below confirms that no old row is left among them.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStd").toInt(), 5);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(DISTINCT RunId) FROM PLStd").toInt(), 1);
    // A run's rows last as long as its window. Closing must clear both work tables, while the
    // stock values in the settings remain.
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStd").toInt(), 0);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStdDiff").toInt(), 0);
    // The next window offers the stored values.
    RptPNL again;
    // The value comes from the second run, shown with two decimals although it was typed as 2500.
    QCOMPARE(again.findChild<QLineEdit*>("TxtClStk")->text(), QString("2500.00"));
}

void TstStatementWindows::balanceSheetWithoutCapital()
{
    TestDb t;
    StatementFixture fx(t);
    fx.open();
    db::exec(fx.files.masters, "delete from ActMst where ActGrpId = 1");
    // Account 13 takes over the opening balances of both partners in one amount, 6000 + 4000 =
    // 10000. Account 51's row is then deleted, so that its 4000 is not counted twice.
    db::exec(fx.files.year, "update OpBal set ActId = 13, ActGrpId = 0, OpAmt = -10000 where ActId = 50");
    db::exec(fx.files.year, "delete from OpBal where ActId = 51");
    MsgRecorder boxes;
    RptBS form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The opening stock is the opening balance of the opening stock account.
    QCOMPARE(form.findChild<QLineEdit*>("TxtOpStk")->text(), QString("1000.00"));
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2024, 3, 31));
    form.findChild<QLineEdit*>("TxtClStk")->setText("2000");
    form.findChild<QPushButton*>("CmdOk")->click();
    // The message only informs. The statement is still built and its screen opened, as the checks
    // below show.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains("There is no any capital account. The balance sheet may not tally."));
    QVERIFY(boxes.last().text.contains("Please create capital account."));
    QCOMPARE(boxes.last().title, QString("Informative message"));
    auto* screen = qobject_cast<FrmBS*>(form.lastScreen());
    // The cast gives null when no screen was opened or it is of another type, so this check must
    // come before the screen is used.
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeWidget*>("LvwPNL");
    // The totals are always the last line, whatever the number of groups. The usual 12600 less the
    // 10000 taken out of capital leaves 2600 on both sides, equal to the year's profit.
    const QTreeWidgetItem* totals = list->topLevelItem(list->topLevelItemCount() - 1);
    QCOMPARE(totals->text(1), QString("2600.00"));
    QCOMPARE(totals->text(3), QString("2600.00"));
    // The balance sheet run also stores the profit it worked out beside the stock values.
    QCOMPARE(db::scalar(fx.files.settings, "SELECT Prof FROM StkSet").toDouble(), 2600.0);
    delete screen;
}

void TstStatementWindows::failingBuildKeepsTheWindow()
{
    TestDb t;
    StatementFixture fx(t);
    fx.open();
    MsgRecorder boxes;
    RptPNL form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A From date after the To date is refused before anything is stored or built.
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 10, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 9, 30));
    form.findChild<QPushButton*>("CmdOk")->click();
    QCOMPARE(boxes.last().text, QString("From Date can not be greater than To Date"));
    QCOMPARE(db::scalar(fx.files.settings, "SELECT COUNT(*) FROM StkSet").toInt(), 0);
    // Cleared so that the count further down covers only the failing build.
    boxes.clear();
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 4, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2024, 3, 31));
    // Fails on the third row, when two have already been inserted. In SQLite, ABORT undoes only
    // the failing statement, so the earlier rows go only if the build itself takes them back.
    db::exec(fx.files.work, "CREATE TRIGGER PLStdFails BEFORE INSERT ON PLStd WHEN NEW.SrNo = 3 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto* ok = form.findChild<QPushButton*>("CmdOk");
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains("The statement was not built."));
    QVERIFY(!form.lastScreen());
    // The two rows inserted before the failure must be gone too, leaving no half-written run.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM PLStd").toInt(), 0);
    // The window stays usable: once the fault is gone, Ok builds.
    QVERIFY(ok->isEnabled());
    db::exec(fx.files.work, "DROP TRIGGER PLStdFails");
    ok->click();
    QVERIFY(form.lastScreen());
    QCOMPARE(form.lastScreen()->windowTitle(), QString("Profit & Loss Amount"));
    // Ok stays: a second run replaces the screen of the first.
    QVERIFY(ok->isEnabled());
    // Watches the first screen, so that its deletion can be told apart from the opening of the
    // second.
    QPointer<QWidget> first = form.lastScreen();
    ok->click();
    QTRY_VERIFY(!first);
    QVERIFY(form.lastScreen());
    // The last screen is deleted here, before the window and the databases go out of scope.
    delete form.lastScreen();
}

void TstStatementWindows::templatesShowTheRun()
{
    TestDb t;
    StatementFixture fx(t);
    // No option window is used and fx.open() is not called, so the test sets the path of the work
    // database itself.
    g().strWorkDb = t.path("DataWork.mdb");
    statementWindowCompany();
    StatementBuild::Session pnl;
    const QList<StatementBuild::Row> pnlRows =
        StatementBuild::profitAndLossRows(fx.files, StatementFixture::year(), 1000, 2000, false);
    // The last section tells the template where the net result belongs: 2 for a full profit and
    // loss account, 1 when only trading rows exist.
    QCOMPARE(StatementTemplate::lastSection(pnlRows), 2);
    // The run id returned here goes into the request. Three runs end up in the same work database,
    // and the id tells them apart.
    const qint64 pnlRun = StatementBuild::writeRun(pnl, fx.files.work, pnlRows);
    const QString pnlPath = t.path("pnl.pdf");
    QVERIFY(Printing::runReportReported(StatementTemplate::request(
        StatementText::Kind::ProfitAndLoss, pnlRun, QDate(2023, 4, 1), QDate(2024, 3, 31), 0,
        StatementTemplate::lastSection(pnlRows), 2, pnlPath)));
    // The PDF text joins "fi" into one ligature, so the expected fragments stop short of it.
    const QString pnlText = pdfPages(pnlPath).join(u' ').simplified();
    // Pages are joined and all white space is reduced to single blanks, so one fragment can span
    // columns and lines, such as the carried-down profit followed by both totals.
    for (const char* expected :
         {"Velmora Traders", "Loss Account From 01/04/2023 To 31/03/2024", "Opening stock 1000.00",
          "Purchase Accounts 5000.00 Sales Accounts 8000.00", "Closing stock 2000.00 Gross Pro",
          "t c/d 3800.00 10000.00 10000.00 Gross Pro", "t b/d 3800.00", "Indirect Expenses 1500.00",
          "Indirect Incomes 300.00 Net Pro", "t 2600.00 4100.00 4100.00"})
        QVERIFY2(pnlText.contains(QLatin1String(expected)), expected);
    // The labels of the other outcome are not printed.
    QVERIFY(!pnlText.contains(QStringLiteral("Loss c/d")) && !pnlText.contains(QStringLiteral("Loss b/d")) &&
            !pnlText.contains(QStringLiteral("Net Loss")));
    // The trading account alone: its result is the net profit, carried down to nothing.
    QList<StatementBuild::Row> tradingRows;
    // Keeping only section 1 leaves out the indirect expenses and incomes, and with them the
    // second half of the account.
    for (const StatementBuild::Row& r : pnlRows)
        if (r.sec == 1)
            tradingRows << r;
    QCOMPARE(StatementTemplate::lastSection(tradingRows), 1);
    StatementBuild::Session trading;
    const QString tradingPath = t.path("trading.pdf");
    QVERIFY(Printing::runReportReported(StatementTemplate::request(
        StatementText::Kind::ProfitAndLoss, StatementBuild::writeRun(trading, fx.files.work, tradingRows),
        QDate(2023, 4, 1), QDate(2024, 3, 31), 0, StatementTemplate::lastSection(tradingRows), 2,
        tradingPath)));
    const QString tradingText = pdfPages(tradingPath).join(u' ').simplified();
    QVERIFY2(tradingText.contains(QStringLiteral("Closing stock 2000.00 Net Pro")), qPrintable(tradingText));
    // With nothing to carry down, the 3800 that was gross profit is printed as the net profit,
    // above the same totals of 10000.
    QVERIFY2(tradingText.contains(QStringLiteral("t 3800.00 10000.00 10000.00")), qPrintable(tradingText));
    QVERIFY2(!tradingText.contains(QStringLiteral("c/d")), qPrintable(tradingText));
    StatementBuild::Session bs;
    const StatementBuild::BalanceSheet sheet =
        StatementBuild::balanceSheet(fx.files, StatementFixture::year(), 1000, 2000, false);
    const qint64 bsRun = StatementBuild::writeRun(bs, fx.files.work, sheet.rows);
    const QString bsPath = t.path("bs.pdf");
    // A balance sheet has a single date, passed as both From and To. Unlike the profit and loss
    // requests, which pass 0, it also hands over the sheet's result.
    QVERIFY(Printing::runReportReported(StatementTemplate::request(StatementText::Kind::BalanceSheet, bsRun,
                                                                   QDate(2024, 3, 31), QDate(2024, 3, 31),
                                                                   sheet.result, 1, 2, bsPath)));
    const QString bsText = pdfPages(bsPath).join(u' ').simplified();
    // The fragments cover the partner's share of the profit and the totals. On a failure, QVERIFY2
    // names the fragment that was not found.
    for (const char* expected :
         {"Balance Sheet As On Date : 31/03/2024", "Capital Account 12600.00 Cash-in-hand 10600.00",
          "Anil 's Capital 7560.00", "Cr Add pro", "t 60% = 1560", "Closing stock value. 2000.00",
          "Total 12600.00 12600.00"})
        QVERIFY2(bsText.contains(QLatin1String(expected)), expected);
}

// Unlike the text tests, these create windows, so they need the main with a full widget
// application.
ZENTAVO_TEST_MAIN(TstStatementWindows)
#include "tst_statementwindows.moc"
