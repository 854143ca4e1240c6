/*
 * Builds the files for a merge of company 9, year 5, into company 1, year 2, and fills them with a
 * small set of masters. Some accounts, units and products exist on both sides and some only in the
 * source, so matched and new records both occur. The constructor sets up the connections, context
 * and global year dates; sourceSale() can then add a sale with its vouchers to the source year,
 * using the account, product and unit ids entered there.
 */
#include "MergeFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

#include <QFileInfo>

MergeMatch::Files mergeFixtureFiles(TestDb& t)
{
    MergeMatch::Files f;
    f.source = t.make(QStringLiteral("M9.sdb"), db::FileKind::Masters);
    f.dest = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    f.sourceCompanyId = 9;
    f.destCompanyId = 1;
    f.destYearId = 2;
    return f;
}

// The masters files are made first, as the destination connection is used again as cnMaster: the
// merge and the entry side then work on the same file.
MergeFixture::MergeFixture(TestDb& t)
{
    sourceSys = t.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    folder = QFileInfo(t.path(QStringLiteral("VMSYSDB.MDB"))).absolutePath();
    p.masters = mergeFixtureFiles(t);
    p.sourceYear = t.make(QStringLiteral("T9_5.sdb"), db::FileKind::Year);
    p.sourceYearId = 5;
    p.sourceFrom = QDate(2026, 4, 1);
    p.sourceTo = QDate(2027, 3, 31);
    p.cn.cnYear = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    p.cn.cnMaster = p.masters.dest;
    p.cn.cnSet = t.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    p.catalogue = t.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    p.ctx.companyId = 1;
    p.ctx.yearId = 2;
    p.ctx.engnDat = QStringLiteral("T1_2.sdb");
    p.ctx.yearFrom = QDate(2026, 4, 1);
    p.ctx.yearTo = QDate(2027, 3, 31);
    p.ctx.today = QDate(2026, 12, 5);
    // The stock look-ups count from the open year's first day.
    g().dtYearFrom = p.ctx.yearFrom;
    g().dtYearTo = p.ctx.yearTo;

    // The system file leads from company 9 to its year 5 and on to the file name T9_5.sdb, which
    // must stay the name given to sourceYear above.
    TestData::Masters(sourceSys, 9)
        .row(QStringLiteral("NewMst"), QStringLiteral("NewId"), 9,
             {{QStringLiteral("NewName"), "Shree Traders"}})
        .row(QStringLiteral("OldMst"), QStringLiteral("OldId"), 5,
             {{QStringLiteral("NewId"), 9},
              {QStringLiteral("OldFrDt"), QStringLiteral("2026-04-01")},
              {QStringLiteral("OldToDt"), QStringLiteral("2027-03-31")},
              {QStringLiteral("DbName"), QStringLiteral("T9_5.sdb")}});
    // One name holds an apostrophe, which would break SQL that pasted it in unescaped.
    TestData::Masters(p.masters.source, 9)
        .account(31, QStringLiteral("Ravi Traders"), 4)
        .account(32, QStringLiteral("Mohan's Suppliers"), 5)
        .account(33, QStringLiteral("State Bank"), 3)
        .account(34, QStringLiteral("Rent"), 10)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1, {{QStringLiteral("UnitName"), "Kg"}})
        .product(10, QStringLiteral("Rice"), {{"PrdUnit1Id", 1}})
        .product(11, QStringLiteral("Wheat"), {{"PrdUnit1Id", 1}});
    // Account 31 is the same on both sides, while Rice is product 10 in the source and 5 here, so
    // its id has to be translated. The unit differs only in case, Kg against KG.
    TestData::Masters(p.masters.dest, 1)
        .account(31, QStringLiteral("Ravi Traders"), 4)
        .account(40, QStringLiteral("Gopal Stores"), 4)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 1, {{QStringLiteral("UnitName"), "KG"}})
        .product(5, QStringLiteral("Rice"), {{"PrdUnit1Id", 1}});
}

// The total follows from the lines: 10 x 5 + 2 x 25 = 100, less 10 discount, plus 4.5 tax, gives
// the 94.5 posted on both sides. The serials 4 and 9 leave gaps, so they cannot be mistaken for
// line positions.
void MergeFixture::sourceSale(const QString& prefix, const QString& upStk)
{
    TestData::Year y(p.sourceYear, 9, 5);
    y.document(TestData::Doc(7, prefix, 1)
                   .date("2026-05-02")
                   .party(31)
                   .set("DiscVal", 10)
                   .set("STaxType", "1")
                   .set("STaxVal", 4.5)
                   .set("UpStk", upStk)
                   .line(TestData::Line(10, 10).rate(5).unit(1).srNo(4))
                   .line(TestData::Line(11, 2).rate(25).unit(1).srNo(9)));
    // lastId() has to be read before the posting is written, as it then gives the id of that
    // posting instead.
    const qint64 spId = y.lastId();
    y.posting(TestData::Posting(7, prefix, 1, "2026-05-02").account(31, 4, "1", 94.5).line(2, 6, "2", 94.5));
    const qint64 file1Id = y.lastId();
    // Its header names its voucher, as the source's older saves wrote it.
    db::exec(p.sourceYear, "UPDATE SP SET File1Id = ? WHERE SPId = ?", {file1Id, spId});
    y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 0,
          {{"MdlId", 2}, {"MdlFrTrnId", spId}, {"EngnId", 1}, {"EngnFrTrnId", file1Id}});
    // Only a sale with upStk "1" gets a stock voucher and a second link; any other value leaves it
    // with the accounts voucher alone.
    if (upStk == QLatin1String("1")) {
        y.stockVoucher(0, 7, prefix, 1, "2026-05-02", 31,
                       {TestData::Line(10, 10).rate(5).unit(1), TestData::Line(11, 2).rate(25).unit(1)});
        // The arguments are evaluated before row() runs, so lastId() still gives the stock
        // voucher's id and not that of the link.
        y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 0,
              {{"MdlId", 2}, {"MdlFrTrnId", spId}, {"EngnId", 2}, {"EngnFrTrnId", y.lastId()}});
    }
}
