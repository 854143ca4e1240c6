// A company for the restaurant tests: system database with two financial years of company 1, the
// masters file open as g().cnMaster, the second year open as g().cnYear, the margins file as
// g().cnFrmt; tables 1 to 9 (TblId = 100 + number), products by code and type.
#pragma once

#include "Globals.h"
#include "GridRows.h"
#include "KotStore.h"
#include "MdlKOTPrint.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestPaths.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTest>

struct RestaurantFixture
{
    TestDb t;
    MsgRecorder msgs;
    QSqlDatabase m;
    QSqlDatabase year;

    RestaurantFixture()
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
        t.make("T1_1.sdb", db::FileKind::Year);
        db::close(t.path("T1_1.sdb"));
        year = t.make("T1_2.sdb", db::FileKind::Year);
        g().cnFrmt = t.make("F1.sdb", db::FileKind::Margins);
        g().strMasterDb = t.path("M1.sdb");
        g().strYearDb = t.path("T1_2.sdb");
        g().cnMaster = m;
        g().cnYear = year;
        g().dtYearFrom = QDate(2023, 4, 1);
        g().dtYearTo = QDate(2024, 3, 31);
    }
    ~RestaurantFixture() { resetGlobals(); }

    // The company the text prints are compared with.
    static MdlKOTPrint::Company printCompany()
    {
        return {"Hotel Sagar",
                "12 Station Road",
                "Near Bus Stand",
                "Pune",
                "411001",
                "Maharashtra",
                "",
                "020-2345678",
                ""};
    }
    // A stored print of tests/restaurant/fixtures.
    static QByteArray golden(const QString& name)
    {
        QFile f(TestPaths::source(QStringLiteral("tests/restaurant/fixtures/") + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Tables numbered 1 to 9, TblId 100 + number, section 0.
    void tables()
    {
        for (int no = 1; no <= 9; ++no)
            db::exec(m, "insert into TblMst (TblId, TblNo, tblcap, SecId) values (?, ?, 4, 0)",
                     {100 + no, no});
    }
    static qint64 tbl(int no) { return 100 + no; }

    void product(qint64 id, const QString& code, const QString& name, int type, double saleRate = 0)
    {
        db::exec(m, "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdType) values (?, 1, ?, ?, ?)",
                 {id, code, name, type});
        if (saleRate > 0)
            db::exec(m,
                     "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, SalRate, "
                     "DefType) "
                     "values (?, 1, ?, '1', '2023-04-01', 0, ?, '1')",
                     {id, id, saleRate});
    }

    // Products 1 "Dosa" (DS, general), 2 "Idli" (ID, general), 3 "Chef Special" (SP, Special).
    void menu()
    {
        product(1, "DS", "Dosa", 3, 60);
        product(2, "ID", "Idli", 3, 40);
        product(3, "SP", "Chef Special", 5, 250);
    }

    // A ticket dated 10 Jun 2023, 20:00, of the main table's TblId.
    static KotStore::Ticket ticket(qint64 no, qint64 mainTblId, QList<KotStore::Line> lines,
                                   std::array<qint64, 4> joined = {}, int persons = 0, qint64 captainId = 0)
    {
        KotStore::Ticket t;
        t.kotNo = no;
        t.date = QDate(2023, 6, 10);
        t.time = QStringLiteral("20:00");
        t.persons = persons;
        t.mainTblId = mainTblId;
        t.joined = joined;
        t.captainId = captainId;
        t.lines = std::move(lines);
        return t;
    }

    // Types text into a grid cell as the operator does: the first key opens the cell's editor,
    // Enter commits it.
    static void typeInGrid(QTableView* grid, Documents::GridRows* rows, int row, int col, const QString& text)
    {
        grid->setFocus();
        grid->setCurrentIndex(rows->index(row, col));
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int count(const QSqlDatabase& cn, const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return db::scalar(cn, QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toInt();
    }
};
