#include "Statement.h"

#include <QSqlError>

namespace db {

Statement::Statement(const QSqlDatabase& cn, const QString& sql) : m_q(cn), m_sql(sql)
{
    m_q.setForwardOnly(true);
    if (!m_q.prepare(sql))
        raise(m_q.lastError(), sql);
}

QSqlQuery& Statement::run(const Params& params)
{
    m_q.finish();
    for (int i = 0; i < params.size(); ++i)
        m_q.bindValue(i, params[i]);
    if (!m_q.exec())
        raise(m_q.lastError(), m_sql);
    return m_q;
}

QVariant Statement::scalar(const Params& params)
{
    QSqlQuery& q = run(params);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

} // namespace db
