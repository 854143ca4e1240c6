// The ledger screen's items and totals, its drill-down, and the report window's Ok and Close.
#include "CashBookScreen.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "LedgerFixture.h"
#include "LedgerScreen.h"
#include "LedgerScreenModel.h"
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
#include <QTreeView>
#include <memory>

using LedgerScreenItem = LedgerScreen::Item;

namespace {

// The build runs first, as the innermost argument, and the run number it returns picks that run's
// rows out of ActLedg. The rate is set in both cases, so interestOn alone decides whether interest
// is asked for.
LedgerBuild::Rows ledgerWindowsRows(const LedgerFixture& fx, LedgerBuild::Session& s, bool interestOn)
{
    LedgerBuild::Options o = LedgerFixture::partyYear();
    // Days run up to this date, so it must match the date the callers hand to LedgerScreen::items:
    // from 1 April to 31 December 2023 is 274 days.
    o.to = QDate(2023, 12, 31);
    o.interestOn = interestOn;
    o.rate = 12;
    return LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
}

// An opening debit of 3773, a sale of 1000 and a receipt of 5000 (a credit balance of 227), each
// with its own posting.
LedgerBuild::Rows ledgerWindowsThreeRows()
{
    LedgerBuild::Rows rows;
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    opening.drAmt = 3773;
    // Balances are written out by hand and must follow the amounts: 3773, then 3773 + 1000 = 4773,
    // then 4773 - 5000 = -227. A positive balance is a debit, a negative one a credit. The opening
    // row gets no trnId, which the posting check in screenModelRoles relies on.
    opening.balAmt = 3773;
    opening.hasInterest = true;
    rows.append(opening, {.docInd = "0", .particulars = "Opening Balance"});
    LedgerBuild::Row sale;
    sale.docDate = QDate(2023, 5, 2);
    sale.drAmt = 1000;
    sale.balAmt = 4773;
    sale.trnId = 41;
    sale.docId = 7;
    sale.hasInterest = true;
    rows.append(sale, {.docNo = "S/1", .docType = "Sales", .particulars = "Sales"});
    LedgerBuild::Row receipt;
    receipt.docDate = QDate(2023, 5, 9);
    receipt.crAmt = 5000;
    receipt.balAmt = -227;
    receipt.trnId = 42;
    receipt.docId = 9;
    receipt.hasInterest = true;
    rows.append(receipt, {.docNo = "R/1", .docType = "Receipt", .particulars = "Cash"});
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class TstLedgerWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so a year or a connection that one
    // test puts into the globals is set afresh for the next.
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void screenItems();
    void screenModelRoles_data();
    void screenModelRoles();
    void daysTotalOfABigYear();
    void interestAndDaysTotals();
    void creditBalanceInRedAndDrillDown();
    void screensShowEveryColumnWhole_data();
    void screensShowEveryColumnWhole();
    void reportWindowBuildsAndCloses();
    void reportWindowRefusals();
    void reportWindowOpensInTheYear_data();
    void reportWindowOpensInTheYear();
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
    // The comparison is exact: a cell holding one space and an empty cell are different texts. The
    // opening amount stands in the debit column, while the balance column of the opening line
    // stays blank.
    QCOMPARE(items[0].texts, (QStringList{"01/04/2023", "", "", "Opening Balance", " ", "5000.00", " ", " ",
                                          "0", "0", "", "0.00", " "}));
    // The sale's balance takes in the opening: 5000 + 11250 = 16250, a debit. The particulars give
    // a fixed phrase because the sale has detail rows below it.
    QCOMPARE(items[1].texts.mid(0, 8), (QStringList{"10/05/2023", "S/1", "SALE", "(As per following detail)",
                                                    " ", "11250.00", " ", "16250.00Dr"}));
    QCOMPARE(items[2].texts[LedgerScreen::ColParticulars], QString("Sale on credit"));
    // A detail's amount goes to the inner column with its side, and debit, credit and balance stay
    // blank. The head line already carries the full 11250, so the parts must not show up as
    // further debits.
    QCOMPARE(items[3].texts.mid(3, 5), (QStringList{"Sales", "10000.00Dr", " ", " ", " "}));
    QCOMPARE(items[7].texts[LedgerScreen::ColParticulars], QString("Part payment"));
    QCOMPARE(items[8].texts[LedgerScreen::ColParticulars], QString("State Bank  Ch.No. 123456"));
    // The cheque line is added text under the receipt, not a row of its own, so it has no posting
    // to open.
    QCOMPARE(items[8].trnId, qint64(0));
    const LedgerScreenItem& period = items[items.size() - 2];
    // The period total leaves the opening out: 11250 is the sale alone, and 8600 is the receipt of
    // 8000 plus 600 from the journal rows. The grand total adds the opening debit, 5000 + 11250 =
    // 16250, and its credit side stays the same.
    QCOMPARE(period.texts.mid(4, 3), (QStringList{"Period Total", "11250", "8600"}));
    const LedgerScreenItem& grand = items.last();
    QCOMPARE(grand.texts.mid(4, 3), (QStringList{"Grand Total", "16250", "8600"}));
    // With interest off the days total is a blank, not a 0.
    QCOMPARE(grand.texts[LedgerScreen::ColDays], QString(" "));
}

// Same fixture as screenItems, but built and shown with interest on. Both flags have to be on: one
// goes to the build, the other to the screen's items.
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
    // Credits count against debits here: 1370000 + 2643750 - 1592000 - 91200 = 2330550, and times
    // 12 / 36500 that is 766.21. The days total above works differently: it adds the days of debit
    // and credit rows alike, 1012 in all.
    const double interest = (5000.0 * 274 + 11250.0 * 235 - 8000.0 * 199 - 600.0 * 152) * 12 / 36500;
    QCOMPARE(items.last().texts[LedgerScreen::ColInterest], QString::number(interest, 'f', 2));
}

