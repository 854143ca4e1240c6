// The credit days box and the due date box of a document window's header, bound one way: days
// typed set the due date, a due date typed or picked sets the days, and the document's date left
// does what the window's kind asks (DueOnDateMove). Dates the window writes itself (a new
// document's, a saved one shown) move nothing while a Quiet is held. A window without the pair
// (null boxes) gets a binder that does nothing.
#pragma once

#include "DueDays.h"

#include <QObject>
#include <QPointer>

class QDateEdit;
class QLineEdit;

namespace Entry {

class DueDateBoxes : public QObject
{
    Q_OBJECT
public:
    DueDateBoxes(QDateEdit* documentDate, QLineEdit* days, QDateEdit* dueDate, DueOnDateMove onDateMove,
                 QObject* parent);

    // The days written into their box (a party's credit days, a saved document's) and the due date
    // counted from them.
    void takeDays(const QString& days);
    // The due date counted again from the days in their box.
    void followDays();
    // The document's date was left with a date of the year: the due date as the kind asks.
    void dateMoved();

    // While one is held, the due date written by the window leaves the days box alone.
    class Quiet
    {
    public:
        explicit Quiet(DueDateBoxes& boxes) : m_boxes(boxes), m_was(boxes.m_writing)
        {
            boxes.m_writing = true;
        }
        ~Quiet() { m_boxes.m_writing = m_was; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        DueDateBoxes& m_boxes;
        bool m_was;
    };

private:
    void dueDateChanged();

    QPointer<QDateEdit> m_date;
    QPointer<QLineEdit> m_days;
    QPointer<QDateEdit> m_due;
    DueOnDateMove m_onDateMove;
    bool m_writing = false; // the due date being written, not typed
};

} // namespace Entry
