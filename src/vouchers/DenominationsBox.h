// The cash deposit's count of notes: "Denominations :" with a grid of one row per note (serial,
// note, count typed, amount) and "Total :" under it. Only the count takes a key, and only while
// the deposit is new or edited: a note's count is a whole number, the coins' a rupee figure. Enter
// takes a count and moves to the next row's count; Enter on the last row leaves the grid.
#pragma once

#include "Denominations.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents

class DenominationsBox : public QWidget
{
    Q_OBJECT
public:
    explicit DenominationsBox(QWidget* parent = nullptr);

    // The rows shown, as notes and counts.
    QList<Vouchers::Denominations::Note> rows() const { return m_notes; }
    void setRows(const QList<Vouchers::Denominations::Note>& rows);
    qint64 totalPaise() const { return Vouchers::Denominations::totalPaise(m_notes); }
    // Counts are typed only while this is on.
    void setTyping(bool on) { m_typing = on; }

    QTableView* Fg = nullptr;
    QLabel* lblTotal = nullptr;

Q_SIGNALS:
    // Enter went past the last row: the window moves the focus on.
    void countsDone();

private:
    void showRows();
    void moveOn(int row);

    QList<Vouchers::Denominations::Note> m_notes;
    bool m_typing = false;
    Documents::GridRows* m_grid = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
};
