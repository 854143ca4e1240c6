/*
 * Puts up the bank stock statement window and, on Ok, turns its controls into one StockMovement
 * run that is sent through a template. The constructor builds the controls and ties Ok to
 * accept(). accept() takes a single snapshot with options(), has the period checked, and describes
 * the run to ReportWindowKit as a set of callbacks. The build callback fills m_session and the
 * sending callback makes its request from that same session, so the build has to come first.
 */
#include "rptBnkStkSt.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportWindowKit.h"
#include "StockProductTree.h"
#include "StockReportFile.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "db/Query.h"

#include <QCheckBox>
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
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

rptBnkStkSt::rptBnkStkSt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptBnkStkSt"));
    setWindowTitle(QStringLiteral("Bank Stock Statement"));
    // Closing the window destroys it, and m_session with it, so it has to be created with new and
    // a pointer kept elsewhere is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, grid, 0, StockWindowParts::PeriodShape::TwoRows);
    dtpStartDate = period.start;
    dtpEndDate = period.end;
    const StockWindowParts::SourceBox source = StockWindowParts::sourceBox(this);
    cmbSource = source.box;
    QLabel* sourceLabel = source.label;
    grid->addWidget(sourceLabel, 2, 0);
    grid->addWidget(cmbSource, 2, 1);
    auto* frStk = new QGroupBox(QStringLiteral("Closing Stock"), this);
    auto* stkBox = new QVBoxLayout(frStk);
    // The order of these buttons carries meaning: options() casts the index of the checked one
    // straight to StockMovement::Closing. The same holds for OptVal and RateBasis.
    optStk = StockWindowParts::closingStockOptions(frStk, false);
    for (QRadioButton* o : std::as_const(optStk))
        stkBox->addWidget(o);
    chRate = new QCheckBox(QStringLiteral("Print with &Rate"), this);
    chRate->setObjectName(QStringLiteral("chRate"));
    const StockWindowParts::ValueBasis basis = StockWindowParts::valueBasisBox(this);
    FrVal = basis.box;
    OptVal = basis.options;
    txtRate = new QLineEdit(this);
    txtRate->setObjectName(QStringLiteral("txtRate"));
    txtRate->setToolTip(QStringLiteral("Percentage added to the rate"));
    // The characters "+", ",", "-", ".", "/" and digits, as the box has always accepted.
    txtRate->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+,\\-./0-9]*")), txtRate));
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(chRate);
    rateRow->addWidget(txtRate);
    rateRow->addWidget(new QLabel(QStringLiteral("%"), this));

    m_output = StockWindowParts::outputBox(this, StockWindowParts::OutputKeys::Mnemonics,
                                           QStringLiteral("File Name :"));
    m_tree = new StockProductTree(this, false, false);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PrgBar = StockWindowParts::progressBar(this, QStringLiteral("PrgBar"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(frStk);
    left->addLayout(rateRow);
    left->addWidget(FrVal);
    left->addWidget(m_output);
    left->addWidget(Picture1);
    StockWindowParts::treeWindowLayout(this, left, m_tree, PrgBar, cmdOk, cmdClose);

    // Unticking only greys the basis and the percentage. Their contents stay, and options() still
    // reads them; withValue is what tells the run whether a rate was asked for.
    connect(chRate, &QCheckBox::toggled, this, [this](bool on) {
        FrVal->setEnabled(on);
        txtRate->setEnabled(on);
    });
    connect(cmdOk, &QPushButton::clicked, this, &rptBnkStkSt::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    optStk[2]->setChecked(true);
    OptVal[0]->setChecked(true);
    // chRate starts unticked and so sends no toggled signal while the window is built. The greyed
    // state of these two therefore has to be set by hand here.
    FrVal->setEnabled(false);
    txtRate->setEnabled(false);
    StockWindowParts::watchSourceBox(cmbSource);
    LibFun01::InstallFormKeys(this);
    dtpStartDate->setFocus();
}

// Reads the controls and the current company and year as they stand at the call. Nothing is
// checked here; accept() has the period checked on the result.
StockMovement::Options rptBnkStkSt::options() const
{
    StockMovement::Options o;
    o.from = dtpStartDate->date();
    o.to = dtpEndDate->date();
    o.companyId = g().intCompId;
    o.yearId = g().intYearId;
    o.groups = m_tree->selection().tickedSubGroups();
    // The supplier is taken from the combo's Tag property, not from its row or text. With no Tag
    // set, the conversion gives 0.
    o.supplierId = cmbSource->property("Tag").toLongLong();
    // The index is the enum value: with the third button checked, i is 2 and closing becomes
    // Closing(2), which is also the window's starting choice.
    for (int i = 0; i < optStk.size(); ++i)
        if (optStk[i]->isChecked())
            o.closing = StockMovement::Closing(i);
    o.withValue = chRate->isChecked();
    for (int i = 0; i < OptVal.size(); ++i)
        if (OptVal[i]->isChecked())
            o.basis = StockMovement::RateBasis(i);
    o.selectionWindow = true;
    o.bankStatement = true;
    // The validator limits which characters can be typed, not their order, so an empty box or text
    // like 5-/2 can reach percentOf.
    o.ratePercent = StockMovement::percentOf(txtRate->text());
    return o;
}

// The callbacks below hold references to this method's locals, so they are valid only until it
// returns; ReportWindowKit::accept has to be the last step, after every field of the report is
// filled.
void rptBnkStkSt::accept()
{
    const StockMovement::Options o = options();
    const Documents::Refusal refused = StockMovement::checkPeriod(o.from, o.to, g().dtYearFrom, g().dtYearTo,
                                                                  StockLedger::YearCheck::OwnText);
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    using ReportWindowKit::Output;
    ReportWindowKit::Report report = StockWindowParts::report(this, refused, m_output, choice, false);
    report.bar = PrgBar;
    report.waitLabel = Picture1;
    report.waitText = QStringLiteral("Generating Report. Please Wait ...");
    report.build = [&](WorkProgress& progress) {
        // The rows are held: the template reads them from memory.
        StockMovement::rows(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The statement was not built.");
    // Nothing in this class enables the button again, so one window sends one statement and
    // another needs a new window.
    report.sent = [&] { cmdOk->setEnabled(false); };
    // choice is captured by reference, so its destination and file path are read when the template
    // is sent, not when this lambda is written.
    const auto sendTemplate = [&] {
        return StockReportFile::send(StockMovement::templateRequest(m_session, o, cmbSource->currentText(),
                                                                    choice.destination, choice.filePath),
                                     StockMovement::fixedFileName(o));
    };
    report.deliverTemplate(sendTemplate);
    ReportWindowKit::accept(report);
}
