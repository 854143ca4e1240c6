// The copy of a data file that is kept before its schema is brought up to date at open: an
// upgrade that goes wrong, or a build that should not have touched the books, can then be undone
// from the copy.
#pragma once

#include <QDate>
#include <QString>

namespace db {

// "UpgradeBack-05-Apr-2008", beside the file.
QString upgradeCopyFolder(const QString& filePath, const QDate& day);

// Copies the file into upgradeCopyFolder of the day, unless that folder holds a whole copy of it
// already (the earliest state of the day is the one worth keeping): a file at the copy's name that
// is not a whole data file of this program is left as it is, and the copy is kept beside it under a
// name of its own. This file's copies that broke off earlier are removed first. The caller holds
// the file's write lock (the upgrade's transaction, nothing written yet), so that the copy is of a
// file no other PC changes meanwhile and no other PC copies at the same time. Throws DbError, the
// file unchanged, when no copy can be kept.
void keepUpgradeCopy(const QString& filePath, const QDate& day);

} // namespace db
