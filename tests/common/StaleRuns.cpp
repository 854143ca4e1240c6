/*
 * Plays several PCs on one data folder by starting this same test program again as child
 * processes, and checks afterwards which documents must remain. The parent passes folder, process
 * number and action through the environment, and the child reads them back with the accessors. A
 * child in mix() reports each completed add and delete as a line on its standard output. run()
 * collects those lines from all the children and works out the surviving prefixes, which a test
 * can compare with storedPrefixes(). The line formats and the variable names are therefore a
 * contract between the two sides and must change together.
 */
#include "StaleRuns.h"

#include "db/DbError.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace StaleRuns {

namespace {

constexpr char kStaleRunsFolder[] = "ZENTAVO_STALE_RUNS_DIR";
constexpr char kStaleRunsPc[] = "ZENTAVO_STALE_RUNS_PC";
constexpr char kStaleRunsAction[] = "ZENTAVO_STALE_RUNS_ACTION";

// Returns at once with the child still starting. The caller owns it and has to wait for it, kill
// it and delete it, as runOnce() and run() do.
QProcess* staleRunsStart(const char* testName, const char* slot, const QString& folder, int pc,
                         const QString& action)
{
    auto* child = new QProcess;
    // Starts from the parent's own environment, so the child keeps the settings it needs to load
    // and run; only the three variables are added.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kStaleRunsFolder), folder);
    env.insert(QString::fromLatin1(kStaleRunsPc), QString::number(pc));
    env.insert(QString::fromLatin1(kStaleRunsAction), action);
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(testName), QString::fromLatin1(slot)});
    return child;
}

// An empty text, meaning done, counts as expected too. A collision is matched by its beginning, so
// details may follow the message, while the deleted message has to match whole.
bool staleRunsExpected(const QString& refused)
{
    return refused.isEmpty() || refused.startsWith(QLatin1String(db::kCollisionMessage)) ||
           refused == QLatin1String(StaleEdit::kDeletedByOther);
}

bool staleRunsFail(const char* what, const QString& refused)
{
    std::printf("refused %s: %s\n", what, qPrintable(refused));
    std::fflush(stdout);
    return false;
}

} // namespace

QString folder()
{
    return qEnvironmentVariable(kStaleRunsFolder);
}

int pcNumber()
{
    return qEnvironmentVariableIntValue(kStaleRunsPc);
}

QString action()
{
    return qEnvironmentVariable(kStaleRunsAction);
}

QString runOnce(const char* testName, const char* slot, const QString& folder, const QString& action)
{
    QProcess* child = staleRunsStart(testName, slot, folder, 0, action);
    // Both are needed: a child that is still running after 60 s has no valid exit code yet.
    const bool ended = child->waitForFinished(60000) && child->exitCode() == 0;
    const QString out = QString::fromLatin1(child->readAllStandardOutput());
    // Does nothing to a child that has ended; one that timed out has to be gone before its
    // QProcess is deleted.
    child->kill();
    child->waitForFinished();
    delete child;
    return ended && out.contains(QLatin1String("\ndone\n")) ? QStringLiteral("done") : out;
}

