/*
 * Sets up the day book window and turns its controls into a report run. The constructor builds and
 * wires the controls, destinationChanged keeps the file-name box in step with the chosen
 * destination, and accept packs the choices and a set of callbacks into one report record for
 * ReportWindowKit. The callbacks share one result: the build step fills it and the later ones read
 * it, so they depend on the build having run. The session lives as long as the window, the result
 * only for one press of Ok.
 */
#include "frmDayBookRpt.h"

#include "CompanyFiles.h"
#include "DayBookTemplates.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportWindowKit.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The parent matters: radio buttons under the same parent exclude one another, so the three
// destinations must share one frame.
QRadioButton* dayBookOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

} // namespace

frmDayBookRpt::frmDayBookRpt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDayBookRpt"));
    setWindowTitle(QStringLiteral("Day Book"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The period opens on the first day of the year and ends on the report date.
    const QDate to = mdlDate::ReportToday();
    dtpfrom = FormLayout::makeDateEdit(this, QStringLiteral("dtpfrom"), g().dtYearFrom,
                                       QStringLiteral("dd/MM/yyyy"));
    DTPTo = FormLayout::makeDateEdit(this, QStringLiteral("DTPTo"), to, QStringLiteral("dd/MM/yyyy"));
    auto* grid = new QGridLayout;
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(dtpfrom);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPTo);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(dtpfrom, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(DTPTo, 0, 3);
    ChkPref = new QCheckBox(QStringLiteral("Filter on Prefix"), this);
    ChkPref->setObjectName(QStringLiteral("ChkPref"));
    TxtPref = new QLineEdit(this);
    TxtPref->setObjectName(QStringLiteral("TxtPref"));
    TxtPref->setMaxLength(20);
    // Set by hand to match the unticked box, because toggled fires only on a change.
    TxtPref->setEnabled(false);
    grid->addWidget(ChkPref, 1, 0, 1, 2);
    grid->addWidget(TxtPref, 1, 2, 1, 2);

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    optScreen = dayBookOption(frDest, QStringLiteral("optScreen"), QStringLiteral("Screen"));
    optPrinter = dayBookOption(frDest, QStringLiteral("optPrinter"), QStringLiteral("Printer"));
    optFile = dayBookOption(frDest, QStringLiteral("optFile"), QStringLiteral("File"));
    // Checked before the signals are connected, so no slot runs for it; the direct call to
    // destinationChanged further down makes up for that.
    optScreen->setChecked(true);
    auto* destGrid = new QGridLayout(frDest);
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 0, 1);
    destGrid->addWidget(optFile, 0, 2);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 1, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frDest);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // Unticking also empties the prefix, so accept never passes on text left in a disabled box.
    connect(ChkPref, &QCheckBox::toggled, this, [this](bool on) {
        TxtPref->setEnabled(on);
        if (!on)
            TxtPref->clear();
    });
    // One change of destination toggles two buttons, the one left and the one chosen, so the slot
    // runs twice; it must stay harmless when repeated.
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &frmDayBookRpt::destinationChanged);
    FormLayout::focusOnChoice(optFile, txtFileName);
    connect(cmdOk, &QPushButton::clicked, this, &frmDayBookRpt::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The file-name box starts enabled while Screen is chosen, so this first call empties and
    // disables it.
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    dtpfrom->setFocus();
}

void frmDayBookRpt::destinationChanged()
{
    const bool file = optFile->isChecked();
    // Acts only when the box's state has to change. Going from Screen to Printer finds it already
    // disabled and does nothing; the second call after choosing File finds it enabled and leaves
    // the text alone.
    if (file != txtFileName->isEnabled()) {
        txtFileName->clear();
        txtFileName->setEnabled(file);
    }
}

void frmDayBookRpt::accept()
{
    DayBookBuild::Options o;
    o.from = dtpfrom->date();
    o.to = DTPTo->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.prefixOn = ChkPref->isChecked();
    o.prefix = TxtPref->text();
    // The lambdas below refer to this result, to the options and to the destination by reference,
    // so they may be called only while accept is still running.
    DayBookBuild::Result result;
    ReportWindowKit::Report report;
    report.window = this;
    // Worked out from the controls before any rows are built.
    report.refusal = ReportWindowKit::fileNameRefusal(optFile->isChecked(), txtFileName->text(),
                                                      QStringLiteral("txtFileName"));
    report.title = windowTitle();
    report.work = QStringLiteral("Reading the vouchers...");
    // The rows are held by the session; the template reads them from memory, nothing is written.
    report.build = [&](WorkProgress& progress) {
        result = DayBookBuild::rows(m_session, o, CompanyFiles::current(), &progress);
    };
    report.errorCaption = QStringLiteral("Information message");
    report.failure = QStringLiteral("The day book was not built.");
    // Told after the rows are built, so no box waits inside the build.
    report.found = [&] {
        for (qint64 id : result.withoutLines)
            Msg::show(DayBookBuild::withoutLinesMessage(id), Msg::Icon::Information,
                      QStringLiteral("Information"));
    };
    // Emptiness is judged by the number of vouchers, and holds only once the build has filled the
    // result.
    report.empty = [&] { return result.vouchers == 0; };
    report.emptyText = QStringLiteral("No record found");
    report.emptyCaption = QStringLiteral("Information");
    report.sent = [&] { cmdOk->setEnabled(false); };
    // The template's destination: 0 the screen, 1 the printer, 2 the named file.
    const int destination = optScreen->isChecked() ? 0 : optPrinter->isChecked() ? 1 : 2;
    report.output = [&] { return ReportWindowKit::templateOutput(destination); };
    // The period comes from the options and not from the date boxes, so the template gets the same
    // dates the rows were built for. The file name is trimmed here.
    report.deliverTemplate([&] {
        return Printing::runReportReported(
            DayBookTemplates::dayBook(result, o.from, o.to, destination, txtFileName->text().trimmed()));
    });
    // Has to come last, when the record is complete; the steps set above are only stored until
    // this call.
    ReportWindowKit::accept(report);
}
