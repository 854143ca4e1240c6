// Pieces every stock report window is made of: its date pickers (kept inside the open year when
// they are left), the output box and the hand-over of a finished run to its template.
#pragma once

#include "Refusal.h"
#include "ReportRequest.h"
#include "ReportWindowKit.h"

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QLayout;
class QPushButton;
class QProgressBar;
class QRadioButton;
class QDateEdit;
class QTreeWidget;
class QGridLayout;
class QLabel;
class QWidget;
namespace Printing {
class ReportOutputBox;
}

namespace StockWindowParts {

// A picker "dd-MMM-yyyy" whose date is kept within the open year when it is left.
QDateEdit* datePicker(QWidget* parent, const QString& name, const QDate& date);

// The year's first day, and today within the open year (else the year's last day).
QDate yearStart();
QDate defaultEnd();

// A period's two pickers, dtpStartDate and dtpEndDate, with their labels "Start Date :" and
// `endCaption` put in `grid` from `row`: side by side on one row (label, picker, label, picker) or
// stacked on two rows. The start picker opens on `start` (the year's first day when not given),
// the end picker on defaultEnd(); the start picker comes first in the tab order.
struct PeriodPickers
{
    QDateEdit* start = nullptr;
    QDateEdit* end = nullptr;
};
enum class PeriodShape { OneRow, TwoRows };
PeriodPickers periodPickers(QWidget* parent, QGridLayout* grid, int row, PeriodShape shape,
                            const QString& endCaption = QStringLiteral("End Date :"), QDate start = QDate());

// A radio option named `name`, and the hidden progress bar a run shows while it works.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
QProgressBar* progressBar(QWidget* parent, const QString& name);

// The movement windows' closing-stock choices optStk0..: zero, non-zero and all products, with
// "Filter Quantity" fourth when `withFilter`; the window lays them out in its frame.
QList<QRadioButton*> closingStockOptions(QWidget* frame, bool withFilter);

// The frame "Calculate Value By", FrVal, with its five choices OptVal0..OptVal4 one below the other,
// in the order of StockMovement::RateBasis.
struct ValueBasis
{
    QGroupBox* box = nullptr;
    QList<QRadioButton*> options;
};
ValueBasis valueBasisBox(QWidget* parent);

// The comparison and whole quantity of "Filter Quantity", CboComp ("Equal To", "Less Than",
// "Greater Than", carrying StockPosition::Compare) and TxtQty ("0"), beside the option in row 3 of
// the stock frame's grid. follow() enables both while the filter is chosen, else puts the
// quantity back to "0".
struct QuantityFilter
{
    QComboBox* compare = nullptr;
    QLineEdit* quantity = nullptr;
    void follow(bool filter) const;
};
QuantityFilter quantityFilter(QWidget* frame, QGridLayout* grid);

// The window of a report over a product tree: its options column on the left, the tree beside
// it taking the spare width and height, then the progress bar and the Ok / close row.
void treeWindowLayout(QWidget* window, QLayout* options, QWidget* tree, QProgressBar* bar, QPushButton* ok,
                      QPushButton* close);

// A tree or list of ticks in the keyboard's walk: Enter moves on from it as from any box, Space
// ticks or clears the row under the cursor, the arrows move (and open and close a tree's nodes).
// While it has the focus the row under the cursor shows selected (the first row when none was
// chosen yet), so the operator sees where Space lands; leaving it clears the selection.
void tickListKeys(QTreeWidget* view);

// Both pickers' dates kept within the open year (a message for each one moved).
void clampToYear(QDateEdit* start, QDateEdit* end);

// The product source (supplier) box: filled with the suppliers of products, empty, and checked
// when it is left or a supplier is picked: the chosen supplier's id in its "Tag" property, "Product
// Source not found." for a name that is none.
void watchSourceBox(QComboBox* box);

// The editable product source box, cmbSource, and its label "Product Source " (its buddy), for
// the window to place; watchSourceBox fills and checks it once the window is built.
struct SourceBox
{
    QLabel* label = nullptr;
    QComboBox* box = nullptr;
};
SourceBox sourceBox(QWidget* parent);
void fillSources(QComboBox* box);

// "Destination": Screen (the preview window), Printer, File with its name box captioned
// `fileLabel`; the three choices carry access keys ("&Screen") only where the window gives them.
enum class OutputKeys { None, Mnemonics };
Printing::ReportOutputBox* outputBox(QWidget* parent, OutputKeys keys = OutputKeys::None,
                                     const QString& fileLabel = QStringLiteral("File Name"));

// The destination code of the box and the checked file path; false (after a message, or when
// the user would not replace the file) when the run must not go on. A window that writes a fixed
// file (`fixedFile`) still refuses an empty name box, but leaves the path empty: the name is not
// used (StockReportFile::send writes the fixed file).
bool destination(const Printing::ReportOutputBox* box, int& code, QString& filePath, bool fixedFile = false);

// Where a stock report goes, as its output box chose it at Ok: the list on the screen, or the
// template's destination code (0 the preview, 1 the printer, 2 a file) and the file's path.
struct Choice
{
    bool screen = false;
    int destination = 0;
    QString filePath;
    bool fixedFile = false; // set by the window before the run: its "File" writes a fixed file
};

// A stock window's declared report: the window's refusal of its options, then the box's check
// (destination(), or screenOrDestination() for a box with a "Screen" choice) filling `choice`, and
// the output it names. The window adds its build and its deliveries.
ReportWindowKit::Report report(QWidget* window, const Documents::Refusal& refused,
                               const Printing::ReportOutputBox* box, Choice& choice, bool withScreen);

// For a box with a "Screen" choice: `screen` when the run is shown as a list, else as destination()
// with the printer choice read as its preview window (code 0). False when the run must not go on.
bool screenOrDestination(const Printing::ReportOutputBox* box, bool& screen, int& code, QString& filePath,
                         bool fixedFile = false);

} // namespace StockWindowParts
