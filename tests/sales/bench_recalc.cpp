// Benchmark: a year of invoices saved by the sales save, with the figures the entry engine's
// calculation gives under the company's options, then recalculated and posted again. The books
// must not move: every account's debits less credits, the documents' stored figures and the
// bill-wise items are the same before and after. It prints the time the saves took and the time
// of the recalculation beside the plain SQLite query that reads the same rows. Size:
// ZENTAVO_BENCH_DOCS invoices by hand (100,000 a busy year), 200 inside the test run.
#include "BenchClock.h"
#include "BenchYear.h"
#include "BooksText.h"
#include "MdlMisc/MdlMisc.h"
#include "ProgramForms.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

using namespace SalesSaveFixture;

namespace {

Recalc::StoredLine benchRecalcLine(double qty, double rate, double disc)
{
    Recalc::StoredLine l;
    l.qty = qty;
    l.rate = rate;
    l.disc1Rate = disc;
    l.taxKind = QStringLiteral("1");
    return l;
}

} // namespace

class BenchRecalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedYearRecalculated();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void BenchRecalc::initTestCase()
{
    ProgramForms::registerAll();
}

void BenchRecalc::savedYearRecalculated()
{
    const int docs = qEnvironmentVariableIsSet("ZENTAVO_BENCH_DOCS") ? BenchYear::documents() : 200;
    TestDb t;
    const Files files = make(t);
    const QSqlDatabase sys = systemRoundingToRupee(t);
    // First discount per cent of the amount, tax in the footer.
    db::exec(files.settings, "INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (900, "
                             "'frmSalBilNew', 1, 2, '111111111112')");
    Recalc::Place place{{files.year, files.master, files.settings}, sys, {}};
    place.ctx = context();
    const Recalc::Settings settings = Recalc::readSettings(files.settings, sys, 1, 2);
    QCOMPARE(settings.taxPlace, 1);
    const Documents::NetRounding roundNet = [&sys](double amount) {
        return MdlMisc::RoundAmount(sys, 1, amount, -1);
    };

    QElapsedTimer saving;
    saving.start();
    for (int i = 1; i <= docs; ++i) {
        Recalc::StoredHeader h;
        h.docId = 7;
        h.taxKind = QStringLiteral("1");
        h.discRate = 2;
        h.taxRate = 4;
        h.advance = i % 5 == 0 ? 10 : 0;
        const QList<Recalc::StoredLine> stored = {benchRecalcLine(2 + i % 3, 25.5 + i % 7, 5),
                                                  benchRecalcLine(1, 99.99, 0)};
        const Recalc::Figures fig =
            Recalc::recalcDocument(h, stored, Recalc::Pass::Sales, settings, roundNet);
        SalesSave::Document d = invoice();
        d.header.docNo = i;
        d.header.date = QDate(2024, 4, 1).addDays(i % 365);
        d.header.dueDate = d.header.date;
        double gross = 0;
        for (int n = 0; n < stored.size(); ++n) {
            const Documents::ItemLine& l = fig.lines[n].line;
            QStringList cells = line(n + 1, n ? kOtherProduct : kProduct, l.qty, l.rate);
            set(cells, SalesGrid::kDiscRate, stored[n].disc1Rate);
            set(cells, SalesGrid::kDiscValue, l.discValue);
            set(cells, SalesGrid::kSubTotal, l.subTot);
            set(cells, SalesGrid::kTotal, l.totAmount);
            cells[SalesGrid::kTaxTypeId] = QStringLiteral("1");
            d.lines << cells;
            gross += l.totAmount;
        }
        d.footer.gross = gross;
        d.footer.discRate = h.discRate;
        d.footer.discVal = fig.discVal;
        d.footer.taxKind = h.taxKind;
        d.footer.sTaxRate = h.taxRate;
        d.footer.sTaxVal = fig.taxVal;
        d.footer.advance = h.advance;
        d.footer.round = fig.roundUp;
        d.footer.net = fig.net;
        d.footer.totalQty = stored[0].qty + stored[1].qty;
        QCOMPARE(save(files, d).outcome, SalesSaveStore::Outcome::Saved);
    }
    const qint64 savedMs = saving.elapsed();
    const QString before = booksText(files.year);

    QElapsedTimer recalculating;
    recalculating.start();
    const Recalc::PassResult r =
        Recalc::recalcDocuments(place, Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales, settings);
    const qint64 recalcMs = recalculating.elapsed();
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.written, docs);
    QCOMPARE(booksText(files.year), before);

    const BenchClock::Median plain = BenchClock::time(
        [&files] {
            QSqlQuery q =
                db::exec(files.year, "SELECT * FROM SP, SPDet WHERE SP.SPId = SPDet.SpId AND SP.DocId = 7 "
                                     "ORDER BY SP.SPId");
            while (q.next()) {
            }
        },
        {files.year});
    qInfo("%d invoices: saved in %lld ms, recalculated and posted again in %lld ms (%.2f of the saves); the "
          "plain read of their rows %.2f ms",
          docs, savedMs, recalcMs, savedMs > 0 ? double(recalcMs) / double(savedMs) : 0.0,
          plain.warm / 1000.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchRecalc)
#include "bench_recalc.moc"
