// The main window's menu tree and toolbar as data: one row per menu, item or separator, in
// display order. The window builds its menus from these rows and dispatches a choice by them.
#pragma once

#include "FormRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MenuTree {

// What the args of a row ask: the values handed to the window and what the dispatch does itself.
struct Arguments
{
    FormRequest request; // the window's values; the dispatch adds the form, menu, kind and caption
    QString guard;       // the open-window flag that refuses a second window ("intSOFormOpen", ...)
    QString kindOfMenu;  // the routed menu whose document kind the window is opened for
    QStringList unknown; // keys this reader does not know (the tables have none)
};

// Reads "key=value;key=value": intDecide, rptno, indicator, intTaxRegMenu and intDocType give the
// variant; BlnSalOrOrd or BlnPurOrOrd 0 the order mode; newWindow, LocalDocId (the document kind),
// focus, txtAct0 (the start level), lngActGrpId (the record), strPendDocIds (comma list of kinds),
// guard and getIntDocIdFor (the menu of kindOfMenu).
Arguments readArguments(const char* args);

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
    int docId;               // document kind handed to the form (a report's intDocId); -1 none
    const char* formCaption; // caption given to the form before it shows; "" its own
    const char* args;        // further values handed to the form: "key=value;key=value"

    bool isSeparator() const;
    Arguments arguments() const { return readArguments(args); }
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

    Arguments arguments() const { return readArguments(args); }
};
const QList<ToolButton>& toolButtons();

// Rights-controlled names end in 1, 2, 3, 4, 5 or X (either case).
bool isRightsControlled(const QString& name);

} // namespace MenuTree
