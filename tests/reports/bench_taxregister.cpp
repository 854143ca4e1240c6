// Benchmark: a year's sales through three templates of document lines, as their windows build them:
// the product-wise tax register with its products and without them, and the general sales report
// with the tax on its products. Each build is timed beside the plain SQLite read of the same lines
// (the masters' names read into memory, the lines of the period's sales in date order with their
// taxable value and tax), and apart: the rows read and kept (read, selected, ordered) and their
// layout. It prints what one build adds to the process at its peak (resident memory), and does it
// for a new company (no options set) and for one whose rates include the tax. The year is
// TaxBenchYear's. It asserts only the figures: each report's totals are the plain read's.
//
// At full size:
//   ZENTAVO_BENCH_DOCS=100000 ZENTAVO_BENCH_CACHE=/tmp/bench-years QTEST_FUNCTION_TIMEOUT=7200000
//   build-rel/tests/reports/tests_reports bench_taxregister
#include "BenchClock.h"
#include "BigYear.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "RegisterRun.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportLayout.h"
#include "TaxBenchYear.h"
#include "TaxRegisterRun.h"
#include "TemplateFiles.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <QFile>
#include <QHash>
#include <QTest>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
qint64 taxBenchStatusKb(const char* name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// What fn adds to the resident memory at its peak, in MB: the peak is set back to the present
// first (Linux: clear_refs 5); -1 where the system keeps no peak to set back.
double taxBenchPeakAddedMb(const std::function<void()>& fn)
{
#ifdef __GLIBC__
    // What earlier builds freed goes back to the system first, so that it is not counted as held.
    malloc_trim(0);
#endif
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = taxBenchStatusKb("VmRSS");
    fn();
    return double(taxBenchStatusKb("VmHWM") - before) / 1024.0;
}

// The figures of the report footer's "Total" line: taxable value and tax.
QPair<double, double> taxBenchTotals(const Printing::ReportDocument& doc)
{
    const QStringList last = doc.pages.last().texts();
    const qsizetype at = last.lastIndexOf(QStringLiteral("Total"));
    if (at < 0 || at + 2 >= last.size())
        return {-1, -1};
    return {last.at(at + 1).toDouble(), last.at(at + 2).toDouble()};
}

} // namespace

class BenchTaxRegister : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void yearOfLines();

private:
    // Times one template's build, its read and its layout, prints them and the memory one build
    // adds, and checks its totals against the plain read's.
    // A line's taxable value is its amount less the tax it holds when the rates include the tax.
    void measure(const QString& what, const QString& state, const Printing::ReportRequest& rq,
                 bool ratesWithTax);

    TestDb m_t;
    LedgerBuild::Files m_files;
    double m_plainTaxable = 0;
    double m_plainTax = 0;
    QList<BenchClock::Plain> m_plains;
};

void BenchTaxRegister::initTestCase()
{
    m_files = BigYear::make(m_t);
    // Inside the test run a few hundred documents show the figures right; the timing is by hand.
    const int docs = BigYear::documents();
    TaxBenchYear::write(m_files.year, docs == BigYear::kSmallDocuments ? 100 : docs);
    // The lines of the period's sales bills (kind 7, the one sales kind of the year) in date and
    // number order, each with its taxable value and tax, its party's and product's names.
    const QString lines = QStringLiteral(
        "SELECT S.DocDate, S.DocPref, S.DocNo, S.Act1Id, D.PrdId, D.Qty, D.Rate, "
        "round(D.Qty * D.Rate - D.Disc1Val - D.DiscVal3 - D.Disc3Val, 2), D.Disc2Val "
        "FROM SP S JOIN SPDet D ON D.SpId = S.SPId WHERE S.NewId = 1 AND S.OldId = 2 AND S.DocId = 7 "
        "AND S.DocDate >= '2023-04-01' AND S.DocDate <= '2024-03-31' "
        "ORDER BY S.DocDate, S.DocPref, S.DocNo, S.SPId, D.SrNo, D.SpDetId");
    m_plains = {{QStringLiteral("the lines with their parties and products"), [this, lines] {
                     QHash<qint64, QString> parties, products;
                     db::RowReader a(m_files.masters, QStringLiteral("SELECT ActId, ActName FROM ActMst"));
                     while (a.next())
                         parties.insert(a.integer(0), a.text(1));
                     db::RowReader p(m_files.masters, QStringLiteral("SELECT PrdId, PrdName FROM PrdMst"));
                     while (p.next())
                         products.insert(p.integer(0), p.text(1));
                     double taxable = 0, tax = 0;
                     qint64 named = 0;
                     db::RowReader q(m_files.year, lines);
                     while (q.next()) {
                         named += parties.value(q.integer(3)).size() + products.value(q.integer(4)).size();
                         taxable += q.real(7);
                         tax += q.real(8);
                     }
                     QVERIFY(named > 0);
                     m_plainTaxable = taxable;
                     m_plainTax = tax;
                 }}};
}

