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
#include "FormErrors.h"
#include "FormRegistry.h"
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
#include "LibFun01Keys.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

const QString& variantWindowTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

QString variantWindowMoney(double value)
{
    return QString::number(value, 'f', 2);
}

Connections variantWindowFiles()
{
    const Globals& s = g();
    return {s.cnYear, s.cnMaster, s.cnSet};
}

} // namespace

VariantWindow::VariantWindow(Profile profile, qint64 showId, QWidget* parent)
    : QWidget(parent), m_profile(std::move(profile)), m_kind(documentKind(m_profile))
{
    setObjectName(m_profile.formName);
    setWindowTitle(m_profile.caption);
    if (m_profile.attached)
        m_attachedKind = documentKind(*m_profile.attached);
    takeFooterCaptions();
    buildControls();
    // Wide enough to show every column of the grid without scrolling, within the screen.
    int gridWidth = 60;
    for (const ProfileColumn& c : m_profile.columns)
        gridWidth += c.width;
    resize(qBound(800, gridWidth, 1340), m_profile.attached ? 700 : 620);
    try {
        fillAccounts(m_partyName, g().cnMaster, g().intCompId,
                     m_profile.modeClearsParty ? partyTypes(m_profile, m_profile.cashFirst)
                                               : m_profile.partyGroupTypes);
        if (m_actName)
            fillAccounts(m_actName, g().cnMaster, g().intCompId, m_profile.mainAccountTypes);
        if (m_salesName)
            fillList(m_salesName, g().cnMaster,
                     QStringLiteral("select ActId, ActName from ActMst where NewId = ? and ActGrpId = ? "
                                    "order by ActName"),
                     {g().intCompId, m_profile.salesmanGroup});
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Populating combo) "));
    }
    if (m_profile.fieldSettingsKind > 0)
        MdlMisc::ApplyEntryFormDef(this, g().intCompId, m_profile.fieldSettingsKind);
    reset();
    if (showId > 0 && !showDocument(showId))
        reset();
    LibFun01::InstallFormKeys(this);
}

VariantWindow::~VariantWindow()
{
    // The boxes lose the focus while the window goes: no check or calculation runs any more.
    m_sheet->detach();
    if (m_attachedSheet)
        m_attachedSheet->detach();
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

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

const ProfileFooter& VariantWindow::footer() const
{
    return m_sheet->footer();
}

void VariantWindow::buildControls()
{
    m_frame = new DocumentFrame(this);
    m_frame->prefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    m_frame->number->setObjectName(QStringLiteral("txtDocNo"));
    m_date = headerDateBox(QStringLiteral("dtpDate"), this);
    m_partyCode = headerTextBox(QStringLiteral("TxtParty"), 50, this);
    m_partyName = headerListBox(QStringLiteral("CmbParty"), this);

    QGridLayout* header = m_frame->headerGrid(m_date, m_partyCode, m_partyName, 3);
    QList<QWidget*> chain{m_frame->prefix, m_frame->number, m_date, m_partyCode, m_partyName};
    if (m_profile.stockSwitch == StockSwitch::UnlessTicked) {
        m_noStock = new QCheckBox(QStringLiteral("Don't &Update Stock"), this);
        m_noStock->setObjectName(QStringLiteral("ChkUpStk"));
        header->addWidget(m_noStock, 0, 5);
        chain << m_noStock;
    }
    if (m_profile.debit == DebitAccount::CashOrCredit) {
        auto option = [&](const char* caption, const char* name, int column) {
            auto* o = new QRadioButton(QLatin1String(caption), this);
            o->setObjectName(QLatin1String(name));
            header->addWidget(o, 1, column);
            chain << o;
            connect(o, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    paymentChosen();
            });
            return o;
        };
        m_cash = option("Cash", "optCash", 6);
        m_credit = option("Credit", "optCredit", 7);
        if (m_profile.cardMode)
            m_card = option("Card", "OptCard", 8);
    }
    header->setColumnStretch(9, 1);
    QLayout* boxes = buildHeaderBoxes(chain);

    ItemSheet::Window sheetWindow{[this] { return takesTyping(m_state); },
                                  [this] { return m_partyCode->property("Tag").toLongLong(); },
                                  [this] { return m_date->date(); }, [this] { return m_date->date(); }};
    m_sheet = new ItemSheet(m_profile, m_kind, this, sheetWindow);
    chain << m_sheet->focusChain();

    auto* page = new QVBoxLayout;
    page->addLayout(header);
    page->addLayout(boxes);
    page->addWidget(m_sheet->grid(), 1);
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
        for (int i = 1; i < attachedChain.size(); ++i)
            setTabOrder(attachedChain[i - 1], attachedChain[i]);
        layout->addWidget(m_tabs, 1);
        // The return is the bill's customer's: its tab names the party the bill has.
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
            if (tab == 1 && takesTyping(m_state))
                m_attachedParty->setText(m_partyName->currentText());
        });
        // The bill's footer takes the return's net as it moves.
        connect(m_attachedSheet, &ItemSheet::footerChanged, this,
                [this] { m_sheet->setAttachedNet(m_attachedSheet->footer().net); });
    } else {
        layout->addLayout(page, 1);
    }
    layout->addLayout(m_frame->addButtons());
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_frame->prefix, &QLineEdit::editingFinished, this, &VariantWindow::prefixLeft);
    connect(m_frame->prefix, &QLineEdit::textEdited, this, [this] { m_series = {}; });
    connect(m_frame, &DocumentFrame::seriesStep, this, &VariantWindow::stepSeries);
    connect(m_frame->number, &QLineEdit::editingFinished, this, &VariantWindow::numberLeft);
    connect(m_date, &QDateEdit::editingFinished, this, [this] {
        keepInYear(m_date, this);
        m_due->dateMoved();
    });
    connect(m_partyCode, &QLineEdit::editingFinished, this, &VariantWindow::partyCodeLeft);
    connect(m_partyName->lineEdit(), &QLineEdit::editingFinished, this, &VariantWindow::partyNameLeft);
    connect(m_frame->newButton, &QPushButton::clicked, this, [this] {
        prefixLeft();
        numberLeft();
    });
    connect(m_frame->cancel, &QPushButton::clicked, this, [this] {
        reset();
        m_frame->prefix->setFocus();
    });
    connect(m_frame->save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_frame->savePrint, &QPushButton::clicked, this, [this] {
        if (save())
            print();
    });
    connect(m_frame->edit, &QPushButton::clicked, this, &VariantWindow::edit);
    connect(m_frame->remove, &QPushButton::clicked, this, &VariantWindow::remove);
    connect(m_frame->search, &QPushButton::clicked, this, &VariantWindow::search);
    connect(m_frame->print, &QPushButton::clicked, this, &VariantWindow::print);
    connect(m_frame->close, &QPushButton::clicked, m_frame, &DocumentFrame::closeWhenConfirmed);
}

