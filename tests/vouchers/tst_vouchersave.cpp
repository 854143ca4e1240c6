// The voucher save and delete on a small company: the rows a bank receipt writes with its
// bill-wise dialogs in grid order, an edit that drops a party line and lowers another, a number
// taken meanwhile, a receipt made from a sales bill, and the refusals (a voucher another PC
// deleted or changed, an account it names that another PC deleted, a file another PC holds) that
// leave everything as it was.
#include "OtherPcSave.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

using namespace VoucherFixture;

// Each test makes its own small company with make(), so ids and numbers start from 1 and can be
// written out in the expected texts.
class TstVoucherSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bankReceiptRowsAndDialogs();
    void editSettlesRemovedAndLoweredLines();
    void loweredBelowWhatOthersSettled();
    void takenNumberMovesOn();
    void numberTakenByAnotherPcMidSave_data();
    void numberTakenByAnotherPcMidSave();
    void receiptFromSalesBill();
    void refusalsKeepEverything_data();
    void refusalsKeepEverything();
    void cancelledDialogWritesNothing();
    void journalSides_data();
    void journalSides();
    void journalSideChangedOnEdit();
    void notes_data();
    void notes();
    void journalLinks_data();
    void journalLinks();
    void journalLinkOnABaseOfZero();
    void masterDeletedWhileOpen_data();
    void masterDeletedWhileOpen();
};

namespace {

// Amounts are turned into text with two decimals by SQLite, so the comparison does not depend on
// how a double is printed. The order by id shows the order of writing.
const QString kFile1Sql = QStringLiteral(
    "select File1Id, DocId, DocPref, DocNo, DocDate, GrpId, ActId, ActEffect, printf('%.2f', DocAmt), ChqNo, "
    "ChqDate, DrawnBank from File1 order by File1Id");
const QString kFile2Sql = QStringLiteral(
    "select File2Id, File1Id, GrpId, ActId, ActEffect, printf('%.2f', Amt) from File2 order by File2Id");
// One row per settlement: number of the bill settled, party, side, amount, then the id and number
// of the voucher that settled it.
const QString kAdjustedSql = QStringLiteral("select a1.DocNo, a2.ActId, a2.ActEffect, printf('%.2f', "
                                            "a2.AdjAmt), a2.File1Id, a2.DocNo from AgA2 a2 join "
                                            "AgA1 a1 on a1.AgA1Id = a2.AgA1Id order by a2.ActId, a1.DocNo");

// A bank receipt: Ravi 650.00, interest 49.50, Mohan 400.00.
Vouchers::Voucher bankReceipt()
{
    // The lines add up to 1099.50, the amount the header row is expected to carry. The interest
    // between the two parties shows whether the grid order is kept.
    Vouchers::Voucher v = voucher(kStateBank, {{kRavi, 650}, {kInterest, 49.5}, {kMohan, 400}});
    v.chqNo = QStringLiteral("004512");
    v.chqDate = QDate(2024, 6, 8);
    v.drawnBank = kCanara;
    return v;
}

// The settle step of the window, recording the parties in the order it is asked.
struct DialogRecorder
{
    // Filled during the save and read after it; the lambda holds a pointer to this object, so the
    // recorder has to outlive the save.
    QList<qint64> asked;
    Entry::Settle settle()
    {
        return [this](BillWise::Proposal& p) {
            asked << p.doc.actId;
            // Fills the proposal oldest bill first; returning Saved then lets the save go on and
            // write it.
            BillWise::autoAdjust(p);
            return BillWise::Outcome::Saved;
        };
    }
};

// Saves as a receipt. With no mark the voucher is new, and with no settle step the parties are
// still settled, oldest bill first, as takenNumberMovesOn() shows.
Vouchers::SaveResult saveVoucher(const Files& f, const Vouchers::Voucher& v,
                                 const StaleEdit::Loaded& loaded = {}, const Entry::Settle& settle = {})
{
    return Vouchers::save(f.connections(), context(), Vouchers::receipt(), v, loaded, settle);
}

} // namespace

void TstVoucherSave::bankReceiptRowsAndDialogs()
{
    TestDb t;
    const Files f = make(t);
    DialogRecorder dialogs;
    const Vouchers::SaveResult r = saveVoucher(f, bankReceipt(), {}, dialogs.settle());
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(r.file1Id, qint64(1));
    // Interest is not asked about, as it is no party with bills; Ravi and Mohan come in the order
    // of their lines.
    QCOMPARE(dialogs.asked, (QList<qint64>{kRavi, kMohan}));
    QCOMPARE(TestData::rowsText(f.year, kFile1Sql),
             QString("1|67|R|1|2024-06-10|3|102|1|1099.50|004512|2024-06-08|103"));
    QCOMPARE(TestData::rowsText(f.year, kFile2Sql),
             QString("1|1|4|110|2|650.00;2|1|12|120|2|49.50;3|1|4|111|2|400.00"));
    // Oldest bill first: Ravi's 500.00 and 150.00 of the 300.00; Mohan's 400.00.
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql),
             QString("1|110|2|500.00|1|1;2|110|2|150.00|1|1;3|111|2|400.00|1|1"));
}

