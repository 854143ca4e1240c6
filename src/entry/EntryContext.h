// Where a document's save, load or delete runs and who runs it, and the files it uses: plain
// values every document kind's runs take.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace Entry {

struct Context
{
    int companyId = 0;
    int yearId = 0;
    int locId = 1;
    int userId = 0;
    QString sttsId = QStringLiteral("1");
    QString engnDat; // the year file's name, written into the links
    QDate yearFrom, yearTo;
    QDate today;
};

struct Connections
{
    QSqlDatabase cnYear;
    QSqlDatabase cnMaster;
    QSqlDatabase cnSet;
};

// The party's account and group as the books take them: the cash account for a cash document.
struct Party
{
    qint64 actId = 0;
    qint64 grpId = 0;
};

inline constexpr qint64 kCashAccount = 1;
inline constexpr qint64 kCashGroup = 2;

// What names a document in its series and books: prefix, number, date and due date.
struct Identity
{
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    QDate dueDate;
};

} // namespace Entry
