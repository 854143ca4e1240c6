/*
 * Builds and runs the entry window for one kind of document as its Profile describes it: the
 * profile decides which boxes, switches, tabs and print routes exist, and code that uses an
 * optional control tests its pointer first. The constructor builds the controls, empties them with
 * reset, then shows a saved document or may start a new one. From there m_state leads: setState
 * turns controls on or off by it, and the closures given to the item sheet ask it whether typing
 * is taken. documentOnScreen gathers boxes, sheet and panel into the ProfileDocument that save,
 * edit and removeAttached work on. The chosen party's id travels in the "Tag" property of its code
 * box.
 */
#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "AccountDefinitions.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FooterCaptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRequest.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "ItemSheet.h"
#include "LeadingNumber.h"
#include "LevelList.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "ProductPick.h"
#include "ProfilePanel.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "VariantChallan.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

// The string is a function-local static, so the reference returned stays valid between calls.
const QString& variantWindowTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

// m_kind is worked out from the member m_profile, because the parameter has already been moved
// from; this needs m_profile declared before m_kind in the class.
VariantWindow::VariantWindow(Profile profile, qint64 showId, QWidget* parent)
    : QWidget(parent), m_profile(std::move(profile)), m_kind(documentKind(m_profile))
{
    setObjectName(m_profile.formName);
    setWindowTitle(m_profile.caption);
    if (m_profile.attached)
        m_attachedKind = documentKind(*m_profile.attached);
    // The captions are written into m_profile.footer, and the sheet receives the profile while the
    // controls are built, so this has to come first.
    takeFooterCaptions();
    buildControls();
    // Wide enough to show every column of the grid without scrolling, within the screen.
    int gridWidth = 60;
    for (const ProfileColumn& c : m_profile.columns)
        gridWidth += c.width;
    // Columns 500 wide in total make 560 and are raised to 800; 900 make 960, used as it is; 1500
    // make 1560 and are cut to 1340.
    resize(qBound(800, gridWidth, 1340), m_profile.attached ? 700 : 620);
    // One failed read skips the lists after it; the error is reported and the window still opens,
    // with those lists unfilled.
    try {
        // Where a change of payment mode empties the party, the list starts with the account types
        // of the default mode; otherwise it holds the profile's whole party group.
        fillAccounts(m_partyName, g().cnMaster, g().intCompId,
                     m_profile.modeClearsParty ? partyTypes(m_profile, m_profile.defaults.cash)
                                               : m_profile.partyGroupTypes);
        if (m_salesName)
            fillList(m_salesName, g().cnMaster,
                     QStringLiteral("select ActId, ActName from ActMst where NewId = ? and ActGrpId = ? "
                                    "order by ActName"),
                     {g().intCompId, m_profile.salesmanGroup});
        if (m_actName)
            fillAccounts(m_actName, g().cnMaster, g().intCompId, m_profile.mainAccountTypes);
        if (m_makerName)
            fillAccounts(m_makerName, g().cnMaster, g().intCompId, m_profile.partyGroupTypes);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Populating combo) "));
    }
    // The field settings are the first document's: the second tab's boxes (a return's old bill)
    // keep their own.
    if (m_profile.fieldSettingsKind > 0) {
        MdlMisc::ApplyEntryFormDef(m_tabs ? m_tabs->widget(0) : static_cast<QWidget*>(this), g().intCompId,
                                   m_profile.fieldSettingsKind);
        // A label goes with the box the settings hide, whatever it is named.
        for (QLabel* l : findChildren<QLabel*>()) {
            const QWidget* box = l->buddy();
            // Before the window is first shown, isHidden is true for its child boxes in general.
            // The explicit show/hide attribute tells a box that was hidden on purpose from one
            // merely not shown yet; without it the labels of visible boxes would go too.
            if (box && box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide))
                l->hide();
        }
        closeUpHeaderBoxes();
    }
    // The locks are read once, here, and setState applies them at each change of state, so they
    // must be known before the first reset.
    if (m_profile.hideLockedButtons) {
        try {
            m_editLocked = !lockedChange(m_profile, false, g().cnSys, g().intCompId).isEmpty();
            m_deleteLocked = !lockedChange(m_profile, true, g().cnSys, g().intCompId).isEmpty();
        } catch (const db::DbError& e) {
            FormErrors::report(e, variantWindowTitle());
        }
    }
    reset();
    const bool shown = showId > 0 && showDocument(showId);
    // showDocument can fail after it has already put the party, date or header boxes on screen, so
    // a failed show is emptied again. The window then counts as showing nothing and may open on a
    // new document.
    if (showId > 0 && !shown)
        reset();
    if (!shown && m_profile.opensNew)
        startNew();
    LibFun01::InstallFormKeys(this);
}

