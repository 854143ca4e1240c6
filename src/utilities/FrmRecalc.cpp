#include "FrmRecalc.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RecalcMark.h"
#include "RunReportBox.h"
#include "WorkProgress.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kContinueQuestion =
    QStringLiteral("Sales Recalulation is Complited.\rAre you want to continue Purchase Recalulation?");

} // namespace

FrmRecalc::FrmRecalc(const Recalc::Place& place, QWidget* parent) : QWidget(parent), m_place(place)
{
    setObjectName(QStringLiteral("FrmRecalc"));
    setWindowTitle(QStringLiteral("Recalculate Utility"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Transaction"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < Recalc::kBoxes; ++i) {
        const auto b = Recalc::Box(i);
        boxes[i] = new QCheckBox(Recalc::caption(b), frame);
        boxes[i]->setObjectName(Recalc::boxName(b));
        grid->addWidget(boxes[i], i / 2, i % 2);
    }
    // Challans and goods received notes post no accounts: nothing to recalculate.
    ChkDc = new QCheckBox(QStringLiteral("&DC"), frame);
    ChkDc->setObjectName(QStringLiteral("ChkDc"));
    ChkGRN = new QCheckBox(QStringLiteral("&GRN"), frame);
    ChkGRN->setObjectName(QStringLiteral("ChkGRN"));
    ChkDc->setEnabled(false);
    ChkGRN->setEnabled(false);
    grid->addWidget(ChkDc, 4, 0);
    grid->addWidget(ChkGRN, 4, 1);
    layout->addWidget(frame);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    layout->addWidget(txtReport, 1);
    CmdReCalc = FormButtons::make(QStringLiteral("Re&calculate"), QStringLiteral("CmdReCalc"), this);
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"), this);
    layout->addLayout(FormButtons::row({CmdReCalc, cmdClose}));
    connect(CmdReCalc, &QPushButton::clicked, this, &FrmRecalc::run);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(520, 420);
}

bool FrmRecalc::runBox(Recalc::Box b, bool& done, QStringList& report)
{
    const QString what = Recalc::caption(b).remove(QLatin1Char('&'));
    Recalc::Settings settings;
    if (b != Recalc::Box::Patti) {
        settings =
            Recalc::readSettings(m_place.cn.cnSet, m_place.cnSys, m_place.ctx.companyId, m_place.ctx.yearId);
        // Every pass writes by the options as they were when the run began: changed since, the
        // pass stops at its first document.
        settings.stored = m_runOptions;
        // Nor once a run that went through the year meanwhile has ended this one's mark.
        settings.runMark = m_runMark;
        // Said before the progress box is up: the message has the keyboard.
        for (const QString& notice : settings.notices)
            Msg::info(notice, QStringLiteral("Informative message"));
    }
    Recalc::PassResult r;
    {
        WorkProgressDialog progress(windowTitle(), QStringLiteral("Recalculating %1...").arg(what), false);
        r = b == Recalc::Box::Patti ? Recalc::recalcPattis(m_place, &progress)
                                    : Recalc::recalcDocuments(m_place, Recalc::kindsOf(b), Recalc::passOf(b),
                                                              settings, &progress);
        progress.finish();
    }
    report << Recalc::passReport(what, r);
    if (r.visited > 0)
        done = true;
    if (!r.ok()) {
        report << QStringLiteral("Stopped at %1: %2").arg(r.failed, r.error);
        txtReport->setPlainText(report.join(QLatin1Char('\n')));
        // The run's mark stays (unless a run that overtook it ended it): the year is told partly
        // recalculated until a run completes.
        if (r.optionsChanged || r.overtaken) {
            Msg::info(QString(r.optionsChanged ? Recalc::kOptionsChanged : Recalc::kOvertaken));
            return false;
        }
        Msg::critical(Recalc::errorText(r), QString(Recalc::kErrorTitle));
        return false;
    }
    box(b)->setChecked(false);
    box(b)->setEnabled(false);
    txtReport->setPlainText(report.join(QLatin1Char('\n')));
    return true;
}

void FrmRecalc::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_told)
        return;
    m_told = true;
    RecalcMark::tellIfUnfinished(m_place.cn.cnYear, m_place.ctx.companyId, m_place.ctx.yearId);
}

void FrmRecalc::run()
{
    QStringList ticked;
    for (int i = 0; i < Recalc::kBoxes; ++i) {
        if (box(Recalc::Box(i))->isChecked() && box(Recalc::Box(i))->isEnabled())
            ticked << Recalc::caption(Recalc::Box(i)).remove(QLatin1Char('&'));
    }
    const int company = m_place.ctx.companyId;
    const int year = m_place.ctx.yearId;
    // The run is marked in the year file before the first document is touched: a run that stops
    // midway leaves its mark, and the year says it is partly recalculated until a run completes.
    qint64 mark = 0;
    if (!ticked.isEmpty()) {
        try {
            m_runOptions = Recalc::readStoredOptions(m_place.cn.cnSet, m_place.cnSys, company, year);
            mark = RecalcMark::start(m_place.cn.cnYear, company, year, QDateTime::currentDateTime(), ticked);
            m_runMark = mark;
        } catch (const db::DbError& e) {
            FormErrors::report(e, windowTitle(), QStringLiteral("Nothing was recalculated."));
            return;
        }
    }
    bool done = false;
    QStringList report;
    QStringList ran; // the kinds gone through, which the run's end clears older marks of
    const auto finish = [&] {
        if (ticked.isEmpty())
            return true;
        try {
            RecalcMark::finish(m_place.cn.cnYear, company, year, mark, ran);
        } catch (const db::DbError& e) {
            FormErrors::report(e, windowTitle());
            return false;
        }
        return true;
    };
    for (int i = 0; i < Recalc::kBoxes; ++i) {
        const auto b = Recalc::Box(i);
        if (!box(b)->isChecked() || !box(b)->isEnabled())
            continue;
        if (!runBox(b, done, report))
            return; // stopped by an error: the mark stays
        ran << Recalc::caption(b).remove(QLatin1Char('&'));
        const bool asks = b == Recalc::Box::Sales || b == Recalc::Box::SaleReturn;
        if (asks && box(Recalc::Box::Purchase)->isChecked() &&
            Msg::show(kContinueQuestion, Msg::Icon::Question, QString(), Msg::Buttons::YesNo) !=
                Msg::Answer::Yes) {
            finish();
            return;
        }
    }
    if (!finish())
        return;
    // What was done, kind by kind; "nothing" only when no kind found a document.
    Msg::info(done ? QString(Recalc::kDone) + QStringLiteral("\r\r") + report.join(QLatin1Char('\r'))
                   : QString(Recalc::kNothingDone));
}
