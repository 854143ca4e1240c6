// The voucher window's header: the date kept in the year, the journal's side, the cash or bank
// account by code or name with its balance, and the cheque with its drawn-on bank.
#include "VoucherFrame.h"

#include "AccountBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "VoucherBoxes.h"
#include "VoucherLines.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void VoucherFrame::dateLeft()
{
    if (!m_restoring)
        Entry::keepInYear(dtpDate, this);
}

// ---- Header account, cheque and bank ----

void VoucherFrame::chequeFieldsFor(const QString& groupType)
{
    if (!m_kind.cheques)
        return;
    const bool bank = groupType == QLatin1String("BANK") &&
                      (m_state == State::Entering || m_state == State::Editing) && !m_amountsOnly;
    txtChqNo->setEnabled(bank);
    dtpCheque->setEnabled(bank);
    if (txtBnkCode) {
        txtBnkCode->setEnabled(bank);
        cmbBnkName->setEnabled(bank);
    }
    if (groupType == QLatin1String("BANK"))
        return;
    txtChqNo->clear();
    dtpCheque->setDate(QDate::currentDate());
    if (txtBnkCode) {
        txtBnkCode->clear();
        txtBnkCode->setProperty("Tag", QVariant());
        cmbBnkName->setEditText(QString());
        cmbBnkName->setProperty("Tag", QVariant());
    }
}

void VoucherFrame::setHeaderAccount(const Vouchers::AccountInfo& a)
{
    m_restoring = true;
    Entry::showAccount({.actId = a.actId, .name = a.name, .code = a.code}, txtActCode, cmbActName);
    cmbActName->setProperty("Tag", a.grpId);
    lblBalance->setText(balanceOf(a.actId));
    m_restoring = false;
    chequeFieldsFor(a.groupType);
    if (m_kind.lineSides) {
        m_headerGroupType = a.groupType;
        showChequeColumns(a.groupType == QLatin1String("BANK"));
    }
}

void VoucherFrame::headerCodeLeft()
{
    if (m_restoring || Entry::headerCheckSkipped(m_state, this) || txtActCode->text().trimmed().isEmpty())
        return;
    takeHeaderAccount(txtActCode->text(), true, txtActCode);
}

void VoucherFrame::headerNameLeft()
{
    if (m_restoring || Entry::headerCheckSkipped(m_state, this))
        return;
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        setHeaderAccount({});
        return;
    }
    takeHeaderAccount(name, false, cmbActName);
}

// The header's account typed in its code box (byCode) or name box: taken, or refused with the
// keyboard kept in the box (an unknown account, or one a line already holds).
void VoucherFrame::takeHeaderAccount(const QString& typed, bool byCode, QWidget* box)
{
    try {
        const Globals& s = g();
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, typed, byCode, m_kind.headerAccounts);
        if (!a.found()) {
            refuseUnknownAccount(byCode, box);
            return;
        }
        if (Vouchers::Lines::holdsAccount(*m_rows, m_kind, a.actId)) {
            Msg::show(QStringLiteral("Account Name already selected."), Msg::Icon::Warning,
                      QStringLiteral("Validation Message"));
            Entry::stayIn(box);
            return;
        }
        setHeaderAccount(a);
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
}

// No account has the code or name typed in the box: said, and the keyboard stays there (a code
// box with its text selected, to be typed over).
void VoucherFrame::refuseUnknownAccount(bool byCode, QWidget* box)
{
    RefusalBox::show(Vouchers::Lines::unknownAccount(byCode));
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    Entry::stayIn(box);
}

void VoucherFrame::bankCodeLeft()
{
    if (m_restoring || !txtBnkCode->isEnabled() || FormButtons::focusGoesToLeaving() ||
        Entry::focusLeft(this) || txtBnkCode->text().trimmed().isEmpty())
        return;
    try {
        const Globals& s = g();
        // The code takes a cash or bank account; the name a bank account only.
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, txtBnkCode->text(), true, m_kind.headerAccounts);
        if (!a.found()) {
            refuseUnknownAccount(true, txtBnkCode);
            return;
        }
        m_restoring = true;
        txtBnkCode->setProperty("Tag", QString::number(a.actId));
        cmbBnkName->setEditText(a.name);
        cmbBnkName->setProperty("Tag", a.grpId);
        m_restoring = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
}

void VoucherFrame::bankNameLeft()
{
    if (m_restoring || !cmbBnkName->isEnabled() || FormButtons::focusGoesToLeaving() ||
        Entry::focusLeft(this))
        return;
    const QString name = cmbBnkName->currentText().trimmed();
    m_restoring = true;
    if (name.isEmpty()) {
        txtBnkCode->clear();
        txtBnkCode->setProperty("Tag", QVariant());
        cmbBnkName->setProperty("Tag", QVariant());
        m_restoring = false;
        return;
    }
    m_restoring = false;
    try {
        const Globals& s = g();
        const Vouchers::AccountInfo a =
            Vouchers::findAccount(s.cnMaster, s.intCompId, name, false, {{QStringLiteral("BANK")}});
        if (!a.found()) {
            refuseUnknownAccount(false, cmbBnkName);
            return;
        }
        m_restoring = true;
        txtBnkCode->setProperty("Tag", a.actId);
        txtBnkCode->setText(a.code);
        cmbBnkName->setProperty("Tag", a.grpId);
        m_restoring = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, VoucherBoxes::errorTitle());
    }
}
