// Field definitions of the entry forms: the editor lists a kind's fields and grid columns, takes
// only Y or N, saves which are shown (and the entry form then hides them), and Reset rebuilds
// the standard forms from the settings template after asking.
#include "FieldDefinitions.h"
#include "JZUtil01FieldDefs.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmFormDef.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace SettingsFixture;

namespace {

// Runs a one-value query on the open company's settings database, so a test can check what the
// form really wrote. toInt turns a NULL into 0, so an expected 0 also matches a SUM over no rows.
int count(const char* sql)
{
    return db::scalar(g().cnSet, QString::fromLatin1(sql)).toInt();
}

// Opens the editor from its menu, picks document kind 7 and presses Show, leaving both grids
// filled for the caller. It returns null when the window did not open, because QVERIFY's bare
// return does not fit a function that returns a pointer; the check is left to the caller.
frmFormDef* showSales(MDIZntCor1& w)
{
    auto* f = openFromMenu<frmFormDef>(w, "mnuEntFrmCust1");
    if (!f)
        return nullptr;
    auto* doc = f->findChild<QComboBox*>("cboDoc");
    // The kind is found by its stored id, not its place in the list, so reordering the list does
    // not matter. An id that is not listed gives -1, which clears the selection.
    doc->setCurrentIndex(doc->findData(7));
    f->findChild<QPushButton*>("cmdShow")->click();
    return f;
}

// Finds a row by the exact, case-sensitive text of its first column, the first match winning. It
// gives -1 when the caption is absent, and a grid has no item at row -1.
int rowOf(QTableWidget* grid, const QString& caption)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->item(r, 0)->text() == caption)
            return r;
    }
    return -1;
}

} // namespace

// Qt Test calls init before and cleanup after each test slot. The row counts expected here rely on
// every test starting from the standard definitions, since the reset tests flip, delete and add
// rows in FormDef2. Most tests go through the window; answers and resetIsWholeOrNothing call
// FieldDefs directly.
class TstFieldDefs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openCompany(); }
    void cleanup() { finish(); }

    void answers();
    void showListsTheKind();
    void onlyYesOrNo();
    void saveRoundTripHidesField();
    void resetAsksThenRebuilds();
    void resetIsWholeOrNothing();
    void kindWithoutDefinitions();
};

void TstFieldDefs::answers()
{
    // Either case of the letter is accepted, and any other key gives an empty text, not a default
    // answer.
    QCOMPARE(FieldDefs::answerForKey("y"), QStringLiteral("Yes"));
    QCOMPARE(FieldDefs::answerForKey("N"), QStringLiteral("No"));
    QCOMPARE(FieldDefs::answerForKey("x"), QString());
    // The stored flag is 1 or 0; another number such as 2 has no text and is not read as Yes.
    QCOMPARE(FieldDefs::requiredText(1), QStringLiteral("Yes"));
    QCOMPARE(FieldDefs::requiredText(0), QStringLiteral("No"));
    QCOMPARE(FieldDefs::requiredText(2), QString());
}

void TstFieldDefs::showListsTheKind()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormDef>(*w, "mnuEntFrmCust1");
    QVERIFY(f);
    // Until Show has loaded a kind, Save and the tabs stay disabled, so empty grids cannot be
    // saved by accident.
    QVERIFY(!f->findChild<QPushButton*>("cmdSave")->isEnabled());
    QVERIFY(!f->findChild<QTabWidget*>("SSTab1")->isEnabled());
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select any one document then press button 'Show'"));
    QCOMPARE(msgs.last().title, QStringLiteral("Please select document"));
    closeForm(f);

    f = showSales(*w);
    auto* fg = f->findChild<QTableWidget*>("FG");
    auto* fgp = f->findChild<QTableWidget*>("FGP");
    QCOMPARE(fg->rowCount(), 25);
    QCOMPARE(fgp->rowCount(), 26);
    // Grid columns by number: 1 "Prod code" first, 31 "DC No" last; "Pack" (5) hidden.
    QCOMPARE(fgp->item(0, 0)->text(), QStringLiteral("Prod code"));
    // A row index is not a column number: the 26 rows cover numbers 1 to 31 with gaps, so number
    // 31 sits in row 25 and number 5 in row 2.
    QCOMPARE(fgp->item(25, 0)->text(), QStringLiteral("DC No"));
    QCOMPARE(fgp->item(2, 1)->text(), QStringLiteral("No"));
    QCOMPARE(fgp->horizontalHeaderItem(0)->text(), QStringLiteral("Field Nament"));
    QVERIFY(f->findChild<QPushButton*>("cmdSave")->isEnabled());
}

