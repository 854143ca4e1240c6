/*
 * Shows the output choice for a master report and, on Ok, turns it into a request and runs it. The
 * window keeps only which report it prints; MasterReports::request() builds the rest from the
 * destination and file name. A finished request goes to a replaceable runner shared by all these
 * windows, or to the print engine when none is set.
 */
#include "MasterReportWindow.h"

#include "LibFun01Keys.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

MasterReportWindow::Runner& runner()
{
    // Created at the first call and kept until the program ends. It starts empty, which print()
    // reads as "use the print engine".
    static MasterReportWindow::Runner r;
    return r;
}

} // namespace

void MasterReportWindow::setRunner(Runner r)
{
    // Takes effect for windows already open too, because print() looks the runner up at each call.
    // Passing an empty Runner brings the print engine back.
    runner() = std::move(r);
}

MasterReportWindow::MasterReportWindow(const QString& formName, const QString& title,
                                       MasterReports::Report report, QWidget* parent)
    : QDialog(parent), m_report(report)
{
    setObjectName(formName);
    setWindowTitle(title);
    setModal(false);
    auto* out = new Printing::ReportOutputBox(this);
    optScreen = out->optScreen;
    optPrinter = out->optPrinter;
    optFile = out->optFile;
    txtFileName = out->txtFileName;

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(out);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    resize(356, 208);
    LibFun01::InstallFormKeys(this);
}

bool MasterReportWindow::print()
{
    // With neither printer nor file checked the report goes to the window, so no choice at all
    // means the screen.
    const Printing::Destination destination = optPrinter->isChecked() ? Printing::Destination::Printer
                                              : optFile->isChecked()  ? Printing::Destination::File
                                                                      : Printing::Destination::Window;
    // The file name is judged inside request(): an empty result is told to the user as a bad file
    // name, and nothing is run.
    const auto rq = MasterReports::request(m_report, destination, txtFileName->text());
    if (!rq) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return false;
    }
    if (runner())
        return runner()(*rq);
    return Printing::runReportReported(*rq);
}
