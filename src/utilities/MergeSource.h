// The source of a merge: a data folder of another installation, with its system file listing its
// companies and their years, and each company's masters file beside it. Only read.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace MergeSource {

struct Year
{
    int id = 0;
    QDate from, to;
};

struct Company
{
    int id = 0;
    QString name;
    QList<Year> years; // by first date
};

// The message that refuses the folder ("Database files not found in the Selected path.") when it
// holds no system file; empty when it does.
QString folderProblem(const QString& folder);

QString systemFilePath(const QString& folder);
QString mastersFilePath(const QString& folder, int companyId);
QString settingsFilePath(const QString& folder, int companyId);

// The folder's companies by name, each with its years.
QList<Company> companies(const QSqlDatabase& sys);

// The year's tree row as the picker shows it: "From   01/Apr/2026  To  31/Mar/2027".
QString yearText(const Year& y);

// The message that refuses a pick that is not a year ("Please select year."); empty for a year.
QString pickProblem(int companyId, int yearId);

// The fixed account "Interest on Excise" (key 24) added to the open company when its key is free;
// true when it was added. An account already holding the key is left as it is.
bool ensureExciseInterestAccount(const QSqlDatabase& masters, int companyId, int yearId);

} // namespace MergeSource
