// A company for the stock entry tests: system database with company 1 and its year 2
// (2023-04-01 to 2024-03-31) open as g().cnYear, the masters file as g().cnMaster.
// Groups: main 1 "Hardware" with sub groups 11 "Fasteners", 12 "Nuts" and 13 "Empty" (no
// product); main 2 "Paint" with sub group 21 "Primers". Units 901 "Nos", 902 "Kgs".
// Products: 1 "Bolt" (B1, Fasteners, Nos, opening rate row of the year: purchase 10, MRP 15, sale
// 12, VAT 5 %), 2 "Anchor" (A1, Fasteners, no rate row), 3 "Nut" (N1, Nuts, Kgs), 4 "Washer"
// (W1, Primers). OpStk: 5 Bolt (kind 85), 7 Washer (kind 85), 9 Bolt (kind 84, another kind).
#pragma once

#include "Globals.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "db/Connection.h"
#include "db/Query.h"

struct StockFixture
{
    TestDb t;
    MsgRecorder msgs;
    QSqlDatabase m;
    QSqlDatabase year;

    // res7: position 7 of NewRes1, "1" one line per product, "0" any number.
    explicit StockFixture(const QString& res7 = QStringLiteral("1"))
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().strDataPath = t.path(QString());
        g().cnSys = t.make("VMSYSDB.MDB", db::FileKind::System);
        db::exec(g().cnSys, "insert into NewMst (NewId, NewRes1) values (1, ?)",
                 {QVariant(QStringLiteral("010000") + res7 + QStringLiteral("20000001"))});
        db::exec(g().cnSys, "insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) values "
                            "(2, 1, '2023-04-01', '2024-03-31', 'T1_2.sdb')");
        m = t.make("M1.sdb", db::FileKind::Masters);
        year = t.make("T1_2.sdb", db::FileKind::Year);
        g().strMasterDb = t.path("M1.sdb");
        g().strYearDb = t.path("T1_2.sdb");
        g().cnMaster = m;
        g().cnYear = year;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);

        db::exec(m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (1, 1, 'Hardware'), "
                    "(2, 1, 'Paint')");
        db::exec(m,
                 "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values "
                 "(11, 1, 1, 'Fasteners'), (12, 1, 1, 'Nuts'), (13, 1, 1, 'Empty'), (21, 1, 2, 'Primers')");
        db::exec(m, "insert into UnitMst (UnitId, UnitName, UnitSName) values (901, 'Numbers', 'Nos'), "
                    "(902, 'Kilograms', 'Kgs')");
        db::exec(
            m,
            "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdGrpId, PrdUnit1Id) values "
            "(1, 1, 'B1', 'Bolt', 11, 901), (2, 1, 'A1', 'Anchor', 11, 901), (3, 1, 'N1', 'Nut', 12, 902), "
            "(4, 1, 'W1', 'Washer', 21, 901)");
        db::exec(
            m,
            "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, DefType, PurRate, "
            "SalRate, MRP, TaxType, TaxRate) values (40, 1, 1, '1', '2023-04-01', 0, '1', 10, 12, 15, 1, 5)");
        db::exec(year,
                 "insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, Rate, RefId, "
                 "TaxType, TaxRate, TaxVal, MRP, SalRate) values "
                 "(5, 1, 2, 85, 1, 1, 5, 901, 10, 1, 1, 5, 2.5, 15, 12), "
                 "(7, 1, 2, 85, 2, 4, 3, 901, 20, 1, 0, 0, 0, 0, 0), "
                 "(9, 1, 2, 84, 1, 1, 8, 901, 10, 1, 0, 0, 0, 0, 0)");
    }
    ~StockFixture() { resetGlobals(); }

    int count(const QSqlDatabase& cn, const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return db::scalar(cn, QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toInt();
    }
};
