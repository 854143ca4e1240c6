// Files of an older shape brought up to this build at open: the tables get their columns, the
// one-time data steps run once (tax kind -1, negative cess rates, the marks of the documents'
// making, the standard accounts and product fields), a copy of the file as it was is kept, and a
// step that fails leaves the file as it was.
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/UpgradeCopy.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace {

// A year file as an early build left it: documents without the salesman and second discount,
// lines without the cess columns, a tax summary choice without its VAT 5 % columns and no row.
QString oldYearFile(TestDb& t, const QString& name, const QStringList& more = {})
{
    QStringList sql{
        "CREATE TABLE SP (SPId INTEGER PRIMARY KEY, NewId INTEGER, OldId INTEGER, DocId INTEGER, "
        "DocPref TEXT, DocNo INTEGER, STaxType INTEGER, DiscVal REAL)",
        "CREATE TABLE SPDet (SPDetId INTEGER PRIMARY KEY, SPId INTEGER, PrdId INTEGER, Qty REAL, "
        "HECessRate REAL)",
        "CREATE TABLE TaxDetails (DocDate INTEGER, BillNo INTEGER, Party INTEGER, ExciseDBas INTEGER, "
        "ExciseDPer INTEGER, ExciseDVal INTEGER, ServiceBas INTEGER, ServicePer INTEGER, ServiceVal "
        "INTEGER, EcessVal INTEGER, HseVal INTEGER, Vat0Bas INTEGER, Vat4Bas INTEGER, Vat4Val INTEGER, "
        "Vat12Bas INTEGER, Vat12Val INTEGER, VatOthBas INTEGER, VatOthVal INTEGER, CSTBas INTEGER, CSTVal "
        "INTEGER, AddAmt INTEGER, LessAmt INTEGER, RoundAmt INTEGER, NetAmt INTEGER)",
        "INSERT INTO SP VALUES (1, 1, 1, 1, '', 1, -1, NULL), (2, 1, 1, 1, '', 2, 2, 15.5)",
        "INSERT INTO SPDet VALUES (1, 1, 4, 2, -2), (2, 1, 5, 1, 0.5), (3, 2, 4, 1, NULL)"};
    t.plain(name, sql + more);
    db::close(t.path(name));
    return t.path(name);
}

// The masters of an early build: accounts without the salesman and reserve columns, no patti
// account, one product field with the name the company gave it.
QString oldMastersFile(TestDb& t, const QString& name, const QStringList& more = {})
{
    t.plain(name,
            QStringList{
                "CREATE TABLE ActMst (ActId INTEGER PRIMARY KEY, ActName TEXT, ActGrpId INTEGER, "
                "NewId INTEGER, OldId INTEGER, ActType TEXT, ActUsrCode1 TEXT, ActUsrCode2 INTEGER, "
                "Mstts INTEGER)",
                "INSERT INTO ActMst VALUES (1, 'Cash', 2, 3, 1, '', '', 0, 0), "
                "(2, 'Sales Account', 6, 3, 1, '', '', 0, 0), (45, 'Ramesh Traders', 4, 3, 1, '', '', 0, 0)",
                "CREATE TABLE PrdFld (PrdFldId INTEGER PRIMARY KEY, NewId INTEGER, PrdFldName TEXT, "
                "PrdFldValId INTEGER)",
                "INSERT INTO PrdFld VALUES (1, 3, 'Godown', 0)"} +
                more);
    db::close(t.path(name));
    return t.path(name);
}

QVariant valueIn(const QSqlDatabase& cn, const QString& sql)
{
    return db::scalar(cn, sql);
}

QStringList columnsOf(const QSqlDatabase& cn, const QString& table)
{
    QStringList names;
    QSqlQuery q = db::exec(cn, "PRAGMA table_info(" + table + ")");
    while (q.next())
        names << q.value(1).toString();
    return names;
}

// The file as this process has not met it yet (a copy under a new name), opened by the program.
QSqlDatabase reopenAs(TestDb& t, const QString& from, const QString& name, db::FileKind kind)
{
    db::close(from);
    QFile::remove(t.path(name));
    QFile::copy(from, t.path(name));
    return db::openDataFile(t.path(name), kind);
}

QString copyKept(const QString& path)
{
    return QDir(db::upgradeCopyFolder(path, QDate::currentDate())).filePath(QFileInfo(path).fileName());
}

} // namespace

