/*
 * Parent and child processes coordinate through the child's standard streams. The parent starts
 * its own executable on one test slot, and the child announces each step as a line of text. A kill
 * test waits for "saving"; a simultaneous start collects "ready" from each child before sending
 * "go".
 */
#include "SaverChild.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace SaverChild {

QProcess* start(const char* testName, const char* slot, const char* variable, const QString& folder,
                QObject* parent)
{
    auto* child = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), folder);
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(testName), QString::fromLatin1(slot)});
    return child;
}

QString folder(const char* variable)
{
    return qEnvironmentVariable(variable);
}

// Output is gathered across reads because a word may arrive in pieces. The 20 seconds restart with
// each read, and whatever came along with the word is consumed, so a later wait cannot find it.
bool waitForWord(QProcess* child, const QByteArray& text)
{
    QByteArray said;
    while (!said.contains(text)) {
        if (!child->waitForReadyRead(20000))
            return false;
        said += child->readAllStandardOutput();
    }
    return true;
}

bool killWhileSaving(QProcess* child)
{
    if (!child->waitForStarted() || !waitForWord(child, "saving"))
        return false;
    // The random delay lets the kill land at a different point of the save each round.
    QThread::msleep(QRandomGenerator::global()->bounded(1, 80));
    child->kill();
    return child->waitForFinished(20000);
}

void say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is buffered, so without the flush the parent could wait for a word already
    // said.
    std::fflush(stdout);
}

bool waitForGo()
{
    say("ready");
    char line[16];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

bool goTogether(const QList<QProcess*>& children)
{
    for (QProcess* child : children)
        if (!waitForWord(child, "ready"))
            return false;
    // Written out at once: QProcess would otherwise pass each "go" on only while waiting for
    // that child.
    for (QProcess* child : children)
        if (child->write("go\n") != 3)
            return false;
    for (QProcess* child : children)
        if (!child->waitForBytesWritten())
            return false;
    return true;
}

// Only successful saves count towards count: three saves with two collisions take five tries.
bool race(int count, const std::function<QString()>& save)
{
    int saved = 0;
    int collisions = 0;
    while (saved < count) {
        const QString refused = save();
        if (refused.isEmpty()) {
            ++saved;
            continue;
        }
        if (!refused.startsWith(QLatin1String("Someone else on network"))) {
            std::printf("refused: %s\n", qPrintable(refused));
            std::fflush(stdout);
            return false;
        }
        ++collisions;
        QThread::msleep(QRandomGenerator::global()->bounded(1, 20));
    }
    std::printf("saved %d, collisions %d\n", saved, collisions);
    std::fflush(stdout);
    return true;
}

} // namespace SaverChild
