#include "UserMngCor1.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "UserStore.h"
#include "VMChkRgt.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <stdexcept>

namespace {

const QString kUserRightsTitle = QStringLiteral("User Rights");

} // namespace

UserMngCor1::UserMngCor1(QWidget* mainWindow, QWidget* parent) : QDialog(parent), m_main(mainWindow)
{
    setObjectName(QStringLiteral("UserMngCor1"));
    setWindowTitle(kUserRightsTitle);
    setModal(false);

    auto* lblUser = new QLabel(QStringLiteral("&User Name"), this);
    auto* lblSection = new QLabel(QStringLiteral("&ModuleName"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    lblUser->setBuddy(Combo1);
    lblSection->setBuddy(Combo2);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setMinimumSize(360, 380);
    lblText1 = new QLabel(QStringLiteral("&New Password"), this);
    lblText1->setObjectName(QStringLiteral("lblText1"));
    lblText2 = new QLabel(QStringLiteral("Confi&rm New Password"), this);
    lblText2->setObjectName(QStringLiteral("lblText2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(50);
        box->setPlaceholderText(QStringLiteral("unchanged when left blank"));
    }
    lblText1->setBuddy(Text1);
    lblText2->setBuddy(Text2);
    cmdLoadRights = FormButtons::make(QStringLiteral("&Show"), QStringLiteral("cmdLoadRights"), this);
    CmdSave = FormButtons::make(QStringLiteral("Sa&ve"), QStringLiteral("CmdSave"), this);
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    cmdExit = FormButtons::make(QStringLiteral("E&xit"), QStringLiteral("cmdExit"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(lblSection, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(TreeView1, 2, 0, 1, 2);
    grid->addWidget(lblText1, 3, 0);
    grid->addWidget(Text1, 3, 1);
    grid->addWidget(lblText2, 4, 0);
    grid->addWidget(Text2, 4, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdLoadRights, CmdSave, CmdCancel, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(Combo1, &QComboBox::activated, this, &UserMngCor1::chooseUser);
    connect(cmdLoadRights, &QPushButton::clicked, this, &UserMngCor1::show_);
    connect(CmdSave, &QPushButton::clicked, this, &UserMngCor1::save);
    connect(CmdCancel, &QPushButton::clicked, this, &UserMngCor1::cancel);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(TreeView1, &QTreeWidget::itemChanged, this, &UserMngCor1::itemChanged);
    // An opened node shows an open folder, a closed one a closed folder.
    connect(TreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    });
    LibFun01::InstallFormKeys(this);

    setEditing(false);
    if (m_main)
        Combo2->addItem(m_main->windowTitle());
    Combo2->setCurrentIndex(-1);
    try {
        const QSqlDatabase cn = UserStore::OpenSecurity();
        Combo1->addItems(UserStore::allUserNames(cn));
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserRightsTitle);
    }
    Combo1->setCurrentIndex(-1);
    cmdLoadRights->setDefault(true);
    Combo1->setFocus();
}

void UserMngCor1::setEditing(bool editing)
{
    cmdLoadRights->setEnabled(!editing);
    CmdSave->setEnabled(editing);
    CmdCancel->setEnabled(editing);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, lblText1, lblText2})
        w->setEnabled(editing);
}

void UserMngCor1::chooseUser(int index)
{
    if (index < 0)
        return;
    try {
        if (const std::optional<int> id = UserStore::userIdByName(g().cnSec, Combo1->itemText(index)))
            m_userId = *id;
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserRightsTitle);
    }
}

void UserMngCor1::show_()
{
    TreeView1->clear();
    m_items.clear();
    m_tree.clear();
    if (Combo1->currentIndex() < 0) {
        Msg::show(QStringLiteral("Select User "), Msg::Icon::None, kUserRightsTitle);
        Combo1->setFocus();
        return;
    }
    if (Combo2->currentIndex() < 0) {
        Msg::show(QStringLiteral("Select Section "), Msg::Icon::None, kUserRightsTitle);
        Combo2->setFocus();
        return;
    }
    chooseUser(Combo1->currentIndex());
    QStringList granted;
    try {
        granted = UserStore::rights(g().cnSec, g().intCompId, m_userId, Combo2->currentText());
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserRightsTitle);
        return;
    }
    setEditing(true);
    Text1->clear();
    Text2->clear();

    QList<RightsTree::MenuItem> menus;
    QList<RightsTree::OtherControl> others;
    if (m_main) {
        for (QAction* a : VMChkRgt::MenuActions(m_main))
            menus << RightsTree::MenuItem{VMChkRgt::ItemName(a), a->menu() ? a->menu()->title() : a->text()};
        const QList<QWidget*> widgets = m_main->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            const QString name = w->objectName();
            if (qobject_cast<QMenu*>(w) || name.isEmpty() || (name.back() != u'X' && name.back() != u'x'))
                continue;
            others << RightsTree::OtherControl{name, w->property("Tag").toString()};
        }
    }
    m_tree.build(menus, others);
    m_tree.checkKeys(granted);
    fillTree();
    CmdSave->setDefault(true);
    TreeView1->setFocus();
}

void UserMngCor1::fillTree()
{
    const QSignalBlocker block(TreeView1);
    TreeView1->clear();
    m_items.clear();
    const auto& nodes = m_tree.nodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const RightsTree::Node& n = nodes.at(i);
        QTreeWidgetItem* item =
            n.parent < 0 ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(m_items.at(n.parent));
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
        // Every node is added open; a fourth-level item shows as a leaf.
        item->setIcon(0, style()->standardIcon(n.level == 4 ? QStyle::SP_FileIcon : QStyle::SP_DirOpenIcon));
        m_items << item;
    }
    TreeView1->expandAll();
}

void UserMngCor1::syncChecks()
{
    const QSignalBlocker block(TreeView1);
    const auto& nodes = m_tree.nodes();
    for (int i = 0; i < nodes.size() && i < m_items.size(); ++i)
        m_items.at(i)->setCheckState(0, nodes.at(i).checked ? Qt::Checked : Qt::Unchecked);
}

void UserMngCor1::itemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0)
        return;
    m_tree.setChecked(item->data(0, Qt::UserRole).toInt(), item->checkState(0) == Qt::Checked);
    syncChecks();
}

void UserMngCor1::save()
{
    if (Text1->text().trimmed() != Text2->text().trimmed()) {
        Msg::show(QStringLiteral("Password not Confirmed"), Msg::Icon::None, kUserRightsTitle);
        Text2->setFocus();
        Text2->selectAll();
        return;
    }
    const std::optional<QString> newPassword =
        Text2->text().trimmed().isEmpty() ? std::nullopt : std::optional<QString>(Text2->text());
    try {
        UserStore::saveRights(g().cnSec, g().intCompId, m_userId, Combo2->currentText(), m_tree.checkedKeys(),
                              newPassword);
    } catch (const std::exception& e) {
        FormErrors::report(e, kUserRightsTitle);
        return;
    }
    Text1->clear();
    Text2->clear();
    CmdSave->setEnabled(false);
    lblText1->setEnabled(false);
    lblText2->setEnabled(false);
    cmdLoadRights->setEnabled(true);
    Msg::show(QStringLiteral("Rights saved."), Msg::Icon::Information, QStringLiteral("Information"));
    CmdCancel->setDefault(true);
}

void UserMngCor1::cancel()
{
    setEditing(false);
    Text1->clear();
    Text2->clear();
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    TreeView1->clear();
    m_items.clear();
    m_tree.clear();
    cmdLoadRights->setDefault(true);
    Combo1->setFocus();
}
