// Why a window refuses what was typed or asked for, as a plain value: the message, its box's
// title and icon, and where the cursor goes (a control by objectName, or a grid cell). The checks
// of every window return one; the window shows it and moves the focus.
#pragma once

#include <QString>

namespace Documents {

struct Refusal
{
    enum class Icon { None, Information, Warning, Critical }; // None: a plain box

    QString text; // empty: nothing refused
    QString title;
    Icon icon = Icon::Information;
    QString focus; // objectName of the control to focus, or the grid's for a cell
    int row = -1;  // the cell to focus, when `focus` names a grid
    int column = -1;
    bool clearBox = false; // the focused box is emptied first (a duplicate)
    int tab = -1;          // the tab to show first, for a window of tabs; -1 none
    bool quiet = false;    // refused without a message: the entry stays open for correction

    bool refused() const { return !text.isEmpty() || quiet; }
    bool ok() const { return !refused(); }
    explicit operator bool() const { return refused(); }

    static Refusal none() { return {}; }
    static Refusal silent()
    {
        Refusal r;
        r.quiet = true;
        return r;
    }
    static Refusal info(const QString& text, const QString& title, const QString& focus = {}, int row = -1,
                        int column = -1)
    {
        return Refusal{text, title, Icon::Information, focus, row, column};
    }
    static Refusal with(Icon icon, const QString& text, const QString& title, const QString& focus = {})
    {
        return Refusal{text, title, icon, focus};
    }
};

} // namespace Documents
