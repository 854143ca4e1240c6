// The voucher store without a window: series numbers and stepping, account look-ups by code and
// name under a group filter, the checks before a save in the forms' order, and a saved voucher
// read back with its person lines.
#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "TestData.h"
#include "TestMain.h"
#include "VoucherDocument.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "VoucherStore.h"
#include "VoucherWriter.h"
#include "db/Transaction.h"

#include <QTest>

using namespace VoucherFixture;

// Each test builds its own TestDb through the fixture, calls the voucher functions directly and
// compares what comes back, so no row sees vouchers left by another. The table-driven tests keep
// their cases in a _data function, and the body runs once for each row. Existing vouchers are
// planted with storeVoucher, which goes round the checks and the save; only the read-back test
// goes through save and load. Refusals are flattened into one string of title, text, focus and
// row, so wording, letter case and the order of the checks are all pinned.
class TstVoucherStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the table by name: the slot called like the test plus _data runs first, then
    // the test once per row. Rename both together, or the test runs without its columns and QFETCH
    // fails.
    void numbersPerPrefix_data();
    void numbersPerPrefix();
    void firstArrowStep_data();
    void firstArrowStep();
    void accountLookups_data();
    void accountLookups();
    void partOfAName_data();
    void partOfAName();
    void checksBeforeSave_data();
    void checksBeforeSave();
    void journalChecks_data();
    void journalChecks();
    // The tests from here on have no table and run once.
    void cashHeaderResetsCheque();
    void chequeIssuedTwice();
    void personLinesReadBack();
};

namespace {

// Writes a voucher straight to the year file, with the number, date and cheque the caller picks
// and nothing checked, so a test can set up any state it needs. Company 1 and year 2 must stay the
// same as the 1, 2 passed to the Entry calls, or those would not find the voucher. In a fresh
// database the File1Ids follow the order of the calls, beginning at 1, and the tests count on
// that.
void storeVoucher(const Files& f, int docId, const QString& prefix, qint64 number, const QString& date,
                  qint64 header = kStateBank, const QString& chqNo = {})
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = prefix;
    v.docNo = number;
    v.companyId = 1;
    v.yearId = 2;
    v.date = QDate::fromString(date, Qt::ISODate);
    v.docId = docId;
    v.actId = header;
    v.effect = VoucherWriter::kCredit;
    v.amount = 100;
    v.chqNo = chqNo;
    v.match = VoucherWriter::LineMatch::Replace;
    // One debit of 100 against the header's credit of 100, so the entry balances.
    v.lines = {VoucherWriter::PostingLine{QString(), kInterest, 12, VoucherWriter::kDebit, 100, {}}};
    TestData::Year(f.year).voucher(v);
}

} // namespace

void TstVoucherStore::numbersPerPrefix_data()
{
    // Column types are matched exactly at run time, with no conversion from int to qint64. That is
    // why the rows write qint64(3) and not 3, and why the QFETCH types must be the same as here.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("next");
    QTest::addColumn<qint64>("found"); // the File1Id of number 2 of the prefix; 0 none
    QTest::addColumn<int>("walked");   // vouchers the arrows walk
    QTest::newRow("upper") << "CD" << qint64(3) << qint64(2) << 2;
    QTest::newRow("lower with blanks") << " cd " << qint64(3) << qint64(2) << 2;
    // The next number is the highest one plus one, not the count plus one: the single X voucher
    // has number 5, so 6 follows. No X voucher has number 2, hence the id 0.
    QTest::newRow("another prefix") << "X" << qint64(6) << qint64(0) << 1;
    QTest::newRow("unused prefix") << "Q" << qint64(1) << qint64(0) << 0;
    // The empty prefix is treated in two ways. For numbering it is a prefix of its own that no
    // receipt uses, so the next number is 1; for the arrows it means no filter, so all three
    // receipts are walked.
    QTest::newRow("empty prefix: every voucher of the kind") << "" << qint64(1) << qint64(0) << 3;
}

