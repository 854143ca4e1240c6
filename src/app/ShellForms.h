// The shell's own windows: company creation, editing, selection and deletion, and the small
// information windows; registerForms() adds them to the form registry.
#pragma once

#include <QString>
#include <exception>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ShellForms {

void registerForms();

// Closes a form, and the child window around it when it has one.
void closeForm(QWidget* form);

// Fills the tree of companies (keys "N<id>") and their years (keys "O<id>"), from cnSys.
// withIds shows a company as "Name (id)", else by its name alone. Throws db::DbError.
void fillCompanyTree(QTreeWidget* tree, bool withIds);
// The key kept in a node ("N3", "O17"); empty for none.
QString nodeKey(const QTreeWidgetItem* item);
// The tree that fillCompanyTree fills, as the selection and deletion windows show it ("TvwNewOld").
QTreeWidget* makeCompanyTree(QWidget* form);
// The node that keeps that key; nullptr for none.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& key);

// An "&Ok" button of that objectName that closes the form.
QPushButton* okButton(QWidget* form, const QString& name);

// Tells that a read or a save of a shell window failed ("Information message"); what says what was
// not done.
void reportError(const std::exception& error, const QString& what);

} // namespace ShellForms
