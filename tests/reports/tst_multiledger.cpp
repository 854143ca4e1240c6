// The multiple ledger: the accounts of a group in name order, their text pages byte for byte,
// the page totals, the drawn pages and the margins' checks.
#include "AppPaths.h"
#include "BooksFixture.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "MultiLedger.h"
#include "MultiLedgerGraphics.h"
#include "MultiLedgerText.h"
#include "PdfText.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "db/Query.h"
#include "rptLedgMulti.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Base choice of a run: the year from April 2023 to March 2024 of company 1, year id 2. Each
// caller gets its own copy to change, so a test that sets interest, margins or a first account
// leaves the others alone.
MultiLedger::Options multiLedgerYear()
{
    MultiLedger::Options o;
    o.build.from = QDate(2023, 4, 1);
    o.build.to = QDate(2024, 3, 31);
    o.build.companyId = 1;
    o.build.yearId = 2;
    return o;
}

// Collects what the run hands to its callback, in the order of the calls; the account order that
// the tests check is therefore the run's own. Each ledger is copied into the list because the
// callback gets it as a reference, and the copies outlive the session.
QList<MultiLedger::Ledger> multiLedgerRun(const BooksFixture& fx, const MultiLedger::Options& o)
{
    LedgerBuild::Session s;
    QList<MultiLedger::Ledger> out;
    MultiLedger::run(s, 201, o, fx.files, [&](const MultiLedger::Ledger& l) { out << l; });
    return out;
}

// The text writer takes its period from its own options, not from the run's. The two sets of dates
// have to agree, or the page heads would name another period than the rows.
MultiLedgerText::Options multiLedgerTextYear()
{
    MultiLedgerText::Options t;
    t.from = QDate(2023, 4, 1);
    t.to = QDate(2024, 3, 31);
    return t;
}

} // namespace

class TstMultiLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and before every data row, so no global set by
    // one case reaches the next.
    void init()
    {
        resetGlobals();
        BooksFixture::setCompany();
    }
    void accountsInNameOrder_data();
    void accountsInNameOrder();
    void openingRowEarnsNoInterest();
    void textFileByteForByte();
    void pageTotalPrintsInFull();
    void everyTextPageFillsItsSheet();
    void drawnPagesOneAccountEach();
    void margins_data();
    void margins();
    void windowWritesEveryAccountToOneFile();
    void windowRefusesMarginsBeyondThePage();
};

void TstMultiLedger::accountsInNameOrder_data()
{
    // A first account of 0 stands for the whole group. Any other id is where the list begins, so
    // 42 drops Anand Stores, which comes before Chetan & Co by name, and keeps Eshwar Traders
    // after it.
    QTest::addColumn<qint64>("firstActId");
    QTest::addColumn<QStringList>("names");
    // Bharat Agencies and Deepak Mills have neither an opening balance nor a posting.
    QTest::newRow("whole group") << qint64(0) << QStringList{"Anand Stores", "Chetan & Co", "Eshwar Traders"};
    QTest::newRow("from Chetan") << qint64(42) << QStringList{"Chetan & Co", "Eshwar Traders"};
    // An id that the group doesn't contain gives an empty list; the run doesn't fall back to the
    // whole group.
    QTest::newRow("from an account of another group") << qint64(10) << QStringList{};
}

void TstMultiLedger::accountsInNameOrder()
{
    QFETCH(qint64, firstActId);
    QFETCH(QStringList, names);
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    MultiLedger::Options o = multiLedgerYear();
    o.firstActId = firstActId;
    QStringList got;
    for (const MultiLedger::Ledger& l : multiLedgerRun(fx, o))
        got << l.name;
    // Comparing the lists whole checks the order and the number of accounts as well as their
    // names.
    QCOMPARE(got, names);
}

