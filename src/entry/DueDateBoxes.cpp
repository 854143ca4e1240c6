#include "DueDateBoxes.h"

#include <QDateEdit>
#include <QLineEdit>

namespace Entry {

DueDateBoxes::DueDateBoxes(QDateEdit* documentDate, QLineEdit* days, QDateEdit* dueDate,
                           DueOnDateMove onDateMove, QObject* parent)
    : QObject(parent), m_date(documentDate), m_days(days), m_due(dueDate), m_onDateMove(onDateMove)
{
    if (!m_date || !m_days || !m_due)
        return;
    // Only typing counts: a days text the window writes is followed by its own call.
    connect(m_days, &QLineEdit::textEdited, this, &DueDateBoxes::followDays);
    connect(m_due, &QDateEdit::dateChanged, this, &DueDateBoxes::dueDateChanged);
}

void DueDateBoxes::takeDays(const QString& days)
{
    if (!m_days)
        return;
    m_days->setText(days);
    followDays();
}

void DueDateBoxes::followDays()
{
    if (!m_date || !m_days || !m_due)
        return;
    const Quiet quiet(*this);
    m_due->setDate(dueDateOf(m_date->date(), m_days->text()));
}

void DueDateBoxes::dateMoved()
{
    if (m_onDateMove == DueOnDateMove::FollowDays)
        followDays();
}

void DueDateBoxes::dueDateChanged()
{
    if (m_writing || !m_date || !m_days)
        return;
    m_days->setText(dueDaysOf(m_date->date(), m_due->date()));
}

} // namespace Entry
