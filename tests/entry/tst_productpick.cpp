// The product cells of an item grid: what a code or a name typed finds (or refuses) and what
// leaving the cell then does to the line.
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "ProductPick.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTableView>
#include <QTest>

namespace {

// The values serve both as column numbers and as positions in the cell lists given to appendLine,
// so code, name and key have to stay 0, 1, 2 in this order.
enum ProductPickColumn { PickCode = 0, PickName = 1, PickId = 2 };

QList<Documents::GridColumn> productPickColumns()
{
    QList<Documents::GridColumn> columns;
    for (int c : {int(PickCode), int(PickName), int(PickId)}) {
        Documents::GridColumn col;
        col.number = c;
        // The key column takes no typing and gets no editor; in these tests its text changes only
        // through the fill rule.
        col.editable = c != PickId;
        col.editor = c == PickId ? Documents::EditorKind::None : Documents::EditorKind::Text;
        columns << col;
    }
    return columns;
}

// The grid of the tests in the view, one line on it: Toor Dal (D1, 11).
Entry::ItemGrid productPickGrid(QTableView& view, Entry::GridEntry*& entry)
{
    // Both callbacks let everything through, so a refusal seen in a test comes from the pick's own
    // rules and not from the grid.
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        &view, productPickColumns(), [] { return true; }, [](int, int) { return Documents::Refusal::none(); },
        &view);
    grid.rows->appendLine({QStringLiteral("D1"), QStringLiteral("Toor Dal"), QStringLiteral("11")});
    Entry::GridWalk walk;
    walk.firstColumn = PickCode;
    walk.endColumn = PickName;
    walk.keyColumn = PickId;
    // The entry goes out through the reference because the return value is already the grid. Both
    // are built on the caller's view, which has to outlive their use.
    entry = new Entry::GridEntry(&view, grid.rows, grid.delegate, walk, &view);
    return grid;
}

// Only the columns common to both tests are set here. Each test adds its own lookups and its fill
// before it constructs the pick.
Entry::ProductPick::Rules productPickRules()
{
    Entry::ProductPick::Rules rules;
    rules.codeColumn = PickCode;
    rules.nameColumn = PickName;
    return rules;
}

} // namespace

// The masters seeded once in initTestCase are all the tests share; each builds its own view and
// grid, so a line changed or removed in one cannot show in another.
class TstProductPick : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pick_data();
    void pick();
    void emptiedLineGoes();

private:
    TestDb m_db;
};

void TstProductPick::initTestCase()
{
    Globals& s = g();
    s.cnMaster = m_db.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    s.intCompId = 1;
    TestData::Masters(s.cnMaster)
        .product(10, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(11, "Toor Dal", {{"PrdCode", "D1"}});
}

void TstProductPick::pick_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // "" none, "-" refused without a word
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("line"); // the first line's cells after the writer, "|" between
    // R1 is product 10. The fill stores the text it is handed, so "r1" in the expected line shows
    // that the spaces are trimmed while the typed case stays.
    QTest::newRow("code, any case and spaces") << int(PickCode) << " r1 "
                                               << "" << true << "r1|Basmati Rice|10";
    QTest::newRow("code of no product") << int(PickCode) << "X9"
                                        << "There is no product with this code!" << false << "D1|Toor Dal|11";
    // The name rule gives 11 and the fill writes only the name and the key, so the code cell keeps
    // D1.
    QTest::newRow("name by the window's rule") << int(PickName) << "toor dal"
                                               << "" << true << "D1|toor dal|11";
    // The name rule gives 0 and the refusal carries no text, which the test shows as "-".
    QTest::newRow("name of no product") << int(PickName) << "Sugar"
                                        << "-" << false << "D1|Toor Dal|11";
    QTest::newRow("product the window refuses") << int(PickCode) << "D1"
                                                << "Already in the document." << false << "D1|Toor Dal|11";
}

