/*
 * Changes a whole form through one recursive walk, which hands each widget and its Kind to a small
 * function. kindOf decides whether a widget is acted on, entered or passed over, so a change there
 * affects clearing, disabling and enabling alike. No earlier state is remembered: enabling does
 * not restore what was enabled before, it enables everything the walk reaches except lines.
 */
#include "LibProc01.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>

namespace LibProc01 {
namespace {

enum class Kind {
    Control,   // an input or display control
    Line,      // a QFrame drawn as a horizontal or vertical line
    Container, // holds controls: visited, and its children too
    Part,      // an inner part of a container (tab bar, scroll bar), or another form's area
};

// The order of the tests matters, because the first match wins and Qt's classes overlap. A
// QScrollBar is also a QAbstractSlider, so parts are tested before controls; labels, item views
// and text edits are also QFrames, so controls are tested before frames.
Kind kindOf(const QWidget* w)
{
    if (qobject_cast<const QTabBar*>(w) || qobject_cast<const QScrollBar*>(w) ||
        qobject_cast<const QSizeGrip*>(w) || qobject_cast<const QSplitterHandle*>(w) ||
        qobject_cast<const QMdiArea*>(w))
        return Kind::Part;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLabel*>(w) ||
        qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
        qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QKeySequenceEdit*>(w))
        return Kind::Control;
    if (const auto* frame = qobject_cast<const QFrame*>(w)) {
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return Kind::Line;
    }
    return Kind::Container;
}

// Calls visit(widget, kind) for every control, line and container under parent, in creation
// order, a container before what it holds.
template <typename Visit> void walk(QWidget* parent, const Visit& visit)
{
    // A copy of the list, so a slot that adds a child while a control is being changed does not
    // disturb the loop.
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        // children() also lists layouts, actions and other objects that are not widgets; the cast
        // gives null for them.
        if (!w || w->isWindow())
            continue;
        const Kind kind = kindOf(w);
        if (kind == Kind::Part)
            continue;
        visit(w, kind);
        if (kind != Kind::Container)
            continue;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            walk(area->viewport(), visit); // what it scrolls, not its scroll bars
        else
            walk(w, visit);
    }
}

// A widget without the property gives an empty string, which matches no tag.
QString tagOf(const QWidget* w)
{
    return w->property("Tag").toString();
}

void uncheck(QRadioButton* radio)
{
    if (!radio->isChecked())
        return;
    // An exclusive group keeps one button checked; lift that for the moment of unchecking.
    QButtonGroup* group = radio->group();
    const bool groupExclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    // Radio buttons without a group are exclusive among their siblings through this separate flag,
    // so it is lifted too.
    const bool autoExclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(autoExclusive);
    // Put back only after the unchecking, and to the value found, so a group that was not
    // exclusive stays so.
    if (group)
        group->setExclusive(groupExclusive);
}

void clearControl(QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setText(QString());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        text->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(-1);
        // When the index is already -1, setting it again changes nothing, and text the user typed
        // would remain.
        if (combo->isEditable())
            combo->clearEditText();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setCheckState(Qt::Unchecked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        uncheck(radio);
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        if (grid->objectName() != QLatin1String("fgExt")) {
            // Going through 0 rows drops the cells: a grid of 5 rows set straight to 1 would keep
            // the contents of row 0. Columns and their headers stay.
            grid->setRowCount(0);
            grid->setRowCount(1);
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (tagOf(label).trimmed().toUpper() == QLatin1String("VAL"))
            label->clear();
    }
}

} // namespace

void ClearControls(QWidget* form)
{
    if (!form)
        return;
    walk(form, [](QWidget* w, Kind kind) {
        if (kind == Kind::Control)
            clearControl(w);
    });
}

void DisableControls(QWidget* form)
{
    if (!form)
        return;
    walk(form, [](QWidget* w, Kind kind) {
        // Labels count as Kind::Control, so they have to be excepted here by class.
        if (kind == Kind::Control && !qobject_cast<QLabel*>(w))
            w->setEnabled(false);
    });
}

void EnableControls(QWidget* form)
{
    if (!form)
        return;
    walk(form, [](QWidget* w, Kind kind) {
        // Containers are included because in Qt a child stays disabled as long as its parent is,
        // whatever its own setting.
        if (kind != Kind::Line)
            w->setEnabled(true);
    });
}

} // namespace LibProc01
