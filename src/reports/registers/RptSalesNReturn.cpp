/*
 * Builds the options window of the sales-and-return report and runs the report on Ok. The
 * constructor creates the choices of layout, user, period, destination and print mode, and
 * connects them so that settings which do not apply are disabled. cmdOk_Click reads the controls
 * into a SoldAndReturned::Query and fills in a ReportWindowKit::Report, whose steps share the rows
 * and the user's name through local variables. The build step must therefore run before a delivery
 * step reads them.
 */
#include "RptSalesNReturn.h"

#include "AppPaths.h"
#include "CompanyFiles.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "LibFun01Format.h"
#include "RegisterWindowParts.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "RptLVSales.h"
#include "SoldAndReturned.h"
#include "TextPage.h"
#include "WindowHost.h"
#include "db/Query.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Object names of the layout buttons in layout order: entry 0 belongs to layout 1, entry 7 to
// layout 8. The constructor pairs them with SoldAndReturned::title by position, so reordering them
// would put a name on the wrong caption.
const char* const kSalesNReturnOptions[] = {
    "OptSRDateWise", "OptCCDateWise", "OptUWiseSR",     "OptUWiseCC",
    "OptBillWiseSR", "OptBillWiseCC", "OptUWiseBillSR", "OptUWiseBillCC",
};

} // namespace

RptSalesNReturn::RptSalesNReturn(QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QStringLiteral("RptSalesNReturn"), QStringLiteral("Report View"));
    auto* layout = new QVBoxLayout(this);

    auto* frame = new QGroupBox(QStringLiteral("Select report"), this);
    auto* options = new QVBoxLayout(frame);
    for (int i = 1; i <= 8; ++i) {
        auto* opt =
            LedgerWindowParts::option(frame, QString::fromLatin1(kSalesNReturnOptions[i - 1]),
                                      QString::number(i) + QStringLiteral(". ") + SoldAndReturned::title(i));
        options->addWidget(opt);
        // The position in this list is the layout number less one; cmdOk_Click relies on it.
        layouts << opt;
    }
    layouts.first()->setChecked(true);
    layout->addWidget(frame);

    auto* users = new QGridLayout;
    chkAll = new QCheckBox(QStringLiteral("Selected User"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    cmbUName = new QComboBox(this);
    cmbUName->setObjectName(QStringLiteral("cmbUName"));
    // The entry su carries -1, a value SoldAndReturned::userName turns back into the same text
    // without a query.
    cmbUName->addItem(QStringLiteral("su"), -1);
    // A users file that is closed or cannot be read is reported and the window still opens, with
    // su and whatever names were read before the failure.
    try {
        if (!g().cnSec.isOpen())
            throw std::runtime_error("The users file is not open.");
        QSqlQuery q =
            db::exec(g().cnSec, QStringLiteral("select UserName, UserId from UserMst order by UserId"));
        while (q.next())
            cmbUName->addItem(q.value(0).toString(), q.value(1));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative Message"));
    }
    // toggled fires only on a change and chkAll starts unticked, so the first state is set by
    // hand. Whether the list is enabled also tells cmdOk_Click whether to filter by user.
    cmbUName->setEnabled(false);
    auto* userLabel = new QLabel(QStringLiteral("UserName "), this);
    userLabel->setBuddy(cmbUName);
    users->addWidget(chkAll, 0, 0);
    users->addWidget(userLabel, 0, 1);
    users->addWidget(cmbUName, 0, 2);
    layout->addLayout(users);
    connect(chkAll, &QCheckBox::toggled, cmbUName, &QWidget::setEnabled);

    const RegisterWindowParts::Dates dates =
        RegisterWindowParts::dates(this, QStringLiteral("DTPFr"), QStringLiteral("DTPTo"), g().dtYearFrom,
                                   mdlDate::DefaultReportDate(QDate::currentDate()));
    DTPFr = dates.dtpFrom;
    DTPTo = dates.dtpTo;
    for (QDateEdit* d : {DTPFr, DTPTo})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    layout->addLayout(dates.row);

    auto* outputs = new QHBoxLayout;
    frDest = RegisterWindowParts::destination(this, QStringLiteral("Destination"), true);
    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optTextMode = LedgerWindowParts::option(frPrMode, QStringLiteral("optTextMode"),
                                            QStringLiteral("Text Mode (12 X 12)"));
    OptText66 =
        LedgerWindowParts::option(frPrMode, QStringLiteral("OptText66"), QStringLiteral("Text Mode (A4)"));
    optTextMode->setChecked(true);
    labPage = new QLabel(frPrMode);
    labPage->setObjectName(QStringLiteral("labPage"));
    labPrnName = new QLabel(frPrMode);
    labPrnName->setObjectName(QStringLiteral("labPrnName"));
    // Only the Window Mode branch of printModeChanged shows these labels; once shown they stay,
    // and the text modes just change their wording.
    labPage->hide();
    labPrnName->hide();
    auto* modes = new QVBoxLayout(frPrMode);
    for (QWidget* w : {static_cast<QWidget*>(optWinMode), static_cast<QWidget*>(optTextMode),
                       static_cast<QWidget*>(OptText66), static_cast<QWidget*>(labPage),
                       static_cast<QWidget*>(labPrnName)})
        modes->addWidget(w);
    outputs->addWidget(frDest);
    outputs->addWidget(frPrMode);
    layout->addLayout(outputs);

    Pg = new QProgressBar(this);
    Pg->setObjectName(QStringLiteral("Pg"));
    Pg->hide();
    layout->addWidget(Pg);

    // A switch makes both the button left and the button chosen emit toggled, so the handler runs
    // twice. It reads the buttons' present state instead of the signal's argument, which makes the
    // repeat harmless.
    for (QRadioButton* opt : {frDest->optScreen, frDest->optPrinter, frDest->optFile})
        connect(opt, &QRadioButton::toggled, this, [this] { destinationChanged(); });
    for (QRadioButton* opt : {optWinMode, optTextMode, OptText66})
        connect(opt, &QRadioButton::toggled, this, [this] { printModeChanged(); });
    // Leaving a date hides the progress of the last list; the period is taken as chosen.
    for (QDateEdit* d : {DTPFr, DTPTo})
        connect(d, &QDateEdit::editingFinished, Pg, &QWidget::hide);
    frDest->optScreen->setChecked(true);
    // setChecked emits nothing if the screen button is already checked, so this call makes sure
    // the file name and the print mode start out disabled.
    destinationChanged();

    auto buttons = RegisterWindowParts::buttons(this);
    layout->addLayout(FormButtons::row({buttons.cmdOk, buttons.cmdClose}));
    RegisterWindowParts::finish(
        this, buttons, [this] { cmdOk_Click(); }, layouts.first());
}

// Screen leaves both the file name and the print mode disabled; File enables the first, Printer
// the second.
void RptSalesNReturn::destinationChanged()
{
    frDest->txtFileName->setEnabled(frDest->optFile->isChecked());
    frPrMode->setEnabled(frDest->optPrinter->isChecked());
}

void RptSalesNReturn::printModeChanged()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    const QString name = QStringLiteral("Printer - ") + printer.printerName();
    if (optWinMode->isChecked()) {
        // The width is rounded to a whole inch, so a page 8.5 inches wide reads 9.
        const QSizeF inches = printer.defaultPageSize().size(QPageSize::Inch);
        labPage->setText(QStringLiteral("Page Size - ") + QString::number(qRound(inches.width())) +
                         QStringLiteral(" X ") + LibFun01::FormatNumber(inches.height(), 0) +
                         QStringLiteral(" Inch"));
        labPage->show();
        labPrnName->show();
    } else if (optTextMode->isChecked()) {
        labPage->setText(QStringLiteral("Page Size - 12 Inch Paper Size"));
    } else {
        labPage->setText(QStringLiteral("Page Size - A4 Size Paper Size"));
    }
    labPrnName->setText(name);
}

