// What the program does before its main window shows: the fixed state, and the system database,
// settings catalogue, work database and provisioning list, created when missing and brought up
// to this build's schema.
#pragma once

namespace Startup {

// Sets the globals and opens cnSys and cnSet1. Throws db::DbError when a file cannot be opened.
void OpenSystemFiles();

} // namespace Startup
