// Product code ranges (load, the edit rules, the save in one transaction with its refusals) and
// the product code prefix dialog of the purchase entry (a typed serial code finds its product).
#include "Dialogs.h"
#include "FrmPrdCodReng.h"
#include "PrdCodeRanges.h"
#include "PrdFixture.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "frmPrefixCode.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using Range = PrdCodeRanges::Range;

// Fills a range in column order. Key 0 marks a new range, which gets its key when saved; the last
// value sets the typed flag, without which save skips the row.
Range rng(const QString& fp, const QString& fc, const QString& tp, const QString& tc, qint64 key = 0)
{
    return Range{fp, fc, tp, tc, key, true};
}

// Product 1 "Bolt" with ranges 11 (AB 1..50), 12 (AB 51..60), 13 (CD 9..120); product 2 "Nut".
void rngFixture(PrdFixture& f)
{
    f.groups();
    f.product(1, QStringLiteral("Bolt"), QStringLiteral("B"));
    f.product(2, QStringLiteral("Nut"), QStringLiteral("N"));
    // Codes are stored as text. As text '9' would sort after '120', so range 13 makes sense only
    // when codes are compared as numbers. The keys 11 to 13 differ from SrNo 1 to 3, so the tests
    // can tell which of the two has changed.
    db::exec(f.m,
             "insert into PrdCodRng (PrdCodId, SrNo, PrdId, NewId, FromPrefix, FromCode, ToPrefix, ToCode) "
             "values (11, 1, 1, 1, 'AB', '1', 'AB', '50'), (12, 2, 1, 1, 'AB', '51', 'AB', '60'), "
             "(13, 3, 1, 1, 'CD', '9', 'CD', '120')");
}

// Gives one string per stored row in key order, which serves both for exact comparison and as a
// before and after picture around a refused save.
QStringList rngStored(PrdFixture& f)
{
    QSqlQuery q =
        db::exec(f.m, "select PrdCodId, SrNo, PrdId, FromPrefix, FromCode, ToPrefix, ToCode from PrdCodRng "
                      "order by PrdCodId");
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << q.value(c).toString();
        rows << cells.join(u' ');
    }
    return rows;
}

} // namespace

// The tests go from the range logic to the two windows built on it. Refusals are returned as text,
// with an empty string for success, and each refused save is followed by a check that the stored
// rows are as before.
class TstPrdCodeRanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test, failed ones included, so that what one test sets up does not carry
    // over into the next.
    void cleanup() { TestSeams::reset(); }
    void saveRenumbersAndKeepsKeys();
    void editRefusals_data();
    void editRefusals();
    void saveRefusals_data();
    void saveRefusals();
    void windowKeepsEditsOnRefusal();
    void prefixLookUp_data();
    void prefixLookUp();
};

void TstPrdCodeRanges::saveRenumbersAndKeepsKeys()
{
    PrdFixture f;
    rngFixture(f);
    QList<Range> rows = PrdCodeRanges::load(f.m, 1);
    QCOMPARE(rows.size(), 3);
    // Range 12 disappears from the list only; save treats the list as the product's complete set
    // and deletes what is missing from it.
    rows.removeAt(1);
    QVERIFY(PrdCodeRanges::save(f.m, 1, 1, rows).isEmpty());
    // SrNo is counted anew, so the CD range moves from 3 to 2, while its key stays 13.
    QCOMPARE(rngStored(f), (QStringList{"11 1 1 AB 1 AB 50", "13 2 1 CD 9 CD 120"}));
    // Two new ranges get consecutive keys; texts are stored trimmed; a row typed only in the
    // to-columns (no product yet) is left out.
    rows << rng(QStringLiteral(" EF "), QStringLiteral("1"), QStringLiteral("EF"), QStringLiteral("5"))
         << rng(QStringLiteral("GH"), QStringLiteral("1"), QStringLiteral("GH"), QStringLiteral("5"));
    Range untyped = rng(QString(), QStringLiteral("7"), QStringLiteral("XY"), QStringLiteral("9"));
    // rng() sets the flag, so it has to be cleared by hand for a row without a from prefix.
    untyped.typed = false;
    rows << untyped;
    QVERIFY(PrdCodeRanges::save(f.m, 1, 1, rows).isEmpty());
    // New keys continue after the highest stored one, 13, giving 14 and 15. The untyped row takes
    // neither a key nor a SrNo.
    QCOMPARE(rngStored(f), (QStringList{"11 1 1 AB 1 AB 50", "13 2 1 CD 9 CD 120", "14 3 1 EF 1 EF 5",
                                        "15 4 1 GH 1 GH 5"}));
}

