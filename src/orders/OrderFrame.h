// The frame of the order and challan family as data: the header boxes each form shows beside the
// prefix, number, date, party, narration and net they all have (label, length, the keys a box
// lets through, a box kept hidden), and what closing the window asks.
#pragma once

#include <QList>
#include <QString>

namespace Orders {

// The keys a header box lets through.
enum class KeyFilter {
    Any,
    NoQuote, // everything but the single quote
    Digits,  // digits, erase back and Enter
    Figure,  // digits, "." and "/", erase back and Enter
};

struct HeaderBox
{
    QString name;      // the control's objectName
    QString label;     // "" for a box without a label of its own (a date beside its number)
    int maxLength = 0; // 0: no limit
    KeyFilter filter = KeyFilter::Any;
    bool hidden = false; // built but never shown
};

// The header boxes of the kind, in the order of the header: the number boxes and party boxes first,
// then the form's own.
QList<HeaderBox> headerBoxes(int docId);

// The question closing the window asks ("" none): on Close, or when the window itself is closed.
struct CloseQuestion
{
    QString text;
    QString title;
    bool noIsDefault = false;
    bool onUnload = false; // asked when the window closes by any way, not only by the Close button
};
CloseQuestion closeQuestion(int docId);

} // namespace Orders
