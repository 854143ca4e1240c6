// Password hashes: what is stored is never the password, and checks trim as the login does.
#include "Passwords.h"
#include "TestMain.h"

#include <QFile>

class TstPasswords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cryptographyLoadedOnFirstUse(); // first: before any other test hashes
    void hashIsSaltedAndVerifies();
    void verify_data();
    void verify();
    void programHashesAtTheInteractiveCost();
};

namespace {

// Whether the process has the library of that name loaded (Linux: its mapped files).
bool passwordsLibraryMapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// The cryptography library is loaded by the first password hashed or checked, not at start-up.
void TstPasswords::cryptographyLoadedOnFirstUse()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("the loaded libraries are read from Linux's /proc");
    QVERIFY(!passwordsLibraryMapped("libsodium"));
    const QString stored = Passwords::hash("secret");
    QVERIFY(passwordsLibraryMapped("libsodium"));
    QVERIFY(Passwords::verify(stored, "secret"));
    QVERIFY(!Passwords::verify(stored, "secreT"));
}

void TstPasswords::hashIsSaltedAndVerifies()
{
    const QString a = Passwords::hash("secret");
    const QString b = Passwords::hash("secret");
    QVERIFY(!a.contains("secret"));
    QVERIFY(a != b); // salted
    QVERIFY(Passwords::isSet(a));
    QVERIFY(Passwords::verify(a, "secret"));
    QVERIFY(Passwords::verify(b, " secret "));
}

void TstPasswords::verify_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    const QString h = Passwords::hash(" Pa55 ");
    QTest::newRow("same, trimmed") << h << "Pa55" << true;
    QTest::newRow("case matters") << h << "pa55" << false;
    QTest::newRow("empty typed") << h << "" << false;
    QTest::newRow("nothing stored") << QString() << "" << false;
    QTest::newRow("blanks stored") << QString(15, ' ') << "" << false;
    QTest::newRow("clear text stored") << "Pa55"
                                       << "Pa55" << false;
}

void TstPasswords::verify()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QCOMPARE(Passwords::verify(stored, typed), ok);
}

void TstPasswords::programHashesAtTheInteractiveCost()
{
    // The test programs hash at the lowest cost; the program's own default is the library's
    // interactive level (64 MiB, 2 passes), and both kinds verify.
    const QString cheap = Passwords::hash("Pa55");
    QVERIFY2(cheap.startsWith("$argon2id$v=19$m=8,t=1,p=1$"), qPrintable(cheap));
    Passwords::setHashCost(Passwords::defaultHashCost());
    const QString full = Passwords::hash("Pa55");
    Passwords::setHashCost(Passwords::lowestHashCost());
    QVERIFY2(full.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"), qPrintable(full));
    QVERIFY(Passwords::verify(full, "Pa55"));
    QVERIFY(Passwords::verify(cheap, "Pa55"));
    QVERIFY(!Passwords::verify(full, "Pa56"));
}

ZENTAVO_TEST_GUILESS_MAIN(TstPasswords)
#include "tst_passwords.moc"
