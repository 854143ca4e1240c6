// How the process keeps the memory it frees.
//
// A report build holds its rows in memory (a ledger of 100,000 rows is about 40 MB with its
// texts) and the next build of the same window frees them and takes as much again. By default the
// C library hands a large block back to the system as soon as it is freed, and every page of the
// next build's block is then faulted in afresh: on a 100,000-row ledger that was a third of the
// build. keepFreedForReuse() asks the library to keep freed memory, up to a cap, for the next
// allocation instead. Called once at start-up, before any thread.
#pragma once

#include <cstddef>

namespace ProcessMemory {

// Blocks up to this size (bytes) come from the heap and go back to it, not to the system. A
// report's row list is one block: 400,000 ledger rows are about 110 MB, a cash book of a busy
// year 75 MB. Above this size each build maps its list afresh and faults in every page, and the
// list's growth copies it into a new mapping each time, which made a 400,000-row ledger cost
// eight times a 100,000-row one.
inline constexpr long kReusedBlockBytes = 256L * 1024 * 1024;
// Free memory at the top of the heap the process keeps before it returns any to the system.
inline constexpr long kKeptFreeBytes = 256L * 1024 * 1024;

// Where the C library has no such settings (other than glibc), does nothing.
void keepFreedForReuse();

// Makes the next `bytes` of the heap present in one request to the system, where each page would
// otherwise be faulted in at its first write: on a virtual machine each such fault is the dearest
// part of a small allocation, and the first window's 2.5 MB took some 600 of them. Called after
// keepFreedForReuse, which keeps the block in the heap once it is freed. Where the system has no
// such request (Linux before 5.14, other systems), does nothing.
void prefaultHeap(std::size_t bytes);

// About what the heap holds once the first window shows (the main window, its menus and the first
// dialog: 2.6 MB with Qt 6.4 on x86-64); made present at start-up.
inline constexpr std::size_t kStartHeapBytes = 2560 * 1024;

} // namespace ProcessMemory
