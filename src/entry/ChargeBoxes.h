// The charge boxes of a document footer: for each charge a caption and a rate and a value box, laid
// in a row of the footer's grid layout, each box known by its code, 0 or above (Documents::FooterEdited
// for the common pairs, a higher number for a window's own). The window hears, by code, of a key in a
// box (the box it leads from), of text the operator changed, of a box left and of the focus coming
// and going; a figure the window writes back raises none of these, so a calculation is never
// started again by its own output. A box whose charge cannot be typed just now (its base is 0)
// drops the keys that would change its text. A box takes what its number range allows, or what a
// document family's own filter lets through (the order family reads "1/2" as 1). Enter walks the
// boxes in the order they were added.
#pragma once

#include "NumberInput.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QValidator;
class QWidget;

namespace Entry {

class ChargeBoxes : public QObject
{
    Q_OBJECT
public:
    // A validator of the window's own for a box (the box owns it), in place of its number range.
    using Filter = std::function<QValidator*(QObject* box)>;

    struct Pair
    {
        QString caption;     // the label's text
        QString captionName; // the label's object name
        QString rateName, valueName;
        int rateCode = -1, valueCode = -1;
        NumberInput::Range rateRange = NumberInput::kRate;
        NumberInput::Range valueRange = NumberInput::kAmount;
        Filter filter; // set: both boxes take what it lets through, not their ranges
    };

    // Boxes and labels are children of owner.
    explicit ChargeBoxes(QWidget* owner);

    // Lays the pair at (row, column) of the layout: caption, rate box, value box. Returns the caption.
    QLabel* addPair(QGridLayout* layout, int row, int column, const Pair& pair);
    // A box the window lays itself (a charge without a partner, or a pair laid apart).
    QLineEdit* addBox(const QString& name, int code, const NumberInput::Range& range,
                      const Filter& filter = {});

    QLineEdit* box(int code) const { return m_boxes.value(code); }
    // The codes in the order their boxes were added.
    QList<int> codes() const { return m_order; }
    // The boxes in the order they were added: the order Enter walks them.
    QList<QWidget*> focusChain() const;

    // Writes a figure's text into a box without raising the window's handlers.
    void write(int code, const QString& text);
    // Empties every box, raising nothing.
    void clear();
    // Tells the window nothing more: called when the window goes, since closing it takes the focus
    // from a box (a box left) while the window is being destroyed.
    void detach();

    // Any key in the box other than Enter and Tab (Delete included, even a key the box drops).
    std::function<void(int code)> keyed;
    // The operator changed the box's text.
    std::function<void(int code, const QString& text)> edited;
    // The box was left (its editing finished).
    std::function<void(int code, const QString& text)> left;
    // The box gained (true) or lost the focus.
    std::function<void(int code, bool in)> focused;
    // Whether the box takes a key that changes its text just now; none set: every box does.
    std::function<bool(int code)> takesKeys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int codeOf(QObject* box) const;

    QWidget* m_owner = nullptr;
    QHash<int, QLineEdit*> m_boxes;
    QList<int> m_order;
    bool m_writing = false;
};

} // namespace Entry
