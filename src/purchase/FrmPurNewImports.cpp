// The purchase document window's imports: a goods received note typed by its number, notes picked
// from the party's pending ones, and an order typed by its number; each replaces the lines.
#include "FrmPurNew.h"

#include "AccountLookup.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "LineImports.h"
#include "MdlMisc.h"
#include "Msg.h"
#include "ProductPick.h"
#include "PurchaseFooterBox.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

// Replaces the item lines with those of goods received notes or of an order. The routes share one
// pattern: PurchaseImport reads the lines with the settings from importContext, takeLines swaps
// them into the grid, and lockStockBox settles the stock box last. Whether the lines come from
// notes is kept in two marks, m_linked for picked notes and the Tag of txtGRNNo for a typed one.
// Both must be up to date before lockStockBox runs, because it reads nothing else to decide.
PurchaseImport::Context FrmPurNew::importContext() const
{
    const Globals& s = g();
    PurchaseImport::Context ctx;
    ctx.companyId = s.intCompId;
    ctx.yearId = s.intYearId;
    ctx.date = DTPDate->date();
    ctx.settings = m_settings;
    // Date and party are captured by value, so the lines of one import are priced alike whatever
    // happens to the boxes. The inner copy exists because captures are const inside the lambda.
    ctx.purchaseRate = [date = ctx.date, party = TxtParty->property("Tag").toLongLong()](qint64 prdId) {
        qint64 partyId = party;
        return mdlRptFun::GetProductRate(date, prdId, partyId, mdlRptFun::PurchaseRate);
    };
    return ctx;
}

// The product pick is cleared before the rows it may refer to disappear. The footer is told once,
// after the last line, and an empty list leaves an empty grid.
void FrmPurNew::takeLines(const QList<QStringList>& lines)
{
    m_pick->clear();
    m_rows->clearLines();
    for (const QStringList& l : lines)
        m_rows->appendLine(l);
    m_footerBox->gridEdited();
}

// Writes code, id and name together so that they name one account. Setting them from code raises
// no editingFinished, so the party checks do not run on them.
void FrmPurNew::takeParty(qint64 actId)
{
    const Entry::FoundAccount a = Entry::accountById(g().cnMaster, g().intCompId, actId, {});
    TxtParty->setText(a.code);
    TxtParty->setProperty("Tag", QString::number(actId));
    CmbParty->setEditText(a.name);
}

void FrmPurNew::lockStockBox()
{
    // An empty Tag converts to 0, so a reference that matched no note does not count as one.
    const bool fromNotes = m_linked || txtGRNNo->property("Tag").toLongLong() > 0;
    // The tick is set only while the document is open for typing; a purchase merely shown keeps
    // the tick it was saved with. When the lines no longer come from notes the box is unlocked but
    // its tick stays.
    if (fromNotes && Entry::takesTyping(m_state))
        ChkUpStk->setChecked(true);
    ChkUpStk->setEnabled(Entry::takesTyping(m_state) && !fromNotes);
}