class TstDataUpgrade : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void olderYearFile();
    void olderYearFileMarksSettledItems();
    void olderMastersFile_data();
    void olderMastersFile();
    void stepsRunOnceAndAgainChangeNothing();
    void failingStepLeavesTheFileAsItWas();
    void newFilesHaveTheStepsDone();
};

void TstDataUpgrade::olderYearFile()
{
    TestDb t;
    const QString path = oldYearFile(t, "T1_1.sdb");
    const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Year);

    for (const char* column : {"SManId", "SPDisc2Rate", "Add2Val"})
        QVERIFY2(columnsOf(cn, "SP").contains(column), column);
    QVERIFY(columnsOf(cn, "SPDet").contains("HECessVal"));
    QVERIFY(columnsOf(cn, "TaxDetails").contains("CSTNo"));
    QVERIFY(!columnsOf(cn, "Patti1").isEmpty());
    QCOMPARE(valueIn(cn, "SELECT group_concat(STaxType, ',') FROM (SELECT STaxType FROM SP ORDER BY SPId)")
                 .toString(),
             QString("1,2"));
    QCOMPARE(valueIn(cn, "SELECT group_concat(HECessRate, ',') FROM (SELECT HECessRate FROM SPDet ORDER BY "
                         "SPDetId)")
                 .toString(),
             QString("0.0,0.5,0.0"));
    QCOMPARE(valueIn(cn, "SELECT DiscVal FROM SP WHERE SPId = 1").toDouble(), 0.0);
    QCOMPARE(valueIn(cn, "SELECT DiscVal FROM SP WHERE SPId = 2").toDouble(), 15.5);
    QCOMPARE(valueIn(cn, "SELECT SManId FROM SP WHERE SPId = 2").toInt(), 0);
    // The tax summary's choice: one row, every one of its 29 columns shown.
    QCOMPARE(valueIn(cn, "SELECT COUNT(*) FROM TaxDetails").toInt(), 1);
    QCOMPARE(valueIn(cn, "SELECT DocDate + BillNo + Party + ExciseDBas + ExciseDPer + ExciseDVal + "
                         "ServiceBas + ServicePer + ServiceVal + EcessVal + HseVal + Vat0Bas + Vat4Bas + "
                         "Vat4Val + Vat12Bas + Vat12Val + VatOthBas + VatOthVal + CSTBas + CSTVal + AddAmt + "
                         "LessAmt + RoundAmt + NetAmt + BillNoNew + Vat5Bas + Vat5Val + LSTNo + CSTNo "
                         "FROM TaxDetails")
                 .toInt(),
             29);
    // Each document gets a mark of its making, its own; one made afterwards gets one from the file,
    // and a rewrite keeps it.
    QCOMPARE(valueIn(cn, "SELECT COUNT(DISTINCT MadeMark) FROM SP").toInt(), 2);
    db::exec(cn, "INSERT INTO SP (SPId, DocNo) VALUES (3, 3)");
    QCOMPARE(valueIn(cn, "SELECT COUNT(DISTINCT MadeMark) FROM SP").toInt(), 3);
    const qint64 made = valueIn(cn, "SELECT MadeMark FROM SP WHERE SPId = 3").toLongLong();
    db::exec(cn, "UPDATE SP SET DocNo = 4 WHERE SPId = 3");
    QCOMPARE(valueIn(cn, "SELECT MadeMark FROM SP WHERE SPId = 3").toLongLong(), made);
    QCOMPARE(db::stepsDone(cn), db::lastStep("year"));

    // The copy kept before the upgrade is the file as it was.
    db::close(path);
    const QString copy = copyKept(path);
    QVERIFY(QFile::exists(copy));
    {
        const QSqlDatabase old = db::open(copy);
        QVERIFY(!columnsOf(old, "SP").contains("SManId"));
        QCOMPARE(valueIn(old, "SELECT STaxType FROM SP WHERE SPId = 1").toInt(), -1);
    }
    db::close(copy);
}

