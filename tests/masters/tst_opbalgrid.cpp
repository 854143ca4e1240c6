// The opening-balance grids driven at the keyboard: an edit that makes the window ask, rebuild
// or open the break-up must not pull the editor from under the view; a bill number stays the
// number typed; the break-up opens on Enter in the side cell and shows the balance's side; the
// document-kind list is wide enough to read.
#include "BillWiseFixture.h"
#include "Dialogs.h"
#include "FrmOpenBal.h"
#include "MsgRecorder.h"
#include "OpBalBreakup.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypeAhead.h"
#include "frmOpBalDEt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace BillWiseFixture;

namespace {

// Opens the cell's editor with a first key, as the operator does, and returns it.
QWidget* openEditor(QTableView* grid, int row, int col, char first)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QTest::keyClick(grid, first);
    return QApplication::focusWidget();
}

// True while the view still holds an editor over its current cell.
bool editorOpen(const QTableView* grid)
{
    return grid->indexWidget(grid->currentIndex()) != nullptr;
}

// The break-up of the party's 1000.00 Dr, shown.
void showPartyBreakup(frmOpBalDEt& dlg)
{
    OpBalBreakup::Breakup b;
    b.actId = kParty;
    dlg.setBreakup(b, 1000, "Dr", "Ravi Traders");
    dlg.DispInfo();
    dlg.show();
}

// No view may be told of an editor it no longer owns.
void failOnEditorWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData|editor")));
}

} // namespace

class TstOpBalGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { db::setBusyTimeoutMs(100); }
    void cleanup() { TestSeams::reset(); }
    void unknownNameAnsweredNoKeepsTheWindow();
    void sideChangedBackAndForthAtTheKeyboard();
    void breakupOpensOnEnterInTheSideCell();
    void billNumberStaysAsTyped();
    void onAccount_data();
    void onAccount();
    void creditBreakupShowsItsSide();
    void documentKindListShowsItsLongestEntry();
    void oneEnterPerCell();
    void billDateTypedAtTheKeyboard_data();
    void billDateTypedAtTheKeyboard();
};

void TstOpBalGrid::unknownNameAnsweredNoKeepsTheWindow()
{
    failOnEditorWarnings();
    Env env;
    MsgRecorder msgs;
    FrmOpenBal form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* editor = openEditor(form.Fg, 0, 2, 'n');
    QVERIFY(qobject_cast<QComboBox*>(editor));
    QTest::keyClicks(editor, "o such party");
    // The question is a modal box: it may only come once the view has closed the editor.
    QStringList asked;
    Msg::setHandler([&](const Msg::Shown& shown) {
        asked << shown.text;
        if (editorOpen(form.Fg))
            asked << QStringLiteral("asked while the editor was committing");
        QTest::qWait(5); // the box's own event loop
        return Msg::Answer::No;
    });
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(asked.size(), 1);
    QCOMPARE(asked.first(),
             QString("The following Account not found in master.\nno such party\nDo you want to add?"));
    Msg::setHandler({});
    MsgRecorder after;
    // Nothing typed is lost: the name stays in its open box, to be corrected and looked up again.
    QComboBox* combo = nullptr;
    QTRY_VERIFY((combo = qobject_cast<QComboBox*>(QApplication::focusWidget())));
    QCOMPARE(combo->currentText(), QString("no such party"));
    combo->setEditText(QString());
    QTest::keyClicks(combo, "Ravi Traders");
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(form.sheet().rows.size(), 1);
    QCOMPARE(form.sheet().rows.at(0).actId, kParty);
}

