// Modal dialogs: their own loop unless a test answers them.
#include "Dialogs.h"

#include "ModalReturn.h"
#include "TitleFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace Dialogs {
namespace {

QHash<QString, Answer>& answers()
{
    static QHash<QString, Answer> a;
    return a;
}

// A dialog laid out for its boxes alone can be narrower than its caption ("Add/Edit C…tain
// Entry"): it is widened to show the caption whole, within the screen.
void fitTitle(QDialog& dialog)
{
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    TitleFit::widen(&dialog, screen ? screen->availableGeometry().width() : 0);
}

} // namespace

int exec(QDialog& dialog)
{
    fitTitle(dialog);
    const auto it = answers().constFind(dialog.objectName());
    if (it == answers().constEnd()) {
        const ModalReturn keys;
        return dialog.exec();
    }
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
