// Restaurant bills without a window: the footer figures, the checks before a save, the rows a
// save writes (bill, stock journal, accounts voucher, links) and what a re-save keeps, the KOT
// bill's marks on tickets and occupation, the delete that gives them back, the look-ups that refuse
// Special products and earlier years' accounts, and saves that another PC's lock, its delete of a
// product or account the bill names, or a failing statement stop with nothing written.
#include "KotStore.h"
#include "OtherPcSave.h"
#include "RestBillStore.h"
#include "RestaurantFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/DbError.h"

#include <limits>

using RestBillStore::Bill;
using RestBillStore::BillType;
using RestBillStore::Footer;
using RestBillStore::Typed;

// Test columns hold their values as QVariant, so each type handed to addColumn and read back with
// QFETCH is declared to Qt's meta-type system. The macro has to stand outside any namespace, which
// is why these lines come before the anonymous one.
Q_DECLARE_METATYPE(RestBillStore::Footer)
Q_DECLARE_METATYPE(RestBillStore::Typed)
Q_DECLARE_METATYPE(RestBillStore::Bill)

namespace {

// The same day and time as grossBill and ctx use, so the date and time columns can be compared as
// fixed text (2023-06-10, 21:05) whatever the clock of the test machine says.
const QDateTime kBillNow(QDate(2023, 6, 10), QTime(21, 5));
constexpr qint64 kParty = 100;     // "Patel Caterers", Sundry Debtors (group 4), code "P1"
constexpr qint64 kOldParty = 101;  // created in the earlier year
constexpr qint64 kSalesman = 102;  // group Salesmen (EMPY)
constexpr qint64 kBankParty = 103; // a bank: not a party
constexpr qint64 kCustomer = 104;  // "Sharma Kirana", of group 40 of type Customer

// The restaurant's books with the accounts and cards a bill can name. Each test function makes its
// own, and so does each data row, so keys start at 1 again and a test can expect exact ids in the
// rows it reads back.
struct BillFixture : RestaurantFixture
{
    // NewId 1 and OldId 2 match companyId and yearId of ctx(). Only kOldParty has OldId 1, which
    // is what the look-up tests use to tell an earlier year's account from one of this year.
    BillFixture()
    {
        tables();
        menu();
        // The groups differ on purpose: 4, 23 and 40 are accepted as party groups by the look-ups,
        // group 3 is not. Group 40 is added before the account that belongs to it.
        TestData::Masters(m)
            .account(kParty, "Patel Caterers", 4, {{"ActUsrCode1", "P1"}, {"NewId", 1}, {"OldId", 2}})
            .account(kOldParty, "Old Mess", 4, {{"ActUsrCode1", "P0"}, {"NewId", 1}, {"OldId", 1}})
            .account(kSalesman, "Ravi", 23, {{"ActUsrCode1", "S1"}, {"NewId", 1}, {"OldId", 2}})
            .account(kBankParty, "State Bank", 3, {{"ActUsrCode1", "B1"}, {"NewId", 1}, {"OldId", 2}})
            .group(40, "Local Debtors", "CUST")
            .account(kCustomer, "Sharma Kirana", 40, {{"ActUsrCode1", "C1"}, {"NewId", 1}, {"OldId", 2}});
        // CrdType separates the two kinds of card: '1' is found for a credit card bill and '2' for
        // a debit card bill, so one name can't be used with the other pay mode.
        db::exec(
            m,
            "insert into CrdMst (CrdId, CrdName, CrdType) values (1, 'Visa', '1'), (2, 'Rupay Debit', '2')");
    }
    // The year file takes the bill and its postings, the masters file gives products and accounts.
    // The third connection is a default QSqlDatabase, which is not valid; the saves and deletes
    // here work without it.
    Entry::Connections cn() const { return {year, m, QSqlDatabase()}; }
    // The ids come back in the rows a save writes: companyId as NewId 1 and yearId as OldId 2.
    // engnDat is the name of the year file and is stored in both link rows of MdlsDefM.
    static Entry::Context ctx()
    {
        Entry::Context c;
        c.companyId = 1;
        c.yearId = 2;
        c.engnDat = QStringLiteral("T1_2.sdb");
        c.today = QDate(2023, 6, 10);
        c.yearFrom = QDate(2023, 4, 1);
        c.yearTo = QDate(2024, 3, 31);
        return c;
    }
    // Turns a whole result into one text to compare: cells joined by '|', rows by a line break, so
    // two rows of two cells read "1|2\n3|4". A NULL and an empty text both give an empty cell, and
    // no rows give an empty string. A query that can return several rows needs an "order by" or
    // the text may vary.
    QString row(const QString& sql, const db::Params& params = {})
    {
        QSqlQuery q = db::exec(year, sql, params);
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
};

// A bill of 1000.00 gross (Dosa 10 x 60, Idli 10 x 40), 10 % discount, 5 % tax: net 950.00.
Bill grossBill(BillType type, const QString& pay = QStringLiteral("Credit"), qint64 party = kParty)
{
    // No bill id is set, so a save takes the result as a new bill. Saving the same value twice
    // therefore makes two bills, which takenNumberMovesToTheNext relies on.
    Bill b;
    b.type = type;
    b.billNo = 1;
    b.date = QDate(2023, 6, 10);
    b.time = QStringLiteral("21:05");
    b.persons = 3;
    b.payText = pay;
    // The mode is worked out from the text so that the two agree. A test that changes the pay mode
    // later has to set both payText and payMode.
    b.payMode = RestBillStore::payModeOf(pay);
    b.partyId = party;
    b.cardExpiry = QDate(2023, 6, 10);
    // Product id, code, name, quantity, rate, amount. The amounts are written out and not
    // multiplied here, so a test that changes a quantity or rate leaves the amount as it was.
    b.lines = {{1, "DS", "Dosa", 10, 60, 600}, {2, "ID", "Idli", 10, 40, 400}};
    // Only the two rates go in; the rest is computed. The tax is taken on the gross and not on
    // what is left after the discount: 5 % of 1000 is 50, where 5 % of 900 would be 45, so net is
    // 1000 - 100 + 50 = 950.
    b.footer = RestBillStore::totals({600, 400}, Footer{0, 10, 0, 5, 0, 0}, Typed::None);
    return b;
}

} // namespace

// A slot named with _data feeds the slot of the same name, which then runs once for each row. The
// tests share no state but the busy timeout, which the lock test puts back itself.
class TstRestBillStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void totals_data();
    void totals();
    void checksBeforeSaving_data();
    void checksBeforeSaving();
    void parcelBillWritesItsRows();
    void resaveKeepsIdsAndRewritesLines();
    void takenNumberMovesToTheNext();
    void kotBillOfATablesTickets();
    void kotBillMarksTicketsOnItsFirstSaveOnly();
    void deletingAKotBillReopensItsTickets();
    void deletingAParcelBillRemovesItsPostings();
    void lookUps_data();
    void lookUps();
    void cards_data();
    void cards();
    void lockDuringTheSaveWritesNothing();
    void masterDeletedWhileOpen_data();
    void masterDeletedWhileOpen();
    void failingStatementRollsBack();
    void badInputRefused_data();
    void badInputRefused();
};

