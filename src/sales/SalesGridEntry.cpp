/*
 * Connects the grid's delegate to the product, unit, tax, price, batch and break-up handling of a
 * sales line. A check looks up what was typed and leaves the id it found in a member; the matching
 * writer then uses that id to change the row. Changes that affect figures go through an ItemLine
 * read from the row, recalculated by LineCalc and written back, after which lineChanged tells the
 * window. Company, date, party and database handles are fetched anew through the context source
 * for each operation, so the window must keep that source valid. Database errors are caught and
 * reported here rather than passed on to the delegate.
 */
#include "SalesGridEntry.h"

#include "FooterCalc.h"
#include "FormErrors.h"
#include "FrmExumRateQty.h"
#include "FrmPackQty.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LibFun01Format.h"
#include "LineCalc.h"
#include "Msg.h"
#include "PackQtyStore.h"
#include "PriceLevels.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"
#include "SalesRowCheck.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QMenu>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString& salesEntryErrorTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

} // namespace

SalesProductLookup::FillContext SalesGridEntry::context(const Sales::InvoiceSettings& settings,
                                                        const Documents::LineCalcOptions& options, QDate date,
                                                        qint64 partyId, qint64 salesmanId, int docId)
{
    const Globals& s = g();
    SalesProductLookup::FillContext ctx;
    ctx.date = date;
    ctx.partyId = partyId;
    ctx.salesmanId = salesmanId;
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    // An empty setting becomes a null character, because at(0) on an empty string is out of range.
    ctx.ratePick = settings.strSalRatePick.isEmpty() ? QChar() : settings.strSalRatePick.at(0);
    ctx.discFromMaster = settings.intDiscFromMaster == 1;
    ctx.rateListStyle = settings.intRateListStyle;
    ctx.options = options;
    ctx.cnMaster = s.cnMaster;
    ctx.cnYear = s.cnYear;
    ctx.cnWork = s.cnWork;
    ctx.cnSet = s.cnSet;
    ctx.salColType = settings.intSalColType;
    ctx.docId = docId;
    ctx.location = s.intLocId;
    ctx.yearTo = s.dtYearTo;
    return ctx;
}

QStandardItemModel* SalesGridEntry::addLists(QList<Documents::GridColumn>& columns, QObject* owner)
{
    return Entry::ItemLists::attachLists(columns,
                                         {SalesGrid::kProduct, SalesGrid::kUnit, SalesGrid::kTaxType,
                                          salesEntryErrorTitle(), QStringLiteral("Populate master "),
                                          QString()},
                                         owner);
}

