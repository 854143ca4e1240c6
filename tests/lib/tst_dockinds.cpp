// The shipped document-kind catalogue: class codes and stock directions agree with the stock
// look-up's fixed receipt and issue kinds, so that lists of codes count what the stock counts; an
// older catalogue is brought to these codes when it is opened.
#include "Globals.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>

namespace {

struct KindRow
{
    QString code;
    QString direction;
    bool present = false;
};

KindRow kindRow(const QSqlDatabase& cnSet1, int docId)
{
    QSqlQuery q = db::exec(cnSet1, "select DocType, DocStkType from DocIdDef where DocId = ?", {docId});
    KindRow row;
    if (q.next()) {
        row.code = q.value(0).toString().trimmed().toUpper();
        row.direction = q.value(1).toString().trimmed().toUpper();
        row.present = true;
    }
    return row;
}

QSet<QString> codeSet(QLatin1StringView list)
{
    const QStringList codes = LookupSql::parseCodeList(QString(list));
    return QSet<QString>(codes.begin(), codes.end());
}

} // namespace

class TstDocKinds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void stockKindsCarryTheirListCodes_data();
    void stockKindsCarryTheirListCodes();
    void everyDefaultCodeNamesAKind();
    void kindsWithoutStockHaveNoDirection();
    void voucherKindsCarryTheBillWiseCodes_data();
    void voucherKindsCarryTheBillWiseCodes();
    void olderCatalogueIsUpgradedOnOpen();
    void movementCountsExcessAndShortage();
};

void TstDocKinds::stockKindsCarryTheirListCodes_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<bool>("receipt");
    for (const int id : LibRG::StockReceiptKinds())
        QTest::addRow("receipt %d", id) << id << true;
    for (const int id : LibRG::StockIssueKinds())
        QTest::addRow("issue %d", id) << id << false;
}

void TstDocKinds::stockKindsCarryTheirListCodes()
{
    QFETCH(int, docId);
    QFETCH(bool, receipt);
    TestDb t;
    const KindRow row = kindRow(t.make("VMDATSet1.mdb", db::FileKind::Catalogue), docId);
    QVERIFY2(row.present, "every kind the stock counts has a catalogue row");
    const QSet<QString> codes = codeSet(receipt ? LibRG::kDefaultRecTrnCodes : LibRG::kDefaultIssTrnCodes);
    QVERIFY2(codes.contains(row.code), qPrintable(row.code));
    QCOMPARE(row.direction, receipt ? QString("IN") : QString("OUT"));
}

void TstDocKinds::everyDefaultCodeNamesAKind()
{
    TestDb t;
    const QSqlDatabase cn = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    const QSet<QString> all = codeSet(LibRG::kDefaultRecTrnCodes) + codeSet(LibRG::kDefaultIssTrnCodes);
    for (const QString& code : all)
        QVERIFY2(db::exists(cn, "select 1 from DocIdDef where upper(trim(DocType)) = ?", {code}),
                 qPrintable(code));
}

void TstDocKinds::kindsWithoutStockHaveNoDirection()
{
    TestDb t;
    const QSqlDatabase cn = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    const QList<int>& rec = LibRG::StockReceiptKinds();
    const QList<int>& iss = LibRG::StockIssueKinds();
    QSqlQuery q = db::exec(cn, "select DocId, DocStkType from DocIdDef order by DocId");
    int rows = 0;
    while (q.next()) {
        ++rows;
        const int id = q.value(0).toInt();
        if (rec.contains(id) || iss.contains(id))
            continue;
        QVERIFY2(q.value(1).toString().trimmed().isEmpty(), qPrintable(QString::number(id)));
    }
    QCOMPARE(rows, 133);
}

void TstDocKinds::voucherKindsCarryTheBillWiseCodes_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("code");
    QTest::newRow("receipt voucher") << 67 << "RVWP";
    QTest::newRow("payment voucher") << 68 << "PVWP";
    QTest::newRow("journal voucher") << 69 << "JVCH";
    QTest::newRow("debit note") << 70 << "DNWP";
    QTest::newRow("credit note") << 71 << "CNWP";
    QTest::newRow("excess of stock") << 52 << "EXST";
    QTest::newRow("shortage of stock") << 53 << "SHST";
}

void TstDocKinds::voucherKindsCarryTheBillWiseCodes()
{
    QFETCH(int, docId);
    QFETCH(QString, code);
    TestDb t;
    QCOMPARE(kindRow(t.make("VMDATSet1.mdb", db::FileKind::Catalogue), docId).code, code);
}

void TstDocKinds::olderCatalogueIsUpgradedOnOpen()
{
    TestDb t;
    // A catalogue written by an older build: its own codes and fewer kinds.
    t.plain("VMDATSet1.mdb",
            {"create table DocIdDef (DocId INTEGER PRIMARY KEY, DocType TEXT COLLATE NOCASE, DocName TEXT "
             "COLLATE NOCASE, DocStkType TEXT COLLATE NOCASE, MdlId INTEGER)",
             "insert into DocIdDef values (52, 'EXCESS', 'Excess of Stock', 'IN', 6), "
             "(53, 'SHORTAGE', 'Shortage of Stock', 'OUT', 6), (67, 'RCPT', 'Receipt Voucher', '', 6), "
             "(84, 'OPSTK', 'Opening Stock', 'IN', 6)"});
    db::close(t.path("VMDATSet1.mdb"));
    const QSqlDatabase cn = db::openDataFile(t.path("VMDATSet1.mdb"), db::FileKind::Catalogue);
    QCOMPARE(kindRow(cn, 52).code, QString("EXST"));
    QCOMPARE(kindRow(cn, 53).code, QString("SHST"));
    QCOMPARE(kindRow(cn, 67).code, QString("RVWP"));
    QCOMPARE(kindRow(cn, 84).direction, QString());
    QCOMPARE(kindRow(cn, 180).code, QString("RPRD"));
    QCOMPARE(db::scalar(cn, "select count(*) from DocIdDef").toInt(), 133);
}

// A month with a purchase of 160, a sale of 160, an excess of 5 and a shortage of 15: the stock
// movement's receipts and issues, through the look-up the report uses with its default lists.
void TstDocKinds::movementCountsExcessAndShortage()
{
    TestDb t;
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnSet1 = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    const struct
    {
        int docId;
        const char* date;
        double qty;
    } rows[] = {
        {8, "2023-05-02", 160}, {7, "2023-05-10", 160}, {52, "2023-05-20", 5}, {53, "2023-05-31", 15}};
    int id = 0;
    for (const auto& r : rows) {
        ++id;
        db::exec(cn, "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (?, 1, 2, ?, ?)",
                 {id, r.docId, QString(r.date)});
        db::exec(cn,
                 "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) values (?, ?, 5, ?, 2, 9)",
                 {id, id, r.qty});
    }
    const QDate from(2023, 5, 1);
    const QDate to(2023, 5, 31);
    QCOMPARE(LibRG::GetProductQtyByDocType(from, to, 5, cn, "REC", 1, 2, QString(LibRG::kDefaultRecTrnCodes)),
             165.0);
    QCOMPARE(LibRG::GetProductQtyByDocType(from, to, 5, cn, "ISS", 1, 2, QString(LibRG::kDefaultIssTrnCodes)),
             175.0);
    // The stock itself moves by the same kinds: the movement and the balance agree.
    QCOMPARE(LibRG::GetProductStock(to, to, 5, cn, "CL", 1, 2), 165.0 - 175.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDocKinds)
#include "tst_dockinds.moc"
