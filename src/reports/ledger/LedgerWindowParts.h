// What the ledger-like report windows (the account ledger, the group-wise and multiple ledgers,
// the cash and bank books) share below their period and account: the "Destination" frame, the
// page and file checks of Ok, the build of the rows under a progress box, the drawn print on the
// default printer and the ledger screen.
#pragma once

#include "LedgerBuild.h"
#include "LedgerText.h"
#include "ReportWindowKit.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QWidget;

namespace LedgerWindowParts {

// An option button named `name`.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);

struct Destination
{
    QGroupBox* frDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QRadioButton* optPreview = nullptr; // only where the window offers the preview
    QLineEdit* txtFileName = nullptr;
};

// "Destination": its options in the order of `order` (S "&Screen", P the printer under
// `printerCaption`, F "&File", V "&Print Preview") and the "File Name" box below them. Nothing is
// chosen yet.
Destination destination(QWidget* parent, const QString& printerCaption, const QString& order);

struct PrintMode
{
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr; // enabled while "Selected Pages" is ticked
    QGridLayout* grid = nullptr;
};

// "Print Mode": "&Window Mode" and "&Text Mode" on the first row (the text mode first when
// `textFirst`), the one of `textChosen` chosen; the row `paper` makes in the frame (if any) below
// them; "Selected Pages" and "From Page No. " under it.
PrintMode printMode(QWidget* parent, bool textFirst, bool textChosen,
                    const std::function<QWidget*(QGroupBox*)>& paper = {});

// Runs `changed` whenever "&Screen", the printer or "&File" is chosen or left.
void watchDestination(const Destination& d, QObject* context, const std::function<void()>& changed);

struct Buttons
{
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr; // closes the window
};

// Lays the window out: the account box, the window's own rows (`extra`, if any), the destination
// and print mode frames side by side, and "&Ok" and "&Close" under them.
Buttons layOut(QWidget* window, QWidget* account, QLayout* extra, QWidget* destination, QWidget* mode);

// False, after "Enter Page No." (under `title`) and with the focus in the page box, when the
// printer is to print selected pages without a first page.
bool checkPageNo(bool printer, const QCheckBox* chSelPg, QLineEdit* txtPgNo,
                 const QString& title = QStringLiteral("Message"));
// False, after "Please enter correct file name." and with the focus in the box, when a file is
// chosen without a name.
bool checkFileName(const Destination& d);

// The output the frames choose: the screen, the preview, a text file, or the printer in the
// window mode (drawn, while `windowMode` is chosen) or the text mode.
ReportWindowKit::Output output(const Destination& d, const QRadioButton* windowMode = nullptr);

// The build of a ledger-like window: the session's run of `o`, its rows read into `rows`.
std::function<void(WorkProgress&)> build(LedgerBuild::Session& session, const LedgerBuild::Options& o,
                                         LedgerBuild::Rows& rows);

// The declared Ok of a ledger-like window over its frames: the refusal of `o`, the page and file
// checks, the build of `o` into `rows` ("Building the ledger...", "The ledger was not built."),
// the frames' output and the ledger screen of `name` (in place of `screen`). The window adds its
// caption, its prints and what else differs. Everything is taken by reference: the report lives
// within the window's Ok.
ReportWindowKit::Report ledgerReport(QWidget* window, LedgerBuild::Session& session,
                                     const LedgerBuild::Options& o, const Destination& d, const PrintMode& m,
                                     QPointer<QWidget>& screen, const QString& name, LedgerBuild::Rows& rows);

// The text print's options of the account `name` over the period of `o`; the window sets the page.
LedgerText::Options textOptions(const QString& name, const LedgerBuild::Options& o);

// Draws on the system's default printer, every sheet of the run; "Invalid Printer Name." when
// there is none or the drawing fails.
void printDrawn(const std::function<bool(QPrinter&)>& draw);

// Opens the ledger screen of the rows in place of the window's previous one.
void showLedgerScreen(QPointer<QWidget>& screen, const LedgerBuild::Rows& rows, const QString& name,
                      const LedgerBuild::Options& o);

} // namespace LedgerWindowParts
