// The profile window's second tab, where a profile carries a second document (a bill's return):
// its number, date and own boxes, the party it shares with the first, its sheet, reset and read for
// the save; and the header's payment mode and salesman boxes.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "AccountLookup.h"
#include "BillParts.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemSheet.h"
#include "LineCalc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "SourceTax.h"
#include "VariantChallan.h"
#include "VariantCopy.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

// The string is built once on first use and lives as long as the program, so callers may hold the
// returned reference. It titles the error reports and the used-number refusal below.
const QString& variantAttachedTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

// Dereferences m_profile.attached without a check, so it may be called only for a profile that has
// one. Each box goes into chain as it is made, and the sheet's own focus chain goes last, so the
// order of creation here is the order the chain hands on.
QWidget* VariantWindow::buildAttachedTab(QList<QWidget*>& chain)
{
    const Profile& attached = *m_profile.attached;
    auto* tab = new QWidget(this);
    auto* header = new QGridLayout;
    // A caption takes one grid column and its box the next, so callers step by two; span widens
    // the box alone.
    auto add = [&](int row, int column, const QString& caption, QWidget* box, int span = 1) {
        auto* l = new QLabel(caption, tab);
        l->setBuddy(box);
        header->addWidget(l, row, column);
        header->addWidget(box, row, column + 1, 1, span);
    };
    m_attachedPrefix = headerTextBox(QStringLiteral("TxtDocPrefR"), 20, tab);
    m_attachedNumber = headerTextBox(QStringLiteral("TxtDocNoR"), 9, tab);
    // The pattern also accepts an empty text, so the number can be wiped out; attachedNumberLeft()
    // then clears the prefix too.
    m_attachedNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_attachedNumber));
    m_attachedDate = headerDateBox(QStringLiteral("DTPDateR"), tab);
    add(0, 0, QStringLiteral("Prefix"), m_attachedPrefix);
    add(0, 2, QStringLiteral("No"), m_attachedNumber);
    // No Alt letter of its own: Alt+E is the window's Edit.
    add(0, 4, QStringLiteral("Date"), m_attachedDate);
    chain << m_attachedPrefix << m_attachedNumber << m_attachedDate;
    int column = 0;
    for (const ProfileHeaderBox& b : attached.headerBoxes) {
        QWidget* box = b.date ? static_cast<QWidget*>(headerDateBox(b.name, tab))
                              : static_cast<QWidget*>(headerTextBox(b.name, b.maxLength, tab));
        add(1, column, b.caption, box);
        column += 2;
        chain << box;
        // Must stay in the order of attached.headerBoxes: copyBoxLeft() finds a box's definition
        // by its index here, and attachedOnScreen() hands the values on by position.
        m_attachedBoxes << box;
        // The cast gives null for a date box, so only a text box with the name the profile gives
        // for copying starts copyBoxLeft().
        if (auto* t = qobject_cast<QLineEdit*>(box); t && b.name == attached.copy.box)
            connect(t, &QLineEdit::editingFinished, this, [this, t] { copyBoxLeft(t); });
    }
    connect(m_attachedNumber, &QLineEdit::editingFinished, this, &VariantWindow::attachedNumberLeft);
    // The carried document alone: its delete and its print.
    m_attachedRemove = new QPushButton(QStringLiteral("&1.Delete"), tab);
    m_attachedRemove->setObjectName(QStringLiteral("CmdDelR"));
    m_attachedPrint = new QPushButton(QStringLiteral("&2.Print"), tab);
    m_attachedPrint->setObjectName(QStringLiteral("CmdPrintR"));
    header->addWidget(m_attachedRemove, 0, 6);
    header->addWidget(m_attachedPrint, 0, 7);
    connect(m_attachedRemove, &QPushButton::clicked, this, &VariantWindow::removeAttached);
    connect(m_attachedPrint, &QPushButton::clicked, this, &VariantWindow::printAttached);
    m_attachedParty = new QLabel(tab);
    m_attachedParty->setObjectName(QStringLiteral("LblParty"));
    header->addWidget(new QLabel(QStringLiteral("Party"), tab), 1, column);
    header->addWidget(m_attachedParty, 1, column + 1, 1, 3);
    // The stretch goes to the first column free of boxes. The party label ends at column + 3 and
    // the two buttons fill 6 and 7: with one own box column is 2 and the stretch sits at 8, with
    // three it is 6 and the stretch sits at 10.
    header->setColumnStretch(qMax(column + 4, 8), 1);
    connect(m_attachedDate, &QDateEdit::editingFinished, this, [this] { keepInYear(m_attachedDate, this); });

    // These callbacks read the boxes at the moment they are called, so the sheet sees the party,
    // dates and state as they stand then, not as they were when the tab was built.
    ItemSheet::Window w;
    w.typing = [this] { return takesTyping(m_state); };
    w.party = [this] { return m_partyCode->property("Tag").toLongLong(); };
    w.partyKind = [this] { return m_partyKind; };
    w.date = [this] { return m_attachedDate->date(); };
    // A returned line is valued as of the bill it was sold on (the tab's rate date box).
    w.rateDate = [this] {
        // Found by object name at each call. A profile that names no such date box falls through
        // to the return's own date.
        for (QWidget* box : m_attachedBoxes) {
            auto* d = qobject_cast<QDateEdit*>(box);
            if (d && d->objectName() == m_profile.attached->fillRateDateBox)
                return d->date();
        }
        return m_attachedDate->date();
    };
    // An empty number box converts to document number 0. The due date is left at its default here,
    // unlike in attachedOnScreen().
    w.identity = [this] {
        Identity i;
        i.prefix = m_attachedPrefix->text().trimmed();
        i.docNo = m_attachedNumber->text().trimmed().toLongLong();
        i.date = m_attachedDate->date();
        return i;
    };
    w.refused = [this](const Documents::Refusal& r) { showRefusal(r); };
    // The window callbacks are moved into the sheet, so w must be complete before this line and
    // not be used after it.
    m_attachedSheet = new ItemSheet(attached, m_attachedKind, tab, std::move(w), QStringLiteral("R"));
    chain << m_attachedSheet->focusChain();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(header);
    layout->addWidget(m_attachedSheet->grid(), 1);
    layout->addLayout(m_attachedSheet->footerLayout());
    return tab;
}

