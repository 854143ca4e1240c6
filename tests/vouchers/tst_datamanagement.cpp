// The "Data Management" window as the operator reaches it: from its menu item, a button for each
// utility window this build has, in the users' numbers; a button opens its window beside it, by its
// Alt key too, and only for a user who holds the right of the menu item the window came from.
#include "../settings/SettingsFixture.h"
#include "HostRecorder.h"
#include "NarrationWindows.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "UserStore.h"
#include "VoucherForms.h"
#include "VoucherKeys.h"
#include "frmDataMange.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QStringList kDataMangeStandIns{"FrmDelPrdRate", "FrmTallyActAmt", "frmChngRate", "frmUpRates"};
const QStringList kDataMangeJobs{"frmRateDateSet", "frmChqInfo"};
const QStringList kDataMangeUtilities{"frmUpDatabase", "frmDataMng", "frmDelDat", "frmUtilCor1"};

// Joins name and caption of each button in the window's own order, so a missing, extra or
// misplaced button changes the text. The & in a caption stays visible and marks the Alt key.
QString dataMangeButtons(const frmDataMange& w)
{
    QStringList out;
    for (const QPushButton* b : w.utilityButtons)
        out << b->objectName() + u'=' + b->text();
    return out.join(u';');
}

} // namespace

// The first test builds the window alone and records what its buttons ask for; the second opens it
// in the real main window and follows one request through the check of the user's right.
class TstDataManagement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        VoucherForms::registerForms();
    }
    void cleanup()
    {
        for (const QString& name : kDataMangeStandIns + kDataMangeJobs + kDataMangeUtilities)
            FormRegistry::remove(name);
        TestSeams::reset();
    }

    void buttonsOfTheWindowsBuilt_data();
    void buttonsOfTheWindowsBuilt();
    void narrationWindowFromTheMenu_data();
    void narrationWindowFromTheMenu();
};

// For each row: the forms to register, then the buttons expected and the requests expected from
// clicking them, both in button order.
void TstDataManagement::buttonsOfTheWindowsBuilt_data()
{
    QTest::addColumn<QStringList>("built");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("opened");
    QTest::newRow("the narration windows only")
        << QStringList() << "cmdDefNar=9. Set &Default Narration;cmdUpNarr=10. Update Narration"
        << "frmDefNarr/mnuRecal1;frmUpNarr/mnuRecal1";
    // The two jobs are registered together, yet their buttons stand at 8 and 14 with the narration
    // windows between them: the place comes from the button's number, not from the order of
    // registration.
    QTest::newRow("with the data jobs")
        << kDataMangeJobs
        << "cmdRateSet=8. Set product rate date;cmdDefNar=9. Set &Default Narration;cmdUpNarr=10. Update "
           "Narration;cmdChqInfo=14. Copy &cheque details to voucher lines"
        << "frmRateDateSet/mnuRecal1;frmDefNarr/mnuRecal1;frmUpNarr/mnuRecal1;frmChqInfo/mnuRecal1";
    QTest::newRow("with the rate and diagnosis windows")
        << kDataMangeStandIns
        << "cmdDelPrdRate=6. Delete Product Rates;cmdDiag=7. Dia&gnosis;cmdDefNar=9. Set &Default "
           "Narration;cmdUpNarr=10. Update Narration;cmdChngRate=11. Change product rates;Command1=12. "
           "Update product rates from Transactions to master"
        << "FrmDelPrdRate/mnuRecal1;FrmTallyActAmt/mnuRecal1;frmDefNarr/mnuRecal1;frmUpNarr/mnuRecal1;"
           "frmChngRate/mnuRecal1;frmUpRates/mnuRecal1";
    QTest::newRow("with the upgrade, replace, delete and purchase number windows")
        << kDataMangeUtilities
        << "cmdUpdate=1. &Update Database;cmdDatMng=2. &Databas Management;cmdDel=5. D&elete "
           "Data;cmdDefNar=9. "
           "Set &Default Narration;cmdUpNarr=10. Update Narration;cmdPurBillNo=15. Number purchases as the "
           "party's bills"
        << "frmUpDatabase/mnuRecal1;frmDataMng/mnuRecal1;frmDelDat/mnuRecal1;frmDefNarr/mnuRecal1;"
           "frmUpNarr/mnuRecal1;frmUtilCor1/mnuRecal1";
}

