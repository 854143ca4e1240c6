/*
 * Takes one debit entry at a time through four states: idle, viewing, new and edit. Leaving the
 * prefix box offers the next number, and leaving the number box either loads the entry that has it
 * or starts a new one; Search and a request's showId lead to the same display. The entry on
 * display stays in m_shown, whose key and mark a later save or delete relies on. setState decides
 * which boxes and buttons can be used, and m_restoring silences the leave handlers while code
 * fills the boxes. A completed save or delete, like Cancel, ends in reset and returns to idle.
 */
#include "frmExDbEn.h"

#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "TypeAhead.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Passed with each FormErrors::report call of this form, next to a phrase that tells which step
// failed.
const QString kDebitEntryErrors = QStringLiteral("Information Message");

// "Search Debit Entry": the year's entries by number and date; Ok hands back the chosen one.
class DebitEntrySearchList : public DocumentListDialog
{
public:
    explicit DebitEntrySearchList(QWidget* parent)
        : DocumentListDialog(QStringLiteral("frmSrchDbEnt"), false, false, false, parent)
    {
        setWindowTitle(QStringLiteral("Search Debit Entry"));
        lvwDoc->setHeaderLabels(
            {QStringLiteral("Doc No"), QStringLiteral("Doc Date"), QStringLiteral("DebitEntId")});
        lvwDoc->setColumnWidth(DocNoCol, 133);
        lvwDoc->setColumnWidth(DocDateCol, 120);
        setEmptyText(QStringLiteral("There is no Debit Entry"));
        setDateFormat(QStringLiteral("dd-MMM-yyyy"));
        resize(330, 404);
        // Activating a row accepts the dialog directly, with no separate press of a button.
        connect(lvwDoc, &QTreeWidget::itemActivated, this, &QDialog::accept);
    }
    // Zero or less means no entry was chosen; searchEntry tests for that even after the dialog was
    // accepted.
    qint64 chosen() const { return currentKey(); }
};

QLineEdit* debitEntryNumberBox(const QString& name, QWidget* parent)
{
    QLineEdit* box = Entry::headerTextBox(name, 9, parent);
    // The pattern also matches an empty box, which numberLeft relies on to clear the form. A
    // validator filters typing only; text set from code goes past it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
    return box;
}

QLineEdit* debitEntryPrefixBox(const QString& name, QWidget* parent)
{
    QLineEdit* box = Entry::headerTextBox(name, 20, parent);
    // Any text passes, an empty one included, as long as it holds no apostrophe.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
    return box;
}

// An amount as plain decimal text: 500, 12.5.
QString debitEntryFigure(double v)
{
    // Fifteen significant digits drop the binary rounding tail, so 0.1 + 0.2 shows as 0.3 and
    // 500.0 as 500.
    return QString::number(v, 'g', 15);
}

} // namespace