// The sheets are detached first, while the members their closures read still exist.
VariantWindow::~VariantWindow()
{
    // The boxes lose the focus while the window goes: no check or calculation runs any more.
    m_sheet->detach();
    if (m_attachedSheet)
        m_attachedSheet->detach();
    // Child widgets are destroyed by the QWidget base, after this class's own members are gone. A
    // signal sent by a child at that point would run a slot or lambda of this window on destroyed
    // members, so the connections are cut here.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// Replaces captions in the window's own copy of the profile. The profile's captions stay when
// captionKind is not above zero, when no settings are found or when the read fails; the tax
// caption changes only if the profile asks for it.
void VariantWindow::takeFooterCaptions()
{
    if (m_profile.captionKind <= 0)
        return;
    try {
        const std::optional<FooterCaptions::Captions> c =
            FooterCaptions::read(g().cnSet, g().intCompId, m_profile.captionKind);
        if (!c)
            return;
        for (ProfileCharge& charge : m_profile.footer) {
            if (charge.kind == ChargeKind::AddOther)
                charge.caption = c->fldCap3;
            else if (charge.kind == ChargeKind::LessOther)
                charge.caption = c->fldCap4;
            else if (charge.kind == ChargeKind::Tax && m_profile.taxCaptionFromSettings)
                charge.caption = c->fldCap2;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Captions) "));
    }
}

Documents::GridRows* VariantWindow::rows() const
{
    return m_sheet->rows();
}

const QStandardItemModel* VariantWindow::productList() const
{
    return m_sheet->products();
}

const ProfileFooter& VariantWindow::footer() const
{
    return m_sheet->footer();
}

// A charge's position in m_profile.footer is also the index of its value box in the sheet, so the
// two orders must agree. The first charge of the kind decides; a charge without a box and a kind
// not in the footer both give an empty text.
QString VariantWindow::chargeValueText(ChargeKind kind) const
{
    for (int i = 0; i < m_profile.footer.size(); ++i) {
        if (m_profile.footer[i].kind == kind) {
            const QLineEdit* box = m_sheet->chargeValueBox(i);
            return box ? box->text() : QString();
        }
    }
    return {};
}

// The closures capture the window and read its boxes when called, not now, so the sheet sees the
// party, date and state of that moment. They are valid as long as the window and its boxes live,
// which is why the destructor detaches the sheet.
ItemSheet* VariantWindow::buildSheet()
{
    ItemSheet::Window w;
    w.typing = [this] { return takesTyping(m_state); };
    // An empty "Tag" converts to 0, which stands for no party.
    w.party = [this] { return m_partyCode->property("Tag").toLongLong(); };
    w.partyKind = [this] { return m_partyKind; };
    w.date = [this] { return m_date->date(); };
    // Rates go by the date box the profile names in fillRateDateBox; when it names none, or no
    // date box bears that name, the document's own date serves.
    w.rateDate = [this] {
        for (QWidget* box : m_boxes) {
            auto* d = qobject_cast<QDateEdit*>(box);
            if (d && !m_profile.fillRateDateBox.isEmpty() && d->objectName() == m_profile.fillRateDateBox)
                return d->date();
        }
        return m_date->date();
    };
    w.identity = [this] {
        Identity i;
        i.prefix = m_frame->prefix->text().trimmed();
        i.docNo = m_frame->number->text().trimmed().toLongLong();
        i.date = m_date->date();
        return i;
    };
    w.refused = [this](const Documents::Refusal& r) { showRefusal(r); };
    // After reset this is 0, so the sheet sees a document id only while a saved one is on show or
    // being edited.
    w.document = [this] { return m_id; };
    return new ItemSheet(m_profile, m_kind, this, std::move(w));
}

// The chain list collects the boxes in the order the keyboard walks them, and setTabOrder links
// them pair by pair once the list is complete. The order of building matters: buildBillIdentity
// looks through the header boxes, and the panel is placed after the sheet's grid in the chain.
void VariantWindow::buildControls()
{
    m_frame = new DocumentFrame(this);
    m_frame->prefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    m_frame->number->setObjectName(QStringLiteral("txtDocNo"));
    m_date = headerDateBox(QStringLiteral("dtpDate"), this);
    m_partyCode = headerTextBox(QStringLiteral("TxtParty"), 50, this);
    m_partyName = headerListBox(QStringLiteral("CmbParty"), this);

    QGridLayout* header = m_frame->headerGrid(m_date, m_partyCode, m_partyName, 3);
    // The switches at the header's right come before the party in the walk: a payment mode chosen
    // after the party would empty it, and Enter from the party goes on to the boxes below.
    QList<QWidget*> chain{m_frame->prefix, m_frame->number, m_date};
    if (m_profile.stockSwitch == StockSwitch::UnlessTicked) {
        m_noStock = new QCheckBox(QStringLiteral("Don't Update Stoc&k"), this);
        m_noStock->setObjectName(QStringLiteral("ChkUpStk"));
        header->addWidget(m_noStock, 0, 5);
        // A hidden switch still exists: reset clears it and documentOnScreen reads it, but it
        // stays out of the keyboard walk.
        if (m_profile.stockSwitchHidden)
            m_noStock->hide();
        else
            chain << m_noStock;
        // Enter from the date goes on to the cash/credit choice and the party: a switch that
        // stopped the walk would take the keys meant for them. Tab and Alt+K still reach it.
        FormButtons::markSkippedByEnter(m_noStock);
    }
    if (m_profile.debit == DebitAccount::CashOrCredit || m_profile.debit == DebitAccount::CashCardOrCredit) {
        m_cash = new QRadioButton(QStringLiteral("Cash"), this);
        m_cash->setObjectName(QStringLiteral("optCash"));
        m_credit = new QRadioButton(QStringLiteral("Credit"), this);
        m_credit->setObjectName(QStringLiteral("optCredit"));
        header->addWidget(m_cash, 1, 6);
        chain << m_cash;
        if (m_profile.debit == DebitAccount::CashCardOrCredit) {
            m_card = new QRadioButton(QStringLiteral("Card"), this);
            m_card->setObjectName(QStringLiteral("optCard"));
            header->addWidget(m_card, 1, 7);
            chain << m_card;
        }
        // Credit stands last in the row: in column 8 after Card in column 7, or in column 7 itself
        // when there is no Card.
        header->addWidget(m_credit, 1, m_card ? 8 : 7);
        chain << m_credit;
        for (QRadioButton* o : {m_cash, m_card, m_credit}) {
            if (o)
                connect(o, &QRadioButton::toggled, this, [this](bool on) {
                    // Choosing one button makes two toggled signals, one for the button going off
                    // and one for the button coming on. Acting on the second alone runs
                    // paymentChosen once per change.
                    if (on)
                        paymentChosen();
                });
        }
    }
    header->setColumnStretch(9, 1);
    chain << m_partyCode << m_partyName;
    // The party boxes are hidden rather than left out, because other methods read their text and
    // "Tag" without testing for them.
    if (m_profile.noParty) {
        for (QWidget* w : {static_cast<QWidget*>(m_partyCode), static_cast<QWidget*>(m_partyName)}) {
            w->hide();
            chain.removeAll(w);
        }
        for (QLabel* l : findChildren<QLabel*>()) {
            if (l->buddy() == m_partyCode)
                l->hide();
        }
    }
    QLayout* boxes = buildHeaderBoxes(chain);
    if (!m_profile.billBox.isEmpty())
        buildBillIdentity(chain);

    m_sheet = buildSheet();
    chain << m_sheet->focusChain();
    connect(m_sheet->rows(), &Documents::GridRows::rowsInserted, this, &VariantWindow::followChallanLines);
    // Removal is handled in two steps: challanLinesGoing gets the row numbers while the rows can
    // still be read, and challanLinesGone runs when they have left the model.
    connect(m_sheet->rows(), &Documents::GridRows::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { challanLinesGoing(first, last); });
    connect(m_sheet->rows(), &Documents::GridRows::rowsRemoved, this, &VariantWindow::challanLinesGone);
    connect(m_sheet->rows(), &Documents::GridRows::modelReset, this, &VariantWindow::followChallanLines);
    // The profile's own panel stands under the grid and follows it in the tab order.
    if (m_profile.panel) {
        m_panel = m_profile.panel(this, [this] { return takesTyping(m_state); });
        chain.insert(chain.indexOf(m_sheet->grid()) + 1, m_panel->view());
    }

    auto* page = new QVBoxLayout;
    page->addLayout(header);
    page->addLayout(boxes);
    page->addWidget(m_sheet->grid(), 1);
    if (m_panel) {
        auto* caption = new QLabel(m_panel->caption(), this);
        caption->setBuddy(m_panel->view());
        page->addWidget(caption);
        m_panel->view()->setMaximumHeight(120);
        page->addWidget(m_panel->view());
    }
    page->addLayout(m_sheet->footerLayout());
    auto* layout = new QVBoxLayout(this);
    if (m_profile.attached) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName(QStringLiteral("SSTab1"));
        auto* first = new QWidget(m_tabs);
        first->setLayout(page);
        m_tabs->addTab(first, m_profile.tabCaption);
        QList<QWidget*> attachedChain;
        m_tabs->addTab(buildAttachedTab(attachedChain), m_profile.attached->tabCaption);
        // The second tab's boxes are linked among themselves, apart from the chain of the first
        // tab.
        for (int i = 1; i < attachedChain.size(); ++i)
            setTabOrder(attachedChain[i - 1], attachedChain[i]);
        layout->addWidget(m_tabs, 1);
        // Alt and the tabs' letters reach the tabs: the date's label gives up its own (Alt+T).
        for (QLabel* l : findChildren<QLabel*>()) {
            if (l->buddy() == m_date)
                l->setText(QStringLiteral("Date"));
        }
        // The return is the bill's customer's: its tab names the party the bill has.
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
            // The name is copied when the tab is turned to, so a party changed on the bill
            // meanwhile is picked up. It is left alone when m_attachedAccounts is set, and while a
            // saved document is merely viewed.
            if (tab == 1 && takesTyping(m_state) && !m_attachedAccounts.set)
                m_attachedParty->setText(m_partyName->currentText());
        });
        // Ctrl+Tab and Ctrl+Shift+Tab turn the tabs from any box, a date box too (which keeps
        // the keys it is given).
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
            // Shift+Tab may arrive as Backtab or as Tab with Shift, so both sequences are bound.
            // The shortcut's context limits them to focus within the tabs.
            auto* turn = new QShortcut(keys, m_tabs, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
            const int step = keys[0].keyboardModifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
            connect(turn, &QShortcut::activated, this, [this, step] {
                // Adding the count keeps the dividend from going negative. With two tabs, one step
                // back from tab 0 gives (0 - 1 + 2) % 2 = 1, where -1 % 2 would give -1.
                m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
            });
        }
        // The bill's footer takes the return's net, and the tax its own tax reverses, as they move.
        connect(m_attachedSheet, &ItemSheet::footerChanged, this, &VariantWindow::attachedFollowed);
        if (m_taxKind)
            connect(m_taxKind, &QComboBox::currentIndexChanged, this, &VariantWindow::attachedFollowed);
    } else {
        layout->addLayout(page, 1);
    }
    layout->addLayout(m_frame->addButtons());
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_frame->prefix, &QLineEdit::editingFinished, this, &VariantWindow::prefixLeft);
    // textEdited comes from the operator's typing and not from setText, so a prefix or number the
    // window fills in itself leaves m_series and m_numberPutBack as they are.
    connect(m_frame->prefix, &QLineEdit::textEdited, this, [this] { m_series = {}; });
    connect(m_frame->number, &QLineEdit::textEdited, this, [this] { m_numberPutBack = false; });
    connect(m_frame, &DocumentFrame::seriesStep, this, &VariantWindow::stepSeries);
    connect(m_frame->number, &QLineEdit::editingFinished, this, &VariantWindow::numberLeft);
    connect(m_date, &QDateEdit::editingFinished, this, [this] {
        // The date is brought into the year before m_due is told, so that the due date follows the
        // date kept and not the one typed.
        keepInYear(m_date, this);
        m_due->dateMoved();
    });
    connect(m_partyCode, &QLineEdit::editingFinished, this, &VariantWindow::partyCodeLeft);
    connect(m_partyName->lineEdit(), &QLineEdit::editingFinished, this, &VariantWindow::partyNameLeft);
    connect(m_frame->newButton, &QPushButton::clicked, this, [this] {
        if (m_billBox) {
            startNew();
            // startNew need not end in a state that takes typing; the focus moves to the bill box
            // only when it did.
            if (takesTyping(m_state))
                m_billBox->setFocus();
            return;
        }
        // New is the operator's own word for a new document, so no question comes between it and
        // the keys typed after it: they belong in the date. A number typed into the number box
        // that no document has still asks first.
        if (m_state == DocumentState::Opened)
            startNew();
    });
    connect(m_frame->cancel, &QPushButton::clicked, this, [this] {
        reset();
        homeBox()->setFocus();
    });
    connect(m_frame->save, &QPushButton::clicked, this, [this] { save(); });
    // save empties the window but sets m_printId after its reset, so print finds the document just
    // written. After a refused save nothing is printed and the typed document stays.
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] {
        if (!save())
            return;
        print();
        if (m_profile.newAfterPrint)
            startNew();
    });
    // A caption with "(F12)" makes F12 press the button anywhere in the window (the form keys).
    if (!m_profile.savePrintCaption.isEmpty())
        m_frame->savePrint->setText(m_profile.savePrintCaption);
    connect(m_frame->edit, &QPushButton::clicked, this, &VariantWindow::edit);
    connect(m_frame->remove, &QPushButton::clicked, this, &VariantWindow::remove);
    connect(m_frame->search, &QPushButton::clicked, this, &VariantWindow::search);
    connect(m_frame->print, &QPushButton::clicked, this, &VariantWindow::print);
    connect(m_frame->close, &QPushButton::clicked, this, &VariantWindow::closeAsked);
}

