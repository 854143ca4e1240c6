// Dated rate sets: the in-force rule, the rate form's show, save and delete, the search of dates,
// and products kept apart from sub groups with the same id.
#include "MsgRecorder.h"
#include "RateFixture.h"
#include "RateStore.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmPrdRate.h"
#include "frmSearchRate.h"
#include "mdlRptFun.h"
#include "mdlRptFunRates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

// Checks dated rates on three levels: the readers that pick the rate for a day, the store that
// loads, saves and deletes one dated set, and the windows built on it. Each test makes its own
// RateFixture, so no rows carry over, and judges the outcome by returned values, shown texts or
// queries on PrtyWRate. In that table DefType '1' marks a product's row and '2' a sub group's,
// while RateType '1' is a general row and '2' a party's. An answer has to be queued on MsgRecorder
// before the call that raises the question.
class TstRateStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with inForce by the _data suffix and runs inForce once for each row
    // added here; renaming one alone breaks the pair.
    void inForce_data();
    void inForce();
    void productAndSubGroupKeptApart();
    void saveIsOneTransaction();
    void saveOutsideYear();
    void formShowsNoneTaxKindAndKeepsIt();
    void formSavesGridLines();
    void searchListsDatesOfTheKind();
    void formRefusesDateOutsideYearAtOnce();
    void formAsksBeforeDroppingRates();
};

void TstRateStore::inForce_data()
{
    // The reader names are this test's own words; inForce turns them into calls, and a name it
    // does not list falls through to GetRateAsOn.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("expected");
    // Product 5, general rows: 1 May sale 100 / MRP 120; 1 Jul sale 0 / MRP 130; 1 Sep sale 150.
    QTest::newRow("row dated after D is not in force") << "sale" << QDate(2023, 4, 30) << 0.0;
    QTest::newRow("row dated D is in force on D") << "sale" << QDate(2023, 5, 1) << 100.0;
    // On 1 August the July row is the latest, but its sale is 0, so the search goes back to May
    // and finds 100. A sale of 0 counts as not given.
    QTest::newRow("sale skips a later row with sale 0") << "sale" << QDate(2023, 8, 1) << 100.0;
    // Same date, other column: the July row holds MRP 130, so it is taken. The row in force is
    // therefore found per column, not once for the whole row.
    QTest::newRow("MRP takes that row") << "mrp" << QDate(2023, 8, 1) << 130.0;
    QTest::newRow("pick-up sale skips the 0 row") << "pickup-sale" << QDate(2023, 8, 1) << 100.0;
    QTest::newRow("pick-up MRP takes it") << "pickup-mrp" << QDate(2023, 8, 1) << 130.0;
    QTest::newRow("later sale row on its own day") << "sale" << QDate(2023, 9, 1) << 150.0;
    // The sub group row is dated 15 September, later than the product's last row, and would give
    // 999 if DefType were left out of the lookup.
    QTest::newRow("sub group row of the same id ignored") << "asOn-sal" << QDate(2023, 10, 1) << 150.0;
}

void TstRateStore::inForce()
{
    QFETCH(QString, reader);
    QFETCH(QDate, date);
    QFETCH(double, expected);
    RateFixture f;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "SalRate, MRP", {100, 120});
    f.rate(2, 5, "1", "1", "2023-07-01", 0, "SalRate, MRP", {0, 130});
    f.rate(3, 5, "1", "1", "2023-09-01", 0, "SalRate, MRP", {150, 0});
    f.rate(4, 5, "2", "1", "2023-09-15", 0, "SalRate, MRP", {999, 999}); // sub group 5
    // No data row expects -1, so a result that was never set cannot pass by chance.
    double got = -1;
    qint64 party = 0;
    if (reader == "sale" || reader == "mrp")
        got = mdlRptFun::GetStoredRateAsOn(f.masters, 1, 5, "1", "1", 0, reader == "sale" ? "SalRate" : "MRP",
                                           date)
                  .value;
    else if (reader == "pickup-sale")
        got = mdlRptFun::GetProductRate(date, 5, party, mdlRptFun::SaleRate);
    else if (reader == "pickup-mrp")
        got = mdlRptFun::GetProductRate(date, 5, party, mdlRptFun::Mrp);
    else
        got = mdlRptFun::GetRateAsOn(f.masters, 1, 2, date, 5, QString(), "Mst", "Sal");
    QCOMPARE(got, expected);
}

