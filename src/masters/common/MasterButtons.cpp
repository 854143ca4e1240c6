#include "MasterButtons.h"

#include "Msg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

QHBoxLayout* MasterButtons::buildButtons(QWidget* window)
{
    cmdNew = button(window, "cmdNew", QStringLiteral("&New"));
    cmdEdit = button(window, "cmdEdit", QStringLiteral("&Edit"));
    cmdDel = button(window, "cmdDel", QStringLiteral("&Delete"));
    cmdSearch = button(window, "cmdSearch", QStringLiteral("Sea&rch"));
    cmdSave = button(window, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = button(window, "cmdCancel", QStringLiteral("&Cancel"));
    cmdClose = button(window, "cmdClose", QStringLiteral("C&lose"));
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDel, cmdSearch, cmdSave, cmdCancel, cmdClose})
        row->addWidget(b);
    return row;
}

void MasterButtons::enableButtons(MasterState s) const
{
    cmdNew->setEnabled(s == MasterState::Idle);
    cmdEdit->setEnabled(s == MasterState::Shown);
    cmdDel->setEnabled(s == MasterState::Shown);
    cmdSearch->setEnabled(s == MasterState::Idle || s == MasterState::Shown);
    cmdSave->setEnabled(isOpenState(s));
    cmdCancel->setEnabled(s != MasterState::Idle);
    cmdClose->setEnabled(true);
}

namespace MasterRecord {

qint64 shownId(const QLabel* lblId)
{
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

} // namespace MasterRecord
