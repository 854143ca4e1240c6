// The product search dialogs: the typed patterns (contains, from a position, starts with, refused),
// the key filter of the search boxes, and the multiple search's ticks, sort, name parts and source.
#include "PrdFixture.h"
#include "PrdSearch.h"
#include "PrdSearchDialog.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Products 1 "ABC SHIRT" (code X1), 2 "Abx" (code AB2), 3 "XAB" (code 3AB), 4 "ZZ" (no code),
// 5 "QQAB" (code Q5).
void prdSearchProducts(PrdFixture& f)
{
    // The letters AB sit at a different place in each name: characters 1-2 in products 1 and 2,
    // 2-3 in product 3, 3-4 in product 5 and nowhere in product 4. That is what lets each pattern
    // pick its own rows, so a changed name shifts several expected lists at once.
    f.groups();
    f.product(1, QStringLiteral("ABC SHIRT"), QStringLiteral("X1"));
    f.product(2, QStringLiteral("Abx"), QStringLiteral("AB2"));
    f.product(3, QStringLiteral("XAB"), QStringLiteral("3AB"));
    // Left without a code on purpose of the code sort: multiOkReturnsTicks expects this row at the
    // top of a list ordered by code.
    f.product(4, QStringLiteral("ZZ"));
    f.product(5, QStringLiteral("QQAB"), QStringLiteral("Q5"));
}

// Keeps the order and any repeated ids of the rows, so a comparison with an expected list checks
// the sort as well as the matches.
QList<qint64> prdSearchIds(const QList<PrdSearch::Row>& rows)
{
    QList<qint64> ids;
    for (const PrdSearch::Row& r : rows)
        ids << r.id;
    return ids;
}

} // namespace

// Qt Test runs the private slots and feeds patterns and keyFilter from the slots of the same name
// ending in _data. Slots that touch the database build their own PrdFixture, so no slot relies on
// rows left by another.
class TstPrdSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void patterns_data();
    void patterns();
    void keyFilter_data();
    void keyFilter();
    void badPatternKeepsList();
    void multiOkReturnsTicks();
    void multiNamePartAndSource();
    void singleReturnsChosen();
};

void TstPrdSearch::patterns_data()
{
    QTest::addColumn<int>("column"); // 0 name, 1 code
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("ids");
    using L = QList<qint64>;
    // The expected order is by name, not by id: ABC SHIRT, Abx, QQAB, XAB, ZZ gives 1, 2, 5, 3, 4.
    QTest::newRow("star alone lists all") << 0 << "*" << L{1, 2, 5, 3, 4};
    QTest::newRow("question marks alone list all") << 0 << "??" << L{1, 2, 5, 3, 4};
    QTest::newRow("starts with, any case") << 0 << "ab" << L{1, 2};
    QTest::newRow("contains") << 0 << "*ab" << L{1, 2, 5, 3};
    // Two question marks skip two characters, so "ab" has to stand at characters 3-4. QQAB has it
    // there; XAB has it at 2-3 and is left out.
    QTest::newRow("characters 3-4") << 0 << "??ab" << L{5};
    QTest::newRow("characters 2-3") << 0 << "?ab" << L{3};
    // With one letter after two marks a single position is compared: the third character of 3AB is
    // B, while that of AB2 is 2.
    QTest::newRow("characters 3-3 of code") << 1 << "??B" << L{3};
    QTest::newRow("code starts with") << 1 << "ab" << L{2};
    // The typed text is four characters long with its blank, and the first four of ABC SHIRT are
    // "ABC" and a blank, so product 1 still matches.
    QTest::newRow("blank typed is kept in the length") << 0 << "abc " << L{1};
    QTest::newRow("no match") << 0 << "w" << L{};
}

