/*
 * Builds the account frame and keeps its code box and name box in step. Leaving one box looks up
 * the account and fills the other; picking from the list sets the code directly from the item's
 * id. The frame either offers "All" and "Selected" or, without the radio buttons, stays on one
 * chosen account. Database errors are reported on the spot and do not leave the frame, and the
 * texts of the two boxes are the only record of the choice.
 */
#include "RegisterAccountBox.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RegisterAccounts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

RegisterAccountBox::RegisterAccountBox(const QString& title, const RegisterAccountBoxNames& names,
                                       QStringList groupTypes, QWidget* parent)
    : QGroupBox(title, parent), m_groupTypes(std::move(groupTypes))
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Without a name for "All" both radio buttons stay null, so code that uses them has to test
    // for that first.
    if (!names.all.isEmpty()) {
        optAll = new QRadioButton(QStringLiteral("All"), this);
        optAll->setObjectName(names.all);
        optSelected = new QRadioButton(QStringLiteral("Selected"), this);
        optSelected->setObjectName(names.selected);
        grid->addWidget(optAll, row, 0);
        grid->addWidget(optSelected, row, 1);
        ++row;
    }
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(names.code);
    // Twelve digits fit into a qint64, so a typed number cannot overflow it.
    txtCode->setMaxLength(12);
    cboName = new QComboBox(this);
    cboName->setObjectName(names.name);
    cboName->setEditable(true);
    // Typed text is not added to the list, which keeps an id behind each item.
    cboName->setInsertPolicy(QComboBox::NoInsert);
    cboName->setMinimumContentsLength(24);
    auto* label = new QLabel(QStringLiteral("Account "), this);
    label->setBuddy(txtCode);
    grid->addWidget(label, row, 0);
    grid->addWidget(txtCode, row, 1);
    grid->addWidget(cboName, row + 1, 0, 1, 2);

    connect(txtCode, &QLineEdit::editingFinished, this, &RegisterAccountBox::codeLeft);
    // activated comes only from the user's choice, not from changes made in code, so filling or
    // clearing the list does not touch the code box.
    connect(cboName, &QComboBox::activated, this,
            [this](int index) { txtCode->setText(QString::number(cboName->itemData(index).toLongLong())); });
    connect(cboName->lineEdit(), &QLineEdit::editingFinished, this, &RegisterAccountBox::nameLeft);
    if (optAll) {
        connect(optAll, &QRadioButton::clicked, this, &RegisterAccountBox::chooseAll);
        connect(optSelected, &QRadioButton::clicked, this, &RegisterAccountBox::chooseSelected);
        // setChecked() does not emit clicked, so chooseAll() has to be called here to bring the
        // boxes into the matching state.
        optAll->setChecked(true);
        chooseAll();
    } else {
        fillList();
        cboName->setEditText(QString());
    }
}

bool RegisterAccountBox::isSelected() const
{
    return !optSelected || optSelected->isChecked();
}

// False under "All", where the code box is empty; ask isSelected() first.
bool RegisterAccountBox::isComplete() const
{
    return !txtCode->text().trimmed().isEmpty() && !cboName->currentText().trimmed().isEmpty();
}

// A text that is not a number gives 0 as well.
qint64 RegisterAccountBox::accountId() const
{
    return txtCode->text().trimmed().toLongLong();
}

QString RegisterAccountBox::accountName() const
{
    return cboName->currentText().trimmed();
}

// Both boxes are disabled, which also makes codeLeft() and nameLeft() return at once, so "All" is
// not looked up as an account name.
void RegisterAccountBox::chooseAll()
{
    txtCode->clear();
    txtCode->setEnabled(false);
    cboName->clear();
    cboName->setEditText(QStringLiteral("All"));
    cboName->setEnabled(false);
}

// The code box is enabled before it gets the focus, since a disabled widget cannot take it.
void RegisterAccountBox::chooseSelected()
{
    txtCode->clear();
    txtCode->setEnabled(true);
    cboName->setEnabled(true);
    // Refilled from empty, so choosing "Selected" again lists each account once.
    fillList();
    cboName->setEditText(QString());
    txtCode->setFocus();
}

// The accounts are read in full before the first item is added, so a database error leaves an
// empty list.
void RegisterAccountBox::fillList()
{
    cboName->clear();
    try {
        for (const auto& [id, name] : RegisterAccounts::accounts(g().cnMaster, g().intCompId, m_groupTypes))
            cboName->addItem(name, id);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information"));
    }
    // A combo box selects the first item added to an empty list; -1 undoes that, so no account is
    // chosen by default.
    cboName->setCurrentIndex(-1);
}

// Finds the name for the typed code among the frame's group types. It does nothing while the box
// is disabled or focusGoesToLeaving() holds, so no message comes up then.
void RegisterAccountBox::codeLeft()
{
    if (!txtCode->isEnabled() || FormButtons::focusGoesToLeaving())
        return;
    const QString code = txtCode->text().trimmed();
    if (code.isEmpty()) {
        cboName->setEditText(QString());
        return;
    }
    bool numeric = false;
    // The whole text must be a number: "12a" is refused, and the name box is emptied so that the
    // choice counts as incomplete.
    const qint64 id = code.toLongLong(&numeric);
    if (!numeric) {
        cboName->setEditText(QString());
        Msg::show(QStringLiteral("Please enter the numeric code."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return;
    }
    QString name;
    try {
        name = RegisterAccounts::nameOfId(g().cnMaster, g().intCompId, id, m_groupTypes);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information"));
        return;
    }
    // Set even when no name was found: the empty text replaces the name of an earlier code. After
    // a database error the old name stays.
    cboName->setEditText(name);
    if (name.isEmpty())
        Msg::show(QStringLiteral("Could not find name corresponding to ") + code, Msg::Icon::Information,
                  QStringLiteral("Information"));
}

// The counterpart of codeLeft(), but the typed name is sought among all the company's accounts,
// not only those of m_groupTypes.
void RegisterAccountBox::nameLeft()
{
    if (!cboName->isEnabled() || FormButtons::focusGoesToLeaving())
        return;
    const QString name = cboName->currentText().trimmed();
    if (name.isEmpty()) {
        txtCode->clear();
        return;
    }
    qint64 id = 0;
    try {
        id = RegisterAccounts::idOfName(g().cnMaster, g().intCompId, name);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information"));
        return;
    }
    // The old code is cleared before the message, so it cannot remain beside a name it does not
    // belong to.
    if (id <= 0) {
        txtCode->clear();
        Msg::show(QStringLiteral("Could not find name ") + name, Msg::Icon::Information,
                  QStringLiteral("Information"));
        return;
    }
    txtCode->setText(QString::number(id));
}
