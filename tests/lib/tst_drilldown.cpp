// Drill-down from posting rows to the window and document behind them.
#include "FormRegistry.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "LibProc02.h"
#include "MdlPlumoFun.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"

using LibProc02::DrillTarget;
using LibProc02::TargetKind;

Q_DECLARE_METATYPE(LibProc02::TargetKind)

namespace {

// Year file: receipt voucher 1 (67); sales invoice SP 30 posted as voucher 2 (7) and stock entry 5;
// purchase-by-bill SP 31 as voucher 3 (150); proforma SP 32 as voucher 4 (221); voucher 6 (15);
// voucher 7 (7) without a link.
QSqlDatabase yearFixture(TestDb& t)
{
    QSqlDatabase y = t.make("T1_2.sdb", db::FileKind::Year);
    db::exec(y, "insert into File1 (File1Id, DocId, DocAmt) values (1, 67, 0), (2, 7, 1180), (3, 150, 0), "
                "(4, 221, 0), (6, 15, 0), (7, 7, 0)");
    db::exec(y, "insert into SF1 (SF1Id, DocId) values (5, 7)");
    db::exec(y, "insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
                "(1, 2, 30, 1, 2), (2, 2, 30, 2, 5), (3, 2, 31, 1, 3), (4, 2, 32, 1, 4)");
    return y;
}

} // namespace

class TstDrillDown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void cleanup() { TestSeams::reset(); }
    void accountsRow_data();
    void accountsRow();
    void stockRowOpensTheDocument();
    void hostGetsTheWindowAndTheId();
    void windowNotBuiltSaysSo();
    void errorIsShownAndNothingOpens();
    void voucherAmountOfADocument();
};

void TstDrillDown::accountsRow_data()
{
    QTest::addColumn<qint64>("file1Id");
    QTest::addColumn<int>("rowDocId");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("showId");
    QTest::newRow("receipt voucher: its own form")
        << qint64(1) << 67 << TargetKind::Form << "frmRecVchrWP" << qint64(1);
    QTest::newRow("sales invoice: routed menu")
        << qint64(2) << 7 << TargetKind::MenuRoute << "mnuSales1" << qint64(30);
    QTest::newRow("purchase by bill number")
        << qint64(3) << 150 << TargetKind::Form << "FrmPur150" << qint64(31);
    QTest::newRow("proforma: no window") << qint64(4) << 221 << TargetKind::None << "" << qint64(0);
    QTest::newRow("voucher kind without a form") << qint64(6) << 15 << TargetKind::None << "" << qint64(0);
    QTest::newRow("no posting link") << qint64(7) << 7 << TargetKind::None << "" << qint64(0);
}

void TstDrillDown::accountsRow()
{
    QFETCH(qint64, file1Id);
    QFETCH(int, rowDocId);
    QFETCH(TargetKind, kind);
    QFETCH(QString, name);
    QFETCH(qint64, showId);
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    const DrillTarget target = LibProc02::TargetOfAccountsRow(y, file1Id, rowDocId);
    QCOMPARE(target.kind, kind);
    QCOMPARE(target.name, name);
    QCOMPARE(target.showId, showId);
}

void TstDrillDown::stockRowOpensTheDocument()
{
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    const DrillTarget target = LibProc02::TargetOfStockRow(y, 5);
    QCOMPARE(target.kind, TargetKind::MenuRoute);
    QCOMPARE(target.name, QString("mnuSales1"));
    QCOMPARE(target.showId, qint64(30));
    QCOMPARE(LibProc02::TargetOfStockRow(y, 99).kind, TargetKind::None);
    QCOMPARE(LibProc02::DocumentTargetOf(11).name, QString("mnuSalRet1"));
    QCOMPARE(LibProc02::DocumentTargetOf(5).name, QString("FrmCMPrdTax"));
    QCOMPARE(LibProc02::VoucherFormOf(137), QString("frmJVDbtWP"));
    QVERIFY(LibProc02::IsVoucherKind(160));
    QVERIFY(!LibProc02::IsVoucherKind(72));
}

void TstDrillDown::hostGetsTheWindowAndTheId()
{
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    MsgRecorder rec;
    FormRegistry::add("frmRecVchrWP", [](const FormRequest&) -> QWidget* { return nullptr; });
    HostRecorder host;
    QVERIFY(LibProc02::GetModuleTrnFromAccounts(1, 67, y, QSqlDatabase()));
    QVERIFY(LibProc02::GetModuleTrnFromStock(5, 7, y, QSqlDatabase()));
    QVERIFY(!LibProc02::GetModuleTrnFromAccounts(4, 221, y, QSqlDatabase())); // nothing opens, nothing said
    FormRegistry::remove("frmRecVchrWP");
    QCOMPARE(host.requests.size(), 2);
    // A voucher opens its own form on its File1 row; a sales invoice the routed menu on its SPId.
    QCOMPARE(host.requests.at(0).formName, QString("frmRecVchrWP"));
    QCOMPARE(host.requests.at(0).docId, 67);
    QCOMPARE(host.requests.at(0).showId, qint64(1));
    QCOMPARE(host.requests.at(1).formName, QString());
    QCOMPARE(host.requests.at(1).menuName, QString("mnuSales1"));
    QCOMPARE(host.requests.at(1).showId, qint64(30));
    QCOMPARE(rec.count(), 0);
}

void TstDrillDown::windowNotBuiltSaysSo()
{
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    MsgRecorder rec;
    HostRecorder host;
    QVERIFY(!LibProc02::GetModuleTrnFromAccounts(3, 150, y, QSqlDatabase())); // FrmPur150 is not built
    QCOMPARE(rec.last().text, LibProc02::kWindowNotAvailable);
    QVERIFY(host.requests.isEmpty());
    // The host opened nothing and has said why itself.
    host.opens = false;
    rec.clear();
    QVERIFY(!LibProc02::GetModuleTrnFromAccounts(2, 7, y, QSqlDatabase()));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(host.requests.last().showId, qint64(30));
}

void TstDrillDown::errorIsShownAndNothingOpens()
{
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    db::exec(y, "drop table MdlsDefM");
    MsgRecorder rec;
    HostRecorder host;
    QVERIFY(!LibProc02::GetModuleTrnFromAccounts(2, 7, y, QSqlDatabase()));
    QVERIFY(host.requests.isEmpty());
    QCOMPARE(rec.count(), 1); // the library box of the failed read, once
}

void TstDrillDown::voucherAmountOfADocument()
{
    TestDb t;
    QSqlDatabase y = yearFixture(t);
    QCOMPARE(MdlPlumoFun::GetDocVoucherAmount(y, 30), 1180.0);
    QCOMPARE(MdlPlumoFun::GetDocVoucherAmount(y, 33), 0.0);
}

ZENTAVO_TEST_MAIN(TstDrillDown)
#include "tst_drilldown.moc"