// Compares the window's buttons with the forms registered, then clicks each one and compares the
// requests that reach the host.
void TstDataManagement::buttonsOfTheWindowsBuilt()
{
    QFETCH(QStringList, built);
    QFETCH(QString, buttons);
    QFETCH(QString, opened);
    // A plain label stands in for each form. They are registered before the window is built,
    // because its buttons depend on the forms it finds.
    for (const QString& name : built)
        FormRegistry::add(name, [](const FormRequest& r) -> QWidget* { return new QLabel(r.formName); });
    // Collects the form requests, so the clicks below can be compared by form name and menu item.
    HostRecorder host;
    frmDataMange w(FormRequest{.menuName = "mnuRecal1"});
    QCOMPARE(w.windowTitle(), QString("Data Management"));
    QCOMPARE(dataMangeButtons(w), buttons);
    QCOMPARE(w.cmdClose->text(), QString("C&lose"));
    // Each opens its window under the item the window came from.
    QStringList requested;
    for (QPushButton* b : w.utilityButtons)
        b->click();
    for (const FormRequest& r : host.requests)
        requested << r.formName + u'/' + r.menuName;
    QCOMPARE(requested.join(u';'), opened);
}

// The right is the text stored in UserRights: "1" lets the window open and "0" stops it.
void TstDataManagement::narrationWindowFromTheMenu_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a user who holds the item") << "1" << true;
    QTest::newRow("a user whose right was taken") << "0" << false;
}

void TstDataManagement::narrationWindowFromTheMenu()
{
    QFETCH(QString, right);
    QFETCH(bool, opens);
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    auto* hub = SettingsFixture::openFromMenu<frmDataMange>(*w, "mnuRecal1");
    QVERIFY(hub);
    // The window itself opens in both rows, since the user's right is only written after this
    // point.
    QCOMPARE(hub->windowTitle(), QString("Data Management"));
    // The right changes while the window is open: the way in asks again.
    UserStore::OpenSecurity();
    const QString sec = QStringLiteral("Zentavo Core 1.2");
    // The row must match the user set just below, 7, and the menu item the window was opened from,
    // mnuRecal1; the button's request is judged by that item.
    db::exec(g().cnSec,
             "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
             "values (1, 1, 7, ?, ?, 'mnuRecal1', ?)",
             {sec, sec, right});
    g().intUserId = 7;
    g().intLoggedIn = -1;
    hub->utilityButtons.first()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    // Alt presses the button as a click shows: its click follows once the button comes up.
    QTRY_VERIFY(!hub->utilityButtons.first()->isDown());
    VoucherKeys::settle();
    // If the request was refused, the active window is still Data Management, so the cast gives
    // null and the comparison with opens holds for both rows.
    auto* opened = qobject_cast<frmDefNarr*>(w->mdiArea()->activeSubWindow()->widget());
    QCOMPARE(opened != nullptr, opens);
    // Data Management stays open either way: it is one of the two windows when the right is held,
    // and the only one when it is not.
    QCOMPARE(w->mdiArea()->subWindowList().size(), opens ? 2 : 1);
    if (!opens)
        QCOMPARE(msgs.last().text, QString("You do not have the right to open Data Manage. Please ask the "
                                           "administrator to give you this right in 'User Rights'."));
    // The user id is global state, so it is set back after the check.
    g().intUserId = -1;
}

ZENTAVO_TEST_MAIN(TstDataManagement)
#include "tst_datamanagement.moc"
