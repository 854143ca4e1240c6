// The sales save on a small company: what each kind writes, the accounts voucher of a rounded bill
// to the paisa, the balances and stock it leaves, the commission voucher, the attached return in
// the bill's transaction, a save that meets another PC's lock, and one whose footer account another
// PC deleted.
#include "BillWise.h"
#include "DocumentWriter.h"
#include "LibActBal01.h"
#include "LibRG.h"
#include "OtherPcSave.h"
#include "SalesGrid.h"
#include "SalesKind.h"
#include "SalesOrderSave.h"
#include "SalesSaveFixture.h"
#include "SalesSaveRows.h"
#include "SalesSaveStore.h"
#include "ShortBusyWait.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QTest>

using namespace SalesSaveFixture;

namespace {

// Another PC's save holding the year file's write lock until released.
class SalesOtherPc
{
public:
    // BEGIN IMMEDIATE takes SQLite's write lock straight away, without any row being written, so a
    // save in the test runs into it at once. The connection has its own name, so it is separate
    // from the one the fixture opened on the same file.
    explicit SalesOtherPc(const QString& path)
    {
        m_cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sales-other-pc"));
        m_cn.setDatabaseName(path);
        m_cn.open();
        QSqlQuery(m_cn).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // The rollback gives the lock back. The member is then overwritten with an empty QSqlDatabase
    // because Qt expects no live handle on a connection when removeDatabase is called; the queries
    // are temporaries and are already gone by then.
    ~SalesOtherPc()
    {
        QSqlQuery(m_cn).exec(QStringLiteral("ROLLBACK"));
        m_cn.close();
        m_cn = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sales-other-pc"));
    }

private:
    QSqlDatabase m_cn;
};

// Reads one column of a bill header as text. The column name is pasted into the SQL because an
// identifier can't be bound, so pass only literals; the id is bound.
QString spValue(const QSqlDatabase& year, qint64 spId, const QString& column)
{
    return db::scalar(year, QStringLiteral("select %1 from SP where SPId = ?").arg(column), {spId})
        .toString();
}

} // namespace

// Each slot builds its own TestDb and company files, so the tests share no rows and can run alone
// or in any order. A slot ending in _data fills the table that the slot of the same name runs
// through once per row.
class TstSalesSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundedInvoicePostsToThePaisa();
    void kindsWriteTheirParts_data();
    void kindsWriteTheirParts();
    void cashBillOpensNoSettlement();
    void takenNumberMovesOn();
    void editRewritesAndDropsStaleRounding();
    void commissionVoucher();
    void collisionRollsBackEverythingAndRetrySucceeds();
    void attachedReturnInTheBillsTransaction();
    void editedBillWithoutSavedReturnPostsItAsNew();
    void narrationKeptApartFromQuantityNote();
    void challanPostingRemovedInsideTheSave();
    void documentDeletedByAnotherPc();
    void challansLinkedAndReleased();
    void partyChangedMovesTheBillWiseItem();
    void billBelowItsReceiptsReleasesTheExcess();
    void breakUpCopiedFromTheWindowsWorkRows();
    void stockNotUpdatedKeepsTheLink();
    void returnBeingRemovedIsNotOffered_data();
    void returnBeingRemovedIsNotOffered();
    void postingAccountDeletedWhileOpen_data();
    void postingAccountDeletedWhileOpen();
    void orderDeletedWhileTheBillSaves_data();
    void orderDeletedWhileTheBillSaves();
};

// The bill's sum is 1500.10 gross - 150.00 discount + 54.00 tax + 0.90 rounding = 1405.00 net. The
// test follows these figures through the voucher, the stored header and line, the links, the
// account balances and the stock.
void TstSalesSave::roundedInvoicePostsToThePaisa()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    const SalesSaveStore::Result r = save(f, doc);
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(r.spId, qint64(1));

    const qint64 file1Id = voucherOf(f.year, r.spId);
    QVERIFY(file1Id > 0);
    // Each entry reads footer key, account, side, amount; the goods line has no key. Side 1 is
    // debit and 2 is credit, so the discount stands opposite the gross, the rounding and the tax.
    QCOMPARE(voucherLines(f.year, file1Id), QString("|2|2|1500.10;17|26|2|0.90;6|40|1|150.00;7|41|2|54.00"));
    // The party's own posting sits on the voucher header in File1, not among the File2 lines.
    // Whoever sums a voucher has to take both tables.
    QSqlQuery party =
        db::exec(f.year, "select ActId, ActEffect, DocAmt, DocId from File1 where File1Id = ?", {file1Id});
    QVERIFY(party.next());
    QCOMPARE(party.value(0).toLongLong(), kParty);
    QCOMPARE(party.value(1).toString(), QString("1"));
    QCOMPARE(party.value(2).toDouble(), 1405.00);
    // Debit side: 150.00 of discount from File2 plus the party's 1405.00 from the header, 1555.00
    // together. The sum needs no voucher filter because this is the only voucher in the year file.
    const double dr =
        db::scalar(f.year, "select sum(Amt) from File2 where ActEffect = '1'").toDouble() + 1405.00;
    // Credit side: 1500.10 + 0.90 + 54.00 = 1555.00. Both sums are compared as text with two
    // decimals, which makes the check exact to the paisa whatever the binary fractions add up to.
    const double cr = db::scalar(f.year, "select sum(Amt) from File2 where ActEffect = '2'").toDouble();
    QCOMPARE(QString::number(dr, 'f', 2), QString("1555.00"));
    QCOMPARE(QString::number(cr, 'f', 2), QString("1555.00"));

    // The header and line as stored.
    QCOMPARE(spValue(f.year, r.spId, "Act1Id"), QString("100"));
    QCOMPARE(spValue(f.year, r.spId, "Grp1Id"), QString("4"));
    QCOMPARE(spValue(f.year, r.spId, "STaxVal"), QString("54"));
    QCOMPARE(spValue(f.year, r.spId, "RoundUp"), QString("0.9"));
    // LinkId is 0 because no return is attached; with one it holds the return's id.
    QCOMPARE(spValue(f.year, r.spId, "LinkId"), QString("0"));
    // UpStk is 1 for a bill that moves stock and 2 for one saved with its stock update switched
    // off.
    QCOMPARE(spValue(f.year, r.spId, "UpStk"), QString("1"));
    // SQLite's || writes a real number with its decimal point, hence 10.0. The line gives 10 x
    // 150.01 = 1500.10, the gross of the voucher.
    QCOMPARE(db::scalar(f.year, "select Qty || ' ' || Rate from SPDet where SpId = 1").toString(),
             QString("10.0 150.01"));
    // The accounts link is written first, the stock link after it.
    QCOMPARE(db::scalar(f.year, "select group_concat(EngnId, ',') from (select EngnId from MdlsDefM order "
                                "by MdlDefMId)")
                 .toString(),
             QString("1,2"));

    // The books and the stock show the bill.
    const SalesSave::Context c = context();
    // Balances are signed, debit positive and credit negative: the party and the discount come out
    // above zero, the tax and the rounding below.
    QCOMPARE(LibActBal01::GetAccountBalance(kParty, doc.header.date, "CL", f.year, 1, 2), 1405.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kDiscountAccount, doc.header.date, "CL", f.year, 1, 2), 150.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kTaxAccount, doc.header.date, "CL", f.year, 1, 2), -54.00);
    QCOMPARE(LibActBal01::GetAccountBalance(26, doc.header.date, "CL", f.year, 1, 2), -0.90);
    // The product has no opening stock here, so selling 10 takes it to -10.
    QCOMPARE(LibRG::GetProductStock(c.yearFrom, doc.header.date, kProduct, f.year, "CL", 1, 2), -10.0);
}