SalesGridEntry::SalesGridEntry(QTableView* grid, Documents::GridRows* rows, Documents::GridDelegate* delegate,
                               const Sales::InvoiceSettings& settings, ContextSource context, QObject* parent)
    : QObject(parent), m_grid(grid), m_rows(rows), m_delegate(delegate), m_settings(settings),
      m_context(std::move(context))
{
    using namespace SalesGrid;
    // The check and writer of a column work as a pair: the check leaves its result in m_found or
    // m_unitId and the writer reads it from there. The tax column has no check, since its writer
    // looks the name up itself.
    delegate->setColumnCheck(kProduct, [this](int r, int, const QString& t) { return checkProduct(r, t); });
    delegate->setColumnWriter(kProduct, [this](int r, int, const QString& t) { return writeProduct(r, t); });
    delegate->setColumnCheck(kCode, [this](int r, int, const QString& t) { return checkCode(r, t); });
    delegate->setColumnWriter(kCode, [this](int r, int, const QString& t) { return writeCode(r, t); });
    delegate->setColumnCheck(kUnit, [this](int r, int, const QString& t) { return checkUnit(r, t); });
    delegate->setColumnWriter(kUnit, [this](int r, int, const QString& t) { return writeUnit(r, t); });
    delegate->setColumnWriter(kTaxType, [this](int r, int, const QString& t) { return writeTax(r, t); });
    delegate->setRowCheck([this](int row) {
        // The second argument says whether the row really carries a product: it has a product id
        // and does not count as blank.
        return SalesRowCheck::check(SalesLineCells::read(*m_rows, row),
                                    !m_rows->text(row, kProductId).isEmpty() && !m_rows->isBlankRow(row));
    });
    // Decides whether a cell may be edited, in a fixed order: first the read-only state, then the
    // break-up, and only then the rules of SalesRowCheck. The first two refuse silently, so no
    // message appears for them.
    delegate->setGate([this](int row, int col) {
        // A saved document on show takes no key but the grid's own movement.
        if (!m_editable)
            return Documents::Refusal::silent();
        // With the break-up on, a key on the first quantity of a line opens the break-up instead,
        // once the view has given up opening an editor.
        if (m_settings.intQtyBreakUp == 1 && col == kQty1 && m_rows->number(row, kProductId) > 0) {
            TypeAhead::later(m_grid, this, [this, row] { breakUp(row); });
            return Documents::Refusal::silent();
        }
        // Collects the row's cells and the challan typed on the document into a plain structure,
        // so that the rule itself needs neither the grid nor the window.
        SalesRowCheck::CellState c;
        c.col = col;
        c.hasProduct = !m_rows->text(row, kProductId).isEmpty() && !m_rows->isBlankRow(row);
        c.basicRate = m_rows->number(row, kBasicRate);
        c.amount = m_rows->number(row, kAmount);
        c.challanId = qint64(m_rows->number(row, kChallanId));
        c.challanNo = m_rows->text(row, kChallanNo);
        const SalesProductLookup::FillContext ctx = m_context();
        c.typedChallanId = ctx.typedChallanId;
        c.typedChallanNo = ctx.typedChallanNo;
        c.taxPickMode = m_settings.intTaxPickMode;
        return SalesRowCheck::editRefusal(c);
    });
    connect(delegate, &Documents::GridDelegate::functionKey, this, &SalesGridEntry::functionKey);
}

void SalesGridEntry::reset()
{
    // A product found for the previous document must not be written into a row of the new one.
    m_found = {};
    try {
        PackQtyStore::clearWindow(m_context().cnWork, m_tempLanId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QString());
    }
}

