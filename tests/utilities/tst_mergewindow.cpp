// The merge window: Ok without a source refuses and leaves the last log alone; a folder without
// its system file is refused; the picker takes a year only; a run writes the log and closes;
// Transactions ticks Masters and every kind and clears the kinds only; a ticked kind is merged
// into the open year; the year open is refused as the source; a run that finds documents it does not
// merge says so, by kind, reason and number, in its closing message and its log.
#include "Dialogs.h"
#include "Globals.h"
#include "MergeFixture.h"
#include "MergeRun.h"
#include "Msg.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "frmMerge.h"
#include "frmSelCompFur.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

// Works the merge window and its source picker through their controls and checks what the operator
// would see: messages, the log file, ticked boxes and merged rows. init puts a handler in place of
// the message boxes that notes title and text in m_shown and answers Ok, so no box waits for a
// click. The open company lives in globals, which a test that needs them fills before it makes the
// window and empties at its end. Windows that run a merge to its end are made with new, because
// they delete themselves on closing.
class TstMergeWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Qt Test calls this after each test and data row, also after a failed one, so the hooks set
    // in one do not carry over.
    void cleanup() { TestSeams::reset(); }
    void refusals();
    void pickAYearAndRun();
    void pickerTakesTheNodeLastTouched_data();
    void pickerTakesTheNodeLastTouched();
    void transactionsBox();
    void runMergesTheTickedKinds();
    void theOpenYearIsNoSource();
    void notMergedNamed_data();
    void notMergedNamed();

private:
    // The messages of the current test as title and text, in the order they were shown.
    QStringList m_shown;
};

namespace {

// The fixture's open company and year as the program holds them open.
void mergeWindowOpenYear(const MergeFixture& f)
{
    // The open company and year are 1 and 2 while the source is 9 and 5, so the window does not
    // refuse the source as the year already open.
    g().cnMaster = f.p.cn.cnMaster;
    g().cnYear = f.p.cn.cnYear;
    g().cnSet = f.p.cn.cnSet;
    g().cnSet1 = f.p.catalogue;
    g().intCompId = 1;
    g().intYearId = 2;
    g().strEngnDat = QStringLiteral("T1_2.sdb");
}

} // namespace

void TstMergeWindow::init()
{
    // Qt Test runs init before each data row as well, so the expected messages start from an empty
    // list each time.
    m_shown.clear();
    Msg::setHandler([this](const Msg::Shown& s) {
        m_shown << s.title + QStringLiteral(": ") + s.text;
        return Msg::Answer::Ok;
    });
}

void TstMergeWindow::refusals()
{
    TestDb t;
    // Known text is put at the window's own log path first. Finding it unchanged at the end shows
    // that a refusal writes nothing there.
    QFile log(MergeRun::logPath());
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("the last run\r\n");
    log.close();
    frmMerge w;
    // No source has been chosen, so Ok stops at its message. The folder is set after that, and the
    // second message comes from the picker button.
    w.CmdOk->click();
    w.txtFolder->setText(QFileInfo(t.path(QStringLiteral("x"))).path());
    w.CmdSelComp->click();
    // The texts are compared exactly, down to the small v in the first title.
    QCOMPARE(m_shown, QStringList({"validation Message: No Company to import data.",
                                   "Validation Message: Database files not found in the Selected path."}));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("the last run\r\n"));
}

