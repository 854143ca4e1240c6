/*
 * Runs a bulk rate update in two steps on one page: the user sets an effective date and picks an
 * option, then Next runs it at once and shows a summary. The radio buttons are built from
 * RateBulkUpdate::Options(), and a button's position in options is the index of its entry there.
 * pressNext hides the choices and pressBack brings them back, so each run starts from a fresh
 * choice.
 */
#include "frmUpRates.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RateBulkUpdate.h"
#include "RateProgressBar.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmUpRates::frmUpRates(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpRates"));
    setWindowTitle(QStringLiteral("Update Rates"));
    auto* layout = new QVBoxLayout(this);
    lblHead1 = new QLabel(
        QStringLiteral(
            "This utility will update product rates from transactions to master as per selected option"),
        this);
    lblHead1->setObjectName(QStringLiteral("lblHead1"));
    lblHead1->setWordWrap(true);
    layout->addWidget(lblHead1);
    auto* dateRow = new QHBoxLayout;
    DTPEffDate = new QDateEdit(QDate::currentDate(), this);
    DTPEffDate->setObjectName(QStringLiteral("DTPEffDate"));
    DTPEffDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTPEffDate->setCalendarPopup(true);
    auto* dateLabel = new QLabel(QStringLiteral("Effective Date : "), this);
    dateLabel->setObjectName(QStringLiteral("lblEffDate"));
    dateLabel->setBuddy(DTPEffDate);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(DTPEffDate);
    dateRow->addStretch();
    layout->addLayout(dateRow);
    frameOpt = new QGroupBox(QStringLiteral("Select Option"), this);
    frameOpt->setObjectName(QStringLiteral("frameOpt"));
    auto* optLayout = new QVBoxLayout(frameOpt);
    // Buttons are appended in table order, which pressNext relies on to find the option again.
    // Sharing frameOpt as parent makes them exclude one another.
    for (const RateBulkUpdate::Option& o : RateBulkUpdate::Options()) {
        auto* b = new QRadioButton(o.caption, frameOpt);
        b->setObjectName(o.button);
        optLayout->addWidget(b);
        options << b;
    }
    layout->addWidget(frameOpt);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    layout->addWidget(lblInfo);
    PgBar = new QProgressBar(this);
    PgBar->setObjectName(QStringLiteral("PgBar"));
    PgBar->setValue(0);
    layout->addWidget(PgBar);
    auto* buttons = new QHBoxLayout;
    cmdBack = new QPushButton(QStringLiteral("<< &Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral(">> &Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdClose = new QPushButton(QStringLiteral("X &Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdNext, &QPushButton::clicked, this, &frmUpRates::pressNext);
    connect(cmdBack, &QPushButton::clicked, this, &frmUpRates::pressBack);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    cmdBack->setVisible(false);
    LibFun01::InstallFormKeys(this);
}

// False means that nothing was chosen or that the run threw; true comes after the summary. After a
// failed run the page stays in its second step, so Back is needed before another try.
bool frmUpRates::pressNext()
{
    int chosen = -1;
    // At most one button is checked, so the loop needs no break. With the third one checked chosen
    // is 2; with none it stays -1.
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            chosen = i;
    if (chosen < 0) {
        Msg::show(QStringLiteral("Please select desired option"), Msg::Icon::Information,
                  QStringLiteral("Information"));
        return false;
    }
    cmdBack->setVisible(true);
    frameOpt->setVisible(false);
    // Next stays disabled until pressBack, so one choice cannot be run twice by a repeated click.
    cmdNext->setEnabled(false);
    const RateBulkUpdate::Option& option = RateBulkUpdate::Options().at(chosen);
    lblInfo->setText(option.caption);
    RateBulkUpdate::Summary summary;
    try {
        // The progress object lives only inside the try block, so it is destroyed before the error
        // or the summary is shown.
        RateProgressBar progress(PgBar, false);
        summary = RateBulkUpdate::Run(g().cnYear, g().cnMaster, g().intCompId, g().intYearId, option,
                                      DTPEffDate->date(), &progress);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information"), QStringLiteral("(Next) No rate was updated."));
        return false;
    }
    Msg::show(RateBulkUpdate::SummaryText(summary), Msg::Icon::Information, QStringLiteral("Information"));
    return true;
}

void frmUpRates::pressBack()
{
    frameOpt->setVisible(true);
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is
    // switched off around the change. Otherwise the last option would stay selected and Next could
    // run it again without a new choice.
    for (QRadioButton* b : options) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    cmdNext->setEnabled(true);
    cmdBack->setVisible(false);
}