// Looks the trimmed name up and, when it is unknown, adds it to the master only after the operator
// agrees. An empty name passes, because writeProduct handles the emptying. Declining the question,
// getting no id or a database error all refuse silently, with m_found left empty.
Documents::Refusal SalesGridEntry::checkProduct(int row, const QString& typed)
{
    // Cleared before anything can fail or return, so an earlier result never outlives a new check.
    m_found = {};
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return Documents::Refusal::none();
    const SalesProductLookup::FillContext ctx = m_context();
    try {
        qint64 id = JZUtil01::FindProductIdByName(ctx.cnMaster, ctx.companyId, name);
        if (id <= 0) {
            if (Msg::show(SalesProductLookup::addProductQuestion(typed), Msg::Icon::Question,
                          QStringLiteral("Confirmation question"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
                return Documents::Refusal::silent();
            id = JZUtil01::FindOrAddProduct(name, ctx.companyId, ctx.yearId, ctx.cnMaster);
            if (id <= 0)
                return Documents::Refusal::silent();
            // Into the window's own list in its place first, so the open box does not append it.
            if (m_products)
                Entry::ItemLists::addProduct(*m_products, id, name);
            JZUtil01::AddProductToOpenForms(id, name);
        }
        // The row is kept with the id because the writer accepts the result only for the same row.
        m_found = {row, id};
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QStringLiteral("Product 01 "));
        return Documents::Refusal::silent();
    }
    return Documents::Refusal::none();
}

// Returns false when no product is at hand for the typed name; the row's cells are then left as
// they were. An emptied name is handled first and never reaches the product fill.
bool SalesGridEntry::writeProduct(int row, const QString& typed)
{
    using namespace SalesGrid;
    if (typed.trimmed().isEmpty()) {
        if (m_rows->isBlankRow(row))
            return true;
        // Leaving an emptied name drops the line, its break-up rows with it; Enter on it only
        // clears the line's product, so the operator can choose another for the same figures.
        if (!m_delegate->writingByEnter()) {
            removeRow(row);
            return true;
        }
        m_rows->setText(row, kProductId, QString());
        m_rows->setText(row, kProduct, QString());
        m_rows->setText(row, kCode, QString());
        return true;
    }
    if (m_found.row != row || m_found.prdId <= 0) {
        // Left with a name typed but not entered: it is looked up (and may be added) as Enter
        // would; the line's own name, left unchanged, keeps the line's figures.
        const bool unchanged =
            typed.trimmed().compare(m_rows->text(row, kProduct).trimmed(), Qt::CaseInsensitive) == 0;
        // The order of the tests matters: on Enter, or with an unchanged name, the first two stop
        // the evaluation, so no second look-up runs and no question is asked. Otherwise the check
        // runs now, and a refusal ends the write.
        if (m_delegate->writingByEnter() || unchanged || checkProduct(row, typed))
            return false;
        if (m_found.row != row || m_found.prdId <= 0)
            return false;
    }
    m_rows->setText(row, kProduct, typed);
    fill(row, m_found.prdId, SalesProductLookup::FillBy::Name);
    // The result is good for one write only; a later write to this row needs a fresh check.
    m_found = {};
    return true;
}

// Works like the product name check but never adds to the master: an unknown code is refused with
// a message chosen by whether codes are looked up by range.
Documents::Refusal SalesGridEntry::checkCode(int row, const QString& typed)
{
    m_found = {};
    if (typed.trimmed().isEmpty())
        return Documents::Refusal::none();
    const SalesProductLookup::FillContext ctx = m_context();
    const bool byRange = m_settings.intPrdCodeRange == 1;
    try {
        const qint64 id = SalesProductLookup::productIdByCode(ctx.cnMaster, ctx.companyId, typed, byRange);
        if (id <= 0)
            return SalesProductLookup::codeNotFound(byRange);
        m_found = {row, id};
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QString());
        return Documents::Refusal::silent();
    }
    return Documents::Refusal::none();
}

bool SalesGridEntry::writeCode(int row, const QString& typed)
{
    using namespace SalesGrid;
    if (typed.trimmed().isEmpty()) {
        if (m_rows->isBlankRow(row))
            return true;
        // An emptied code removes a line above the last; the last keeps its row without them.
        if (row < m_rows->lineCount() - 1) {
            removeRow(row);
        } else {
            m_rows->setText(row, kCode, QString());
            m_rows->setText(row, kProduct, QString());
        }
        return true;
    }
    // Unlike the name writer, this does not repeat the look-up: a code without a check result for
    // this row is not written.
    if (m_found.row != row || m_found.prdId <= 0)
        return false;
    m_rows->setText(row, kCode, typed);
    fill(row, m_found.prdId, SalesProductLookup::FillBy::Code);
    m_found = {};
    return true;
}

Documents::Refusal SalesGridEntry::checkUnit(int, const QString& typed)
{
    try {
        const Entry::ItemLists::TypedUnit u =
            Entry::ItemLists::typedUnit(m_context().cnMaster, typed, salesEntryErrorTitle());
        // Kept even when the unit is refused; the writer turns it into the row's unit id.
        m_unitId = u.unitId;
        return u.refusal;
    } catch (const db::DbError& e) {
        // Without this the id of an earlier unit would survive the failed look-up and could be
        // stored beside a different name.
        m_unitId = 0;
        FormErrors::report(e, salesEntryErrorTitle(), QString());
        return Documents::Refusal::silent();
    }
}

bool SalesGridEntry::writeUnit(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    // The unit alone changes: quantity, litres and rate stay.
    m_rows->setText(row, SalesGrid::kUnit, typed.trimmed().isEmpty() ? QString() : typed);
    // Name and id are written together, and an id of 0 becomes an empty cell rather than the text
    // "0".
    m_rows->setText(row, SalesGrid::kUnitId, m_unitId > 0 ? QString::number(m_unitId) : QString());
    return true;
}

bool SalesGridEntry::writeTax(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    if (typed.trimmed().isEmpty()) {
        m_rows->setText(row, SalesGrid::kTaxType, QString());
        return true;
    }
    // The cell takes the list's own spelling and its code from the same entry, so the two agree. A
    // name that matches no entry leaves the row unchanged.
    if (const Entry::ItemLists::TaxType* t = Entry::ItemLists::taxTypeNamed(typed)) {
        m_rows->setText(row, SalesGrid::kTaxType, QString::fromLatin1(t->text));
        m_rows->setText(row, SalesGrid::kTaxTypeId, QString::number(t->code));
    }
    return true;
}

// Both the name and the code writer end here. The context is fetched once and passed on to the
// batch choice, so both steps see the same date, party and company.
void SalesGridEntry::fill(int row, qint64 prdId, SalesProductLookup::FillBy by)
{
    const SalesProductLookup::FillContext ctx = m_context();
    QString notice;
    try {
        notice = SalesProductLookup::fillRow(*m_rows, row, prdId, ctx, by, m_rateLevel);
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QStringLiteral("Product 01 "));
    }
    if (!notice.isEmpty()) {
        Msg::show(notice, Msg::Icon::Information, QStringLiteral("message"));
        m_grid->setFocus();
    }
    // Sent even when the fill failed or returned a notice, and before the batch dialog opens. If a
    // batch is then taken, takeBatch sends the signal again for its own changes.
    Q_EMIT lineChanged(row);
    if (m_settings.intExumRateOption == 1)
        pickBatch(row, ctx);
}