void TstOpBalGrid::sideChangedBackAndForthAtTheKeyboard()
{
    failOnEditorWarnings();
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    MsgRecorder msgs;
    QStringList sidesShown;
    FrmOpenBal form;
    Dialogs::answer("frmOpBalDEt", [&](QDialog& d) {
        sidesShown << static_cast<frmOpBalDEt&>(d).lblDrCr1->text();
        // A modal window opens only once the view has closed the side's editor.
        QVERIFY(!editorOpen(form.Fg));
        QTest::qWait(5); // the window's own event loop
        d.reject();      // the break-up cancelled each time
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.enterCell(0, 2, "Ravi Traders");
    form.enterCell(0, 3, "500");
    QWidget* editor = openEditor(form.Fg, 0, 4, 'C');
    QVERIFY(qobject_cast<QComboBox*>(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(sidesShown.size(), 1);
    QCOMPARE(form.sheet().rows.at(0).side, QString("Cr"));
    QTest::qWait(20);
    editor = openEditor(form.Fg, 0, 4, 'D');
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(sidesShown.size(), 2);
    QCOMPARE(sidesShown, QStringList({"Cr", "Dr"}));
    QCOMPARE(form.sheet().rows.at(0).side, QString("Dr"));
    QCOMPARE(form.Fg->model()->index(0, 3).data().toString(), QString("500.00"));
    QVERIFY(form.isDirty());
}

void TstOpBalGrid::breakupOpensOnEnterInTheSideCell()
{
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    MsgRecorder msgs;
    QStringList shown;
    Dialogs::answer("frmOpBalDEt", [&](QDialog& d) {
        auto& dlg = static_cast<frmOpBalDEt&>(d);
        shown << dlg.lblOpAmt->text() + " " + dlg.lblDrCr1->text();
        d.accept();
    });
    FrmOpenBal form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.enterCell(0, 2, "Ravi Traders");
    form.enterCell(0, 3, "40000");
    // A debtor left on the default side gets the break-up on Enter in that cell.
    form.Fg->setFocus();
    form.Fg->setCurrentIndex(form.Fg->model()->index(0, 4));
    QTest::keyClick(form.Fg, Qt::Key_Return);
    QTRY_COMPARE(shown, QStringList({"40000.00 Dr"}));
    QCOMPARE(form.Fg->currentIndex().column(), 5);
    // Enter on the side of the blank row has no account to break up.
    form.Fg->setCurrentIndex(form.Fg->model()->index(1, 4));
    QTest::keyClick(form.Fg, Qt::Key_Return);
    QCOMPARE(shown.size(), 1);
}

void TstOpBalGrid::billNumberStaysAsTyped()
{
    failOnEditorWarnings();
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    MsgRecorder msgs;
    frmOpBalDEt dlg;
    showPartyBreakup(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.enterCell(0, 0, "Sales Invoice");
    QWidget* editor = openEditor(dlg.fg, 0, 2, '1');
    auto* box = qobject_cast<QLineEdit*>(editor);
    QVERIFY(box);
    QTest::keyClicks(box, "01.x-");
    QCOMPARE(box->text(), QString("101")); // a number box takes digits only
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(dlg.fg->model()->index(0, 2).data().toString(), QString("101"));
    dlg.enterCell(0, 5, "1000");
    QCOMPARE(dlg.breakup().bills.size(), 1);
    QCOMPARE(dlg.breakup().bills.at(0).docNo, qint64(101));
}

void TstOpBalGrid::onAccount_data()
{
    QTest::addColumn<double>("opAmount");
    QTest::addColumn<QString>("side");
    QTest::addColumn<double>("bills"); // net, a debit positive
    QTest::addColumn<double>("rest");
    QTest::addColumn<QString>("restSide");
    QTest::newRow("credit without bills") << 40000.0 << "Cr" << 0.0 << 40000.0 << "Cr";
    QTest::newRow("debit without bills") << 40000.0 << "Dr" << 0.0 << 40000.0 << "Dr";
    QTest::newRow("debit partly billed") << 1000.0 << "Dr" << 900.0 << 100.0 << "Dr";
    QTest::newRow("credit partly billed") << 1000.0 << "Cr" << -900.0 << 100.0 << "Cr";
    QTest::newRow("debit fully billed") << 1000.0 << "Dr" << 1000.0 << 0.0 << "Dr";
    QTest::newRow("debit over-billed") << 1000.0 << "Dr" << 1000.01 << 0.01 << "Cr";
}

void TstOpBalGrid::onAccount()
{
    QFETCH(double, opAmount);
    QFETCH(QString, side);
    QFETCH(double, bills);
    QFETCH(double, rest);
    QFETCH(QString, restSide);
    OpBalBreakup::Breakup b;
    if (bills != 0) {
        OpBalBreakup::Bill bill;
        bill.docId = bills > 0 ? 7 : 8; // kind 7 is a debit of the party, kind 8 (a purchase) a credit
        bill.amount = qAbs(bills);
        b.bills << bill;
    }
    QCOMPARE(b.total(), bills);
    const OpBalBreakup::OnAccount r = OpBalBreakup::onAccount(b, opAmount, side);
    QCOMPARE(r.amount, rest);
    QCOMPARE(r.side, restSide);
}

void TstOpBalGrid::creditBreakupShowsItsSide()
{
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    frmOpBalDEt dlg;
    OpBalBreakup::Breakup b;
    b.actId = kSupplier;
    dlg.setBreakup(b, 40000, "Cr", "Mehta Suppliers");
    dlg.DispInfo();
    QCOMPARE(dlg.lblOpAmt->text(), QString("40000.00"));
    QCOMPARE(dlg.lblDrCr1->text(), QString("Cr"));
    QCOMPARE(dlg.lblValOnAct->text(), QString("40000.00"));
    QCOMPARE(dlg.lblDrCr3->text(), QString("Cr"));
}

void TstOpBalGrid::documentKindListShowsItsLongestEntry()
{
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    MsgRecorder msgs;
    frmOpBalDEt dlg;
    dlg.setBreakup(OpBalBreakup::Breakup{}, 1000, "Dr", "Ravi Traders");
    dlg.DispInfo();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* combo = qobject_cast<QComboBox*>(openEditor(dlg.fg, 0, 0, 'D'));
    QVERIFY(combo);
    QVERIFY(combo->count() > 0);
    int widest = 0;
    QString longest;
    for (int i = 0; i < combo->count(); ++i) {
        const int w = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (w > widest) {
            widest = w;
            longest = combo->itemText(i);
        }
    }
    QVERIFY2(combo->width() > widest, qPrintable(longest));
    QVERIFY2(combo->view()->minimumWidth() > widest, qPrintable(longest));
    QTest::keyClick(combo, Qt::Key_Escape);
}

// An operator types a name, Enter, an amount, Enter: one Enter stores the cell and moves on, as
// Enter on the grid does (a second Enter per cell would land the amount in the name).
void TstOpBalGrid::oneEnterPerCell()
{
    failOnEditorWarnings();
    Env env;
    MsgRecorder msgs;
    FrmOpenBal form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* name = openEditor(form.Fg, 0, 2, 'R');
    QTest::keyClicks(name, "avi Traders");
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(form.Fg->currentIndex().column(), 3);
    QVERIFY(!editorOpen(form.Fg));
    QWidget* amount = openEditor(form.Fg, 0, 3, '5');
    QTest::keyClicks(amount, "00");
    QTest::keyClick(amount, Qt::Key_Return);
    QTRY_COMPARE(form.Fg->currentIndex().column(), 4);
    QCOMPARE(form.sheet().rows.at(0).actId, kParty);
    QCOMPARE(form.sheet().rows.at(0).amount, 500.0);
}

// A bill's date typed into its cell in digits or by the month's name, back to back or with dashes
// or slashes, and Enter: the bill is of the date typed. A day that does not exist leaves the date
// the cell held.
void TstOpBalGrid::billDateTypedAtTheKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dashes") << "15-03-2026" << QDate(2026, 3, 15);
    QTest::newRow("slashes") << "15/03/2026" << QDate(2026, 3, 15);
    QTest::newRow("digits back to back") << "15032026" << QDate(2026, 3, 15);
    QTest::newRow("month's name with dashes") << "15-Mar-2026" << QDate(2026, 3, 15);
    QTest::newRow("no such day") << "31-04-2026" << QDate(2025, 6, 10);
}

void TstOpBalGrid::billDateTypedAtTheKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    failOnEditorWarnings();
    Env env;
    g().cnSet1 = env.t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    // The program's key filters, as the first window it opens installs them.
    TypeAhead::guardShortcuts();
    MsgRecorder msgs;
    frmOpBalDEt dlg;
    showPartyBreakup(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.enterCell(0, 0, "Sales Invoice");
    dlg.enterCell(0, 2, "101");
    dlg.enterCell(0, OpBalBreakup::GridCol::Date, "10-Jun-2025");
    dlg.enterCell(0, 5, "1000");
    QWidget* editor = openEditor(dlg.fg, 0, OpBalBreakup::GridCol::Date, keys.at(0).toLatin1());
    QTest::keyClicks(editor, keys.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editorOpen(dlg.fg));
    QCOMPARE(dlg.breakup().bills.size(), 1);
    QCOMPARE(dlg.breakup().bills.at(0).docDate, date);
    QCOMPARE(msgs.count(), 0);
}

ZENTAVO_TEST_MAIN(TstOpBalGrid)
#include "tst_opbalgrid.moc"
