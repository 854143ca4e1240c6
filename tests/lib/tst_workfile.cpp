// The work file deleted while the program runs: the next statement or save on the session's
// connection recreates it with its schema and goes on, through every handle that was copied from
// it; other files are never recreated, and a transaction under way is not split over two files.
#include "ReportRuns.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTest>

class TstWorkFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deletedWorkFileIsRecreated_data();
    void deletedWorkFileIsRecreated();
    void replacedByAnotherPc();
    void otherFilesAreNotRecreated();
    void notInsideATransaction();
    void deletedUnderARunningReport_data();
    void deletedUnderARunningReport();
};

void TstWorkFile::deletedWorkFileIsRecreated_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("opened creating it") << int(db::OpenMode::CreateIfMissing);
    QTest::newRow("opened as existing") << int(db::OpenMode::Existing);
}

void TstWorkFile::deletedWorkFileIsRecreated()
{
    QFETCH(int, mode);
    TestDb t;
    const QString path = t.path("DataWork.mdb");
    db::writeFreshFile(path, db::FileKind::Work);
    const QSqlDatabase session = db::openDataFile(path, db::FileKind::Work, db::OpenMode(mode));
    const QSqlDatabase window = session; // a report window keeps its own copy of the handle
    QCOMPARE(ReportRuns::newRunId(window), 1);
    QCOMPARE(ReportRuns::newRunId(window), 2);
    db::exec(window, "insert into ActLedg (ActLedgId, RunId, SrNo) values (?, ?, ?)", {1, 2, 1});

    QVERIFY(QFile::remove(path));

    // The next report takes a run id on a new work file, and writes and reads its rows.
    QCOMPARE(ReportRuns::newRunId(window), 1);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(db::schemaUpToDate(session, "work"));
    {
        db::Transaction tx(window);
        db::exec(window, "insert into ActLedg (ActLedgId, RunId, SrNo) values (?, ?, ?)", {7, 1, 3});
        tx.commit();
    }
    QCOMPARE(db::scalar(session, "select count(*) from ActLedg").toInt(), 1);
    QCOMPARE(db::scalar(session, "select SrNo from ActLedg where RunId = ?", {1}).toInt(), 3);

    // What was written went into the file on disk, as another PC opening it sees.
    db::close(path);
    const QSqlDatabase again = db::openDataFile(path, db::FileKind::Work);
    QCOMPARE(db::scalar(again, "select max(RunId) from WorkRun").toInt(), 1);
    QCOMPARE(db::scalar(again, "select ActLedgId from ActLedg").toInt(), 7);
}

// Another PC met the deleted work file first and made a new one: this PC's connection, which still
// holds the deleted file, goes over to the new one instead of failing every report.
void TstWorkFile::replacedByAnotherPc()
{
    TestDb t;
    const QString path = t.path("DataWork.mdb");
    db::writeFreshFile(path, db::FileKind::Work);
    db::writeFreshFile(t.path("OtherPc.mdb"), db::FileKind::Work);
    const QSqlDatabase session = db::openDataFile(path, db::FileKind::Work);
    QCOMPARE(ReportRuns::newRunId(session), 1);
    QCOMPARE(ReportRuns::newRunId(session), 2);

    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(t.path("OtherPc.mdb"), path));

    QCOMPARE(ReportRuns::newRunId(session), 1);
    db::exec(session, "insert into ActLedg (ActLedgId, RunId, SrNo) values (?, ?, ?)", {5, 1, 2});
    // The rows went into the file the other PC made.
    QSqlDatabase otherPc = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
    otherPc.setDatabaseName(path);
    QVERIFY(otherPc.open());
    QCOMPARE(db::scalar(otherPc, "select ActLedgId from ActLedg where RunId = 1").toInt(), 5);
    QCOMPARE(db::scalar(otherPc, "select max(RunId) from WorkRun").toInt(), 1);
    otherPc.close();
    otherPc = QSqlDatabase();
    QSqlDatabase::removeDatabase("other-pc");
}

void TstWorkFile::otherFilesAreNotRecreated()
{
    TestDb t;
    const QSqlDatabase masters = t.make("M1.sdb", db::FileKind::Masters);
    QVERIFY(QFile::remove(t.path("M1.sdb")));
    try {
        db::exec(masters, "insert into PrdMst (PrdId, PrdName) values (?, ?)", {1, "Rice"});
    } catch (const db::DbError&) {
    }
    QVERIFY(!QFileInfo::exists(t.path("M1.sdb")));
}

void TstWorkFile::notInsideATransaction()
{
    TestDb t;
    const QString path = t.path("DataWork.mdb");
    const QSqlDatabase work = db::openDataFile(path, db::FileKind::Work, db::OpenMode::CreateIfMissing);
    {
        db::Transaction tx(work);
        db::exec(work, "insert into WorkRun (Started) values (?)", {"2026-12-14T11:30:00"});
        QVERIFY(QFile::remove(path));
        // Half a save is never carried to a new file.
        db::scalar(work, "select count(*) from WorkRun");
        QVERIFY(!QFileInfo::exists(path));
    }
    QCOMPARE(ReportRuns::newRunId(work), 1);
    QVERIFY(QFileInfo::exists(path));
}

void TstWorkFile::deletedUnderARunningReport_data()
{
    QTest::addColumn<int>("rowsBefore");
    QTest::newRow("before the run's first row") << 0;
    QTest::newRow("after some of its rows") << 50;
}

// The work file deleted while a report writes its rows in a transaction: the run fails saying so
// (not that the folder is read-only), its rows are not taken for written into the deleted file,
// and the work file is there again, for the next run.
void TstWorkFile::deletedUnderARunningReport()
{
    QFETCH(int, rowsBefore);
    TestDb t;
    const QString path = t.path("DataWork.mdb");
    const QSqlDatabase work = db::openDataFile(path, db::FileKind::Work, db::OpenMode::CreateIfMissing);
    const QString insert = QStringLiteral("insert into ActLedg (ActLedgId, RunId, SrNo) values (?, 1, ?)");
    try {
        db::Transaction tx(work);
        for (int i = 1; i <= rowsBefore; ++i)
            db::exec(work, insert, {i, i});
        QVERIFY(QFile::remove(path));
        for (int i = rowsBefore + 1; i <= rowsBefore + 50; ++i)
            db::exec(work, insert, {i, i});
        tx.commit();
        QFAIL("a run into a deleted work file was committed");
    } catch (const db::DbError& e) {
        QCOMPARE(e.description(), QStringLiteral("The work file '%1' was deleted while this work was being "
                                                 "written, and has been made again. Nothing of this run was "
                                                 "kept: please run it again.")
                                      .arg(QDir::toNativeSeparators(path)));
    }
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(db::scalar(work, "select count(*) from ActLedg").toInt(), 0);
    QCOMPARE(ReportRuns::newRunId(work), 1);
}

ZENTAVO_TEST_GUILESS_MAIN(TstWorkFile)
#include "tst_workfile.moc"
