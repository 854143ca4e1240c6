// A report template: page, tables, formulas, selection, sorting, grouping and bands of elements.
//
// Templates are readable text files (".rpt") under templates/; templates/README.md describes the
// format. Positions and sizes are millimetres from the top-left corner of the printable area.
#pragma once

#include "ReportExpr.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

namespace Printing {

struct ReportElement
{
    enum class Kind { Text, HLine, VLine, Box, Image }; // Image: a picture file, its path from the formula
    Kind kind = Kind::Text;
    QRectF rect; // mm, relative to the band's top-left corner
    Qt::Alignment align = Qt::AlignLeft;
    bool bold = false;
    bool italic = false;
    double size = 0;   // points; 0 = the template's font size
    int decimals = -1; // numbers: fixed decimals; -1 = as few as needed
    bool blankWhenZero = false;
    bool underline = false;
    bool wrap = false;   // breaks onto as many lines as the text needs; the band grows to hold them
    bool shrink = false; // one line: a text wider than the field is printed smaller (down to 6 pt)
    QString exprText;
    ExprPtr expr;
    ExprPtr suppress; // true: the element is not printed on this row
    int line = 0;     // line of the template file, for messages
};

struct ReportBand
{
    enum class Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
    Kind kind = Kind::Detail;
    int group = 0;     // 1 = outermost group, for group bands
    double height = 0; // mm
    QList<ReportElement> elements;
    ExprPtr suppress;             // true: the band is not printed on this row
    bool newPage = false;         // group header: each group starts on a page of its own
    bool resetPageNumber = false; // group header: PageNumber and TotalPages count the group's pages
    bool repeat = false;          // group header: printed again at the top of a continuation page
    bool keepTogether = false;    // group header: the group starts on a new page unless it fits
    QStringList subreports;       // printed below the band, with the rows linked to its row
};

// One pair of columns a table is linked on: its own column equals a column of an earlier table.
struct ReportLink
{
    QString own;
    QString otherTable;
    QString otherField;
};

struct ReportTable
{
    QString name;
    QString fileKind; // masters, year, work, settings, system: the file used when the caller names none
    // The table of the data file the rows come from, when the report names it otherwise (a second
    // copy of a table under another name, as an account's name for two different columns); empty:
    // the report's name is the file's.
    QString source;
    bool leftJoin = false;
    QList<ReportLink> links; // every later table has at least one; all pairs must match
};

struct ReportSort
{
    QString exprText;
    ExprPtr expr;
    bool descending = false;
};

class ReportTemplate
{
public:
    // Reads and parses a template file; throws ReportError (kFileMissing, kTemplate). The files
    // are read every time, and a text parsed before is copied, not parsed again: each template
    // returned has expressions of its own, to bind to its own rows.
    static ReportTemplate load(const QString& path);
    static ReportTemplate parse(const QString& text, const QString& fileName);

    QString fileName;
    QString title;
    QSizeF pageSize{210, 297}; // mm, portrait
    bool landscape = false;
    QMarginsF margins{12, 12, 12, 12};
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    QList<ReportTable> tables;
    QList<QPair<QString, QString>> formulas; // name, default expression text
    QString selection;                       // the template's own record selection, may be empty
    QList<ReportSort> sorts;
    QList<ReportSort> groups; // outermost first
    QList<ReportBand> bands;
    // The detail band printed several across (a sheet of labels): detailAcross rows side by side,
    // detailColumn mm apart, filling a line of columns before the next line down.
    int detailAcross = 1;
    double detailColumn = 0;

    // Subreports: a second set of rows linked to the row of the band that prints them, with
    // bands of their own (report-header and report-footer above and below its rows, page-header
    // again at the top of a continuation page, detail and groups as in a report).
    struct Subreport
    {
        QString name;
        std::shared_ptr<const ReportTemplate> tpl;
    };
    QList<Subreport> subreports;
    // A subreport's links to the report that prints it: its column = the printing row's column.
    QList<ReportLink> parentLinks; // own = "Table.Field" of the subreport; other = of the report

    const ReportTemplate* subreport(const QString& name) const;
    const ReportBand* band(ReportBand::Kind kind, int group = 0) const;
    QSizeF paperSize() const; // mm, as printed (landscape turns the page)
    QRectF printable() const; // mm, the area inside the margins
};

} // namespace Printing
