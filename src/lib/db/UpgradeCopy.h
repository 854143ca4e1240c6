// The copy of a data file that is kept before its schema is brought up to date at open: an
// upgrade that goes wrong, or a build that should not have touched the books, can then be undone
// from the copy.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace db {

// "UpgradeBack-05-Apr-2008", beside the file.
QString upgradeCopyFolder(const QString& filePath, const QDate& day);

// Copies the file the connection has open (outside any transaction) into upgradeCopyFolder of
// the day, unless that folder holds a copy of it already (the earliest state of the day is the
// one worth keeping). Throws DbError, the file unchanged, when no copy can be kept.
void keepUpgradeCopy(const QSqlDatabase& cn, const QString& filePath, const QDate& day);

} // namespace db
