// The party and group lists of the register and bill-wise windows: each offers the parties (or
// groups) of a group typed Customer (CUST) or Supplier (SUPL) beside the types its own list names,
// and no others. The fixture's groups: Cash-in-hand (CASH), Sundry Debtors and Sundry Creditors
// (PRTY), and here Our Customers (CUST, Anand Stores), Our Suppliers (SUPL, Bharat Mills), Staff
// (EMPY, Chetan Kumar), Partners (PERS, no account) and Loans Given (ASST, Dev Finance).
#include "BillWiseWindowParts.h"
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "RegisterWindowTest.h"
#include "RptCrLimit.h"
#include "TaxRegisterBox.h"
#include "TestData.h"
#include "TestMain.h"
#include "rptBWOSTGrp.h"

#include <QComboBox>
#include <QTest>

namespace {

QStringList partyListTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

std::unique_ptr<RegisterParamWindow> partyListRegister(const QString& form, int variant)
{
    FormRequest r;
    r.formName = form;
    r.docId = -1;
    r.variant = variant;
    return std::make_unique<RegisterParamWindow>(*RegisterForms::find(form), r);
}

} // namespace

class TstPartyLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { resetGlobals(); }
    void customersAndSuppliersOffered_data();
    void customersAndSuppliersOffered();
};

void TstPartyLists::customersAndSuppliersOffered_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("offered");
    // Each list in its own order: the register boxes and the tax register by name, after their
    // first choice; the group lists by name.
    QTest::newRow("short register, party: ASST, LIAB, EMPY")
        << "short register cmbParty"
        << QStringList{"All Parties", "Anand Stores", "Bharat Mills", "Chetan Kumar", "Dev Finance"};
    QTest::newRow("short register, sub dealer: ASST, LIAB, EMPY")
        << "short register cmbSubDlr"
        << QStringList{"All Sub Dealers", "Anand Stores", "Bharat Mills", "Chetan Kumar", "Dev Finance"};
    QTest::newRow("tax register, party: ASST, LIAB, EMPLY, PRTY, CASH")
        << "tax register cmbParty"
        << QStringList{"All Parties", "Anand Stores", "Bharat Mills",   "Cash",
                       "Dev Finance", "Kiran Mills",  "Ramesh Traders", "Suresh & Co"};
    QTest::newRow("group-wise outstanding, group: ASST, LIAB, EMPY, PERS")
        << "outstanding group"
        << QStringList{"Loans Given", "Our Customers", "Our Suppliers", "Partners", "Staff"};
    QTest::newRow("credit limit, group: ASST, LIAB, EMPY")
        << "credit limit group" << QStringList{"Loans Given", "Our Customers", "Our Suppliers", "Staff"};
}

void TstPartyLists::customersAndSuppliersOffered()
{
    QFETCH(QString, box);
    QFETCH(QStringList, offered);
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    TestData::Masters(fx.files.masters)
        .group(301, "Our Customers", "CUST")
        .group(302, "Our Suppliers", "SUPL")
        .group(303, "Staff", "EMPY")
        .group(304, "Partners", "PERS")
        .group(305, "Loans Given", "ASST")
        .account(31, "Anand Stores", 301)
        .account(32, "Bharat Mills", 302)
        .account(33, "Chetan Kumar", 303)
        .account(34, "Dev Finance", 305);
    MsgRecorder msgs;
    QStringList texts;
    if (box.startsWith(QLatin1String("short register"))) {
        auto w = partyListRegister(QStringLiteral("RptShortReg"), 1);
        texts = partyListTexts(paramWindowChild<QComboBox>(w.get(), qPrintable(box.section(u' ', 2))));
    } else if (box.startsWith(QLatin1String("tax register"))) {
        auto w = partyListRegister(QStringLiteral("RptTaxRegNew"), 1);
        texts = partyListTexts(w->taxBox()->cmbParty);
    } else if (box == QLatin1String("outstanding group")) {
        rptBWOSTGrp w;
        texts = partyListTexts(w.findChild<QComboBox*>(QStringLiteral("cmbActName")));
    } else {
        RptCrLimit w;
        texts = partyListTexts(w.findChild<QComboBox*>(QStringLiteral("CmbGroup")));
    }
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(texts, offered);
}

ZENTAVO_TEST_MAIN(TstPartyLists)
#include "tst_partylists.moc"
