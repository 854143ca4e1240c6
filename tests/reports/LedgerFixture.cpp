#include "LedgerFixture.h"

#include "Globals.h"
#include "db/Query.h"

LedgerFixture::LedgerFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    // The fixture's own accounts, in place of those a new masters file starts with.
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, NewId) values (101, 'Fixture group', 1)");
    db::exec(
        files.masters,
        "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
        "(1, 'Cash', 101, 1, 'C1'), (10, 'Ramesh Traders', 101, 1, 'P10'), (20, 'Sales', 101, 1, 'S20'), "
        "(21, 'VAT Output', 101, 1, 'V21'), (22, 'Rent', 101, 1, 'R22'), (30, 'State Bank', 101, 1, 'B30')");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 2, 10, 101, 5000), (2, 1, 2, 1, 101, 2000)");
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt, DocRmk, ChqNo, DrawnBank) values "
        "(1, 'S/', 1, 1, 2, '2023-05-10', 7, 101, 10, '1', 11250, ' Sale on credit ', '', 0), "
        "(2, 'R/', 1, 1, 2, '2023-06-15', 67, 101, 1, '1', 8000, 'Part payment', '123456', 30), "
        "(3, 'P/', 1, 1, 2, '2023-07-01', 16, 101, 1, '2', 1500, '', '', 0), "
        "(4, 'J/', 1, 1, 2, '2023-08-01', 64, 101, 22, '1', 600, 'Rent adjusted', '', 0), "
        "(5, 'S/', 9, 1, 3, '2023-05-10', 7, 101, 10, '1', 7777, '', '', 0)");
    db::exec(files.year,
             "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, DocRmk, ChqNo, "
             "DrawnBank) values "
             "(1, 1, 101, 20, '2', 10000, 'Goods sold', '', 0), (2, 1, 101, 21, '2', 1250, '', '', 0), "
             "(3, 2, 101, 10, '2', 8000, '', '', 0), (4, 3, 101, 22, '1', 1500, '', '', 0), "
             "(5, 4, 101, 10, '2', 250, '', '', 0), (6, 4, 101, 10, '2', 350, '', '', 0), "
             "(7, 5, 101, 20, '2', 7777, '', '', 0)");
}

LedgerBuild::Options LedgerFixture::partyYear()
{
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = 10;
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

void LedgerFixture::setCompany()
{
    Globals& c = g();
    c.strCompName = QStringLiteral("Velmora Traders");
    c.strCompAdd1 = QStringLiteral("12 Market Road");
    c.strCompAdd2 = QStringLiteral("Near Bus Stand");
    c.strCompCity = QStringLiteral("Pune");
    c.strCompPin = QStringLiteral("411001");
    c.strCompState = QStringLiteral("Maharashtra");
    c.strCompPhone = QStringLiteral("020-2555111");
}
