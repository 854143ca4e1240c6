// A laid-out report as lines of text, to compare two prints of one template item for item: what
// goes to the preview, the printer or the file, less the PDF file's own stamps.
#pragma once

#include "ReportLayout.h"

#include <QStringList>

// "<rows> rows, <pages> pages", then per page "page" and a line per item: kind, place and size in
// mm, alignment, bold/italic/underline, point size and text.
inline QStringList reportLayoutLines(const Printing::ReportDocument& doc)
{
    QStringList out{QStringLiteral("%1 rows, %2 pages").arg(doc.rowCount).arg(doc.pages.size())};
    for (const Printing::ReportPage& page : doc.pages) {
        out << QStringLiteral("page");
        for (const Printing::DrawItem& i : page)
            out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7%8%9 %10 %11")
                       .arg(int(i.kind))
                       .arg(i.rect.x(), 0, 'g', 12)
                       .arg(i.rect.y(), 0, 'g', 12)
                       .arg(i.rect.width(), 0, 'g', 12)
                       .arg(i.rect.height(), 0, 'g', 12)
                       .arg(int(i.align))
                       .arg(int(i.bold))
                       .arg(int(i.italic))
                       .arg(int(i.underline))
                       .arg(i.size, 0, 'g', 12)
                       .arg(i.text);
    }
    return out;
}