// The columns after challanEffect are expected row counts. In each row links equals stockVouchers
// plus accountsVouchers, since a voucher of either engine brings one MdlsDefM row; a new row
// should keep that sum.
void TstSalesSave::kindsWriteTheirParts_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<int>("challanEffect");
    QTest::addColumn<int>("stockVouchers");
    QTest::addColumn<int>("accountsVouchers");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("partyEffect");

    QTest::newRow("invoice") << 7 << false << 0 << 1 << 1 << 2 << "1";
    // Kind 257 appears twice because the cash flag alone decides whether it posts to accounts.
    QTest::newRow("credit lorry receipt: header and lines only") << 257 << false << 0 << 0 << 0 << 0 << "";
    QTest::newRow("cash lorry receipt: accounts") << 257 << true << 0 << 0 << 1 << 1 << "1";
    QTest::newRow("proforma: no stock, accounts or links") << 221 << false << 0 << 0 << 0 << 0 << "";
    // For a challan the stock always moves in these two rows, while the accounts voucher depends
    // on the intChallanEffect setting.
    QTest::newRow("challan, no effect in accounts") << 10 << false << 0 << 1 << 0 << 1 << "";
    QTest::newRow("challan with effect in accounts") << 10 << false << 1 << 1 << 1 << 2 << "1";
    QTest::newRow("sales return credits the party") << 11 << false << 0 << 1 << 1 << 2 << "2";
    QTest::newRow("labour invoice") << 228 << false << 0 << 1 << 1 << 2 << "1";
}