void TstVoucherSave::editSettlesRemovedAndLoweredLines()
{
    TestDb t;
    const Files f = make(t);
    QCOMPARE(int(saveVoucher(f, bankReceipt()).outcome), int(Vouchers::Outcome::Saved));
    // Brings back the voucher together with a mark of what was stored. The mark goes along with
    // the edit, so that the save can tell whether somebody changed the rows in between.
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    QVERIFY(shown.has_value());

    // Mohan's line removed, Ravi's lowered to 520.00: Mohan's settlement goes (Stts "3"), Ravi's is
    // asked again as an edited document (Stts "2") and the lines are written again in grid order.
    Vouchers::Voucher edited = shown->voucher;
    // Besides dropping Mohan and lowering Ravi, this swaps the order, so the rows written below
    // also show that the lines follow the edited grid.
    edited.lines = {Vouchers::VoucherLine{kInterest, 0, 49.5}, Vouchers::VoucherLine{kRavi, 0, 520}};
    QList<int> statuses;
    const Vouchers::SaveResult r = saveVoucher(f, edited, shown->mark, [&](BillWise::Proposal& p) {
        statuses << int(p.status);
        BillWise::autoAdjust(p);
        return BillWise::Outcome::Saved;
    });
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    // One status only: Ravi is asked about once, and Mohan's removal opens no dialog.
    QCOMPARE(statuses, QList<int>{int(BillWise::Status::Edited)});
    // 49.50 + 520.00 = 569.50, under the same id and number as before.
    QCOMPARE(TestData::rowsText(f.year, kFile1Sql),
             QString("1|67|R|1|2024-06-10|3|102|1|569.50|004512|2024-06-08|103"));
    QCOMPARE(TestData::rowsText(f.year, kFile2Sql), QString("1|1|12|120|2|49.50;2|1|4|110|2|520.00"));
    // The 520.00 fills the first bill's 500.00 again and leaves 20.00 for the second, where 150.00
    // stood before.
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql), QString("1|110|2|500.00|1|1;2|110|2|20.00|1|1"));

    // The delete hands every bill back.
    const std::optional<Vouchers::Loaded> again = Vouchers::load(f.year, 1);
    // The mark comes from a fresh load, because the edit changed the rows and the first mark no
    // longer describes them.
    QVERIFY(Vouchers::remove(f.connections(), context(), Vouchers::receipt(), again->mark).ok());
    QCOMPARE(TestData::rowsText(f.year, "select (select count(*) from File1), (select count(*) from File2), "
                                        "(select count(*) from AgA2)"),
             QString("0|0|0"));
}

void TstVoucherSave::loweredBelowWhatOthersSettled()
{
    TestDb t;
    const Files f = make(t);
    // 400.00 received from Mohan stands on account; a later bill of his settles 300.00 of it.
    const Entry::Settle onAccount = [](BillWise::Proposal& p) {
        // Leaves the amount open as an item of its own instead of settling bills with it, so that
        // a later bill can use it.
        BillWise::acceptOnAccount(p);
        return BillWise::Outcome::OnAccount;
    };
    QVERIFY(saveVoucher(f, voucher(kCashBox, {{kMohan, 400}}), {}, onAccount).outcome ==
            Vouchers::Outcome::Saved);
    BillWise::Document bill{1, 2, 1, 7, "S", 9, QDate(2024, 6, 11), QDate(2024, 6, 11), 0, kMohan, "1"};
    // The bill's 300.00 is offered Mohan's open items; the receipt of 400.00 is the one it settles
    // against.
    BillWise::Proposal settled = BillWise::read(f.master, f.year, bill, 300, BillWise::Status::New);
    BillWise::autoAdjust(settled);
    {
        // The bill's settlement is committed inside this block, so its transaction is over before
        // the receipt is edited.
        db::Transaction tx(f.year);
        BillWise::apply(f.year, settled);
        tx.commit();
    }
    // For each of Mohan's bills (type 7) and receipts (type 67), its amount and the sum settled on
    // it. With nothing settled the sum is null, which SQLite's printf shows as 0.00.
    const QString bills = QStringLiteral(
        "select a1.DocId, printf('%.2f', a1.DocAmt), (select printf('%.2f', sum(AdjAmt)) from AgA2 where "
        "AgA2.AgA1Id = a1.AgA1Id) from AgA1 a1 where a1.ActId = 111 and a1.DocId in (7, 67) order by "
        "a1.DocId, "
        "a1.DocNo");
    QCOMPARE(TestData::rowsText(f.year, bills), QString("7|400.00|0.00;67|400.00|300.00"));

    // The receipt lowered to 250.00, below the 300.00 settled on it: no dialog; the bill keeps
    // 250.00 of its settlement, its other 50.00 goes back on account, and the receipt's own item
    // is 250.00.
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    Vouchers::Voucher edited = shown->voucher;
    edited.lines[0].amount = 250;
    DialogRecorder dialogs;
    QVERIFY(saveVoucher(f, edited, shown->mark, dialogs.settle()).outcome == Vouchers::Outcome::Saved);
    // The edit cannot choose bills here, as the settlement was made from the other document, so
    // the settle step is not called.
    QCOMPARE(dialogs.asked, QList<qint64>());
    // The 300.00 is split into 250.00 still settled on the receipt and a new open item of 50.00
    // for the bill. Mohan's first bill of 400.00 is untouched.
    QCOMPARE(TestData::rowsText(f.year, bills), QString("7|400.00|0.00;7|50.00|0.00;67|250.00|250.00"));
}

