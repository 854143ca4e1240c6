// Running a report request: template and rows to pages, pages to the destination.
#pragma once

#include "ReportError.h"
#include "ReportLayout.h"
#include "ReportRequest.h"

#include <functional>

class WorkProgress;

namespace Printing {

using Progress = WorkProgress;

class ReportPreview;

// Reads the template and the rows and lays out the pages, without drawing. Throws ReportError.
ReportDocument buildReport(const ReportRequest& request, Progress* progress = nullptr);

// Builds the report and sends it where the request says: the preview window (returned), the
// printer with its copies, or the file named (PDF). Long reports show a progress dialog with a
// Cancel button unless progress is given. Throws ReportError; a cancelled run throws kCancelled
// and leaves no output. Another PC's lock met while reading the data is not a fault of the
// report: it comes out as the db::CollisionError it is, for the collision message.
ReportPreview* runReport(const ReportRequest& request, Progress* progress = nullptr);

// runReport for callers without error handling of their own: a failure shows "(Printing) ",
// the description, the number and the source (caption "Information message"); another PC's lock
// shows the collision message; a cancelled run shows nothing. True when the report was produced.
bool runReportReported(const ReportRequest& request);

// Runs any report work with the same reporting as runReportReported (for a report laid out and
// delivered another way, e.g. written as a text file). True when the work finished.
bool runReported(const std::function<void()>& work);

} // namespace Printing