// The bill-wise items of an older file are marked settled from their adjustments: only those the
// adjustments of their own company leave less than 0.004 of.
void TstDataUpgrade::olderYearFileMarksSettledItems()
{
    TestDb t;
    const QString path = oldYearFile(
        t, "T1_1.sdb",
        {"CREATE TABLE AgA1 (AgA1Id INTEGER PRIMARY KEY, NewId INTEGER, OldId INTEGER, ActId INTEGER, "
         "ActEffect TEXT, DocDate TEXT, DocAmt REAL)",
         "CREATE TABLE AgA2 (AgA2Id INTEGER PRIMARY KEY, AgA1Id INTEGER, NewId INTEGER, AdjAmt REAL)",
         "INSERT INTO AgA1 VALUES (1, 1, 1, 40, '1', '2026-04-01', 100), (2, 1, 1, 40, '1', '2026-04-02', "
         "100), "
         "(3, 1, 1, 40, '1', '2026-04-03', 100), (4, 1, 1, 40, '1', '2026-04-04', 100), "
         "(5, 1, 1, 40, '1', '2026-04-05', 100), (6, 1, 1, 40, '1', '2026-04-06', 100)",
         "INSERT INTO AgA2 VALUES (1, 1, 1, 60), (2, 1, 1, 40), (3, 2, 1, 99.997), (4, 3, 1, 50), "
         "(5, 4, 2, 100), (6, 6, 1, 99.995)"});
    const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Year);
    QCOMPARE(valueIn(cn, "SELECT group_concat(Settled, ',') FROM (SELECT Settled FROM AgA1 ORDER BY AgA1Id)")
                 .toString(),
             QString("1,1,0,0,0,0"));
    // From then on the file keeps the mark itself.
    db::exec(cn, "UPDATE AgA2 SET AdjAmt = 100 WHERE AgA2Id = 4");
    db::exec(cn, "DELETE FROM AgA2 WHERE AgA2Id = 3");
    QCOMPARE(valueIn(cn, "SELECT group_concat(Settled, ',') FROM (SELECT Settled FROM AgA1 ORDER BY AgA1Id)")
                 .toString(),
             QString("1,0,1,0,0,0"));
}

void TstDataUpgrade::olderMastersFile_data()
{
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("account30");
    QTest::addColumn<int>("plaCessId");
    QTest::newRow("no patti account") << QStringList() << "Patti Account" << 46;
    QTest::newRow("patti account renamed")
        << QStringList{"INSERT INTO ActMst VALUES (30, 'Vendor Sales', 7, 3, 1, 'PATI', 'PATI', 0, 0)"}
        << "Vendor Sales" << 46;
    QTest::newRow("higher ids in use")
        << QStringList{"INSERT INTO ActMst VALUES (80, 'Sharma & Sons', 5, 3, 1, '', '', 0, 0)"}
        << "Patti Account" << 81;
}

void TstDataUpgrade::olderMastersFile()
{
    QFETCH(QStringList, more);
    QFETCH(QString, account30);
    QFETCH(int, plaCessId);
    TestDb t;
    const QString path = oldMastersFile(t, "M3.sdb", more);
    const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Masters);

    QCOMPARE(valueIn(cn, "SELECT ActName FROM ActMst WHERE ActId = 30").toString(), account30);
    QCOMPARE(valueIn(cn, "SELECT ActGrpId || '/' || NewId FROM ActMst WHERE ActId = 30").toString(),
             QString("7/3"));
    QCOMPARE(valueIn(cn,
                     "SELECT group_concat(ActId || ' ' || ActName || ' ' || ActGrpId || ' ' || ActUsrCode1 "
                     "|| ' ' || NewId, ';') FROM ActMst WHERE ActReserve = 31")
                 .toString(),
             QString("%1 PLA - SH&SE Cess 8 PLAHE 3").arg(plaCessId));
    QCOMPARE(valueIn(cn, "SELECT COUNT(*) FROM ActMst WHERE SManId IS NULL OR ActReserve IS NULL").toInt(),
             0);
    QCOMPARE(valueIn(cn, "SELECT group_concat(PrdFldName, ',') FROM (SELECT PrdFldName FROM PrdFld ORDER BY "
                         "PrdFldId)")
                 .toString(),
             QString("Godown,Liters,Length,Width,Thickness,Start prd code range,End prd code range,Weight,"
                     "Rate factor"));
    QCOMPARE(valueIn(cn, "SELECT COUNT(*) FROM PrdFld WHERE NewId = 3").toInt(), 9);
}

