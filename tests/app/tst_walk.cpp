// A new shop's first session, in the real main window from an empty data folder: the first
// company, its selection and the superuser's login, an account group, a customer and a supplier
// with opening balances (the supplier's broken up into bills), a unit, a product group, a product
// and its rate, the opening-balance report to a PDF file, exit with backup, and a second start
// that finds all of it. No warning of Qt about item editors or views may appear on the way.
// A second walk types a shop's first day with every key sent back to back (dayTypedBackToBack).
#include "AccountForms.h"
#include "BillWiseForms.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmOpenBal.h"
#include "FrmProductAddMaster.h"
#include "FrmProductMaster.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MasterListWindow.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ProductForms.h"
#include "ProgramForms.h"
#include "RateForms.h"
#include "SettingsForms.h"
#include "ShellFixture.h"
#include "ShellForms.h"
#include "Startup.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "frmOpBalDEt.h"
#include "frmPrdRate.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

QStringList& walkWarnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler& walkPreviousHandler()
{
    static QtMessageHandler h = nullptr;
    return h;
}

// Keeps what Qt says about item editors and views; the rest goes where it went before.
void walkMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("editor"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("view"), Qt::CaseInsensitive))
        walkWarnings() << text;
    if (walkPreviousHandler())
        walkPreviousHandler()(type, context, text);
}

void registerWalkForms()
{
    ShellForms::registerForms();
    AccountForms::registerForms();
    BillWiseForms::registerForms();
    ProductForms::registerForms();
    RateForms::registerForms();
    SettingsForms::registerForms();
}

QWidget* activeForm(MDIZntCor1& w)
{
    QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QWidget* walkChoose(MDIZntCor1& w, const char* item)
{
    QAction* a = w.action(QString::fromLatin1(item));
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    return activeForm(w);
}

template <typename T = QPushButton> T* part(QWidget* form, const char* name)
{
    return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void press(QWidget* form, const char* button)
{
    QPushButton* b = part(form, button);
    QVERIFY2(b, button);
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void chooseText(QComboBox* box, const QString& text)
{
    QVERIFY(box);
    const int i = box->findText(text, Qt::MatchFixedString);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}

std::unique_ptr<MDIZntCor1> startWalkWindow()
{
    auto w = ShellFixture::shownOnScreen();
    if (w)
        w->load();
    return w;
}

bool selectNode(QTreeWidget* tree, const QString& text)
{
    tree->expandAll();
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    tree->setCurrentItem(found.first());
    return true;
}

double walkNumber(const QSqlDatabase& cn, const QString& sql, const db::Params& params = {})
{
    return db::scalar(cn, sql, params).toDouble();
}

// The key of the product of that code, as text.
QString walkProduct(const char* code)
{
    return db::scalar(g().cnMaster, "select PrdId from PrdMst where PrdCode = ?", {QString::fromLatin1(code)})
        .toString();
}

// What the typed walk's keys queued, handled (the operator looks up only now and then).
void walkSettle()
{
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

// The window system gives the main window the keyboard back once a dialog over it has closed
// (offscreen, no window is active then).
void walkKeyboardBack()
{
    if (QApplication::activeWindow() || QApplication::activeModalWidget())
        return;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<MDIZntCor1*>(top) && top->isVisible())
            QApplication::setActiveWindow(top);
}

// Keys typed back to back into whatever has the focus ("\r" Enter, "\t" F12), then settled. An
// open list holds the keyboard, as the window system gives it the keys while it is open.
void walkType(const QString& keys)
{
    walkKeyboardBack();
    for (const QChar c : keys) {
        if (QWidget* list = QApplication::activePopupWidget()) {
            QWidget* to = list->focusWidget() ? list->focusWidget() : list;
            if (c == u'\r')
                QTest::keyClick(to, Qt::Key_Return);
            else if (c == u'\t')
                QTest::keyClick(to, Qt::Key_F12);
            else
                QTest::keyClicks(to, QString(c));
        } else {
            TypedKeys::type(QString(c));
        }
    }
    walkSettle();
}

// A key with Alt or Ctrl, as the keyboard gives it (to the active window when no control has the
// focus), then settled.
void walkPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
{
    walkKeyboardBack();
    if (!QApplication::focusWidget() && !QApplication::activePopupWidget() && QApplication::activeWindow())
        QTest::keyClick(QApplication::activeWindow(), key, modifiers);
    else
        TypedKeys::press(key, modifiers);
    walkSettle();
}

// The object name of the control with the focus, for a failing step's message.
QString walkFocus()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() + u'/' + QString::fromLatin1(f->metaObject()->className())
             : QStringLiteral("none");
}

// A modal dialog answered at the keyboard: shown and active, the keys typed into it back to back.
void walkDialogKeys(QDialog& d, const std::function<void()>& keys)
{
    d.show();
    QApplication::setActiveWindow(&d);
    walkSettle();
    keys();
}

} // namespace

class TstWalk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ShellFixture::startFresh();
        registerWalkForms();
        walkWarnings().clear();
        walkPreviousHandler() = qInstallMessageHandler(walkMessageHandler);
    }
    void cleanup()
    {
        qInstallMessageHandler(walkPreviousHandler());
        TestSeams::reset();
        ShellFixture::finish();
    }
    void firstSession();
    void dayTypedBackToBack();