void TstFieldDefs::onlyYesOrNo()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = showSales(*w);
    QVERIFY(f);
    auto* fg = f->findChild<QTableWidget*>("FG");
    const int row = rowOf(fg, "Destination");
    QVERIFY(row >= 0);
    // The field has to start at No, otherwise the Yes after the Y key would prove nothing.
    QCOMPARE(fg->item(row, 1)->text(), QStringLiteral("No"));
    fg->setFocus();
    // The key acts on the current cell, so the answer column must be current before a key is sent.
    fg->setCurrentCell(row, 1);
    QTest::keyClick(fg, Qt::Key_Y);
    QCOMPARE(fg->item(row, 1)->text(), QStringLiteral("Yes"));
    QCOMPARE(msgs.count(), 0);
    // This is the one refused key of the test. The count of 1 further down relies on Y having
    // shown no message and X exactly one.
    QTest::keyClick(fg, Qt::Key_X);
    QCOMPARE(msgs.last().text, QStringLiteral("Please press either 'Y' or 'N'"));
    QCOMPARE(msgs.last().title, QStringLiteral("Wrong key pressed"));
    QCOMPARE(fg->item(row, 1)->text(), QStringLiteral("Yes"));
    // Keys in the name column do nothing.
    fg->setCurrentCell(row, 0);
    QTest::keyClick(fg, Qt::Key_N);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(fg->item(row, 0)->text(), QStringLiteral("Destination"));
}

void TstFieldDefs::saveRoundTripHidesField()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = showSales(*w);
    QVERIFY(f);
    auto* fg = f->findChild<QTableWidget*>("FG");
    const int due = rowOf(fg, "Due Days");
    // The lower-case letter shows that typing in a cell ignores case, as answerForKey does. One
    // field goes to No and one grid column to Yes, so the save covers both grids and both answers.
    f->keyInCell(fg, due, 1, "n");
    auto* fgp = f->findChild<QTableWidget*>("FGP");
    f->keyInCell(fgp, rowOf(fgp, "MRP"), 1, "Y");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Saved new settings"));
    QCOMPARE(msgs.last().title, QStringLiteral("Setting Saved"));
    QCOMPARE(fg->rowCount(), 0); // Show must be pressed again
    closeForm(f);

    // The window was closed, so the values checked next come from the database and not from the
    // old grids.
    f = showSales(*w);
    fg = f->findChild<QTableWidget*>("FG");
    fgp = f->findChild<QTableWidget*>("FGP");
    QCOMPARE(fg->item(rowOf(fg, "Due Days"), 1)->text(), QStringLiteral("No"));
    QCOMPARE(fgp->item(rowOf(fgp, "MRP"), 1)->text(), QStringLiteral("Yes"));

    // The entry form then opens with the due-days box and its label hidden, the MRP column shown.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    // ApplyFormFieldDefs finds its targets by object name, so plain line edits serve here, even
    // for the label.
    for (const char* n : {"TxtDueDays", "LblDueDay"}) {
        auto* e = new QLineEdit;
        e->setObjectName(n);
        layout->addWidget(e);
    }
    // 32 columns give the indexes 0 to 31, enough for the highest column number defined, 31.
    auto* grid = new QTableWidget(1, 32);
    grid->setObjectName("Fg");
    layout->addWidget(grid);
    // A child of a window that is not shown reports isVisible() false anyway, so without this the
    // two hidden checks would pass whatever ApplyFormFieldDefs did.
    form.show();
    QVERIFY(JZUtil01::ApplyFormFieldDefs(&form, 7));
    QVERIFY(!form.findChild<QWidget*>("TxtDueDays")->isVisible());
    QVERIFY(!form.findChild<QWidget*>("LblDueDay")->isVisible());
    // A table view reports width 0 for a hidden column, so the width tells shown from hidden.
    QVERIFY(grid->columnWidth(12) > 0);
    QCOMPARE(grid->columnWidth(13), 0);
}