void TstVoucherStore::numbersPerPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, next);
    QFETCH(qint64, found);
    QFETCH(int, walked);
    TestDb t;
    const Files f = make(t);
    const Vouchers::VoucherKind receipt = Vouchers::receipt();
    // Empty year: no prefix offered.
    const Entry::DocumentKind kind = Vouchers::documentKind(receipt);
    QCOMPARE(Entry::latestPrefix(f.year, kind, 1, 2), QString());
    // Stored in lower case with a blank behind it, yet it must count in the same series as the CD
    // voucher below: both are walked, and the next number is 3.
    storeVoucher(f, 67, "cd ", 1, "2024-06-01");
    storeVoucher(f, 67, "CD", 2, "2024-06-02");
    storeVoucher(f, 67, "X", 5, "2024-05-30");
    // It has the highest number and the latest date of the four, so a query that forgot the kind
    // would show at once: the next number for Q would be 10, the latest prefix Q, and the empty
    // prefix would walk four vouchers.
    storeVoucher(f, 68, "Q", 9, "2024-06-09"); // a payment: another series
    QCOMPARE(Entry::nextNumber(f.year, kind, 1, 2, prefix), next);
    qint64 id = 0;
    Entry::numberState(f.year, kind, 1, 2, prefix, 2, &id);
    QCOMPARE(id, found);
    // Latest goes by voucher date. X was stored after CD and has the higher number, but its 30 May
    // lies before the 2 June of CD.
    QCOMPARE(Entry::latestPrefix(f.year, kind, 1, 2), QString("CD"));
    QCOMPARE(Entry::readSeries(f.year, kind, 1, 2, prefix).keys.size(), walked);
}

void TstVoucherStore::firstArrowStep_data()
{
    // typed is the number standing in the form when an arrow is first pressed, expected the index
    // in the series where the step lands.
    QTest::addColumn<qint64>("typed");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    // The series holds the numbers 4, 7, 9 in stored order.
    QTest::newRow("up from the first") << qint64(4) << true << 1;
    QTest::newRow("up from the last runs off: first") << qint64(9) << true << 0;
    QTest::newRow("down from the last") << qint64(9) << false << 1;
    QTest::newRow("down from the first runs off: first") << qint64(4) << false << 0;
    QTest::newRow("number not in the series") << qint64(5) << true << 0;
    QTest::newRow("no number") << qint64(0) << false << 0;
}

// Begins with an empty walked series, so the step has to take over the rows and find its start
// from the typed number. With 4, 7, 9, typing 4 and going forward lands on index 1 (number 7); 9
// forward would be index 3, past the end, and falls back to 0.
void TstVoucherStore::firstArrowStep()
{
    QFETCH(qint64, typed);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    const Entry::Direction direction = forward ? Entry::Direction::Next : Entry::Direction::Previous;
    Entry::Series rows;
    // Keys and numbers are parallel: index 1 is the voucher with key 12 and number 7. The values
    // differ so that a search in the wrong list cannot find the typed number.
    rows.keys = {11, 12, 13};
    rows.numbers = {4, 7, 9};
    Entry::Series walked;
    Entry::step(walked, direction, typed, rows);
    QCOMPARE(walked.pos, expected);
    Entry::Series none;
    // With no rows to take over there is no position to land on, and the step reports the Empty
    // edge whatever was typed.
    QCOMPARE(int(Entry::step(none, direction, typed, {}).edge), int(Entry::Step::Edge::Empty));
}

void TstVoucherStore::accountLookups_data()
{
    // types and exclude make up the group filter: with exclude false only the listed group types
    // are taken, with true all but those. An expected 0 means that no account was found.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<qint64>("expected");
    const QStringList cashBank{"CASH", "BANK"};
    QTest::newRow("header by code") << " sb " << true << cashBank << false << kStateBank;
    QTest::newRow("header by name, any case") << "cash box" << false << cashBank << false << kCashBox;
    QTest::newRow("a customer is no header") << "RT" << true << cashBank << false << qint64(0);
    // The drawn-on bank: its code takes a cash account, its name a bank account only.
    QTest::newRow("drawn-on bank code takes cash") << "CB" << true << cashBank << false << kCashBox;
    QTest::newRow("drawn-on bank name refuses cash")
        << "Cash Box" << false << QStringList{"BANK"} << false << qint64(0);
    QTest::newRow("line refuses a person") << "Suresh" << false << QStringList{"PERS"} << true << qint64(0);
    QTest::newRow("line takes a customer") << "Ravi Traders" << false << QStringList{"PERS"} << true << kRavi;
    QTest::newRow("empty text") << "" << true << QStringList{"PERS"} << true << qint64(0);
    // The notes' under-account cell: a person is taken on the debit note, refused on the credit note.
    const Vouchers::GroupFilter debitUnder = Vouchers::debitNote().underAccounts;
    const Vouchers::GroupFilter creditUnder = Vouchers::creditNote().underAccounts;
    QTest::newRow("debit note under account takes a person")
        << "Suresh" << false << debitUnder.types << debitUnder.exclude << kSuresh;
    QTest::newRow("credit note under account refuses a person")
        << "Suresh" << false << creditUnder.types << creditUnder.exclude << qint64(0);
    QTest::newRow("credit note under account takes a customer")
        << "Ravi Traders" << false << creditUnder.types << creditUnder.exclude << kRavi;
}

