// Units for calculation: the stored list read, replaced whole in one transaction and removed; the
// "Set Unit" window typed into with keys (the unit combo over the grid, Enter taking a unit,
// an emptied unit closing the gap), Show, Save and Delete.
#include "FormRegistry.h"
#include "FrmQtySetUnit.h"
#include "PrdFixture.h"
#include "ProductForms.h"
#include "QtySetUnits.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct QtyFixture : PrdFixture
{
    QSqlDatabase set;
    QtyFixture()
    {
        set = settingsFile();
        db::exec(m, "insert into UnitMst (UnitId, UnitName, UnitSName) values (1, 'Number', 'NOS'), "
                    "(2, 'Kilogram', 'KG'), (3, 'Box', 'BOX')");
    }
    QList<qint64> stored(int company = 1)
    {
        QList<qint64> ids;
        QSqlQuery q = db::exec(set, "select UnitId from QtySet where NewId = ? order by QtySetId", {company});
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    }
};

QString cell(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* i = t->item(row, column);
    return i ? i->text() : QString();
}

// Types a unit into the row's unit cell the way a user does: a key opens the combo, Enter takes it.
void typeUnit(FrmQtySetUnit& w, int row, const QString& text)
{
    w.fg->setFocus();
    w.fg->setCurrentCell(row, 1);
    if (text.isEmpty()) {
        QTest::keyClick(w.fg, Qt::Key_Space);
        w.CmbUnit->lineEdit()->clear();
    } else {
        QTest::keyClicks(w.fg, text.left(1));
        QTest::keyClicks(w.CmbUnit->lineEdit(), text.mid(1));
    }
    QTest::keyClick(w.CmbUnit->lineEdit(), Qt::Key_Return);
}

} // namespace

class TstQtySetUnit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ProductForms::registerForms(); }
    void listReplacedWhole();
    void typingUnits();
    void showSaveDelete();
};

void TstQtySetUnit::listReplacedWhole()
{
    QtyFixture f;
    db::exec(f.set, "insert into QtySet (QtySetId, NewId, UnitId) values (1, 2, 3)"); // another company's
    QtySetUnits::save(f.set, 1, {2, 1, 2});
    QCOMPARE(f.stored(), (QList<qint64>{2, 1, 2})); // a unit twice is kept twice
    QCOMPARE(db::scalar(f.set, "select min(QtySetId) from QtySet where NewId = 1").toInt(), 2);
    QCOMPARE(db::scalar(f.set, "select QtySetExt1 from QtySet where NewId = 1 limit 1").toString(),
             QString(""));
    QtySetUnits::save(f.set, 1, {3});
    QCOMPARE(f.stored(), QList<qint64>{3});
    QCOMPARE(f.stored(2), QList<qint64>{3});

    // A failing write leaves the old list as it was (one transaction).
    db::exec(f.set, "create trigger refuse before insert on QtySet when new.UnitId = 99 begin select "
                    "raise(abort, 'no'); end");
    QVERIFY_THROWS_EXCEPTION(std::exception, QtySetUnits::save(f.set, 1, {1, 99}));
    QCOMPARE(f.stored(), QList<qint64>{3});

    // Reading: short names in stored order; an id no unit has any more is set apart.
    db::exec(f.set, "insert into QtySet (QtySetId, NewId, UnitId) values (50, 1, 7), (51, 1, 1)");
    const QtySetUnits::Stored s = QtySetUnits::read(f.set, f.m, 1);
    QVERIFY(s.any);
    QCOMPARE(s.units.size(), 2);
    QCOMPARE(s.units.at(0).shortName, QString("BOX"));
    QCOMPARE(s.units.at(1).shortName, QString("NOS"));
    QCOMPARE(s.missingIds, QList<qint64>{7});
    QCOMPARE(QtySetUnits::findByShortName(f.m, " kg "), qint64(2));
    QCOMPARE(QtySetUnits::findByShortName(f.m, "KGS"), qint64(0));

    QtySetUnits::removeAll(f.set, 1);
    QVERIFY(f.stored().isEmpty());
    QCOMPARE(f.stored(2), QList<qint64>{3});
}