void SalesGridEntry::pickBatch(int row, const SalesProductLookup::FillContext& ctx)
{
    // Read back from the row rather than passed in, so the batches belong to the product the row
    // holds after the fill.
    const qint64 prdId = qint64(m_rows->number(row, SalesGrid::kProductId));
    QList<BatchPickStore::Batch> list;
    try {
        const BatchPickStore::Place place{ctx.companyId, ctx.yearId, 1, ctx.location, ctx.yearTo};
        list = BatchPickStore::batches(ctx.cnYear, prdId, ctx.date, m_spId, place);
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QString());
        return;
    }
    if (list.isEmpty())
        return;
    FrmExumRateQty picker(m_grid);
    picker.showPhrmQty(list, m_rows->text(row, SalesGrid::kProduct), m_rows->text(row, SalesGrid::kUnit));
    // The picker calls this with a candidate batch, so the choice can be judged against the grid's
    // rows while the dialog is still in use.
    picker.setCheck([this, row](const BatchPickStore::Batch& b) {
        return BatchPickStore::checkChoice(*m_rows, row, SalesGrid::kBatchId, b.prdEntId);
    });
    const bool chosen = picker.run();
    m_grid->setFocus();
    // Other kinds list the batches but take none; Cancel leaves the line as it is.
    if (chosen && ctx.docId == Sales::kSalesInvoice)
        takeBatch(row, picker.chosen());
}

void SalesGridEntry::takeBatch(int row, const BatchPickStore::Batch& batch)
{
    const Documents::LineCalcOptions o = SalesLineCells::options(m_settings);
    const Documents::ItemLine before = SalesLineCells::read(*m_rows, row);
    // The untouched copy in before is needed later: write receives both the old and the new state
    // of the line.
    Documents::ItemLine line = before;
    line.batchId = batch.prdEntId;
    line.batchBalance = batch.balance;
    line.exumRate = batch.exumRate;
    // Taken from the old figures before the quantity changes: 25 litres on a quantity of 10 gives
    // 2.5 for each unit. A quantity of 0 gives 0 instead of a division by zero.
    line.litresPerUnit = before.qty > 0 ? before.ltr / before.qty : 0.0;
    // The whole balance of the batch is entered as the new quantity. If the calculation does not
    // accept it, the line keeps its former figures and only the batch fields set above differ.
    const Documents::LineCalc::Outcome out =
        Documents::LineCalc::enter(Documents::LineCalc::Field::Qty, line, batch.balance, o);
    if (out.accepted)
        line = out.line;
    SalesLineCells::write(*m_rows, row, line, before, o, SalesGrid::kQty);
    // The batch cells are set directly after the general write, whether or not the quantity was
    // accepted.
    m_rows->setText(row, SalesGrid::kBatch, batch.batchNo);
    m_rows->setText(row, SalesGrid::kExumRate, Documents::FooterCalc::moneyText(batch.exumRate));
    m_rows->setText(row, SalesGrid::kBatchId, QString::number(batch.prdEntId));
    m_rows->setText(row, SalesGrid::kBatchBalance, Documents::FooterCalc::plainText(batch.balance));
    Q_EMIT lineChanged(row);
}