// The figures of a Footer stand in this order: gross, discount rate, discount value, tax rate, tax
// value, net. Gross and net of the input are always replaced by the result; Typed says which of
// the other figures the operator has just entered and so which one leads.
void TstRestBillStore::totals_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<Footer>("typedIn");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Footer>("expected");
    QTest::newRow("rates on the gross") << QList<double>{600, 400} << Footer{0, 10, 0, 5, 0, 0} << Typed::None
                                        << Footer{1000, 10, 100, 5, 50, 950};
    // The value typed leads and its rate follows: 250 of 1000 is 25 %. The tax does not move
    // because it depends on the gross alone, so net is 1000 - 250 + 50 = 800.
    QTest::newRow("discount value sets its rate")
        << QList<double>{600, 400} << Footer{1000, 10, 250, 5, 50, 950} << Typed::DiscVal
        << Footer{1000, 25, 250, 5, 50, 800};
    // 12.5 of 1000 is 1.25 %. The discount keeps both its figures, and net is 1000 - 100 + 12.5 =
    // 912.5.
    QTest::newRow("tax value sets its rate, discount stays")
        << QList<double>{600, 400} << Footer{1000, 10, 100, 5, 12.5, 950} << Typed::TaxVal
        << Footer{1000, 10, 100, 1.25, 12.5, 912.5};
    // The old value of 100 is still in the input and has to give way to the rate: 12.5 % of 1000
    // is 125, and net is 1000 - 125 + 50 = 925.
    QTest::newRow("discount rate typed") << QList<double>{600, 400} << Footer{1000, 12.5, 100, 5, 50, 950}
                                         << Typed::DiscRate << Footer{1000, 12.5, 125, 5, 50, 925};
    // With Typed::None the rates lead, even when they first came from typed values: 25 % of 1500
    // is 375 and 1.25 % is 18.75, so net is 1500 - 375 + 18.75 = 1143.75.
    QTest::newRow("a new line recomputes both values from the rates")
        << QList<double>{600, 400, 500} << Footer{1000, 25, 250, 1.25, 12.5, 762.5} << Typed::None
        << Footer{1500, 25, 375, 1.25, 18.75, 1143.75};
    // With no lines the gross is 0 and a rate can't be had by dividing by it. The rate stays 0,
    // the value of 30 is kept and net becomes -30; validate is what refuses such a bill.
    QTest::newRow("value typed on a zero gross keeps the rate")
        << QList<double>{} << Footer{0, 0, 30, 0, 0, 0} << Typed::DiscVal << Footer{0, 0, 30, 0, 0, -30};
    QTest::newRow("half paisa rounds away from zero") << QList<double>{10.05} << Footer{0, 0, 0, 5, 0, 0}
                                                      << Typed::None << Footer{10.05, 0, 0, 5, 0.5, 10.55};
    // True half paise (0.505, 0.125) go away from zero, where half-to-even or cutting would not.
    QTest::newRow("tax of a true half paisa") << QList<double>{10.10} << Footer{0, 0, 0, 5, 0, 0}
                                              << Typed::None << Footer{10.1, 0, 0, 5, 0.51, 10.61};
    // 10 % of 1.25 is 0.125, kept as 0.13. Net is made from the rounded value, 1.25 - 0.13 = 1.12;
    // rounding only at the end would turn 1.125 into 1.13.
    QTest::newRow("discount of a true half paisa") << QList<double>{1.25} << Footer{0, 10, 0, 0, 0, 0}
                                                   << Typed::None << Footer{1.25, 10, 0.13, 0, 0, 1.12};
    // 10 of 300 is 3.333... %, kept as 3.33. The typed value must not be computed again from that
    // rate, since 3.33 % of 300 is 9.99 and not 10.
    QTest::newRow("tax rate from a value, two decimals") << QList<double>{300} << Footer{300, 0, 0, 0, 10, 0}
                                                         << Typed::TaxVal << Footer{300, 0, 0, 3.33, 10, 310};
}