// Does nothing when no second tab was built. The bill's date is copied into the return's date
// boxes, so the bill's own date has to be set before this runs.
void VariantWindow::resetAttached()
{
    if (!m_attachedSheet)
        return;
    // An id of 0 means no saved return is on screen. Emptying m_attachedAccounts also drops its
    // set flag, so that attachedOnScreen() goes back to the bill's accounts instead of those of a
    // bill copied earlier.
    m_attachedId = 0;
    m_attachedLoaded = {};
    m_attachedAccounts = {};
    m_attachedTaxReversed = false;
    m_attachedTaxKind = 0;
    m_attachedSheet->clear();
    m_attachedPrefix->clear();
    m_attachedParty->clear();
    m_attachedDate->setDate(m_date->date());
    for (QWidget* box : m_attachedBoxes) {
        if (auto* d = qobject_cast<QDateEdit*>(box))
            d->setDate(m_date->date());
        else if (auto* t = qobject_cast<QLineEdit*>(box))
            t->clear();
    }
    // A return is proposed the next number of the series without a prefix.
    try {
        m_attachedNumber->setText(
            QString::number(nextNumber(g().cnYear, m_attachedKind, g().intCompId, g().intYearId, QString())));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Default) "));
    }
    // Runs even when the next number could not be read, so the boxes and buttons match the new
    // state in either case.
    enableAttached();
}

// Works from m_state and m_attachedId alone, so it has to be called again after either of them
// changes.
void VariantWindow::enableAttached()
{
    if (!m_attachedSheet)
        return;
    // Its number opens a saved pair while none is typed; its own buttons act on one shown.
    const bool typing = takesTyping(m_state);
    m_attachedPrefix->setEnabled(!typing);
    m_attachedNumber->setEnabled(!typing);
    const bool shown = m_state == DocumentState::Viewing && m_attachedId > 0;
    m_attachedRemove->setEnabled(shown);
    // A profile without a print function keeps the button disabled even while a return is shown.
    m_attachedPrint->setEnabled(shown && bool(m_profile.attached->print));
}

