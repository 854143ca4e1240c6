// Document class codes, and the bill-number series and product-list look-ups beside them.
#include "FailedCall.h"
#include "FurModTemp.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

class TstDocCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void docTypeCode_data();
    void docTypeCode();
    void idsWithoutCode();
    void billSeries();
    void billSeriesMissing();
    void nextSeriesDocNo();
    void seriesDocNoExists();
    void productIdList();
    void fixedAnswers();
};

void TstDocCodes::cleanup()
{
    resetGlobals();
}

void TstDocCodes::docTypeCode_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("code");
    QTest::newRow("opening line") << -1 << "OPBL";
    QTest::newRow("purchase 1") << 1 << "PURC";
    QTest::newRow("purchase 13") << 13 << "PURC";
    QTest::newRow("labour purchase 229") << 229 << "PURC";
    QTest::newRow("sale 2") << 2 << "SALE";
    QTest::newRow("sale 14") << 14 << "SALE";
    QTest::newRow("labour sale 228") << 228 << "SALE";
    QTest::newRow("sale 210") << 210 << "SALE";
    QTest::newRow("receipt note 199") << 199 << "MRNS";
    QTest::newRow("challan 173") << 173 << "DLCH";
    QTest::newRow("sales return 142") << 142 << "SLRT";
    QTest::newRow("purchase return 97") << 97 << "PRRT";
    QTest::newRow("receipt 175") << 175 << "RCPT";
    QTest::newRow("payment 68") << 68 << "PMNT";
    QTest::newRow("excess 103") << 103 << "EXSTK";
    QTest::newRow("shortage 53") << 53 << "SHSTK";
    QTest::newRow("cash deposit") << 62 << "CSDP";
    QTest::newRow("cash withdrawal") << 63 << "CSWT";
    QTest::newRow("journal 139") << 139 << "JV";
    QTest::newRow("debit note 154") << 154 << "DRNT";
    QTest::newRow("credit note 71") << 71 << "CRNT";
    QTest::newRow("GDM 73") << 73 << "GDM";
    QTest::newRow("bill 76") << 76 << "BILL";
    QTest::newRow("quotation") << 77 << "QTN";
    QTest::newRow("opening stock 202") << 202 << "OPSTK";
    QTest::newRow("OPD") << 140 << "OPD";
    QTest::newRow("conversion 201") << 201 << "MCONV";
    QTest::newRow("transfer 205") << 205 << "TRANS";
    QTest::newRow("patti") << 220 << "PATTI";
    QTest::newRow("TR-6") << 176 << "TR-6";
    QTest::newRow("lorry receipt") << 257 << "LR";
}

void TstDocCodes::docTypeCode()
{
    QFETCH(int, docId);
    QFETCH(QString, code);
    QCOMPARE(FurModTemp::GetDocTypeCode(docId), code);
}

void TstDocCodes::idsWithoutCode()
{
    for (int id = 17; id <= 48; ++id)
        QCOMPARE(FurModTemp::GetDocTypeCode(id), QString());
    for (const int id : {0, -2, 221, 207, 256, 1000})
        QCOMPARE(FurModTemp::GetDocTypeCode(id), QString());
}

namespace {
// A masters file with two series of code 5 (from April and from October 2024) and one of code 6,
// and a year file with documents of both series.
struct SeriesFiles
{
    TestDb t;
    SeriesFiles()
    {
        g().cnMaster =
            t.plain("M1.sdb", {"CREATE TABLE TblNo (BillNoId INTEGER, TrnCode INTEGER, StDate TEXT)",
                               "INSERT INTO TblNo VALUES (1, 5, '2024-04-01')",
                               "INSERT INTO TblNo VALUES (2, 5, '2024-10-01 00:00:00')",
                               "INSERT INTO TblNo VALUES (3, 6, '2024-04-01')"});
        g().cnYear =
            t.plain("T1.sdb", {"CREATE TABLE Trn1 (TrnCode INTEGER, BillNoId INTEGER, DocNo INTEGER)",
                               "INSERT INTO Trn1 VALUES (5, 1, 7)", "INSERT INTO Trn1 VALUES (5, 1, 12)",
                               "INSERT INTO Trn1 VALUES (5, 2, 3)", "INSERT INTO Trn1 VALUES (6, 3, 40)"});
    }
    ~SeriesFiles()
    {
        g().cnMaster = QSqlDatabase();
        g().cnYear = QSqlDatabase();
    }
};
} // namespace

