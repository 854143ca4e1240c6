// What the register windows (RegisterWindow, RegisterRunWindow) share: the window's name and
// caption, the "From Date" / "To Date" row, the destination frame with its file-name box, "&Ok"
// and "&Close" with Esc on Close, and the form keys.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QDateEdit;
class QGridLayout;
class QPushButton;
class QWidget;

namespace Printing {
class ReportOutputBox;
}

namespace RegisterWindowParts {

// Names and captions the window; closing it deletes it.
void setUp(QWidget* window, const QString& name, const QString& caption);

// Today when it lies in the open year, else the year's last day; today when no year is open.
QDate todayInYear();

struct Dates
{
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QGridLayout* row = nullptr; // "From Date", the first date, "To Date", the second
};

// The period row, its date boxes named `fromName` and `toName`.
Dates dates(QWidget* window, const QString& fromName, const QString& toName, const QDate& from,
            const QDate& to);

// The destination frame under `title`, named frDest, its file-name box ("File Name") enabled only
// while "File" is chosen. Choosing or leaving "File" empties the name; choosing it puts the cursor
// there.
Printing::ReportOutputBox* destination(QWidget* window, const QString& title, bool mnemonics);

struct Buttons
{
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};

// "&Ok" and "&Close", not yet laid out.
Buttons buttons(QWidget* window);

// Ok runs `accept`, Close closes the window and Esc presses Close; the form keys are installed and
// the cursor put in `first`.
void finish(QWidget* window, const Buttons& b, const std::function<void()>& accept, QWidget* first);

} // namespace RegisterWindowParts