void TstVoucherSave::takenNumberMovesOn()
{
    TestDb t;
    const Files f = make(t);
    // Another PC saved "r " 1 after this window offered 1: the voucher takes 2, and its bill-wise
    // rows carry 2.
    QCOMPARE(int(saveVoucher(f, voucher(kCashBox, {{kInterest, 10}}, "r ", 1)).outcome),
             int(Vouchers::Outcome::Saved));
    // "R" and "r " count as one series: case and trailing blanks make no difference when looking
    // for a number already used. The prefix is still stored as it was typed.
    const Vouchers::SaveResult r = saveVoucher(f, voucher(kCashBox, {{kRavi, 100}}, "R", 1));
    QCOMPARE(r.number, qint64(2));
    QCOMPARE(TestData::rowsText(f.year, "select DocPref, DocNo from File1 order by File1Id"),
             QString("r |1;R|2"));
    // The last two columns are the voucher's id and its number, and both are 2. The settlement
    // must carry the number finally given, not the 1 that was offered.
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql), QString("1|110|2|100.00|2|2"));
}

void TstVoucherSave::numberTakenByAnotherPcMidSave_data()
{
    QTest::addColumn<QString>("otherPrefix");
    QTest::addColumn<QString>("otherInsert");
    // The other PC's row takes id 50 and number 1 of the series, so both the id and the number of
    // the voucher saved here have to move on.
    const QString insert =
        QStringLiteral("insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, "
                       "GrpId, ActId, ActEffect, DocAmt) values (50, ");
    QTest::newRow("same prefix") << "R" << insert + "'R', 1, 1, 2, '2024-06-09', 67, 2, 101, '1', 75)";
    QTest::newRow("same series, other spelling")
        << "r " << insert + "'r ', 1, 1, 2, '2024-06-09', 67, 2, 101, '1', 75)";
}

void TstVoucherSave::numberTakenByAnotherPcMidSave()
{
    QFETCH(QString, otherPrefix);
    QFETCH(QString, otherInsert);
    TestDb t;
    const Files f = make(t);
    Vouchers::SaveResult r;
    {
        // Another PC is committing its receipt 1 of the series while this one saves the 1 it
        // offered: the save waits for the file, then takes the next free number.
        OtherPcSave other(t.path("T1_2.sdb"), {otherInsert});
        r = saveVoucher(f, voucher(kCashBox, {{kInterest, 20}}, "R", 1));
    }
    // A number taken in the meantime is not a refusal; the operator gets the voucher under the
    // next one.
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(r.number, qint64(2));
    // The id follows the other PC's 50 and the number its 1, and the other row is left as it was
    // written.
    QCOMPARE(TestData::rowsText(f.year,
                                "select File1Id, DocPref, DocNo, printf('%.2f', DocAmt) from File1 order "
                                "by File1Id"),
             "50|" + otherPrefix + "|1|75.00;51|R|2|20.00");
}

