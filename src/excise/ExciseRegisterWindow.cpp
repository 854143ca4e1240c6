/*
 * Builds the window for one register kind and runs its Ok. The constructor picks captions, date
 * formats and the boxes that kind needs; print() then hands ReportWindowKit the check, the fill
 * and the delivery as callbacks. request() depends on fill() having run, since it reads the run
 * number and opening balances left in m_session and m_opening. The duty report has no fill and
 * selects vouchers straight from the year file. Company, year and connections are read from the
 * globals at each use, not kept from the opening of the window.
 */
#include "ExciseRegisterWindow.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LibFun01Report.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using ExciseRegisters::Kind;

// What differs in naming between the kinds: form becomes the window's object name, caption its
// title and output the title of the destination box. Plain character pointers let the table below
// be constexpr.
struct ExciseRegisterName
{
    Kind kind;
    const char* form;
    const char* caption;
    const char* output;
};

constexpr ExciseRegisterName kExciseRegisterNames[] = {
    {Kind::Pla, "RptPLA", "PLA Report", "Destination"},
    {Kind::Cenvat, "RptCENVAT", "CENVAT Report", "Destination"},
    {Kind::RG23D, "RptRG23D", "RG23D Report", "Out Put"},
    {Kind::DailyStock, "RptDailyStock", "Daily Stock Account", "Out Put"},
};

const ExciseRegisterName& exciseRegisterName(Kind kind)
{
    // A kind without a row falls back to the first one, the PLA's, so the returned reference is
    // valid in either case and points into static data.
    for (const ExciseRegisterName& n : kExciseRegisterNames)
        if (n.kind == kind)
            return n;
    return kExciseRegisterNames[0];
}

ExciseRegisters::Heading exciseRegisterHeading()
{
    // The values go in by position, so their order here has to follow the order of the fields in
    // Heading.
    const Globals& s = g();
    return {s.strCompName,   s.strCompAdd1,  s.strCompAdd2,  s.strCompCity,    s.strCompPin,   s.strCompPhone,
            s.strCompPhone2, s.strCompECCNo, s.strCompExDiv, s.strCompExRange, s.strCompExComm};
}

} // namespace

