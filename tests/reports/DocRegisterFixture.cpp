/*
 * Builds a year of documents, matching accounts vouchers and restaurant bills, and reads back
 * which documents a report request selects. The constructor writes each bill of one table twice,
 * as a document with lines and as a File1 row, so that registers of either kind can be checked
 * against the same figures. A case then points the program at these files with useInProgram and
 * compares the list from documents with the entries it expects.
 */
#include "DocRegisterFixture.h"

#include "RegisterFixture.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportTemplate.h"
#include "TestData.h"
#include "db/Query.h"

namespace {

struct DocRegisterBill
{
    int kind;
    const char* prefix;
    int number;
    const char* date;
    int party;
    int grp;
    QList<std::tuple<int, double, double>> lines; // product, quantity, rate
    // Left out by the entries of company 1; only S/9 gives another.
    int company = 1;
};

} // namespace

DocRegisterFixture::DocRegisterFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports DocRegisterFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_1.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work}});
    if (built)
        return;
    // Emptied first, so that the ids and names written below are the only ones a register can
    // find.
    for (const char* table :
         {"ActMst", "ActGrpMst", "PrdMst", "PrdGrpMst", "PrdGrpMn", "UnitMst", "PrdDetFld"})
        db::exec(files.masters, QStringLiteral("delete from ") + QLatin1String(table));
    TestData::Masters(files.masters)
        .group(201, "Cash-in-hand", "CASH")
        .group(205, "Sundry Debtors", "PRTY")
        .group(206, "Sundry Creditors", "PRTY")
        .account(1, "Cash", 201)
        .account(7, "Ramesh Traders", 205)
        .account(8, "Suresh & Co", 205)
        .account(10, "Kiran Mills", 206)
        .row("PrdGrpMn", "PrdGrpMnId", 1, {{"NewId", 1}, {"PrdGrpMnName", "Food"}})
        .row("PrdGrpMn", "PrdGrpMnId", 2, {{"NewId", 1}, {"PrdGrpMnName", "Household"}})
        .productGroup(31, "Grains", 1)
        .productGroup(32, "Toiletries", 2)
        .product(11, "Rice", {{"PrdGrpId", 31}})
        .product(12, "Wheat", {{"PrdGrpId", 31}})
        .product(13, "Soap", {{"PrdGrpId", 32}})
        .row("UnitMst", "UnitId", 1, {{"UnitName", "Kilogram"}, {"UnitSName", "Kg"}})
        .row("PrdDetFld", "PrdDetFldId", 1, {{"PrdId", 11}, {"PrdFldId", 1}, {"PrdFldVal", "Rack A"}})
        .row("PrdDetFld", "PrdDetFldId", 2, {{"PrdId", 12}, {"PrdFldId", 1}, {"PrdFldVal", "Rack B"}});

    // The position in this list is the document's key, so a new entry belongs at the end. The list
    // is not in date order: the sale of 12 April has key 3 and the purchase of 8 April key 6, so
    // sorting by key and by date differ. S/9 lies in the same file and month as the others, and
    // only its company keeps it out.
    const QList<DocRegisterBill> bills{
        {7, "S/", 1, "2008-04-05", 7, 205, {{11, 10, 25}, {12, 5, 30}}},
        {5, "C/", 1, "2008-04-05", 1, 201, {{13, 4, 12.5}}},
        {228, "L/", 1, "2008-04-12", 8, 205, {{11, 2, 40}}},
        {224, "E/", 1, "2008-04-20", 7, 205, {{12, 3, 50}}},
        {11, "R/", 1, "2008-04-22", 7, 205, {{11, 1, 25}}},
        {8, "P/", 1, "2008-04-08", 10, 206, {{11, 100, 20}, {13, 10, 8}}},
        {8, "P/", 2, "2008-04-25", 10, 206, {{11, 50, 21}}},
        {8, "P/", 3, "2008-05-10", 10, 206, {{12, 20, 22}}},
        {7, "S/", 2, "2008-05-03", 8, 205, {{13, 10, 12}}},
        {7, "S/", 9, "2008-04-06", 7, 205, {{11, 1, 99}}, 2},
        {6, "Q/", 1, "2008-04-15", 10, 206, {{12, 7, 20}}},
    };
    qint64 key = 0;
    for (const DocRegisterBill& b : bills) {
        ++key;
        double amount = 0;
        TestData::Doc doc(b.kind, QString::fromLatin1(b.prefix), b.number);
        // File1Id ties the document to its voucher below: document 4 has voucher 104.
        doc.id(key)
            .date(QString::fromLatin1(b.date))
            .party(b.party)
            .set("Grp1Id", b.grp)
            .set("File1Id", 100 + key);
        for (const auto& [prd, qty, rate] : b.lines) {
            doc.line(TestData::Line(prd, qty).rate(rate).unit(1));
            // The voucher's amount is summed from the lines, so the two cannot drift apart: S/1
            // gives 10 * 25 + 5 * 30 = 400.
            amount += qty * rate;
        }
        TestData::Year(files.year, b.company, 1).document(doc);
        TestData::Year(files.year, b.company, 1)
            .row("File1", "File1Id", 100 + key,
                 {{"DocPref", b.prefix},
                  {"DocNo", b.number},
                  {"NewId", b.company},
                  {"OldId", 1},
                  {"SttsId", "1"},
                  {"DocDate", b.date},
                  {"DocId", b.kind},
                  {"GrpId", b.grp},
                  {"ActId", b.party},
                  {"DocAmt", amount}});
    }

    TestData::Masters(files.masters)
        .row("TblMst", "TblId", 1, {{"TblNo", 1}})
        .row("TblMst", "TblId", 2, {{"TblNo", 2}});
    // Type "1" is a KOT bill and "2" a parcel bill, which has table 0. Pay mode "1" is cash, "2"
    // credit, where the account is the party, and "3" credit card.
    struct HotBill
    {
        const char* type;
        int number;
        const char* date;
        int table;
        const char* payMode;
        int account;
        double net;
    };
    // Numbers run within a type, so number 1 occurs twice and a bill is known only by type and
    // number together. The cash bills of April come to 300 + 120 = 420, as the 999 falls on 1 May.
    const QList<HotBill> hotBills{{"1", 1, "2008-04-05", 1, "1", 1, 300},
                                  {"1", 2, "2008-04-06", 2, "2", 7, 450},
                                  {"2", 1, "2008-04-06", 0, "1", 1, 120},
                                  {"1", 3, "2008-04-07", 1, "3", 1, 200},
                                  {"1", 4, "2008-05-01", 2, "1", 1, 999}};
    qint64 bill = 0;
    for (const HotBill& h : hotBills)
        TestData::Year(files.year)
            .row("HotBill1", "Bill1Id", ++bill,
                 {{"NewId", 1},
                  {"OldId", 1},
                  {"BillType", h.type},
                  {"BillNo", h.number},
                  {"BillDate", h.date},
                  {"TblId1", h.table},
                  {"PayMode", h.payMode},
                  {"ActId", h.account},
                  {"NetAmt", h.net}});
    // A derived fixture adds its rows after this, so they stay out of the kept set.
    t.keep(QStringLiteral("reports DocRegisterFixture"));
}