// Outside typing, the number box is a way in. A used number opens the bill that carries the
// return, a number in any other state but free is refused, and a free one starts a new bill, after
// a question if the profile has one.
void VariantWindow::attachedNumberLeft()
{
    if (takesTyping(m_state) || focusLeft(this))
        return;
    const QString typed = m_attachedNumber->text().trimmed();
    if (typed.isEmpty()) {
        m_attachedPrefix->clear();
        return;
    }
    const Globals& s = g();
    qint64 id = 0;
    qint64 bill = 0;
    NumberState state = NumberState::Free;
    try {
        // numberState() also fills id. Both the test for the return already on screen and the
        // search for its bill depend on it.
        state = numberState(s.cnYear, m_attachedKind, s.intCompId, s.intYearId, m_attachedPrefix->text(),
                            typed.toLongLong(), &id);
        // Leaving the box unchanged, with the shown return's number in it, must not load the same
        // bill again.
        if (state == NumberState::Used && id == m_attachedId)
            return; // the return of the bill on screen
        // A return is opened only with the bill that carries it.
        if (state == NumberState::Used && id > 0)
            bill = db::scalar(s.cnYear,
                              QStringLiteral("select %1 from %2 where LinkId = ? and DocId = ? and NewId = ? "
                                             "and OldId = ? order by %1 limit 1")
                                  .arg(m_kind.store.headerKey, m_kind.store.header),
                              {id, m_profile.docId, s.intCompId, s.intYearId})
                       .toLongLong();
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle());
        return;
    }
    // When no bill was found or showDocument() gives false, control falls through to the refusal
    // below, because the number is still a used one.
    if (bill > 0 && showDocument(bill)) {
        m_tabs->setCurrentIndex(1);
        stayIn(m_attachedNumber);
        return;
    }
    if (state != NumberState::Free) {
        DocumentFrame::refuseUsedNumber(m_attachedNumber, variantAttachedTitle());
        return;
    }
    // A profile with an empty question goes straight on to the new bill.
    const QString& ask = m_profile.attached->numbering.askNew;
    if (!ask.isEmpty() && Msg::show(ask, Msg::Icon::Question, QStringLiteral("Question"),
                                    Msg::Buttons::YesNo) != Msg::Answer::Yes) {
        // The number of the return on screen comes back.
        QString prefix;
        QString number;
        // With no return on screen, or when its stored number can't be read, both texts stay empty
        // and the boxes are cleared.
        if (m_attachedId > 0) {
            try {
                const Stored shown = readStored(s.cnYear, m_attachedKind.store, m_attachedId);
                prefix = shown.identity.prefix;
                number = QString::number(shown.identity.docNo);
            } catch (const db::DbError& e) {
                FormErrors::report(e, variantAttachedTitle());
            }
        }
        m_attachedPrefix->setText(prefix);
        m_attachedNumber->setText(number);
        stayIn(m_attachedNumber);
        return;
    }
    // A new bill under the next number of its prefix, carrying the return under the number typed.
    const QString prefix = m_attachedPrefix->text();
    // Prefix and number are kept aside before startNew(), since the boxes are filled from these
    // copies once the new bill stands.
    const QString number = typed;
    // The bill on screen is let go of first, so the new document carries neither its id nor its
    // loaded state.
    m_id = 0;
    m_loaded = {};
    startNew();
    // If startNew() did not bring the window into typing, there is no new bill to carry the
    // number, and the boxes are left alone.
    if (!takesTyping(m_state))
        return;
    m_attachedPrefix->setText(prefix);
    m_attachedNumber->setText(number);
    m_tabs->setCurrentIndex(1);
    m_attachedDate->setFocus();
}

