// The cash book and the bank book: the rows of a run, the cash book's balance lines, the text
// prints byte for byte, the cash book screen and both report windows.
#include "AppPaths.h"
#include "BooksFixture.h"
#include "CashBook.h"
#include "CashBookDialogs.h"
#include "CashBookGraphics.h"
#include "CashBookScreen.h"
#include "CashBookText.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "LedgerText.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportOutputBox.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "frmLedgerCash.h"
#include "rptLedgerBank.h"
#include "rptLedgerCash.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

using CashBookLine = CashBook::Line;

namespace {

// Builds a run for April and May 2023 and reads it back from the work table by the number that
// build returns. The rows are thus checked as stored, not as held in memory. The caller owns the
// session.
LedgerBuild::Rows cashBookRows(const BooksFixture& fx, LedgerBuild::Session& s, CashBook::Book book,
                               qint64 actId)
{
    const LedgerBuild::Options o =
        CashBook::options(book, QDate(2023, 4, 1), QDate(2023, 5, 31), actId, 1, 2);
    return LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
}

// One row as "date|DocNo|DocType|DocIND|Particulars|Narration|InnerCol|DrAmt|CrAmt|BalAmt|TrnId".
QString cashBookRowText(const LedgerBuild::Rows& rows, const LedgerBuild::Row& r)
{
    // The amounts go through QString::number, so 2000.0 reads "2000". An empty field leaves two
    // bars side by side, while a field of one space keeps its space; the expected rows tell the
    // two apart.
    return QStringList{r.docDate.toString("dd/MM/yyyy"),
                       rows.docNo(r),
                       rows.docType(r),
                       rows.docInd(r),
                       rows.particulars(r),
                       rows.narration(r),
                       QString::number(r.innerCol),
                       QString::number(r.drAmt),
                       QString::number(r.crAmt),
                       QString::number(r.balAmt),
                       QString::number(r.trnId)}
        .join(u'|');
}

// A line as "R<row>" or "C<balance>", "-", "O<balance>".
QString cashBookLineText(const CashBookLine& l)
{
    // Rows count from 0 but are written from 1, so that "R2" is the row with SrNo 2. There is no
    // default case, which lets the compiler warn when a new kind of line is not handled.
    switch (l.kind) {
    case CashBookLine::RowLine:
        return "R" + QString::number(l.row + 1);
    case CashBookLine::Closing:
        return "C" + QString::number(l.balance);
    case CashBookLine::Blank:
        return "-";
    case CashBookLine::Opening:
        return "O" + QString::number(l.balance);
    }
    // Reached only with a value outside the enumeration.
    return {};
}

} // namespace

class TstCashBook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt calls this before each test function and again before each of its data rows, so settings
    // made by one test, such as a print folder, do not reach the next.
    void init()
    {
        resetGlobals();
        BooksFixture::setCompany();
    }
    void cashBookRowsOfTwoMonths();
    void smallDialogs_data();
    void smallDialogs();
    void balanceLines_data();
    void balanceLines();
    void balanceLineSides_data();
    void balanceLineSides();
    void cashLedgerTextByteForByte();
    void selectedPagesPastTheOnePagePrintNothing();
    void screenItems();
    void screenDrillsIntoTheVoucher();
    void drawnPages_data();
    void drawnPages();
    void bankBookNumbersEveryRow();
    void bankLedgerText();
    void cashWindowRefusesPartyAndRunsAgain();
    void cashWindowWithoutAccountIsRefused();
    void cashWindowNameWiderThanCode();
    void failingBuildShowsNothing();
    void bankWindowInterestChangesNoRow();
};

