#include "BillWiseFixture.h"

#include "BillWise.h"
#include "db/Query.h"

namespace {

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
    if (settle > 0)
        p.lines[0].adjusted = settle;
    BillWise::apply(fx.files.year, p);
}

} // namespace

BillWiseFixture::BillWiseFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    db::exec(files.masters, "update ActGrpMst set NewId = 1");
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId) values "
             "(101, 'Traders'' Debtors', 'TD''1', 'ASST', 1)");
    db::exec(files.masters,
             "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
             "(1, 'Cash', 2, 1, 'C1'), (20, 'Sales', 6, 1, 'S20'), (21, 'Purchases', 7, 1, 'U21'), "
             "(10, 'Ramesh Traders', 4, 1, 'P10'), (11, 'Suresh Stores', 4, 1, 'P11'), "
             "(12, 'Dinesh & Co', 4, 1, 'P12'), (13, 'Kamal Agencies', 4, 1, 'P13'), "
             "(40, 'Mohan Supplies', 5, 1, 'C40')");
    db::exec(files.masters,
             "insert into ActLimit (ActLimitId, NewId, ActLimitDr, ActLimitDays, ActId) values "
             "(1, 1, 10000, 30, 10), (2, 1, 5000, 15, 11)");
    db::exec(files.masters, "insert into ActDet (ActId, MAdd1, MAdd2, MAdd3, MCity, MPhoneO) values "
                            "(10, '12 Market Road', 'Near Bus Stand', '', 'Pune', '020-5551234')");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 2, 11, 4, -2500), (2, 1, 2, 13, 4, 0.01)");
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt) values "
        "(1, 'S/', 1, 1, 2, '2023-05-10', 7, 4, 10, '1', 11800), "
        "(2, 'R''C/', 1, 1, 2, '2023-06-15', 67, 2, 1, '1', 1000), "
        "(3, 'P/', 1, 1, 2, '2023-05-01', 8, 7, 21, '1', 5000), "
        "(4, 'PY/', 1, 1, 2, '2023-06-20', 68, 5, 40, '1', 2000)");
    db::exec(files.year, "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) values "
                         "(1, 1, 6, 20, '2', 11800), (2, 2, 4, 10, '2', 1000), (3, 3, 5, 40, '2', 5000), "
                         "(4, 4, 2, 1, '2', 2000)");

    const BillWiseFixture& fx = *this;
    billWiseFixtureSave(fx, billWiseFixtureDoc(7, "S/", 1, QDate(2023, 5, 10), QDate(2023, 6, 9), 1, 10, "1"),
                        11800, 0);
    billWiseFixtureSave(
        fx, billWiseFixtureDoc(67, "R'C/", 1, QDate(2023, 6, 15), QDate(2023, 6, 15), 2, 10, "2"), 1000, 600);
    billWiseFixtureSave(fx, billWiseFixtureDoc(8, "P/", 1, QDate(2023, 5, 1), QDate(2023, 5, 31), 3, 40, "2"),
                        5000, 0);
    billWiseFixtureSave(
        fx, billWiseFixtureDoc(68, "PY/", 1, QDate(2023, 6, 20), QDate(2023, 6, 20), 4, 40, "1"), 2000, 2000);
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
