/*
 * Adds challans, the bills that took them, quotations and their terms to the year the base fixture
 * has made. The base constructor has already kept or restored its files when this body starts, so
 * these rows are written anew for each fixture and are not in the kept set. Documents refer to
 * each other by key, through DCGRN and LinkId.
 */
#include "ChallanRegisterFixture.h"

#include "TestData.h"

ChallanRegisterFixture::ChallanRegisterFixture(TestDb& t) : DocRegisterFixture(t)
{
    TestData::Masters(files.masters)
        .group(23, "Salesmen", "EMPY")
        .group(210, "Sales Accounts", "SALE")
        .group(211, "Purchase Accounts", "PURC")
        .account(30, "Anil", 23)
        .account(31, "Bala", 23)
        .account(40, "Sales A/c", 210)
        .account(41, "Counter Sales", 210)
        .account(42, "Purchase A/c", 211)
        .row("TermMst", "TermId", 1, {{"TermName", "Prices ex godown"}})
        .row("TermMst", "TermId", 2, {{"TermName", "Valid for 15 days"}})
        .row("TermMst", "TermId", 3, {{"TermName", "Freight extra"}});

    struct ChallanRegisterDoc
    {
        // The document's row id, which other entries name in `more`.
        qint64 key;
        int kind;
        const char* prefix;
        int number;
        const char* date;
        int party;
        QList<std::tuple<int, double, double>> lines;
        TestData::Row more;
    };
    // Keys start at 20, clear of the base's 1 to 11. Challan 20 is named by two bills, so a join
    // from challans to bills gives it twice, while challan 22 points forward to bill 25 itself.
    const QList<ChallanRegisterDoc> docs{
        {20, 10, "D/", 1, "2008-04-07", 7, {{11, 5, 0}}, {}},
        {21, 10, "D/", 2, "2008-04-09", 8, {{12, 2, 0}, {13, 1, 0}}, {}},
        {22, 89, "D/", 3, "2008-04-11", 7, {{13, 1, 0}}, {{"LinkId", 25}}},
        {23,
         7,
         "S/",
         3,
         "2008-04-15",
         7,
         {{11, 5, 25}},
         {{"DCGRN", 20}, {"CNTId", 7}, {"SManId", 30}, {"Act2Id", 40}}},
        {24, 7, "S/", 4, "2008-04-16", 7, {{11, 1, 25}}, {{"DCGRN", 20}, {"SManId", 31}, {"Act2Id", 41}}},
        {25, 87, "T/", 1, "2008-04-18", 8, {{13, 1, 12}}, {{"CNTId", 8}, {"SManId", 30}, {"Act2Id", 40}}},
        {26, 10, "D/", 4, "2008-05-02", 8, {{11, 1, 0}}, {}},
        {28, 77, "QT/", 1, "2008-04-19", 7, {{11, 3, 30}}, {}},
        {29, 77, "QT/", 2, "2008-04-20", 8, {{12, 1, 31}}, {}},
        {30, 11, "R/", 2, "2008-04-21", 8, {{12, 1, 30}}, {{"DCGRN", 21}}},
    };
    for (const ChallanRegisterDoc& d : docs) {
        TestData::Doc doc(d.kind, QString::fromLatin1(d.prefix), d.number);
        // The group is fixed because the parties used here, 7 and 8, are both in 205. A party such
        // as 10, of group 206, would need its own.
        doc.id(d.key).date(QString::fromLatin1(d.date)).party(d.party).set("Grp1Id", 205);
        for (const auto& [column, value] : d.more)
            doc.set(column, value);
        for (const auto& [prd, qty, rate] : d.lines)
            doc.line(TestData::Line(prd, qty).rate(rate).unit(1));
        TestData::Year(files.year, 1, 1).document(doc);
    }
    // Quotation 28 has two terms, so joining the terms doubles its single line.
    TestData::Year(files.year)
        .row("SPTerm", "SPTermId", 1, {{"SPId", 28}, {"TermId", 1}})
        .row("SPTerm", "SPTermId", 2, {{"SPId", 28}, {"TermId", 2}})
        .row("SPTerm", "SPTermId", 3, {{"SPId", 29}, {"TermId", 3}});
}