// Copies an old bill into the return in three stages: read it, go through the questions and
// refusals, then fill both tabs. Every refusal comes before the first write to the screen, so a No
// or a refused tax leaves the typed document as it was.
void VariantWindow::copyBoxLeft(QLineEdit* box)
{
    if (headerCheckSkipped(m_state, this))
        return;
    const Profile& carried = *m_profile.attached;
    const Globals& s = g();
    CopiedSource c;
    BillPlaces places;
    PartAmounts dropped;
    try {
        c = copiedSource(s.cnYear, m_profile, carried, box->text(), s.intCompId, s.intYearId);
        // The places serve only to word the messages, so they are read just for the two states
        // that get that far. The dropped figures matter only for a bill that can really be copied.
        if (c.state == CopiedSource::State::Found || c.state == CopiedSource::State::HoldsTax)
            places = billPlaces(s.cnSet, s.cnSet1, s.cnSys, s.intCompId, s.intYearId);
        if (c.state == CopiedSource::State::Found)
            dropped = droppedLineFigures(s.cnYear, c.id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Old bill) "));
        return;
    }
    // A number of no bill (or of a bill without lines) is kept as typed, copying nothing.
    if (c.state != CopiedSource::State::Found && c.state != CopiedSource::State::HoldsTax)
        return;
    if (Msg::show(carried.copy.ask, Msg::Icon::Question, QString(), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    // A bill being edited can't be its own old bill. The test needs the editing state, because
    // only then does m_id stand for the document being typed.
    if (m_state == DocumentState::Editing && c.id == m_id) {
        Msg::show(carried.copy.same, Msg::Icon::Warning, QStringLiteral("Validation Message"));
        stayIn(box);
        return;
    }
    const QString window = billPlace(BillFigures::NoForm, places);
    if (c.state == CopiedSource::State::HoldsTax) {
        Msg::show(holdsTaxMessage(c.number, window), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        stayIn(box);
        return;
    }
    // A tax the old bill added on its lines is the return's one tax, or the copy is refused.
    const int taxAt = taxCharge(carried);
    const SourceTax lineTax = sourceTax(c.lines);
    const CopiedTax tax =
        copiedTax(lineTax, c.footer.values.value(taxAt), c.number, taxKindNames(m_profile), window);
    // Line figures the copy would lose are reported ahead of a tax problem, so only one message is
    // shown even when both apply.
    QString refused = dropped.isEmpty() ? tax.refused
                                        : droppedFiguresRefused(QStringLiteral("Bill no. %1").arg(c.number),
                                                                dropped, QStringLiteral("return"), window);
    // A return netted off its bill comes off the bill's gross, on whose rest the bill's charges
    // fall: a tax of the old bill's lines at the bill's own kind and rate comes off before it, the
    // bill's tax reversing it once; any other would be charged again on the rest of the bill. The
    // form that keeps the return beside its bill takes that.
    const bool netted = m_profile.attachedNet == AttachedNet::OffGross;
    // Kind 0 stands in where the form has no tax kind box, so the comparison below also works on
    // such a form.
    const LineTaxRate billRate{m_taxKind ? m_taxKind->currentData().toInt() : 0,
                               m_sheet->footer().rates.value(taxCharge(m_profile))};
    // Both rates go through money() before they are compared, so they are judged as money figures
    // and not as raw doubles. For example, lines taxed at kind 1 and 12 against a bill at kind 1
    // and 5 are refused when the return is netted; with any other attachedNet value this test is
    // skipped.
    if (refused.isEmpty() && tax.taken && netted &&
        (tax.rate.kind != billRate.kind ||
         Documents::LineCalc::money(tax.rate.rate) != Documents::LineCalc::money(billRate.rate)))
        refused = nettedTaxRefused(c.number, tax.rate, taxKindNames(m_profile),
                                   billPlace(BillFigures::TwoInOne, places));
    if (!refused.isEmpty()) {
        Msg::show(refused, Msg::Icon::Information, QStringLiteral("Validation Message"));
        stayIn(box);
        return;
    }
    // Asked only when a party is already chosen and differs from the old bill's customer. An empty
    // party box is filled without a question.
    const qint64 party = m_partyCode->property("Tag").toLongLong();
    if (party > 0 && party != c.customer &&
        Msg::show(carried.copy.otherParty, Msg::Icon::Question, QString(), Msg::Buttons::YesNo) !=
            Msg::Answer::Yes)
        return;
    QList<QStringList> rows;
    QString credited;
    try {
        showParty(c.customer);
        // The name of the account the old bill debited, which the label on the return's tab shows;
        // it need not be the customer.
        credited = accountByKey(s.cnMaster, s.intCompId, c.debited).name;
        const QDate date = m_date->date();
        // The rate function is a fallback for lines stored with a rate of 0 and prices them by the
        // new bill's date. The final true writes zero discounts out as 0.00 instead of leaving the
        // cells blank.
        rows = sourceRows(
            s.cnMaster, carried, c.lines,
            [date, partyId = c.customer](qint64 prdId) {
                // The captured partyId is const inside this lambda, so each call passes a
                // modifiable copy.
                qint64 account = partyId;
                return mdlRptFun::GetProductRate(date, prdId, account, mdlRptFun::SaleRate, 0);
            },
            true);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Old bill) "));
        return;
    }
    // The bill tab takes the old bill's papers, but not its challan.
    for (int i = 0; i < m_boxes.size(); ++i) {
        // m_boxes and m_profile.headerBoxes run in parallel, so the index must mean the same box
        // in both. A box whose column is not among the papers keeps what it shows.
        const QString& stored = m_profile.headerBoxes[i].stored;
        if (c.papers.contains(stored))
            setBoxValue(i, c.papers.value(stored));
    }
    for (int i = 0; i < m_attachedBoxes.size(); ++i) {
        auto* d = qobject_cast<QDateEdit*>(m_attachedBoxes[i]);
        if (d && carried.headerBoxes.value(i).name == carried.copy.dateBox && c.date.isValid())
            d->setDate(c.date);
    }
    // The return credits the account the old bill debited, on its sales account and tax kind: the
    // kind of its lines' tax where it added one there (a form without a tax kind takes the rate
    // alone).
    const int kind = tax.taken && m_taxKind && tax.rate.kind > 0 ? tax.rate.kind : c.taxKind;
    // The leading true marks the set as filled, which makes attachedOnScreen() prefer it to the
    // bill's accounts. The debited account is kept as the card's bank only for a card bill,
    // otherwise 0.
    m_attachedAccounts = {true, c.cash, c.card, c.card ? c.debited : 0, c.mainAccount, kind};
    m_attachedTaxReversed = tax.taken && netted;
    m_attachedTaxKind = kind;
    m_attachedParty->setText(credited);
    // The tax of the lines moves into the footer as a single charge: lines that added 18.00 in all
    // give a value of 18.00 at taxAt, together with their common rate.
    if (tax.taken) {
        c.footer.rates[taxAt] = tax.rate.rate;
        c.footer.values[taxAt] = Documents::LineCalc::money(lineTax.value);
    }
    QList<QPair<int, double>> rates;
    QList<QPair<int, double>> values;
    // One index walks both lists, so the footer must hold as many values as rates.
    for (int i = 0; i < c.footer.rates.size(); ++i) {
        rates << qMakePair(i, c.footer.rates[i]);
        values << qMakePair(i, c.footer.values[i]);
    }
    // Handed over last, when the reversal flag and tax kind that attachedFollowed() reads are
    // already those of this copy.
    m_attachedSheet->takeLines(rows, rates, values);
}

// Acts only for profiles where the payment mode decides which parties may be chosen.
void VariantWindow::paymentChosen()
{
    if (!m_profile.modeClearsParty)
        return;
    // A saved document on show keeps its party: only a document being typed loses it. The list
    // follows the mode either way, so that the next document starts with the mode's parties.
    if (takesTyping(m_state)) {
        m_partyCode->clear();
        // Tag carries the party's account id. An empty one converts to 0, which copyBoxLeft()
        // takes as no party chosen.
        m_partyCode->setProperty("Tag", QString());
        m_partyName->setCurrentIndex(-1);
        m_partyName->setEditText(QString());
    }
    try {
        fillAccounts(m_partyName, g().cnMaster, g().intCompId, partyTypes(m_profile, m_cash->isChecked()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Populating combo) "));
    }
}

// Turns a typed code into the salesman's account: the id goes into the code box's Tag and the name
// into the other box. salesmanNameLeft() does the same from the name.
void VariantWindow::salesmanCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    const QString code = m_salesCode->text().trimmed();
    if (code.isEmpty()) {
        m_salesCode->setProperty("Tag", QString());
        return;
    }
    try {
        // Both sides are trimmed and in upper case, so " a1 " finds a stored "A1". The search
        // stays within the profile's salesman group and the current company, and for a duplicate
        // code the lowest ActId is taken.
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("select ActId, ActName from ActMst where upper(trim(ActUsrCode1)) = ? "
                                    "and ActGrpId = ? and NewId = ? order by ActId"),
                     {code.toUpper(), m_profile.salesmanGroup, g().intCompId});
        if (!q.next()) {
            Msg::show(QStringLiteral("There is no SalesMan with this code."), Msg::Icon::None, QString());
            stayIn(m_salesCode);
            return;
        }
        m_salesCode->setProperty("Tag", QString::number(q.value(0).toLongLong()));
        m_salesName->setEditText(q.value(1).toString());
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Salesman) "));
    }
}

