// The day book (its rows in JVTempReg, the prefix filter, its window) and the traditional day book
// of one day (its three stages and the cash balances on every row).
#include "BigYear.h"
#include "BooksFixture.h"
#include "DayBookBuild.h"
#include "DayBookTemplates.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "HeldRowsCheck.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportForms.h"
#include "ReportLayoutLines.h"
#include "ReportPreview.h"
#include "ReportRender.h"
#include "StepsSeen.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TraditionalDayBook.h"
#include "WindowHost.h"
#include "db/Query.h"
#include "frmDayBookRpt.h"
#include "rptDayBook.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

namespace {

DayBookBuild::Options dayBookPeriod()
{
    DayBookBuild::Options o;
    o.from = QDate(2023, 4, 1);
    o.to = QDate(2023, 5, 31);
    o.companyId = 1;
    o.yearId = 2;
    return o;
}

// The book of a period, of one prefix when one is given.
DayBookBuild::Options dayBookPeriod(const QDate& from, const QDate& to, const QString& prefix)
{
    DayBookBuild::Options o = dayBookPeriod();
    o.from = from;
    o.to = to;
    o.prefixOn = !prefix.isEmpty();
    o.prefix = prefix;
    return o;
}

// The run's rows as "SrNo|File1Id|DocDate|DocNo|Particuler|DocRmk|DrAmt|CrAmt".
QStringList dayBookRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q =
        db::exec(work,
                 "SELECT SrNo, File1Id, DocDate, DocNo, Particuler, DocRmk, DrAmt, CrAmt, DocId, OpAmt "
                 "FROM JVTempReg WHERE RunId = ? ORDER BY JVTempRegId",
                 {runId});
    QStringList out;
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                           q.value(6).toString(), q.value(7).toString()}
                   .join(u'|');
    return out;
}

// Every column of the run's rows as the table has them, and of rows held in memory, alike:
// "SrNo|File1Id|DocDate|DocNo|DocId|Particuler|DocRmk|DrAmt|CrAmt|OpAmt".
QStringList dayBookTableRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q =
        db::exec(work,
                 "SELECT SrNo, File1Id, DocDate, DocNo, DocId, Particuler, DocRmk, DrAmt, CrAmt, OpAmt "
                 "FROM JVTempReg WHERE RunId = ? ORDER BY JVTempRegId",
                 {runId});
    QStringList out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 10; ++i)
            row << q.value(i).toString();
        out << row.join(u'|');
    }
    return out;
}

QStringList dayBookHeldRows(const DayBookBuild::Rows& rows)
{
    QStringList out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const DayBookBuild::Row r = rows.at(i);
        out << QStringList{QString::number(r.srNo),
                           QString::number(r.file1Id),
                           r.docDate,
                           r.docNo,
                           QString::number(r.docId),
                           r.particulars,
                           r.remark,
                           QString::number(r.drAmt),
                           QString::number(r.crAmt),
                           "0"}
                   .join(u'|');
    }
    return out;
}

