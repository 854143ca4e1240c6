/*
 * Builds the window that generates a further financial year and runs the generation from it. The
 * period shown and the period requested both come from YearGeneration::newPeriod, fed with the
 * open year's dates from g(), the chosen direction and, when Close on Date is ticked, a closing
 * date. The signals wired in the constructor keep the boxes consistent with each other, so
 * generate can read them as they stand. generate makes the year first, stops on an exception or a
 * refusal, and then looks the next year up to carry balances and stock into it.
 */
#include "frmGenYear.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateChoice.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "YearEndRun.h"
#include "YearGeneration.h"
#include "frmHelp.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The text starts with a space: 1 April 2024 and 31 March 2025 give " 01-Apr-2024 To 31-Mar-2025".
QString genYearPeriodText(const QDate& from, const QDate& to)
{
    return QStringLiteral(" ") + from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" To ") +
           to.toString(QStringLiteral("dd-MMM-yyyy"));
}

} // namespace

frmGenYear::frmGenYear(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGenYear"));
    setWindowTitle(QStringLiteral("Generate Year"));
    setAttribute(Qt::WA_DeleteOnClose);
    const Globals& s = g();

    auto* grid = new QGridLayout(this);
    lblCompName = new QLabel(s.strCompName + QStringLiteral(" "), this);
    lblCompName->setObjectName(QStringLiteral("lblCompName"));
    QFont bold = lblCompName->font();
    bold.setBold(true);
    lblCompName->setFont(bold);
    grid->addWidget(lblCompName, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Current Period :"), this), 1, 0);
    lblCurDate = new QLabel(genYearPeriodText(s.dtYearFrom, s.dtYearTo), this);
    lblCurDate->setObjectName(QStringLiteral("lblCurDate"));
    grid->addWidget(lblCurDate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Next Period"), this), 2, 0);
    lblNextDate = new QLabel(this);
    lblNextDate->setObjectName(QStringLiteral("lblNextDate"));
    grid->addWidget(lblNextDate, 2, 1);

    optYear0 = new QRadioButton(QStringLiteral("Generate &Next Financial Year"), this);
    optYear0->setObjectName(QStringLiteral("optYear0"));
    optYear1 = new QRadioButton(QStringLiteral("Generate P&revious Financial Year"), this);
    optYear1->setObjectName(QStringLiteral("optYear1"));
    // Checked before toggled is connected, so directionChanged does not run here. The boxes start
    // enabled, which already suits the next year, and the refreshPeriod call at the end of the
    // constructor fills lblNextDate.
    optYear0->setChecked(true);
    grid->addWidget(optYear0, 3, 0);
    grid->addWidget(optYear1, 3, 1);

    ChOvrWrt = FormLayout::makeCheckBox(this, QStringLiteral("ChOvrWrt"),
                                        QStringLiteral("&Overwrite Existing Data"));
    ChClD = FormLayout::makeCheckBox(this, QStringLiteral("ChClD"), QStringLiteral("Close on &Date"));
    DTPClDate =
        FormLayout::makeDateEdit(this, QStringLiteral("DTPClDate"), YearGeneration::latestClose(s.dtYearTo));
    // Both bounds follow from the end of the open year, so the user cannot enter a closing date
    // outside them. dateChanged is not connected yet, so setting the range does not reach
    // refreshPeriod.
    DTPClDate->setDateRange(YearGeneration::earliestClose(s.dtYearTo),
                            YearGeneration::latestClose(s.dtYearTo));
    DTPClDate->setEnabled(false);
    grid->addWidget(ChOvrWrt, 4, 0);
    auto* close = new QHBoxLayout;
    close->addWidget(ChClD);
    close->addWidget(DTPClDate);
    grid->addLayout(close, 4, 1);

    auto* carry = new QGroupBox(QStringLiteral("Carry Balances / Stock"), this);
    auto* carryBox = new QVBoxLayout(carry);
    chActBal = FormLayout::makeCheckBox(carry, QStringLiteral("chActBal"),
                                        QStringLiteral("Carry &Account Balances"));
    chPrdStk =
        FormLayout::makeCheckBox(carry, QStringLiteral("chPrdStk"), QStringLiteral("Carry Product S&tock"));
    carryBox->addWidget(chActBal);
    carryBox->addWidget(chPrdStk);
    carryBox->addStretch();
    grid->addWidget(carry, 5, 0);
    rates = new RateChoice(this);
    grid->addWidget(rates, 5, 1);

    PicPrg = RunReportBox::make(this, QStringLiteral("PicPrg"));
    grid->addWidget(PicPrg, 6, 0, 1, 2);

    cmdGenerate = FormButtons::make(QStringLiteral("&Generate"), QStringLiteral("cmdGenerate"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    CmdHelp = FormButtons::make(QStringLiteral("&Help"), QStringLiteral("CmdHelp"), this);
    grid->addLayout(FormButtons::row({cmdGenerate, cmdClose, CmdHelp}), 7, 0, 1, 2);

    // The two radio buttons share a parent and exclude each other, so optYear0 toggles whichever
    // of them is clicked and one connection covers both directions.
    const auto directionChanged = [this] {
        const bool next = optYear0->isChecked();
        for (QCheckBox* b : {chActBal, chPrdStk, ChClD}) {
            // Carrying and closing on a date belong to the next year. They are cleared as well as
            // disabled because generate reads ChClD without looking at the direction: a tick left
            // behind would put a closing date into a request for the previous year.
            b->setEnabled(next);
            if (!next)
                b->setChecked(false);
        }
        // Needed although ChClD's own handler refreshes too: that handler runs only if the box was
        // ticked and has just been cleared.
        refreshPeriod();
    };
    connect(optYear0, &QRadioButton::toggled, this, directionChanged);
    connect(ChClD, &QCheckBox::toggled, this, [this](bool on) {
        DTPClDate->setEnabled(on);
        if (on) {
            // Overwriting is not offered together with a closing date. setChecked does not emit
            // clicked, so the overwrite question below stays silent here.
            ChOvrWrt->setChecked(false);
            ChOvrWrt->setEnabled(false);
        }
        refreshPeriod();
    });
    connect(DTPClDate, &QDateEdit::dateChanged, this, [this] { refreshPeriod(); });
    // Listens to clicked, not toggled, so the question is put for the user's own tick and not when
    // code changes the box. Any answer but Yes takes the tick back, which does not run this
    // handler again.
    connect(ChOvrWrt, &QCheckBox::clicked, this, [this](bool on) {
        if (on && Msg::show(YearGeneration::kOverwriteQuestion, Msg::Icon::Warning,
                            QStringLiteral("Confirmation question"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
            ChOvrWrt->setChecked(false);
    });
    connect(cmdGenerate, &QPushButton::clicked, this, &frmGenYear::generate);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdHelp, &QPushButton::clicked, this,
            [this] { frmHelp::showFor(this, YearGeneration::kHelpCaption, YearGeneration::helpText()); });
    refreshPeriod();
    LibFun01::InstallFormKeys(this);
    resize(560, 560);
}

// Chooses the direction and the closing date just as generate does. The two must change together,
// or the window would announce another period than the one it makes. With ChClD clear a null QDate
// is passed, even though DTPClDate still holds a date.
void frmGenYear::refreshPeriod()
{
    const Globals& s = g();
    const YearGeneration::Period p = YearGeneration::newPeriod(
        optYear0->isChecked() ? YearGeneration::Direction::Next : YearGeneration::Direction::Previous,
        s.dtYearFrom, s.dtYearTo, ChClD->isChecked() ? DTPClDate->date() : QDate());
    lblNextDate->setText(genYearPeriodText(p.from, p.to));
}

void frmGenYear::generate()
{
    const Globals& s = g();
    const bool next = optYear0->isChecked();
    PicPrg->setPlainText(next ? QStringLiteral("Generating Next Financial year ...")
                              : QStringLiteral("Generating Previous Financial year ..."));
    YearGeneration::Request request;
    request.direction = next ? YearGeneration::Direction::Next : YearGeneration::Direction::Previous;
    request.period = YearGeneration::newPeriod(request.direction, s.dtYearFrom, s.dtYearTo,
                                               ChClD->isChecked() ? DTPClDate->date() : QDate());
    request.overwrite = ChOvrWrt->isChecked();
    // Taken once, before the run, so the generation and the carrying that follows it work from the
    // same open year.
    const YearEnd::OpenYear open = YearEnd::OpenYear::current();
    YearGeneration::Result made;
    try {
        // The service gets its question as a callback, which leaves the dialog to the window. Only
        // Yes returns true, and No is the default button, so a stray Enter does not agree to using
        // the existing file.
        made = YearGeneration::generate(open, request, [] {
            return Msg::show(YearGeneration::kUseExisting, Msg::Icon::Question,
                             QStringLiteral("Confirmation question"),
                             Msg::Buttons::YesNoDefaultNo) == Msg::Answer::Yes;
        });
    } catch (const std::exception& e) {
        // The run ends here on an exception, so nothing is carried after a failed generation.
        PicPrg->appendPlainText(QStringLiteral("The year was not generated."));
        FormErrors::report(e, QStringLiteral("Generate Year"), QStringLiteral("The year was not generated."));
        return;
    }
    // A refusal is an ordinary result, not an exception. The "Generating" line is cleared because
    // no year was made, and the year that already exists gets the critical icon while other
    // refusals are shown as information.
    if (!made.refusal.isEmpty()) {
        PicPrg->clear();
        Msg::show(made.refusal,
                  made.refusal == YearGeneration::kAlreadyGenerated ? Msg::Icon::Critical
                                                                    : Msg::Icon::Information,
                  made.refusalTitle);
        return;
    }
    // The three values go into one arg call, which fills the places in a single pass, so a percent
    // sign followed by a digit in the path is not taken for another place.
    PicPrg->appendPlainText(QStringLiteral("Year %1 To %2 generated in %3.")
                                .arg(request.period.from.toString(QStringLiteral("dd-MMM-yyyy")),
                                     request.period.to.toString(QStringLiteral("dd-MMM-yyyy")), made.path));
    if (made.kept)
        PicPrg->appendPlainText(QStringLiteral("The existing file was kept as the year's data."));
    if (!made.backup.isEmpty())
        PicPrg->appendPlainText(QStringLiteral("The earlier file was kept as %1.").arg(made.backup));
    if (next && (chActBal->isChecked() || chPrdStk->isChecked())) {
        // The year to carry into is looked up from the open year and not taken from made. If it is
        // not found, the run stops with its problem shown: the generated year remains, but nothing
        // is carried and "Completed Process." does not appear.
        const YearEnd::NextYear nextYear = YearEnd::findNextYear(open);
        if (!nextYear.found()) {
            Msg::show(nextYear.problem, Msg::Icon::Warning, nextYear.problemTitle);
            return;
        }
        YearEndRun::Steps steps;
        steps.balances = chActBal->isChecked();
        steps.stock = chPrdStk->isChecked();
        steps.rateBy = rates->chosen();
        // Lives until the end of this block, so the progress window is gone before the closing
        // message is shown.
        WorkProgressDialog progress(QStringLiteral("Generate Year"), QString(), false);
        const QList<YearEnd::StepReport> reports =
            YearEndRun::runCarries(open, nextYear, CarryForward::Mode::Generate, steps, &progress);
        PicPrg->appendPlainText(YearEndRun::reportText(reports));
    }
    Msg::show(QStringLiteral("Completed Process."), Msg::Icon::Information,
              QStringLiteral("Information message"));
}
