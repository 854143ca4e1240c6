// The main window's menu tree and toolbar as data: one row per menu, item or separator, in
// display order. The window builds its menus from these rows and dispatches a choice by them.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace MenuTree {

struct Entry
{
    const char* name;    // objectName of the menu or item; rights key on it
    const char* caption; // as shown, "&" marks the access key; "-" a separator
    const char* parent;  // name of the menu it sits in; "" for the menu bar
    const char* shortcut;
    // What a choice does: a form name; "ShowForm" routes through the entry-form table by the
    // item's name; "@LogIn", "@LogOut", "@SelComp", "@Exit" are the window's own commands;
    // "" for a menu or separator.
    const char* target;
    int docId;               // intDocId set before the form shows; -1 none
    const char* formCaption; // caption given to the form before it shows; "" its own
    const char* args;        // further values handed to the form: "key=value;key=value"

    bool isSeparator() const;
    QVariantMap arguments() const;
};

const QList<Entry>& entries();
const Entry* find(const QString& name);
bool isSubmenu(const Entry& e); // a menu: some entry names it as parent

struct ToolButton
{
    const char* name; // objectName of the toolbar action
    const char* text;
    const char* target; // as Entry::target; "ShowForm:<menu>" for the routed entry menus
    bool superuserOnly;
    const char* args;
};
const QList<ToolButton>& toolButtons();

// Rights-controlled names end in 1, 2, 3, 4, 5 or X (either case).
bool isRightsControlled(const QString& name);

} // namespace MenuTree
