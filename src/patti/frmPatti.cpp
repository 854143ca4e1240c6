/*
 * Runs the patti window: it builds the controls, moves them between the states, and passes what is
 * typed to PattiStore, which does the checking and writing. showPatti loads a stored patti for
 * viewing, edit opens the viewed one for typing, and save collects the screen through
 * pattiOnScreen. After a save, a delete or a cancel, SetDefaults empties the window and puts it
 * back to Opened. lngTrnId and m_loaded belong to the patti on show, while lngPrnSpId keeps the
 * last saved one, so that it can still be printed once the window is empty.
 */
#include "frmPatti.h"

#include "AccountBoxes.h"
#include "AccountLookup.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSearch.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PattiKind.h"
#include "PattiPosting.h"
#include "PattiReports.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using PattiFigures::figure;
namespace Col = PattiKind;

// Built at the first call and then shared by this window's messages.
const QString& pattiInfoTitle()
{
    static const QString title = QStringLiteral("Information Message");
    return title;
}

// The new-party group of the account master's adding.
constexpr qint64 kPattiNewPartyGroup = 5;

struct PattiDeductionBox
{
    const char* name;
    const char* caption;
};
// Listed in the order of the PattiFigures deductions, since the boxes are built, read and filled
// by that index. The names are the boxes' object names.
const PattiDeductionBox kPattiDeductionBoxes[PattiFigures::kDeductions] = {
    {"txtComAmt", "i. Commision"},      {"txtHamaiAmt", "j. Hamali"},   {"txtKirayaAmt", "k. Kiraya"},
    {"txtTolaiAmt", "l. Tolai"},        {"txtChataiAmt", "m. Chatai "}, {"txtWaraiAmt", "n. Warai "},
    {"txtOthExAmt", "o. Oth Expences"}, {"TxtAdv", "p. Advance"}};

QLabel* pattiFigureLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    l->setMaximumHeight(26);
    return l;
}

} // namespace

frmPatti::frmPatti(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPatti"));
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Patti") : request.caption);
    // Controls and grid come first, because SetDefaults clears both.
    buildControls();
    designGrid();
    try {
        Entry::fillAccounts(CmbParty, g().cnMaster, g().intCompId, Entry::partyGroupTypes());
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("(Populating) "));
    }
    SetDefaults();
    // showPatti leaves the window untouched when it fails, so the defaults are set before it and
    // again after a failure; the window then opens empty and ready.
    if (request.showId > 0 && !showPatti(request.showId))
        SetDefaults();
    LibFun01::InstallFormKeys(this);
    resize(1000, 620);
}