// The same rounded bill is saved under each kind, with only the kind, the cash flag and the
// challan setting changed, so a difference in what is written comes from those three.
void TstSalesSave::kindsWriteTheirParts()
{
    QFETCH(int, docId);
    QFETCH(bool, cash);
    QFETCH(int, challanEffect);
    QFETCH(int, stockVouchers);
    QFETCH(int, accountsVouchers);
    QFETCH(int, links);
    QFETCH(QString, partyEffect);
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    doc.docId = docId;
    doc.header.cash = cash;
    doc.settings.intChallanEffect = challanEffect;
    QCOMPARE(int(save(f, doc).outcome), int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(count(f.year, "SP"), 1);
    QCOMPARE(count(f.year, "SPDet"), 1);
    QCOMPARE(count(f.year, "SF1"), stockVouchers);
    QCOMPARE(count(f.year, "SF2"), stockVouchers);
    QCOMPARE(count(f.year, "File1"), accountsVouchers);
    QCOMPARE(count(f.year, "MdlsDefM"), links);
    // With no voucher max() yields null, which coalesce turns into the empty text that the data
    // rows give for kinds without accounts.
    QCOMPARE(db::scalar(f.year, "select coalesce(max(ActEffect), '') from File1").toString(), partyEffect);
    // The party may stand on either side (a sales return credits it), so File1 is added to the
    // side it names before the two sums are compared.
    if (accountsVouchers > 0) {
        const double dr =
            db::scalar(f.year, "select coalesce(sum(Amt), 0) from File2 where ActEffect = '1'").toDouble() +
            db::scalar(f.year, "select coalesce(sum(DocAmt), 0) from File1 where ActEffect = '1'").toDouble();
        const double cr =
            db::scalar(f.year, "select coalesce(sum(Amt), 0) from File2 where ActEffect = '2'").toDouble() +
            db::scalar(f.year, "select coalesce(sum(DocAmt), 0) from File1 where ActEffect = '2'").toDouble();
        QCOMPARE(QString::number(dr, 'f', 2), QString::number(cr, 'f', 2));
    }
}

// The settlement callback takes the place of the operator's dialog and counts how often it is
// asked. The count must stay at 0 through the cash bill and become 1 with the credit bill.
void TstSalesSave::cashBillOpensNoSettlement()
{
    TestDb t;
    const Files f = make(t);
    int asked = 0;
    // Answers as an operator would who leaves the whole bill on account: the proposal is filled in
    // place, and the outcome tells the save to go on.
    auto settle = [&asked](BillWise::Proposal& p) {
        ++asked;
        BillWise::acceptOnAccount(p);
        return BillWise::Outcome::OnAccount;
    };
    SalesSave::Document cashBill = roundedInvoice();
    cashBill.header.cash = true;
    QCOMPARE(int(SalesSaveStore::save(f.connections(), cashBill, context(), settle).outcome),
             int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(asked, 0);
    // A cash bill posts to account 1 in group 2 instead of the party, so there is no party balance
    // to settle and no AgA1 item.
    QCOMPARE(db::scalar(f.year, "select ActId || '/' || GrpId from File1").toString(), QString("1/2"));
    QCOMPARE(count(f.year, "AgA1"), 0);

    SalesSave::Document credit = roundedInvoice();
    // Number 1 already belongs to the cash bill in this year file; typing 2 keeps the renumbering
    // of taken numbers out of this test.
    credit.header.docNo = 2;
    QCOMPARE(int(SalesSaveStore::save(f.connections(), credit, context(), settle).outcome),
             int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(asked, 1);
    QCOMPARE(db::scalar(f.year, "select DocAmt from AgA1 where ActId = ?", {kParty}).toDouble(), 1405.00);

    // Closing the settlement without saving writes nothing.
    SalesSave::Document cancelled = roundedInvoice();
    cancelled.header.docNo = 3;
    const SalesSaveStore::Result r =
        SalesSaveStore::save(f.connections(), cancelled, context(),
                             [](BillWise::Proposal&) { return BillWise::Outcome::Cancelled; });
    // Cancelled is an outcome of its own, apart from Refused. The two headers still counted are
    // the cash bill and the credit bill.
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Cancelled));
    QCOMPARE(count(f.year, "SP"), 2);
}

// A typed number that is already in use moves on to a free one, and the save returns the number it
// really gave.
void TstSalesSave::takenNumberMovesOn()
{
    TestDb t;
    const Files f = make(t);
    // The row in the way is of kind 207 and its prefix has a leading space, yet the next save must
    // treat number 4 as taken.
    db::exec(f.year,
             "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId) values (7, ' a', 4, 1, 2, 207)");
    SalesSave::Document first = roundedInvoice();
    first.header.docNo = 4;
    // 4 is held by the row inserted above, so the bill becomes 5. The next one, also typed as 4,
    // finds 4 and 5 in use and becomes 6.
    QCOMPARE(save(f, first).docNo, qint64(5));
    SalesSave::Document second = roundedInvoice();
    second.header.docNo = 4;
    QCOMPARE(save(f, second).docNo, qint64(6));
    // The party's bill-wise item of the bill that holds the typed number is not this bill's.
    SalesSave::Document third = roundedInvoice();
    third.header.docNo = 5;
    // Typed as 5, with 5 and 6 in use, it becomes 7. Its bill-wise item must carry 7 as well:
    // filed under the typed 5, it would land on the first bill's item.
    QCOMPARE(save(f, third).docNo, qint64(7));
    QCOMPARE(db::scalar(f.year, "select group_concat(DocNo) from AgA1 where ActId = ?", {kParty}).toString(),
             QString("5,6,7"));
    // 20 is free, so it is kept as typed, even though it leaves a gap after 7.
    SalesSave::Document gap = roundedInvoice();
    gap.header.docNo = 20;
    QCOMPARE(save(f, gap).docNo, qint64(20));
}

// An edit must rewrite the rows of the first save under their old ids. The ids of both vouchers
// are noted first so they can be compared afterwards.
void TstSalesSave::editRewritesAndDropsStaleRounding()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    const qint64 spId = save(f, doc).spId;
    const qint64 file1Id = voucherOf(f.year, spId);
    const qint64 sf1Id = db::scalar(f.year, "select SF1Id from SF1").toLongLong();

    // The edit: two lines, no rounding, another number typed (an edit keeps the stored one).
    SalesSave::Document edit = roundedInvoice();
    edit.spId = spId;
    edit.header.docNo = 99;
    // 10 x 150.00 + 2 x 0.05 is again 1500.10, so the gross stays the same and the voucher differs
    // only by its rounding line.
    edit.lines = {line(1, kProduct, 10, 150.00), line(2, kOtherProduct, 2, 0.05)};
    edit.footer.gross = 1500.10;
    edit.footer.round = 0;
    // 1500.10 - 150.00 + 54.00 = 1404.10, the net without the 0.90 of rounding.
    edit.footer.net = 1404.10;
    const SalesSaveStore::Result r = save(f, edit);
    QCOMPARE(r.spId, spId);
    QCOMPARE(spValue(f.year, spId, "DocNo"), QString("1"));
    QCOMPARE(count(f.year, "SPDet"), 2);
    // One stock line for each bill line, under the same SF1 header as before; a doubled count
    // would mean the old lines were left in place.
    QCOMPARE(count(f.year, "SF2"), 2);
    QCOMPARE(db::scalar(f.year, "select SF1Id from SF1").toLongLong(), sf1Id);
    QCOMPARE(voucherOf(f.year, spId), file1Id);
    // The entry with key 17 has to disappear. If the old 0.90 stayed, the credits would exceed the
    // debits by that amount.
    QCOMPARE(voucherLines(f.year, file1Id), QString("|2|2|1500.10;6|40|1|150.00;7|41|2|54.00"));
    // Still one stock link and one accounts link: the edit reuses them rather than adding a second
    // pair.
    QCOMPARE(count(f.year, "MdlsDefM"), 2);
    QCOMPARE(db::scalar(f.year, "select DocAmt from AgA1 where ActId = ?", {kParty}).toDouble(), 1404.10);
}

