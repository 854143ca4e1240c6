/*
 * Builds and switches the button row that a one-record window inherits, and puts the few questions
 * and messages such a window needs around its record. buildButtons must run first, because
 * enableButtons uses the pointers it fills. keepUntyped stores a snapshot of the window's boxes
 * and typedIn compares a fresh one with it, so the snapshot has to be taken after the window has
 * filled its boxes and before the user types.
 */
#include "MasterButtons.h"
#include "FormButtons.h"

#include "Msg.h"
#include "TypedBoxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QHBoxLayout* MasterButtons::buildButtons(QWidget* window)
{
    cmdNew = FormButtons::make(QStringLiteral("&New"), QStringLiteral("cmdNew"), window);
    cmdEdit = FormButtons::make(QStringLiteral("&Edit"), QStringLiteral("cmdEdit"), window);
    cmdDel = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("cmdDel"), window);
    cmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("cmdSearch"), window);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), window);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), window);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), window);
    // The row is made without a parent; the caller has to add it to the window's layout, which
    // then owns it.
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDel, cmdSearch, cmdSave, cmdCancel, cmdClose})
        row->addWidget(b);
    return row;
}

void MasterButtons::enableButtons(MasterState s) const
{
    // In Editing, for example, this leaves Save, Cancel and Close enabled and the other four off.
    cmdNew->setEnabled(s == MasterState::Idle);
    cmdEdit->setEnabled(s == MasterState::Shown);
    cmdDel->setEnabled(s == MasterState::Shown);
    cmdSearch->setEnabled(s == MasterState::Idle || s == MasterState::Shown);
    cmdSave->setEnabled(isOpenState(s));
    cmdCancel->setEnabled(s != MasterState::Idle);
    cmdClose->setEnabled(true);
}

void MasterButtons::keepUntyped(const QWidget* window)
{
    m_untyped = TypedBoxes::texts(window);
}

bool MasterButtons::typedIn(const QWidget* window) const
{
    return TypedBoxes::texts(window) != m_untyped;
}

namespace MasterRecord {

qint64 shownId(const QLabel* lblId)
{
    // Text that is not a number also gives 0, so a caller can take 0 as no record shown.
    return lblId->text().trimmed().toLongLong();
}

void tellRecordGone()
{
    Msg::show(QStringLiteral("Some body else might have deleted this record.\nPlease search once again"),
              Msg::Icon::None, QString());
}

bool confirmDelete()
{
    return Msg::show(QStringLiteral("Are you sure you want to delete?"), Msg::Icon::Question,
                     QStringLiteral("Warning"), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

bool mayClose(MasterState s, bool typed)
{
    // The question stands last so that short-circuiting skips it: in Idle or Shown, or with
    // nothing typed, the answer is true without a message.
    return !isOpenState(s) || !typed || TypedBoxes::mayDrop();
}

} // namespace MasterRecord
