// The cash deposit and withdrawal on a small company: the notes counted into a deposit and what
// they store (File4), the checks before a save in their order, the rows a deposit and a withdrawal
// write, an edit that counts again, the delete, and the bank look-up that takes banks only.
#include "Denominations.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "db/Query.h"

#include <QTest>

using namespace VoucherFixture;
namespace Notes = Vouchers::Denominations;

// The tests drive the voucher functions directly, without a window. Those that save go through
// cashSave() and compare the stored rows of File1, File2 and File4 as text; each makes fresh
// databases, so the ids in the expected rows start at 1.
class TstVoucherCash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noteListAndMissingNotes();
    void countAccepted_data();
    void countAccepted();
    void depositCounts_data();
    void depositCounts();
    void checksInOrder_data();
    void checksInOrder();
    void withdrawalRows();
    void depositEditedAndDeleted();
    void bankLookUpTakesBanksOnly_data();
    void bankLookUpTakesBanksOnly();
};

namespace {

// printf fixes the amounts at two decimals, so the expected text does not depend on how a double
// is printed. Sorting by id gives the order of writing.
const QString kCashFile1Sql = QStringLiteral(
    "select File1Id, DocId, DocPref, DocNo, GrpId, ActId, ActEffect, printf('%.2f', DocAmt), ChqNo, ChqDate, "
    "DrawnBank, DocRmk from File1 order by File1Id");
// An edit writes its line anew under a higher File2Id, so an edited voucher's line moves behind
// those of later vouchers; depositEditedAndDeleted() relies on seeing that.
const QString kCashFile2Sql = QStringLiteral(
    "select File1Id, GrpId, ActId, ActEffect, printf('%.2f', Amt) from File2 order by File2Id");
const QString kFile4Sql = QStringLiteral("select File4Id, File1Id, Note, Nos from File4 order by File4Id");

// NoteMst holding the 500 note and the coins only.
void cashNotes(const Files& f)
{
    // The usual notes of a new masters file go first, or they would stay in the list beside these
    // two. The coins are put in ahead of the 500, so the order 500,-1 seen later does not come
    // from the order of the rows.
    db::exec(f.master, QStringLiteral("delete from NoteMst"));
    db::exec(f.master, QStringLiteral("insert into NoteMst (Note) values ('-1'), ('500')"));
}

// A deposit into the State Bank of the amount, with the counts typed against the notes (500, coins).
Vouchers::Voucher deposit(double amount, double fives, double coins)
{
    // No lines are given: the save itself posts the cash side from the entered amount, as the
    // File2 rows in the tests show.
    Vouchers::Voucher v = voucher(kStateBank, {}, QStringLiteral("CD"), 1);
    v.enteredAmount = amount;
    v.narration = QStringLiteral("Counter cash");
    // The coins are held under the note "-1", and their count is a sum in rupees, not a number of
    // pieces: 3 and 50 here mean 3 x 500 + 50 = 1,550.
    v.notes = {Notes::Note{QStringLiteral("500"), fives}, Notes::Note{QStringLiteral("-1"), coins}};
    return v;
}

// The checks, then the save, as the window runs them.
Vouchers::SaveResult cashSave(const Files& f, const Vouchers::VoucherKind& kind, Vouchers::Voucher v,
                              const StaleEdit::Loaded& loaded = {})
{
    // A refusal is handed back in a SaveResult without calling the save, so the caller finds its
    // text and focus in the same place whether or not anything was written.
    if (const Documents::Refusal r = Vouchers::check(f.connections(), context(), kind, v)) {
        Vouchers::SaveResult refused;
        refused.refusal = r;
        return refused;
    }
    // The last argument is the bill-wise callback, left empty for these vouchers. A new voucher
    // passes a default mark; an edit passes the one it got from load().
    return Vouchers::save(f.connections(), context(), kind, v, loaded, {});
}

} // namespace