void TstSalesSave::commissionVoucher()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = invoice();
    doc.settings.intSubDealer = 1;
    doc.header.salesmanId = kSalesman;
    doc.header.narration = QStringLiteral("Counter sale");
    QStringList a = line(1, kProduct, 10, 100);
    set(a, SalesGrid::kSubRate, 90);
    QStringList b = line(2, kOtherProduct, 4, 50);
    set(b, SalesGrid::kSubRate, 45);
    set(b, SalesGrid::kDiscValue, 2);
    set(b, SalesGrid::kTaxValue, 1);
    doc.lines = {a, b};
    doc.footer.gross = 1200;
    doc.footer.lineTaxTotal = 1;
    // 1000 + 200 gross, less the line discount of 2, plus the line tax of 1, gives 1199.
    doc.footer.net = 1199;
    const qint64 spId = save(f, doc).spId;

    // The commission voucher is of kind 69 and has its own number series, so it starts at 1. It
    // debits account 2, the one the bill's gross is credited to, and takes over the bill's
    // salesman and narration.
    QSqlQuery v =
        db::exec(f.year, "select File1Id, DocNo, ActId, ActEffect, DocAmt, SManId, DocRmk from File1 where "
                         "DocId = 69");
    QVERIFY(v.next());
    const qint64 voucher = v.value(0).toLongLong();
    QCOMPARE(v.value(1).toLongLong(), qint64(1));
    QCOMPARE(v.value(2).toLongLong(), qint64(2));
    QCOMPARE(v.value(3).toString(), QString("1"));
    QCOMPARE(v.value(4).toDouble(), 119.00);
    QCOMPARE(v.value(5).toLongLong(), kSalesman);
    QCOMPARE(v.value(6).toString(), QString("Counter sale"));
    // The other side of the commission voucher: a single credit line on account 200 for the same
    // 119.00.
    QCOMPARE(voucherLines(f.year, voucher), QString("|200|2|119.00"));
    // The bill now has two links to the accounts engine. Passing kind 69 picks out the
    // commission's, while voucherOf must still lead to the bill's own voucher of kind 7.
    QCOMPARE(DocumentWriter::findLink(f.year, 2, spId, DocumentWriter::AccountsEngine, 69) > 0, true);
    // The bill's own voucher is still found as its own.
    QCOMPARE(
        db::scalar(f.year, "select DocId from File1 where File1Id = ?", {voucherOf(f.year, spId)}).toInt(),
        7);

    // A re-save keeps the voucher and its number; without a salesman it goes with its link.
    doc.spId = spId;
    // Saving with the same salesman must update the voucher in place: both its id and its number 1
    // are compared with the first save.
    save(f, doc);
    QCOMPARE(db::scalar(f.year, "select File1Id || '/' || DocNo from File1 where DocId = 69").toString(),
             QString("%1/1").arg(voucher));
    // Without a salesman there is nobody to pay, so the voucher, its lines and its link all go.
    // The two links left are the bill's stock and accounts links.
    doc.header.salesmanId = 0;
    save(f, doc);
    QCOMPARE(db::scalar(f.year, "select count(*) from File1 where DocId = 69").toInt(), 0);
    QCOMPARE(db::scalar(f.year, "select count(*) from File2 where File1Id = ?", {voucher}).toInt(), 0);
    QCOMPARE(count(f.year, "MdlsDefM"), 2);
}

// A save that can't get the year file's lock must leave nothing behind in either file, the master
// included, and must be repeatable with the same document.
void TstSalesSave::collisionRollsBackEverythingAndRetrySucceeds()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    // These two settings make a save remember the rate and the discount in PrtyWRate. That table
    // is in the master file, which the lock on the year file does not cover.
    doc.settings.intAutoPartyRate = 1;
    doc.settings.intAutoGenRate = 1;
    set(doc.lines[0], SalesGrid::kDiscRate, 5);
    {
        const ShortBusyWait held; // the lock outlasts the save
        // The block ends the other PC's transaction before the retry below; with the lock still
        // held, the second save would be refused like the first.
        SalesOtherPc other(t.path("T1_2.sdb"));
        const SalesSaveStore::Result r = save(f, doc);
        QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
        // The message ends with the document's id, which is 0 as the bill has not been saved yet.
        QCOMPARE(
            r.refusal.text,
            QString("Someone else on network is working on same bill OR same data. Please save this bill "
                    "after some time. Id:\r\n0"));
        QCOMPARE(r.refusal.title, QString("Help message - Save bill after some time"));
    }
    // Nothing of the bill, and neither its rates nor its discounts remembered.
    QCOMPARE(count(f.year, "SP"), 0);
    // The master needs its own check: undoing the year file's transaction alone would not prove
    // that the rates were left unwritten.
    QCOMPARE(count(f.master, "PrtyWRate"), 0);
    // The window kept the document as typed: saving again works.
    const SalesSaveStore::Result again = save(f, doc);
    QCOMPARE(int(again.outcome), int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(count(f.year, "SP"), 1);
    // After the retry the 5 percent discount is remembered once, for this party; the refused
    // attempt must not have added a row.
    QCOMPARE(db::scalar(f.master, "select count(*) from PrtyWRate where DiscRate = 5 and ActId = ?", {kParty})
                 .toInt(),
             1);
    QVERIFY(db::scalar(f.master, "select count(*) from PrtyWRate where SalRate > 0").toInt() > 0);
}

// Bill and return are saved in one call. The return comes to 100.10 - 10.00 + 3.60 + 0.30 = 94.00.
void TstSalesSave::attachedReturnInTheBillsTransaction()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    SalesSave::AttachedReturn ret;
    ret.header.prefix = QStringLiteral("R");
    ret.header.docNo = 1;
    ret.header.date = doc.header.date;
    ret.lines << line(1, kProduct, 2, 50.05);
    ret.footer.gross = 100.10;
    ret.footer.discVal = 10.00;
    ret.footer.taxKind = QStringLiteral("1");
    ret.footer.sTaxVal = 3.60;
    ret.footer.round = 0.30;
    ret.footer.net = 94.00;
    doc.attachedReturn = ret;
    const SalesSaveStore::Result r = save(f, doc);
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    QVERIFY(r.returnId > 0);
    // The two headers point at each other through LinkId, so either one leads to the other.
    QCOMPARE(spValue(f.year, r.spId, "LinkId").toLongLong(), r.returnId);
    QCOMPARE(spValue(f.year, r.returnId, "LinkId").toLongLong(), r.spId);
    QCOMPARE(spValue(f.year, r.returnId, "DocId"), QString("11"));

    // The return's voucher takes the reversed sides, its rounding line included, and balances.
    const qint64 retVoucher = voucherOf(f.year, r.returnId);
    QCOMPARE(
        db::scalar(f.year, "select ActEffect || '/' || DocAmt from File1 where File1Id = ?", {retVoucher})
            .toString(),
        QString("2/94.0"));
    // Here gross, rounding and tax are debits: 100.10 + 0.30 + 3.60 = 104.00. The credits are the
    // discount of 10.00 and the party's 94.00 on the header, also 104.00.
    QCOMPARE(voucherLines(f.year, retVoucher), QString("|2|1|100.10;17|26|1|0.30;6|40|2|10.00;7|41|1|3.60"));
    // The party owes the bill less the return, 1405.00 - 94.00 = 1311.00. The stock goes the same
    // way: 10 sold and 2 taken back leave -8.
    QCOMPARE(LibActBal01::GetAccountBalance(kParty, doc.header.date, "CL", f.year, 1, 2), 1405.00 - 94.00);
    QCOMPARE(LibRG::GetProductStock(context().yearFrom, doc.header.date, kProduct, f.year, "CL", 1, 2), -8.0);

    // Re-saving the bill with the return's rounding gone rewrites the return and drops its
    // rounding line.
    SalesSave::Document edit = doc;
    edit.spId = r.spId;
    edit.attachedReturn->footer.round = 0;
    // 100.10 - 10.00 + 3.60 = 93.70, the return's net once the 0.30 is gone.
    edit.attachedReturn->footer.net = 93.70;
    const SalesSaveStore::Result again = save(f, edit);
    // The edit is given only the bill's id, and the save must come back with the return it already
    // has. The count of kind 11 confirms that no second return was made.
    QCOMPARE(again.returnId, r.returnId);
    QCOMPARE(voucherLines(f.year, retVoucher), QString("|2|1|100.10;6|40|2|10.00;7|41|1|3.60"));
    QCOMPARE(db::scalar(f.year, "select count(*) from SP where DocId = 11").toInt(), 1);
}

