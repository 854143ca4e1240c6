// The group-wise ledger (rows naming the contra account and group, its preview) and the page
// numbers the ledger build counts for the multiple ledger's text pages.
#include "BooksFixture.h"
#include "Globals.h"
#include "GroupLedger.h"
#include "LedgerBuild.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "rptLedgGrp.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// The period is the whole year from April to March. The group tests pair these options with a
// Session opened on GroupLedger::kGroupTable; pageNumbers clears groupWise and uses a default
// Session, whose rows it reads from ActLedg.
LedgerBuild::Options groupLedgerCashYear()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = BooksFixture::kCash;
    o.companyId = 1;
    o.yearId = 2;
    o.groupWise = true;
    return o;
}

} // namespace

class TstGroupLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row. previewTotalsPerGroup writes
    // file paths into the globals, so they are reset here before the company is set again.
    void init()
    {
        resetGlobals();
        BooksFixture::setCompany();
    }
    void rowsNameTheContraGroup();
    void previewTotalsPerGroup();
    void pageNumbers_data();
    void pageNumbers();
    void windowReplacesItsRun();
};

// The running balance starts at 2000. The sale's head adds 1130, which is 1000 + 180 - 50 from its
// three lines, and gives 3130; then -500, +3000, -2000 and -700 give 2630, 5630, 3630 and 2930.
// Detail lines carry a balance of 0, which is not the balance of the account.
void TstGroupLedger::rowsNameTheContraGroup()
{
    TestDb t;
    BooksFixture fx(t);
    LedgerBuild::Session s{QString(GroupLedger::kGroupTable)};
    const qint64 run = LedgerBuild::build(s, groupLedgerCashYear(), fx.files);
    QSqlQuery q =
        db::exec(fx.files.work,
                 "SELECT SrNo, DocNo, Particulars, ActId, GrpId, InnerCol, DrAmt, CrAmt, BalAmt, DocGroup "
                 "FROM ActLedgGrp WHERE RunId = ? ORDER BY SrNo",
                 {run});
    QStringList got;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < 10; ++c)
            cells << q.value(c).toString();
        got << cells.join(u'|');
    }
    // The cash sale's head row moves the balance only; its credit lines are debits of the cash
    // account with a positive InnerCol, its debit line a credit with a negative one. Every single
    // row names its counter-account and that account's group.
    const QStringList expected{"1||Opening Balance|0|0|0|2000|0|0|",
                               "2|S/1|(As per following detail)|0|0|0|0|0|3130|1",
                               "3||Sales Account|2|6|1000|1000|0|0|1",
                               "4||VAT Output|21|8|180|180|0|0|1",
                               "5||Discount|24|10|-50|0|50|0|1",
                               "6|P/1|Rent|22|10|0|0|500|2630|",
                               "7|R/1|Ramesh Traders|10|4|0|3000|0|5630|",
                               "8|C/1|State Bank|30|3|0|0|2000|3630|",
                               "9|P/2|Rent|22|10|0|0|700|2930|"};
    QCOMPARE(got, expected);
    // The debit and credit columns lead to the same closing figure: 2000 + (1000 + 180 + 3000) -
    // (50 + 500 + 2000 + 700) = 2930.
    const GroupLedger::Balances b =
        GroupLedger::balances(LedgerBuild::readRows(fx.files.work, QString(GroupLedger::kGroupTable), run));
    QCOMPARE(b.opening, 2000.0);
    QCOMPARE(b.closing, 2930.0);
}

