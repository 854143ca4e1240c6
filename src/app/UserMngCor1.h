// The rights editor: pick a user and a section (the main window's caption), tick the menu items
// the user may use, optionally give a new password, and save it all as one unit.
#pragma once

#include "RightsTree.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class UserMngCor1 : public QDialog
{
    Q_OBJECT
public:
    // mainWindow: the section's window, whose menus the tree lists.
    explicit UserMngCor1(QWidget* mainWindow, QWidget* parent = nullptr);

    const RightsTree& rightsTree() const { return m_tree; }

private:
    void chooseUser(int index);
    void show_();
    void save();
    void cancel();
    void fillTree();
    void itemChanged(QTreeWidgetItem* item, int column);
    void syncChecks();
    void setEditing(bool editing);

    QPointer<QWidget> m_main;
    RightsTree m_tree;
    int m_userId = 0;
    QList<QTreeWidgetItem*> m_items; // by node index
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* lblText1 = nullptr;
    QLabel* lblText2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdLoadRights = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
};
