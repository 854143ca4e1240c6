/*
 * Runs the entry window of a voucher, one class driven by the VoucherKind it is given; some boxes
 * exist only for some kinds, so their pointers are tested before use. SetDefaults leaves the
 * window Opened, DisplayVoucher leaves it Viewing and startNew Entering, and setState enables the
 * controls that fit. Account ids travel in the Tag property of the boxes, not in their text, and
 * voucherValue reads them back from there. While code fills boxes, m_restoring is raised so that
 * the handlers testing it do not react.
 */
#include "VoucherFrame.h"

#include "AccountBoxes.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentSearch.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "JZUtil01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "Narrations.h"
#include "SessionContext.h"
#include "VoucherBoxes.h"
#include "VoucherDocument.h"
#include "VoucherLines.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

VoucherFrame::VoucherFrame(const Vouchers::VoucherKind& kind, const FormRequest& request, QWidget* parent)
    : QWidget(parent), m_kind(kind)
{
    setObjectName(kind.formName);
    setWindowTitle(request.caption.isEmpty() ? kind.caption : request.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before the grid is bound and before SetDefaults writes to them.
    buildControls();
    bindGrid();
    LibFun01::InstallFormKeys(this);
    SetDefaults();
    // Comes last because SetDefaults empties the window and would wipe the voucher. An id that
    // cannot be shown leaves the window as SetDefaults made it.
    if (request.showId > 0)
        DisplayVoucher(request.showId);
}

// ---- States ----

void VoucherFrame::setState(State state, bool amountsOnly)
{
    m_state = state;
    m_amountsOnly = amountsOnly;
    // Only these two states count as browsing; any other is treated as entering, including one
    // added to State later.
    const bool browsing = state == State::Opened || state == State::Viewing;
    const bool entering = !browsing;
    // The frame's controls by the state; a voucher on view opens another by its number, or New.
    Entry::FrameControls controls = Entry::frameControls(state, {});
    controls.number = browsing;
    m_frame->apply(controls);
    // With amountsOnly the date, account, narration and the debit and credit boxes stay shut,
    // while txtAmt follows entering alone and remains open.
    const bool header = entering && !amountsOnly;
    for (QWidget* w :
         {static_cast<QWidget*>(dtpDate), static_cast<QWidget*>(txtActCode),
          static_cast<QWidget*>(cmbActName), static_cast<QWidget*>(txtRmk), static_cast<QWidget*>(cmbCrDr)}) {
        if (w)
            w->setEnabled(header);
    }
    if (txtAmt)
        txtAmt->setEnabled(entering);
    for (QLineEdit* box : {txtDebAmt, txtCrAmt}) {
        if (box)
            box->setEnabled(header);
    }
    if (cmdChq)
        cmdChq->setEnabled(controls.print);
    Fg->setEnabled(controls.grid);
    if (notesBox) {
        notesBox->setEnabled(controls.grid);
        notesBox->setTyping(entering && !amountsOnly);
    }
    // The cheque boxes depend on the group of the chosen account as well as on the state, so
    // chequeFieldsFor decides while the header is open; otherwise they are switched off here.
    if (header) {
        chequeFieldsFor(
            Vouchers::accountInfo(g().cnMaster, txtActCode->property("Tag").toLongLong()).groupType);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(txtChqNo), static_cast<QWidget*>(dtpCheque),
                           static_cast<QWidget*>(txtBnkCode), static_cast<QWidget*>(cmbBnkName)}) {
            if (w)
                w->setEnabled(false);
        }
    }
    // Placed after both branches to have the last word: a kind with chequeNumber opens its number
    // box with the header, whatever the account's group.
    if (m_kind.chequeNumber)
        txtChqNo->setEnabled(header);
}