void TstMergeWindow::pickAYearAndRun()
{
    TestDb t;
    const QString folder = QFileInfo(t.path(QStringLiteral("x"))).path();
    const QSqlDatabase sys = t.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    db::exec(sys, "DELETE FROM OldMst");
    db::exec(sys, "DELETE FROM NewMst");
    db::exec(sys, "INSERT INTO NewMst (NewId, NewName) VALUES (9, 'Shree Traders')");
    db::exec(sys,
             "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt) VALUES (5, 9, '2025-04-01', '2026-03-31')");
    // The source gets a masters file and no year file: a run with Masters alone does without one.
    const QSqlDatabase source = t.make(QStringLiteral("M9.sdb"), db::FileKind::Masters);
    TestData::Masters(source, 9).group(40, QStringLiteral("Debtors North"), QStringLiteral("PRTY"));
    // A second TestDb holds the open company's masters, apart from those of the source.
    TestDb open;
    g().cnMaster = open.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    g().intCompId = 1;
    g().intYearId = 2;
    g().strCompName = QStringLiteral("Ganesh Agencies");
    g().dtYearFrom = QDate(2026, 4, 1);
    g().dtYearTo = QDate(2027, 3, 31);

    int picks = 0;
    // Set before the click, because the button shows the dialog and comes back after it has
    // closed. The first accept stands on the company and is refused with a message, so the dialog
    // is still there for the second accept, on the year.
    Dialogs::answer(QStringLiteral("frmSelCompFur"), [&picks](QDialog& d) {
        auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("TvwNewOld"));
        tree->setCurrentItem(tree->topLevelItem(0));
        d.accept();
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        d.accept();
        ++picks;
    });
    // The guarded pointer turns null once the window has deleted itself, which is how the test can
    // wait for the close without touching a dead object.
    QPointer<frmMerge> w = new frmMerge;
    w->show();
    w->txtFolder->setText(folder);
    w->CmdSelComp->click();
    // The count goes up after both accepts, so 1 means that the dialog was opened once and
    // answered to the end.
    QCOMPARE(picks, 1);
    QCOMPARE(w->lblCompName->text(), "Shree Traders  \n (From 01-Apr-2025  To 31-Mar-2026)");
    w->ChMaster->setChecked(true);
    w->CmdOk->click();
    // The first message comes from the refused accept in the picker, the second from the finished
    // run.
    QCOMPARE(m_shown, QStringList({"Validation Message: Please select year.",
                                   "Information message: Merging Completed."}));
    // The window is deleted later, from the event loop, so the check has to keep events running
    // and try again.
    QTRY_VERIFY(w.isNull());
    QFile log(MergeRun::logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // The first line is skipped because it holds the date and time of the run. Splitting at LF
    // cuts the source line in two at its bare line break, so its first half has no CR.
    QCOMPARE(
        lines.mid(1, 9),
        QList<QByteArray>({"Merged From (Source) : Shree Traders  ", " (From 01-Apr-2025  To 31-Mar-2026)\r",
                           "Current Company (Destination) : Ganesh Agencies\r",
                           "Current Financial year : From 01-Apr-2026  To 31-Mar-2027\r", "\r",
                           "Account Groups Merged : 1\r", "Accounts Merged : 0\r", "Terms Merged : 0\r",
                           "Units Merged : 0\r"}));
    QCOMPARE(db::scalar(g().cnMaster, "SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = 31").toString(),
             "Debtors North");
    // The globals outlive the databases of this test, so the copied connection is let go before
    // they are closed.
    g().cnMaster = QSqlDatabase();
}

void TstMergeWindow::pickerTakesTheNodeLastTouched_data()
{
    QTest::addColumn<QString>("steps"); // "year" clicked, "company" clicked or "collapse"d, "down" pressed
    QTest::addColumn<int>("yearId");    // the year taken; 0 refused with "Please select year."
    QTest::newRow("nothing touched") << "" << 0;
    QTest::newRow("a year clicked") << "year" << 5;
    QTest::newRow("the company clicked") << "company" << 0;
    QTest::newRow("a year clicked, its company collapsed") << "year collapse" << 0;
    // Collapsing takes the choice back to the company. To choose the year again the company must
    // be expanded first, since a hidden node has no place to click.
    QTest::newRow("a year clicked, its company collapsed, the year clicked again")
        << "year collapse expand year" << 5;
    // Reaching a year with the keyboard counts as much as clicking it.
    QTest::newRow("the company clicked, Down to its year") << "company down" << 5;
}