// The day book's template with a first line on each row printing the columns the window's
// template leaves out: the row's id, the voucher's id and kind, the run, the opening amount and the
// date as the table keeps it.
QString dayBookTemplateWithIds(TestDb& t)
{
    QFile in(Printing::findTemplate(QStringLiteral("RptDayBook.rpt")));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("no day book template");
    QString text = QString::fromUtf8(in.readAll());
    const QString detail = QStringLiteral("band detail 4.5\n");
    if (!text.contains(detail))
        qFatal("no detail band");
    text.replace(detail,
                 QStringLiteral("band detail 9\n  text 0 4.5 186 4 : ToText({JVTempReg.JVTempRegId}, 0) & \" "
                                "\" & ToText({JVTempReg.DocId}, 0) & \" \" & ToText({JVTempReg.File1Id}, "
                                "0) & \" \" & ToText({JVTempReg.RunId}, 0) & \" \" & "
                                "ToText({JVTempReg.OpAmt}, 2) & \" \" & {JVTempReg.DocDate} & \" [\" "
                                "& {JVTempReg.DocRmk} & \"]\"\n"));
    const QString path = t.path(QStringLiteral("RptDayBookIds.rpt"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        qFatal("template not written");
    return path;
}

QStringList tradDayBookRows(const QList<TraditionalDayBook::Row>& rows)
{
    QStringList out;
    for (const TraditionalDayBook::Row& r : rows)
        out << QStringList{QString::number(r.stage),
                           r.docNo,
                           r.docType,
                           QString::number(r.actId),
                           QString::number(r.dbtAmt),
                           QString::number(r.cdtAmt),
                           QString::number(r.opBal),
                           QString::number(r.clBal)}
                   .join(u'|');
    return out;
}

// The company files of the fixture as the day book windows find them.
void dayBookWindowFiles(const TestDb& t, const BooksFixture& fx)
{
    g().cnYear = fx.files.year;
    g().cnMaster = fx.files.masters;
    g().cnWork = fx.files.work;
    g().strWorkDb = t.path("DataWork.mdb");
}

// The day book window, shown, over the period.
QPointer<frmDayBookRpt> dayBookWindow(const QDate& from, const QDate& to)
{
    QPointer<frmDayBookRpt> form = new frmDayBookRpt;
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        QTest::qFail("the day book window was not shown", __FILE__, __LINE__);
    form->findChild<QDateEdit*>("dtpfrom")->setDate(from);
    form->findChild<QDateEdit*>("DTPTo")->setDate(to);
    return form;
}

} // namespace

class TstDayBook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        BooksFixture::setCompany();
    }
    void cleanup()
    {
        TestSeams::reset();
        Printing::setPrinterFactory({});
    }
    void dayBookRowsOfAPeriod();
    void prefixFilter_data();
    void prefixFilter();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
    void buildTellsHowFarItIs();
    void heldRowsPrintAsTheTable_data();
    void heldRowsPrintAsTheTable();
    void windowSaysNoRecordAndPrintsOnce();
    void failedPrintKeepsOkForAnotherTry();
    void okRunsAgainOnceThePreviewCloses();
    void traditionalDayBook_data();
    void traditionalDayBook();
    void traditionalWindowPrintsTheDay();
    void booksOpenByTheirFormNames();
};

void TstDayBook::dayBookRowsOfAPeriod()
{
    TestDb t;
    BooksFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    const DayBookBuild::Result r = DayBookBuild::build(run, dayBookPeriod(), fx.files);
    QCOMPARE(r.vouchers, 7);
    QCOMPARE(r.withoutLines, QList<qint64>{7});
    QCOMPARE(DayBookBuild::withoutLinesMessage(7), QString("Missing records in File2 of 7"));
    // Date, prefix and number order; every line on its own side (the sale's discount line is a
    // debit under a debit head).
    const QStringList expected{
        "1|2|2023-04-05|P/1|Cash||0|500",
        "1|2|2023-04-05|P/1|Rent||500|0",
        "2|1|2023-04-05|S/1|Cash|Counter sale|1130|0",
        "2|1|2023-04-05|S/1|Sales Account|Counter sale|0|1000",
        "2|1|2023-04-05|S/1|VAT Output|Counter sale|0|180",
        "2|1|2023-04-05|S/1|Discount|Counter sale|50|0",
        "3|3|2023-04-12|R/1|Ramesh Traders|Received against bills 14, 15 and 16 in full|0|3000",
        "3|3|2023-04-12|R/1|Cash|Received against bills 14, 15 and 16 in full|3000|0",
        "4|4|2023-05-03|C/1|State Bank|Deposit|2000|0",
        "4|4|2023-05-03|C/ 1|Cash|Deposit|0|2000",
        "5|5|2023-05-20|P/2|Cash||0|700",
        "5|5|2023-05-20|P/2|Rent||700|0",
        "6|6|2023-05-25|B/1|State Bank||0|900",
        "6|6|2023-05-25|B/1|Rent||300|0",
        "6|6|2023-05-25|B/1|Ramesh Traders||400|0",
        "6|6|2023-05-25|B/1|VAT Output||200|0",
        "7|7|2023-05-30|j/1|Rent||100|0"};
    QCOMPARE(dayBookRows(fx.files.work, r.runId), expected);
    // A second build of the same window replaces its rows.
    DayBookBuild::build(run, dayBookPeriod(), fx.files);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), expected.size());
}

