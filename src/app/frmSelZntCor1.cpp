#include "frmSelZntCor1.h"

#include "AppPaths.h"
#include "CompanyStore.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ShellForms.h"
#include "Startup.h"
#include "SubMainZntCor11.h"
#include "YearSession.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

void reportError(const db::DbError& e, const QString& what)
{
    FormErrors::report(e, QStringLiteral("Information message"), what);
}

QTreeWidgetItem* findKey(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (ShellForms::nodeKey(*it) == key)
            return *it;
    }
    return nullptr;
}

QTreeWidget* makeTree(QWidget* form)
{
    auto* tree = new QTreeWidget(form);
    tree->setObjectName(QStringLiteral("TvwNewOld"));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    return tree;
}

} // namespace

frmSelZntCor1::frmSelZntCor1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSelZntCor1"));
    setWindowTitle(QStringLiteral("Select Company"));
    auto* outer = new QVBoxLayout(this);
    m_tree = makeTree(this);
    outer->addWidget(m_tree);
    m_location = new QLabel(this);
    m_location->setObjectName(QStringLiteral("lblLoc"));
    m_location->setWordWrap(true);
    outer->addWidget(m_location);
    auto* buttons = new QHBoxLayout;
    auto* ok = FormButtons::make(QStringLiteral("OK"), QStringLiteral("cmdOk"), this);
    auto* cancel = FormButtons::make(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this);
    auto* loc = FormButtons::make(QStringLiteral("Set location"), QStringLiteral("cmdLoc"), this);
    buttons->addWidget(loc);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { record(item); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { record(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { record(item); });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this] { choose(); });
    connect(ok, &QPushButton::clicked, this, [this] { choose(); });
    connect(cancel, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    connect(loc, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getSaveFileName(this, QStringLiteral("Set location"), g().strDataPath, QString(),
                                         nullptr, QFileDialog::DontConfirmOverwrite);
        if (!file.isEmpty())
            setLocation(QFileInfo(file).absolutePath());
    });
    LibFun01::InstallFormKeys(this);
    fillTree();
}

void frmSelZntCor1::record(QTreeWidgetItem* item)
{
    if (item)
        m_key = ShellForms::nodeKey(item);
}

void frmSelZntCor1::fillTree()
{
    m_key.clear();
    m_location->setText(g().strDataPath);
    try {
        ShellForms::fillCompanyTree(m_tree, true);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The companies cannot be read."));
    }
    m_key.clear();
}

bool frmSelZntCor1::selectKey(const QString& key)
{
    QTreeWidgetItem* item = findKey(m_tree, key);
    if (!item)
        return false;
    m_tree->setCurrentItem(item);
    record(item);
    return true;
}