void TstRestBillStore::totals()
{
    QFETCH(QList<double>, amounts);
    QFETCH(Footer, typedIn);
    QFETCH(Typed, typed);
    QFETCH(Footer, expected);
    const Footer f = RestBillStore::totals(amounts, typedIn, typed);
    // Doubles are compared here with Qt's small tolerance, so the binary form of 0.51 or 1.12 does
    // no harm. The first figure that differs ends the row, and the ones after it are not checked.
    QCOMPARE(f.gross, expected.gross);
    QCOMPARE(f.discRate, expected.discRate);
    QCOMPARE(f.discVal, expected.discVal);
    QCOMPARE(f.taxRate, expected.taxRate);
    QCOMPARE(f.taxVal, expected.taxVal);
    QCOMPARE(f.net, expected.net);
}

void TstRestBillStore::checksBeforeSaving_data()
{
    QTest::addColumn<Bill>("bill");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Starts from a bill that passes and lets the caller spoil it, so that the message a row
    // expects comes from the one thing changed. The copy is returned, so rows don't affect each
    // other.
    auto with = [](BillType type, const QString& pay, qint64 party, auto change) {
        Bill b = grossBill(type, pay, party);
        change(b);
        return b;
    };
    auto same = [](Bill&) {};
    // An empty message and focus mean the bill is accepted. Cash needs a party on neither kind:
    // here it is account 1, in the next row none at all.
    QTest::newRow("KOT cash") << with(BillType::Kot, "Cash", 1, same) << QString() << QString();
    QTest::newRow("parcel cash without party")
        << with(BillType::Parcel, "Cash", 0, same) << QString() << QString();
    QTest::newRow("KOT credit without party") << with(BillType::Kot, "Credit", 0, same) << "Enter Party Name"
                                              << "cmbPartyName";
    // The bill lacks both the party and the card, so the row fixes the order of the checks: a KOT
    // bill asks for the party first, a parcel bill for the card first.
    QTest::newRow("KOT credit card without party, before the card")
        << with(BillType::Kot, "Credit Card", 0, same) << "Enter Party Name"
        << "cmbPartyName";
    QTest::newRow("KOT debit card without party")
        << with(BillType::Kot, "Debit Card", 0, same) << "Enter Party Name"
        << "cmbPartyName";
    QTest::newRow("parcel credit card: the card before the party")
        << with(BillType::Parcel, "Credit Card", 0, same) << "Enter Card Name"
        << "cmbCrdName";
    // The party and the card name are given and only the number is empty. The focus still goes to
    // the card name box.
    QTest::newRow("card number missing")
        << with(BillType::Party, "Credit Card", kParty, [](Bill& b) { b.cardName = "Visa"; })
        << "Enter Card No"
        << "cmbCrdName";
    // The card expired one day before the bill's date of 10 June 2023. The number is filled in
    // because a missing one would be refused first.
    QTest::newRow("KOT expired card") << with(BillType::Kot, "Debit Card", kParty,
                                              [](Bill& b) {
                                                  b.cardName = "Rupay Debit";
                                                  b.cardNo = "4111";
                                                  b.cardExpiry = QDate(2023, 6, 9);
                                              })
                                      << "Card is expired"
                                      << "dtpExpDate";
    // The text differs from the KOT bill's by its full stop. The messages are compared letter for
    // letter, so the two must not be merged into one.
    QTest::newRow("parcel expired card") << with(BillType::Parcel, "Credit Card", kParty,
                                                 [](Bill& b) {
                                                     b.cardName = "Visa";
                                                     b.cardNo = "4111";
                                                     b.cardExpiry = QDate(2023, 5, 31);
                                                 })
                                         << "Card is expired."
                                         << "dtpExpDate";
    QTest::newRow("no line") << with(BillType::Parcel, "Cash", 0, [](Bill& b) { b.lines.clear(); })
                             << "There should be at least one product!"
                             << "Fg";
    // Only the second line is spoiled, and the footer still says 950.00, so the check has to look
    // at each line and not at the total.
    QTest::newRow("a zero amount") << with(BillType::Kot, "Cash", 1, [](Bill& b) { b.lines[1].amount = 0; })
                                   << "Amount should not be zero."
                                   << "Fg";
    QTest::newRow("no pay mode") << with(BillType::Kot, " ", 1, same) << "Payment Mode is not acceptable"
                                 << "cmbPayMode";
    // One paisa below zero is already refused. No box gets the focus, as the net is a computed
    // figure. The wording for a KOT bill and for a party bill differs, hence the separate row
    // below.
    QTest::newRow("KOT net below zero")
        << with(BillType::Kot, "Cash", 1, [](Bill& b) { b.footer.net = -0.01; })
        << "Net Amount can not less than Zero" << QString();
    QTest::newRow("party bill net below zero")
        << with(BillType::Party, "Cash", 0, [](Bill& b) { b.footer.net = -1; })
        << "Net Amount can not be less than Zero" << QString();
    // The net is still 950 here, so it is the gross itself that is checked and not a result of it.
    QTest::newRow("gross zero") << with(BillType::Party, "Cash", 0, [](Bill& b) { b.footer.gross = 0; })
                                << "Gross should be greater than Zero" << QString();
}

void TstRestBillStore::checksBeforeSaving()
{
    QFETCH(Bill, bill);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const Documents::Refusal r = RestBillStore::validate(bill);
    QCOMPARE(r.text, message);
    QCOMPARE(r.focus, focus);
    // A refusal counts as true when there is something to refuse; an accepted bill has no title to
    // compare.
    if (r)
        QCOMPARE(r.title, QString("Validation Message"));
}

