// A saved purchase as the books and the stock read it afterwards: the product's stock, each
// account's balance (the supplier, the purchase account, a tax account per tax class), the trial
// balance, the ledger of a tax account and the stock ledger of a product.
#include "Globals.h"
#include "LedgerBuild.h"
#include "LibActBal01.h"
#include "LibRG.h"
#include "PurchaseSaveFixture.h"
#include "StockLedgerBuild.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "db/Query.h"

#include <QTest>

using namespace PurchaseSaveFixture;

// Saves one purchase of two products with a different tax class on each, then reads it back
// through five separate readers: product stock, single account balances, the trial balance, an
// account ledger and a stock ledger. The first three are handed the year file, while the two
// ledgers are built first and their rows then read from the work file. All of them must give
// figures that follow from the same 1,500.00 of goods and 65.00 of tax. In the account and trial
// balances a debit is positive and a credit negative.
class TstPurchaseReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void booksAndStockShowThePurchase();
};

void TstPurchaseReports::booksAndStockShowThePurchase()
{
    namespace G = PurchaseGrid;
    TestDb t;
    const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
    CompanyFiles files;
    files.year = f.year;
    files.masters = f.master;
    files.settings = f.settings;
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    // The program-wide connections are pointed at the same test databases as the CompanyFiles
    // passed to the ledger builds, and this is done before any report runs.
    g().cnWork = files.work;
    g().cnSet1 = files.catalogue;

    // Rice 10 × 100.00 with 40.00 tax of class 1, wheat 5 × 100.00 with 25.00 of class 2.
    PurchaseSave::Document doc = purchaseSaveDocument();
    doc.settings.intTaxPlace = 2;
    doc.lines << purchaseSaveLine(2, kSaveWheat, 5, 100);
    doc.lines[0][G::kTaxTypeId] = QStringLiteral("1");
    doc.lines[0][G::kTaxValue] = QStringLiteral("40.00");
    doc.lines[1][G::kTaxTypeId] = QStringLiteral("2");
    doc.lines[1][G::kTaxValue] = QStringLiteral("25.00");
    // Goods 1000.00 + 500.00 and taxes 40.00 + 25.00; the save is given this net, and the
    // supplier's balance below must equal it.
    doc.footer.net = 1565.00;
    const PurchaseSave::Result r = purchaseSaveRun(f, doc);
    QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));

    const Entry::Context c = purchaseSaveContext();
    const QDate day = doc.header.date;
    QCOMPARE(LibRG::GetProductStock(c.yearFrom, day, kSaveRice, f.year, "CL", 1, 2), 10.0);
    QCOMPARE(LibRG::GetProductStock(c.yearFrom, day, kSaveWheat, f.year, "CL", 1, 2), 5.0);
    // The opening figure for a day leaves out that day's own documents, so the purchase counts in
    // CL but not in OP.
    QCOMPARE(LibRG::GetProductStock(c.yearFrom, day, kSaveRice, f.year, "OP", 1, 2), 0.0);
    QCOMPARE(LibActBal01::GetAccountBalance(kSaveSupplier, day, "CL", f.year, 1, 2), -1565.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kSavePurchaseAccount, day, "CL", f.year, 1, 2), 1500.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kSaveTaxAccount, day, "CL", f.year, 1, 2), 40.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kSaveCstAccount, day, "CL", f.year, 1, 2), 25.00);
    QCOMPARE(LibActBal01::GetAccountBalance(kSaveSupplier, day, "OP", f.year, 1, 2), 0.0);

    const QHash<qint64, double> trial = TrialBuild::closingBalances(f.year, c.yearTo, 1, 2);
    // Exactly the four accounts of the voucher, and their balances cancel out: 1500 + 40 + 25 -
    // 1565 = 0.
    QCOMPARE(trial.size(), 4);
    QCOMPARE(trial.value(kSaveSupplier), -1565.00);
    QCOMPARE(trial.value(kSavePurchaseAccount), 1500.00);
    QCOMPARE(trial.value(kSaveTaxAccount), 40.00);
    QCOMPARE(trial.value(kSaveCstAccount), 25.00);

    LedgerBuild::Session ledger;
    LedgerBuild::Options lo;
    lo.from = c.yearFrom;
    lo.to = c.yearTo;
    lo.actId = kSaveCstAccount;
    lo.companyId = 1;
    lo.yearId = 2;
    QStringList ledgerRows;
    const LedgerBuild::Rows rows =
        LedgerBuild::readRows(files.work, LedgerBuild::kLedgerTable, LedgerBuild::build(ledger, lo, files));
    for (const LedgerBuild::Row& row : rows)
        ledgerRows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(row.docDate.toString(Qt::ISODate), rows.docNo(row).trimmed(),
                               rows.particulars(row).trimmed())
                          .arg(row.drAmt, 0, 'f', 2)
                          .arg(row.crAmt, 0, 'f', 2)
                          .arg(row.balAmt, 0, 'f', 2);
    // The opening row is dated the first day asked for, and the running balance starts from it:
    // 0.00 + 25.00 debit = 25.00.
    QCOMPARE(ledgerRows.join(u';'), QString("2024-04-01||Opening Balance|0.00|0.00|0.00;"
                                            "2024-05-10|PB12|Sharma Suppliers|25.00|0.00|25.00"));

    StockLedger::Session stock;
    StockLedger::Options so;
    so.from = c.yearFrom;
    so.to = c.yearTo;
    so.prdId = kSaveRice;
    so.prdCode = QStringLiteral("R1");
    so.companyId = 1;
    so.yearId = 2;
    QStringList stockRows;
    for (const StockLedger::Line& l :
         StockLedger::readLines(files.work, StockLedger::build(stock, so, files)))
        stockRows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(l.docDate.toString(Qt::ISODate), l.docNo.trimmed(), l.docType, l.partyName)
                         .arg(l.rctQty.value_or(0))
                         .arg(l.clStk.value_or(0));
    // With no stock before the period there is no opening row here, and the number is shown as PB
    // 12, with a space the account ledger leaves out.
    QCOMPARE(stockRows.join(u';'), QString("2024-05-10|PB 12|PURC|Sharma Suppliers|10|10"));
}

ZENTAVO_TEST_MAIN(TstPurchaseReports)
#include "tst_purchasereports.moc"
