// The purchase forms a company may put on its purchase menu, in the real main window: opened by
// the menu's entry-form name (again: the same window forward; the return's name opens the purchase
// window as a return), their idle state after opening, their lists, the party's look-ups with the
// offer of a new party only to a user who may open the account master, the company's field
// settings, and a voucher typed at the keyboard and saved with the header boxes the form has.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "FrmPurNew.h"
#include "GridRows.h"
#include "LibProc02.h"
#include "MsgRecorder.h"
#include "PurchaseForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "UserStore.h"
#include "VariantWindow.h"
#include "WindowHost.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

constexpr qint64 kVarSupplier = 130;
constexpr qint64 kVarPurchaseGrain = 131;
constexpr qint64 kVarSalesGrain = 132;

void purchaseVariantsData()
{
    TestData::Masters(g().cnMaster)
        .account(kVarSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
        .account(kVarPurchaseGrain, "Purchase Grain", 7, {{"ActUsrCode1", "PGR"}})
        .account(kVarSalesGrain, "Sales Grain", 6, {{"ActUsrCode1", "SGR"}})
        .product(140, "Basmati Rice", {{"PrdCode", "R1"}});
}

void purchaseVariantsSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void purchaseVariantsMenuForm(const QString& formName)
{
    db::exec(g().cnSet, "update FormDef set FormName = ? where MenuName = 'mnuPurch1'", {formName});
}

QString purchaseVariantsItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items.join(u',');
}

// Types a name into the box and leaves it, as the operator does.
void purchaseVariantsLeave(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->setEditText(text);
    Q_EMIT box->lineEdit()->editingFinished();
    purchaseVariantsSettle();
}

} // namespace

