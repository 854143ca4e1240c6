#include "MonthBars.h"

#include <QPainter>

#include <cmath>

MonthBars::MonthBars(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chrt"));
}

void MonthBars::setValues(const QList<double>& values, const QStringList& labels)
{
    m_values = values;
    m_labels = labels;
    update();
}

void MonthBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const int textH = fontMetrics().height();
    const QRect area = rect().adjusted(4, textH + 4, -4, -textH - 4);
    p.drawText(QRect(0, 0, width(), textH + 2), Qt::AlignCenter, QStringLiteral("Months"));
    if (m_values.isEmpty() || area.width() <= 0 || area.height() <= 0)
        return;
    double top = 0, bottom = 0;
    for (double v : m_values) {
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    const double span = top - bottom > 0 ? top - bottom : 1;
    const int zeroY = area.top() + int(area.height() * top / span);
    p.drawLine(area.left(), zeroY, area.right(), zeroY);
    const int n = int(m_values.size());
    const int slot = area.width() / n;
    for (int i = 0; i < n; ++i) {
        const double v = m_values[i];
        const int h = int(area.height() * std::fabs(v) / span);
        const QRect bar(area.left() + i * slot + slot / 6, v >= 0 ? zeroY - h : zeroY, slot * 2 / 3, h);
        p.fillRect(bar, v >= 0 ? QColor(40, 90, 180) : QColor(190, 40, 40));
        if (i < m_labels.size())
            p.drawText(QRect(area.left() + i * slot, area.bottom() + 2, slot, textH), Qt::AlignCenter,
                       m_labels[i]);
    }
}