// The single ledger charges interest on the opening balance from the from date; the multiple
// ledger's opening row earns none, while its entries do.
void TstMultiLedger::openingRowEarnsNoInterest()
{
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    MultiLedger::Options o = multiLedgerYear();
    // Interest needs both the switch and a rate; the other tests leave the switch as it is by
    // default.
    o.build.interestOn = true;
    o.build.rate = 12;
    QStringList got;
    for (const MultiLedger::Ledger& l : multiLedgerRun(fx, o)) {
        for (const LedgerBuild::Row& r : l.rows) {
            // Keeps the opening rows and the rows that carry an amount. Rows without either, such
            // as the detail lines under an entry, would add nothing about interest.
            if (r.isOpening() || r.drAmt != 0 || r.crAmt != 0)
                got << QStringLiteral("%1 %2 %3")
                           .arg(l.name, l.rows.particulars(r), QString::number(r.interest, 'f', 2));
        }
    }
    // The figures agree with 12 percent on a year of 365 days: 5900.00 debited for 265 days gives
    // 514.03, and 2500.00 credited for 263 days gives 216.16 with a minus. Debits earn and credits
    // take away.
    QCOMPARE(got, (QStringList{"Anand Stores Opening Balance 0.00", "Chetan & Co Opening Balance 0.00",
                               "Chetan & Co (As per following detail) 514.03", "Chetan & Co Cash -216.16",
                               "Eshwar Traders Opening Balance 0.00"}));
}

void TstMultiLedger::textFileByteForByte()
{
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    const QList<MultiLedger::Ledger> ledgers = multiLedgerRun(fx, multiLedgerYear());
    // A failed QCOMPARE leaves the test function, so the indexed reads below are reached with
    // three ledgers present.
    QCOMPARE(ledgers.size(), 3);
    QCOMPARE(ledgers[0].closing, 900.0);
    QCOMPARE(ledgers[1].closing, 3300.0);
    // One file, every account after the other.
    QByteArray text;
    for (const MultiLedger::Ledger& l : ledgers)
        text += MultiLedgerText::write(l, multiLedgerTextYear());
    // The window's test compares its written file with this same fixture, so a change of layout
    // has to hold for both ways of producing the text.
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/MultiLedger.txt");
    // Each account of one page fills exactly one page of 70 lines, so the next starts on a new
    // sheet.
    QCOMPARE(MultiLedgerText::write(ledgers[0], multiLedgerTextYear()).count("\r\n"), 70);
    // A start page past an account's pages writes nothing of it.
    MultiLedgerText::Options later = multiLedgerTextYear();
    // The account has one page, so starting at page 2 must give an empty result, without even a
    // heading or filler lines.
    later.startPage = 2;
    QVERIFY(MultiLedgerText::write(ledgers[1], later).isEmpty());
}

// Builds a ledger by hand, without a database, to put a nine-character amount into the total
// columns. The expected lines include every space, so a cut figure or a shifted column fails.
void TstMultiLedger::pageTotalPrintsInFull()
{
    MultiLedger::Ledger l;
    l.name = "Big Buyer";
    LedgerBuild::Row opening;
    opening.docDate = QDate(2023, 4, 1);
    LedgerBuild::Row sale;
    sale.docDate = QDate(2023, 5, 1);
    sale.drAmt = 123456.78;
    sale.balAmt = 123456.78;
    // The texts of a row go in beside its figures, as a second argument, and are read back through
    // the row list and not from the row itself.
    l.rows.append(opening, {.docInd = "0", .particulars = "Opening Balance"});
    l.rows.append(sale, {.docNo = "S/7", .docInd = " ", .particulars = "Sales Account"});
    l.pageLines = 16;
    const QByteArray text = MultiLedgerText::write(l, multiLedgerTextYear());
    // The opening row has no amount here, so the totals with and without the opening balance show
    // the same 123456.78.
    QVERIFY(text.contains("         Page Total without opening balance :    123456.78          0.00\r\n"));
    QVERIFY(text.contains("            Page Total with opening balance :    123456.78          0.00\r\n"));
}

