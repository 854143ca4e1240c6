// Stock saved through the program carries its product's groups, so the products drill-down finds a
// main group's opening, receipts, issues and closing: opening stock from its window's save, an
// excess and a shortage voucher from theirs.
#include "OpenStockStore.h"
#include "PrdDrill.h"
#include "StockFixture.h"
#include "StockVoucherKind.h"
#include "StockVoucherStore.h"
#include "TestMain.h"

namespace {

// Saves a stock voucher of the kind (82 shortage, 83 excess) with one line.
void saveStockVoucher(const StockFixture& f, int docId, qint64 number, qint64 prdId, const QString& qty)
{
    const Entry::DocumentKind kind = StockVoucher::documentKind(StockVoucher::variant(docId), f.m);
    Entry::Context ctx;
    ctx.companyId = 1;
    ctx.yearId = 2;
    StockVoucherStore::Voucher v;
    v.identity = {QStringLiteral("SV"), number, QDate(2023, 6, 12), {}};
    QStringList cells(9);
    cells[StockVoucher::Qty] = qty;
    cells[StockVoucher::Rate] = QStringLiteral("1");
    cells[StockVoucher::PrdId] = QString::number(prdId);
    cells[StockVoucher::UnitId] = QStringLiteral("901");
    v.lines << cells;
    QVERIFY(StockVoucherStore::save({f.year, f.m, QSqlDatabase()}, ctx, kind, v).outcome ==
            Entry::Outcome::Saved);
}

} // namespace

class TstStockGroupDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainGroupOfSavedStock();
};

void TstStockGroupDrill::mainGroupOfSavedStock()
{
    StockFixture f;
    // Hardware opens with Bolt 5 + 8 (two kinds) and the Nut 137 saved here: 150.
    OpenStockStore::Line nut;
    nut.prdId = 3;
    nut.qty = 137;
    nut.unitId = 902;
    nut.rate = 4;
    QVERIFY(OpenStockStore::save(f.year, f.m, 1, 2, {nut}, {}).ok());
    saveStockVoucher(f, 83, 1, 2, QStringLiteral("210"));
    saveStockVoucher(f, 82, 2, 1, QStringLiteral("55"));

    QCOMPARE(db::scalar(f.year,
                        "select group_concat(PrdId || '/' || PrdGrpId || '/' || PrdGrpMnId, ' ') from "
                        "(select * from SF2 order by SF2Id)")
                 .toString(),
             QStringLiteral("2/11/1 1/11/1"));
    QCOMPARE(db::scalar(f.year,
                        "select group_concat(PrdId || '/' || PrdGrpId || '/' || PrdGrpMnId, ' ') from "
                        "(select * from OpStk order by OpStkId)")
                 .toString(),
             QStringLiteral("1/11/1 4/21/2 1/11/1 3/12/1"));

    int read = 0;
    const QList<PrdDrill::Row> rows = PrdDrill::mainGroups(PrdDrill::openScope(QString(), QString()), &read);
    QCOMPARE(read, 2);
    QStringList shown;
    for (const PrdDrill::Row& r : rows)
        shown << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.text, PrdDrill::qtyText(r.opening), PrdDrill::qtyText(r.receipts),
                          PrdDrill::qtyText(r.issues), PrdDrill::qtyText(r.closing));
    QCOMPARE(shown, (QStringList{QStringLiteral("Hardware 150.00 210.00 55.00 305.00"),
                                 QStringLiteral("Paint 3.00 0.00 0.00 3.00")}));
}

ZENTAVO_TEST_MAIN(TstStockGroupDrill)
#include "tst_stockgroupdrill.moc"
