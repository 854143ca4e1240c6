// What the program does before its main window shows: the fixed state, the system database,
// settings catalogue, work database and provisioning list (created when missing and brought up
// to this build's schema), the shipped templates and the provisioning of the program folder.
#pragma once

#include <QString>

namespace Startup {

// Sets the globals and opens cnSys and cnSet1. Throws db::DbError when a file cannot be opened.
void OpenSystemFiles();

// Refuses (db::DbError, kDamagedSystemFile) an empty or missing system file in a folder that holds
// company files: making it afresh would offer company id 1 again over the existing files. An empty
// file in a folder without companies is removed, to be created with its starting rows.
void CheckSystemFile(const QString& sysPath, const QString& dataFolder);
inline constexpr QLatin1StringView kDamagedSystemFile = QLatin1StringView(
    "The system file '%1' is empty or missing, but this data folder holds company files. It may be "
    "damaged: restore it from a backup. Nothing has been changed.");

// Writes the shipped copy of each template ("VMDATM1.dist" ...) into the program folder, made
// afresh from this build's schema and starting rows, where it is missing or was made from other
// scripts (the stamp in its header differs). Throws db::DbError.
void WriteShippedTemplates();
QString shippedName(const QString& templateName); // "VMDATM1.MDB" -> "VMDATM1.dist"

// Copies the files listed in the provisioning list (Files, MdlId 16, FileType "1", Ext1 "0")
// into the program folder where the target is missing; never overwrites. Returns false when the
// list is empty (the installation is broken). Throws db::DbError when a copy fails.
bool ProvisionFiles();

// What the program does first, before its main window: the system files, the shipped templates
// and the provisioning. False, after its message was shown, when the program cannot go on: another
// PC holding one of the files gives the collision message (nothing written; the user starts again
// when that PC is done), any other failure its text.
bool OpenAtStart();

inline constexpr QLatin1StringView kProvisionError =
    QLatin1StringView("Software has encountered a sivier error of settings!\nEither you install the software "
                      "once more or contact the vendor of software.");
inline constexpr QLatin1StringView kProvisionErrorTitle = QLatin1StringView("Critical message");

} // namespace Startup