void frmPatti::buildControls()
{
    auto label = [this](const QString& text, QWidget* buddy) {
        return Entry::headerLabel(text, buddy, this);
    };
    // The frame brings the prefix and number boxes, and this window only names them. The object
    // names matter: PattiStore::check puts "TxtDocNo", "TxtParty", "Fg" or "DTPDueDate" into a
    // refusal, and focusRefusal finds the widget by that name.
    m_frame = new Entry::DocumentFrame(this);
    TxtDocPrefix = m_frame->prefix;
    TxtDocPrefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    TxtDocNo = m_frame->number;
    TxtDocNo->setObjectName(QStringLiteral("TxtDocNo"));
    DTPDate = Entry::headerDateBox(QStringLiteral("DTPDate"), this);
    TxtParty = Entry::headerTextBox(QStringLiteral("TxtParty"), 50, this);
    CmbParty = Entry::headerListBox(QStringLiteral("CmbParty"), this);
    TxtDueDays = Entry::dueDaysBox(this);
    DTPDueDate = Entry::headerDateBox(QStringLiteral("DTPDueDate"), this);
    txtRmk = Entry::headerTextBox(QStringLiteral("txtRmk"), 200, this);
    txtVechNo = Entry::headerTextBox(QStringLiteral("txtVechNo"), 20, this);
    txtDispThrough = Entry::headerTextBox(QStringLiteral("txtDispThrough"), 50, this);

    auto* header = new QGridLayout;
    // No letter of their own: Alt+N is New's and Alt+D Delete's, and a label sharing a button's
    // letter would take the first press (the focus to its box) and leave the button for the next.
    header->addWidget(label(QStringLiteral("Doc Prefix"), TxtDocPrefix), 0, 0);
    header->addWidget(TxtDocPrefix, 0, 1);
    m_frame->addSeriesButtons();
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(2);
    numberRow->addWidget(label(QStringLiteral("No"), TxtDocNo));
    numberRow->addWidget(TxtDocNo, 1);
    numberRow->addWidget(m_frame->up);
    numberRow->addWidget(m_frame->down);
    header->addLayout(numberRow, 0, 2);
    header->addWidget(label(QStringLiteral("Da&te"), DTPDate), 0, 3);
    header->addWidget(DTPDate, 0, 4);
    header->addWidget(label(QStringLiteral("Part&y"), TxtParty), 1, 0);
    header->addWidget(TxtParty, 1, 1);
    header->addWidget(CmbParty, 1, 2);
    header->addWidget(label(QStringLiteral("DueDays"), TxtDueDays), 1, 3);
    header->addWidget(TxtDueDays, 1, 4);
    header->addWidget(label(QStringLiteral("DueDate"), DTPDueDate), 1, 5);
    header->addWidget(DTPDueDate, 1, 6);
    header->setColumnStretch(2, 1);
    TxtDocPrefix->setMaximumWidth(120);
    TxtDocNo->setMaximumWidth(120);
    TxtParty->setMaximumWidth(120);
    numberRow->addStretch();

    Fg = Documents::gridView(QStringLiteral("Fg"), this);

    // The deductions: the commission as a percent and an amount, then the seven others.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* deductions = new QGridLayout(Frame1);
    txtComPer = new QLineEdit(Frame1);
    txtComPer->setObjectName(QStringLiteral("txtComPer"));
    txtComPer->setAlignment(Qt::AlignRight);
    txtComPer->setMaximumWidth(130);
    for (int i = 0; i < PattiFigures::kDeductions; ++i) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QString::fromLatin1(kPattiDeductionBoxes[i].name));
        box->setAlignment(Qt::AlignRight);
        auto* caption = new QLabel(QString::fromLatin1(kPattiDeductionBoxes[i].caption), Frame1);
        caption->setBuddy(box);
        // Four deductions to a column block, each block three grid columns wide: caption, box and
        // one left free. Index 5 lands in row 1 with its caption in column 3 and its box in column
        // 4, and the total goes below the second block in row 4.
        const int row = i % 4;
        const int col = (i / 4) * 3;
        deductions->addWidget(caption, row, col);
        // The commission alone has two boxes, so the percent, its sign and the amount share the
        // cell that holds a single box for the others.
        if (i == PattiFigures::Commission) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(txtComPer);
            pair->addWidget(new QLabel(QStringLiteral("%"), Frame1));
            pair->addWidget(box);
            deductions->addLayout(pair, row, col + 1);
        } else {
            deductions->addWidget(box, row, col + 1);
        }
        // Appended in index order, which lets the rest of the window use deductionBoxes[i] for
        // deduction i.
        deductionBoxes << box;
    }
    lblTotExp = pattiFigureLabel("lblTotExp", Frame1);
    deductions->addWidget(new QLabel(QStringLiteral("Total Expences"), Frame1), 4, 3);
    deductions->addWidget(lblTotExp, 4, 4);

    LblTot = pattiFigureLabel("LblTot", this);
    lblExp = pattiFigureLabel("lblExp", this);
    lblNet = pattiFigureLabel("lblNet", this);
    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total"), this), 0, 0);
    totals->addWidget(LblTot, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Exp"), this), 1, 0);
    totals->addWidget(lblExp, 1, 1);
    totals->addWidget(new QLabel(QStringLiteral("Net"), this), 2, 0);
    totals->addWidget(lblNet, 2, 1);
    cmdPrdWise = FormButtons::make(QStringLiteral("Report &Options"), QStringLiteral("cmdPrdWise"), this);
    totals->addWidget(cmdPrdWise, 3, 0, 1, 2);

    auto* notes = new QGridLayout;
    notes->addWidget(label(QStringLiteral("Narration"), txtRmk), 0, 0);
    notes->addWidget(txtRmk, 0, 1);
    notes->addWidget(label(QStringLiteral("Vehical No"), txtVechNo), 1, 0);
    notes->addWidget(txtVechNo, 1, 1);
    notes->addWidget(label(QStringLiteral("Dispatch Through"), txtDispThrough), 2, 0);
    notes->addWidget(txtDispThrough, 2, 1);

    auto* foot = new QHBoxLayout;
    foot->addLayout(notes, 1);
    foot->addWidget(Frame1, 2);
    foot->addLayout(totals);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Fg, 1);
    layout->addLayout(foot);
    layout->addLayout(m_frame->addButtons());

    QList<QWidget*> chain{TxtDocPrefix, TxtDocNo, DTPDate, TxtParty,  CmbParty,       TxtDueDays,
                          DTPDueDate,   Fg,       txtRmk,  txtVechNo, txtDispThrough, txtComPer};
    for (QLineEdit* box : deductionBoxes)
        chain << box;
    // After the advance the keyboard goes to Save.
    chain << m_frame->save;
    // setTabOrder links only two widgets at a time, so the chain is joined pair by pair from the
    // front.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &frmPatti::prefixLeft);
    // textEdited fires for typing alone, not for setText, so a prefix filled in by the program
    // does not reset the series.
    connect(TxtDocPrefix, &QLineEdit::textEdited, this, [this] { m_series = {}; });
    connect(m_frame, &Entry::DocumentFrame::seriesStep, this, &frmPatti::stepSeries);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &frmPatti::numberLeft);
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] { Entry::keepInYear(DTPDate, this); });
    // The due date stays when the patti's date moves; the save counts it from the days again.
    m_due = new Entry::DueDateBoxes(DTPDate, TxtDueDays, DTPDueDate, Entry::DueOnDateMove::KeepDueDate, this);
    connect(TxtParty, &QLineEdit::editingFinished, this, &frmPatti::partyCodeLeft);
    // The combo box has a line edit only because it is editable; leaving that line is what starts
    // the check of a typed name.
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, &frmPatti::partyNameLeft);
    connect(txtComPer, &QLineEdit::editingFinished, this, &frmPatti::percentLeft);
    connect(deductionBoxes[PattiFigures::Commission], &QLineEdit::editingFinished, this,
            &frmPatti::commissionLeft);
    // Starts at Hamali because the commission has its own slot above. The box is captured by
    // value, since the loop's variable is gone by the time the signal arrives.
    for (int i = PattiFigures::Hamali; i < PattiFigures::kDeductions; ++i) {
        QLineEdit* box = deductionBoxes[i];
        connect(box, &QLineEdit::editingFinished, this, [this, box] { deductionLeft(box); });
    }
    // New starts the patti at once, so the keys typed after it land in the date; a number typed
    // into the number box that no patti has still asks first.
    connect(m_frame->newButton, &QPushButton::clicked, this, &frmPatti::startNew);
    connect(m_frame->cancel, &QPushButton::clicked, this, &frmPatti::cancel);
    connect(m_frame->save, &QPushButton::clicked, this, [this] { save(); });
    // A successful save empties the window and sets lngTrnId to 0, so the print goes by
    // lngPrnSpId. A refused save prints nothing.
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] {
        if (save())
            print(lngPrnSpId);
    });
    connect(m_frame->edit, &QPushButton::clicked, this, &frmPatti::edit);
    connect(m_frame->remove, &QPushButton::clicked, this, &frmPatti::remove);
    connect(m_frame->search, &QPushButton::clicked, this, &frmPatti::search);
    // The number box may hold a number typed to look for another patti; it is put back first, so
    // the screen names the patti being printed.
    connect(m_frame->print, &QPushButton::clicked, this, [this] {
        restoreNumber();
        print(lngTrnId);
    });
    connect(m_frame->close, &QPushButton::clicked, this, [this] { m_frame->closeWhenConfirmed(); });
    // Each press opens one more report window beside the patti window.
    connect(cmdPrdWise, &QPushButton::clicked, this,
            [] { WindowHost::openForm(FormRequest{.formName = QStringLiteral("RptPattiReport")}); });
}

