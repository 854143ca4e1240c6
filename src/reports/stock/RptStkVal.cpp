/*
 * Drives one form for four stock reports, with the kind given to the constructor deciding the
 * titles, the start date and the fifth rate choice. Leaving the group box turns the typed name
 * into an id kept in the combo's Tag property. options() gathers that id and the other controls
 * into one value. accept() clamps the dates, takes the options and hands ReportWindowKit the
 * callbacks that build rows through m_session and print them by its run id.
 */
#include "RptStkVal.h"

#include "CompanyFormulas.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "TypeAhead.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

RptStkVal::RptStkVal(StockValuation::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    using K = StockValuation::Kind;
    const bool valuation = kind == K::Valuation;
    setObjectName(valuation         ? QStringLiteral("RptStkVal")
                  : kind == K::Fast ? QStringLiteral("RptFstMovItm")
                  : kind == K::Slow ? QStringLiteral("RptSlwMovItm")
                                    : QStringLiteral("RptNonMovItm"));
    setWindowTitle(valuation         ? QStringLiteral("Stock Valuation Report")
                   : kind == K::Fast ? QStringLiteral("Fast Moving Items Report")
                   : kind == K::Slow ? QStringLiteral("Slow Moving Items Report")
                                     : QStringLiteral("Non Moving Items Report"));
    // Closing the window deletes it together with m_session, so it must be created with new and
    // not used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* dates = new QGridLayout;
    // dtpFrDt stays null in the valuation window; options(), accept() and the initial focus test
    // that pointer instead of the kind.
    if (!valuation) {
        dtpFrDt =
            StockWindowParts::datePicker(this, QStringLiteral("dtpFrDt"), StockWindowParts::yearStart());
        auto* fromLabel = new QLabel(QStringLiteral("From Date :"), this);
        fromLabel->setBuddy(dtpFrDt);
        dates->addWidget(fromLabel, 0, 0);
        dates->addWidget(dtpFrDt, 0, 1);
    }
    dtpDate =
        StockWindowParts::datePicker(this, valuation ? QStringLiteral("dtpDate") : QStringLiteral("dtpToDt"),
                                     StockWindowParts::defaultEnd());
    auto* dateLabel = new QLabel(
        valuation ? QStringLiteral("Stock Value As On Date :") : QStringLiteral("To Date :"), this);
    dateLabel->setBuddy(dtpDate);
    dates->addWidget(dateLabel, 1, 0);
    dates->addWidget(dtpDate, 1, 1);

    auto* frGrp = new QGroupBox(QStringLiteral("Product Group"), this);
    optAll = StockWindowParts::option(frGrp, QStringLiteral("OptPrd0"), QStringLiteral("All"));
    optSelected = StockWindowParts::option(frGrp, QStringLiteral("OptPrd1"), QStringLiteral("Selected"));
    cmbPrdGrp = new QComboBox(frGrp);
    cmbPrdGrp->setObjectName(QStringLiteral("cmbPrdGrp"));
    cmbPrdGrp->setEditable(true);
    // Without this, pressing Enter on typed text would add it to the list as if it were a group
    // from the master.
    cmbPrdGrp->setInsertPolicy(QComboBox::NoInsert);
    auto* grpRow = new QHBoxLayout(frGrp);
    grpRow->addWidget(optAll);
    grpRow->addWidget(optSelected);
    grpRow->addWidget(cmbPrdGrp, 1);

    auto* frVal = new QGroupBox(QStringLiteral("Calculate Value By"), this);
    auto* valBox = new QVBoxLayout(frVal);
    // A caption's place becomes the StockMovement::RateBasis value in options(), so the order must
    // follow that enum. New captions go at the end; place 4 is offered in the valuation window
    // only.
    QStringList captions{QStringLiteral("Last Purchase Rate"), QStringLiteral("Last Sales Rate"),
                         QStringLiteral("As Per Master Purchase Rate"),
                         QStringLiteral("As Per Master Sales Rate")};
    if (valuation)
        captions << QStringLiteral("Last Revised Purchase Rate");
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* o = StockWindowParts::option(frVal, QStringLiteral("OptVal%1").arg(i), captions[i]);
        valBox->addWidget(o);
        OptVal << o;
    }
    m_output =
        StockWindowParts::outputBox(this, StockWindowParts::OutputKeys::None, QStringLiteral("File Name :"));
    PrgBar = StockWindowParts::progressBar(this, QStringLiteral("PrgBar"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(frGrp);
    layout->addWidget(frVal);
    layout->addWidget(m_output);
    layout->addWidget(PrgBar);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(optSelected, &QRadioButton::toggled, cmbPrdGrp, &QWidget::setEnabled);
    connect(cmbPrdGrp->lineEdit(), &QLineEdit::editingFinished, this, &RptStkVal::groupLeft);
    // Picking from the list resolves the group at once, without waiting for the focus to leave the
    // box.
    connect(cmbPrdGrp, &QComboBox::activated, this, &RptStkVal::groupLeft);
    connect(cmdOk, &QPushButton::clicked, this, &RptStkVal::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    optAll->setChecked(true);
    // optSelected starts unchecked, so checking optAll raises no toggled signal from it, and the
    // combo has to be disabled here by hand.
    cmbPrdGrp->setEnabled(false);
    OptVal[0]->setChecked(true);
    // A failed read is reported and the window still opens, with whatever groups were added before
    // the failure.
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT PrdGrpId, PrdGrpName FROM PrdGrpMst WHERE NewId = ? ORDER BY "
                                    "PrdGrpName"),
                     {g().intCompId});
        while (q.next())
            cmbPrdGrp->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // The first item added to an empty combo becomes current, so the selection and text are
    // cleared to open with no group.
    cmbPrdGrp->setCurrentIndex(-1);
    cmbPrdGrp->setEditText(QString());
    LibFun01::InstallFormKeys(this);
    (dtpFrDt ? dtpFrDt : dtpDate)->setFocus();
}

