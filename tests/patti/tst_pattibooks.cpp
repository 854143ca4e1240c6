// A saved patti in the books: the vendor's ledger shows its credit under the patti's number, and
// the trial balance's closing balances hold the vendor, the patti account and the deductions'
// accounts as the voucher posted them.
#include "LedgerBuild.h"
#include "PattiFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "TrialBuild.h"

#include <QTest>

using namespace PattiFixture;

class TstPattiBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ledgerAndTrialBalance();
};

void TstPattiBooks::ledgerAndTrialBalance()
{
    TestDb t;
    const Files f = make(t);
    definition(f, "2024-04-01", {{8, 201}, {9, 202}, {15, 208}});
    QVERIFY(PattiStore::save(f.connections(), context(), patti()).saved);
    CompanyFiles files;
    files.year = f.year;
    files.masters = f.master;
    files.settings = f.settings;
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);

    LedgerBuild::Session session;
    LedgerBuild::Options o;
    o.from = QDate(2024, 4, 1);
    o.to = QDate(2025, 3, 31);
    o.actId = kVendor;
    o.companyId = 1;
    o.yearId = 2;
    const LedgerBuild::Rows rows = LedgerBuild::rows(session, o, files);
    QStringList shown;
    for (const LedgerBuild::Row& r : rows) {
        if (!r.isOpening() && !r.isDetail())
            shown << rows.docNo(r) + '|' + QString::number(r.drAmt, 'f', 2) + '|' +
                         QString::number(r.crAmt, 'f', 2) + '|' + QString::number(r.docId);
    }
    QCOMPARE(shown.join(';'), "P1|0.00|3360.00|220");

    const QHash<qint64, double> balances = TrialBuild::closingBalances(f.year, QDate(2025, 3, 31), 1, 2);
    QStringList closing;
    for (const qint64 id : {kVendor, qint64(30), qint64(201), qint64(202), qint64(208)})
        closing << QString::number(id) + '=' + QString::number(balances.value(id), 'f', 2);
    QCOMPARE(closing.join(' '), "41=-3360.00 30=4000.00 201=-100.00 202=-40.00 208=-500.00");
}

ZENTAVO_TEST_MAIN(TstPattiBooks)
#include "tst_pattibooks.moc"
