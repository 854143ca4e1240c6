/*
 * Fills four company files with a small bill-wise year and offers them to test cases through one
 * constructor. The constructor first asks TestDb to bring back a kept set, and only when that
 * answers false does the fill run. The fill writes masters and ledger postings as plain rows, then
 * passes the same four vouchers through the bill-wise engine, which must come in that order
 * because a settling voucher needs the open item of an earlier one. Ids and amounts are repeated
 * between postings and documents and have to agree.
 */
#include "BillWiseFixture.h"

#include "BillWise.h"
#include "TestData.h"
#include "db/Query.h"

namespace {

// The effect is the side of the party's own account, "1" debit and "2" credit, as in the postings:
// the sale to account 10 passes "1", the receipt from it "2".
BillWise::Document billWiseFixtureDoc(int docId, const QString& pref, qint64 no, const QDate& date,
                                      const QDate& due, qint64 file1Id, qint64 actId, const QString& effect)
{
    BillWise::Document d;
    d.newId = 1;
    d.oldId = 2;
    d.locId = 1;
    d.docId = docId;
    d.docPref = pref;
    d.docNo = no;
    d.docDate = date;
    d.dueDate = due;
    d.file1Id = file1Id;
    d.actId = actId;
    d.ownEffect = effect;
    return d;
}

// A document settling `settle` of the other side's oldest open item, the rest on account.
void billWiseFixtureSave(const BillWiseFixture& fx, const BillWise::Document& d, double amount, double settle)
{
    BillWise::Proposal p = BillWise::read(fx.files.masters, fx.files.year, d, amount, BillWise::Status::New);
    BillWise::acceptOnAccount(p);
    // The first proposed line is taken as the item to settle, so a positive settle needs an
    // earlier open item of that party, else the list has no line to index. With 0 the proposal
    // goes on as accepted.
    if (settle > 0)
        p.lines[0].adjusted = settle;
    BillWise::apply(fx.files.year, p);
}

// The fixture's masters, postings and bill-wise items, kept for the process's later cases.
void billWiseFixtureFill(BillWiseFixture& fixture, TestDb& t)
{
    BillWiseReport::Files& files = fixture.files;
    db::exec(files.masters, "update ActGrpMst set NewId = 1");
    db::exec(files.masters, "delete from ActMst");
    const auto code = [](const char* c) { return TestData::Row{{"ActUsrCode1", c}}; };
    const auto limit = [](qint64 actId, double debit, int days) {
        return TestData::Row{{"NewId", 1}, {"ActId", actId}, {"ActLimitDr", debit}, {"ActLimitDays", days}};
    };
    TestData::Masters(files.masters)
        .group(101, "Traders' Debtors", "ASST", {{"ActGrpCode", "TD'1"}})
        .account(1, "Cash", 2, code("C1"))
        .account(20, "Sales", 6, code("S20"))
        .account(21, "Purchases", 7, code("U21"))
        .account(10, "Ramesh Traders", 4, code("P10"))
        .account(11, "Suresh Stores", 4, code("P11"))
        .account(12, "Dinesh & Co", 4, code("P12"))
        .account(13, "Kamal Agencies", 4, code("P13"))
        .account(40, "Mohan Supplies", 5, code("C40"))
        .row("ActLimit", "ActLimitId", 1, limit(10, 10000, 30))
        .row("ActLimit", "ActLimitId", 2, limit(11, 5000, 15))
        .row("ActDet", "ActId", 10,
             {{"MAdd1", "12 Market Road"},
              {"MAdd2", "Near Bus Stand"},
              {"MAdd3", ""},
              {"MCity", "Pune"},
              {"MPhoneO", "020-5551234"}});
    using TestData::Posting;
    // Ramesh ends at 11800 - 1000 = 10800 Dr, which is 800 over his limit of 10000. The openings
    // of 11 and 13 exist in the ledger only, as no bill-wise document is saved for them.
    TestData::Year(files.year)
        .openingBalance(11, 4, -2500)
        .openingBalance(13, 4, 0.01)
        .posting(Posting(7, "S/", 1, "2023-05-10").account(10, 4, "1", 11800).line(20, 6, "2", 11800))
        .posting(Posting(67, "R'C/", 1, "2023-06-15").account(1, 2, "1", 1000).line(10, 4, "2", 1000))
        .posting(Posting(8, "P/", 1, "2023-05-01").account(21, 7, "1", 5000).line(40, 5, "2", 5000))
        .posting(Posting(68, "PY/", 1, "2023-06-20").account(40, 5, "1", 2000).line(1, 2, "2", 2000));

    const BillWiseFixture& fx = fixture;
    billWiseFixtureSave(fx, billWiseFixtureDoc(7, "S/", 1, QDate(2023, 5, 10), QDate(2023, 6, 9), 1, 10, "1"),
                        11800, 0);
    // Settling 600 leaves 11200 of the sale open and 400 of the receipt on account, and 11200 -
    // 400 is again the ledger's 10800.
    billWiseFixtureSave(
        fx, billWiseFixtureDoc(67, "R'C/", 1, QDate(2023, 6, 15), QDate(2023, 6, 15), 2, 10, "2"), 1000, 600);
    billWiseFixtureSave(fx, billWiseFixtureDoc(8, "P/", 1, QDate(2023, 5, 1), QDate(2023, 5, 31), 3, 40, "2"),
                        5000, 0);
    billWiseFixtureSave(
        fx, billWiseFixtureDoc(68, "PY/", 1, QDate(2023, 6, 20), QDate(2023, 6, 20), 4, 40, "1"), 2000, 2000);
    t.keep(QStringLiteral("reports BillWiseFixture"));
}

} // namespace

BillWiseFixture::BillWiseFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports BillWiseFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_2.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work},
                                        {"VMDATSet1.mdb", db::FileKind::Catalogue, &files.catalogue}});
    if (!built)
        billWiseFixtureFill(*this, t);
    // Read on both paths, since a restored file does not fill this member. DocId is the voucher
    // kind, so the query names one row only while the fixture has a single sale.
    saleItem = db::scalar(files.year, "select AgA1Id from AgA1 where DocId = 7").toLongLong();
}

BillWiseReport::Scope BillWiseFixture::scope(const QDate& asOn)
{
    BillWiseReport::Scope s;
    s.companyId = 1;
    s.yearId = 2;
    s.locId = 1;
    s.asOn = asOn;
    return s;
}
