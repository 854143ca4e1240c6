// The opening stock window: "S&how" by the group filters (every product with a trailing blank
// line; a sub group without products leaves "&Save" disabled), the question before typed lines
// are dropped, a save that says "Records Saved." only when everything was written, and a value
// still in an open box taken by the save.
#include "FormRegistry.h"
#include "FrmOpenStock.h"
#include "StockFixture.h"
#include "StockForms.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

void frmStockChoose(QComboBox* box, qint64 id)
{
    box->setCurrentIndex(box->findData(id));
}

QStringList frmStockNames(const FrmOpenStock& w)
{
    QStringList names;
    for (int r = 0; r < w.rows()->rowCount(); ++r)
        names << w.rows()->text(r, OpenStockGrid::Name);
    return names;
}

} // namespace

class TstFrmOpenStock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showByFilters_data();
    void showByFilters();
    void showAsksBeforeDroppingLines();
    void saveSaysSavedOnlyWhenSaved();
    void openBoxIsTakenBySave();
};

void TstFrmOpenStock::showByFilters_data()
{
    QTest::addColumn<qint64>("main");
    QTest::addColumn<qint64>("sub");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("saveEnabled");
    QTest::newRow("no group") << qint64(0) << qint64(0) << QStringList{"Bolt", "Washer", ""} << true;
    QTest::newRow("main group") << qint64(1) << qint64(0) << QStringList{"Bolt", ""} << true;
    QTest::newRow("group without stock") << qint64(1) << qint64(12) << QStringList{""} << true;
    QTest::newRow("sub group without products") << qint64(1) << qint64(13) << QStringList{""} << false;
}

void TstFrmOpenStock::showByFilters()
{
    QFETCH(qint64, main);
    QFETCH(qint64, sub);
    QFETCH(QStringList, names);
    QFETCH(bool, saveEnabled);
    StockFixture f;
    // The menu's form name opens this window through the one dispatch.
    StockForms::registerForms();
    QVERIFY(FormRegistry::has("FrmOpenStock"));
    FrmOpenStock w;
    QVERIFY(!w.CmdSave->isEnabled());
    frmStockChoose(w.cboMnGrp, main);
    frmStockChoose(w.cboSubGrp, sub);
    QVERIFY(w.cmdShow_Click());
    QCOMPARE(frmStockNames(w), names);
    QCOMPARE(w.rows()->text(names.size() - 1, OpenStockGrid::Sr), QString::number(names.size()));
    QCOMPARE(w.CmdSave->isEnabled(), saveEnabled);
    if (main == 0) {
        QCOMPARE(w.rows()->text(0, OpenStockGrid::Qty), QStringLiteral("5.00"));
        QCOMPARE(w.rows()->text(0, OpenStockGrid::Amount), QStringLiteral("52.50"));
        QCOMPARE(w.lblTotQty->text(), QStringLiteral("8.00"));
        QCOMPARE(w.LblTotAmt->text(), QStringLiteral("112.50"));
        QCOMPARE(w.pic->text(), QStringLiteral("Display stock completed."));
    }
}

void TstFrmOpenStock::showAsksBeforeDroppingLines()
{
    StockFixture f;
    FrmOpenStock w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    frmStockChoose(w.cboMnGrp, 1);
    QVERIFY(w.cmdShow_Click());
    QCOMPARE(f.msgs.count(), 0);
    // A digit on "Qty" of the blank line opens nothing.
    w.Fg->setCurrentIndex(w.rows()->index(1, OpenStockGrid::Qty));
    QTest::keyClick(w.Fg, Qt::Key_5);
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please select the product first."));
    QCOMPARE(QApplication::focusWidget(), w.Fg);
    // A line typed at the keyboard: Anchor by its code.
    w.Fg->setCurrentIndex(w.rows()->index(1, OpenStockGrid::Code));
    QTest::keyClick(w.Fg, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(w.rows()->text(1, OpenStockGrid::Name), QStringLiteral("Anchor"));
    QVERIFY(w.isDirty());

    f.msgs.clear();
    f.msgs.queueAnswer(Msg::Answer::No);
    QVERIFY(!w.cmdShow_Click());
    QCOMPARE(f.msgs.last().icon, Msg::Icon::Question);
    QCOMPARE(frmStockNames(w), (QStringList{"Bolt", "Anchor", ""}));
    f.msgs.queueAnswer(Msg::Answer::Yes);
    QVERIFY(w.cmdShow_Click());
    QCOMPARE(frmStockNames(w), (QStringList{"Bolt", ""}));
    QVERIFY(!w.isDirty());
}

void TstFrmOpenStock::saveSaysSavedOnlyWhenSaved()
{
    StockFixture f;
    FrmOpenStock w;
    frmStockChoose(w.cboMnGrp, 1);
    QVERIFY(w.cmdShow_Click());
    QList<qint64> removed;
    OpenStockGrid::Context c{f.m, 1, QDate(2023, 4, 1), true, {}};
    OpenStockGrid::enterCode(*w.rows(), 1, "A1", c, removed);
    // Another PC deletes the loaded Bolt row: nothing is written and no success is claimed.
    db::exec(f.year, "delete from OpStk where OpStkId = 5");
    QVERIFY(!w.CmdSave_Click());
    QCOMPARE(f.msgs.last().text, QStringLiteral("Can't save. Somebody else has deleted this record."));
    for (const Msg::Shown& s : f.msgs.shown())
        QVERIFY(s.text != QStringLiteral("Records Saved."));
    QCOMPARE(f.count(f.year, "OpStk", "PrdId = 2"), 0);
    QCOMPARE(w.rows()->lineCount(), 2);
    QVERIFY(w.CmdSave->isEnabled());

    // Shown again, the lines save and the window says so, then starts empty.
    f.msgs.clear();
    QVERIFY(w.cmdShow_Click());
    OpenStockGrid::enterCode(*w.rows(), 0, "A1", c, removed);
    QVERIFY(w.CmdSave_Click());
    QCOMPARE(f.msgs.last().text, QStringLiteral("Records Saved."));
    QCOMPARE(f.count(f.year, "OpStk", "PrdId = 2 and DocId = 85 and SrNo = 1"), 1);
    QCOMPARE(f.count(f.m, "PrtyWRate", "PrdId = 2 and RateDate = '2023-04-01'"), 1);
    QCOMPARE(w.rows()->lineCount(), 0);
    QVERIFY(!w.CmdSave->isEnabled());
}

void TstFrmOpenStock::openBoxIsTakenBySave()
{
    StockFixture f;
    FrmOpenStock w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    frmStockChoose(w.cboMnGrp, 1);
    QVERIFY(w.cmdShow_Click());
    w.Fg->setFocus();
    w.Fg->setCurrentIndex(w.rows()->index(0, OpenStockGrid::Qty));
    QTest::keyClick(w.Fg, Qt::Key_7);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("7"));
    QVERIFY(w.CmdSave_Click());
    QCOMPARE(db::scalar(f.year, "select Qty from OpStk where OpStkId = 5").toDouble(), 7.0);
}

ZENTAVO_TEST_MAIN(TstFrmOpenStock)
#include "tst_frmopenstock.moc"