// Follows the running balance through the two months: 2000 brought forward, +1130 = 3130, -500 =
// 2630, +3000 = 5630, -2000 = 3630, -700 = 2930. The opening row carries its 2000 as a debit and
// leaves the balance column at 0.
void TstCashBook::cashBookRowsOfTwoMonths()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = cashBookRows(fx, s, CashBook::Book::Cash, BooksFixture::kCash);
    QStringList got;
    for (const LedgerBuild::Row& r : rows)
        got << cashBookRowText(rows, r);
    // The three detail rows of S/1 have no date, number or balance; their amounts stand in the
    // inner column and add up to the debit of the head row: 1000 + 180 - 50 = 1130. They keep
    // TrnId 1, which ties them to the voucher. For the later vouchers the type is taken from the
    // row itself, so only the other fields are compared.
    const QStringList expected{
        "01/04/2023|||0|Opening Balance||0|2000|0|0|0",
        "05/04/2023|S/1|SALE| |(As per following detail)|Counter sale|0|1130|0|3130|1",
        "||| |Sales Account|Goods|1000|0|0|0|1",
        "|||1|VAT Output||180|0|0|0|1",
        "|||1|Discount||-50|0|0|0|1",
        "05/04/2023|P/1|" + rows.docType(rows[5]) + "| |Rent||0|0|500|2630|2",
        "12/04/2023|R/1|" + rows.docType(rows[6]) +
            "| |Ramesh Traders|Received against bills 14, 15 and 16 in full|0|3000|0|5630|3",
        "03/05/2023|C/ 1|" + rows.docType(rows[7]) + "| |State Bank|Deposit|0|0|2000|3630|4",
        "20/05/2023|P/2|" + rows.docType(rows[8]) + "| |Rent||0|0|700|2930|5"};
    // The sizes are compared first, so that the loop stays within both lists and a difference is
    // reported for its own row.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(got[i], expected[i]);
    // Written in order and numbered so: readers order by SrNo.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].srNo, i + 1);
}

// Writes the expected lines in the short form of cashBookLineText. A change of period gives three
// lines: closing balance, blank, and the same balance as opening. The end of the book gives a
// closing line alone.
void TstCashBook::balanceLines_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("expected");
    // Rows: 1 opening, 2 S/1 (5 Apr) with details 3-5, 6 P/1 (5 Apr), 7 R/1 (12 Apr), 8 C/1
    // (3 May), 9 P/2 (20 May). Nothing before the first voucher; none between two of one day.
    QTest::newRow("monthly") << int(CashBook::Period::Monthly)
                             << "R1 R2 R3 R4 R5 R6 R7 C5630 - O5630 R8 R9 C2930";
    // The day changes after rows 6, 7 and 8, which gives three breaks, at 2630, 5630 and 3630.
    // Rows 2 to 6 share 5 April and stay together.
    QTest::newRow("daily") << int(CashBook::Period::Daily)
                           << "R1 R2 R3 R4 R5 R6 C2630 - O2630 R7 C5630 - O5630 R8 C3630 - O3630 R9 C2930";
    // No period chosen: the lines fall by the day all the same.
    QTest::newRow("none") << int(CashBook::Period::None)
                          << "R1 R2 R3 R4 R5 R6 C2630 - O2630 R7 C5630 - O5630 R8 C3630 - O3630 R9 C2930";
}

// The balance lines are not stored in the work table; CashBook::lines places them among the rows
// for the period asked. The same rows therefore serve each data row.
void TstCashBook::balanceLines()
{
    QFETCH(int, period);
    QFETCH(QString, expected);
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = cashBookRows(fx, s, CashBook::Book::Cash, BooksFixture::kCash);
    QStringList got;
    for (const CashBookLine& l : CashBook::lines(rows, CashBook::Period(period)))
        got << cashBookLineText(l);
    QCOMPARE(got.join(u' '), expected);
}

// The closing line goes on the opposite side so that the two columns come out equal. In the two
// months the debits with the opening are 6130 and the credits 3200; a closing credit of 2930 makes
// up the difference.
void TstCashBook::balanceLineSides_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("debit");
    QTest::addColumn<double>("credit");
    // C/F on the side opposite to the balance, B/F on its own side; 0 on neither.
    QTest::newRow("closing of a debit balance") << int(CashBookLine::Closing) << 5630.0 << 0.0 << 5630.0;
    // The side comes from the sign and the amount is written without it: -75.5 closes as a debit
    // of 75.5.
    QTest::newRow("closing of a credit balance") << int(CashBookLine::Closing) << -75.5 << 75.5 << 0.0;
    QTest::newRow("opening of a debit balance") << int(CashBookLine::Opening) << 5630.0 << 5630.0 << 0.0;
    QTest::newRow("opening of a credit balance") << int(CashBookLine::Opening) << -75.5 << 0.0 << 75.5;
    QTest::newRow("closing of nothing") << int(CashBookLine::Closing) << 0.0 << 0.0 << 0.0;
}

