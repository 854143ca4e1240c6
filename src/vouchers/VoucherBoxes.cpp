/*
 * Makes the date box, which opens on today's date, and holds one shared title string for error
 * messages.
 */
#include "VoucherBoxes.h"

#include "FormLayout.h"

#include <QDateEdit>

namespace VoucherBoxes {

const QString& errorTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

QDateEdit* dateBox(const QString& name, QWidget* parent)
{
    auto* d = FormLayout::makeDateEdit(parent, name, QDate::currentDate());
    return d;
}

} // namespace VoucherBoxes