void VariantWindow::setState(DocumentState state)
{
    m_state = state;
    const FrameControls c =
        frameControls(state, {!m_profile.printForm.isEmpty() || bool(m_profile.print), true, true});
    m_frame->applyToWindow(c);
    m_sheet->grid()->setEnabled(c.grid);
    if (m_attachedSheet) {
        m_attachedSheet->grid()->setEnabled(c.grid);
        // The tabs stay reachable in every state; the carried document's number is the window's.
        m_tabs->setEnabled(true);
        m_attachedPrefix->setEnabled(false);
        m_attachedNumber->setEnabled(false);
    }
}

void VariantWindow::reset()
{
    m_id = 0;
    m_loaded = {};
    m_series = {};
    m_sheet->clear();
    m_partyCode->clear();
    m_partyCode->setProperty("Tag", QString());
    m_partyName->setCurrentIndex(-1);
    m_partyName->setEditText(QString());
    if (m_noStock)
        m_noStock->setChecked(false);
    m_state = DocumentState::Opened;
    if (m_credit)
        (m_profile.cashFirst ? m_cash : m_credit)->setChecked(true);
    m_frame->number->clear();
    try {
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

ProfileDocument VariantWindow::documentOnScreen() const
{
    ProfileDocument d;
    d.id = m_state == DocumentState::Editing ? m_id : 0;
    d.loaded = m_state == DocumentState::Editing ? m_loaded : StaleEdit::Loaded{};
    d.identity.prefix = m_frame->prefix->text();
    d.identity.docNo = m_frame->number->text().trimmed().toLongLong();
    d.identity.date = m_date->date();
    d.identity.dueDate = m_dueDate ? m_dueDate->date() : m_date->date();
    if (m_actCode)
        d.mainAccount = m_actCode->property("Tag").toLongLong();
    if (m_taxKind)
        d.taxKind = m_taxKind->currentData().toInt();
    if (m_dueDays)
        d.dueDays = m_dueDays->text();
    for (QWidget* box : m_boxes) {
        if (auto* dt = qobject_cast<QDateEdit*>(box))
            d.boxValues << dt->date();
        else if (auto* t = qobject_cast<QLineEdit*>(box))
            d.boxValues << t->text();
        else if (auto* l = qobject_cast<QComboBox*>(box))
            d.boxValues << l->currentData();
    }
    if (m_salesCode)
        d.salesmanId = m_salesCode->property("Tag").toLongLong();
    d.partyId = m_partyCode->property("Tag").toLongLong();
    d.narration = m_sheet->narration() ? m_sheet->narration()->text() : QString();
    d.lines = m_sheet->lines();
    d.footer = m_sheet->footer();
    d.noStockUpdate = m_noStock && m_noStock->isChecked();
    d.cash = m_cash && m_cash->isChecked();
    d.card = m_card && m_card->isChecked();
    if (d.card) {
        try {
            d.cardBank = CardBank::BankAccountOn(g().cnMaster, d.identity.date);
        } catch (const db::DbError& e) {
            FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Card bank) "));
        }
    }
    return d;
}

ProfileDocument VariantWindow::attachedOnScreen(const ProfileDocument& bill) const
{
    ProfileDocument d;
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
    for (QWidget* box : m_attachedBoxes) {
        if (auto* dt = qobject_cast<QDateEdit*>(box))
            d.boxValues << dt->date();
        else if (auto* t = qobject_cast<QLineEdit*>(box))
            d.boxValues << t->text();
    }
    d.narration = m_attachedSheet->narration() ? m_attachedSheet->narration()->text() : QString();
    d.lines = m_attachedSheet->lines();
    d.footer = m_attachedSheet->footer();
    return d;
}

void VariantWindow::showRefusal(const Documents::Refusal& r)
{
    RefusalBox::show(r, this);
}

bool VariantWindow::save()
{
    if (!takesTyping(m_state))
        return false;
    const ProfileDocument doc = documentOnScreen();
    if (const Documents::Refusal r = check(m_profile, doc, m_sheet->grid()->objectName())) {
        showRefusal(r);
        return false;
    }
    const Connections cn = variantWindowFiles();
    const Context ctx = sessionContext();
    Settle settle;
    if (m_profile.posting.billWise)
        settle = [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); };
    // A return on the second tab is checked after the bill and written with it in one transaction.
    std::optional<ProfileDocument> carried;
    if (m_attachedSheet) {
        if (m_attachedNumber->text().trimmed().toLongLong() <= 0) {
            showRefusal(Documents::Refusal::info(m_profile.attached->messages.noNumber,
                                                 m_profile.attached->messages.title,
                                                 m_attachedNumber->objectName()));
            return false;
        }
        // A saved return emptied of its lines is deleted with the bill's save.
        if (m_attachedSheet->rows()->lineCount() > 0 ||
            (m_state == DocumentState::Editing && m_attachedId > 0))
            carried = attachedOnScreen(doc);
        if (m_attachedSheet->rows()->lineCount() > 0) {
            if (const Documents::Refusal r =
                    check(*m_profile.attached, *carried, m_attachedSheet->grid()->objectName())) {
                m_tabs->setCurrentIndex(1);
                showRefusal(r);
                return false;
            }
        }
    }
    SaveResult saved;
    if (carried) {
        const PairResult pair =
            savePair(cn, ctx, m_kind, saveRequest(m_profile, m_kind, ctx, cn, doc), m_attachedKind,
                     saveRequest(*m_profile.attached, m_attachedKind, ctx, cn, *carried), settle);
        saved = pair.first;
        saved.outcome = pair.outcome;
        saved.refusal = pair.refusal;
    } else {
        saved = Entry::save(cn, ctx, m_kind, saveRequest(m_profile, m_kind, ctx, cn, doc), settle);
    }
    if (saved.outcome != Outcome::Saved) {
        if (saved.outcome == Outcome::Refused)
            showRefusal(saved.refusal);
        return false;
    }
    m_printNet = doc.footer.net;
    reset();
    m_printId = saved.written.id;
    m_frame->prefix->setFocus();
    return true;
}