// The bill is first saved alone and gets a return only in a later edit, so there is no saved
// return to rewrite and a new one must be inserted and linked.
void TstSalesSave::editedBillWithoutSavedReturnPostsItAsNew()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    const qint64 spId = save(f, doc).spId;
    SalesSave::AttachedReturn ret;
    ret.header.prefix = QStringLiteral("R");
    ret.header.docNo = 3;
    ret.lines << line(1, kProduct, 1, 50);
    ret.footer.gross = 50;
    ret.footer.net = 50;
    doc.spId = spId;
    doc.attachedReturn = ret;
    const SalesSaveStore::Result r = save(f, doc);
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    // A higher id than the bill's shows that the return is a new row and not the bill's own.
    QVERIFY(r.returnId > spId);
    QCOMPARE(spValue(f.year, spId, "LinkId").toLongLong(), r.returnId);
    QCOMPARE(spValue(f.year, r.returnId, "DocNo"), QString("3"));
    // The return has no discount, tax or rounding, and a footer amount of zero makes no voucher
    // line, so only the goods line is there.
    QCOMPARE(voucherLines(f.year, voucherOf(f.year, r.returnId)), QString("|2|1|50.00"));
}

void TstSalesSave::narrationKeptApartFromQuantityNote()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    // With this setting the save puts the total quantity in front of the narration, in the bill as
    // well as in its voucher.
    doc.settings.intQtyInNarr = 1;
    doc.header.narration = QStringLiteral("Paid by cheque");
    const qint64 spId = save(f, doc).spId;
    QCOMPARE(spValue(f.year, spId, "DocRmk"), QString("Qty:  10 Paid by cheque"));
    QCOMPARE(db::scalar(f.year, "select DocRmk from File1").toString(), QString("Qty:  10 Paid by cheque"));
    // Every edit reads the narration back and stores the same text.
    for (int edit = 0; edit < 3; ++edit) {
        doc.spId = spId;
        // Does what opening the bill for edit does: narrationOf strips the note before the text
        // goes back into the document. Otherwise the next save would put a second note in front,
        // as in "Qty:  10 Qty:  10 Paid by cheque".
        doc.header.narration = SalesSave::narrationOf(spValue(f.year, spId, "DocRmk"));
        QCOMPARE(doc.header.narration, QString("Paid by cheque"));
        save(f, doc);
    }
    QCOMPARE(spValue(f.year, spId, "DocRmk"), QString("Qty:  10 Paid by cheque"));
    // The note of an older edit is read too.
    QCOMPARE(SalesSave::narrationOf("(Qty:  10)    Paid"), QString("Paid"));
    QCOMPARE(SalesSave::narrationOf("Paid by cheque"), QString("Paid by cheque"));
}

// A challan saved with effect in accounts is saved again with the setting off: the posting must
// go, and the stock must stay.
void TstSalesSave::challanPostingRemovedInsideTheSave()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document challan = roundedInvoice();
    challan.docId = Sales::kDeliveryChallan;
    challan.settings.intChallanEffect = 1;
    const qint64 spId = save(f, challan).spId;
    QCOMPARE(count(f.year, "File1"), 1);
    QCOMPARE(count(f.year, "AgA1"), 1);

    challan.spId = spId;
    challan.settings.intChallanEffect = 0;
    QCOMPARE(int(save(f, challan).outcome), int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(count(f.year, "File1"), 0);
    QCOMPARE(count(f.year, "File2"), 0);
    QCOMPARE(count(f.year, "AgA1"), 0);
    // The accounts link is deleted with its voucher, and findLink answers 0 when there is none.
    // The stock link must survive the same save.
    QCOMPARE(DocumentWriter::findLink(f.year, 2, spId, DocumentWriter::AccountsEngine), qint64(0));
    QVERIFY(DocumentWriter::findLink(f.year, 2, spId, DocumentWriter::StockEngine) > 0);
}

// An id that is not in the year file stands for a bill deleted while it was open. The save must
// refuse it and not insert it again as a new bill.
void TstSalesSave::documentDeletedByAnotherPc()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    doc.spId = 42;
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    QCOMPARE(r.refusal.text, QString("Can't save. Somebody else has deleted this record."));
    QCOMPARE(int(r.refusal.icon), int(Documents::Refusal::Icon::Warning));
    QCOMPARE(count(f.year, "SP"), 0);
}

void TstSalesSave::challansLinkedAndReleased()
{
    TestDb t;
    const Files f = make(t);
    // Two delivery challans of the party, written straight into SP as pending ones: they have no
    // link to a bill yet.
    db::execBatch(
        f.year,
        "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, Act1Id) values (?, 'C', ?, 1, 2, 10, ?)",
        {{50, 1, kParty}, {51, 2, kParty}});
    SalesSave::Document doc = roundedInvoice();
    doc.lines[0][SalesGrid::kChallanId] = "50";
    doc.lines[0][SalesGrid::kChallanNo] = "C1";
    // The second line has a rate of 0, so it ties in challan 51 without changing the bill's
    // amounts.
    doc.lines << line(2, kOtherProduct, 1, 0);
    doc.lines[1][SalesGrid::kChallanId] = "51";
    const qint64 spId = save(f, doc).spId;
    QCOMPARE(spValue(f.year, 50, "LinkId").toLongLong(), spId);
    QCOMPARE(spValue(f.year, 51, "LinkId").toLongLong(), spId);
    // The line keeps both the challan's number and its id. The number is stored with a trailing
    // space.
    QCOMPARE(db::scalar(f.year, "select LnkDocNo || '|' || LnkTrnId from SPDet where SrNo = 1").toString(),
             QString("C1 |50"));
    // The edit drops the second challan's line: that challan is pending again.
    doc.spId = spId;
    doc.lines.removeLast();
    save(f, doc);
    QCOMPARE(spValue(f.year, 50, "LinkId").toLongLong(), spId);
    // LinkId back at 0 is what makes the challan pending. Challan 50 is still on a line of the
    // bill and keeps its link.
    QCOMPARE(spValue(f.year, 51, "LinkId").toLongLong(), qint64(0));
}