void TstMultiLedger::everyTextPageFillsItsSheet()
{
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    QList<db::Params> heads, lines;
    for (int i = 1; i <= 100; ++i) {
        // Heads get the ids 101 to 200 and one date each, from 2 August to 9 November 2023, all
        // inside the year. The order of the three values is the order of the question marks in the
        // first insert.
        heads << db::Params{100 + i, i, QDate(2023, 8, 1).addDays(i).toString(Qt::ISODate)};
        // One line for each head, tied to it by File1Id; both ids are the same number, which keeps
        // the pairs easy to follow.
        lines << db::Params{100 + i, 100 + i};
    }
    db::execBatch(
        fx.files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, ActId, ActEffect, "
        "DocAmt, DocRmk) values (?, 'R/', ?, 1, 2, ?, 67, 40, '2', 10, '')",
        heads);
    db::execBatch(fx.files.year,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, 1, '1', 10)",
                  lines);
    MultiLedger::Options o = multiLedgerYear();
    // The margins go to the run and to the writer. The run works out the last page from them
    // before a line of text is written, so the writer must be given the same numbers or its page
    // count would not match.
    o.topLines = 5;
    o.bottomLines = 5;
    const QList<MultiLedger::Ledger> ledgers = multiLedgerRun(fx, o);
    QCOMPARE(ledgers[0].name, QString("Anand Stores"));
    // The opening row and the 100 entries make 101 rows, which is 46 + 48 + 7 over the three
    // pages.
    QCOMPARE(ledgers[0].lastPage, 3);
    MultiLedgerText::Options to = multiLedgerTextYear();
    to.topLines = 5;
    to.bottomLines = 5;
    const QByteArray text = MultiLedgerText::write(ledgers[0], to);
    // Three sheets of 70 lines: 46 rows, 48 rows and the last 7 with the totals and the filler.
    QCOMPARE(text.count("\r\n"), 3 * 70);
    // The heading names the total number of pages on every sheet after the first too, which works
    // because the run already knows it.
    QVERIFY(text.contains("  From:01/04/2023  To:31/03/2024   Page 2 Of 3\r\n"));
    QVERIFY(text.contains("  From:01/04/2023  To:31/03/2024   Page 3 Of 3\r\n"));
    // Page 3's period totals are the sums of the three pages.
    QVERIFY(text.contains("Period Total:           0.00       1000.00\r\n"));
    // The grand total adds the opening 900.00 to the debit side; the period total above leaves it
    // out. The credit side is 100 entries of 10.
    QVERIFY(text.contains("Grand Total:         900.00       1000.00\r\n"));
}

void TstMultiLedger::drawnPagesOneAccountEach()
{
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    const QList<MultiLedger::Ledger> ledgers = multiLedgerRun(fx, multiLedgerYear());
    const QString pdf = t.path("multi.pdf");
    {
        // The writer lives in its own block because the PDF is complete once the writer is
        // destroyed; reading it earlier could find an unfinished file.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        MultiLedgerGraphics::Options o;
        o.from = QDate(2023, 4, 1);
        o.to = QDate(2024, 3, 31);
        QVERIFY(MultiLedgerGraphics::print(ledgers, o, writer));
    }
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 3);
    // Collapsing runs of white space lets the checks match the words and figures without depending
    // on the gaps between columns.
    const QString anand = pages[0].simplified();
    QVERIFY(anand.contains("Ledger of Anand Stores"));
    // The drawn total covers the period's entries and leaves out the opening balance, which is why
    // an account that closes at 900.00 shows zeros here.
    QVERIFY(anand.contains("Total : 0.00 0.00"));
    QVERIFY(anand.contains("Balance as on 31-03-2024 is 900.00Dr"));
    // The mark for a continued page must be missing on an account that ends on its first page.
    QVERIFY(!anand.contains("P.T.O."));
    const QString chetan = pages[1].simplified();
    QVERIFY(chetan.contains("Ledger of Chetan & Co"));
    // 5900.00 less 2500.00 is 3400.00, and the balance is 3300.00Dr, so the account opened with
    // 100.00 on the credit side.
    QVERIFY(chetan.contains("Total : 5900.00 2500.00"));
    QVERIFY(chetan.contains("Balance as on 31-03-2024 is 3300.00Dr"));
    QVERIFY(pages[2].simplified().contains("Balance as on 31-03-2024 is 250.00Dr"));
}

void TstMultiLedger::margins_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<bool>("windowMode");
    QTest::addColumn<QString>("message");
    // The two margins count together: 1.5 + 1.25 = 2.75 is refused, while 1.25 + 1.25 = 2.5 in the
    // next row still passes.
    QTest::newRow("window mode beyond the page")
        << "1.5"
        << "1.25" << true
        << "Please Enter Proper Margin Values. Values Entered are beyond "
           "Page Size.";
    QTest::newRow("window mode at the limit") << "1.25"
                                              << "1.25" << true << "";
    // The same pair that Window Mode refuses passes here, because the page size plays no part in
    // Text Mode.
    QTest::newRow("text mode takes any lines") << "1.5"
                                               << "1.25" << false << "";
    // The check for numbers holds in Text Mode as well, and one bad box is enough.
    QTest::newRow("not a number") << "1"
                                  << "two" << false << "Please Enter Proper Value";
    // Empty boxes are accepted and are not treated as a wrong number.
    QTest::newRow("empty boxes") << ""
                                 << "" << true << "";
}

