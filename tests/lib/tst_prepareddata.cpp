// The test fixtures' kept data folders: a case gets back exactly what was kept, whatever the case
// before it wrote, added or removed.
#include "PreparedData.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void preparedWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file under the folder with its bytes, "path=bytes" sorted and joined by ";"; folders as
// "path/".
QString preparedListing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            entries << name + u'/';
            continue;
        }
        QFile f(entry.filePath());
        f.open(QIODevice::ReadOnly);
        entries << name + u'=' + QString::fromLatin1(f.readAll());
    }
    entries.sort();
    return entries.join(u';');
}

} // namespace

class TstPreparedData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void restoreGivesBackWhatWasKeptOnly()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("data"));
        QVERIFY(!PreparedData::restore(QStringLiteral("first"), folder));
        QCOMPARE(preparedListing(folder), QString());

        preparedWrite(folder + QStringLiteral("/VMSYSDB.MDB"), "system");
        preparedWrite(folder + QStringLiteral("/program/VMDATF.dist"), "template");
        preparedWrite(folder + QStringLiteral("/.hidden"), "h");
        PreparedData::keep(QStringLiteral("first"), folder);
        const QString kept =
            QStringLiteral(".hidden=h;VMSYSDB.MDB=system;program/;program/VMDATF.dist=template");
        QCOMPARE(preparedListing(folder), kept);

        // What a case does: a file rewritten, one removed, files and a folder added.
        preparedWrite(folder + QStringLiteral("/VMSYSDB.MDB"), "changed by the case");
        QVERIFY(QFile::remove(folder + QStringLiteral("/program/VMDATF.dist")));
        preparedWrite(folder + QStringLiteral("/M1.sdb"), "company");
        preparedWrite(folder + QStringLiteral("/backup/M1.zip"), "zip");
        // A second stage kept from there stays apart from the first.
        PreparedData::keep(QStringLiteral("second"), folder);

        QVERIFY(PreparedData::restore(QStringLiteral("first"), folder));
        QCOMPARE(preparedListing(folder), kept);
        QVERIFY(PreparedData::restore(QStringLiteral("second"), folder));
        QCOMPARE(preparedListing(folder), QStringLiteral(".hidden=h;M1.sdb=company;VMSYSDB.MDB=changed by "
                                                         "the case;backup/;backup/M1.zip=zip;program/"));
        // Restored twice: the copy itself was not touched by the case in between.
        preparedWrite(folder + QStringLiteral("/M1.sdb"), "again");
        QVERIFY(PreparedData::restore(QStringLiteral("first"), folder));
        QVERIFY(PreparedData::restore(QStringLiteral("second"), folder));
        QCOMPARE(preparedListing(folder), QStringLiteral(".hidden=h;M1.sdb=company;VMSYSDB.MDB=changed by "
                                                         "the case;backup/;backup/M1.zip=zip;program/"));
    }

    // A case's folder set aside at its end and restored at the next case's start: every change the
    // case made is undone, whether a file's bytes changed and not its size, its permissions changed,
    // or a folder took its place; nothing is at the folder's path in between.
    void setAsideFolderComesBackAsKept()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("data"));
        preparedWrite(folder + QStringLiteral("/VMSYSDB.MDB"), "system");
        preparedWrite(folder + QStringLiteral("/program/VMDATF.dist"), "template");
        preparedWrite(folder + QStringLiteral("/DataWork.mdb"), "work");
        PreparedData::keep(QStringLiteral("aside"), folder);
        const QString kept = preparedListing(folder);
        const QFileDevice::Permissions permissions =
            QFile::permissions(folder + QStringLiteral("/DataWork.mdb"));

        preparedWrite(folder + QStringLiteral("/VMSYSDB.MDB"), "systen");
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/DataWork.mdb"), QFileDevice::ReadOwner));
        QVERIFY(QFile::remove(folder + QStringLiteral("/program/VMDATF.dist")));
        preparedWrite(folder + QStringLiteral("/program/VMDATF.dist/inside"), "a folder now");
        preparedWrite(folder + QStringLiteral("/backup/M1.zip"), "zip");
        PreparedData::setAside(folder);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QDir().mkpath(folder)); // as the program's paths make it, empty

        QVERIFY(PreparedData::restore(QStringLiteral("aside"), folder));
        QCOMPARE(preparedListing(folder), kept);
        QCOMPARE(QFile::permissions(folder + QStringLiteral("/DataWork.mdb")), permissions);
        // Restored again at once, from the folder in place.
        preparedWrite(folder + QStringLiteral("/VMSYSDB.MDB"), "changed again");
        QVERIFY(PreparedData::restore(QStringLiteral("aside"), folder));
        QCOMPARE(preparedListing(folder), kept);
    }

    void aNameNeverKeptLeavesTheFolderEmpty()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("data"));
        preparedWrite(folder + QStringLiteral("/T1_1.sdb"), "year");
        QVERIFY(!PreparedData::restore(QStringLiteral("never kept"), folder));
        QVERIFY(QDir(folder).exists());
        QCOMPARE(preparedListing(folder), QString());
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPreparedData)
#include "tst_prepareddata.moc"