void SalesGridEntry::removeRow(int row)
{
    try {
        PackQtyStore::removeLine(m_context().cnWork, m_spId, m_tempLanId, row + 1, m_rows->lineCount(),
                                 m_tempId);
    } catch (const db::DbError& e) {
        // The break-ups still number the line: the line stays, so the two keep agreeing.
        FormErrors::report(e, salesEntryErrorTitle(), QString());
        return;
    }
    m_rows->removeLine(row);
    // By now the index no longer means the removed line: the line that followed it, if there was
    // one, has moved up into its place.
    Q_EMIT lineChanged(row);
}

void SalesGridEntry::functionKey(int row, int col, int key)
{
    // The edit gate does not cover this path, so the read-only state is tested again here.
    if (!m_editable || m_rows->isBlankRow(row))
        return;
    if (key == Qt::Key_F3 && (col == SalesGrid::kRate || col == SalesGrid::kDiscRate))
        showLevels(row, col);
    else if (key == Qt::Key_F5 && (col == SalesGrid::kQty1 || col == SalesGrid::kQty) &&
             m_rows->number(row, SalesGrid::kProductId) > 0)
        breakUp(row);
}

// Offers the stored rate or discount levels of the row's product as a menu at the cell and passes
// the choice to pickRate or pickDiscount. A failed query or a dismissed menu leaves the line
// unchanged.
void SalesGridEntry::showLevels(int row, int col)
{
    const SalesProductLookup::FillContext ctx = m_context();
    const qint64 prdId = qint64(m_rows->number(row, SalesGrid::kProductId));
    QList<Entry::PriceLevels::Level> levels;
    try {
        levels = col == SalesGrid::kRate
                     ? Entry::PriceLevels::rateLevels(ctx.cnMaster, ctx.companyId, prdId, ctx.date,
                                                      m_settings.intRateListStyle)
                     : Entry::PriceLevels::discountLevels(ctx.cnMaster, ctx.companyId, prdId, ctx.date);
    } catch (const db::DbError& e) {
        FormErrors::report(e, salesEntryErrorTitle(), QString());
        return;
    }
    // The list over the cell; the value taken is the hidden twin's, in full.
    QMenu list(m_grid);
    list.setObjectName(col == SalesGrid::kRate ? QStringLiteral("cmbRate") : QStringLiteral("cmbDisc"));
    for (const Entry::PriceLevels::Level& l : levels)
        list.addAction(l.text)->setData(l.valueText);
    const QRect cell = m_grid->visualRect(m_rows->index(row, col));
    // An empty list is not opened at all; exec waits for the operator and returns null when the
    // menu is dismissed, so both cases end in the same test below.
    QAction* chosen = list.isEmpty() ? nullptr : list.exec(m_grid->viewport()->mapToGlobal(cell.topLeft()));
    m_grid->setFocus();
    if (!chosen)
        return;
    // The level is the first character of the entry's text in upper case, so an entry beginning
    // with "a" gives "A".
    const QString letter = chosen->text().left(1).toUpper();
    if (col == SalesGrid::kRate)
        pickRate(row, chosen->data().toString().toDouble(), letter);
    else
        pickDiscount(row, chosen->data().toString().toDouble(), letter);
}

