/*
 * Writes a laid-out report as plain or rich text and picks the path it goes to. Both formats get
 * their lines from one routine, which turns the positions of a page's texts in millimetres into
 * character columns and lines, so they agree on layout and differ in escaping, line ends and page
 * breaks. The file name's suffix picks the format, and a failed write surfaces as a ReportError.
 */
#include "StockReportFile.h"

#include "AppPaths.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportError.h"
#include "TextPage.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace StockReportFile {

namespace {

// A text that starts 30 mm from the left begins at column 15.
constexpr double kStockFileMmPerColumn = 2.0;
constexpr double kStockFileMmPerLine = 4.23; // six lines to the inch
constexpr double kStockFileSameLineMm = 1.0; // texts whose tops lie this close share a line

// One page as its lines of text (see plainText()).
QStringList stockFilePageLines(const Printing::ReportPage& page)
{
    // Rows below hold pointers into this list, so it must not change once it is sorted.
    QList<Printing::DrawItem> texts;
    for (const Printing::DrawItem& i : page)
        if (i.kind == Printing::DrawItem::Kind::Text && !i.text.trimmed().isEmpty())
            texts << i;
    // A stable sort keeps texts with equal tops in the order the page drew them.
    std::stable_sort(
        texts.begin(), texts.end(),
        [](const Printing::DrawItem& a, const Printing::DrawItem& b) { return a.rect.top() < b.rect.top(); });
    QStringList lines;
    int at = 0;
    double previousTop = 0;
    bool first = true;
    while (at < texts.size()) {
        const double top = texts[at].rect.top();
        QList<const Printing::DrawItem*> row;
        // Each top is measured against the first text of the row, not its neighbour: of tops 10,
        // 10.8 and 11.5 mm the first two share a line and the third starts a new one. The first
        // text always fits its own row, so the loop moves on.
        while (at < texts.size() && texts[at].rect.top() - top <= kStockFileSameLineMm)
            row << &texts[at++];
        std::stable_sort(row.begin(), row.end(),
                         [](const Printing::DrawItem* a, const Printing::DrawItem* b) {
                             return a->rect.left() < b->rect.left();
                         });
        if (!first) {
            // Tops of 20 and 32.69 mm lie three lines apart and give two blank lines. Rows closer
            // than one and a half lines give none, and space above the first row of a page is not
            // reproduced.
            const int gap = int(std::lround((top - previousTop) / kStockFileMmPerLine)) - 1;
            for (int n = 0; n < gap; ++n)
                lines << QString();
        }
        first = false;
        previousTop = top;
        QString line;
        for (const Printing::DrawItem* item : row) {
            // Texts are laid out on one line each; a line break or tab inside a text becomes a
            // blank, other spacing stays as the report set it.
            QString text = item->text;
            for (QChar& c : text)
                if (c == u'\n' || c == u'\r' || c == u'\t')
                    c = u' ';
            // The length is needed to place a text by its right edge or centre. With 8 characters,
            // a right edge at 100 mm gives column 50 - 8 = 42, and a centre at 100 mm gives 50 - 4
            // = 46.
            const auto len = int(text.size());
            int start = int(std::lround(item->rect.left() / kStockFileMmPerColumn));
            if (item->align & Qt::AlignRight)
                start = int(std::lround(item->rect.right() / kStockFileMmPerColumn)) - len;
            else if (item->align & Qt::AlignHCenter)
                start = int(std::lround(item->rect.center().x() / kStockFileMmPerColumn - len / 2.0));
            // A text that would run into the one before it moves right, leaving one blank between
            // them, so nothing is overwritten. On an empty line the limit of 0 also catches a
            // negative start.
            const int earliest = line.isEmpty() ? 0 : int(line.size()) + 1;
            start = std::max(start, earliest);
            line += QString(start - int(line.size()), u' ') + text;
        }
        lines << line;
    }
    return lines;
}

QString stockFileRtfEscaped(const QString& line)
{
    QString out;
    for (const QChar c : line) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c.unicode() < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    return out;
}

} // namespace

QString pathFor(const QString& typedName)
{
    QString name = QFileInfo(typedName.trimmed()).fileName();
    // Any suffix counts: "Sales" becomes "Sales.pdf", while "Sales.v2" stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return TextPage::printFolderFile(name);
}

bool mayWrite(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return Msg::show(QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(path),
                     Msg::Icon::Question, QStringLiteral("Confirm"), Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

QString fixedPath(const QString& name)
{
    return AppPaths::join(AppPaths::programFolder(), name);
}

QByteArray plainText(const Printing::ReportDocument& doc)
{
    QString out;
    for (int p = 0; p < doc.pages.size(); ++p) {
        if (p > 0)
            out += u'\f';
        for (const QString& line : stockFilePageLines(doc.pages[p]))
            out += line + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray richText(const Printing::ReportDocument& doc)
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n");
    if (doc.landscape)
        out += QStringLiteral("\\landscape\r\n");
    // RTF gives font sizes in half-points, so this is 8 pt.
    out += QStringLiteral("\\f0\\fs16\r\n");
    for (int p = 0; p < doc.pages.size(); ++p) {
        if (p > 0)
            out += QStringLiteral("\\page\r\n");
        for (const QString& line : stockFilePageLines(doc.pages[p]))
            out += stockFileRtfEscaped(line) + QStringLiteral("\\par\r\n");
    }
    out += QStringLiteral("}\r\n");
    // Latin-1 loses nothing here, because the escaping has left just ASCII characters.
    return out.toLatin1();
}

void writeDocument(const Printing::ReportDocument& doc, const QString& path)
{
    const bool rich = QFileInfo(path).suffix().compare(QStringLiteral("doc"), Qt::CaseInsensitive) == 0;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed open or
    // write leaves an earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rich ? richText(doc) : plainText(doc)) < 0 ||
        !file.commit())
        throw Printing::ReportError(QStringLiteral("Cannot write the file ") + path,
                                    Printing::ReportError::kDestination);
}

bool send(const Printing::ReportRequest& request, const QString& fixedName)
{
    if (request.destination() != Printing::Destination::File || fixedName.isEmpty())
        return Printing::runReportReported(request);
    // The layout is built inside the callback too, so a failure there is reported the same way as
    // a failed write.
    return Printing::runReported(
        [&] { writeDocument(Printing::buildReport(request), fixedPath(fixedName)); });
}

} // namespace StockReportFile
