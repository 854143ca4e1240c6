/*
 * Builds a company on disk and points the globals at it, so that code reading g() works on the
 * same connections the fixture's members hold. The constructor makes the system, masters and
 * settings files; a test then calls addYear and addAccount for what it needs, and reads masters
 * tables back through count.
 */
#include "AccountFixture.h"

#include "TestSeams.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QFileInfo>

AccountFixture::AccountFixture()
{
    db::closeAll();
    resetGlobals();
    sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    masters = files.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    settings = files.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    db::exec(sys, QStringLiteral(
                      "INSERT INTO NewMst (NewId, NewName, NewAdd1, NewCity, NewZip, NewPhone) "
                      "VALUES (1, 'Velmora Demo Traders', '12 Main Road', 'Pune', '411001', '020-5550101')"));
    // The groups and accounts a new masters file starts with are given to company 1, the company
    // opened below.
    for (const char* table : {"ActGrpMst", "ActMst"})
        db::exec(masters, QStringLiteral("UPDATE %1 SET NewId = 1").arg(QLatin1String(table)));
    g().strDataPath = QFileInfo(files.path(QStringLiteral("VMSYSDB.MDB"))).absolutePath();
    g().strSysDb = files.path(QStringLiteral("VMSYSDB.MDB"));
    g().cnSys = sys;
    g().strMasterDb = files.path(QStringLiteral("M1.sdb"));
    g().cnMaster = masters;
    g().cnSet = settings;
    g().intCompId = 1;
    g().intUserId = -1;
    g().intNoEditPass = 1;
    g().strCompName = QStringLiteral("Velmora Demo Traders");
    g().strCompAdd1 = QStringLiteral("12 Main Road");
    g().strCompCity = QStringLiteral("Pune");
    g().strCompPin = QStringLiteral("411001");
    g().strCompPhone = QStringLiteral("020-5550101");
}

// The body runs before the members are destroyed, so the globals drop their copies of the
// connections while the files still exist; files, declared first, goes last.
AccountFixture::~AccountFixture()
{
    TestSeams::reset();
    resetGlobals();
}

QSqlDatabase AccountFixture::addYear(int yearId, const QDate& from, const QString& fileName)
{
    QSqlDatabase year = files.make(fileName, db::FileKind::Year);
    // The year ends the day before its next anniversary: from 2026-04-01 gives 2027-03-31. DbName
    // takes the bare file name, while strYearDb below takes the full path.
    db::exec(
        sys,
        QStringLiteral("INSERT INTO OldMst (OldId, NewId, OldFrDt, OldToDt, DbName) VALUES (?, 1, ?, ?, ?)"),
        {yearId, from.toString(Qt::ISODate), from.addYears(1).addDays(-1).toString(Qt::ISODate), fileName});
    // Zero means no year is open yet; later years get their row and file but leave the globals
    // alone.
    if (g().intYearId == 0) {
        g().intYearId = yearId;
        g().dtYearFrom = from;
        g().dtYearTo = from.addYears(1).addDays(-1);
        g().strYearDb = files.path(fileName);
        g().cnYear = year;
    }
    return year;
}

qint64 AccountFixture::addAccount(qint64 id, const QString& name, qint64 groupId, const QString& code)
{
    db::exec(
        masters,
        QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActType, ActUsrCode1, "
                       "ActUsrCode2, Mstts) VALUES (?, ?, ?, 1, 1, '', ?, 0, 1)"),
        {id, name, groupId, code});
    return id;
}

qint64 AccountFixture::count(const QString& table, const QString& where, const QVariantList& params) const
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return db::scalar(masters, sql, params).toLongLong();
}