void TstMultiLedger::margins()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(bool, windowMode);
    QFETCH(QString, message);
    // An empty text in the result means that the margins are accepted.
    QCOMPARE(MultiLedger::checkMargins(top, bottom, windowMode).text, message);
}

void TstMultiLedger::windowWritesEveryAccountToOneFile()
{
    TestDb t;
    BooksFixture fx(t);
    fx.addDebtorsNorth();
    // The form is created without any file argument, so the fixture's books have to be the
    // program's current ones before that.
    fx.makeCurrent();
    MsgRecorder boxes;
    // A QPointer turns null when the form is deleted, which lets the end of the test see that
    // closing the window also destroys it.
    QPointer<rptLedgMulti> form = new rptLedgMulti;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    // No group chosen: nothing is printed and nothing is said.
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(form->printedAccounts().isEmpty());
    auto* code = form->findChild<QLineEdit*>("txtActCode");
    code->setFocus();
    QTest::keyClicks(code, "zz");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().text, QString("There is no Group Account with this code!"));
    QTRY_COMPARE(QApplication::focusWidget(), code);
    // The code is typed in lower case with blanks around it and must still find the group.
    code->setText(" dn ");
    QTest::keyClick(code, Qt::Key_Return);
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    // The process id keeps test programs that run side by side from writing to the same file in
    // the program folder.
    const QString name = QStringLiteral("books-multi-%1.txt").arg(QCoreApplication::applicationPid());
    form->findChild<QLineEdit*>("txtFileName")->setText(name);
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(form->printedAccounts(), (QStringList{"Anand Stores", "Chetan & Co", "Eshwar Traders"}));
    QFile written(AppPaths::join(AppPaths::programFolder(), name));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QFile expected(TestPaths::source("tests/reports/fixtures/MultiLedger.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.readAll());
    written.remove();
    // The file is written from memory; the last account's rows reach the table when asked for,
    // and closing the window deletes them.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
    // Asking for this id is what writes the rows, so the count of 0 has to be taken before it.
    QVERIFY(form->lngActLedgId() > 0);
    QVERIFY(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt() > 0);
    form->close();
    // The deletion may come through the event loop, so the test waits for it before counting the
    // rows again.
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
}

void TstMultiLedger::windowRefusesMarginsBeyondThePage()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    rptLedgMulti form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QRadioButton*>("optWinMode")->setChecked(true);
    auto* top = form.findChild<QLineEdit*>("txttop");
    auto* bottom = form.findChild<QLineEdit*>("txtbottom");
    QCOMPARE(top->text(), QString("0.25"));
    auto* page = form.findChild<QLabel*>("labPage");
    auto* printer = form.findChild<QLabel*>("labPrnName");
    QVERIFY(page->isVisible() && printer->isVisible());
    // The size depends on the printer of the machine, so the test checks a pattern: a whole
    // number, then one with two decimals.
    QVERIFY2(QRegularExpression("^Page Size - \\d+ X \\d+\\.\\d\\d Inch$").match(page->text()).hasMatch(),
             qPrintable(page->text()));
    QVERIFY2(printer->text().startsWith("Printer - "), qPrintable(printer->text()));
    top->setText("1.5");
    bottom->setFocus();
    bottom->setText("1.25");
    boxes.clear();
    // Return in the bottom box starts the check of both margins; afterwards the focus must be back
    // in that box for the operator to correct it.
    QTest::keyClick(bottom, Qt::Key_Return);
    QCOMPARE(boxes.last().text,
             QString("Please Enter Proper Margin Values. Values Entered are beyond Page Size."));
    QTRY_COMPARE(QApplication::focusWidget(), bottom);
    // Text Mode counts lines: any numbers do.
    form.findChild<QRadioButton*>("optTextMode")->setChecked(true);
    // Changing the mode empties the box, since inches typed for Window Mode mean nothing as a
    // number of lines.
    QCOMPARE(bottom->text(), QString());
    QVERIFY(!page->isVisible() && !printer->isVisible());
    QCOMPARE(page->text() + printer->text(), QString("--"));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it; without that the program doesn't link.
ZENTAVO_TEST_MAIN(TstMultiLedger)
#include "tst_multiledger.moc"