// A profile with none of the four close options leaves the question to the frame. Otherwise the
// question is asked here, unless the profile wants none, and the window then closes itself.
void VariantWindow::closeAsked()
{
    if (!m_profile.closeAsksNothing && !m_profile.closeAsksAlways && !m_profile.closeNoIsDefault &&
        m_profile.closeQuestion.isEmpty())
        return m_frame->closeWhenConfirmed();
    if (!m_profile.closeAsksNothing && !closeConfirmed())
        return;
    // Tells closeEvent, which close() calls at once, that the question has been dealt with, so it
    // is not asked twice.
    m_closing = true;
    close();
}

// The profile's title is used only together with its own question; the standard question goes
// under the window's title.
bool VariantWindow::closeConfirmed()
{
    const bool standard = m_profile.closeQuestion.isEmpty();
    return Msg::show(standard ? QStringLiteral("Are you sure to Quit?") : m_profile.closeQuestion,
                     Msg::Icon::Question, standard ? windowTitle() : m_profile.closeTitle,
                     m_profile.closeNoIsDefault ? Msg::Buttons::YesNoDefaultNo : Msg::Buttons::YesNo) ==
           Msg::Answer::Yes;
}

void VariantWindow::closeEvent(QCloseEvent* event)
{
    // A close that did not come through closeAsked, such as the title bar's, is asked about here.
    // The exchange reads the mark and drops it in one step, so if the close is asked for again
    // later the question returns.
    if (m_profile.closeAsksAlways && !std::exchange(m_closing, false) && !closeConfirmed()) {
        event->ignore();
        return;
    }
    m_closing = false;
    QWidget::closeEvent(event);
}

