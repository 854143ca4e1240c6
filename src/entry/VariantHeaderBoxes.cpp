// The profile window's header boxes: the number and the series it walks, the party by code or name,
// the main account pair, the tax kind, the credit days with the due date and the boxes a form keeps
// as typed; laid out, checked on leaving, reset, shown again from a saved header.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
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
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

const QString& variantHeaderBoxesTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

QLayout* VariantWindow::buildHeaderBoxes(QList<QWidget*>& chain)
{
    auto* grid = new QGridLayout;
    int cell = 0; // label and box pairs, four to a row
    auto add = [&](const QString& labelName, const QString& caption, QWidget* box, int span = 1) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(labelName);
        l->setBuddy(box);
        grid->addWidget(l, cell / 4, 2 * (cell % 4));
        grid->addWidget(box, cell / 4, 2 * (cell % 4) + 1, 1, 2 * span - 1);
        cell += span;
        chain << box;
    };
    if (!m_profile.mainAccountTypes.isEmpty()) {
        m_actCode = headerTextBox(QStringLiteral("txtActCode"), 50, this);
        m_actName = headerListBox(QStringLiteral("cmbActName"), this);
        add(QStringLiteral("LblDocAct"), m_profile.mainAccountCaption, m_actCode);
        grid->addWidget(m_actName, cell / 4, 2 * (cell % 4), 1, 3);
        chain << m_actName;
        cell += 2;
        connect(m_actCode, &QLineEdit::editingFinished, this, &VariantWindow::mainAccountCodeLeft);
        connect(m_actName->lineEdit(), &QLineEdit::editingFinished, this,
                &VariantWindow::mainAccountNameLeft);
    }
    if (m_profile.salesmanGroup > 0) {
        m_salesCode = headerTextBox(QStringLiteral("txtSalCode"), 50, this);
        m_salesName = headerListBox(QStringLiteral("cmbSalMan"), this);
        add(QStringLiteral("LblSalMan"), QStringLiteral("Sales &Man"), m_salesCode);
        grid->addWidget(m_salesName, cell / 4, 2 * (cell % 4), 1, 3);
        chain << m_salesName;
        cell += 2;
        connect(m_salesCode, &QLineEdit::editingFinished, this, &VariantWindow::salesmanCodeLeft);
        connect(m_salesName->lineEdit(), &QLineEdit::editingFinished, this, &VariantWindow::salesmanNameLeft);
    }
    if (!m_profile.taxKinds.isEmpty()) {
        m_taxKind = new QComboBox(this);
        m_taxKind->setObjectName(QStringLiteral("CboTax"));
        for (const ProfileChoice& c : m_profile.taxKinds)
            m_taxKind->addItem(c.text, c.value);
        add(QStringLiteral("LblTax"), QStringLiteral("Ta&x"), m_taxKind);
    }
    if (m_profile.dueDays) {
        m_dueDays = headerTextBox(QStringLiteral("TxtDueDays"), 5, this);
        m_dueDays->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_dueDays));
        m_dueDate = headerDateBox(QStringLiteral("DTPDueDate"), this);
        add(QStringLiteral("LblDueDay"), QStringLiteral("D&ueDays"), m_dueDays);
        add(QStringLiteral("LblDueDt"), QStringLiteral("DueDate"), m_dueDate);
    }
    m_due = new DueDateBoxes(m_date, m_dueDays, m_dueDate, DueOnDateMove::FollowDays, this);
    for (const ProfileHeaderBox& b : m_profile.headerBoxes) {
        QWidget* box = nullptr;
        if (b.date) {
            box = headerDateBox(b.name, this);
        } else if (!b.choices.isEmpty()) {
            auto* list = new QComboBox(this);
            list->setObjectName(b.name);
            for (const ProfileChoice& c : b.choices)
                list->addItem(c.text, c.value);
            box = list;
        } else {
            box = headerTextBox(b.name, b.maxLength, this);
        }
        add(b.label, b.caption, box);
        m_boxes << box;
    }
    grid->setColumnStretch(8, 1);
    return grid;
}