bool frmSelZntCor1::choose()
{
    if (m_key.isEmpty() || m_key.startsWith(u'N')) {
        Msg::show(QStringLiteral("Please select year."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return false;
    }
    QTreeWidgetItem* yearItem = findKey(m_tree, m_key);
    if (!yearItem || !yearItem->parent())
        return false;
    const int companyId = ShellForms::nodeKey(yearItem->parent()).mid(1).toInt();
    const int yearId = m_key.mid(1).toInt();
    const QString companyNode = yearItem->parent()->text(0);

    // The user of the year open now is logged out first, so no rights carry over to the next.
    MDIZntCor1* main = MDIZntCor1::current();
    if (main && (g().intCompId > 0 || g().intUserId != 0)) {
        if (!main->logOut(this))
            return false;
    } else if (main && main->refuseWhileWindowsOpen(this)) {
        return false;
    }
    YearSession::OpenResult result;
    try {
        result = YearSession::openYear(companyId, yearId);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The files of this company cannot be opened."));
        if (main)
            main->showCompanyStatus(QString(), QString());
        return false;
    }
    if (result != YearSession::OpenResult::Opened) {
        Msg::show(YearSession::kCompanyMissing, Msg::Icon::Critical, QStringLiteral("Critical message"));
        fillTree();
        return false;
    }
    if (main)
        main->showCompanyStatus(companyNode, YearSession::periodText(g().dtYearFrom, g().dtYearTo));
    ShellForms::closeForm(this);
    if (main)
        main->openForm(QStringLiteral("frmLoginCor1"));
    return true;
}

bool frmSelZntCor1::setLocation(const QString& folder)
{
    Globals& s = g();
    if (s.intCompId > 0) {
        Msg::show(QStringLiteral("Please log out before you choose another data folder."),
                  Msg::Icon::Information, QStringLiteral("Information message"));
        return false;
    }
    const QString sysPath = AppPaths::join(folder, db::fixedFileName(db::FileKind::System));
    const QString set1Path = AppPaths::join(folder, db::fixedFileName(db::FileKind::Catalogue));
    try {
        const QSqlDatabase sys = db::openDataFile(sysPath, db::FileKind::System);
        const QSqlDatabase set1 = db::openDataFile(set1Path, db::FileKind::Catalogue);
        for (const QString& p : {s.strSysDb, s.strSet1Db, s.strWorkDb}) {
            if (p != sysPath && p != set1Path)
                db::close(p);
        }
        s.strDataPath = folder;
        s.strSysDb = sysPath;
        s.strSet1Db = set1Path;
        s.strWorkDb = AppPaths::join(folder, db::fixedFileName(db::FileKind::Work));
        s.cnSys = sys;
        s.cnSet1 = set1;
        AppPaths::rememberDataFolder(folder);
    } catch (const db::DbError&) {
        db::close(sysPath);
        db::close(set1Path);
        Msg::show(QStringLiteral("All data files are not present. Please copy all the files then proceed."),
                  Msg::Icon::Information, QStringLiteral("Information message"));
        try {
            Startup::OpenSystemFiles();
        } catch (const db::DbError& e) {
            reportError(e, QStringLiteral("The data files cannot be opened."));
        }
        ShellForms::closeForm(this);
        return false;
    }
    fillTree();
    return true;
}

frmDelCmpYr::frmDelCmpYr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDelCmpYr"));
    setWindowTitle(QStringLiteral("Delete Company / Year"));
    auto* outer = new QVBoxLayout(this);
    m_tree = makeTree(this);
    outer->addWidget(m_tree);
    auto* del = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"), this);
    auto* close = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    outer->addLayout(FormButtons::row({del, close}));
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) { m_key = ShellForms::nodeKey(i); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* i) { m_key = ShellForms::nodeKey(i); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* i) {
        if (i)
            m_key = ShellForms::nodeKey(i);
    });
    connect(del, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(close, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    LibFun01::InstallFormKeys(this);
    fillTree();
}

void frmDelCmpYr::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fillTree();
}

void frmDelCmpYr::fillTree()
{
    const QString kept = m_key;
    try {
        ShellForms::fillCompanyTree(m_tree, false);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The companies cannot be read."));
    }
    m_key.clear();
    if (!kept.isEmpty())
        selectKey(kept);
}

bool frmDelCmpYr::selectKey(const QString& key)
{
    QTreeWidgetItem* item = findKey(m_tree, key);
    if (!item)
        return false;
    m_tree->setCurrentItem(item);
    m_key = key;
    return true;
}

bool frmDelCmpYr::deleteSelected()
{
    if (m_key.isEmpty()) {
        Msg::show(QStringLiteral("Please select Company / year to delete."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return false;
    }
    if (Msg::show(QStringLiteral("Are you sure to delete the Company / Year."), Msg::Icon::Question,
                  QStringLiteral("Confirmation message"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return false;
    MDIZntCor1* main = MDIZntCor1::current();
    if (main && main->refuseWhileWindowsOpen(this))
        return false;

    QTreeWidgetItem* item = findKey(m_tree, m_key);
    if (!item)
        return false;
    const bool company = m_key.startsWith(u'N');
    const int companyId = (company ? m_key : ShellForms::nodeKey(item->parent())).mid(1).toInt();
    const int yearId = company ? 0 : m_key.mid(1).toInt();
    const Globals& s = g();
    if (companyId == s.intCompId && (company || yearId == s.intYearId)) {
        Msg::show(
            QStringLiteral("The company / year you want to delete is open now. Please log out first, then "
                           "delete it."),
            Msg::Icon::Information, QStringLiteral("Validation Message"));
        return false;
    }

    QStringList notRemoved;
    try {
        notRemoved =
            company ? CompanyStore::deleteCompany(companyId) : CompanyStore::deleteYear(companyId, yearId);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("Nothing has been deleted."));
        return false;
    }
    Msg::show(QStringLiteral("Company / Year Deleted."), Msg::Icon::Information,
              QStringLiteral("Information"));
    if (!notRemoved.isEmpty()) {
        Msg::show(QStringLiteral("These files could not be removed; please remove them yourself:\n") +
                      notRemoved.join(u'\n'),
                  Msg::Icon::Warning, QStringLiteral("Information message"));
    }
    ShellForms::closeForm(this);
    if (main && (s.intCompId > 0 || s.intUserId != 0))
        main->logOut(this);
    return true;
}