// Makes the supplier's bill the identity the operator sees. The prefix and number boxes are
// hidden, yet still hold the document's own identity, which documentOnScreen reads. Needs m_boxes
// filled and the date already in the chain.
void VariantWindow::buildBillIdentity(QList<QWidget*>& chain)
{
    for (QWidget* box : std::as_const(m_boxes)) {
        if (box->objectName() == m_profile.billBox)
            m_billBox = qobject_cast<QLineEdit*>(box);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_frame->prefix), static_cast<QWidget*>(m_frame->number)}) {
        w->hide();
        chain.removeAll(w);
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->buddy() == m_frame->prefix)
            l->hide();
        else if (l->buddy() == m_date)
            l->setText(QStringLiteral("Bill Da&te"));
    }
    if (m_billBox) {
        // The box is taken out of its old place first, so that the date's index is looked up in
        // the shortened list and the bill box lands just before it.
        chain.removeAll(m_billBox);
        chain.insert(chain.indexOf(m_date), m_billBox);
    }
    // The series buttons take the keyboard too; PgUp and PgDn press them from anywhere while no
    // document is typed (the grid and lists keep the keys while one is).
    for (auto [key, direction] :
         {std::pair{Qt::Key_PageUp, Direction::Next}, std::pair{Qt::Key_PageDown, Direction::Previous}}) {
        // PgUp steps to the next document and PgDn to the previous one. The shortcuts are kept in
        // m_seriesKeys so that setState can switch them off while a document is typed.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, direction] { stepSeries(direction); });
        m_seriesKeys << shortcut;
    }
    for (QPushButton* b : {m_frame->up, m_frame->down})
        b->setFocusPolicy(Qt::StrongFocus);
}

