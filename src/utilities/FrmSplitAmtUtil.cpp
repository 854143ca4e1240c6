/*
 * Reposts the documents kind by kind through SplitRepost and gathers what each kind came to in one
 * report. The kinds run one after another within the button's click, and documents reported as
 * skipped or failed in one kind do not keep the next from running.
 */
#include "FrmSplitAmtUtil.h"

#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "RunReportBox.h"
#include "SplitRepost.h"
#include "WorkProgress.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmSplitAmtUtil::FrmSplitAmtUtil(const Recalc::Place& place, QWidget* parent)
    : QWidget(parent), m_place(place)
{
    setObjectName(QStringLiteral("FrmSplitAmtUtil"));
    setWindowTitle(QStringLiteral("Split Amount Utility"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    layout->addWidget(lblInfo);
    txtReport = RunReportBox::make(this, QStringLiteral("txtReport"));
    layout->addWidget(txtReport, 1);
    CmdUpdate = FormButtons::make(QStringLiteral("&Update Records"), QStringLiteral("CmdUpdate"), this);
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    layout->addLayout(FormButtons::row({CmdUpdate, CmdCancel}));
    connect(CmdUpdate, &QPushButton::clicked, this, &FrmSplitAmtUtil::update);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(480, 360);
}

void FrmSplitAmtUtil::update()
{
    // Starts empty on each press, and a second press goes through every kind again.
    QStringList report;
    for (const int kind : SplitRepost::kKinds) {
        lblInfo->setText(SplitRepost::label(kind));
        // Declared outside the block so that it outlives the progress box, which is gone before
        // the report is written.
        SplitRepost::KindResult r;
        {
            WorkProgressDialog progress(windowTitle(), SplitRepost::label(kind), false);
            r = SplitRepost::repostKind(m_place, kind, &progress);
        }
        // With 15 documents of which 12 were reposted, the line ends "12 of 15 reposted."
        report << QStringLiteral("%1: %2 of %3 reposted.")
                      .arg(SplitRepost::kindName(kind))
                      .arg(r.reposted)
                      .arg(r.documents);
        // Each heading is added only when there is something to list under it.
        if (!r.skipped.isEmpty())
            report << QStringLiteral("Skipped, no accounts voucher:") << r.skipped;
        if (!r.failed.isEmpty())
            report << QStringLiteral("Failed and left as they were:") << r.failed;
        // Set again in full after each kind, so the finished kinds' results are in place before
        // the next one starts.
        txtReport->setPlainText(report.join(QLatin1Char('\n')));
    }
    // Shown even when documents were skipped or failed; only the report tells of those.
    lblInfo->setText(QStringLiteral("Done."));
}
