// Small fixtures for tests: a fresh folder per test and SQLite files made in it.
#pragma once

#include "db/DataFiles.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

class TestDb
{
public:
    TestDb();
    ~TestDb();

    QString path(const QString& fileName) const;

    // A data file of that kind as the schema makes it new (a copy of one made once per process),
    // opened, and closed with the fixture; a file already there is opened as it is.
    QSqlDatabase make(const QString& fileName, db::FileKind kind);

    // An empty SQLite file with the given statements run on it.
    QSqlDatabase plain(const QString& fileName, const QStringList& statements = {});

private:
    QTemporaryDir m_dir;
};
