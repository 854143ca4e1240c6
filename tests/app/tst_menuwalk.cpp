// The whole menu tree of the main window, item by item, as the operator meets it in a company of
// one year. As the superuser every item opens its window, dialog or report, or runs its action
// and says what it did; none says it is not available, none leaves a modal window behind, none
// makes Qt warn; its window closes again. As a user with no rights, every item that opens a window
// opens nothing and says why; the items every user has (log in, the program's information) are
// not asked.
#include "Dispatch.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MenuTree.h"
#include "MsgRecorder.h"
#include "ProgramForms.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "VMChkRgt.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The Qt warnings of the item being walked (a layout that cannot be kept, a connection to nothing).
QStringList& menuWalkWarnings()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler& menuWalkPreviousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void menuWalkHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The offscreen platform's own notes say nothing of the program's windows.
    if (type == QtWarningMsg && !text.startsWith(QLatin1String("This plugin does not support")))
        menuWalkWarnings() << text;
    if (menuWalkPreviousHandler())
        menuWalkPreviousHandler()(type, context, text);
}

void menuWalkSettle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the items shown say, one line.
QString menuWalkSaid(const MsgRecorder& msgs, int from)
{
    QStringList said;
    for (int i = from; i < msgs.count(); ++i)
        said << msgs.shown().at(i).text;
    return said.join(QStringLiteral(" / "));
}

} // namespace

class TstMenuWalk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One company and one main window serve every item: each item's windows are closed after it
    // and every question is answered No, so what one item leaves is what the next one finds.
    void initTestCase()
    {
        ProgramForms::registerAll();
        menuWalkPreviousHandler() = qInstallMessageHandler(menuWalkHandler);
        ShellFixture::startPrepared(QStringLiteral("menuwalk"), ShellFixture::makeCompany);
        ShellFixture::openCompany();
        m_window = ShellFixture::shownOnScreen();
        QVERIFY(m_window);
    }
    void cleanupTestCase()
    {
        m_window.reset();
        ShellFixture::finish();
        qInstallMessageHandler(menuWalkPreviousHandler());
    }
    void init() { menuWalkWarnings().clear(); }
    void cleanup()
    {
        for (QMdiSubWindow* s : m_window->mdiArea()->subWindowList())
            s->close();
        menuWalkSettle();
        TestSeams::reset();
    }

    void superuserOpensEach_data();
    void superuserOpensEach();
    void noRightsOpensNothing_data();
    void noRightsOpensNothing();
    void windowsNothingOpensAreTheReadmesList();

private:
    std::unique_ptr<MDIZntCor1> m_window;
};

namespace {

// Every item of the tree that does something (not a separator, not a sub-menu).
void menuWalkItems()
{
    QTest::addColumn<QString>("item");
    for (const MenuTree::Entry& e : MenuTree::entries()) {
        if (e.isSeparator() || MenuTree::isSubmenu(e) || QByteArray(e.target).isEmpty())
            continue;
        QTest::newRow(e.name) << QString::fromLatin1(e.name);
    }
}

} // namespace

void TstMenuWalk::superuserOpensEach_data()
{
    menuWalkItems();
}

void TstMenuWalk::superuserOpensEach()
{
    QFETCH(QString, item);
    MsgRecorder msgs;
    // Any question the item or its window's Close asks is answered No: nothing is to be changed.
    for (int i = 0; i < 6; ++i)
        msgs.queueAnswer(Msg::Answer::No);
    MDIZntCor1* w = m_window.get();
    g().intUserId = -1;
    g().intLoggedIn = -1;
    QAction* action = w->action(item);
    QVERIFY(action);
    // Only the items that end the session are not walked: they close what the walk stands on.
    if (item == QLatin1String("mnuExit") || item == QLatin1String("mnuLogOut"))
        QSKIP("ends the session");
    QVERIFY2(action->isEnabled(), "offered disabled to the superuser");
    action->trigger();
    menuWalkSettle();
    const QString said = menuWalkSaid(msgs, 0);
    QVERIFY2(!said.contains(QLatin1String("not available")), qPrintable(said));
    QMdiSubWindow* sub = w->mdiArea()->activeSubWindow();
    const QPointer<QWidget> form = sub ? sub->widget() : nullptr;
    // An action without a window tells what it did (or why it could not).
    QVERIFY2(form || msgs.count() > 0, "nothing opened and nothing said");
    for (QMdiSubWindow* s : w->mdiArea()->subWindowList())
        s->close();
    menuWalkSettle();
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window is left open");
    QVERIFY2(menuWalkWarnings().isEmpty(), qPrintable(menuWalkWarnings().join(QStringLiteral(" / "))));
}

void TstMenuWalk::noRightsOpensNothing_data()
{
    menuWalkItems();
}

void TstMenuWalk::noRightsOpensNothing()
{
    QFETCH(QString, item);
    MsgRecorder msgs;
    for (int i = 0; i < 6; ++i)
        msgs.queueAnswer(Msg::Answer::No);
    MDIZntCor1* w = m_window.get();
    // A user of the company given no right at all; the menus are offered as a shortcut would reach
    // them, so that every item is asked.
    g().intUserId = 7;
    g().intLoggedIn = -1;
    VMChkRgt::UnlockAllMenus(w);
    QAction* action = w->action(item);
    QVERIFY(action);
    // The items every user has (log in, the company's choice, the program's information) are
    // no one's right to withhold.
    if (!MenuTree::isRightsControlled(item))
        QSKIP("no right is needed");
    action->trigger();
    menuWalkSettle();
    const QList<QMdiSubWindow*> opened = w->mdiArea()->subWindowList();
    QVERIFY2(opened.isEmpty(),
             qPrintable(QStringLiteral("opened without a right: ") +
                        (opened.isEmpty() ? QString() : opened.first()->widget()->objectName())));
    QVERIFY2(msgs.count() > 0 && msgs.last().text.startsWith(QLatin1String("You do not have the right")),
             qPrintable(QStringLiteral("said: ") + menuWalkSaid(msgs, 0)));
}