// Product 5 and sub group 5 share an id and a date, and only DefType tells their rows apart. Load,
// list of dates, save, delete and the check for rows are each tried with both kinds present.
void TstRateStore::productAndSubGroupKeptApart()
{
    RateFixture f;
    MsgRecorder msgs;
    const QDate day(2023, 6, 1);
    f.rate(1, 5, "1", "1", "2023-06-01", 0, "SalRate", {60});
    f.rate(2, 5, "1", "2", "2023-06-01", 40, "SalRate", {58});
    f.rate(3, 5, "2", "1", "2023-06-01", 0, "SalRate", {55});
    f.rate(4, 5, "2", "2", "2023-06-01", 41, "SalRate", {50});
    f.rate(5, 5, "2", "1", "2023-08-01", 0, "SalRate", {57});

    const RateStore::RateSet product = RateStore::LoadSet(f.masters, 1, 5, RateStore::Product, day);
    // The set is split by RateType: the general row lands in general, the party row in parties.
    // Mixed kinds would show as 55 here or as a second party line.
    QCOMPARE(product.general.salRate, 60.0);
    QCOMPARE(product.parties.size(), 1);
    QCOMPARE(product.parties[0].name, QString("Ravi Traders"));
    const RateStore::RateSet group = RateStore::LoadSet(f.masters, 1, 5, RateStore::SubGroup, day);
    QCOMPARE(group.general.salRate, 55.0);
    QCOMPARE(group.parties[0].actId, qint64(41));
    // Two product rows on 1 June give one date, and the sub group's 1 August must not appear; the
    // sub group's own list has both of its dates, earliest first.
    QCOMPARE(RateStore::RateDates(f.masters, 1, 5, RateStore::Product), QList<QDate>{day});
    QCOMPARE(RateStore::RateDates(f.masters, 1, 5, RateStore::SubGroup),
             (QList<QDate>{day, QDate(2023, 8, 1)}));

    // The edited copy keeps the party line as loaded, because a save writes the whole set for the
    // date and not just the changed figure.
    RateStore::RateSet edited = product;
    edited.general.salRate = 61;
    QVERIFY(
        RateStore::SaveSet(f.masters, 1, 5, RateStore::Product, day, edited, g().dtYearFrom, g().dtYearTo));
    QCOMPARE(f.count("trim(DefType) = '2'"), qint64(3));
    // The rows are ordered in the inner select because group_concat joins them as they arrive.
    QCOMPARE(
        f.value(
             "select group_concat(SalRate) from (select SalRate from PrtyWRate where DefType = '2' order by "
             "PrtyWRateId)")
            .toString(),
        QString("55.0,50.0,57.0"));
    QCOMPARE(f.value("select SalRate from PrtyWRate where DefType = '1' and RateType = '1'").toDouble(),
             61.0);
    // Fresh keys go on from the largest key of the whole table.
    QCOMPARE(f.value("select min(PrtyWRateId) from PrtyWRate where DefType = '1'").toLongLong(), qint64(6));

    // The count covers the general row and the party row; the sub group's three rows stay.
    QCOMPARE(RateStore::DeleteSet(f.masters, 1, 5, RateStore::Product, day), 2);
    QCOMPARE(f.count("trim(DefType) = '1'"), qint64(0));
    QCOMPARE(f.count("trim(DefType) = '2'"), qint64(3));
    QVERIFY(!RateStore::HasRows(f.masters, 1, 5, RateStore::Product, day));
    QVERIFY(RateStore::HasRows(f.masters, 1, 5, RateStore::SubGroup, day));
}

void TstRateStore::saveIsOneTransaction()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-06-01", 0, "SalRate", {60});
    f.rate(2, 5, "1", "2", "2023-06-01", 40, "SalRate", {58});
    // The trigger turns down the second party line, when the general line and party 40 come before
    // it in the set. SQLite's raise(abort) undoes just the failing statement, so earlier writes of
    // the same save vanish only if SaveSet rolls its transaction back.
    db::exec(f.masters, "create trigger refuse before insert on PrtyWRate when new.ActId = 41 begin "
                        "select raise(abort, 'refused'); end");
    RateStore::RateSet set;
    set.general.salRate = 70;
    set.parties << RateStore::PartyLine{40, {}, {}, 0, 65, 0, 0, 0, 0}
                << RateStore::PartyLine{41, {}, {}, 0, 66, 0, 0, 0, 0};
    QVERIFY_THROWS_EXCEPTION(db::DbError, RateStore::SaveSet(f.masters, 1, 5, 1, QDate(2023, 6, 1), set,
                                                             g().dtYearFrom, g().dtYearTo));
    // Both old rows must stand with their old rates, 60 and 58. A save that had removed them
    // before the failed insert, without a rollback, would lose the set.
    QCOMPARE(f.count(), qint64(2));
    QCOMPARE(f.value("select SalRate from PrtyWRate where PrtyWRateId = 1").toDouble(), 60.0);
    QCOMPARE(f.value("select SalRate from PrtyWRate where PrtyWRateId = 2").toDouble(), 58.0);
}