// The source picker takes the node the operator last clicked, reached or collapsed: a company
// there, even with one of its years still the tree's current node, is no year.
void TstMergeWindow::pickerTakesTheNodeLastTouched()
{
    QFETCH(QString, steps);
    QFETCH(int, yearId);
    TestDb t;
    const QString folder = QFileInfo(t.path(QStringLiteral("x"))).path();
    const QSqlDatabase sys = t.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    db::exec(sys, "DELETE FROM OldMst");
    db::exec(sys, "DELETE FROM NewMst");
    db::exec(sys, "INSERT INTO NewMst (NewId, NewName) VALUES (9, 'Shree Traders')");
    db::exec(sys,
             "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt) VALUES (5, 9, '2025-04-01', '2026-03-31')");
    TestDb open;
    g().cnMaster = open.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    g().intCompId = 1;
    g().intYearId = 2;
    {
        // The inner block ends the picker before the global connection is released after it.
        frmSelCompFur picker(folder);
        picker.show();
        // The clicks below use positions on screen, which can be relied on once the window has
        // been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTreeWidget* tree = picker.TvwNewOld;
        QTreeWidgetItem* company = tree->topLevelItem(0);
        QTreeWidgetItem* year = company->child(0);
        // visualItemRect measures within the viewport, so the click is sent there and not to the
        // tree itself.
        const auto click = [tree](QTreeWidgetItem* node) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        };
        // Empty parts are skipped, so the row without steps goes straight to accept.
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("year"))
                click(year);
            else if (step == QLatin1String("company"))
                click(company);
            else if (step == QLatin1String("collapse"))
                tree->collapseItem(company);
            else if (step == QLatin1String("expand"))
                tree->expandItem(company);
            else if (step == QLatin1String("down"))
                QTest::keyClick(tree, Qt::Key_Down);
        }
        picker.accept();
        // A refused accept leaves both ids at 0 and the result at Rejected, the value a QDialog
        // starts with. An accepted year 5 comes with its company 9.
        QCOMPARE(picker.yearId(), yearId);
        QCOMPARE(picker.companyId(), yearId ? 9 : 0);
        QCOMPARE(picker.result(), yearId ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(m_shown, yearId ? QStringList() : QStringList{"Validation Message: Please select year."});
    }
    g().cnMaster = QSqlDatabase();
}

void TstMergeWindow::transactionsBox()
{
    frmMerge w;
    // Tied to the number of kinds the window offers: adding or removing a kind box means changing
    // this count.
    QCOMPARE(w.kindBoxes.size(), 16);
    QVERIFY(w.OptAdd->isChecked());
    // click() toggles the box and sends its signals as the operator's click would, so the code
    // behind the box runs.
    w.ChTrans->click();
    QVERIFY(w.ChMaster->isChecked());
    // Rates has a box of its own, which Transactions does not tick.
    QVERIFY(!w.chkRates->isChecked());
    for (QCheckBox* box : std::as_const(w.kindBoxes))
        QVERIFY(box->isChecked());
    w.ChTrans->click();
    // The second click does not undo the first completely: the kinds are cleared, but Masters
    // stays ticked.
    QVERIFY(w.ChMaster->isChecked());
    for (QCheckBox* box : std::as_const(w.kindBoxes))
        QVERIFY(!box->isChecked());
}

void TstMergeWindow::runMergesTheTickedKinds()
{
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    mergeWindowOpenYear(f);
    QPointer<frmMerge> w = new frmMerge;
    w->show();
    // Sets folder, company 9 and year 5 directly, without going through the picker.
    w->chooseSource(f.folder, 9, 5);
    w->findChild<QCheckBox*>(QStringLiteral("ChSale"))->setChecked(true);
    w->CmdOk->click();
    QCOMPARE(m_shown, QStringList({"Information message: Merging Completed."}));
    QTRY_VERIFY(w.isNull());
    QFile log(MergeRun::logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Split at LF the header takes six pieces, as the source line counts twice, so the steps begin
    // at index 6. The Accounts heading stands with nothing under it because no voucher kind is
    // ticked, and the empty last piece follows the final line break.
    QCOMPARE(log.readAll().split('\n').mid(6),
             QList<QByteArray>({"Sales Invoice Merged : 1\r", "\r", "Accounts\r", ""}));
    // Masters was not ticked, yet the invoice arrives on an account of the open company, 31.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT DocId, DocPref, DocNo, Act1Id FROM SP"),
             QStringLiteral("7|A|1|31"));
    g().cnMaster = g().cnYear = g().cnSet = g().cnSet1 = QSqlDatabase();
}

