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
#include "FooterCalc.h"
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
#include "RefusalBox.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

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
#include <QStandardItemModel>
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
    buildControls();
    // Wide enough to show every column of the grid without scrolling, within the screen.
    int gridWidth = 60;
    for (const ProfileColumn& c : m_profile.columns)
        gridWidth += c.width;
    resize(qBound(800, gridWidth, 1340), 620);
    try {
        fillAccounts(m_partyName, g().cnMaster, g().intCompId, m_profile.partyGroupTypes);
        if (m_actName)
            fillAccounts(m_actName, g().cnMaster, g().intCompId, m_profile.mainAccountTypes);
        if (m_makerName)
            fillAccounts(m_makerName, g().cnMaster, g().intCompId, m_profile.partyGroupTypes);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Populating combo) "));
    }
    if (m_profile.fieldSettingsKind > 0)
        MdlMisc::ApplyEntryFormDef(this, g().intCompId, m_profile.fieldSettingsKind);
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
    if (showId > 0 && !shown)
        reset();
    if (!shown && m_profile.opensNew)
        startNew();
    LibFun01::InstallFormKeys(this);
}

VariantWindow::~VariantWindow()
{
    // The boxes lose the focus while the window goes: no check or calculation runs any more.
    if (m_charges)
        m_charges->detach();
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void VariantWindow::buildControls()
{
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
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
        header->addWidget(m_credit, 1, m_card ? 8 : 7);
        chain << m_credit;
    }
    header->setColumnStretch(9, 1);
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

    m_grid = Documents::gridView(QStringLiteral("Fg"), this);
    chain << m_grid;
    buildGrid();

    auto* foot = new QGridLayout;
    if (m_profile.headerFields.contains(QLatin1String("txtRmk"))) {
        m_narration = headerTextBox(QStringLiteral("txtRmk"), 200, this);
        m_narration->setMinimumWidth(360);
        foot->addWidget(label(QStringLiteral("Narrat&ion"), m_narration), 0, 0);
        foot->addWidget(m_narration, 0, 1, 1, 2);
        chain << m_narration;
    }
    auto figureLabel = [this, foot](const char* name, const QString& caption, const char* captionName,
                                    int row) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = new QLabel(caption, this);
        c->setObjectName(QLatin1String(captionName));
        foot->addWidget(c, row, 4);
        foot->addWidget(l, row, 5);
        return l;
    };
    int row = 0;
    // The lines' own sums above the gross (a form whose lines carry their discount and tax).
    if (m_profile.lineTotals || m_profile.footerShowsLines) {
        m_lineAmount = figureLabel("lblPrdGrossVal", QStringLiteral("Gross"), "lblPrdGross", row++);
        m_lineDiscount = figureLabel("lblPrdDiscVal", QStringLiteral("Discount"), "lblPrdDisc", row++);
        m_lineTax = figureLabel("lblPrdTaxVal", QStringLiteral("Tax"), "lblPrdTax", row++);
    }
    m_gross = figureLabel("LblGross", m_profile.lineTotals ? QStringLiteral("Total") : m_profile.grossCaption,
                          "LblGr", row++);
    m_charges = new ChargeBoxes(this);
    for (int i = 0; i < m_profile.footer.size(); ++i, ++row) {
        ChargeBoxes::Pair pair;
        pair.caption = m_profile.footer[i].caption;
        pair.rateName = QStringLiteral("TxtRate%1").arg(i + 1);
        pair.valueName = QStringLiteral("TxtVal%1").arg(i + 1);
        pair.rateCode = 2 * i;
        pair.valueCode = 2 * i + 1;
        m_charges->addPair(foot, row, 4, pair);
        for (int code : {pair.rateCode, pair.valueCode})
            m_charges->box(code)->setMaximumWidth(code % 2 == 0 ? 70 : 110);
        const ChargeKind kind = m_profile.footer[i].kind;
        if (m_profile.footerShowsLines && (kind == ChargeKind::Discount || kind == ChargeKind::Tax)) {
            // The lines' totals: shown, never typed.
            for (int code : {pair.rateCode, pair.valueCode}) {
                m_charges->box(code)->setReadOnly(true);
                m_charges->box(code)->setFocusPolicy(Qt::NoFocus);
            }
        }
    }
    m_charges->edited = [this](int code, const QString& text) { chargeTyped(code, text); };
    // A box left shows its figure as the footer keeps it.
    m_charges->left = [this](int code, const QString&) {
        showFooter();
        const int i = code / 2;
        m_charges->write(
            code, variantWindowMoney(code % 2 == 0 ? m_footer.rates.value(i) : m_footer.values.value(i)));
    };
    chain << m_charges->focusChain();
    if (m_profile.roundNet) {
        m_round = new QLabel(this);
        m_round->setObjectName(QStringLiteral("TxtRound"));
        m_round->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        foot->addWidget(new QLabel(QStringLiteral("Rounded To"), this), row, 4);
        foot->addWidget(m_round, row++, 5);
    }
    foot->setColumnStretch(3, 1);
    m_net = new QLabel(this);
    m_net->setObjectName(QStringLiteral("LblNet"));
    m_net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    foot->addWidget(new QLabel(QStringLiteral("Net"), this), row, 4);
    foot->addWidget(m_net, row, 5);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(boxes);
    layout->addWidget(m_grid, 1);
    layout->addLayout(foot);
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
    connect(m_frame->close, &QPushButton::clicked, m_frame, &DocumentFrame::closeWhenConfirmed);
}

