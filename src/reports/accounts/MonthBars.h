// The drill-down's chart: twelve month-end balances as bars over a zero line, debits above and
// credits below, under the caption "Months".
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class MonthBars : public QWidget
{
    Q_OBJECT
public:
    explicit MonthBars(QWidget* parent = nullptr);
    // Signed balances (debit positive) with a short label each, in month order.
    void setValues(const QList<double>& values, const QStringList& labels);
    const QList<double>& values() const { return m_values; }
    QSize sizeHint() const override { return QSize(240, 160); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> m_values;
    QStringList m_labels;
};