// The bill first moves stock, then is saved again with the stock update off. Its stock voucher
// goes, but its link row stays.
void TstSalesSave::stockNotUpdatedKeepsTheLink()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    doc.settings.intFreeQtyOption = 1;
    set(doc.lines[0], SalesGrid::kFreeQty, 2);
    const qint64 spId = save(f, doc).spId;
    // 10 billed + 2 free = 12 leave the stock under this option.
    QCOMPARE(db::scalar(f.year, "select Qty from SF2").toDouble(), 12.0); // free quantity moves too
    doc.spId = spId;
    doc.header.noStockUpdate = true;
    save(f, doc);
    QCOMPARE(count(f.year, "SF1"), 0);
    QCOMPARE(count(f.year, "SF2"), 0);
    QCOMPARE(spValue(f.year, spId, "UpStk"), QString("2"));
    const qint64 link = DocumentWriter::findLink(f.year, 2, spId, DocumentWriter::StockEngine);
    QVERIFY(link > 0);
    // The link that is kept points to no voucher, so linkedVoucher gives 0. This differs from the
    // accounts link of a challan whose posting is removed, where the link itself is deleted.
    QCOMPARE(DocumentWriter::linkedVoucher(f.year, link), qint64(0));
    QCOMPARE(LibRG::GetProductStock(context().yearFrom, doc.header.date, kProduct, f.year, "CL", 1, 2), 0.0);
}

// A change of party must take the posting and the bill-wise item along: the old party ends at zero
// and a single item remains, under the new one.
void TstSalesSave::partyChangedMovesTheBillWiseItem()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    const qint64 spId = save(f, doc).spId;
    doc.spId = spId;
    doc.header.partyId = kOtherParty;
    save(f, doc);
    QCOMPARE(db::scalar(f.year, "select group_concat(ActId || ':' || DocAmt) from AgA1").toString(),
             QString("%1:1405.0").arg(kOtherParty));
    QCOMPARE(LibActBal01::GetAccountBalance(kParty, doc.header.date, "CL", f.year, 1, 2), 0.0);
    QCOMPARE(LibActBal01::GetAccountBalance(kOtherParty, doc.header.date, "CL", f.year, 1, 2), 1405.0);
    // A cash bill keeps the party's name on the document but posts to the cash account.
    doc.header.cash = true;
    save(f, doc);
    QCOMPARE(count(f.year, "AgA1"), 0);
    // Act1Id holds the account posted to, here 1 for cash, while CNTId still holds the party, so
    // the document can go on naming it.
    QCOMPARE(spValue(f.year, spId, "Act1Id") + "/" + spValue(f.year, spId, "CNTId"),
             QString("1/%1").arg(kOtherParty));
}

// A receipt R1 settled 1000.00 of the bill; the bill edited down to 600.00 keeps 600.00 of it and
// hands 400.00 back to the receipt on account, without asking.
void TstSalesSave::billBelowItsReceiptsReleasesTheExcess()
{
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    const qint64 spId = save(f, doc).spId;
    const qint64 item = db::scalar(f.year, "select AgA1Id from AgA1 where ActId = ?", {kParty}).toLongLong();
    // The receipt's adjustment is written by hand against the bill's item: 1000 of the 1405 is
    // settled before the bill is edited.
    db::exec(f.year,
             "insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, ActId, "
             "ActEffect, AdjAmt) values (1, ?, 1, 2, 1, 12, 'R', 1, '2024-05-11', ?, '2', 1000)",
             {item, kParty});
    int asked = 0;
    doc.spId = spId;
    doc.lines = {line(1, kProduct, 6, 100)};
    // An empty footer clears the discount, tax and rounding of the first save, so the net is
    // simply 6 x 100 = 600.
    doc.footer = SalesSave::Footer{};
    doc.footer.gross = 600;
    doc.footer.net = 600;
    const SalesSaveStore::Result r =
        SalesSaveStore::save(f.connections(), doc, context(), [&asked](BillWise::Proposal&) {
            // It should never run, as the edit leaves nothing to ask about; the counter proves it.
            ++asked;
            return BillWise::Outcome::Saved;
        });
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    QCOMPARE(asked, 0);
    // The adjustment is cut to the bill's new amount, and the remaining 1000 - 600 = 400 becomes
    // an open item under the receipt's own kind 12. The receipt still accounts for its full 1000.
    QCOMPARE(db::scalar(f.year, "select AdjAmt from AgA2 where AgA2Id = 1").toDouble(), 600.0);
    QCOMPARE(db::scalar(f.year, "select DocAmt from AgA1 where AgA1Id = ?", {item}).toDouble(), 600.0);
    QCOMPARE(
        db::scalar(f.year, "select DocAmt from AgA1 where DocId = 12 and ActId = ?", {kParty}).toDouble(),
        400.0);
    QCOMPARE(voucherLines(f.year, voucherOf(f.year, spId)), QString("|2|2|600.00"));
}