void TstVoucherSave::receiptFromSalesBill()
{
    TestDb t;
    const Files f = make(t);
    // The sales bill S 9 gets id 40, which the link row below refers to.
    TestData::Year(f.year).document(TestData::Doc(7, "S", 9).id(40).party(kRavi));
    QVERIFY(saveVoucher(f, voucher(kCashBox, {{kInterest, 300}})).outcome == Vouchers::Outcome::Saved);
    // The link row ties bill 40 to voucher 1. It is added after the voucher exists and before the
    // load, which reads the link from it.
    TestData::Year(f.year).row("MdlsDefM", "MdlDefMId", 5,
                               {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", 1}});
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    QCOMPARE(shown->voucher.link.caption, QString("S 9"));
    Vouchers::Voucher edited = shown->voucher;
    edited.lines[0].amount = 275.25;
    QVERIFY(saveVoucher(f, edited, shown->mark).outcome == Vouchers::Outcome::Saved);
    // The amount received on the bill follows the edited total of the receipt, 275.25 instead of
    // 300.00.
    QCOMPARE(TestData::rowsText(f.year, "select printf('%.2f', AmtRct) from SP where SPId = 40"),
             QString("275.25"));

    const std::optional<Vouchers::Loaded> again = Vouchers::load(f.year, 1);
    QVERIFY(Vouchers::remove(f.connections(), context(), Vouchers::receipt(), again->mark).ok());
    // Deleting the receipt takes its amount off the bill and removes the link row as well.
    QCOMPARE(TestData::rowsText(f.year,
                                "select printf('%.2f', AmtRct), (select count(*) from MdlsDefM) from SP "
                                "where SPId = 40"),
             QString("0.00|0"));
}

void TstVoucherSave::refusalsKeepEverything_data()
{
    QTest::addColumn<QString>("otherPc"); // what another PC did after the window loaded voucher 1
    QTest::addColumn<QString>("expected");
    // The header row is gone, so there is nothing left to edit or delete.
    QTest::newRow("deleted") << "delete from File1 where File1Id = 1"
                             << "Message|Can't save. Somebody else has deleted this record.";
    // The id still exists but carries another number. It is treated as a different voucher, and so
    // the one loaded counts as deleted.
    QTest::newRow("deleted, key reused by another voucher")
        << "update File1 set DocNo = 8 where File1Id = 1"
        << "Message|Can't save. Somebody else has deleted this record.";
    // The header is unchanged and only a line differs: the check covers the lines too, and the
    // answer is the collision message.
    QTest::newRow("changed") << "update File2 set Amt = 11 where File2Id = 1"
                             << "Help message - Save bill after some time|" + QString(db::kCollisionMessage);
}

void TstVoucherSave::refusalsKeepEverything()
{
    QFETCH(QString, otherPc);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    QVERIFY(saveVoucher(f, voucher(kCashBox, {{kInterest, 10}})).outcome == Vouchers::Outcome::Saved);
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    db::exec(f.year, otherPc);
    // Taken after the other PC's change, so the comparison at the end shows that neither the save
    // nor the delete touched what that PC left.
    const QString before = TestData::rowsText(f.year, kFile1Sql) + TestData::rowsText(f.year, kFile2Sql);
    Vouchers::Voucher edited = shown->voucher;
    edited.lines[0].amount = 12;
    const Vouchers::SaveResult r = saveVoucher(f, edited, shown->mark);
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Refused));
    QCOMPARE(r.refusal.title + "|" + r.refusal.text, expected);
    // The delete gets the same old mark and has to refuse in the same words as the save.
    const Documents::Refusal d =
        Vouchers::remove(f.connections(), context(), Vouchers::receipt(), shown->mark);
    QCOMPARE(d.title + "|" + d.text, expected);
    QCOMPARE(TestData::rowsText(f.year, kFile1Sql) + TestData::rowsText(f.year, kFile2Sql), before);

    // A file another PC holds: the collision message, nothing written, and the same save goes
    // through once it is free.
    const Vouchers::Voucher fresh = voucher(kCashBox, {{kRavi, 10}}, "Z", 1);
    {
        // A second named connection to the same file plays the other PC. It lives in its own block
        // because the handle must be gone before removeDatabase(), which otherwise finds the
        // connection in use.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("voucher-other-pc"));
        other.setDatabaseName(t.path("T1_2.sdb"));
        QVERIFY(other.open());
        // IMMEDIATE takes the write lock at once; a plain BEGIN would not lock the file until its
        // first statement.
        db::exec(other, "BEGIN IMMEDIATE");
        db::exec(f.year, "PRAGMA busy_timeout = 0"); // the other PC's lock answers at once
        const Vouchers::SaveResult busy = saveVoucher(f, fresh);
        QCOMPARE(busy.refusal.title + "|" + busy.refusal.text,
                 "Help message - Save bill after some time|" + QString(db::kCollisionMessage));
        db::exec(other, "ROLLBACK");
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("voucher-other-pc"));
    QCOMPARE(TestData::rowsText(f.year, "select count(*) from File1 where DocPref = 'Z'"), QString("0"));
    // The very same voucher is saved again, which shows that the failed attempt left nothing
    // behind that stands in its way.
    QVERIFY(saveVoucher(f, fresh).outcome == Vouchers::Outcome::Saved);
}

void TstVoucherSave::cancelledDialogWritesNothing()
{
    TestDb t;
    const Files f = make(t);
    // Ravi is the first party asked, and cancelling there ends the whole save, including the lines
    // that need no settlement.
    const Vouchers::SaveResult r =
        saveVoucher(f, bankReceipt(), {}, [](BillWise::Proposal&) { return BillWise::Outcome::Cancelled; });
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Cancelled));
    QCOMPARE(TestData::rowsText(f.year, "select (select count(*) from File1), (select count(*) from AgA2)"),
             QString("0|0"));
}

