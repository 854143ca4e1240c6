// QPainter drawing of report pages.
#include "ReportRender.h"

#include "ReportError.h"
#include "ReportProgress.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace Printing {
namespace {

// Keeps the one factory that setPrinterFactory replaces and makePrinter consults. It starts empty,
// and being a local static it is built on the first call, whoever makes it.
PrinterFactory& factory()
{
    static PrinterFactory f;
    return f;
}

QPageLayout pageLayout(const ReportDocument& doc)
{
    // QPageLayout wants the portrait size and turns it itself for landscape, while doc.paper is
    // the sheet as it lies: a landscape A4 of 297 x 210 mm goes in as 210 x 297 and comes out 297
    // wide again. The margins are zero because paintPage measures from the paper's corner and adds
    // no offset.
    const QSizeF portrait = doc.landscape ? doc.paper.transposed() : doc.paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void paintPage(QPainter& painter, const ReportDocument& doc, int page, double unitsPerMm)
{
    // A page out of range draws nothing, so renderPageImage returns a plain white sheet for it.
    if (page < 0 || page >= doc.pages.size())
        return;
    const auto toDevice = [unitsPerMm](const QRectF& r) {
        return QRectF(r.left() * unitsPerMm, r.top() * unitsPerMm, r.width() * unitsPerMm,
                      r.height() * unitsPerMm);
    };
    QPen pen(Qt::black);
    // Lines are 0.25 mm thick but at least one device unit: at 96 dpi that is 0.94 units, raised
    // to 1; at 600 dpi it is about 5.9.
    pen.setWidthF(qMax(1.0, 0.25 * unitsPerMm));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QFont font(doc.fontFamily);
    for (const DrawItem& item : doc.pages.at(page)) {
        const QRectF r = toDevice(item.rect);
        switch (item.kind) {
        case DrawItem::Kind::Text:
            // Point sizes follow the device's own resolution, not unitsPerMm, so the two must
            // agree or text will not match its rectangle. One font serves the whole page, so every
            // attribute is set again for each text; otherwise bold would carry over to the next.
            font.setPointSizeF(item.size);
            font.setBold(item.bold);
            font.setItalic(item.italic);
            font.setUnderline(item.underline);
            painter.setFont(font);
            painter.drawText(r, static_cast<int>(item.align | Qt::AlignVCenter | Qt::TextSingleLine),
                             item.text);
            break;
        case DrawItem::Kind::Line:
            // Drawn corner to corner, so a horizontal rule is a rectangle without height.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case DrawItem::Kind::Box:
            painter.drawRect(r);
            break;
        case DrawItem::Kind::Image: {
            // Scaled to fit its frame, its proportions kept, centred.
            const QImage image(item.text);
            // An image that cannot be loaded leaves its frame empty, and the rest of the page is
            // still drawn.
            if (image.isNull())
                break;
            // An image of 200 x 100 in a frame of 50 x 50 becomes 50 x 25, placed 12.5 units down.
            const QSizeF fitted = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.left() + (r.width() - fitted.width()) / 2,
                                r.top() + (r.height() - fitted.height()) / 2, fitted.width(),
                                fitted.height());
            painter.drawImage(target, image);
            break;
        }
        }
    }
}

QImage renderPageImage(const ReportDocument& doc, int page, double zoom)
{
    const double dpi = 96.0 * zoom;
    const double unitsPerMm = dpi / 25.4;
    QImage image(qRound(doc.paper.width() * unitsPerMm), qRound(doc.paper.height() * unitsPerMm),
                 QImage::Format_RGB32);
    // Fonts are sized by this resolution. Without it, text would keep its size while the
    // rectangles grew with the zoom; at zoom 2.0 both use 192 dpi.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, doc, page, unitsPerMm);
    return image;
}

void writePdf(const ReportDocument& doc, const QString& path, Progress* progress)
{
    if (path.trimmed().isEmpty())
        throw ReportError(QStringLiteral("No file name is given for the report's output."),
                          ReportError::kDestination);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that leaves an earlier file of the same name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("The file %1 cannot be written: %2.").arg(path, file.errorString()),
                          ReportError::kDestination);
    {
        // The block ends the writer's life before commit(), so nothing is left to write to the
        // file by then.
        QPdfWriter writer(&file);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("Zentavo"));
        writer.setResolution(600);
        writer.setPageLayout(pageLayout(doc));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path),
                              ReportError::kDestination);
        const double unitsPerMm = writer.resolution() / 25.4;
        const int total = static_cast<int>(doc.pages.size());
        for (int i = 0; i < total; ++i) {
            try {
                // The step counts pages finished and the label counts from 1: the first of three
                // pages steps 0 of 3 and reads "page 1 of 3".
                checkedStep(progress, i, total,
                            QStringLiteral("Writing page %1 of %2...").arg(i + 1).arg(total));
            } catch (...) {
                painter.end();
                file.cancelWriting();
                throw;
            }
            // begin() has already opened the first page; a newPage() there would put a blank one
            // in front.
            if (i > 0)
                writer.newPage();
            paintPage(painter, doc, i, unitsPerMm);
        }
        painter.end();
    }
    if (!file.commit())
        throw ReportError(QStringLiteral("The file %1 cannot be written: %2.").arg(path, file.errorString()),
                          ReportError::kDestination);
}