// Where the focus goes after a save, cancel or delete. With a bill box the prefix is hidden and
// cannot take it, so the New button does.
QWidget* VariantWindow::homeBox() const
{
    return m_billBox ? static_cast<QWidget*>(m_frame->newButton) : m_frame->prefix;
}

// Changes m_state and brings the controls into line with it. applyToWindow sets the general
// picture; the lines after it adjust that for this profile and must stay behind it, or the frame
// could undo them.
void VariantWindow::setState(DocumentState state)
{
    m_state = state;
    // The first flag says whether the document can be printed at all: by a print form, by the
    // profile's print or by its printWithAttached.
    const FrameControls c = frameControls(
        state, {!m_profile.printForm.isEmpty() || bool(m_profile.print) || bool(m_profile.printWithAttached),
                true, true});
    m_frame->applyToWindow(c);
    for (QShortcut* key : std::as_const(m_seriesKeys))
        key->setEnabled(!takesTyping(state));
    // A form known by the supplier's bill starts a new document from one shown too.
    if (m_billBox)
        m_frame->newButton->setEnabled(!takesTyping(state));
    m_sheet->grid()->setEnabled(c.grid);
    if (m_panel)
        m_panel->view()->setEnabled(c.grid);
    if (m_profile.closeAsksNothing)
        FormButtons::keepTypingFromEscape(this, takesTyping(state));
    if (m_attachedSheet) {
        m_attachedSheet->grid()->setEnabled(c.grid);
        // The tabs stay reachable in every state.
        m_tabs->setEnabled(true);
        enableAttached();
    }
    if (m_editLocked)
        m_frame->edit->setVisible(false);
    if (m_deleteLocked)
        m_frame->remove->setVisible(false);
}

