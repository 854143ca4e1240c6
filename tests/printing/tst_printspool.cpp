// Text print files reach the printer byte for byte: raw through a CUPS queue (a cupsd of the
// test's own, listening on 127.0.0.1 only, its queues writing to files), or copied to a path.
#include "Globals.h"
#include "MsgRecorder.h"
#include "PrintSpool.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "mdlRptFunPrint.h"

#include <QProcess>
#include <QStandardPaths>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Printing;

namespace {

// Holds control codes, a zero byte and bytes above 0x7f, so a path that treats the file as text,
// stops at a zero or converts its encoding changes the result. The zero is added as a QByteArray
// of its own because one built from a plain literal ends at the first zero.
const QByteArray kBill = QByteArray("\x0e"
                                    "VELMORA TRADERS\r\n\x0f"
                                    "Item        Qty   Amount\r\n"
                                    "\x12"
                                    "Sugar 1kg     2    90.00\r\n\x0c",
                                    74) +
                         QByteArray(1, '\0') + QByteArray("\xb0\xff end\r\n");

// Binding to port 0 lets the system pick an unused port, which getsockname then reads back. The
// socket is closed before returning so that cupsd can listen there; 0 means that no port was
// obtained.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Replaces what the file held; a short write counts as a failure. The folder must already exist.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Waits (at most 15 s) for a file to hold the expected number of bytes.
QByteArray waitForOutput(const QString& path, qsizetype size)
{
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QFile f(path);
        // A longer file is returned too, so surplus bytes show up in the caller's comparison
        // instead of ending in a timeout.
        if (f.open(QIODevice::ReadOnly) && f.size() >= size)
            return f.readAll();
        QThread::msleep(50);
    }
    // After the deadline whatever arrived is returned, empty if there is no file, so that the
    // caller's comparison shows how far the output got.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstPrintSpool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void rawToNamedQueue();
    void lpt1IsTheDefaultQueue();
    void missingAndRefusingPrinters();
    void copiesToPaths();
    void printerNameSetting_data();
    void printerNameSetting();

private:
    // The queues in printers.conf are given these same paths as their devices, so a queue's name
    // is enough to find what it printed.
    QString out(const QString& queue) const { return m_dir.filePath("out/" + queue + ".prn"); }
    QString printFile() const { return m_dir.filePath("print/Bill8X6.txt"); }
    // Declared before m_cupsd and so destroyed after it: the folder is removed once the process
    // object is gone.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
};

