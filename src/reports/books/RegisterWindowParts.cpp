/*
 * Builds the widgets and signal wiring shared by the register windows, as free functions that keep
 * no state between calls. A window passes through setUp, takes its date row, destination frame and
 * buttons, places them in its own layout, and calls finish last, because finish needs the buttons
 * and the widget that gets the cursor.
 */
#include "RegisterWindowParts.h"

#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "ReportOutputBox.h"
#include "mdlDate.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace RegisterWindowParts {

void setUp(QWidget* window, const QString& name, const QString& caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // The window must be created with new, and a pointer kept to it dangles once it has closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
}

QDate todayInYear()
{
    return mdlDate::ReportToday();
}

Dates dates(QWidget* window, const QString& fromName, const QString& toName, const QDate& from,
            const QDate& to)
{
    Dates d;
    d.dtpFrom = FormLayout::makeDateEdit(window, fromName, from, QStringLiteral("dd/MM/yyyy"));
    d.dtpTo = FormLayout::makeDateEdit(window, toName, to, QStringLiteral("dd/MM/yyyy"));
    // The grid has no parent here, so the caller must add it to a layout; the labels and date
    // boxes already belong to the window.
    d.row = new QGridLayout;
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), window);
    fromLabel->setBuddy(d.dtpFrom);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), window);
    toLabel->setBuddy(d.dtpTo);
    d.row->addWidget(fromLabel, 0, 0);
    d.row->addWidget(d.dtpFrom, 0, 1);
    d.row->addWidget(toLabel, 0, 2);
    d.row->addWidget(d.dtpTo, 0, 3);
    return d;
}

Printing::ReportOutputBox* destination(QWidget* window, const QString& title, bool mnemonics)
{
    Printing::OutputBoxOptions out;
    out.title = title;
    out.mnemonics = mnemonics;
    out.fileLabel = QStringLiteral("File Name");
    out.fileOnlyWhenChosen = true;
    auto* frDest = new Printing::ReportOutputBox(window, out);
    frDest->setObjectName(QStringLiteral("frDest"));
    QObject::connect(frDest->optFile, &QRadioButton::toggled, frDest->txtFileName, &QLineEdit::clear);
    return frDest;
}

Buttons buttons(QWidget* window)
{
    // The order follows the members of Buttons; swapped, finish would run accept from the Close
    // button.
    return {FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), window),
            FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), window)};
}

void finish(QWidget* window, const Buttons& b, const std::function<void()>& accept, QWidget* first)
{
    // The lambda holds its own copy of accept, so the caller's function object may go out of scope
    // after finish returns.
    QObject::connect(b.cmdOk, &QPushButton::clicked, window, [accept] { accept(); });
    QObject::connect(b.cmdClose, &QPushButton::clicked, window, &QWidget::close);
    // Close is the window's cancel button: Esc presses it.
    FormButtons::escapePresses(window, b.cmdClose);

    LibFun01::InstallFormKeys(window);
    first->setFocus();
}

} // namespace RegisterWindowParts