// The reverse of salesmanCodeLeft(): the name is looked up and fills both the code and its Tag. An
// empty name clears the two together, so no id outlives the name it came from.
void VariantWindow::salesmanNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    const QString name = m_salesName->currentText().trimmed();
    if (name.isEmpty()) {
        m_salesCode->clear();
        m_salesCode->setProperty("Tag", QString());
        return;
    }
    try {
        // Compared without regard to case or outer blanks. Of two salesmen with the same name, the
        // one with the lower ActId is chosen.
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("select ActId, ActUsrCode1 from ActMst where upper(trim(ActName)) = ? "
                                    "and ActGrpId = ? and NewId = ? order by ActId"),
                     {name.toUpper(), m_profile.salesmanGroup, g().intCompId});
        if (!q.next()) {
            Msg::show(QStringLiteral("There is no SalesMan with this name!"), Msg::Icon::Warning,
                      QString(kSearchTitle));
            stayIn(m_salesName);
            return;
        }
        m_salesCode->setText(q.value(1).toString());
        m_salesCode->setProperty("Tag", QString::number(q.value(0).toLongLong()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Salesman) "));
    }
}

// Passes the return's footer on to the bill's sheet. The tax counts as reversed only while the
// bill keeps the kind the copy was made with: copied at kind 1, a switch to kind 2 turns it off
// and a switch back turns it on again.
void VariantWindow::attachedFollowed()
{
    if (!m_attachedSheet)
        return;
    const int billKind = m_taxKind ? m_taxKind->currentData().toInt() : 0;
    m_sheet->setAttached(m_attachedSheet->footer(), m_attachedTaxReversed && m_attachedTaxKind == billKind);
}

