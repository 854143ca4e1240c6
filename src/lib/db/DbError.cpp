#include "DbError.h"

#include <QSqlError>

namespace db {

DbError::DbError(const QString& description, int number, const QString& statement, const QString& source)
    : std::runtime_error(description.toStdString()), m_description(description), m_number(number),
      m_statement(statement), m_source(source)
{
}

DbError DbError::from(const QSqlError& error, const QString& statement)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return DbError(text, error.nativeErrorCode().toInt(), statement);
}

bool isBusyCode(int number)
{
    const int primary = number & 0xff; // extended codes keep the primary code in the low byte
    return primary == 5 || primary == 6;
}

bool isCollision(const DbError& error)
{
    return dynamic_cast<const CollisionError*>(&error) != nullptr || isBusyCode(error.number());
}

} // namespace db
