// A panel of a form's own that a profile's window shows under its item grid (a quotation's terms):
// the window lays out its view under its caption, enables it while a document is typed, empties it
// with the window, checks it before a save, shows it with a saved document and hands its rows to
// the save (ProfileDocument::panelRows). Made by Profile::panel as a child of the window.
#pragma once

#include "Refusal.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace Entry {

class ProfilePanel
{
public:
    virtual ~ProfilePanel() = default;

    // The view the window lays out and takes into its tab order, and its label's text.
    virtual QWidget* view() const = 0;
    virtual QString caption() const = 0;
    virtual void clear() = 0;
    // Before a save: the first refusal, the cursor put where it is; none when it may be saved.
    virtual Documents::Refusal check() = 0;
    // The saved document's rows. Throws db::DbError.
    virtual void showSaved(qint64 id) = 0;
    // The rows as the save takes them, in order.
    virtual QList<QStringList> savedRows() const = 0;
};

} // namespace Entry