void RptStkVal::groupLeft()
{
    // No look-up and no message in this case; the Tag keeps its earlier value.
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString typed = cmbPrdGrp->currentText().trimmed();
    if (typed.isEmpty()) {
        cmbPrdGrp->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        // The text is looked up, not the item's data, because a name may be typed without picking
        // an item.
        id = StockValuation::groupByName(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    // The Tag is cleared before the message, so the id of an earlier match is not left beside a
    // name that was not found.
    if (id <= 0) {
        cmbPrdGrp->setProperty("Tag", QVariant());
        Msg::show(QStringLiteral("Product Group Name not found."), Msg::Icon::Information,
                  QStringLiteral("validation Message"));
        TypeAhead::focusLater(cmbPrdGrp);
        return;
    }
    cmbPrdGrp->setProperty("Tag", id);
}

StockValuation::Options RptStkVal::options() const
{
    StockValuation::Options o;
    o.kind = m_kind;
    // The valuation window has one date, so from and to are equal there.
    o.from = dtpFrDt ? dtpFrDt->date() : dtpDate->date();
    o.to = dtpDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.selected = optSelected->isChecked();
    // An unset Tag reads as 0. The Tag outlives a switch back to All, so groupId alone does not
    // mean a group is chosen; selected has to be read with it.
    o.groupId = cmbPrdGrp->property("Tag").toLongLong();
    // With the second button checked, i is 1 and the basis is RateBasis(1), the one captioned Last
    // Sales Rate.
    for (int i = 0; i < OptVal.size(); ++i)
        if (OptVal[i]->isChecked())
            o.basis = StockMovement::RateBasis(i);
    return o;
}

void RptStkVal::accept()
{
    // The clamp may change the pickers, so it has to come before options() reads them. With a
    // single date, the same picker serves as both ends.
    if (dtpFrDt)
        StockWindowParts::clampToYear(dtpFrDt, dtpDate);
    else
        StockWindowParts::clampToYear(dtpDate, dtpDate);
    // Taken once, so the check, the build and the heading use the same values.
    const StockValuation::Options o = options();
    StockWindowParts::Choice choice;
    ReportWindowKit::Report report = StockWindowParts::report(
        this, StockValuation::checkOptions(o, QDate::currentDate()), m_output, choice, false);
    report.bar = PrgBar;
    // The callbacks hold o and choice by reference, so none of them may run after accept()
    // returns.
    report.build = [&](WorkProgress& progress) {
        StockValuation::build(m_session, o, CompanyFiles::current(), &progress);
    };
    // One run per opening of the window, once it has gone out.
    report.sent = [&] { cmdOk->setEnabled(false); };
    report.failure = QStringLiteral("The report was not built.");
    report.deliverTemplate([&] {
        Printing::ReportRequest rq;
        rq.setWindowState(2);
        // Limits the print to this run's rows. The run id is read when the request is made, not
        // when the callback is set.
        rq.setSelectionFormula(QStringLiteral("{TempTbl1.RunId} = ?"), {m_session.runId()});
        // Every kind prints through this template; the heading formula below is made from the
        // options.
        rq.setReportFileName(QStringLiteral("RptStkVal.rpt"));
        rq.setDestination(choice.destination);
        if (choice.destination == 2)
            rq.setPrintFileName(choice.filePath);
        Printing::setCompanyFormulas(rq);
        rq.setFormula(6, QStringLiteral("RptHdng"), StockValuation::heading(o));
        rq.setDataFile(0, g().strWorkDb);
        rq.setDataFile(1, g().strMasterDb);
        return Printing::runReportReported(rq);
    });
    ReportWindowKit::accept(report);
}