bool VariantWindow::showDocument(qint64 id)
{
    const Globals& s = g();
    Loaded loaded;
    ShownParty shown;
    ProfileFooter footer;
    Loaded attached;
    ProfileFooter attachedFooter;
    StaleEdit::Loaded attachedLoaded;
    qint64 attachedId = 0;
    try {
        const Stored stored = readStored(s.cnYear, m_kind.store, id);
        if (!stored.found || stored.docId != m_profile.docId)
            return false;
        loaded = load(s.cnYear, m_kind, id,
                      {s.cnYear, s.cnMaster, stored.identity.date, s.intCompId, s.intYearId, id});
        if (!loaded.header.found)
            return false;
        readFooter(s.cnYear, m_profile, id, footer);
        // The return the bill carries (its LinkId), when it is still one.
        const Stored carried = m_attachedSheet && stored.linkId > 0
                                   ? readStored(s.cnYear, m_attachedKind.store, stored.linkId)
                                   : Stored{};
        if (carried.found && carried.docId == m_profile.attached->docId) {
            attached =
                load(s.cnYear, m_attachedKind, stored.linkId,
                     {s.cnYear, s.cnMaster, carried.identity.date, s.intCompId, s.intYearId, stored.linkId});
            readFooter(s.cnYear, *m_profile.attached, stored.linkId, attachedFooter);
            attachedLoaded = StaleEdit::read(s.cnYear, m_attachedKind.store.staleTables(), stored.linkId);
            attachedId = stored.linkId;
        }
        m_loaded = StaleEdit::read(s.cnYear, m_kind.store.staleTables(), id);
        shown = shownParty(s.cnYear, m_profile, id, loaded.header.party);
        const FoundAccount party = accountById(s.cnMaster, s.intCompId, shown.partyId, {});
        m_partyCode->setText(party.code);
        m_partyName->setEditText(party.name);
        m_date->setDate(loaded.header.identity.date);
        showHeaderBoxes(id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Display) "));
        return false;
    }
    m_id = id;
    m_printId = id;
    m_frame->prefix->setText(loaded.header.identity.prefix);
    m_frame->number->setText(QString::number(loaded.header.identity.docNo));
    m_date->setDate(loaded.header.identity.date);
    m_partyCode->setProperty("Tag", QString::number(shown.partyId));
    // The document is on show before its mode is set: the mode keeps the party shown.
    setState(DocumentState::Viewing);
    if (m_cash)
        (shown.cash ? m_cash : shown.card && m_card ? m_card : m_credit)->setChecked(true);
    if (m_attachedSheet) {
        resetAttached();
        if (attached.header.found) {
            m_attachedId = attachedId;
            m_attachedLoaded = attachedLoaded;
            m_attachedPrefix->setText(attached.header.identity.prefix);
            m_attachedNumber->setText(QString::number(attached.header.identity.docNo));
            m_attachedDate->setDate(attached.header.identity.date);
            m_attachedParty->setText(m_partyName->currentText());
            m_attachedSheet->show(attached.lines, attachedFooter, attached.narration);
        }
    }
    m_sheet->show(loaded.lines, footer, loaded.narration);
    m_printNet = m_sheet->footer().net;
    return true;
}

