// Running a report request: template and rows to pages, pages to the destination.
#include "ReportEngine.h"
#include "LibErrorBoxes.h"

#include "Msg.h"
#include "ReportData.h"
#include "ReportPreview.h"
#include "ReportProgress.h"
#include "ReportRender.h"
#include "ReportTemplate.h"

#include <QApplication>
#include <QPrinter>
#include <algorithm>
#include <optional>

namespace Printing {

namespace {

// The caller's top and left margins (twips) in place of the template's; margins that would leave
// less than a line's room on the page are refused rather than laid out.
void applyMargins(ReportTemplate& tpl, const ReportRequest& request)
{
    constexpr double kMmPerTwip = 25.4 / 1440;
    if (request.topMargin() >= 0)
        tpl.margins.setTop(request.topMargin() * kMmPerTwip);
    if (request.leftMargin() >= 0)
        tpl.margins.setLeft(request.leftMargin() * kMmPerTwip);
    const QRectF room = tpl.printable();
    if (room.width() < 20 || room.height() < 20)
        throw ReportError(QStringLiteral("The margins leave no room to print on the page."),
                          ReportError::kDestination);
}

} // namespace

ReportDocument buildReport(const ReportRequest& request, Progress* progress)
{
    const QString path = findTemplate(request.reportFileName());
    if (path.isEmpty())
        throw ReportError(
            QStringLiteral("The report template %1 does not exist.").arg(request.reportFileName()),
            ReportError::kFileMissing);
    ReportTemplate tpl = ReportTemplate::load(path);
    applyMargins(tpl, request);
    ReportData data = loadReportData(tpl, request, progress, ReportColumns::Named);
    ReportDocument doc = layoutReport(tpl, data, progress);
    // A template shared by several documents prints the heading its caller hands (a purchase on
    // the quotation's layout): the preview's title is that heading, not the template's own.
    const QString name = QStringLiteral("RptHdng");
    const QString heading = request.formula(name).toString().trimmed();
    const bool ownHeading = std::any_of(tpl.formulas.cbegin(), tpl.formulas.cend(), [&name](const auto& f) {
        return f.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (ownHeading && !heading.isEmpty())
        doc.title = heading;
    return doc;
}

ReportPreview* runReport(const ReportRequest& request, Progress* progress)
{
    std::unique_ptr<WorkProgressDialog> dialog;
    if (!progress && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        dialog = makeProgressDialog(QStringLiteral("Report"));
        progress = dialog.get();
    }
    auto doc = std::make_shared<ReportDocument>(buildReport(request, progress));
    switch (request.destination()) {
    case Destination::Window:
        return showPreview(std::move(doc), request);
    case Destination::Printer: {
        std::unique_ptr<QPrinter> printer = makePrinter(request.printerName());
        printDocument(*doc, *printer, request.copies(), progress);
        return nullptr;
    }
    case Destination::File:
        writePdf(*doc, request.printFileName(), progress);
        return nullptr;
    }
    return nullptr;
}

bool runReportReported(const ReportRequest& request)
{
    return runReported([&] { runReport(request); });
}

bool runReported(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kCancelled)
            Msg::show(QStringLiteral("(Printing) ") + e.description() + u' ' + QString::number(e.number()) +
                          u' ' + e.source(),
                      Msg::Icon::Information, QStringLiteral("Information message"));
        return false;
    } catch (const db::CollisionError& e) {
        LibErrorBoxes::show(e, db::ErrorBox{});
        return false;
    }
}

} // namespace Printing
