// A PC that dies in the middle of saving a restaurant bill: this program starts itself as the
// second process (the test function dyingSave, told where the files are by the environment),
// which is killed outright (SIGKILL) at the bill's last write. Nothing of the bill, its vouchers
// or its marks on the tickets is left, and the next save of the bill goes through.
#include "KotStore.h"
#include "RestBillStore.h"
#include "RestaurantFixture.h"
#include "TestMain.h"
#include "db/Connection.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDriver>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

const char* const kCrashFolder = "ZENTAVO_REST_BILL_CRASH_FOLDER";

RestBillStore::Bill restCrashBill()
{
    RestBillStore::Bill b;
    b.type = RestBillStore::BillType::Kot;
    b.billNo = 1;
    b.date = QDate(2023, 6, 10);
    b.time = QStringLiteral("21:00");
    b.payText = QStringLiteral("Cash");
    b.payMode = RestBillStore::Cash;
    b.partyId = 1;
    b.tables = {103, 0, 0, 0, 0};
    b.lines = {{1, "DS", "Dosa", 2, 60, 120}};
    b.footer = RestBillStore::totals({120}, {}, RestBillStore::Typed::None);
    return b;
}

Entry::Context restCrashContext()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.today = QDate(2023, 6, 10);
    return c;
}

#ifdef Q_OS_UNIX
void restCrashDie(sqlite3_context*, int, sqlite3_value**)
{
    ::kill(::getpid(), SIGKILL);
}
#endif

} // namespace

class TstRestBillCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedSaveLeavesAllOrNothing();
    void dyingSave();
};

void TstRestBillCrash::killedSaveLeavesAllOrNothing()
{
#ifndef Q_OS_UNIX
    QSKIP("the dying PC is killed with a POSIX signal");
#endif
    RestaurantFixture f;
    f.tables();
    f.menu();
    QVERIFY(KotStore::save(f.year, f.m, f.ticket(1, 103, {{1, 2, 60}}), 1, 2, QDateTime::currentDateTime())
                .refusal.ok());
    // The last write of the save, the stock link, kills the saving process.
    db::exec(f.year, "create trigger restCrash before insert on MdlsDefM when new.EngnId = 2 begin select "
                     "restCrashDie(); end");
    db::close(f.t.path("T1_2.sdb"));
    db::close(f.t.path("M1.sdb"));
    QProcess pc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCrashFolder), f.t.path(QString()));
    pc.setProcessEnvironment(env);
    pc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pc.start(QCoreApplication::applicationFilePath(), {"tst_restbillcrash", "dyingSave"});
    QVERIFY(pc.waitForFinished(60000));
    QCOMPARE(pc.exitStatus(), QProcess::CrashExit);

    const QSqlDatabase year = db::open(f.t.path("T1_2.sdb"));
    const QSqlDatabase masters = db::open(f.t.path("M1.sdb"));
    for (const char* table : {"HotBill1", "HotBill2", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        QCOMPARE(f.count(year, table), 0);
    QCOMPARE(db::scalar(year, "select Bill1Id || '|' || Bill2Id from KOT1").toString(), QString("0|-1"));
    QCOMPARE(f.count(year, "TblTrn"), 1);
    db::exec(year, "drop trigger restCrash");
    const auto r = RestBillStore::save({year, masters, QSqlDatabase()}, restCrashContext(), restCrashBill());
    QVERIFY2(r.saved, qPrintable(r.refusal.text));
    QCOMPARE(f.count(year, "MdlsDefM"), 2);
    QCOMPARE(f.count(year, "TblTrn"), 0);
}

void TstRestBillCrash::dyingSave()
{
    const QString folder = qEnvironmentVariable(kCrashFolder);
    if (folder.isEmpty())
        QSKIP("the second process of killedSaveLeavesAllOrNothing");
#ifdef Q_OS_UNIX
    const QSqlDatabase year = db::open(folder + QStringLiteral("/T1_2.sdb"));
    const QSqlDatabase masters = db::open(folder + QStringLiteral("/M1.sdb"));
    sqlite3* handle = *static_cast<sqlite3* const*>(year.driver()->handle().data());
    QCOMPARE(sqlite3_create_function(handle, "restCrashDie", 0, SQLITE_UTF8, nullptr, &restCrashDie, nullptr,
                                     nullptr),
             SQLITE_OK);
    RestBillStore::save({year, masters, QSqlDatabase()}, restCrashContext(), restCrashBill());
    QFAIL("the save should have killed this process");
#endif
}

ZENTAVO_TEST_MAIN(TstRestBillCrash)
#include "tst_restbillcrash.moc"