void TstRateStore::saveOutsideYear()
{
    RateFixture f;
    MsgRecorder msgs;
    // A date outside the year is an expected refusal, so SaveSet shows a message and returns
    // false, where a database failure throws. An empty set is enough, since nothing may be
    // written.
    QVERIFY(!RateStore::SaveSet(f.masters, 1, 5, 1, QDate(2024, 4, 1), {}, g().dtYearFrom, g().dtYearTo));
    QCOMPARE(msgs.last().text, QString("Out of financial year"));
    QCOMPARE(msgs.last().title, QString("Validation Message"));
    QCOMPARE(f.count(), qint64(0));
}

void TstRateStore::formShowsNoneTaxKindAndKeepsIt()
{
    RateFixture f;
    MsgRecorder msgs;
    // The two dates differ in tax kind, 2 shown as CST and 0 shown as None, so moving from one to
    // the other shows whether the combo really follows the row.
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "SalRate, TaxType, TaxRate", {100, 2, 4});
    f.rate(2, 5, "1", "1", "2023-06-01", 0, "SalRate, TaxType, TaxRate", {110, 0, 0});
    frmPrdRate form(5, "Product");
    QCOMPARE(form.lblPrdName->text(), QString("Soap"));
    // Setting a date that has rows is enough to show its set; commitDate is not needed here.
    form.dtpDate->setDate(QDate(2023, 5, 1));
    QCOMPARE(form.cmbTaxType->currentText(), QString("CST"));
    QCOMPARE(form.txtSalRate->text(), QString("100.00"));
    form.dtpDate->setDate(QDate(2023, 6, 1));
    QCOMPARE(form.cmbTaxType->currentText(), QString("None"));
    QVERIFY(form.cmdEdit->isEnabled());
    // Edit comes before Save: a set that is merely shown has to be opened for changes first.
    form.pressEdit();
    QVERIFY(form.cmdSave->isEnabled());
    QVERIFY(form.pressSave());
    // None has to come back as 0. The untouched save must neither take over the CST of the earlier
    // date nor lose the sale rate of 110.
    QCOMPARE(f.value("select TaxType from PrtyWRate where RateDate = '2023-06-01'").toInt(), 0);
    QCOMPARE(f.value("select SalRate from PrtyWRate where RateDate = '2023-06-01'").toDouble(), 110.0);
    QCOMPARE(f.count(), qint64(2));
}

void TstRateStore::formSavesGridLines()
{
    RateFixture f;
    MsgRecorder msgs;
    frmPrdRate form(3, "Sub group");
    QCOMPARE(form.lblPrdName->text(), QString("Soaps"));
    form.dtpDate->setDate(QDate(2023, 7, 1));
    msgs.queueAnswer(Msg::Answer::Yes);
    // The date has no rows yet, so leaving it raises the question, and the queued Yes opens an
    // empty set for entry.
    form.commitDate(true);
    QCOMPARE(msgs.last().text, QString("Do you want to add rate entries for this date?"));
    QVERIFY(form.cmdSave->isEnabled());
    form.txtSalRate->setText("45");
    // Codes are matched without regard to case, as the names are below. Filling the last line adds
    // a blank one, hence two rows.
    QVERIFY(form.setPartyByCode(0, "r1"));
    QCOMPARE(form.Fg->model()->rowCount(), 2);
    form.setNumber(0, 4, "44.5");
    QVERIFY(form.setPartyByName(1, "sita stores"));
    QVERIFY(!form.setPartyByName(2, "Nobody"));
    QCOMPARE(msgs.last().text, QString("The following party not found in master.\nNobody"));
    QVERIFY(!form.setPartyByCode(2, "ZZ"));
    QCOMPARE(msgs.last().text, QString("There is no party with this code!"));
    // Clearing the first line's party removes it; the numbers stay 1, 2.
    QVERIFY(form.setPartyByCode(0, ""));
    QCOMPARE(form.Fg->model()->rowCount(), 2);
    QCOMPARE(form.Fg->model()->index(1, 0).data().toString(), QString("2"));
    QVERIFY(form.setPartyByCode(1, "R1"));
    // The rate is typed again because the first 44.5 went with the removed line.
    form.setNumber(1, 4, "44.5");
    QVERIFY(form.pressSave());
    // Keys follow the grid: the general row, then Sita (41), then Ravi (40). Sita has no rate
    // typed but still gets a row, with sale 0.0.
    QCOMPARE(
        f.value(
             "select group_concat(x, ';') from (select RateType || '/' || ActId || '/' || SalRate || '/' || "
             "DefType as x from PrtyWRate order by PrtyWRateId)")
            .toString(),
        QString("1/0/45.0/2;2/41/0.0/2;2/40/44.5/2"));
    // After the save the form shows the saved set again.
    QCOMPARE(form.Fg->model()->rowCount(), 3);
    QCOMPARE(form.txtSalRate->text(), QString("45.00"));
}

