// The purchase document window's lines: the code-range dialog, the product filled on a line, the
// unit and tax type checked and written, and the stock check of an entry.
#include "FrmPurNew.h"

#include "FormErrors.h"
#include "Globals.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "PurchaseFooterBox.h"
#include "PurchaseGrid.h"
#include "PurchaseProductStore.h"
#include "db/DbError.h"
#include "frmPrefixCode.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

// Fills and checks the cells of one item line. A product arrives from the code dialog in
// codeByRange or from a typed code or name in fillProduct, and both hand it to
// PurchaseProductStore::fill with a context that productContext builds afresh from the window. A
// unit takes two steps: checkUnit looks the name up and leaves the answer in m_unit, then
// writeUnit uses it up, so the check has to run first. The stock check reads the same context.
void FrmPurNew::codeByRange(int row)
{
    using namespace PurchaseGrid;
    // The call comes delayed from the grid's key handler, so the row may be gone or the document
    // no longer open for typing by now.
    if (row < 0 || row >= m_rows->rowCount() || !Entry::takesTyping(m_state))
        return;
    const frmPrefixCode::Outcome found =
        frmPrefixCode::ask(m_rows->text(row, kCode).trimmed(), qint64(m_rows->number(row, kProductId)), this);
    switch (frmPrefixCode::lineAction(found)) {
    case frmPrefixCode::LineAction::Remove:
        m_gridEntry->removeLine(row);
        break;
    case frmPrefixCode::LineAction::Fill: {
        try {
            PurchaseProductStore::fill(productContext(), *m_rows, row, kCode, found.gFGPrdId,
                                       PurchaseProductStore::Way::CodeRange, found.lineCode);
        } catch (const db::DbError& e) {
            FormErrors::report(e, infoTitle(), QStringLiteral("(Product code) "));
        }
        // Stands after the catch, so the footer is worked out again even when the fill stopped on
        // a database error.
        m_footerBox->gridEdited();
        // On to the document quantity, or the received one where that is hidden.
        const int next = m_rows->column(kDocQty).hidden() ? kQty : kDocQty;
        Fg->setCurrentIndex(m_rows->index(row, next));
        break;
    }
    case frmPrefixCode::LineAction::Leave:
        break;
    }
    // Reached by all three outcomes, since the dialog took the focus away from the grid.
    Fg->setFocus();
}

// The column decides the way of filling: kCode fills by code, any other column by name. The same
// choice picks the step named in an error message.
void FrmPurNew::fillProduct(int row, int col, qint64 prdId, const QString& typed)
{
    const bool byCode = col == PurchaseGrid::kCode;
    try {
        PurchaseProductStore::fill(
            productContext(), *m_rows, row, col, prdId,
            byCode ? PurchaseProductStore::Way::Code : PurchaseProductStore::Way::EnterName, typed);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(),
                           byCode ? QStringLiteral("(Product code) ")
                                  : QStringLiteral("(Selecting product-1) "));
    }
}

Documents::Refusal FrmPurNew::checkUnit(int row, const QString& typed)
{
    // Forgets the unit of an earlier check first, so a lookup that fails leaves nothing for
    // writeUnit to write.
    m_unit = {};
    // An empty unit is allowed; with m_unit cleared, writeUnit then empties both unit cells.
    if (typed.trimmed().isEmpty())
        return Documents::Refusal::none();
    try {
        const qint64 id = Entry::ItemLists::unitIdByName(g().cnMaster, typed);
        if (id <= 0)
            return Documents::Refusal::info(QString(Entry::ItemLists::kUnitNotFound) + QLatin1Char('\n') +
                                                typed,
                                            QStringLiteral("Informative message"));
        m_unit = {row, id};
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Unit-2) "));
        // The error has already been shown, so the entry is refused without a second message.
        return Documents::Refusal::silent();
    }
    return Documents::Refusal::none();
}

bool FrmPurNew::writeUnit(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    // The unit counts only for the line it was checked on. With id 7 found for row 2, a write to
    // row 3 finds no match and clears the name and the id together.
    const bool found = m_unit.row == row && m_unit.id > 0;
    m_rows->setText(row, PurchaseGrid::kUnit, found ? typed.trimmed() : QString());
    m_rows->setText(row, PurchaseGrid::kUnitId, found ? QString::number(m_unit.id) : QString());
    m_unit = {};
    return true;
}

bool FrmPurNew::writeTaxType(int row, const QString& typed)
{
    if (m_rows->isBlankRow(row))
        return true;
    // An unknown name leaves the text and the code of the line as they were, unlike writeUnit,
    // which clears its cells.
    if (const Entry::ItemLists::TaxType* t = Entry::ItemLists::taxTypeNamed(typed)) {
        m_rows->setText(row, PurchaseGrid::kTaxType, QString::fromLatin1(t->text));
        m_rows->setText(row, PurchaseGrid::kTaxTypeId, QString::number(t->code));
    }
    return true;
}

PurchaseProductStore::Context FrmPurNew::productContext() const
{
    const Globals& s = g();
    PurchaseProductStore::Context ctx;
    ctx.date = DTPDate->date();
    // The party's id lives in the code box's Tag property; an unset Tag reads as 0, meaning no
    // party.
    ctx.partyId = TxtParty->property("Tag").toLongLong();
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    ctx.docId = lngDocId;
    ctx.settings = m_settings;
    ctx.footer = PurchaseFooterCalc::ratesOf(m_footerBox->footer());
    ctx.cnMaster = s.cnMaster;
    ctx.cnYear = s.cnYear;
    return ctx;
}

Documents::Refusal FrmPurNew::stockRefusal(int row, int col, const QString& typed)
{
    try {
        // The document's id goes along only during an edit; a new document passes 0.
        return PurchaseProductStore::stockRefusal(productContext(), *m_rows, row, col, typed,
                                                  m_state == State::Editing ? lngTrnId : 0, g().intLocId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(),
                           col == PurchaseGrid::kExumRate ? QStringLiteral("(Exempt rate) ")
                                                          : QStringLiteral("(Validating 4th Part) "));
        // A check that could not be made refuses the entry, without a second message.
        return Documents::Refusal::silent();
    }
}