void VariantWindow::setState(DocumentState state)
{
    m_state = state;
    const FrameControls c =
        frameControls(state, {!m_profile.printForm.isEmpty() || bool(m_profile.print), true, true});
    m_frame->applyToWindow(c);
    m_grid->setEnabled(c.grid);
    if (m_editLocked)
        m_frame->edit->setVisible(false);
    if (m_deleteLocked)
        m_frame->remove->setVisible(false);
}

void VariantWindow::reset()
{
    m_id = 0;
    m_loaded = {};
    m_series = {};
    m_pick->clear();
    m_lineEntry->forget();
    m_rows->clearLines();
    m_partyCode->clear();
    m_partyCode->setProperty("Tag", QString());
    m_partyKind = 0;
    showMaker();
    m_partyName->setCurrentIndex(-1);
    m_partyName->setEditText(QString());
    try {
        if (m_profile.defaults.party > 0)
            showParty(m_profile.defaults.party);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Default) "));
    }
    if (m_narration)
        m_narration->clear();
    if (m_noStock) {
        m_noStock->setChecked(false);
        m_noStock->setEnabled(true);
    }
    m_challanId = 0;
    if (m_credit)
        (m_profile.defaults.cash ? m_cash : m_credit)->setChecked(true);
    m_shownCardBank = 0;
    m_frame->number->clear();
    try {
        m_frame->prefix->setText(latestPrefix(g().cnYear, m_kind, g().intCompId, g().intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Default) "));
    }
    m_date->setDate(workDate());
    resetHeaderBoxes();
    m_lastTaxKind = m_profile.lineTaxKinds.value(0);
    m_footer = {};
    m_footer.rates.fill(0.0, m_profile.footer.size());
    m_footer.values.fill(0.0, m_profile.footer.size());
    showFooter();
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
    if (m_actCode) {
        d.mainAccount = m_actCode->property("Tag").toLongLong();
        d.mainAccountShown = !m_actCode->isHidden();
    }
    if (m_taxKind)
        d.taxKind = m_taxKind->currentData().toInt();
    if (m_dueDays)
        d.dueDays = m_dueDays->text();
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
    d.narration = m_narration ? m_narration->text() : QString();
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < m_rows->columnCount(); ++col)
            cells << m_rows->text(r, col);
        d.lines << cells;
    }
    d.footer = m_footer;
    d.noStockUpdate = m_noStock && m_noStock->isChecked();
    d.challanId = m_challanBox ? m_challanId : 0;
    d.cash = m_cash && m_cash->isChecked();
    d.card = m_card && m_card->isChecked();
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
    // A date outside the open year is brought to its nearer end, with the message, before the checks.
    const Globals& s = g();
    if (s.dtYearFrom.isValid() && s.dtYearTo.isValid()) {
        const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, m_date->date());
        if (kept != m_date->date()) {
            m_date->setDate(kept);
            m_due->dateMoved();
        }
    }
    ProfileDocument doc = documentOnScreen();
    try {
        doc.challanParty = challanParty(s.cnYear, doc.challanId);
        // A card document shown keeps the bank it debited; a new one takes the bank in force.
        if (doc.card)
            doc.cardBank = doc.id > 0 && m_shownCardBank > 0
                               ? m_shownCardBank
                               : CardBank::BankAccountOn(s.cnMaster, doc.identity.date);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Challan) "));
        return false;
    }
    if (const Documents::Refusal r = check(m_profile, doc, m_grid->objectName())) {
        showRefusal(r);
        return false;
    }
    const Connections cn = variantWindowFiles();
    const Context ctx = sessionContext();
    Settle settle;
    if (m_profile.posting.billWise)
        settle = [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); };
    const SaveResult saved =
        Entry::save(cn, ctx, m_kind, saveRequest(m_profile, m_kind, ctx, cn, doc), settle);
    if (saved.outcome != Outcome::Saved) {
        if (saved.outcome == Outcome::Refused)
            showRefusal(saved.refusal);
        return false;
    }
    m_printNet = doc.footer.net;
    // The next document starts on this one's date.
    g().varLastDocDate = doc.identity.date;
    reset();
    m_printId = saved.written.id;
    // The number the document was saved under (the next free one when another PC took the typed
    // number meanwhile) stays in view, under its prefix.
    m_frame->prefix->setText(saved.written.identity.prefix);
    m_frame->number->setText(QString::number(saved.written.identity.docNo));
    m_frame->prefix->setFocus();
    return true;
}

