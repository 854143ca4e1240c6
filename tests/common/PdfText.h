// Reads a PDF file back as text, one entry per page (pdftotext, from poppler-utils), and gives a
// printer whose pages go to a PDF file, for tests that print.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

// Fails the running test with a clear message when pdftotext is missing or fails.
QStringList pdfPages(const QString& path);

// A printer that writes its pages to the PDF file at `path` (a path it cannot write makes a
// printer that cannot be used).
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);