// Follows one credit bill through all it writes: the bill and its lines in HotBill1 and HotBill2,
// the stock journal in SF1 and SF2, the voucher in File1 and File2, and the links in MdlsDefM.
// Prefix P and number 7 differ from the ids, so a column filled from the wrong figure shows up.
void TstRestBillStore::parcelBillWritesItsRows()
{
    BillFixture f;
    Bill b = grossBill(BillType::Parcel);
    b.prefix = "P";
    b.billNo = 7;
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY2(r.saved, qPrintable(r.refusal.text));
    QCOMPARE(r.bill1Id, 1);
    QCOMPARE(r.billNo, 7);
    // The brackets make the single space in HotBill1Ext1 visible; a KOT bill has 0 there. A parcel
    // bill has table 0, PayMode 2 is Credit, and the card's expiry date is written although no
    // card is used.
    QCOMPARE(
        f.row(
            "select Bill1Id, NewId, OldId, BillType, BillPrefix, BillNo, '[' || HotBill1Ext1 || ']', "
            "BillDate, "
            "BillTime, Persons, DiscRate, DiscVal, TaxRate, TaxVal, TblId1, NetAmt, PartyId, ActId, PayMode, "
            "CrCrdId, CrCrdNo, crCrdExp from HotBill1"),
        QString("1|1|2|2|P|7|[ ]|2023-06-10|21:05|3|10|100|5|50|0|950|100|0|2|0||2023-06-10"));
    // The bill's lines carry the product's unit 1, while the stock journal's lines below carry
    // unit 0 and a running SrNo instead.
    QCOMPARE(f.row("select Bill2Id, Bill1Id, PrdId, Qty, Rate, UnitId from HotBill2 order by Bill2Id"),
             QString("1|1|1|10|60|1\n2|1|2|10|40|1"));
    QCOMPARE(f.row("select SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId from SF1"),
             QString("1|P|7|1|2|105|2023-06-10|100"));
    QCOMPARE(f.row("select SF1Id, SrNo, PrdId, Qty, UnitId, Rate from SF2 order by SF2Id"),
             QString("1|1|1|10|0|60\n1|2|2|10|0|40"));
    // The party's side of the voucher: account 100 of group 4 is debited (ActEffect 1) with the
    // net of 950, not with the gross.
    QCOMPARE(f.row("select File1Id, DocPref, DocNo, SttsId, SManId, DocDate, DocTime, DocId, GrpId, ActId, "
                   "ActEffect, "
                   "DocAmt, DocRmk, ChqNo, ChqDate, DrawnBank, LnId, LinkId from File1"),
             QString("1|P|7|1|0|2023-06-10|21:05|105|4|100|1|950|||2023-06-10|0|0|0"));
    // The other side credits account 2 of group 6 (ActEffect 2) with the same 950. Discount and
    // tax get no row of their own.
    QCOMPARE(f.row("select File1Id, GrpId, ActId, ActEffect, Amt, ChqNo, ChqDate, DrawnBank from File2"),
             QString("1|6|2|2|950||2023-06-10|0"));
    // Two links lead from the bill to what it posted: EngnId 1 to the accounts voucher in File1
    // and EngnId 2 to the stock journal in SF1. The delete has to clear these rows along with the
    // postings.
    QCOMPARE(
        f.row("select MdlId, MdlEntType, MdlFrDate, MdlFrTrnId, MdlToTrnId, EngnId, EngnDat, EngnEntType, "
              "EngnFrTrnId, EngnToTrnId from MdlsDefM order by EngnId"),
        QString("4|1|2023-06-10|1|1|1|T1_2.sdb|1|1|1\n4|1|2023-06-10|1|1|2|T1_2.sdb|1|1|1"));
    // Debits equal credits; no bill-wise item is kept for a restaurant bill.
    QCOMPARE(f.row("select (select sum(DocAmt) from File1 where ActEffect = '1') - (select sum(Amt) from "
                   "File2 where "
                   "ActEffect = '2')"),
             QString("0"));
    QCOMPARE(f.count(f.year, "AgA1"), 0);
}

void TstRestBillStore::resaveKeepsIdsAndRewritesLines()
{
    BillFixture f;
    // A saved bill of another PC first, so that the keys of this one are not all 1.
    QVERIFY(RestBillStore::save(f.cn(), f.ctx(), grossBill(BillType::Party)).saved);
    const auto first = RestBillStore::save(f.cn(), f.ctx(), grossBill(BillType::Parcel));
    QVERIFY(first.saved);
    // The window's way to change a bill: load it, alter it, save it. What load returns carries the
    // bill's id and what the save needs to notice a change made in between, so a bill built by
    // hand can't take its place.
    std::optional<Bill> loaded = RestBillStore::load(f.year, f.m, first.bill1Id);
    QVERIFY(loaded);
    QCOMPARE(loaded->lines.size(), 2);
    QCOMPARE(loaded->lines[1].name, QString("Idli"));
    QCOMPARE(loaded->footer.gross, 1000.0);
    Bill b = *loaded;
    b.payText = "Cash";
    b.payMode = RestBillStore::Cash;
    b.lines = {{2, "ID", "Idli", 5, 40, 200}};
    // The loaded rates are used on the new gross: 10 % of 200 is 20 and 5 % is 10, so net is 200 -
    // 20 + 10 = 190.
    b.footer = RestBillStore::totals({200}, b.footer, Typed::None);
    const auto again = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY2(again.saved, qPrintable(again.refusal.text));
    QCOMPARE(again.bill1Id, first.bill1Id);
    // The first bill must be untouched by the re-save of the second. The brackets also show that a
    // party bill has an empty text in HotBill1Ext1 where a parcel bill has a space.
    QCOMPARE(
        f.row("select Bill1Id, BillType, BillNo, '[' || HotBill1Ext1 || ']', NetAmt, PartyId, PayMode from "
              "HotBill1 order by Bill1Id"),
        QString("1|3|1|[]|950|100|2\n2|2|1|[ ]|190|100|1"));
    // The two old lines are gone and the one new line is in; a re-save that only added or updated
    // would leave the Dosa line behind.
    QCOMPARE(f.row("select Bill1Id, PrdId, Qty from HotBill2 where Bill1Id = 2"), QString("2|2|5"));
    // The cash bill is the cash account's; the stock journal still names the party box's account.
    QCOMPARE(f.row("select File1Id, GrpId, ActId, DocAmt from File1 order by File1Id"),
             QString("1|4|100|950\n2|2|1|190"));
    QCOMPARE(f.row("select File2Id, File1Id, ActId, Amt from File2 order by File2Id"),
             QString("1|1|2|950\n2|2|2|190"));
    QCOMPARE(f.row("select SF1Id, PartyId from SF1 order by SF1Id"), QString("1|100\n2|100"));
    QCOMPARE(f.row("select SF1Id, PrdId, Qty from SF2 where SF1Id = 2"), QString("2|2|5"));
    // Each bill's accounts link comes before its stock link.
    QCOMPARE(f.row("select MdlDefMId, MdlFrTrnId, EngnId, EngnFrTrnId from MdlsDefM order by MdlDefMId"),
             QString("1|1|1|1\n2|1|2|1\n3|2|1|2\n4|2|2|2"));
    // A second re-save of what the window loaded first is another PC's change meanwhile.
    const auto stale = RestBillStore::save(f.cn(), f.ctx(), *loaded);
    // The loaded copy is from before the re-save above, so its save would overwrite the newer
    // bill. It is refused and the cash bill stays as it is.
    QVERIFY(!stale.saved);
    QCOMPARE(stale.refusal.text, QString(db::kCollisionMessage) + " ");
}