private:
    void typeCompanyAndLogIn(MDIZntCor1& w, MsgRecorder& msgs);
    void typeAccounts(MDIZntCor1& w);
    void typeUnitAndProducts(MDIZntCor1& w, MsgRecorder& msgs);
    void typePurchase(MDIZntCor1& w, MsgRecorder& msgs);
    void typeSale(MDIZntCor1& w, MsgRecorder& msgs);
    void typeReceiptAndJournal(MDIZntCor1& w, MsgRecorder& msgs);
    void createCompanyAndLogIn(MDIZntCor1& w, MsgRecorder& msgs);
    void addGroupAndParties(MDIZntCor1& w);
    void enterOpeningBalances(MDIZntCor1& w, MsgRecorder& msgs);
    void addUnitProductAndRate(MDIZntCor1& w, MsgRecorder& msgs);
    void reportToPdf(MDIZntCor1& w, const QString& pdf);
    void findEverything();
};

void TstWalk::createCompanyAndLogIn(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* company = activeForm(w);
    QVERIFY(company);
    QCOMPARE(company->objectName(), QString("frmCompInfo"));
    part<QLineEdit>(company, "txtname")->setText(QStringLiteral("Shree Traders"));
    press(company, "cmdsave");
    QCOMPARE(msgs.last().text, QString("Default setting has been performed."));

    QWidget* select = activeForm(w);
    QVERIFY(select);
    QCOMPARE(select->objectName(), QString("frmSelZntCor1"));
    auto* tree = part<QTreeWidget>(select, "TvwNewOld");
    tree->expandAll();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    press(select, "cmdOk");

    QWidget* login = activeForm(w);
    QVERIFY(login);
    QCOMPARE(login->objectName(), QString("frmLoginCor1"));
    Dialogs::answer(QStringLiteral("frmSuNewPwd"), [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtNewPass"))->setText(QStringLiteral("key15"));
        d.findChild<QLineEdit*>(QStringLiteral("txtConPass"))->setText(QStringLiteral("key15"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    });
    press(login, "cmdOK");
    QCOMPARE(msgs.last().text, QString("Welcome su"));
    QCOMPARE(g().intUserId, -1);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::addGroupAndParties(MDIZntCor1& w)
{
    QWidget* groups = walkChoose(w, "mnuActGrpMst1");
    QVERIFY(groups);
    press(groups, "cmdNew");
    part<QLineEdit>(groups, "txtGrpName")->setText(QStringLiteral("Local Debtors"));
    part<QLineEdit>(groups, "TxtGrpCode")->setText(QStringLiteral("LD"));
    part<QComboBox>(groups, "cmbGrpType")->setCurrentIndex(0);
    press(groups, "cmdSave");
    press(groups, "cmdClose");
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);

    QWidget* accounts = walkChoose(w, "mnuActMst1");
    QVERIFY(accounts);
    const struct
    {
        const char* name;
        const char* code;
        QString group;
    } parties[] = {{"Mehta Stores", "MEH", QStringLiteral("Local Debtors")},
                   {"Ravi Suppliers", "RAVI", QStringLiteral("Sundry Creditors")}};
    for (const auto& p : parties) {
        press(accounts, "cmdNew");
        part<QLineEdit>(accounts, "txtActName")->setText(QString::fromLatin1(p.name));
        part<QLineEdit>(accounts, "txtActCode")->setText(QString::fromLatin1(p.code));
        chooseText(part<QComboBox>(accounts, "cmbGrp"), p.group);
        press(accounts, "cmdSave");
    }
    press(accounts, "cmdClose");
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::enterOpeningBalances(MDIZntCor1& w, MsgRecorder& msgs)
{
    auto* sheet = qobject_cast<FrmOpenBal*>(walkChoose(w, "mnuActStk1"));
    QVERIFY(sheet);
    int breakups = 0;
    Dialogs::answer(QStringLiteral("frmOpBalDEt"), [&breakups](QDialog& d) {
        ++breakups;
        auto& dlg = static_cast<frmOpBalDEt&>(d);
        dlg.enterCell(0, 0, QStringLiteral("Purchase"));
        dlg.enterCell(0, 2, QStringLiteral("101"));
        dlg.enterCell(0, 5, QStringLiteral("600"));
        dlg.enterCell(1, 0, QStringLiteral("Purchase"));
        dlg.enterCell(1, 2, QStringLiteral("102"));
        dlg.enterCell(1, 5, QStringLiteral("400"));
        QVERIFY(dlg.cmdOk_Click());
    });
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    sheet->enterCell(0, 2, QStringLiteral("Mehta Stores"));
    sheet->enterCell(0, 3, QStringLiteral("1000"));
    sheet->enterCell(1, 2, QStringLiteral("Ravi Suppliers"));
    sheet->enterCell(1, 3, QStringLiteral("1000"));
    sheet->enterCell(1, 4, QStringLiteral("Cr"));
    QCOMPARE(breakups, 1);
    QVERIFY2(sheet->CmdSave_Click(), qPrintable(msgs.last().text));
    press(sheet, "CmdClose");
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::addUnitProductAndRate(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* units = walkChoose(w, "mnuUnitMst1");
    QVERIFY(units);
    Dialogs::answer(QStringLiteral("frmUnitEntry"), [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtUnit_0"))->setText(QStringLiteral("KG"));
        d.findChild<QLineEdit*>(QStringLiteral("txtUnit_1"))->setText(QStringLiteral("kg"));
        QTest::mouseClick(static_cast<MasterEntryDialog&>(d).cmdSave, Qt::LeftButton);
    });
    auto* unitList = qobject_cast<MasterListWindow*>(units);
    QVERIFY(unitList);
    QTest::mouseClick(unitList->cmdNew, Qt::LeftButton);
    QTest::mouseClick(unitList->cmdClose, Qt::LeftButton);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);

    auto* products = qobject_cast<FrmProductMaster*>(walkChoose(w, "mnuPrdmst1"));
    QVERIFY(products);
    Dialogs::answer(QStringLiteral("FrmMGroupAddMaster"), [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("TxtName"))->setText(QStringLiteral("Grocery"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmdSave")), Qt::LeftButton);
    });
    products->addMain();
    QVERIFY(selectNode(products->TView1, QStringLiteral("Grocery")));
    Dialogs::answer(QStringLiteral("frmAddPrdGrp"), [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("TxtName"))->setText(QStringLiteral("Pulses"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmdSave")), Qt::LeftButton);
    });
    products->addSub();
    QVERIFY(selectNode(products->TView1, QStringLiteral("Pulses")));
    Dialogs::answer(QStringLiteral("FrmProductAddMaster"), [&msgs](QDialog& d) {
        auto& form = static_cast<FrmProductAddMaster&>(d);
        msgs.queueAnswer(Msg::Answer::Yes); // "Toor Dal" is a new part 1
        form.cmbPrd[0]->setEditText(QStringLiteral("Toor Dal"));
        form.leavePart(1);
        chooseText(form.CboUnit, QStringLiteral("KG"));
        QVERIFY(form.save());
        d.reject();
    });
    products->addProduct();
    QVERIFY(selectNode(products->TView1, QStringLiteral("Toor Dal")));
    Dialogs::answer(QStringLiteral("frmPrdRate"), [&msgs](QDialog& d) {
        auto& rate = static_cast<frmPrdRate&>(d);
        rate.dtpDate->setDate(g().dtYearFrom);
        msgs.queueAnswer(Msg::Answer::Yes);
        rate.commitDate(true);
        rate.txtPurRate->setText(QStringLiteral("92.50"));
        rate.txtSalRate->setText(QStringLiteral("105"));
        QVERIFY(rate.pressSave());
        d.reject();
    });
    press(products, "CmdRate");
    press(products, "CmdClose");
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::reportToPdf(MDIZntCor1& w, const QString& pdf)
{
    QWidget* report = walkChoose(w, "mnuOpBalReg2");
    QVERIFY(report);
    part<QRadioButton>(report, "optFile")->setChecked(true);
    part<QLineEdit>(report, "txtFileName")->setText(pdf);
    press(report, "cmdOk");
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(QLatin1String("Mehta Stores")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Ravi Suppliers")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("1000.00")), qPrintable(text));
}

void TstWalk::findEverything()
{
    const Globals& s = g();
    QCOMPARE(
        db::scalar(s.cnMaster, "select count(*) from ActGrpMst where ActGrpName = 'Local Debtors'").toInt(),
        1);
    const qint64 customer =
        db::scalar(s.cnMaster, "select ActId from ActMst where ActName = 'Mehta Stores'").toLongLong();
    const qint64 supplier =
        db::scalar(s.cnMaster, "select ActId from ActMst where ActName = 'Ravi Suppliers'").toLongLong();
    QVERIFY(customer > 0 && supplier > 0);
    QCOMPARE(walkNumber(s.cnYear, "select OpAmt from OpBal where ActId = ?", {customer}), 1000.0);
    QCOMPARE(walkNumber(s.cnYear, "select OpAmt from OpBal where ActId = ?", {supplier}), -1000.0);
    QCOMPARE(walkNumber(s.cnYear, "select sum(DocAmt) from AgA1 where ActId = ?", {supplier}), 1000.0);
    QCOMPARE(
        db::scalar(s.cnYear,
                   "select group_concat(DocNo || '/' || DocAmt, ';') from (select DocNo, DocAmt from AgA1 "
                   "where ActId = ? and DocId <> -1 order by DocNo)",
                   {supplier})
            .toString(),
        QString("101/600.0;102/400.0"));
    QCOMPARE(db::scalar(s.cnMaster, "select count(*) from UnitMst where UnitName = 'KG'").toInt(), 1);
    const qint64 product =
        db::scalar(s.cnMaster, "select PrdId from PrdMst where PrdName = 'Toor Dal'").toLongLong();
    QVERIFY(product > 0);
    QCOMPARE(
        walkNumber(s.cnMaster, "select SalRate from PrtyWRate where PrdId = ? and RateType = '1'", {product}),
        105.0);
}

void TstWalk::firstSession()
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("opening.pdf"));
    {
        MsgRecorder msgs;
        auto w = startWalkWindow();
        QVERIFY(w);
        createCompanyAndLogIn(*w, msgs);
        if (QTest::currentTestFailed())
            return;
        addGroupAndParties(*w);
        if (QTest::currentTestFailed())
            return;
        enterOpeningBalances(*w, msgs);
        if (QTest::currentTestFailed())
            return;
        addUnitProductAndRate(*w, msgs);
        if (QTest::currentTestFailed())
            return;
        reportToPdf(*w, pdf);
        if (QTest::currentTestFailed())
            return;
        // Exit, answering Yes to the backup.
        msgs.clear();
        w->close();
        QVERIFY2(msgs.count() >= 2, qPrintable(msgs.last().text));
        QVERIFY2(msgs.last().text.startsWith(QLatin1String("The backup of ")), qPrintable(msgs.last().text));
    }

    // A second start: the company is offered, the year opens and everything is there.
    db::closeAll();
    resetGlobals();
    Startup::OpenSystemFiles();
    Startup::WriteShippedTemplates();
    QVERIFY(Startup::ProvisionFiles());
    MsgRecorder msgs;
    auto w = startWalkWindow();
    QVERIFY(w);
    QWidget* select = activeForm(*w);
    QVERIFY(select);
    QCOMPARE(select->objectName(), QString("frmSelZntCor1"));
    auto* tree = part<QTreeWidget>(select, "TvwNewOld");
    tree->expandAll();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    press(select, "cmdOk");
    QCOMPARE(g().intCompId, 1);
    findEverything();
    QVERIFY2(walkWarnings().isEmpty(), qPrintable(walkWarnings().join(u'\n')));
}

// A shop's first day at the keyboard, every key typed back to back into whatever has the focus:
// the company, its login, three accounts, a unit and three products, a purchase of three lines
// with discount and VAT, a sales bill, a receipt against it and a journal. Every stored name and
// figure is checked exactly.
void TstWalk::dayTypedBackToBack()
{
    ProgramForms::registerAll();
    MsgRecorder msgs;
    auto w = startWalkWindow();
    QVERIFY(w);
    typeCompanyAndLogIn(*w, msgs);
    if (QTest::currentTestFailed())
        return;
    typeAccounts(*w);
    if (QTest::currentTestFailed())
        return;
    typeUnitAndProducts(*w, msgs);
    if (QTest::currentTestFailed())
        return;
    typePurchase(*w, msgs);
    if (QTest::currentTestFailed())
        return;
    typeSale(*w, msgs);
    if (QTest::currentTestFailed())
        return;
    typeReceiptAndJournal(*w, msgs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(walkWarnings().isEmpty(), qPrintable(walkWarnings().join(u'\n')));
}

void TstWalk::typeCompanyAndLogIn(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* company = activeForm(w);
    QVERIFY(company);
    QCOMPARE(company->objectName(), QString("frmCompInfo"));
    QCOMPARE(walkFocus(), QString("txtname/QLineEdit"));
    walkType(QStringLiteral("Shree Traders\rShree\r12 MG Road\r\rPune"));
    walkPress(Qt::Key_S);
    QCOMPARE(msgs.last().text, QString("Default setting has been performed."));
    QWidget* select = activeForm(w);
    QVERIFY(select);
    QCOMPARE(select->objectName(), QString("frmSelZntCor1"));
    // The company opened, its year chosen, Enter.
    walkPress(Qt::Key_Right, Qt::NoModifier);
    walkPress(Qt::Key_Down, Qt::NoModifier);
    walkPress(Qt::Key_Return, Qt::NoModifier);
    QWidget* login = activeForm(w);
    QVERIFY(login);
    QCOMPARE(login->objectName(), QString("frmLoginCor1"));
    Dialogs::answer(QStringLiteral("frmSuNewPwd"), [](QDialog& d) {
        walkDialogKeys(d, [] { walkType(QStringLiteral("key15\rkey15\r\r")); });
    });
    // The user name is offered: Enter to the password, Enter to OK, Enter.
    walkType(QStringLiteral("\r\r\r"));
    QCOMPARE(msgs.last().text, QString("Welcome su"));
    QCOMPARE(g().intUserId, -1);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
    QCOMPARE(db::scalar(g().cnSys,
                        "select NewName || '|' || NewSName || '|' || NewAdd1 || '|' || NewCity from NewMst")
                 .toString(),
             QString("Shree Traders|Shree|12 MG Road|Pune"));
}

void TstWalk::typeAccounts(MDIZntCor1& w)
{
    walkPress(Qt::Key_A, Qt::ControlModifier);
    QWidget* accounts = activeForm(w);
    QVERIFY(accounts);
    QCOMPARE(accounts->objectName(), QString("frmActMst"));
    // Name, code, group (its list, Enter), credit amount and days, the first address line.
    walkPress(Qt::Key_N);
    walkType(QStringLiteral("Mehta Stores\rMEH\rSundry D\r5000\r30\r14 Station Road"));
    walkPress(Qt::Key_S);
    walkPress(Qt::Key_N);
    walkType(QStringLiteral("Ravi Suppliers\rRAVI\rSundry C\r"));
    walkPress(Qt::Key_S);
    walkPress(Qt::Key_N);
    walkType(QStringLiteral("Shop Rent\rRENT\rIndirect E\r"));
    walkPress(Qt::Key_S);
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
    QCOMPARE(
        db::scalar(g().cnMaster,
                   "select group_concat(a.ActName || '/' || a.ActUsrCode1 || '/' || g.ActGrpName || '/' || "
                   "coalesce(d.MAdd1, '') || '/' || coalesce(l.ActLimitDr, '') || '/' || "
                   "coalesce(l.ActLimitDays, ''), ';') from (select * from ActMst where ActName in "
                   "('Mehta Stores', 'Ravi Suppliers', 'Shop Rent') order by ActId) a join ActGrpMst g on "
                   "g.ActGrpId = a.ActGrpId left join ActDet d on d.ActId = a.ActId left join ActLimit l on "
                   "l.ActId = a.ActId")
            .toString(),
        QString("Mehta Stores/MEH/Sundry Debtors/14 Station Road/5000.0/30;"
                "Ravi Suppliers/RAVI/Sundry Creditors//0.0/0;Shop Rent/RENT/Indirect Expenses//0.0/0"));
}

void TstWalk::typeUnitAndProducts(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* units = walkChoose(w, "mnuUnitMst1");
    QVERIFY(units);
    Dialogs::answer(QStringLiteral("frmUnitEntry"), [](QDialog& d) {
        walkDialogKeys(d, [] {
            walkType(QStringLiteral("KG\rkg"));
            walkPress(Qt::Key_S);
        });
    });
    walkPress(Qt::Key_N);
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);

    walkPress(Qt::Key_P, Qt::ControlModifier);
    QWidget* products = activeForm(w);
    QVERIFY(products);
    QCOMPARE(products->objectName(), QString("FrmProductMaster"));
    // The window opens on Add Main; Alt+M is the menu bar's.
    QCOMPARE(walkFocus(), QString("CmdMAdd/QPushButton"));
    Dialogs::answer(QStringLiteral("FrmMGroupAddMaster"), [](QDialog& d) {
        walkDialogKeys(d, [] {
            walkType(QStringLiteral("Grocery"));
            walkPress(Qt::Key_S);
        });
    });
    walkType(QStringLiteral("\r"));
    Dialogs::answer(QStringLiteral("frmAddPrdGrp"), [](QDialog& d) {
        walkDialogKeys(d, [] {
            walkType(QStringLiteral("Pulses"));
            walkPress(Qt::Key_S);
        });
    });
    // The new main group below the root, Add Sub on it; then the new sub group below it.
    walkPress(Qt::Key_Down, Qt::NoModifier);
    walkPress(Qt::Key_S);
    walkPress(Qt::Key_Down, Qt::NoModifier);
    // Each product: its first part (a new one, Yes), Enter past the other parts, the name made of
    // them, the proposed code and the groups, the unit typed in its list, F12.
    for (const char* name : {"Toor Dal", "Moong Dal", "Chana Dal"}) {
        Dialogs::answer(QStringLiteral("FrmProductAddMaster"), [&msgs, name](QDialog& d) {
            walkDialogKeys(d, [&msgs, name] {
                msgs.queueAnswer(Msg::Answer::Yes);
                walkType(QString::fromLatin1(name) + QStringLiteral("\r\r\r\r\r\r\r\r\rKG\r\t"));
            });
        });
        walkPress(Qt::Key_F8, Qt::NoModifier);
    }
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
    QCOMPARE(
        db::scalar(g().cnMaster,
                   "select group_concat(p.PrdName || '/' || p.PrdCode || '/' || u.UnitName || '/' || "
                   "s.PrdGrpName || '/' || m.PrdGrpMnName || '/' || m.PrdGrpMnCode || '/' || s.PrdGrpCode, "
                   "';') from (select * from PrdMst order by PrdId) p join UnitMst u on u.UnitId = "
                   "p.PrdUnit1Id join PrdGrpMst s on s.PrdGrpId = p.PrdGrpId join PrdGrpMn m on "
                   "m.PrdGrpMnId = s.PrdGrpMnId")
            .toString(),
        QString("Toor Dal/0101001/KG/Pulses/Grocery/01/0101;Moong Dal/0101002/KG/Pulses/Grocery/01/0101;"
                "Chana Dal/0101003/KG/Pulses/Grocery/01/0101"));
}

void TstWalk::typePurchase(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* purchase = walkChoose(w, "mnuPurch1");
    QVERIFY(purchase);
    walkPress(Qt::Key_N);
    // Date, due days and date, Credit, the supplier by code, Enter past the name, the bill number,
    // Enter past the bill date, the GRN and dispatch boxes to the grid.
    // A line: code, quantity, rate, Enter past the amount, discount %, Enter past the discount
    // value and the third discount, VAT by its letter and its rate, Enter past the tax value,
    // landing cost, sale rate, MRP and remarks, to the next line's code.
    walkType(QStringLiteral("\r\r\r\rRAVI\r\rB-77\r\r\r\r\r\r\r"
                            "0101001\r50\r92.5\r\r10\r\r\r\rV\r5\r\r\r\r\r\r"
                            "0101002\r20\r110\r\r5\r\r\r\rV\r5\r\r\r\r\r\r"
                            "0101003\r30\r70\r\r\r\r\r\rV\r12.5\r\r\r\r\r\r\r"));
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { walkDialogKeys(d, [] { walkType(QStringLiteral("\t")); }); });
    msgs.clear();
    walkPress(Qt::Key_S);
    QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
    const QString supplier =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Ravi Suppliers'").toString();
    // 4625.00 less 10 % (462.50) plus VAT 5 % (208.13); 2200.00 less 5 % (110.00) plus 5 % (104.50);
    // 2100.00 plus 12.5 % (262.50): 8927.63, rounded up by 0.37 to 8928.00.
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocNo, Act1Id, BillNo, printf('%.2f', RoundUp) from SP"),
             QString("1|%1|B-77|0.37").arg(supplier));
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select PrdId, Qty, "
                                "printf('%.2f|%.2f|%.2f|%.2f|%.2f', Rate, Disc1Rate, Disc1Val, Disc2Rate, "
                                "Disc2Val) from SPDet order by SrNo"),
             QString("%1|50|92.50|10.00|462.50|5.00|208.13;%2|20|110.00|5.00|110.00|5.00|104.50;"
                     "%3|30|70.00|0.00|0.00|12.50|262.50")
                 .arg(walkProduct("0101001"), walkProduct("0101002"), walkProduct("0101003")));
    QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect, printf('%.2f', DocAmt) from File1"),
             QString("%1|2|8928.00").arg(supplier));
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::typeSale(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* sale = walkChoose(w, "mnuSales1");
    QVERIFY(sale);
    walkPress(Qt::Key_N);
    // Date, due days and date, the customer by code, Enter past the name and the vehicle to the
    // grid (the stock box is Tab's, not a stop of the Enter walk). A line: code, quantity, Enter
    // past the unit, rate, discount %, Enter past the discount value and Add %, VAT by its letter
    // (its rate follows), Enter past the challan number to the next line's code.
    walkType(QStringLiteral("\r\r\rMEH\r\r\r"
                            "0101001\r10\r\r105\r2\r\r\rV\r\r"
                            "0101002\r5\r\r130\r\r\r\rV\r\r"));
    msgs.clear();
    walkPress(Qt::Key_S);
    QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
    const QString customer =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Mehta Stores'").toString();
    // 1050.00 less 2 % (21.00) plus VAT 5 % (51.45); 650.00 plus 5 % (32.50): 1762.95, rounded up
    // by 0.05 to 1763.00; the customer's 30 credit days.
    QCOMPARE(
        TestData::rowsText(g().cnYear,
                           "select DocNo, Act1Id, DueDays, printf('%.2f', RoundUp) from SP where DocId = 7"),
        QString("1|%1|30|0.05").arg(customer));
    QCOMPARE(
        TestData::rowsText(g().cnYear,
                           "select PrdId, Qty, printf('%.2f|%.2f|%.2f|%.2f|%.2f', Rate, Disc1Rate, Disc1Val, "
                           "Disc2Rate, Disc2Val) from SPDet where SpId = (select SPId from SP where DocId = "
                           "7) order by SrNo"),
        QString("%1|10|105.00|2.00|21.00|5.00|51.45;%2|5|130.00|0.00|0.00|5.00|32.50")
            .arg(walkProduct("0101001"), walkProduct("0101002")));
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select ActId, ActEffect, printf('%.2f', DocAmt) from File1 where DocId = 7"),
             QString("%1|1|1763.00").arg(customer));
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

void TstWalk::typeReceiptAndJournal(MDIZntCor1& w, MsgRecorder& msgs)
{
    QWidget* receipt = walkChoose(w, "mnuRctVoc1");
    QVERIFY(receipt);
    // Prefix, the number offered, the date, Enter past the code to the name, the narration; the
    // customer's line by code, Enter past the name, the amount; Enter twice on the blank line.
    walkType(QStringLiteral("R\r\r\r\rCash\rBill 1 paid\rMEH\r\r1763\r\r\r"));
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { walkDialogKeys(d, [] { walkType(QStringLiteral("\t")); }); });
    msgs.clear();
    walkPress(Qt::Key_S);
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    const QString customer =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Mehta Stores'").toString();
    const QString cash =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Cash'").toString();
    QCOMPARE(TestData::rowsText(
                 g().cnYear,
                 "select f1.DocPref, f1.DocNo, f1.ActId, f1.ActEffect, printf('%.2f', f1.DocAmt), "
                 "f1.DocRmk, f2.ActId, f2.ActEffect, printf('%.2f', f2.Amt) from File1 f1 join File2 "
                 "f2 on f2.File1Id = f1.File1Id where f1.DocId = 67"),
             QString("R|1|%1|1|1763.00|Bill 1 paid|%2|2|1763.00").arg(cash, customer));
    // The receipt settles the sales bill whole; the bill falls due 30 days after its date (the
    // work date, today's).
    const QDate billDate = QDate::fromString(
        TestData::rowsText(g().cnYear, "select substr(DocDate, 1, 10) from SP where DocId = 7"), Qt::ISODate);
    QVERIFY(billDate.isValid());
    QCOMPARE(TestData::rowsText(
                 g().cnYear,
                 "select b.DocId, b.DocNo, b.DueDate, printf('%.2f', b.DocAmt), a.DocPref, a.DocNo, "
                 "printf('%.2f', a.AdjAmt) from AgA2 a join AgA1 b on b.AgA1Id = a.AgA1Id"),
             QString("7|1|%1|1763.00|R|1|1763.00").arg(billDate.addDays(30).toString(Qt::ISODate)));
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);

    QWidget* journal = walkChoose(w, "mnuJV1");
    QVERIFY(journal);
    // Prefix, number, date, Enter past the code to the name, the side's list (Credit), the
    // amount, the narration; the rent's line by code, Enter past the name, the amount; Alt+S.
    walkType(QStringLiteral("J\r\r\r\rRavi Suppliers\r\r1500\rRent for December\rRENT\r\r1500\r"));
    msgs.clear();
    walkPress(Qt::Key_S);
    QCOMPARE(msgs.last().text, QString("Voucher Saved."));
    const QString supplier =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Ravi Suppliers'").toString();
    const QString rent =
        db::scalar(g().cnMaster, "select ActId from ActMst where ActName = 'Shop Rent'").toString();
    QCOMPARE(TestData::rowsText(
                 g().cnYear,
                 "select f1.DocPref, f1.DocNo, f1.ActId, f1.ActEffect, printf('%.2f', f1.DocAmt), "
                 "f1.DocRmk, f2.ActId, f2.ActEffect, printf('%.2f', f2.Amt) from File1 f1 join File2 "
                 "f2 on f2.File1Id = f1.File1Id where f1.DocId = 69"),
             QString("J|1|%1|2|1500.00|Rent for December|%2|1|1500.00").arg(supplier, rent));
    // The supplier's bills: the purchase and the journal's credit.
    QCOMPARE(
        TestData::rowsText(g().cnYear,
                           "select DocId, DocPref, DocNo, ActEffect, printf('%.2f', DocAmt) from AgA1 where "
                           "ActId = ? order by AgA1Id",
                           {supplier}),
        QString("8||1|2|8928.00;69|J|1|2|1500.00"));
    walkPress(Qt::Key_Escape, Qt::NoModifier);
    QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
}

ZENTAVO_TEST_MAIN(TstWalk)
#include "tst_walk.moc"