void TstLedgerWindows::screenModelRoles_data()
{
    // One table serves both screens, and cashBook chooses which one a row is about. The casts to
    // int below are needed because Qt Test checks each value against the declared type of its
    // column, and an enum value is not an int.
    QTest::addColumn<bool>("cashBook");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    using namespace LedgerScreen;
    // Ledger lines: 0 opening, 1 the sale (a debit), 2 the receipt (a credit), 3 period total,
    // 4 grand total.
    QTest::newRow("ledger opening, date")
        << false << 0 << int(ColDate) << "01/04/2023" << false << false << false;
    QTest::newRow("ledger opening, debit")
        << false << 0 << int(ColDebit) << "3773.00" << true << false << false;
    QTest::newRow("ledger debit, particulars")
        << false << 1 << int(ColParticulars) << "Sales" << false << false << false;
    QTest::newRow("ledger debit, debit")
        << false << 1 << int(ColDebit) << "1000.00" << true << false << false;
    // Alignment belongs to the column and not to the content, so even a blank amount cell is
    // right-aligned.
    QTest::newRow("ledger debit, credit") << false << 1 << int(ColCredit) << " " << true << false << false;
    QTest::newRow("ledger debit, balance")
        << false << 1 << int(ColBalance) << "4773.00Dr" << true << false << false;
    QTest::newRow("ledger credit, credit")
        << false << 2 << int(ColCredit) << "5000.00" << true << false << false;
    // The balance of -227 is shown without its sign, as 227.00 with Cr behind it, and the credit
    // side is what turns the pen red.
    QTest::newRow("ledger credit, balance")
        << false << 2 << int(ColBalance) << "227.00Cr" << true << false << true;
    QTest::newRow("ledger period total, caption")
        << false << 3 << int(ColInner) << "Period Total" << true << true << false;
    // Totals are written without decimals when they are whole, unlike the 1000.00 of the sale's
    // line. The opening of 3773 is not in the period's figure.
    QTest::newRow("ledger period total, debit")
        << false << 3 << int(ColDebit) << "1000" << true << true << false;
    // A blank cell of a ledger total line is not bold, though the caption and the sums beside it
    // are.
    QTest::newRow("ledger period total, balance")
        << false << 3 << int(ColBalance) << " " << true << false << false;
    QTest::newRow("ledger grand total, date") << false << 4 << int(ColDate) << "" << false << false << false;
    QTest::newRow("ledger grand total, credit")
        << false << 4 << int(ColCredit) << "5000" << true << true << false;
    // With interest off the grand total still shows 0.00 for interest.
    QTest::newRow("ledger grand total, interest")
        << false << 4 << int(ColInterest) << "0.00" << true << true << false;
    using namespace CashBookScreen;
    // Cash book lines, one month: 0 the opening row, 1 the debit, 2 the credit, 3 the closing
    // line, 4 the period total.
    QTest::newRow("cash opening, particulars")
        << true << 0 << int(CashColParticulars) << "Opening Balance" << false << true << false;
    QTest::newRow("cash opening, debit") << true << 0 << int(CashColDebit) << "3773" << true << true << false;
    QTest::newRow("cash opening, date")
        << true << 0 << int(CashColDate) << "01/04/2023" << false << false << false;
    QTest::newRow("cash debit, debit") << true << 1 << int(CashColDebit) << "1000" << true << false << false;
    QTest::newRow("cash debit, type") << true << 1 << int(CashColType) << "Sales" << false << false << false;
    QTest::newRow("cash credit, credit")
        << true << 2 << int(CashColCredit) << "5000" << true << false << false;
    QTest::newRow("cash closing, particulars")
        << true << 3 << int(CashColParticulars) << "Closing Balance C/F" << false << true << false;
    // The closing line puts the balance on the smaller side so that both sides agree: 3773 + 1000
    // + 227 = 5000. A credit balance of 227 therefore stands in the debit column.
    QTest::newRow("cash closing, debit")
        << true << 3 << int(CashColDebit) << "227 Dr" << true << true << false;
    // The cell is blank but still bold and red, so the looks are checked apart from the text.
    QTest::newRow("cash closing, credit") << true << 3 << int(CashColCredit) << " " << true << true << true;
    QTest::newRow("cash total, caption")
        << true << 4 << int(CashColInner) << "Period Total" << true << true << false;
    QTest::newRow("cash total, credit") << true << 4 << int(CashColCredit) << "5000" << true << true << false;
    QTest::newRow("cash total, particulars")
        << true << 4 << int(CashColParticulars) << " " << false << false << false;
}

