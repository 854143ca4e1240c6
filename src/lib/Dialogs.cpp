// Modal dialogs: their own loop unless a test answers them.
#include "Dialogs.h"

#include <QDialog>
#include <QHash>

namespace Dialogs {
namespace {

QHash<QString, Answer>& answers()
{
    static QHash<QString, Answer> a;
    return a;
}

} // namespace

int exec(QDialog& dialog)
{
    const auto it = answers().constFind(dialog.objectName());
    if (it == answers().constEnd())
        return dialog.exec();
    const Answer answer = it.value(); // a copy: the answer may replace itself while it runs
    dialog.setResult(QDialog::Rejected);
    answer(dialog);
    return dialog.result();
}

void answer(const QString& objectName, Answer a)
{
    answers().insert(objectName, std::move(a));
}

void reset()
{
    answers().clear();
}

} // namespace Dialogs
