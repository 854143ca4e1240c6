// What the voucher window's buttons run: New, Edit and Delete with their questions, Search, Print,
// Save on the engine's run, Cancel and Close.
#include "VoucherFrame.h"

#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentPick.h"
#include "DocumentPrintOptions.h"
#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "RptVoucherWP.h"
#include "VoucherBoxes.h"
#include "VoucherLines.h"
#include "VoucherLinks.h"
#include "VoucherPrint.h"
#include "VoucherSave.h"
#include "VoucherSearch.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// ---- Buttons ----

// The engine's edit/delete password alone: a voucher asks its own questions after it (a linked
// document's warning, then the delete question).
bool VoucherFrame::passwordAllows()
{
    return Entry::confirmChange(Entry::Change::Edit, QString(), QString(), m_shown.voucher.date, false, {},
                                m_kind.alwaysAskPassword);
}

void VoucherFrame::newVoucher()
{
    if (m_state != State::Opened && m_state != State::Viewing)
        return;
    // The number box left for New asks nothing about the number it holds: New starts the voucher
    // under the next number itself.
    m_restoring = true;
    txtDocNo0->setFocus();
    m_series = {};
    try {
        txtDocNo1->setText(QString::number(nextNumber(txtDocNo0->text())));
        m_restoring = false;
    } catch (const db::DbError& e) {
        m_restoring = false;
        FormErrors::report(e, VoucherBoxes::errorTitle());
        return;
    }
    // New is the operator's own word for a new voucher, so no question comes between it and the
    // keys typed after it: they belong in the date (a question would take them, and its Enter the
    // one meant to leave the date). A number typed into the number box that no voucher has still
    // asks first, where the kind asks.
    startNew(txtDocNo0->text(), txtDocNo1->text().toLongLong());
}