// Empties boxes, Tags and grid lines but leaves the number boxes, m_shown and m_state to the
// caller. A Tag has to go with its text, since voucherValue takes the account id from it: one left
// behind would put the previous account under an empty box. The guard is down at the end, so a
// caller that goes on filling must raise it after this call, not before.
void VoucherFrame::clearFields()
{
    m_restoring = true;
    for (QLineEdit* box : {txtActCode, txtChqNo, txtBnkCode, txtRmk, txtAmt, txtDebAmt, txtCrAmt}) {
        if (box) {
            box->clear();
            box->setProperty("Tag", QVariant());
        }
    }
    for (QComboBox* box : {cmbActName, cmbBnkName}) {
        if (box) {
            box->setEditText(QString());
            box->setProperty("Tag", QVariant());
        }
    }
    lblBalance->clear();
    lblTotal->clear();
    if (lblDebitTotal)
        lblDebitTotal->clear();
    m_headerTyped = false;
    m_headerGroupType.clear();
    showChequeColumns(false);
    JZUtil01::SetDatePickersToWorkDate(this);
    // Set after the call for the whole window, so that today's date is what stays in the cheque
    // box.
    dtpCheque->setDate(QDate::currentDate());
    m_rows->clearLines();
    showUnderColumns(false);
    if (notesBox)
        notesBox->setRows(Vouchers::Denominations::fresh(noteList()));
    m_restoring = false;
    if (m_kind.sideBox)
        showSide(QStringLiteral("2"));
}

// The journal's header on the side ("1" debit, "2" credit); its lines and their amount caption on
// the other.
void VoucherFrame::showSide(const QString& headerEffect)
{
    // The kind itself is replaced, so headerEffect and the columns read from m_kind afterwards
    // belong to the new side.
    m_kind = Vouchers::onSide(m_kind, headerEffect);
    // The earlier value is put back, not false, because DisplayVoucher calls this while its own
    // guard is up; lowering it here would let the handlers react to the rest of the filling.
    const bool wasRestoring = m_restoring;
    m_restoring = true;
    cmbCrDr->setCurrentIndex(m_kind.headerEffect == QLatin1String("1") ? 1 : 0);
    m_restoring = wasRestoring;
    for (const Documents::GridColumn& c : m_kind.columns) {
        if (c.number == m_kind.at.amount)
            m_rows->setCaption(c.number, c.caption);
    }
}

