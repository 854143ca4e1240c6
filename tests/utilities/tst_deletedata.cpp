// Data deleted in bulk: whole tables keep the fixed accounts and groups; cash documents and
// vouchers go one by one with what they were made from told (a receipt clears its bill's amount
// received), a challan a bill was made from is refused and named; the selected deletion commits
// date by date, removing documents whole, and an error on one document is reported while the rest
// of its date still goes. Delete Data and the reprocess window's Reset ask the company's
// edit/delete password first, as a document's delete does: refused, nothing goes; Reset's warning
// is answered No unless Yes is chosen.
#include "CompanySettings.h"
#include "DeleteData.h"
#include "Dialogs.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PasswordChanges.h"
#include "Reprocess.h"
#include "ShortBusyWait.h"
#include "TestData.h"
#include "TestMain.h"
#include "UtilityForms.h"
#include "YearEndFixture.h"
#include "db/Query.h"
#include "frmDelDat.h"
#include "frmReproc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

namespace {

// Counts, maxima and id lists all come back as text, so the checks below compare with strings such
// as "30" or "3,5". A group_concat over no rows gives NULL, which reads as empty text.
QString deleteText(const QSqlDatabase& cn, const QString& sql)
{
    return db::scalar(cn, sql).toString();
}

// Writes one MdlsDefM row tying a document to something posted from it. The caller picks the row's
// id, so ids must not clash within a test.
void deleteLink(TestData::Year& y, qint64 id, int module, qint64 document, int engine, qint64 posting)
{
    y.row("MdlsDefM", "MdlDefMId", id,
          {{"MdlId", module}, {"MdlFrTrnId", document}, {"EngnId", engine}, {"EngnFrTrnId", posting}});
}

// A document with its stock entry and voucher linked, as a save leaves it.
void postedDocument(TestData::Year& y, qint64 id, int docId, qint64 number, const QString& date, qint64 party,
                    qint64 grp1 = 4)
{
    // The one id serves the document, its stock entry and its voucher. A test can then follow a
    // document through SP, SPDet, SF1 and File1 by the same number: bill 3 is row 3 in each.
    y.document(TestData::Doc(docId, "", number)
                   .id(id)
                   .date(date)
                   .party(party)
                   .set("Grp1Id", grp1)
                   .line(TestData::Line(10, 1).rate(100)));
    y.stockVoucher(id, docId, "", number, date, party, {TestData::Line(10, 1)});
    // Both sides carry 100, the amount of the document's single line (quantity 1 at rate 100), so
    // the voucher balances. The party stands against account 2.
    y.posting(TestData::Posting(docId, "", number, date)
                  .id(id)
                  .account(party, grp1, "1", 100)
                  .line(2, 6, "2", 100));
    // The link ids come from the document's: document 3 gets 31 and 32. A test that adds a link of
    // its own must keep clear of these, as 91 does while there is no posted document 9.
    deleteLink(y, id * 10 + 1, 2, id, 1, id);
    deleteLink(y, id * 10 + 2, 2, id, 2, id);
}

} // namespace

// QTest runs the private slots one by one, and a slot ending in _data fills the table for the slot
// named without that ending, so the two must be renamed together. Each test builds its own TestDb
// and fixture, so none depends on what another deleted. As the class has Q_OBJECT in a .cpp, the
// .moc include at the end is needed.
class TstDeleteData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accountsAndTransactionsKeepTheFixedOnes();
    void nothingChosenDeletesNothing();
    void cashDocumentsAndVouchers();
    void selectedDeletionCommitsByDate();
    void challanOfEitherFormABillTookStays_data();
    void challanOfEitherFormABillTookStays();
    void accountsTransactionsOfAPeriod();
    void bulkRemovalsAskThePassword_data();
    void bulkRemovalsAskThePassword();
    void lockedFileToldInTheDeletionsWords_data();
    void lockedFileToldInTheDeletionsWords();
};

