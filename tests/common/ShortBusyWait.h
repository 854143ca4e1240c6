// A test that holds a file's lock through the whole of a save (another connection in BEGIN
// IMMEDIATE, or a reader that never finishes) sees the collision however long the save waits: it
// need not wait out the program's busy timeout (2 s) to see it. For the scope of the object, the
// files opened wait `ms` for a lock, and so do the program's files already open (each set back to
// the program's wait at the end).
//
// Only for a lock held until the save has given up: a save that must wait out another PC's commit
// (OtherPcSave, which holds its lock 300-500 ms) keeps the program's wait.
#pragma once

#include "db/Connection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

class ShortBusyWait
{
public:
    explicit ShortBusyWait(int ms = 100) : m_before(db::busyTimeoutMs())
    {
        db::setBusyTimeoutMs(ms);
        setOnOpenFiles(ms);
    }
    ~ShortBusyWait()
    {
        db::setBusyTimeoutMs(m_before);
        setOnOpenFiles(m_before);
    }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

private:
    // The program's own connections (named "zt:" and the file's path), those of this thread.
    static void setOnOpenFiles(int ms)
    {
        for (const QString& name : QSqlDatabase::connectionNames()) {
            if (!name.startsWith(QLatin1String("zt:")))
                continue;
            const QSqlDatabase cn = QSqlDatabase::database(name, false);
            if (cn.isOpen())
                QSqlQuery(cn).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
        }
    }

    int m_before;
};
