// A report laid out in pages: what is drawn where, in millimetres, before any device is involved.
// Tests read the pages' texts; the renderer draws them on the preview, the printer or a PDF file.
#pragma once

#include "PageItems.h"
#include "ReportData.h"
#include "ReportTemplate.h"

#include <QList>
#include <QRectF>
#include <QString>

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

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
