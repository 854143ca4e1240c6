// The source of a merge: a folder is refused without its system file; its companies are listed by
// name with their years by date, a company without years among them; only a year is a pick; the
// fixed excise interest account is added to the open company only when its key is free.
#include "MergeSource.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Checks the functions that look at a source before a merge: whether its folder can be used, which
// companies and years it offers, whether a choice is complete, and one fixed account of the
// masters. They are called directly on small test databases, with no window. The folder test
// depends on its order: the folder is refused first, accepted once the system file exists, and
// then its companies are listed.
class TstMergeSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folderAndCompanies();
    void onlyAYearIsAPick_data();
    void onlyAYearIsAPick();
    void exciseInterestAccount();
};

void TstMergeSource::folderAndCompanies()
{
    TestDb t;
    // The file x is not made; its path is a way to get at the folder of the test databases.
    const QString folder = QFileInfo(t.path(QStringLiteral("x"))).path();
    QCOMPARE(MergeSource::folderProblem(folder), "Database files not found in the Selected path.");
    QCOMPARE(MergeSource::folderProblem(QString()), "Database files not found in the Selected path.");
    const QSqlDatabase sys = t.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    QCOMPARE(MergeSource::folderProblem(folder), QString());
    QCOMPARE(QFileInfo(MergeSource::mastersFilePath(folder, 3)).fileName(), "M3.sdb");

    // Both tables are emptied first, so the list can hold nothing but the rows inserted here.
    db::exec(sys, "DELETE FROM OldMst");
    db::exec(sys, "DELETE FROM NewMst");
    db::exec(sys, "INSERT INTO NewMst (NewId, NewName) VALUES (1, 'Shree Traders'), (2, 'Arun''s Agencies'), "
                  "(3, 'Mohan Stores')");
    // Company 1 gets its 2026 year before its 2025 one, and one start date carries a time. The
    // list must show O2 before O4 and read that date as plain 1 April.
    db::exec(sys,
             "INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt) VALUES (4, 1, '2026-04-01', '2027-03-31'), "
             "(2, 1, '2025-04-01', '2026-03-31'), (3, 2, '2026-04-01 00:00:00', '2027-03-31')");
    // The marks N for a company and O for a year flatten the tree into one list, so nesting and
    // order are compared together.
    QStringList shown;
    for (const MergeSource::Company& c : MergeSource::companies(sys)) {
        shown << QStringLiteral("N%1 %2").arg(c.id).arg(c.name);
        for (const MergeSource::Year& y : c.years)
            shown << QStringLiteral("  O%1 %2").arg(y.id).arg(MergeSource::yearText(y));
    }
    QCOMPARE(shown,
             QStringList({"N2 Arun's Agencies", "  O3 From   01/Apr/2026  To  31/Mar/2027", "N3 Mohan Stores",
                          "N1 Shree Traders", "  O2 From   01/Apr/2025  To  31/Mar/2026",
                          "  O4 From   01/Apr/2026  To  31/Mar/2027"}));
}

void TstMergeSource::onlyAYearIsAPick_data()
{
    QTest::addColumn<int>("company");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing") << 0 << 0 << "Please select year.";
    // A company alone arrives as year 0 and is refused like no choice; year 7 gives an empty text,
    // which means no problem.
    QTest::newRow("company") << 3 << 0 << "Please select year.";
    QTest::newRow("year") << 3 << 7 << "";
}

void TstMergeSource::onlyAYearIsAPick()
{
    QFETCH(int, company);
    QFETCH(int, year);
    QFETCH(QString, problem);
    QCOMPARE(MergeSource::pickProblem(company, year), problem);
}

void TstMergeSource::exciseInterestAccount()
{
    TestDb t;
    const QSqlDatabase m = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    // Account 24 exists in a new masters file. Under another name it still holds the key, so the
    // call returns false and leaves the name alone.
    db::exec(m, "UPDATE ActMst SET ActName = 'Excise Interest' WHERE ActId = 24");
    QVERIFY(!MergeSource::ensureExciseInterestAccount(m, 1, 2));
    QCOMPARE(TestData::rowsText(m, "SELECT ActName FROM ActMst WHERE ActId = 24"), "Excise Interest");
    db::exec(m, "DELETE FROM ActMst WHERE ActId = 24");
    // With the key free the same call adds the row and returns true. The arguments 1 and 2 are
    // stored as NewId and OldId.
    QVERIFY(MergeSource::ensureExciseInterestAccount(m, 1, 2));
    QCOMPARE(TestData::rowsText(m, "SELECT NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1 FROM ActMst "
                                   "WHERE ActId = 24"),
             "1|2|Interest on Excise|EXPN|8|INT");
}

ZENTAVO_TEST_MAIN(TstMergeSource)
#include "tst_mergesource.moc"
