// A saved restaurant bill in the books: the party's ledger and the cash book carry its voucher,
// the day book lists it, and the stock ledger issues its items.
#include "DayBookBuild.h"
#include "LedgerBuild.h"
#include "RestBillStore.h"
#include "RestaurantFixture.h"
#include "StockLedgerBuild.h"
#include "TestData.h"
#include "TestMain.h"

namespace {

// Both bills are the same apart from payment, party and number, so every figure checked later
// follows from these lines: 10 Dosa at 60 and 10 Idli at 40 make a gross of 1000.
RestBillStore::Bill restBooksBill(const QString& pay, qint64 party, qint64 no)
{
    RestBillStore::Bill b;
    b.type = RestBillStore::BillType::Parcel;
    b.prefix = QStringLiteral("PB");
    b.billNo = no;
    b.date = QDate(2023, 6, 10);
    b.time = QStringLiteral("21:05");
    b.payText = pay;
    // The mode comes from the same text as payText, so the two can't disagree.
    b.payMode = RestBillStore::payModeOf(pay);
    b.partyId = party;
    b.lines = {{1, "DS", "Dosa", 10, 60, 600}, {2, "ID", "Idli", 10, 40, 400}};
    // Rates of 10 and 5 on the gross of 1000 give 100 off and 50 on top: 1000 - 100 + 50 = 950,
    // the amount expected in all the books.
    b.footer = RestBillStore::totals({600, 400}, {0, 10, 0, 5, 0, 0}, RestBillStore::Typed::None);
    return b;
}

// Builds one account's ledger for the year and flattens it to one text line per voucher: date,
// number, debit, credit, document id. Opening and detail rows are left out, so an account with no
// vouchers gives an empty string.
QString restBooksLedger(const CompanyFiles& files, qint64 actId)
{
    LedgerBuild::Session session;
    LedgerBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.actId = actId;
    o.companyId = 1;
    o.yearId = 2;
    const qint64 run = LedgerBuild::build(session, o, files);
    QStringList out;
    // The rows are read back from the work file by the session's table and the run number, so the
    // session has to outlive the build.
    const LedgerBuild::Rows rows = LedgerBuild::readRows(files.work, session.table(), run);
    for (const LedgerBuild::Row& r : rows) {
        if (!r.isOpening() && !r.isDetail())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(r.docDate.toString(Qt::ISODate), rows.docNo(r).simplified())
                       .arg(r.drAmt)
                       .arg(r.crAmt)
                       .arg(r.docId);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TstRestBillBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedBillsShowInTheBooks();
};

void TstRestBillBooks::savedBillsShowInTheBooks()
{
    RestaurantFixture f;
    f.menu();
    TestData::Masters(f.m).account(100, "Patel Caterers", 4,
                                   {{"ActUsrCode1", "P1"}, {"NewId", 1}, {"OldId", 2}});
    // The vouchers also touch accounts 1 and 2: the cash bill is debited to 1, and both bills are
    // credited to 2.
    db::exec(f.m, "update ActMst set NewId = 1 where ActId in (1, 2)");
    CompanyFiles files;
    files.year = f.year;
    files.masters = f.m;
    files.work = f.t.make("DataWork.mdb", db::FileKind::Work);
    files.catalogue = f.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    Entry::Context ctx;
    ctx.companyId = 1;
    ctx.yearId = 2;
    ctx.today = QDate(2023, 6, 10);
    QVERIFY(RestBillStore::save({f.year, f.m, QSqlDatabase()}, ctx, restBooksBill("Credit", 100, 1)).saved);
    // The cash bill names party 100 too, yet its debit belongs to account 1. That is why the
    // party's ledger below holds PB1 alone.
    QVERIFY(RestBillStore::save({f.year, f.m, QSqlDatabase()}, ctx, restBooksBill("Cash", 100, 2)).saved);

    QCOMPARE(restBooksLedger(files, 100), QString("2023-06-10|PB1|950|0|105"));
    QCOMPARE(restBooksLedger(files, 1), QString("2023-06-10|PB2|950|0|105"));
    QCOMPARE(restBooksLedger(files, 2), QString("2023-06-10|PB1|0|950|105\n2023-06-10|PB2|0|950|105"));

    ReportRuns::Run run({QString(DayBookBuild::kRegisterTable)});
    DayBookBuild::Options d;
    d.from = QDate(2023, 6, 1);
    d.to = QDate(2023, 6, 30);
    d.companyId = 1;
    d.yearId = 2;
    const DayBookBuild::Result day = DayBookBuild::build(run, d, files);
    QCOMPARE(day.vouchers, 2);
    // Each voucher gives one debit row and one credit row of 950. Rows with zero on both sides are
    // filtered out before the texts are joined.
    QCOMPARE(db::scalar(files.work,
                        "select group_concat(File1Id || ':' || DrAmt || ':' || CrAmt, ' ') from JVTempReg "
                        "where RunId = ? and (DrAmt <> 0 or CrAmt <> 0)",
                        {day.runId})
                 .toString(),
             QString("1:950.0:0.0 1:0.0:950.0 2:950.0:0.0 2:0.0:950.0"));

    StockLedger::Session stock;
    StockLedger::Options s;
    s.from = QDate(2023, 4, 1);
    s.to = QDate(2024, 3, 31);
    s.prdId = 1;
    s.companyId = 1;
    s.yearId = 2;
    const qint64 stockRun = StockLedger::build(stock, s, files);
    QStringList issues;
    for (const StockLedger::Line& l : StockLedger::readLines(files.work, stockRun)) {
        // The issue quantity is optional, and a line without one is no issue. With nothing
        // received before, the stock of product 1 runs below zero: 0 - 10 = -10, then -10 - 10 =
        // -20.
        if (l.isuQty)
            issues << QStringLiteral("%1|%2|%3")
                          .arg(l.docNo.simplified())
                          .arg(*l.isuQty)
                          .arg(l.clStk.value_or(0));
    }
    QCOMPARE(issues, (QStringList{"PB 1|10|-10", "PB 2|10|-20"}));
}

ZENTAVO_TEST_MAIN(TstRestBillBooks)
#include "tst_restbillbooks.moc"
