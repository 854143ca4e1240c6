// What the quantity check of a sales line reads from the files: what a saved document issues of a
// product through its own stock entry (given back when that document is edited), counted to the
// document's date, and a product's litres per unit.
#include "SalesStockStore.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

class TstSalesStock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedIssueOfTheDocumentOnly();
    void litresPerUnit();
};

void TstSalesStock::savedIssueOfTheDocumentOnly()
{
    TestDb files;
    QSqlDatabase year = files.make(QStringLiteral("T1_1.sdb"), db::FileKind::Year);
    // Bill 5 issues 8 of product 1 and 2 of product 2 on 10 May; bill 6 issues 3 of product 1.
    const QString sf1 =
        QStringLiteral("INSERT INTO SF1 (SF1Id, NewId, OldId, DocId, DocDate) VALUES (?, 1, 1, 7, ?)");
    db::exec(year, sf1, {50, QStringLiteral("2024-05-10")});
    db::exec(year, sf1, {60, QStringLiteral("2024-05-10")});
    const QString sf2 = QStringLiteral("INSERT INTO SF2 (SF2Id, SF1Id, PrdId, Qty) VALUES (?, ?, ?, ?)");
    db::exec(year, sf2, {1, 50, 1, 6.0});
    db::exec(year, sf2, {2, 50, 1, 2.0}); // the free quantity, on a line of its own
    db::exec(year, sf2, {3, 50, 2, 2.0});
    db::exec(year, sf2, {4, 60, 1, 3.0});
    const QString link =
        QStringLiteral("INSERT INTO MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) "
                       "VALUES (?, 2, ?, ?, ?)");
    db::exec(year, link, {1, 5, 2, 50});
    db::exec(year, link, {2, 5, 1, 50}); // its accounts voucher, whose key happens to be 50 too
    db::exec(year, link, {3, 6, 2, 60});

    QCOMPARE(SalesStockStore::savedIssue(year, 5, 1, QDate(2024, 5, 10)), 8.0);
    QCOMPARE(SalesStockStore::savedIssue(year, 5, 2, QDate(2024, 6, 1)), 2.0);
    QCOMPARE(SalesStockStore::savedIssue(year, 6, 1, QDate(2024, 5, 10)), 3.0);
    // Dated after the document's new date: not in that day's stock, so nothing to give back.
    QCOMPARE(SalesStockStore::savedIssue(year, 5, 1, QDate(2024, 5, 9)), 0.0);
    // A new document has issued nothing.
    QCOMPARE(SalesStockStore::savedIssue(year, 0, 1, QDate(2024, 5, 10)), 0.0);
}

void TstSalesStock::litresPerUnit()
{
    TestDb files;
    QSqlDatabase masters = files.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    const QString sql = QStringLiteral("INSERT INTO PrdDetFld (PrdId, PrdFldId, PrdFldVal) VALUES (?, ?, ?)");
    db::exec(masters, sql, {1, 2, QStringLiteral("0.5 ltr")});
    db::exec(masters, sql, {1, 3, QStringLiteral("12")});
    db::exec(masters, sql, {2, 1, QStringLiteral("7")});
    QCOMPARE(SalesStockStore::litresPerUnit(masters, 1), 0.5);
    QCOMPARE(SalesStockStore::litresPerUnit(masters, 2), 0.0);
    QCOMPARE(SalesStockStore::litresPerUnit(masters, 0), 0.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstSalesStock)
#include "tst_salesstock.moc"
