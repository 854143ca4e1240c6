/*
 * Asks for a group, a date and an output, then builds the balances and sends them to the screen,
 * the printer or a text file. The chosen group's id is kept in the Tag property of the combo box,
 * where accept picks it up. accept describes the whole job in a ReportWindowKit::Report (refusal,
 * build, choice of output and one delivery for each output) and hands it to the kit. The build
 * leaves its run id in m_run and the deliveries read it there, so they depend on the build having
 * run first.
 */
#include "RptCrLimit.h"

#include "BillWiseReport.h"
#include "BillWiseWindowParts.h"
#include "CreditLimit.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "ReportEngine.h"
#include "ReportWindowKit.h"
#include "WorkProgress.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

RptCrLimit::RptCrLimit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptCrLimit"));
    setWindowTitle(QStringLiteral("Credit Limit Report "));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    CmbGroup = new QComboBox(this);
    CmbGroup->setObjectName(QStringLiteral("CmbGroup"));
    // 0 means no group is chosen, which is the value checkGroup refuses.
    CmbGroup->setProperty("Tag", 0);
    auto* groupLabel = new QLabel(QStringLiteral("Select Group"), this);
    groupLabel->setBuddy(CmbGroup);
    grid->addWidget(groupLabel, 0, 0);
    grid->addWidget(CmbGroup, 0, 1);
    DTPAsDt = new QDateEdit(QDate::currentDate(), this);
    DTPAsDt->setObjectName(QStringLiteral("DTPAsDt"));
    DTPAsDt->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPAsDt->setCalendarPopup(true);
    auto* dateLabel = new QLabel(QStringLiteral("As on Date"), this);
    dateLabel->setBuddy(DTPAsDt);
    grid->addWidget(dateLabel, 1, 0);
    grid->addWidget(DTPAsDt, 1, 1);

    auto* frOPut = new QGroupBox(QStringLiteral("OutPut"), this);
    frOPut->setObjectName(QStringLiteral("frOPut"));
    optScreen = BillWiseWindow::option(frOPut, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = BillWiseWindow::option(frOPut, QStringLiteral("optPrinter"), QStringLiteral("&Printer"));
    optFile = BillWiseWindow::option(frOPut, QStringLiteral("optFile"), QStringLiteral("&File"));
    optScreen->setChecked(true);
    auto* outGrid = new QGridLayout(frOPut);
    outGrid->addWidget(optScreen, 0, 0);
    outGrid->addWidget(optPrinter, 0, 1);
    outGrid->addWidget(optFile, 0, 2);
    lblFilename = new QLabel(QStringLiteral("File Name"), frOPut);
    lblFilename->setObjectName(QStringLiteral("lblFilename"));
    TxtFilename = new QLineEdit(frOPut);
    TxtFilename->setObjectName(QStringLiteral("TxtFilename"));
    TxtFilename->setMaxLength(100);
    lblFilename->setBuddy(TxtFilename);
    outGrid->addWidget(lblFilename, 1, 0);
    outGrid->addWidget(TxtFilename, 1, 1, 1, 2);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frOPut);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // A failed read is reported and the window still opens, with no groups to choose from.
    try {
        for (const CreditLimit::Group& grp : CreditLimit::groups(g().cnMaster, g().intCompId))
            CmbGroup->addItem(grp.name, grp.id);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // A combo box selects the first item added to it, so the choice is taken back here. This comes
    // before groupLeft is connected, and Tag keeps its 0.
    CmbGroup->setCurrentIndex(-1);
    JZUtil01::SetDatePickersToWorkDate(this);

    connect(CmbGroup, &QComboBox::currentIndexChanged, this, &RptCrLimit::groupLeft);
    // Switching from one button to another toggles both, so the slot runs twice; it only reads the
    // state of optFile, and the second run changes nothing.
    for (QRadioButton* o : {optScreen, optPrinter, optFile})
        connect(o, &QRadioButton::toggled, this, &RptCrLimit::destinationChanged);
    FormLayout::focusOnChoice(optFile, TxtFilename);
    connect(cmdOk, &QPushButton::clicked, this, &RptCrLimit::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The screen option was checked before the signals were connected, so the file name box has to
    // be hidden by a direct call.
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    CmbGroup->setFocus();
}

// Looks the id up by the name shown and not from the item's data. With nothing selected, or after
// a failed lookup, the id stays 0 and overwrites the earlier one, so accept cannot run on a group
// that is no longer the choice.
void RptCrLimit::groupLeft()
{
    qint64 id = 0;
    if (CmbGroup->currentIndex() >= 0) {
        try {
            id = BillWiseReport::groupByName(g().cnMaster, g().intCompId, CmbGroup->currentText());
        } catch (const std::exception& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    }
    CmbGroup->setProperty("Tag", id);
}

void RptCrLimit::destinationChanged()
{
    lblFilename->setVisible(optFile->isChecked());
    TxtFilename->setVisible(optFile->isChecked());
}

// The lambdas capture this method's locals by reference, so they may only be called while it is
// running and must not be kept for later.
void RptCrLimit::accept()
{
    using ReportWindowKit::Output;
    // The date is read once, so the balances and the title agree on it.
    const QDate asOn = DTPAsDt->date();
    ReportWindowKit::Report report;
    report.window = this;
    report.refusal = CreditLimit::checkGroup(CmbGroup->property("Tag").toLongLong());
    // The file name is looked at only when the group has passed, so the first refusal is the one
    // shown.
    if (!report.refusal)
        report.refusal = ReportWindowKit::fileNameRefusal(optFile->isChecked(), TxtFilename->text(),
                                                          QStringLiteral("TxtFilename"));
    report.title = windowTitle();
    report.work = QStringLiteral("Reading the balances...");
    report.build = [&](WorkProgress& progress) {
        // The id is set to 0 before the build, so that a build that throws does not leave the
        // earlier run's id in place.
        m_run.setRunId(0);
        CreditLimit::build(m_run, CmbGroup->property("Tag").toLongLong(), asOn, g().intCompId, g().intYearId,
                           CompanyFiles::current(), &progress);
        // CreditLimit::build returns a row count and not the id, so the id is asked of the run
        // again and stored for the deliveries.
        m_run.setRunId(m_run.id(g().cnWork));
    };
    report.errorCaption = QStringLiteral("Velmora internal error(Printing)");
    report.failure = QStringLiteral("The report was not built.");
    report.output = [&] {
        return optFile->isChecked()      ? Output::TextFile
               : optPrinter->isChecked() ? Output::Printer
                                         : Output::Screen;
    };
    const QString title = CreditLimit::title(CmbGroup->currentText(), asOn);
    report.deliver[Output::Screen] = [&] {
        BillWiseWindow::run(CreditLimit::request(m_run.runId(), title, 0));
    };
    report.deliver[Output::Printer] = [&] {
        BillWiseWindow::run(CreditLimit::request(m_run.runId(), title, 1));
    };
    // Prints from the stored run and not from fresh balances, so the file shows the figures the
    // build wrote; accounts without a limit drop out in CreditLimit::lines.
    report.deliver[Output::TextFile] = [&] {
        const QString path = CreditLimit::filePath(TxtFilename->text());
        const QByteArray text = CreditLimit::text(
            CreditLimit::lines(g().cnMaster, g().cnWork, m_run.runId(), g().intCompId), title);
        // QSaveFile writes to a temporary file and puts it in place only at commit, so after a
        // failure an existing report of that name is still whole. The count from write is compared
        // with the size to catch a partial write as well.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
            Msg::show(QStringLiteral("%1: %2").arg(path, file.errorString()), Msg::Icon::Warning,
                      QStringLiteral("Informative message"));
            return;
        }
        Msg::show(QStringLiteral("Report Transferd in ") + path + QStringLiteral(" File Successfully."),
                  Msg::Icon::Information, QStringLiteral("Information message"));
    };
    ReportWindowKit::accept(report);
}
