// A second process of the test program that saves into the test's data folder, as another PC
// sharing it: started on one test function of its own (which skips when run without the folder),
// told the folder through an environment variable.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <functional>

namespace SaverChild {

// Starts this test program on testName's function slot with variable naming folder; parent owns it.
QProcess* start(const char* testName, const char* slot, const char* variable, const QString& folder,
                QObject* parent);

// The folder the parent named, empty when the function runs on its own.
QString folder(const char* variable);

// Waits until the child has written text on its standard output; false when it did not within
// 20 seconds.
bool waitForWord(QProcess* child, const QByteArray& text);

// Kills the child (kill -9) a random 1 to 80 ms after it said "saving", then waits for its end:
// false when it never started saving or did not end.
bool killWhileSaving(QProcess* child);

// Writes text and a new line on the standard output at once, for the parent's waitForWord.
void say(const char* text);

// Children that are to start their work at the same moment: each says "ready" and waits
// (waitForGo, false when the parent said nothing), and the parent, once all have said it, tells them all "go"
// at once (goTogether; false when one did not say "ready" within 20 seconds or could not be told).
bool waitForGo();
bool goTogether(const QList<QProcess*>& children);

// Saves count documents, save() making one try (it returns the refusal's text, empty when saved):
// a try that met the other process's lock (the collision message) is made again after a short
// pause, as a user would. Prints "saved <count>, collisions <n>" at the end. False, after printing
// the text, on any other refusal.
bool race(int count, const std::function<QString()>& save);

} // namespace SaverChild
