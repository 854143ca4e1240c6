// The walk the year's document utilities share: the keys a query names, each document worked in a
// transaction of its own on the year file under a progress box, a failure rolling that one back
// and recorded with the document's name, and the walk going on or stopping as its caller says.
#pragma once

#include "db/Query.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>

class WorkProgress;

namespace DocumentWalk {

// The first column of every row the query yields (values bound).
QList<qint64> keys(const QSqlDatabase& cn, const QString& sql, const db::Params& params);

// A document header's name in a report: "A12 (kind 7) of 02-06-2008".
QString name(const QSqlRecord& header);

struct Failure
{
    QString name;
    int number = 0; // the database's error number, 0 for another error
    QString error;
    QString text() const { return name + QStringLiteral(": ") + error; }
};

// One document inside its transaction: sets `name` once it knows it and returns what it came to
// (the caller's own code), counted only once the transaction has committed.
using Step = std::function<int(qint64 key, QString& name)>;

struct Result
{
    QList<int> outcomes; // of the documents committed, in order
    QStringList names;   // theirs
    QList<Failure> failures;
    int count(int outcome) const { return int(outcomes.count(outcome)); }
    // The names of the documents committed with the outcome.
    QStringList namesOf(int outcome) const;
};

Result walk(const QSqlDatabase& cn, const QList<qint64>& keys, bool stopAtFailure, WorkProgress* progress,
            const Step& step);

} // namespace DocumentWalk