// Builds a private CUPS server in the temporary folder and returns only when its queues answer.
// The other tests depend on it; if it fails, Qt Test runs none of them but still calls
// cleanupTestCase.
void TstPrintSpool::initTestCase()
{
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    if (cupsd.isEmpty())
        QFAIL("cupsd is not installed (packages cups-daemon and cups-core-drivers; run "
              "scripts/install-deps.sh)");
    if (!QFile::exists("/usr/lib/cups/filter/gziptoany"))
        QFAIL(
            "the CUPS filter gziptoany is missing (package cups-core-drivers; run scripts/install-deps.sh)");
    QVERIFY(m_dir.isValid());
    // The scheduler's filters run as the lp user: they must reach the spool folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    const QDir root(m_dir.path());
    for (const char* d : {"conf", "spool", "spool/tmp", "cache", "state", "log", "out", "print"})
        QVERIFY(root.mkpath(d));
    const int port = freePort();
    QVERIFY(port > 0);
    const QString r = m_dir.path();
    QVERIFY(writeFile(
        root.filePath("conf/cups-files.conf"),
        QString("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                "PageLog %1/log/page_log\nPrintcap %1/state/printcap\nFileDevice Yes\n"
                "User lp\nGroup lp\nSandboxing Relaxed\n")
            .arg(r)
            .toUtf8()));
    QVERIFY(writeFile(
        root.filePath("conf/cupsd.conf"),
        QString("Listen 127.0.0.1:%1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n")
            .arg(port)
            .toUtf8()));
    // One default queue, one other, and one that is stopped and accepts no jobs, for the refusal
    // test.
    QVERIFY(writeFile(
        root.filePath("conf/printers.conf"),
        QString("<DefaultPrinter DotMatrix>\nDeviceURI file://%1\nState Idle\nAccepting Yes\nShared "
                "No\n</Printer>\n"
                "<Printer Laser2>\nDeviceURI file://%2\nState Idle\nAccepting Yes\nShared No\n</Printer>\n"
                "<Printer Closed>\nDeviceURI file://%3\nState Stopped\nAccepting No\nShared No\n</Printer>\n")
            .arg(out("DotMatrix"), out("Laser2"), out("Closed"))
            .toUtf8()));
    // The CUPS client library takes its server from this variable, so it is set before the first
    // call that lists or uses printers.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port));
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground; if it went to the background, QProcess would see its
    // child end and could neither watch nor stop the server.
    m_cupsd.start(
        cupsd, {"-f", "-c", root.filePath("conf/cupsd.conf"), "-s", root.filePath("conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000))
        QFAIL(qPrintable("cupsd could not be started: " + m_cupsd.errorString()));
    QDeadlineTimer ready(20000);
    // A started process does not yet serve its queues, so the list is polled until the default one
    // appears, for at most 20 s, giving up early if cupsd exits.
    while (!installedPrinters().contains("DotMatrix")) {
        if (ready.hasExpired() || m_cupsd.state() != QProcess::Running) {
            QFile log(root.filePath("log/error_log"));
            log.open(QIODevice::ReadOnly);
            QFAIL(qPrintable("cupsd did not come up on port " + QString::number(port) + ":\n" +
                             m_cupsd.readAll() + log.readAll().right(3000)));
        }
        QThread::msleep(100);
    }
}

void TstPrintSpool::cleanupTestCase()
{
    // Also reached when initTestCase failed before cupsd started, hence the check. A server that
    // ignores the request to end for 10 s is killed.
    if (m_cupsd.state() == QProcess::Running) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

void TstPrintSpool::rawToNamedQueue()
{
    QVERIFY(writeFile(printFile(), kBill));
    // The names come sorted, not in the order of printers.conf, where DotMatrix stands first.
    QCOMPARE(installedPrinters(), (QStringList{"Closed", "DotMatrix", "Laser2"}));
    MsgRecorder boxes;
    QVERIFY(CopyFileToPrinter(printFile(), "  laser2 ")); // letter case and blanks as a setting may hold them
    QCOMPARE(waitForOutput(out("Laser2"), kBill.size()), kBill);
    QCOMPARE(boxes.count(), 0);
    // Printing leaves the source file in place.
    QVERIFY(QFile::exists(printFile()));
}

void TstPrintSpool::lpt1IsTheDefaultQueue()
{
    QCOMPARE(defaultPrinter(), QString("DotMatrix"));
    const QByteArray bytes = kBill + "second\r\n";
    QVERIFY(writeFile(printFile(), bytes));
    MsgRecorder boxes;
    QVERIFY(CopyFileToPrinter(printFile(), "")); // an empty setting means LPT1
    QCOMPARE(waitForOutput(out("DotMatrix"), bytes.size()), bytes);
    QVERIFY(CopyFileToPrinter(printFile(), "lpt1"));
    QCOMPARE(waitForOutput(out("DotMatrix"), bytes.size()), bytes);
    QCOMPARE(boxes.count(), 0);
}

// An unknown name and a queue that refuses are told apart: the first gives a fixed message, the
// second an error with the number and description from the spooler.
void TstPrintSpool::missingAndRefusingPrinters()
{
    QVERIFY(writeFile(printFile(), kBill));
    MsgRecorder boxes;
    QVERIFY(!CopyFileToPrinter(printFile(), "NoSuchPrinter"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Invalid Printer Name."));
    QCOMPARE(boxes.last().title, QString("Message"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Critical);

    // Sent directly first to learn the error number, which the message box text must then begin
    // with; the number itself is not fixed here.
    const SpoolResult refused = sendFileToPrinter(printFile(), "Closed");
    QVERIFY(!refused.ok);
    QVERIFY2(refused.description.contains("refused"), qPrintable(refused.description));
    QVERIFY(!CopyFileToPrinter(printFile(), "Closed"));
    QCOMPARE(boxes.last().title, QString("Error"));
    QVERIFY(boxes.last().text.startsWith(QString::number(refused.number) +
                                         " The printer Closed refused the job"));
    QVERIFY(!QFile::exists(out("Closed")));
    QFile kept(printFile());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), kBill);
}

void TstPrintSpool::copiesToPaths()
{
    QVERIFY(writeFile(printFile(), kBill));
    MsgRecorder boxes;
    const QString capture = m_dir.filePath("out/capture.prn");
    // At 500 bytes against kBill's 83, a copy that did not truncate would leave a tail of x.
    QVERIFY(writeFile(capture, QByteArray(500, 'x'))); // replaced, not appended to
    QVERIFY(CopyFileToPrinter(printFile(), capture));
    QFile f(capture);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), kBill);

    // A path whose folder is missing is reported as a network error, not as an invalid printer
    // name.
    QVERIFY(!CopyFileToPrinter(printFile(), m_dir.filePath("no/such/folder/lp0")));
    QCOMPARE(boxes.last().text, QString("Network Error."));
    QCOMPARE(boxes.last().title, QString("Message"));
}

// An accepted setting comes back exactly as stored, blanks and letter case included: "lpt1 " keeps
// its blank. A name that is no installed printer, port or path gives an empty text.
void TstPrintSpool::printerNameSetting_data()
{
    // A QVariant, so that a Null in the table can be tested apart from an empty text.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("port in lower case with a blank") << QVariant("lpt1 ") << "lpt1 ";
    QTest::newRow("installed, other case and blanks") << QVariant(" dotmatrix ") << " dotmatrix ";
    QTest::newRow("not installed") << QVariant("Epson LX-300") << "";
    QTest::newRow("empty") << QVariant("") << "";
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("a capture file") << QVariant("/var/tmp/bill.prn") << "/var/tmp/bill.prn";
}

// The installed names are those of the test's cupsd, so " dotmatrix " is accepted only while that
// server runs.
void TstPrintSpool::printerNameSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    TestDb t;
    g().cnSet = t.plain("X1.sdb", {"CREATE TABLE PrintSet (NewId INTEGER, LocFldr TEXT, PrintName TEXT)"});
    db::exec(g().cnSet, "INSERT INTO PrintSet VALUES (?, ?, ?)", {1, "", stored});
    QCOMPARE(mdlRptFun::GetPrinterName(1), expected);
    QCOMPARE(mdlRptFun::GetPrinterName(2), QString()); // no row for the company
    // The global handle is let go before t, which made the connection, is destroyed.
    g().cnSet = QSqlDatabase();
}

ZENTAVO_TEST_GUILESS_MAIN(TstPrintSpool)
#include "tst_printspool.moc"