void TstCashBook::balanceLineSides()
{
    QFETCH(int, kind);
    QFETCH(double, balance);
    QFETCH(double, debit);
    QFETCH(double, credit);
    // A balance line has no row behind it, so its row index is -1.
    const CashBookLine l{CashBookLine::Kind(kind), -1, balance};
    QCOMPARE(l.debitSide(), debit);
    QCOMPARE(l.creditSide(), credit);
}

// Compares the whole print with the stored file, control bytes and line ends included. A wanted
// change of layout therefore needs a new fixture file too.
void TstCashBook::cashLedgerTextByteForByte()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    CashBookText::Options o;
    // With the monthly period the print has the balance lines between April and May.
    o.period = CashBook::Period::Monthly;
    o.accountName = "Cash";
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2023, 5, 31);
    const QByteArray text = CashBookText::write(cashBookRows(fx, s, CashBook::Book::Cash, 1), o);
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/CashLedger.txt");
    // The 43-character narration of R/1 takes two lines: 42 characters, then one.
    const QByteArray indent = QByteArray(1, '\x0f') + QByteArray(23, ' ');
    QVERIFY(text.contains(
        QByteArray(indent + "Received against bills 14, 15 and 16 in fu\r\n" + indent + "ll\r\n")));
}

// The book fills a single page, so a print that starts at page 2 comes out as an empty byte array
// and not as an empty page with headings.
void TstCashBook::selectedPagesPastTheOnePagePrintNothing()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    CashBookText::Options o;
    o.accountName = "Cash";
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2023, 5, 31);
    o.fromPage = 2;
    const QByteArray text = CashBookText::write(cashBookRows(fx, s, CashBook::Book::Cash, 1), o);
    QVERIFY(text.isEmpty());
    // An empty print is neither written nor sent: the user is told.
    g().strLocFldr = t.path("print");
    MsgRecorder boxes;
    // The false result tells the caller that nothing was delivered. The check for the file then
    // shows that the refusal came before the writing.
    QVERIFY(!LedgerText::deliver(text, LedgerText::Delivery::Printer, QString(), "CashLedger.txt"));
    QCOMPARE(boxes.last().text, QString("There is nothing to print on the chosen pages."));
    QVERIFY(!QFile::exists(t.path("print/CashLedger.txt")));
}