void TstDeleteData::accountsAndTransactionsKeepTheFixedOnes()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    postedDocument(y, 1, 7, 1, "2008-05-01", 100);
    // Gives OpBal a row to lose; postedDocument writes no opening balance for the emptiness check
    // below to work on.
    y.openingBalance(100, 4, 500);
    // Group 31 is the first id above the fixed ones, so a highest remaining group of 30 shows the
    // limit is exact and not merely somewhere below 100.
    TestData::Masters(f.open.masters).group(31, "Agents", "LIAB");
    const YearEnd::StepReport r =
        DeleteData::run(f.open, catalogue, {.option = DeleteData::Option::AccountsAndTransactions});
    QVERIFY2(!r.failed, qPrintable(r.lines.join('\n')));
    QCOMPARE(deleteText(f.open.masters, "SELECT max(ActId) FROM ActMst"), QString("30"));
    QCOMPARE(deleteText(f.open.masters, "SELECT max(ActGrpId) FROM ActGrpMst"), QString("30"));
    // The maximum of 30 would also hold if lower accounts had been removed, so one at the very
    // bottom is looked for too.
    QVERIFY(db::exists(f.open.masters, "SELECT 1 FROM ActMst WHERE ActId = 1"));
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "OpBal"})
        QVERIFY2(!db::exists(f.open.year, QStringLiteral("SELECT 1 FROM %1").arg(table)), table);
    // This test adds no account, so the five deleted ones come with the fixture; adding an account
    // above 30 there changes this number.
    QVERIFY(r.lines.contains("ActMst: 5 rows deleted."));
    QVERIFY(r.lines.contains("SP: 1 rows deleted."));
}

void TstDeleteData::nothingChosenDeletesNothing()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    // The bill is on account 1 in group 2, the cash account, so a cash deletion let through by
    // mistake would have something to remove and the SP check below would notice.
    postedDocument(y, 1, 7, 1, "2008-05-01", 1, 2);
    // missing() gives the reason a request cannot run. It asks for the option first, then for what
    // that option needs: kinds for cash transactions, an account for account transactions.
    QCOMPARE(DeleteData::missing({}), QString("Choose what to delete."));
    QCOMPARE(DeleteData::missing({.option = DeleteData::Option::CashTransactions}),
             QString("Tick the kinds of cash transactions to delete."));
    QCOMPARE(DeleteData::missing({.option = DeleteData::Option::AccountTransactions}),
             QString("Choose the account whose transactions are to be deleted."));
    // run() makes the same check itself and puts "Nothing was deleted: " before the reason, so a
    // caller that skips missing() still deletes nothing.
    const YearEnd::StepReport r =
        DeleteData::run(f.open, catalogue, {.option = DeleteData::Option::CashTransactions});
    QVERIFY(r.failed);
    QCOMPARE(r.lines, QStringList{"Nothing was deleted: Tick the kinds of cash transactions to delete."});
    QVERIFY(db::exists(f.open.year, "SELECT 1 FROM SP"));
    // The selected deletion takes a different request and has its own wording, with "Stopped: " in
    // front. An empty request counts as a failure here as well.
    const YearEnd::StepReport s = DeleteData::runSelected(f.open, catalogue, {});
    QVERIFY(s.failed);
    QCOMPARE(s.lines, QStringList{"Stopped: Please select any transaction option for to delete."});
}

