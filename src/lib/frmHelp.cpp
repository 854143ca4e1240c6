/*
 * Shows a scrollable help text in a window that belongs to its owner; showFor() looks for an open
 * one among the owner's children before it makes another.
 */
#include "frmHelp.h"

#include "FormButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

frmHelp::frmHelp(const QString& caption, const QString& text, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(caption);
    // Closing deletes the window, so the next showFor() finds none and builds it with the text
    // then given.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(this);
    lblHelp = new QLabel(text);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the label, which was made without a parent.
    scroll->setWidget(lblHelp);
    box->addWidget(scroll);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdOk->setDefault(true);
    box->addLayout(FormButtons::row({cmdOk}));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(794, 474);
}

frmHelp* frmHelp::showFor(QWidget* owner, const QString& caption, const QString& text)
{
    // The owner must not be null. A window already open keeps its caption and text; the new ones
    // are ignored.
    auto* help = owner->findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new frmHelp(caption, text, owner);
    help->show();
    help->raise();
    help->activateWindow();
    help->cmdOk->setFocus();
    return help;
}
