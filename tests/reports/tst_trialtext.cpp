// The trial balance and schedule text prints: the file byte for byte, selected pages, a start
// page beyond the last, and the schedule's own title and page end.
#include "AppPaths.h"
#include "Globals.h"
#include "LedgerFixture.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TrialBuild.h"
#include "TrialFixture.h"
#include "TrialText.h"
#include "db/Query.h"

#include <QFile>
#include <QTest>

namespace {

QStringList trialTextLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

// A run of `count` accounts of 100 debit each in one group, for prints of several pages.
QList<TrialBuild::Row> trialTextManyRows(int count)
{
    QList<TrialBuild::Row> rows;
    for (int i = 1; i <= count; ++i) {
        TrialBuild::Row r;
        r.srNo = i;
        r.amt = 100;
        r.actId = i;
        r.actGrpId = 4;
        r.actName = QStringLiteral("Party %1").arg(i, 3, 10, QChar(u'0'));
        r.grpName = QStringLiteral("Sundry Debtors");
        rows << r;
    }
    return rows;
}

TrialText::Options trialTextOptions()
{
    TrialText::Options o;
    o.asOn = QDate(2024, 3, 31);
    return o;
}

} // namespace

class TstTrialText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        LedgerFixture::setCompany();
    }
    void fileOfTheFixture();
    void pageLengths_data();
    void pageLengths();
    void selectedPagesStartAtTheirHeading();
    void startPageBeyondTheLast();
    void scheduleTitleAndPageEnd();
    void longNameAndEmptyRun();
};

void TstTrialText::fileOfTheFixture()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    const QByteArray text = TrialText::write(
        TrialBuild::readRows(fx.files, run, TrialBuild::Order::GroupThenAccount), trialTextOptions());
    QFile expected(TestPaths::source("tests/reports/fixtures/TotBal.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QByteArray want = expected.readAll();
    // Line by line first, so a difference names its line.
    QCOMPARE(trialTextLines(text), trialTextLines(want));
    QCOMPARE(text, want);
}

void TstTrialText::pageLengths_data()
{
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("pages");
    // One group: 9 heading lines, its line, the accounts, a net block of 3, two total lines.
    QTest::newRow("A4, 49 accounts fit") << TrialText::kPageLengthA4 << 49 << 1;
    QTest::newRow("A4, the 50th breaks at the totals") << TrialText::kPageLengthA4 << 50 << 2;
    QTest::newRow("12 inch, 53 accounts fit") << TrialText::kPageLength12Inch << 53 << 1;
    QTest::newRow("12 inch, 54 break") << TrialText::kPageLength12Inch << 54 << 2;
}

void TstTrialText::pageLengths()
{
    QFETCH(int, pageLength);
    QFETCH(int, accounts);
    QFETCH(int, pages);
    TrialText::Options o = trialTextOptions();
    o.pageLength = pageLength;
    const QStringList lines = trialTextLines(TrialText::write(trialTextManyRows(accounts), o));
    QCOMPARE(lines.filter(QStringLiteral("Page No : ")).size(), pages);
    QCOMPARE(lines.at(lines.size() - 2),
             QString(60, u' ') + QStringLiteral("       Page No : ") + QString::number(pages));
}

void TstTrialText::selectedPagesStartAtTheirHeading()
{
    TrialText::Options o = trialTextOptions();
    const QStringList whole = trialTextLines(TrialText::write(trialTextManyRows(150), o));
    o.selectedPages = true;
    o.fromPage = 3;
    const QStringList from3 = trialTextLines(TrialText::write(trialTextManyRows(150), o));
    QCOMPARE(from3.mid(0, 7),
             (QStringList{QString(), QString(25, u' ') + QChar(14) + "Velmora Traders", QString(),
                          "  Trial Balance As On Date :31/03/2024", QChar(18) + QString(80, u'-'),
                          "   Particulars                                    Debit Balance "
                          "Credit Balance",
                          QString(80, u'-')}));
    // Pages 1 and 2 are laid out, not written: the rest is the whole print's tail.
    QCOMPARE(from3, whole.mid(whole.size() - from3.size()));
    QCOMPARE(from3.filter(QStringLiteral("Page No : ")), (QStringList{QString(67, u' ') + "Page No : 3"}));
    // The page totals run from the first row.
    QVERIFY(from3.contains(QString(40, u' ') + "Total : " + QString(7, u' ') + "15000.00" +
                           QString(11, u' ') + "0.00"));
}

void TstTrialText::startPageBeyondTheLast()
{
    TrialText::Options o = trialTextOptions();
    o.selectedPages = true;
    o.fromPage = 9;
    const QByteArray text = TrialText::write(trialTextManyRows(150), o);
    QVERIFY(text.isEmpty());
    // The old file is replaced by an empty one and nothing is sent.
    TestDb t;
    const QString path = t.path("TotBal.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier print\r\n");
    old.close();
    MsgRecorder boxes;
    QVERIFY(!TrialText::deliver(text, path, true));
    QCOMPARE(boxes.last().text, QString("There is nothing to print on the chosen pages."));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray());
}

void TstTrialText::scheduleTitleAndPageEnd()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildSchedule(s, fx.files, QDate(2024, 3, 31), 4, 1, 2);
    TrialText::Options o = trialTextOptions();
    o.scheduleOf = QStringLiteral("Sundry Debtors");
    const QStringList lines = trialTextLines(
        TrialText::write(TrialBuild::readRows(fx.files, run, TrialBuild::Order::GroupThenAccount), o));
    QCOMPARE(lines.at(5),
             QString(QChar(14)) + QChar(15) + "  Schedule of Sundry Debtors As on Date :31/03/2024");
    // One group block: the group line, its accounts by id, one net block, the totals.
    QCOMPARE(lines.mid(9, 9),
             (QStringList{
                 " Sundry Debtors" + QString(63, u' '),
                 "   Ramesh Traders" + QString(31 + 8, u' ') + "8750.00" + QString(15, u' '),
                 "   Anand Agencies" + QString(46, u' ') + QString(9, u' ') + "300.00",
                 QString(48, u' ') + QString(30, u'-'), QString(56, u' ') + "8450.00" + QString(15, u' '),
                 QString(48, u' ') + QString(30, u'-'), QChar(18) + QString(80, u'-'),
                 QString(40, u' ') + "Total : " + QString(8, u' ') + "8750.00" + QString(9, u' ') + "300.00",
                 QChar(18) + QString(80, u'-')}));
    // 9 heading, 6 body and 2 total lines counted, one more makes 18: empty lines for 18 to 64,
    // one fewer than the trial balance's, then the foot.
    QCOMPARE(lines.size(), 9 + 6 + 3 + 47 + 3);
}

void TstTrialText::longNameAndEmptyRun()
{
    QList<TrialBuild::Row> rows = trialTextManyRows(1);
    rows[0].actName = QString(50, u'N');
    rows[0].amt = -1234.5;
    g().strCompName = QString(45, u'C');
    const QStringList lines = trialTextLines(TrialText::write(rows, trialTextOptions()));
    QCOMPARE(lines.at(1), QChar(14) + QString(45, u'C'));
    QCOMPARE(lines.at(10), "   " + QString(45, u'N') + QString(15, u' ') + "        1234.50");
    QVERIFY(TrialText::write({}, trialTextOptions()).isEmpty());
}

ZENTAVO_TEST_GUILESS_MAIN(TstTrialText)
#include "tst_trialtext.moc"