void TstRestBillStore::takenNumberMovesToTheNext()
{
    BillFixture f;
    Bill b = grossBill(BillType::Party);
    b.billNo = 4;
    QVERIFY(RestBillStore::save(f.cn(), f.ctx(), b).saved);
    // The next number is one above the highest in use, counted separately for each bill type and
    // prefix: 5 for party bills, but 1 for parcel bills and 1 for a prefix not used yet.
    QCOMPARE(RestBillStore::nextBillNo(f.year, BillType::Party, 1, 2, ""), 5);
    QCOMPARE(RestBillStore::nextBillNo(f.year, BillType::Parcel, 1, 2, ""), 1);
    QCOMPARE(RestBillStore::nextBillNo(f.year, BillType::Party, 1, 2, " x "), 1);
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b); // another station typed 4 too
    QVERIFY(r.saved);
    // The move from 4 to 5 is no refusal. A caller learns of it only from billNo in the result, so
    // it has to show that number and not the one typed.
    QVERIFY(r.refusal.ok());
    QCOMPARE(r.billNo, 5);
    QCOMPARE(f.row("select BillNo from HotBill1 order by Bill1Id"), QString("4\n5"));
    // Returns the key of the bill, here the second row, and 0 when the type has no bill of that
    // number.
    QCOMPARE(RestBillStore::findBill(f.year, BillType::Party, 1, 2, "", 5), 2);
    QCOMPARE(RestBillStore::findBill(f.year, BillType::Kot, 1, 2, "", 5), 0);
}

void TstRestBillStore::kotBillOfATablesTickets()
{
    BillFixture f;
    // A table without open tickets gives no bill at all, not an empty one, so callers have to test
    // the result before using it.
    QVERIFY(!RestBillStore::fromTickets(f.year, f.m, f.tbl(3)));
    KotStore::Ticket t =
        f.ticket(1, f.tbl(3), {{1, 2, 60}, {2, 3, 40}, {1, 1, 60}}, {f.tbl(5), 0, 0, 0}, 4, 2);
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    t.kotNo = 2;
    // The second ticket differs in persons and in the rate of Dosa (65, not 60) to show which
    // ticket's figures the bill takes.
    t.persons = 6;
    t.lines = {{3, 1, 250}, {1, 2, 65}};
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    // Chosen by its joined table, the bill is the main table's with every ticket's lines merged.
    const auto b = RestBillStore::fromTickets(f.year, f.m, f.tbl(5));
    QVERIFY(b);
    // The main table comes first and the joined one after it, although table 5 was asked for. The
    // unused places are 0.
    QCOMPARE(b->tables, (std::array<qint64, 5>{103, 105, 0, 0, 0}));
    // Persons come from the first ticket: 4, and neither the 6 of the second nor the sum of 10.
    QCOMPARE(b->persons, 4);
    QCOMPARE(b->captainId, 2);
    QStringList lines;
    for (const RestBillStore::Line& l : b->lines)
        lines << QString("%1 %2 %3 %4 %5").arg(l.code, l.name).arg(l.qty).arg(l.rate).arg(l.amount);
    // Dosa is 2 + 1 from the first ticket and 2 from the second, so 5 in one line. It keeps the
    // first rate, and the amount is computed anew as 5 x 60 = 300; adding up the tickets' own
    // amounts would give 310.
    QCOMPARE(lines, (QStringList{"DS Dosa 5 60 300", "ID Idli 3 40 120", "SP Chef Special 1 250 250"}));
}

