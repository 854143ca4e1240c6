#!/usr/bin/env bash
# Installs what is missing, builds the test build and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh test
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