// The test bodies that follow are members already declared in the class, so they may stand after
// the main function and the moc include.
ZENTAVO_TEST_MAIN(TstVoucherSave)
#include "tst_vouchersave.moc"

void TstVoucherSave::journalSides_data()
{
    // "1" is the debit side and "2" the credit side, given for the header; the lines take the
    // other one.
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("file1");
    QTest::addColumn<QString>("file2");
    QTest::addColumn<QString>("adjusted");
    // Ravi (a party, bills S/1 500.00 and S/2 300.00 on the debit side) in the header against
    // interest and the bank.
    QTest::newRow("Debit") << "1"
                           << "1|69|J|1|2024-06-10|4|110|1|1000.00||2024-06-12|0"
                           << "1|1|12|120|2|600.00;2|1|3|102|2|400.00"
                           << "";
    // A credit of 1000.00 settles Ravi's two bills, 500.00 and 300.00; the other 200.00 finds no
    // bill. On the debit side his bills stand on the same side as the voucher, so nothing is
    // settled.
    QTest::newRow("Credit") << "2"
                            << "1|69|J|1|2024-06-10|4|110|2|1000.00||2024-06-12|0"
                            << "1|1|12|120|1|600.00;2|1|3|102|1|400.00"
                            << "1|110|2|500.00|1|1;2|110|2|300.00|1|1";
}

void TstVoucherSave::journalSides()
{
    QFETCH(QString, side);
    QFETCH(QString, file1);
    QFETCH(QString, file2);
    QFETCH(QString, adjusted);
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(kRavi, {{kInterest, 600}, {kStateBank, 400}}, "J");
    v.grpId = 4;
    // The amount typed in the header has to equal the lines, 600.00 + 400.00; notes() shows what
    // happens when it does not.
    v.enteredAmount = 1000;
    // The side is part of the kind, so check, save and remove all have to be given this adjusted
    // copy.
    const Vouchers::VoucherKind kind = Vouchers::onSide(Vouchers::journal(), side);
    // A refusal counts as true, so the negation means that the voucher passes.
    QVERIFY(!Vouchers::check(f.connections(), context(), kind, v));
    DialogRecorder dialogs;
    const Vouchers::SaveResult r = Vouchers::save(f.connections(), context(), kind, v, {}, dialogs.settle());
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    // Only the party in the header is settled bill-wise.
    QCOMPARE(dialogs.asked, QList<qint64>{kRavi});
    QCOMPARE(TestData::rowsText(f.year, kFile1Sql), file1);
    QCOMPARE(TestData::rowsText(f.year, kFile2Sql), file2);
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql), adjusted);
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    // The load has to give back the side and the entered amount, as a re-save starts from these.
    QCOMPARE(shown->voucher.effect + "|" + QString::number(shown->voucher.enteredAmount, 'f', 2),
             side + "|1000.00");
    QVERIFY(Vouchers::remove(f.connections(), context(), kind, shown->mark).ok());
    // The open items are counted for journals only, because Ravi's and Mohan's own bills are in
    // the same table and have to stay.
    QCOMPARE(TestData::rowsText(f.year,
                                "select (select count(*) from File1), (select count(*) from File2), "
                                "(select count(*) from AgA1 where DocId = 69), (select count(*) from AgA2)"),
             QString("0|0|0|0"));
}

void TstVoucherSave::journalSideChangedOnEdit()
{
    TestDb t;
    const Files f = make(t);
    // Ravi credited 1000.00 (settles his two bills), Mohan debited 1000.00.
    Vouchers::Voucher v = voucher(kRavi, {{kMohan, 1000}}, "J");
    v.grpId = 4;
    v.enteredAmount = 1000;
    // Unchanged, the journal kind credits the header; onSide() is needed only to turn it.
    const Vouchers::VoucherKind credit = Vouchers::journal();
    QCOMPARE(int(Vouchers::save(f.connections(), context(), credit, v, {}, {}).outcome),
             int(Vouchers::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql), QString("1|110|2|500.00|1|1;2|110|2|300.00|1|1"));

    // Turned to the debit side: both stored parties lose their settlement and are settled again
    // on their new sides; Mohan's credit of 1000.00 now settles his bill S/3.
    const std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    QList<QString> asked;
    // The loaded voucher is passed on unchanged; only the side of the kind differs, and that is
    // enough to turn header and line around.
    const Vouchers::SaveResult r = Vouchers::save(
        f.connections(), context(), Vouchers::onSide(credit, "1"), shown->voucher, shown->mark,
        [&](BillWise::Proposal& p) {
            // Account, side and status in one text: "110:1:1" is Ravi, now on the debit side.
            asked << QString("%1:%2:%3").arg(p.doc.actId).arg(p.doc.ownEffect).arg(int(p.status));
            BillWise::autoAdjust(p);
            return BillWise::Outcome::Saved;
        });
    // Compared before the outcome so that a failing run prints the reason.
    QCOMPARE(r.refusal.text, QString());
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(asked, (QList<QString>{"110:1:1", "111:2:1"}));
    QCOMPARE(TestData::rowsText(f.year, "select ActEffect from File1"), QString("1"));
    QCOMPARE(TestData::rowsText(f.year, "select ActEffect from File2"), QString("2"));
    // Ravi's two settlements are gone, and 400.00 of Mohan's 1000.00 settles his only bill.
    QCOMPARE(TestData::rowsText(f.year, kAdjustedSql), QString("3|111|2|400.00|1|1"));
}

