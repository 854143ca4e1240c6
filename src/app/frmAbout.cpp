/*
 * Builds the static product window: one rich-text label above a button row, with no state and no
 * other logic.
 */
#include "frmAbout.h"

#include "FormButtons.h"
#include "ShellForms.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    // The text is HTML, which QLabel recognises by its tags, so characters such as < or & added
    // here must be written as entities.
    auto* product = new QLabel(QStringLiteral("<h2>Zentavo Core 1.2</h2>"
                                              "<p>Book-keeping, inventory and taxes for small trading and "
                                              "manufacturing businesses: VAT, CST and central excise.</p>"
                                              "<p>Velmora</p>"),
                               this);
    product->setObjectName(QStringLiteral("lblProduct"));
    // Without wrapping, the long paragraph would force the window as wide as its text.
    product->setWordWrap(true);
    layout->addWidget(product);
    layout->addLayout(FormButtons::row({ShellForms::okButton(this, QStringLiteral("Command1"))}));
    resize(604, 473);
}
