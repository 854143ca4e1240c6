// Run ids of the reports that build rows in work tables of DataWork.mdb.
//
// Several windows, on this PC and on others sharing the data folder, fill the same work tables.
// Each build writes its rows under a run id that no other window or PC can get (a row of WorkRun,
// whose key SQLite never gives twice), in one transaction, and deletes only its own rows: before
// it writes them again, and when its window closes. The printout selects the run's rows.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace ReportRuns {

// The column every work table keeps the run id in.
inline constexpr QLatin1StringView kRunIdColumn = QLatin1StringView("RunId");

// Takes a new run id (its own short transaction on the work file).
qint64 newRunId(const QSqlDatabase& work);

// Deletes the run's rows of a work table; part of the caller's transaction when one is open.
void deleteRows(const QSqlDatabase& work, const QString& table, qint64 runId);

// Rows kept on the run's own connection. A build that writes many rows calls keepRowsLocal before
// it writes: the table becomes a TEMP table of the same name and declaration on the work file's
// connection, which every reader of this process uses (db::open) and which SQLite reads in place
// of the shared table, and which no other process or PC ever sees. It is written without its
// indexes; indexLocalRows, after the bulk write and inside the same transaction, creates them.
// When the last run in it ends, the table is dropped whole instead of deleted row by row. A run
// id is registered once per table; a failed build's transaction takes the table back with it.
void keepRowsLocal(const QSqlDatabase& work, const QString& table, qint64 runId);
// When the local table gets the shared table's indexes: Always, or WhenShared, for rows read only
// whole and in the order they were written (by rowid), which an index on a table of one run does
// not serve: then only once a second run of this process has rows in it (keepRowsLocal creates
// them for the second run before its rows go in).
enum class LocalIndexes { Always, WhenShared };
void indexLocalRows(const QSqlDatabase& work, const QString& table, LocalIndexes when = LocalIndexes::Always);
// Deletes a run's earlier rows before it writes again, inside the caller's transaction: a local
// table that holds only this run is dropped whole (a failed build's rollback brings it back).
void clearRows(const QSqlDatabase& work, const QString& table, qint64 runId);

// The run id a window owns: taken on first use, its rows and id dropped when the window goes.
class Run
{
public:
    explicit Run(QStringList tables) : m_tables(std::move(tables)) {}
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The id, taken from the work file the first time.
    qint64 id(const QSqlDatabase& work);
    // Deletes the run's rows of its tables and its id; a later id() takes a new one.
    void end();

protected:
    // The work file the id was taken from.
    const QSqlDatabase& workFile() const { return m_work; }
    // The id taken, 0 when none is.
    qint64 takenId() const { return m_id; }

private:
    QStringList m_tables;
    QSqlDatabase m_work;
    qint64 m_id = 0;
};

// The run session of a report window, the one every build takes: its run (rows deleted at the
// next build and when the window goes) and the id of its last build that committed. A build calls
// restart() first, which drops the previous rows and leaves runId() 0 while it works, and
// setRunId() once its transaction has committed, so a failed build leaves no id to print from.
class Session : public Run
{
public:
    explicit Session(QStringList tables) : Run(std::move(tables)) {}

    // The last committed build's id; 0 before the first and while a build is under way.
    qint64 runId() const { return m_runId; }
    // Deletes the previous run's rows and takes the id the next build writes under. When the
    // previous build only held its rows and no output asked for them, nothing was written under
    // its id: the next build keeps that id and the work file is not touched.
    qint64 restart(const QSqlDatabase& work);
    void setRunId(qint64 id)
    {
        m_runId = id;
        m_held = nullptr;
    }

    // Rows a build holds in memory for its window, which reads them there; they go to the work
    // table only when an output reads the table (a template, the engine's print, a caller by the
    // run id). hold() records the finished build's id and how to write its rows; tableRunId()
    // writes them once, in a transaction of its own, and gives the id to select them by. A failed
    // write rolls back and throws db::DbError; the rows stay held for another try. A build that
    // holds its rows writes nothing else under its id.
    using RowsWriter = std::function<void(const QSqlDatabase& work, qint64 runId)>;
    void hold(qint64 id, RowsWriter write)
    {
        m_runId = id;
        m_held = std::move(write);
    }
    qint64 tableRunId();
    // tableRunId() for a build that writes its rows at once: a failed write leaves no run to
    // print from (runId() 0, nothing held) and throws on.
    qint64 writeHeldNow();
    bool holdsRows() const { return bool(m_held); }
    // The session itself, for builds written against the plain run.
    Run& run() { return *this; }

private:
    qint64 m_runId = 0;
    RowsWriter m_held;
};

} // namespace ReportRuns
