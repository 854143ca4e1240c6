// Benchmark: a year of invoices saved by the sales save, with the figures the entry engine's
// calculation gives under the company's options, then recalculated and posted again. One party in
// five invoices is the busy party (20,000 bills in a year of 100,000), whose bills are settled by
// receipts through the bill-wise engine, all but every tenth; the others go to 200 parties. The
// books must not move: every account's debits less credits, the documents' stored figures and the
// bill-wise items are the same before and after. It prints the time the saves took and the time
// of the recalculation beside the plain SQLite query that reads the same rows. Size:
// ZENTAVO_BENCH_DOCS invoices by hand (100,000 a busy year), 200 inside the test run:
//   ZENTAVO_BENCH_DOCS=100000 QTEST_FUNCTION_TIMEOUT=7200000 build-rel/tests/sales/tests_sales bench_recalc
#include "BenchClock.h"
#include "BenchYear.h"
#include "BillWise.h"
#include "BooksText.h"
#include "MdlMisc/MdlMisc.h"
#include "ProgramForms.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "SalesGrid.h"
#include "SalesSaveFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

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

// Every invoice of five goes to the busy party, the others to parties 1000..1199.
qint64 benchRecalcParty(int i)
{
    return i % 5 == 0 ? kParty : 1000 + i % 200;
}

// Receipt R/i of the busy party settles its bill A/i in full through the bill-wise engine, as a
// receipt's save adjusts it; every tenth bill of the party is left open. The receipts settled.
int benchRecalcSettle(const Files& files, int docs)
{
    int settled = 0;
    for (int i = 5; i <= docs; i += 5) {
        if (i % 50 == 0)
            continue;
        QSqlQuery item =
            db::exec(files.year,
                     "SELECT AgA1Id, DocAmt FROM AgA1 WHERE NewId = 1 AND OldId = 2 AND DocId = 7 "
                     "AND DocNo = ? AND ActId = ?",
                     {i, kParty});
        if (!item.next())
            continue;
        BillWise::Proposal p;
        p.doc = BillWise::Document{
            1, 2,      1,  13, "R", i, QDate(2024, 4, 1).addDays(i % 365), QDate(2024, 4, 1).addDays(i % 365),
            0, kParty, "2"};
        p.grpId = 4;
        p.total = p.previous = item.value(1).toDouble();
        BillWise::Line l;
        l.aga1Id = item.value(0).toLongLong();
        l.openAmt = l.adjusted = p.total;
        p.lines << l;
        BillWise::apply(files.year, p);
        ++settled;
    }
    return settled;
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
    {
        db::Transaction tx(files.master);
        TestData::Masters m(files.master);
        for (int a = 1000; a < 1200; ++a)
            m.account(a, QStringLiteral("Party %1").arg(a), 4);
        tx.commit();
    }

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
        d.header.partyId = benchRecalcParty(i);
        d.header.partyName = d.header.partyId == kParty ? QStringLiteral("Ravi Traders")
                                                        : QStringLiteral("Party %1").arg(d.header.partyId);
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
    QElapsedTimer settling;
    settling.start();
    const int settled = benchRecalcSettle(files, docs);
    const qint64 settledMs = settling.elapsed();
    QCOMPARE(settled, docs / 5 - docs / 50);
    QCOMPARE(db::scalar(files.year,
                        "SELECT COUNT(*) FROM AgA2 a JOIN AgA1 b ON b.AgA1Id = a.AgA1Id WHERE b.ActId = ?",
                        {kParty})
                 .toInt(),
             settled);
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
    qInfo("%d invoices, %d of them the busy party's, %d settled by receipts (settled in %lld ms): saved in "
          "%lld "
          "ms, recalculated and posted again in %lld ms (%.2f of the saves, %.0f documents a second); the "
          "plain "
          "read of their rows %.2f ms",
          docs, docs / 5, settled, settledMs, savedMs, recalcMs,
          savedMs > 0 ? double(recalcMs) / double(savedMs) : 0.0,
          recalcMs > 0 ? docs * 1000.0 / recalcMs : 0.0, plain.warm / 1000.0);
}

ZENTAVO_TEST_GUILESS_MAIN(BenchRecalc)
#include "bench_recalc.moc"