void BenchTaxRegister::measure(const QString& what, const QString& state, const Printing::ReportRequest& rq,
                               bool ratesWithTax)
{
    const Printing::ReportTemplate tpl =
        Printing::ReportTemplate::load(Printing::findTemplate(rq.reportFileName()));
    const QList<QSqlDatabase> files{m_files.year, m_files.masters};
    Printing::ReportDocument doc;
    BenchClock::compare(
        what, state, [&] { doc = Printing::buildReport(rq); }, m_plains, files);
    BenchClock::compare(
        what + QStringLiteral(", rows read and kept"), state,
        [&] { Printing::loadReportData(tpl, rq, nullptr, Printing::ReportColumns::Named); }, m_plains, files);
    Printing::ReportData data = Printing::loadReportData(tpl, rq, nullptr, Printing::ReportColumns::Named);
    const BenchClock::Median layout =
        BenchClock::time([&] { Printing::layoutReport(tpl, data, nullptr); }, {});
    doc = {};
    const double added = taxBenchPeakAddedMb([&] { doc = Printing::buildReport(rq); });
    // The read alone, to tell a peak reached while the rows are read and sorted from one reached
    // while the pages are laid out.
    const double readAdded = taxBenchPeakAddedMb(
        [&] { Printing::loadReportData(tpl, rq, nullptr, Printing::ReportColumns::Named); });
    qInfo("%s [%s]: layout alone %.2f ms; %d rows, %lld pages; one build adds %.1f MB at its peak, its read "
          "alone %.1f MB",
          qPrintable(what), qPrintable(state), double(layout.warm) / 1000.0, data.rows.size(),
          qint64(doc.pages.size()), added, readAdded);
    // What the pages hold: their items, the characters of the items' texts, the bytes they take
    // (looks, tops and texts with them) and the bytes an item takes on average.
    qint64 items = 0, characters = 0, bytes = 0;
    for (const Printing::ReportPage& page : std::as_const(doc.pages)) {
        items += page.size();
        characters += page.characters();
        bytes += page.heldBytes();
    }
    const qint64 looks =
        doc.pages.isEmpty() || !doc.pages.first().looks() ? 0 : doc.pages.first().looks()->size();
    if (!doc.pages.isEmpty() && doc.pages.first().looks())
        bytes += doc.pages.first().looks()->heldBytes();
    qInfo("%s [%s]: %lld items (%.2f a row), %lld characters of text, %lld looks; the pages hold %.1f MB, "
          "%.1f bytes an item",
          qPrintable(what), qPrintable(state), items, double(items) / std::max(1, data.rows.size()),
          characters, looks, double(bytes) / (1024.0 * 1024.0),
          double(bytes) / double(std::max<qint64>(1, items)));
    const QPair<double, double> totals = taxBenchTotals(doc);
    const double taxable = ratesWithTax ? m_plainTaxable - m_plainTax : m_plainTaxable;
    QVERIFY2(std::abs(totals.first - taxable) < 0.006 && std::abs(totals.second - m_plainTax) < 0.006,
             qPrintable(QStringLiteral("%1: %2 and %3 against %4 and %5")
                            .arg(what)
                            .arg(totals.first, 0, 'f', 2)
                            .arg(totals.second, 0, 'f', 2)
                            .arg(taxable, 0, 'f', 2)
                            .arg(m_plainTax, 0, 'f', 2)));
}

void BenchTaxRegister::yearOfLines()
{
    resetGlobals();
    g().strYearDb = m_t.path("T1_2.sdb");
    g().strMasterDb = m_t.path("M1.sdb");
    g().strWorkDb = m_t.path("DataWork.mdb");
    BenchClock::inBothStates(m_files.year, m_files.masters, [&](const QString& stats) {
        // A new company keeps no option; a configured one's rates include the tax: its bills were
        // saved holding their tax, and their lines print their taxable value less the tax they hold,
        // through the templates for such rates.
        for (const int pickUp : {0, 3}) {
            g().intTaxPickUp = pickUp;
            db::exec(m_files.year, QStringLiteral("UPDATE SP SET TaxIncl = ? WHERE DocId = 7"),
                     {pickUp == 3 ? 1 : 0});
            const QString state = stats + (pickUp == 3 ? QStringLiteral(", rates with tax") : QString());
            TaxRegisterRun::Choice t;
            t.reg = TaxRegisterRun::SalesByProduct;
            t.taxPickUp = pickUp;
            t.from = QDate(2023, 4, 1);
            t.to = QDate(2024, 3, 31);
            t.companyId = 1;
            t.yearId = 2;
            t.accountText = QStringLiteral("All Account");
            t.taxTypeText = QStringLiteral("All taxes");
            const RegisterRun::Plan withProducts = TaxRegisterRun::plan(t);
            measure(QStringLiteral("tax register with products (%1)").arg(withProducts.templateName), state,
                    RegisterRun::request(withProducts), pickUp == 3);
            t.withProducts = false;
            const RegisterRun::Plan withoutProducts = TaxRegisterRun::plan(t);
            measure(QStringLiteral("tax register without products (%1)").arg(withoutProducts.templateName),
                    state, RegisterRun::request(withoutProducts), pickUp == 3);
            RegisterRun::Choice s;
            s.form = RegisterRun::Form::SalesReport;
            s.docId = 7;
            s.taxPosition = 2;
            s.taxPickUp = pickUp;
            s.from = t.from;
            s.to = t.to;
            s.companyId = 1;
            s.yearId = 2;
            const RegisterRun::Plan sales = RegisterRun::plan(s);
            measure(QStringLiteral("sales report (%1)").arg(sales.templateName), state,
                    RegisterRun::request(sales), pickUp == 3);
        }
    });
}

ZENTAVO_TEST_MAIN(BenchTaxRegister)
#include "bench_taxregister.moc"