void TstVoucherCash::noteListAndMissingNotes()
{
    TestDb t;
    const Files f = make(t);
    // A new masters file counts the usual notes, highest first, the coins last.
    QCOMPARE(Notes::notes(f.master).join(u','), QString("1000,500,100,50,20,10,5,2,1,-1"));
    cashNotes(f);
    const QStringList notes = Notes::notes(f.master);
    QCOMPARE(notes.join(u','), QString("500,-1"));
    // A saved deposit shows what was counted; an edit adds the notes it lacks after them.
    const QList<Notes::Note> edited = Notes::withMissing({Notes::Note{"-1", 0}}, notes);
    // Only the coins were saved, so the 500 is added behind them with a count of 0. The list is
    // not sorted again, and the coins stay first.
    QCOMPARE(edited.size(), 2);
    // A note's count prints as a whole number, 0, while the coins print as money, 0.00.
    QCOMPARE(Notes::noteText(edited[0]) + "|" + Notes::countText(edited[0]) + "|" +
                 Notes::noteText(edited[1]) + "|" + Notes::countText(edited[1]) + "|" +
                 Notes::amountText(edited[1]),
             QString("Coins|0.00|500|0|0.00"));
}

void TstVoucherCash::countAccepted_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("notes") << "500"
                           << "3" << true;
    QTest::newRow("a point on a note") << "500"
                                       << "." << false;
    QTest::newRow("paise on a note") << "500"
                                     << "3.5" << false;
    QTest::newRow("a slash on a note") << "100"
                                       << "3/" << false;
    QTest::newRow("coins in rupees and paise") << "-1"
                                               << "12.50" << true;
    // The point alone is accepted for the coins but refused for a note: only the coins take
    // decimals, two at most, as the next row shows.
    QTest::newRow("coins, a point alone") << "-1"
                                          << "." << true;
    QTest::newRow("coins, three places") << "-1"
                                         << "12.505" << false;
    QTest::newRow("empty is 0") << "500"
                                << "" << true;
}

void TstVoucherCash::countAccepted()
{
    QFETCH(QString, note);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(Notes::countAccepted(note, typed), accepted);
}

// The file4 column holds the expected rows as File4Id|File1Id|Note|Nos and is empty where the
// deposit is refused.
void TstVoucherCash::depositCounts_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("fives");
    QTest::addColumn<double>("coins");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("file4");
    QTest::newRow("3 x 500 and 50.00 coins") << 1550.0 << 3.0 << 50.0 << ""
                                             << "1|1|500|3;2|1|-1|50";
    // 3 x 500 = 1,500 against an amount of 1,550: once something has been counted, the count has
    // to match the amount.
    QTest::newRow("counts of 1,500.00") << 1550.0 << 3.0 << 0.0 << "Total Amount is not matching."
                                        << "";
    // Counting nothing at all is allowed. The deposit is saved with a single coins row of 0, so it
    // still has one row in File4.
    QTest::newRow("nothing counted") << 1550.0 << 0.0 << 0.0 << ""
                                     << "1|1|-1|0";
    // The 500 was counted as 0 and gets no row; only the coins are stored.
    QTest::newRow("12.50 in coins") << 12.5 << 0.0 << 12.5 << ""
                                    << "1|1|-1|12.5";
    // 1,500 + 49.99 = 1,549.99. A difference of one paisa is enough to refuse the deposit.
    QTest::newRow("a paisa short") << 1550.0 << 3.0 << 49.99 << "Total Amount is not matching."
                                   << "";
}

