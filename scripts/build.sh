#!/usr/bin/env bash
# Configures and builds Zentavo: `scripts/build.sh` builds the program into ./build
# (RelWithDebInfo); `scripts/build.sh test` builds the test build into ./build-test, with the
# settings that compile fastest (-O0 and no debug information: a clean build took 8 % less CPU
# time than at -O1, the tests about 5 % more;
# ZENTAVO_TEST_FLAGS overrides them) and the tests, failing on any compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "test" ]; then
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="${ZENTAVO_TEST_FLAGS:--O0}" -DZENTAVO_WARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build build-test --parallel "$(nproc)"
else
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build build --parallel "$(nproc)"
fi
