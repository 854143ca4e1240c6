// The box where a report window's user chooses screen, printer or a named file.
#include "ReportOutputBox.h"

#include "FormLayout.h"
#include "Msg.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Printing {

// Builds three radio buttons and a file name field from the caller's options, then answers from
// their current state which destination is chosen. No separate copy of the choice is kept:
// destination() reads the buttons and fileName() reads the field on each call. checkFileName()
// combines the two, so a caller runs it before using the name and stops when it returns false.
ReportOutputBox::ReportOutputBox(QWidget* parent, const OutputBoxOptions& options)
    : QGroupBox(options.title, parent)
{
    setObjectName(QStringLiteral("fraOutPut"));
    const auto option = [this, &options](const char* text, const char* name) {
        const QString caption = QString::fromLatin1(text);
        // With mnemonics on, "Screen" becomes "&Screen", so Alt+S selects it. The shared parent
        // makes the buttons exclusive: checking one clears the others.
        auto* b = new QRadioButton(options.mnemonics ? u'&' + caption : caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    optScreen = option("Screen", "optScreen");
    optPrinter = option("Printer", "optPrinter");
    optFile = option("File", "optFile");
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    optScreen->setChecked(true);

    auto* outer = new QVBoxLayout(this);
    auto* choices = new QBoxLayout(options.orientation == Qt::Vertical ? QBoxLayout::TopToBottom
                                                                       : QBoxLayout::LeftToRight);
    outer->addLayout(choices);
    for (const QChar c : options.order) {
        // The order string sets the placement: "SFP" gives screen, file, printer. Any letter other
        // than S or P places the file button.
        QRadioButton* b = c == u'S' ? optScreen : c == u'P' ? optPrinter : optFile;
        if (b == optFile && options.fileLabel.isEmpty()) {
            auto* row = new QHBoxLayout;
            row->addWidget(optFile);
            row->addWidget(txtFileName, 1);
            choices->addLayout(row);
        } else {
            choices->addWidget(b);
        }
    }
    // An option the order leaves out is not offered.
    if (!options.order.contains(u'F')) {
        optFile->hide();
        txtFileName->hide();
    }
    if (!options.order.contains(u'P'))
        optPrinter->hide();
    if (!options.fileLabel.isEmpty()) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(options.fileLabel, this);
        label->setBuddy(txtFileName);
        row->addWidget(label);
        row->addWidget(txtFileName, 1);
        outer->addLayout(row);
    }
    if (options.fileOnlyWhenChosen) {
        // Screen is already checked, so toggled will not fire for the initial state; the field has
        // to be disabled by hand before the signal takes over.
        txtFileName->setEnabled(false);
        connect(optFile, &QRadioButton::toggled, txtFileName, &QLineEdit::setEnabled);
    }
    FormLayout::focusOnChoice(optFile, txtFileName);
}

Destination ReportOutputBox::destination() const
{
    if (optPrinter->isChecked())
        return Destination::Printer;
    if (optFile->isChecked())
        return Destination::File;
    // Also the fallback when no button is checked.
    return Destination::Window;
}

QString ReportOutputBox::fileName() const
{
    return txtFileName->text().trimmed();
}

bool ReportOutputBox::checkFileName() const
{
    // Because fileName() trims, a name of only spaces counts as empty and is refused. Screen and
    // printer pass whatever the field holds.
    if (destination() != Destination::File || !fileName().isEmpty())
        return true;
    Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
              QStringLiteral("Validation message"));
    txtFileName->setFocus();
    return false;
}

} // namespace Printing