void TstDataUpgrade::stepsRunOnceAndAgainChangeNothing()
{
    TestDb t;
    const QString path = oldMastersFile(t, "M3.sdb");
    db::openDataFile(path, db::FileKind::Masters);

    // Opened again (another PC, the next day): up to date, so neither copied nor upgraded.
    const QSqlDatabase again = reopenAs(t, path, "M4.sdb", db::FileKind::Masters);
    QVERIFY(!QFile::exists(copyKept(t.path("M4.sdb"))));
    QCOMPARE(valueIn(again, "SELECT COUNT(*) FROM SchemaSteps").toInt(), db::lastStep("masters"));

    // Run once more from the start (as if never recorded), the steps add nothing twice.
    db::exec(again, "DELETE FROM SchemaSteps");
    db::exec(again, "UPDATE PrdFld SET PrdFldName = 'Shelf' WHERE PrdFldId = 2");
    const QSqlDatabase third = reopenAs(t, t.path("M4.sdb"), "M5.sdb", db::FileKind::Masters);
    QCOMPARE(valueIn(third, "SELECT COUNT(*) FROM ActMst WHERE ActReserve = 31").toInt(), 1);
    QCOMPARE(valueIn(third, "SELECT COUNT(*) FROM ActMst").toInt(), 5);
    QCOMPARE(valueIn(third, "SELECT PrdFldName FROM PrdFld WHERE PrdFldId = 2").toString(), QString("Shelf"));
    QCOMPARE(db::stepsDone(third), db::lastStep("masters"));
}

void TstDataUpgrade::failingStepLeavesTheFileAsItWas()
{
    TestDb t;
    // The disk refuses the change of the tax kind (a trigger stands in for it).
    const QString path =
        oldYearFile(t, "T1_2.sdb",
                    {"CREATE TRIGGER SPRefused BEFORE UPDATE ON SP BEGIN SELECT RAISE(ABORT, 'disk I/O "
                     "refused'); END"});
    try {
        db::openDataFile(path, db::FileKind::Year);
        QFAIL("a failed upgrade was taken as done");
    } catch (const db::DbError& e) {
        QVERIFY2(e.description().startsWith(
                     QStringLiteral("The data file '%1' could not be brought up to this version of the "
                                    "program: its upgrade step '001-older-values' failed (")
                         .arg(QDir::toNativeSeparators(path))),
                 qPrintable(e.description()));
        QVERIFY2(e.description().contains("disk I/O refused"), qPrintable(e.description()));
        QVERIFY(e.description().endsWith("The file has not been changed."));
    }
    QVERIFY(!db::isOpen(path));
    {
        const QSqlDatabase cn = db::open(path);
        QVERIFY(!columnsOf(cn, "SP").contains("SManId"));
        QVERIFY(columnsOf(cn, "Patti1").isEmpty());
        QCOMPARE(valueIn(cn, "SELECT STaxType FROM SP WHERE SPId = 1").toInt(), -1);
        QCOMPARE(valueIn(cn, "SELECT COUNT(*) FROM TaxDetails").toInt(), 0);
        QCOMPARE(db::stepsDone(cn), 0);
    }
    db::close(path);
    QVERIFY(QFile::exists(copyKept(path)));
}

void TstDataUpgrade::newFilesHaveTheStepsDone()
{
    TestDb t;
    const QString path = t.path("M7.sdb");
    const QSqlDatabase cn = db::openDataFile(path, db::FileKind::Masters, db::OpenMode::CreateIfMissing);
    QCOMPARE(db::stepsDone(cn), db::lastStep("masters"));
    QVERIFY(db::lastStep("masters") >= 1);
    // A company made now has the accounts its rows give it, no account added by an upgrade step.
    QCOMPARE(valueIn(cn, "SELECT COUNT(*) FROM ActMst WHERE ActReserve = 31").toInt(), 0);
    QVERIFY(db::schemaUpToDate(cn, "masters"));
}

ZENTAVO_TEST_MAIN(TstDataUpgrade)
#include "tst_dataupgrade.moc"