void TstVoucherCash::depositCounts()
{
    QFETCH(double, amount);
    QFETCH(double, fives);
    QFETCH(double, coins);
    QFETCH(QString, refusal);
    QFETCH(QString, file4);
    TestDb t;
    const Files f = make(t);
    cashNotes(f);
    const Vouchers::SaveResult r = cashSave(f, Vouchers::cashDeposit(), deposit(amount, fives, coins));
    QCOMPARE(r.refusal.text, refusal);
    QCOMPARE(TestData::rowsText(f.year, kFile4Sql), file4);
    // A refused deposit points the cursor at the amount and leaves File1 as empty as File4; the
    // checks on posted rows below apply to saved deposits only.
    if (!refusal.isEmpty()) {
        QCOMPARE(r.refusal.focus, QString("txtAmt"));
        QCOMPARE(TestData::rowsText(f.year, kCashFile1Sql), QString());
        return;
    }
    // The bank debited, the cash account (ActId 1 in group 2) credited; no cheque, dated today.
    const QString amt = QString::number(amount, 'f', 2);
    QCOMPARE(TestData::rowsText(f.year, kCashFile1Sql),
             QString("1|62|CD|1|3|102|1|%1||2024-06-12|0|Counter cash").arg(amt));
    QCOMPARE(TestData::rowsText(f.year, kCashFile2Sql), QString("1|2|1|2|%1").arg(amt));
    // Shown again: only what was stored.
    const std::optional<Vouchers::Loaded> l = Vouchers::load(f.year, r.file1Id);
    QVERIFY(l);
    // Stored rows are joined by semicolons, so their number is the semicolons plus one: two for
    // the first case, one for the others that are saved.
    QCOMPARE(l->voucher.notes.size(), file4.count(u';') + 1);
    // Totals are compared in paise: a 500 note is 50,000, so the first case gives 3 x 50,000 +
    // 5,000 = 155,000.
    QCOMPARE(Notes::totalPaise(l->voucher.notes), fives * 50000 + qint64(coins * 100));
}

void TstVoucherCash::checksInOrder_data()
{
    QTest::addColumn<bool>("withdrawal");
    QTest::addColumn<qint64>("bank");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("chqNo");
    QTest::addColumn<QString>("expected"); // text|title|focus
    // Account id 0 stands for no account chosen.
    QTest::newRow("no bank") << false << qint64(0) << 100.0 << ""
                             << "Enter Account name.|Validation Message|txtActCode";
    QTest::newRow("no amount") << false << kStateBank << 0.0 << ""
                               << "Amount can not be zero.|Validation Message|txtAmt";
    // Two blanks count as no cheque number.
    QTest::newRow("a withdrawal without cheque") << true << kStateBank << 100.0 << "  "
                                                 << "Enter Cheque No.|Validation Message|txtChqNo";
    // An expected text of "||" means no refusal. This deposit passes with no notes counted, in
    // line with the empty count in depositCounts_data().
    QTest::newRow("a deposit needs none") << false << kStateBank << 100.0 << ""
                                          << "||";
    QTest::newRow("a withdrawal with one") << true << kStateBank << 100.0 << "000123"
                                           << "||";
}

void TstVoucherCash::checksInOrder()
{
    QFETCH(bool, withdrawal);
    QFETCH(qint64, bank);
    QFETCH(double, amount);
    QFETCH(QString, chqNo);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(bank, {});
    v.enteredAmount = amount;
    v.chqNo = chqNo;
    // Only the check is run, so nothing is written and no save outcome is involved.
    const Documents::Refusal r = Vouchers::check(
        f.connections(), context(), withdrawal ? Vouchers::cashWithdrawal() : Vouchers::cashDeposit(), v);
    QCOMPARE(r.text + "|" + r.title + "|" + r.focus, expected);
}

void TstVoucherCash::withdrawalRows()
{
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(kCanara, {}, QStringLiteral("CW"), 4);
    v.enteredAmount = 2500;
    v.chqNo = QStringLiteral("000123");
    v.chqDate = QDate(2024, 6, 1); // the withdrawal has no cheque date: today is stored
    const Vouchers::SaveResult r = cashSave(f, Vouchers::cashWithdrawal(), v);
    QCOMPARE(int(r.outcome), int(Vouchers::Outcome::Saved));
    // The reverse of a deposit: the bank has effect 2, credit, in File1 and the cash account
    // effect 1, debit, in File2.
    QCOMPARE(TestData::rowsText(f.year, kCashFile1Sql),
             QString("1|63|CW|4|3|103|2|2500.00|000123|2024-06-12|0|"));
    QCOMPARE(TestData::rowsText(f.year, kCashFile2Sql), QString("1|2|1|1|2500.00"));
    QCOMPARE(TestData::rowsText(f.year, kFile4Sql), QString());
}