class TstPurchaseVariants : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    Entry::VariantWindow* openFrom(const QString& formName)
    {
        purchaseVariantsMenuForm(formName);
        return SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuPurch1");
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        purchaseVariantsData();
        PurchaseForms::registerForms();
        AccountForms::registerForms();
        g().varLastDocDate = QDate(2024, 6, 12);
        m_window = SettingsFixture::mainWindow();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    void opensByTheMenusFormName_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("docId");
        QTest::addColumn<int>("columns");
        QTest::newRow("one quantity") << "frmPur"
                                      << "FrmPur" << 8 << 13;
        QTest::newRow("received quantity") << "frmPurWJ"
                                           << "FrmPurWJ" << 8 << 15;
        QTest::newRow("supplier's bill") << "frmPur150"
                                         << "FrmPur150" << 150 << 10;
    }
    void opensByTheMenusFormName()
    {
        QFETCH(QString, formName);
        QFETCH(QString, form);
        QFETCH(int, docId);
        QFETCH(int, columns);
        MsgRecorder msgs;
        Entry::VariantWindow* w = openFrom(formName);
        QVERIFY(w);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->profile().docId, docId);
        QCOMPARE(w->windowTitle(), QStringLiteral("Purchase"));
        QCOMPARE(w->findChild<QTableView*>(QStringLiteral("Fg"))->model()->columnCount(), columns);
        // Chosen again: the same window comes forward.
        QCOMPARE(SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuPurch1"), w);
        QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    }

    void returnNameOpensThePurchaseWindow()
    {
        MsgRecorder msgs;
        db::exec(g().cnSet, "update FormDef set FormName = 'frmPurRet' where MenuName = 'mnuPurch1'");
        auto* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPurch1");
        QVERIFY(form);
        QCOMPARE(form->lngDocId, 12);
    }

    void noFormDefRowIsRefused()
    {
        MsgRecorder msgs;
        db::exec(g().cnSet, "delete from FormDef where MenuName = 'mnuPurch1'");
        m_window->action(QStringLiteral("mnuPurch1"))->trigger();
        purchaseVariantsSettle();
        QVERIFY(msgs.last().text.startsWith(
            QStringLiteral("You have not defined which entry form you want to work on.")));
        QVERIFY(m_window->mdiArea()->subWindowList().isEmpty());
    }

    // Idle after opening and after Cancel: the latest purchase's prefix, purchase account 3, VAT,
    // the last document's date, an empty grid showing serial 1; the lists of each box.
    void idleStateAndLists()
    {
        db::exec(g().cnYear, "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate) values "
                             "(1, 'OLD', 4, 1, 1, 8, '2024-05-01'), (2, 'AB', 7, 1, 1, 8, '2024-05-20'), "
                             "(3, 'RT', 2, 1, 1, 12, '2024-05-25')");
        Entry::VariantWindow* w = openFrom(QStringLiteral("frmPur"));
        QVERIFY(w);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->text(), QStringLiteral("AB"));
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtActCode"))->property("Tag").toString(),
                     QStringLiteral("3"));
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(),
                     QStringLiteral("Purchase Account"));
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("CboTax"))->currentText(),
                     QStringLiteral("VAT"));
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("CboTax"))->currentData().toInt(), 1);
            QCOMPARE(w->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date(), QDate(2024, 6, 12));
            QCOMPARE(w->rows()->lineCount(), 0);
            QCOMPARE(w->findChild<QTableView*>(QStringLiteral("Fg"))->model()->index(0, 0).data().toString(),
                     QStringLiteral("1"));
            QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
            w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("ZZ"));
            w->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
            purchaseVariantsSettle();
        }
        QCOMPARE(purchaseVariantsItems(w->findChild<QComboBox*>(QStringLiteral("CboTax"))),
                 QStringLiteral("VAT,CST,LST,RST"));
        const QString parties = purchaseVariantsItems(w->findChild<QComboBox*>(QStringLiteral("CmbParty")));
        QVERIFY(parties.contains(QStringLiteral("Sharma Suppliers")));
        QVERIFY(parties.contains(QStringLiteral("Cash")));
        QVERIFY(!parties.contains(QStringLiteral("Sales Grain")));
        QVERIFY(!parties.contains(QStringLiteral("Purchase Grain")));
        QCOMPARE(purchaseVariantsItems(w->findChild<QComboBox*>(QStringLiteral("cmbActName"))),
                 QStringLiteral("Patti Account,Purchase Account,Purchase Grain"));

        // The return's own prefix: the latest return's.
        std::unique_ptr<QWidget> ret(
            FormRegistry::create(FormRequest{.formName = QStringLiteral("FrmPurRet")}));
        QCOMPARE(ret->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->text(), QStringLiteral("RT"));
    }

    // The party by code or name: a code in lower case with blanks is found; a name of no party
    // offers a new one in group 5, but only to a user who may open the account master; an account
    // of another group is refused and the party emptied.
    void partyLookUps_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("tag");
        QTest::newRow("code in lower case") << " sha01 "
                                            << "" << qint64(0) << ""
                                            << "130";
        QTest::newRow("name of no party, offered")
            << "SHA01"
            << "Gupta Traders" << qint64(0)
            << "There is no party with this name.\n Do you want to add new one?"
            << "130";
        QTest::newRow("name of no party, no right")
            << "SHA01"
            << "Gupta Traders" << qint64(7) << "There is no party with this name."
            << "130";
        QTest::newRow("sales account by name")
            << "SHA01"
            << "Sales Grain" << qint64(7) << "There is no party with this name."
            << "";
        QTest::newRow("sales account by code") << "sgr"
                                               << "" << qint64(0) << "There is no party with this code."
                                               << "";
    }
    void partyLookUps()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(qint64, user);
        QFETCH(QString, message);
        QFETCH(QString, tag);
        Entry::VariantWindow* w = openFrom(QStringLiteral("frmPur"));
        QVERIFY(w);
        MsgRecorder msgs;
        w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        TypedKeys::type(QStringLiteral("A\r\r"), purchaseVariantsSettle);
        QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
        msgs.clear();
        msgs.queueAnswer(Msg::Answer::No);
        auto* partyCode = w->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        partyCode->setFocus();
        partyCode->setText(code);
        Q_EMIT partyCode->editingFinished();
        purchaseVariantsSettle();
        g().intUserId = int(user);
        if (!name.isEmpty())
            purchaseVariantsLeave(w->findChild<QComboBox*>(QStringLiteral("CmbParty")), name);
        g().intUserId = 0;
        QCOMPARE(msgs.last().text, message);
        QCOMPARE(partyCode->property("Tag").toString(), tag);
    }

    // A Yes to the offer opens the account master on the typed name: under the creditors (group 5)
    // from a purchase, under the debtors (group 4) from a return, whose supplier owes the business.
    void newPartyGroup_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("group");
        QTest::newRow("purchase") << "frmPurWJ"
                                  << "Sundry Creditors";
        QTest::newRow("return") << "FrmPurRet"
                                << "Sundry Debtors";
    }
    void newPartyGroup()
    {
        QFETCH(QString, form);
        QFETCH(QString, group);
        Entry::VariantWindow* w = form == QLatin1String("FrmPurRet")
                                      ? qobject_cast<Entry::VariantWindow*>(m_window->openForm(form))
                                      : openFrom(form);
        QVERIFY(w);
        MsgRecorder msgs;
        w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        TypedKeys::type(QStringLiteral("A\r\r"), purchaseVariantsSettle);
        msgs.queueAnswer(Msg::Answer::Yes);
        purchaseVariantsLeave(w->findChild<QComboBox*>(QStringLiteral("CmbParty")),
                              QStringLiteral("gupta traders"));
        QWidget* master = m_window->mdiArea()->activeSubWindow()->widget();
        QCOMPARE(master->objectName(), QStringLiteral("frmActMst"));
        QCOMPARE(master->findChild<QComboBox*>(QStringLiteral("cmbGrp"))->currentText(), group);
    }

    // The company's field settings of the purchase hide the due date, purchase account and goods
    // received note boxes on the purchase forms; the return applies none.
    void fieldSettings_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("one quantity") << "FrmPur" << true;
        QTest::newRow("received quantity") << "FrmPurWJ" << true;
        QTest::newRow("return") << "FrmPurRet" << false;
        QTest::newRow("supplier's bill") << "FrmPur150" << false;
    }
    void fieldSettings()
    {
        QFETCH(QString, form);
        QFETCH(bool, hidden);
        db::exec(g().cnSet, "delete from EntFrmDef where NewId = 1 and DocId = 8");
        db::exec(g().cnSet, "insert into EntFrmDef (NewId, DocId, DueDate, DocAct, GRNNo, PONo) values (1, "
                            "8, '0', '0', '0', '1')");
        std::unique_ptr<QWidget> w(FormRegistry::create(FormRequest{.formName = form}));
        w->show();
        for (const char* name : {"TxtDueDays", "DTPDueDate", "txtActCode", "cmbActName", "LblDocAct"}) {
            // The supplier's bill form has no purchase account box.
            const QWidget* box = w->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(box || (form == QLatin1String("FrmPur150") && name[0] != 'T' && name[0] != 'D'), name);
            QVERIFY2(!box || box->isHidden() == hidden, name);
        }
        if (auto* grn = w->findChild<QWidget*>(QStringLiteral("txtGRNNo")))
            QVERIFY(grn->isHidden() == hidden);
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("TxtOrderNo"))->isHidden());
        // A hidden box takes no room: the header's cells (a label and its box, two columns each)
        // are taken from the first on, without a gap where a hidden box would stand.
        const auto* order = w->findChild<QWidget*>(QStringLiteral("TxtOrderNo"));
        QGridLayout* grid = nullptr;
        for (QGridLayout* g : w->findChildren<QGridLayout*>()) {
            if (g->indexOf(order) >= 0)
                grid = g;
        }
        QVERIFY(grid);
        QSet<int> taken;
        for (int i = 0; i < grid->count(); ++i) {
            const QWidget* box = grid->itemAt(i)->widget();
            if (!box || box->isHidden())
                continue;
            int row = 0, column = 0, rows = 1, columns = 1;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            for (int c = column; c < column + columns; ++c)
                taken << row * 4 + c / 2;
        }
        for (int cell = 0; cell < int(taken.size()); ++cell)
            QVERIFY2(taken.contains(cell), qPrintable(QString::number(cell)));
    }

    // A drill-down from the voucher's posting opens it in the form the company gave the purchase
    // menu (the supplier's bill in its own form), on view until Edit; a user without the purchase
    // menu's right is told so and nothing opens.
    void drillDownOpensTheMenusForm_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("right");
        QTest::newRow("received quantity") << 8 << "FrmPurWJ" << true;
        QTest::newRow("supplier's bill") << 150 << "FrmPur150" << true;
        QTest::newRow("no right") << 8 << "" << false;
        QTest::newRow("supplier's bill, no right") << 150 << "" << false;
    }
    void drillDownOpensTheMenusForm()
    {
        QFETCH(int, docId);
        QFETCH(QString, form);
        QFETCH(bool, right);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(docId, "A", 3)
                          .id(40)
                          .date("2024-06-02")
                          .party(kVarSupplier)
                          .line(TestData::Line(140, 2).rate(10)))
            .row("MdlsDefM", "MdlDefMId", 1,
                 {{"MdlId", 2}, {"MdlFrTrnId", 40}, {"EngnId", 1}, {"EngnFrTrnId", 55}})
            .row("File1", "File1Id", 55, {{"DocId", docId}, {"ActId", kVarSupplier}});
        purchaseVariantsMenuForm(docId == 8 ? QStringLiteral("frmPurWJ") : QStringLiteral("frmPur150"));
        MsgRecorder msgs;
        if (!right) {
            // A user who holds the ledger's right only.
            UserStore::OpenSecurity();
            db::exec(g().cnSec,
                     "insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
                     "values ((select coalesce(max(UserRightsId), 0) + 1 from UserRights), 1, 7, 'Zentavo "
                     "Core 1.2', 'Zentavo Core 1.2', 'mnuActLeg1', '1')");
            g().intUserId = 7;
            g().intLoggedIn = -1;
        }
        const bool opened = LibProc02::GetModuleTrnFromAccounts(55, docId, g().cnYear, g().cnMaster);
        purchaseVariantsSettle();
        g().intUserId = 0;
        if (!right) {
            QVERIFY(!opened);
            QVERIFY(m_window->mdiArea()->subWindowList().isEmpty());
            QVERIFY2(msgs.last().text.startsWith(QStringLiteral("You do not have the right to open ")),
                     qPrintable(msgs.last().text));
            return;
        }
        QVERIFY(opened);
        auto* w = qobject_cast<Entry::VariantWindow*>(m_window->mdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->shownId(), qint64(40));
        QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
        QCOMPARE(msgs.count(), 0);
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseVariants)
#include "tst_purchasevariants.moc"