void TstDayBook::prefixFilter_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("numbers");
    // Case and surrounding blanks are ignored on both sides; the prefix is a bound value.
    QTest::newRow("lower case") << "p/" << QStringList{"P/1", "P/2"};
    QTest::newRow("blanks around") << "  P/ " << QStringList{"P/1", "P/2"};
    QTest::newRow("stored with blanks") << "J/" << QStringList{"j/1"};
    QTest::newRow("empty prefix") << "" << QStringList{};
    QTest::newRow("quote") << "P/' OR '1'='1" << QStringList{};
}

void TstDayBook::prefixFilter()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, numbers);
    TestDb t;
    BooksFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    DayBookBuild::Options o = dayBookPeriod();
    o.prefixOn = true;
    o.prefix = prefix;
    const DayBookBuild::Result r = DayBookBuild::build(run, o, fx.files);
    QCOMPARE(r.vouchers, int(numbers.size()));
    QStringList heads;
    QSqlQuery q =
        db::exec(fx.files.work,
                 "SELECT DocNo FROM JVTempReg WHERE RunId = ? AND JVTempRegId IN (SELECT MIN(JVTempRegId) "
                 "FROM JVTempReg WHERE RunId = ? GROUP BY SrNo) ORDER BY SrNo",
                 {r.runId, r.runId});
    while (q.next())
        heads << q.value(0).toString();
    QCOMPARE(heads, numbers);
}

void TstDayBook::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("vouchers");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("two months") << QDate(2023, 4, 1) << QDate(2023, 5, 31) << QString() << 7 << 17;
    QTest::newRow("prefix p/") << QDate(2023, 4, 1) << QDate(2023, 5, 31) << QString("p/") << 2 << 4;
    QTest::newRow("one day") << QDate(2023, 4, 5) << QDate(2023, 4, 5) << QString() << 2 << 6;
    QTest::newRow("a voucher without lines")
        << QDate(2023, 5, 30) << QDate(2023, 5, 30) << QString() << 1 << 1;
    QTest::newRow("nothing found") << QDate(2023, 7, 1) << QDate(2023, 7, 31) << QString() << 0 << 0;
}

void TstDayBook::heldRowsAreWhatTheTableGets()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, prefix);
    QFETCH(int, vouchers);
    QFETCH(int, rowCount);
    TestDb t;
    BooksFixture fx(t);
    const DayBookBuild::Options o = dayBookPeriod(from, to, prefix);
    ReportRuns::Session s({"JVTempReg"});
    const DayBookBuild::Result r = DayBookBuild::rows(s, o, fx.files);
    QCOMPARE(r.vouchers, vouchers);
    QCOMPARE(int(r.rows.size()), rowCount);
    // Held, not written: the table is empty until an output asks for the run id.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), 0);
    QCOMPARE(s.holdsRows(), vouchers > 0);
    QCOMPARE(s.runId(), r.runId);
    QCOMPARE(r.runId != 0, vouchers > 0);
    const qint64 run = s.tableRunId();
    QCOMPARE(run, r.runId);
    QCOMPARE(dayBookTableRows(fx.files.work, run), dayBookHeldRows(r.rows));
    // A second ask writes nothing more, and the build that writes at once writes the same rows.
    s.tableRunId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), rowCount);
    ReportRuns::Run other({"JVTempReg"});
    const DayBookBuild::Result written = DayBookBuild::build(other, o, fx.files);
    QCOMPARE(dayBookTableRows(fx.files.work, written.runId), dayBookHeldRows(r.rows));
}

