/*
 * Shows the report window and turns its boxes into a PattiReports choice. The constructor builds
 * the controls and fills the vendor and product lists, and kindChosen opens or closes those two
 * frames whenever the kind changes. On Ok, print() takes one choice from the boxes, checks the
 * period and the file name, and delivers the plan to the chosen destination through
 * ReportWindowKit.
 */
#include "RptPattiReport.h"

#include "AccountLookup.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The group box must already have a layout, as the button is added to it here. Buttons with the
// same parent exclude one another, so the kinds, the vendor pair and the product pair each keep a
// choice of their own.
QRadioButton* pattiReportOption(QGroupBox* box, const char* name, const char* caption)
{
    auto* o = new QRadioButton(QString::fromLatin1(caption), box);
    o->setObjectName(QString::fromLatin1(name));
    box->layout()->addWidget(o);
    return o;
}

// A vendor or product frame: "All" and "Selected" with its list, the list open only on "Selected".
QGroupBox* pattiReportPick(QWidget* window, const char* title, const char* all, const char* selected,
                           const char* list, QRadioButton*& allOption, QRadioButton*& selectedOption,
                           QComboBox*& box)
{
    auto* frame = new QGroupBox(QString::fromLatin1(title), window);
    frame->setLayout(new QHBoxLayout);
    allOption = pattiReportOption(frame, all, "All");
    selectedOption = pattiReportOption(frame, selected, "Selected");
    box = Entry::headerListBox(QString::fromLatin1(list), frame);
    box->setMinimumWidth(260);
    frame->layout()->addWidget(box);
    allOption->setChecked(true);
    // "All" was checked before the connection below exists, so the list is closed by hand; from
    // then on the toggling of "Selected" opens and closes it. Closing the whole frame does not
    // undo this: when the frame opens again, a list closed here stays closed.
    box->setEnabled(false);
    QObject::connect(selectedOption, &QRadioButton::toggled, box, &QWidget::setEnabled);
    return frame;
}

qint64 pattiReportPicked(const QComboBox* box)
{
    // The name as typed: the list's entry of that name, none when it names nothing.
    const int i = box->findText(box->currentText().trimmed(), Qt::MatchFixedString);
    // The match ignores case, so "ram traders" finds "Ram Traders"; when two entries share a name,
    // the first one is taken.
    return i >= 0 ? box->itemData(i).toLongLong() : 0;
}

} // namespace

RptPattiReport::RptPattiReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptPattiReport"));
    setWindowTitle(QStringLiteral("Patti Report"));
    // The window frees itself when closed, so several can be open at once without anyone keeping a
    // list of them.
    setAttribute(Qt::WA_DeleteOnClose);
    const Globals& s = g();

    auto* kinds = new QGroupBox(QStringLiteral("Report Options"), this);
    kinds->setLayout(new QHBoxLayout);
    optDateWise = pattiReportOption(kinds, "optDateWise", "Date Wise");
    optProductWise = pattiReportOption(kinds, "optProductWise", "Product Wise");
    optVendorWise = pattiReportOption(kinds, "optVendorWise", "Vendor Wise");
    optPatti = pattiReportOption(kinds, "optPatti", "Patti Report");
    optDateWise->setChecked(true);

    DTPFrDt = Entry::headerDateBox(QStringLiteral("DTPFrDt"), this);
    DTPToDt = Entry::headerDateBox(QStringLiteral("DTPToDt"), this);
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPFrDt->setDate(s.dtYearFrom);
    const QDate today = QDate::currentDate();
    // Today is offered only when it lies in the open year. For a year from 1 April 2024 to 31
    // March 2025, 10 January 2025 gives that day, while 2 May 2025 gives 31 March 2025.
    DTPToDt->setDate(today >= s.dtYearFrom && today <= s.dtYearTo ? today : s.dtYearTo);
    auto* dates = new QGridLayout;
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    dates->addWidget(fromLabel, 0, 0);
    dates->addWidget(DTPFrDt, 0, 1);
    dates->addWidget(toLabel, 0, 2);
    dates->addWidget(DTPToDt, 0, 3);
    dates->setColumnStretch(4, 1);

    frVendor =
        pattiReportPick(this, "Vendor", "OptVenAll", "OptVenSel", "CmbVen", OptVenAll, OptVenSel, CmbVen);
    frProduct =
        pattiReportPick(this, "Product", "OptPrdAll", "OptPrdSel", "cmbPrd", OptPrdAll, OptPrdSel, cmbPrd);
    // A failed read is reported and the window still opens; the date-wise and patti reports need
    // neither list.
    try {
        Entry::fillAccounts(CmbVen, s.cnMaster, s.intCompId, Entry::partyGroupTypes());
        Entry::fillList(cmbPrd, s.cnMaster,
                        QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? order by PrdName"),
                        {s.intCompId});
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("(Populating) "));
    }

    frDest = new Printing::ReportOutputBox(this);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(dates);
    layout->addWidget(frVendor);
    layout->addWidget(frProduct);
    layout->addWidget(frDest);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    // Changing the kind toggles two buttons, so kindChosen runs twice. It only sets the frames
    // from what is checked, so running it again changes nothing.
    for (QRadioButton* o : {optDateWise, optProductWise, optVendorWise, optPatti})
        connect(o, &QRadioButton::toggled, this, [this] { kindChosen(); });
    // Each date is brought into the year on its own when its box is left, so a From after the To
    // can still stand and is left to the check in print().
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        connect(d, &QDateEdit::editingFinished, this,
                [d] { d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date())); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The date-wise option was checked before its signal was connected, so the frames get their
    // first state here.
    kindChosen();
    LibFun01::InstallFormKeys(this);
    resize(560, 400);
    optDateWise->setFocus();
}