void TstGroupLedger::previewTotalsPerGroup()
{
    TestDb t;
    BooksFixture fx(t);
    // Neither preview nor runReportReported is handed the database files, so the globals must name
    // this test's own files before either is called.
    g().strWorkDb = t.path("DataWork.mdb");
    g().strMasterDb = t.path("M1.sdb");
    LedgerBuild::Session s{QString(GroupLedger::kGroupTable)};
    const qint64 run = LedgerBuild::build(s, groupLedgerCashYear(), fx.files);
    // The build itself closes at 2930. The extra half shows that the preview prints the balances
    // it is given and keeps the fraction.
    const GroupLedger::Balances b{2000, 2930.5};
    const QString pdf = t.path("group.pdf");
    const Printing::ReportRequest rq =
        GroupLedger::preview(run, "Cash", QDate(2023, 4, 1), QDate(2024, 3, 31), b, false, 2, pdf);
    QCOMPARE(rq.formula("OpBal").toString(), QString("2000 Dr"));
    QCOMPARE(rq.formula("ClBal").toString(), QString("2930.5 Dr"));
    // The sign becomes the side: a negative balance is a credit, printed without its minus.
    QCOMPARE(GroupLedger::balanceText(-1500.5), QString("1500.5 Cr"));
    // The opening row and the sale's head row both have GrpId 0, so this condition drops both. The
    // opening balance reaches the page through the OpBal formula instead.
    QVERIFY(rq.selectionFormula().contains("and {ActLedgGrp.GrpId} <> 0"));
    QVERIFY(Printing::runReportReported(rq));
    const QString text = pdfPages(pdf).join(u' ').simplified();
    // The group total of 1250.00 is the credit side of group 10: discount 50, rent 500 and rent
    // 700.
    for (const char* expected : {"Group wise ledger of Cash from 01-Apr-2023 to 31-Mar-2024",
                                 "Opening Balance 2000 Dr", "Indirect Expenses", "P/1 PMNT Rent 500.00",
                                 "Group Total 0.00 1250.00", "Closing Balance 2930.5 Dr"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The head row of the sale names no group and stays out.
    QVERIFY(!text.contains("(As per following detail)"));
}

void TstGroupLedger::pageNumbers_data()
{
    QTest::addColumn<int>("narration");
    // The SrNo of the last row on page one and on page two; the third page has no entry because no
    // page follows it.
    QTest::addColumn<QList<int>>("lastRowOfPage");
    // 100 vouchers, lines per page 70, margins 5 and 5: the first page holds 46 counted lines
    // (the opening row and 45 vouchers), later pages 48. A narration on the tenth voucher takes
    // one more line up to 42 characters, two from 43.
    QTest::newRow("no narration") << 0 << QList<int>{46, 94};
    // One extra line on page one pushes row 46 to page two, and as that page still holds 48 rows
    // it ends at 45 + 48 = 93.
    QTest::newRow("42 characters") << 42 << QList<int>{45, 93};
    QTest::newRow("43 characters") << 43 << QList<int>{44, 92};
}

void TstGroupLedger::pageNumbers()
{
    QFETCH(int, narration);
    QFETCH(QList<int>, lastRowOfPage);
    TestDb t;
    BooksFixture fx(t);
    db::exec(fx.files.year, "delete from File2");
    db::exec(fx.files.year, "delete from File1");
    QList<db::Params> heads, lines;
    // Voucher i is a cash receipt of 10 dated i days after 1 April, so the hundred fall on
    // separate days up to 10 July. Head and line share the key i. Only voucher 10 can have a
    // narration; it is row 11, on page one.
    for (int i = 1; i <= 100; ++i) {
        heads << db::Params{i, i, QDate(2023, 4, 1).addDays(i).toString(Qt::ISODate),
                            i == 10 ? QString(narration, u'n') : QString()};
        lines << db::Params{i, i};
    }
    db::execBatch(
        fx.files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, ActId, ActEffect, "
        "DocAmt, DocRmk) values (?, 'R/', ?, 1, 2, ?, 67, 1, '1', 10, ?)",
        heads);
    db::execBatch(fx.files.year,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, 10, '2', 10)",
                  lines);
    LedgerBuild::Options o = groupLedgerCashYear();
    o.groupWise = false;
    o.linesPerPage = 70;
    o.topMargin = 5;
    o.bottomMargin = 5;
    LedgerBuild::Session s;
    const LedgerBuild::Rows rows =
        LedgerBuild::readRows(fx.files.work, "ActLedg", LedgerBuild::build(s, o, fx.files));
    QCOMPARE(rows.size(), 101);
    QList<int> last;
    // Comparing each row with the next stops one short of the end, so the final row is never
    // recorded as a page's last.
    for (int i = 0; i + 1 < rows.size(); ++i)
        if (rows[i + 1].pageNo != rows[i].pageNo)
            last << rows[i].srNo;
    QCOMPARE(last, lastRowOfPage);
    QCOMPARE(rows.last().pageNo, 3);
    // What the last page has counted: its fixed lines and the rows on it.
    QCOMPARE(s.pageNo, 3);
    // A later page of 70 lines holds 48 counted ones, which leaves 22 fixed. Without a narration
    // the last page has 101 - 94 = 7 rows, so the count is 29.
    QCOMPARE(s.pageLines, 22 + 101 - lastRowOfPage[1]);
}

void TstGroupLedger::windowReplacesItsRun()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    // The form is destroyed some time after close. QPointer turns null when that happens, where a
    // plain pointer would dangle.
    QPointer<rptLedgGrp> form = new rptLedgGrp;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* code = form->findChild<QLineEdit*>("txtActCode");
    code->setFocus();
    QTest::keyClicks(code, "c1");
    QTest::keyClick(code, Qt::Key_Return);
    form->findChild<QDateEdit*>("DTPToDt")->setDate(QDate(2024, 3, 31));
    form->findChild<QRadioButton*>("optScreen")->setChecked(true);
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    const qint64 first = form->lngActLedgId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedgGrp WHERE RunId = ?", {first}).toInt(),
             9);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QString("frmLedger"));
    // Ok stays usable; a second run replaces the first.
    ok->click();
    QVERIFY(form->lngActLedgId() != first);
    // This count has no RunId condition: 9 rows in the whole table means that the first run's rows
    // are gone, not merely unused.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedgGrp").toInt(), 9);
    delete form->lastScreen();
    form->close();
    // The wait lets the event loop run until the form is destroyed; only then can the count below
    // show that its rows went with it.
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedgGrp").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstGroupLedger)
#include "tst_groupledger.moc"