// The break-up dialog's work rows of this window (key 7): two for line 1 of the new bill, one of
// another window (key 8), one of the attached return; then one kept under the saved bill's id.
void TstSalesSave::breakUpCopiedFromTheWindowsWorkRows()
{
    TestDb t;
    const Files f = make(t);
    const QSqlDatabase work = t.make("DataWork.mdb", db::FileKind::Work);
    // TempLanId is the window's key. TempId tells the bill (1) from its attached return (2), and
    // SpId is 0 while the bill has no id.
    db::execBatch(
        work,
        "insert into SPDetQty (SpDetQtyId, Qty1, Qty2, PrdId, Extra, SpId, SrNo, TempId, TempLanId) "
        "values (?, ?, ?, ?, 1, ?, 1, ?, ?)",
        {{1, 4, 1, kProduct, 0, 1, 7},
         {2, 6, 0, kProduct, 0, 1, 7},
         {3, 9, 9, kProduct, 0, 1, 8},
         {4, 2, 0, kProduct, 0, 2, 7}});
    SalesSave::Document doc = roundedInvoice();
    // Reads the rows of window 7 for an unsaved bill; the result is keyed by line number. Rows 1
    // and 2 qualify, row 3 belongs to window 8 and row 4 to the return, which the last argument
    // asks for.
    doc.breakUps = SalesSaveRows::breakUpsFromWork(work, 7, 0, false);
    QCOMPARE(doc.breakUps.value(1).size(), 2);
    QCOMPARE(SalesSaveRows::breakUpsFromWork(work, 7, 0, true).value(1).size(), 1);
    const qint64 spId = save(f, doc).spId;
    const qint64 lineId = db::scalar(f.year, "select SpDetId from SPDet where SpId = ?", {spId}).toLongLong();
    // In the year file the rows carry the real bill and line ids, and TempId is set to 0, so
    // nothing there depends on the window any more.
    QCOMPARE(db::scalar(f.year,
                        "select group_concat(SpDetId || ':' || SpId || ':' || SrNo || ':' || Qty1 || ':' || "
                        "TempId, ' ') from SPDetQty")
                 .toString(),
             QString("%1:%2:1:4.0:0 %1:%2:1:6.0:0").arg(lineId).arg(spId));

    db::exec(work,
             "insert into SPDetQty (SpDetQtyId, Qty1, PrdId, SpId, SrNo, TempId, TempLanId) values (5, 10, "
             "?, ?, 1, 0, 7)",
             {kProduct, spId});
    doc.spId = spId;
    // With the bill's id given, only the row kept under that id is read. The first rows, still in
    // the work file with SpId 0 and the same window key, must not come along.
    doc.breakUps = SalesSaveRows::breakUpsFromWork(work, 7, spId, false);
    save(f, doc);
    // The single row of 10 takes the place of the earlier 4 and 6; they must not be left beside
    // it.
    QCOMPARE(db::scalar(f.year, "select group_concat(SrNo || ':' || Qty1) from SPDetQty").toString(),
             QString("1:10.0"));
}

void TstSalesSave::returnBeingRemovedIsNotOffered_data()
{
    QTest::addColumn<bool>("settledBefore"); // the bill adjusted everything in an earlier edit
    QTest::addColumn<bool>("removeReturn");
    QTest::addColumn<QString>("offered"); // item open/adjusted as the dialog gets them
    QTest::addColumn<QString>("adjustments");
    QTest::addColumn<QString>("ownItem");
    QTest::addColumn<int>("returnItems");
    // ownItem is the bill's amount less what it adjusts itself: 1405 - 94 - 300 = 1011.00 with the
    // return kept, 1405 - 300 = 1105.00 with it removed.
    QTest::newRow("kept, on account") << false << false << "R1 94.00/0.00;RC5 300.00/0.00"
                                      << "R1:94.00;RC5:300.00"
                                      << "1011.00" << 1;
    QTest::newRow("removed, on account") << false << true << "RC5 300.00/0.00"
                                         << "RC5:300.00"
                                         << "1105.00" << 0;
    // On a later edit the bill's own earlier adjustment counts as open again, so an item it
    // settled in full is offered as 94.00 open and 94.00 adjusted, not as 0.00 open.
    QTest::newRow("kept, settled before") << true << false << "R1 94.00/94.00;RC5 300.00/300.00"
                                          << "R1:94.00;RC5:300.00"
                                          << "1011.00" << 1;
    QTest::newRow("removed, settled before") << true << true << "RC5 300.00/300.00"
                                             << "RC5:300.00"
                                             << "1105.00" << 0;
}

// A bill of 1405.00 saved with its return R1 (94.00, on account) and a receipt RC5 of 300.00 on
// account: when the bill's save removes the return, the return's item is not offered for
// adjustment, and adjusting everything offered settles only the receipt.
void TstSalesSave::returnBeingRemovedIsNotOffered()
{
    QFETCH(bool, settledBefore);
    QFETCH(bool, removeReturn);
    TestDb t;
    const Files f = make(t);
    SalesSave::Document doc = roundedInvoice();
    SalesSave::AttachedReturn ret;
    ret.header.prefix = QStringLiteral("R");
    ret.header.docNo = 1;
    ret.lines << line(1, kProduct, 2, 47);
    ret.footer.gross = ret.footer.net = 94.00;
    doc.attachedReturn = ret;
    const SalesSaveStore::Result first = save(f, doc);
    QVERIFY(first.returnId > 0);
    // The receipt's effect is "2", a credit to the party and so opposite to the bill, which is why
    // the bill can be adjusted against it.
    BillWise::Document receipt{1,
                               2,
                               1,
                               67,
                               QStringLiteral("RC"),
                               5,
                               QDate(2024, 5, 11),
                               QDate(2024, 5, 11),
                               0,
                               kParty,
                               QStringLiteral("2")};
    BillWise::applyOnAccount(f.year, receipt, 4, 300.00);

    QString offered;
    // Notes each offered line before changing it, then settles it in full. The lines are taken by
    // reference, since the save reads the adjustments back from the proposal. The text is replaced
    // on each call, so the test compares what the last save offered.
    auto adjustEverything = [&offered](BillWise::Proposal& p) {
        QStringList shown;
        for (BillWise::Line& l : p.lines) {
            shown << QStringLiteral("%1 %2/%3")
                         .arg(l.docText())
                         .arg(l.openAmt, 0, 'f', 2)
                         .arg(l.adjusted, 0, 'f', 2);
            l.adjusted = l.openAmt;
        }
        offered = shown.join(u';');
        return BillWise::Outcome::Saved;
    };
    doc.spId = first.spId;
    // Leaving the return out of the document does not remove the saved one, as the "kept" rows
    // show; only removeReturn does that.
    doc.attachedReturn.reset();
    if (settledBefore)
        QCOMPARE(int(SalesSaveStore::save(f.connections(), doc, context(), adjustEverything).outcome),
                 int(SalesSaveStore::Outcome::Saved));
    doc.removeReturn = removeReturn;
    const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), adjustEverything);
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
    QTEST(offered, "offered");
    // Kind 7 limits this to adjustments made by the bill. In the last data row an earlier save had
    // settled R1 too, and that adjustment has to be gone.
    QTEST(db::scalar(
              f.year,
              "select group_concat(a1.DocPref || a1.DocNo || ':' || printf('%.2f', a2.AdjAmt), ';') from "
              "AgA2 a2 join AgA1 a1 on a1.AgA1Id = a2.AgA1Id where a2.DocId = 7 order by a1.DocPref")
              .toString(),
          "adjustments");
    QTEST(db::scalar(f.year, "select printf('%.2f', DocAmt) from AgA1 where DocId = 7").toString(),
          "ownItem");
    QTEST(db::scalar(f.year, "select count(*) from AgA1 where DocId = 11").toInt(), "returnItems");
    // An adjustment must not outlive its item. Deleting the return's item without its AgA2 rows
    // would leave some pointing at nothing.
    QCOMPARE(
        db::scalar(f.year, "select count(*) from AgA2 where AgA1Id not in (select AgA1Id from AgA1)").toInt(),
        0);
}

