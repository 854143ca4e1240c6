// The ledger screen's items and totals, its drill-down, and the report window's Ok and Close.
#include "CashBookScreen.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "LedgerScreen.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "frmLedger.h"
#include "frmLedgerCash.h"
#include "rptLedger.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using LedgerScreenItem = LedgerScreen::Item;

namespace {

LedgerBuild::Rows ledgerWindowsRows(const LedgerFixture& fx, LedgerBuild::Session& s, bool interestOn)
{
    LedgerBuild::Options o = LedgerFixture::partyYear();
    o.to = QDate(2023, 12, 31);
    o.interestOn = interestOn;
    o.rate = 12;
    return LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
}

} // namespace

class TstLedgerWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void screenItems();
    void interestAndDaysTotals();
    void creditBalanceInRedAndDrillDown();
    void screensShowEveryColumnWhole_data();
    void screensShowEveryColumnWhole();
    void reportWindowBuildsAndCloses();
    void reportWindowRefusals();
};

void TstLedgerWindows::screenItems()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const QList<LedgerScreenItem> items =
        LedgerScreen::items(ledgerWindowsRows(fx, s, false), QDate(2023, 12, 31), false);
    // 7 rows, narrations under the head, the first detail, the receipt and both journal rows, the
    // receipt's cheque, and the two totals.
    QCOMPARE(items.size(), 7 + 5 + 1 + 2);
    QCOMPARE(items[0].texts, (QStringList{"01/04/2023", "", "", "Opening Balance", " ", "5000.00", " ", " ",
                                          "0", "0", "", "0.00", " "}));
    QCOMPARE(items[1].texts.mid(0, 8), (QStringList{"10/05/2023", "S/1", "SALE", "(As per following detail)",
                                                    " ", "11250.00", " ", "16250.00Dr"}));
    QCOMPARE(items[2].texts[LedgerScreen::ColParticulars], QString("Sale on credit"));
    QCOMPARE(items[3].texts.mid(3, 5), (QStringList{"Sales", "10000.00Dr", " ", " ", " "}));
    QCOMPARE(items[7].texts[LedgerScreen::ColParticulars], QString("Part payment"));
    QCOMPARE(items[8].texts[LedgerScreen::ColParticulars], QString("State Bank  Ch.No. 123456"));
    QCOMPARE(items[8].trnId, qint64(0));
    const LedgerScreenItem& period = items[items.size() - 2];
    QCOMPARE(period.texts.mid(4, 3), (QStringList{"Period Total", "11250", "8600"}));
    const LedgerScreenItem& grand = items.last();
    QCOMPARE(grand.texts.mid(4, 3), (QStringList{"Grand Total", "16250", "8600"}));
    QCOMPARE(grand.texts[LedgerScreen::ColDays], QString(" "));
}

void TstLedgerWindows::interestAndDaysTotals()
{
    TestDb t;
    LedgerFixture fx(t);
    LedgerBuild::Session s;
    const QList<LedgerScreenItem> items =
        LedgerScreen::items(ledgerWindowsRows(fx, s, true), QDate(2023, 12, 31), true);
    QCOMPARE(items[0].texts[LedgerScreen::ColDays], QString("274"));
    QCOMPARE(items[0].texts[LedgerScreen::ColInterest], QString("450.41")); // 5000 × 12 × 274 / 36500
    // Days: opening 274, sale 235, its two details 0 (no date), receipt 199, journal rows 152 each.
    QCOMPARE(items.last().texts[LedgerScreen::ColDays], QString::number(274 + 235 + 199 + 152 + 152));
    const double interest = (5000.0 * 274 + 11250.0 * 235 - 8000.0 * 199 - 600.0 * 152) * 12 / 36500;
    QCOMPARE(items.last().texts[LedgerScreen::ColInterest], QString::number(interest, 'f', 2));
}

