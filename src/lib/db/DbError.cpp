/*
 * Turns SQLite failures into DbError values whose text an operator can act on, and sorts result
 * codes into damaged, read-only and busy. DbError::from takes a failed statement's QSqlError,
 * hands a moved file to movedFileError, rewords damaged and read-only results around the file
 * names, and lets other texts through. The remaining builders make errors with the source
 * "Zentavo", which openDataFile tells apart from SQLite's own when it decides whether to close a
 * file or wrap the error.
 */
#include "DbError.h"

#include "DataFiles.h"

#include <QDir>
#include <QSqlError>

namespace db {

// what() gives the text as UTF-8, while description() keeps the QString.
DbError::DbError(const QString& description, int number, const QString& statement, const QString& source)
    : std::runtime_error(description.toStdString()), m_description(description), m_number(number),
      m_statement(statement), m_source(source)
{
}

DbError DbError::from(const QSqlError& error, const QString& statement, const QStringList& files)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    // A code that is missing or not a number becomes 0, which matches no class below, so the text
    // stays as it came.
    const int number = error.nativeErrorCode().toInt();
    // Must come before the read-only test: 1032 & 0xff is 8, so a moved file would otherwise be
    // reported as one that cannot be written.
    if (number == kMovedFileCode)
        return movedFileError(files, statement);
    // SQLite's own words for these say nothing an operator can act on.
    if (isDamagedCode(number) || isReadOnlyCode(number)) {
        QStringList quoted;
        for (const QString& f : files)
            quoted << QStringLiteral("'%1'").arg(QDir::toNativeSeparators(f));
        const QString file = quoted.isEmpty() ? QStringLiteral("The data file")
                             : quoted.size() == 1
                                 ? QStringLiteral("The data file %1").arg(quoted.front())
                                 : QStringLiteral("One of the data files %1").arg(quoted.join(u", "));
        // Both values go into one arg() call, so a "%1" or "%2" inside a file name is not taken
        // for a place marker.
        if (isDamagedCode(number))
            text = QStringLiteral("%1 is damaged (%2). Please restore it from a backup; the other files can "
                                  "still be used.")
                       .arg(file, text);
        else
            text = QStringLiteral(
                       "%1 cannot be written (%2): the file or its folder allows reading only, or the "
                       "disk is read-only. Nothing was saved; please have the data folder made "
                       "writable.")
                       .arg(file, text);
    }
    return DbError(text, number, statement);
}

bool isDamagedCode(int number)
{
    // Extended codes count too: 267 & 0xff is 11.
    const int primary = number & 0xff;
    return primary == 11 || primary == 26;
}

bool isReadOnlyCode(int number)
{
    return (number & 0xff) == 8;
}

DbError damagedFileError(const QString& path, const QString& why)
{
    // Carries 11 so that isDamagedCode holds for it, as for SQLite's own result.
    return DbError(QStringLiteral("The data file '%1' is damaged: %2. It has not been opened or changed. "
                                  "Please restore it from a backup; the other files can still be used.")
                       .arg(path, why),
                   11, QString(), QStringLiteral("Zentavo"));
}

DbError newerFileError(const QString& path)
{
    // Number 0 keeps this refusal out of the busy and damaged classes.
    return DbError(QStringLiteral("The data file '%1' was made by a newer version of the program. This "
                                  "version has not opened or changed it; please open it with that version "
                                  "or a later one.")
                       .arg(path),
                   0, QString(), QStringLiteral("Zentavo"));
}

DbError movedFileError(const QStringList& files, const QString& statement)
{
    const QString file = files.isEmpty() ? QString() : QDir::toNativeSeparators(files.front());
    // Only the first file decides this wording, so a caller with several must put the work file
    // first to get it.
    if (!file.isEmpty() && remadeWhenMissing(files.front()))
        return DbError(QStringLiteral("The work file '%1' was deleted while this work was being written, and "
                                      "has been made again. Nothing of this run was kept: please run it "
                                      "again.")
                           .arg(file),
                       kMovedFileCode, statement, QStringLiteral("Zentavo"));
    QStringList quoted;
    for (const QString& f : files)
        quoted << QStringLiteral("'%1'").arg(QDir::toNativeSeparators(f));
    const QString named = quoted.isEmpty() ? QStringLiteral("A data file")
                          : quoted.size() == 1
                              ? QStringLiteral("The data file %1").arg(quoted.front())
                              : QStringLiteral("One of the data files %1").arg(quoted.join(u", "));
    return DbError(QStringLiteral("%1 was deleted or replaced while it was being written. Nothing was saved; "
                                  "please open the year again.")
                       .arg(named),
                   kMovedFileCode, statement, QStringLiteral("Zentavo"));
}

bool isBusyCode(int number)
{
    const int primary = number & 0xff; // extended codes keep the primary code in the low byte
    return primary == 5 || primary == 6;
}

bool isCollision(const DbError& error)
{
    // The type counts whatever the number is, but a CollisionError copied into a plain DbError
    // loses it and is then known by its number alone.
    return dynamic_cast<const CollisionError*>(&error) != nullptr || isBusyCode(error.number());
}

} // namespace db
