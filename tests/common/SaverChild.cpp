#include "SaverChild.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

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

void say(const char* text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace SaverChild
