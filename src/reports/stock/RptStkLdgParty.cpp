/*
 * Shows the stock ledger of one party over a period, for all products or a selected one. The party
 * can be given by name or by code: partyNameLeft() and partyCodeLeft() look up whichever was
 * entered and fill in the other. The id they find is kept in the "Tag" property of TxtParty, and
 * accept() takes the party from there, not from the text. accept() then collects the options, has
 * them checked, and passes callbacks to ReportWindowKit::accept that build the lines and deliver
 * them.
 */
#include "RptStkLdgParty.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LVWStockList.h"
#include "LibFun01Keys.h"
#include "LookupSql.h"
#include "Msg.h"
#include "PartyTypes.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockLedgerTemplate.h"
#include "StockProductBox.h"
#include "StockReportFile.h"
#include "StockScreen.h"
#include "StockWindowParts.h"
#include "StockWorkBar.h"
#include "TypeAhead.h"
#include "WindowHost.h"
#include "db/Query.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

RptStkLdgParty::RptStkLdgParty(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RptStkLdgParty"));
    setWindowTitle(QStringLiteral("Party Wise Stock Ledger Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    CmbParty = new QComboBox(this);
    CmbParty->setObjectName(QStringLiteral("CmbParty"));
    CmbParty->setEditable(true);
    // Pressing Enter on typed text must not add it to the list, because an item added that way
    // would carry no account id.
    CmbParty->setInsertPolicy(QComboBox::NoInsert);
    auto* partyLabel = new QLabel(QStringLiteral("Party"), this);
    partyLabel->setBuddy(CmbParty);
    grid->addWidget(partyLabel, 0, 0);
    grid->addWidget(CmbParty, 0, 1, 1, 3);
    TxtParty =
        FormLayout::addLineEdit(this, grid, 1, QStringLiteral("TxtParty"), QStringLiteral("Party Code"), 20);

    auto* frPrd = new QGroupBox(QStringLiteral("Product"), this);
    optAll = StockWindowParts::option(frPrd, QStringLiteral("OptPrd0"), QStringLiteral("All"));
    optSelected = StockWindowParts::option(frPrd, QStringLiteral("OptPrd1"), QStringLiteral("Selected"));
    optAll->setChecked(true);
    auto* prdRow = new QHBoxLayout(frPrd);
    prdRow->addWidget(optAll);
    prdRow->addWidget(optSelected);
    grid->addWidget(frPrd, 2, 0, 1, 4);
    m_product = new StockProductBox(this, grid, 3, QStringLiteral("&Advance Search ..."));

    const StockWindowParts::PeriodPickers period =
        StockWindowParts::periodPickers(this, grid, 5, StockWindowParts::PeriodShape::OneRow);
    dtpStartDate = period.start;
    dtpEndDate = period.end;

    m_output = StockWindowParts::outputBox(this);
    m_output->optPrinter->setText(QStringLiteral("Print Preview"));
    PrgBar1 = StockWindowParts::progressBar(this, QStringLiteral("PrgBar1"));
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_output);
    layout->addWidget(PrgBar1);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));

    // editingFinished covers Enter and loss of focus, activated covers a pick from the list.
    // Neither is emitted when code changes the boxes, so one lookup filling in the other box does
    // not start a second lookup.
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, &RptStkLdgParty::partyNameLeft);
    connect(CmbParty, &QComboBox::activated, this, &RptStkLdgParty::partyNameLeft);
    connect(TxtParty, &QLineEdit::editingFinished, this, &RptStkLdgParty::partyCodeLeft);
    connect(cmdOk, &QPushButton::clicked, this, &RptStkLdgParty::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    m_product->fill();
    fillParties();
    LibFun01::InstallFormKeys(this);
    CmbParty->setFocus();
}

void RptStkLdgParty::fillParties()
{
    CmbParty->clear();
    try {
        // The company id must stay first, since its question mark comes before the IN list in the
        // SQL. inList is given the same params, so it has to run before the query does.
        db::Params params{g().intCompId};
        const QString types = LookupSql::inList(PartyTypes::partiesOrCash(), params);
        // The stored group type is trimmed and put in upper case before it is compared, so " cash
        // " would match an entry CASH, and the listed types must themselves be in upper case. The
        // inner join leaves out accounts that have no group.
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND "
                                    "upper(trim(ActGrpMst.ActGrpType)) IN ") +
                         types + QStringLiteral(" ORDER BY ActMst.ActName"),
                     params);
        // The account id is stored as the item's data, which partyCodeLeft() searches to find the
        // name for a code.
        while (q.next())
            CmbParty->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        // After a failure the window still opens, with whatever names were added before it.
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // Qt makes the first item current when an empty combo box is filled. Resetting the index and
    // the text makes the window start with no party shown.
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
}

