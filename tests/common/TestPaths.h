// Files of the checkout that tests read (fixtures, shipped templates). ctest hands every test the
// checkout's folder in ZENTAVO_SOURCE_DIR, so no absolute path is compiled into a test and a
// fresh clone in another folder builds from the compiler cache.
#pragma once

#include <QString>

namespace TestPaths {

// The path of `relative` (e.g. "tests/printing/fixtures") in the checkout.
QString source(const QString& relative);

} // namespace TestPaths
