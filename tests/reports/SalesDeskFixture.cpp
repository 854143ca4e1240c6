/*
 * Extends the year of DocRegisterFixture with users, salesmen, counter bills, counter returns and
 * lorry receipts. The base constructor runs first and supplies the masters and year files that the
 * body then adds to; the users go to a security file of their own. Documents are described in a
 * local table and written by one loop. useInProgram() connects the base's files and then the users
 * file.
 */
#include "SalesDeskFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

SalesDeskFixture::SalesDeskFixture(TestDb& t) : DocRegisterFixture(t)
{
    users = t.make("S1.sdb", db::FileKind::Security);
    // User -1, used by document 40, gets no row here.
    TestData::Masters(users)
        .row("UserMst", "UserId", 1, {{"NewId", 1}, {"UserName", "Ravi"}})
        .row("UserMst", "UserId", 2, {{"NewId", 1}, {"UserName", "Meena"}});
    TestData::Masters(files.masters)
        .group(23, "Salesmen", "EMPY")
        .group(207, "Agents", "PRTY")
        .account(30, "Anil", 23)
        .account(9, "Zenith Stores", 205);

    struct SalesDeskDoc
    {
        qint64 key;
        int kind;
        const char* prefix;
        int number;
        const char* date;
        TestData::Row more;
        QList<std::tuple<int, double, double>> lines; // product, quantity, rate
    };
    // Documents 41 and 43 name each other in LinkId, and the return's 4 x 25 = 100 is the
    // ReturnAmt of 43, whose tenders make 600 + 300 + 100 = 1000. Keep the three figures in step.
    const QList<SalesDeskDoc> docs{
        {40, 135, "A", 9, "2008-04-05", {{"UserId", -1}, {"PayCash", 200}, {"PayCredit", 50}}, {}},
        {41, 142, "CR", 1, "2008-04-05", {{"UserId", 1}, {"LinkId", 43}}, {{11, 4, 25}}},
        {42, 142, "CR", 2, "2008-04-06", {{"UserId", 2}}, {{13, 2, 15}}},
        {43,
         135,
         "A",
         10,
         "2008-04-05",
         {{"UserId", 1}, {"PayCash", 600}, {"PayCard", 300}, {"ReturnAmt", 100}, {"LinkId", 41}},
         {}},
        {44, 135, "B", 1, "2008-05-03", {{"UserId", 1}, {"PayCash", 10}}, {}},
        {45, 135, "B", 2, "2008-05-03", {{"PayCash", 20}}, {}},
        {50,
         257,
         "LR/",
         1,
         "2008-04-08",
         {{"CNTId", 8},
          {"VehNo", "MH12 AB 1234"},
          {"BillNo", "77"},
          {"DispThrough", "Pune"},
          {"Destination", "Nashik"}},
         {{11, 12.5, 40}, {12, 3, 10}, {13, 1, 7.25}}},
        {51, 257, "LR/", 2, "2008-04-09", {{"CNTId", 7}}, {{11, 2, 5}}},
        {52, 257, "LR/", 3, "2008-05-02", {{"CNTId", 8}}, {{11, 1, 1}}},
    };
    for (const SalesDeskDoc& d : docs) {
        TestData::Doc doc(d.kind, QString::fromLatin1(d.prefix), d.number);
        doc.id(d.key).date(QString::fromLatin1(d.date));
        for (const auto& [column, value] : d.more)
            doc.set(column, value);
        for (const auto& [prd, qty, rate] : d.lines)
            doc.line(TestData::Line(prd, qty).rate(rate).unit(1));
        TestData::Year(files.year, 1, 1).document(doc);
    }
    // Row 1 comes from the base fixture. If that key changed, the update would match no row and
    // S/1 would have no salesman.
    db::exec(files.year, QStringLiteral("update SP set SManId = 30 where SPId = 1"));
}

void SalesDeskFixture::useInProgram(TestDb& t) const
{
    DocRegisterFixture::useInProgram(t);
    g().cnSec = users;
}
