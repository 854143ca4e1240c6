// Reads a PDF file back as text, one entry per page (pdftotext, from poppler-utils).
#pragma once

#include <QString>
#include <QStringList>

// Fails the running test with a clear message when pdftotext is missing or fails.
QStringList pdfPages(const QString& path);