void TstPrdSearch::patterns()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, ids);
    PrdFixture f;
    prdSearchProducts(f);
    const auto rows =
        PrdSearch::byText(f.m, 1, column == 0 ? PrdSearch::Column::Name : PrdSearch::Column::Code, typed);
    // An accepted pattern without matches still carries a value, an empty list, as the "w" row
    // shows; a refused pattern carries none. QVERIFY leaves the slot on failure, so the
    // dereference below is not reached without a value.
    QVERIFY(rows.has_value());
    QCOMPARE(prdSearchIds(*rows), ids);
}

void TstPrdSearch::keyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("star into empty box") << ""
                                         << "*" << true;
    QTest::newRow("star into a box with text") << "ab"
                                               << "*" << false;
    QTest::newRow("question mark after star") << "*a"
                                              << "?" << false;
    QTest::newRow("star after question mark") << "?"
                                              << "*" << false;
    QTest::newRow("text after leading star") << "*a"
                                             << "b" << true;
    QTest::newRow("question marks") << "??"
                                    << "?" << true;
    QTest::newRow("single quote") << ""
                                  << "'" << false;
}

void TstPrdSearch::keyFilter()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    // The filter gets the text already in the box and one typed character. The key column must not
    // be empty, since at(0) needs a first character.
    QCOMPARE(PrdSearch::acceptKey(text, key.at(0)), accepted);
}

void TstPrdSearch::badPatternKeepsList()
{
    PrdFixture f;
    prdSearchProducts(f);
    // A question mark after the letters makes the pattern invalid. The search reports this as no
    // value rather than as an empty list, and that difference lets the dialog tell a bad pattern
    // from a search that found nothing.
    QVERIFY(!PrdSearch::byText(f.m, 1, PrdSearch::Column::Name, QStringLiteral("?AB?")).has_value());
    PrdSearchDialog d(PrdSearchDialog::Kind::Single);
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("txtPrdName"));
    auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOk"));
    name->setText(QStringLiteral("ab"));
    QVERIFY(d.searchText(PrdSearch::Column::Name));
    // ABC SHIRT and Abx start with "ab". These two rows are the baseline for the refused search
    // further down, which must leave the list as it is.
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(ok->isEnabled());
    name->setText(QStringLiteral("?AB?"));
    // The refused search returns false and shows a message before any row is touched, so the user
    // keeps the last good result: still two rows.
    QVERIFY(!d.searchText(PrdSearch::Column::Name));
    QCOMPARE(f.msgs.last().text, QStringLiteral("Selection Criteria string is not correct."));
    QCOMPARE(f.msgs.last().title, QStringLiteral("Validation Message"));
    QCOMPARE(list->topLevelItemCount(), 2);
    // A search without result disables Ok and the list.
    name->setText(QStringLiteral("w"));
    d.searchText(PrdSearch::Column::Name);
    QVERIFY(!ok->isEnabled());
    QVERIFY(!list->isEnabled());
    // A "*" typed into a box that holds text is refused.
    name->setText(QStringLiteral("ab"));
    name->setFocus();
    // Puts the cursor at the end without selecting anything. Selected text would be replaced by
    // the typed key, and the test would then no longer be about a star added to existing text.
    name->end(false);
    QTest::keyClick(name, '*');
    QCOMPARE(name->text(), QStringLiteral("ab"));
}

