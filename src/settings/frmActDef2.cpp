#include "frmActDef2.h"

#include "AccountDefinitions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"
#include "TypeAhead.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kBank = QStringLiteral("BANK");

// Leaving a box runs its check; a failed check takes the focus back.
class LeaveCheck : public QObject
{
public:
    LeaveCheck(QWidget* box, std::function<bool()> check)
        : QObject(box), m_box(box), m_check(std::move(check))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusOut && !m_busy && m_box->isVisible()) {
            m_busy = true;
            const bool ok = m_check();
            m_busy = false;
            if (!ok)
                TypeAhead::focusLater(m_box);
        }
        return false;
    }

private:
    QWidget* m_box;
    std::function<bool()> m_check;
    bool m_busy = false;
};

} // namespace

frmActDef2::frmActDef2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActDef2"));
    setWindowTitle(QStringLiteral("Bank Account for Credit Card Transaction"));
    setModal(false);
    build();
    DTPDate->setDate(QDate::currentDate());
    fillBankAccounts();
    try {
        const std::optional<CardBank::Row> row = CardBank::latest(g().cnMaster, g().intCompId);
        if (row) {
            const QSignalBlocker block(DTPDate);
            DTPDate->setDate(row->date);
        }
        showRow(row ? row->bankAccount : 0);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    connect(DTPDate, &QDateEdit::dateChanged, this, &frmActDef2::dateChanged);
    LibFun01::InstallFormKeys(this);
}

void frmActDef2::build()
{
    DTPDate = new QDateEdit;
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    const auto* noQuote = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), this);
    txtBnkCode = new QLineEdit;
    txtBnkCode->setObjectName(QStringLiteral("txtBnkCode"));
    txtBnkCode->setValidator(noQuote);
    txtBnkCode->setProperty("Tag", QStringLiteral("0"));
    cmbBnkName = new QComboBox;
    cmbBnkName->setObjectName(QStringLiteral("cmbBnkName"));
    cmbBnkName->setEditable(true);
    cmbBnkName->lineEdit()->setValidator(noQuote);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"));
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date :"), DTPDate);
    auto* account = new QHBoxLayout;
    account->addWidget(txtBnkCode, 1);
    account->addWidget(cmbBnkName, 3);
    form->addRow(QStringLiteral("Bank Account :"), account);
    auto* buttons = FormButtons::row({cmdOk, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);

    new LeaveCheck(txtBnkCode, [this] { return codeLeft(); });
    new LeaveCheck(cmbBnkName, [this] { return nameLeft(); });
    connect(cmdOk, &QPushButton::clicked, this, &frmActDef2::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmActDef2::fillBankAccounts()
{
    try {
        SettingsCommon::fillAccountCombo(cmbBnkName, SettingsCommon::accounts(g().cnMaster, {kBank}), false);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

qint64 frmActDef2::chosenAccount() const
{
    return txtBnkCode->property("Tag").toString().toLongLong();
}

void frmActDef2::showRow(qint64 actId)
{
    std::optional<SettingsCommon::Account> a;
    if (actId > 0)
        a = SettingsCommon::accountById(g().cnMaster, actId);
    txtBnkCode->setProperty("Tag", QString::number(a ? a->id : 0));
    txtBnkCode->setText(a ? a->code : QString());
    SettingsCommon::chooseAccount(cmbBnkName, a ? a->id : -1);
    if (a)
        cmbBnkName->setEditText(a->name);
}

void frmActDef2::dateChanged()
{
    try {
        const std::optional<CardBank::Row> row =
            CardBank::onDay(g().cnMaster, g().intCompId, DTPDate->date());
        showRow(row ? row->bankAccount : 0);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

bool frmActDef2::codeLeft()
{
    const QString code = txtBnkCode->text().trimmed();
    if (code.isEmpty())
        return true;
    try {
        const std::optional<SettingsCommon::Account> a = SettingsCommon::accountByCode(g().cnMaster, code);
        if (!a || a->groupType != kBank) {
            if (a) {
                txtBnkCode->setProperty("Tag", QStringLiteral(""));
                cmbBnkName->setCurrentIndex(-1);
                cmbBnkName->setEditText(QString());
            }
            Msg::show(QStringLiteral("There is no party with this code."), Msg::Icon::Information,
                      QStringLiteral("Search message"));
            return false;
        }
        txtBnkCode->setProperty("Tag", QString::number(a->id));
        SettingsCommon::chooseAccount(cmbBnkName, a->id);
        cmbBnkName->setEditText(a->name);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    return true;
}

bool frmActDef2::nameLeft()
{
    const QString name = cmbBnkName->currentText().trimmed();
    if (name.isEmpty()) {
        txtBnkCode->clear();
        txtBnkCode->setProperty("Tag", QStringLiteral(""));
        return true;
    }
    try {
        const std::optional<SettingsCommon::Account> a = SettingsCommon::accountByName(g().cnMaster, name);
        if (!a) {
            Msg::show(QStringLiteral("There is no account with this name!"), Msg::Icon::Warning,
                      QStringLiteral("Search message"));
            return false;
        }
        if (a->groupType != kBank) {
            txtBnkCode->clear();
            txtBnkCode->setProperty("Tag", QStringLiteral(""));
            Msg::show(QStringLiteral("There is no party with this name."), Msg::Icon::Information,
                      QStringLiteral("Search message"));
            return false;
        }
        txtBnkCode->setText(a->code);
        txtBnkCode->setProperty("Tag", QString::number(a->id));
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    return true;
}

void frmActDef2::save()
{
    // A name typed but not yet checked is checked now, so the row gets the account shown.
    if (cmbBnkName->hasFocus() && !nameLeft())
        return;
    if (txtBnkCode->hasFocus() && !codeLeft())
        return;
    try {
        CardBank::save(g().cnMaster, g().intCompId, DTPDate->date(), chosenAccount());
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    close();
}