// The one place that changes m_state, so that the state and what the controls allow never drift
// apart.
void frmPatti::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c = Entry::frameControls(state, {true, true, true});
    m_frame->applyToWindow(c);
    Fg->setEnabled(c.grid);
    // Set after the frame's own settings, so that the reports can be opened in every state.
    cmdPrdWise->setEnabled(true);
    FormButtons::keepTypingFromEscape(this, Entry::takesTyping(state));
}

// Empties the window for the next patti and forgets the one shown. lngPrnSpId is left alone on
// purpose, as "save and print" reads it after this has run.
void frmPatti::SetDefaults()
{
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    m_series = {};
    m_pick->clear();
    m_rows->clearLines();
    TxtParty->clear();
    // The party's account id lives in this property, not in the text. At 0 the patti has no party,
    // and PattiStore::check refuses it.
    TxtParty->setProperty("Tag", 0);
    // Dropping the index does not settle what an editable box shows, so the text is emptied as
    // well.
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    const QList<QLineEdit*> boxes{TxtDocNo, TxtDueDays, txtRmk, txtVechNo, txtDispThrough, txtComPer};
    for (QLineEdit* box : boxes + deductionBoxes)
        box->clear();
    for (QLabel* l : {LblTot, lblExp, lblNet, lblTotExp})
        l->clear();
    // A failure here costs only the suggested prefix; it is reported, and the dates and the state
    // are still set.
    try {
        TxtDocPrefix->setText(
            Entry::latestPrefix(s.cnYear, PattiKind::kind(), s.intCompId, s.intYearId).trimmed());
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("(Set Default) "));
    }
    {
        // While this guard lives, the due date boxes do not answer the date changes. Its block
        // ends before the state changes, so they work again by the time anyone types.
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        DTPDate->setDate(Entry::workDate());
        DTPDueDate->setDate(DTPDate->date());
    }
    setState(State::Opened);
}

