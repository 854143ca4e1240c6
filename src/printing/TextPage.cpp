// The page model of the text prints: fixed-column lines for a dot-matrix printer.
#include "TextPage.h"

#include "AppPaths.h"
#include "Globals.h"
#include "Msg.h"
#include "PrintFile.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "mdlRptFunPrint.h"

#include <QFile>
#include <QFileInfo>

namespace TextPage {

// An empty list gives no bytes, which deliver() takes for an empty print; a single empty line
// gives CR LF and so counts as text.
QByteArray bytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

Pages::Pages(int length, int firstPage) : m_length(length), m_firstPage(firstPage) {}

void Pages::line(const QString& text)
{
    if (writing())
        m_out << text;
}

void Pages::lines(const QStringList& texts)
{
    for (const QString& t : texts)
        line(t);
}

void Pages::blank(int count)
{
    for (int i = 0; i < count; ++i)
        line(QString());
}

// The break follows the line that fills the page, not the next one: with a length of 3, the third
// counted line brings the foot and the new heading at once, even when no row comes after it.
void Pages::counted(const QString& text)
{
    countedOnly(text);
    if (full())
        breakPage();
}

void Pages::countedOnly(const QString& text)
{
    line(text);
    // Counted even when line() drops the text, so unwritten pages break at the same rows as
    // written ones.
    ++m_count;
}

void Pages::breakPage()
{
    if (foot)
        foot(*this);
    // Raised between foot and heading because writing() goes by it: with a first page of 2, page
    // 1's foot is dropped and page 2's heading is written.
    ++m_page;
    // Cleared before the heading runs, so a count the heading sets stands.
    m_count = 0;
    if (heading)
        heading(*this);
}

bool Pages::full() const
{
    // A count set past the length is full too.
    return m_length > 0 && m_count >= m_length;
}

bool deliver(const QByteArray& text, const QString& path, bool toPrinter, EmptyPrint empty)
{
    const auto nothing = [] {
        Msg::show(QStringLiteral("There is nothing to print on the chosen pages."), Msg::Icon::Information,
                  QStringLiteral("Message"));
        return false;
    };
    if (text.isEmpty() && empty == EmptyPrint::NotWritten)
        return nothing();
    // The old file goes whatever happens next, so no earlier print is ever sent again.
    QFile::remove(path);
    try {
        Printing::writePrintFile(path, text, QFileInfo(path).completeBaseName());
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Warning, QStringLiteral("Informative message"));
        return false;
    }
    // Tested again after the write, for an empty print that replaces the earlier file but must not
    // reach the printer.
    if (text.isEmpty())
        return nothing();
    if (toPrinter)
        return Printing::CopyFileToPrinter(path, mdlRptFun::GetPrinterName(g().intCompId));
    return true;
}

QString printFolderFile(const QString& name)
{
    try {
        mdlRptFun::PreparePrintFolder(g().intCompId);
    } catch (const Printing::ReportError& e) {
        Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Message"));
        return {};
    }
    const QString folder = g().strLocFldr.isEmpty() ? AppPaths::programFolder() : g().strLocFldr;
    return AppPaths::join(folder, name);
}

} // namespace TextPage