// This changes state of the whole program, not of the fixture.
void DocRegisterFixture::useInProgram(TestDb& t) const
{
    RegisterFixture::useYear(t, files.masters, files.year, files.work);
}

// Runs the request through the report's own template and data loading, without printing. Being
// static, it does not see the fixture's files. No rows give an empty list.
QStringList DocRegisterFixture::documents(const Printing::ReportRequest& rq)
{
    const Printing::ReportTemplate tpl =
        Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
    const Printing::ReportData data = Printing::loadReportData(tpl, rq, nullptr);
    const Printing::RowSet& rows = data.rows;
    QStringList docs;
    const auto text = [&rows](int row, const char* column) {
        // A column the report lacks gives an empty text instead of an index out of range.
        const int at = rows.index.value(QString::fromLatin1(column), -1);
        return at < 0 ? QString() : rows.at(row, at).toDisplay(0);
    };
    for (int row = 0; row < rows.size(); ++row) {
        QString doc;
        // The columns present decide how a document is named. File1 is tried before SP, so a
        // report that has both is named by its voucher.
        if (rows.index.contains(QStringLiteral("HOTBILL1.BILLNO")))
            doc = text(row, "HOTBILL1.BILLTYPE") + u'/' + text(row, "HOTBILL1.BILLNO");
        else if (rows.index.contains(QStringLiteral("FILE1.DOCNO")))
            doc = text(row, "FILE1.DOCPREF") + text(row, "FILE1.DOCNO");
        else
            doc = text(row, "SP.DOCPREF") + text(row, "SP.DOCNO");
        // A document with several lines can fill several rows; the first one sets its place.
        // Documents are compared by text alone, which works because no prefix and number occur
        // twice in the fixture.
        if (!docs.contains(doc))
            docs << doc;
    }
    return docs;
}