void TstVoucherCash::depositEditedAndDeleted()
{
    TestDb t;
    const Files f = make(t);
    cashNotes(f);
    const Vouchers::VoucherKind kind = Vouchers::cashDeposit();
    // The two deposits become File1Id 1 and 2 and take File4 rows 1-2 and 3-4. The second one adds
    // up as 500 + 200 = 700.
    QCOMPARE(int(cashSave(f, kind, deposit(1550, 3, 50)).outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(int(cashSave(f, kind, deposit(700, 1, 200)).outcome), int(Vouchers::Outcome::Saved));

    // The first one counted again: its old rows go, the other deposit's stay.
    std::optional<Vouchers::Loaded> l = Vouchers::load(f.year, 1);
    QVERIFY(l);
    Vouchers::Voucher v = l->voucher;
    // Both notes were stored with the first deposit, so nothing is added here and the order stays
    // 500, then coins. The two index assignments below depend on that.
    v.notes = Notes::withMissing(v.notes, Notes::notes(f.master));
    v.enteredAmount = 2000;
    // 4 x 500 = 2,000 with no coins, which matches the new amount.
    v.notes[0].nos = 4;
    v.notes[1].nos = 0;
    QCOMPARE(int(cashSave(f, kind, v, l->mark).outcome), int(Vouchers::Outcome::Saved));
    // Rows 1 and 2 are gone and the new count is row 5. The coins, now 0, get no row because a
    // note was counted.
    QCOMPARE(TestData::rowsText(f.year, kFile4Sql), QString("3|2|500|1;4|2|-1|200;5|1|500|4"));
    QCOMPARE(TestData::rowsText(f.year, kCashFile2Sql), QString("2|2|1|2|700.00;1|2|1|2|2000.00"));

    // Loaded again so that the mark given to the delete describes the voucher as it stands after
    // the edit.
    l = Vouchers::load(f.year, 1);
    // The delete returns a refusal, so an empty one means it went through.
    QVERIFY(!Vouchers::remove(f.connections(), context(), kind, l->mark));
    // "union all" keeps repeated ids: the remaining deposit has one row in File1, one in File2 and
    // two in File4, hence four times 2, and no 1 is left anywhere.
    QCOMPARE(TestData::rowsText(f.year, "select File1Id from File1 union all select File1Id from File2 "
                                        "union all select File1Id from File4"),
             QString("2;2;2;2"));
}

void TstVoucherCash::bankLookUpTakesBanksOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<qint64>("found");
    // Blanks around the code and its letter case make no difference.
    QTest::newRow("a bank by code") << " sb " << true << kStateBank;
    // 0 means nothing found: the account exists, but it is not one the header takes.
    QTest::newRow("the cash account's code") << "CB" << true << qint64(0);
    QTest::newRow("a bank by name") << "canara bank" << false << kCanara;
    QTest::newRow("the cash account's name") << "Cash Box" << false << qint64(0);
    QTest::newRow("a customer's code") << "RT" << true << qint64(0);
}

// A cash account in the header would post cash against cash: the code takes banks only, as the
// name does.
void TstVoucherCash::bankLookUpTakesBanksOnly()
{
    QFETCH(QString, typed);
    QFETCH(bool, byCode);
    QFETCH(qint64, found);
    TestDb t;
    const Files f = make(t);
    // Each kind brings its own list of accounts allowed in the header, so the rule is tried for
    // the deposit and for the withdrawal.
    for (const Vouchers::VoucherKind& kind : {Vouchers::cashDeposit(), Vouchers::cashWithdrawal()})
        QCOMPARE(Vouchers::findAccount(f.master, 1, typed, byCode, kind.headerAccounts).actId, found);
}

ZENTAVO_TEST_MAIN(TstVoucherCash)
#include "tst_vouchercash.moc"
