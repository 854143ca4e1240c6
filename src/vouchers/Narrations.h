// The narrations of a company's documents, without a widget: one default narration per document
// kind (NarrSet in the company settings file), kept by the "Default narrations" window and taken
// by a new payment voucher, and the bulk update that writes a kind's default into the narration of
// its saved documents of a period for one account group. Every value is bound; failures throw
// db::DbError with nothing written.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace Vouchers::Narrations {

// A document kind (DocIdDef) or an account group as the windows list them.
struct Choice
{
    qint64 id = 0;
    QString name;
};

// The kinds the windows offer: the voucher module's (6) and the general ones (8), by name.
QList<Choice> documentKinds(const QSqlDatabase& cnCatalogue);
inline constexpr int kVoucherModule = 6;
// The account groups of parties, employees, assets and liabilities, in the masters' order.
QList<Choice> accountGroups(const QSqlDatabase& cnMaster);

// The kind's default narration; none when it has no row (the first row when it has several).
std::optional<QString> defaultNarration(const QSqlDatabase& cnSet, int companyId, int docId);

enum class Kept { Added, Updated };
// Stores the narration as the kind's default: a new row under the largest NarrSetId plus one, or
// the kind's row changed. One transaction.
Kept keepDefault(const QSqlDatabase& cnSet, int companyId, int docId, const QString& narration);
// Removes the kind's default (its first row). One transaction.
void removeDefault(const QSqlDatabase& cnSet, int companyId, int docId);

// What the bulk update changed.
struct Updated
{
    int documents = 0;  // SP rows of the kind whose Grp1Id is the group
    int vouchers = 0;   // File1 rows of the kind with a File2 line in the group
    int statements = 0; // Patti1 rows of the kind
};
// Writes the narration (trimmed) into the kind's documents dated from..to (both included) of the
// group, in one transaction of the year file: all of them or none.
Updated update(const QSqlDatabase& cnYear, int docId, qint64 groupId, const QDate& from, const QDate& to,
               const QString& narration);

} // namespace Vouchers::Narrations
