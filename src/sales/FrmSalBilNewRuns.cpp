// What the sales document window's buttons run: Save (the bill's run or the order's), the
// document shown, the series walk, Search, Edit, Delete and the return held with the bill.
#include "FrmSalBilNew.h"

#include "AccountBoxes.h"
#include "Dialogs.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FormErrors.h"
#include "FrmSalRet.h"
#include "Globals.h"
#include "GridRows.h"
#include "InclusiveTax.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "OrderGuard.h"
#include "RefusalBox.h"
#include "SalesDelete.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesLineCells.h"
#include "SalesLineEntry.h"
#include "SalesLoad.h"
#include "SalesOrderSave.h"
#include "SalesPrint.h"
#include "SalesSaveChecks.h"
#include "SalesSaveRows.h"
#include "SalesSaveRun.h"
#include "SessionContext.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// The amounts a refusal names beside the parts the window cannot hold, but the lines' tax, which
// the window shows beside the lines' totals whatever its setting.
Entry::PartAmounts windowUnshownAmounts(Entry::PartAmounts amounts)
{
    amounts.remove(Entry::BillPart::LineTax);
    return amounts;
}

} // namespace

SalesSave::Document FrmSalBilNew::documentValue() const
{
    SalesSave::Document doc;
    doc.docId = lngDocId;
    doc.settings = m_settings;
    doc.spId = lngTrnId;
    doc.loaded = m_loaded;
    doc.challanMarks = m_challanMarks;
    if (m_state == State::Editing)
        doc.asShown = m_asShown;
    SalesSave::Header& h = doc.header;
    h.prefix = TxtDocPrefix->text();
    h.docNo = txtDocNo->text().trimmed().toLongLong();
    h.date = dtpDate->date();
    h.dueDate = DTPDueDate->date();
    h.dueDays = TxtDueDays->text();
    h.cash = cashSale();
    h.partyId = TxtParty->property("Tag").toLongLong();
    h.partyName = CmbParty->currentText();
    h.salesAccountId = txtActCode->property("Tag").toLongLong();
    h.salesAccountShown = !txtActCode->isHidden();
    h.salesmanId = txtSMan->property("Tag").toLongLong();
    h.dcNo = TxtDcNo->text();
    h.poNo = TxtOrderNo->text();
    h.challanId = TxtDcNo->property("Tag").toLongLong();
    // A bill names the order it was made from, so that order can no longer be changed.
    h.orderId = BlnSalOrOrd ? TxtOrderNo->property("Tag").toLongLong() : 0;
    SalesDispatch::intoHeader(m_dispatchBox->fields(), lngDocId, m_settings, h);
    // The footer's freight terms (on a lorry receipt, who pays the service tax) and value.
    const Documents::ItemFooter typedFooter = footer();
    h.freightType = typedFooter.freightType;
    h.freightVal = typedFooter.freightValue;
    // Only a row with a product is a line of the document; its serial is the one the grid shows.
    doc.lines = SalesLineCells::documentRows(*m_rows);
    doc.lineKeys = SalesLineCells::documentKeys(*m_rows);
    doc.footer = SalesSaveRun::footerFrom(footer(), lngDocId == Sales::kLorryReceipt);
    if (m_return && m_return->removesSaved)
        doc.removeReturn = true;
    else if (m_return)
        doc.attachedReturn = m_return->value;
    return doc;
}

