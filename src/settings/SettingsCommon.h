// What the settings windows share: the accounts they offer for choice (from ActMst of the
// company's masters file) and a few combo-box helpers, the document-kind combo's among them.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

class QComboBox;
class QWidget;

namespace SettingsCommon {

// An account as the settings windows list it.
struct Account
{
    qint64 id = 0;
    QString name;
    QString code;      // ActUsrCode1
    QString groupType; // ActGrpType of its group, "" when it has none
};

// Every account of the masters file by name. With groupTypes, only the accounts whose group
// type (upper case) is one of them.
QList<Account> accounts(const QSqlDatabase& master, const QStringList& groupTypes = {});

// The account whose trimmed upper-case code (ActUsrCode1) or name equals the trimmed upper-case
// text; none when there is no such account.
std::optional<Account> accountByCode(const QSqlDatabase& master, const QString& code);
std::optional<Account> accountByName(const QSqlDatabase& master, const QString& name);
std::optional<Account> accountById(const QSqlDatabase& master, qint64 id);

// Fills an account combo box: optionally "None" with item data 0 first, then the accounts by
// name with their ActId as item data. The combo is editable with a completer over the names,
// so an account is found by typing part of its name.
void fillAccountCombo(QComboBox* combo, const QList<Account>& list, bool withNone);

// The ActId of the combo's chosen entry; 0 for "None", no entry, or a typed text that names
// no entry.
qint64 chosenAccount(const QComboBox* combo);

// Chooses the entry of that ActId; no entry (an empty box) when none carries it.
void chooseAccount(QComboBox* combo, qint64 actId);

// Adds the kinds' captions to a document combo, each with its DocId as item data, in order.
void addDocumentKinds(QComboBox* combo, const QList<DocumentKinds::Kind>& kinds);

// The item data of the combo's chosen entry as an int; fallback when no entry is chosen.
int chosenData(const QComboBox* combo, int fallback = 0);

} // namespace SettingsCommon
