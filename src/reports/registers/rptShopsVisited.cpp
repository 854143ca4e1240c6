/*
 * Collects an account group, a salesman option and a period, checks them and turns them into one
 * list window. The constructor fills both combo boxes from the masters and lets the All and
 * Selected buttons show or hide the salesman box. cmdOk_Click refuses incomplete input in the
 * order of the controls, then gives openOnce one callback to fetch the rows and one to build the
 * window. m_list keeps track of that window between clicks.
 */
#include "rptShopsVisited.h"

#include "CompanyFiles.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "PartyVisitLists.h"
#include "RegisterPick.h"
#include "RegisterWindowParts.h"
#include "frmShopsVisited.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

rptShopsVisited::rptShopsVisited(QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QStringLiteral("rptShopsVisited"), QStringLiteral("Shops Visited"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cmbGrpName = new QComboBox(this);
    cmbGrpName->setObjectName(QStringLiteral("cmbGrpName"));
    RegisterPick::addRows(cmbGrpName,
                          QStringLiteral("select ActGrpId, ActGrpName from ActGrpMst where NewId = ? "
                                         "order by ActGrpName, ActGrpId"),
                          {g().intCompId});
    // Starts with no group selected; the first check in cmdOk_Click depends on this -1.
    cmbGrpName->setCurrentIndex(-1);
    auto* groupLabel = new QLabel(QStringLiteral("Group Name"), this);
    groupLabel->setBuddy(cmbGrpName);
    grid->addWidget(groupLabel, 0, 0);
    grid->addWidget(cmbGrpName, 0, 1);
    layout->addLayout(grid);

    auto* frame = new QGroupBox(QStringLiteral("Salesman"), this);
    optAll = LedgerWindowParts::option(frame, QStringLiteral("optAll"), QStringLiteral("All"));
    optSelected = LedgerWindowParts::option(frame, QStringLiteral("optSelected"), QStringLiteral("Selected"));
    lblsalesman = new QLabel(QStringLiteral("Salesman"), frame);
    lblsalesman->setObjectName(QStringLiteral("lblsalesman"));
    cmbSalesman = new QComboBox(frame);
    cmbSalesman->setObjectName(QStringLiteral("cmbSalesman"));
    // Salesmen are ordinary accounts here, picked out by ActGrpId 23 within the current company.
    RegisterPick::addRows(
        cmbSalesman,
        QStringLiteral("select ActId, ActName from ActMst where NewId = ? and ActGrpId = 23 "
                       "order by ActName, ActId"),
        {g().intCompId});
    cmbSalesman->setCurrentIndex(-1);
    lblsalesman->setBuddy(cmbSalesman);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(optAll);
    row->addWidget(optSelected);
    row->addWidget(lblsalesman);
    row->addWidget(cmbSalesman, 1);
    layout->addWidget(frame);
    // A switch between the two buttons fires toggled on both, with false on the one released. Each
    // handler therefore acts only when its own button goes on, so the result does not depend on
    // which signal comes first.
    connect(optSelected, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        cmbSalesman->show();
        lblsalesman->show();
    });
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        // Drops the pick as well as hiding the box: a user who goes to All and back to Selected
        // has to choose again, and no earlier salesman stays selected out of sight.
        cmbSalesman->setCurrentIndex(-1);
        cmbSalesman->hide();
        lblsalesman->hide();
    });

    const RegisterListWindow::OptionsTail tail = RegisterListWindow::finishOptions(
        this, layout, [this] { cmdOk_Click(); }, cmbGrpName);
    // cmdOk_Click uses these members without a null test, so they must be set before a click can
    // arrive.
    DTPFrDt = tail.from;
    DTPToDt = tail.to;
    PgbPro = tail.bar;
}

frmShopsVisited* rptShopsVisited::cmdOk_Click()
{
    const auto refuse = [](const char* text, QWidget* focus) -> frmShopsVisited* {
        RegisterListWindow::refuse(text, focus);
        return nullptr;
    };
    if (cmbGrpName->currentIndex() < 0)
        return refuse("Kindly select Group name", cmbGrpName);
    // Neither button checked is not taken as All; it is refused as a missing answer.
    if (!optAll->isChecked() && !optSelected->isChecked())
        return refuse("Please Select Proper Salesman option", optAll);
    // The salesman is required only under Selected. Under All the box has no selection, and this
    // test must not stop the run.
    if (optSelected->isChecked() && cmbSalesman->currentIndex() < 0)
        return refuse("Kindly select Salesman name", cmbSalesman);
    if (DTPFrDt->date() > DTPToDt->date())
        return refuse("To Date Should be Greater than From Date", DTPToDt);
    const PartyVisitLists::Period p{DTPFrDt->date(), DTPToDt->date(), g().intCompId, g().intYearId};
    const qint64 groupId = cmbGrpName->currentData().toLongLong();
    // Under All the id passed on is 0. Under Selected the check above has made sure that a row is
    // current, so currentData belongs to a listed salesman.
    const qint64 salesmanId = optSelected->isChecked() ? cmbSalesman->currentData().toLongLong() : 0;
    // Both callbacks capture p, groupId and salesmanId by reference, so they may run only while
    // this method does.
    RegisterListWindow::openOnce(
        m_list, this, PgbPro,
        [&](WorkProgress& progress) {
            // One CompanyFiles value supplies both databases, so the masters and the year data
            // come from the same lookup.
            const CompanyFiles files = CompanyFiles::current();
            return PartyVisitLists::shopsRows(files.masters, files.year, groupId, salesmanId, p, &progress);
        },
        [&](const QList<mdlVMWLvwPrnt::ListRow>& rows) {
            const QString period = QStringLiteral("Group wise Salesman wise shops visited From :") +
                                   p.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To:") +
                                   p.to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(". ");
            // For a group named Retail this gives "Group :Retail Salesman : All", or the
            // salesman's name after "Salesman :" when one is selected.
            const QString groupLine =
                QStringLiteral("Group :") + cmbGrpName->currentText() +
                (optAll->isChecked() ? QStringLiteral(" Salesman : All")
                                     : QStringLiteral(" Salesman :") + cmbSalesman->currentText());
            auto* list = new frmShopsVisited;
            // The period text goes in twice: first as a heading, then as the only entry of the
            // list in the last argument.
            list->fill(period, groupLine, PartyVisitLists::shopsColumns(), rows, {period});
            return list;
        });
    // Gives null when m_list is empty, so a caller has to test the result.
    return qobject_cast<frmShopsVisited*>(m_list.data());
}
