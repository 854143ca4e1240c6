/*
 * Sets the process-wide globals to new system and security files, stores company 1, and builds a
 * window whose menus and toolbar carry object names to be found by. Users and rights are then
 * written through g().cnSec, so the helpers work only while the fixture lives. As the globals are
 * shared, a second fixture alive at the same time would replace the first one's connections.
 */
#include "LoginFixture.h"

#include "CompanySettings.h"
#include "Passwords.h"
#include "VMChkRgt.h"
#include "db/Query.h"

namespace {

QAction* addItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// The name goes on the QMenu and not on its menuAction(), so code walking the actions has to go
// through QAction::menu() to read it.
QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* m = bar->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QMenu* addSubmenu(QMenu* parent, const char* name, const char* caption)
{
    QMenu* m = parent->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

LoginFixture::LoginFixture()
{
    // Comes first: it drops what an earlier test left, and any later it would wipe the values set
    // below.
    resetGlobals();
    g().cnSys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    g().strSecDb = files.path(QStringLiteral("S1.sdb"));
    g().cnSec = files.make(QStringLiteral("S1.sdb"), db::FileKind::Security);
    g().intCompId = 1;
    const CompanySettings::Strings fresh = CompanySettings::newCompany();
    // Key 1 has to agree with intCompId above and with the NewId that grant writes.
    db::exec(g().cnSys,
             QStringLiteral("Insert into NewMst (NewId, NewName, NewRes1, NewRes2) values (1, 'A', ?, ?)"),
             {fresh.res1, fresh.res2});

    window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Zentavo Core 1.2"));
    QMenuBar* bar = window->menuBar();
    QMenu* main = addMenu(bar, "mnuMain0", "&Main  ");
    addItem(main, "mnuLogIn", "Log &In");
    addItem(main, "mnuLogOut", "Log &Out");
    addItem(main, "mnuChPWD1", "&Change Password");
    addItem(main, "mnuRights1", "&User Rights");
    main->addSeparator();
    addItem(main, "mnuExit", "E&xit");
    QMenu* entries = addMenu(bar, "OthEnt0", "&Entries");
    addItem(entries, "mnuSales1", "&Sales Invoice");
    addItem(entries, "mnuPurch1", "&Purchase Invoice");
    addItem(entries, "mnuOld7", "Old &Form");
    QMenu* reports = addSubmenu(entries, "mnuSalRpt1", "Sales &Reports");
    addItem(reports, "mnuSalDay2", "&Day Book");
    // The doubled ampersand shows as one, so this reads "Tax & Duty" with T as its mnemonic.
    addItem(reports, "mnuSalTax2", "&Tax && Duty");
    QMenu* util = addMenu(bar, "mnuUtil0", "&Utilities");
    addItem(util, "mnuPref1", "General &Settings");
    QToolBar* tb = window->addToolBar(QStringLiteral("Toolbar"));
    tb->setObjectName(QStringLiteral("Toolbar1"));
    // Owned by the window but not added to the toolbar.
    auto* special = new QPushButton(QStringLiteral("Special"), window.get());
    special->setObjectName(QStringLiteral("cmdSpecialX"));
    VMChkRgt::setStatusHook({});
}

LoginFixture::~LoginFixture()
{
    // The window goes while the globals are still set. The files member is destroyed only after
    // this body, so the globals are reset before it.
    window.reset();
    resetGlobals();
}

int LoginFixture::addUser(const QString& name, const QString& password, int companyId)
{
    // The next id is the highest plus one: 1 in an empty table, 6 when the highest is 5.
    const int id =
        db::scalar(g().cnSec, QStringLiteral("Select coalesce(max(UserId), 0) + 1 from UserMst")).toInt();
    db::exec(g().cnSec,
             QStringLiteral("Insert into UserMst (UserId, NewId, UserName, UserPass) values (?, ?, ?, ?)"),
             {id, companyId, name, Passwords::hash(password)});
    return id;
}

// Each call adds a row, so granting the same item twice leaves two. The row is for company 1
// whatever company the user was added to, and secCd fills both SecCd and MdlName.
void LoginFixture::grant(int userId, const QString& menuName, const QString& secCd)
{
    const int id =
        db::scalar(g().cnSec, QStringLiteral("Select coalesce(max(UserRightsId), 0) + 1 from UserRights"))
            .toInt();
    db::exec(g().cnSec,
             QStringLiteral(
                 "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
                 "values (?, 1, ?, ?, ?, ?, '1')"),
             {id, userId, secCd, secCd, menuName});
}

// Gives the first match in the order of MenuActions, or nullptr when no item has the name.
QAction* LoginFixture::action(const QString& name) const
{
    for (QAction* a : VMChkRgt::MenuActions(window.get())) {
        if (VMChkRgt::ItemName(a) == name)
            return a;
    }
    return nullptr;
}

QToolBar* LoginFixture::toolbar() const
{
    return window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
}
