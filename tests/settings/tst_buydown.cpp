// Buy-down accounts (ActDef1): the company's own account and each supplier's, through BuyDown and
// through its window (no menu item opens it; it is opened by its name), saved, closed and opened
// again.
#include "AccountDefinitions.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "frmActDefByDn.h"

#include <QComboBox>
#include <QPushButton>

using namespace SettingsFixture;

namespace {

// Suppliers in "Sundry Creditors" (LIAB), a buy-down income and a scheme expense.
enum More : qint64 { Ravi = 201, Kumar = 202, ByDnIncome = 203, Scheme = 204 };

QString rows()
{
    return db::scalar(g().cnMaster,
                      "SELECT GROUP_CONCAT(ActDef1Id || ':' || NewId || ':' || ByDnType || ':' || "
                      "SupActId || ':' || ByDnActId, ',') FROM (SELECT * FROM ActDef1 ORDER BY ActDef1Id)")
        .toString();
}

frmActDefByDn* open(MDIZntCor1& w)
{
    return qobject_cast<frmActDefByDn*>(w.openForm(QStringLiteral("frmActDefByDn")));
}

void choose(QWidget* f, const char* combo, const QString& text)
{
    auto* c = f->findChild<QComboBox*>(combo);
    const int index = c->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    c->setCurrentIndex(index);
}

QStringList entries(QWidget* f, const char* combo)
{
    QStringList list;
    auto* c = f->findChild<QComboBox*>(combo);
    for (int i = 0; i < c->count(); ++i)
        list << c->itemText(i);
    return list;
}

} // namespace

class TstBuyDown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        openCompany();
        db::execBatch(g().cnMaster,
                      "INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) VALUES (?, "
                      "?, ?, 1, 1, ?)",
                      {{Ravi, "Ravi Distributors", 5, "RAVI"},
                       {Kumar, "Kumar Agencies", 5, "KUM"},
                       {ByDnIncome, "Buy-down Income", 12, "BDI"},
                       {Scheme, "Scheme Expense", 10, "SCH"}});
    }
    void cleanup() { finish(); }

    void rowsPerCompanyAndSupplier();
    void windowRoundTrip();
    void windowRefusals();
};

void TstBuyDown::rowsPerCompanyAndSupplier()
{
    // A supplier's row is not the company's own account.
    BuyDown::saveSupplier(g().cnMaster, 1, Ravi, ByDnIncome);
    QCOMPARE(BuyDown::ownAccount(g().cnMaster, 1), 0);
    BuyDown::saveOwn(g().cnMaster, 1, Freight);
    BuyDown::saveOwn(g().cnMaster, 1, Scheme); // the one own row is rewritten
    BuyDown::saveSupplier(g().cnMaster, 1, Kumar, Freight);
    BuyDown::saveSupplier(g().cnMaster, 1, Ravi, Scheme); // Ravi's row is rewritten
    BuyDown::saveOwn(g().cnMaster, 2, Freight);           // another company's own row
    QCOMPARE(rows(), QStringLiteral("1:1:2:201:204,2:1:1:0:204,3:1:2:202:105,4:2:1:0:105"));
    QCOMPARE(BuyDown::ownAccount(g().cnMaster, 1), Scheme);
    QCOMPARE(BuyDown::ownAccount(g().cnMaster, 2), Freight);
    QCOMPARE(BuyDown::supplierAccount(g().cnMaster, 1, Ravi), Scheme);
    QCOMPARE(BuyDown::supplierAccount(g().cnMaster, 1, Kumar), Freight);
    QCOMPARE(BuyDown::supplierAccount(g().cnMaster, 2, Ravi), 0);
    QCOMPARE(BuyDown::supplierAccount(g().cnMaster, 1, Party), 0);
}

