/*
 * Gives a test a small company ready for its year end, built once in a process and restored from
 * the kept copy after that. The constructor opens the four databases, points the global year dates
 * at the open year and adds the rows only when nothing was restored. makeNext and storeCapital
 * then work on those open databases, so a test calls them only for the state it needs.
 */
#include "YearEndFixture.h"

#include "AppPaths.h"
#include "Globals.h"
#include "TestData.h"
#include "YearGeneration.h"
#include "db/DataFiles.h"

#include <QFileInfo>

YearEndFixture::YearEndFixture(TestDb& t)
{
    // The ids and dates here repeat the OldMst row and the file name T1_2.sdb below; change them
    // together.
    open.companyId = 1;
    open.yearId = 2;
    open.from = QDate(2008, 4, 1);
    open.to = QDate(2009, 3, 31);
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("utilities YearEndFixture"),
                                       {{QStringLiteral("VMSYSDB.MDB"), db::FileKind::System, &open.sys},
                                        {QStringLiteral("M1.sdb"), db::FileKind::Masters, &open.masters},
                                        {QStringLiteral("X1.sdb"), db::FileKind::Settings, &open.settings},
                                        {QStringLiteral("T1_2.sdb"), db::FileKind::Year, &open.year}});
    folder = QFileInfo(t.path(QStringLiteral("T1_2.sdb"))).absolutePath();
    open.dataFolder = folder;
    // The stock look-ups count from the open year's first day.
    g().dtYearFrom = open.from;
    // These globals belong to the process, not to the restored files, so they are set before the
    // early return.
    g().dtYearTo = open.to;
    // The template is not among the files restored above, so it is checked for on its own and
    // written only when absent.
    if (!QFileInfo::exists(YearGeneration::yearTemplatePath()))
        db::writeFreshFile(YearGeneration::yearTemplatePath(), db::FileKind::Year);
    // The restored files already hold the rows below.
    if (built)
        return;

    TestData::Masters sys(open.sys, 1);
    sys.row(QStringLiteral("OldMst"), QStringLiteral("OldId"), 2,
            {{QStringLiteral("NewId"), 1},
             {QStringLiteral("OldFrDt"), QStringLiteral("2008-04-01")},
             {QStringLiteral("OldToDt"), QStringLiteral("2009-03-31")},
             {QStringLiteral("DbName"), QStringLiteral("T1_2.sdb")}});
    // Makes 7 the highest year id in the table while the open company's own is 2, so an id counted
    // over the whole table differs from one counted within the company. Only the row is added; no
    // T5_7.sdb is made here.
    sys.row(QStringLiteral("OldMst"), QStringLiteral("OldId"), 7,
            {{QStringLiteral("NewId"), 5},
             {QStringLiteral("OldFrDt"), QStringLiteral("2008-04-01")},
             {QStringLiteral("OldToDt"), QStringLiteral("2009-03-31")},
             {QStringLiteral("DbName"), QStringLiteral("T5_7.sdb")}});

    TestData::Masters(open.masters)
        .account(100, QStringLiteral("Ravi Traders"), 4)
        .account(101, QStringLiteral("Mohan Suppliers"), 5)
        .account(102, QStringLiteral("Rent"), 10)
        .account(103, QStringLiteral("State Bank"), 3)
        .account(104, QStringLiteral("Owner's Capital"), 1)
        .product(10, QStringLiteral("Rice"), {{QStringLiteral("PrdUnit1Id"), 1}})
        .product(11, QStringLiteral("Wheat"), {{QStringLiteral("PrdUnit1Id"), 1}})
        .product(12, QStringLiteral("Sugar"), {{QStringLiteral("PrdUnit1Id"), 1}})
        .product(13, QStringLiteral("Dal"), {{QStringLiteral("PrdUnit1Id"), 1}});
    // Has to stay last and use the name given to restoreOrMake: rows added after it would not be
    // in the copy later cases get.
    t.keep(QStringLiteral("utilities YearEndFixture"));
}

YearEnd::NextYear YearEndFixture::makeNext(const QDate& from, const QDate& to)
{
    YearGeneration::Request r;
    r.period = {from, to};
    const YearGeneration::Result made = YearGeneration::generate(open, r, [] { return false; });
    Q_ASSERT(made.refusal.isEmpty());
    YearEnd::OpenYear o = open;
    // The search gets a copy that ends the day before the new year begins, so it also fits a year
    // that leaves a gap: from 1 July 2009 gives 30 June 2009. open itself keeps its dates.
    o.to = from.addDays(-1);
    return YearEnd::findNextYear(o);
}

void YearEndFixture::storeCapital(qint64 actId, double amount)
{
    TestData::Masters s(open.settings);
    // The head row for company 1, year 2 comes first; the detail row below refers to it by the
    // fixed StkSetId 1.
    s.row(QStringLiteral("StkSet"), QStringLiteral("StkSetId"), 1,
          {{QStringLiteral("NewId"), 1}, {QStringLiteral("OldId"), 2}});
    s.row(
        QStringLiteral("StkSet1"), QStringLiteral("StkSet1Id"), 0,
        {{QStringLiteral("StkSetId"), 1}, {QStringLiteral("ActId"), actId}, {QStringLiteral("Amt"), amount}});
}
