// What the register fills share: a day as the year file keeps it, a query's rows read at once, a
// step of the fill's progress.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

class WorkProgress;

namespace ExciseRegisters {

// The day as the stored dates begin ("yyyy-MM-dd").
QString registerDay(const QDate& d);
// The rows a query reads, each as its first `columns` values.
QList<QVariantList> registerRows(QSqlQuery& q, int columns);
// One more of total done, when there is a progress to show it.
void registerStep(WorkProgress* progress, int done, int total);

} // namespace ExciseRegisters
