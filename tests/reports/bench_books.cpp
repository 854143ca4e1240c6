// Benchmark: the day book of the benchmark year (held for its template, written at once, and as its
// window prints it: the print engine's read of the template's rows from memory, and through the
// work table as it was read before) and
// the cash book of its Cash account, each against the fastest plain SQLite query that reads the
// same postings in the book's order. It prints the medians and their ratios (BenchClock); it
// asserts only the figures (every voucher and line written, debits and credits as the journal has
// them, the cash book's closing balance), never a time.
#include "BenchClock.h"
#include "BigYear.h"
#include "CashBook.h"
#include "DayBookBuild.h"
#include "DayBookTemplates.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "ReportData.h"
#include "ReportTemplate.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QTest>

class BenchBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dayBookOfTheYear();
    void cashBookOfTheYear();

private:
    TestDb m_t;
    LedgerBuild::Files m_files;
};

void BenchBooks::initTestCase()
{
    m_files = BigYear::make(m_t);
}

void BenchBooks::dayBookOfTheYear()
{
    DayBookBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2024, 3, 31);
    o.companyId = 1;
    o.yearId = 2;

    DayBookBuild::Result r;
    double heads = 0, lines = 0;
    // Every voucher with its lines and their account names, in the book's order.
    const auto plainQuery = [&](const QString& from) {
        return [&, from] {
            db::RowReader q(
                m_files.year,
                "SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, "
                "File1.ActId, File1.ActEffect, File1.DocAmt, File1.DocRmk, File2.ActId, "
                "File2.ActEffect, File2.Amt " +
                    from +
                    " WHERE File1.NewId = 1 AND File1.OldId = 2 AND File1.DocDate >= '2023-04-01' "
                    "AND File1.DocDate <= '2024-03-31' ORDER BY File1.DocDate, File1.DocPref, "
                    "File1.DocNo, File2.File2Id");
            heads = lines = 0;
            qint64 voucher = 0;
            while (q.next()) {
                if (q.integer(0) != voucher) {
                    voucher = q.integer(0);
                    heads += q.real(7);
                }
                lines += q.real(11);
                q.text(1);
                q.text(8);
            }
        };
    };
    const QList<BenchClock::Plain> plains{
        {"join", plainQuery("FROM File1 JOIN File2 ON File2.File1Id = File1.File1Id")},
        {"lines scanned", plainQuery("FROM File2 CROSS JOIN File1 ON File2.File1Id = File1.File1Id")}};
    ReportRuns::Session session({"JVTempReg"});
    g().cnWork = m_files.work;
    g().strWorkDb = m_t.path("DataWork.mdb");
    // What the print engine reads for the template before it lays out a page: the rows it keeps.
    int printed = 0;
    const auto readForPrint = [&](const Printing::ReportRequest& rq) {
        const Printing::ReportTemplate tpl =
            Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
        printed = int(Printing::loadReportData(tpl, rq, nullptr).rows.size());
    };
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        // The window's build: the rows held for the template, which writes them when it reads.
        BenchClock::compare("day book", state, [&] { r = DayBookBuild::rows(session, o, m_files); }, plains,
                            {m_files.year, m_files.masters, m_files.work});
        // The build that writes its rows at once (every day book build before they were held).
        BenchClock::compare("day book written to the work table", state,
                            [&] {
                                ReportRuns::Run run({"JVTempReg"});
                                r = DayBookBuild::build(run, o, m_files);
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        // What the window pays before it draws a page: the held build and the engine's read of the
        // rows from memory.
        BenchClock::compare("day book as its window prints it", state,
                            [&] {
                                r = DayBookBuild::rows(session, o, m_files);
                                readForPrint(DayBookTemplates::dayBook(r, o.from, o.to, 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
        // The same through the work table, as the window printed before: written, then read back.
        BenchClock::compare("day book printed through the work table", state,
                            [&] {
                                r = DayBookBuild::rows(session, o, m_files);
                                readForPrint(
                                    DayBookTemplates::dayBook(session.tableRunId(), o.from, o.to, 2));
                            },
                            plains, {m_files.year, m_files.masters, m_files.work});
    });
    QCOMPARE(printed, 11 * BigYear::documents());
    r = DayBookBuild::rows(session, o, m_files);
    QCOMPARE(int(r.rows.size()), 11 * BigYear::documents());
    readForPrint(DayBookTemplates::dayBook(r, o.from, o.to, 2));
    QCOMPARE(printed, 11 * BigYear::documents());
    r.runId = session.tableRunId();
    QCOMPARE(r.vouchers, BigYear::documents());
    QVERIFY(r.withoutLines.isEmpty());
    QCOMPARE(db::scalar(m_files.work, "SELECT COUNT(*) FROM JVTempReg WHERE RunId = ?", {r.runId}).toInt(),
             11 * BigYear::documents());
    // Every sale debits its party and the charges' parties, and credits its lines.
    const double dr =
        db::scalar(m_files.work, "SELECT SUM(DrAmt) FROM JVTempReg WHERE RunId = ?", {r.runId}).toDouble();
    const double cr =
        db::scalar(m_files.work, "SELECT SUM(CrAmt) FROM JVTempReg WHERE RunId = ?", {r.runId}).toDouble();
    const double charges =
        db::scalar(m_files.year, "SELECT SUM(Amt) FROM File2 WHERE ActEffect = '1'").toDouble();
    QVERIFY(qAbs(dr - heads - charges) < 0.005);
    QVERIFY(qAbs(cr - (lines - charges)) < 0.005);
}

void BenchBooks::cashBookOfTheYear()
{
    const LedgerBuild::Options o =
        CashBook::options(CashBook::Book::Cash, QDate(2023, 4, 1), QDate(2024, 3, 31), BigYear::kCash, 1, 2);
    LedgerBuild::Session s;
    QList<CashBook::Line> book;
    LedgerBuild::Rows rows;
    double plainBalance = 0;
    const auto plainQuery = [&](const QString& from) {
        return [&, from] {
            db::RowReader q(m_files.year,
                            "SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, "
                            "File1.ActEffect, File1.DocAmt, File1.DocRmk, File2.ActId, File2.ActEffect, "
                            "File2.Amt, File2.DocRmk " +
                                from +
                                " WHERE File1.ActId = 10 AND File1.NewId = 1 AND File1.OldId = 2 AND "
                                "File1.DocDate >= '2023-04-01' AND File1.DocDate <= '2024-03-31' ORDER BY "
                                "File1.DocDate, File1.File1Id, File2.File2Id");
            plainBalance = 0;
            qint64 voucher = 0;
            while (q.next()) {
                if (q.integer(0) != voucher) {
                    voucher = q.integer(0);
                    plainBalance += q.text(5) == QLatin1String("1") ? q.real(6) : -q.real(6);
                }
                q.text(1);
                q.text(7);
                q.text(11);
            }
        };
    };
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& state) {
        BenchClock::compare("cash book", state,
                            [&] {
                                rows = LedgerBuild::rows(s, o, m_files);
                                book = CashBook::lines(rows, CashBook::Period::Daily);
                            },
                            {{"join", plainQuery("FROM File1 JOIN File2 ON File2.File1Id = File1.File1Id")},
                             {"headers by account",
                              plainQuery("FROM File1 CROSS JOIN File2 ON File2.File1Id = File1.File1Id")}},
                            {m_files.year, m_files.masters, m_files.work});
    });
    // One head row and ten line rows a cash voucher, after the opening row.
    QCOMPARE(rows.size(), 1 + 11 * (BigYear::documents() / 4));
    const double closing = LibActBal01::GetAccountBalance(BigYear::kCash, o.to, "CL", m_files.year, 1, 2);
    QVERIFY(qAbs(book.last().balance - closing) < 0.005);
    QVERIFY(qAbs(plainBalance - closing) < 0.005);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchBooks)
#include "bench_books.moc"
