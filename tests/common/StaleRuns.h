// Several processes on one data folder adding, editing and deleting documents of one kind at
// random, as PCs sharing it: each process is this test program again on a slot of its own, told
// the folder and its number through the environment. Each document is told apart by its prefix
// (an edit keeps it), so the parent knows which must be left: every one made and not deleted,
// once, and none that was deleted.
#pragma once

#include "StaleEdit.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace StaleRuns {

// What a kind offers a run; each action returns the refusal's text, empty when it was done.
struct Kind
{
    QSqlDatabase year;
    StaleEdit::Tables tables;
    std::function<QString(const QString& prefix)> saveNew;
    std::function<QString(qint64 id, const StaleEdit::Loaded& loaded, int step)> edit;
    std::function<QString(qint64 id, const StaleEdit::Loaded& loaded)> remove;
    // The header rows an edit or delete picks from, as a condition on the header (the first
    // documents of pairs); empty every row.
    QString pick;
};

// The folder, the process's number and the action the parent gave; folder empty when the slot
// runs on its own.
QString folder();
int pcNumber();
QString action();

// Runs testName's slot once as another PC doing action to the folder: "done" when it printed
// "done" and ended well, else what it printed.
QString runOnce(const char* testName, const char* slot, const QString& folder, const QString& action);

// A process of the run: steps random adds, edits and deletes, each as an operator would (what the
// window shows read first, a pause for typing); prints "new <prefix>" and "deleted <prefix>".
// A collision or a document another PC deleted meanwhile is an expected refusal; false, after
// printing it, on any other.
bool mix(const Kind& kind, int steps);

// Another PC deletes the document of the key and makes a new one of its prefix, which takes the
// freed key and, as the last of its series, the freed number: the same kind, prefix and number as
// the one deleted. "" when both were done, else what refused or went otherwise.
QString replace(const Kind& kind, qint64 id);

// Starts processes copies of testName's slot on folder and waits for them: the prefixes that
// must be left, or failure set to what went wrong.
struct Outcome
{
    QSet<QString> left;
    int deleted = 0;
    QString failure;
};
Outcome run(const char* testName, const char* slot, const QString& folder, int processes);

// The prefixes the kind's headers hold, each as often as it is there.
QStringList storedPrefixes(const QSqlDatabase& year, const StaleEdit::Tables& tables);

} // namespace StaleRuns
