// Printing whatever a list on a report window shows: company heading, the window's heading
// lines (the list's "Tag" property, each line closed by "~"), page numbers, column headings and
// every row, with the list's own column widths and alignments.
//
// Text mode writes "LvwPrint.txt" in the program folder (8-bit, CR LF, printer control
// characters) and sends it to the company's text printer; graphics mode draws the same report on
// the default printer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class QTreeWidget;

namespace mdlVMWLvwPrnt {

// What is printed, read from the list: widths in twips (1/1440 inch; a pixel at 96 dpi is 15),
// alignment 0 left, 1 right, 2 centre.
struct ListColumn
{
    QString text;
    int twips = 0;
    int align = 0;
};

struct ListRow
{
    QStringList cells; // first column, then the sub-items
    bool bold = false;
};

struct ListData
{
    QString tag;
    QList<ListColumn> columns;
    QList<ListRow> rows;
};

ListData readListView(const QTreeWidget& lv);

// The text listing, byte for byte, with the company particulars of g().
QByteArray textListing(const ListData& data, int pageLength);

// Lines per page of the text listing: the default printer's printable height at six lines to the
// inch, or 66 (an 11-inch form) without a printer. A value set here (above 0) takes its place.
int textPageLength();
void setTextPageLength(int lines);

// How the paper of a graphics print is turned: as the printer is set, or as the window chose.
enum class Paper { AsSet, Portrait, Landscape };

// The entry of report windows: mode 0 text, 1 graphics (on paper turned as paper says); with
// noCopy non-zero the text file is written but not sent. A failure shows "(Printing) " with its
// number and description (information icon, caption "Information Message"); the text file stays.
void PrintListView(const QTreeWidget& lv, int mode, int noCopy, Paper paper = Paper::AsSet);
// The same print of a listing built without a list; true when it went out (or, with noCopy, the
// text file was written).
bool PrintListing(const ListData& data, int mode, int noCopy, Paper paper = Paper::AsSet);

// The graphics listing drawn on a printer (for PrintListView and for tests). Throws
// Printing::ReportError when the printer cannot be used.
void drawListing(const ListData& data, QPrinter& printer);

} // namespace mdlVMWLvwPrnt