// Gathers the return for the save. It takes the bill already read from the screen, because party,
// payment and accounts come from there.
ProfileDocument VariantWindow::attachedOnScreen(const ProfileDocument& bill) const
{
    ProfileDocument d;
    // Only a saved return under editing keeps its id and loaded state. In every other case the id
    // is 0, even if m_attachedId still holds one.
    const bool editing = m_state == DocumentState::Editing && m_attachedId > 0;
    d.id = editing ? m_attachedId : 0;
    d.loaded = editing ? m_attachedLoaded : StaleEdit::Loaded{};
    d.identity.prefix = m_attachedPrefix->text();
    d.identity.docNo = m_attachedNumber->text().trimmed().toLongLong();
    d.identity.date = m_attachedDate->date();
    d.identity.dueDate = d.identity.date;
    // The return is the bill's customer's, on the bill's sales account and payment.
    d.partyId = bill.partyId;
    d.cash = bill.cash;
    d.card = bill.card;
    d.cardBank = bill.cardBank;
    d.mainAccount = bill.mainAccount;
    d.taxKind = bill.taxKind;
    // After a copy, the old bill's accounts win over the new bill's. The payment flags are taken
    // even when false, while an account or tax kind of 0 counts as unknown and leaves the bill's:
    // with mainAccount 0 and taxKind 2, only the tax kind changes.
    if (m_attachedAccounts.set) {
        d.cash = m_attachedAccounts.cash;
        d.card = m_attachedAccounts.card;
        d.cardBank = m_attachedAccounts.cardBank;
        if (m_attachedAccounts.mainAccount > 0)
            d.mainAccount = m_attachedAccounts.mainAccount;
        if (m_attachedAccounts.taxKind > 0)
            d.taxKind = m_attachedAccounts.taxKind;
    }
    // Values are appended in the order of the profile's header boxes, dates as dates and texts as
    // typed, so a value is known by its position alone.
    for (QWidget* box : m_attachedBoxes) {
        if (auto* dt = qobject_cast<QDateEdit*>(box))
            d.boxValues << dt->date();
        else if (auto* t = qobject_cast<QLineEdit*>(box))
            d.boxValues << t->text();
    }
    // A sheet may have no narration box; the text is then empty.
    d.narration = m_attachedSheet->narration() ? m_attachedSheet->narration()->text() : QString();
    d.lines = m_attachedSheet->lines();
    d.lineKeys = m_attachedSheet->rows()->storedKeys();
    d.footer = m_attachedSheet->footer();
    return d;
}

} // namespace Entry
