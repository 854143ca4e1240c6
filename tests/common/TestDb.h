// Small fixtures for tests: a fresh folder per test and SQLite files made in it.
#pragma once

#include "db/DataFiles.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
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

    // Files a fixture builds the same way for every case, made once per test process: restore()
    // writes back the files kept under `stage` (true), or writes nothing when none were kept yet
    // (false), and the fixture then makes and fills them, and keep()s them under that name. A case
    // starts from the same bytes the building left. A case that made one of the files already gets
    // false and keeps nothing. No kept file may be open in a transaction, nor have a journal beside it.
    bool restore(const QString& stage, const QStringList& fileNames);
    void keep(const QString& stage, const QStringList& fileNames) const;

private:
    QTemporaryDir m_dir;
    QStringList m_restored;  // written back by restore(): opened as the copies of new files are
    QStringList m_ownStages; // found with a file made before them: built here, not kept
};
