// One test program per test folder: each test class registers itself under the name of its source
// file (tst_accounts.cpp registers "tst_accounts"), and the program runs the class named by its
// first argument, so that ctest lists and reports every class as a test of its own.
#pragma once

#include <QObject>
#include <QTest>
#include <functional>

namespace TestMain {

struct Entry
{
    std::function<QObject*()> make; // builds the test object after the application exists
    bool gui = true;                // false: runs under a QCoreApplication
};

// Registers a test class; returns a value only so that registration can run before main().
int add(const char* file, std::function<QObject*()> make, bool gui);

} // namespace TestMain

// In place of QTEST_MAIN / QTEST_GUILESS_MAIN at the end of a test source.
#define ZENTAVO_TEST_MAIN(TestClass)                                                                         \
    [[maybe_unused]] static const int zentavoTestRegistered_##TestClass = TestMain::add(                     \
        __FILE__, [] { return static_cast<QObject*>(new TestClass); }, true);
#define ZENTAVO_TEST_GUILESS_MAIN(TestClass)                                                                 \
    [[maybe_unused]] static const int zentavoTestRegistered_##TestClass = TestMain::add(                     \
        __FILE__, [] { return static_cast<QObject*>(new TestClass); }, false);