void VoucherFrame::editVoucher()
{
    if (m_state != State::Viewing)
        return;
    if (!m_kind.lineSides && !m_kind.sideBox && Vouchers::postsOtherSides(m_kind, m_shown.voucher)) {
        // A receipt whose lines were typed on both sides: this form would post them all on its
        // one side, so the form with debit and credit lines edits it.
        Msg::show(QStringLiteral("This voucher has debit and credit lines. Edit it in \"Receipt Voucher "
                                 "(Debit/Credit)\"."),
                  Msg::Icon::Information, QStringLiteral("Edit Message"));
        return;
    }
    if (!passwordAllows())
        return;
    m_series = {};
    const Vouchers::VoucherLink& link = m_shown.voucher.link;
    bool amountsOnly = false;
    if (link.documentId > 0 && m_kind.docId == Vouchers::kReceiptKind && link.mdlId != 17) {
        Msg::show(QStringLiteral("This voucher is entered from Sales Bill '") + link.caption +
                      QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                  Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    } else if (link.documentId > 0 && m_kind.docId == Vouchers::kPaymentKind) {
        if (link.mdlId == 17)
            Msg::show(QStringLiteral("This Voucher is entered from Commission entry of date '") +
                          link.caption +
                          QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                      Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    } else if (link.documentId > 0 && m_kind.docId == Vouchers::kJournalKind) {
        if (link.kind == Vouchers::kLinkNoEdit) {
            Msg::show(QStringLiteral("Can't Edit. This voucher is entered from Sales Bill '") + link.bill +
                          QStringLiteral("'"),
                      Msg::Icon::Critical, QStringLiteral("Edit Message"));
            return;
        }
        Msg::show(QStringLiteral("This voucher is entered from Sales Bill '") + link.bill +
                      QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
                  Msg::Icon::Warning, QStringLiteral("Warning"));
        amountsOnly = true;
    }
    setState(State::Editing, amountsOnly);
    if (notesBox)
        notesBox->setRows(Vouchers::Denominations::withMissing(notesBox->rows(), noteList()));
    Entry::stayIn(amountsOnly ? static_cast<QWidget*>(Fg) : static_cast<QWidget*>(dtpDate));
}

void VoucherFrame::deleteVoucher()
{
    if (m_state != State::Viewing || !passwordAllows())
        return;
    const Vouchers::VoucherLink& link = m_shown.voucher.link;
    QString linked;
    if (link.documentId > 0 && m_kind.docId == Vouchers::kReceiptKind && link.mdlId != 17)
        linked = QStringLiteral("This Voucher is entered from Sales Bill '") + link.caption +
                 QStringLiteral("' ; Deleting this will also change amount in Bill.");
    else if (link.documentId > 0 && m_kind.docId == Vouchers::kJournalKind)
        linked = QStringLiteral("This Voucher is entered from Sales Bill '") + link.bill +
                 QStringLiteral("' ; Deleting this will also change amount in Bill.");
    else if (link.documentId > 0 && m_kind.docId == Vouchers::kPaymentKind && link.mdlId == 17)
        linked = QStringLiteral("This Voucher is entered from Commission of Date '") + link.caption +
                 QStringLiteral("' ; Deleting this will also delete commission entry.");
    if (!linked.isEmpty() && Msg::show(linked + QStringLiteral("\n Continue Process?"), Msg::Icon::Warning,
                                       QStringLiteral("Warning"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    if (Msg::show(QStringLiteral("Are you sure to delete this Voucher?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation Message"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    const Documents::Refusal refused = Vouchers::remove(connections(), context(), m_kind, m_shown.mark);
    if (refused) {
        RefusalBox::show(refused, this);
        return;
    }
    Msg::info(QString(Vouchers::kDeleted), QString());
    SetDefaults();
    m_series = {};
    Entry::stayIn(txtDocNo0);
}

// The engine's search list of the kind's vouchers: the one picked shown, else the one on the screen
// read afresh (the window emptied when another PC deleted it meanwhile).
void VoucherFrame::searchVoucher()
{
    if (m_state != State::Opened && m_state != State::Viewing)
        return;
    const Globals& s = g();
    Entry::Search search{DocumentSearch::Table::Vouchers,
                         false,
                         m_kind.docId,
                         s.intCompId,
                         s.intYearId,
                         m_shown.voucher.file1Id,
                         Vouchers::noVoucherText(m_kind.docId)};
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search,
        [this](qint64 id) {
            DisplayVoucher(id);
            return m_shown.voucher.file1Id == id;
        },
        [this] { SetDefaults(); }, {txtDocNo0, txtDocNo1}, this);
}

void VoucherFrame::printVoucher(bool cheque)
{
    if (m_printId <= 0)
        return;
    if (m_kind.hooks.print && !cheque) {
        m_kind.hooks.print(m_printId, this);
        return;
    }
    const QString words = VoucherPrint::amountInWords(m_printTotal);
    // The receipt prints by the company's print mode; every other form asks.
    int mode = DocPrintOptions::Ask;
    if (m_kind.docId == Vouchers::kReceiptKind && !cheque) {
        try {
            mode = DocPrintOptions::PrintOptionOf(g().cnSet, g().intCompId, Vouchers::kReceiptKind);
        } catch (const db::DbError&) {
            mode = DocPrintOptions::Ask; // already said; the window lets the operator choose
        }
    }
    // The receipt with debit and credit lines prints them in two columns, whichever way it prints.
    const bool twoColumns = m_kind.lineSides;
    if (mode == DocPrintOptions::Ask)
        RptVoucherWP::showFor(m_kind.docId, m_printId, words, cheque, this, twoColumns);
    else
        RptVoucherWP::printDirectly(m_kind.docId, m_printId, words, mode, twoColumns);
}

bool VoucherFrame::saveVoucher()
{
    if (m_state != State::Entering && m_state != State::Editing)
        return false;
    // The row being typed is checked as if the cursor left it.
    const int current = Fg->currentIndex().isValid() ? Fg->currentIndex().row() : -1;
    if (const Documents::Refusal r = Vouchers::Lines::rowRefusal(
            *m_rows, m_kind, current, m_headerGroupType == QLatin1String("BANK"))) {
        RefusalBox::show(r);
        Fg->setFocus();
        return false;
    }
    dateLeft();
    Vouchers::Voucher v = voucherValue();
    const Documents::Refusal refused = Vouchers::check(connections(), context(), m_kind, v);
    if (refused) {
        RefusalBox::show(refused, this);
        if (refused.focus == QLatin1String("Fg") && refused.row >= 0)
            moveTo(refused.row, m_kind.at.amount);
        return false;
    }
    // A non-bank header's cheque fields were reset by the check: the window shows it.
    m_restoring = true;
    txtChqNo->setText(v.chqNo);
    if (v.chqDate.isValid())
        dtpCheque->setDate(v.chqDate);
    m_restoring = false;
    const Vouchers::SaveResult r =
        Vouchers::save(connections(), context(), m_kind, v, m_shown.mark,
                       [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); });
    if (r.outcome == Vouchers::Outcome::Cancelled)
        return false;
    if (r.outcome == Vouchers::Outcome::Refused) {
        RefusalBox::show(r.refusal, this);
        return false;
    }
    g().varLastDocDate = v.date;
    m_printId = r.file1Id;
    // In words: the header's own amount on a voucher whose lines take either side.
    m_printTotal = m_kind.lineSides ? v.enteredAmount : v.total();
    Msg::info(m_kind.savedMessage, QString());
    SetDefaults();
    Entry::stayIn(txtDocNo0);
    return true;
}

void VoucherFrame::cancel()
{
    SetDefaults();
    m_series = {};
    Entry::stayIn(txtDocNo0);
}

void VoucherFrame::closeAsked()
{
    m_frame->closeWhenConfirmedBy(QStringLiteral("Are you sure to quit?"));
}
