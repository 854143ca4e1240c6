// The sales document window's lines: the grid's figures, the stock check of an issue, what the
// product fill reads of the document, and the lines copied in from challans, an order or a saved
// voucher.
#include "FrmSalBilNew.h"

#include "AccountBoxes.h"
#include "FooterCalc.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "InclusiveTax.h"
#include "LineCalc.h"
#include "LineImports.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "SalesChallanBox.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesGrid.h"
#include "SalesGridEntry.h"
#include "SalesImport.h"
#include "SalesLineCells.h"
#include "SalesLoad.h"
#include "SalesStockStore.h"
#include "db/DbError.h"
#include "frmCopy.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

QList<Documents::ItemLine> FrmSalBilNew::lines() const
{
    return SalesLineCells::readAll(*m_rows);
}

Documents::ItemFooter FrmSalBilNew::footer() const
{
    return m_footerBox->footer();
}

Documents::Refusal FrmSalBilNew::checkIssue(int row, const Documents::ItemLine& line, double qty,
                                            double freeQty)
{
    const Globals& s = g();
    Documents::LineCalc::StockPosition stock;
    stock.receipt = lngDocId == Sales::kSalesReturn;
    if (!stock.receipt) {
        // The other lines of the same product draw on the same stock.
        for (int r = 0; r < m_rows->lineCount(); ++r) {
            if (r == row)
                continue;
            const Documents::ItemLine other = SalesLineCells::read(*m_rows, r);
            if (line.prdId > 0 && other.prdId == line.prdId)
                stock.otherRowsQty += other.qty + other.freeQty;
        }
        // A failed look-up has shown its box; its figure counts as 0 and the check goes on.
        try {
            stock.closingStock = SalesStockStore::closingStock(s.cnYear, line.prdId, dtpDate->date(),
                                                               s.intCompId, s.intYearId);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Qty) "));
        }
        try {
            stock.ownSavedQty = SalesStockStore::savedIssue(s.cnYear, lngTrnId, line.prdId, dtpDate->date());
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Qty) "));
        }
    }
    const Documents::LineCalc::IssueCheck check =
        Documents::LineCalc::checkIssue(line, qty, freeQty, m_calcOptions, stock);
    switch (check.verdict) {
    case Documents::LineCalc::IssueCheck::Verdict::Pass:
        return Documents::Refusal::none();
    case Documents::LineCalc::IssueCheck::Verdict::Refuse:
        return check.refusal;
    case Documents::LineCalc::IssueCheck::Verdict::Ask:
        break;
    }
    const Msg::Answer answer =
        Msg::show(check.refusal.text, Msg::Icon::Question, check.refusal.title, Msg::Buttons::YesNo);
    return answer == Msg::Answer::No ? Documents::Refusal::silent() : Documents::Refusal::none();
}

SalesProductLookup::FillContext FrmSalBilNew::fillContext() const
{
    SalesProductLookup::FillContext ctx = SalesGridEntry::context(
        m_settings, m_calcOptions, dtpDate->date(), TxtParty->property("Tag").toLongLong(),
        txtSMan->property("Tag").toLongLong(), int(lngDocId));
    // A challan typed by its number locks every line only on a bill whose lines do not name it
    // (saved before they did): otherwise its lines are locked by their own link and the lines typed
    // beside them are the bill's.
    const qint64 typed = TxtDcNo->property("Tag").toLongLong();
    bool linesNameIt = false;
    for (const QStringList& line : m_rows->lines())
        linesNameIt =
            linesNameIt || (typed > 0 && qint64(SalesSave::cell(line, SalesGrid::kChallanId)) == typed);
    ctx.typedChallanId = linesNameIt ? 0 : typed;
    ctx.typedChallanNo = TxtDcNo->text();
    // A new document's break-up rows go under the window's key and kind 1; a saved one's its id.
    m_gridEntry->setBreakUpKey(m_tempLanId, lngTrnId, Entry::takesTyping(m_state) ? 1 : 0);
    return ctx;
}

