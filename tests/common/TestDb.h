// Small fixtures for tests: a fresh folder per test and SQLite files made in it.
#pragma once

#include "db/DataFiles.h"

#include <QHash>
#include <QList>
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

    // Files a fixture builds the same way for every case, made once per test process. One file of
    // such a stage: its name, its kind, and the connection the fixture holds it by.
    struct StageFile
    {
        QString fileName;
        db::FileKind kind;
        QSqlDatabase* cn;
    };
    // Writes back the files kept under `stage` and opens them (true: the fixture fills nothing), or,
    // when none were kept yet, makes them as make() does (false): the fixture then fills them and
    // keep()s the stage. A case starts from the same bytes the building left. A case that made one
    // of the files already gets false and keeps nothing.
    bool restoreOrMake(const QString& stage, const QList<StageFile>& files);
    // Keeps the files of a stage made by restoreOrMake(). No kept file may be open in a transaction,
    // nor have a journal beside it.
    void keep(const QString& stage) const;

private:
    bool restore(const QString& stage, const QStringList& fileNames);

    QTemporaryDir m_dir;
    QStringList m_restored;  // written back by restore(): opened as the copies of new files are
    QStringList m_ownStages; // found with a file made before them: built here, not kept
    QHash<QString, QStringList> m_stageFiles; // stage -> its files' names, as restoreOrMake() made them
};
