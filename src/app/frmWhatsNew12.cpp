/*
 * Builds a read-only text window around a fixed block of notes, with a row below it holding one OK
 * button. The constructor takes its text from releaseNotes, which is static, so the wording can be
 * had without making a window.
 */
#include "frmWhatsNew12.h"

#include "FormButtons.h"
#include "ShellForms.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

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
    // Set as plain text, so the line breaks in the notes stay as written and nothing is read as
    // markup.
    notes->setPlainText(releaseNotes());
    layout->addWidget(notes);
    layout->addLayout(FormButtons::row({ShellForms::okButton(this, QStringLiteral("cmdOk"))}));
    resize(634, 473);
}