void TstVoucherSave::notes_data()
{
    QTest::addColumn<bool>("debit");
    QTest::addColumn<QString>("rows"); // File1 DocId, ActId, ActEffect, DocAmt; File2 ActEffect, Amt; caption
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("texts"); // amount not matching | saved
    // Header side 1 and lines side 2; the caption names the side of the lines.
    QTest::newRow("debit note") << true << "70|110|1|500.00;2|300.00;2|200.00;Credit Amount"
                                << "110:1"
                                << "Total Amount is not matching with entered Amout.|Debit Note Saved.";
    // The same note with the sides turned around.
    QTest::newRow("credit note") << false << "71|110|2|500.00;1|300.00;1|200.00;Debit Amount"
                                 << "110:2"
                                 << "Total Amount is not matching with entered Amout.|Credit Note Saved.";
}

void TstVoucherSave::notes()
{
    QFETCH(bool, debit);
    QFETCH(QString, rows);
    QFETCH(QString, asked);
    QFETCH(QString, texts);
    TestDb t;
    const Files f = make(t);
    const Vouchers::VoucherKind kind = debit ? Vouchers::debitNote() : Vouchers::creditNote();
    // The side of a note is fixed by its kind, so there is no box to change it; the amount is
    // typed and checked against the lines.
    QVERIFY(!kind.sideBox && kind.amountBox);
    // A note of 500.00 on Ravi against interest and the bank.
    Vouchers::Voucher v = voucher(kRavi, {{kInterest, 300}, {kStateBank, 199.99}}, "N");
    v.grpId = 4;
    v.enteredAmount = 500;
    // 300.00 + 199.99 is 499.99, one hundredth short of the 500.00 entered, and that is already
    // refused.
    const QString mismatch = Vouchers::check(f.connections(), context(), kind, v).text;
    // Closes the gap, so the check on the next step passes with nothing else changed.
    v.lines[1].amount = 200;
    QVERIFY(!Vouchers::check(f.connections(), context(), kind, v));
    QStringList seen;
    const Vouchers::SaveResult r =
        Vouchers::save(f.connections(), context(), kind, v, {}, [&seen](BillWise::Proposal& p) {
            seen << QString("%1:%2").arg(p.doc.actId).arg(p.doc.ownEffect);
            BillWise::autoAdjust(p);
            return BillWise::Outcome::Saved;
        });
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(seen.join(","), asked);
    QString caption;
    // The amount column is found by its number, not by its place in the list, so the order of the
    // columns may change.
    for (const Documents::GridColumn& c : kind.columns) {
        if (c.number == kind.at.amount)
            caption = c.caption;
    }
    QCOMPARE(
        TestData::rowsText(f.year, "select DocId, ActId, ActEffect, printf('%.2f', DocAmt) from File1") +
            ";" +
            TestData::rowsText(f.year, "select ActEffect, printf('%.2f', Amt) from File2 order by File2Id") +
            ";" + caption,
        rows);
    QCOMPARE(mismatch + "|" + kind.savedMessage, texts);
}

