#include "frmSelZntCor1.h"

#include "AppPaths.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "RecalcMark.h"
#include "ShellForms.h"
#include "Startup.h"
#include "SubMainZntCor11.h"
#include "YearSession.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSelZntCor1::frmSelZntCor1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSelZntCor1"));
    setWindowTitle(QStringLiteral("Select Company"));
    auto* outer = new QVBoxLayout(this);
    m_tree = ShellForms::makeCompanyTree(this);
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
        ShellForms::reportError(e, QStringLiteral("The companies cannot be read."));
    }
    m_key.clear();
}

bool frmSelZntCor1::selectKey(const QString& key)
{
    QTreeWidgetItem* item = ShellForms::findNode(m_tree, key);
    if (!item)
        return false;
    m_tree->setCurrentItem(item);
    record(item);
    return true;
}

bool frmSelZntCor1::choose()
{
    // A company of a single year (or the only company, when nothing is chosen) needs no second
    // choice: its year is meant.
    QTreeWidgetItem* company = m_key.isEmpty()
                                   ? (m_tree->topLevelItemCount() == 1 ? m_tree->topLevelItem(0) : nullptr)
                                   : ShellForms::findNode(m_tree, m_key);
    if (company && !company->parent() && company->childCount() == 1)
        record(company->child(0));
    if (m_key.isEmpty() || m_key.startsWith(u'N')) {
        Msg::show(QStringLiteral("Please select year."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        return false;
    }
    QTreeWidgetItem* yearItem = ShellForms::findNode(m_tree, m_key);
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
        ShellForms::reportError(e, QStringLiteral("The files of this company cannot be opened."));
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
    RecalcMark::tellIfUnfinished(g().cnYear, g().intCompId, g().intYearId);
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
            ShellForms::reportError(e, QStringLiteral("The data files cannot be opened."));
        }
        ShellForms::closeForm(this);
        return false;
    }
    fillTree();
    return true;
}