// Rows count from 0. Columns 1 to 4 are from prefix, from code, to prefix and to code, and a cell
// may be edited only when the cells it builds on are filled. The capital in "Enter all Values."
// belongs to the first row and is compared exactly.
void TstPrdCodeRanges::editRefusals_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("first row, to code without from prefix") << 0 << 4 << "Enter all Values.";
    QTest::newRow("first row, to prefix") << 0 << 3 << "";
    QTest::newRow("second row, to code before to prefix") << 1 << 4 << "Enter all values.";
    // Row 2 has prefix AB but no from code. Its previous row is given a to code in the test, so
    // the missing from code alone causes the refusal.
    QTest::newRow("second row, to prefix without from code") << 2 << 3 << "Enter all values.";
    QTest::newRow("second row, from code") << 1 << 2 << "";
    QTest::newRow("previous row without to code") << 3 << 1 << "Enter all values.";
}

void TstPrdCodeRanges::editRefusals()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, refusal);
    const QList<Range> rows{rng(QString(), QString(), QString(), QString()),
                            rng(QStringLiteral("AB"), QStringLiteral("1"), QString(), QString()),
                            rng(QStringLiteral("AB"), QString(), QString(), QString()),
                            rng(QString(), QString(), QString(), QString())};
    // The rows are a constant template; each case changes its own copy.
    QList<Range> r = rows;
    // A row may be started only when the one before it has a to code. The case for row 3 leaves
    // that of row 2 blank, while the cases for rows 1 and 2 have it filled so that another rule
    // decides.
    if (row == 3)
        r[2].toCode.clear();
    else
        r[0].toCode = QStringLiteral("5");
    if (row == 2)
        r[1].toCode = QStringLiteral("5");
    QCOMPARE(PrdCodeRanges::editRefusal(r, row, column), refusal);
}

void TstPrdCodeRanges::saveRefusals_data()
{
    QTest::addColumn<QString>("fromCode");
    QTest::addColumn<QString>("toCode");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("from code without to code") << "5"
                                               << ""
                                               << "XY"
                                               << "Fill all records properly.";
    // As text "20" comes before "9"; the refusal shows that the codes are compared as numbers.
    QTest::newRow("from above to") << "20"
                                   << "9"
                                   << "XY"
                                   << "The From Code 20 is greater than the To Code 9.";
    // 40 to 45 lies wholly inside the stored AB range 1 to 50.
    QTest::newRow("overlaps its own product's range") << "40"
                                                      << "45"
                                                      << "AB"
                                                      << "The range AB40 to AB45 overlaps another range.";
    // 100 to 200 meets CD 9 to 120 in 100 to 120. Prefixes match without regard to case, but the
    // message repeats "cd" as typed and names the product that owns the other range.
    QTest::newRow("overlaps another product's range")
        << "100"
        << "200"
        << "cd"
        << "The range cd100 to cd200 overlaps another range of the product Bolt.";
}

void TstPrdCodeRanges::saveRefusals()
{
    QFETCH(QString, fromCode);
    QFETCH(QString, toCode);
    QFETCH(QString, prefix);
    QFETCH(QString, refusal);
    PrdFixture f;
    rngFixture(f);
    // Product 1's own ranges are checked among the rows; product 2 against the stored ones.
    const bool own = prefix == QLatin1String("AB");
    // Product 1's stored ranges must be passed along, since save takes the list as the whole set.
    // Product 2 has none, so its list starts empty.
    QList<Range> rows = own ? PrdCodeRanges::load(f.m, 1) : QList<Range>{};
    rows << rng(prefix, fromCode, prefix, toCode);
    const QStringList before = rngStored(f);
    // The first number is the company, the second the product.
    QCOMPARE(PrdCodeRanges::save(f.m, 1, own ? 1 : 2, rows), refusal);
    QCOMPARE(rngStored(f), before);
}