// The screen's model gives each cell its text and the looks the list draws it with: right-aligned
// amounts, the application's font in bold, a red pen; a plain cell leaves the view's own look.
void TstLedgerWindows::screenModelRoles()
{
    QFETCH(bool, cashBook);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    const LedgerBuild::Rows rows = ledgerWindowsThreeRows();
    // The same model class serves both screens. What differs is the lines object it shares, the
    // headers, and the function that says which columns are right-aligned.
    std::unique_ptr<LedgerScreenModel> model;
    if (cashBook)
        model = std::make_unique<LedgerScreenModel>(
            std::make_shared<const CashBookScreen::Lines>(rows, CashBook::Period::Monthly),
            CashBookScreen::headers(), &CashBookScreen::rightAligned);
    else
        model = std::make_unique<LedgerScreenModel>(
            std::make_shared<const LedgerScreen::Lines>(rows, QDate(2023, 6, 30), false),
            LedgerScreen::headers(), &LedgerScreen::rightAligned);
    // Both screens come to five lines by different ways: the ledger has three rows and two totals,
    // the monthly cash book three rows, a closing line and one total.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), cashBook ? 10 : 13);
    const QModelIndex cell = model->index(line, column);
    QCOMPARE(cell.data().toString(), text);
    const QVariant alignment = cell.data(Qt::TextAlignmentRole);
    QCOMPARE(alignment.isValid(), right);
    if (right)
        QCOMPARE(alignment.toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The heading must be aligned like the cells below it, so the same flag is checked against the
    // header.
    QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).isValid(), right);
    const QVariant font = cell.data(Qt::FontRole);
    QCOMPARE(font.isValid(), bold);
    if (bold) {
        QFont expected = QFont();
        expected.setBold(true);
        QCOMPARE(font.value<QFont>(), expected);
    }
    const QVariant pen = cell.data(Qt::ForegroundRole);
    QCOMPARE(pen.isValid(), red);
    if (red)
        QCOMPARE(pen.value<QBrush>().color(), QColor(Qt::red));
    // Only the sale and the receipt carry a posting.
    const QList<qint64> postings = {0, 41, 42, 0, 0};
    QCOMPARE(model->trnId(line), postings[line]);
}

// A year of interest days adds up past a million: the total is a whole number of days, never a
// rounded exponent.
void TstLedgerWindows::daysTotalOfABigYear()
{
    LedgerBuild::Rows rows;
    for (int i = 0; i < 3000; ++i) {
        LedgerBuild::Row sale;
        sale.docDate = QDate(2023, 4, 1);
        sale.drAmt = 10;
        sale.balAmt = 10.0 * (i + 1);
        sale.trnId = i + 1;
        sale.hasInterest = true;
        rows.append(sale, {.docNo = "S/1", .docType = "Sales", .particulars = "Sales"});
    }
    const LedgerScreen::Lines lines(rows, QDate(2024, 3, 31), true);
    QCOMPARE(lines.count(), 3002);
    // From 1 April 2023 to 31 March 2024 is 365 days because 29 February 2024 lies between them.
    // The total is 3000 × 365 = 1095000; QString::number with its default six digits would write
    // such a double as 1.095e+06.
    QCOMPARE(lines.text(0, LedgerScreen::ColDays), QString("365"));
    QCOMPARE(lines.text(3001, LedgerScreen::ColInner), QString("Grand Total"));
    QCOMPARE(lines.text(3001, LedgerScreen::ColDays), QString("1095000"));
    QCOMPARE(lines.text(3001, LedgerScreen::ColDebit), QString("30000"));
}