void TstDeleteData::cashDocumentsAndVouchers()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    // A cash challan, and the cash bill made from it.
    postedDocument(y, 1, 10, 5, "2008-05-01", 1, 2);
    postedDocument(y, 2, 7, 3, "2008-05-02", 1, 2);
    // The bill names the challan by its id, 1, and not by its number, 5. This is the tie that
    // makes the first run refuse the challan.
    db::exec(f.open.year, "UPDATE SP SET DCGRN = 1 WHERE SPId = 2");
    // A party's bill and the cash receipt made from it.
    postedDocument(y, 3, 7, 4, "2008-05-03", 100);
    // The bill starts as fully received, 100 of 100, so the 0 expected later can only come from
    // deleting the receipt.
    db::exec(f.open.year, "UPDATE SP SET AmtRct = 100 WHERE SPId = 3");
    y.posting(
        TestData::Posting(67, "R", 9, "2008-05-04").id(9).account(1, 2, "1", 100).line(100, 4, "2", 100));
    // Ties receipt 9 to bill 3. The bill's own links are 31 and 32; this third one belongs to the
    // receipt and must go with it, while the bill stays.
    deleteLink(y, 91, 2, 3, 1, 9);

    DeleteData::Request request{.option = DeleteData::Option::CashTransactions};
    request.kinds.challan = true;
    request.kinds.receipt = true;
    const YearEnd::StepReport r = DeleteData::run(f.open, catalogue, request);
    QVERIFY2(!r.failed, qPrintable(r.lines.join('\n')));
    // A refused challan is a line in the report and not a failure, so failed stays false. The list
    // also fixes the order: the voucher is told before the documents, though its date is the
    // latest.
    QCOMPARE(r.lines, (QStringList{"Voucher of kind 67 'R9' Dated 04-05-2008 deleted.",
                                   "Can't Delete DC '5' Dated 01-05-2008. Sales bill '3 Dated 02-05-2008' is "
                                   "prepared using this challan."}));
    QCOMPARE(deleteText(f.open.year, "SELECT AmtRct FROM SP WHERE SPId = 3"), QString("0"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM File1 WHERE File1Id = 9"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM MdlsDefM WHERE MdlDefMId = 91"));
    QVERIFY(db::exists(f.open.year, "SELECT 1 FROM SP WHERE SPId = 1"));

    // Once the bill has gone, the challan may go, whole.
    request.kinds = {};
    request.kinds.sale = true;
    request.kinds.challan = true;
    const YearEnd::StepReport second = DeleteData::run(f.open, catalogue, request);
    // Both kinds go in one run because the bill is removed before the challan, although it is
    // dated a day later. Taken in date order, the challan would still be named by bill 2 and be
    // refused again.
    QCOMPARE(second.lines, (QStringList{"Document of kind 7 '3' Dated 02-05-2008 deleted.",
                                        "Document of kind 10 '5' Dated 01-05-2008 deleted."}));
    // Sales were ticked, yet bill 3 stays: its party is account 100, not the cash account, so it
    // is no cash document.
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SPId) FROM SP"), QString("3"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM SPDet WHERE SpId IN (1, 2)"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM SF1 WHERE SF1Id IN (1, 2)"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM File1 WHERE File1Id IN (1, 2)"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM MdlsDefM WHERE MdlFrTrnId IN (1, 2)"));
}

void TstDeleteData::selectedDeletionCommitsByDate()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    postedDocument(y, 1, 7, 1, "2008-05-01", 100);
    postedDocument(y, 2, 7, 2, "2008-05-02", 100);
    postedDocument(y, 3, 7, 3, "2008-05-02", 100);
    // A bill on a later date than the failing one, to show that the run goes on to the next date
    // after an error.
    postedDocument(y, 4, 7, 4, "2008-05-03", 100);
    postedDocument(y, 5, 8, 1, "2008-05-02", 101);
    // A bill-wise item belonging to bill 2, which shares its date with the bill that fails. Its
    // absence at the end shows that bill 2 went whole and was committed despite its neighbour.
    y.billWiseItem(100, 7, "", 2, "2008-05-02", 100, {{"File1Id", 2}});
    // The second bill of the second date cannot be removed.
    db::exec(f.open.year, "CREATE TRIGGER SPKept BEFORE DELETE ON SP WHEN OLD.SPId = 3 BEGIN SELECT "
                          "RAISE(ABORT, 'record locked'); END");
    const YearEnd::StepReport r = DeleteData::runSelected(
        f.open, catalogue, {.sales = true, .from = QDate(2008, 5, 1), .to = QDate(2008, 5, 3)});
    // One document that could not be removed marks the whole run as failed, even though the other
    // three deletions stand. A caller must read the lines to learn what went.
    QVERIFY(r.failed);
    QCOMPARE(r.lines.size(), 4);
    QCOMPARE(r.lines[0], QString("Document of kind 7 '1' Dated 01-05-2008 deleted."));
    QCOMPARE(r.lines[1], QString("Document of kind 7 '2' Dated 02-05-2008 deleted."));
    // Only the start and the trigger's own text are checked, which leaves the wording around the
    // database's message free.
    QVERIFY2(r.lines[2].startsWith("Document of kind 7 '3' Dated 02-05-2008 not deleted: ") &&
                 r.lines[2].contains("record locked"),
             qPrintable(r.lines[2]));
    QCOMPARE(r.lines[3], QString("Document of kind 7 '4' Dated 03-05-2008 deleted."));
    // The bill that failed keeps everything; the others went whole; the purchase was not chosen.
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SPId) FROM (SELECT SPId FROM SP ORDER BY 1)"),
             QString("3,5"));
    // Bill 3 still has its line as well as its SP row, so a failed removal leaves no half-deleted
    // document behind.
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SpId) FROM (SELECT SpId FROM SPDet ORDER BY 1)"),
             QString("3,5"));
    QCOMPARE(
        deleteText(f.open.year, "SELECT group_concat(File1Id) FROM (SELECT File1Id FROM File1 ORDER BY 1)"),
        QString("3,5"));
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SF1Id) FROM (SELECT SF1Id FROM SF1 ORDER BY 1)"),
             QString("3,5"));
    QVERIFY(!db::exists(f.open.year, "SELECT 1 FROM AgA1"));
}

