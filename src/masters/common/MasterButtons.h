// What the account and account-group windows share as windows that show one record at a time:
// the four states (Idle, New a record being added, Shown a record found, Editing), the row of
// seven buttons that follows them, and the small steps both take around the shown record.
#pragma once

#include <QString>
#include <QtGlobal>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

enum class MasterState { Idle, New, Shown, Editing };

// True in the states whose boxes take typing that a save has not kept.
inline bool isOpenState(MasterState s)
{
    return s == MasterState::New || s == MasterState::Editing;
}

// New, Edit, Delete, Search, Save, Cancel and Close. A window inherits it, as it would a designer
// form's Ui class, so that the buttons keep their names on the window.
struct MasterButtons
{
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

    // Makes the seven buttons in window, in that order (none of them the default button), and
    // returns the row that holds them.
    QHBoxLayout* buildButtons(QWidget* window);

    // New only when idle, Edit and Delete only on a shown record, Search unless typing is open,
    // Save only while it is, Cancel unless idle, Close always.
    void enableButtons(MasterState s) const;

    // What the window's boxes hold once New or Edit has filled them, before anything is typed;
    // typedIn tells whether they hold anything else now (a box typed in, an entry chosen).
    void keepUntyped(const QWidget* window);
    bool typedIn(const QWidget* window) const;

private:
    QString m_untyped;
};

namespace MasterRecord {

// The id in the window's id label; 0 when it is empty.
qint64 shownId(const QLabel* lblId);

// The record to show has gone since the search found it.
void tellRecordGone();

// "Are you sure you want to delete?"; true on Yes.
bool confirmDelete();

// Whether the window may close in state s: always, unless typing is open and something was typed
// that a save has not kept; then the user is asked once, and No keeps the window and what was
// typed.
bool mayClose(MasterState s, bool typed = true);

} // namespace MasterRecord