// Closing a frame keeps what was picked in it; going back to a product-wise or vendor-wise kind
// finds the same pick.
void RptPattiReport::kindChosen()
{
    const bool picks = PattiReports::filtered(choice().kind);
    frVendor->setEnabled(picks);
    frProduct->setEnabled(picks);
}

PattiReports::Choice RptPattiReport::choice() const
{
    PattiReports::Choice c;
    // Date-wise is the fallback when none of the other three is checked.
    c.kind = optProductWise->isChecked()  ? PattiReports::Kind::ProductWise
             : optVendorWise->isChecked() ? PattiReports::Kind::VendorWise
             : optPatti->isChecked()      ? PattiReports::Kind::Patti
                                          : PattiReports::Kind::DateWise;
    c.from = DTPFrDt->date();
    c.to = DTPToDt->date();
    c.companyId = g().intCompId;
    c.yearId = g().intYearId;
    // The id is looked up even while "All" is checked; the plan uses it only together with the
    // selected flag.
    c.vendorSelected = OptVenSel->isChecked();
    c.vendorId = pattiReportPicked(CmbVen);
    c.productSelected = OptPrdSel->isChecked();
    c.productId = pattiReportPicked(cmbPrd);
    return c;
}

bool RptPattiReport::print()
{
    // Read once, so the check and the plan work on the same period and picks even if a box changes
    // meanwhile.
    const PattiReports::Choice c = choice();
    const int destination = int(frDest->destination());
    ReportWindowKit::Report report;
    report.window = this;
    report.title = windowTitle();
    report.work = QStringLiteral("Preparing the report...");
    report.check = [&] {
        if (const Documents::Refusal r =
                PattiReports::checkPeriod(c.from, c.to, g().dtYearFrom, g().dtYearTo)) {
            // The refusal carries the object name of the date box, which is how the box is found
            // again to take the focus.
            RefusalBox::show(r, this);
            if (QWidget* box = findChild<QWidget*>(r.focus))
                box->setFocus();
            return false;
        }
        // Reached only with a good period, so the user is told of one problem at a time.
        return frDest->checkFileName();
    };
    // There are no rows to prepare: the template's selection picks the records at delivery.
    report.build = [](WorkProgress&) {};
    report.errorCaption = QStringLiteral("Information Message");
    report.output = [destination] { return ReportWindowKit::templateOutput(destination); };
    report.deliverTemplate([&] {
        return Printing::runReportReported(
            RegisterRun::request(PattiReports::plan(c), destination, frDest->fileName()));
    });
    // The callbacks above refer to locals of this function, so the report has to be accepted
    // before it returns.
    return ReportWindowKit::accept(report);
}
