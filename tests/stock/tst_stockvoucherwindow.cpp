// The stock voucher window at the keyboard, for both kinds: the menu's form names open it; a new
// number asks "Do you want to add new record?"; a code fills the line with the kind's quantity and
// rate; the save says "Record Saved." and the number shows the voucher again, read-only until
// Edit; an edit of a voucher another PC deleted keeps what was typed; the search list without and
// with vouchers.
#include "FormRegistry.h"
#include "FrmStockVoucher.h"
#include "GridRows.h"
#include "StockFixture.h"
#include "StockForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "frmSearchStk.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace StockVoucher;

// Handling one event can queue another, so a single pass could leave work behind; four passes let
// such follow-ups run before a test looks at the window.
void stockWindowSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Types into the box and leaves it, as the operator does.
void stockWindowType(QWidget* form, const char* name, const QString& text)
{
    // QLineEdit::setText does not emit editingFinished, and that signal is what tells the window
    // that the operator has left the box, so it is emitted by hand.
    auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    stockWindowSettle();
}

// Types into the cell: the first key opens its editor, the rest go there, then Enter.
void stockWindowCell(QWidget* form, int row, int col, const QString& text)
{
    // The keys after the first go to whatever widget has the focus, so the window must be active
    // before this is called. For "b1" the grid gets "b" and the editor it opens gets "1". On a
    // read-only grid no editor opens and the cell stays as it was.
    auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    stockWindowSettle();
}

// click() does nothing on a disabled button, so a test that goes on as if the click had worked
// also proves that the button was enabled.
void stockWindowClick(QWidget* form, const char* name)
{
    form->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    stockWindowSettle();
}

// The serial is left out: the text runs from the code to the unit id, eight cells, as in
// b1|Bolt|1.00|Nos|12.00|12.00|1|901.
QString stockWindowLine(const Documents::GridRows& rows, int row)
{
    QStringList cells;
    for (int col = Code; col <= UnitId; ++col)
        cells << rows.text(row, col);
    return cells.join('|');
}

} // namespace

class TstStockVoucherWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typeSaveShow_data();
    void typeSaveShow();
    void editOfVoucherDeletedMeanwhile();
    void seriesKeys();
    void searchList();
};

void TstStockVoucherWindow::typeSaveShow_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Bolt's opening rate row: sale rate 12, purchase rate 10.
    QTest::newRow("shortage") << 82 << "Shortage of Stock"
                              << "b1|Bolt|1.00|Nos|12.00|12.00|1|901"
                              << "b1|Bolt|2.5|Nos|12.00|30.00|1|901"
                              << "B1|Bolt|2.50|Nos|12.00|30.00|1|901";
    // An excess proposes the purchase rate, 2.5 x 10 = 25.00. Its quantity and rate stand without
    // decimals until the voucher is read back, when only the rate gains them.
    QTest::newRow("excess") << 83 << "Excess Of Stock"
                            << "b1|Bolt|1|Nos|10|10.00|1|901"
                            << "b1|Bolt|2.5|Nos|10|25.00|1|901"
                            << "B1|Bolt|2.5|Nos|10.00|25.00|1|901";
}