void TstPrdSearch::multiOkReturnsTicks()
{
    PrdFixture f;
    prdSearchProducts(f);
    // Extra field 90 "Colour" (the company's only field): product 3 has "Red" twice (two value
    // rows), product 1 "Red" once.
    db::exec(f.m,
             "insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (90, 1, 'Colour', 0)");
    db::exec(f.m, "insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, 3, 90, 'Red'), "
                  "(2, 3, 90, 'Red'), (3, 1, 90, 'Red'), (4, 2, 90, 'red')");
    {
        PrdSearchDialog d(PrdSearchDialog::Kind::Multi);
        d.findChild<QLineEdit*>(QStringLiteral("txtPrdName"))->setText(QStringLiteral("*"));
        d.searchText(PrdSearch::Column::Name);
        // Takes away the current row, and nothing is ticked either. Ok then falls back to the
        // first row of the list, which in name order is ABC SHIRT, so chosenId is 1 while
        // checkedIds stays empty.
        d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"))->setCurrentItem(nullptr);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QVERIFY(d.checkedIds().isEmpty());
        QCOMPARE(d.chosenId(), qint64(1));
    }
    {
        // A new dialog on the same data. Its field grid already has a row right after
        // construction, so the extra field has to be in the database before the dialog is built.
        PrdSearchDialog d(PrdSearchDialog::Kind::Multi);
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("Fg"));
        QCOMPARE(grid->rowCount(), 1);
        grid->item(0, 2)->setText(QStringLiteral("Red"));
        // Set while the list is still empty. The ids returned by Ok show that rows listed
        // afterwards come up ticked, without a tick on each of them.
        d.findChild<QCheckBox*>(QStringLiteral("ChSelAll"))->setChecked(true);
        d.showFields();
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
        // "Red" exactly as typed: product 2's "red" does not match; product 3 comes twice.
        QCOMPARE(list->topLevelItemCount(), 3);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        // Ids come back once per ticked row, not once per product: product 3 has two matching
        // value rows and is returned twice. Callers that need distinct products have to drop the
        // repeats themselves.
        QCOMPARE(d.checkedIds(), (QList<qint64>{1, 3, 3}));
    }
    {
        // A header click on "Product Name" sorts; Ok gives the ticks in that order, and a name
        // search after it keeps the sort.
        PrdSearchDialog d(PrdSearchDialog::Kind::Multi);
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
        d.findChild<QRadioButton*>(QStringLiteral("optPrdSel1"))->setChecked(true);
        auto* code = d.findChild<QLineEdit*>(QStringLiteral("txtPrdCode"));
        code->setText(QStringLiteral("*"));
        d.searchText(PrdSearch::Column::Code);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("ZZ")); // empty code first
        // Emits the header's signal directly, which stands in for a mouse click on column 1, the
        // product name; the dialog need not be shown for it.
        list->header()->sectionClicked(1);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        // The earlier order by code would have given 4, 3, 2, 5, 1 (empty, 3AB, AB2, Q5, X1).
        // Getting 1, 2, 5, 3, 4 shows that the ticks are read from the list as it is sorted now.
        QCOMPARE(d.checkedIds(), (QList<qint64>{1, 2, 5, 3, 4}));
    }
    {
        // A double click hands back the row, never the ticks.
        PrdSearchDialog d(PrdSearchDialog::Kind::Multi);
        d.findChild<QLineEdit*>(QStringLiteral("txtPrdName"))->setText(QStringLiteral("x"));
        d.searchText(PrdSearch::Column::Name);
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // Activating the row stands in for the double click. Only XAB starts with "x", so the row
        // is product 3; its id arrives both in chosenId and in the global lngSrchPrdId, and the
        // tick set just before is not reported.
        Q_EMIT list->itemActivated(list->topLevelItem(0), 0);
        QCOMPARE(d.chosenId(), qint64(3));
        QVERIFY(d.checkedIds().isEmpty());
        QCOMPARE(g().lngSrchPrdId, 3L);
    }
}

