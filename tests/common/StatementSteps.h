// How much work each statement run on a connection did, counted by SQLite (the virtual machine's
// steps of one run), not timed: a statement that reads rows in proportion to the year shows as
// many steps as the rows it passes over, whatever the machine's speed.
//
//     StatementSteps steps(f.year);
//     save(...);
//     QVERIFY2(steps.most() < 1000, qPrintable(steps.busiest()));
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class StatementSteps
{
public:
    // Counts the runs on that connection from now until the object goes.
    explicit StatementSteps(const QSqlDatabase& cn);
    ~StatementSteps();
    StatementSteps(const StatementSteps&) = delete;
    StatementSteps& operator=(const StatementSteps&) = delete;

    // The most steps one run of any statement took.
    qint64 most() const;
    // "<steps> steps: <statement>" of that run, for a failure message.
    QString busiest() const;
    // The steps of every run together.
    qint64 total() const { return m_total; }
    // The texts of the statements run, each once, and the most steps one run of one took.
    QStringList statements() const { return m_most.keys(); }
    qint64 most(const QString& sql) const { return m_most.value(sql); }

    // Called by SQLite when a run ends.
    void ran(const QString& sql, qint64 steps);

private:
    void* m_handle = nullptr;
    QHash<QString, qint64> m_most; // by statement text
    qint64 m_total = 0;
};