void VariantWindow::mainAccountCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        applyCodeCheck(codeCheck(g().cnMaster, g().intCompId, m_actCode->text(), m_profile.mainAccountTypes),
                       m_actCode, m_actName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Account code) "));
    }
}

void VariantWindow::mainAccountNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        applyNameCheck(mainAccountNameCheck(g().cnMaster, g().intCompId, m_actName->currentText(),
                                            m_profile.mainAccountTypes),
                       m_actCode, m_actName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Select account) "));
    }
}

void VariantWindow::resetHeaderBoxes()
{
    if (m_actCode) {
        const qint64 main = m_profile.defaults.mainAccount;
        FoundAccount a;
        try {
            if (main > 0)
                a = accountById(g().cnMaster, g().intCompId, main, {});
        } catch (const db::DbError& e) {
            FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Default) "));
        }
        m_actCode->setText(a.code);
        // The default account is proposed by its key even where the company's list lacks it.
        m_actCode->setProperty("Tag", main > 0 ? QString::number(main) : QString());
        m_actName->setEditText(a.name);
    }
    if (m_taxKind)
        m_taxKind->setCurrentIndex(0);
    {
        const DueDateBoxes::Quiet quiet(*m_due);
        if (m_dueDate)
            m_dueDate->setDate(m_date->date());
        m_due->takeDays(QString());
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (auto* d = qobject_cast<QDateEdit*>(m_boxes[i]))
            d->setDate(m_date->date());
        else if (auto* t = qobject_cast<QLineEdit*>(m_boxes[i]))
            t->clear();
        else if (auto* l = qobject_cast<QComboBox*>(m_boxes[i]))
            l->setCurrentIndex(qMax(0, l->findData(m_profile.headerBoxes[i].initial)));
    }
    if (m_salesCode) {
        m_salesCode->clear();
        m_salesCode->setProperty("Tag", QString());
        m_salesName->setCurrentIndex(-1);
        m_salesName->setEditText(QString());
    }
}

QWidget* VariantWindow::buildAttachedTab(QList<QWidget*>& chain)
{
    const Profile& attached = *m_profile.attached;
    auto* tab = new QWidget(this);
    auto* header = new QGridLayout;
    auto add = [&](int row, int column, const QString& caption, QWidget* box, int span = 1) {
        auto* l = new QLabel(caption, tab);
        l->setBuddy(box);
        header->addWidget(l, row, column);
        header->addWidget(box, row, column + 1, 1, span);
    };
    m_attachedPrefix = headerTextBox(QStringLiteral("TxtDocPrefR"), 20, tab);
    m_attachedNumber = headerTextBox(QStringLiteral("TxtDocNoR"), 9, tab);
    m_attachedNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_attachedNumber));
    m_attachedDate = headerDateBox(QStringLiteral("DTPDateR"), tab);
    add(0, 0, QStringLiteral("Prefix"), m_attachedPrefix);
    add(0, 2, QStringLiteral("No"), m_attachedNumber);
    add(0, 4, QStringLiteral("Dat&e"), m_attachedDate);
    chain << m_attachedPrefix << m_attachedNumber << m_attachedDate;
    int column = 0;
    for (const ProfileHeaderBox& b : attached.headerBoxes) {
        QWidget* box = b.date ? static_cast<QWidget*>(headerDateBox(b.name, tab))
                              : static_cast<QWidget*>(headerTextBox(b.name, b.maxLength, tab));
        add(1, column, b.caption, box);
        column += 2;
        chain << box;
        m_attachedBoxes << box;
    }
    m_attachedParty = new QLabel(tab);
    m_attachedParty->setObjectName(QStringLiteral("LblParty"));
    header->addWidget(new QLabel(QStringLiteral("Party"), tab), 1, column);
    header->addWidget(m_attachedParty, 1, column + 1, 1, 3);
    header->setColumnStretch(column + 4, 1);
    connect(m_attachedDate, &QDateEdit::editingFinished, this, [this] { keepInYear(m_attachedDate, this); });

    ItemSheet::Window sheetWindow{[this] { return takesTyping(m_state); },
                                  [this] { return m_partyCode->property("Tag").toLongLong(); },
                                  // A returned line is valued as of the bill it was sold on.
                                  [this] {
                                      for (QWidget* box : m_attachedBoxes) {
                                          if (auto* d = qobject_cast<QDateEdit*>(box))
                                              return d->date();
                                      }
                                      return m_attachedDate->date();
                                  },
                                  [this] { return m_attachedDate->date(); }};
    m_attachedSheet = new ItemSheet(attached, m_attachedKind, tab, sheetWindow, QStringLiteral("R"));
    chain << m_attachedSheet->focusChain();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(header);
    layout->addWidget(m_attachedSheet->grid(), 1);
    layout->addLayout(m_attachedSheet->footerLayout());
    return tab;
}