bool mix(const Kind& kind, int steps)
{
    const int pc = pcNumber();
    const StaleEdit::Tables& t = kind.tables;
    // Seeded by the process number, so each process draws its own sequence. The document picked
    // still varies from run to run, since SQLite's random() is not seeded here.
    QRandomGenerator random(quint32(pc) * 7919U);
    int made = 0;
    for (int step = 0; step < steps; ++step) {
        // 0 adds, 1 edits, 2 deletes. An edit or delete that finds no row to pick becomes an add,
        // so a run on an empty file gets going by itself.
        const int choice = int(random.bounded(3));
        QVariant any;
        StaleEdit::Loaded loaded;
        QString prefix;
        try { // what the window reads may meet another PC's commit: the operator tries again
            const QString where = kind.pick.isEmpty() ? QString() : QStringLiteral(" where ") + kind.pick;
            any = db::scalar(kind.year,
                             "select " + t.key + " from " + t.header + where + " order by random() limit 1");
            if (choice != 0 && any.isValid()) {
                loaded = StaleEdit::read(kind.year, t, any.toLongLong());
                prefix = loaded.prefix;
            }
        } catch (const db::DbError& e) {
            if (!db::isCollision(e))
                return staleRunsFail("reading", e.description());
            // The step is used up, so steps counts attempts and not completed changes.
            continue;
        }
        if (choice == 0 || !any.isValid()) {
            // The process number keeps tags apart between processes and the counter within one:
            // the second add of process 3 is "p3-2". The counter moves on even when the save is
            // refused, so a tag is never tried twice.
            const QString tag = QStringLiteral("p%1-%2").arg(pc).arg(++made);
            const QString refused = kind.saveNew(tag);
            if (refused.isEmpty())
                std::printf("new %s\n", qPrintable(tag));
            else if (!refused.startsWith(QLatin1String(db::kCollisionMessage)))
                return staleRunsFail("a new one", refused);
            continue;
        }
        if (!loaded.isSet())
            continue;                           // deleted meanwhile
        // The upper bound is exclusive, so 1 to 14 ms pass between read and write, time for
        // another process to commit a change to the same document.
        QThread::msleep(random.bounded(1, 15)); // the operator types
        if (choice == 1) {
            // Nothing is printed for an edit, because it keeps the prefix and so leaves the
            // parent's reckoning as it was.
            const QString refused = kind.edit(any.toLongLong(), loaded, step);
            if (!staleRunsExpected(refused))
                return staleRunsFail("an edit", refused);
        } else {
            const QString refused = kind.remove(any.toLongLong(), loaded);
            // Reported only by the process whose delete went through; one that was refused because
            // the document had gone stays silent, or the parent would count it twice.
            if (refused.isEmpty())
                std::printf("deleted %s\n", qPrintable(prefix));
            else if (!staleRunsExpected(refused))
                return staleRunsFail("a delete", refused);
        }
    }
    std::fflush(stdout);
    return true;
}

QString replace(const Kind& kind, qint64 id)
{
    const StaleEdit::Loaded shown = StaleEdit::read(kind.year, kind.tables, id);
    if (!shown.isSet())
        return QStringLiteral("no document has the key");
    // The delete comes first, since the new document can only take a key and number that have been
    // freed. The save is skipped when the delete was refused.
    QString refused = kind.remove(id, shown);
    if (refused.isEmpty())
        refused = kind.saveNew(shown.prefix);
    if (!refused.isEmpty())
        return refused;
    // Read by the old id: had the new document received another key, this would not show the same
    // kind, number and prefix.
    const StaleEdit::Loaded now = StaleEdit::read(kind.year, kind.tables, id);
    if (now.kind != shown.kind || now.number != shown.number || now.prefix != shown.prefix)
        return QStringLiteral("the new document took another key or number");
    return {};
}

Outcome run(const char* testName, const char* slot, const QString& folder, int processes)
{
    QList<QProcess*> children;
    // Numbered from 1; runOnce() uses 0.
    for (int i = 0; i < processes; ++i)
        children << staleRunsStart(testName, slot, folder, i + 1, QStringLiteral("mix"));
    Outcome o;
    QStringList deleted;
    for (QProcess* child : children) {
        const bool ended = child->waitForFinished(120000);
        const QString out = QString::fromLatin1(child->readAllStandardOutput());
        // Only the first failure is kept, with that child's whole output, but the remaining
        // children are still waited for and cleaned up.
        if ((!ended || child->exitCode() != 0) && o.failure.isEmpty())
            o.failure = out + QString::fromLatin1(child->readAllStandardError());
        for (const QString& said : out.split(u'\n', Qt::SkipEmptyParts)) {
            if (said.startsWith(QLatin1String("new ")))
                o.left.insert(said.mid(4));
            else if (said.startsWith(QLatin1String("deleted ")))
                deleted << said.mid(8);
        }
        child->kill();
        child->waitForFinished();
        delete child;
    }
    o.deleted = int(deleted.size());
    // Done after every child's output is in, because a document made by one process may be deleted
    // by another that was read earlier. With "new p1-1" and two "deleted p1-1", the first removal
    // succeeds and the second fails.
    for (const QString& tag : deleted) { // each deleted once, and each one that was made
        if (!o.left.remove(tag) && o.failure.isEmpty())
            o.failure = QStringLiteral("deleted twice or never made: ") + tag;
    }
    return o;
}

QStringList storedPrefixes(const QSqlDatabase& year, const StaleEdit::Tables& tables)
{
    // A list and not a set, so a prefix stored twice shows up twice.
    QStringList tags;
    QSqlQuery q = db::exec(year, "select " + tables.prefix + " from " + tables.header);
    while (q.next())
        tags << q.value(0).toString();
    return tags;
}

} // namespace StaleRuns