void FrmPurNew::grnLeft()
{
    // The purchase order has no notes, and a read-only document must not have its lines replaced.
    if (leaving() || !BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const QString typed = txtGRNNo->text();
    const qint64 tagged = txtGRNNo->property("Tag").toLongLong();
    try {
        // An empty box skips the lookup. During an edit the purchase's own id goes along; a new
        // one passes 0.
        const PurchaseImport::Note n =
            typed.trimmed().isEmpty()
                ? PurchaseImport::Note{}
                : PurchaseImport::findNote(s.cnYear, s.intCompId, s.intYearId,
                                           m_state == State::Editing ? lngTrnId : 0, typed);
        if (n.state == PurchaseImport::Found::None) {
            // No such note: the text is kept as the party's own reference.
            txtGRNNo->setProperty("Tag", QVariant());
            lockStockBox();
            return;
        }
        // Tested before the Used state, so a note this purchase has already taken does not bring
        // up the message that it is used.
        if (n.noteId == tagged)
            return; // the note already taken: passing through the box keeps its lines as edited
        if (n.state == PurchaseImport::Found::Used) {
            Msg::show(QString(PurchaseImport::kNoteUsed), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            Entry::stayIn(txtGRNNo);
            return;
        }
        const qint64 party = TxtParty->property("Tag").toLongLong();
        // Asked only when a party is chosen and differs. Party 5 with a note of party 9 asks; with
        // no party, 0, the note's party is taken without a question.
        if (party > 0 && party != n.partyId &&
            Msg::show(
                QStringLiteral("This GRN no. is not of selected party. Do you want to copy and change the "
                               "party name."),
                Msg::Icon::Question, QString(), Msg::Buttons::YesNo) != Msg::Answer::Yes) {
            // After a no, the typed text and the lines stay, but the number no longer counts as a
            // note taken.
            txtGRNNo->setProperty("Tag", QVariant());
            lockStockBox();
            return;
        }
        // The lines are read before the header is touched, so an error in this read leaves party,
        // dates and lines as they were.
        const QList<QStringList> lines =
            PurchaseImport::noteLines(s.cnYear, s.cnMaster, n.noteId, importContext());
        takeParty(n.partyId);
        // A note without a date leaves the box at the date it has; the order date below is treated
        // likewise.
        if (n.date.isValid())
            DTPGRNDate->setDate(n.date);
        if (n.orderDate.isValid())
            DTPOrderDate->setDate(n.orderDate);
        TxtOrderNo->setText(n.orderNo);
        // Has to be set before lockStockBox, which recognises a typed note by this id.
        txtGRNNo->setProperty("Tag", QString::number(n.noteId));
        takeLines(lines);
        lockStockBox();
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Reading GRN) "));
    }
}

void FrmPurNew::pickNotes()
{
    if (!BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // The close box and Cancel pick nothing: the lines stay as they are.
    const QList<qint64> picked = Entry::pickPending(this, TxtParty->property("Tag").toLongLong(), CmbParty,
                                                    false, PurchaseImport::kNoteKind);
    if (picked.isEmpty())
        return;
    try {
        const QList<QStringList> lines =
            PurchaseImport::pickedLines(s.cnYear, s.cnMaster, picked, importContext());
        // The picked notes replace a typed order or note.
        TxtOrderNo->setProperty("Tag", QVariant());
        // Only the ids are dropped; the text in both boxes stays.
        txtGRNNo->setProperty("Tag", QVariant());
        m_linked = true;
        takeLines(lines);
        lockStockBox();
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(From GRN) "));
    }
}

void FrmPurNew::orderLeft()
{
    if (leaving() || !BlnPurOrOrd || !Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // The request carries the two lookups and the question to ask; importOrder decides when to use
    // them and gives back nothing when no order is to be taken.
    Entry::OrderImport import;
    import.numberBox = TxtOrderNo;
    import.find = [&s](const QString& typed) {
        return PurchaseImport::findOrder(s.cnYear, s.intCompId, s.intYearId, typed);
};
import.lines = [&s, ctx = importContext() ](qint64 orderId) {
    return PurchaseImport::orderLines(s.cnYear, s.cnMaster, orderId, ctx);
}
;
import.party = TxtParty->property("Tag").toLongLong();
import.holdsOtherLines = m_linked || txtGRNNo->property("Tag").toLongLong() > 0;
import.replaceQuestion = QStringLiteral("Records are imported from GRN.\nDo you want to remove those records "
                                        "and add new records from Sales Order.");
import.keepTaken = true;
import.errorTitle = infoTitle();
import.errorLead = QStringLiteral("(Order No.) ");
const std::optional<Entry::TakenOrder> taken = Entry::importOrder(import);
if (!taken)
    return;
const PurchaseImport::Order& o = taken->order;
// A party of the cash group switches the purchase to cash; for any other party the choice stays as
// it is.
if (MdlMisc::IsAccountOfGroupType(s.cnMaster, o.partyId, QStringLiteral("'CASH'")))
    optCash->setChecked(true);
takeParty(o.partyId);
if (o.date.isValid())
    DTPOrderDate->setDate(o.date);
// The lines now come from an order, so both marks of the notes go. The last call then finds
// neither and unlocks the stock box.
m_linked = false;
txtGRNNo->setProperty("Tag", QVariant());
takeLines(taken->lines);
QList<QPair<int, double>> rates{{Documents::FooterEdited::DiscRate, o.discRate},
                                {Documents::FooterEdited::AddOtherRate, o.aoRate},
                                {Documents::FooterEdited::LessOtherRate, o.loRate}};
// With intTaxPlace at 2 the order's tax rate stays out of the footer and only the three rates
// above are taken.
if (m_settings.intTaxPlace != 2)
    rates << qMakePair(int(Documents::FooterEdited::TaxRate), o.sTaxRate);
// Follows takeLines, so the order's rates are applied to the order's lines and not to those just
// removed.
m_footerBox->takeRates(rates);
lockStockBox();
}