void RptStkLdgParty::partyNameLeft()
{
    // When focus is going to a control that leaves the window, nothing is looked up or changed, so
    // a half-typed name brings no message on the way out.
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString typed = CmbParty->currentText().trimmed();
    if (typed.isEmpty()) {
        TxtParty->clear();
        // An invalid QVariant removes the property, and accept() then reads the party id as 0.
        TxtParty->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        // A picked item takes the same path as typed text: the id is found from the name, not from
        // the item's data.
        id = StockLedger::partyByName(g().cnMaster, g().intCompId, typed);
        if (id > 0)
            TxtParty->setText(db::scalar(g().cnMaster,
                                         QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?"),
                                         {id})
                                  .toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        // The old id is dropped so that accept() cannot report on an earlier party under a name
        // that was not found.
        TxtParty->setProperty("Tag", QVariant());
        Msg::show(QStringLiteral("There is no party with this name."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        // This slot can run in the middle of a focus change, so the focus is put back later and
        // not at once.
        TypeAhead::focusLater(CmbParty);
        return;
    }
    TxtParty->setProperty("Tag", id);
}

void RptStkLdgParty::partyCodeLeft()
{
    const QString typed = TxtParty->text().trimmed();
    // An empty code leaves the name and the id as they are. A party chosen by name may have a
    // blank code, and it would otherwise be lost as soon as focus left this box.
    if (typed.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = StockLedger::partyByCode(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        TxtParty->setProperty("Tag", QVariant());
        // The name is emptied along with the id, so it does not go on showing the previous party
        // beside an unknown code.
        CmbParty->setCurrentIndex(-1);
        CmbParty->setEditText(QString());
        Msg::show(QStringLiteral("There is no party with this code."), Msg::Icon::None,
                  QCoreApplication::applicationName());
        TypeAhead::focusLater(TxtParty);
        return;
    }
    TxtParty->setProperty("Tag", id);
    // The data searched is the ActId that fillParties() stored, so the name shown belongs to the
    // id just found.
    CmbParty->setCurrentIndex(CmbParty->findData(id));
}

void RptStkLdgParty::accept()
{
    // The pickers are corrected before they are read, so the check, the build and the headings all
    // get the corrected dates.
    StockWindowParts::clampToYear(dtpEndDate, dtpStartDate);
    StockLedger::PartyOptions o;
    o.period.from = dtpStartDate->date();
    o.period.to = dtpEndDate->date();
    o.period.prdId = m_product->productId();
    o.period.companyId = g().intCompId;
    o.period.yearId = g().intYearId;
    // The product id and this flag are both passed on; which of them counts is not decided here.
    o.allProducts = optAll->isChecked();
    // With no Tag set this gives 0. Text in the two boxes is not looked up again at this point.
    o.partyId = TxtParty->property("Tag").toLongLong();
    o.partyName = CmbParty->currentText().trimmed();
    StockWindowParts::Choice choice;
    choice.fixedFile = true;
    // Filled by the build callback and read by the screen callback through references, so both
    // must run before accept() returns.
    QList<StockLedger::Line> lines;
    ReportWindowKit::Report report = StockWindowParts::report(
        this, StockLedger::checkPartyOptions(o, g().dtYearFrom, g().dtYearTo), m_output, choice, true);
    report.bar = PrgBar1;
    report.build = [&](WorkProgress& progress) {
        lines = StockLedger::partyLines(m_session, o, CompanyFiles::current(), &progress);
    };
    report.failure = QStringLiteral("The ledger was not built.");
    // Ok stays disabled from here on, as nothing in this class enables it again.
    report.sent = [&] { cmdOk->setEnabled(false); };
    report.deliver[ReportWindowKit::Output::Screen] = [&] {
        auto* s = new LVWStockList(QStringLiteral("LVWStkLdgPrty"), QStringLiteral("Party wise stock ledger"),
                                   StockScreen::partyHeading(o.period.from, o.period.to),
                                   StockScreen::partyColumns(), StockScreen::partyItems(lines));
        // The party's name is given to the list before it is shown.
        s->setParty(o.partyName);
        m_screen = s;
        WindowHost::showWindow(s);
    };
    report.deliverTemplate([&] {
        // tableRunId() is asked for inside the callback because it puts the lines into the work
        // table, which needs the build done. A report shown only on the screen is spared that
        // write.
        return StockReportFile::send(
            StockLedgerTemplate::request(StockLedgerTemplate::Kind::Party, m_session.tableRunId(),
                                         o.period.from, o.period.to, choice.destination, choice.filePath),
            QStringLiteral("StkLdgr.doc"));
    });
    ReportWindowKit::accept(report);
}
