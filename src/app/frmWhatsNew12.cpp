#include "frmWhatsNew12.h"

#include "FormButtons.h"
#include "ShellForms.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QPushButton* okButton(QWidget* form, const char* name)
{
    QPushButton* ok = FormButtons::make(QStringLiteral("&Ok"), QString::fromLatin1(name), form);
    QObject::connect(ok, &QPushButton::clicked, form, [form] { ShellForms::closeForm(form); });
    return ok;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QStringLiteral("<h2>Zentavo Core 1.2</h2>"
                                              "<p>Book-keeping, inventory and taxes for small trading and "
                                              "manufacturing businesses: VAT, CST and central excise.</p>"
                                              "<p>Velmora</p>"),
                               this);
    product->setObjectName(QStringLiteral("lblProduct"));
    product->setWordWrap(true);
    layout->addWidget(product);
    layout->addLayout(FormButtons::row({okButton(this, "Command1")}));
    resize(604, 473);
}

QString frmWhatsNew12::releaseNotes()
{
    return QStringLiteral(
        "In this new version 1.2 (Beta) following are new.\n"
        "1. In menu 'MIS' new option of printing of multiple accounts has been added.\n"
        "Here you can select any account group and it will print out ledger of all accounts under it.\n"
        "For printing on dot matrix printer in draft(text) mode, select text mode. \n"
        "and for printing on lasor printer, inkjet printer, select windows mode.");
}

frmWhatsNew12::frmWhatsNew12(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWhatsNew12"));
    setWindowTitle(QStringLiteral("Whats New in 1.2"));
    auto* layout = new QVBoxLayout(this);
    auto* notes = new QTextEdit(this);
    notes->setObjectName(QStringLiteral("RichTextBox1"));
    notes->setReadOnly(true);
    notes->setPlainText(releaseNotes());
    layout->addWidget(notes);
    layout->addLayout(FormButtons::row({okButton(this, "cmdOk")}));
    resize(634, 473);
}

frmMsg::frmMsg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Please wait..."));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Please wait, now taking back up of data..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
}