void frmPatti::partyCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    try {
        Entry::applyCodeCheck(
            Entry::codeCheck(g().cnMaster, g().intCompId, TxtParty->text(), Entry::partyGroupTypes()),
            TxtParty, CmbParty);
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("(Validating) "));
    }
}

// Decides between three cases: an empty name clears the party, a known name is taken with its
// account, and an unknown one leads to the offer to add it as a new party.
void frmPatti::partyNameLeft()
{
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    const QString name = CmbParty->currentText();
    try {
        Entry::HeaderCheck c;
        if (name.trimmed().isEmpty()) {
            c.clear = true;
        } else {
            // The name finds any account of the company; only the code is held to the party groups.
            c.account = Entry::accountByName(g().cnMaster, g().intCompId, name, Entry::partyGroupTypes());
            // An account id of 0 means that no account has this name.
            if (c.account.actId == 0) {
                c.next = Entry::HeaderCheck::Next::AskToAdd;
                c.message = QString(Entry::kAddPartyQuestion);
            }
        }
        if (c.next == Entry::HeaderCheck::Next::Accept)
            Entry::takeNamedAccount(c, TxtParty);
        else
            Entry::offerToAddParty(c, TxtParty, CmbParty, kPattiNewPartyGroup);
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("(Validating) "));
    }
}

// Drops whatever was typed without asking, and nothing is written.
void frmPatti::cancel()
{
    SetDefaults();
    TxtDocPrefix->setFocus();
}

