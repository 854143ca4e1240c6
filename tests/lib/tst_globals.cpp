// Start-up state and the helpers of the start-up module.
#include "Globals.h"
#include "MsgRecorder.h"
#include "SubMainZntCor11.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

class TstGlobals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void initGlobalsBeforeAnyCompany();
    void rowFilterOfOpenYear();
    void loadCompanyInfo();
    void loadCompanyInfoWithoutRow();
    void isTableFree();
    void correctEx1KeepsMatchedAndDropsOrphans();
    void correctEx1StopsAtFirstError();
};

void TstGlobals::initGlobalsBeforeAnyCompany()
{
    g().intSalFormOpen = -1;
    SubMainZntCor11::InitGlobals();
    QCOMPARE(SubMainZntCor11::CompYrFilter().params, (db::Params{0, 0, QString("1")}));
    QCOMPARE(g().intSalFormOpen, 0);
    QCOMPARE(g().strEngnDat, QString("FY042003.MDB"));
    QCOMPARE(g().dtLockFrom, QDate(1900, 1, 1));
    QCOMPARE(g().strSrNoCap.size(), 14);
    QVERIFY(g().strSysDb.endsWith("/VMSYSDB.MDB"));
    QVERIFY(g().strSysDb.startsWith(g().strDataPath));
}

void TstGlobals::rowFilterOfOpenYear()
{
    g().intCompId = 12;
    g().intYearId = 3;
    SubMainZntCor11::InitGlobals();
    QCOMPARE(g().strSttsId, QString("1"));
    const auto f = SubMainZntCor11::CompYrFilter();
    QCOMPARE(f.sql, QString("NewId = ? And OldId = ? And SttsId = ?"));
    QCOMPARE(f.params, (db::Params{12, 3, QString("1")}));
}

void TstGlobals::loadCompanyInfo()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(
        cn,
        "INSERT INTO NewMst (NewId, NewName, NewCity, NewFax, NewROZip, SSTNo) VALUES (?, ?, ?, NULL, ?, ?)",
        {2, "Sharma Traders", "Pune", "411001", "LST-77"});
    g().strCompAddExt = "stale";
    SubMainZntCor11::LoadCompanyInfo(2, cn);
    QCOMPARE(g().strCompName, QString("Sharma Traders"));
    QCOMPARE(g().strCompCity, QString("Pune"));
    QCOMPARE(g().strCompFax, QString(""));
    QCOMPARE(g().strCompPinR, QString("411001"));
    QCOMPARE(g().strCompSSTNo, QString("LST-77"));
    QCOMPARE(g().strCompAddExt, QString(""));
}

void TstGlobals::loadCompanyInfoWithoutRow()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    g().strCompName = "Kept";
    MsgRecorder boxes;
    SubMainZntCor11::LoadCompanyInfo(5, cn);
    QCOMPARE(boxes.last().title, QString("First message"));
    QCOMPARE(boxes.last().text,
             QString("Not found any company defined till now, Please create the firm and then proceed."));
    QCOMPARE(g().strCompName, QString("Kept"));
}

void TstGlobals::isTableFree()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE TblTrn (TblId1, TblId2, TblId3, TblId4, TblId5)",
                                       "INSERT INTO TblTrn VALUES (0, 0, 7, 0, 0)"});
    QVERIFY(!SubMainZntCor11::IsTableFree(cn, 7));
    QVERIFY(SubMainZntCor11::IsTableFree(cn, 8));
}

void TstGlobals::correctEx1KeepsMatchedAndDropsOrphans()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("y.db", {"CREATE TABLE SP (SpId, NewId, OldId, DocId, DocPref, DocNo)",
                         "CREATE TABLE Ex1 (NewId, OldId, ExDocId, ExTrnId, ExDocPref, ExDocNo)",
                         "INSERT INTO SP VALUES (5, 1, 2, 225, 'A', 12)",
                         "INSERT INTO Ex1 VALUES (1, 2, 225, 5, ' A ', '0012')", // matches SP 5
                         "INSERT INTO Ex1 VALUES (1, 2, 225, 6, 'A', '13')",     // its purchase is gone
                         "INSERT INTO Ex1 VALUES (1, 2, 7, 6, 'A', '13')"});     // not a purchase row
    g().intCompId = 1;
    g().intYearId = 2;
    QVERIFY(SubMainZntCor11::CorrectEx1(cn));
    QCOMPARE(db::scalar(cn, "SELECT group_concat(ExTrnId || ':' || ExDocId) FROM Ex1").toString(),
             QString("5:225,6:7"));
}

void TstGlobals::correctEx1StopsAtFirstError()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("y.db", {"CREATE TABLE Ex1 (NewId, OldId, ExDocId, ExTrnId, ExDocPref, ExDocNo)",
                         "INSERT INTO Ex1 VALUES (0, 0, 225, 6, 'A', '13')"});
    MsgRecorder boxes;
    QVERIFY(!SubMainZntCor11::CorrectEx1(cn)); // no SP table: the look-up fails
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith("CorrectEx1 1 "));
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM Ex1").toInt(), 1);
}

ZENTAVO_TEST_GUILESS_MAIN(TstGlobals)
#include "tst_globals.moc"
