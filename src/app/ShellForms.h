// The shell's own windows: company creation, editing, selection and deletion, and the small
// information windows; registerForms() adds them to the form registry.
#pragma once

#include <QString>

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

} // namespace ShellForms