void TstDayBook::buildTellsHowFarItIs()
{
    TestDb t;
    // 1,000 vouchers of ten lines each, saved in date order.
    const CompanyFiles files = BigYear::make(t, 1000);
    ReportRuns::Session s({"JVTempReg"});
    StepsSeen seen;
    const DayBookBuild::Result r =
        DayBookBuild::rows(s, dayBookPeriod(QDate(2023, 4, 1), QDate(2024, 3, 31), {}), files, &seen);
    QCOMPARE(r.vouchers, 1000);
    QCOMPARE(int(r.rows.size()), 11000);
    // Out of twice the vouchers: the lines read (line 4,096 is voucher 410's, line 8,192 voucher
    // 820's), then the rows made, to the end.
    QCOMPARE(seen.steps, (QStringList{"0/2000", "409/2000", "819/2000", "1000/2000", "2000/2000"}));
    // A period without vouchers gives no steps.
    StepsSeen none;
    QCOMPARE(DayBookBuild::rows(s, dayBookPeriod(QDate(2024, 4, 1), QDate(2024, 4, 30), {}), files, &none)
                 .vouchers,
             0);
    QCOMPARE(none.steps, QStringList());
}

void TstDayBook::heldRowsPrintAsTheTable_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("withIds");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("two months") << QDate(2023, 4, 1) << QDate(2023, 5, 31) << QString() << false << "Cash";
    QTest::newRow("prefix p/") << QDate(2023, 4, 1) << QDate(2023, 5, 31) << QString("p/") << false << "Cash";
    QTest::newRow("nothing found") << QDate(2023, 7, 1) << QDate(2023, 7, 31) << QString() << false
                                   << QString();
    // The row's own id is what the run's fresh table numbers it: 1 for the book's first row.
    QTest::newRow("columns the window leaves out")
        << QDate(2023, 4, 1) << QDate(2023, 5, 31) << QString() << true << "1 16 2 %1 0.00 2023-04-05 []";
    QTest::newRow("one day, columns left out")
        << QDate(2023, 4, 5) << QDate(2023, 4, 5) << QString() << true << "1 16 2 %1 0.00 2023-04-05 []";
}

// What the window prints from its held rows is, item for item, what the template prints from the
// table the same rows are written to.
void TstDayBook::heldRowsPrintAsTheTable()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, prefix);
    QFETCH(bool, withIds);
    QFETCH(QString, firstRow);
    TestDb t;
    BooksFixture fx(t);
    g().cnWork = fx.files.work;
    g().strWorkDb = t.path("DataWork.mdb");
    g().strCompName = QStringLiteral("Velmora Traders");
    const DayBookBuild::Options o = dayBookPeriod(from, to, prefix);
    ReportRuns::Session s({"JVTempReg"});
    const DayBookBuild::Result held = DayBookBuild::rows(s, o, fx.files);
    Printing::ReportRequest fromHeld = DayBookTemplates::dayBook(held, from, to, 2, t.path("held.pdf"));
    HeldRowsCheck::facts(fromHeld.tableRows().first());
    if (QTest::currentTestFailed())
        return;
    if (withIds)
        fromHeld.setReportFileName(dayBookTemplateWithIds(t));
    const QStringList heldLayout = reportLayoutLines(Printing::buildReport(fromHeld));
    // Printed from memory: nothing went to the table.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), 0);

    Printing::ReportRequest fromTable =
        DayBookTemplates::dayBook(s.tableRunId(), from, to, 2, t.path("table.pdf"));
    fromTable.setReportFileName(fromHeld.reportFileName());
    QVERIFY(fromTable.tableRows().isEmpty());
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), int(held.rows.size()));
    QCOMPARE(heldLayout, reportLayoutLines(Printing::buildReport(fromTable)));
    // The layout holds the rows: the first detail line as the row makes it.
    if (withIds)
        QVERIFY2(heldLayout.join(u'\n').contains(u' ' + firstRow.arg(held.runId) + u'\n'),
                 qPrintable(heldLayout.join(u'\n')));
    else
        QCOMPARE(heldLayout.join(u'\n').contains(QStringLiteral(" Cash\n")), !firstRow.isEmpty());

    // Printed to the file from held rows, the pages read as from the table.
    QVERIFY(Printing::runReportReported(fromHeld));
    QVERIFY(Printing::runReportReported(fromTable));
    QCOMPARE(pdfPages(t.path("held.pdf")), pdfPages(t.path("table.pdf")));
}

