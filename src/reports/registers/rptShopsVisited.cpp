#include "rptShopsVisited.h"

#include "CompanyFiles.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "Msg.h"
#include "PartyVisitLists.h"
#include "RegisterPick.h"
#include "RegisterWindowParts.h"
#include "ReportWindowKit.h"
#include "WindowHost.h"
#include "frmShopsVisited.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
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
    RegisterPick::addRows(cmbSalesman,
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
    connect(optSelected, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        cmbSalesman->show();
        lblsalesman->show();
    });
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        cmbSalesman->setCurrentIndex(-1);
        cmbSalesman->hide();
        lblsalesman->hide();
    });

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
        this, buttons, [this] { cmdOk_Click(); }, cmbGrpName);
}

frmShopsVisited* rptShopsVisited::cmdOk_Click()
{
    const auto refuse = [this](const char* text, QWidget* focus) {
        Msg::show(QString::fromLatin1(text), Msg::Icon::None, QCoreApplication::applicationName());
        focus->setFocus();
        return nullptr;
    };
    if (cmbGrpName->currentIndex() < 0)
        return refuse("Kindly select Group name", cmbGrpName);
    if (!optAll->isChecked() && !optSelected->isChecked())
        return refuse("Please Select Proper Salesman option", optAll);
    if (optSelected->isChecked() && cmbSalesman->currentIndex() < 0)
        return refuse("Kindly select Salesman name", cmbSalesman);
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
    const qint64 groupId = cmbGrpName->currentData().toLongLong();
    const qint64 salesmanId = optSelected->isChecked() ? cmbSalesman->currentData().toLongLong() : 0;
    QList<mdlVMWLvwPrnt::ListRow> rows;
    ReportWindowKit::Report report;
    report.window = this;
    report.bar = PgbPro;
    report.build = [&](WorkProgress& progress) {
        const CompanyFiles files = CompanyFiles::current();
        rows = PartyVisitLists::shopsRows(files.masters, files.year, groupId, salesmanId, p, &progress);
    };
    report.errorCaption = QStringLiteral("Information message");
    report.output = [] { return Output::Screen; };
    report.deliver[Output::Screen] = [&] {
        const QString period = QStringLiteral("Group wise Salesman wise shops visited From :") +
                               p.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To:") +
                               p.to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(". ");
        const QString groupLine = QStringLiteral("Group :") + cmbGrpName->currentText() +
                                  (optAll->isChecked() ? QStringLiteral(" Salesman : All")
                                                       : QStringLiteral(" Salesman :") + cmbSalesman->currentText());
        auto* list = new frmShopsVisited;
        list->fill(period, groupLine, PartyVisitLists::shopsColumns(), rows, {period});
        m_list = list;
        WindowHost::showWindow(list);
    };
    ReportWindowKit::accept(report);
    PgbPro->show();
    return m_list;
}
