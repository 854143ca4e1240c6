// Companies and their financial years: the rows of the system database and the files made from
// the templates. Plain functions, no widgets; the company forms call them.
//
// A company is a NewMst row plus five company files (M, X, S, F, P); a year is an OldMst row
// plus one year file, whose name is kept in OldMst.DbName.
#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace CompanyStore {

// One editable field of NewMst: its column, the control that shows it, its caption and the
// longest text the column keeps.
struct CompanyField
{
    const char* column;
    const char* control;
    const char* caption;
    int length;
};
const QList<CompanyField>& companyFields();

// Typed values by NewMst column name.
using CompanyValues = QMap<QString, QString>;

// Settings strings a new company starts with.
inline constexpr QLatin1StringView kNewRes1AtCreation = QLatin1StringView("001626122111012105101201111");
// A company file met at a target name while the company is made (another PC made it meanwhile).
inline constexpr QLatin1StringView kTargetExists =
    QLatin1StringView("The file '%1' already exists; the company was not created. Please try again.");

inline constexpr QLatin1StringView kNewRes1Default =
    QLatin1StringView("001626122111012105101201111112200020000000010101");
inline constexpr QLatin1StringView kNewRes2AtCreation = QLatin1StringView("                 ");
static_assert(kNewRes2AtCreation.size() == 17);

// The financial year that holds the day: 1 April to 31 March.
QDate defaultPeriodFrom(const QDate& today);
QDate defaultPeriodTo(const QDate& from);
// The last To date a period starting on from may have: one year later less a day (28 February
// when that day does not exist).
QDate latestPeriodTo(const QDate& from);

// The checks of a new company's Save, in order; an empty text when all pass.
QString validateNewCompany(const CompanyValues& values, const QDate& from, const QDate& to);
inline constexpr QLatin1StringView kPeriodTooLong = QLatin1StringView(
    "The accounting period is more than one year.\nPeriod can be up to maximum of one year.");
inline constexpr QLatin1StringView kNameMissing = QLatin1StringView("Please enter the name of the company.");
inline constexpr QLatin1StringView kToBeforeFrom =
    QLatin1StringView("The period must end on or after the day it starts.");

// The provisioning list has no template rows: the installation is broken.
class SettingsError : public std::runtime_error
{
public:
    SettingsError() : std::runtime_error("no template files listed") {}
};
inline constexpr QLatin1StringView kTemplateSettingsError =
    QLatin1StringView("Software has encountered a sever error of settings!\nEither you install the software "
                      "once more or contact the vendor of software.");

struct Created
{
    int companyId = 0;
    int yearId = 0;
    QString yearFile;
};

// Creates a company with its first year as one unit: the template copies, the masters' company
// ids, the default settings rows and the system-database rows. When a step fails nothing is
// left behind (the copied files are removed, the rows rolled back) and the error propagates:
// db::DbError, or SettingsError when no template is listed. The open company and year are
// closed afterwards (intCompId and intYearId 0). Paths come from the globals.
Created createCompany(const CompanyValues& values, const QDate& from, const QDate& to);

// Saves the editable particulars of a company, each cut to its column's length; NewCoType and
// NewBType become empty; the settings strings are left alone. One transaction.
void saveCompany(int companyId, const CompanyValues& values);
CompanyValues loadCompany(int companyId);

// Companies and years as the selection tree lists them.
struct Year
{
    int yearId = 0;
    QDate from;
    QDate to;
    QString dbName;
};
struct Company
{
    int companyId = 0;
    QString name;
    QList<Year> years; // by OldFrDt
};
QList<Company> listCompanies(const QSqlDatabase& sys); // by NewName

// Deletions. Rows go first, in one transaction; then the year files are removed. The result
// lists the files that could not be removed (empty when all went). Throws db::DbError when the
// rows cannot be deleted (nothing removed then).
QStringList deleteYear(int companyId, int yearId);
QStringList deleteCompany(int companyId);

// The year file of a year, from OldMst.DbName, as a path in the data folder; empty when the
// year has no row.
QString yearFilePath(int yearId);

} // namespace CompanyStore
