#include "Startup.h"

#include "Globals.h"
#include "SubMainZntCor11.h"
#include "db/DataFiles.h"

namespace Startup {

void OpenSystemFiles()
{
    SubMainZntCor11::InitGlobals();
    Globals& s = g();
    using db::FileKind;
    using db::OpenMode;
    db::openDataFile(s.strSettingsDb, FileKind::Provision, OpenMode::CreateIfMissing);
    s.cnSys = db::openDataFile(s.strSysDb, FileKind::System, OpenMode::CreateIfMissing);
    s.cnSet1 = db::openDataFile(s.strSet1Db, FileKind::Catalogue, OpenMode::CreateIfMissing);
    db::openDataFile(s.strWorkDb, FileKind::Work, OpenMode::CreateIfMissing);
}

} // namespace Startup
