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
    QThread::msleep(QRandomGenerator::global()->bounded(1, 80));
    child->kill();
    return child->waitForFinished(20000);
}

void say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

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