void SalesGridEntry::pickRate(int row, double value, const QString& letter)
{
    const Documents::LineCalcOptions o = SalesLineCells::options(m_settings);
    const Documents::ItemLine before = SalesLineCells::read(*m_rows, row);
    const Documents::LineCalc::Outcome out =
        Documents::LineCalc::pick(Documents::LineCalc::Field::Rate, before, value, o);
    // Remembered before the result is tested, so the level changes even if the calculation refuses
    // the value. The next product fill is given this level.
    m_rateLevel = letter;
    if (!out.accepted)
        return;
    SalesLineCells::write(*m_rows, row, out.line, before, o, SalesGrid::kRate);
    // Comes after the general write so that the cell ends up with the picked value in this format,
    // whatever the write put there.
    m_rows->setText(row, SalesGrid::kRate, LibFun01::FormatNumber(value, 0));
    Q_EMIT lineChanged(row);
}

void SalesGridEntry::pickDiscount(int row, double value, const QString& letter)
{
    const Documents::LineCalcOptions o = SalesLineCells::options(m_settings);
    const Documents::ItemLine before = SalesLineCells::read(*m_rows, row);
    const Documents::LineCalc::Outcome out =
        Documents::LineCalc::pick(Documents::LineCalc::Field::DiscRate, before, value, o);
    // Rates and discounts share this one member, so a discount chosen after a rate replaces the
    // rate's letter.
    m_rateLevel = letter;
    if (!out.accepted)
        return;
    SalesLineCells::write(*m_rows, row, out.line, before, o, SalesGrid::kDiscRate);
    m_rows->setText(row, SalesGrid::kDiscRate, LibFun01::FormatNumber(value, 0));
    Q_EMIT lineChanged(row);
}

void SalesGridEntry::breakUp(int row)
{
    const SalesProductLookup::FillContext ctx = m_context();
    FrmPackQty dialog(m_grid);
    // The dialog takes its input through these public fields, so all of them are set before start
    // and run. The serial number counts from 1 and must match the numbering removeRow uses.
    dialog.lngPrdIdPub = qint64(m_rows->number(row, SalesGrid::kProductId));
    dialog.lngSpIdPub = m_spId;
    dialog.intSrNo = row + 1;
    dialog.intLocTempId = m_tempId;
    dialog.intLocTempLanId = m_tempLanId;
    dialog.strFrmCap = m_rows->text(row, SalesGrid::kProduct);
    dialog.cnWork = ctx.cnWork;
    dialog.start();
    // Leaving the dialog without accepting it ends here, so neither the line nor its figures
    // change.
    if (!dialog.run())
        return;
    takeBreakUp(row, dialog.lngTotQty1Pub, dialog.lngTotQty2Pub);
    m_grid->setFocus();
}

// A total of 0 or less means nothing to take over: the quantity it belongs to keeps its value. The
// two totals are judged separately, so packs can change without the quantity.
void SalesGridEntry::takeBreakUp(int row, double packs, double qty)
{
    const Documents::LineCalcOptions o = SalesLineCells::options(m_settings);
    Documents::ItemLine before = SalesLineCells::read(*m_rows, row);
    Documents::ItemLine line = before;
    if (packs > 0)
        line.qty1 = packs;
    if (qty > 0) {
        // With 40 litres on a quantity of 20 the line has 2 litres for each unit, and a new total
        // of 60 is entered with that figure. For a quantity of 0 the divisor is 1, so the litres
        // cell itself serves as the figure for one unit.
        line.litresPerUnit = m_rows->number(row, SalesGrid::kLitres) / (before.qty > 0 ? before.qty : 1.0);
        const Documents::LineCalc::Outcome out =
            Documents::LineCalc::enter(Documents::LineCalc::Field::Qty, line, qty, o);
        if (out.accepted)
            line = out.line;
    }
    // The other callers name the column whose value was entered; here two quantities may have
    // changed, so -1, which is no column number, is passed.
    SalesLineCells::write(*m_rows, row, line, before, o, -1);
    // The two totals go into their cells after the general write, so these texts are the ones that
    // remain.
    if (packs > 0)
        m_rows->setText(row, SalesGrid::kQty1, LibFun01::FormatNumber(packs, 0));
    if (qty > 0)
        m_rows->setText(row, SalesGrid::kQty, LibFun01::FormatNumber(qty, 0));
    Q_EMIT lineChanged(row);
}