bool VariantWindow::changeAllowed(bool deleting)
{
    try {
        const QString why = lockedChange(m_profile, deleting, g().cnSys, g().intCompId);
        if (why.isEmpty())
            return true;
        Msg::info(why);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle());
    }
    return false;
}

void VariantWindow::edit()
{
    if (m_state != DocumentState::Viewing || !changeAllowed(false) ||
        !confirmChange(Change::Edit, {}, windowTitle(), m_date->date()))
        return;
    setState(DocumentState::Editing);
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
    m_date->setFocus();
}

void VariantWindow::remove()
{
    if (m_state != DocumentState::Viewing || !changeAllowed(true) ||
        !confirmChange(Change::Delete, m_profile.messages.deleteQuestion, windowTitle(), m_date->date(),
                       true))
        return;
    const Connections cn = variantWindowFiles();
    const Context ctx = sessionContext();
    // The return the bill carries goes with it, in the same transaction.
    std::function<void(const Stored&)> withAttached;
    if (m_attachedSheet && m_attachedId > 0) {
        withAttached = [this, cn, ctx](const Stored&) {
            const Stored carried = readStored(cn.cnYear, m_attachedKind.store, m_attachedId);
            if (carried.found)
                removeDocument(cn, ctx, m_attachedKind, carried, m_attachedId);
        };
    }
    const DeleteResult gone = Entry::remove(cn, ctx, m_kind, m_id, m_loaded, withAttached);
    if (!gone.deleted) {
        showRefusal(gone.refusal);
        return;
    }
    reset();
    m_frame->prefix->setFocus();
}

void VariantWindow::search()
{
    Search s;
    s.docId = m_profile.docId;
    s.companyId = g().intCompId;
    s.yearId = g().intYearId;
    s.shown = m_id;
    searchFromNumberBox(
        g().cnYear, g().cnMaster, s, [this](qint64 id) { return showDocument(id); }, [this] { reset(); },
        {m_frame->prefix, m_frame->number}, this);
}

void VariantWindow::print()
{
    if (m_printId > 0 && m_profile.print)
        return m_profile.print(this, m_printId, m_printNet);
    if (m_profile.printForm.isEmpty() || m_printId <= 0)
        return;
    WindowHost::openForm(
        FormRequest{.formName = m_profile.printForm, .docId = m_profile.docId, .showId = m_printId});
}

void registerProfile(const Profile& profile)
{
    FormRegistry::add(profile.formName, [profile](const FormRequest& request) -> QWidget* {
        auto* w = new VariantWindow(profile, request.showId);
        if (!request.caption.isEmpty())
            w->setWindowTitle(request.caption);
        return w;
    });
}

} // namespace Entry