bool noPrinterSetUp(const QPrinter& printer)
{
    // A printer writing a file has no name but the file's; one with neither has nowhere to print (the
    // system gives such a printer where no printer is set up).
    return printer.printerName().trimmed().isEmpty() && printer.outputFileName().trimmed().isEmpty();
}

ReportError printerUnusable(const QPrinter& printer)
{
    // Tested before isValid(), so that a computer without printers gets the message that points to
    // text printing. The last message is left for a valid printer on which painting could not
    // begin.
    if (noPrinterSetUp(printer))
        return ReportError(
            QStringLiteral("No printer is set up on this computer. The company's text printing "
                           "(\"Print in text mode directly to printer.\") prints without one."),
            ReportError::kDestination);
    if (!printer.isValid())
        return ReportError(QStringLiteral("No printer is installed, or the printer named is not available."),
                           ReportError::kDestination);
    return ReportError(QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName()),
                       ReportError::kDestination);
}

void printDocument(const ReportDocument& doc, QPrinter& printer, int copies, Progress* progress)
{
    if (!printer.isValid() || noPrinterSetUp(printer))
        throw printerUnusable(printer);
    // Puts the origin at the paper's corner instead of the printable area's, as the item
    // rectangles expect.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(doc));
    printer.setDocName(doc.title);
    // Printers that take a copy count print the copies themselves; for the others, the pages are
    // drawn again for each copy.
    int passes = 1;
    if (copies > 1) {
        printer.setCopyCount(copies);
        // The count is read back because a printer may not take the number asked for.
        if (!printer.supportsMultipleCopies() || printer.copyCount() != copies)
            passes = copies;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw printerUnusable(printer);
    const double unitsPerMm = printer.resolution() / 25.4;
    // Counts pages over all passes: 4 pages in 3 passes make 12 steps, while the label still names
    // the page within the document.
    const int total = static_cast<int>(doc.pages.size()) * passes;
    int done = 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < doc.pages.size(); ++i, ++done) {
            try {
                checkedStep(progress, done, total,
                            QStringLiteral("Printing page %1 of %2...").arg(i + 1).arg(doc.pages.size()));
            } catch (const ReportError&) {
                // Aborted before end(), which would otherwise complete the job.
                printer.abort();
                painter.end();
                throw;
            }
            // Tests done, not i, so that each further copy also starts on a new sheet.
            if (done > 0)
                printer.newPage();
            paintPage(painter, doc, i, unitsPerMm);
        }
    }
    painter.end();
}

void setPrinterFactory(PrinterFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<QPrinter> makePrinter(const QString& printerName)
{
    if (factory())
        return factory()(printerName);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With a blank name QPrinter keeps the system default it was built with.
    if (!printerName.trimmed().isEmpty())
        printer->setPrinterName(printerName.trimmed());
    return printer;
}

} // namespace Printing
