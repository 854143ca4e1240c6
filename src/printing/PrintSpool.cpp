// Raw printing through CUPS, and copies to file or device paths.
#include "PrintSpool.h"

#include "LoadedLibrary.h"
#include "Msg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace Printing {
namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr double kRequestTimeoutSeconds = 60;

// The print system's calls, from its library loaded on the first print (LoadedLibrary).
struct CupsCalls
{
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsGetDests2) cupsGetDests2 = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsFileOpen) cupsFileOpen = nullptr;
    decltype(&::cupsFileWrite) cupsFileWrite = nullptr;
    decltype(&::cupsFileClose) cupsFileClose = nullptr;
    decltype(&::httpAssembleURI) httpAssembleURI = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::cupsUser) cupsUser = nullptr;
    decltype(&::cupsDoFileRequest) cupsDoFileRequest = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsGetDefault2) cupsGetDefault2 = nullptr;
};

CupsCalls loadCupsCalls()
{
    QLibrary* lib = LoadedLibrary::load(ZENTAVO_CUPS_LIBRARY);
    CupsCalls c;
    using LoadedLibrary::resolve;
    const bool all =
        resolve(lib, c.cupsServer, "cupsServer") && resolve(lib, c.ippPort, "ippPort") &&
        resolve(lib, c.httpConnect2, "httpConnect2") && resolve(lib, c.cupsEncryption, "cupsEncryption") &&
        resolve(lib, c.httpSetTimeout, "httpSetTimeout") && resolve(lib, c.httpClose, "httpClose") &&
        resolve(lib, c.cupsGetDests2, "cupsGetDests2") && resolve(lib, c.cupsFreeDests, "cupsFreeDests") &&
        resolve(lib, c.cupsFileOpen, "cupsFileOpen") && resolve(lib, c.cupsFileWrite, "cupsFileWrite") &&
        resolve(lib, c.cupsFileClose, "cupsFileClose") &&
        resolve(lib, c.httpAssembleURI, "httpAssembleURI") &&
        resolve(lib, c.ippNewRequest, "ippNewRequest") && resolve(lib, c.ippAddString, "ippAddString") &&
        resolve(lib, c.cupsUser, "cupsUser") && resolve(lib, c.cupsDoFileRequest, "cupsDoFileRequest") &&
        resolve(lib, c.ippDelete, "ippDelete") && resolve(lib, c.cupsLastError, "cupsLastError") &&
        resolve(lib, c.cupsLastErrorString, "cupsLastErrorString") &&
        resolve(lib, c.cupsGetDefault2, "cupsGetDefault2");
    return all ? c : CupsCalls{};
}

// The calls; nullptr when the print system's library is not installed.
const CupsCalls* cups()
{
    static const CupsCalls calls = loadCupsCalls();
    return calls.cupsServer ? &calls : nullptr;
}

// One connection to the print server named by the environment (CUPS_SERVER) or the system.
class CupsConnection
{
public:
    CupsConnection()
    {
        const CupsCalls* c = cups();
        if (!c)
            return;
        const char* server = c->cupsServer(); // sets the port when the name carries one
        const int port = c->ippPort();
        m_http = c->httpConnect2(server, port, nullptr, AF_UNSPEC, c->cupsEncryption(), 1, kConnectTimeoutMs,
                                 nullptr);
        if (m_http)
            c->httpSetTimeout(m_http, kRequestTimeoutSeconds, nullptr, nullptr);
    }
    ~CupsConnection()
    {
        if (m_http)
            cups()->httpClose(m_http);
    }
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;
    http_t* get() const { return m_http; }

private:
    http_t* m_http = nullptr;
};

QStringList queues(http_t* http)
{
    QStringList names;
    if (!http)
        return names;
    cups_dest_t* dests = nullptr;
    const int n = cups()->cupsGetDests2(http, &dests);
    for (int i = 0; i < n; ++i)
        if (!dests[i].instance)
            names << QString::fromUtf8(dests[i].name);
    cups()->cupsFreeDests(n, dests);
    return names;
}

SpoolResult failure(int number, const QString& description)
{
    return SpoolResult{false, number, description};
}

// A gzip copy of the file: queues without a driver pass a compressed job through the
// decompressing filter to their device, which is also what makes file devices receive it.
bool gzipCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const CupsCalls* c = cups();
    cups_file_t* out = c->cupsFileOpen(QFile::encodeName(target).constData(), "w9");
    if (!out)
        return false;
    bool ok = true;
    while (!in.atEnd() && ok) {
        const QByteArray chunk = in.read(64 * 1024);
        ok = c->cupsFileWrite(out, chunk.constData(), static_cast<size_t>(chunk.size())) == chunk.size();
    }
    return c->cupsFileClose(out) == 0 && ok;
}

