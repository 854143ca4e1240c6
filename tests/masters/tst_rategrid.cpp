// The product rate window's party grid at the keyboard: the rate cells wait for a party, a party
// code typed and confirmed fills the line and moves on, a rate takes two places.
#include "MsgRecorder.h"
#include "RateFixture.h"
#include "TestMain.h"
#include "frmPrdRate.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

class TstRateGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partyThenRatesAtTheKeyboard();
};

void TstRateGrid::partyThenRatesAtTheKeyboard()
{
    RateFixture f;
    MsgRecorder msgs;
    frmPrdRate form(3, "Sub group");
    form.dtpDate->setDate(QDate(2023, 7, 1));
    msgs.queueAnswer(Msg::Answer::Yes);
    form.commitDate(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAbstractItemModel* rows = form.Fg->model();
    form.Fg->setFocus();
    // A rate before its party is refused, and no editor opens.
    form.Fg->setCurrentIndex(rows->index(0, 4));
    QTest::keyClick(form.Fg, '5');
    QCOMPARE(msgs.last().text, QString("Please select the party first."));
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The party by its code; Enter takes it and moves on to the name.
    form.Fg->setCurrentIndex(rows->index(0, 1));
    QTest::keyClick(form.Fg, 'r');
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QTest::keyClick(box, '1');
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(rows->index(0, 2).data().toString(), QString("Ravi Traders"));
    QTRY_COMPARE(form.Fg->currentIndex().column(), 2);
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->index(1, 0).data().toString(), QString("2"));
    // The sales rate with two places.
    form.Fg->setCurrentIndex(rows->index(0, 4));
    QTest::keyClick(form.Fg, '4');
    box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(box);
    QTest::keyClicks(box, "4.5");
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(rows->index(0, 4).data().toString(), QString("44.50"));
    QTRY_COMPARE(form.Fg->currentIndex().column(), 6); // the hidden account id is passed over
}

ZENTAVO_TEST_MAIN(TstRateGrid)
#include "tst_rategrid.moc"