void TstRateStore::searchListsDatesOfTheKind()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "2", "1", "2023-06-01", 0, "SalRate", {55});
    frmPrdRate product(5, "Product");
    {
        // The only row for id 5 belongs to a sub group, so the product's search finds nothing,
        // says so and leaves OK disabled. The block ends this window before a second one is opened
        // on the same form.
        frmSearchRate search(&product);
        search.PopListView(5);
        QCOMPARE(msgs.last().text, QString("There is no Rate Entries for this Product."));
        QCOMPARE(msgs.last().title, QString("Search for Voucher"));
        QVERIFY(!search.cmdOk->isEnabled());
    }
    f.rate(2, 5, "1", "1", "2023-09-12", 0, "SalRate", {60});
    f.rate(3, 5, "1", "2", "2023-09-12", 40, "SalRate", {61});
    f.rate(4, 5, "1", "1", "2023-10-02", 0, "SalRate", {62});
    frmSearchRate search(&product);
    search.PopListView(5);
    // Three product rows fall on two dates, since the general and the party row of 12 September
    // make one entry.
    QCOMPARE(search.lvwDoc->topLevelItemCount(), 2);
    QCOMPARE(search.lvwDoc->topLevelItem(0)->text(0), QString("12/09/2023"));
    // The test selects no line itself, so OK takes the first, sets that date in the rate form and
    // thereby shows its set.
    search.pressOk();
    QCOMPARE(product.dtpDate->date(), QDate(2023, 9, 12));
    QCOMPARE(product.txtSalRate->text(), QString("60.00"));
    QCOMPARE(product.Fg->model()->index(0, 2).data().toString(), QString("Ravi Traders"));
}

// A new set on a date outside the year is refused when the date is left, while the date can still
// be changed, not at Save with the date locked.
void TstRateStore::formRefusesDateOutsideYearAtOnce()
{
    RateFixture f;
    MsgRecorder msgs;
    f.rate(1, 5, "1", "1", "2023-05-01", 0, "SalRate", {100});
    frmPrdRate form(5, "Product");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.dtpDate->setFocus();
    form.dtpDate->setDate(QDate(2023, 5, 1)); // shown: it has rows
    QCOMPARE(form.txtSalRate->text(), QString("100.00"));
    // Setting the date alone asks nothing; Enter is what commits it. The count of exactly one
    // message below depends on that.
    form.dtpDate->setDate(QDate(2022, 6, 1));
    QTest::keyClick(form.dtpDate, Qt::Key_Return);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("Out of financial year"));
    // After the refusal the form returns to the last date it showed, not to today or the refused
    // one, and the date stays open for another try.
    QCOMPARE(form.dtpDate->date(), QDate(2023, 5, 1));
    QVERIFY(form.dtpDate->isEnabled());
    QVERIFY(!form.cmdSave->isEnabled());
    // A date of the year goes on to the question as before.
    msgs.queueAnswer(Msg::Answer::Yes);
    form.dtpDate->setDate(QDate(2023, 8, 1));
    QTest::keyClick(form.dtpDate, Qt::Key_Return);
    QCOMPARE(msgs.last().text, QString("Do you want to add rate entries for this date?"));
    QVERIFY(form.cmdSave->isEnabled());
}

// Close with rates typed and not saved asks once; No keeps the form and what was typed.
void TstRateStore::formAsksBeforeDroppingRates()
{
    RateFixture f;
    MsgRecorder msgs;
    frmPrdRate form(5, "Product");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Nothing typed: Close closes without a question.
    QTest::mouseClick(form.cmdCancel, Qt::LeftButton);
    QCOMPARE(msgs.count(), 0);
    QVERIFY(!form.isVisible());

    // Closing only hides the form here, so the same object can be shown again for the second half.
    form.show();
    form.dtpDate->setDate(QDate(2023, 8, 1));
    msgs.queueAnswer(Msg::Answer::Yes);
    form.commitDate(true);
    form.txtSalRate->setText(QStringLiteral("45"));
    msgs.queueAnswer(Msg::Answer::No);
    QTest::mouseClick(form.cmdCancel, Qt::LeftButton);
    // One message is the question about adding entries, the other the question about closing.
    QCOMPARE(msgs.count(), 2);
    QCOMPARE(msgs.last().text, QString("The rates typed are not saved. Close without saving them?"));
    QVERIFY(form.isVisible());
    QCOMPARE(form.txtSalRate->text(), QString("45"));
    msgs.queueAnswer(Msg::Answer::Yes);
    // Escape goes through the same question as the Close button, and Yes lets the form go.
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(msgs.count(), 3);
    QVERIFY(!form.isVisible());
    // Agreeing to add entries for a date writes nothing by itself; rows come only with Save.
    QCOMPARE(f.count(), qint64(0));
}

ZENTAVO_TEST_MAIN(TstRateStore)
#include "tst_ratestore.moc"