void TstQtySetUnit::typingUnits()
{
    QtyFixture f;
    QWidget* created = FormRegistry::create(FormRequest{.formName = QStringLiteral("FrmQtySetUnit")});
    auto* w = qobject_cast<FrmQtySetUnit*>(created);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QString("Set Unit"));
    QCOMPARE(w->fg->rowCount(), 1);
    QCOMPARE(cell(w->fg, 0, 0), QString("1"));
    QVERIFY(!w->CmdSave->isEnabled());
    QVERIFY(!w->CmdDelete->isEnabled());
    QCOMPARE(w->CmbUnit->count(), 3);
    QCOMPARE(w->CmbUnit->itemText(0), QString("BOX")); // by short name

    // A short name in another case is taken as typed; the grid grows an empty row.
    typeUnit(*w, 0, QStringLiteral("kg"));
    QVERIFY(w->CmbUnit->isHidden());
    QCOMPARE(cell(w->fg, 0, 1), QString("kg"));
    QCOMPARE(cell(w->fg, 0, 2), QString("2"));
    QCOMPARE(w->fg->rowCount(), 2);
    QCOMPARE(cell(w->fg, 1, 0), QString("2"));
    QVERIFY(w->CmdSave->isEnabled());

    // An unknown unit: refused, the combo stays open on the cell.
    typeUnit(*w, 1, QStringLiteral("Dozen"));
    QCOMPARE(f.msgs.last().text, QString("The following Unit not found in master.\nDozen"));
    QVERIFY(w->CmbUnit->isVisible());
    w->CmbUnit->lineEdit()->setText(QStringLiteral("NOS"));
    QTest::keyClick(w->CmbUnit->lineEdit(), Qt::Key_Return);
    typeUnit(*w, 2, QStringLiteral("BOX"));
    QCOMPARE(w->unitIds(), (QList<qint64>{2, 1, 3}));

    // The quote is refused; Enter in the unit column goes down a row.
    w->fg->setCurrentCell(0, 1);
    QTest::keyClick(w->fg, Qt::Key_Apostrophe);
    QVERIFY(w->CmbUnit->isHidden());
    QTest::keyClick(w->fg, Qt::Key_Return);
    QCOMPARE(w->fg->currentRow(), 1);

    // Emptying the middle unit closes the gap; the serial numbers stay 1, 2, 3.
    typeUnit(*w, 1, QString());
    QCOMPARE(w->unitIds(), (QList<qint64>{2, 3}));
    QCOMPARE(w->fg->rowCount(), 3);
    QCOMPARE(cell(w->fg, 1, 1), QString("BOX"));
    QCOMPARE(cell(w->fg, 2, 0), QString("3"));

    // Saving without Show replaces the stored list with what was typed.
    db::exec(f.set, "insert into QtySet (QtySetId, NewId, UnitId) values (1, 1, 1)");
    QTest::mouseClick(w->CmdSave, Qt::LeftButton);
    QCOMPARE(f.msgs.last().text, QString("Record Saved."));
    QCOMPARE(f.stored(), (QList<qint64>{2, 3}));
    QCOMPARE(w->fg->rowCount(), 1);
    QCOMPARE(cell(w->fg, 0, 0), QString("1"));
    QVERIFY(!w->CmdSave->isEnabled());
    delete created;
}

void TstQtySetUnit::showSaveDelete()
{
    QtyFixture f;
    FrmQtySetUnit w;
    w.showList();
    QCOMPARE(f.msgs.last().text, QString("There is no record."));
    QCOMPARE(f.msgs.last().title, QString("Informative message."));
    QCOMPARE(w.fg->rowCount(), 1);
    QVERIFY(!w.CmdDelete->isEnabled());

    db::exec(f.set, "insert into QtySet (QtySetId, NewId, UnitId) values (1, 1, 3), (2, 1, 9), (3, 1, 1)");
    f.msgs.clear();
    w.showList();
    QCOMPARE(f.msgs.count(), 1);
    QCOMPARE(f.msgs.last().text, QString("Unit with 9 UnitId is not exist in Unit Master."));
    QCOMPARE(w.fg->rowCount(), 3);
    QCOMPARE(cell(w.fg, 0, 1), QString("BOX"));
    QCOMPARE(cell(w.fg, 1, 1), QString("NOS"));
    QCOMPARE(cell(w.fg, 2, 0), QString("3"));
    QVERIFY(w.CmdSave->isEnabled());
    QVERIFY(w.CmdDelete->isEnabled());
    // The unit no longer in the master goes with the next save.
    QVERIFY(w.save());
    QCOMPARE(f.stored(), (QList<qint64>{3, 1}));

    w.showList();
    f.msgs.queueAnswer(Msg::Answer::No);
    QVERIFY(!w.deleteList());
    QCOMPARE(f.stored().size(), 2);
    f.msgs.queueAnswer(Msg::Answer::Yes);
    QVERIFY(w.deleteList());
    QCOMPARE(f.msgs.last().text, QString("Records Deleted."));
    QVERIFY(f.stored().isEmpty());
    QVERIFY(!w.CmdSave->isEnabled());
    QCOMPARE(w.fg->rowCount(), 1);
}

ZENTAVO_TEST_MAIN(TstQtySetUnit)
#include "tst_qtysetunit.moc"