void TstLedgerWindows::creditBalanceInRedAndDrillDown()
{
    // The lines on the screen become: 0 the opening, 1 the payment, 2 its narration, then the
    // totals. The drill-down gets both numbers of the payment, trnId 41 and docId 16.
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
    // The clicks further down are aimed with visualRect, which needs the list laid out in a window
    // that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* list = screen.findChild<QTreeView*>("lvwLedger");
    const QAbstractItemModel* model = list->model();
    const QModelIndex row = model->index(1, 0);
    QCOMPARE(model->index(1, LedgerScreen::ColBalance).data().toString(), QString("250.00Cr"));
    QCOMPARE(model->index(1, LedgerScreen::ColBalance).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    list->setFocus();
    list->setCurrentIndex(row);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened, (QList<QPair<qint64, int>>{{41, 16}}));
    // The narration item under it and the opening row carry no posting.
    list->setCurrentIndex(model->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    list->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    // A click opens it too, and a double click opens it once.
    const QPoint onRow = list->visualRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(opened.size(), 2);
    // Waiting longer than the double-click interval keeps the next click apart from the last one.
    // Otherwise the two could pass for one double click and upset the count.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A double click as the window system delivers it: the first click, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onRow);
    QCOMPARE(opened.size(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(0, 0)).center());
    QCOMPARE(opened.size(), 3);
}

void TstLedgerWindows::screensShowEveryColumnWhole_data()
{
    QTest::addColumn<bool>("cashBook");
    QTest::addColumn<int>("sales");
    QTest::addColumn<double>("amount");
    QTest::newRow("ledger") << false << 1 << 12345678.9;
    QTest::newRow("cash book") << true << 1 << 12345678.9;
    // Past the thousand lines the view measures: the totals and the closing line at the end hold
    // the widest figures, in bold.
    QTest::newRow("ledger of 1,200 sales") << false << 1200 << 123456789.9;
    QTest::newRow("cash book of 1,200 sales") << true << 1200 << 12345678.9;
}

// At its own size the screen shows every column and every text whole, and it fits 1366 pixels.
void TstLedgerWindows::screensShowEveryColumnWhole()
{
    QFETCH(bool, cashBook);
    QFETCH(int, sales);
    QFETCH(double, amount);
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    opening.drAmt = 3773;
    opening.balAmt = 3773;
    LedgerBuild::Rows rows;
    rows.append(opening, {.docInd = "0", .particulars = "Opening Balance"});
    for (int i = 1; i <= sales; ++i) {
        LedgerBuild::Row sale;
        sale.docDate = QDate(2023, 5, 2);
        sale.drAmt = amount;
        sale.balAmt = 3773 + amount * i;
        sale.trnId = 40 + i;
        sale.docId = 7;
        rows.append(sale,
                    {.docNo = "A/1234", .docType = "Sales", .particulars = "Kiran Traders, Station Road"});
    }
    // Both windows name their list lvwLedger, so everything after this choice is the same for
    // either.
    std::unique_ptr<QWidget> screen;
    if (cashBook)
        screen = std::make_unique<frmLedgerCash>(rows, CashBook::Period::Monthly, "  Ledger of Cash");
    else
        screen = std::make_unique<frmLedger>(rows, "  Ledger of Kiran", QDate(2023, 6, 30), false);
    // Measured before the window is shown, so it is the size the constructor gave it.
    QVERIFY(screen->width() <= 1366);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto* list = screen->findChild<QTreeView*>("lvwLedger");
    const QAbstractItemModel* model = list->model();
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    int shown = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        shown += list->columnWidth(c);
        QVERIFY(list->header()->sectionSizeHint(c) <= list->columnWidth(c));
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data().toString();
            // A plain cell has no font of its own; the empty value turns into a default QFont,
            // which is the application's font. Bold cells are measured in bold, where the same
            // text is wider.
            const int needed = QFontMetrics(cell.data(Qt::FontRole).value<QFont>()).horizontalAdvance(text);
            QVERIFY2(needed < list->columnWidth(c), qPrintable(QStringLiteral("\"%1\" in column %2: %3 > %4")
                                                                   .arg(text)
                                                                   .arg(c)
                                                                   .arg(needed)
                                                                   .arg(list->columnWidth(c))));
        }
    }
    // No text cut within its column is not enough: the columns together must also fit the visible
    // width.
    QVERIFY(shown <= list->viewport()->width());
}

