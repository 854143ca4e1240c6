/*
 * Builds the window, computes the VAT totals of the chosen period and hands them to one
 * destination. Ok fills a ReportWindowKit report with callbacks for the name check, the
 * computation, the choice of output and each delivery, then lets the kit run them. The computation
 * leaves its result in m_totals, which both the list and the text file are written from, so it has
 * to come before any delivery. Screen and both printer outputs go through the list; the text file
 * bypasses it.
 */
#include "RptVatComputation.h"

#include "AppPaths.h"
#include "CompanyFiles.h"
#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "ReportFileName.h"
#include "ReportWindowKit.h"
#include "TextPage.h"
#include "VatStatement.h"
#include "VatStatementText.h"
#include "WorkProgress.h"
#include "mdlDate.h"
#include "mdlVMWLvwPrnt.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Twips (1/1440 inch) as pixels at 96 dots to the inch; the list print reads the widths back.
int vatWindowPixels(int twips)
{
    // 1440 twips over 96 dots makes 15 twips a pixel, and adding 7 first rounds to the nearest
    // pixel instead of down: 4450 gives 4457 / 15 = 297, where plain division would give 296. This
    // holds for widths of zero or more.
    return (twips + 7) / 15;
}

} // namespace

RptVatComputation::RptVatComputation(QWidget* parent) : QWidget(parent)
{
    // Closing the window deletes it, so it must be created with new, and a plain pointer kept
    // elsewhere dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RptVatComputation"));
    setWindowTitle(QStringLiteral("VAT Computation Report"));
    resize(vatWindowPixels(11745), vatWindowPixels(7230));

    lvwsales = new QTreeWidget(this);
    lvwsales->setObjectName(QStringLiteral("lvwsales"));
    lvwsales->setRootIsDecorated(false);
    lvwsales->setUniformRowHeights(true);
    lvwsales->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwsales->setFont(QFont(QStringLiteral("Verdana"), 9));
    lvwsales->setMinimumWidth(vatWindowPixels(7890));
    lvwsales->setHeaderLabels(
        {QStringLiteral("Percent"), QStringLiteral("Basic Amount"), QStringLiteral("Amount")});
    const int widths[] = {4450, 1600, 1450};
    for (int c = 0; c < 3; ++c) {
        lvwsales->setColumnWidth(c, vatWindowPixels(widths[c]));
        lvwsales->headerItem()->setTextAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    // Rows are read, not edited: the list keeps Enter for itself.
    lvwsales->setProperty("Tag", LibFun01::kNoEnterTag);

    // The period starts at the company year's first day when one is set, otherwise at today's
    // date.
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"),
                                       g().dtYearFrom.isValid() ? g().dtYearFrom : QDate::currentDate());
    const QDate to = mdlDate::ReportToday();
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), to);
    auto* dates = new QGridLayout;
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setObjectName(QStringLiteral("Label1"));
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setObjectName(QStringLiteral("Label2"));
    toLabel->setBuddy(DTPToDt);
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(DTPFrDt, 0, 1);
    dates->addWidget(toLabel, 1, 0);
    dates->addWidget(DTPToDt, 1, 1);

    const LedgerWindowParts::Destination d =
        LedgerWindowParts::destination(this, QStringLiteral("Printer"), QStringLiteral("SPF"));
    frDest = d.frDest;
    optScreen = d.optScreen;
    optPrinter = d.optPrinter;
    optFile = d.optFile;
    TxtFile = d.txtFileName;
    TxtFile->setObjectName(QStringLiteral("TxtFile"));
    optScreen->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optText =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optText"), QStringLiteral("Text Mode (A4)"));
    optWinMode->setChecked(true);
    auto* modes = new QVBoxLayout(frPrMode);
    modes->addWidget(optWinMode);
    modes->addWidget(optText);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    Pg = new QProgressBar(this);
    Pg->setObjectName(QStringLiteral("Pg"));
    Pg->hide();

    auto* options = new QVBoxLayout;
    options->addLayout(dates);
    options->addWidget(frDest);
    options->addWidget(frPrMode);
    options->addLayout(FormButtons::row({cmdOk, cmdClose}));
    options->addWidget(Pg);
    options->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvwsales, 1);
    layout->addLayout(options);

    // Each call places its second widget right after its first, so the chain must be built from
    // front to back; a new field needs its own link at its place in the sequence.
    setTabOrder(DTPFrDt, DTPToDt);
    setTabOrder(DTPToDt, optScreen);
    setTabOrder(optScreen, optPrinter);
    setTabOrder(optPrinter, optFile);
    setTabOrder(optFile, TxtFile);
    setTabOrder(TxtFile, optWinMode);
    setTabOrder(optWinMode, optText);
    setTabOrder(optText, cmdOk);
    setTabOrder(cmdOk, cmdClose);
    setTabOrder(cmdClose, lvwsales);

    LedgerWindowParts::watchDestination(d, this, [this] { destinationChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, &RptVatComputation::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Close is the window's cancel button: Esc presses it.
    FormButtons::escapePresses(this, cmdClose);
    // Screen was checked before the watch was set up, so the starting state is applied by hand:
    // the file name box and the print mode begin disabled.
    destinationChanged();
    LibFun01::InstallFormKeys(this);
    DTPFrDt->setFocus();
}

QString RptVatComputation::fileFolder()
{
    return AppPaths::programFolder();
}

void RptVatComputation::destinationChanged()
{
    TxtFile->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

// The callbacks capture this method's locals by reference, so they may run only while it is still
// executing. Storing the report for a later run would leave them reading variables that are gone.
void RptVatComputation::accept()
{
    using ReportWindowKit::Output;
    VatComputation::Period period;
    period.from = DTPFrDt->date();
    period.to = DTPToDt->date();
    period.companyId = g().intCompId;
    period.yearId = g().intYearId;
    QString path;
    ReportWindowKit::Report report;
    report.window = this;
    // Only the File output needs a name. The path found here is kept for the TextFile delivery
    // below, and an empty one, from a bad name or a declined replacement, makes the check fail.
    report.check = [&] {
        if (!optFile->isChecked())
            return true;
        path = ReportFileName::chosenPath(TxtFile, fileFolder());
        return !path.isEmpty();
    };
    report.bar = Pg;
    // Two flags tell the outcomes apart. If build is never entered, for example because the file
    // name was refused, both stay false and the statement already in the list is kept. If build is
    // left by an exception, only started is true, and the list is cleared at the end.
    bool started = false;
    bool computed = false;
    report.build = [&](WorkProgress& progress) {
        started = true;
        progress.step(0, 1);
        // The assignment happens only once compute has returned, so a failure inside it leaves the
        // totals of the previous run in place.
        m_totals = VatComputation::compute(CompanyFiles::current().year, period);
        progress.step(1, 1);
        computed = true;
    };
    report.errorCaption = QStringLiteral("Information message");
    report.failure = QStringLiteral("No statement was produced.");
    // Print Mode matters only when Printer is chosen; with neither File nor Printer checked the
    // output is the screen.
    report.output = [&] {
        if (optFile->isChecked())
            return Output::TextFile;
        if (optPrinter->isChecked())
            return optText->isChecked() ? Output::TextPrinter : Output::Printer;
        return Output::Screen;
    };
    report.deliver[Output::Screen] = [&] {
        showStatement();
        lvwsales->setFocus();
    };
    // The list itself is what gets printed, so it must be filled with the new figures first. The
    // second argument separates the two printer outputs: 1 for Window Mode, 0 for Text Mode (A4).
    report.deliver[Output::Printer] = [&] {
        showStatement();
        mdlVMWLvwPrnt::PrintListView(*lvwsales, 1, 0);
    };
    report.deliver[Output::TextPrinter] = [&] {
        showStatement();
        mdlVMWLvwPrnt::PrintListView(*lvwsales, 0, 0);
    };
    report.deliver[Output::TextFile] = [&] { writeFile(path); };
    ReportWindowKit::accept(report);
    // A run that failed leaves no statement on screen that could be taken for its own; a file
    // run never touches the list.
    if (started && !computed && !optFile->isChecked())
        lvwsales->clear();
}

void RptVatComputation::showStatement()
{
    // The rows of the last run are deleted first, since the new ones are appended. The items are
    // then collected and added in one call, which spares the view an update for each row and gives
    // the tree ownership of them.
    lvwsales->clear();
    QList<QTreeWidgetItem*> items;
    for (const VatStatement::Row& r : VatStatement::rows(m_totals)) {
        auto* item = new QTreeWidgetItem({r.cells[0], r.cells[1], r.cells[2]});
        for (int c = 0; c < 3; ++c) {
            item->setTextAlignment(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                             : Qt::AlignRight | Qt::AlignVCenter);
            // Bold is decided cell by cell and starts from the list's own font, so only the weight
            // differs; blue applies to the first column alone.
            if (r.bold[c]) {
                QFont f = lvwsales->font();
                f.setBold(true);
                item->setFont(c, f);
            }
        }
        if (r.blue)
            item->setForeground(0, QColor(0, 0, 255));
        items << item;
    }
    lvwsales->addTopLevelItems(items);
    // Without rows topLevelItem(0) is null, and no row becomes current.
    lvwsales->setCurrentItem(lvwsales->topLevelItem(0));
}

void RptVatComputation::writeFile(const QString& path)
{
    // The text is made from m_totals and the two date boxes, not from the list, so it does not
    // matter what the list shows at that moment.
    TextPage::deliver(VatStatementText::write(m_totals, DTPFrDt->date(), DTPToDt->date()), path, false);
}
