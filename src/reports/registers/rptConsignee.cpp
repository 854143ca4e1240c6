/*
 * Collects a consignee and a period, checks them and turns them into one list window. The
 * constructor fills the combo box from the account table and takes the date boxes and progress bar
 * from RegisterListWindow::finishOptions. cmdOk_Click reads these and gives openOnce two
 * callbacks, one to fetch the rows and one to build the window from them; m_list keeps track of
 * that window between clicks.
 */
#include "rptConsignee.h"

#include "CompanyFiles.h"
#include "Globals.h"
#include "PartyVisitLists.h"
#include "RegisterPick.h"
#include "RegisterWindowParts.h"
#include "frmConsignee.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

rptConsignee::rptConsignee(QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QStringLiteral("rptConsignee"), QStringLiteral("Consignee Report"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cmbConsigneeName = new QComboBox(this);
    cmbConsigneeName->setObjectName(QStringLiteral("cmbConsigneeName"));
    // ActId as the second sort key keeps accounts of the same name in a fixed order.
    RegisterPick::addRows(
        cmbConsigneeName,
        QStringLiteral("select ActId, ActName from ActMst where NewId = ? order by ActName, ActId"),
        {g().intCompId});
    // Starts with no row selected, so the user has to pick; cmdOk_Click tests for this -1.
    cmbConsigneeName->setCurrentIndex(-1);
    auto* label = new QLabel(QStringLiteral("Consignee Name"), this);
    label->setBuddy(cmbConsigneeName);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cmbConsigneeName, 0, 1);
    layout->addLayout(grid);

    const RegisterListWindow::OptionsTail tail = RegisterListWindow::finishOptions(
        this, layout, [this] { cmdOk_Click(); }, cmbConsigneeName);
    // cmdOk_Click uses these members without a null test, so they must be set before a click can
    // arrive.
    DTPFrDt = tail.from;
    DTPToDt = tail.to;
    PgbPro = tail.bar;
}

frmConsignee* rptConsignee::cmdOk_Click()
{
    const auto refuse = [](const char* text, QWidget* focus) -> frmConsignee* {
        RegisterListWindow::refuse(text, focus);
        return nullptr;
    };
    if (cmbConsigneeName->currentIndex() < 0)
        return refuse("Please select the consignee.", cmbConsigneeName);
    // Equal dates pass and give a period of one day.
    if (DTPFrDt->date() > DTPToDt->date())
        return refuse("To Date Should be Greater than From Date", DTPToDt);
    const PartyVisitLists::Period p{DTPFrDt->date(), DTPToDt->date(), g().intCompId, g().intYearId};
    const qint64 consigneeId = cmbConsigneeName->currentData().toLongLong();
    // Both callbacks capture locals by reference, so they may run only while this method does.
    RegisterListWindow::openOnce(
        m_list, this, PgbPro,
        [&](WorkProgress& progress) {
            return PartyVisitLists::consigneeRows(CompanyFiles::current().year, consigneeId, p, &progress);
        },
        [&](const QList<mdlVMWLvwPrnt::ListRow>& rows) {
            const QString period = QStringLiteral("LR Report From : ") +
                                   p.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To : ") +
                                   p.to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(". ");
            auto* list = new frmConsignee;
            list->fill(period, QStringLiteral("Consignee name : ") + cmbConsigneeName->currentText(),
                       PartyVisitLists::consigneeColumns(), rows, {period});
            return list;
        });
    // m_list is a QPointer and becomes null when the list window is destroyed; the cast then gives
    // null too.
    return qobject_cast<frmConsignee*>(m_list.data());
}