// The screen list puts narrations, balance lines and the total on lines of their own, so its
// indexes differ from the row numbers: 0 opening, 1 and 2 S/1 with its narration, 3 to 6 its
// details, 7 P/1, 8 and 9 R/1, 10 to 12 the May block, 13 and 14 C/1, 15 P/2, 16 the last closing,
// 17 the total.
void TstCashBook::screenItems()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    const QList<CashBookScreen::Item> items =
        CashBookScreen::items(cashBookRows(fx, s, CashBook::Book::Cash, 1), CashBook::Period::Monthly);
    QStringList particulars;
    for (const CashBookScreen::Item& it : items)
        particulars << it.texts[CashBookScreen::CashColParticulars];
    // 9 rows, the narrations of S/1, its first detail, R/1 and C/1, the May block, the last
    // closing line and the period total.
    QCOMPARE(particulars.size(), 9 + 4 + 3 + 1 + 1);
    // An empty cell holds one space, not an empty text. The opening amount stands in the debit
    // column as in the stored row.
    QCOMPARE(items[0].texts,
             (QStringList{"01/04/2023", " ", " ", "Opening Balance", " ", "2000", " ", "0", "0", "0"}));
    QCOMPARE(items[0].bold.size(), 4);
    QCOMPARE(items[2].texts[CashBookScreen::CashColParticulars], QString("Counter sale"));
    // Inner amounts get two decimals and a side, unlike the plain figures of the debit and credit
    // columns.
    QCOMPARE(items[3].texts.mid(0, 7), (QStringList{" ", " ", " ", "Sales Account", "1000.00Dr", " ", " "}));
    // The discount is stored as -50; on the screen the sign becomes the suffix Cr.
    QCOMPARE(items[6].texts[CashBookScreen::CashColInner], QString("50.00Cr"));
    // The suffix follows the column in which the figure stands: the debit balance of 5630 closes
    // as "5630 Cr" and opens again as "5630 Dr".
    QCOMPARE(items[10].texts.mid(3, 4), (QStringList{"Closing Balance C/F", " ", " ", "5630 Cr"}));
    QCOMPARE(items[10].red, QList<int>{CashBookScreen::CashColCredit});
    QCOMPARE(items[11].texts.join(QString()).trimmed(), QString());
    QCOMPARE(items[12].texts.mid(3, 4), (QStringList{"Opening Balance B/F", " ", "5630 Dr", " "}));
    QCOMPARE(items[13].texts.mid(0, 7),
             (QStringList{"03/05/2023", "C/ 1", items[13].texts[2], "State Bank", " ", " ", "2000"}));
    // The line carries the id of its voucher, which is what a drill-down opens.
    QCOMPARE(items[13].trnId, qint64(4));
    QCOMPARE(items[16].texts.mid(3, 4), (QStringList{"Closing Balance C/F", " ", " ", "2930 Cr"}));
    // The period total leaves out the opening 2000 and the balance lines: debits 1130 + 3000 =
    // 4130, credits 500 + 2000 + 700 = 3200.
    QCOMPARE(items[17].texts.mid(4, 3), (QStringList{"Period Total", "4130", "3200"}));
    // The total belongs to no voucher, hence the id 0.
    QCOMPARE(items[17].trnId, qint64(0));
}

// Uses the monthly list of screenItems, so the row numbers below are those indexes: 3 a detail, 1
// the head of S/1, 2 its narration, 10 the closing line and 0 the opening.
void TstCashBook::screenDrillsIntoTheVoucher()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    frmLedgerCash screen(cashBookRows(fx, s, CashBook::Book::Cash, 1), CashBook::Period::Monthly,
                         "  Ledger of Cash");
    QList<QPair<qint64, int>> opened;
    // The callback only collects the ids it is given, so no voucher window is needed for the test.
    screen.setDrillDown([&](qint64 trnId, int docId) { opened.append({trnId, docId}); });
    screen.show();
    // Key presses need a window that is really on the screen and a list that has the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* list = screen.findChild<QTreeView*>("lvwLedger");
    const QAbstractItemModel* model = list->model();
    list->setFocus();
    // A detail row of the sale opens the sale, as its head row does; the narration, balance and
    // opening lines open nothing.
    for (int row : {3, 1, 2, 10, 0}) {
        list->setCurrentIndex(model->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Two entries for five key presses: one from the detail and one from the head row, both with
    // the ids of the sale.
    QCOMPARE(opened, (QList<QPair<qint64, int>>{{1, 7}, {1, 7}}));
    // The red of the closing line must reach the view through the model's foreground role, not
    // only stand in the item.
    QCOMPARE(model->index(10, CashBookScreen::CashColCredit).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::red));
}

// The expected texts are pieces of the drawn page with single spaces. The grand total is the
// periodic total with the opening balance: 4130 + 2000 = 6130 on the debit side, while the credits
// stay at 3200.
void TstCashBook::drawnPages_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("cash book") << int(CashBook::Book::Cash)
                               << QStringList{"Monthly Cash Ledger of Cash", "Closing Balance C/F 5630 Cr",
                                              "Opening Balance B/F 5630 Dr", "Closing Balance C/F 2930 Cr",
                                              "Periodic Total : 4130 3200",  "Grand Total : 6130 3200"};
    // The bank book is asked for with the monthly period too, but the pieces looked for are its
    // running balances: 12000, and 11100 after the payment of 900.
    QTest::newRow("bank book") << int(CashBook::Book::Bank) << QStringList{"Bank Ledger of State Bank",
                                                                           "12000 Dr",
                                                                           "11100 Dr",
                                                                           "Rent -300",
                                                                           "State Bank Ch.No. 778899",
                                                                           "Periodic Total : 2000 900"};
}