void VariantWindow::resetAttached()
{
    if (!m_attachedSheet)
        return;
    m_attachedId = 0;
    m_attachedLoaded = {};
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
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Default) "));
    }
}

void VariantWindow::paymentChosen()
{
    // A saved document on show keeps its party: only a document being typed changes its mode.
    if (!m_profile.modeClearsParty || !takesTyping(m_state))
        return;
    m_partyCode->clear();
    m_partyCode->setProperty("Tag", QString());
    m_partyName->setCurrentIndex(-1);
    m_partyName->setEditText(QString());
    try {
        fillAccounts(m_partyName, g().cnMaster, g().intCompId, partyTypes(m_profile, m_cash->isChecked()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Populating combo) "));
    }
}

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
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Salesman) "));
    }
}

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
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Salesman) "));
    }
}

void VariantWindow::showHeaderBoxes(qint64 id)
{
    QStringList columns{QStringLiteral("Act2Id"), QStringLiteral("STaxType"), QStringLiteral("DueDays")};
    for (const ProfileHeaderBox& b : m_profile.headerBoxes)
        columns << b.stored;
    columns << QStringLiteral("SManId");
    // The columns are the profile's own names, never typed text; the key is bound.
    QSqlQuery q =
        db::exec(g().cnYear,
                 QStringLiteral("select %1 from %2 where %3 = ?")
                     .arg(columns.join(QStringLiteral(", ")), m_kind.store.header, m_kind.store.headerKey),
                 {id});
    if (!q.next())
        return;
    if (m_actCode) {
        const qint64 stored = q.value(0).toLongLong();
        const FoundAccount a = accountById(g().cnMaster, g().intCompId, stored, {});
        m_actCode->setText(a.code);
        // The account saved stays the document's, whether or not the company's list names it.
        m_actCode->setProperty("Tag", stored > 0 ? QString::number(stored) : QString());
        m_actName->setEditText(a.name);
    }
    if (m_taxKind)
        m_taxKind->setCurrentIndex(qMax(0, m_taxKind->findData(q.value(1).toInt())));
    {
        const DueDateBoxes::Quiet quiet(*m_due);
        m_due->takeDays(q.value(2).isNull() ? QString() : QString::number(q.value(2).toLongLong()));
    }
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QVariant v = q.value(3 + i);
        if (auto* d = qobject_cast<QDateEdit*>(m_boxes[i]))
            d->setDate(v.toDate().isValid() ? v.toDate() : m_date->date());
        else if (auto* t = qobject_cast<QLineEdit*>(m_boxes[i]))
            t->setText(v.toString());
        else if (auto* l = qobject_cast<QComboBox*>(m_boxes[i]))
            l->setCurrentIndex(qMax(0, l->findData(v.toInt())));
    }
    if (m_salesCode) {
        const qint64 salesman = q.value(3 + int(m_boxes.size())).toLongLong();
        const FoundAccount a =
            salesman > 0 ? accountById(g().cnMaster, g().intCompId, salesman, {}) : FoundAccount{};
        m_salesCode->setText(a.code);
        m_salesCode->setProperty("Tag", a.actId > 0 ? QString::number(a.actId) : QString());
        m_salesName->setEditText(a.name);
    }
}