// sales is kept only for the daily stock kind, so later code can test m_sales alone without
// looking at the kind again. The session is given the kind's work tables from workTables.
ExciseRegisterWindow::ExciseRegisterWindow(Kind kind, bool sales, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_sales(sales && kind == Kind::DailyStock),
      m_session(ExciseRegisters::workTables(kind))
{
    const ExciseRegisterName& name = exciseRegisterName(kind);
    setObjectName(QString::fromLatin1(name.form));
    setWindowTitle(m_sales ? QStringLiteral("Excise Duty and Education Cess")
                           : QString::fromLatin1(name.caption));
    // Closing destroys the window and m_session with it, so a pointer to the window must not be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    const Globals& s = g();

    DTPFrDt = Entry::headerDateBox(QStringLiteral("DTPFrDt"), this);
    DTPToDt = Entry::headerDateBox(QStringLiteral("DTPToDt"), this);
    // The format affects the display only. The fills compare days as ISO text and the duty report
    // binds the dates themselves, so the kinds can differ here without changing what is read.
    const QString format = kind == Kind::RG23D        ? QStringLiteral("dd-MMM-yyyy")
                           : kind == Kind::DailyStock ? QStringLiteral("dd/MM/yyyy")
                                                      : QStringLiteral("dd-MM-yyyy");
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        d->setDisplayFormat(format);
    DTPFrDt->setDate(s.dtYearFrom);
    DTPToDt->setDate(kind == Kind::DailyStock ? s.dtYearTo
                                              : mdlDate::DefaultReportDate(QDate::currentDate()));
    // Daily stock dates stay as typed and meet the year at Ok, in checkPeriod. The other kinds are
    // brought into the year when editing of a box ends. For RG23D this is the one place that does
    // so, since checkPeriod compares its two days with each other and not with the year.
    if (kind != Kind::DailyStock) {
        for (QDateEdit* d : {DTPFrDt, DTPToDt})
            connect(d, &QDateEdit::editingFinished, this, [d] {
                if (!FormButtons::focusGoesToLeaving())
                    d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date()));
            });
    }
    auto* dates = new QGridLayout;
    // Alt+F is the file output's.
    auto* fromLabel = new QLabel(QStringLiteral("From"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("&To"), this);
    toLabel->setBuddy(DTPToDt);
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(DTPFrDt, 0, 1);
    dates->addWidget(toLabel, 0, 2);
    dates->addWidget(DTPToDt, 0, 3);
    dates->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    // cboProduct stays null for the other kinds and for the duty report. refusal() relies on that
    // to decide whether a heading is needed, and request() reads the box only in the branch where
    // it exists.
    if (kind == Kind::DailyStock && !m_sales) {
        cboProduct = Entry::headerListBox(QStringLiteral("cboProduct"), this);
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("C&hap Head"), this);
        label->setBuddy(cboProduct);
        row->addWidget(label);
        row->addWidget(cboProduct, 1);
        layout->addLayout(row);
        // A failed read of the headings is reported but does not stop the window from opening;
        // checkChapterHead then refuses the Ok for as long as the text is empty.
        try {
            cboProduct->addItems(ExciseRegisters::chapterHeads(s.cnMaster, s.intCompId));
            // The blank item is refused like no choice at all, because checkChapterHead trims the
            // text. Index -1 opens the window with nothing selected, so the user has to pick a
            // heading rather than print the first one by accident.
            cboProduct->addItem(QStringLiteral(" "));
            cboProduct->setCurrentIndex(-1);
            cboProduct->setEditText(QString());
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("Populating "));
        }
    }
    if (m_sales) {
        frmSP = new QGroupBox(this);
        frmSP->setObjectName(QStringLiteral("frmSP"));
        auto* row = new QHBoxLayout(frmSP);
        // Both buttons have frmSP as parent, which makes them exclusive: checking one clears the
        // other. request() can therefore tell sales from purchases by optSales alone.
        optSales = new QRadioButton(QStringLiteral("Sales"), frmSP);
        optSales->setObjectName(QStringLiteral("optSales"));
        optPurchase = new QRadioButton(QStringLiteral("Purchase"), frmSP);
        optPurchase->setObjectName(QStringLiteral("optPurchase"));
        row->addWidget(optSales);
        row->addWidget(optPurchase);
        optSales->setChecked(true);
        layout->addWidget(frmSP);
    }
    Printing::OutputBoxOptions options;
    options.title = QString::fromLatin1(name.output);
    frDest = new Printing::ReportOutputBox(this, options);
    if (kind == Kind::RG23D)
        frDest->optScreen->setChecked(true);
    layout->addWidget(frDest);
    PrgBar1 = new QProgressBar(this);
    PrgBar1->setObjectName(QStringLiteral("PrgBar1"));
    PrgBar1->hide();
    layout->addWidget(PrgBar1);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));
    connect(cmdOk, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(420, 260);
    TypeAhead::focusLater(kind == Kind::DailyStock ? DTPToDt : DTPFrDt);
}

Documents::Refusal ExciseRegisterWindow::refusal() const
{
    const Globals& s = g();
    // The period comes first, so a wrong date is reported ahead of a missing heading and one
    // message is shown at a time.
    if (Documents::Refusal r =
            ExciseRegisters::checkPeriod(m_kind, DTPFrDt->date(), DTPToDt->date(), s.dtYearFrom, s.dtYearTo))
        return r;
    if (cboProduct)
        return ExciseRegisters::checkChapterHead(cboProduct->currentText());
    return Documents::Refusal::none();
}

void ExciseRegisterWindow::fill(WorkProgress& progress)
{
    const Globals& s = g();
    const ExciseRegisters::Sources src{s.cnYear,    s.cnMaster,  s.cnWork,
                                       s.intCompId, s.intYearId, s.dtYearFrom};
    const qint64 id = m_session.restart(s.cnWork);
    // Cleared before the fill, so that a fill that throws does not leave the balances of the
    // previous run behind. The RG23D and daily stock fills hand back no balances, and for them it
    // stays empty.
    m_opening = {};
    switch (m_kind) {
    case Kind::Pla:
        m_opening = ExciseRegisters::fillPla(src, DTPFrDt->date(), DTPToDt->date(), id, &progress);
        break;
    case Kind::Cenvat:
        m_opening = ExciseRegisters::fillCenvat(src, DTPFrDt->date(), DTPToDt->date(), id, &progress);
        break;
    case Kind::RG23D:
        ExciseRegisters::fillRG23D(src, DTPFrDt->date(), DTPToDt->date(), id, &progress);
        break;
    case Kind::DailyStock:
        ExciseRegisters::fillDailyStock(src, DTPFrDt->date(), DTPToDt->date(), id, &progress);
        break;
    }
    // An exception in the fill skips this line. fillPla, fillCenvat and fillRG23D return only
    // after their commit, so the number recorded for them belongs to lines that are in the work
    // file.
    m_session.setRunId(id);
}

