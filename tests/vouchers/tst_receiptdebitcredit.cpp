// The receipt with debit and credit lines on a small company: the amount a chosen line proposes
// (whole rupees, halves to even), the cheque dates it reads, the checks before a save, the rows
// it writes (the header on its own side and amount, each line on its side with its cheque), the
// bill-wise settlement of a party header kept, changed and removed on edit, and the received
// amount it writes back into the sales bill it came from.
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherLines.h"
#include "VoucherSave.h"
#include "db/Query.h"

#include <QTest>

using namespace VoucherFixture;

// The tests go from plain calculations through the checks to saving, loading and removing. Those
// that need files make their own TestDb, so the first voucher saved in each has key 1.
class TstReceiptDebitCredit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void balancingAmount_data();
    void balancingAmount();
    void chequeDate_data();
    void chequeDate();
    void checks_data();
    void checks();
    void rowsAndSettlementOnEdit();
    void receivedAmountIntoTheBill();
};

namespace {

// Amounts are printed with two decimals so that they compare as text. In the expected strings a
// bar separates columns and a semicolon separates rows.
const QString kDcFile1Sql = QStringLiteral("select DocId, DocPref, DocNo, GrpId, ActId, ActEffect, "
                                           "printf('%.2f', DocAmt), ChqNo, ChqDate from File1");
const QString kDcFile2Sql =
    QStringLiteral("select GrpId, ActId, ActEffect, printf('%.2f', Amt), ChqNo, ChqDate, "
                   "DrawnBank from File2 order by File2Id");
// Reads one row for each adjusted bill: "1|110|2|500.00" is 500.00 set against bill 1 for account
// 110 on the credit side. There is no filter on the account, so rows left behind by an earlier
// header would show too.
const QString kDcAdjustedSql = QStringLiteral(
    "select a1.DocNo, a2.ActId, a2.ActEffect, printf('%.2f', a2.AdjAmt) from AgA2 a2 join AgA1 a1 on "
    "a1.AgA1Id = a2.AgA1Id order by a2.ActId, a1.DocNo");

// Effect "1" is a debit and "2" a credit. No group is passed in, yet the stored lines carry groups
// 3 and 12, so the save finds them itself. A line without a cheque date is stored with 2024-06-12,
// the date the header row also shows.
Vouchers::VoucherLine dcLine(qint64 account, const char* effect, double amount, const QString& chqNo = {},
                             const QDate& chqDate = {}, qint64 bank = 0)
{
    Vouchers::VoucherLine l{account, 0, amount};
    l.effect = QString::fromLatin1(effect);
    l.chqNo = chqNo;
    l.chqDate = chqDate;
    l.drawnBank = bank;
    return l;
}

// A header account on a side for an amount, with its lines.
Vouchers::Voucher dcVoucher(qint64 header, const char* effect, double amount,
                            const QList<Vouchers::VoucherLine>& lines)
{
    Vouchers::Voucher v = voucher(header, {});
    // Only two groups come out of this: 4 for Ravi and Mohan, and 3 for any other header,
    // including 0 for no header.
    v.grpId = header == kRavi || header == kMohan ? 4 : 3;
    v.effect = QString::fromLatin1(effect);
    // The header's amount is given apart from the lines, so a test can make the two disagree.
    v.enteredAmount = amount;
    v.lines = lines;
    return v;
}

// Checks first and saves only what passes, so a refused voucher writes nothing. An empty mark
// means a new voucher; the mark from a load means an edit of that one. The voucher is a copy, so
// the caller's own stays as it was.
Vouchers::SaveResult dcSave(const Files& f, Vouchers::Voucher v, const StaleEdit::Loaded& loaded = {},
                            const Entry::Settle& settle = {})
{
    const Vouchers::VoucherKind kind = Vouchers::receiptDebitCredit();
    if (const Documents::Refusal r = Vouchers::check(f.connections(), context(), kind, v)) {
        Vouchers::SaveResult refused;
        refused.refusal = r;
        return refused;
    }
    return Vouchers::save(f.connections(), context(), kind, v, loaded, settle);
}

} // namespace

void TstReceiptDebitCredit::balancingAmount_data()
{
    QTest::addColumn<double>("header");
    QTest::addColumn<QList<double>>("held");
    QTest::addColumn<double>("proposed");
    QTest::newRow("the first line takes it all") << 1000.0 << QList<double>{} << 1000.0;
    QTest::newRow("nothing left") << 1000.0 << QList<double>{1000.0} << 0.0;
    // Halves go to the even rupee: 100.50 goes down to 100 and 101.50 up to 102. Rounding halves
    // up would give 101 for the first.
    QTest::newRow("100.50 to the even 100") << 100.5 << QList<double>{} << 100.0;
    QTest::newRow("101.50 to the even 102") << 101.5 << QList<double>{} << 102.0;
    // 300.4 and 299.6 count as 600, which leaves 400 of the 1000.
    QTest::newRow("held amounts rounded as added") << 1000.0 << QList<double>{300.4, 299.6} << 400.0;
    QTest::newRow("under a rupee left") << 500.0 << QList<double>{499.6} << 0.0;
    // 500 less 700 is -200, but a proposal never goes below 0.
    QTest::newRow("more held than the header") << 500.0 << QList<double>{700.0} << 0.0;
}