void TstMergeWindow::theOpenYearIsNoSource()
{
    TestDb t;
    MergeFixture f(t);
    f.sourceSale();
    // The globals point to the source itself, company 9 and year 5, the same pair that is handed
    // to chooseSource below.
    g().cnMaster = f.p.masters.source;
    g().cnYear = f.p.sourceYear;
    g().intCompId = 9;
    g().intYearId = 5;
    frmMerge w;
    w.chooseSource(f.folder, 9, 5);
    w.ChTrans->click();
    w.CmdOk->click();
    QCOMPARE(m_shown,
             QStringList({"Validation Message: The company and year chosen are the ones open. Choose "
                          "another company or year to merge."}));
    // The source's one invoice is still the only one, so the refused run left no second copy in
    // the year.
    QCOMPARE(db::scalar(f.p.sourceYear, "SELECT count(*) FROM SP").toInt(), 1);
    g().cnMaster = g().cnYear = QSqlDatabase();
}

// A branch's year numbered by a counter of its own from 1, merged with Sales and Receipt Voucher
// ticked into a year whose own counter made the same numbers: what it holds already is not merged,
// and the closing message and the log say how many of each kind, why, and which (the first ten).
// Each row: the source's invoices S/1.. and the open year's, whether the source's receipt R/1 is
// numbered like one of the open year's and names a product the source lacks; the invoices merged
// and the lines of what was not.
void TstMergeWindow::notMergedNamed_data()
{
    QTest::addColumn<int>("sourceBills");
    QTest::addColumn<int>("openBills");
    QTest::addColumn<bool>("receiptAlike");
    QTest::addColumn<bool>("lacking");
    QTest::addColumn<int>("merged");
    QTest::addColumn<QStringList>("notMerged");
    QTest::newRow("every document merged") << 3 << 0 << false << false << 3 << QStringList();
    QTest::newRow("one numbered alike")
        << 3 << 1 << false << false << 2
        << QStringList{"Sales Invoice: 1 not merged, its number already in this year: S/1."};
    // Of S/1 to S/13 the first twelve numbers are taken, so S/13 alone is merged. Ten of them are
    // listed and the other 12 - 10 = 2 are given as a count. The kinds get a line each.
    QTest::newRow("twelve numbered alike, a voucher too")
        << 13 << 12 << true << false << 1
        << QStringList{"Sales Invoice: 12 not merged, their numbers already in this year: S/1, S/2, S/3, "
                       "S/4, S/5, S/6, S/7, S/8, S/9, S/10 and 2 more.",
                       "Receipt Voucher: 1 not merged, its number already in this year: R/1."};
    // S/1 fails on its number and S/2 on its product, so one kind gives two lines, one for each
    // reason, and nothing is merged.
    QTest::newRow("a product the source lacks")
        << 2 << 1 << false << true << 0
        << QStringList{"Sales Invoice: 1 not merged, its number already in this year: S/1.",
                       "Sales Invoice: 1 not merged, it names a master the source company lacks: S/2."};
}