// The check is asked first, but the write is called whatever it answered, so the write must hold
// back a refused product by itself and leave the line as it was.
void TstProductPick::pick()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(bool, written);
    QFETCH(QString, line);
    QTableView view;
    Entry::GridEntry* entry = nullptr;
    const Entry::ItemGrid grid = productPickGrid(view, entry);
    Entry::ProductPick::Rules rules = productPickRules();
    rules.codeNotFound = Documents::Refusal::info(QStringLiteral("There is no product with this code!"),
                                                  QStringLiteral("Validation message"));
    rules.byName = [](const QString& name) { return name.trimmed() == QLatin1String("toor dal") ? 11 : 0; };
    // The line of the test holds Toor Dal already; a second line may not take it by its code.
    rules.accept = [](int row, qint64 prdId) {
        // Row 0 is exempt so that the line can take its own product again: "toor dal" gives 11 on
        // row 0 and passes, while D1 on row 1 is refused.
        return row != 0 && prdId == 11
                   ? Documents::Refusal::info(QStringLiteral("Already in the document."), QString())
                   : Documents::Refusal::none();
    };
    rules.fill = [&grid](int row, int c, qint64 prdId, const QString& text) {
        grid.rows->setText(row, c, text);
        grid.rows->setText(row, PickId, QString::number(prdId));
        // Only a code finding product 10 needs its name filled in; the other code rows are refused
        // before anything is written.
        if (c == PickCode && prdId == 10)
            grid.rows->setText(row, PickName, QStringLiteral("Basmati Rice"));
    };
    auto* pick = new Entry::ProductPick(entry, grid.rows, grid.delegate, rules, &view);
    // The refused product is checked on the blank row below the line, as a second line would be.
    const int row = refusal == QLatin1String("Already in the document.") ? 1 : 0;
    const Documents::Refusal r = pick->check(row, col, typed);
    // Three outcomes fold into one string: empty for no refusal, "-" for a refusal without text,
    // otherwise the text itself.
    QCOMPARE(r.refused() ? (r.text.isEmpty() ? QStringLiteral("-") : r.text) : QString(), refusal);
    QCOMPARE(pick->write(row, col, typed), written);
    QStringList cells;
    // Row 0 is read even when the product was tried on row 1, to show that the existing line was
    // not touched.
    for (int c : {int(PickCode), int(PickName), int(PickId)})
        cells << grid.rows->text(0, c);
    QCOMPARE(cells.join(QLatin1Char('|')), line);
}

void TstProductPick::emptiedLineGoes()
{
    QTableView view;
    Entry::GridEntry* entry = nullptr;
    const Entry::ItemGrid grid = productPickGrid(view, entry);
    grid.rows->appendLine({QStringLiteral("R1"), QStringLiteral("Basmati Rice"), QStringLiteral("10")});
    Entry::ProductPick::Rules rules = productPickRules();
    // A name lookup that finds nothing would turn an emptied cell into a refusal if the pick
    // consulted it for blank text.
    rules.byName = [](const QString&) { return qint64(0); };
    // QFAIL returns only from this lambda; the test is marked failed but runs on.
    rules.fill = [](int, int, qint64, const QString&) { QFAIL("nothing to fill"); };
    auto* pick = new Entry::ProductPick(entry, grid.rows, grid.delegate, rules, &view);
    QCOMPARE(pick->check(0, PickName, QStringLiteral("  ")).refused(), false);
    QVERIFY(pick->write(0, PickName, QStringLiteral("  ")));
    // Of two lines the first is removed, so Basmati Rice moves up from row 1 to row 0.
    QCOMPARE(grid.rows->lineCount(), 1);
    QCOMPARE(grid.rows->text(0, PickName), QStringLiteral("Basmati Rice"));
    // The blank row below the lines stays as it is.
    QVERIFY(pick->write(1, PickCode, QString()));
    // Row 1 now lies just past the single line; emptying a cell there succeeds and removes
    // nothing.
    QCOMPARE(grid.rows->lineCount(), 1);
}

ZENTAVO_TEST_MAIN(TstProductPick)
#include "tst_productpick.moc"