void FrmSalBilNew::openReturn()
{
    if (!Entry::takesTyping(m_state) || !BlnSalOrOrd || lngDocId != Sales::kSalesInvoice)
        return;
    SalesReturnHold::BillSide bill;
    bill.date = dtpDate->date();
    bill.cash = cashSale();
    bill.noStockUpdate = documentValue().header.noStockUpdate;
    bill.party = {TxtParty->property("Tag").toLongLong(), TxtParty->text(), CmbParty->currentText()};
    bill.salesman = {txtSMan->property("Tag").toLongLong(), txtSMan->text(), cmbSMan->currentText()};
    bill.salesAccountId = txtActCode->property("Tag").toLongLong();
    bill.dueDays = TxtDueDays->text();
    bill.billNet = footer().net;
    bill.columnLayout = m_settings.intSalColType;
    bill.taxPickMode = m_settings.intTaxPickMode;
    if (lngTrnId > 0) {
        try {
            bill.postedReturnId =
                db::scalar(g().cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {lngTrnId})
                    .toLongLong();
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
    }
    FrmSalRet window(bill, m_return, m_tempLanId, this);
    if (Dialogs::exec(window) != QDialog::Accepted || !window.hold())
        return; // closed: the return held before stays as it was
    m_return = window.hold();
    // A return deleted before it was ever saved leaves nothing for the bill's save to do.
    if (m_return->removesSaved && m_return->replacesId <= 0)
        m_return.reset();
    m_footerBox->setReturnAmount(m_return ? m_return->net() : 0.0);
}

void FrmSalBilNew::saveDocument(bool andPrint)
{
    if (!Entry::takesTyping(m_state))
        return;
    // A figure typed into the grid's editor counts.
    Fg->setFocus();
    SalesSave::Document doc = documentValue();
    if (!BlnSalOrOrd) {
        saveOrder(doc, andPrint);
        return;
    }
    // The lines' quantity break-up, kept under the window's key in the work file while it is typed.
    try {
        doc.breakUps = SalesSaveRows::breakUpsFromWork(g().cnWork, m_tempLanId, doc.spId, false);
        if (doc.attachedReturn)
            doc.attachedReturn->breakUps = SalesSaveRows::breakUpsFromWork(g().cnWork, m_tempLanId, 0, true);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    const SalesSaveStore::Result r = SalesSaveRun::run(this, doc, m_kind);
    if (r.outcome != SalesSaveStore::Outcome::Saved)
        return; // what was typed stays for another try
    g().varLastDocDate = doc.header.date;
    const double net = doc.footer.net;
    SetDefaults();
    if (andPrint)
        SalesPrint::printSaved(this, int(lngDocId), r.spId, net,
                               SalesPrint::routeOf(m_settings.intBillPrintMode));
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::saveOrder(SalesSave::Document& doc, bool andPrint)
{
    const SalesSave::Context ctx = SalesSaveRun::currentContext();
    SalesSaveChecks::normaliseDates(doc, ctx.yearFrom, ctx.yearTo);
    try {
        const SalesSaveChecks::Result checked = SalesSaveChecks::check(g().cnYear, g().cnMaster, doc, ctx);
        if (checked.refusal.refused()) {
            RefusalBox::show(checked.refusal, this);
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Form validation "));
        return;
    }
    const SalesOrderSave::Result r =
        SalesOrderSave::save(g().cnYear, g().cnMaster, doc, ctx, TxtOrderNo->property("Tag").toLongLong());
    if (!r.saved) {
        RefusalBox::show(r.refusal, this);
        return; // what was typed stays for another try
    }
    txtDocNo->setText(QString::number(r.docNo));
    g().varLastDocDate = doc.header.date;
    SetDefaults();
    // Save & Print of an order always shows the print dialog, whatever the bill print mode.
    if (andPrint)
        SalesPrint::printSaved(this, int(lngDocId), r.orderId, doc.footer.net, SalesPrint::Route::Dialog);
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::showDocument(qint64 id)
{
    const Globals& s = g();
    SalesLoad::Loaded doc;
    StaleEdit::Loaded loaded;
    try {
        // The mark first: a save by another PC between the two reads then refuses the edit, of a
        // bill and of an order alike.
        loaded = StaleEdit::read(s.cnYear, m_kind.store.staleTables(), id);
        // The document is shown, edited and saved as it was saved, whatever the setting is now.
        const QVariant record =
            db::scalar(s.cnYear,
                       QStringLiteral("select %1 from %2 where %3 = ?")
                           .arg(InclusiveTax::kColumn, m_kind.store.header, m_kind.store.headerKey),
                       {id});
        takeTaxPickUp(InclusiveTax::pickUpFor(InclusiveTax::holds(record), m_todayTaxPickMode));
        doc = SalesLoad::read(s.cnYear, s.cnMaster, m_settings, !BlnSalOrOrd, id, s.intCompId, s.intYearId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
        return;
    }
    // Only a document of the window's kind: a bill since kept as deleted is not shown for an edit.
    if (!doc.found || doc.header.value(QStringLiteral("DocId")).toLongLong() != lngDocId)
        return;
    const QVariantMap& h = doc.header;
    auto date = [&](const char* column) {
        return QDate::fromString(h.value(QLatin1String(column)).toString().left(10), Qt::ISODate);
    };
    auto account = [&](qint64 actId) {
        return SalesHeaderStore::accountById(s.cnMaster, s.intCompId, actId, {});
    };
    lngTrnId = id;
    m_loaded = loaded;
    m_lineEntry->forget();
    TxtDocPrefix->setText(h.value(QStringLiteral("DocPref")).toString());
    txtDocNo->setText(h.value(QStringLiteral("DocNo")).toString());
    dtpDate->setDate(date("DocDate"));
    m_due->takeDays(h.value(QStringLiteral("DueDays")).toString());
    const qint64 act1 = h.value(QStringLiteral("Act1Id")).toLongLong();
    const qint64 named = h.value(QStringLiteral("CNTId")).toLongLong();
    try {
        setState(State::Viewing); // the cash choice must not empty the party while it is shown
        const bool cash = MdlMisc::IsAccountOfGroupType(s.cnMaster, act1, QStringLiteral("'CASH'"));
        (cash ? optCash : optCredit)->setChecked(true);
        Entry::showAccount(account(named > 0 ? named : act1), TxtParty, CmbParty);
        Entry::showAccount(account(h.value(QStringLiteral("Act2Id")).toLongLong()), txtActCode, cmbActName);
        const qint64 salesman = h.value(QStringLiteral("SManId")).toLongLong();
        const SalesHeaderStore::Account sman = account(salesman);
        txtSMan->setText(sman.code);
        txtSMan->setProperty("Tag", salesman > 0 ? QVariant(salesman) : QVariant());
        cmbSMan->setEditText(sman.name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
    }
    TxtOrderNo->setText(h.value(QStringLiteral("PONo")).toString());
    TxtDcNo->setText(h.value(QStringLiteral("DcNo")).toString());
    TxtDcNo->setProperty("Tag", h.value(QStringLiteral("DCGRN")));
    m_challanMarks.clear();
    // An order keeps the order that took its lines (LinkId) through a re-save, a bill the order it
    // was made from (OrdLinkId).
    TxtOrderNo->setProperty("Tag",
                            h.value(BlnSalOrOrd ? QStringLiteral("OrdLinkId") : QStringLiteral("LinkId")));
    m_dispatchBox->setFields(SalesDispatch::fromStored(h, lngDocId, m_settings), dtpDate->date());
    m_rows->clearLines();
    for (qsizetype i = 0; i < doc.lines.size(); ++i)
        m_rows->appendLine(doc.lines[i], doc.lineKeys.value(i));
    try {
        SalesLoad::copyBreakUpsToWork(s.cnYear, s.cnWork, id, m_tempLanId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("PopTempQty "));
    }
    Documents::ItemFooter saved = SalesLoad::savedFooter(h, m_settings, lngDocId == Sales::kLorryReceipt);
    try {
        // The return saved with the bill shows beside its net, as it did when it was held.
        saved.returnAmount = SalesReturnHold::postedNet(s.cnYear, id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
    }
    m_footerBox->showSaved(saved);
    // A bill another form saved with a part the window has no place for is shown as stored.
    m_partsNotHeld.clear();
    if (BlnSalOrOrd && lngDocId == Sales::kSalesInvoice) {
        try {
            m_partsNotHeld = Entry::partsNotHeld(Entry::storedParts(s.cnYear, s.cnMaster, s.cnSet, id),
                                                 Entry::heldParts(m_settings));
            if (!m_partsNotHeld.isEmpty()) {
                const Entry::StoredTotals stored = Entry::storedTotals(s.cnYear, id);
                m_footerBox->showStoredTotals(stored.lineTax, stored.round, stored.net);
            }
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Show info "));
        }
    }
    // The invitation to edit and save a bill taxed on its lines under today's footer setting is not
    // given for a bill whose edit is refused: saved here, its lines' tax would be dropped.
    for (int i = 0; m_partsNotHeld.isEmpty() && i < doc.taxInProductsLines; ++i)
        Msg::show(SalesLoad::taxInProductsMessage(), Msg::Icon::Information,
                  QString(SalesLoad::kTaxInProductsTitle));
    if (doc.oldSetting)
        Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information, QStringLiteral("Help message"));
}

void FrmSalBilNew::stepSeries(Entry::Direction direction)
{
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const std::optional<Entry::Step> step =
        Entry::stepAt(m_series, s.cnYear, m_kind, s.intCompId, s.intYearId, TxtDocPrefix->text(), direction,
                      txtDocNo->text().toLongLong(), QStringLiteral("Informative message"), QString());
    if (step)
        m_frame->showStep(
            *step, [this](qint64 id) { showDocument(id); }, [this] { SetDefaults(); });
}

void FrmSalBilNew::searchDocument()
{
    const Globals& s = g();
    const Entry::Search search{BlnSalOrOrd ? DocumentSearch::Table::Documents : DocumentSearch::Table::Orders,
                               false,
                               lngDocId,
                               s.intCompId,
                               s.intYearId,
                               lngTrnId};
    m_series = {};
    const auto show = [this](qint64 id) {
        showDocument(id);
        return lngTrnId == id;
    };
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search, show, [this] { SetDefaults(); }, {TxtDocPrefix, txtDocNo}, this);
}

bool FrmSalBilNew::orderTaken(bool deleting)
{
    // Told before the password; the save and the delete ask again under their lock.
    if (BlnSalOrOrd)
        return false;
    try {
        const Documents::Refusal r =
            OrderGuard::refusal(g().cnYear, int(lngDocId), lngTrnId,
                                deleting ? OrderGuard::Change::Delete : OrderGuard::Change::Edit);
        if (!r)
            return false;
        RefusalBox::show(r, this);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    return true;
}

void FrmSalBilNew::editDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(false))
        return;
    if (!m_partsNotHeld.isEmpty()) {
        try {
            const Globals& s = g();
            RefusalBox::show(Entry::notHeldRefusal(
                                 int(lngDocId), Entry::storedParts(s.cnYear, s.cnMaster, s.cnSet, lngTrnId),
                                 m_partsNotHeld,
                                 Entry::billPlaces(s.cnSet, s.cnSet1, s.cnSys, s.intCompId, s.intYearId),
                                 windowUnshownAmounts(Entry::storedAmounts(s.cnYear, lngTrnId))),
                             this);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"));
        }
        return;
    }
    if (!Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle()))
        return;
    m_series = {};
    m_footerBox->setSuspended(false);
    setState(State::Editing);
    // A bill made from challans keeps their stock movement.
    m_dispatchBox->setStockLocked(holdsChallanLines());
    m_asShown.reset();
    m_asShown = std::make_shared<const SalesSave::Document>(documentValue());
    dtpDate->setFocus();
}

void FrmSalBilNew::deleteDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(true))
        return;
    if (!Entry::confirmChange(Entry::Change::Delete, QString(SalesDelete::kConfirm), windowTitle()))
        return;
    const Globals& s = g();
    const SalesDelete::Result r =
        SalesDelete::remove(s.cnYear, s.cnMaster, lngDocId, lngTrnId,
                            m_settings.intKeepDeleted == 1 ? QStringLiteral("1") : QStringLiteral("0"),
                            Entry::sessionContext(), m_loaded);
    if (!r.deleted) {
        // Nothing was removed: the document stays on screen.
        Msg::show(r.refusal.text, Msg::Icon::Information, r.refusal.title);
        return;
    }
    m_series = {};
    SetDefaults();
    TxtDocPrefix->setFocus();
}
