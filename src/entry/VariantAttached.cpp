// The profile window's second tab, where a profile carries a second document (a bill's return):
// its number, date and own boxes, the party it shares with the first, its sheet, reset and read for
// the save; and the header's payment mode and salesman boxes.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "DocumentNumbers.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemSheet.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

const QString& variantAttachedTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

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
        m_attachedBoxes << box;
    }
    m_attachedParty = new QLabel(tab);
    m_attachedParty->setObjectName(QStringLiteral("LblParty"));
    header->addWidget(new QLabel(QStringLiteral("Party"), tab), 1, column);
    header->addWidget(m_attachedParty, 1, column + 1, 1, 3);
    header->setColumnStretch(column + 4, 1);
    connect(m_attachedDate, &QDateEdit::editingFinished, this, [this] { keepInYear(m_attachedDate, this); });

    ItemSheet::Window w;
    w.typing = [this] { return takesTyping(m_state); };
    w.party = [this] { return m_partyCode->property("Tag").toLongLong(); };
    w.partyKind = [this] { return m_partyKind; };
    w.date = [this] { return m_attachedDate->date(); };
    // A returned line is valued as of the bill it was sold on (the tab's rate date box).
    w.rateDate = [this] {
        for (QWidget* box : m_attachedBoxes) {
            auto* d = qobject_cast<QDateEdit*>(box);
            if (d && d->objectName() == m_profile.attached->fillRateDateBox)
                return d->date();
        }
        return m_attachedDate->date();
    };
    w.identity = [this] {
        Identity i;
        i.prefix = m_attachedPrefix->text().trimmed();
        i.docNo = m_attachedNumber->text().trimmed().toLongLong();
        i.date = m_attachedDate->date();
        return i;
    };
    w.refused = [this](const Documents::Refusal& r) { showRefusal(r); };
    m_attachedSheet = new ItemSheet(attached, m_attachedKind, tab, std::move(w), QStringLiteral("R"));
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
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Default) "));
    }
}

void VariantWindow::paymentChosen()
{
    if (!m_profile.modeClearsParty)
        return;
    // A saved document on show keeps its party: only a document being typed loses it. The list
    // follows the mode either way, so that the next document starts with the mode's parties.
    if (takesTyping(m_state)) {
        m_partyCode->clear();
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
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Salesman) "));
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
        FormErrors::report(e, variantAttachedTitle(), QStringLiteral("(Salesman) "));
    }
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

} // namespace Entry
