#include "LibFun01Report.h"

namespace LibFun01 {

void ShowReportWindowButtons(Printing::ReportRequest& request)
{
    Printing::WindowOptions& w = request.windowOptions();
    w.closeButton = true;
    w.cancelButton = true;
    w.exportButton = true;
    w.groupTree = true;
    w.navigationControls = true;
    w.printButton = true;
    w.printSetupButton = true;
    w.progressControls = true;
    w.searchButton = true;
    w.zoomControl = true;
    w.refreshButton = true;
    request.setWindowState(2);
}

} // namespace LibFun01
