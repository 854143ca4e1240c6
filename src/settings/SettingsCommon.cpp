#include "SettingsCommon.h"

#include "db/Query.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSqlQuery>

namespace SettingsCommon {
namespace {

const QString kAccountColumns = QStringLiteral(
    "SELECT a.ActId, a.ActName, IFNULL(a.ActUsrCode1, ''), UPPER(TRIM(IFNULL(g.ActGrpType, ''))) "
    "FROM ActMst a LEFT JOIN ActGrpMst g ON g.ActGrpId = a.ActGrpId ");

Account readAccount(const QSqlQuery& q)
{
    return Account{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                   q.value(3).toString()};
}

std::optional<Account> firstAccount(const QSqlDatabase& master, const QString& where, const QVariant& value)
{
    QSqlQuery q =
        db::exec(master, kAccountColumns + where + QStringLiteral(" ORDER BY a.ActId LIMIT 1"), {value});
    if (!q.next())
        return std::nullopt;
    return readAccount(q);
}

} // namespace

QList<Account> accounts(const QSqlDatabase& master, const QStringList& groupTypes)
{
    QList<Account> list;
    QSqlQuery q = db::exec(master, kAccountColumns + QStringLiteral("ORDER BY a.ActName, a.ActId"));
    while (q.next()) {
        Account a = readAccount(q);
        if (groupTypes.isEmpty() || groupTypes.contains(a.groupType))
            list << a;
    }
    return list;
}

std::optional<Account> accountByCode(const QSqlDatabase& master, const QString& code)
{
    return firstAccount(master, QStringLiteral("WHERE UPPER(TRIM(a.ActUsrCode1)) = ?"),
                        code.trimmed().toUpper());
}

std::optional<Account> accountByName(const QSqlDatabase& master, const QString& name)
{
    return firstAccount(master, QStringLiteral("WHERE UPPER(TRIM(a.ActName)) = ?"), name.trimmed().toUpper());
}

std::optional<Account> accountById(const QSqlDatabase& master, qint64 id)
{
    return firstAccount(master, QStringLiteral("WHERE a.ActId = ?"), id);
}

void fillAccountCombo(QComboBox* combo, const QList<Account>& list, bool withNone)
{
    combo->clear();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (withNone)
        combo->addItem(QStringLiteral("None"), QVariant(qlonglong(0)));
    for (const Account& a : list)
        combo->addItem(a.name, QVariant(qlonglong(a.id)));
    if (QCompleter* c = combo->completer()) {
        c->setCompletionMode(QCompleter::PopupCompletion);
        c->setFilterMode(Qt::MatchContains);
        c->setCaseSensitivity(Qt::CaseInsensitive);
    }
    combo->setCurrentIndex(-1);
}

qint64 chosenAccount(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return 0;
    // An editable box whose text was changed by hand counts only when it names an entry.
    if (combo->isEditable() &&
        combo->currentText().trimmed().compare(combo->itemText(index), Qt::CaseInsensitive) != 0) {
        const int typed = combo->findText(combo->currentText().trimmed(), Qt::MatchFixedString);
        return typed < 0 ? 0 : combo->itemData(typed).toLongLong();
    }
    return combo->itemData(index).toLongLong();
}

void chooseAccount(QComboBox* combo, qint64 actId)
{
    const int index = combo->findData(QVariant(qlonglong(actId)));
    combo->setCurrentIndex(index);
    if (index < 0 && combo->isEditable())
        combo->setEditText(QString());
}

void addDocumentKinds(QComboBox* combo, const QList<DocumentKinds::Kind>& kinds)
{
    for (const DocumentKinds::Kind& k : kinds)
        combo->addItem(QString::fromLatin1(k.text), k.docId);
}

int chosenData(const QComboBox* combo, int fallback)
{
    return combo->currentIndex() < 0 ? fallback : combo->currentData().toInt();
}

} // namespace SettingsCommon