// Returns the window to its idle state: no document, default party and payment mode, the work date
// and, unless the profile keeps the old one, the latest prefix. It also runs after a failed show,
// so it must cope with half-filled boxes.
void VariantWindow::reset()
{
    // Idle before the boxes are emptied: the payment mode set below clears no party.
    m_state = DocumentState::Opened;
    m_id = 0;
    m_loaded = {};
    m_series = {};
    m_sheet->clear();
    if (m_panel)
        m_panel->clear();
    m_partyCode->clear();
    m_partyCode->setProperty("Tag", QString());
    m_partyKind = 0;
    showMaker();
    m_partyName->setCurrentIndex(-1);
    m_partyName->setEditText(QString());
    // This read and the prefix's below have a try each, so a failure in one is reported without
    // keeping the other, or the rest of the emptying, from running.
    try {
        if (m_profile.defaults.party > 0)
            showParty(m_profile.defaults.party);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Default) "));
    }
    if (m_noStock) {
        m_noStock->setChecked(false);
        m_noStock->setEnabled(true);
    }
    m_unnamedChallans.clear();
    m_challanNumbers.clear();
    m_challanMarks.clear();
    // The cash and credit buttons are created together, so testing one is enough for both.
    if (m_credit)
        (m_profile.defaults.cash ? m_cash : m_credit)->setChecked(true);
    // With no bank remembered, the next card document saved takes the bank in force on its date
    // instead of the one the last shown document debited.
    m_shownCardBank = 0;
    m_frame->number->clear();
    try {
        if (!m_profile.keepPrefix)
            m_frame->prefix->setText(latestPrefix(g().cnYear, m_kind, g().intCompId, g().intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Default) "));
    }
    m_date->setDate(workDate());
    resetHeaderBoxes();
    resetAttached();
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
    setState(DocumentState::Opened);
}