// Builds the widgets, then connects them, then calls reset, which touches nearly all of them and
// so must come after they exist. The form deletes itself once closed, so a holder of its pointer
// must not use it after that.
frmExDbEn::frmExDbEn(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExDbEn"));
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Excise Debit Entry") : request.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    TxtDocPrefix = debitEntryPrefixBox(QStringLiteral("TxtDocPrefix"), this);
    TxtDocNo = debitEntryNumberBox(QStringLiteral("TxtDocNo"), this);
    DTPDate = Entry::headerDateBox(QStringLiteral("DTPDate"), this);
    txtFrDocPref = debitEntryPrefixBox(QStringLiteral("txtFrDocPref"), this);
    txtFrDocNo = debitEntryNumberBox(QStringLiteral("txtFrDocNo"), this);
    DTPFrDate = Entry::headerDateBox(QStringLiteral("DTPFrDate"), this);
    txtToDocPref = debitEntryPrefixBox(QStringLiteral("txtToDocPref"), this);
    txtToDocNo = debitEntryNumberBox(QStringLiteral("txtToDocNo"), this);
    DTPToDate = Entry::headerDateBox(QStringLiteral("DTPToDate"), this);
    for (QDateEdit* d : {DTPDate, DTPFrDate, DTPToDate})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));

    auto* doc = new QGroupBox(this);
    doc->setObjectName(QStringLiteral("Frame3"));
    auto* docGrid = new QGridLayout(doc);
    // The buddy is what makes the Alt+letter of a caption move the focus to its box. The labels
    // start as children of the form and move into the group box when its layout takes them.
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    docGrid->addWidget(label("&Doc", TxtDocPrefix), 0, 0);
    docGrid->addWidget(TxtDocPrefix, 0, 1);
    docGrid->addWidget(TxtDocNo, 0, 2);
    docGrid->addWidget(label("Da&te", DTPDate), 0, 3);
    docGrid->addWidget(DTPDate, 0, 4);
    docGrid->addWidget(label("&From Doc", txtFrDocPref), 1, 0);
    docGrid->addWidget(txtFrDocPref, 1, 1);
    docGrid->addWidget(txtFrDocNo, 1, 2);
    docGrid->addWidget(DTPFrDate, 1, 4);
    docGrid->addWidget(label("&To Doc", txtToDocPref), 2, 0);
    docGrid->addWidget(txtToDocPref, 2, 1);
    docGrid->addWidget(txtToDocNo, 2, 2);
    docGrid->addWidget(DTPToDate, 2, 4);

    // Builds one group of three duty heads. The box pointers come in by reference, so the same
    // code sets the members for the Excise group and then for the PLA group.
    const auto heads = [this, &label](const char* title, const char* name, QLineEdit*& ex, QLineEdit*& ec,
                                      QLineEdit*& he, const char* exName, const char* ecName,
                                      const char* heName) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        ex = Entry::headerTextBox(QString::fromLatin1(exName), 15, box);
        ec = Entry::headerTextBox(QString::fromLatin1(ecName), 15, box);
        he = Entry::headerTextBox(QString::fromLatin1(heName), 15, box);
        grid->addWidget(label("Excise Duty", ex), 0, 0);
        grid->addWidget(ex, 0, 1);
        grid->addWidget(label("Education Cess", ec), 1, 0);
        grid->addWidget(ec, 1, 1);
        grid->addWidget(label("S and H Edu Cess", he), 2, 0);
        grid->addWidget(he, 2, 1);
        return box;
    };
    auto* amounts = new QHBoxLayout;
    amounts->addWidget(
        heads("Excise", "FrameExcise", txtExcise, txtEcess, txtHecess, "txtExcise", "txtEcess", "txtHecess"));
    amounts->addWidget(heads("PLA", "FramePLA", txtPLAExd, txtPLAEcess, txtPLAHecess, "txtPLAExd",
                             "txtPLAEcess", "txtPLAHecess"));

    CmdNew = FormButtons::make(QStringLiteral("&New"), QStringLiteral("CmdNew"), this);
    CmdEdit = FormButtons::make(QStringLiteral("&Edit"), QStringLiteral("CmdEdit"), this);
    CmdDelete = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("CmdDelete"), this);
    CmdSearch = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("CmdSearch"), this);
    CmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("CmdSave"), this);
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), this);
    CmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(doc);
    layout->addLayout(amounts);
    layout->addLayout(
        FormButtons::row({CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdSave, CmdCancel, CmdClose}));

    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &frmExDbEn::prefixLeft);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &frmExDbEn::numberLeft);
    // The entry's date is brought into the working year as soon as its box is left; the From and
    // To dates are not clamped.
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        DTPDate->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPDate->date()));
    });
    connect(CmdNew, &QPushButton::clicked, this, &frmExDbEn::newEntry);
    connect(CmdEdit, &QPushButton::clicked, this, &frmExDbEn::editEntry);
    connect(CmdDelete, &QPushButton::clicked, this, &frmExDbEn::deleteEntry);
    connect(CmdSearch, &QPushButton::clicked, this, &frmExDbEn::searchEntry);
    connect(CmdSave, &QPushButton::clicked, this, [this] { save(); });
    // Cancel drops whatever was typed or shown, in whichever state the form is.
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        reset();
        TypeAhead::focusLater(TxtDocPrefix);
    });
    connect(CmdClose, &QPushButton::clicked, this, &frmExDbEn::closeAsked);
    LibFun01::InstallFormKeys(this);
    reset();
    resize(560, 330);
    // Comes after reset, so that a failed load leaves a usable idle form behind.
    if (request.showId > 0)
        showEntry(request.showId);
}

