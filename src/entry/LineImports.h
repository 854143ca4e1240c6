// How a document window brings in lines from other documents. The pending sources of the party
// are picked in a list. When the order number box is left, the order named by the typed number
// replaces the window's lines. The order is read, the operator asked before lines brought
// from another source are dropped, an order without lines is not taken, and an order of another
// party is taken only on Yes. The window then takes the order's party, lines and footer its own
// way; the questions' texts and title are the window's.
#pragma once

#include "SourceLines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace Entry {

inline constexpr QLatin1StringView kSelectParty = QLatin1StringView("Please select party.");

// The party's pending sources of the kind (challans: the sales list) that the operator ticks, in
// list order. Nothing is taken (an empty list) without a party (0): nothing is listed, "Please
// select party." is said and the keyboard goes to partyName; nor when none was ticked or the list
// was cancelled or closed: the keyboard moves on from the button whose Enter opened the list on its
// way through the header, or the next Enter would open it again.
QList<qint64> pickPending(QWidget* window, qint64 party, QWidget* partyName, bool challans, int sourceKind);

inline constexpr QLatin1StringView kOrderOfOtherParty = QLatin1StringView(
    "This order no. is not of selected party. Do you want to copy and change the party name.");

struct OrderImport
{
    QLineEdit* numberBox = nullptr; // the order number box; its "Tag" holds the key of the order taken
    std::function<SourceLines::Order(const QString& typed)> find;
    std::function<QList<QStringList>(qint64 orderId)> lines; // the order's lines as the grid holds them
    qint64 party = 0;                                        // the party on screen (0 none)
    // Why the document does not take the order ("" it does): told under "Validation Message", the
    // box's Tag emptied and the keyboard kept in the box, before any question.
    std::function<QString(qint64 orderId)> refusal;
    // The lines on screen came from another source: replaceQuestion is asked first, No keeps them.
    bool holdsOtherLines = false;
    QString replaceQuestion;
    QString title; // the questions' title
    // The order already taken (the box's Tag) is not read again: passing through the box keeps its
    // lines as edited.
    bool keepTaken = false;
    QString errorTitle, errorLead; // how a failed read is reported
};

struct TakenOrder
{
    SourceLines::Order order;
    QList<QStringList> lines;
};

// The order to take, its key already in the box's Tag; nothing when the box is empty, names no
// order, the order is already taken (keepTaken), is refused, has no lines, or a question was
// answered No (the Tag emptied but for the order already taken), or a read failed (reported).
std::optional<TakenOrder> importOrder(const OrderImport& import);

} // namespace Entry