void TstMergeWindow::notMergedNamed()
{
    QFETCH(int, sourceBills);
    QFETCH(int, openBills);
    QFETCH(bool, receiptAlike);
    QFETCH(bool, lacking);
    QFETCH(int, merged);
    QFETCH(QStringList, notMerged);
    TestDb t;
    MergeFixture f(t);
    TestData::Year source(f.p.sourceYear, 9, 5);
    // Invoice n has quantity n of product 10; with lacking set, the second one names product 99
    // instead, which the source's masters do not have.
    for (int n = 1; n <= sourceBills; ++n)
        source.document(TestData::Doc(7, "S", n)
                            .date("2026-09-01")
                            .party(31)
                            .line(TestData::Line(lacking && n == 2 ? 99 : 10, n).rate(2)));
    source.posting(TestData::Posting(67, "R", 1, "2026-07-01").account(33, 3, "1", 50).line(31, 4, "2", 50));
    TestData::Year open(f.p.cn.cnYear);
    // These share kind, prefix and number with the source's invoices but differ in date, party and
    // product: the number is enough for an invoice to count as present.
    for (int n = 1; n <= openBills; ++n)
        open.document(
            TestData::Doc(7, "S", n).date("2026-08-01").party(40).line(TestData::Line(5, 1).rate(3).unit(1)));
    // The same for the receipt: R/1 has other accounts and an amount of 5, and still keeps out the
    // source's R/1 of 50.
    if (receiptAlike)
        open.posting(TestData::Posting(67, "R", 1, "2026-06-01").account(40, 4, "2", 5).line(1, 1, "1", 5));
    mergeWindowOpenYear(f);
    QPointer<frmMerge> w = new frmMerge;
    w->show();
    w->chooseSource(f.folder, 9, 5);
    w->findChild<QCheckBox*>(QStringLiteral("ChSale"))->setChecked(true);
    w->findChild<QCheckBox*>(QStringLiteral("ChReceipt"))->setChecked(true);
    w->CmdOk->click();
    // With nothing left out the message is the plain one; otherwise it lists the lines and names
    // the log's path.
    const QString closing =
        notMerged.isEmpty() ? QStringLiteral("Merging Completed.")
                            : QStringLiteral("Merging Completed.\n\nNot everything found in the source was "
                                             "merged:\n") +
                                  notMerged.join(u'\n') + QStringLiteral("\n\nSee the log ") +
                                  MergeRun::logPath() + QLatin1Char('.');
    QCOMPARE(m_shown, QStringList({"Information message: " + closing}));
    QTRY_VERIFY(w.isNull());
    QFile log(MergeRun::logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Split at CR LF the source line stays whole around its bare LF, so the header takes five
    // pieces here and not the six of a split at LF.
    QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n")).mid(5);
    // The invoices' line, their notes (a document passed over for a master the source lacks names
    // it), then the vouchers'.
    QStringList expected{QStringLiteral("Sales Invoice Merged : %1").arg(merged)};
    // This note names the missing product and comes before the summary lines of the kind. The date
    // 2026-09-01 is written day first.
    if (lacking)
        expected << "kind 7 S/2 of 01-09-2026 not merged: the source has no product 99";
    // The log puts the lines under the kind they start with: those for invoices follow the invoice
    // count, before the Accounts heading.
    for (const QString& l : std::as_const(notMerged))
        if (l.startsWith(QLatin1String("Sales")))
            expected << l;
    // The receipt is the one voucher in the source, so its count is 0 when the open year has the
    // same number and 1 otherwise.
    expected << ""
             << "Accounts" << QStringLiteral("Receipt Voucher Merged : %1").arg(receiptAlike ? 0 : 1);
    for (const QString& l : std::as_const(notMerged))
        if (l.startsWith(QLatin1String("Receipt")))
            expected << l;
    // The empty piece after the log's last line break.
    expected << "";
    QCOMPARE(lines, expected);
    // The invoices the open year had are still there beside the merged ones: 12 + 1 = 13 in the
    // third row.
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM SP").toInt(), openBills + merged);
    g().cnMaster = g().cnYear = g().cnSet = g().cnSet1 = QSqlDatabase();
}

ZENTAVO_TEST_MAIN(TstMergeWindow)
#include "tst_mergewindow.moc"