// Tells the leave handlers to do nothing: code is filling the boxes, the focus is on its way to a
// button that leaves, or it has gone nowhere or outside this form. Without this test, switching to
// another window could load an entry or start a new one.
bool frmExDbEn::leaving() const
{
    const QWidget* f = QApplication::focusWidget();
    return m_restoring || FormButtons::focusGoesToLeaving() || !f || (f != this && !isAncestorOf(f));
}

// Idle and Viewing count as browsing: prefix and number are open and the entry's own fields are
// locked. New and Edit turn this round, so the prefix and number cannot change while an entry is
// being typed. Cancel and Close are not touched here and stay usable throughout.
void frmExDbEn::setState(State state)
{
    m_state = state;
    const bool browsing = state == State::Idle || state == State::Viewing;
    for (QWidget* w : std::initializer_list<QWidget*>{
             DTPDate, txtFrDocPref, txtFrDocNo, DTPFrDate, txtToDocPref, txtToDocNo, DTPToDate, txtExcise,
             txtEcess, txtHecess, txtPLAExd, txtPLAEcess, txtPLAHecess})
        w->setEnabled(!browsing);
    TxtDocPrefix->setEnabled(browsing);
    TxtDocNo->setEnabled(browsing);
    CmdNew->setEnabled(browsing);
    CmdSearch->setEnabled(browsing);
    CmdEdit->setEnabled(state == State::Viewing);
    CmdDelete->setEnabled(state == State::Viewing);
    CmdSave->setEnabled(!browsing);
}

// Leaves prefix, number and m_shown to the caller. It ends with m_restoring lowered, so a caller
// that goes on filling boxes must raise the flag again afterwards.
void frmExDbEn::clearFields()
{
    m_restoring = true;
    for (QLineEdit* e : {txtFrDocPref, txtFrDocNo, txtToDocPref, txtToDocNo, txtExcise, txtEcess, txtHecess,
                         txtPLAExd, txtPLAEcess, txtPLAHecess})
        e->clear();
    // Today, held inside the working year: for a year that ends on 31 March, a form opened on 10
    // June after it starts at 31 March.
    const QDate today = qBound(g().dtYearFrom, QDate::currentDate(), g().dtYearTo);
    for (QDateEdit* d : {DTPDate, DTPFrDate, DTPToDate})
        d->setDate(today);
    m_restoring = false;
}

void frmExDbEn::reset()
{
    // Forgets the shown entry together with its mark, so that a new entry does not carry over
    // those of the one viewed before.
    m_shown = {};
    clearFields();
    setState(State::Idle);
    m_restoring = true;
    TxtDocNo->clear();
    // If the default prefix cannot be read, the error is reported and the form still ends up idle,
    // with an empty prefix to type into.
    try {
        TxtDocPrefix->setText(DebitEntryStore::defaultPrefix(g().cnYear, g().intCompId, g().intYearId));
    } catch (const db::DbError& e) {
        TxtDocPrefix->clear();
        FormErrors::report(e, kDebitEntryErrors, QStringLiteral("Set Default "));
    }
    m_restoring = false;
}

// Offers the next number for the prefix just left, while browsing only. If the store returns 42,
// the box shows 42, and leaving that box then lets numberLeft look it up.
void frmExDbEn::prefixLeft()
{
    if (leaving() || (m_state != State::Idle && m_state != State::Viewing))
        return;
    try {
        m_restoring = true;
        TxtDocNo->setText(QString::number(
            DebitEntryStore::nextNumber(g().cnYear, g().intCompId, g().intYearId, TxtDocPrefix->text())));
        m_restoring = false;
    } catch (const db::DbError& e) {
        // Lowered on the error path too; left raised, it would keep leaving() true and both leave
        // handlers silent.
        m_restoring = false;
        FormErrors::report(e, kDebitEntryErrors, QStringLiteral("(Validating) "));
    }
}