void TstBuyDown::windowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = open(*w);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Account Definition - Bye Down"));
    // The own account is an expense; suppliers come from asset, liability, employee and personal
    // groups; their buy-down account is an income, asset, expense or liability.
    QVERIFY(entries(f, "cboOwnAct").contains("Scheme Expense"));
    QVERIFY(!entries(f, "cboOwnAct").contains("Buy-down Income"));
    QVERIFY(entries(f, "cboGroup").contains("Sundry Creditors"));
    QVERIFY(entries(f, "cboGroup").contains("Employees"));
    QVERIFY(!entries(f, "cboGroup").contains("Bank Accounts"));
    QVERIFY(!entries(f, "cboGroup").contains("Indirect Incomes"));
    QVERIFY(entries(f, "cboByDnAct").contains("Buy-down Income"));
    QVERIFY(!entries(f, "cboByDnAct").contains("State Bank"));
    QCOMPARE(f->findChild<QComboBox*>("cboOwnAct")->currentText(), QString());

    choose(f, "cboOwnAct", "Freight Inward");
    f->findChild<QPushButton*>("cmdSaveOwn")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Buy-down account saved."));
    choose(f, "cboGroup", "Sundry Creditors");
    QCOMPARE(entries(f, "cboSupplier"), QStringList({"Kumar Agencies", "Ravi Distributors"}));
    choose(f, "cboSupplier", "Ravi Distributors");
    QCOMPARE(f->findChild<QComboBox*>("cboByDnAct")->currentText(), QString());
    choose(f, "cboByDnAct", "Buy-down Income");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Buy-down account saved."));
    choose(f, "cboSupplier", "Kumar Agencies"); // a supplier without a row shows no account
    QCOMPARE(f->findChild<QComboBox*>("cboByDnAct")->currentText(), QString());
    choose(f, "cboByDnAct", "Scheme Expense");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(rows(), QStringLiteral("1:1:1:0:105,2:1:2:201:203,3:1:2:202:204"));
    closeForm(f);

    f = open(*w);
    QVERIFY(f);
    QCOMPARE(f->findChild<QComboBox*>("cboOwnAct")->currentText(), QStringLiteral("Freight Inward"));
    choose(f, "cboGroup", "Sundry Creditors");
    choose(f, "cboSupplier", "Ravi Distributors");
    QCOMPARE(f->findChild<QComboBox*>("cboByDnAct")->currentText(), QStringLiteral("Buy-down Income"));
    choose(f, "cboSupplier", "Kumar Agencies");
    QCOMPARE(f->findChild<QComboBox*>("cboByDnAct")->currentText(), QStringLiteral("Scheme Expense"));
    // An account typed by its name counts; the rows are rewritten, none added.
    f->findChild<QComboBox*>("cboOwnAct")->setEditText("scheme expense");
    f->findChild<QPushButton*>("cmdSaveOwn")->click();
    f->findChild<QComboBox*>("cboByDnAct")->setEditText("FREIGHT INWARD");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(rows(), QStringLiteral("1:1:1:0:204,2:1:2:201:203,3:1:2:202:105"));
}

void TstBuyDown::windowRefusals()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = open(*w);
    QVERIFY(f);
    f->findChild<QPushButton*>("cmdSaveOwn")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the buy-down account."));
    // A typed name that is no listed account (an income is not an own buy-down account).
    f->findChild<QComboBox*>("cboOwnAct")->setEditText("Buy-down Income");
    f->findChild<QPushButton*>("cmdSaveOwn")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the buy-down account."));
    choose(f, "cboByDnAct", "Buy-down Income");
    f->findChild<QPushButton*>("cmdSave")->click(); // no supplier
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the supplier and the buy-down account."));
    choose(f, "cboGroup", "Sundry Creditors");
    choose(f, "cboSupplier", "Ravi Distributors");
    f->findChild<QComboBox*>("cboByDnAct")->setEditText("Nobody");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select the supplier and the buy-down account."));
    QCOMPARE(rows(), QString());
}

ZENTAVO_TEST_MAIN(TstBuyDown)
#include "tst_buydown.moc"
