/*
 * Builds the window that asks for period, kind of bill, tax option and destination, and runs the
 * summary on Ok. `accept` first stores the chosen kind and tax type in members, then goes on with
 * the standard summary or hands over to `acceptCustom`. Both paths describe their run in a
 * ReportWindowKit::Report: one function that builds the data, one that names the destination and
 * one per destination that delivers the result. These functions share the summary as a local
 * variable captured by reference, so they may run only while the method that made them is active.
 */
#include "rptTaxReportNew.h"

#include "AppPaths.h"
#include "CompanyFiles.h"
#include "Dialogs.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "Msg.h"
#include "ReportWindowKit.h"
#include "RptLvTax.h"
#include "RptNewTax.h"
#include "TaxSummary.h"
#include "TaxSummaryCustom.h"
#include "TaxSummarySheet.h"
#include "TaxSummaryText.h"
#include "TextPage.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "frmColOptions.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Shown when no column choice is stored for the year; the run goes on after it.
const QString kNoColumnChoice =
    QStringLiteral("You have not selected any coloumn options. Please select required coloumn option");

} // namespace

rptTaxReportNew::rptTaxReportNew(QWidget* parent) : QWidget(parent)
{
    // Qt deletes the window when it closes, so it must be created with `new` and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("rptTaxReportNew"));
    setWindowTitle(QStringLiteral("VAT Computation Report"));

    // Starts at the first day of the financial year, or today when that date is not set.
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"),
                                       g().dtYearFrom.isValid() ? g().dtYearFrom : QDate::currentDate());
    const QDate to = mdlDate::ReportToday();
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), to);
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    auto* dates = new QGridLayout;
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(DTPFrDt, 0, 1);
    dates->addWidget(toLabel, 0, 2);
    dates->addWidget(DTPToDt, 0, 3);

    auto* frame1 = new QGroupBox(QStringLiteral("Destination"), this);
    frame1->setObjectName(QStringLiteral("frame1"));
    // Qt makes radio buttons exclusive among those of one parent, so each set of options is
    // created with its own group box.
    const auto kind = [frame1](const char* name, const char* caption) {
        return LedgerWindowParts::option(frame1, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    otpSales = kind("otpSales", "Sales All");
    optPurchase = kind("optPurchase", "Purchase All");
    optSalesR = kind("optSalesR", "Sales Re&turn");
    optPurchaseR = kind("optPurchaseR", "Purchase Return");
    optCashMemo = kind("optCashMemo", "Cash Memo");
    optPurMnuf = kind("optPurMnuf", "Purchase Manufacturing");
    optSalMnuf = kind("optSalMnuf", "Sales Manufacturing");
    otpSales->setChecked(true);
    auto* kinds = new QGridLayout(frame1);
    // Two to a row: optPurMnuf, at i = 5, goes to row 2, column 1. chosenKind keeps its own list
    // in the same order, and there the position decides the kind number.
    const QList<QRadioButton*> kindOptions{otpSales,    optPurchase, optSalesR, optPurchaseR,
                                           optCashMemo, optPurMnuf,  optSalMnuf};
    for (int i = 0; i < kindOptions.size(); ++i)
        kinds->addWidget(kindOptions.at(i), i / 2, i % 2);

    auto* frame2 = new QGroupBox(QStringLiteral("Tax Option"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    optStd = LedgerWindowParts::option(frame2, QStringLiteral("optStd"), QStringLiteral("Standadrd"));
    optCustom = LedgerWindowParts::option(frame2, QStringLiteral("optCustom"), QStringLiteral("Custom"));
    optStd->setChecked(true);
    cmbTaxType = new QComboBox(this);
    cmbTaxType->setObjectName(QStringLiteral("cmbTaxType"));
    // The user may type a text that is not in the list, so `accept` works from the current text
    // and not from an index.
    cmbTaxType->setEditable(true);
    const std::pair<const char*, int> taxTypes[] = {{"All Tax", 0}, {"VAT", 1},    {"CST", 2},
                                                    {"LST", 3},     {"RST", 4},    {"URD", 11},
                                                    {"S.T.", 10},   {"Excise", 11}};
    for (const auto& [text, data] : taxTypes)
        cmbTaxType->addItem(QString::fromLatin1(text), data);
    cmbTaxType->setCurrentIndex(0);
    txtTaxPer = new QLineEdit(this);
    txtTaxPer->setObjectName(QStringLiteral("txtTaxPer"));
    // The keys the box takes: digits, the full stop, "/", "*", "+" and "-".
    txtTaxPer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./*+\\-]*")), txtTaxPer));
    auto* lblTaxType = new QLabel(QStringLiteral("Tax Type"), this);
    auto* lblTaxPer = new QLabel(QStringLiteral("Tax %"), this);
    // Set by hand to match optStd being checked: the handler below runs only when optCustom
    // changes.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTaxType, lblTaxPer, cmbTaxType, txtTaxPer})
        w->setEnabled(false);
    // The labels are captured as pointers, the members through `this`. optScreen and optTextPrint
    // are created further down, which works because nothing toggles optCustom before the
    // constructor ends.
    connect(optCustom, &QRadioButton::toggled, this, [=, this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblTaxType, lblTaxPer, cmbTaxType, txtTaxPer})
            w->setEnabled(on);
        // The text print is the standard summary's only.
        if (on && optTextPrint->isChecked())
            optScreen->setChecked(true);
        // Disabled after the switch to Screen, so a disabled option is never left as the chosen
        // destination. Going back to Standard enables it again but does not choose it.
        optTextPrint->setEnabled(!on);
    });
    auto* taxBox = new QGridLayout(frame2);
    taxBox->addWidget(optStd, 0, 0);
    taxBox->addWidget(optCustom, 0, 1);
    taxBox->addWidget(lblTaxType, 1, 0);
    taxBox->addWidget(cmbTaxType, 1, 1);
    taxBox->addWidget(lblTaxPer, 2, 0);
    taxBox->addWidget(txtTaxPer, 2, 1);

    cmdColOpt = FormButtons::make(QStringLiteral("Cus&tomize"), QStringLiteral("cmdColOpt"), this);
    auto* colLabel = new QLabel(QStringLiteral("Customize Coloumns in \r\nReport"), this);
    colLabel->setObjectName(QStringLiteral("Label1"));

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = LedgerWindowParts::option(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    OptXls = LedgerWindowParts::option(frDest, QStringLiteral("OptXls"), QStringLiteral("E&xcel"));
    optTextPrint =
        LedgerWindowParts::option(frDest, QStringLiteral("optTextPrint"), QStringLiteral("&Printer (Text)"));
    optScreen->setChecked(true);
    auto* dest = new QHBoxLayout(frDest);
    dest->addWidget(optScreen);
    dest->addWidget(OptXls);
    dest->addWidget(optTextPrint);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    Pg = new QProgressBar(this);
    Pg->setObjectName(QStringLiteral("Pg"));
    // Hidden at first; each run passes it to ReportWindowKit as its progress bar.
    Pg->hide();
    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optText =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optText"), QStringLiteral("Text Mode (A4)"));
    optWinMode->setChecked(true);
    frPrMode->hide();

    auto* colRow = new QHBoxLayout;
    colRow->addWidget(cmdColOpt);
    colRow->addWidget(colLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addLayout(colRow);
    layout->addWidget(frDest);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    layout->addWidget(Pg);

    connect(cmdColOpt, &QPushButton::clicked, this, &rptTaxReportNew::openColumnOptions);
    connect(cmdOk, &QPushButton::clicked, this, &rptTaxReportNew::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    FormButtons::escapePresses(this, cmdClose);
    LibFun01::InstallFormKeys(this);
    DTPFrDt->setFocus();
}

// Only Purchase All passes "Purchase"; Purchase Return and Purchase Manufacturing count as other
// kinds here. The dialog's result is not needed, because `accept` reads the stored choice again on
// each run.
void rptTaxReportNew::openColumnOptions()
{
    frmColOptions dialog(optPurchase->isChecked() ? QStringLiteral("Purchase") : QString(), this);
    Dialogs::exec(dialog);
}

// Returns the path to write, or an empty string when the dialog is cancelled. The last path chosen
// is kept, so the next dialog starts from it; a cancel leaves it as it was.
QString rptTaxReportNew::chosenWorkbook()
{
    QFileDialog dialog(this, QStringLiteral("Save File"), m_lastWorkbook,
                       QStringLiteral("Excel File (*.xlsx)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "march" becomes "march.xlsx".
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (Dialogs::exec(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        m_lastWorkbook = dialog.selectedFiles().constFirst();
        return m_lastWorkbook;
    }
    return {};
}

// The kind is the option's position in this list plus one: Sales All 1, Purchase All 2, up to
// Sales Manufacturing 7. Reordering the list would change the meaning of the number for the
// summary and its columns. With no option checked the previous kind stays.
int rptTaxReportNew::chosenKind() const
{
    const QList<QRadioButton*> kindOptions{otpSales,    optPurchase, optSalesR, optPurchaseR,
                                           optCashMemo, optPurMnuf,  optSalMnuf};
    for (int i = 0; i < kindOptions.size(); ++i)
        if (kindOptions.at(i)->isChecked())
            return i + 1;
    return intOptType;
}

// Runs the standard summary itself and leaves the customised one to `acceptCustom`. Errors while
// reading the column choice end the run here, before anything is built or opened.
void rptTaxReportNew::accept()
{
    // Must come first: period(), the column choice of the outputs and `acceptCustom` all read
    // intOptType.
    intOptType = chosenKind();
    const QString taxType = TaxSummaryCustom::taxTypeValue(cmbTaxType->currentText());
    // An empty value keeps the tax type of the run before.
    if (!taxType.isEmpty())
        strTaxType = taxType;
    if (optCustom->isChecked()) {
        acceptCustom();
        return;
    }
    // Files and period are taken once, so the build and the deliveries work with the same values.
    const CompanyFiles files = CompanyFiles::current();
    const TaxSummary::Period period = this->period();
    std::optional<TaxSummary::Flags> flags;
    try {
        flags = TaxSummary::readFlags(files.year);
    } catch (const db::DbError& e) {
        Msg::show(QStringLiteral("(Designng) ") + QString::number(e.number()) + u' ' + e.description(),
                  Msg::Icon::Information, QStringLiteral("Information Message"));
        return;
    }
    // No stored choice is not an error. The summary then stays empty: the screen window still
    // opens, the workbook gets its heading only and the text print delivers nothing.
    if (!flags)
        Msg::show(kNoColumnChoice, Msg::Icon::Information, QStringLiteral("Information Message"));

    using ReportWindowKit::Output;
    // A QPointer turns null by itself if the window is destroyed elsewhere, so the check at the
    // end cannot see a dangling pointer.
    QPointer<RptLvTax> window;
    TaxSummary::Summary summary;
    ReportWindowKit::Report report;
    report.window = this;
    report.bar = Pg;
    report.build = [&](WorkProgress& progress) {
        progress.step(0, 1);
        if (flags)
            summary = TaxSummary::build(files.year, files.masters, period);
        // The result window is created during the build, because its session supplies the run
        // number under which the rows go into the work file. Other destinations need no window and
        // write no rows.
        if (optScreen->isChecked()) {
            window = new RptLvTax(period.from, period.to, intOptType);
            ReportRuns::Session& session = window->session();
            const qint64 runId = session.restart(files.work);
            TaxSummary::writeRows(files.work, runId, summary);
            // Comes after writeRows, so an exception while writing leaves before the session is
            // given this number.
            session.setRunId(runId);
        }
        progress.step(1, 1);
    };
    report.errorCaption = QStringLiteral("Information Message");
    report.failure = QStringLiteral("No tax summary was produced.");
    // Screen is the fallback when neither Excel nor text is chosen. As the three options exclude
    // each other, this agrees with the optScreen test in the build.
    report.output = [this] {
        return OptXls->isChecked()         ? Output::Spreadsheet
               : optTextPrint->isChecked() ? Output::TextPrinter
                                           : Output::Screen;
    };
    // `write` needs actual flags, so without a column choice this ends before `*flags` is read. An
    // empty path from printFolderFile also ends it without a print.
    report.deliver[Output::TextPrinter] = [&] {
        if (!flags)
            return;
        const QString path = TextPage::printFolderFile(QStringLiteral("TaxSummary.txt"));
        if (!path.isEmpty())
            TextPage::deliver(TaxSummaryText::write(summary, *flags, intOptType, period.from, period.to),
                              path, true);
    };
    // Relies on the build having created `window`, which it does under the optScreen test;
    // changing one of the two conditions without the other would leave a null pointer here.
    report.deliver[Output::Screen] = [&] {
        window->showSummary(summary, flags);
        WindowHost::showWindow(window);
    };
    report.deliver[Output::Spreadsheet] = [&] {
        // The tax type and percentage go in as typed and appear in the heading only; the standard
        // summary is not filtered by them.
        const XlsxWriter::Sheet sheet =
            TaxSummarySheet::sheet(summary, flags, intOptType,
                                   {period.from, period.to, cmbTaxType->currentText(), txtTaxPer->text()});
        // Cancel in the save dialog writes no workbook.
        if (const QString path = chosenWorkbook(); !path.isEmpty())
            ReportWindowKit::deliverSpreadsheet(path, {sheet});
    };
    // When the run does not succeed, a window already made by the build would otherwise remain
    // without being shown, so it is deleted here.
    if (!ReportWindowKit::accept(report) && window)
        delete window;
}

// Takes the kind from intOptType and not from the options, so `accept` must have stored it before
// this is called.
TaxSummary::Period rptTaxReportNew::period() const
{
    return {.from = DTPFrDt->date(),
            .to = DTPToDt->date(),
            .companyId = g().intCompId,
            .yearId = g().intYearId,
            .kind = intOptType};
}

// Called from `accept` only, which has set intOptType and strTaxType. No column choice is read
// here: the columns follow from the summary itself.
void rptTaxReportNew::acceptCustom()
{
    const CompanyFiles files = CompanyFiles::current();
    const TaxSummary::Period period = this->period();
    // The percentage is converted for the filter, while the headings below repeat the text as
    // typed.
    const TaxSummaryCustom::Filter filter{strTaxType, TaxSummaryCustom::taxPercentValue(txtTaxPer->text())};
    TaxSummaryCustom::Summary summary;
    using ReportWindowKit::Output;
    ReportWindowKit::Report report;
    report.window = this;
    report.bar = Pg;
    report.build = [&](WorkProgress& progress) {
        progress.step(0, 1);
        summary = TaxSummaryCustom::build(files.year, files.masters, period, filter);
        progress.step(1, 1);
    };
    report.errorCaption = QStringLiteral("Information Message");
    report.failure = QStringLiteral("No tax summary was produced.");
    // Text print needs no case: choosing Custom moves the destination to Screen and disables that
    // option.
    report.output = [this] { return OptXls->isChecked() ? Output::Spreadsheet : Output::Screen; };
    report.deliver[Output::Screen] = [&] {
        // Unlike in the standard run, the window is created only at delivery and takes the summary
        // directly, so a failed build leaves no window behind.
        auto* window = new RptNewTax(TaxSummaryCustom::heading(intOptType, period.from, period.to,
                                                               cmbTaxType->currentText(), txtTaxPer->text()),
                                     intOptType);
        window->showSummary(summary);
        WindowHost::showWindow(window);
    };
    report.deliver[Output::Spreadsheet] = [&] {
        const XlsxWriter::Sheet sheet = TaxSummarySheet::customSheet(
            summary, {period.from, period.to, cmbTaxType->currentText(), txtTaxPer->text()});
        // Cancel in the save dialog writes no workbook.
        if (const QString path = chosenWorkbook(); !path.isEmpty())
            ReportWindowKit::deliverSpreadsheet(path, {sheet});
    };
    // The result can be ignored, since there is nothing to clean up after a failure.
    ReportWindowKit::accept(report);
}