// Decides between an old and a new entry. With 17 typed, a key above zero from find leads to
// showEntry, and no key leads to startNew with 17. Leading zeros do not count: 007 is looked up,
// and shown again, as 7.
void frmExDbEn::numberLeft()
{
    if (leaving() || (m_state != State::Idle && m_state != State::Viewing))
        return;
    const QString typed = TxtDocNo->text().trimmed();
    if (typed.isEmpty()) {
        // An emptied number clears the window; the prefix of the year's entries is offered again.
        reset();
        return;
    }
    try {
        const qint64 id = DebitEntryStore::find(g().cnYear, g().intCompId, g().intYearId,
                                                TxtDocPrefix->text(), typed.toLongLong());
        if (id > 0) {
            // Returns whether or not the entry could be loaded, so a number that is already taken
            // never opens as a new entry.
            showEntry(id);
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, kDebitEntryErrors, QStringLiteral("(Validating) "));
        return;
    }
    startNew(TxtDocPrefix->text(), typed.toLongLong());
}

// The reset puts the default prefix in and empties the number, so the given pair is written only
// after it. setState then locks both boxes, and the focus moves on to the date.
void frmExDbEn::startNew(const QString& prefix, qint64 number)
{
    reset();
    m_restoring = true;
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(QString::number(number));
    m_restoring = false;
    setState(State::New);
    TypeAhead::focusLater(DTPDate);
}

void frmExDbEn::newEntry()
{
    if (m_state != State::Idle && m_state != State::Viewing)
        return;
    try {
        // The next number is fetched before startNew begins, so a database error leaves the form
        // just as it was.
        startNew(TxtDocPrefix->text(),
                 DebitEntryStore::nextNumber(g().cnYear, g().intCompId, g().intYearId, TxtDocPrefix->text()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, kDebitEntryErrors, QStringLiteral("(Validating) "));
    }
}

// Loads into a local first: on an error or a missing entry the form keeps what it showed, and
// false is returned. Only a complete load replaces m_shown and the boxes.
bool frmExDbEn::showEntry(qint64 ex1Id)
{
    std::optional<DebitEntryStore::Loaded> loaded;
    try {
        loaded = DebitEntryStore::load(g().cnYear, g().intCompId, g().intYearId, ex1Id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, kDebitEntryErrors, QStringLiteral("(Displaying) "));
        return false;
    }
    if (!loaded)
        return false;
    clearFields();
    // Keeps the whole loaded record, not just its fields: save and deleteEntry hand its mark back
    // to the store.
    m_shown = *loaded;
    const DebitEntryStore::DebitEntry& e = m_shown.entry;
    // Raised again here because clearFields has just lowered it.
    m_restoring = true;
    TxtDocPrefix->setText(e.prefix);
    TxtDocNo->setText(QString::number(e.number));
    DTPDate->setDate(e.date);
    txtFrDocPref->setText(e.fromPrefix);
    txtFrDocNo->setText(QString::number(e.fromNumber));
    txtToDocPref->setText(e.toPrefix);
    txtToDocNo->setText(QString::number(e.toNumber));
    DTPFrDate->setDate(e.fromDate);
    DTPToDate->setDate(e.toDate);
    txtExcise->setText(debitEntryFigure(e.cenvat.excise));
    txtEcess->setText(debitEntryFigure(e.cenvat.educationCess));
    txtHecess->setText(debitEntryFigure(e.cenvat.higherCess));
    txtPLAExd->setText(debitEntryFigure(e.pla.excise));
    txtPLAEcess->setText(debitEntryFigure(e.pla.educationCess));
    txtPLAHecess->setText(debitEntryFigure(e.pla.higherCess));
    m_restoring = false;
    setState(State::Viewing);
    return true;
}

// Gathers the boxes into a record. The key is set only in Edit; 0 marks a new entry, whatever was
// shown before.
DebitEntryStore::DebitEntry frmExDbEn::value() const
{
    DebitEntryStore::DebitEntry e;
    e.ex1Id = m_state == State::Edit ? m_shown.entry.ex1Id : 0;
    e.prefix = TxtDocPrefix->text();
    e.number = TxtDocNo->text().trimmed().toLongLong();
    e.date = DTPDate->date();
    e.fromPrefix = txtFrDocPref->text();
    e.fromNumber = qint64(NumberText::leadingNumber(txtFrDocNo->text()));
    e.toPrefix = txtToDocPref->text();
    e.toNumber = qint64(NumberText::leadingNumber(txtToDocNo->text()));
    e.fromDate = DTPFrDate->date();
    e.toDate = DTPToDate->date();
    // The braces fill the heads by position: excise duty, education cess, higher cess. The order
    // must follow the struct's.
    e.cenvat = {NumberText::leadingNumber(txtExcise->text()), NumberText::leadingNumber(txtEcess->text()),
                NumberText::leadingNumber(txtHecess->text())};
    e.pla = {NumberText::leadingNumber(txtPLAExd->text()), NumberText::leadingNumber(txtPLAEcess->text()),
             NumberText::leadingNumber(txtPLAHecess->text())};
    return e;
}

// Two gates stand before success: check looks at the typed values alone, then the store's save may
// still refuse. Either refusal leaves the state and the boxes unchanged, so the user can correct
// and save again.
bool frmExDbEn::save()
{
    if (m_state != State::New && m_state != State::Edit)
        return false;
    // Clamped again because save can also be called from code, without the date box being left. It
    // must precede value(), which reads the box.
    DTPDate->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPDate->date()));
    const DebitEntryStore::DebitEntry e = value();
    if (const Documents::Refusal r = DebitEntryStore::check(e)) {
        RefusalBox::show(r, this);
        // The refusal names a box by its object name, so the names given in the constructor have
        // to match those the checks use.
        if (QWidget* box = findChild<QWidget*>(r.focus))
            TypeAhead::focusLater(box);
        return false;
    }
    // For a new entry the mark is the blank one left by reset; for an edit it is the one read when
    // the entry was loaded.
    const DebitEntryStore::SaveResult r =
        DebitEntryStore::save(g().cnYear, Entry::sessionContext(), e, m_shown.mark);
    if (r.refusal) {
        RefusalBox::show(r.refusal, this);
        return false;
    }
    Msg::show(QStringLiteral("Excise Debit Entry is Saved"), Msg::Icon::Information,
              QStringLiteral("Information Message"));
    reset();
    TypeAhead::focusLater(TxtDocPrefix);
    return true;
}