void TstVoucherStore::accountLookups()
{
    QFETCH(QString, text);
    QFETCH(bool, byCode);
    QFETCH(QStringList, types);
    QFETCH(bool, exclude);
    QFETCH(qint64, expected);
    TestDb t;
    const Files f = make(t);
    const Vouchers::AccountInfo a = Vouchers::findAccount(f.master, 1, text, byCode, {types, exclude});
    QCOMPARE(a.actId, expected);
    // One row also checks the rest of the record, so that name, code, group type and group id are
    // known to be filled along with the id.
    if (expected == kStateBank)
        QCOMPARE(a.name + "|" + a.code + "|" + a.groupType + "|" + QString::number(a.grpId),
                 QString("State Bank|SB|BANK|3"));
}

void TstVoucherStore::partOfAName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    // The line accounts in the list's order: Canara Bank, Cash Box, Interest Received, Mohan
    // Stores, Ravi Traders, Staff Loans, State Bank (Suresh, a person, is not among them).
    QTest::newRow("first of two, by the list's order") << "S" << kStaffLoans;
    QTest::newRow("any case, blanks around") << " sta " << kStaffLoans;
    // The fourth letter tells them apart: Staff has an f where State has a t.
    QTest::newRow("longer part picks the other") << "stat" << kStateBank;
    QTest::newRow("ca: canara before cash") << "ca" << kCanara;
    QTest::newRow("a whole name") << "Ravi Traders" << kRavi;
    QTest::newRow("a person is no line account") << "Sur" << qint64(0);
    QTest::newRow("no name starts so") << "Zed" << qint64(0);
    // Were the text passed on as a pattern, % would match every name and return Canara Bank, the
    // first in the list. The underscore below would do the same.
    QTest::newRow("a wildcard is a letter") << "%" << qint64(0);
    QTest::newRow("an underscore is a letter") << "_" << qint64(0);
    // Blanks are cut off first, and what is left is empty. That must find nothing, although every
    // name begins with an empty text.
    QTest::newRow("empty") << "  " << qint64(0);
}

void TstVoucherStore::partOfAName()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    TestDb t;
    const Files f = make(t);
    const Vouchers::AccountInfo a =
        Vouchers::firstAccountStartingWith(f.master, 1, text, Vouchers::receipt().lineAccounts);
    QCOMPARE(a.actId, expected);
}

// Each row meets the conditions tested before the one it is about, so the expected message also
// fixes the order: header account, cheque number, drawn-on bank, lines, line amounts. "|||-1" is
// an empty refusal, where the voucher passes. The row counts from 0.
void TstVoucherStore::checksBeforeSave_data()
{
    QTest::addColumn<bool>("isReceipt");
    QTest::addColumn<qint64>("header");
    QTest::addColumn<QString>("chqNo");
    QTest::addColumn<qint64>("drawnBank");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("expected"); // title|text|focus|row
    const QList<double> one{250.0};
    QTest::newRow("no header account") << true << qint64(0) << "" << qint64(0) << one
                                       << "Validation Message|Enter Account name.|txtActCode|-1";
    QTest::newRow("bank without cheque")
        << true << kStateBank << "" << kCanara << one << "Validation Message|Enter Cheque No.|txtChqNo|-1";
    QTest::newRow("receipt bank without drawn-on bank")
        << true << kStateBank << "1234" << qint64(0) << one
        << "Validation Message|Enter Bank Name.|txtBnkCode|-1";
    QTest::newRow("payment needs no drawn-on bank")
        << false << kStateBank << "1234" << qint64(0) << one << "|||-1";
    // The small v in "validation Message" belongs to the expected text of the two rows about
    // missing lines; the comparison is exact.
    QTest::newRow("receipt without lines")
        << true << kCashBox << "" << qint64(0) << QList<double>()
        << "validation Message|Enter atleast one credit transaction.|Fg|-1";
    QTest::newRow("payment without lines") << false << kCashBox << "" << qint64(0) << QList<double>()
                                           << "validation Message|Enter atleast one debit transaction.|Fg|-1";
    QTest::newRow("receipt zero second line") << true << kCashBox << "" << qint64(0) << QList<double>{10, 0}
                                              << "Validation Message|Credit Amount should not be zero.|Fg|1";
    // Amounts are judged in whole paise: 0.004 rounds to 0.00 and counts as zero, while the 0.01
    // in the last row is enough to pass.
    QTest::newRow("payment half a paisa") << false << kCashBox << "" << qint64(0) << QList<double>{0.004}
                                          << "Validation Message|Debit Amount should not be zero.|Fg|0";
    QTest::newRow("all well") << true << kCashBox << "" << qint64(0) << QList<double>{10, 0.01} << "|||-1";
}