void TstStockVoucherWindow::typeSaveShow()
{
    QFETCH(int, docId);
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    StockFixture f;
    StockForms::registerForms();
    FormRequest request;
    request.formName = QString(variant(docId).formName);
    // The registry hands over a plain QWidget, which the unique_ptr deletes at the end of the
    // test; w only borrows it.
    std::unique_ptr<QWidget> opened(FormRegistry::create(request));
    auto* w = qobject_cast<FrmStockVoucher*>(opened.get());
    // The cast gives null if the form name opens some other window, so this check must come before
    // w is used.
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    // The answer has to be queued before the number is typed, because the question comes up while
    // that box is being left.
    f.msgs.queueAnswer(Msg::Answer::Yes);
    stockWindowType(w, "TxtDocPrefix", QStringLiteral("SV"));
    // Leaving the prefix box is enough to propose a number: 1, as the series SV has no voucher
    // yet.
    QCOMPARE(w->findChild<QLineEdit*>("TxtDocNo")->text(), QStringLiteral("1"));
    stockWindowType(w, "TxtDocNo", QStringLiteral("1"));
    QCOMPARE(f.msgs.last().text, QStringLiteral("Do you want to add new record?"));
    QCOMPARE(f.msgs.last().title, QStringLiteral("Question"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    w->findChild<QDateEdit*>("DTPDate")->setDate(QDate(2023, 6, 1));

    // A quantity before a product is refused; a code fills the line.
    stockWindowCell(w, 0, Qty, QStringLiteral("3"));
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please select the product first."));
    stockWindowCell(w, 0, Code, QStringLiteral("b1"));
    QCOMPARE(stockWindowLine(*w->rows(), 0), proposed);
    QCOMPARE(w->rows()->text(1, Sr), QStringLiteral("2"));
    stockWindowCell(w, 0, Qty, QStringLiteral("2.5"));
    QCOMPARE(stockWindowLine(*w->rows(), 0), typed);

    // The count is compared as well as the text, so a second message during the save would fail
    // the test.
    const int before = f.msgs.count();
    stockWindowClick(w, "CmdSave");
    QCOMPARE(f.msgs.count(), before + 1);
    QCOMPARE(f.msgs.last().text, QStringLiteral("Record Saved."));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(TestData::rowsText(f.year, "select SF1Id, DocPrefix, DocNo, DocId, DocDate from SF1"),
             QStringLiteral("1|SV|1|%1|2023-06-01").arg(docId));
    QCOMPARE(TestData::rowsText(f.year, "select SrNo, PrdId, Qty, UnitId, Rate from SF2"),
             docId == 82 ? QStringLiteral("1|1|2.5|901|12") : QStringLiteral("1|1|2.5|901|10"));

    // The number shows it again; its grid takes no key until Edit.
    stockWindowType(w, "TxtDocNo", QStringLiteral("1"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(stockWindowLine(*w->rows(), 0), shown);
    // lngTemp holds the SF1 key of the voucher on show.
    QCOMPARE(w->lngTemp, qint64(1));
    stockWindowCell(w, 0, Qty, QStringLiteral("7"));
    // section('|', 2, 2) picks the quantity out of the expected line, for instance "2.50"; the 7
    // typed just before must not have reached it.
    QCOMPARE(w->rows()->text(0, Qty), shown.section('|', 2, 2));
}

void TstStockVoucherWindow::editOfVoucherDeletedMeanwhile()
{
    StockFixture f;
    // Set before Edit is clicked; the click then leads straight to Editing, with no answer queued
    // for it.
    g().intNoEditPass = 1;
    // Declared after the fixture, so the window is destroyed first, while the fixture still
    // stands.
    FrmStockVoucher w(kShortage);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // One answer is enough: the first visit to number 4 asks about a new record, the second finds
    // the saved voucher.
    f.msgs.queueAnswer(Msg::Answer::Yes);
    stockWindowType(&w, "TxtDocNo", QStringLiteral("4"));
    stockWindowCell(&w, 0, Code, QStringLiteral("N1"));
    stockWindowClick(&w, "CmdSave");
    stockWindowType(&w, "TxtDocNo", QStringLiteral("4"));
    stockWindowClick(&w, "CmdEdit");
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    stockWindowCell(&w, 0, Qty, QStringLiteral("6"));
    // The rows go straight from the file, behind the window's back, while it is in Editing with an
    // unsaved quantity.
    db::exec(f.year, "delete from SF2");
    db::exec(f.year, "delete from SF1");
    stockWindowClick(&w, "CmdSave");
    QCOMPARE(f.msgs.last().text, QStringLiteral("Can't save. Somebody else has deleted this record."));
    // The refused save leaves the window in Editing with the 6 still in its cell, and the deleted
    // voucher is not written again.
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    QCOMPARE(w.rows()->text(0, Qty), QStringLiteral("6"));
    QCOMPARE(f.count(f.year, "SF1"), 0);
}

void TstStockVoucherWindow::seriesKeys()
{
    StockFixture f;
    // The rows must be there before the window is built, since it opens with the prefix SV already
    // in its box.
    db::exec(f.year, "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate) values "
                     "(1, 'SV', 1, 1, 2, 82, '2023-05-01'), (2, 'SV', 2, 1, 2, 82, '2023-05-02'), "
                     "(3, 'SV', 3, 1, 2, 83, '2023-05-03')");
    db::exec(f.year, "insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) values "
                     "(1, 1, 1, 1, 2, 901, 5), (2, 2, 1, 3, 4, 902, 6), (3, 3, 1, 4, 1, 901, 1)");
    FrmStockVoucher w(kShortage);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>("TxtDocPrefix");
    auto* number = w.findChild<QLineEdit*>("TxtDocNo");
    QCOMPARE(prefix->text(), QStringLiteral("SV"));
    // The key goes to the prefix box, which needs the focus first; the events are then let through
    // before the boxes are read.
    auto press = [&](Qt::Key key) {
        prefix->setFocus();
        QTest::keyClick(prefix, key);
        stockWindowSettle();
    };
    // The excess voucher 3 is another kind's: the shortage series ends at 2.
    press(Qt::Key_PageUp);
    QCOMPARE(number->text(), QStringLiteral("1"));
    QCOMPARE(w.rows()->text(0, Name), QStringLiteral("Bolt"));
    press(Qt::Key_PageUp);
    QCOMPARE(number->text(), QStringLiteral("2"));
    QCOMPARE(w.rows()->text(0, Name), QStringLiteral("Nut"));
    press(Qt::Key_PageUp);
    QCOMPARE(f.msgs.last().text, QStringLiteral("Last record of the series"));
    // At the end of the series PgUp gives the message and stays on voucher 2.
    QCOMPARE(number->text(), QStringLiteral("2"));
    // A prefix without vouchers: both keys say so and empty the boxes; PgDn offers the latest prefix.
    w.findChild<QPushButton*>("CmdCancel")->click();
    // setText alone does not leave the box, so it is the key press that looks up ZZ.
    prefix->setText(QStringLiteral("ZZ"));
    press(Qt::Key_PageUp);
    QCOMPARE(f.msgs.last().text, QStringLiteral("No records"));
    QCOMPARE(f.msgs.last().title, QStringLiteral("Search Record"));
    QCOMPARE(prefix->text(), QString());
    QCOMPARE(number->text(), QString());
    // The PgUp before this has emptied the box, so ZZ is put in again for PgDn.
    prefix->setText(QStringLiteral("ZZ"));
    press(Qt::Key_PageDown);
    QCOMPARE(f.msgs.last().text, QStringLiteral("No records"));
    QCOMPARE(prefix->text(), QStringLiteral("SV"));
}

void TstStockVoucherWindow::searchList()
{
    StockFixture f;
    {
        frmSearchStk none(kExcess);
        // exec() blocks until the dialog closes, so the closing is queued beforehand and runs
        // inside the dialog's own event loop. With &none as context the call is dropped if the
        // dialog is gone.
        QTimer::singleShot(0, &none, [&none] {
            stockWindowSettle();
            none.reject();
        });
        none.exec();
        QCOMPARE(f.msgs.last().text, QStringLiteral("There is no Stock Information."));
        QCOMPARE(f.msgs.last().title, QStringLiteral("Search for Stock"));
        // Without vouchers the Ok button is off and the other one stays on; chosen() is then 0,
        // which stands for no voucher.
        QVERIFY(!none.findChild<QPushButton*>("cmdDoc0")->isEnabled());
        QVERIFY(none.findChild<QPushButton*>("cmdDoc1")->isEnabled());
        QCOMPARE(none.chosen(), qint64(0));
    }
    // Key 7 is inserted before key 5, and the shortage voucher 6 lies between them. The list must
    // leave out 6 and start with 5, whatever the order of insertion.
    db::exec(f.year, "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate) values "
                     "(7, 'E', 10, 1, 2, 83, '2023-05-02'), (5, 'E', 9, 1, 2, 83, '2023-05-01'), "
                     "(6, 'S', 1, 1, 2, 82, '2023-05-01')");
    // This dialog is not run with exec(): its list is already filled when the constructor returns,
    // and the Ok click sets the result all the same.
    frmSearchStk list(kExcess);
    auto* lvw = list.findChild<QTreeWidget*>("lvwDoc");
    QCOMPARE(lvw->topLevelItemCount(), 2);
    QCOMPARE(lvw->topLevelItem(0)->text(0), QStringLiteral("E  9"));
    QCOMPARE(lvw->topLevelItem(0)->text(1), QStringLiteral("01/May/2023"));
    // Ok without a click hands back the smallest key.
    list.findChild<QPushButton*>("cmdDoc0")->click();
    QCOMPARE(list.result(), int(QDialog::Accepted));
    QCOMPARE(list.chosen(), qint64(5));
}

ZENTAVO_TEST_MAIN(TstStockVoucherWindow)
#include "tst_stockvoucherwindow.moc"
