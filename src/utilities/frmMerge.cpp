/*
 * Lets the user pick a source company and year in another data folder and merges the ticked parts
 * of it into the open company. selectCompany checks the folder and runs the picker, and
 * chooseSource keeps the result in the m_src members and m_folder, which runMerge works from.
 * runMerge opens the source masters, tries to open the source year, hands both to MergeRun::run
 * and writes the log before it reports how the run ended. The source must therefore be chosen
 * before a merge, and the destination is whatever company and year g() holds at that moment.
 */
#include "frmMerge.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MergeMatch.h"
#include "MergeRun.h"
#include "MergeSource.h"
#include "MergeTransactions.h"
#include "MergeYear.h"
#include "Msg.h"
#include "SessionContext.h"
#include "WorkProgress.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "frmSelCompFur.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmMerge::frmMerge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMerge"));
    setWindowTitle(QStringLiteral("Merge"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Select Path of Source Data :"), this);
    txtFolder = new QLineEdit(this);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    label->setBuddy(txtFolder);
    cmdBrowse = FormButtons::make(QStringLiteral("&Browse ..."), QStringLiteral("cmdBrowse"), this);
    CmdSelComp = FormButtons::make(QStringLiteral("Selec&t Company ..."), QStringLiteral("CmdSelComp"), this);
    lblCompName = new QLabel(this);
    lblCompName->setObjectName(QStringLiteral("lblCompName"));
    ChMaster = new QCheckBox(QStringLiteral("Masters"), this);
    ChMaster->setObjectName(QStringLiteral("ChMaster"));
    chkRates = new QCheckBox(QStringLiteral("Products Rates"), this);
    chkRates->setObjectName(QStringLiteral("chkRates"));
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addWidget(txtFolder, 1, 0, 1, 2);
    grid->addWidget(cmdBrowse, 1, 2);
    grid->addWidget(CmdSelComp, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Import From Company :"), this), 2, 0);
    grid->addWidget(lblCompName, 3, 0, 1, 3);
    ChTrans = new QCheckBox(QStringLiteral("Transactions"), this);
    ChTrans->setObjectName(QStringLiteral("ChTrans"));
    grid->addWidget(ChMaster, 4, 0);
    grid->addWidget(chkRates, 4, 1);
    grid->addWidget(ChTrans, 4, 2);
    auto* kinds = new QGroupBox(this);
    kinds->setObjectName(QStringLiteral("Frame1"));
    auto* kindGrid = new QGridLayout(kinds);
    // The position of a box is its meaning: runMerge turns index i back into
    // MergeTransactions::Kind(i). The list from allKinds must therefore follow the order of the
    // enumeration, and boxes must not be added to kindBoxes out of turn.
    const QList<MergeTransactions::Kind> all = MergeTransactions::allKinds();
    for (int i = 0; i < all.size(); ++i) {
        auto* box = new QCheckBox(MergeTransactions::caption(all[i]), kinds);
        box->setObjectName(MergeTransactions::boxName(all[i]));
        // Four boxes to a row: index 5 goes to row 1, column 1.
        kindGrid->addWidget(box, i / 4, i % 4);
        kindBoxes << box;
    }
    grid->addWidget(kinds, 5, 0, 1, 3);
    auto* opening = new QGroupBox(QStringLiteral("Opening figures already present"), this);
    auto* openingRow = new QHBoxLayout(opening);
    OptAdd = new QRadioButton(QStringLiteral("&Add"), opening);
    OptAdd->setObjectName(QStringLiteral("OptAdd"));
    OptRpl = new QRadioButton(QStringLiteral("&Replace"), opening);
    OptRpl->setObjectName(QStringLiteral("OptRpl"));
    OptSkip = new QRadioButton(QStringLiteral("&Skip"), opening);
    OptSkip->setObjectName(QStringLiteral("OptSkip"));
    chkImport = new QCheckBox(QStringLiteral("Import"), opening);
    chkImport->setObjectName(QStringLiteral("chkImport"));
    chkImport->setToolTip(
        QStringLiteral("Every quotation of the source year, dated the first day of this year"));
    for (QWidget* w : {static_cast<QWidget*>(OptAdd), static_cast<QWidget*>(OptRpl),
                       static_cast<QWidget*>(OptSkip), static_cast<QWidget*>(chkImport)})
        openingRow->addWidget(w);
    openingRow->addStretch(1);
    // A default that leaves one of the three ways chosen from the start; runMerge also falls back
    // to Add when neither of the other two is checked.
    OptAdd->setChecked(true);
    grid->addWidget(opening, 6, 0, 1, 3);
    CmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("CmdOk"), this);
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    grid->addLayout(FormButtons::row({CmdOk, CmdCancel}), 7, 0, 1, 3);
    grid->setRowStretch(7, 1);
    // Transactions need the masters they name; clearing it leaves Masters and the rates alone.
    connect(ChTrans, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            ChMaster->setChecked(true);
        // Each kind follows ChTrans in both directions, after which single kinds can still be
        // ticked or cleared by hand without changing ChTrans.
        for (QCheckBox* box : kindBoxes)
            box->setChecked(on);
    });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Source Data"), txtFolder->text());
        // An empty string means the folder dialog was cancelled, so the path already typed is
        // kept.
        if (!folder.isEmpty())
            txtFolder->setText(folder);
    });
    connect(CmdSelComp, &QPushButton::clicked, this, &frmMerge::selectCompany);
    connect(CmdOk, &QPushButton::clicked, this, &frmMerge::runMerge);
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(720, 420);
}

