#!/usr/bin/env bash
# Checks the CI budget: clones the committed tree into a temporary folder, builds the test build
# from clean on 2 cores without ccache, runs every test, and prints both times. CI has 90 minutes
# and may get 2 cores; the clean build should stay under 10 minutes, the tests under 2.
#   CORES=0,1 (the cores to use)   ZENTAVO_TEST_FLAGS=-O1 (compiler flags of the test build)
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${CORES:-0,1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/zentavo"
cd "$work/zentavo"
export CCACHE_DISABLE=1

start=$(date +%s)
taskset -c "$cores" scripts/build.sh test >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }
built=$(date +%s)
taskset -c "$cores" ctest --test-dir build-test --parallel 2 >"$work/test.log" 2>&1 || { tail -n 30 "$work/test.log"; exit 1; }
tested=$(date +%s)

grep -E "tests passed|tests failed" "$work/test.log"
echo "clean build on cores $cores, no ccache: $((built - start)) s"
echo "test run on cores $cores: $((tested - built)) s"