void TstSalesSave::postingAccountDeletedWhileOpen_data()
{
    QTest::addColumn<qint64>("account");
    QTest::addColumn<QString>("refusal");
    // The account is the posting definition's, not one the operator chose: the save says so in
    // the recalculation's words.
    const QString words = QStringLiteral(
        "The posting definition of Sales invoice - Standard dated 01-04-2024 names account number %1, which "
        "is not among the company's accounts: nothing is posted to it. Name an existing account in that "
        "definition, or make the account again.");
    // The tax and the discount are posted through separate footer entries, so each account is
    // tried on its own.
    QTest::newRow("the footer tax's") << kTaxAccount << words.arg(kTaxAccount);
    QTest::newRow("the footer discount's") << kDiscountAccount << words.arg(kDiscountAccount);
}

void TstSalesSave::postingAccountDeletedWhileOpen()
{
    QFETCH(qint64, account);
    QFETCH(QString, refusal);
    TestDb t;
    const Files f = make(t);
    // The bill's footer posts its discount and VAT to the posting definition's accounts; another
    // PC deletes one while the bill is open.
    SalesSave::Document doc = roundedInvoice();
    {
        // The other PC deletes the account from the master file, not the year file. The block
        // closes before the bill is saved, so the account is already gone when the save starts.
        OtherPcSave other(t.path("M1.sdb"),
                          {QStringLiteral("delete from ActMst where ActId = %1").arg(account)}, 0);
    }
    const SalesSaveStore::Result r = save(f, doc);
    QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
    QCOMPARE(r.refusal.title + "|" + r.refusal.text, "Message|" + refusal);
    // The refusal must come before anything is kept: no header, line, voucher, bill-wise item or
    // link.
    for (const char* table : {"SP", "SPDet", "File1", "File2", "SF1", "AgA1", "MdlsDefM"})
        QCOMPARE(count(f.year, table), 0);
}

// A bill made from a sales order that another PC deletes while the bill's save is under way (its
// delete holds the year file and commits a moment later): the save, reading the order inside its
// transaction, is refused naming the order, as for a challan deleted meanwhile, and writes
// nothing. A bill saved naming the order before (the order gone since) is saved again as it was.
void TstSalesSave::orderDeletedWhileTheBillSaves_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("new bill") << false;
    QTest::newRow("bill saved naming the order before") << true;
}

void TstSalesSave::orderDeletedWhileTheBillSaves()
{
    QFETCH(bool, savedBefore);
    TestDb t;
    const Files f = make(t);
    SalesSave::Document order = invoice();
    order.docId = Sales::kSalesOrder;
    order.header.prefix = QStringLiteral("SO");
    order.header.docNo = 4;
    order.lines << line(1, kProduct, 3, 10);
    // An order has its own save function and its own tables, SPOrd and SPOrdDet; the bill takes
    // only the order's id from the result.
    const SalesOrderSave::Result saved = SalesOrderSave::save(f.year, f.master, order, context(), 0);
    QVERIFY(saved.saved);

    SalesSave::Document bill = invoice();
    bill.header.orderId = saved.orderId;
    bill.header.poNo = QStringLiteral("SO4");
    bill.lines << line(1, kProduct, 3, 10);
    bill.footer.gross = bill.footer.net = 30;
    // This first save happens while the order still exists, so the bill is stored with a valid
    // link to it.
    if (savedBefore)
        bill.spId = save(f, bill).spId;
    {
        // Unlike the deleted account's test, this block also encloses the bill's save, so the two
        // overlap. The order's lines are deleted before its header.
        OtherPcSave other(t.path("T1_2.sdb"),
                          {QStringLiteral("delete from SPOrdDet where SpOrdId = %1").arg(saved.orderId),
                           QStringLiteral("delete from SPOrd where SPOrdId = %1").arg(saved.orderId)});
        const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), bill, context(), {});
        if (savedBefore) {
            QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Saved));
            // The bill keeps the id of the order that is gone; the edit neither clears the link
            // nor fails because of it.
            QCOMPARE(spValue(f.year, bill.spId, "OrdLinkId"), QString::number(saved.orderId));
            // Leaves before the checks for empty tables, which hold only for a refused new bill;
            // this bill has its rows from the first save.
            return;
        }
        QCOMPARE(int(r.outcome), int(SalesSaveStore::Outcome::Refused));
        QCOMPARE(r.refusal.title + '|' + r.refusal.text,
                 QString("Message|Can't save. Somebody else has deleted the order 'SO4'. Please choose "
                         "another and save again."));
    }
    // Confirms that the other PC's delete was really committed, so the refusal came from a missing
    // order and not from a passing lock.
    QCOMPARE(count(f.year, "SPOrd"), 0);
    for (const char* table : {"SP", "SPDet", "File1", "File2", "SF1", "AgA1", "MdlsDefM"})
        QCOMPARE(count(f.year, table), 0);
}

// The class with Q_OBJECT is declared in a .cpp, so the generated .moc has to be included at the
// end of the same file, after the class.
ZENTAVO_TEST_GUILESS_MAIN(TstSalesSave)
#include "tst_salessave.moc"
