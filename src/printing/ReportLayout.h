// A report laid out in pages: what is drawn where, in millimetres, before any device is involved.
// Tests read the pages' texts; the renderer draws them on the preview, the printer or a PDF file.
#pragma once

#include "ReportData.h"
#include "ReportTemplate.h"

#include <QList>
#include <QRectF>
#include <QString>

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

// A year's register is millions of items: the small members are kept together after the large.
struct DrawItem
{
    enum class Kind : unsigned char { Text, Line, Box, Image }; // Image: text holds the picture file's path
    QRectF rect;                                                // mm from the paper's top-left corner
    QString text;
    double size = 9; // points
    Qt::Alignment align = Qt::AlignLeft;
    Kind kind = Kind::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ReportPage
{
    QList<DrawItem> items;
    QStringList texts() const; // the texts of the page, top to bottom, left to right
};

struct ReportDocument
{
    QString title;
    QSizeF paper{210, 297}; // mm as printed
    bool landscape = false;
    QString fontFamily;
    QList<ReportPage> pages;
    int rowCount = 0; // detail rows printed
};

// Where a text is printed, searching from page `from` onwards and then from the first page
// (letter case ignored): the page (0-based) and the text items on it that hold it; page -1 when
// nowhere.
struct ReportMatch
{
    int page = -1;
    QList<int> items;
};
ReportMatch findInReport(const ReportDocument& doc, const QString& text, int from);

// Lays the rows out band by band; throws ReportError (a band taller than the page, a formula
// that fails on a row, a cancelled run).
ReportDocument layoutReport(const ReportTemplate& tpl, ReportData& data, Progress* progress);

} // namespace Printing