// A challan of either challan form that a bill was made from (the bill names it as its challan,
// or the challan names the bill) is refused by its number and stays whole, with its stock entry
// and voucher; one no bill took goes.
void TstDeleteData::challanOfEitherFormABillTookStays_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("taken"); // "DCGRN", "LinkId" or "" none
    QTest::addColumn<QString>("line");
    // The same sentence is expected whichever side holds the tie, and for kind 171 as for kind 10.
    // It names the bill by number and date, not by id.
    const QString refused = QStringLiteral("Can't Delete DC '5' Dated 01-05-2008. Sales bill '3 Dated "
                                           "02-05-2008' is prepared using this challan.");
    // Two kinds by three ties make six rows. The row without a bill proves that the refusal comes
    // from the tie and not from the challan's kind.
    for (const int kind : {10, 171}) {
        QTest::addRow("%d named by the bill", kind) << kind << "DCGRN" << refused;
        QTest::addRow("%d naming the bill", kind) << kind << "LinkId" << refused;
        QTest::addRow("%d of no bill", kind)
            << kind << "" << QStringLiteral("Document of kind %1 '5' Dated 01-05-2008 deleted.").arg(kind);
    }
}

void TstDeleteData::challanOfEitherFormABillTookStays()
{
    QFETCH(int, kind);
    QFETCH(QString, taken);
    QFETCH(QString, line);
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    TestData::Doc challan =
        TestData::Doc(kind, "", 5).id(1).date("2008-05-01").party(100).line(TestData::Line(10, 1).rate(100));
    TestData::Doc bill =
        TestData::Doc(7, "", 3).id(2).date("2008-05-02").party(100).line(TestData::Line(10, 1).rate(100));
    // Each tie holds the other document's id: the bill's DCGRN is 1, the challan's LinkId is 2. It
    // has to be set before the documents are written below. With an empty value neither is set,
    // though bill 2 is still there.
    if (taken == u"DCGRN")
        bill.set("DCGRN", 1);
    else if (taken == u"LinkId")
        challan.set("LinkId", 2);
    y.document(challan).document(bill);
    y.stockVoucher(1, kind, "", 5, "2008-05-01", 100, {TestData::Line(10, 1)});
    deleteLink(y, 11, 2, 1, 1, 1);
    // The period covers both documents, but only challans are chosen, so bill 2 must remain in
    // each of the six rows.
    const YearEnd::StepReport r = DeleteData::runSelected(
        f.open, catalogue, {.challans = true, .from = QDate(2008, 5, 1), .to = QDate(2008, 5, 3)});
    QVERIFY2(!r.failed, qPrintable(r.lines.join('\n')));
    QCOMPARE(r.lines, QStringList{line});
    const bool stays = !taken.isEmpty();
    QCOMPARE(db::exists(f.open.year, "SELECT 1 FROM SP WHERE SPId = 1"), stays);
    QCOMPARE(db::exists(f.open.year, "SELECT 1 FROM SPDet WHERE SpId = 1"), stays);
    QCOMPARE(db::exists(f.open.year, "SELECT 1 FROM MdlsDefM WHERE MdlFrTrnId = 1"), stays);
    QVERIFY(db::exists(f.open.year, "SELECT 1 FROM SP WHERE SPId = 2"));
}