void TstCashBook::drawnPages()
{
    QFETCH(int, book);
    QFETCH(QStringList, expected);
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    const CashBook::Book b = CashBook::Book(book);
    CashBookText::Options o;
    o.book = b;
    o.period = CashBook::Period::Monthly;
    o.accountName = b == CashBook::Book::Cash ? "Cash" : "State Bank";
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2023, 5, 31);
    const QString pdf = t.path("book.pdf");
    {
        // The writer lives in a block of its own: the PDF must be finished and its file closed
        // before the text is read back.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        QVERIFY(CashBookGraphics::print(
            cashBookRows(fx, s, b, b == CashBook::Book::Cash ? BooksFixture::kCash : BooksFixture::kBank), o,
            writer));
    }
    // Joins the pages and reduces each run of white space to one space, so neither a page break
    // nor the distance between columns affects the search.
    const QString text = pdfPages(pdf).join(u' ').simplified();
    for (const QString& e : expected)
        QVERIFY2(text.contains(e), qPrintable(e));
}

// In the bank book the detail lines take part in the numbering, and only the head row carries the
// balance.
void TstCashBook::bankBookNumbersEveryRow()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows = cashBookRows(fx, s, CashBook::Book::Bank, BooksFixture::kBank);
    // The size is checked before rows[2] and rows[3] are read.
    QCOMPARE(rows.size(), 6);
    QStringList got;
    // The balance of 0 on the opening and detail rows means that none is kept there. It is not a
    // running balance: 12000 less the payment of 900 goes straight to 11100 on row 3.
    for (const LedgerBuild::Row& r : rows)
        got << QString::number(r.srNo) + ":" + rows.particulars(r) + ":" + QString::number(r.balAmt);
    // The three-line payment: its head row n = 3, its lines 4, 5 and 6.
    QCOMPARE(got, (QStringList{"1:Opening Balance:0", "2:Cash:12000", "3:(As per following detail):11100",
                               "4:Rent:0", "5:Ramesh Traders:0", "6:VAT Output:0"}));
    // The cheque of the header stands on the head row.
    QCOMPARE(rows.chNo(rows[2]), QString("778899"));
    QCOMPARE(rows.chBank(rows[2]), QString("State Bank"));
    // The detail lines of the payment repeat no cheque number.
    QCOMPARE(rows.chNo(rows[3]), QString());
}

// The bank book's print has its own layout, and with it its own golden file and its own file name.
// No period is set here, unlike in the cash book's print.
void TstCashBook::bankLedgerText()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s;
    CashBookText::Options o;
    o.book = CashBook::Book::Bank;
    o.accountName = "State Bank";
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2023, 5, 31);
    const QByteArray text = CashBookText::write(cashBookRows(fx, s, CashBook::Book::Bank, 30), o);
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/BnkLedger.txt");
    QCOMPARE(CashBookText::printFileName(CashBook::Book::Bank), QString("BnkLedger.txt"));
}