void TstLedgerWindows::creditBalanceInRedAndDrillDown()
{
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    opening.hasInterest = true;
    LedgerBuild::Row pay;
    pay.docDate = QDate(2023, 5, 2);
    pay.crAmt = 250;
    pay.balAmt = -250;
    pay.trnId = 41;
    pay.docId = 16;
    pay.hasInterest = true;
    LedgerBuild::Rows rows;
    rows.append(opening, {.docInd = "0", .particulars = "Opening Balance"});
    rows.append(pay, {.docNo = "P/4", .particulars = "Cash", .narration = "Advance"});
    frmLedger screen(rows, "  Ledger of Kiran", QDate(2023, 6, 30), false);
    QList<QPair<qint64, int>> opened;
    screen.setDrillDown([&](qint64 trnId, int docId) { opened.append({trnId, docId}); });
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* list = screen.findChild<QTreeWidget*>("lvwLedger");
    QTreeWidgetItem* row = list->topLevelItem(1);
    QCOMPARE(row->text(LedgerScreen::ColBalance), QString("250.00Cr"));
    QCOMPARE(row->foreground(LedgerScreen::ColBalance).color(), QColor(Qt::red));
    list->setFocus();
    list->setCurrentItem(row);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened, (QList<QPair<qint64, int>>{{41, 16}}));
    // The narration item under it and the opening row carry no posting.
    list->setCurrentItem(list->topLevelItem(2));
    QTest::keyClick(list, Qt::Key_Return);
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    // A click opens it too, and a double click opens it once.
    const QPoint onRow = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(opened.size(), 2);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A double click as the window system delivers it: the first click, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(opened.size(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    QCOMPARE(opened.size(), 3);
}

void TstLedgerWindows::screensShowEveryColumnWhole_data()
{
    QTest::addColumn<bool>("cashBook");
    QTest::newRow("ledger") << false;
    QTest::newRow("cash book") << true;
}

// At its own size the screen shows every column and every text whole, and it fits 1366 pixels.
void TstLedgerWindows::screensShowEveryColumnWhole()
{
    QFETCH(bool, cashBook);
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    opening.drAmt = 3773;
    opening.balAmt = 3773;
    LedgerBuild::Row sale;
    sale.docDate = QDate(2023, 5, 2);
    sale.drAmt = 12345678.9;
    sale.balAmt = 12349451.9;
    sale.trnId = 41;
    sale.docId = 7;
    LedgerBuild::Rows rows;
    rows.append(opening, {.docInd = "0", .particulars = "Opening Balance"});
    rows.append(sale, {.docNo = "A/1234", .docType = "Sales", .particulars = "Kiran Traders, Station Road"});
    std::unique_ptr<QWidget> screen;
    if (cashBook)
        screen = std::make_unique<frmLedgerCash>(CashBookScreen::items(rows, CashBook::Period::Monthly),
                                                 "  Ledger of Cash");
    else
        screen = std::make_unique<frmLedger>(rows, "  Ledger of Kiran", QDate(2023, 6, 30), false);
    QVERIFY(screen->width() <= 1366);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto* list = screen->findChild<QTreeWidget*>("lvwLedger");
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    int shown = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        shown += list->columnWidth(c);
        QVERIFY(list->header()->sectionSizeHint(c) <= list->columnWidth(c));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* item = list->topLevelItem(r);
            const int needed = QFontMetrics(item->font(c)).horizontalAdvance(item->text(c));
            QVERIFY2(needed < list->columnWidth(c), qPrintable(QStringLiteral("\"%1\" in column %2: %3 > %4")
                                                                   .arg(item->text(c))
                                                                   .arg(c)
                                                                   .arg(needed)
                                                                   .arg(list->columnWidth(c))));
        }
    }
    QVERIFY(shown <= list->viewport()->width());
}

void TstLedgerWindows::reportWindowBuildsAndCloses()
{
    TestDb t;
    LedgerFixture fx(t);
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    MsgRecorder boxes;
    QPointer<rptLedger> form = new rptLedger;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2024, 3, 31));
    auto* code = form->findChild<QLineEdit*>("txtActCode");
    code->setFocus();
    QTest::keyClicks(code, "p10");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(form->findChild<QComboBox*>("cmbActName")->currentText(), QString("Ramesh Traders"));
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeWidget*>("lvwLedger");
    QCOMPARE(list->topLevelItemCount(), 7 + 5 + 1 + 2);
    QCOMPARE(list->topLevelItem(list->topLevelItemCount() - 1)->text(LedgerScreen::ColDebit),
             QString("16250"));
    // The screen shows the rows from memory: none reach the work table until they are asked for.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    const qint64 run = form->lngActLedgId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(), 7);
    // Closing the report window deletes its run; the screen keeps what it shows.
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    QVERIFY(screen);
    QCOMPARE(list->topLevelItemCount(), 7 + 5 + 1 + 2);
    delete screen;
}

void TstLedgerWindows::reportWindowRefusals()
{
    TestDb t;
    LedgerFixture fx(t);
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    MsgRecorder boxes;
    rptLedger form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* code = form.findChild<QLineEdit*>("txtActCode");
    // Filling the account list picks no account behind the operator's back.
    QVERIFY(code->text().isEmpty());
    QCOMPARE(code->property("Tag").toLongLong(), 0);
    code->setFocus();
    QTest::keyClicks(code, "ZZ9");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().text, QString("There is no Account with this code!"));
    QTRY_COMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->text(), QString("ZZ9"));

    code->setText("P10");
    QTest::keyClick(code, Qt::Key_Return);
    form.findChild<QCheckBox*>("chkInt")->setChecked(true);
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Please enter rate of interest."));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>("txtIntRate"));
    form.findChild<QCheckBox*>("chkInt")->setChecked(false);

    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 10, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 9, 30));
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("ToDate Should be Greater than From Date"));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    QVERIFY(!form.lastScreen());
}

ZENTAVO_TEST_MAIN(TstLedgerWindows)
#include "tst_ledgerwindows.moc"