void TstDeleteData::accountsTransactionsOfAPeriod()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    // Three bills around the request: 1 matches both account and period, 2 has the right account
    // but falls on 1 July, after the period's end on 30 June, and 3 is within the period on
    // another account.
    postedDocument(y, 1, 7, 1, "2008-05-01", 100);
    postedDocument(y, 2, 7, 2, "2008-07-01", 100);
    postedDocument(y, 3, 7, 3, "2008-05-02", 101);
    // Ravi's receipt names him on a line only; a payment of another party stays.
    y.posting(TestData::Posting(67, "R", 9, "2008-05-04")
                  .id(9)
                  .account(1, 2, "1", 100)
                  .line(100, 4, "2", 60)
                  .line(100, 4, "2", 40));
    y.posting(
        TestData::Posting(68, "P", 10, "2008-05-05").id(10).account(1, 2, "2", 10).line(101, 5, "1", 10));
    DeleteData::Request request{.option = DeleteData::Option::AccountTransactions,
                                .actId = 100,
                                .from = QDate(2008, 5, 1),
                                .to = QDate(2008, 6, 30)};
    const YearEnd::StepReport r = DeleteData::run(f.open, catalogue, request);
    QVERIFY2(!r.failed, qPrintable(r.lines.join('\n')));
    // The receipt has two lines on account 100, 60 and 40, yet it is deleted and told once. As
    // with cash transactions, the voucher comes before the document.
    QCOMPARE(r.lines, (QStringList{"Voucher of kind 67 'R9' Dated 04-05-2008 deleted.",
                                   "Document of kind 7 '1' Dated 01-05-2008 deleted."}));
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SPId) FROM (SELECT SPId FROM SP ORDER BY 1)"),
             QString("2,3"));
    // Voucher 1 went with its bill and 9 as the receipt; 10 is within the period but touches only
    // accounts 1 and 101.
    QCOMPARE(
        deleteText(f.open.year, "SELECT group_concat(File1Id) FROM (SELECT File1Id FROM File1 ORDER BY 1)"),
        QString("2,3,10"));
}

void TstDeleteData::bulkRemovalsAskThePassword_data()
{
    QTest::addColumn<QString>("removal"); // Delete Data's "selected" sales or "transactions", or "reset"
    QTest::addColumn<bool>("asks");       // the company asks the edit/delete password
    QTest::addColumn<QString>("typed");   // what the prompt gets; "-" closes it
    QTest::addColumn<bool>("yes");        // the answer to the removal's question
    QTest::addColumn<QString>("first");   // the first message shown
    QTest::addColumn<QString>("after");   // the year's documents, stock vouchers and vouchers after

    const QString wrong = "Sorry your passward for Edit / Delete is not correct!";
    // The test never enters dates, so this is the period the window itself starts with.
    const QString selected =
        "Are you sure you want to delete;\n\nSales Invoice\n\nFrom date 01-Apr-2008 to 31-Mar-2009";
    const QString transactions = "Are you sure you want to delete data?";
    // The form rowsText gives: a bar between columns, a semicolon between rows. Document 1 is the
    // sale and 2 the purchase, so "SP|2;SF1|2;File1|2" means that only the sale went.
    const QString kept = "SP|1,2;SF1|1,2;File1|1,2";
    QTest::newRow("selected, wrong password") << "selected" << true << "key16" << true << wrong << kept;
    QTest::newRow("selected, right password")
        << "selected" << true << "key15" << true << selected << "SP|2;SF1|2;File1|2";
    QTest::newRow("transactions, prompt closed") << "transactions" << true << "-" << true << "" << kept;
    // The right letters in capitals are refused too: the password is case-sensitive.
    QTest::newRow("transactions, wrong password")
        << "transactions" << true << "KEY15" << true << wrong << kept;
    QTest::newRow("transactions, right password")
        << "transactions" << true << "key15" << true << transactions << "SP|;SF1|;File1|";
    QTest::newRow("reset, wrong password") << "reset" << true << "key16" << true << wrong << kept;
    QTest::newRow("reset, prompt closed") << "reset" << true << "-" << true << "" << kept;
    // Reset for sales takes only the sale's stock entry, leaving SF1 with 2; the documents and
    // vouchers stay as they were.
    QTest::newRow("reset, right password")
        << "reset" << true << "key15" << true << Reprocess::resetWarning() << "SP|1,2;SF1|2;File1|1,2";
    QTest::newRow("reset, right password, warning answered No")
        << "reset" << true << "key15" << false << Reprocess::resetWarning() << kept;
    QTest::newRow("reset, the company asks no password")
        << "reset" << false << "" << true << Reprocess::resetWarning() << "SP|1,2;SF1|2;File1|1,2";
}