namespace {

// Bill SB/12 (SPId 40): one line of 4 x 250.00 less 10.00, bill discount 5.00, tax 15.00, other
// additions 0.40: a base of 1000.40, raised to 1001. Its surcharge columns and link start set, so
// that a reset shows which one it touched.
void linkedBill(const Files& f, double taxValue = 15.0)
{
    // The line and the discounts give 985.00; the usual tax of 15.00 and the 0.40 bring it to
    // 1000.40. A caller that passes a tax of -985.40 gets exactly 0.
    TestData::Year(f.year).document(TestData::Doc(7, "SB", 12)
                                        .id(40)
                                        .party(kRavi)
                                        .set("DiscVal", 5.0)
                                        .set("STaxVal", taxValue)
                                        .set("AddOthVal", 0.40)
                                        .set("SurRate", 1.5)
                                        .set("SurVal", 7.25)
                                        .set("LinkId", 9)
                                        .line(TestData::Line(1, 4).rate(250).set("Disc1Val", 10.0)));
}

// A journal of 50.05 (interest against Mohan) made by the bill, with its link kind.
std::optional<Vouchers::Loaded> linkedJournal(const Files& f, int linkKind)
{
    // 50.05 is 5 percent of the bill's raised base of 1001, which makes the expected surcharge
    // rate a round 5.00.
    Vouchers::Voucher v = voucher(kInterest, {{kMohan, 50.05}}, "J");
    v.grpId = 12;
    v.enteredAmount = 50.05;
    // Returns empty instead of using QVERIFY, which ends a function with a bare return and cannot
    // be used where a value is due; the caller verifies the result.
    if (Vouchers::save(f.connections(), context(), Vouchers::journal(), v, {}, {}).outcome !=
        Vouchers::Outcome::Saved)
        return std::nullopt;
    // Written directly, as a voucher typed in has no link kind. It needs no condition because this
    // is the only voucher in the file.
    db::exec(f.year, QStringLiteral("update File1 set LinkId = ?"), {linkKind});
    TestData::Year(f.year).row("MdlsDefM", "MdlDefMId", 5,
                               {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", 1}});
    // Loaded last, so that the voucher carries both the link kind and the bill.
    return Vouchers::load(f.year, 1);
}

const QString kBillLinkSql =
    QStringLiteral("select printf('%.2f', SurRate), printf('%.2f', SurVal), LinkId from SP where SPId = 40");

} // namespace

void TstVoucherSave::journalLinks_data()
{
    QTest::addColumn<int>("linkKind");
    QTest::addColumn<QString>("saved");   // SurRate|SurVal|LinkId after the re-save
    QTest::addColumn<QString>("deleted"); // after the delete
    // 50.05 / 1001 x 100 = 5.00 goes into the rate, and the value and the link stay. The delete
    // sets the rate to 0.00 and does not bring back the 1.50 of before.
    QTest::newRow("3 surcharge rate") << 3 << "5.00|7.25|9"
                                      << "0.00|7.25|9";
    // The voucher's total, not a percentage, goes into the value.
    QTest::newRow("4 surcharge value") << 4 << "1.50|50.05|9"
                                       << "1.50|0.00|9";
    // The re-save leaves the bill alone; only the delete acts, and it clears the bill's link.
    QTest::newRow("5 no edit") << 5 << "1.50|7.25|9"
                               << "1.50|7.25|0";
    // A kind that has no surcharge or link of its own on the bill leaves all three columns as they
    // were.
    QTest::newRow("other kind") << 2 << "1.50|7.25|9"
                                << "1.50|7.25|9";
}

void TstVoucherSave::journalLinks()
{
    QFETCH(int, linkKind);
    QFETCH(QString, saved);
    QFETCH(QString, deleted);
    TestDb t;
    const Files f = make(t);
    linkedBill(f);
    const std::optional<Vouchers::Loaded> shown = linkedJournal(f, linkKind);
    QVERIFY(shown);
    // The bill is named here by prefix and number run together, and the message about a base of
    // zero uses the same form.
    QCOMPARE(shown->voucher.link.bill + "|" + QString::number(shown->voucher.link.kind),
             "SB12|" + QString::number(linkKind));
    // Nothing is edited: saving the loaded voucher again is enough to write its figure to the
    // bill.
    const Vouchers::SaveResult r =
        Vouchers::save(f.connections(), context(), Vouchers::journal(), shown->voucher, shown->mark, {});
    QCOMPARE(r.refusal.text, QString());
    QCOMPARE(TestData::rowsText(f.year, kBillLinkSql), saved);
    // The re-save keeps the voucher's link kind.
    QCOMPARE(TestData::rowsText(f.year, "select LinkId from File1"), QString::number(linkKind));
    const std::optional<Vouchers::Loaded> again = Vouchers::load(f.year, 1);
    QVERIFY(Vouchers::remove(f.connections(), context(), Vouchers::journal(), again->mark).ok());
    QCOMPARE(TestData::rowsText(f.year, kBillLinkSql), deleted);
    // The row that ties voucher and bill goes with the voucher, whatever the link kind.
    QCOMPARE(
        TestData::rowsText(f.year, "select (select count(*) from File1), (select count(*) from MdlsDefM)"),
        QString("0|0"));
}

void TstVoucherSave::journalLinkOnABaseOfZero()
{
    TestDb t;
    const Files f = make(t);
    // Tax -985.40 brings the base to 0: no rate can be worked on it.
    linkedBill(f, -985.40);
    // Link kind 3 is the one that divides by the base, so it is the one that cannot be saved here.
    std::optional<Vouchers::Loaded> shown = linkedJournal(f, 3);
    QVERIFY(shown);
    Vouchers::Voucher edited = shown->voucher;
    // The line and the entered amount are changed together; otherwise the mismatch between them
    // could be what is refused.
    edited.lines[0].amount = 60;
    edited.enteredAmount = 60;
    const Vouchers::SaveResult r =
        Vouchers::save(f.connections(), context(), Vouchers::journal(), edited, shown->mark, {});
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Refused));
    QCOMPARE(r.refusal.title + "|" + r.refusal.text,
             QString("Validation Message|The bill 'SB12' has no amount to work the surcharge rate on."));
    // Nothing written: the voucher and the bill as they were.
    QCOMPARE(TestData::rowsText(f.year, "select printf('%.2f', DocAmt) from File1"), QString("50.05"));
    // The values linkedBill() started with, so the refusal came before anything was put on the
    // bill.
    QCOMPARE(TestData::rowsText(f.year, kBillLinkSql), QString("1.50|7.25|9"));
}

