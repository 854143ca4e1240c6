// The print folder and print-format look-ups of a company.
#include "AppPaths.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "ReportData.h"
#include "ReportError.h"
#include "ReportRequest.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "mdlRptFunPrint.h"

// Checks the settings-database look-ups of mdlRptFun and the state a ReportRequest holds. The
// look-ups take no connection: they read g().cnSet and g().intCompId, so init() must fill those
// globals before any call, and PreparePrintFolder leaves its answer in g().strLocFldr. Qt Test
// runs init() and cleanup() around each data row too, so each printFormat row starts with empty
// tables.
class TstRptFun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void printFolder();
    void printFormat_data();
    void printFormat();
    void windowButtonsAndReset();

private:
    std::unique_ptr<TestDb> m_t;
    // Lives as long as the test object, unlike m_t, so the folder and its template outlast each
    // cleanup().
    QTemporaryDir m_templates;
};

void TstRptFun::init()
{
    m_t = std::make_unique<TestDb>();
    g().cnSet = m_t->plain("X1.sdb", {"CREATE TABLE PrintSet (NewId INTEGER, LocFldr TEXT, PrintName TEXT)",
                                      "CREATE TABLE PrnFrmt (NewId INTEGER, DocId INTEGER, OldId INTEGER, "
                                      "FrmtName TEXT, RptHdng TEXT)"});
    g().intCompId = 1;
    Printing::setTemplateFolders({m_templates.path()});
    // An empty file is enough, as the look-up is only tested for the file being there.
    QFile f(m_templates.filePath("RptPurBill.rpt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TstRptFun::cleanup()
{
    // Drop the global's handle first: Qt warns when a connection is removed while a QSqlDatabase
    // copy still refers to it.
    g().cnSet = QSqlDatabase();
    m_t.reset();
    resetGlobals();
}

void TstRptFun::printFolder()
{
    const QString parent = m_t->path("prints");
    QVERIFY(QDir().mkpath(parent));
    // The two bound values go to ids 2 and 3 in that order. Id 2 lacks only its last folder, id 3
    // several levels, which tells creating one folder from creating a whole path.
    db::exec(g().cnSet, "INSERT INTO PrintSet VALUES (1, '   ', ''), (2, ?, ''), (3, ?, '')",
             {QString(parent + "/Velmora"), m_t->path("missing/parent/here")});

    mdlRptFun::PreparePrintFolder(1); // blanks only: the program folder, nothing created
    QCOMPARE(g().strLocFldr, AppPaths::programFolder());
    mdlRptFun::PreparePrintFolder(9); // no row
    QCOMPARE(g().strLocFldr, AppPaths::programFolder());

    mdlRptFun::PreparePrintFolder(2);
    QCOMPARE(g().strLocFldr, parent + "/Velmora");
    QVERIFY(QDir(parent + "/Velmora").exists());
    mdlRptFun::PreparePrintFolder(2); // found the second time
    QCOMPARE(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Velmora"});

    try {
        mdlRptFun::PreparePrintFolder(3);
        QFAIL("a folder whose parent is missing was accepted");
    } catch (const Printing::ReportError& e) {
        QCOMPARE(e.number(), 76);
    }
}

void TstRptFun::printFormat_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    // The stored name differs in case from RptPurBill.rpt on disk; it must still match and come
    // back as stored.
    QTest::newRow("template present, other case")
        << 12 << 1 << QStringList{"rptpurbill.RPT", "Purchase Return"};
    QTest::newRow("template file missing keeps the heading") << 8 << 1 << QStringList{"", "Purchase Voucher"};
    QTest::newRow("text code never tested for a file") << 8 << 2 << QStringList{"14", "Text"};
    // Even without a row the list has two entries, which at(0) in printFormat() relies on.
    QTest::newRow("no row") << 99 << 1 << QStringList{"", ""};
    QTest::newRow("other company's row not read") << 7 << 1 << QStringList{"", ""};
}

void TstRptFun::printFormat()
{
    QFETCH(int, docId);
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    // The kind is matched against OldId, the third value: document 8 has one row for each kind.
    db::execBatch(g().cnSet, "INSERT INTO PrnFrmt VALUES (?, ?, ?, ?, ?)",
                  {{1, 12, 1, "rptpurbill.RPT", "Purchase Return"},
                   {1, 8, 1, "RptQuatationSR.rpt", "Purchase Voucher"},
                   {1, 8, 2, "14", "Text"},
                   {2, 7, 1, "RptPurBill.rpt", "Other company"}});
    QCOMPARE(mdlRptFun::GetPrintFormat(docId, kind), expected);
    // GetReportFileName takes no kind and answers for kind 1; for document 8 it gives "", not the
    // "14" of kind 2.
    if (kind == 1)
        QCOMPARE(mdlRptFun::GetReportFileName(docId), expected.at(0));
}

void TstRptFun::windowButtonsAndReset()
{
    Printing::ReportRequest rq;
    rq.setReportFileName("RptUnitMst.rpt");
    rq.setFormula(1, "CompName", "A");
    rq.setFormula(6, "InWordsTotDuty", "One");
    rq.setFormula(9, "inwordstotduty", "Two"); // the later slot wins
    QCOMPARE(rq.formula("InWordsTotDuty"), QVariant("Two"));
    rq.setFormula("Extra", 1);
    // A formula set without a slot goes one past the highest: slots 1, 6 and 9 are taken, so 10,
    // not the free 2.
    QCOMPARE(rq.formulas().lastKey(), 10);
    LibFun01::ShowReportWindowButtons(rq);
    const Printing::WindowOptions w = rq.windowOptions();
    QVERIFY(w.closeButton && w.cancelButton && w.exportButton && w.groupTree && w.navigationControls &&
            w.printButton && w.printSetupButton && w.progressControls && w.searchButton && w.zoomControl &&
            w.refreshButton);
    QCOMPARE(rq.windowState(), 2);
    rq.reset();
    QVERIFY(rq.formulas().isEmpty());
    QVERIFY(rq.reportFileName().isEmpty());
    QCOMPARE(rq.windowOptions(), Printing::WindowOptions());
    QCOMPARE(rq.destination(), Printing::Destination::Window);
}

ZENTAVO_TEST_GUILESS_MAIN(TstRptFun)
#include "tst_rptfun.moc"