// The windows as the menu opens them on the open year, the password prompt answered, then the
// question.
void TstDeleteData::bulkRemovalsAskThePassword()
{
    QFETCH(QString, removal);
    QFETCH(bool, asks);
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QString, first);
    QFETCH(QString, after);
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    postedDocument(y, 1, 7, 1, "2008-05-01", 100);
    postedDocument(y, 2, 8, 1, "2008-05-02", 101);
    const CompanySettings::Strings fresh = CompanySettings::newCompany();
    db::exec(f.open.sys, "INSERT INTO NewMst (NewId, NewName, NewRes1, NewRes2) VALUES (1, 'A', ?, ?)",
             {fresh.res1, fresh.res2});
    PasswordChanges::setEditDeletePassword(f.open.sys, 1, "key15");
    Globals& s = g();
    // A failing check returns from the test at once, so the globals are put back by a guard. Being
    // declared after the TestDb, it runs first and lets go of the connections before the databases
    // are torn down.
    const auto putBack = qScopeGuard([&s] {
        Dialogs::reset();
        s.intNoEditPass = 1;
        s.cnSys = s.cnYear = s.cnMaster = s.cnSet = s.cnSet1 = QSqlDatabase();
    });
    s.cnSys = f.open.sys;
    s.cnYear = f.open.year;
    s.cnMaster = f.open.masters;
    s.cnSet = f.open.settings;
    s.cnSet1 = catalogue;
    s.intCompId = 1;
    s.intYearId = 2;
    // The flag is reversed: 0 makes the company ask for the password and 1 lets the removal go
    // ahead without it.
    s.intNoEditPass = asks ? 0 : 1;
    UtilityForms::registerForms();

    MsgRecorder msgs;
    // One answer is queued, for the removal's own question; the password prompt is a dialog and is
    // answered separately below.
    msgs.queueAnswer(yes ? Msg::Answer::Yes : Msg::Answer::No);
    int prompts = 0;
    Dialogs::answer("frmEdtDelPass", [&](QDialog& d) {
        ++prompts;
        QCOMPARE(msgs.count(), 0); // asked before anything else
        if (typed == "-") {
            d.reject();
            return;
        }
        d.findChild<QLineEdit*>("txtPassword")->setText(typed);
        d.accept();
    });
    std::unique_ptr<QWidget> window(FormRegistry::create(FormRequest{
        .formName = removal == "reset" ? QStringLiteral("frmReproc") : QStringLiteral("frmDelDat")}));
    QVERIFY(window);
    // The unique_ptr owns the window. If closing also deleted it, it would be freed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (removal == "reset") {
        auto* w = qobject_cast<frmReproc*>(window.get());
        w->box(Reprocess::Option::SalesStd)->setChecked(true);
        w->cmdReset->click();
    } else {
        auto* w = qobject_cast<frmDelDat*>(window.get());
        if (removal == "selected") {
            // click() sends the clicked signal as a user's press does, which setChecked() would
            // not, so the window's own handling runs.
            w->chkDelSelTrn->click();
            w->chkSaleDel->click();
        } else {
            w->optTrn->click();
        }
        w->cmdYes->click();
    }
    // Exactly one prompt when the company asks, so a second prompt for the same removal fails as
    // surely as a missing one.
    QCOMPARE(prompts, asks ? 1 : 0);
    // Closing the prompt must show no message at all, which the rows write as an empty first text.
    QCOMPARE(msgs.shown().isEmpty() ? QString() : msgs.shown().first().text, first);
    if (first == Reprocess::resetWarning()) {
        // Enter keeps the data: No is the default button.
        QCOMPARE(msgs.shown().first().buttons, Msg::Buttons::YesNoDefaultNo);
        QCOMPARE(msgs.shown().first().title, "Warning message");
        QCOMPARE(msgs.shown().first().icon, Msg::Icon::Information);
    }
    QCOMPARE(
        TestData::rowsText(f.open.year,
                           "SELECT 'SP', group_concat(SPId) FROM (SELECT SPId FROM SP ORDER BY 1) UNION ALL "
                           "SELECT 'SF1', group_concat(SF1Id) FROM (SELECT SF1Id FROM SF1 ORDER BY 1) UNION "
                           "ALL SELECT 'File1', group_concat(File1Id) FROM (SELECT File1Id FROM File1 ORDER "
                           "BY 1)"),
        after);
}