// Takes the boxes as they stand, without judging them; the checks belong to PattiStore.
PattiStore::Patti frmPatti::pattiOnScreen() const
{
    PattiStore::Patti p;
    // The id and the snapshot go along only while editing. In any other state the id is 0, which
    // makes the save store a new patti even if lngTrnId still names an old one.
    p.id = m_state == State::Editing ? lngTrnId : 0;
    p.loaded = m_state == State::Editing ? m_loaded : StaleEdit::Loaded{};
    p.prefix = TxtDocPrefix->text();
    // Empty or unreadable text gives 0, which the check then refuses as a missing number.
    p.docNo = TxtDocNo->text().trimmed().toLongLong();
    p.date = DTPDate->date();
    p.dueDays = TxtDueDays->text().toInt();
    p.dueDate = DTPDueDate->date();
    p.partyId = TxtParty->property("Tag").toLongLong();
    p.partyName = CmbParty->currentText();
    p.narration = txtRmk->text();
    p.vehicleNo = txtVechNo->text();
    p.dispatchThrough = txtDispThrough->text();
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        // Blank rows and rows without a product are left out, so the grid's empty entry row never
        // reaches the check or the file.
        if (m_rows->isBlankRow(r) || m_rows->number(r, Col::ProductId) <= 0)
            continue;
        QStringList cells;
        // Every column is copied, empty ones too, because the cells are later picked by their
        // PattiKind column number; skipping one would shift those after it.
        for (int c = 0; c < PattiKind::kColumns; ++c)
            cells << m_rows->text(r, c);
        p.lines << cells;
    }
    p.commissionPercent = figure(txtComPer->text());
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        p.deductions[i] = figure(deductionBoxes[i]->text());
    return p;
}

// Both reads are done before any control changes, so a result of false means that the window still
// shows what it did before.
bool frmPatti::showPatti(qint64 id)
{
    const Globals& s = g();
    std::optional<PattiStore::Patti> p;
    Entry::FoundAccount party;
    try {
        p = PattiStore::load(s.cnYear, s.cnMaster, Entry::sessionContext(), id);
        if (p)
            party = Entry::accountById(s.cnMaster, s.intCompId, p->partyId, Entry::partyGroupTypes());
    } catch (const db::DbError& e) {
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("(Displaying) "));
        return false;
    }
    if (!p)
        return false;
    lngTrnId = id;
    m_loaded = p->loaded;
    m_pick->clear();
    TxtDocPrefix->setText(p->prefix);
    TxtDocNo->setText(QString::number(p->docNo));
    {
        // Without the guard, setting the date or the days would let the due date boxes react
        // halfway through the filling.
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        DTPDate->setDate(p->date);
        TxtDueDays->setText(QStringLiteral("0"));
        DTPDueDate->setDate(p->date);
    }
    TxtParty->setText(party.code);
    CmbParty->setEditText(party.name);
    // The id is taken from the patti itself, not from the account found, so it stays right even
    // when the code and name come back empty. It is stored as text and read back as a number.
    TxtParty->setProperty("Tag", QString::number(p->partyId));
    txtRmk->setText(p->narration);
    txtVechNo->setText(p->vehicleNo);
    txtDispThrough->setText(p->dispatchThrough);
    // Fifteen digits keep the percent as stored: 12.345678 stays whole, where the default of six
    // would show 12.3457 and an edit would then save that. Trailing zeros are not added, so 2.5
    // reads "2.5".
    txtComPer->setText(QString::number(p->commissionPercent, 'g', 15));
    // Back to the start, so a long percent shows its first digits and not its last.
    txtComPer->setCursorPosition(0);
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        deductionBoxes[i]->setText(PattiFigures::text(p->deductions[i]));
    m_rows->clearLines();
    for (const QStringList& line : p->lines)
        m_rows->appendLine(line);
    // The totals are worked out once the lines and deductions are all in place, and the state
    // changes last, when the patti is complete on screen.
    recalculate();
    setState(State::Viewing);
    return true;
}

// Puts the prefix and number of the patti on show back into their boxes from the file, since the
// number box can be typed over during a search. If the patti is no longer there, the boxes stay as
// they are.
void frmPatti::restoreNumber()
{
    const Entry::Stored stored = Entry::readStored(g().cnYear, PattiKind::kind().store, lngTrnId);
    if (!stored.found)
        return;
    TxtDocPrefix->setText(stored.identity.prefix.trimmed());
    TxtDocNo->setText(QString::number(stored.identity.docNo));
}

void frmPatti::focusRefusal(const Documents::Refusal& r)
{
    // The cell is made current before the grid takes the focus, so typing goes straight into the
    // cell complained about.
    if (r.focus == QLatin1String("Fg") && r.row >= 0)
        Fg->setCurrentIndex(m_rows->index(r.row, r.column));
    // The empty name is tested because findChild with a null name returns the first child widget
    // it meets, and the focus would jump to an unrelated box.
    if (QWidget* box = r.focus.isEmpty() ? nullptr : findChild<QWidget*>(r.focus))
        box->setFocus();
}

