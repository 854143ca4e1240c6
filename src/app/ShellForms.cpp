#include "ShellForms.h"

#include "CompanyStore.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "UserMngCor1.h"
#include "YearSession.h"
#include "frmAbout.h"
#include "frmBackUp.h"
#include "frmChangePwd.h"
#include "frmChnPwdEdt.h"
#include "frmCompEditCor1.h"
#include "frmCompInfo.h"
#include "frmDelCmpYr.h"
#include "frmLoginCor1.h"
#include "frmMsg.h"
#include "frmPrdSet.h"
#include "frmSelZntCor1.h"
#include "frmTest.h"
#include "frmUserMaster.h"
#include "frmWallPaper.h"
#include "frmWhatsNew12.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace ShellForms {
namespace {

constexpr int kKeyRole = Qt::UserRole + 1;

template <typename Form> FormFactory factory()
{
    return [](const FormRequest&) -> QWidget* { return new Form; };
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmCompInfo"), factory<frmCompInfo>());
    FormRegistry::add(QStringLiteral("frmCompEditCor1"), factory<frmCompEditCor1>());
    FormRegistry::add(QStringLiteral("frmSelZntCor1"), factory<frmSelZntCor1>());
    FormRegistry::add(QStringLiteral("frmDelCmpYr"), factory<frmDelCmpYr>());
    FormRegistry::add(QStringLiteral("frmAbout"), factory<frmAbout>());
    FormRegistry::add(QStringLiteral("frmWhatsNew12"), factory<frmWhatsNew12>());
    FormRegistry::add(QStringLiteral("frmTest"), factory<frmTest>());
    FormRegistry::add(QStringLiteral("frmWallPaper"), factory<frmWallPaper>());
    FormRegistry::add(QStringLiteral("frmMsg"), factory<frmMsg>());
    FormRegistry::add(QStringLiteral("frmBackUp"),
                      [](const FormRequest&) -> QWidget* { return new frmBackUp(frmBackUp::Mode::Backup); });
    FormRegistry::add(QStringLiteral("frmRestore"),
                      [](const FormRequest&) -> QWidget* { return new frmBackUp(frmBackUp::Mode::Restore); });

    // Login, users, rights and passwords.
    FormRegistry::add(QStringLiteral("frmLoginCor1"),
                      [](const FormRequest&) -> QWidget* { return new frmLoginCor1(MDIZntCor1::current()); });
    FormRegistry::add(QStringLiteral("UserMngCor1"),
                      [](const FormRequest&) -> QWidget* { return new UserMngCor1(MDIZntCor1::current()); });
    FormRegistry::add(QStringLiteral("frmUserMaster"), factory<frmUserMaster>());
    FormRegistry::add(QStringLiteral("frmChangePwd"), factory<frmChangePwd>());
    FormRegistry::add(QStringLiteral("frmChnPwdEdt"), factory<frmChnPwdEdt>());

    // Company settings.
    FormRegistry::add(QStringLiteral("frmPrdSet"), factory<frmPrdSet>());
}

void closeForm(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

void fillCompanyTree(QTreeWidget* tree, bool withIds)
{
    tree->clear();
    for (const CompanyStore::Company& c : CompanyStore::listCompanies(g().cnSys)) {
        auto* node =
            new QTreeWidgetItem(tree, {withIds ? YearSession::companyText(c.name, c.companyId) : c.name});
        node->setData(0, kKeyRole, QStringLiteral("N%1").arg(c.companyId));
        for (const CompanyStore::Year& y : c.years) {
            auto* child = new QTreeWidgetItem(node, {YearSession::yearText(y.from, y.to)});
            child->setData(0, kKeyRole, QStringLiteral("O%1").arg(y.yearId));
        }
    }
    // Wide enough for every row, a year row below its company included, at the font in use.
    const QFontMetrics fm(tree->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int depth = (*it)->parent() ? 2 : 1;
        widest = qMax(widest, fm.horizontalAdvance((*it)->text(0)) + depth * tree->indentation());
    }
    const int frame = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * fm.averageCharWidth();
    tree->setMinimumWidth(widest + frame);
}

QString nodeKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

QTreeWidget* makeCompanyTree(QWidget* form)
{
    auto* tree = new QTreeWidget(form);
    tree->setObjectName(QStringLiteral("TvwNewOld"));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    return tree;
}

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (nodeKey(*it) == key)
            return *it;
    }
    return nullptr;
}

QPushButton* okButton(QWidget* form, const QString& name)
{
    QPushButton* ok = FormButtons::make(QStringLiteral("&Ok"), name, form);
    QObject::connect(ok, &QPushButton::clicked, form, [form] { closeForm(form); });
    return ok;
}

void reportError(const std::exception& error, const QString& what)
{
    FormErrors::report(error, QStringLiteral("Information message"), what);
}

} // namespace ShellForms