bool VariantWindow::showDocument(qint64 id)
{
    const Globals& s = g();
    Loaded loaded;
    ShownParty shown;
    try {
        const Stored stored = readStored(s.cnYear, m_kind.store, id);
        if (!stored.found || stored.docId != m_profile.docId)
            return false;
        loaded = load(s.cnYear, m_kind, id,
                      {s.cnYear, s.cnMaster, stored.identity.date, s.intCompId, s.intYearId, id});
        if (!loaded.header.found)
            return false;
        readFooter(s.cnYear, m_profile, id, m_footer);
        m_loaded = StaleEdit::read(s.cnYear, m_kind.store.staleTables(), id);
        shown = shownParty(s.cnYear, m_profile, id, loaded.header.party);
        showParty(shown.partyId);
        m_date->setDate(loaded.header.identity.date);
        showHeaderBoxes(id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantWindowTitle(), QStringLiteral("(Display) "));
        return false;
    }
    m_id = id;
    m_printId = id;
    m_pick->clear();
    m_lineEntry->forget();
    m_frame->prefix->setText(loaded.header.identity.prefix);
    m_frame->number->setText(QString::number(loaded.header.identity.docNo));
    m_date->setDate(loaded.header.identity.date);
    if (m_cash)
        (shown.cash ? m_cash : shown.card && m_card ? m_card : m_credit)->setChecked(true);
    m_shownCardBank = shown.card ? loaded.header.party : 0;
    if (m_narration)
        m_narration->setText(loaded.narration);
    m_rows->clearLines();
    for (const QStringList& line : loaded.lines) {
        m_rows->appendLine(line);
        finishGridLine(m_profile, *m_rows, m_rows->lineCount() - 1);
    }
    showBalances();
    recalcFooter();
    m_printNet = m_footer.net;
    setState(DocumentState::Viewing);
    return true;
}

void VariantWindow::showParty(qint64 actId)
{
    const FoundAccount a = accountByKey(g().cnMaster, g().intCompId, actId);
    m_partyCode->setText(a.code);
    m_partyName->setEditText(a.name);
    m_partyCode->setProperty("Tag", a.actId > 0 ? QString::number(a.actId) : QString());
    readPartyKind();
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
    // A bill made from a challan keeps the challan's switch: the challan moved its stock.
    if (m_noStock)
        m_noStock->setEnabled(m_challanId <= 0);
    m_date->setFocus();
}

void VariantWindow::remove()
{
    if (m_state != DocumentState::Viewing || !changeAllowed(true) ||
        !confirmChange(Change::Delete, m_profile.messages.confirmDelete, windowTitle(), m_date->date(), true))
        return;
    const Connections files = variantWindowFiles();
    std::function<void(const Stored&)> removeInside;
    std::function<Documents::Refusal(const Stored&)> checkInside;
    if (m_profile.removeInside)
        removeInside = [this, files](const Stored&) { m_profile.removeInside(files.cnYear, m_id); };
    if (m_profile.checkDelete)
        checkInside = [this, files](const Stored&) { return m_profile.checkDelete(files.cnYear, m_id); };
    const DeleteResult gone =
        Entry::remove(files, sessionContext(), m_kind, m_id, m_loaded, removeInside, checkInside);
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
