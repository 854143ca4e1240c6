// The heap made present ahead: a block carved from it afterwards is written without a page fault
// for each of its pages, where a block of the same size from the heap's untouched top faults them
// all in.
#include "ProcessMemory.h"
#include "TestMain.h"

#include <QTest>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/resource.h>
#endif

class TstProcessMemory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blockFromAPrefaultedHeapFaultsNoPage();
};

namespace {

#if defined(__linux__)
long processMemoryFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The page faults of writing every byte of a new block of `bytes`, which stays allocated.
long processMemoryFaultsOfNewBlock(std::size_t bytes, QList<void*>& kept)
{
    void* block = std::malloc(bytes);
    const long before = processMemoryFaults();
    std::memset(block, 1, bytes);
    const long faults = processMemoryFaults() - before;
    kept << block;
    return faults;
}
#endif

} // namespace

void TstProcessMemory::blockFromAPrefaultedHeapFaultsNoPage()
{
#if !defined(__linux__) || !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("the C library's own heap on Linux only");
#else
    constexpr std::size_t kBlock = 4 * 1024 * 1024;
    QList<void*> kept;
    // Both blocks are larger than any freed block of the tests so far: each comes from the top.
    const long untouched = processMemoryFaultsOfNewBlock(kBlock, kept);
    if (untouched < long(kBlock / 4096 / 2))
        QSKIP("this system gives the heap's pages before their first write");
    ProcessMemory::prefaultHeap(kBlock + 64 * 1024);
    const long prefaulted = processMemoryFaultsOfNewBlock(kBlock, kept);
    for (void* block : kept)
        std::free(block);
    QVERIFY2(prefaulted < 16,
             qPrintable(QStringLiteral("%1 faults, %2 without").arg(prefaulted).arg(untouched)));
#endif
}

ZENTAVO_TEST_GUILESS_MAIN(TstProcessMemory)
#include "tst_processmemory.moc"