void TstPrdSearch::multiNamePartAndSource()
{
    PrdFixture f;
    prdSearchProducts(f);
    // The second caption, Colour, names part 2 of the product name, and the refusal message for
    // that part is built with it: "Colour not found."
    db::exec(f.m, "insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, Cap5) values "
                  "(1, 1, 'Brand', 'Colour', 'Size', 'Fit', 'Cut')");
    db::exec(f.m, "insert into PrdMst2 (PrdId2, NewId, PrdName2) values (7, 1, 'Red'), (8, 1, 'Blue')");
    db::exec(f.m, "update PrdMst set PrdId2 = 7 where PrdId in (2, 4)");
    // The two group types decide which accounts can be a source: Mills in the LIAB group is
    // offered, Sales A/c in the SALE group is not.
    db::exec(f.m,
             "insert into ActGrpMst (ActGrpId, NewId, ActGrpName, ActGrpType) values (41, 1, 'Creditors', "
             "'LIAB'), (42, 1, 'Sales', 'SALE')");
    db::exec(f.m,
             "insert into ActMst (ActId, NewId, ActName, ActGrpId, ActUsrCode1) values (500, 1, 'Mills', 41, "
             "'M1'), (501, 1, 'Sales A/c', 42, 'S1')");
    db::exec(f.m, "insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 3, 500), (2, 1, 500)");

    PrdSearchDialog d(PrdSearchDialog::Kind::Multi);
    auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
    auto* colour = d.findChild<QComboBox*>(QStringLiteral("cmbPrd2"));
    auto* show1 = d.findChild<QPushButton*>(QStringLiteral("cmdShow1"));
    colour->setCurrentText(QStringLiteral("green"));
    QVERIFY(!d.checkPart(2));
    QCOMPARE(f.msgs.last().text, QStringLiteral("Colour not found."));
    QVERIFY(!show1->isEnabled());
    // Case and surrounding blanks do not matter: " red " finds the stored value Red, number 7. A
    // successful check also enables the Show button that the failed one left disabled.
    colour->setCurrentText(QStringLiteral(" red "));
    QVERIFY(d.checkPart(2));
    QVERIFY(show1->isEnabled());
    show1->click();
    // Products 2 and 4 were given part value 7 above, and they are listed by name: Abx, then ZZ.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Abx"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("ZZ"));

    auto* source = d.findChild<QComboBox*>(QStringLiteral("cmbPrdSrc"));
    QCOMPARE(source->count(), 1); // only accounts of the party types are offered
    f.msgs.clear();
    // This account exists but is not among those offered, so it is refused in the same way as an
    // unknown name.
    source->setCurrentText(QStringLiteral("Sales A/c"));
    QVERIFY(!d.checkSource(false));
    QCOMPARE(f.msgs.last().text, QStringLiteral("Source Name not found."));
    QCOMPARE(f.msgs.last().title, QStringLiteral("Validation Message"));
    auto* code = d.findChild<QLineEdit*>(QStringLiteral("txtPrdSrc"));
    code->setText(QStringLiteral("m1"));
    // With true the source is looked up by the code box, with false by the name box. The code "m1"
    // matches M1, and the check then fills in the name Mills and keeps account id 500 in the code
    // box's Tag property.
    QVERIFY(d.checkSource(true));
    QCOMPARE(source->currentText(), QStringLiteral("Mills"));
    QCOMPARE(code->property("Tag").toLongLong(), qint64(500));
    QCOMPARE(list->topLevelItemCount(), 2);
    // The row count was two before the source check as well, so this first name is what proves the
    // list was refilled: ABC SHIRT and XAB are the products Mills supplies.
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("ABC SHIRT"));
}

void TstPrdSearch::singleReturnsChosen()
{
    PrdFixture f;
    prdSearchProducts(f);
    PrdSearchDialog d(PrdSearchDialog::Kind::Single);
    // The select-all box exists in the multiple search alone, so code shared by both kinds has to
    // expect a null pointer here.
    QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("ChSelAll")));
    d.findChild<QLineEdit*>(QStringLiteral("txtPrdName"))->setText(QStringLiteral("*ab"));
    d.searchText(PrdSearch::Column::Name);
    auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwPrd"));
    // "*ab" lists 1, 2, 5, 3, so the item at index 1 is product 2.
    list->setCurrentItem(list->topLevelItem(1));
    d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(g().lngSrchPrdId, 2L);
    PrdSearchDialog c(PrdSearchDialog::Kind::Single);
    c.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    // The first dialog left 2 in the global. A cancelled search must end with 0, or the caller
    // would take the earlier choice for a new one.
    QCOMPARE(g().lngSrchPrdId, 0L);
}

ZENTAVO_TEST_MAIN(TstPrdSearch)
#include "tst_prdsearch.moc"