void TstVoucherSave::masterDeletedWhileOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("deleted");
    QTest::addColumn<QString>("expected");
    // The message tells the operator which box to correct: the header's account, the account on a
    // numbered line, or the drawn-on bank. Lines are counted from 1, as on the screen.
    const QString text = QStringLiteral("Message|Can't save. Somebody else has deleted the %1. Please choose "
                                        "another and save again.");
    // The bank receipt: State Bank, Ravi 650.00, interest 49.50, Mohan 400.00, drawn on Canara.
    QTest::newRow("receipt, its bank") << "receipt" << kStateBank << text.arg("account");
    QTest::newRow("receipt, a party") << "receipt" << kRavi << text.arg("account on line 1");
    // Interest takes no part in bill-wise settlement, yet its account has to be checked like the
    // others.
    QTest::newRow("receipt, the income") << "receipt" << kInterest << text.arg("account on line 2");
    QTest::newRow("receipt, the drawn-on bank") << "receipt" << kCanara << text.arg("drawn-on bank");
    // Cash paid to Ravi 100.00 and interest 50.00.
    QTest::newRow("payment, its cash") << "payment" << kCashBox << text.arg("account");
    QTest::newRow("payment, the party") << "payment" << kRavi << text.arg("account on line 1");
    QTest::newRow("payment, the income") << "payment" << kInterest << text.arg("account on line 2");
    // Ravi in the header against interest 600.00 and the bank 400.00.
    QTest::newRow("journal, its party") << "journal" << kRavi << text.arg("account");
    // State Bank stands on a line here, so the message gives the line number, where on the receipt
    // it was the header's account.
    QTest::newRow("journal, the bank") << "journal" << kStateBank << text.arg("account on line 2");
}

void TstVoucherSave::masterDeletedWhileOpen()
{
    QFETCH(QString, kind);
    QFETCH(qint64, deleted);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    // The receipt is the starting case; the other two kinds replace both the voucher and the kind.
    Vouchers::Voucher v = bankReceipt();
    Vouchers::VoucherKind k = Vouchers::receipt();
    if (kind == "payment") {
        v = voucher(kCashBox, {{kRavi, 100}, {kInterest, 50}}, "P");
        k = Vouchers::payment();
    } else if (kind == "journal") {
        v = voucher(kRavi, {{kInterest, 600}, {kStateBank, 400}}, "J");
        v.grpId = 4;
        v.enteredAmount = 1000;
        k = Vouchers::journal();
    }
    // Another PC deletes the account while the bill-wise dialog is open, before the save's
    // transaction begins: what the dialog read of the masters is out of date.
    const QString masters = t.path("M1.sdb");
    // Each voucher here has Ravi as a party, so the settle step is reached whichever account is to
    // be deleted. The receipt asks again for Mohan, and then the second delete finds no row.
    const Entry::Settle settle = [&](BillWise::Proposal& p) {
        OtherPcSave other(masters, {QStringLiteral("delete from ActMst where ActId = %1").arg(deleted)}, 0);
        // Works on the proposal read before the delete and still succeeds, so the refusal has to
        // come from a later look at the masters.
        BillWise::autoAdjust(p);
        return BillWise::Outcome::Saved;
    };
    const Vouchers::SaveResult r = Vouchers::save(f.connections(), context(), k, v, {}, settle);
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Refused));
    QCOMPARE(r.refusal.title + "|" + r.refusal.text, expected);
    // The header, the lines and the settlements already chosen in the dialog are all left
    // unwritten.
    QCOMPARE(TestData::rowsText(f.year, "select (select count(*) from File1), (select count(*) from File2), "
                                        "(select count(*) from AgA2)"),
             QString("0|0|0"));
    // Confirms that the other PC's delete went through and was not undone by the refused save.
    QCOMPARE(TestData::rowsText(f.master,
                                QStringLiteral("select count(*) from ActMst where ActId = %1").arg(deleted)),
             QString("0"));
}