// The trimmed folder is read once and used for the check, the picker and chooseSource, so the ids
// picked belong to the folder that is stored with them.
void frmMerge::selectCompany()
{
    const QString folder = txtFolder->text().trimmed();
    const QString problem = MergeSource::folderProblem(folder);
    if (!problem.isEmpty()) {
        Msg::critical(problem, QStringLiteral("Validation Message"));
        return;
    }
    frmSelCompFur picker(folder, this);
    if (Dialogs::exec(picker) != QDialog::Accepted)
        return;
    chooseSource(folder, picker.companyId(), picker.yearId());
}

// Ids of zero or below mean that nothing was picked, and the source chosen earlier stays in force.
void frmMerge::chooseSource(const QString& folder, int companyId, int yearId)
{
    if (companyId <= 0 || yearId <= 0)
        return;
    try {
        const QSqlDatabase sys = db::openDataFile(MergeSource::systemFilePath(folder), db::FileKind::System);
        // The ids alone do not give the caption, so the company's name and the year's dates are
        // looked up in the system file. The file is opened and the list is read before any member
        // is assigned, so a DbError from either leaves the earlier source whole.
        for (const MergeSource::Company& c : MergeSource::companies(sys)) {
            for (const MergeSource::Year& y : c.years) {
                if (c.id == companyId && y.id == yearId) {
                    m_srcCompany = c.name;
                    m_srcFrom = y.from;
                    m_srcTo = y.to;
                }
            }
        }
    } catch (const db::DbError& e) {
        Msg::critical(e.description(), QStringLiteral("Validation Message"));
        return;
    }
    // The merge later uses this stored folder and not the text box, so typing another path after
    // the choice does not redirect it.
    m_folder = folder;
    m_srcCompId = companyId;
    m_srcYearId = yearId;
    lblCompName->setText(MergeRun::sourceCaption(m_srcCompany, m_srcFrom, m_srcTo));
}

