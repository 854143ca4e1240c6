#include "StockFixture.h"

#include "Globals.h"
#include "TestSeams.h"
#include "db/Query.h"

StockFixture::StockFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    resetGlobals();
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnMaster = files.masters;
    g().cnYear = files.year;
    g().cnWork = files.work;
    g().cnSet1 = files.catalogue;
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "insert into ActGrpMst (ActGrpId, ActGrpName, NewId, ActGrpType) values "
                            "(201, 'Sundry Creditors', 1, 'LIAB'), (202, 'Sundry Debtors', 1, 'ASST'), "
                            "(203, 'Direct Expenses', 1, 'EXPN')");
    db::exec(files.masters, "insert into ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) values "
                            "(501, 'Mehta Steel', 201, 1, 'MS1'), (502, 'Kumar Stores', 202, 1, 'KS1'), "
                            "(503, 'Freight', 203, 1, 'FR1')");
    db::exec(files.masters, "insert into UnitMst (UnitId, UnitName, UnitSName) values (1, 'Kilogram', 'Kg'), "
                            "(2, 'Metre', 'Mtr')");
    db::exec(files.masters,
             "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (11, 1, 'Metals'), "
             "(12, 1, 'Hardware')");
    db::exec(files.masters, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values "
                            "(21, 1, 11, 'Ferrous'), (22, 1, 11, 'Non Ferrous'), (23, 1, 12, 'Fasteners'), "
                            "(24, 1, 99, 'Orphans')");
    db::exec(files.masters,
             "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdUnit1Id, PrdGrpId) values "
             "(1, 1, 'SR1', 'Steel Rod', 1, 21), (2, 1, 'CW2', 'Copper Wire', 2, 22), (3, 1, 'IS3', 'Iron "
             "Sheet', 1, "
             "21), (4, 1, 'BT4', 'Bolt', 1, 23), (5, 1, 'LI5', 'Lost Item', 1, 24)");
    db::exec(files.masters, "update PrdMst set PrdMinLevel = 30, PrdMaxLevel = 100 where PrdId = 1");
    db::exec(files.masters, "update PrdMst set PrdMinLevel = 10, PrdMaxLevel = 200 where PrdId = 4");
    db::exec(files.masters, "insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 1, 501)");
    db::exec(files.masters, "insert into PrdDetFld (PrdId, PrdFldId, PrdFldVal) values (1, 1, 'Rack A')");
    db::exec(files.year, "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate, UnitId) values "
                         "(1, 1, 2, 85, 1, 50, 40, 1), (2, 1, 2, 85, 4, 500, 2, 1)");
    db::exec(files.year,
             "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) values "
             "(1, 'P/', 11, 1, 2, 8, '2023-05-03', 501), (2, 'S/', 5, 1, 2, 7, '2023-05-10', 502), "
             "(3, 'EX/', 1, 1, 2, 52, '2023-05-10', 0), (4, 'SH/', 1, 1, 2, 53, '2023-05-20', 0), "
             "(5, 'OS/', 1, 1, 2, 84, '2023-05-25', 0), (6, 'S/', 2, 1, 2, 7, '2023-04-15', 502), "
             "(7, 'X/', 1, 1, 2, 147, '2023-05-12', 502), (8, 'P/', 1, 1, 3, 8, '2023-05-10', 501)");
    db::exec(files.year, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, Rate, UnitId) values "
                         "(1, 1, 1, 1, 20, 42, 1), (2, 2, 1, 1, 30, 55, 1), (3, 2, 2, 2, 4, 100, 2), "
                         "(4, 3, 1, 1, 2, 0, 1), (5, 4, 1, 1, 5, 0, 1), (6, 5, 1, 1, 7, 0, 1), "
                         "(7, 6, 1, 1, 10, 50, 1), (8, 7, 1, 1, 99, 0, 1), (9, 8, 1, 1, 1000, 30, 1)");
    db::exec(files.year,
             "insert into SP (SPId, NewId, OldId, DocId, DocDate, DCNo, DiscRate, STaxRate) values "
             "(1, 1, 2, 7, '2023-05-10', 'DC-77', 0, 0), (2, 1, 2, 8, '2023-05-03', '', 10, 5)");
    db::exec(files.year,
             "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) values (1, 1, 1, 1, 30, 55), "
             "(2, 1, 2, 2, 4, 100), (3, 2, 1, 1, 10, 100)");
    db::exec(files.masters,
             "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, PurRate, "
             "SalRate) values (1, 1, 2, '1', '1', '2023-04-01', 80, 120)");
    db::exec(files.year, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
                         "(1, 19, 1, 2, 2), (2, 20, 1, 2, 1)");
}

StockFixture::~StockFixture()
{
    TestSeams::reset();
    resetGlobals();
}

StockLedger::Options StockFixture::may()
{
    StockLedger::Options o;
    o.from = QDate(2023, 5, 1);
    o.to = QDate(2023, 5, 31);
    o.prdId = 1;
    o.prdCode = "SR1";
    o.companyId = 1;
    o.yearId = 2;
    return o;
}
