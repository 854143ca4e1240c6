// The masters steps of a merge: the rows of the source company whose names the open company lacks
// are added (a group or account at key 31 at least, an account with its group when that has no
// namesake, never group 0), the others left alone, a fixed account found by name; terms and units
// over the whole table; a second run adds nothing; a failing step is rolled back whole and stops
// the run.
#include "MergeFixture.h"
#include "MergeMasters.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

class TstMergeMasters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mastersAddedOnce();
    void failingStepStopsTheRun();
};

namespace {

MergeMatch::Files mergeMastersFiles(TestDb& t)
{
    MergeMatch::Files f = mergeFixtureFiles(t);
    TestData::Masters(f.source, 9)
        .group(40, QStringLiteral("Debtors North"), QStringLiteral("PRTY"), {{"ActGrpCode", "DBTNO"}})
        .group(41, QStringLiteral("Branch Parties"), QStringLiteral("PRTY"),
               {{"NewId", 8}, {"ActGrpCode", "BRNCH"}})
        .account(100, QStringLiteral("Ravi Traders"), 40)
        .account(101, QStringLiteral(" cash "), 40)
        .account(102, QStringLiteral("Mohan Stores"), 41);
    db::exec(f.source,
             "INSERT INTO ActDet (ActId, MName, MCity) VALUES (100, 'Ravi', 'Pune'), (101, 'Till', 'Pune')");
    db::exec(f.source, "INSERT INTO TermMst (TermId, TermName) VALUES (1, 'Net 30'), (2, 'Advance')");
    db::exec(f.source,
             "INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (40, 'Bags', 'Bg'), (41, 'Crates', "
             "'Cr')");
    db::exec(f.source, "INSERT INTO PrdFld (PrdFldId, NewId, PrdFldName) VALUES (20, 9, 'Grade Mark')");
    // The open company's largest account and group keys lie below the fixed range's end.
    db::exec(f.dest, "DELETE FROM ActMst WHERE ActId > 24");
    db::exec(f.dest, "DELETE FROM ActGrpMst WHERE ActGrpId > 20");
    db::exec(f.dest, "INSERT INTO TermMst (TermId, TermName) VALUES (1, ' NET 30')");
    db::exec(f.dest, "INSERT INTO UnitMst (UnitId, UnitName, UnitSName) VALUES (90, 'bags', 'b')");
    return f;
}

QStringList mergeMastersLog(const QList<MergeMasters::StepResult>& steps)
{
    QStringList lines;
    for (const MergeMasters::StepResult& s : steps)
        lines << s.logLine;
    return lines;
}

} // namespace

void TstMergeMasters::mastersAddedOnce()
{
    TestDb t;
    const MergeMatch::Files f = mergeMastersFiles(t);
    QCOMPARE(mergeMastersLog(MergeMasters::run(f)),
             QStringList({"Account Groups Merged : 1", "Accounts Merged : 2", "Terms Merged : 1",
                          "Units Merged : 1", "Product Fields Merged : 1"}));
    QCOMPARE(TestData::rowsText(f.dest,
                                "SELECT A.ActId, A.NewId, A.ActName, G.ActGrpName, D.MCity FROM ActMst A "
                                "JOIN ActGrpMst G ON G.ActGrpId = A.ActGrpId LEFT JOIN ActDet D ON D.ActId "
                                "= A.ActId WHERE A.ActId = 1 OR A.ActId > 30 ORDER BY A.ActId"),
             "1|0|Cash|" +
                 db::scalar(f.dest, "SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = 2").toString() +
                 "|Pune;31|1|Ravi Traders|Debtors North|Pune;32|1|Mohan Stores|Branch Parties|");
    QCOMPARE(TestData::rowsText(f.dest,
                                "SELECT ActGrpId, ActGrpCode FROM ActGrpMst WHERE ActGrpId > 30 ORDER BY "
                                "ActGrpId"),
             "31|DBTNO;32|BRNBRN");
    QCOMPARE(TestData::rowsText(f.dest, "SELECT TermName FROM TermMst ORDER BY TermId"), " NET 30;Advance");
    QCOMPARE(TestData::rowsText(f.dest, "SELECT UnitName FROM UnitMst WHERE UnitId >= 90 ORDER BY UnitId"),
             "bags;Crates");

    QCOMPARE(mergeMastersLog(MergeMasters::run(f)),
             QStringList({"Account Groups Merged : 0", "Accounts Merged : 0", "Terms Merged : 0",
                          "Units Merged : 0", "Product Fields Merged : 0"}));
}

void TstMergeMasters::failingStepStopsTheRun()
{
    TestDb t;
    const MergeMatch::Files f = mergeMastersFiles(t);
    db::exec(f.dest,
             "CREATE TRIGGER merge_fails BEFORE INSERT ON ActMst WHEN NEW.ActName = 'Mohan Stores' BEGIN "
             "SELECT RAISE(ABORT, 'the file is damaged'); END");
    const QList<MergeMasters::StepResult> steps = MergeMasters::run(f);
    QCOMPARE(steps.size(), 2);
    QVERIFY(steps[1].failed);
    QCOMPARE(steps[1].logLine,
             "(Merging Accounts) the file is damaged 1811 - nothing of this step was merged");
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM ActMst WHERE ActId > 30").toInt(), 0);
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM ActGrpMst WHERE ActGrpId > 30").toInt(), 1);
    QCOMPARE(db::scalar(f.dest, "SELECT count(*) FROM TermMst").toInt(), 1);
}

ZENTAVO_TEST_MAIN(TstMergeMasters)
#include "tst_mergemasters.moc"
