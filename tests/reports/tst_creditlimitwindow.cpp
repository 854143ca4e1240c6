// The credit limit window's Ok on the report kit: the group and the file name are checked first,
// the build runs under the kit, and the file output writes the text file and says where; a failed
// build shows the error box and writes nothing.
#include "BillWiseFixture.h"
#include "CreditLimit.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "RptCrLimit.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// One test takes a single window through four clicks of Ok: two refusals, a written file and a
// failed build. The choices made for one click stay set for the next, so the steps cannot be
// reordered.
class TstCreditLimitWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().strCompName = "Velmora Test Co";
        g().strCompAdd1 = "1 Main Road";
        g().strCompCity = "Pune";
    }
    void checksBuildsAndWritesTheFile();
};

void TstCreditLimitWindow::checksBuildsAndWritesTheFile()
{
    TestDb t;
    BillWiseFixture fx(t);
    // The window is handed no files; it works on the connections in the globals, so they are set
    // before it is made.
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    MsgRecorder boxes;
    RptCrLimit w;
    auto* ok = w.findChild<QPushButton*>("cmdOk");
    // click() runs the whole Ok handler before it returns, so its results can be checked straight
    // away.
    ok->click();
    QCOMPARE(boxes.last().text, QString("Please select the Group."));
    auto* group = w.findChild<QComboBox*>("CmbGroup");
    group->setCurrentIndex(group->findText("Sundry Debtors"));
    w.findChild<QDateEdit*>("DTPAsDt")->setDate(QDate(2024, 3, 31));
    w.findChild<QRadioButton*>("optFile")->setChecked(true);
    ok->click();
    QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
    // Still 0, as both refusals come before the build.
    QCOMPARE(w.runId(), qint64(0));

    const QString path = CreditLimit::filePath("CRLTest");
    // A file left by an earlier run would otherwise pass for this one's output.
    QFile::remove(path);
    w.findChild<QLineEdit*>("TxtFilename")->setText("CRLTest");
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, "Report Transferd in " + path + " File Successfully.");
    QVERIFY(w.runId() > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QFile::remove(path);
    // Eleven lines, each ending in CR LF, split at LF into twelve parts: the last is empty and the
    // others keep their CR.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.at(4), QByteArray("Credit Limit Report for Sundry Debtors as on Date 31-Mar-2024\r"));
    QCOMPARE(
        lines.at(8),
        QByteArray("Ramesh Traders                            10000.00      10800.00Dr        800.00\r"));

    // The trigger makes SQLite abort the first insert into ActBal, so the build fails while the
    // group, date and file name are still valid.
    db::exec(fx.files.work, "CREATE TRIGGER CrLimitFails BEFORE INSERT ON ActBal "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith("The report was not built.\n\n"));
    QVERIFY(boxes.last().text.contains("disk full"));
    QCOMPARE(boxes.last().title, QString("Velmora internal error(Printing)"));
    // The id of the earlier successful run is not kept after a failure.
    QCOMPARE(w.runId(), qint64(0));
    // This proves something only because the file of the successful click was removed above.
    QVERIFY(!QFile::exists(path));
}

ZENTAVO_TEST_MAIN(TstCreditLimitWindow)
#include "tst_creditlimitwindow.moc"