bool FrmSalBilNew::holdsChallanLines() const
{
    bool fromChallans = TxtDcNo->property("Tag").toLongLong() > 0;
    for (const QStringList& line : m_rows->lines())
        fromChallans = fromChallans || SalesSave::cell(line, SalesGrid::kChallanId) > 0;
    return fromChallans;
}

void FrmSalBilNew::takeChallanLines(const QList<QStringList>& rows)
{
    m_rows->clearLines();
    for (const QStringList& line : rows)
        m_rows->appendLine(line);
    // Challans moved the stock already.
    m_dispatchBox->takeChallanLines();
    m_footerBox->gridEdited();
}

void FrmSalBilNew::challanNumberLeft()
{
    // Only a new document takes a challan by its number; the lorry receipt's box is an invoice's.
    if (!Entry::takesTyping(m_state) || lngTrnId > 0 || lngDocId == Sales::kLorryReceipt ||
        Entry::focusLeft(this) || FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    using Outcome = SalesChallanBox::Typed::Outcome;
    try {
        const qint64 party = TxtParty->property("Tag").toLongLong();
        const SalesChallanBox::Typed typed = SalesChallanBox::typedLeft(
            TxtDcNo, lngDocId, lngTrnId, party, importContext(), windowTitle(), heldReading());
        if (typed.outcome == Outcome::NotFound)
            TxtDcNo->setProperty("Tag", 0); // kept as a plain reference of the bill
        if (typed.outcome != Outcome::Taken)
            return;
        const SalesImport::TypedChallan& c = typed.challan;
        // The bill goes on as the challan's lines were worked out when it was saved.
        takeTaxPickUp(InclusiveTax::pickUpFor(typed.holdsTax, m_todayTaxPickMode));
        copyChallanHeader(c);
        // The rates the challan left at 0 are the challan's party's.
        QList<QStringList> rows = typed.rows;
        if (party != c.partyId)
            rows = SalesImport::challanLines(s.cnYear, s.cnMaster, {c.challanId}, importContext());
        TxtDcNo->setProperty("Tag", c.challanId);
        m_challanMarks.insert(c.challanId, typed.mark);
        // Each line names its challan, as a picked one's does: the lines typed beside them are
        // then the bill's own and leave stock when it is saved.
        takeChallanLines(rows);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// The bill takes the typed challan's party (a cash party makes it a cash sale), its dispatch fields,
// order number, narration, freight terms and discount rate.
void FrmSalBilNew::copyChallanHeader(const SalesImport::TypedChallan& c)
{
    const Globals& s = g();
    const QVariantMap h = SalesLoad::readHeader(s.cnYear, false, c.challanId);
    // The option first: choosing it empties the party.
    (MdlMisc::IsAccountOfGroupType(s.cnMaster, c.partyId, QStringLiteral("'CASH'")) ? optCash : optCredit)
        ->setChecked(true);
    const SalesHeaderStore::Account a = SalesHeaderStore::accountById(s.cnMaster, s.intCompId, c.partyId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", c.partyId);
    CmbParty->setEditText(a.name);
    const int challanKind = h.value(QStringLiteral("DocId")).toInt();
    const QDate challanDate =
        QDate::fromString(h.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate);
    m_dispatchBox->setFields(SalesDispatch::fromChallan(SalesDispatch::fromStored(h, challanKind, m_settings),
                                                        challanDate, m_dispatchBox->fields()),
                             dtpDate->date());
    TxtOrderNo->setText(h.value(QStringLiteral("PONo")).toString());
    Documents::ItemFooter f = m_footerBox->footer();
    f.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
    f.freightType = h.value(QStringLiteral("FreightType")).toInt();
    f.freightValue = h.value(QStringLiteral("FreightVal")).toDouble();
    m_footerBox->showSaved(f);
    m_footerBox->setSuspended(false);
}

void FrmSalBilNew::pickChallans()
{
    if (!Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const QList<qint64> picked = Entry::pickPending(this, TxtParty->property("Tag").toLongLong(), CmbParty,
                                                    true, Sales::kDeliveryChallan);
    if (picked.isEmpty())
        return;
    try {
        // Each challan as it stands before its reading and lines are read: the save refuses one
        // another PC changes meanwhile.
        const StaleEdit::Marks marks = StaleEdit::readMarks(s.cnYear, StaleEdit::kSalesTables, picked);
        // The challans give the bill one reading: one of another is refused by its number.
        const SalesImport::ReadingPick reading = SalesImport::byReading(
            SalesImport::challanReadings(s.cnYear, picked, s.intCompId, s.intYearId), heldReading());
        if (!reading.taken.isEmpty()) {
            TxtDcNo->setProperty("Tag", QVariant());
            takeTaxPickUp(InclusiveTax::pickUpFor(reading.holdsTax, m_todayTaxPickMode));
            takeChallanLines(SalesImport::challanLines(s.cnYear, s.cnMaster, reading.taken, importContext()));
            for (const qint64 id : reading.taken)
                m_challanMarks.insert(id, marks.value(id));
        }
        if (!reading.refused.isEmpty())
            Msg::show(SalesImport::otherReadingMessage(reading.refused, reading.holdsTax),
                      Msg::Icon::Information, QStringLiteral("Validation Message"));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    CmbParty->setFocus();
}

std::optional<bool> FrmSalBilNew::heldReading() const
{
    if (Sales::addsTaxAlways(lngDocId))
        return false;
    // A return held for the bill's save was worked out by the bill's reading and stays with it.
    if (m_return && !m_return->removesSaved && !m_return->value.lines.isEmpty())
        return InclusiveTax::heldAt(m_settings.intTaxPickMode);
    return std::nullopt;
}

SalesImport::Context FrmSalBilNew::importContext() const
{
    return SalesImport::context(m_settings, m_calcOptions, dtpDate->date(),
                                TxtParty->property("Tag").toLongLong(), g().intCompId, g().intYearId);
}

void FrmSalBilNew::copyVoucher()
{
    if (!Entry::takesTyping(m_state) || lngTrnId > 0)
        return;
    const Globals& s = g();
    const frmCopy::Choice choice = frmCopy::choose(s.cnYear, s.intCompId, s.intYearId, this);
    if (choice.spId <= 0)
        return;
    try {
        const SalesLoad::Loaded doc = SalesLoad::read(s.cnYear, s.cnMaster, m_settings, false, choice.spId,
                                                      s.intCompId, s.intYearId, true);
        if (!doc.found)
            return;
        const QVariantMap& h = doc.header;
        const qint64 act1 = h.value(QStringLiteral("Act1Id")).toLongLong();
        const qint64 named = h.value(QStringLiteral("CNTId")).toLongLong();
        Entry::showAccount(
            SalesHeaderStore::accountById(s.cnMaster, s.intCompId, named > 0 ? named : act1, {}), TxtParty,
            CmbParty);
        const qint64 salesman = h.value(QStringLiteral("SManId")).toLongLong();
        const SalesHeaderStore::Account sman =
            SalesHeaderStore::accountById(s.cnMaster, s.intCompId, salesman, {});
        txtSMan->setText(sman.code);
        txtSMan->setProperty("Tag", salesman > 0 ? QVariant(salesman) : QVariant());
        cmbSMan->setEditText(sman.name);
        // The source's batches and challans stay the source's.
        m_rows->clearLines();
        for (QStringList line : doc.lines) {
            for (int col : {SalesGrid::kBatchId, SalesGrid::kBatchBalance, SalesGrid::kChallanId})
                line[col] = QStringLiteral("0");
            line[SalesGrid::kChallanNo].clear();
            m_rows->appendLine(line);
        }
        const SalesDispatch::Fields source = SalesDispatch::fromStored(h, choice.docId, m_settings);
        SalesDispatch::Fields fields = SalesDispatch::copied(source, m_dispatchBox->fields());
        // A purchase voucher or proforma brings its footer as it stood: the charges on its own
        // rules, the net rounded up to the rupee, and its narration.
        const bool voucher = choice.docId != Sales::kSalesInvoice;
        if (voucher)
            fields.narration = source.narration;
        m_dispatchBox->setFields(fields, dtpDate->date());
        m_dispatchBox->setStockLocked(false);
        if (voucher) {
            const double gross = Documents::FooterCalc::totalsOf(lines()).gross;
            m_footerBox->showSaved(SalesLoad::copiedVoucherFooter(gross, h, m_settings.intTaxPlace == 1,
                                                                  m_calcOptions.roundTaxes));
            m_footerBox->setSuspended(false);
            if (doc.oldSetting)
                Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information,
                          QStringLiteral("Help message"));
            return;
        }
        // The footer's rates are copied; its values follow them on the copied lines.
        Documents::ItemFooter f;
        f.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
        f.taxType = h.value(QStringLiteral("STaxType")).toInt();
        f.taxRate = m_settings.intTaxPlace == 1 ? h.value(QStringLiteral("STaxRate")).toDouble() : 0.0;
        f.addOtherRate = h.value(QStringLiteral("AddOthRate")).toDouble();
        f.lessOtherRate = h.value(QStringLiteral("LessOthRate")).toDouble();
        f.transportRate = h.value(QStringLiteral("TOTRate")).toDouble();
        f.freightType = h.value(QStringLiteral("FreightType")).toInt();
        f.freightValue = h.value(QStringLiteral("FreightVal")).toDouble();
        m_footerBox->showSaved(f);
        m_footerBox->setSuspended(false);
        m_footerBox->gridEdited();
        if (doc.oldSetting)
            Msg::show(SalesLoad::oldSettingMessage(), Msg::Icon::Information, QStringLiteral("Help message"));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information MEssage"), QStringLiteral("Copying "));
    }
}

void FrmSalBilNew::orderNumberLeft()
{
    // The lorry receipt keeps the driver's phone number in this box.
    if (!Entry::takesTyping(m_state) || lngDocId == Sales::kLorryReceipt || Entry::focusLeft(this) ||
        FormButtons::focusGoesToLeaving())
        return;
    const Globals& s = g();
    const std::optional<Entry::TakenOrder> taken = Entry::importOrder(SalesImport::orderImport(
        s.cnYear, s.cnMaster, s.intCompId, s.intYearId, importContext(), TxtOrderNo,
        TxtParty->property("Tag").toLongLong(), holdsChallanLines(), windowTitle(), lngDocId, heldReading()));
    if (!taken)
        return;
    const SalesImport::Order& o = taken->order;
    // The bill goes on as the order's lines were worked out when it was saved.
    try {
        takeTaxPickUp(SalesImport::orderTaxPickUp(s.cnYear, o.orderId, m_todayTaxPickMode));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    const SalesHeaderStore::Account a = SalesHeaderStore::accountById(s.cnMaster, s.intCompId, o.partyId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", o.partyId);
    CmbParty->setEditText(a.name);
    m_rows->clearLines();
    for (const QStringList& line : taken->lines)
        m_rows->appendLine(line);
    // An order moved no stock: the bill does.
    m_dispatchBox->releaseChallanLines();
    TxtDcNo->setProperty("Tag", QVariant());
    // The order's charges on an otherwise empty footer.
    m_footerBox->showSaved(SalesImport::orderFooter(o, {}, m_settings.intTaxPlace));
    m_footerBox->setSuspended(false);
    m_footerBox->gridEdited();
}
