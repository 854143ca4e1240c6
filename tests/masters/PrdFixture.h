// A company for the products tests: system database with two financial years of company 1, the
// masters file open as g().cnMaster and the second year open as g().cnYear, in a fresh folder.
#pragma once

#include "Globals.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "db/Connection.h"
#include "db/Query.h"

struct PrdFixture
{
    TestDb t;
    MsgRecorder msgs;
    QSqlDatabase m;
    QSqlDatabase year1;
    QSqlDatabase year2;

    PrdFixture()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().intNoEditPass = 1;
        g().strDataPath = t.path(QString());
        g().cnSys = t.make("VMSYSDB.MDB", db::FileKind::System);
        db::exec(g().cnSys, "insert into NewMst (NewId, NewRes1) values (1, '010000000001')");
        db::exec(
            g().cnSys,
            "insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) values "
            "(1, 1, '2022-04-01', '2023-03-31', 'T1_1.sdb'), (2, 1, '2023-04-01', '2024-03-31', 'T1_2.sdb')");
        m = t.make("M1.sdb", db::FileKind::Masters);
        year1 = t.make("T1_1.sdb", db::FileKind::Year);
        db::close(t.path("T1_1.sdb"));
        year2 = t.make("T1_2.sdb", db::FileKind::Year);
        g().strMasterDb = t.path("M1.sdb");
        g().strYearDb = t.path("T1_2.sdb");
        g().cnMaster = m;
        g().cnYear = year2;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    ~PrdFixture() { resetGlobals(); }

    // The company's settings file, open as g().cnSet.
    QSqlDatabase settingsFile()
    {
        g().strSetDb = t.path("X1.sdb");
        g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
        return g().cnSet;
    }

    // Main group 1 "Garments" (code "AB"), its sub group 1 "Shirts" (code "AB01"), unit 1 "Number".
    void groups()
    {
        db::exec(m, "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (1, 1, "
                    "'Garments', 'AB')");
        db::exec(m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values (1, "
                    "1, 1, 'Shirts', 'AB01')");
        db::exec(m, "insert into UnitMst (UnitId, UnitName, UnitSName) values (1, 'Number', 'NOS')");
    }
    void product(qint64 id, const QString& name, const QString& code = QString())
    {
        db::exec(m,
                 "insert into PrdMst (PrdId, NewId, PrdName, PrdCode, PrdGrpId, PrdUnit1Id) values (?, 1, ?, "
                 "?, 1, 1)",
                 {id, name, code});
    }
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return db::scalar(m, QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toInt();
    }
};
