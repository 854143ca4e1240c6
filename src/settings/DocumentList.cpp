/*
 * Builds the list-and-details layout and shows the fixed messages of the settings windows.
 */
#include "DocumentList.h"

#include "Msg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace DocumentList {

// The returned layout has no parent; once it is set on a widget, that widget becomes the parent of
// the label and the list.
QHBoxLayout* besideDetails(QListWidget* list, QLayout* details)
{
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Document Name")));
    left->addWidget(list);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(details, 2);
    return top;
}

void tellEmpty()
{
    Msg::show(QStringLiteral("Sorry no records"), Msg::Icon::Information, QStringLiteral("Print Format"));
}

void tellNoneChosen()
{
    Msg::show(QStringLiteral("Select one item form list "), Msg::Icon::Information, QString());
}

void tellSaved()
{
    Msg::show(QStringLiteral("Record saved"), Msg::Icon::Information, QString());
}

} // namespace DocumentList
