#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-sanitize and
# runs the whole suite there, benchmarks at their small size. Any finding fails the run: the
# sanitizers abort the test that shows it. Slower than the test build (a fresh build and about
# three times the run time), so it runs before a stop, outside the CI budget.
#   CXX=clang++ scripts/check-sanitizers.sh    the same under clang, in ./build-sanitize-clang
#   ZENTAVO_SANITIZE_JOBS=N                    build and test jobs (default: half the cores)
#   scripts/check-sanitizers.sh --folder lib [--folder app ...] [ctest options]
#                                              builds and runs only those test folders' programs,
#                                              one folder after the other (the whole suite takes
#                                              over an hour); prints which folders ran clean
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
while [ $# -gt 1 ] && [ "$1" = "--folder" ]; do
    folders+=("$2")
    shift 2
done
compiler="${CXX:-g++}"
dir=build-sanitize
case "$compiler" in *clang*) dir=build-sanitize-clang ;; esac
jobs="${ZENTAVO_SANITIZE_JOBS:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}"
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
[ ${#folders[@]} -gt 0 ] || cmake --build "$dir" --parallel "$jobs"
# Leaks are reported (a leaked connection or statement is a fault); Qt's own one-time allocations
# at exit are not ours and are left out by the suppression file.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ ${#folders[@]} -eq 0 ]; then
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900 "$@"
    exit
fi
clean=()
failed=()
for folder in "${folders[@]}"; do
    if cmake --build "$dir" --parallel "$jobs" --target "tests_$folder" &&
        ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900 --no-tests=error -L "^tests_$folder\$" "$@"; then
        clean+=("$folder")
    else
        failed+=("$folder")
    fi
done
echo "Ran clean: ${clean[*]:-none}"
echo "With findings or failures: ${failed[*]:-none}"
[ ${#failed[@]} -eq 0 ]