void TstPrdCodeRanges::windowKeepsEditsOnRefusal()
{
    PrdFixture f;
    rngFixture(f);
    {
        // Product 2 has no ranges, so the constructor reports it.
        FrmPrdCodReng w(2);
        QCOMPARE(f.msgs.last().text, QStringLiteral("There is no record."));
    }
    FrmPrdCodReng w(1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.rows().size(), 3);
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    QCOMPARE(grid->model()->rowCount(), 4); // and the blank row for a new range
    // A new range typed at the keyboard on the blank row: from prefix and from code only; Enter
    // moves on to the next cell.
    grid->setFocus();
    // Row 3 is the blank row after the three stored ranges, and column 1 is the from prefix.
    grid->setCurrentIndex(grid->model()->index(3, 1));
    // The key press opens the cell editor and becomes its first letter; the editor then has the
    // focus and takes the "Y", making "XY".
    QTest::keyClick(grid, 'X');
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Y"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The blank row becomes a real range once its prefix is committed. The waiting form of the
    // check lets the event loop finish the commit and the move to the next cell.
    QTRY_COMPARE(w.rows().size(), 4);
    QTRY_COMPARE(grid->currentIndex().column(), 2);
    QTest::keyClick(grid, '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(w.rows().at(3).fromCode, QStringLiteral("7"));
    QCOMPARE(w.rows().at(3).fromPrefix, QStringLiteral("XY"));
    const QStringList before = rngStored(f);
    // Closing saves first. The new range has no to code, so the save is refused and the window
    // stays open with its four rows.
    w.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Fill all records properly."));
    QCOMPARE(f.msgs.last().title, QStringLiteral("Validation message."));
    QVERIFY(w.isVisible());
    QCOMPARE(w.rows().size(), 4);
    QCOMPARE(rngStored(f), before);
}

void TstPrdCodeRanges::prefixLookUp_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("linePrdId");
    QTest::addColumn<int>("answer"); // 0 none, 1 Yes, 2 No
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("lineCode");
    QTest::addColumn<QString>("message");
    // "ab" matches AB without case and "0012" reads as 12, inside 1 to 50. The line code still
    // keeps the text as typed.
    QTest::newRow("typed as it stands") << "ab"
                                        << "0012" << qint64(0) << 0 << qint64(1) << true << "ab0012"
                                        << "";
    // 15 lies in 9 to 120 only as a number. The line held product 2, which gives way to product 1.
    QTest::newRow("numbers, not texts") << "CD"
                                        << "15" << qint64(2) << 0 << qint64(1) << true << "CD15"
                                        << "";
    QTest::newRow("no range, no product on the line") << "ZZ"
                                                      << "1" << qint64(0) << 0 << qint64(0) << false << "N"
                                                      << "There is no such record in the Table";
    // Yes gives product 0 with the remove flag set, while the line code stays as it was. The
    // question is asked only when the line has a product.
    QTest::newRow("no range, remove the product")
        << "ZZ"
        << "1" << qint64(2) << 1 << qint64(0) << true << "N"
        << "There is no such record in the Table.\rDo you want to remove current Product.";
    QTest::newRow("no range, keep the product")
        << "ZZ"
        << "1" << qint64(2) << 2 << qint64(2) << false << "N"
        << "There is no such record in the Table.\rDo you want to remove current Product.";
    // 0 lies below the lowest AB code, 1, so nothing is found.
    QTest::newRow("empty code reads 0") << "AB"
                                        << "" << qint64(0) << 0 << qint64(0) << false << "N"
                                        << "There is no such record in the Table";
}

void TstPrdCodeRanges::prefixLookUp()
{
    QFETCH(QString, prefix);
    QFETCH(QString, code);
    QFETCH(qint64, linePrdId);
    QFETCH(int, answer);
    QFETCH(qint64, prdId);
    QFETCH(bool, remove);
    QFETCH(QString, lineCode);
    QFETCH(QString, message);
    PrdFixture f;
    rngFixture(f);
    if (answer != 0)
        f.msgs.queueAnswer(answer == 1 ? Msg::Answer::Yes : Msg::Answer::No);
    // Registered before ask(), which does not return until the dialog is closed. The handler fills
    // in both boxes and starts the search itself.
    Dialogs::answer(QStringLiteral("frmPrefixCode"), [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtPrefix"))->setText(prefix);
        d.findChild<QLineEdit*>(QStringLiteral("txtCode"))->setText(code);
        static_cast<frmPrefixCode&>(d).lookUp();
    });
    const frmPrefixCode::Outcome o = frmPrefixCode::ask(QStringLiteral("N"), linePrdId);
    QCOMPARE(o.gFGPrdId, prdId);
    QCOMPARE(o.blnRemovePrd, remove);
    QCOMPARE(o.lineCode, lineCode);
    // The flag alone does not mean a product was found: after a Yes it is set with product 0, and
    // this field stays empty.
    QCOMPARE(o.PrdCodPref, remove && prdId > 0 ? lineCode : QString());
    // For a code that is found the expected text is empty, as no message may have been shown.
    QCOMPARE(f.msgs.last().text, message);
    // Esc on a later opening changes nothing, whatever the last one found.
    Dialogs::answer(QStringLiteral("frmPrefixCode"), [](QDialog& d) { d.reject(); });
    const frmPrefixCode::Outcome esc = frmPrefixCode::ask(QStringLiteral("N"), linePrdId);
    // Product 0 without the remove flag leaves the line alone, even where it holds product 2.
    // Declining the question gives 2 instead.
    QCOMPARE(esc.gFGPrdId, qint64(0));
    QVERIFY(!esc.blnRemovePrd);
    QCOMPARE(esc.lineCode, QStringLiteral("N"));
}

ZENTAVO_TEST_MAIN(TstPrdCodeRanges)
#include "tst_prdcoderanges.moc"