// Takes a snapshot of what is on screen. The id and loaded marks are filled only while editing,
// which is what makes a save rewrite a document instead of adding one. So edit sets the Editing
// state before it takes m_asShown, and removeAttached, which runs while viewing, fills both in
// itself.
ProfileDocument VariantWindow::documentOnScreen() const
{
    ProfileDocument d;
    d.id = m_state == DocumentState::Editing ? m_id : 0;
    d.loaded = m_state == DocumentState::Editing ? m_loaded : StaleEdit::Loaded{};
    d.identity.prefix = m_frame->prefix->text();
    d.identity.docNo = m_frame->number->text().trimmed().toLongLong();
    d.identity.date = m_date->date();
    // Without a due date box the document falls due on its own date.
    d.identity.dueDate = m_dueDate ? m_dueDate->date() : m_date->date();
    if (m_actCode) {
        d.mainAccount = m_actCode->property("Tag").toLongLong();
        d.mainAccountShown = !m_actCode->isHidden();
    }
    if (m_taxKind)
        d.taxKind = m_taxKind->currentData().toInt();
    if (m_profile.documentTaxKind)
        d.lineTaxKind = m_sheet->lastTaxKind().value;
    if (m_dueDays)
        d.dueDays = m_dueDays->text();
    d.dueDateShown = m_dueDate && !m_dueDate->isHidden();
    // boxValues and boxTags run in step with m_boxes and are matched by position. A new kind of
    // box needs its own branch here: it would otherwise add a tag but no value, and shift the
    // values of the boxes after it.
    for (QWidget* box : m_boxes) {
        if (auto* dt = qobject_cast<QDateEdit*>(box))
            d.boxValues << dt->date();
        else if (auto* t = qobject_cast<QLineEdit*>(box))
            d.boxValues << t->text();
        else if (auto* c = qobject_cast<QComboBox*>(box))
            d.boxValues << c->currentData();
        d.boxTags << box->property("Tag").toLongLong();
    }
    d.partyId = m_partyCode->property("Tag").toLongLong();
    if (m_makerCode)
        d.makerId = m_makerCode->property("Tag").toLongLong();
    if (m_salesCode)
        d.salesmanId = m_salesCode->property("Tag").toLongLong();
    d.narration = m_sheet->narration() ? m_sheet->narration()->text() : QString();
    d.lines = m_sheet->lines();
    d.lineKeys = m_sheet->rows()->storedKeys();
    if (m_panel)
        d.panelRows = m_panel->savedRows();
    d.footer = m_sheet->footer();
    d.noStockUpdate = m_noStock && m_noStock->isChecked();
    if (m_challanBox) {
        // The challans are read from the lines now in the grid, so a line deleted since takes its
        // link with it; the id the document names is then worked out from those links and
        // m_unnamedChallans.
        d.lineChallans = lineChallans(m_sheet->rows()->lines(), m_sheet->rows()->columnCount());
        d.challanId = namedChallan(challansOf(d.lineChallans), m_unnamedChallans);
        d.challanNumbers = m_challanNumbers;
        d.challanMarks = m_challanMarks;
    }
    // Credit has no flag of its own: it is the case where cash and card are both false, as they
    // also are when the form has no payment buttons.
    d.cash = m_cash && m_cash->isChecked();
    d.card = m_card && m_card->isChecked();
    return d;
}

void VariantWindow::showRefusal(const Documents::Refusal& r)
{
    RefusalBox::show(r, this);
}

// Prints the document last saved or shown, whose id both save and showDocument leave in m_printId,
// so it works on an emptied window too. The first route the profile offers is taken: with the
// attached document, then its own print, then the print form. Without an id nothing happens.
void VariantWindow::print()
{
    if (m_printId > 0 && m_profile.printWithAttached)
        return m_profile.printWithAttached(this, m_printId, m_printAttachedId);
    if (m_printId > 0 && m_profile.print)
        return m_profile.print(this, m_printId, m_printNet);
    if (m_profile.printForm.isEmpty() || m_printId <= 0)
        return;
    WindowHost::openForm(
        FormRequest{.formName = m_profile.printForm, .docId = m_profile.docId, .showId = m_printId});
}

} // namespace Entry
