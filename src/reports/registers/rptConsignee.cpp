#include "rptConsignee.h"

#include "CompanyFiles.h"
#include "FormButtons.h"
#include "Globals.h"
#include "Msg.h"
#include "PartyVisitLists.h"
#include "RegisterPick.h"
#include "RegisterWindowParts.h"
#include "ReportWindowKit.h"
#include "WindowHost.h"
#include "frmConsignee.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

rptConsignee::rptConsignee(QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QStringLiteral("rptConsignee"), QStringLiteral("Consignee Report"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cmbConsigneeName = new QComboBox(this);
    cmbConsigneeName->setObjectName(QStringLiteral("cmbConsigneeName"));
    RegisterPick::addRows(cmbConsigneeName,
                          QStringLiteral("select ActId, ActName from ActMst where NewId = ? order by ActName, ActId"),
                          {g().intCompId});
    cmbConsigneeName->setCurrentIndex(-1);
    auto* label = new QLabel(QStringLiteral("Consignee Name"), this);
    label->setBuddy(cmbConsigneeName);
    grid->addWidget(label, 0, 0);
    grid->addWidget(cmbConsigneeName, 0, 1);
    layout->addLayout(grid);

    const RegisterWindowParts::Dates dates =
        RegisterWindowParts::dates(this, QStringLiteral("DTPFrDt"), QStringLiteral("DTPToDt"), g().dtYearFrom,
                                   mdlDate::DefaultReportDate(QDate::currentDate()));
    DTPFrDt = dates.dtpFrom;
    DTPToDt = dates.dtpTo;
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    layout->addLayout(dates.row);
    PgbPro = new QProgressBar(this);
    PgbPro->setObjectName(QStringLiteral("PgbPro"));
    PgbPro->setValue(0);
    layout->addWidget(PgbPro);

    auto buttons = RegisterWindowParts::buttons(this);
    layout->addLayout(FormButtons::row({buttons.cmdOk, buttons.cmdClose}));
    RegisterWindowParts::finish(
        this, buttons, [this] { cmdOk_Click(); }, cmbConsigneeName);
}

frmConsignee* rptConsignee::cmdOk_Click()
{
    const auto refuse = [this](const char* text, QWidget* focus) {
        Msg::show(QString::fromLatin1(text), Msg::Icon::None, QCoreApplication::applicationName());
        focus->setFocus();
        return nullptr;
    };
    if (cmbConsigneeName->currentIndex() < 0)
        return refuse("Please select the consignee.", cmbConsigneeName);
    if (DTPFrDt->date() > DTPToDt->date())
        return refuse("To Date Should be Greater than From Date", DTPToDt);
    if (m_list) {
        // The open list stays as it was built.
        WindowHost::showWindow(m_list);
        m_list->raise();
        m_list->activateWindow();
        return m_list;
    }

    using ReportWindowKit::Output;
    PartyVisitLists::Period p{DTPFrDt->date(), DTPToDt->date(), g().intCompId, g().intYearId};
    const qint64 consigneeId = cmbConsigneeName->currentData().toLongLong();
    QList<mdlVMWLvwPrnt::ListRow> rows;
    ReportWindowKit::Report report;
    report.window = this;
    report.bar = PgbPro;
    report.build = [&](WorkProgress& progress) {
        rows = PartyVisitLists::consigneeRows(CompanyFiles::current().year, consigneeId, p, &progress);
    };
    report.errorCaption = QStringLiteral("Information message");
    report.output = [] { return Output::Screen; };
    report.deliver[Output::Screen] = [&] {
        const QString period = QStringLiteral("LR Report From : ") + p.from.toString(QStringLiteral("dd-MM-yyyy")) +
                               QStringLiteral(" To : ") + p.to.toString(QStringLiteral("dd-MM-yyyy")) +
                               QStringLiteral(". ");
        auto* list = new frmConsignee;
        list->fill(period, QStringLiteral("Consignee name : ") + cmbConsigneeName->currentText(),
                   PartyVisitLists::consigneeColumns(), rows, {period});
        m_list = list;
        WindowHost::showWindow(list);
    };
    ReportWindowKit::accept(report);
    PgbPro->show();
    return m_list;
}