void TstRestBillStore::kotBillMarksTicketsOnItsFirstSaveOnly()
{
    BillFixture f;
    KotStore::Ticket t = f.ticket(1, f.tbl(3), {{1, 10, 60}, {2, 10, 40}}, {f.tbl(5), 0, 0, 0}, 3, 2);
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    Bill b = grossBill(BillType::Kot, "Cash", 1);
    b.tables = {f.tbl(3), f.tbl(5), 0, 0, 0};
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY2(r.saved, qPrintable(r.refusal.text));
    // Bill1Id on the ticket now names the bill, which takes the ticket out of the open ones. The
    // occupation row of the table goes in the same save, as the next line checks.
    QCOMPARE(f.row("select Bill1Id, Bill2Id from KOT1"), QString("1|-1"));
    QCOMPARE(f.count(f.year, "TblTrn"), 0);
    QCOMPARE(f.row("select BillType, '[' || HotBill1Ext1 || ']', TblId1, TblId2, PartyId from HotBill1"),
             QString("1|[0]|103|105|1"));
    // The table is engaged again and paid for; a re-save of the bill leaves the new guests alone.
    t.kotNo = 2;
    // The new guests sit at table 3 alone, so their occupation differs from the one the bill was
    // made from.
    t.joined = {};
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    db::exec(f.year, "update HotBill1 set HotBill1Ext1 = '1'");
    std::optional<Bill> loaded = RestBillStore::load(f.year, f.m, r.bill1Id);
    QVERIFY(loaded);
    loaded->prefix = "X"; // a re-save keeps the stored prefix and number
    loaded->billNo = 9;
    QVERIFY(RestBillStore::save(f.cn(), f.ctx(), *loaded).saved);
    // The second ticket keeps Bill1Id 0. Were the tickets marked again on a re-save, the new
    // guests' ticket would be swallowed by a bill that is already paid.
    QCOMPARE(f.row("select KotNo, Bill1Id, Bill2Id from KOT1 order by Kot1Id"), QString("1|1|-1\n2|0|-1"));
    QCOMPARE(f.row("select TblId1, Bill1Id, Bill2Id from TblTrn"), QString("103|0|-1"));
    // Of the loaded changes neither prefix X nor number 9 is stored, the '1' set above is not put
    // back to 0, and the joined table stays on the bill.
    QCOMPARE(f.row("select BillPrefix, BillNo, BillType, HotBill1Ext1, TblId2 from HotBill1"),
             QString("|1|1|1|105"));
}

void TstRestBillStore::deletingAKotBillReopensItsTickets()
{
    BillFixture f;
    KotStore::Ticket t = f.ticket(1, f.tbl(3), {{1, 10, 60}, {3, 1, 250}}, {f.tbl(5), 0, 0, 0}, 3, 2);
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    // A second ticket of the same table goes on the same bill, so the delete has more than one
    // ticket to give back.
    t.kotNo = 2;
    t.lines = {{2, 10, 40}};
    QVERIFY(KotStore::save(f.year, f.m, t, 1, 2, kBillNow).refusal.ok());
    Bill b = grossBill(BillType::Kot, "Cash", 1);
    b.tables = {f.tbl(3), f.tbl(5), 0, 0, 0};
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY(r.saved);
    std::optional<Bill> loaded = RestBillStore::load(f.year, f.m, r.bill1Id);
    QVERIFY(loaded);
    QVERIFY(RestBillStore::remove(f.cn(), f.ctx(), *loaded, kBillNow).ok());
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
    // Both tickets have Bill1Id 0 again and so count as open. Bill2Id differs: the first ticket
    // gets 0, the second keeps its -1.
    QCOMPARE(f.row("select KotNo, Bill1Id, Bill2Id from KOT1 order by Kot1Id"), QString("1|0|0\n2|0|-1"));
    // Two tickets give one occupation row, not two. Its tables, persons and captain are those of
    // the tickets, so the table stands as it did before the bill.
    QCOMPARE(
        f.row("select TblId1, TblId2, TblId3, tbldate1, TblTime1, Persons, CaptainId, Bill1Id, Bill2Id from "
              "TblTrn"),
        QString("103|105|0|2023-06-10|21:05|3|2|0|0"));
}

void TstRestBillStore::deletingAParcelBillRemovesItsPostings()
{
    BillFixture f;
    // Two bills with the same lines and amounts: a delete that matched on anything but the bill's
    // own keys would take rows of the kept one too.
    const auto kept = RestBillStore::save(f.cn(), f.ctx(), grossBill(BillType::Party));
    const auto gone = RestBillStore::save(f.cn(), f.ctx(), grossBill(BillType::Parcel));
    QVERIFY(kept.saved && gone.saved);
    const std::optional<Bill> loaded = RestBillStore::load(f.year, f.m, gone.bill1Id);
    QVERIFY(RestBillStore::remove(f.cn(), f.ctx(), *loaded, kBillNow).ok());
    QCOMPARE(f.row("select Bill1Id from HotBill1"), QString("1"));
    QCOMPARE(f.row("select distinct Bill1Id from HotBill2"), QString("1"));
    QCOMPARE(f.row("select SF1Id from SF1"), QString("1"));
    QCOMPARE(f.row("select distinct SF1Id from SF2"), QString("1"));
    QCOMPARE(f.row("select File1Id from File1"), QString("1"));
    QCOMPARE(f.row("select File1Id from File2"), QString("1"));
    // One row for each of the kept bill's two links; both belong to bill 1.
    QCOMPARE(f.row("select MdlFrTrnId from MdlsDefM"), QString("1\n1"));
}

void TstRestBillStore::lookUps_data()
{
    // The type is given as a number and cast in the test: 1 is Kot, 2 Parcel, 3 Party. Product 0
    // means that the code must not be found. Codes and names are typed in mixed case and with
    // blanks around them, which the look-ups have to overlook.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<qint64>("product");
    QTest::addColumn<QString>("partyName");
    QTest::addColumn<int>("found");
    QTest::newRow("KOT: Special refused, earlier-year account taken")
        << 1 << " sp " << qint64(0) << " old mess" << int(RestBillStore::PartyFound::Found);
    QTest::newRow("parcel: Special taken, earlier-year account refused")
        << 2 << "sp" << qint64(3) << "OLD MESS" << int(RestBillStore::PartyFound::Missing);
    QTest::newRow("party: Special refused, earlier-year account refused")
        << 3 << "SP" << qint64(0) << "Old Mess" << int(RestBillStore::PartyFound::Missing);
    QTest::newRow("parcel: general product, this year's party")
        << 2 << "ds" << qint64(1) << "patel caterers " << int(RestBillStore::PartyFound::Found);
    // Parties need not be in the debtors' group: an account of the Salesmen group 23 is accepted
    // too.
    QTest::newRow("KOT: salesman's group is a party group")
        << 1 << "ID" << qint64(2) << "Ravi" << int(RestBillStore::PartyFound::Found);
    QTest::newRow("party: a Customer group's account")
        << 3 << "SP" << qint64(0) << "Sharma Kirana" << int(RestBillStore::PartyFound::Found);
    // The name exists but its group is wrong. This has its own result, apart from Missing, so a
    // caller can tell the two cases apart.
    QTest::newRow("party: a bank is no party")
        << 3 << "XX" << qint64(0) << "State Bank" << int(RestBillStore::PartyFound::WrongGroup);
}