void TstLedgerWindows::reportWindowBuildsAndCloses()
{
    TestDb t;
    LedgerFixture fx(t);
    // The report window takes its files from the globals, so these are set before it is created.
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    MsgRecorder boxes;
    // Created with new because the form is deleted after it closes; the QPointer turns null then,
    // which the test waits for below.
    QPointer<rptLedger> form = new rptLedger;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Set by hand so that the period does not depend on the day the test runs.
    form->findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2024, 3, 31));
    auto* code = form->findChild<QLineEdit*>("txtActCode");
    code->setFocus();
    // The code is typed in lower case, and Return makes the window look the account up and show
    // its name.
    QTest::keyClicks(code, "p10");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(form->findChild<QComboBox*>("cmbActName")->currentText(), QString("Ramesh Traders"));
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeView*>("lvwLedger");
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 7 + 5 + 1 + 2);
    QCOMPARE(model->index(model->rowCount() - 1, LedgerScreen::ColDebit).data().toString(), QString("16250"));
    // The screen shows the rows from memory: none reach the work table until they are asked for.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    // Asking for the run number is what writes the rows, so the check for an empty table has to
    // come before this call. Seven rows are stored, not fifteen: narrations, the cheque line and
    // the totals exist only on the screen.
    const qint64 run = form->lngActLedgId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(), 7);
    // Closing the report window deletes its run; the screen keeps what it shows.
    form->close();
    // The deletion may wait for the event loop, so the check is repeated until the pointer is
    // null.
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    QVERIFY(screen);
    QCOMPARE(model->rowCount(), 7 + 5 + 1 + 2);
    // The screen outlives the form, so the test has to delete it.
    delete screen;
}

// The period the window opens with lies in the open year: up to today when the year holds today,
// else up to the year's last day, in a year before today's as in one after it.
void TstLedgerWindows::reportWindowOpensInTheYear_data()
{
    const QDate today = QDate::currentDate();
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("the year of today") << today.addDays(-30) << today.addDays(30) << today;
    const QDate next(today.year() + 1, 4, 1);
    QTest::newRow("a year after today")
        << next << next.addYears(1).addDays(-1) << next.addYears(1).addDays(-1);
    // Three years back keeps today outside the year in any month. One year back would not: in
    // January, the year begun the April before is still running.
    const QDate before(today.year() - 3, 4, 1);
    QTest::newRow("a year before today")
        << before << before.addYears(1).addDays(-1) << before.addYears(1).addDays(-1);
}

void TstLedgerWindows::reportWindowOpensInTheYear()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, expected);
    TestDb t;
    LedgerFixture fx(t);
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    // Replaces the year set by init, and must come before the form is constructed. The form is
    // never shown here, so the dates checked are those its constructor sets.
    g().dtYearFrom = from;
    g().dtYearTo = to;
    MsgRecorder boxes;
    rptLedger form;
    QCOMPARE(form.findChild<QDateEdit*>("DTPFrDt")->date(), from);
    QCOMPARE(form.findChild<QDateEdit*>("DTPToDt")->date(), expected);
    QCOMPARE(boxes.count(), 0);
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
    // The focus may come back only after the event loop has run, hence the retry. The refused code
    // stays in the box for the operator to correct.
    QTRY_COMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->text(), QString("ZZ9"));

    // setText replaces the refused code, where typed keys would be added to it. With an account
    // chosen, the refusals that follow are about the rate and the dates.
    code->setText("P10");
    QTest::keyClick(code, Qt::Key_Return);
    form.findChild<QCheckBox*>("chkInt")->setChecked(true);
    // Emptied so that the last message can only come from the Ok below.
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Please enter rate of interest."));
    QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>("txtIntRate"));
    // Unticked again so that the missing rate does not stop Ok before the dates are looked at.
    form.findChild<QCheckBox*>("chkInt")->setChecked(false);

    // The period runs backwards by a single day, the smallest case that must be refused.
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 10, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 9, 30));
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("ToDate Should be Greater than From Date"));
    // A refused Ok leaves no trace: no rows in the work table and no screen opened.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    QVERIFY(!form.lastScreen());
}

// The .moc file is included below because the class with Q_OBJECT stands in this source file and
// not in a header; the generated code needs the class declared before it.
ZENTAVO_TEST_MAIN(TstLedgerWindows)
#include "tst_ledgerwindows.moc"