// Runs the whole merge in the order its parts depend on: source masters, choice, source year, run,
// log, message. Errors met before MergeRun::run return with the window open and nothing merged.
void frmMerge::runMerge()
{
    // Zero is the starting value, so this catches a merge asked for before any company was chosen.
    if (m_srcCompId <= 0) {
        Msg::info(QStringLiteral("No Company to import data."), QStringLiteral("validation Message"));
        return;
    }
    MergeMatch::Files f;
    try {
        f.source =
            db::openDataFile(MergeSource::mastersFilePath(m_folder, m_srcCompId), db::FileKind::Masters);
    } catch (const db::DbError& e) {
        Msg::critical(e.description(), QStringLiteral("Validation Message"));
        return;
    }
    f.dest = g().cnMaster;
    f.sourceCompanyId = m_srcCompId;
    f.destCompanyId = g().intCompId;
    f.destYearId = g().intYearId;
    // Repeated here because the user can clear Masters after ticking Transactions. Ticking
    // ChTrans, clearing ChMaster and pressing Ok still merges the masters. It has to come before
    // the choice is built from the boxes.
    if (ChTrans->isChecked())
        ChMaster->setChecked(true);
    MergeRun::Choice choice{ChMaster->isChecked(), chkRates->isChecked(), {}};
    for (int i = 0; i < kindBoxes.size(); ++i) {
        // The kinds come from their own boxes, not from ChTrans: with the boxes at index 0 and 2
        // ticked, the choice holds Kind(0) and Kind(2), in that order.
        if (kindBoxes[i]->isChecked())
            choice.kinds << MergeTransactions::Kind(i);
    }
    MergeYear::Place year;
    // Copies f, so its source, destination and ids must be complete by now; a later change to f
    // would not reach the year.
    year.masters = f;
    year.sourceYearId = m_srcYearId;
    year.cn = {g().cnYear, g().cnMaster, g().cnSet};
    year.catalogue = g().cnSet1;
    year.ctx = Entry::sessionContext();
    year.opening = OptRpl->isChecked()    ? MergeYear::Opening::Replace
                   : OptSkip->isChecked() ? MergeYear::Opening::Skip
                                          : MergeYear::Opening::Add;
    year.importQuotations = chkImport->isChecked();
    bool withYear = false;
    try {
        const QSqlDatabase sys =
            db::openDataFile(MergeSource::systemFilePath(m_folder), db::FileKind::System);
        withYear = MergeYear::openSourceYear(year, sys, m_folder);
        // Refuses a source year that is the open year itself, before anything is written. The test
        // needs a source year that has been opened, and it applies even when only masters or rates
        // are ticked.
        if (withYear && MergeYear::sourceIsOpenYear(year)) {
            Msg::critical(QString(MergeYear::kSourceIsOpenYear), QStringLiteral("Validation Message"));
            return;
        }
    } catch (const db::DbError& e) {
        // Without transactions to merge the masters may still be merged.
        if (!choice.kinds.isEmpty()) {
            Msg::critical(e.description(), QStringLiteral("Validation Message"));
            return;
        }
    }
    // Built before the run, so the time in the log's heading is that of the start of the merge,
    // not of its end.
    const MergeRun::Header header{m_srcCompany,
                                  m_srcFrom,
                                  m_srcTo,
                                  g().strCompName,
                                  g().dtYearFrom,
                                  g().dtYearTo,
                                  QDateTime::currentDateTime()};
    MergeRun::Outcome out;
    {
        // Gone before the boxes below are shown.
        WorkProgressDialog progress(windowTitle(), QString(), false);
        // A null year tells the run that no source year is open. Otherwise it works on the local
        // year, which outlives the call.
        out = MergeRun::run(f, choice, &progress, withYear ? &year : nullptr);
    }
    QString error;
    const QString path = MergeRun::logPath();
    // Written before the outcome is looked at, so a failed merge leaves its log too, and the
    // messages below can point to it. A log that cannot be written is reported but does not change
    // the outcome of the merge.
    if (!MergeRun::writeLog(path, MergeRun::headerLines(header) + out.lines, &error))
        Msg::critical(QStringLiteral("The log %1 could not be written: %2").arg(path, error),
                      QStringLiteral("Information message"));
    // The last line is shown as the reason, so a failed run must hand back at least one line. The
    // window stays open, with the source and the ticks as they were.
    if (out.failed) {
        Msg::critical(out.lines.last() + QStringLiteral("\nThe steps before it are merged; see ") + path,
                      QStringLiteral("Information message"));
        return;
    }
    Msg::info(MergeRun::closingMessage(out, path));
    // Closing also deletes the window, through WA_DeleteOnClose, so this happens only after a
    // merge that did not fail.
    close();
}
