#include "BooksFixture.h"

#include "Globals.h"
#include "db/Query.h"

BooksFixture::BooksFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    db::exec(files.masters, "delete from ActMst");
    db::exec(
        files.masters,
        "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
        "(1, 'Cash', 2, 1, 'C1'), (2, 'Sales Account', 6, 1, 'SA'), (3, 'Purchase Account', 7, 1, 'PA'), "
        "(10, 'Ramesh Traders', 4, 1, 'P10'), (21, 'VAT Output', 8, 1, 'V21'), (22, 'Rent', 10, 1, 'R22'), "
        "(24, 'Discount', 10, 1, 'D24'), (30, 'State Bank', 3, 1, 'B30')");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 2, 1, 2, 2000), (2, 1, 2, 30, 3, 10000)");
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt, DocRmk, ChqNo, DrawnBank) values "
        "(1, 'S/', 1, 1, 2, '2023-04-05', 7, 2, 1, '1', 1130, 'Counter sale', '', 0), "
        "(2, 'P/', 1, 1, 2, '2023-04-05', 16, 2, 1, '2', 500, '', '', 0), "
        "(3, 'R/', 1, 1, 2, '2023-04-12', 67, 4, 10, '2', 3000, "
        "'Received against bills 14, 15 and 16 in full', '', 0), "
        "(4, 'C/ ', 1, 1, 2, '2023-05-03', 16, 3, 30, '1', 2000, 'Deposit', '', 0), "
        "(5, 'P/', 2, 1, 2, '2023-05-20', 16, 2, 1, '2', 700, '', '', 0), "
        "(6, 'B/', 1, 1, 2, '2023-05-25', 16, 3, 30, '2', 900, '', '778899', 30), "
        "(7, ' j/ ', 1, 1, 2, '2023-05-30', 64, 10, 22, '1', 100, NULL, '', 0), "
        "(8, 'S/', 2, 1, 2, '2023-06-01', 7, 4, 10, '1', 2360, '', '', 0), "
        "(9, 'S/', 9, 1, 3, '2023-04-05', 7, 2, 1, '1', 7777, '', '', 0)");
    db::exec(
        files.year,
        "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, DocRmk, ChqNo, DrawnBank) values "
        "(1, 1, 6, 2, '2', 1000, 'Goods', '', 0), (2, 1, 8, 21, '2', 180, '', '', 0), "
        "(3, 1, 10, 24, '1', 50, '', '', 0), (4, 2, 10, 22, '1', 500, '', '', 0), "
        "(5, 3, 2, 1, '1', 3000, '', '', 0), (6, 4, 2, 1, '2', 2000, '', '', 0), "
        "(7, 5, 10, 22, '1', 700, '', '', 0), (8, 6, 10, 22, '1', 300, '', '', 0), "
        "(9, 6, 4, 10, '1', 400, '', '', 0), (10, 6, 8, 21, '1', 200, '', '', 0), "
        "(11, 8, 6, 2, '2', 2000, '', '', 0), (12, 8, 8, 21, '2', 360, '', '', 0), "
        "(13, 9, 6, 2, '2', 7777, '', '', 0)");
}

void BooksFixture::addDebtorsNorth()
{
    db::exec(files.masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId) values "
             "(201, 'Debtors North', 'DN', 'ASST', 1)");
    db::exec(files.masters, "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
                            "(44, 'Eshwar Traders', 201, 1, 'E44'), (43, 'Deepak Mills', 201, 1, 'D43'), "
                            "(42, 'Chetan & Co', 201, 1, 'C42'), (41, 'Bharat Agencies', 201, 1, 'B41'), "
                            "(40, 'Anand Stores', 201, 1, 'A40')");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(3, 1, 2, 40, 201, 900), (4, 1, 2, 42, 201, -100), (5, 1, 2, 44, 201, 250)");
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt, DocRmk, ChqNo, DrawnBank) values "
        "(20, 'S/', 3, 1, 2, '2023-07-10', 7, 201, 42, '1', 5900, 'Credit sale', '', 0), "
        "(21, 'R/', 2, 1, 2, '2023-07-12', 67, 201, 42, '2', 2500, '', '', 0)");
    db::exec(
        files.year,
        "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, DocRmk, ChqNo, DrawnBank) values "
        "(20, 20, 6, 2, '2', 5000, '', '', 0), (21, 20, 8, 21, '2', 900, '', '', 0), "
        "(22, 21, 2, 1, '1', 2500, '', '', 0)");
}

void BooksFixture::makeCurrent() const
{
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
}

void BooksFixture::setCompany()
{
    Globals& c = g();
    c.intCompId = 1;
    c.intYearId = 2;
    c.dtYearFrom = QDate(2023, 4, 1);
    c.dtYearTo = QDate(2024, 3, 31);
    c.strCompName = "Velmora Traders";
    c.strCompAdd1 = "12 Market Road";
    c.strCompAdd2 = "Near Bus Stand";
    c.strCompCity = "Pune";
    c.strCompPin = "411001";
    c.strCompState = "Maharashtra";
    c.strCompAddExt = "India";
    c.strCompPhone = "020-2345678";
    c.strCompPhone2 = "";
}