void TstVoucherStore::checksBeforeSave()
{
    QFETCH(bool, isReceipt);
    QFETCH(qint64, header);
    QFETCH(QString, chqNo);
    QFETCH(qint64, drawnBank);
    QFETCH(QList<double>, amounts);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    // Not const, because check may change the voucher it is given, as cashHeaderResetsCheque
    // shows.
    Vouchers::Voucher v = voucher(header, {});
    v.chqNo = chqNo;
    v.drawnBank = drawnBank;
    for (double a : amounts)
        v.lines << Vouchers::VoucherLine{kInterest, 0, a};
    const Documents::Refusal r =
        Vouchers::check(f.connections(), context(), isReceipt ? Vouchers::receipt() : Vouchers::payment(), v);
    QCOMPARE(r.title + "|" + r.text + "|" + r.focus + "|" + QString::number(r.row), expected);
}

// The side is that of the header account, and the lines stand on the other one: with "2", the
// credit side, a zero line is reported as a debit amount, with "1" as a credit amount.
void TstVoucherStore::journalChecks_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<qint64>("header");
    QTest::addColumn<double>("entered");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("expected"); // title|text|focus|row
    QTest::newRow("no header account") << "2" << qint64(0) << 10.0 << QList<double>{10}
                                       << "Validation Message|Enter Account name.|txtActCode|-1";
    QTest::newRow("no amount") << "2" << kRavi << 0.0 << QList<double>{10}
                               << "Validation Message|Amount can not be zero.|txtAmt|-1";
    QTest::newRow("amount a paisa above the lines")
        << "2" << kRavi << 1000.0 << QList<double>{999.99}
        << "Validation Message|Total Amount is not matching with entered Amount.|txtAmt|-1";
    // The lines add up to 0 against an entered 5, so the totals are refused before anyone asks
    // whether there are lines at all.
    QTest::newRow("no lines: the amount does not match first")
        << "1" << kRavi << 5.0 << QList<double>()
        << "Validation Message|Total Amount is not matching with entered Amount.|txtAmt|-1";
    // The entered amount equals the sum of the lines, 10 + 0, so the comparison of totals passes
    // and the check gets as far as the zero in row 1.
    QTest::newRow("credit side, zero line") << "2" << kRavi << 10.0 << QList<double>{10, 0}
                                            << "Validation Message|Debit Amount should not be zero.|Fg|1";
    QTest::newRow("debit side, zero line") << "1" << kRavi << 10.0 << QList<double>{0, 10}
                                           << "Validation Message|Credit Amount should not be zero.|Fg|0";
    // A bank in the header asks for no cheque: the journal has none.
    QTest::newRow("bank header") << "1" << kStateBank << 1000.0 << QList<double>{600, 400} << "|||-1";
}

void TstVoucherStore::journalChecks()
{
    QFETCH(QString, side);
    QFETCH(qint64, header);
    QFETCH(double, entered);
    QFETCH(QList<double>, amounts);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(header, {});
    v.enteredAmount = entered;
    // Set in every row to show that an accepted journal drops it; see the end of the test.
    v.chqNo = "77";
    for (double a : amounts)
        v.lines << Vouchers::VoucherLine{kInterest, 0, a};
    const Documents::Refusal r =
        Vouchers::check(f.connections(), context(), Vouchers::onSide(Vouchers::journal(), side), v);
    QCOMPARE(r.title + "|" + r.text + "|" + r.focus + "|" + QString::number(r.row), expected);
    // A refusal converts to true, so this is reached only by the row that passes.
    if (!r)
        QCOMPARE(v.chqNo, QString());
}

// A cheque number, date and drawn-on bank left over from a bank header must not be saved with a
// cash one. check clears them in the voucher itself, so it has to run before the comparisons.
void TstVoucherStore::cashHeaderResetsCheque()
{
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(kCashBox, {{kInterest, 10}});
    v.chqNo = QStringLiteral("777");
    v.chqDate = QDate(2024, 6, 1);
    v.drawnBank = kCanara;
    QVERIFY(Vouchers::check(f.connections(), context(), Vouchers::receipt(), v).ok());
    QCOMPARE(v.chqNo, QString());
    // The date is not emptied but replaced, and by a date other than the 1 June set above.
    QCOMPARE(v.chqDate, QDate(2024, 6, 12));
    QCOMPARE(v.drawnBank, qint64(0));
}