void TstReceiptDebitCredit::balancingAmount()
{
    QFETCH(double, header);
    QFETCH(QList<double>, held);
    QFETCH(double, proposed);
    // QCOMPARE's tolerance for doubles is relative, so where 0 is expected the result has to be
    // exactly 0.
    QCOMPARE(Vouchers::Lines::balancingAmount(header, held), proposed);
}

// The order is day, month, year, so 1.4.2005 is 1 April. Anything that can't be read gives an
// invalid date, which the rows write as QDate().
void TstReceiptDebitCredit::chequeDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("points") << "1.4.2005" << QDate(2005, 4, 1);
    QTest::newRow("dashes") << "15-3-2005" << QDate(2005, 3, 15);
    QTest::newRow("as shown") << "01-04-2024" << QDate(2024, 4, 1);
    QTest::newRow("slashes") << "1/4/2005" << QDate();
    // Three well-formed parts are not enough; the day must exist in that month.
    QTest::newRow("no such day") << "31-2-2005" << QDate();
    QTest::newRow("two parts") << "1-4" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TstReceiptDebitCredit::chequeDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QCOMPARE(Vouchers::Lines::chequeDate(typed), date);
}

// The last part of the expected text is the line's index from 0, or -1 when the message isn't
// about one line. Each refused row shows which message wins. Without lines the sides differ as
// well, yet the missing line is reported; 100 and 0 do add up to the header's 100, so only the
// zero line is left to refuse.
void TstReceiptDebitCredit::checks_data()
{
    QTest::addColumn<qint64>("header");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QList<double>>("debits"); // one line each, on the State Bank, Canara Bank, interest
    QTest::addColumn<QString>("expected");     // text|title|focus|row
    QTest::newRow("no header") << qint64(0) << 100.0 << QList<double>{100}
                               << "Enter Account name.|Validation Message|txtActCode|-1";
    QTest::newRow("no header amount") << kRavi << 0.0 << QList<double>{100}
                                      << "Debit and Credit Amount Should not be Zero|Information|txtCrAmt|-1";
    QTest::newRow("no line") << kRavi << 100.0 << QList<double>{}
                             << "Enter atleast one credit transaction.|validation Message|Fg|-1";
    QTest::newRow("a line of 0") << kRavi << 100.0 << QList<double>{100, 0}
                                 << "Debit and Credit Amount should not be zero.|Validation Message|Fg|1";
    // 60 and 39.99 make 99.99 against 100.00, and a single paisa is enough to refuse.
    QTest::newRow("a paisa apart") << kRavi << 100.0 << QList<double>{60, 39.99}
                                   << "Debit and Credit Amount should be same.|validation Message|Fg|-1";
    QTest::newRow("balanced") << kRavi << 100.0 << QList<double>{60, 40} << "|||-1";
}

void TstReceiptDebitCredit::checks()
{
    QFETCH(qint64, header);
    QFETCH(double, amount);
    QFETCH(QList<double>, debits);
    QFETCH(QString, expected);
    TestDb t;
    const Files f = make(t);
    QList<Vouchers::VoucherLine> lines;
    // One account for each amount, by position, so a data row can have at most three debits.
    const QList<qint64> accounts{kStateBank, kCanara, kInterest};
    for (int i = 0; i < debits.size(); ++i)
        lines << dcLine(accounts[i], "1", debits[i]);
    Vouchers::Voucher v = dcVoucher(header, "2", amount, lines);
    const Documents::Refusal r =
        Vouchers::check(f.connections(), context(), Vouchers::receiptDebitCredit(), v);
    QCOMPARE(r.text + "|" + r.title + "|" + r.focus + "|" + QString::number(r.row), expected);
}