RptLVSales* RptSalesNReturn::cmdOk_Click()
{
    using ReportWindowKit::Output;
    Pg->hide();
    Pg->setValue(0);
    SoldAndReturned::Query q;
    for (int i = 0; i < layouts.size(); ++i)
        if (layouts[i]->isChecked()) {
            q.layout = i + 1;
            break;
        }
    q.from = DTPFr->date();
    q.to = DTPTo->date();
    // 0 stands for all users. A disabled list gives 0 even though it still has a current entry, so
    // an unticked chkAll overrides the name showing in it.
    q.userId = cmbUName->isEnabled() && cmbUName->currentIndex() >= 0 ? cmbUName->currentData().toInt() : 0;
    q.companyId = g().intCompId;
    q.yearId = g().intYearId;

    // The steps below capture these locals by reference, so accept has to be done with the steps
    // before this method returns.
    QList<mdlVMWLvwPrnt::ListRow> rows;
    QString userName;
    RptLVSales* shown = nullptr;
    ReportWindowKit::Report report;
    report.window = this;
    report.bar = Pg;
    report.build = [&](WorkProgress& progress) {
        const CompanyFiles files = CompanyFiles::current();
        rows = SoldAndReturned::rows(files.year, g().cnSec, q, &progress);
        userName = SoldAndReturned::userName(g().cnSec, q.userId);
    };
    report.check = [this] { return frDest->checkFileName(); };
    report.errorCaption = QStringLiteral("Information Message");
    // The print mode counts only for the printer: a file gets the text listing even if Window Mode
    // is still checked in the disabled group.
    report.output = [this] {
        if (frDest->optPrinter->isChecked())
            return optWinMode->isChecked() ? Output::Printer : Output::TextPrinter;
        return frDest->optFile->isChecked() ? Output::TextFile : Output::Screen;
    };
    // The printer and the file take the listing the list window would print.
    const auto listing = [&] {
        // rows and userName are read when a delivery step calls this, not where it is defined, so
        // it picks up what the build step stored. The tag holds the title and the period line,
        // each closed by a tilde.
        mdlVMWLvwPrnt::ListData data;
        data.tag = SoldAndReturned::title(q.layout) + u'~' +
                   SoldAndReturned::periodLine(q.userId, userName, q.from, q.to) + u'~';
        data.columns = SoldAndReturned::columns(q.layout);
        data.rows = rows;
        return data;
    };
    report.deliver[Output::Printer] = [&] {
        ReportWindowKit::requireSent(mdlVMWLvwPrnt::PrintListing(listing(), 1, 0));
    };
    report.deliver[Output::TextPrinter] = [&] {
        ReportWindowKit::requireSent(mdlVMWLvwPrnt::PrintListing(listing(), 0, 0));
    };
    report.deliver[Output::TextFile] = [&] {
        ReportWindowKit::requireSent(
            TextPage::deliver(mdlVMWLvwPrnt::textListing(listing(), mdlVMWLvwPrnt::textPageLength()),
                              AppPaths::join(AppPaths::programFolder(), frDest->fileName()), false));
    };
    report.deliver[Output::Screen] = [&] {
        // The window is filled before it is shown, so it appears with its rows in place. This is
        // the one step that sets shown; after any other output the method returns nullptr.
        auto* list = new RptLVSales;
        list->fill(q.layout, SoldAndReturned::title(q.layout),
                   SoldAndReturned::periodLine(q.userId, userName, q.from, q.to), rows);
        WindowHost::showWindow(list);
        list->list->setFocus();
        shown = list;
    };
    ReportWindowKit::accept(report);
    return shown;
}
