// One statement prepared once and run again and again with new values: a look-up or a write made
// for every row of a long run (a merge of thousands of documents), without the text being prepared
// anew each time as db::exec prepares it. Values are bound to the "?" placeholders in order, never
// put into the text; a failure throws DbError (CollisionError when another connection holds the
// file).
//
//     db::Statement entry(year, "SELECT PrdEntId FROM PrdEnt WHERE PrdId = ? AND RgEntNo = ?");
//     for (...)
//         use(entry.scalar({prdId, number}).toLongLong());
#pragma once

#include "Query.h"

namespace db {

class Statement
{
public:
    // Prepares the text; throws DbError when it is bad.
    Statement(const QSqlDatabase& cn, const QString& sql);

    // Runs with the values given; the query stands before its first row. The rows of the
    // previous run are let go.
    QSqlQuery& run(const Params& params = {});

    // The first column of the first row (invalid when there is none); the run is then let go, so
    // that it holds no read open on the file.
    QVariant scalar(const Params& params = {});

private:
    QSqlQuery m_q;
    QString m_sql;
};

} // namespace db
