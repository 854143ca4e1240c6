// Writing a text print to the file an operator named: a PDF of its pages or the print's bytes.
#include "PrintFile.h"

#include "ReportError.h"
#include "ReportLayout.h"
#include "ReportRender.h"

#include <QSaveFile>

namespace Printing {

namespace {

constexpr char kPrintFileEsc = 0x1b;

// How many bytes after ESC belong to the sequence: the command, and the value of those that
// take one (page length, line spacing, wide print, underline, margins, master select).
int printFileEscLength(char command)
{
    switch (command) {
    case 'C':
    case 'W':
    case '-':
    case 'l':
    case 'Q':
    case 'J':
    case 'A':
    case '3':
    case 'x':
    case 'k':
    case '!':
        return 2;
    default:
        return 1;
    }
}

// A4 with 15 mm margins; the font is as large as 10 points allows, smaller when the widest line
// or the longest page would not fit.
constexpr double kPrintFileWidthMm = 180.0;
constexpr double kPrintFileHeightMm = 267.0;
constexpr double kPrintFileLeftMm = 15.0;
constexpr double kPrintFileTopMm = 15.0;
constexpr double kPrintFileMmPerPoint = 25.4 / 72.0;
constexpr double kPrintFileCharWidthEm = 0.6; // a fixed pitch letter's width, in ems
constexpr double kPrintFileLineEm = 1.15;     // a line's height, in ems

} // namespace

bool isPdfName(const QString& path)
{
    return path.trimmed().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

QList<QStringList> textPrintPages(const QByteArray& text)
{
    QList<QStringList> pages;
    QStringList lines;
    QString line;
    bool pageHasText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == kPrintFileEsc) {
            if (i + 1 < text.size())
                i += printFileEscLength(text.at(i + 1));
            continue;
        }
        if (c == '\n') {
            lines << line;
            line.clear();
            pageHasText = true;
        } else if (c == '\f') {
            if (!line.isEmpty())
                lines << line;
            line.clear();
            pages << lines;
            lines.clear();
            pageHasText = false;
        } else if (c == '\t') {
            line += u' ';
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            line += QChar::fromLatin1(c);
            pageHasText = true;
        }
    }
    if (!line.isEmpty())
        lines << line;
    if (pageHasText || !lines.isEmpty())
        pages << lines;
    // Lines left blank at a page's end print nothing.
    for (QStringList& page : pages) {
        while (!page.isEmpty() && page.last().trimmed().isEmpty())
            page.removeLast();
    }
    return pages;
}

void writePrintFile(const QString& path, const QByteArray& text, const QString& title)
{
    if (!isPdfName(path)) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            throw ReportError(
                QStringLiteral("The file %1 cannot be written: %2.").arg(path, file.errorString()),
                ReportError::kDestination);
        return;
    }
    const QList<QStringList> pages = textPrintPages(text);
    qsizetype columns = 1;
    qsizetype rows = 1;
    for (const QStringList& page : pages) {
        rows = std::max(rows, page.size());
        for (const QString& l : page)
            columns = std::max(columns, l.size());
    }
    const double byWidth =
        kPrintFileWidthMm / (static_cast<double>(columns) * kPrintFileCharWidthEm) / kPrintFileMmPerPoint;
    const double byHeight =
        kPrintFileHeightMm / (static_cast<double>(rows) * kPrintFileLineEm) / kPrintFileMmPerPoint;
    const double size = std::min({10.0, byWidth, byHeight});
    const double lineMm = size * kPrintFileLineEm * kPrintFileMmPerPoint;

    ReportDocument doc;
    doc.title = title;
    doc.fontFamily = QStringLiteral("DejaVu Sans Mono");
    const auto looks = std::make_shared<ItemLooks>();
    for (const QStringList& lines : pages) {
        ReportPage page(looks);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).trimmed().isEmpty())
                continue;
            DrawItem item;
            item.rect = QRectF(kPrintFileLeftMm, kPrintFileTopMm + static_cast<double>(i) * lineMm,
                               kPrintFileWidthMm, lineMm);
            item.text = lines.at(i);
            item.size = size;
            page.add(item);
        }
        doc.pages << page;
    }
    if (doc.pages.isEmpty())
        doc.pages << ReportPage();
    writePdf(doc, path, nullptr);
}

} // namespace Printing
