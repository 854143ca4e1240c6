// A register's print as text for comparing with its stored file: the template laid out as the
// preview shows it, each page's texts top to bottom and left to right, one to a line.
#pragma once

#include "ReportEngine.h"
#include "ReportLayout.h"

#include <QByteArray>
#include <QStringList>

inline QByteArray registerText(const Printing::ReportRequest& request)
{
    const Printing::ReportDocument doc = Printing::buildReport(request);
    QStringList out;
    for (const Printing::ReportPage& page : doc.pages) {
        out << QStringLiteral("-- page");
        out << page.texts();
    }
    return (out.join(u'\n') + u'\n').toUtf8();
}