void TstDayBook::windowSaysNoRecordAndPrintsOnce()
{
    TestDb t;
    BooksFixture fx(t);
    dayBookWindowFiles(t, fx);
    MsgRecorder boxes;
    QPointer<frmDayBookRpt> form = dayBookWindow(QDate(2023, 7, 1), QDate(2023, 7, 31));
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
    const QString pdf = t.path("daybook.pdf");
    form->findChild<QLineEdit*>("txtFileName")->setText(pdf);
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("No record found"));
    QCOMPARE(boxes.last().title, QString("Information"));
    QVERIFY(ok->isEnabled());
    QVERIFY(!QFile::exists(pdf));

    form->findChild<QDateEdit*>("dtpfrom")->setDate(QDate(2023, 4, 1));
    form->findChild<QDateEdit*>("DTPTo")->setDate(QDate(2023, 5, 31));
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Missing records in File2 of 7"));
    QVERIFY(!ok->isEnabled());
    // The template read the held rows from memory: nothing went to the work table.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), 0);
    const QString text = pdfPages(pdf).join(u' ').simplified();
    for (const char* expected : {"Day Book From 01/04/2023 to 31/05/2023", "05/04/2023 S/1 Counter sale",
                                 "Discount 50.00", "Total 8380.00 8280.00"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // An output that reads the table by run id still gets the rows written on its ask.
    QCOMPARE(
        db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg WHERE RunId = ?", {form->runId()}).toInt(),
        17);
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM JVTempReg").toInt(), 0);
}

// A printer that cannot be used tells so and leaves Ok for another try, with the choices kept; the
// print that goes out then disables it.
void TstDayBook::failedPrintKeepsOkForAnotherTry()
{
    TestDb t;
    BooksFixture fx(t);
    dayBookWindowFiles(t, fx);
    MsgRecorder boxes;
    QString printed = t.path("no such folder/printed.pdf");
    Printing::setPrinterFactory([&](const QString&) { return pdfPrinter(printed); });
    QPointer<frmDayBookRpt> form = dayBookWindow(QDate(2023, 4, 1), QDate(2023, 5, 31));
    form->findChild<QRadioButton*>("optPrinter")->setChecked(true);
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    QVERIFY(boxes.last().text.startsWith("(Printing) The printer"));
    QVERIFY(boxes.last().text.contains("cannot be used. 20540"));
    QVERIFY(ok->isEnabled());
    QVERIFY(form->findChild<QRadioButton*>("optPrinter")->isChecked());
    QCOMPARE(form->findChild<QDateEdit*>("dtpfrom")->date(), QDate(2023, 4, 1));

    printed = t.path("printed.pdf");
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Missing records in File2 of 7"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(pdfPages(printed).join(u' ').simplified().contains("Total 8380.00 8280.00"));
    form->close();
    QTRY_VERIFY(!form);
}

// Sent to the screen, the book is in its preview and Ok waits; the preview closed, Ok runs the
// book again.
void TstDayBook::okRunsAgainOnceThePreviewCloses()
{
    TestDb t;
    BooksFixture fx(t);
    dayBookWindowFiles(t, fx);
    MsgRecorder boxes;
    QPointer<frmDayBookRpt> form = dayBookWindow(QDate(2023, 4, 1), QDate(2023, 5, 31));
    form->findChild<QRadioButton*>("optScreen")->setChecked(true);
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    ok->click();
    QPointer<Printing::ReportPreview> preview =
        qobject_cast<Printing::ReportPreview*>(WindowHost::lastShown());
    QVERIFY(preview);
    QVERIFY(!ok->isEnabled());
    preview->close();
    QTRY_VERIFY(!preview);
    QVERIFY(ok->isEnabled());
    ok->click();
    preview = qobject_cast<Printing::ReportPreview*>(WindowHost::lastShown());
    QVERIFY(preview);
    QVERIFY(preview->document().pages.last().texts().join(u' ').contains("8380.00"));
    preview->close();
    QTRY_VERIFY(!preview);
    form->close();
    QTRY_VERIFY(!form);
}

void TstDayBook::traditionalDayBook_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("rows");
    // Stage|DocNo|DocType|ActId|Debit|Credit|OpBal|ClBal. The sales account only as the day's
    // total; the cash account's balance before and after the day on every row.
    QTest::newRow("cash sale and payment")
        << QDate(2023, 4, 5)
        << QStringList{"1|||2|0|1000|2000|2630",        "2|S/ 1|SALE|1|1130|0|2000|2630",
                       "2|P/ 1|PMNT|1|0|500|2000|2630", "3|S/ 1|SALE|21|0|180|2000|2630",
                       "3|S/ 1|SALE|24|50|0|2000|2630", "3|P/ 1|PMNT|22|500|0|2000|2630"};
    QTest::newRow("credit sale") << QDate(2023, 6, 1)
                                 << QStringList{"1|||2|0|2000|2930|2930", "2|S/ 2|SALE|10|2360|0|2930|2930",
                                                "3|S/ 2|SALE|21|0|360|2930|2930"};
    QTest::newRow("a day without entries") << QDate(2023, 7, 1) << QStringList{};
}

