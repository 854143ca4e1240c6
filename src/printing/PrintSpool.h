// Sending finished text print files to a printer.
//
// A printer setting is a CUPS queue name, "LPT1" (the system's default queue), or an absolute
// file or device path ("/dev/usb/lp0", or a file that captures the output). Files go to a queue
// raw, exactly as written: control characters and line ends reach the printer untouched. The
// text file itself always stays where it was written.
#pragma once

#include <QString>
#include <QStringList>

namespace Printing {

struct SpoolResult
{
    bool ok = true;
    int number = 0; // 52 no such printer, 76 path not found, 13 access denied, else the print system's code
    QString description;
};

// The queues of the print system (CUPS); empty when it cannot be reached.
QStringList installedPrinters();
// The system's default queue; empty when none is set.
QString defaultPrinter();

// Sends the file; reports nothing itself.
SpoolResult sendFileToPrinter(const QString& filePath, const QString& printerName);

// The text layouts' copy to the printer: an empty name means "LPT1". A failure shows
// "Network Error." (13, 76) or "Invalid Printer Name." (52), critical icon, caption "Message",
// or the number and description (caption "Error"), and answers false; the print then ends normally.
bool CopyFileToPrinter(const QString& filePath, const QString& printerName);

} // namespace Printing