// Returns true only when the patti is written, which is what "save and print" waits for. Outside
// the typing states it does nothing.
bool frmPatti::save()
{
    if (!Entry::takesTyping(m_state))
        return false;
    // The date is brought into the year before the due date is counted from it. With 10 April and
    // 15 days the due date becomes 25 April; in the other order it could be counted from a date
    // that is then changed.
    Entry::keepInYear(DTPDate, this);
    m_due->followDays();
    const PattiStore::Patti p = pattiOnScreen();
    // PattiStore::save makes the same checks again; they are made here first so that the focus can
    // go to the box or cell at fault.
    if (const Documents::Refusal r = PattiStore::check(p)) {
        RefusalBox::show(r, this);
        focusRefusal(r);
        return false;
    }
    const Globals& s = g();
    const PattiStore::Saved saved =
        PattiStore::save({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), p);
    if (!saved.saved) {
        // The window keeps what was typed for another try.
        RefusalBox::show(saved.refusal, this);
        return false;
    }
    Msg::show(QStringLiteral("Patti is Saved"), Msg::Icon::Information, pattiInfoTitle());
    // Kept for printing, as the next line clears the id of the patti on show.
    lngPrnSpId = saved.id;
    SetDefaults();
    // The number the patti was saved under (the next free one when another PC took the typed one).
    TxtDocPrefix->setText(p.prefix.trimmed());
    TxtDocNo->setText(QString::number(saved.docNo));
    TxtDocPrefix->setFocus();
    return true;
}

// Works only on a patti being viewed. The snapshot taken when it was shown is kept, so a change
// made elsewhere between viewing and saving is still noticed.
void frmPatti::edit()
{
    if (lngTrnId <= 0 || m_state != State::Viewing)
        return;
    if (!Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle(), DTPDate->date()))
        return;
    // From here on the boxes belong to the edited patti, so a number typed for a search is
    // replaced by its own.
    restoreNumber();
    m_series = {};
    // Ahead of setFocus, because a disabled widget cannot take the focus.
    setState(State::Editing);
    DTPDate->setFocus();
}

void frmPatti::remove()
{
    if (lngTrnId <= 0 || m_state != State::Viewing)
        return;
    // Done before the question, so the user confirms with the number of the patti that will really
    // go.
    restoreNumber();
    if (!Entry::confirmChange(Entry::Change::Delete, QStringLiteral("Are you sure to delete the Patti?"),
                              windowTitle(), DTPDate->date(), true))
        return;
    const Globals& s = g();
    const Documents::Refusal r =
        PattiStore::remove({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), lngTrnId, m_loaded);
    // After a refusal the patti stays on screen in the viewing state, and nothing is cleared.
    if (r) {
        RefusalBox::show(r, this);
        return;
    }
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void frmPatti::search()
{
    // No search while typing is open, as showing the found patti would overwrite what was entered.
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    const Entry::Search search{
        DocumentSearch::Table::Patti, false, PattiPosting::kPattiKind, s.intCompId, s.intYearId, lngTrnId};
    // The first callback shows a patti and tells whether that worked, and only then is the series
    // forgotten; the second empties the window.
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search,
        [this](qint64 id) {
            if (!showPatti(id))
                return false;
            m_series = {};
            return true;
        },
        [this] { SetDefaults(); }, {TxtDocPrefix, TxtDocNo}, this);
}

// Prints by key from the stored patti, not from the screen. The net for the amount in words is
// worked out again from the stored lines and deductions.
void frmPatti::print(qint64 id)
{
    if (id <= 0)
        return;
    double net = 0;
    try {
        if (const std::optional<PattiStore::Patti> p =
                PattiStore::load(g().cnYear, g().cnMaster, Entry::sessionContext(), id))
            net = PattiStore::figures(*p).net;
    } catch (const db::DbError& e) {
        // A failed read ends the print, as without the net the words at the foot would be wrong.
        FormErrors::report(e, pattiInfoTitle(), QStringLiteral("Printing "));
        return;
    }
    Printing::runReportReported(RegisterRun::request(PattiReports::pattiPrint(id, net)));
}
