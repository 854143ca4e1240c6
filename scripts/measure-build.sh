#!/usr/bin/env bash
# Checks the CI budget: clones the committed tree into a temporary folder, builds the test build
# from clean on 2 cores without ccache, runs every test, and prints both times. CI has 90 minutes
# and may get 2 cores: the clean build should stay under 10 minutes, the tests under 2.
# On a machine that others share, wall time follows their load: the CPU time (user + system, of
# every process the step ran) is printed beside it, with the load average before and after, and
# the slowest build steps from ninja's log, to compare two trees by.
#   CORES=0,1 (the cores to use)   ZENTAVO_TEST_FLAGS=-O0 (compiler flags of the test build)
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${CORES:-0,1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/zentavo"
cd "$work/zentavo"
export CCACHE_DISABLE=1
TIMEFORMAT='%R %U %S'
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "load average before: $(load)"
{ time taskset -c "$cores" scripts/build.sh test >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }; } 2>"$work/build.time"
{ time taskset -c "$cores" ctest --test-dir build-test --parallel 2 >"$work/test.log" 2>&1 || { tail -n 30 "$work/test.log"; exit 1; }; } 2>"$work/test.time"
echo "load average after: $(load)"

echo "slowest build steps (s):"
# .ninja_log: start and end in ms, then the output; an edge with several outputs is listed once.
awk -F'\t' '!/^#/ && !seen[$1 " " $2]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' build-test/.ninja_log |
    sort -rn | head -n 12
grep -E "tests passed|tests failed" "$work/test.log"
read -r wall user sys <"$work/build.time"
echo "clean build on cores $cores, no ccache: ${wall%.*} s (CPU ${user%.*} s user, ${sys%.*} s system)"
read -r wall user sys <"$work/test.time"
echo "test run on cores $cores: ${wall%.*} s (CPU ${user%.*} s user, ${sys%.*} s system)"