namespace {

// The registered windows that another window opens, not a menu item: the form and its opener.
struct MenuWalkOpenedBy
{
    const char* form;
    const char* opener;
};
constexpr MenuWalkOpenedBy kMenuWalkOpenedByWindows[] = {
    {"FrmDelPrdRate", "frmDataMange"},
    {"FrmRecalc", "frmDataMange"},
    {"FrmTallyActAmt", "frmDataMange"},
    {"frmBillWiseRepair", "frmDataMange"},
    {"frmChngRate", "frmDataMange"},
    {"frmChqInfo", "frmDataMange"},
    {"frmDataMng", "frmDataMange"},
    {"frmDefNarr", "frmDataMange"},
    {"frmDelDat", "frmDataMange"},
    {"frmRateDateSet", "frmDataMange"},
    {"frmReproc", "frmDataMange"},
    {"frmUpDatabase", "frmDataMange"},
    {"frmUpNarr", "frmDataMange"},
    {"frmUpRates", "frmDataMange"},
    {"frmUtilCor1", "frmDataMange"},
    {"FrmPrdCodReng", "FrmProductMaster"},
    {"frmPrdClean", "FrmProductMaster"},
    {"frmPrdRate", "FrmProductMaster"},
    {"frmSrchPrd", "the document windows' product pickers"},
    {"frmSrchMultiPrd", "the document windows' product pickers"},
    {"FrmTR6Chl", "frmExEntRpt"},
    {"RptCENVAT", "frmExEntRpt"},
    {"RptDailyStock", "frmExEntRpt"},
    {"RptPLA", "frmExEntRpt"},
    {"frmExDbEn", "frmExEntRpt"},
    {"RptGrpSal", "frmSalesMIS"},
    {"RptPartyWiseSum", "frmSalesMIS"},
    {"RptSalesNReturn", "frmSalesMIS"},
    {"RptSalesSM", "frmSalesMIS"},
    {"rptShopsVisited", "frmSalesMIS"},
    {"RptPattiReport", "frmPatti"},
    {"frmBillKot", "frmTable_Status"},
    {"RptCaptainMst", "frmCapMaster"},
    {"RptCrdMst", "frmCrdMaster"},
    {"RptSecMst", "frmSecMaster"},
    {"RptTblMst", "frmTblMaster"},
    {"frmLabel", "FrmPurNew"},
    {"frmMsg", "frmBackUp"},
    {"frmLoginCor1", "the main window's log in"},
    {"frmSelZntCor1", "the main window's choice of company"},
    {"rptStkMntTreeSel", "rptStkMntTree"},
};

// Windows built and tested that their users make themselves, so the registry never holds them.
constexpr const char* kMenuWalkUnregistered[] = {"RptPayVchr", "frmActMstRp", "FrmGroupAddMaster",
                                                 "FrmPrdAddSmall"};

// The form names the README's "Windows no menu opens" names, sorted.
QStringList menuWalkReadmeList()
{
    QFile file(TestPaths::source(QStringLiteral("README.md")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype from = text.indexOf(QLatin1String("- **Windows no menu opens.**"));
    if (from < 0)
        return {};
    // The item ends where the next item or the section's end begins.
    qsizetype end = text.indexOf(QLatin1String("\n- "), from + 1);
    const qsizetype blank = text.indexOf(QLatin1String("\n\n"), from + 1);
    if (end < 0 || (blank >= 0 && blank < end))
        end = blank;
    const QString section = text.mid(from, end < 0 ? -1 : end - from);
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("`([A-Za-z0-9_]+)`"));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(section))
        names << m.captured(1);
    names.sort();
    return names;
}

} // namespace

// The README's list of windows nothing opens is the registry's windows that no menu item, toolbar
// button, routed entry menu or other window opens, with the dialogs no registry holds.
void TstMenuWalk::windowsNothingOpensAreTheReadmesList()
{
    QSet<QString> opened;
    for (const MenuTree::Entry& e : MenuTree::entries())
        opened << QString::fromLatin1(e.target);
    for (const MenuTree::ToolButton& b : MenuTree::toolButtons())
        opened << QString::fromLatin1(b.target);
    for (const QString& w : Dispatch::routedWindows())
        opened << w;
    QSet<QString> openedByWindows;
    for (const MenuWalkOpenedBy& o : kMenuWalkOpenedByWindows) {
        const QString form = QString::fromLatin1(o.form);
        QVERIFY2(FormRegistry::has(form), o.form);
        QVERIFY2(!opened.contains(form), o.form); // a menu opens it now: the entry is stale
        openedByWindows << form;
    }
    QStringList nothingOpens;
    for (const QString& name : FormRegistry::names()) {
        if (!opened.contains(name) && !openedByWindows.contains(name))
            nothingOpens << name;
    }
    for (const char* name : kMenuWalkUnregistered) {
        QVERIFY2(!FormRegistry::has(QString::fromLatin1(name)), name);
        nothingOpens << QString::fromLatin1(name);
    }
    nothingOpens.sort();
    QCOMPARE(menuWalkReadmeList(), nothingOpens);
}

ZENTAVO_TEST_MAIN(TstMenuWalk)
#include "tst_menuwalk.moc"