void VariantWindow::prefixLeft()
{
    if (m_state != DocumentState::Opened || focusLeft(this))
        return;
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        variantHeaderBoxesTitle());
}

void VariantWindow::numberLeft()
{
    if (m_state != DocumentState::Opened || focusLeft(this) || m_frame->number->text().trimmed().isEmpty())
        return;
    try {
        qint64 id = 0;
        const NumberState state =
            numberState(g().cnYear, m_kind, g().intCompId, g().intYearId, m_frame->prefix->text(),
                        m_frame->number->text().toLongLong(), &id);
        if (state == NumberState::Used && id > 0 && showDocument(id))
            return;
        if (state != NumberState::Free) {
            m_frame->refuseUsedNumber(variantHeaderBoxesTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle());
        return;
    }
    const QString& ask = m_profile.numbering.askNew;
    if (!ask.isEmpty() && Msg::show(ask, Msg::Icon::Question, QStringLiteral("Question"),
                                    Msg::Buttons::YesNo) != Msg::Answer::Yes) {
        stayIn(m_frame->number);
        return;
    }
    m_series = {};
    m_sheet->clear();
    resetAttached();
    setState(DocumentState::Entering);
    m_sheet->toFirstLine();
    if (m_attachedSheet)
        m_attachedSheet->toFirstLine();
    m_date->setFocus();
}

void VariantWindow::stepSeries(Direction direction)
{
    if (takesTyping(m_state))
        return;
    const qint64 shown = m_id > 0 ? m_frame->number->text().toLongLong() : 0;
    const std::optional<Step> step =
        stepAt(m_series, g().cnYear, m_kind, g().intCompId, g().intYearId, m_frame->prefix->text(), direction,
               shown, variantHeaderBoxesTitle(), QStringLiteral("(Series) "));
    if (!step)
        return;
    if (step->key > 0)
        showDocument(step->key);
    if (!step->message.isEmpty())
        Msg::info(step->message);
}

void VariantWindow::partyCodeLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        const QStringList types = partyTypes(m_profile, m_cash && m_cash->isChecked());
        applyCodeCheck(codeCheck(g().cnMaster, g().intCompId, m_partyCode->text(), types), m_partyCode,
                       m_partyName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Party code) "));
    }
}

void VariantWindow::partyNameLeft()
{
    if (headerCheckSkipped(m_state, this))
        return;
    try {
        const HeaderCheck c = partyNameCheck(g().cnMaster, g().intCompId, m_partyName->currentText(),
                                             partyTypes(m_profile, m_cash && m_cash->isChecked()));
        if (c.next == HeaderCheck::Next::Accept) {
            takeNamedAccount(c, m_partyCode);
        } else if (m_profile.offerNewParty) {
            offerToAddParty(c, m_partyCode, m_partyName, m_profile.addPartyGroup);
        } else {
            // No offer: a name of no account, or of an account that is no party, is refused.
            HeaderCheck refused = c;
            refused.next = HeaderCheck::Next::Refuse;
            refused.message = c.account.actId == 0 ? m_profile.messages.unknownParty : QString(kNoPartyName);
            refused.title = c.account.actId == 0 ? QString(kSearchTitle) : QString();
            applyNameCheck(refused, m_partyCode, m_partyName);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantHeaderBoxesTitle(), QStringLiteral("(Select party) "));
    }
}

} // namespace Entry
