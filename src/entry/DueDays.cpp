#include "DueDays.h"

#include "LeadingNumber.h"

namespace Entry {

QDate dueDateOf(const QDate& documentDate, const QString& days)
{
    return documentDate.addDays(qint64(NumberText::leadingNumber(days)));
}

QString dueDaysOf(const QDate& documentDate, const QDate& dueDate)
{
    return QString::number(documentDate.daysTo(dueDate));
}

} // namespace Entry
