/*
 * Reads what the picker of a merge source needs: file paths inside a data folder, a check that the
 * folder holds a system file, and the companies with their years from that file's database. A
 * folder is meant to pass folderProblem before its system file is opened for companies, and the
 * chosen ids to pass pickProblem. Apart from these reads, ensureExciseInterestAccount writes one
 * fixed account into the masters database it is given.
 */
#include "MergeSource.h"

#include "AppPaths.h"
#include "DocumentWriter.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>

namespace MergeSource {

namespace {

constexpr qint64 kExciseInterestAccount = 24;

// Only the first ten characters count, so 2026-04-01 00:00:00 gives 1 April 2026. Null or
// unreadable text gives an invalid QDate, not an error.
QDate mergeSourceDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

QString systemFilePath(const QString& folder)
{
    return AppPaths::join(folder, db::fixedFileName(db::FileKind::System));
}

QString mastersFilePath(const QString& folder, int companyId)
{
    return AppPaths::join(folder, db::companyFileName(db::FileKind::Masters, companyId));
}

QString settingsFilePath(const QString& folder, int companyId)
{
    return AppPaths::join(folder, db::companyFileName(db::FileKind::Settings, companyId));
}

// The empty folder is tested first, so that no path is built from it. A directory bearing the
// system file's name is refused as well.
QString folderProblem(const QString& folder)
{
    if (!folder.isEmpty() && QFileInfo(systemFilePath(folder)).isFile())
        return {};
    return QStringLiteral("Database files not found in the Selected path.");
}

QList<Company> companies(const QSqlDatabase& sys)
{
    QList<Company> list;
    QSqlQuery c = db::exec(sys, QStringLiteral("SELECT NewId, NewName FROM NewMst ORDER BY NewName, NewId"));
    while (c.next())
        list << Company{c.value(0).toInt(), c.value(1).toString(), {}};
    // The years are read by one query per company once the list is complete. A company without
    // years stays in the list with none.
    for (Company& company : list) {
        QSqlQuery y = db::exec(
            sys,
            QStringLiteral(
                "SELECT OldId, OldFrDt, OldToDt FROM OldMst WHERE NewId = ? ORDER BY OldFrDt, OldId"),
            {company.id});
        while (y.next())
            company.years << Year{y.value(0).toInt(), mergeSourceDate(y.value(1)),
                                  mergeSourceDate(y.value(2))};
    }
    return list;
}

QString yearText(const Year& y)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("From   ") + c.toString(y.from, QStringLiteral("dd/MMM/yyyy")) +
           QStringLiteral("  To  ") + c.toString(y.to, QStringLiteral("dd/MMM/yyyy"));
}

// Both ids must be above 0, so a company picked without a year is refused.
QString pickProblem(int companyId, int yearId)
{
    return companyId > 0 && yearId > 0 ? QString() : QStringLiteral("Please select year.");
}

bool ensureExciseInterestAccount(const QSqlDatabase& masters, int companyId, int yearId)
{
    // Opened before the check so that looking and inserting happen in one transaction. The early
    // return leaves it uncommitted, with nothing written by then.
    db::Transaction tx(masters);
    // The key is the table's own: a company's shared fixed account already holds it.
    if (db::exists(masters, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {kExciseInterestAccount}))
        return false;
    DocumentWriter::insertRow(masters, QStringLiteral("ActMst"), QStringLiteral("ActId"),
                              kExciseInterestAccount,
                              {{QStringLiteral("NewId"), companyId},
                               {QStringLiteral("OldId"), yearId},
                               {QStringLiteral("ActName"), QStringLiteral("Interest on Excise")},
                               {QStringLiteral("ActType"), QStringLiteral("EXPN")},
                               {QStringLiteral("ActGrpId"), 8},
                               {QStringLiteral("ActUsrCode1"), QStringLiteral("INT")},
                               {QStringLiteral("ActUsrCode2"), 0},
                               {QStringLiteral("Mstts"), 0}});
    tx.commit();
    return true;
}

} // namespace MergeSource
