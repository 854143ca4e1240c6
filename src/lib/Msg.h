// The one way the program shows a message box or asks a question.
//
// Every box of the program goes through Msg::show, so that a test can answer the questions and
// read what was shown (Msg::setHandler). No other code calls QMessageBox.
#pragma once

#include <QString>
#include <functional>

namespace Msg {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo }; // YesNoDefaultNo: Enter answers No
enum class Answer { Ok, Cancel, Yes, No };

struct Shown
{
    Icon icon = Icon::None;
    QString title;
    QString text;
    Buttons buttons = Buttons::Ok;
};

// Shows a box and returns the button pressed. Without buttons to choose from, the answer is Ok;
// such a box closes on a key that is not its own (Enter, Space, Escape) and passes that key, and
// the keys typed behind it, on to the window under it.
Answer show(const QString& text, Icon icon, const QString& title, Buttons buttons = Buttons::Ok);

// The common forms used across the program.
void info(const QString& text, const QString& title = QStringLiteral("Information message"));
void validation(const QString& text, const QString& title = QStringLiteral("Validation Message"));
void critical(const QString& text, const QString& title);
bool askYesNo(const QString& text, const QString& title);

// Keeps which window had the keyboard last, so that the keys an information box passes on reach
// the window under it while the window system has not yet handed it the keyboard back. Once for
// the program (the type-ahead guard calls it).
void trackWindows();

// Replaces the real box, for tests and for running without a screen. An empty handler restores it.
using Handler = std::function<Answer(const Shown&)>;
void setHandler(Handler handler);

} // namespace Msg