// Takes the window through a refused code, a first run, a second run and the closing, and checks
// after each what is left in the work table.
void TstCashBook::cashWindowRefusesPartyAndRunsAgain()
{
    TestDb t;
    BooksFixture fx(t);
    // The window finds its databases through the globals, so the fixture has to be made current
    // before the window is constructed.
    fx.makeCurrent();
    MsgRecorder boxes;
    QPointer<rptLedgerCash> form = new rptLedgerCash;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* name = form->findChild<QComboBox*>("cmbActName");
    QCOMPARE(name->count(), 1); // cash accounts only
    auto* code = form->findChild<QLineEdit*>("txtActCode");
    code->setFocus();
    // The code belongs to a party, not to a cash account, so this window refuses it as unknown.
    QTest::keyClicks(code, "p10");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().text, QString("There is no Account with this code!"));
    // The focus may come back only after the event loop has run, so the check is repeated until it
    // does.
    QTRY_COMPARE(QApplication::focusWidget(), code);
    code->clear();
    // Spaces around the code and small letters do no harm: " c1 " finds the account with the code
    // C1.
    QTest::keyClicks(code, " c1 ");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(name->currentText(), QString("Cash"));
    QCOMPARE(code->property("Tag").toLongLong(), qint64(1));
    form->findChild<QRadioButton*>("optBal1")->setChecked(true);
    form->findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 4, 1));
    form->findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 5, 31));
    // Drops the message about the wrong code, so that the counts below belong to Ok alone.
    boxes.clear();
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    QCOMPARE(boxes.count(), 0);
    // Ok stays for another run without reopening the window: the second replaces the first run
    // and its screen.
    QVERIFY(ok->isEnabled());
    // Guards the first screen with a QPointer, since the second run deletes it and a plain pointer
    // would be left dangling.
    QPointer<QWidget> first = form->lastScreen();
    QVERIFY(first);
    // Has to be read now: after the second click the window only knows the new run.
    const qint64 firstRun = form->lngActLedgId();
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QTRY_VERIFY(!first);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    auto* list = screen->findChild<QTreeView*>("lvwLedger");
    const QAbstractItemModel* model = list->model();
    // 18 lines are the monthly list of screenItems, so the option button chosen above did reach
    // the screen. Balance lines by the day would give 24.
    QCOMPARE(model->rowCount(), 18);
    QCOMPARE(model->index(17, CashBookScreen::CashColDebit).data().toString(), QString("4130"));
    const qint64 run = form->lngActLedgId();
    QVERIFY(run != firstRun);
    // Counted twice on purpose: 9 rows in the whole table and 9 of this run together show that
    // nothing of the first run is left.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 9);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg WHERE RunId = ?", {run}).toInt(), 9);
    // Closing the window deletes its run; the screen keeps its list.
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    // The rows in the table are gone, yet the list still has its 18 lines: it holds its own data
    // and does not read the table again.
    QCOMPARE(model->rowCount(), 18);
    // The screen outlives the window that opened it, so the test deletes it itself.
    delete screen;
}

// With no account chosen the book would be an empty "Ledger of": Ok refuses it and builds nothing.
void TstCashBook::cashWindowWithoutAccountIsRefused()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    rptLedgerCash form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 4, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 5, 31));
    // From here on the recorder holds only what Ok brings up.
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Please select the account."));
    QCOMPARE(boxes.last().title, QString("Validation message"));
    // The operator is taken to the box that has to be filled.
    QTRY_COMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>("txtActCode"));
    QVERIFY(!form.lastScreen());
    // A run number of 0 means that no run was made.
    QCOMPARE(form.lngActLedgId(), qint64(0));
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
}

// The account's name beside its code has the wider box: a long name is read in full.
void TstCashBook::cashWindowNameWiderThanCode()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    rptLedgerCash form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Measured after the window is exposed, as the layout gives the controls their final widths
    // only when it is shown.
    const int code = form.findChild<QLineEdit*>("txtActCode")->width();
    const int name = form.findChild<QComboBox*>("cmbActName")->width();
    QVERIFY2(name > code, qPrintable(QStringLiteral("code %1, name %2").arg(code).arg(name)));
}

// The account and the dates are good, so the one reason to fail is the table renamed below.
void TstCashBook::failingBuildShowsNothing()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    rptLedgerCash form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* code = form.findChild<QLineEdit*>("txtActCode");
    code->setText("C1");
    QTest::keyClick(code, Qt::Key_Return);
    form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 4, 1));
    form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 5, 31));
    // The year's postings cannot be read: the build fails.
    db::exec(fx.files.year, "ALTER TABLE File2 RENAME TO File2Gone");
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 1);
    // The message has to name the table that could not be read, so that the cause can be seen from
    // it.
    QVERIFY(boxes.last().text.contains("File2"));
    QVERIFY(!form.lastScreen());
    // A failed build must not leave part of its rows in the work table.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    // Nothing was built, so Ok may try again.
    QVERIFY(form.findChild<QPushButton*>("cmdOk")->isEnabled());
}

