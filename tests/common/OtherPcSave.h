// Another PC's save, racing the test's own: a thread holds the file's write lock with its
// statements written but not committed, and commits a moment later. A check made before the
// test's save takes the lock cannot see those rows; one made inside the save's transaction does.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <thread>

class OtherPcSave
{
public:
    // begin: "BEGIN EXCLUSIVE" keeps readers out too, as a PC in the middle of its commit does.
    OtherPcSave(const QString& path, const QStringList& statements, int holdMs = 300,
                const QString& begin = QStringLiteral("BEGIN IMMEDIATE"))
    {
        m_thread = std::thread([this, path, statements, holdMs, begin] {
            // One connection name per instance: two other PCs may hold two files at once.
            static std::atomic<int> instances{0};
            const QString name = QStringLiteral("other-pc-save-%1").arg(++instances);
            {
                QSqlDatabase cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                cn.setDatabaseName(path);
                cn.open();
                QSqlQuery q(cn);
                q.exec(begin);
                for (const QString& sql : statements)
                    q.exec(sql);
                m_locked = true;
                QThread::msleep(holdMs);
                q.exec(QStringLiteral("COMMIT"));
                q.finish();
                cn.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        while (!m_locked)
            QThread::msleep(2);
    }
    ~OtherPcSave() { m_thread.join(); }
    OtherPcSave(const OtherPcSave&) = delete;
    OtherPcSave& operator=(const OtherPcSave&) = delete;

private:
    std::thread m_thread;
    std::atomic<bool> m_locked{false};
};