void TstRestBillStore::lookUps()
{
    QFETCH(int, type);
    QFETCH(QString, productCode);
    QFETCH(qint64, product);
    QFETCH(QString, partyName);
    QFETCH(int, found);
    BillFixture f;
    const BillType t = BillType(type);
    // A code that is not found gives no product; value_or turns that into an empty one with id 0,
    // so both outcomes fit one comparison.
    QCOMPARE(RestBillStore::productByCode(f.m, 1, t, productCode).value_or(RestBillStore::Product{}).id,
             product);
    // By name the same rule holds.
    const QString name = product == 3   ? "chef special"
                         : product == 1 ? "DOSA"
                         : product == 2 ? "idli"
                                        : "Nothing";
    QCOMPARE(RestBillStore::productByName(f.m, 1, t, name).value_or(RestBillStore::Product{}).id, product);
    RestBillStore::Party p;
    QCOMPARE(int(RestBillStore::partyByName(f.m, 1, 2, t, partyName, p)), found);
    // Only a party that was found has a code to go on with. Its code in lower case must lead to
    // the same account as the name did.
    if (found == int(RestBillStore::PartyFound::Found)) {
        RestBillStore::Party byCode;
        QCOMPARE(int(RestBillStore::partyByCode(f.m, 1, 2, t, p.code.toLower(), byCode)), found);
        QCOMPARE(byCode.id, p.id);
    }
    // The product list offers what the code finds.
    bool listed = false;
    for (const RestBillStore::Product& x : RestBillStore::products(f.m, 1, t))
        listed = listed || x.id == 3;
    // Product 3, the Chef Special, is listed for parcel bills only. A list that offered it on the
    // other types would offer what the code look-up then refuses.
    QCOMPARE(listed, t == BillType::Parcel);
}

void TstRestBillStore::cards_data()
{
    QTest::addColumn<QString>("pay");
    QTest::addColumn<QString>("card");
    QTest::addColumn<qint64>("cardId");
    QTest::newRow("credit card") << "credit card"
                                 << " visa " << qint64(1);
    QTest::newRow("debit card name on a credit card bill") << "Credit Card"
                                                           << "Rupay Debit" << qint64(0);
    QTest::newRow("debit card") << "DEBIT CARD"
                                << "rupay debit" << qint64(2);
    QTest::newRow("credit card name on a debit card bill") << "Debit Card"
                                                           << "Visa" << qint64(0);
    // Cash is a known pay mode but has no kind of card, so even the name of an existing card gives
    // 0.
    QTest::newRow("cash takes no card") << "Cash"
                                        << "Visa" << qint64(0);
}

void TstRestBillStore::cards()
{
    QFETCH(QString, pay);
    QFETCH(QString, card);
    QFETCH(qint64, cardId);
    BillFixture f;
    const RestBillStore::PayMode mode = RestBillStore::payModeOf(pay);
    QVERIFY(mode != RestBillStore::NoPayMode);
    QCOMPARE(RestBillStore::cardId(f.m, card, RestBillStore::cardTypeOf(mode)), cardId);
    // A text that is none of the known pay modes gives NoPayMode and no default; validate refuses
    // such a bill.
    QCOMPARE(RestBillStore::payModeOf("Cheque"), RestBillStore::NoPayMode);
}

