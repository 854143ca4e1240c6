#include "frmMsg.h"

#include <QLabel>
#include <QVBoxLayout>

frmMsg::frmMsg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Please wait..."));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Please wait, now taking back up of data..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
}

void frmMsg::setText(const QString& text)
{
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(text);
}
