/*
 * Draws one bar per value around a zero line, with the labels beneath. setValues() stores the data
 * and asks for a repaint; paintEvent() works out the scale anew each time, so resizing needs no
 * extra step.
 */
#include "PrdMonthChart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

PrdMonthChart::PrdMonthChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chrt"));
}

void PrdMonthChart::setValues(const QList<double>& values, const QStringList& labels)
{
    m_values = values;
    m_labels = labels;
    update();
}

void PrdMonthChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect().adjusted(4, 18, -4, -18);
    p.drawText(rect().adjusted(0, 0, 0, -area.height() - 20), Qt::AlignCenter, QStringLiteral("Months"));
    if (m_values.isEmpty() || area.width() <= 0)
        return;
    // Starting both at 0 keeps the zero line inside the area even when all values have the same
    // sign.
    double top = 0;
    double bottom = 0;
    for (double v : m_values) {
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    // With only zeros the span would be 0, and 1 avoids dividing by it. For 30 and -10 in a height
    // of 100, the span is 40, and the bars are 75 up and 25 down.
    const double span = top - bottom > 0 ? top - bottom : 1.0;
    const int zeroY = area.top() + int(std::lround(area.height() * top / span));
    const double slot = double(area.width()) / double(m_values.size());
    p.drawLine(area.left(), zeroY, area.right(), zeroY);
    for (int i = 0; i < m_values.size(); ++i) {
        const int h = int(std::lround(area.height() * m_values.at(i) / span));
        const int x = area.left() + int(i * slot) + 2;
        const QRect bar(x, h >= 0 ? zeroY - h : zeroY, std::max(1, int(slot) - 4), std::abs(h));
        p.fillRect(bar, palette().highlight());
        // A label wider than its slot shows its first letter.
        const QString label = m_labels.value(i);
        p.drawText(QRect(x - 2, area.bottom() + 2, int(slot), 16), Qt::AlignHCenter,
                   fontMetrics().horizontalAdvance(label) < int(slot) ? label : label.left(1));
    }
}
