// The rows every company's files must hold: the default settings rows written when a company is
// made or put back to its defaults, and the fixed accounts, salesmen group, product defaults and
// sales-form field definitions ensured at every choice of a year. Each routine is idempotent and
// works in one transaction on the file it names; an error rolls it back and propagates
// (db::DbError), so no half-written set of rows is kept.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace CompanyDefaults {

// The company's default settings: NewRes1 on the system connection, then the FormDef, EntFrmDef
// and PrnFrmt rows on the company's settings connection. Matching rows are overwritten in the
// default columns and keep their ids; missing ones are added. Shows no message.
void CreateDefaultFormDefs(int companyId, int yearId, const QSqlDatabase& sys, const QSqlDatabase& set);
// What the company windows say once the default settings have been written.
inline constexpr QLatin1StringView kDone = QLatin1StringView("Default setting has been performed.");
inline constexpr QLatin1StringView kDoneTitle = QLatin1StringView("Informtive message");

// Accounts 11 and 12 when missing, 13 and 26 always rewritten (masters connection).
void EnsureFixedAccounts(const QSqlDatabase& master, int companyId, int yearId);

// Products: UPC "1" and UPCBar "2" where they are Null (masters connection).
void SetUpcDefaults(const QSqlDatabase& master);

// Account 14, group 23 "Salesmen", accounts 13 and 14 outside every group, product group 1
// where none is set (masters connection).
void EnsureDefaultGroups(const QSqlDatabase& master, int companyId, int yearId);

// The sales form's field definitions: the FormDef1 row of kind 7 and, when it has no FormDef2
// row, the 51 default rows (settings connection).
void EnsureSalesFormDef(const QSqlDatabase& set, int companyId);
void AddSalesFormDefRows(const QSqlDatabase& set, qint64 formDef1Id);

} // namespace CompanyDefaults