// One voucher object is changed step by step, and each step builds on the one before, so the order
// of the blocks matters. The first case is refused; the later ones each change what should lift
// the refusal.
void TstVoucherStore::chequeIssuedTwice()
{
    TestDb t;
    const Files f = make(t);
    // Becomes File1Id 1, the id used further down for the voucher that holds the cheque.
    storeVoucher(f, 68, "P", 4, "2024-06-03", kStateBank, "556677");
    storeVoucher(f, 68, "P", 5, "2024-06-04", 1, "1111"); // the fixed cash account
    const Vouchers::VoucherKind payment = Vouchers::payment();
    Vouchers::Voucher v = voucher(kStateBank, {{kInterest, 10}}, "P", 6);
    v.chqNo = QStringLiteral("556677");
    const Documents::Refusal r = Vouchers::check(f.connections(), context(), payment, v);
    QCOMPARE(r.title + "|" + r.text,
             QString("Cheque already issued|The cheque number 556677 of bank State Bank has "
                     "already been issued in payment voucher P4 dated 03-Jun-2024"));
    QCOMPARE(r.icon, Documents::Refusal::Icon::Warning);
    // The voucher that holds the number may keep it; another bank may use it too.
    v.file1Id = 1;
    QCOMPARE(Vouchers::chequeIssued(f.year, f.master, context(), payment, v), QString());
    // Back to an unsaved voucher. With the id still 1, the next call would pass because P4 is left
    // out of the search, and the other bank would prove nothing.
    v.file1Id = 0;
    v.actId = kCanara;
    QCOMPARE(Vouchers::chequeIssued(f.year, f.master, context(), payment, v), QString());
    // On the fixed cash account a number may repeat; and a receipt checks nothing.
    v.actId = 1;
    v.chqNo = QStringLiteral("1111");
    QCOMPARE(Vouchers::chequeIssued(f.year, f.master, context(), payment, v), QString());
    // Bank and number are again those refused at the start, so the receipt kind is the only
    // difference left.
    v.actId = kStateBank;
    v.chqNo = QStringLiteral("556677");
    QCOMPARE(Vouchers::chequeIssued(f.year, f.master, context(), Vouchers::receipt(), v), QString());
}

void TstVoucherStore::personLinesReadBack()
{
    TestDb t;
    const Files f = make(t);
    Vouchers::Voucher v = voucher(kCashBox, {{kInterest, 49.5}});
    // A person is posted under another account: the line's account is Suresh and the second field,
    // 0 on ordinary lines, names Staff Loans.
    v.lines << Vouchers::VoucherLine{kSuresh, kStaffLoans, 250.5};
    v.narration = QStringLiteral("June dues");
    const Vouchers::SaveResult saved =
        Vouchers::save(f.connections(), context(), Vouchers::payment(), v, {}, {});
    QCOMPARE(int(saved.outcome), int(Vouchers::Outcome::Saved));
    const std::optional<Vouchers::Loaded> loaded = Vouchers::load(f.year, saved.file1Id);
    // QVERIFY leaves the test when it fails, which keeps the dereference below from touching an
    // empty optional. The size check further down guards the indexing of the lines in the same
    // way.
    QVERIFY(loaded.has_value());
    const Vouchers::Voucher& back = loaded->voucher;
    // The voucher is the first in an empty year, hence number 1. The cheque number is empty under
    // a cash header, and the cheque date reads back equal to the voucher date.
    QCOMPARE(back.prefix + "|" + QString::number(back.number) + "|" + back.date.toString(Qt::ISODate) + "|" +
                 QString::number(back.actId) + "|" + back.narration + "|" + back.chqNo + "|" +
                 back.chqDate.toString(Qt::ISODate),
             QString("R|1|2024-06-10|101|June dues||2024-06-10"));
    QCOMPARE(back.lines.size(), 2);
    QCOMPARE(back.lines[0].actId, kInterest);
    QCOMPARE(back.lines[0].underActId, qint64(0));
    QCOMPARE(back.lines[1].actId, kSuresh);
    QCOMPARE(back.lines[1].underActId, kStaffLoans);
    QCOMPARE(back.lines[1].amount, 250.5);
    // 49.5 + 250.5: the line for the person counts in the total like any other.
    QCOMPARE(back.total(), 300.0);
    QVERIFY(loaded->mark.isSet());
    // An unknown id gives an empty optional, not a blank voucher; only one voucher exists here, so
    // 99 is free.
    QVERIFY(!Vouchers::load(f.year, 99).has_value());
}

// The Q_OBJECT class is declared in this source file and not in a header, so the .moc include has
// to stay below it.
ZENTAVO_TEST_MAIN(TstVoucherStore)
#include "tst_voucherstore.moc"
