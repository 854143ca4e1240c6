// Comparing what a print wrote with the file stored for it in the checkout, byte for byte.
//
// The lines are compared first (split at '\n', so a "\r\n" print keeps its '\r' in each line), so
// that a difference names its line and shows both texts; then the whole, so that a stray byte
// outside the lines still fails. With ZENTAVO_GOLDEN_OUT naming a folder, the print is written
// there under the stored file's name instead and the comparison passes: that is how a file is
// stored again after a change meant to alter what it prints.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

namespace GoldenFile {

// Empty when `got` equals the file at `relative` (e.g. "tests/reports/fixtures/Ledger.txt"),
// otherwise what differs.
QString difference(const QByteArray& got, const QString& relative);

} // namespace GoldenFile

// Fails the running test, naming the first line that differs, unless `got` is the stored file.
#define ZENTAVO_COMPARE_GOLDEN(got, relative)                                                                \
    do {                                                                                                     \
        const QString goldenDifference = GoldenFile::difference((got), (relative));                          \
        QVERIFY2(goldenDifference.isEmpty(), qPrintable(goldenDifference));                                  \
    } while (false)
