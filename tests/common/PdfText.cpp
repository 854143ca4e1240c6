/*
 * Runs pdftotext as a separate process and splits its output into pages, and sets up the printer
 * that writes such files.
 */
#include "PdfText.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

QStringList pdfPages(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        // qFail records the failure but does not leave the function, hence the return of an empty
        // list.
        QTest::qFail("pdftotext is not installed (package poppler-utils; run scripts/install-deps.sh)",
                     __FILE__, __LINE__);
        return {};
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        p.kill();
        QTest::qFail(qPrintable(QStringLiteral("pdftotext failed on %1: %2")
                                    .arg(path, QString::fromLocal8Bit(p.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into three parts and
    // the blank last one is dropped.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    return p;
}