// Reads the year file only: no work table is written, and m_session and m_opening stay as the last
// Ok left them. The callback fills list by reference, and it is handed out only when accept
// reports success, so a read that broke off halfway gives an empty string and not part of the
// list.
QString ExciseRegisterWindow::GetPaidDebitEntryList()
{
    const Globals& s = g();
    const ExciseRegisters::Sources src{s.cnYear,    s.cnMaster,  s.cnWork,
                                       s.intCompId, s.intYearId, s.dtYearFrom};
    QString list;
    ReportWindowKit::Report read;
    read.window = this;
    read.title = windowTitle();
    read.work = QStringLiteral("Populating Database");
    read.bar = PrgBar1;
    read.build = [&](WorkProgress& progress) {
        list = ExciseRegisters::paidDebitEntries(src, DTPFrDt->date(), DTPToDt->date(), &progress);
    };
    read.errorCaption = QStringLiteral("Information Message");
    return ReportWindowKit::accept(read) ? list : QString();
}

// Describes the report for the kind from the boxes on screen and from what fill() left. PLA and
// CENVAT get the opening balances as formulas; RG23D does not, because its fill writes the opening
// quantities as rows of PrdPur.
Printing::ReportRequest ExciseRegisterWindow::request() const
{
    const Globals& s = g();
    const ExciseRegisters::Heading h = exciseRegisterHeading();
    Printing::ReportRequest rq;
    switch (m_kind) {
    case Kind::Pla:
        rq = ExciseRegisters::plaReport(h, DTPFrDt->date(), m_opening, runId(), s.strWorkDb);
        break;
    case Kind::Cenvat:
        rq = ExciseRegisters::cenvatReport(h, DTPFrDt->date(), DTPToDt->date(), m_opening, runId(),
                                           s.strWorkDb);
        break;
    case Kind::RG23D:
        rq = ExciseRegisters::rg23dReport(h, DTPFrDt->date(), DTPToDt->date(), runId(), s.strWorkDb,
                                          s.strYearDb, s.strMasterDb);
        break;
    case Kind::DailyStock:
        // The duty report is given company, year and period in place of a run number, as no fill
        // stands behind it. optSales exists only when m_sales is set and cboProduct only when it
        // is not, so the two branches must not be mixed.
        rq = m_sales ? ExciseRegisters::dutyReport(h, optSales->isChecked(), DTPFrDt->date(), DTPToDt->date(),
                                                   s.intCompId, s.intYearId, s.strYearDb, s.strMasterDb)
                     : ExciseRegisters::dailyStockReport(
                           h, cboProduct->currentText(),
                           ExciseRegisters::chapterGoods(s.cnMaster, s.intCompId, cboProduct->currentText()),
                           runId(), s.strWorkDb, s.strMasterDb);
        break;
    }
    LibFun01::ShowReportWindowButtons(rq);
    rq.setDestination(frDest->destination());
    if (frDest->destination() == Printing::Destination::File)
        rq.setPrintFileName(frDest->fileName());
    return rq;
}

bool ExciseRegisterWindow::print()
{
    // print() is public, so it is the state of the button, and not merely the click, that holds
    // back a second run. The button goes off before the checks, which means that a refused period
    // uses up the Ok as well.
    if (m_kind == Kind::RG23D) {
        // One report per opening of the window, whatever the Ok ends in.
        if (!cmdOk->isEnabled())
            return false;
        cmdOk->setEnabled(false);
    }
    ReportWindowKit::Report report;
    report.window = this;
    report.title = windowTitle();
    report.work = QStringLiteral("Populating Database");
    report.bar = PrgBar1;
    report.check = [this] {
        // The refusals name the box to return to by its object name, such as DTPFrDt or
        // cboProduct, and findChild turns that into the widget. Renaming a box in the constructor
        // without changing the checks would lose the focus. The file name is looked at only once
        // period and heading have passed.
        if (const Documents::Refusal r = refusal()) {
            RefusalBox::show(r, this);
            if (QWidget* box = findChild<QWidget*>(r.focus))
                box->setFocus();
            return false;
        }
        return frDest->checkFileName();
    };
    if (!m_sales)
        report.build = [this](WorkProgress& progress) { fill(progress); };
    else
        report.build = [](WorkProgress&) {};
    report.errorCaption = QStringLiteral("Information Message");
    report.failure = QStringLiteral("Nothing was printed.");
    // Taken by value here for the output callback, whereas request() reads the destination from
    // frDest again when the report is delivered.
    const int destination = int(frDest->destination());
    report.output = [destination] { return ReportWindowKit::templateOutput(destination); };
    // request() is called inside the callback and not here, because runId() and m_opening get this
    // run's values only in the fill.
    report.deliverTemplate([this] { return Printing::runReportReported(request()); });
    return ReportWindowKit::accept(report);
}
