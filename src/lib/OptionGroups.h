// Arrow keys in a group of options (radio buttons), as in every desktop program: Down and Right
// check the next option of the group and move the focus to it, Up and Left the one before, round
// from the last option to the first and back; Tab leaves the group. "Next" is the order the
// options read in on the screen (rows from the top, each from the left), so a row of options, a
// column and a grid of them all walk the same way whatever the order they were made in.
//
// A group is the buttons of an exclusive QButtonGroup, or else the auto-exclusive buttons of one
// parent (Qt's own groups); an option that belongs to neither is left alone. Only options shown
// and enabled are walked to. The option reached is checked with click(), so what listens to
// `clicked` or `toggled` hears it as a click of the mouse.
#pragma once

#include <QList>
#include <QRect>

#include <vector>

class QAbstractButton;
class QWidget;

namespace OptionGroups {

// The indexes of rects in reading order: rows from the top (a rect whose middle lies above the
// bottom of a row's first rect joins that row), each row from the left.
std::vector<int> readingOrder(const QList<QRect>& rects);

// The options one arrow key walks from option: its group's shown and enabled options in reading
// order; empty when option is in no group.
QList<QAbstractButton*> groupOf(QAbstractButton* option);

// Qt makes one group of the auto-exclusive options of a parent together with those of every box
// inside it, so options placed on a window beside a box of options of their own would uncheck
// that box's choice. This gives the options that stand directly on each widget of form, where
// others stand in boxes inside it, an exclusive group of their own. Run once the form's controls
// are made.
void separateNested(QWidget* form);

// Checks the option after (forward) or before option in its group, with the focus. False, and
// nothing done, when the group has no other option to go to.
bool step(QAbstractButton* option, bool forward);

// The option Tab brings the focus to in place of option: the group's checked option when another
// than option is checked (Tab enters a group at its choice), else null.
QAbstractButton* entryFor(QAbstractButton* option);

// What an arrow key does in a group of options: true when key (without modifiers) is one that
// steps, and the step was made.
bool arrowKey(QAbstractButton* option, int key);

} // namespace OptionGroups