// Runs the same bank book without and with interest and compares the stored rows, the Interest
// column among them.
void TstCashBook::bankWindowInterestChangesNoRow()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    QList<QStringList> runs;
    // Each pass has a window of its own, so the first choice cannot carry over to the second.
    for (bool interest : {false, true}) {
        rptLedgerBank form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* code = form.findChild<QLineEdit*>("txtActCode");
        // C1 is the cash account, which the bank window refuses, just as the cash window refuses a
        // party.
        code->setText("C1");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(boxes.last().text, QString("There is no Account with this code!"));
        code->setText("b30");
        QTest::keyClick(code, Qt::Key_Return);
        form.findChild<QCheckBox*>("chkInt")->setChecked(interest);
        // The rate is given in both passes; the tick alone differs between them.
        form.findChild<QLineEdit*>("txtIntRate")->setText("12");
        form.findChild<QDateEdit*>("DTPFrDt")->setDate(QDate(2023, 4, 1));
        form.findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2023, 5, 31));
        form.findChild<QPushButton*>("cmdOk")->click();
        QStringList rows;
        // Read while the window still stands, since the run number is asked of it.
        QSqlQuery q = db::exec(fx.files.work,
                               "SELECT SrNo, Particulars, DrAmt, CrAmt, Interest, BalAmt FROM ActLedg "
                               "WHERE RunId = ? ORDER BY SrNo",
                               {form.lngActLedgId()});
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString(), q.value(5).toString()}
                        .join(u'|');
        runs << rows;
        QPointer<QWidget> screen = form.lastScreen();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("frmLedger"));
        delete screen;
    }
    // The size is checked as well, because two empty runs would also be equal.
    QCOMPARE(runs[0].size(), 6);
    QCOMPARE(runs[1], runs[0]);
}

// The small dialogs: "Cash Book" and "Bank Book" hold a period and a destination and run nothing;
// the older cash book's Ok tells that its template is missing and prints nothing; Close closes.
void TstCashBook::smallDialogs_data()
{
    // An empty message means that Ok must show no box.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("cash book") << int(CashBookDialog::Kind::Cash) << "frmCashBook"
                               << "Cash Book" << QString();
    QTest::newRow("bank book") << int(CashBookDialog::Kind::Bank) << "frmBankBook"
                               << "Bank Book" << QString();
    // The expected path is put together from the program folder at run time, so the row holds
    // wherever the tests are installed.
    QTest::newRow("older cash book") << int(CashBookDialog::Kind::OlderCash) << "frmRptCashBook"
                                     << "Cash Book"
                                     << "Following file is missing.\r\r" +
                                            AppPaths::join(AppPaths::programFolder(), "cashbook.rpt");
}

void TstCashBook::smallDialogs()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, message);
    MsgRecorder msgs;
    CashBookDialog w(static_cast<CashBookDialog::Kind>(kind));
    QCOMPARE(w.objectName(), name);
    QCOMPARE(w.windowTitle(), title);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Printer is offered by all three, a file by the plain two only.
    QVERIFY(w.output->optPrinter->isVisibleTo(&w));
    // isVisibleTo asks whether the control would show within the dialog, so a button hidden on
    // purpose is told from one that is merely not on the screen yet.
    QCOMPARE(w.output->optFile->isVisibleTo(&w), kind != int(CashBookDialog::Kind::OlderCash));
    w.output->optPrinter->setChecked(true);
    w.cmdOk->click();
    // When there is no box, last() has to give an empty text, which then equals the empty message.
    QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
    QCOMPARE(msgs.last().text, message);
    // Ok does not close the dialog, with or without a message; only the Close button below does.
    QVERIFY(w.isVisible());
    w.cmdClose->click();
    QVERIFY(!w.isVisible());
}

ZENTAVO_TEST_MAIN(TstCashBook)
#include "tst_cashbook.moc"
