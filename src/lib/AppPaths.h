// Where the program keeps its files.
//
// The data folder (system database, catalogue, work database, company and year files) defaults
// to the user's application data folder; "Set location" points it elsewhere, for example at a
// folder that several PCs share, and the choice is remembered for the user. The program folder
// is a writable folder of ours for what the program makes for itself: provisioned files, the
// templates that company and year files are copied from, text print files and backups.
#pragma once

#include <QString>

namespace AppPaths {

QString defaultDataFolder(); // the user's application data folder
QString dataFolder();        // the remembered choice, else the default
void rememberDataFolder(const QString& folder);
QString programFolder(); // writable, created on demand
// Where the program folder is, made or not: for a look-up that only reads what is there.
QString programFolderPath();

// A path inside a folder, with our separator.
QString join(const QString& folder, const QString& fileName);

} // namespace AppPaths