void TstDayBook::traditionalDayBook()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, rows);
    TestDb t;
    BooksFixture fx(t);
    ReportRuns::Run run({"DayBook"});
    TraditionalDayBook::Options o;
    o.date = date;
    o.companyId = 1;
    o.yearId = 2;
    const qint64 id = TraditionalDayBook::build(run, o, fx.files);
    QCOMPARE(tradDayBookRows(TraditionalDayBook::readRows(fx.files.work, id)), rows);
}

void TstDayBook::traditionalWindowPrintsTheDay()
{
    TestDb t;
    BooksFixture fx(t);
    dayBookWindowFiles(t, fx);
    g().strMasterDb = t.path("M1.sdb");
    MsgRecorder boxes;
    QPointer<rptDayBook> form = new rptDayBook;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->findChild<QDateEdit*>("dtpDate")->setDate(QDate(2023, 4, 5));
    form->findChild<QRadioButton*>("optFile")->setChecked(true);
    const QString pdf = t.path("day.pdf");
    form->findChild<QLineEdit*>("txtFileName")->setText(pdf);
    auto* ok = form->findChild<QPushButton*>("cmdOk");
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!ok->isEnabled());
    const QString text = pdfPages(pdf).join(u' ').simplified();
    for (const char* expected :
         {"Day Book of 05-04-2023", "Opening Cash Balance 2000.00 Dr", "Sales Account (day's total) 1000.00",
          "S/ 1 SALE Cash 1130.00", "P/ 1 PMNT Rent 500.00", "Total 1680.00 1680.00",
          "Closing Cash Balance 2630.00 Dr"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    const qint64 run = form->runId();
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM DayBook WHERE RunId = ?", {run}).toInt(), 6);
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM DayBook").toInt(), 0);
}

void TstDayBook::booksOpenByTheirFormNames()
{
    // The menu items open the books by these names.
    ReportForms::registerForms();
    for (const char* name :
         {"rptLedgerCash", "rptLedgerBank", "frmDayBookRpt", "rptDayBook", "rptLedgGrp", "rptLedgMulti"})
        QVERIFY2(FormRegistry::has(QLatin1String(name)), name);
}

ZENTAVO_TEST_MAIN(TstDayBook)
#include "tst_daybook.moc"