void TstRestBillStore::lockDuringTheSaveWritesNothing()
{
    db::setBusyTimeoutMs(50); // another PC's lock is met at once, not waited out
    BillFixture f;
    // The order counts: the short wait has to be set before the fixture opens its files and the
    // usual one put back before the test can end early, or later tests would run with 50 ms.
    db::setBusyTimeoutMs(2000);
    RestBillStore::SaveResult r;
    {
        // The other PC holds the year file for 400 ms, well beyond the 50 ms wait, so the save
        // meets the lock. The inner block ends before the tables are counted, so that the counts
        // are not locked out themselves.
        OtherPcSave other(f.t.path("T1_2.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        r = RestBillStore::save(f.cn(), f.ctx(), grossBill(BillType::Parcel));
    }
    QVERIFY(!r.saved);
    QCOMPARE(
        r.refusal.text,
        QString("Someone else on network is working on same bill OR same data. Please save this bill after "
                "some time. "));
    QCOMPARE(r.refusal.title, QString("Help message - Save bill after some time"));
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
}

void TstRestBillStore::masterDeletedWhileOpen_data()
{
    QTest::addColumn<QString>("otherPc"); // run on the masters file while the bill is open
    QTest::addColumn<QString>("expected");
    // The message counts lines from 1 and takes the name from the bill, since the product's own
    // row is no longer there to read.
    QTest::newRow("a product") << "delete from PrdMst where PrdId = 2"
                               << "Can't save. Somebody else has deleted the product on line 2 'Idli'. "
                                  "Please choose another and save again.";
    QTest::newRow("the party") << "delete from ActMst where ActId = 100"
                               << "Can't save. Somebody else has deleted the party. Please choose another "
                                  "and save again.";
    // Account 2 is not chosen by the operator; it is the one the save credits in File2. It is
    // checked like the party, but the message calls it just "the account".
    QTest::newRow("the sales account") << "delete from ActMst where ActId = 2"
                                       << "Can't save. Somebody else has deleted the account. Please choose "
                                          "another and save again.";
}

void TstRestBillStore::masterDeletedWhileOpen()
{
    QFETCH(QString, otherPc);
    QFETCH(QString, expected);
    BillFixture f;
    // The bill is complete before the other PC deletes anything, as with a window left open. The
    // save can't rely on the ids it is given and has to look them up again.
    const Bill b = grossBill(BillType::Parcel);
    {
        OtherPcSave other(f.t.path("M1.sdb"), {otherPc}, 0);
    }
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY(!r.saved);
    QCOMPARE(r.refusal.title + "|" + r.refusal.text, "Message|" + expected);
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
}

void TstRestBillStore::failingStatementRollsBack()
{
    BillFixture f;
    // A ticket is saved first so that the failed save has marks and an occupation row to put back,
    // not only new rows to drop.
    QVERIFY(KotStore::save(f.year, f.m, f.ticket(1, f.tbl(3), {{1, 10, 60}}), 1, 2, kBillNow).refusal.ok());
    // The last write of the save (the stock link) fails: the marks, the bill and the vouchers go.
    db::exec(f.year, "create trigger restBillFail before insert on MdlsDefM when new.EngnId = 2 begin "
                     "select raise(abort, 'disk image is malformed'); end");
    Bill b = grossBill(BillType::Kot, "Cash", 1);
    b.tables = {f.tbl(3), 0, 0, 0, 0};
    const auto r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY(!r.saved);
    QVERIFY2(r.refusal.text.startsWith("(Saving): "), qPrintable(r.refusal.text));
    // A failed statement fails again: no advice to save later.
    QCOMPARE(r.refusal.text, QStringLiteral("(Saving): disk image is malformed 1811 SQLite"));
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
    // The ticket is open again and table 3 still occupied. Were these changes made outside the
    // save's transaction, the guests would be left without either an open ticket or a bill.
    QCOMPARE(f.row("select Bill1Id, Bill2Id from KOT1"), QString("0|-1"));
    QCOMPARE(f.count(f.year, "TblTrn"), 1);
    QVERIFY(!db::scalar(f.year, "select 1").isNull()); // no transaction left open: the next read works
}

// Figures and texts no box lets an operator type, handed to the save as a caller might: each is
// refused with a message saying what is wrong, and nothing is written.
void TstRestBillStore::badInputRefused_data()
{
    // field names the figure to spoil and value what to put there; the last two rows use a keyword
    // of their own, and the prefix row ignores value.
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("refusal");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QString tail =
        QStringLiteral(" is outside what this program can keep: amounts, rates and quantities "
                       "may be at most 999999999999.99. Please correct it; nothing was saved.");
    const QString footerNan =
        QStringLiteral("A figure of the footer is not a number. Please correct it; nothing "
                       "was saved.");
    QTest::newRow("footer discount 1e308") << "discVal" << 1e308 << "A figure of the footer (1e+308)" + tail;
    // Any comparison with a NaN is false, so a plain "greater than the limit" test would let it
    // through. It needs a check and a message of its own.
    QTest::newRow("footer discount nan") << "discVal" << nan << footerNan;
    // Infinity is beyond the limit like 1e308 but has no figures to show, so the message says "too
    // large" in place of the number.
    QTest::newRow("footer discount rate inf")
        << "discRate" << inf << "A figure of the footer (too large)" + tail;
    QTest::newRow("footer tax 1e308") << "taxVal" << 1e308 << "A figure of the footer (1e+308)" + tail;
    QTest::newRow("footer tax rate nan") << "taxRate" << nan << footerNan;
    QTest::newRow("gross nan") << "gross" << nan << footerNan;
    QTest::newRow("net inf") << "net" << inf << "A figure of the footer (too large)" + tail;
    QTest::newRow("quantity 1e308") << "qty" << 1e308 << "A figure of line 1 (1e+308)" + tail;
    QTest::newRow("rate nan") << "rate" << nan
                              << "A figure of line 1 is not a number. Please correct it; nothing was saved.";
    // -10 x -60 is 600, the same amount as before, so neither the amount nor the footer gives the
    // line away. The quantity has to be checked by itself.
    QTest::newRow("quantity and rate negative") << "negative" << -10.0 << "Quantity can not be negative.";
    QTest::newRow("prefix of 10,000 characters")
        << "prefix" << 0.0 << "The prefix may be at most 20 characters.";
}

void TstRestBillStore::badInputRefused()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, refusal);
    BillFixture f;
    // The bill is good apart from the one figure set below. The footer is not computed again
    // afterwards, so the bad figure reaches the save just as it was put in.
    Bill b = grossBill(BillType::Parcel);
    Footer& ft = b.footer;
    RestBillStore::Line& l = b.lines[0];
    if (field == "discVal")
        ft.discVal = value;
    else if (field == "discRate")
        ft.discRate = value;
    else if (field == "taxVal")
        ft.taxVal = value;
    else if (field == "taxRate")
        ft.taxRate = value;
    else if (field == "gross")
        ft.gross = value;
    else if (field == "net")
        ft.net = value;
    else if (field == "qty")
        l.qty = value;
    else if (field == "rate")
        l.rate = value;
    else if (field == "negative")
        l.qty = value, l.rate = -60; // the amount stays 600
    else
        b.prefix = QString(10000, u'P');
    const RestBillStore::SaveResult r = RestBillStore::save(f.cn(), f.ctx(), b);
    QVERIFY(!r.saved);
    QCOMPARE(r.refusal.text, refusal);
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(f.year, table), 0);
}

ZENTAVO_TEST_MAIN(TstRestBillStore)
#include "tst_restbillstore.moc"