// Asks for the password only when intNoEditPass is 0, and stays in viewing if it is not accepted.
// m_shown is kept, so value() can pass on the entry's key.
void frmExDbEn::editEntry()
{
    if (m_state != State::Viewing)
        return;
    if (g().intNoEditPass == 0 && !VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate()))
        return;
    setState(State::Edit);
    TypeAhead::focusLater(DTPDate);
}

// Password first, then the confirmation, then the removal by the mark read at loading. A refusal
// from the store leaves the entry on display.
void frmExDbEn::deleteEntry()
{
    if (m_state != State::Viewing)
        return;
    if (g().intNoEditPass == 0 && !VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate()))
        return;
    if (Msg::show(QStringLiteral("Are you sure to delete the Excise Debit Entry?"), Msg::Icon::Question,
                  QString(), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    if (const Documents::Refusal r = DebitEntryStore::remove(g().cnYear, m_shown.mark)) {
        RefusalBox::show(r, this);
        return;
    }
    reset();
    TypeAhead::focusLater(TxtDocPrefix);
}

void frmExDbEn::searchEntry()
{
    if (m_state != State::Idle && m_state != State::Viewing)
        return;
    DebitEntrySearchList dialog(this);
    // The dialog is not opened when the list could not be filled.
    if (!dialog.fill([] { return DebitEntryStore::list(g().cnYear, g().intCompId, g().intYearId); },
                     QStringLiteral("Form Activate ")))
        return;
    if (Dialogs::exec(dialog) != QDialog::Accepted || dialog.chosen() <= 0) {
        // With no choice made, an entry already on display stays; otherwise the number is emptied
        // and the focus returns to the prefix.
        if (m_shown.entry.ex1Id <= 0) {
            TxtDocNo->clear();
            TypeAhead::focusLater(TxtDocPrefix);
        }
        return;
    }
    // showEntry has just enabled New through setState, so it is turned off afterwards; it comes
    // back at the next browsing state, for instance after Cancel.
    if (showEntry(dialog.chosen()))
        CmdNew->setEnabled(false);
}

// The question belongs to the Close button: the class has no close handler of its own, so a direct
// close() does not ask.
void frmExDbEn::closeAsked()
{
    if (Msg::show(QStringLiteral("Are you sure to Quit?"), Msg::Icon::Question, QStringLiteral("Question"),
                  Msg::Buttons::YesNoDefaultNo) == Msg::Answer::Yes)
        close();
}