void TstReceiptDebitCredit::rowsAndSettlementOnEdit()
{
    TestDb t;
    const Files f = make(t);
    // Ravi credited 1000.00 (his two bills, 200.00 on account), two cheques into the banks.
    QList<int> statuses;
    // Stands in for the settlement window. It notes the status of each proposal before adjusting,
    // so the list also shows how often the save asked: once for the party header and not for the
    // bank lines.
    const Entry::Settle settle = [&statuses](BillWise::Proposal& p) {
        statuses << int(p.status);
        BillWise::autoAdjust(p);
        return BillWise::Outcome::Saved;
    };
    const Vouchers::Voucher v = dcVoucher(
        kRavi, "2", 1000,
        {dcLine(kStateBank, "1", 600, "004512", QDate(2024, 6, 8), kCanara), dcLine(kCanara, "1", 400)});
    QCOMPARE(int(dcSave(f, v, {}, settle).outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(statuses, QList<int>{int(BillWise::Status::New)});
    QCOMPARE(TestData::rowsText(f.year, kDcFile1Sql), QString("67|R|1|4|110|2|1000.00||2024-06-12"));
    QCOMPARE(TestData::rowsText(f.year, kDcFile2Sql),
             QString("3|102|1|600.00|004512|2024-06-08|103;3|103|1|400.00||2024-06-12|0"));
    // Bills 1 and 2 take 500.00 and 300.00. The other 200.00 of the 1000.00 belongs to no bill and
    // has no row here.
    QCOMPARE(TestData::rowsText(f.year, kDcAdjustedSql), QString("1|110|2|500.00;2|110|2|300.00"));

    // Shown again: sides and cheques come back; saved unchanged, the header is settled as edited.
    std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    QVERIFY(shown);
    QCOMPARE(shown->voucher.effect + "|" + shown->voucher.lines[0].effect + "|" +
                 shown->voucher.lines[0].chqNo + "|" + shown->voucher.lines[0].chqDate.toString(Qt::ISODate) +
                 "|" + QString::number(shown->voucher.lines[0].drawnBank),
             QString("2|1|004512|2024-06-08|103"));
    statuses.clear();
    // The mark ties the save to the voucher that was loaded; with an empty one it would count as
    // new.
    QCOMPARE(int(dcSave(f, shown->voucher, shown->mark, settle).outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(statuses, QList<int>{int(BillWise::Status::Edited)});
    // The same two rows again: the edit replaced the settlement. Adding to it would have shown the
    // bills adjusted twice.
    QCOMPARE(TestData::rowsText(f.year, kDcAdjustedSql), QString("1|110|2|500.00;2|110|2|300.00"));

    // The header changed to Mohan: Ravi's settlement goes, Mohan's is new; lines on both sides.
    shown = Vouchers::load(f.year, 1);
    Vouchers::Voucher changed = shown->voucher;
    // The group needs no change, since Mohan is in group 4 like Ravi.
    changed.actId = kMohan;
    changed.enteredAmount = 400;
    // The header's credit of 400 and this credit line of 50 balance the debit of 450.
    changed.lines = {dcLine(kStateBank, "1", 450, "7", QDate(2024, 6, 9)), dcLine(kInterest, "2", 50)};
    statuses.clear();
    QCOMPARE(int(dcSave(f, changed, shown->mark, settle).outcome), int(Vouchers::Outcome::Saved));
    // Only Mohan's new settlement is asked about; Ravi's is dropped without a question.
    QCOMPARE(statuses, QList<int>{int(BillWise::Status::New)});
    QCOMPARE(TestData::rowsText(f.year, kDcFile1Sql), QString("67|R|1|4|111|2|400.00||2024-06-12"));
    QCOMPARE(TestData::rowsText(f.year, kDcFile2Sql),
             QString("3|102|1|450.00|7|2024-06-09|0;12|120|2|50.00||2024-06-12|0"));
    QCOMPARE(TestData::rowsText(f.year, kDcAdjustedSql), QString("3|111|2|400.00"));

    // Loaded again so that the removal gets the mark of the voucher as last saved.
    shown = Vouchers::load(f.year, 1);
    QVERIFY(Vouchers::remove(f.connections(), context(), Vouchers::receiptDebitCredit(), shown->mark).ok());
    QCOMPARE(TestData::rowsText(f.year, "select (select count(*) from File1), (select count(*) from File2), "
                                        "(select count(*) from AgA2)"),
             QString("0|0|0"));
}

// The received amount, not the difference of the totals (which is 0 for every voucher saved).
void TstReceiptDebitCredit::receivedAmountIntoTheBill()
{
    TestDb t;
    const Files f = make(t);
    TestData::Year(f.year).document(TestData::Doc(7, "S", 9).id(40).party(kRavi));
    QCOMPARE(int(dcSave(f, dcVoucher(kCashBox, "1", 300, {dcLine(kInterest, "2", 300)})).outcome),
             int(Vouchers::Outcome::Saved));
    // Ties sales bill 40 to voucher 1, which the save above has just created. The link comes after
    // that save, so the amount checked below is the one the edit writes.
    TestData::Year(f.year).row("MdlsDefM", "MdlDefMId", 5,
                               {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", 1}});
    std::optional<Vouchers::Loaded> shown = Vouchers::load(f.year, 1);
    Vouchers::Voucher edited = shown->voucher;
    edited.enteredAmount = 275.25;
    // Header and line change together; changing one alone would be refused as unbalanced.
    edited.lines[0].amount = 275.25;
    QCOMPARE(int(dcSave(f, edited, shown->mark).outcome), int(Vouchers::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, "select printf('%.2f', AmtRct) from SP where SPId = 40"),
             QString("275.25"));
}

ZENTAVO_TEST_MAIN(TstReceiptDebitCredit)
#include "tst_receiptdebitcredit.moc"