void TstDocCodes::billSeries()
{
    SeriesFiles f;
    MsgRecorder boxes;
    QCOMPARE(FurModTemp::GetBillSeriesId(5, QDate(2024, 4, 1)), qint64(1));
    QCOMPARE(FurModTemp::GetBillSeriesId(5, QDate(2024, 9, 30)), qint64(1));
    QCOMPARE(FurModTemp::GetBillSeriesId(5, QDate(2024, 10, 1)), qint64(2));
    QCOMPARE(FurModTemp::GetBillSeriesId(6, QDate(2025, 3, 31)), qint64(3));
    QCOMPARE(boxes.count(), 0);
}

void TstDocCodes::billSeriesMissing()
{
    SeriesFiles f;
    MsgRecorder boxes;
    // Before the first series, and a code without any.
    QCOMPARE(FurModTemp::GetBillSeriesId(5, QDate(2024, 3, 31)), qint64(0));
    QCOMPARE(FurModTemp::GetNextSeriesDocNo(9, QDate(2024, 5, 1)), qint64(0));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QString("From where to start bill number is not defined.\n"
                                        "Please define, from where bill number should start."));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QCOMPARE(boxes.last().title, QString("Validation message"));
}

void TstDocCodes::nextSeriesDocNo()
{
    SeriesFiles f;
    QCOMPARE(FurModTemp::GetNextSeriesDocNo(5, QDate(2024, 5, 1)), qint64(13));
    QCOMPARE(FurModTemp::GetNextSeriesDocNo(5, QDate(2024, 12, 1)), qint64(4));
    db::exec(g().cnMaster, "INSERT INTO TblNo VALUES (4, 5, '2025-01-01')");
    QCOMPARE(FurModTemp::GetNextSeriesDocNo(5, QDate(2025, 2, 1)), qint64(1));
}

void TstDocCodes::seriesDocNoExists()
{
    SeriesFiles f;
    QVERIFY(FurModTemp::SeriesDocNoExists(5, 12, g().cnYear));
    QVERIFY(!FurModTemp::SeriesDocNoExists(6, 12, g().cnYear));
    QVERIFY(!FurModTemp::SeriesDocNoExists(5, 13, g().cnYear));
}

void TstDocCodes::productIdList()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("M1.sdb", {"CREATE TABLE PrdCat (PrdCatId INTEGER)", "CREATE TABLE PrdGrp (PrdGrpId INTEGER)",
                           "CREATE TABLE PrdMst (PrdId INTEGER, PrdCatId INTEGER, PrdGrpId INTEGER)",
                           "INSERT INTO PrdCat VALUES (1)", "INSERT INTO PrdCat VALUES (2)",
                           "INSERT INTO PrdGrp VALUES (8)", "INSERT INTO PrdMst VALUES (12, 1, 8)",
                           "INSERT INTO PrdMst VALUES (3, 1, 9)", "INSERT INTO PrdMst VALUES (7, 2, 8)"});
    QCOMPARE(FurModTemp::GetProductIdList(1, 1, cn), QString("3,12,"));
    QCOMPARE(FurModTemp::GetProductIdList(2, 8, cn), QString("7,12,"));
    QCOMPARE(FurModTemp::GetProductIdList(2, 9, cn), QString()); // group 9 is not in PrdGrp
    QCOMPARE(FurModTemp::GetProductIdList(3, 1, cn), QString());

    MsgRecorder boxes;
    db::exec(cn, "DROP TABLE PrdGrp");
    QVERIFY(failsAndReports([&] { FurModTemp::GetProductIdList(2, 8, cn); }));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, Msg::Icon::Critical);
}

void TstDocCodes::fixedAnswers()
{
    QCOMPARE(FurModTemp::ZeroValue(5, QString("S"), QDate(2024, 4, 1), 12.5, QVariant()), 0.0);
    QCOMPARE(FurModTemp::ZeroValue(-1, 0, 0, 0, 0), 0.0);
    QCOMPARE(FurModTemp::HundredValue(), 100.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDocCodes)
#include "tst_doccodes.moc"
