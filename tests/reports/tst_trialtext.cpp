// The trial balance and schedule text prints: the file byte for byte, selected pages, a start
// page beyond the last, and the schedule's own title and page end.
#include "AppPaths.h"
#include "Globals.h"
#include "LedgerFixture.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TrialBuild.h"
#include "TrialFixture.h"
#include "TrialPagePrint.h"
#include "TrialText.h"
#include "db/Query.h"

#include <QFile>
#include <QPdfWriter>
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
    void pageBodyGroupsAndSubtotals();
    void pagePrintOfTheFixture();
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

// The page print's body: accounts without a group first under an empty heading, each group closed
// by its net in the debit or credit column (a group netting to a credit shows its subtotal as a
// credit though it holds a debit), zeros as blanks, names cut to 70 characters.
void TstTrialText::pageBodyGroupsAndSubtotals()
{
    auto row = [](qint64 grp, const QString& grpName, qint64 act, const QString& name, double amt) {
        TrialBuild::Row r;
        r.actGrpId = grp;
        r.grpName = grpName;
        r.actId = act;
        r.actName = name;
        r.amt = amt;
        return r;
    };
    const QString longName =
        QStringLiteral("Anand Agencies Wholesale Grain Merchants and Commission Agents of Nashik Rd");
    QCOMPARE(longName.size(), 75);
    TrialPagePrint::Totals totals;
    const QList<TrialPagePrint::Line> lines = TrialPagePrint::body(
        {row(0, "", 13, "Opening balance difference", -7000),
         row(4, "Sundry Debtors", 10, "Ramesh Traders", 8750), row(4, "Sundry Debtors", 11, "Zeta Stores", 0),
         row(4, "Sundry Debtors", 12, longName, -9000)},
        totals);
    const auto left = [](const QString& t) { return t.leftJustified(70, u' ', true); };
    const auto right = [](const QString& t) { return t.rightJustified(30, u' ', true); };
    const QString dashes150(150, u'-');
    const QString dashes60(60, u'-');
    QStringList got;
    for (const TrialPagePrint::Line& l : lines)
        got << TrialPagePrint::lineText(l);
    const QStringList want{
        "@0 " + dashes150,
        "@800b " + left("Particulars") + "|@6000b " + right("Debit Balance") + "|@8000b " +
            right("Credit Balance"),
        "@0 " + dashes150,
        "@0b           ",
        "@800 " + left("Opening balance difference") + "|@6000 " + right(" ") + "|@8000 " + right("7000.00"),
        "@6500 " + dashes60,
        "@6000b " + right(" ") + "|@8000b " + right("7000.00"),
        "@6500 " + dashes60,
        "@0b           Sundry Debtors",
        "@800 " + left("Ramesh Traders") + "|@6000 " + right("8750.00") + "|@8000 " + right(" "),
        "@800 " + left("Zeta Stores") + "|@6000 " + right(" ") + "|@8000 " + right(" "),
        "@800 " + longName.left(70) + "|@6000 " + right(" ") + "|@8000 " + right("9000.00"),
        "@6500 " + dashes60,
        "@6000b " + right(" ") + "|@8000b " + right("250.00")};
    QCOMPARE(got, want);
    QCOMPARE(totals.debit, 8750.0);
    QCOMPARE(totals.credit, 16000.0);
    QCOMPARE(TrialPagePrint::lineText(TrialPagePrint::footer(totals).last()),
             "@5000b Total :|@6000 " + right("8750.00") + "|@8000 " + right("16000.00"));
}

// The whole page print of a built run, read back from the PDF it drew; an empty run draws nothing.
void TstTrialText::pagePrintOfTheFixture()
{
    TestDb t;
    TrialFixture fx(t);
    TrialBuild::Session s;
    const qint64 run = TrialBuild::buildTrialBalance(s, fx.files, QDate(2024, 3, 31), 1, 2);
    const QString pdf = t.path("trial.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        QVERIFY(TrialPagePrint::print(fx.files, run, QDate(2024, 3, 31), writer));
    }
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString text = pages[0].simplified();
    QVERIFY2(text.contains("Trial Balance As On Date :31/03/2024"), qPrintable(text));
    QVERIFY2(text.contains("Total : 20050.00 20050.00"), qPrintable(text));
    QPdfWriter empty(t.path("empty.pdf"));
    QVERIFY(!TrialPagePrint::print(fx.files, run + 1, QDate(2024, 3, 31), empty));
}

ZENTAVO_TEST_MAIN(TstTrialText)
#include "tst_trialtext.moc"
