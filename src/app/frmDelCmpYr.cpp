#include "frmDelCmpYr.h"

#include "CompanyStore.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ShellForms.h"
#include "db/DbError.h"

#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmDelCmpYr::frmDelCmpYr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDelCmpYr"));
    setWindowTitle(QStringLiteral("Delete Company / Year"));
    auto* outer = new QVBoxLayout(this);
    m_tree = ShellForms::makeCompanyTree(this);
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
        ShellForms::reportError(e, QStringLiteral("The companies cannot be read."));
    }
    m_key.clear();
    if (!kept.isEmpty())
        selectKey(kept);
}

bool frmDelCmpYr::selectKey(const QString& key)
{
    QTreeWidgetItem* item = ShellForms::findNode(m_tree, key);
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

    QTreeWidgetItem* item = ShellForms::findNode(m_tree, m_key);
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
        ShellForms::reportError(e, QStringLiteral("Nothing has been deleted."));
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
