// The recalculation's cost per document does not grow with the year, for the sales and the
// purchases and under every state of the company's options: each statement it runs on the year
// file takes as many of SQLite's steps in a year of a few hundred documents as in one of a dozen
// (counted, not timed: a statement that reads rows in proportion to the year shows as many steps as
// the rows it passes over). With nothing changed, the runs change no row.
#include "BooksText.h"
#include "ProgramForms.h"
#include "RecalcBenchYear.h"
#include "RecalcRun.h"
#include "StatementSteps.h"
#include "TestMain.h"

#include <QMap>
#include <QTest>

namespace {

using RecalcBenchYear::Options;

// The most steps of each statement one pass of the box ran on the year file.
QMap<QString, qint64> recalcGrowthSteps(const RecalcBenchYear::Year& y, Recalc::Box box)
{
    Recalc::Place place{{y.files.year, y.files.master, y.files.settings}, y.sys, {}};
    place.ctx = SalesSaveFixture::context();
    const Recalc::Settings settings = Recalc::readSettings(y.files.settings, y.sys, 1, 2);
    const StatementSteps steps(y.files.year);
    const Recalc::PassResult r =
        Recalc::recalcDocuments(place, Recalc::kindsOf(box), Recalc::passOf(box), settings);
    if (!r.ok())
        qWarning("%s", qPrintable(Recalc::errorText(r)));
    QMap<QString, qint64> out;
    for (const QString& sql : steps.statements())
        out.insert(sql, steps.most(sql));
    return out;
}

} // namespace

class TstRecalcGrowth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void documentCostStaysFlat_data();
    void documentCostStaysFlat();
    void keptDocumentsAreNotWritten();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void TstRecalcGrowth::initTestCase()
{
    ProgramForms::registerAll();
}

void TstRecalcGrowth::documentCostStaysFlat_data()
{
    QTest::addColumn<int>("options");
    QTest::newRow("no options") << int(Options::None);
    QTest::newRow("no purchase options") << int(Options::SalesOnly);
    QTest::newRow("both options") << int(Options::Both);
}

void TstRecalcGrowth::documentCostStaysFlat()
{
    QFETCH(int, options);
    TestDb t;
    RecalcBenchYear::Year y;
    RecalcBenchYear::prepare(t, y);
    RecalcBenchYear::setOptions(y.files.settings, Options(options));
    QVERIFY(RecalcBenchYear::add(y, 12));
    RecalcBenchYear::settle(y);
    const QList<Recalc::Box> boxes{Recalc::Box::Sales, Recalc::Box::Purchase};
    QList<QMap<QString, qint64>> few;
    for (const Recalc::Box box : boxes)
        few << recalcGrowthSteps(y, box);
    QVERIFY(RecalcBenchYear::add(y, 160));
    RecalcBenchYear::settle(y);
    const QByteArray before = everyRowDigest(y.files.year);
    QStringList grown;
    for (int b = 0; b < boxes.size(); ++b) {
        const QMap<QString, qint64> many = recalcGrowthSteps(y, boxes[b]);
        for (auto it = many.cbegin(); it != many.cend(); ++it) {
            // The pass's own list of the documents reads the year once.
            if (it.key().startsWith(QLatin1String("SELECT SPId FROM SP WHERE NewId = ")))
                continue;
            const qint64 was = few[b].value(it.key(), -1);
            if (it.value() > was + 20)
                grown << QStringLiteral("%1: %2 steps beside %3: %4")
                             .arg(Recalc::caption(boxes[b]).remove(QLatin1Char('&')))
                             .arg(it.value())
                             .arg(was)
                             .arg(it.key());
        }
    }
    QCOMPARE(everyRowDigest(y.files.year), before);
    QVERIFY2(grown.isEmpty(), qPrintable(grown.join(QLatin1Char('\n'))));
}

// A company with no options at all keeps the sales window's bills as stored: the forms tried
// against each give other postings, and a form whose voucher lines are not the stored ones is not
// written even on trial (a trial written and rolled back costs a save for each form tried).
void TstRecalcGrowth::keptDocumentsAreNotWritten()
{
    TestDb t;
    RecalcBenchYear::Year y;
    RecalcBenchYear::prepare(t, y);
    RecalcBenchYear::setOptions(y.files.settings, Options::None);
    y.windowOnly = true;
    QVERIFY(RecalcBenchYear::add(y, 24));
    RecalcBenchYear::settle(y);
    const QByteArray before = everyRowDigest(y.files.year);
    Recalc::Place place{{y.files.year, y.files.master, y.files.settings}, y.sys, {}};
    place.ctx = SalesSaveFixture::context();
    const Recalc::Settings settings = Recalc::readSettings(y.files.settings, y.sys, 1, 2);
    const StatementSteps steps(y.files.year);
    const Recalc::PassResult r = Recalc::recalcDocuments(place, Recalc::kindsOf(Recalc::Box::Sales),
                                                         Recalc::passOf(Recalc::Box::Sales), settings);
    QVERIFY2(r.ok(), qPrintable(Recalc::errorText(r)));
    QCOMPARE(r.kept, y.sales);
    QCOMPARE(r.written, 0);
    QStringList writes;
    for (const QString& sql : steps.statements()) {
        const QString verb = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        if (verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") ||
            verb == QLatin1String("DELETE"))
            writes << sql;
    }
    QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
    QCOMPARE(everyRowDigest(y.files.year), before);
}

ZENTAVO_TEST_GUILESS_MAIN(TstRecalcGrowth)
#include "tst_recalcgrowth.moc"
