// The product drill-down's chart: the twelve month-end stock quantities as bars over a zero line
// (negative stock below it), labelled with the months' short names.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class PrdMonthChart : public QWidget
{
    Q_OBJECT
public:
    explicit PrdMonthChart(QWidget* parent = nullptr);
    void setValues(const QList<double>& values, const QStringList& labels);
    const QList<double>& values() const { return m_values; }
    QSize sizeHint() const override { return QSize(240, 160); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> m_values;
    QStringList m_labels;
};
