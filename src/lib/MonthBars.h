// A drill-down's chart: twelve month-end figures as bars over a zero line, positive above and
// negative below, under the caption "Months" (account balances, product stock).
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class MonthBars : public QWidget
{
    Q_OBJECT
public:
    explicit MonthBars(QWidget* parent = nullptr);
    // Signed figures (a debit or a stock above zero is positive) with a short label each, in month order.
    void setValues(const QList<double>& values, const QStringList& labels);
    const QList<double>& values() const { return m_values; }
    QSize sizeHint() const override { return QSize(240, 160); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> m_values;
    QStringList m_labels;
};