void VoucherFrame::SetDefaults()
{
    clearFields();
    // An emptied m_shown stands for no voucher on screen: numberLeft tests its id before bringing
    // a number back, and voucherValue copies the id from it.
    m_shown = {};
    m_found = {};
    m_restoring = true;
    txtDocNo1->clear();
    // A failed read is reported and the prefix box keeps its text; the guard is still lowered and
    // the window still reaches Opened.
    try {
        const Globals& s = g();
        txtDocNo0->setText(
            Entry::latestPrefix(s.cnYear, Vouchers::documentKind(m_kind), s.intCompId, s.intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
    m_restoring = false;
    setState(State::Opened);
}

// ---- Number and series ----

void VoucherFrame::prefixLeft()
{
    if (m_restoring || (m_state != State::Opened && m_state != State::Viewing) ||
        FormButtons::focusGoesToLeaving() || Entry::focusLeft(this))
        return;
    // The position of the walk is dropped, so the next step does not go on from the series walked
    // before.
    m_series = {};
    m_frame->proposeNumber([this](const QString& prefix) { return nextNumber(prefix); },
                           VoucherBoxes::errorTitle());
}

void VoucherFrame::numberLeft()
{
    // Unlike prefixLeft this also stops when the focus goes to New, so neither a display nor the
    // question about a new voucher comes up on the way to that button.
    if (m_restoring || (m_state != State::Opened && m_state != State::Viewing) ||
        FormButtons::focusGoesToLeaving() || FormButtons::focusGoesToNew() || Entry::focusLeft(this))
        return;
    const QString typed = txtDocNo1->text().trimmed();
    if (typed.isEmpty()) {
        // An emptied number clears the prefix and the form.
        clearFields();
        m_shown = {};
        m_restoring = true;
        txtDocNo0->clear();
        m_restoring = false;
        setState(State::Opened);
        return;
    }
    const qint64 number = typed.toLongLong();
    // A used number opens its voucher and ends here. A failed read returns as well, so that no new
    // voucher is started on a number whose state is unknown.
    try {
        const Globals& s = g();
        qint64 id = 0;
        if (Entry::numberState(s.cnYear, Vouchers::documentKind(m_kind), s.intCompId, s.intYearId,
                               txtDocNo0->text(), number, &id) == Entry::NumberState::Used) {
            DisplayVoucher(id);
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
        return;
    }
    // A kind with an empty askNew goes straight to startNew; for the others any answer but Yes
    // counts as No.
    if (!m_kind.askNew.isEmpty() &&
        Msg::show(m_kind.askNew, Msg::Icon::Question, QString(Vouchers::kAskNewTitle), Msg::Buttons::YesNo) !=
            Msg::Answer::Yes) {
        // No: the number of the voucher on screen comes back (both boxes empty without one).
        m_restoring = true;
        txtDocNo0->setText(m_shown.voucher.file1Id > 0 ? m_shown.voucher.prefix : QString());
        txtDocNo1->setText(m_shown.voucher.file1Id > 0 ? QString::number(m_shown.voucher.number) : QString());
        m_restoring = false;
        Entry::stayIn(txtDocNo1);
        return;
    }
    startNew(txtDocNo0->text(), number);
}

void VoucherFrame::startNew(const QString& prefix, qint64 number)
{
    m_series = {};
    clearFields();
    m_shown = {};
    m_restoring = true;
    txtDocNo0->setText(prefix);
    txtDocNo1->setText(QString::number(number));
    m_restoring = false;
    // Set before the lines and the narration are read, so a failure below is reported and still
    // leaves a window that can be typed in.
    setState(State::Entering);
    if (m_kind.hooks.startLines) {
        // The lines the kind starts with (the challan's duty heads), their amounts left to type.
        try {
            const Globals& s = g();
            // The index has to grow on both paths: for accounts 12, 0 and 15, row 0 takes 12, row
            // 1 stays empty and row 2 takes 15.
            int row = 0;
            for (const qint64 actId : m_kind.hooks.startLines(s.cnMaster)) {
                if (actId <= 0) {
                    // An account the company lacks keeps its line, empty, so the lines after it
                    // stay in their places.
                    m_rows->appendLine();
                    ++row;
                    continue;
                }
                Vouchers::Lines::setAccount(*m_rows, m_kind, row++, Vouchers::accountInfo(s.cnMaster, actId),
                                            QString());
            }
        } catch (const db::DbError& e) {
            FormErrors::report(e, VoucherBoxes::errorTitle());
        }
    }
    if (m_kind.defaultNarration) {
        // A new payment starts with its kind's default narration.
        try {
            const Globals& s = g();
            // A kind without a stored default gives an empty narration, not an error.
            txtRmk->setText(Vouchers::Narrations::defaultNarration(s.cnSet, s.intCompId, m_kind.docId)
                                .value_or(QString()));
        } catch (const db::DbError& e) {
            FormErrors::report(e, VoucherBoxes::errorTitle());
        }
    }
    Entry::stayIn(dtpDate);
}

// One press of the series walk (the engine's): the voucher's own words at the ends and on an empty
// series, which also empties the window (and going back, offers the latest prefix again).
void VoucherFrame::stepSeries(Entry::Direction direction)
{
    if (m_state != State::Opened && m_state != State::Viewing)
        return;
    const Globals& s = g();
    const std::optional<Entry::Step> step = Entry::stepAt(
        m_series, s.cnYear, Vouchers::documentKind(m_kind), s.intCompId, s.intYearId, txtDocNo0->text(),
        direction, txtDocNo1->text().toLongLong(), VoucherBoxes::errorTitle(), QString());
    if (!step)
        return;
    switch (step->edge) {
    case Entry::Step::Edge::Last:
    case Entry::Step::Edge::First:
        Msg::info(QString(step->edge == Entry::Step::Edge::Last ? Vouchers::kLastOfSeries
                                                                : Vouchers::kFirstOfSeries),
                  QString());
        return;
    case Entry::Step::Edge::Empty:
        Msg::show(QString(Vouchers::kNoRecords), Msg::Icon::Information, QString(Vouchers::kNoRecordsTitle));
        clearFields();
        if (direction == Entry::Direction::Previous)
            SetDefaults();
        return;
    case Entry::Step::Edge::None:
        break;
    }
    // DisplayVoucher empties m_series, since opening a voucher normally ends a walk. The copy is
    // put back so that the next press continues this walk.
    const Entry::Series walked = m_series;
    DisplayVoucher(step->key);
    m_series = walked;
}

// Nothing is caught here, unlike in balanceOf: a db::DbError goes on to the caller.
qint64 VoucherFrame::nextNumber(const QString& prefix) const
{
    const Globals& s = g();
    return Entry::nextNumber(s.cnYear, Vouchers::documentKind(m_kind), s.intCompId, s.intYearId, prefix);
}

// ---- Display ----

QString VoucherFrame::balanceOf(qint64 actId) const
{
    const Globals& s = g();
    try {
        // The date in dtpDate goes into the balance, so DisplayVoucher sets that box before it
        // asks. A failed read is reported and gives an empty text, so a display under way carries
        // on.
        return Vouchers::balanceText(s.cnYear, s.intCompId, s.intYearId, actId, dtpDate->date());
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
    return QString();
}

// Both reads come before anything on the window changes: a voucher of another kind, company or
// year, one that is not found and a failed read all leave the present contents standing.
void VoucherFrame::DisplayVoucher(qint64 file1Id)
{
    const Globals& s = g();
    std::optional<Vouchers::Loaded> loaded;
    try {
        if (!DocumentSearch::belongs(s.cnYear, DocumentSearch::Table::Vouchers, file1Id, m_kind.docId,
                                     s.intCompId, s.intYearId))
            return;
        loaded = Vouchers::load(s.cnYear, file1Id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
        return;
    }
    if (!loaded)
        return;
    // Has to run before the guard is raised below, because clearFields ends by lowering it.
    clearFields();
    m_series = {};
    m_shown = *loaded;
    m_printId = file1Id;
    // With lineSides the total kept for printing is the amount entered in the header; other kinds
    // take what total() gives.
    m_printTotal = m_kind.lineSides ? loaded->voucher.enteredAmount : loaded->voucher.total();
    const Vouchers::Voucher& v = m_shown.voucher;
    m_restoring = true;
    txtDocNo0->setText(v.prefix);
    txtDocNo1->setText(QString::number(v.number));
    dtpDate->setDate(v.date);
    txtRmk->setText(v.narration);
    txtChqNo->setText(v.chqNo);
    // Without a valid stored date the box keeps today's, which clearFields put there.
    if (v.chqDate.isValid())
        dtpCheque->setDate(v.chqDate);
    // Any effect other than "1" is shown as credit. This comes before the lines are filled,
    // because showSide replaces m_kind and Lines::fill is given that kind.
    if (m_kind.sideBox)
        showSide(v.effect == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    if (txtAmt)
        txtAmt->setText(QString::number(v.enteredAmount, 'f', 2));
    // The amount goes into the box of its side and 0.00 into the other: 1500 with effect "1" shows
    // 1500.00 as debit and 0.00 as credit. voucherValue finds the side again from these two texts.
    if (txtDebAmt) {
        const QString amount = QString::number(v.enteredAmount, 'f', 2);
        const bool debit = v.effect == QLatin1String("1");
        txtDebAmt->setText(debit ? amount : QStringLiteral("0.00"));
        txtCrAmt->setText(debit ? QStringLiteral("0.00") : amount);
        m_headerTyped = true;
    }
    // A failed read in this block is reported and the steps after it still run, so the guard is
    // lowered and the state set in any case.
    try {
        const Vouchers::AccountInfo header = Vouchers::accountInfo(s.cnMaster, v.actId);
        Entry::showAccount({.actId = v.actId, .name = header.name, .code = header.code}, txtActCode,
                           cmbActName);
        // The header's group is the one stored with the voucher, not the one the masters give now,
        // as is done for the bank below; read back unchanged, the voucher keeps its group.
        cmbActName->setProperty("Tag", v.grpId);
        lblBalance->setText(balanceOf(v.actId));
        if (m_kind.lineSides) {
            m_headerGroupType = header.groupType;
            showChequeColumns(header.groupType == QLatin1String("BANK"));
        }
        if (txtBnkCode && v.drawnBank > 0) {
            const Vouchers::AccountInfo bank = Vouchers::accountInfo(s.cnMaster, v.drawnBank);
            Entry::showAccount({.actId = v.drawnBank, .name = bank.name, .code = bank.code}, txtBnkCode,
                               cmbBnkName);
            cmbBnkName->setProperty("Tag", bank.grpId);
        }
        Vouchers::Lines::fill(
            *m_rows, m_kind, v.lines, [&s](qint64 id) { return Vouchers::accountInfo(s.cnMaster, id); },
            [this](qint64 id) { return balanceOf(id); });
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
    // Needs the filled grid, since hasPersonalLine looks at its rows.
    showUnderColumns(m_kind.hasUnderColumns() && Vouchers::Lines::hasPersonalLine(*m_rows, m_kind));
    if (notesBox)
        notesBox->setRows(v.notes);
    showTotal();
    m_restoring = false;
    setState(State::Viewing);
}

// Gathers the window into a voucher without judging it; text that is no number reads as 0. The id
// and the link have no box and come from m_shown, which is why startNew empties that first.
Vouchers::Voucher VoucherFrame::voucherValue() const
{
    Vouchers::Voucher v;
    v.file1Id = m_shown.voucher.file1Id;
    v.prefix = txtDocNo0->text();
    v.number = txtDocNo1->text().toLongLong();
    v.date = dtpDate->date();
    v.actId = txtActCode->property("Tag").toLongLong();
    v.grpId = cmbActName->property("Tag").toLongLong();
    v.narration = txtRmk->text();
    v.chqNo = txtChqNo->text();
    v.chqDate = dtpCheque->date();
    v.drawnBank = txtBnkCode ? txtBnkCode->property("Tag").toLongLong() : 0;
    // For a kind with a side box this is the side on screen, as showSide last set it.
    v.effect = m_kind.headerEffect;
    v.enteredAmount = txtAmt ? txtAmt->text().toDouble() : 0;
    if (txtDebAmt) {
        // The header's side is the one with an amount: the debit when it has one.
        const double debit = txtDebAmt->text().toDouble();
        // A debit of 250 gives "1" and 250; a debit of 0 with a credit of 80 gives "2" and 80.
        // With both filled the debit wins, and with neither the result is "2" and 0.
        v.effect = debit > 0 ? QStringLiteral("1") : QStringLiteral("2");
        v.enteredAmount = debit > 0 ? debit : txtCrAmt->text().toDouble();
    }
    v.lines = Vouchers::Lines::read(*m_rows, m_kind);
    v.link = m_shown.voucher.link;
    if (notesBox)
        v.notes = notesBox->rows();
    return v;
}

Entry::Context VoucherFrame::context() const
{
    return Entry::sessionContext();
}

Entry::Connections VoucherFrame::connections() const
{
    const Globals& s = g();
    // The order carries the meaning: year file, masters, settings. A swap here would send
    // statements to the wrong database.
    return {s.cnYear, s.cnMaster, s.cnSet};
}
