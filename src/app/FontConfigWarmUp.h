// The system's font configuration read on a thread of its own while the program starts. The first
// text the main window measures needs it, and reading it (some dozens of XML files on a desktop
// Linux) is the largest single piece of work before the first window; meanwhile the main thread
// loads Qt's platform, opens the system files and builds the menus. Fontconfig takes being set up
// from two threads at once (the second set-up is thrown away), so a font asked for before wait()
// is still right, only slower. Where the system has no fontconfig this does nothing.
#pragma once

#include <thread>

class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read: call before the first window measures text.
    void wait();

private:
    std::thread m_thread;
};