void TstFieldDefs::resetAsksThenRebuilds()
{
    // Each flag is turned over, 1 to 0 and 0 to 1, so the flags checked after the reset have to
    // come from the template.
    db::exec(g().cnSet, "UPDATE FormDef2 SET Required = 1 - Required");
    // Ids 1 to 40 stay and row 90 is added below, which makes the 41 rows expected after the
    // refused reset.
    db::exec(g().cnSet, "DELETE FROM FormDef2 WHERE FormDef2Id > 40");
    db::exec(
        g().cnSet,
        "INSERT INTO FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlCaption) VALUES (90, 2, 'TB', 'x')");
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = showSales(*w);
    QVERIFY(f);
    // The answer must be queued before the click, because the question is asked inside it. The
    // second click queues none and is answered Yes.
    msgs.queueAnswer(Msg::Answer::No);
    f->findChild<QPushButton*>("cmdReset")->click();
    QCOMPARE(msgs.last().buttons, Msg::Buttons::YesNo);
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2"), 41); // nothing changed

    f->findChild<QPushButton*>("cmdReset")->click(); // answered Yes
    QCOMPARE(msgs.last().text, QStringLiteral("Reset completed."));
    QCOMPARE(msgs.last().title, QStringLiteral("Information message"));
    // At most 40 of the old rows were left, so 51 shows that the deleted ones are back.
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2 WHERE FormDef1Id = 1"), 51);
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2 WHERE FormDef1Id = 2"), 0); // as the template has it
    QCOMPARE(count("SELECT SUM(Required) FROM FormDef2"), 15);                // the template's flags again
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2 WHERE FormDef2Id = 90"), 0);
    // The columns are joined without a separator: "11frmSalbilNew7" is FormDef1Id 1, NewId 1, the
    // form name and DocId 7. The ordered subquery is there because group_concat by itself promises
    // no order.
    QCOMPARE(db::scalar(g().cnSet, "SELECT group_concat(FormDef1Id || NewId || FormName || DocId, ',') FROM "
                                   "(SELECT * FROM FormDef1 ORDER BY FormDef1Id)")
                 .toString(),
             QStringLiteral("11frmSalbilNew7,21frmPurNew8,31frmSalBilNew10,41frmSalBilNew224"));
    // Show ran again for the chosen document.
    QCOMPARE(f->findChild<QTableWidget*>("FGP")->rowCount(), 26);
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2 WHERE CtrlCaption = 'DC No' AND Required = 0"), 1);
}

void TstFieldDefs::resetIsWholeOrNothing()
{
    // The changed caption and the extra row below are what a half-done reset would lose; both must
    // survive the failure and both must be gone after the reset that succeeds.
    db::exec(g().cnSet, "UPDATE FormDef2 SET CtrlCaption = 'Days' WHERE CtrlName = 'TxtDueDays'");
    db::exec(
        g().cnSet,
        "INSERT INTO FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlCaption) VALUES (90, 1, 'TB', 'x')");
    const QString before =
        db::scalar(g().cnSet, "SELECT group_concat(FormDef2Id || CtrlCaption) FROM FormDef2").toString();
    // The copy fails part-way: the old definitions stay, none deleted.
    db::exec(g().cnSet,
             "CREATE TRIGGER FormDef2Refused BEFORE INSERT ON FormDef2 WHEN NEW.CtrlName = 'TxtOrderNo' "
             "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // In SQLite, RAISE(ABORT) undoes only the statement that failed. The rows deleted or copied
    // before it come back only if the whole reset runs in one transaction, and that is what the
    // comparison with the earlier text checks.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, FieldDefs::resetFromTemplate(g().cnSet, g().intCompId, FieldDefs::openTemplate()));
    // The template was opened in the argument of the call that threw, so it is closed here before
    // the next attempt opens it again.
    FieldDefs::closeTemplate();
    QCOMPARE(db::scalar(g().cnSet, "SELECT group_concat(FormDef2Id || CtrlCaption) FROM FormDef2").toString(),
             before);

    db::exec(g().cnSet, "DROP TRIGGER FormDef2Refused");
    // The same call now succeeds on the same connection, so the failed one left no transaction or
    // half copy in its way.
    FieldDefs::resetFromTemplate(g().cnSet, g().intCompId, FieldDefs::openTemplate());
    FieldDefs::closeTemplate();
    QCOMPARE(db::scalar(g().cnSet,
                        "SELECT CtrlCaption FROM FormDef2 WHERE CtrlName = 'TxtDueDays' AND FormDef1Id = 1")
                 .toString(),
             QStringLiteral("Due Days"));
    QCOMPARE(count("SELECT COUNT(*) FROM FormDef2 WHERE CtrlCaption = 'x'"), 0);
}

void TstFieldDefs::kindWithoutDefinitions()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmFormDef>(*w, "mnuEntFrmCust1");
    QVERIFY(f);
    auto* doc = f->findChild<QComboBox*>("cboDoc");
    // Kind 8 can be chosen but has no definitions: Show leaves the field grid empty without an
    // error, and Save still runs and reports success.
    doc->setCurrentIndex(doc->findData(8));
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(f->findChild<QTableWidget*>("FG")->rowCount(), 0);
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Saved new settings"));
}

ZENTAVO_TEST_MAIN(TstFieldDefs)
#include "tst_fielddefs.moc"