// Another PC holding the year file's write lock through the whole run: each way of deleting
// reports what it did not delete in the deletion's own words, without the engine's number or
// name, and the bill stays. Each row: the way (the whole transactions, the cash documents one by
// one, the selected ones by date) and the report's line.
void TstDeleteData::lockedFileToldInTheDeletionsWords_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("line");
    const QString busy = QStringLiteral(
        "someone else on the network is working on the same data. Please delete it again after some time.");
    QTest::newRow("transactions") << "transactions"
                                  << "Nothing was deleted: " + busy;
    QTest::newRow("cash documents") << "cash"
                                    << "Document of kind 7 '1' Dated 01-05-2008 not deleted: " + busy;
    QTest::newRow("selected documents") << "selected"
                                        << "Stopped: " + busy;
}

void TstDeleteData::lockedFileToldInTheDeletionsWords()
{
    QFETCH(QString, way);
    QFETCH(QString, line);
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    TestData::Year y(f.open.year);
    // On the cash account and dated 1 May, so the one bill is within reach of all three ways of
    // deleting.
    postedDocument(y, 1, 7, 1, "2008-05-01", 1, 2);
    const ShortBusyWait wait;
    {
        // The inner scope ends the second connection's objects before removeDatabase() is called;
        // Qt warns that a connection is still in use if a copy is alive then.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-pc"));
        other.setDatabaseName(f.open.year.databaseName());
        QVERIFY(other.open());
        QSqlQuery hold(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first change, so the
        // deletion meets it from its very start.
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(hold.exec(QStringLiteral("UPDATE SP SET DocRmk = 'held' WHERE SPId = 1")));
        const YearEnd::StepReport r =
            way == QLatin1String("selected")
                ? DeleteData::runSelected(f.open, catalogue,
                                          {.sales = true, .from = QDate(2008, 5, 1), .to = QDate(2008, 5, 1)})
            : way == QLatin1String("cash")
                ? DeleteData::run(f.open, catalogue,
                                  {.option = DeleteData::Option::CashTransactions, .kinds = {.sale = true}})
                : DeleteData::run(f.open, catalogue, {.option = DeleteData::Option::Transactions});
        // The lock is released before the results are checked, so a failing check does not leave
        // the file held.
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        hold.finish();
        other.close();
        QVERIFY(r.failed);
        QCOMPARE(r.lines, QStringList{line});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-pc"));
    // Read through the first connection once the lock is gone: the bill and its line are both
    // still there.
    QCOMPARE(deleteText(f.open.year, "SELECT group_concat(SPId) FROM SP"), QString("1"));
    QCOMPARE(deleteText(f.open.year, "SELECT count(*) FROM SPDet"), QString("1"));
}

ZENTAVO_TEST_MAIN(TstDeleteData)
#include "tst_deletedata.moc"
