// The one way the program runs a modal dialog of its own, so that a test can answer it.
//
// Every modal dialog goes through Dialogs::exec, which runs the dialog's own loop. A test answers
// a dialog by its objectName instead: the answer gets the dialog as its caller prepared it (not
// shown), fills its controls and presses its buttons as a user would, and exec returns the
// dialog's result without any modal loop:
//
//     Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) {
//         d.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("key15"));
//         d.accept();
//     });
//
// Message boxes go through Msg instead; the file choosers (QFileDialog's static functions) are the
// system's and are not answered.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace Dialogs {

// Runs the dialog modally, or hands it to the answer given for its objectName. Returns the
// dialog's result: QDialog::Accepted, QDialog::Rejected (also when an answer pressed nothing) or
// the code the dialog finished with.
int exec(QDialog& dialog);

// Answers every dialog of that objectName from now on, replacing an earlier answer for it.
using Answer = std::function<void(QDialog& dialog)>;
void answer(const QString& objectName, Answer answer);

// Removes every answer: dialogs run modally again.
void reset();

} // namespace Dialogs