ipp_status_t submit(http_t* http, const QString& queue, const QString& filePath, bool compressed)
{
    const CupsCalls* c = cups();
    const QByteArray resource = "/printers/" + queue.toUtf8();
    char uri[HTTP_MAX_URI];
    c->httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c->ippPort(),
                       resource.constData());
    ipp_t* request = c->ippNewRequest(IPP_OP_PRINT_JOB);
    c->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c->cupsUser());
    c->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                    QFileInfo(filePath).fileName().toUtf8().constData());
    if (compressed)
        c->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "compression", nullptr, "gzip");
    c->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                    "application/vnd.cups-raw");
    ipp_t* response =
        c->cupsDoFileRequest(http, request, resource.constData(), QFile::encodeName(filePath).constData());
    c->ippDelete(response);
    return c->cupsLastError();
}

SpoolResult sendToQueue(const QString& filePath, const QString& wanted)
{
    CupsConnection cn;
    if (!cn.get())
        return failure(52, QStringLiteral("The print system cannot be reached."));
    QString queue;
    if (wanted.trimmed().compare(u"LPT1", Qt::CaseInsensitive) == 0) {
        const char* def = cups()->cupsGetDefault2(cn.get());
        if (!def)
            return failure(52, QStringLiteral("No default printer is set up."));
        queue = QString::fromUtf8(def);
    } else {
        for (const QString& q : queues(cn.get()))
            if (q.compare(wanted.trimmed(), Qt::CaseInsensitive) == 0)
                queue = q;
        if (queue.isEmpty())
            return failure(52, QStringLiteral("The printer %1 is not installed.").arg(wanted.trimmed()));
    }
    QTemporaryFile gz(QDir::temp().filePath(QStringLiteral("zentavo-spool-XXXXXX.gz")));
    ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
    if (gz.open() && gzipCopy(filePath, gz.fileName()))
        status = submit(cn.get(), queue, gz.fileName(), true);
    if (status == IPP_STATUS_ERROR_COMPRESSION_NOT_SUPPORTED || status == IPP_STATUS_ERROR_INTERNAL)
        status = submit(cn.get(), queue, filePath, false);
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failure(static_cast<int>(status),
                       QStringLiteral("The printer %1 refused the job: %2")
                           .arg(queue, QString::fromUtf8(cups()->cupsLastErrorString())));
    return {};
}

SpoolResult copyToPath(const QString& filePath, const QString& target)
{
    QFile in(filePath);
    if (!in.open(QIODevice::ReadOnly))
        return failure(
            53, QStringLiteral("The print file %1 cannot be read: %2").arg(filePath, in.errorString()));
    const QFileInfo info(target);
    if (!info.exists() && !info.absoluteDir().exists())
        return failure(76, QStringLiteral("Path not found: %1").arg(info.absolutePath()));
    QFile out(target);
    // A device is written to as it is; a file is replaced.
    const bool device = info.exists() && !info.isFile();
    if (!out.open(device ? QIODevice::WriteOnly | QIODevice::Unbuffered
                         : QIODevice::WriteOnly | QIODevice::Truncate)) {
        const bool denied = out.error() == QFileDevice::OpenError && info.exists() && !info.isWritable();
        return failure(denied ? 13 : 75, QStringLiteral("%1: %2").arg(target, out.errorString()));
    }
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.flush())
        return failure(75, QStringLiteral("%1: %2").arg(target, out.errorString()));
    return {};
}

} // namespace

QStringList installedPrinters()
{
    CupsConnection cn;
    return queues(cn.get());
}

QString defaultPrinter()
{
    CupsConnection cn;
    if (!cn.get())
        return {};
    const char* def = cups()->cupsGetDefault2(cn.get());
    return def ? QString::fromUtf8(def) : QString();
}

SpoolResult sendFileToPrinter(const QString& filePath, const QString& printerName)
{
    const QString name = printerName.trimmed();
    if (QDir::isAbsolutePath(name) && name.startsWith(u'/'))
        return copyToPath(filePath, name);
    if (!QFileInfo(filePath).isFile())
        return failure(53, QStringLiteral("The print file %1 does not exist.").arg(filePath));
    return sendToQueue(filePath, name.isEmpty() ? QStringLiteral("LPT1") : name);
}

bool CopyFileToPrinter(const QString& filePath, const QString& printerName)
{
    const SpoolResult r = sendFileToPrinter(filePath, printerName);
    if (r.ok)
        return true;
    if (r.number == 13 || r.number == 76)
        Msg::show(QStringLiteral("Network Error."), Msg::Icon::Critical, QStringLiteral("Message"));
    else if (r.number == 52)
        Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical, QStringLiteral("Message"));
    else
        Msg::show(QString::number(r.number) + u' ' + r.description, Msg::Icon::Critical,
                  QStringLiteral("Error"));
    return false;
}

} // namespace Printing
